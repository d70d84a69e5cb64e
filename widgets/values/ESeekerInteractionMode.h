#pragma once
// How a seeker row shows the scenario that runs: Blink lets the playing button fade
// again and again, Selection paints it in the skin's selection colour.
#include <cstdint>
#include <string>

enum class ESeekerInteractionMode : std::int32_t { Blink = 0, Selection = 1 };
std::string ToString(ESeekerInteractionMode e);
