// The members of kplMathUtility that work on the engine's colours and vectors; the
// class and its numeric members are in core/kplMathUtility.
#include "toolkit/core/kplMathUtility.h"

#include "core/kplException.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdint>
#include <random>

namespace {

std::mt19937& ColourGenerator() {
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}

float Unit() {
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    return d(ColourGenerator());
}

} // namespace

engine::Color kplMathUtility::ColorFromHex(const std::string& strColor) {
    std::size_t b = 0, e = strColor.size();
    while (b < e && std::isspace(static_cast<unsigned char>(strColor[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(strColor[e - 1]))) --e;
    if (b == e) throw kpl::kplException(kpl::EError::InvalidArgument, "Colour text is empty");
    std::uint64_t v = 0;
    for (std::size_t i = b; i < e; ++i) {
        const char c = strColor[i];
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            throw kpl::kplException(kpl::EError::InvalidArgument, "Colour text is not hexadecimal");
        v = v * 16 + static_cast<std::uint64_t>(d);
        if (v > 0xFFFFFFFFull)
            throw kpl::kplException(kpl::EError::InvalidArgument, "Colour text has more than eight digits");
    }
    const auto u = static_cast<std::uint32_t>(v);
    return {static_cast<float>((u >> 24) & 0xFF) / 255.0f, static_cast<float>((u >> 16) & 0xFF) / 255.0f,
            static_cast<float>((u >> 8) & 0xFF) / 255.0f, static_cast<float>(u & 0xFF) / 255.0f};
}

std::string kplMathUtility::ColorToHex(const engine::Color32& color) {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", unsigned(color.r), unsigned(color.g), unsigned(color.b),
                       unsigned(color.a));
}

engine::Color kplMathUtility::ColorFromUint32(std::uint32_t color) {
    return {static_cast<float>(color & 0xFF) / 255.0f, static_cast<float>((color >> 8) & 0xFF) / 255.0f,
            static_cast<float>((color >> 16) & 0xFF) / 255.0f, static_cast<float>((color >> 24) & 0xFF) / 255.0f};
}

std::uint32_t kplMathUtility::ColorUint32FromColor(const engine::Color32& color) {
    return static_cast<std::uint32_t>(color.r) | (static_cast<std::uint32_t>(color.g) << 8) |
           (static_cast<std::uint32_t>(color.b) << 16) | (static_cast<std::uint32_t>(color.a) << 24);
}

engine::Color kplMathUtility::CreateRandomColor(bool bNoAlpha) {
    engine::Color c;
    c.r = Unit();
    c.g = Unit();
    c.b = Unit();
    c.a = bNoAlpha ? 1.0f : Unit();
    return c;
}

engine::Color kplMathUtility::Gradient(const std::vector<engine::Color>& colors, const std::vector<float>& ranges,
                                       float delta) {
    if (colors.empty()) return engine::Color::clear();
    for (std::size_t i = 0; i + 1 < ranges.size(); i += 2) {
        const float from = ranges[i], to = ranges[i + 1];
        if (!(from <= delta && delta <= to)) continue;
        if (i + 1 >= colors.size()) break; // the pair names no colours: fall back to the last one
        const float span = to - from;
        float w = span != 0.0f ? (delta - from) / span : 0.0f;
        w = w < 0.0f ? 0.0f : (w > 1.0f ? 1.0f : w);
        return engine::Color::LerpUnclamped(colors[i], colors[i + 1], w);
    }
    return colors.back();
}

engine::Vector3 kplMathUtility::LetterBox(const engine::Vector3& container, const engine::Vector3& content) {
    float w = content.x, h = content.y;
    if (container.x < w) {
        h = container.x / (content.x / content.y);
        w = container.x;
    }
    if (container.y < h) {
        w = container.y * (w / h);
        h = container.y;
    }
    return {w, h, 0};
}

engine::Vector3 kplMathUtility::LetterBoxNormalized(const engine::Vector3& container, const engine::Vector3& content) {
    const float ratio = (container.x / content.x) / (container.y / content.y);
    if (ratio < 1.0f) return {1, ratio, 1};
    return {1.0f / ratio, 1, 1};
}
