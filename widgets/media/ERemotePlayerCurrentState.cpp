/*
 * Gives a player state its enumerator's name as text.
 */
#include "widgets/media/ERemotePlayerCurrentState.h"

std::string ToString(ERemotePlayerCurrentState value) {
    switch (value) {
    case ERemotePlayerCurrentState::Play: return "Play";
    case ERemotePlayerCurrentState::Pause: return "Pause";
    case ERemotePlayerCurrentState::Stop: return "Stop";
    case ERemotePlayerCurrentState::Unknown: return "Unknown";
    }
    // A number outside the enum falls through the switch: 7 gives "7".
    return std::to_string(static_cast<int>(value));
}
