#pragma once
// Plain values shared by the font, the text layout and the text mesh.
#include <cstdint>
#include <string>

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
// The nine points of a text block that can sit at the text mesh's origin.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};
// How the lines of a block line up with each other.
enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

std::string ToString(FontStyle s);
std::string ToString(TextAnchor a);
std::string ToString(TextAlignment a);

inline bool IsBold(FontStyle s) { return s == FontStyle::Bold || s == FontStyle::BoldAndItalic; }
inline bool IsItalic(FontStyle s) { return s == FontStyle::Italic || s == FontStyle::BoldAndItalic; }
inline FontStyle MakeFontStyle(bool bold, bool italic) {
    return static_cast<FontStyle>((bold ? 1 : 0) | (italic ? 2 : 0));
}

} // namespace engine
