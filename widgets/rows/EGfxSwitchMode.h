#pragma once
// EGfxSwitchMode: how a tap on a switch row changes its state.
#include <string>

enum class EGfxSwitchMode { Normal = 0, SendOnlyOn = 1, SendOnlyOff = 2 };

std::string ToString(EGfxSwitchMode mode);
