/*
 * Holds a label and writes it as a JSON object. The constructor turns anchor and style into their
 * short codes at once, so the enum values are not kept. toJSONText reads the placement through
 * Transform and the rest from the fields, and TextGroup joins the objects of its labels.
 */
#include "widgets/charts/Text.h"

#include "widgets/charts/ChartWriterFormat.h"

namespace ZUrereRodaza::libs::Charts {

std::string ToString(textAnchor a) {
    switch (a) {
    case textAnchor::UpperLeft: return "UpperLeft";
    case textAnchor::UpperCenter: return "UpperCenter";
    case textAnchor::UpperRight: return "UpperRight";
    case textAnchor::MiddleLeft: return "MiddleLeft";
    case textAnchor::MiddleCenter: return "MiddleCenter";
    case textAnchor::MiddleRight: return "MiddleRight";
    case textAnchor::LowerLeft: return "LowerLeft";
    case textAnchor::LowerCenter: return "LowerCenter";
    case textAnchor::LowerRight: return "LowerRight";
    }
    return std::to_string(static_cast<int>(a));
}

std::string ToString(textStyle s) {
    switch (s) {
    case textStyle::Normal: return "Normal";
    case textStyle::Bold: return "Bold";
    case textStyle::Italic: return "Italic";
    case textStyle::BoldItalic: return "BoldItalic";
    }
    return std::to_string(static_cast<int>(s));
}

std::string AnchorCode(textAnchor a) {
    // Indexed by the enum's number, so the order must follow textAnchor in the header: MiddleRight
    // is 5 and gives "mr". A new enumerator needs an entry here and a higher bound below.
    static const char* const codes[] = {"ul", "uc", "ur", "ml", "mc", "mr", "ll", "lc", "lr"};
    const int i = static_cast<int>(a);
    return i >= 0 && i < 9 ? codes[i] : "";
}

std::string StyleCode(textStyle s) {
    // Follows the numbering of textStyle in the same way: BoldItalic is 3 and gives "bi".
    static const char* const codes[] = {"n", "b", "i", "bi"};
    const int i = static_cast<int>(s);
    return i >= 0 && i < 4 ? codes[i] : "";
}

// The colour is stored unchecked, so a malformed one shows up only where it is used.
Text::Text(double x, double y, std::string text, double rotation, textAnchor anchor, textStyle style, double size,
           std::string rgba, bool isYText, bool isGTitle)
    : _text(std::move(text)), _x(x), _y(y), _rotation(rotation), _textAnchor(AnchorCode(anchor)),
      _textStyle(StyleCode(style)), _color(std::move(rgba)), _size(size), _isYText(isYText), _isGTitle(isGTitle) {}

Assets::vn::Models::Chart::ChartModel::ChartTransform Text::Transform() const {
    return {Point(_x, _y), _rotation, _size};
}

// Numbers go out as quoted strings with up to 15 significant digits, not rounded to four decimals
// like the points of a series. The flags _isYText and _isGTitle are not written.
std::string Text::toJSONText() const {
    const auto t = Transform();
    std::string out = "\t{ ";
    out += detail::Pair("name", _text) + ",";
    out += detail::Pair("x", detail::Num(t.Position().x)) + ",";
    out += detail::Pair("y", detail::Num(t.Position().y)) + ",";
    out += detail::Pair("r", detail::Num(t.Rotation())) + ",";
    out += detail::Pair("s", _textStyle) + ",";
    out += detail::Pair("a", _textAnchor) + ",";
    out += detail::Pair("pt", detail::Num(t.FontSize())) + ",";
    out += detail::Pair("rgba", _color);
    out += " }";
    return out;
}

// Adds no brackets, so the caller supplies the array around the result; an empty list gives an
// empty text.
std::string TextGroup::toJSONText() const {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += ",";
        out += list[i].toJSONText();
    }
    return out;
}

} // namespace ZUrereRodaza::libs::Charts
