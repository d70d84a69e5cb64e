/*
 * Writes all segments as one series: their end points in one array and their colours in a second
 * one. Unlike LineChart, it lets an exception reach the caller.
 */
#include "widgets/charts/MixedLineChart.h"

#include "widgets/charts/ChartWriterFormat.h"

namespace ZUrereRodaza::libs::Charts {

std::string MixedLineChart::toJSONString() const {
    std::string out = "{\t" + detail::Pair("name", "Mixed Line");
    out += ",\t" + detail::Pair("type", "mixedline");
    // The range is fixed, as the segments are already given in the unit square.
    out += ",\t" + detail::Pair("min", "0");
    out += ",\t" + detail::Pair("max", "1");
    out += ",\t" + detail::Pair("bg_rgba", "0000FF11");
    out += ",\t" + detail::Pair("rgba", _color + _alpha);
    out += ",\t\"points\":[";
    // Filled in the same loop as the points, because a colour belongs to the segment with the same
    // index; both lists must keep equal length and order. A line's _isAxis is not written.
    std::string colors;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        if (i > 0) {
            out += ",";
            colors += ",";
        }
        out += "{" + detail::Pair("x0", detail::Num4(l.pStart.x)) + ", " +
               detail::Pair("y0", detail::Num4(l.pStart.y)) + ", " + detail::Pair("x1", detail::Num4(l.pEnd.x)) + ", " +
               detail::Pair("y1", detail::Num4(l.pEnd.y)) + " }";
        colors += "\"" + detail::Escape(l._color + l._alpha) + "\"";
    }
    out += "\t],\t\"colors\":[" + colors + "]}";
    return out;
}

} // namespace ZUrereRodaza::libs::Charts
