/*
 * Formats a rectangle as text with two decimals, cut at 127 characters.
 */
#include "engine/Rect.h"

#include <cstdio>

namespace engine {

std::string Rect::ToString() const {
    char buf[128];
    std::snprintf(buf, sizeof buf, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", x, y, width, height);
    return buf;
}

} // namespace engine
