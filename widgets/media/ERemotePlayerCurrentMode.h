#pragma once
// ERemotePlayerCurrentMode: the play mode of a media player (repeat and shuffle combined).
#include <string>

enum class ERemotePlayerCurrentMode {
    Normal = 0,
    RepeatAll = 1,
    RepeatOne = 2,
    ShuffleNoRepeat = 3,
    Shuffle = 4,
    ShuffleRepeatOne = 5,
    ShuffleRepeat = 6,
    Unknown = 7
};

std::string ToString(ERemotePlayerCurrentMode value);
