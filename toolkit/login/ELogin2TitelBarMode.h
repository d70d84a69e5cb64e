#pragma once
// ELogin2TitelBarMode: what the title bar of the classic connection list offers: the add
// button (Normal), a back arrow whose right button does nothing (Back), or save and
// delete of the connection being edited (Edit).
#include <cstdint>
#include <string>

enum class ELogin2TitelBarMode : std::int32_t { Normal = 0, Back = 1, Edit = 2 };

std::string ToString(ELogin2TitelBarMode e);
