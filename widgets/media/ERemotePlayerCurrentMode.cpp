/*
 * Gives a play mode its enumerator's name as text, the same spelling the enum declares.
 */
#include "widgets/media/ERemotePlayerCurrentMode.h"

std::string ToString(ERemotePlayerCurrentMode value) {
    switch (value) {
    case ERemotePlayerCurrentMode::Normal: return "Normal";
    case ERemotePlayerCurrentMode::RepeatAll: return "RepeatAll";
    case ERemotePlayerCurrentMode::RepeatOne: return "RepeatOne";
    case ERemotePlayerCurrentMode::ShuffleNoRepeat: return "ShuffleNoRepeat";
    case ERemotePlayerCurrentMode::Shuffle: return "Shuffle";
    case ERemotePlayerCurrentMode::ShuffleRepeatOne: return "ShuffleRepeatOne";
    case ERemotePlayerCurrentMode::ShuffleRepeat: return "ShuffleRepeat";
    case ERemotePlayerCurrentMode::Unknown: return "Unknown";
    }
    // Reached only by a number that is no enumerator, such as one cast from an int: 9 comes out as
    // "9".
    return std::to_string(static_cast<int>(value));
}
