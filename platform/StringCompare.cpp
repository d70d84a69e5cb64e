/*
 * Compares, searches and case-maps UTF-8 text in three ways. The Ascii functions work byte by
 * byte; the OrdinalIgnoreCase ones decode code points, fold each and compare, with the prefix,
 * suffix and search forms cutting out a piece of the text and handing it to
 * EqualsOrdinalIgnoreCase. The mappings of whole texts go through ICU's UTF-16 strings and back.
 * No state is kept between calls.
 */
#include "platform/StringCompare.h"

#include "platform/Culture.h"
#include "platform/Utf8.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace platform {

namespace {
// Below 0x80 the answer is worked out without ICU: 'A' (65) becomes 'a' (97), and other ASCII
// characters stay as they are.
char32_t FoldCp(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    return static_cast<char32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT));
}

bool AllAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Runs over the length of a only, so b must be at least as long; the callers settle the lengths
// first.
bool SameAscii(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}
} // namespace

bool EqualsAsciiIgnoreCase(std::string_view a, std::string_view b) { return a.size() == b.size() && SameAscii(a, b); }

bool StartsWithAsciiIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && SameAscii(text.substr(0, prefix.size()), prefix);
}

std::size_t IndexOfAsciiIgnoreCase(std::string_view text, std::string_view needle, std::size_t from) {
    // Testing from first keeps the unsigned subtraction from wrapping. With 5 bytes of text and a
    // needle of 3, from 2 leaves one position to try and from 3 leaves none. An empty needle
    // matches at from itself, even at the end of the text.
    if (from > text.size() || needle.size() > text.size() - from) return std::string_view::npos;
    for (std::size_t i = from; i + needle.size() <= text.size(); ++i)
        if (SameAscii(text.substr(i, needle.size()), needle)) return i;
    return std::string_view::npos;
}

std::string ToLowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = LowerAscii(c);
    return out;
}

int CompareOrdinal(std::string_view a, std::string_view b) {
    int r = a.compare(b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    char32_t x, y;
    for (;;) {
        bool ha = NextCodePoint(a, i, x), hb = NextCodePoint(b, j, y);
        // One text has ended. The one with code points left is the greater, so "ab" sorts before
        // "ABC", and x and y are not used unless both were read.
        if (!ha || !hb) return ha ? 1 : (hb ? -1 : 0);
        x = FoldCp(x);
        y = FoldCp(y);
        if (x != y) return x < y ? -1 : 1;
    }
}

bool EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b) {
    if (AllAscii(a) && AllAscii(b)) {
        // Byte lengths may be compared only because both texts are ASCII. Elsewhere equal texts
        // can differ in length: the Kelvin sign takes three bytes and folds to the one-byte "k".
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (FoldCp(static_cast<unsigned char>(a[i])) != FoldCp(static_cast<unsigned char>(b[i]))) return false;
        return true;
    }
    return CompareOrdinalIgnoreCase(a, b) == 0;
}

bool StartsWithOrdinalIgnoreCase(std::string_view text, std::string_view prefix) {
    // The piece is measured in code points, not bytes, since a letter and its other case may be
    // encoded in different lengths.
    std::size_t n = CodePointPrefixBytes(text, CountCodePoints(prefix));
    return EqualsOrdinalIgnoreCase(text.substr(0, n), prefix);
}

bool EndsWithOrdinalIgnoreCase(std::string_view text, std::string_view suffix) {
    std::size_t tc = CountCodePoints(text), sc = CountCodePoints(suffix);
    // Keeps tc - sc from wrapping. For "main.TXT" and ".txt", 8 - 4 skips four code points and
    // leaves ".TXT".
    if (sc > tc) return false;
    std::size_t from = CodePointPrefixBytes(text, tc - sc);
    return EqualsOrdinalIgnoreCase(text.substr(from), suffix);
}

std::size_t IndexOfOrdinalIgnoreCase(std::string_view text, std::string_view needle) {
    if (needle.empty()) return 0;
    std::size_t nc = CountCodePoints(needle);
    std::size_t pos = 0;
    char32_t cp;
    for (;;) {
        std::size_t len = CodePointPrefixBytes(text.substr(pos), nc);
        if (EqualsOrdinalIgnoreCase(text.substr(pos, len), needle)) return pos;
        // Moves on by a whole code point, so a match never starts inside a multi-byte character.
        if (!NextCodePoint(text, pos, cp)) return std::string_view::npos;
    }
}

// Uses full case mapping, so the result can be longer than the input in characters: "ß" becomes
// "SS".
std::string ToUpperInvariant(std::string_view s) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
    u.toUpper(icu::Locale::getRoot());
    std::string out;
    u.toUTF8String(out);
    return out;
}

std::string ToUpper(std::string_view s, const Culture& culture) {
    if (culture.isInvariant()) return ToUpperInvariant(s);
    std::string tag = culture.name();
    // forLanguageTag expects hyphens, so "tr_TR" is turned into "tr-TR". A tag ICU does not accept
    // falls back to the invariant mapping.
    for (char& c : tag)
        if (c == '_') c = '-';
    UErrorCode st = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(tag, st);
    if (U_FAILURE(st) || locale.isBogus()) return ToUpperInvariant(s);
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
    u.toUpper(locale);
    std::string out;
    u.toUTF8String(out);
    return out;
}

std::string ToLowerInvariant(std::string_view s) {
    if (AllAscii(s)) return ToLowerAscii(s); // what the full mapping gives, without ICU
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
    u.toLower(icu::Locale::getRoot());
    std::string out;
    u.toUTF8String(out);
    return out;
}

} // namespace platform
