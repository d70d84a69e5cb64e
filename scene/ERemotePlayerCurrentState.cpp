#include "scene/ERemotePlayerCurrentState.h"

std::string ToString(ERemotePlayerCurrentState state) {
    switch (state) {
    case ERemotePlayerCurrentState::Play: return "Play";
    case ERemotePlayerCurrentState::Pause: return "Pause";
    case ERemotePlayerCurrentState::Stop: return "Stop";
    case ERemotePlayerCurrentState::Unknown: return "Unknown";
    }
    return std::to_string(static_cast<int>(state));
}

std::string ToString(ERemotePlayerCurrentMode mode) {
    switch (mode) {
    case ERemotePlayerCurrentMode::Normal: return "Normal";
    case ERemotePlayerCurrentMode::RepeatAll: return "RepeatAll";
    case ERemotePlayerCurrentMode::RepeatOne: return "RepeatOne";
    case ERemotePlayerCurrentMode::ShuffleNoRepeat: return "ShuffleNoRepeat";
    case ERemotePlayerCurrentMode::Shuffle: return "Shuffle";
    case ERemotePlayerCurrentMode::ShuffleRepeatOne: return "ShuffleRepeatOne";
    case ERemotePlayerCurrentMode::ShuffleRepeat: return "ShuffleRepeat";
    case ERemotePlayerCurrentMode::Unknown: return "Unknown";
    }
    return std::to_string(static_cast<int>(mode));
}
