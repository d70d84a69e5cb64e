#pragma once
// RGBColor: a colour as three bytes, the form HSLColor converts to.
#include <cstdint>

class RGBColor {
public:
    RGBColor() = default;
    RGBColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) : m_r(r), m_g(g), m_b(b) {}

    std::uint8_t R() const { return m_r; }
    void set_R(std::uint8_t v) { m_r = v; }
    std::uint8_t G() const { return m_g; }
    void set_G(std::uint8_t v) { m_g = v; }
    std::uint8_t B() const { return m_b; }
    void set_B(std::uint8_t v) { m_b = v; }

    // All three channels equal.
    bool Equals(const RGBColor& other) const { return m_r == other.m_r && m_g == other.m_g && m_b == other.m_b; }

private:
    std::uint8_t m_r = 0, m_g = 0, m_b = 0;
};
