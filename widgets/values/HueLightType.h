#pragma once
// The kind of light a HUE light row shows: a colour light or a white-only one.
#include <cstdint>
#include <string>

enum class HueLightType : std::int32_t { RGB = 0, White = 1 };
std::string ToString(HueLightType e);
