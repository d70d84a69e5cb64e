#pragma once
// A line series, and the line with four fixed reference labels on its right.
#include "widgets/charts/ChartBase.h"

#include <string>
#include <vector>

namespace ZUrereRodaza::libs::Charts {

class LineChart : public ChartBase {
public:
    LineChart() { chartType = eChartType::Line; }

    void AddPoint(double x, double y) { points.emplace_back(x, y); }
    void Clear() override { points.clear(); }
    // Point i at x = i/n (1/n and the running sum in single precision), y the value i.
    void makeDistribution(const std::vector<double>& values);
    // Scrolls the line by one sample: every value moves one place to the left and v enters at the
    // right, the x positions stay. A line without points throws kpl::kplException (OutOfRange).
    void shiftValues(double v);

    // Coordinates rounded to four decimals; empty text when writing fails.
    std::string toJSONString() const override;
    std::string toJSONText() const override;

    std::string lineTitle;
};

class LineChartValueUpdateOnTheRight : public LineChart {
public:
    std::string toJSONText() const override;
};

} // namespace ZUrereRodaza::libs::Charts
