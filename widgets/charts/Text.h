#pragma once
// One label of a chart document, with its anchor and style codes, and the placement it hands out.
#include "widgets/charts/Point.h"

#include <string>
#include <vector>

namespace Assets::vn::Models::Chart::ChartModel {

// A label's placement: position in the unit square, rotation in degrees and font size.
class ChartTransform {
public:
    ChartTransform(ZUrereRodaza::libs::Charts::Point position, double rotation, double fontSize)
        : _position(position), _rotation(rotation), _fontSize(fontSize) {}
    ZUrereRodaza::libs::Charts::Point Position() const { return _position; }
    double Rotation() const { return _rotation; }
    double FontSize() const { return _fontSize; }

private:
    ZUrereRodaza::libs::Charts::Point _position;
    double _rotation = 0;
    double _fontSize = 0;
};

} // namespace Assets::vn::Models::Chart::ChartModel

namespace ZUrereRodaza::libs::Charts {

enum class textAnchor {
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
enum class textStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

std::string ToString(textAnchor a);
std::string ToString(textStyle s);
// The document's codes ("ul" … "lr", "n" … "bi"); empty for a value without a code.
std::string AnchorCode(textAnchor a);
std::string StyleCode(textStyle s);

class Text {
public:
    Text(double x, double y, std::string text, double rotation, textAnchor anchor, textStyle style, double size,
         std::string rgba, bool isYText, bool isGTitle);

    const std::string& TextValue() const { return _text; }
    const std::string& TextAnchor() const { return _textAnchor; }
    const std::string& TextStyle() const { return _textStyle; }
    const std::string& TextColor() const { return _color; }
    bool isYText() const { return _isYText; }
    bool isGTitle() const { return _isGTitle; }
    Assets::vn::Models::Chart::ChartModel::ChartTransform Transform() const;

    // The label object of a text part.
    std::string toJSONText() const;

private:
    std::string _text;
    double _x = 0;
    double _y = 0;
    double _rotation = 0;
    std::string _textAnchor;
    std::string _textStyle;
    std::string _color;
    double _size = 0;
    bool _isYText = false;
    bool _isGTitle = false;
};

class TextGroup {
public:
    void Add(Text text) { list.push_back(std::move(text)); }
    void Clear() { list.clear(); }
    const std::vector<Text>& Texts() const { return list; }
    // The label objects joined by commas, in list order.
    std::string toJSONText() const;

    std::vector<Text> list;
};

} // namespace ZUrereRodaza::libs::Charts
