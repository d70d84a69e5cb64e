#include "platform/Utf8.h"

#include <utf8.h>

#include <iterator>

namespace platform {

bool IsValidUtf8(std::string_view s) { return utf8::is_valid(s.begin(), s.end()); }

std::string RepairUtf8(std::string_view s) {
    if (IsValidUtf8(s)) return std::string(s);
    std::string out;
    out.reserve(s.size() + 8);
    std::size_t pos = 0;
    char32_t cp = 0;
    while (NextCodePoint(s, pos, cp)) AppendUtf8(out, cp);
    return out;
}

bool NextCodePoint(std::string_view s, std::size_t& pos, char32_t& cp) {
    if (pos >= s.size()) return false;
    auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char c = b(pos);
    if (c < 0x80) {
        cp = c;
        ++pos;
        return true;
    }
    std::size_t len;
    char32_t v;
    char32_t min;
    if ((c & 0xE0) == 0xC0) {
        len = 2;
        v = c & 0x1F;
        min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3;
        v = c & 0x0F;
        min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4;
        v = c & 0x07;
        min = 0x10000;
    } else {
        cp = kReplacementChar;
        ++pos;
        return true;
    }
    if (pos + len > s.size()) {
        cp = kReplacementChar;
        ++pos;
        return true;
    }
    for (std::size_t i = 1; i < len; ++i) {
        unsigned char t = b(pos + i);
        if ((t & 0xC0) != 0x80) {
            cp = kReplacementChar;
            ++pos;
            return true;
        }
        v = (v << 6) | (t & 0x3F);
    }
    if (v < min || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) {
        cp = kReplacementChar;
        ++pos;
        return true;
    }
    cp = v;
    pos += len;
    return true;
}

std::size_t CountCodePoints(std::string_view s) {
    if (IsValidUtf8(s)) return static_cast<std::size_t>(utf8::unchecked::distance(s.begin(), s.end()));
    std::size_t n = 0, pos = 0;
    char32_t cp;
    while (NextCodePoint(s, pos, cp)) ++n;
    return n;
}

std::size_t CodePointPrefixBytes(std::string_view s, std::size_t maxCodePoints) {
    std::size_t pos = 0;
    char32_t cp;
    for (std::size_t n = 0; n < maxCodePoints && NextCodePoint(s, pos, cp); ++n) {}
    return pos;
}

std::string_view CutCodePoints(std::string_view s, std::size_t maxCodePoints) {
    return s.substr(0, CodePointPrefixBytes(s, maxCodePoints));
}

std::string SubstringCodePoints(std::string_view s, std::size_t start, std::size_t count) {
    std::size_t from = CodePointPrefixBytes(s, start);
    std::string_view rest = s.substr(from);
    return std::string(count == std::string::npos ? rest : CutCodePoints(rest, count));
}

std::size_t CutBytesAtBoundary(std::string_view s, std::size_t maxBytes) {
    if (maxBytes >= s.size()) return s.size();
    std::size_t pos = 0;
    char32_t cp;
    for (;;) {
        std::size_t before = pos;
        if (!NextCodePoint(s, pos, cp) || pos > maxBytes) return before;
    }
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementChar;
    utf8::unchecked::append(static_cast<std::uint32_t>(cp), std::back_inserter(out));
}

std::u16string Utf8ToUtf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    if (IsValidUtf8(s)) {
        utf8::unchecked::utf8to16(s.begin(), s.end(), std::back_inserter(out));
        return out;
    }
    std::string fixed = RepairUtf8(s);
    utf8::unchecked::utf8to16(fixed.begin(), fixed.end(), std::back_inserter(out));
    return out;
}

std::string Utf16ToUtf8(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        }
        AppendUtf8(out, c); // lone surrogates become U+FFFD
    }
    return out;
}

std::u32string Utf8ToUtf32(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    char32_t cp;
    while (NextCodePoint(s, pos, cp)) out.push_back(cp);
    return out;
}

std::string Utf32ToUtf8(std::u32string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) AppendUtf8(out, c);
    return out;
}

} // namespace platform
