/*
 * Builds a segment and splits its colour; when the colour is too short, no Line comes into being.
 */
#include "widgets/charts/Line.h"

#include "widgets/charts/ChartWriterFormat.h"

namespace ZUrereRodaza::libs::Charts {

Line::Line(double x0, double y0, double x1, double y1, const std::string& rgba, bool isAxis)
    : pStart(x0, y0), pEnd(x1, y1), _isAxis(isAxis) {
    detail::SplitColor(rgba, _color, _alpha);
}

} // namespace ZUrereRodaza::libs::Charts
