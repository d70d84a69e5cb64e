#pragma once
// ERemotePlayerCurrentState: the state of a media player, as the user asked for it or the player reported it.
#include <string>

enum class ERemotePlayerCurrentState { Play = 0, Pause = 1, Stop = 2, Unknown = 3 };

std::string ToString(ERemotePlayerCurrentState value);
