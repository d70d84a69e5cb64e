#pragma once
// Ordinal text comparisons (by code point, no culture rules) and their ignore-case
// forms (simple case folding of each code point, the same in every culture).
//
// The Ascii forms fold only A to Z and compare every other byte as it is: for the tokens
// of protocols and formats (URL schemes, header names, file extensions, "NaN"), where a
// non-ASCII letter that folds to an ASCII one (the long s to "s", the Kelvin sign to "k") must not
// match. They never depend on the C library's locale.
#include <string>
#include <string_view>

namespace platform {

class Culture;

// <0, 0 or >0, by the bytes of the UTF-8 text (which is code point order).
int CompareOrdinal(std::string_view a, std::string_view b);
int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b);
bool EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithOrdinalIgnoreCase(std::string_view text, std::string_view prefix);
bool EndsWithOrdinalIgnoreCase(std::string_view text, std::string_view suffix);
// Byte position of the first match, or npos.
std::size_t IndexOfOrdinalIgnoreCase(std::string_view text, std::string_view needle);

bool EqualsAsciiIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithAsciiIgnoreCase(std::string_view text, std::string_view prefix);
// Byte position of the first match at or after `from`, or npos.
std::size_t IndexOfAsciiIgnoreCase(std::string_view text, std::string_view needle, std::size_t from = 0);
std::string ToLowerAscii(std::string_view s);

// Case mapping of the whole text, the same in every culture.
std::string ToUpperInvariant(std::string_view s);
std::string ToLowerInvariant(std::string_view s);
// Upper-case mapping by the rules of the culture's language (a Turkish "i" becomes a
// dotted capital); the invariant culture maps as ToUpperInvariant.
std::string ToUpper(std::string_view s, const Culture& culture);

} // namespace platform
