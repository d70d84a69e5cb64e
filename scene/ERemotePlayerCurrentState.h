#pragma once
// The state and the play mode of a media player, as the media plug-in reports them and
// the media player panel shows them.
#include <cstdint>
#include <string>

enum class ERemotePlayerCurrentState : std::int32_t { Play = 0, Pause = 1, Stop = 2, Unknown = 3 };
std::string ToString(ERemotePlayerCurrentState state);

// The play mode of a media player.
enum class ERemotePlayerCurrentMode : std::int32_t {
    Normal = 0,
    RepeatAll = 1,
    RepeatOne = 2,
    ShuffleNoRepeat = 3,
    Shuffle = 4,
    ShuffleRepeatOne = 5,
    ShuffleRepeat = 6,
    Unknown = 7
};
std::string ToString(ERemotePlayerCurrentMode mode);
