#pragma once
// One point of a chart-writer series, in the unit square of the plot area.

namespace ZUrereRodaza::libs::Charts {

class Point {
public:
    Point() = default;
    Point(double x_, double y_) : x(x_), y(y_) {}
    double x = 0;
    double y = 0;
};

} // namespace ZUrereRodaza::libs::Charts
