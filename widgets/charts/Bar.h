#pragma once
// One stacked bar of a bar chart (its steps from the bottom up), one step, and the bar of three
// energy steps.
#include <memory>
#include <string>
#include <vector>

namespace ZUrereRodaza::libs::Charts {

class BarItem {
public:
    BarItem(double value, std::string color) : _value(value), _color(std::move(color)) {}
    // A step with a pseudo-random whole value from 0 to 999.
    explicit BarItem(std::string color);

    double _value = 0;
    std::string _color;
};

class Bar {
public:
    // Width 0.1 (in single precision) and left edge 0.1.
    Bar();
    Bar(double x, double width) : _width(width), _xpos(x) {}
    Bar(double x, double width, std::string textColor) : _width(width), _xpos(x), _textColor(std::move(textColor)) {}
    virtual ~Bar() = default;

    // The sum of the steps' values.
    double Value() const;
    void Add(double x, double width, double value, const std::string& color);
    // A step whose value is the width.
    void Add(double x, double width, const std::string& color);
    void Add(std::shared_ptr<BarItem> item) { items.push_back(std::move(item)); }
    // The bar object, step values multiplied by scale; empty for a bar without steps.
    std::string toJSONString(double scale) const;

    double _width = 0;
    double _xpos = 0;
    std::string _textColor = "FFFFFFFF";
    std::vector<std::shared_ptr<BarItem>> items;
};

class EnergyBar : public Bar {
public:
    using Bar::Bar;
    // Three stacked steps: e1 red, e2 orange, e3 yellow.
    void AddEnergy(double e1, double e2, double e3);
};

} // namespace ZUrereRodaza::libs::Charts
