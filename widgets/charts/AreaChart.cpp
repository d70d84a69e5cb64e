/*
 * Spreads a list of values evenly along x and writes the points, with the chart's range and
 * colours, as JSON text. The two steps share the points: toJSONString only reads them, and with
 * none the list is written empty.
 */
#include "widgets/charts/AreaChart.h"

#include "widgets/charts/ChartWriterFormat.h"

namespace ZUrereRodaza::libs::Charts {

// Replaces the earlier points. Four values land at x = 0, 0.25, 0.5 and 0.75, so x stays below 1.
void AreaChart::makeDistribution(const std::vector<double>& values) {
    points.clear();
    // Returns before the division by the size, leaving the chart without points.
    if (values.empty()) return;
    const float step = 1.0f / static_cast<float>(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        points.emplace_back(static_cast<double>(step * static_cast<float>(i)), values[i]);
}

std::string AreaChart::toJSONString() const {
    std::string out = "{\t" + detail::Pair("name", "Random Column");
    out += ",\t" + detail::Pair("type", "arealine");
    out += ",\t" + detail::Pair("min", detail::Num(_min));
    out += ",\t" + detail::Pair("max", detail::Num(_max));
    out += ",\t" + detail::Pair("rgba", _color);
    out += ",\t" + detail::Pair("bg_rgba", _backgroundColor + _backgroundAlpha);
    out += ",\t" + detail::Pair("rgba", _color + _alpha);
    out += ",\t\"points\":[";
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) out += ",";
        out += "{" + detail::Pair("x", detail::Num(points[i].x)) + ", " + detail::Pair("y", detail::Num(points[i].y)) +
               " }";
    }
    out += "]}";
    return out;
}

} // namespace ZUrereRodaza::libs::Charts
