#pragma once
// Free line segments as one series, each with its own colour.
#include "widgets/charts/ChartBase.h"
#include "widgets/charts/Line.h"

#include <string>
#include <vector>

namespace ZUrereRodaza::libs::Charts {

class MixedLineChart : public ChartBase {
public:
    // rgba: a full colour; a text shorter than eight characters throws kpl::kplException (OutOfRange).
    void AddLine(double x0, double y0, double x1, double y1, const std::string& rgba, bool isAxis) {
        lines.emplace_back(x0, y0, x1, y1, rgba, isAxis);
    }
    void Clear() override { lines.clear(); }

    // Coordinates rounded to four decimals.
    std::string toJSONString() const override;
    std::string toJSONText() const override { return {}; }

    std::vector<Line> lines;
};

} // namespace ZUrereRodaza::libs::Charts
