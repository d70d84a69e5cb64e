/*
 * Shapes Arabic text by way of ICU: UTF-8 to UTF-16, letters to presentation forms, marks back to
 * combining code points, then UTF-8 again. A failure reported by ICU on the way returns the input
 * unchanged.
 */
#include "engine/text/ArabicShaper.h"

#include <unicode/ushape.h>
#include <unicode/ustring.h>

#include <vector>

namespace engine {

std::string ShapeArabic(std::string_view text) {
    if (text.empty()) return {};
    UErrorCode err = U_ZERO_ERROR;
    int32_t len16 = 0;
    // With no buffer this only measures: ICU sets the length and reports an overflow, which is the
    // expected result. Malformed bytes count as U+FFFD.
    u_strFromUTF8WithSub(nullptr, 0, &len16, text.data(), static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &err);
    if (err != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(err)) return std::string(text);
    err = U_ZERO_ERROR;
    std::vector<UChar> src(static_cast<std::size_t>(len16) + 1);
    u_strFromUTF8WithSub(src.data(), len16 + 1, &len16, text.data(), static_cast<int32_t>(text.size()), 0xFFFD, nullptr,
                         &err);
    if (U_FAILURE(err)) return std::string(text);

    const uint32_t options =
        U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL | U_SHAPE_LENGTH_GROW_SHRINK | U_SHAPE_DIGITS_NOOP;
    std::vector<UChar> dst(static_cast<std::size_t>(len16) * 2 + 8);
    err = U_ZERO_ERROR;
    int32_t n = u_shapeArabic(src.data(), len16, dst.data(), static_cast<int32_t>(dst.size()), options, &err);
    if (U_FAILURE(err) || n < 0) return std::string(text);
    // the marks go back to their combining code points so that they sit on the
    // letters instead of taking a place of their own
    static const UChar marks[16] = {0x064B, 0x064B, 0x064C, 0,      0x064D, 0,      0x064E, 0x064E,
                                    0x064F, 0x064F, 0x0650, 0x0650, 0x0651, 0x0651, 0x0652, 0x0652};
    // For example U+FE77 is entry 7 and becomes U+064E; a zero entry, as for U+FE73, leaves the
    // character alone.
    for (int32_t i = 0; i < n; ++i) {
        UChar c = dst[static_cast<std::size_t>(i)];
        if (c >= 0xFE70 && c <= 0xFE7F && marks[c - 0xFE70] != 0) dst[static_cast<std::size_t>(i)] = marks[c - 0xFE70];
    }

    std::string out;
    int32_t len8 = 0;
    err = U_ZERO_ERROR;
    u_strToUTF8(nullptr, 0, &len8, dst.data(), n, &err);
    if (err != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(err)) return std::string(text);
    out.resize(static_cast<std::size_t>(len8));
    err = U_ZERO_ERROR;
    // The string has exactly len8 bytes, with no room for a terminator, so ICU's not-terminated
    // warning is expected here.
    u_strToUTF8(out.data(), len8, &len8, dst.data(), n, &err);
    if (U_FAILURE(err) && err != U_STRING_NOT_TERMINATED_WARNING) return std::string(text);
    return out;
}

} // namespace engine
