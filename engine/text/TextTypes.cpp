/*
 * Turns the text enums into their enumerator names, and a value outside an enum into its decimal
 * number, so an odd cast still prints something.
 */
#include "engine/text/TextTypes.h"

namespace engine {

std::string ToString(FontStyle s) {
    switch (s) {
    case FontStyle::Normal: return "Normal";
    case FontStyle::Bold: return "Bold";
    case FontStyle::Italic: return "Italic";
    case FontStyle::BoldAndItalic: return "BoldAndItalic";
    }
    return std::to_string(static_cast<int>(s));
}

std::string ToString(TextAnchor a) {
    // Indexed by the enumerator's value, so the order must follow TextAnchor's 0 to 8: LowerLeft =
    // 6 reads names[6].
    static const char* const names[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                        "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
    int i = static_cast<int>(a);
    if (i >= 0 && i < 9) return names[i];
    return std::to_string(i);
}

std::string ToString(TextAlignment a) {
    switch (a) {
    case TextAlignment::Left: return "Left";
    case TextAlignment::Center: return "Center";
    case TextAlignment::Right: return "Right";
    }
    return std::to_string(static_cast<int>(a));
}

} // namespace engine
