#pragma once
// An area series: a line with the area under it filled in its background colour.
#include "widgets/charts/ChartBase.h"

#include <vector>

namespace ZUrereRodaza::libs::Charts {

class AreaChart : public ChartBase {
public:
    AreaChart() { chartType = eChartType::Area; }

    void AddPoint(double x, double y) { points.emplace_back(x, y); }
    void Clear() override { points.clear(); }
    // Point i at x = (1/n)·i, the product in single precision.
    void makeDistribution(const std::vector<double>& values);

    // Coordinates unrounded.
    std::string toJSONString() const override;
    std::string toJSONText() const override { return {}; }
};

} // namespace ZUrereRodaza::libs::Charts
