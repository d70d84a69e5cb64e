#pragma once
// A series of stacked bars, left to right, each with a value label under it; and the chart of
// tariff-band bars.
#include "widgets/charts/Bar.h"
#include "widgets/charts/ChartBase.h"

#include <memory>
#include <string>
#include <vector>

namespace ZUrereRodaza::libs::Charts {

class BarChart : public ChartBase {
public:
    BarChart() { chartType = eChartType::Bar; }

    void Add(std::shared_ptr<Bar> bar) { bars.push_back(std::move(bar)); }
    void Clear() override { bars.clear(); }
    // Removes the bar at pos when there is one.
    void Remove(std::size_t pos);
    void textSizeOfBars(int size) { _textSizeOfBars = size; }
    // One bar per value, at x = i/n (single-precision sum), width 0.1, one yellow step of the value;
    // width and space have no effect.
    void makeDistribution(const std::vector<double>& values, double width, double space);

    // "{}" when writing fails.
    std::string toJSONString() const override;
    // The bar value labels; empty when writing fails.
    std::string toJSONText() const override;

    std::vector<std::shared_ptr<Bar>> bars;
    std::string textFormatOfValue = "{0:0}";
    int _textSizeOfBars = 20;
};

class ZuruBarChart : public BarChart {
public:
    // Two bars at x, width 0.1, holding one step of F1 and one of F2, each with an empty colour.
    void AddFasciaBar(double x, double F1, double F2);
    // Appends nothing.
    void AddFasciaBar(double x, double F1, double F2, double F3);
};

} // namespace ZUrereRodaza::libs::Charts
