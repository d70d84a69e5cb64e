#pragma once
// Number formatting and parsing with the format strings the server's texts and the app's views use, in a
// culture (the calling thread's current culture by default).
//
// Standard formats: "G"/"G<n>" (general; "G" alone is the shortest round-trip form),
// "R" (round trip), "N<n>" (grouped), "F<n>" (fixed), "E<n>" (scientific), "P<n>"
// (percent), "D<n>" (integers, at least n digits), "X<n>"/"x<n>" (integers in
// hexadecimal; negative values as the two's complement of their type). Anything else is
// a custom format ("0.00", "#,##0.#", "00", "0.0 'kW'", "#,##0;(#,##0);zero").
// Midpoints round away from zero. A format the platform rejects ("D2" of a real
// number, "X" of a real number, "C", a precision over 999) throws FormatError.
#include "platform/Culture.h"

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

struct FormatError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

std::string FormatNumber(double value, std::string_view format = {}, const Culture& culture = Culture::Current());
std::string FormatNumber(float value, std::string_view format = {}, const Culture& culture = Culture::Current());

namespace detail {
std::string FormatInteger(bool negative, std::uint64_t magnitude, std::uint64_t twosComplement, std::string_view format,
                          const Culture& culture);
}

template <class T>
requires std::integral<T> &&(!std::is_same_v<T, bool>)std::string
    FormatNumber(T value, std::string_view format = {}, const Culture& culture = Culture::Current()) {
    using U = std::make_unsigned_t<T>;
    bool neg = false;
    std::uint64_t mag;
    if constexpr (std::is_signed_v<T>) {
        neg = value < 0;
        mag = neg ? static_cast<std::uint64_t>(-(static_cast<std::int64_t>(value) + 1)) + 1
                  : static_cast<std::uint64_t>(value);
    } else {
        mag = static_cast<std::uint64_t>(value);
    }
    return detail::FormatInteger(neg, mag, static_cast<std::uint64_t>(static_cast<U>(value)), format, culture);
}

// Parses a real number the way the platform's default parse does: blanks around,
// leading sign, the culture's decimal point and group separators, exponent, the
// culture's NaN and infinity symbols.
bool TryParseDouble(std::string_view text, double& value, const Culture& culture = Culture::Current());
// An integer: blanks around, leading sign, decimal digits; false when out of range.
bool TryParseInt64(std::string_view text, std::int64_t& value, const Culture& culture = Culture::Current());
bool TryParseUInt64(std::string_view text, std::uint64_t& value, const Culture& culture = Culture::Current());
bool TryParseInt32(std::string_view text, std::int32_t& value, const Culture& culture = Culture::Current());
bool TryParseUInt32(std::string_view text, std::uint32_t& value, const Culture& culture = Culture::Current());
// Hexadecimal digits only (no "0x"), blanks around allowed.
bool TryParseHex(std::string_view text, std::uint64_t& value);

} // namespace platform
