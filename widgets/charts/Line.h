#pragma once
// One segment of a mixed-line chart or of an axis: start, end, colour and whether it is an axis line
// (else a grid line).
#include "widgets/charts/Point.h"

#include <string>

namespace ZUrereRodaza::libs::Charts {

class Line {
public:
    // rgba: a full colour RRGGBBAA; a shorter text throws kpl::kplException (OutOfRange).
    Line(double x0, double y0, double x1, double y1, const std::string& rgba, bool isAxis);

    Point pStart;
    Point pEnd;
    std::string _color = "FFFFFF";
    std::string _alpha = "FF";
    bool _isAxis = false;
};

} // namespace ZUrereRodaza::libs::Charts
