#pragma once
// A chart document in the making: the chart objects in order, written as one document whose "text"
// array holds each chart's text part and whose "data" array holds each chart's data part.
#include "widgets/charts/ChartBase.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace ZUrereRodaza::libs::Charts {

class ChartContainer {
public:
    ChartContainer() = default;
    ChartContainer(const ChartContainer&) = delete;
    ChartContainer& operator=(const ChartContainer&) = delete;
    ~ChartContainer();

    // Appends the chart and makes this container its `container`.
    void Add(std::shared_ptr<ChartBase> chart);
    // Removes the first occurrence of chart.
    void removeChart(const ChartBase* chart);
    // Removes the chart at index when there is one.
    void removeAt(std::size_t index);
    // The whole document, without whitespace between its parts; a comma follows every element but
    // the last, even an empty one.
    std::string toJSONString() const;

    std::vector<std::shared_ptr<ChartBase>> listOfCharts;
};

} // namespace ZUrereRodaza::libs::Charts
