#pragma once
// An RGBA colour with 8-bit components.
#include <cstdint>
#include <string>

#include "engine/Color.h"

namespace engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Each component is clamped to 0..1, scaled by 255 and rounded (halves to even).
    Color32(const Color& c);
    // Each component divided by 255.
    operator Color() const;

    static std::uint8_t ToByte(float v);
    static Color32 Lerp(const Color32& x, const Color32& y, float t);
    static Color32 LerpUnclamped(const Color32& x, const Color32& y, float t);

    std::string ToString() const;
};

constexpr bool operator==(const Color32& x, const Color32& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
constexpr bool operator!=(const Color32& x, const Color32& y) { return !(x == y); }

} // namespace engine
