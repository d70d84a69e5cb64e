/*
 * Formats a Vector4 as text with two decimals per component.
 */
#include "engine/Vector4.h"

#include <cstdio>

namespace engine {

std::string Vector4::ToString() const {
    char buf[128];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f, %.2f)", x, y, z, w);
    return buf;
}

} // namespace engine
