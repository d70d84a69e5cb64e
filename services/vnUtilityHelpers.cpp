// The colour, digest and number helpers of vnUtility.
#include "services/vnUtility.h"

#include "services/AndroidUtility.h"

#include "core/kplException.h"
#include "engine/Application.h"
#include "engine/input/Input.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/Utf8.h"
#include "toolkit/core/kplMathUtility.h"

#include <cmath>
#include <functional>
#include <utility>

namespace {

// value x 255 truncated toward zero, kept within a byte (not a number gives 0).
std::uint8_t TruncatedByte(float value) {
    const float v = value * 255.0f;
    if (!(v > 0)) return 0;
    if (v >= 255) return 255;
    return static_cast<std::uint8_t>(v);
}

} // namespace

// ---- digests and hexadecimal texts

std::string vnUtility::CalculateMD5Hash(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    std::size_t pos = 0;
    char32_t cp = 0;
    while (platform::NextCodePoint(text, pos, cp)) ascii += cp < 0x80 ? static_cast<char>(cp) : '?';
    return platform::ToHexLower(platform::Md5(ascii));
}

std::string vnUtility::SHA1HashStringForUTF8String(std::string_view text) {
    return platform::ToHexLower(platform::Sha1(text));
}

std::string vnUtility::HexStringFromBytes(std::span<const std::uint8_t> bytes) {
    return platform::ToHexLower(bytes.data(), bytes.size());
}

char vnUtility::ByteToHexChar(std::uint8_t b) {
    if (b < 10) return static_cast<char>('0' + b);
    if (b < 16) return static_cast<char>('A' + (b - 10));
    throw kpl::kplException(kpl::EError::OutOfRange, "IntToHexChar: input out of range for Hex value");
}

std::string vnUtility::IntToHexString(int n, int len) {
    if (len < 1) return {};
    const auto bits = static_cast<std::uint32_t>(n);
    std::string out(static_cast<std::size_t>(len), '0');
    for (int i = 0; i < len && i < 8; ++i)
        out[static_cast<std::size_t>(len - 1 - i)] = ByteToHexChar(static_cast<std::uint8_t>((bits >> (4 * i)) & 0xF));
    return out;
}

bool vnUtility::IsHex(std::string_view text) {
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// ---- colours

engine::Color32 vnUtility::colorToColor32(const engine::Color& c) {
    return {TruncatedByte(c.r), TruncatedByte(c.g), TruncatedByte(c.b), TruncatedByte(c.a)};
}

engine::Color vnUtility::color32ToColor(engine::Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

engine::Color32 vnUtility::uintToColorTav(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>((value >> 8) & 0xFF),
            static_cast<std::uint8_t>((value >> 16) & 0xFF), 255};
}

std::uint32_t vnUtility::Color32ToUintTav(engine::Color32 c) {
    return (255u << 24) + (static_cast<std::uint32_t>(c.b) << 16) + (static_cast<std::uint32_t>(c.g) << 8) + c.r;
}

// ---- numbers, dates, files, clipboard

float vnUtility::ConvertCelsiusToFahrenheit(double c) { return static_cast<float>(c * 1.8 + 32); }

float vnUtility::ConvertFahrenheitToCelsius(double f) { return static_cast<float>((f - 32) * 5 / 9); }

double vnUtility::RoundWithStep(double val, double step, int digits) {
    return kplMathUtility::RoundWithStep(val, step, digits);
}

std::vector<platform::DateTime> vnUtility::GetDaysByRange(const platform::DateTime& a, const platform::DateTime& b) {
    std::vector<platform::DateTime> days;
    if (b < a) return days;
    const std::int64_t n = (b.Ticks() - a.Ticks()) / platform::DateTime::TicksPerDay;
    days.reserve(static_cast<std::size_t>(n + 1));
    for (std::int64_t i = 0; i <= n; ++i) days.push_back(a.AddTicks(i * platform::DateTime::TicksPerDay));
    return days;
}

std::string vnUtility::ReadFile(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return {};
    return platform::ReadAllText(path).value_or(std::string());
}

void vnUtility::Copy(const std::string& text) { engine::Clipboard::set_text(text); }

std::string vnUtility::Paste() { return engine::Clipboard::text(); }

namespace {
std::function<void()>& QuitHook() {
    static std::function<void()> hook;
    return hook;
}
} // namespace

void vnUtility::RequestQuit() {
    if (const std::function<void()> hook = QuitHook())
        hook();
    else
        engine::Application::RequestQuit();
}

void vnUtility::SetQuitHook(std::function<void()> hook) { QuitHook() = std::move(hook); }

std::string vnUtility::GetAndroidSDCardPath() {
    try {
        return AndroidUtility::CurrentSDCardPath();
    } catch (const std::exception&) {
        return {};
    }
}
