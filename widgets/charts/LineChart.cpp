/*
 * Fills, scrolls and writes a line series. makeDistribution and shiftValues rework the inherited
 * points, which toJSONString then writes together with the range and colour. The labels are
 * written separately by toJSONText: the base class gives the line's title, the derived class four
 * fixed captions in its place.
 */
#include "widgets/charts/LineChart.h"

#include "core/kplException.h"
#include "widgets/charts/ChartWriterFormat.h"
#include "widgets/charts/Text.h"

namespace ZUrereRodaza::libs::Charts {

void LineChart::makeDistribution(const std::vector<double>& values) {
    points.clear();
    if (values.empty()) return;
    // The step is 1/n, so the last point stops one step short of 1: four values stand at 0, 0.25,
    // 0.5 and 0.75.
    const float step = 1.0f / static_cast<float>(values.size());
    float x = 0;
    for (const double v : values) {
        points.emplace_back(static_cast<double>(x), v);
        x += step;
    }
}

void LineChart::shiftValues(double v) {
    if (points.empty()) throw kpl::kplException(kpl::EError::OutOfRange, "shiftValues: the line has no points");
    const double lastX = points.back().x;
    // Runs from the right so that each point takes its left neighbour's x before that one changes.
    // With x at 0, 0.25, 0.5 and values a, b, c, the result is b at 0, c at 0.25 and v at 0.5; a
    // single point just takes the new value.
    for (std::size_t i = points.size() - 1; i >= 1; --i) points[i].x = points[i - 1].x;
    points.erase(points.begin());
    points.emplace_back(lastX, v);
}

std::string LineChart::toJSONString() const {
    try {
        std::string out = "{\t" + detail::Pair("name", "Random Column");
        out += ",\t" + detail::Pair("type", "line");
        out += ",\t" + detail::Pair("min", detail::Num(_min));
        out += ",\t" + detail::Pair("max", detail::Num(_max));
        out += ",\t" + detail::Pair("bg_rgba", "FF00FF00");
        out += ",\t" + detail::Pair("rgba", _color + _alpha);
        out += ",\t\"points\":[";
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (i > 0) out += ",";
            out += "{" + detail::Pair("x", detail::Num4(points[i].x)) + ", " +
                   detail::Pair("y", detail::Num4(points[i].y)) + " }";
        }
        out += "]}";
        return out;
    } catch (const std::exception&) {
        return {};
    }
}

std::string LineChart::toJSONText() const {
    // Sits at the right end, just above the plot's top edge; an empty title still yields a label
    // object.
    return Text(1, 1.01, lineTitle, 0, textAnchor::MiddleRight, textStyle::Normal, 10, _color + _alpha, false, false)
        .toJSONText();
}

std::string LineChartValueUpdateOnTheRight::toJSONText() const {
    // Each height is the caption's number divided by 100, whatever _min and _max hold.
    const Text labels[] = {
        Text(0, 0, "Origin 0\t", 45, textAnchor::MiddleRight, textStyle::Bold, 17, "FFFFFFFF", false, false),
        Text(0, 0.1, "Threshold (10)\t", 0, textAnchor::MiddleRight, textStyle::Normal, 17, "FFFFFF44", false, false),
        Text(0, 0.5, "Average   (50)\t", 0, textAnchor::MiddleRight, textStyle::Normal, 17, "FFFFFFAA", false, false),
        Text(0, 1, "Max      (100)\t", 0, textAnchor::MiddleRight, textStyle::Normal, 17, "FF000099", false, false),
    };
    std::string out;
    for (const Text& t : labels) {
        if (!out.empty()) out += ",";
        out += t.toJSONText();
    }
    return out;
}

} // namespace ZUrereRodaza::libs::Charts
