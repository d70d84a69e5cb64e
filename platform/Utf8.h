#pragma once
// UTF-8 text helpers. Text is UTF-8 in std::string everywhere; where a "character" is
// counted or cut, it is a Unicode code point, and a cut never splits a sequence.
//
// Invalid input never fails: an invalid byte counts as one code point (U+FFFD when
// decoded or repaired).
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline constexpr char32_t kReplacementChar = 0xFFFD;

bool IsValidUtf8(std::string_view s);
// The text with every invalid sequence replaced by U+FFFD.
std::string RepairUtf8(std::string_view s);

// Decodes the code point at `pos` and moves `pos` past it. An invalid, truncated or
// overlong sequence gives U+FFFD and moves one byte. False at the end of the text.
bool NextCodePoint(std::string_view s, std::size_t& pos, char32_t& cp);

std::size_t CountCodePoints(std::string_view s);
// Byte length of the first `maxCodePoints` code points (all of `s` when shorter).
std::size_t CodePointPrefixBytes(std::string_view s, std::size_t maxCodePoints);
// The first `maxCodePoints` code points of `s`.
std::string_view CutCodePoints(std::string_view s, std::size_t maxCodePoints);
// `count` code points from code point `start` (to the end by default).
std::string SubstringCodePoints(std::string_view s, std::size_t start, std::size_t count = std::string::npos);
// The largest byte length <= maxBytes that does not end inside a UTF-8 sequence.
std::size_t CutBytesAtBoundary(std::string_view s, std::size_t maxBytes);

void AppendUtf8(std::string& out, char32_t cp);

// Conversions; invalid input becomes U+FFFD (lone surrogates included).
std::u16string Utf8ToUtf16(std::string_view s);
std::string Utf16ToUtf8(std::u16string_view s);
std::u32string Utf8ToUtf32(std::string_view s);
std::string Utf32ToUtf8(std::u32string_view s);

} // namespace platform
