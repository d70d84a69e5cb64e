#include "toolkit/core/kplMathUtility.h"

#include "core/kplException.h"
#include "platform/Crypto.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <random>

namespace {

// The one random source of every Create* member.
struct RandomSource {
    std::mutex mutex;
    std::mt19937 generator{std::random_device{}()};
};

RandomSource& Random() {
    static RandomSource source;
    return source;
}

} // namespace

bool kplMathUtility::SimpleLogic(EOperands eOperand, const kpl::Value& val0, const kpl::Value& val1) {
    return kpl::MathRules::SimpleLogic(eOperand, val0, val1);
}

double kplMathUtility::RoundWithStep(double val, double step, int digits) {
    return kpl::MathRules::RoundWithStep(val, step, digits);
}

float kplMathUtility::NormalizedValueInRange(float value, float min, float max) {
    return kpl::MathRules::NormalizedValueInRange(value, min, max);
}

double kplMathUtility::NormalizedValueInRange(double value, double min, double max) {
    return kpl::MathRules::NormalizedValueInRange(value, min, max);
}

float kplMathUtility::CreateRandom(float min, float max) {
    if (!(min < max)) return min;
    std::uniform_real_distribution<float> d(min, std::nextafter(max, max + 1.0f));
    auto& source = Random();
    float v;
    {
        std::lock_guard lock(source.mutex);
        v = d(source.generator);
    }
    return v > max ? max : v;
}

int kplMathUtility::CreateRandom(int min, int max) {
    if (min >= max) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    auto& source = Random();
    std::lock_guard lock(source.mutex);
    return d(source.generator);
}

engine::Color kplMathUtility::CreateRandomColor(bool bNoAlpha) {
    engine::Color c;
    c.r = CreateRandom(0.0f, 1.0f);
    c.g = CreateRandom(0.0f, 1.0f);
    c.b = CreateRandom(0.0f, 1.0f);
    c.a = bNoAlpha ? 1.0f : CreateRandom(0.0f, 1.0f);
    return c;
}

void kplMathUtility::SetRandomSeed(std::uint32_t seed) {
    auto& source = Random();
    std::lock_guard lock(source.mutex);
    source.generator.seed(seed);
}

std::vector<float> kplMathUtility::CreateWave(int count, int waves) {
    std::vector<float> out;
    if (count <= 0) return out;
    out.reserve(static_cast<std::size_t>(count));
    const float period = static_cast<float>(count) / static_cast<float>(waves);
    const float f = 3.14159265358979323846f / period;
    for (int i = 0; i < count; ++i) out.push_back(std::sin(f * static_cast<float>(i)));
    return out;
}

std::string kplMathUtility::CalculateMD5Hash(const std::string& input) {
    std::string ascii;
    ascii.reserve(input.size());
    // One question mark per character outside 7-bit ASCII (a UTF-8 sequence counts once).
    for (std::size_t i = 0; i < input.size(); ++i) {
        const auto c = static_cast<unsigned char>(input[i]);
        if (c < 0x80)
            ascii += static_cast<char>(c);
        else if ((c & 0xC0) != 0x80)
            ascii += '?';
    }
    const auto digest = platform::Md5(ascii);
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (auto b : digest) {
        out += hex[b >> 4];
        out += hex[b & 0xF];
    }
    return out;
}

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
