/*
 * Keeps charts in insertion order with a back pointer to their container, and joins their text and
 * data parts into one document.
 */
#include "widgets/charts/ChartContainer.h"

#include <algorithm>

namespace ZUrereRodaza::libs::Charts {

ChartContainer::~ChartContainer() {
    // A chart may since have been added to another container; its pointer then names that one and
    // must stay.
    for (const auto& chart : listOfCharts)
        if (chart && chart->container == this) chart->container = nullptr;
}

void ChartContainer::Add(std::shared_ptr<ChartBase> chart) {
    if (!chart) return;
    chart->container = this;
    listOfCharts.push_back(std::move(chart));
}

// Compares addresses, so an equal but distinct chart is not removed; an unknown pointer changes
// nothing.
void ChartContainer::removeChart(const ChartBase* chart) {
    const auto it =
        std::find_if(listOfCharts.begin(), listOfCharts.end(), [&](const auto& c) { return c.get() == chart; });
    if (it != listOfCharts.end()) listOfCharts.erase(it);
}

void ChartContainer::removeAt(std::size_t index) {
    if (index < listOfCharts.size()) listOfCharts.erase(listOfCharts.begin() + static_cast<std::ptrdiff_t>(index));
}

std::string ChartContainer::toJSONString() const {
    std::string out = "{\"text\":[";
    // Both loops use the same order, so a chart's text and data parts have the same rank.
    for (std::size_t i = 0; i < listOfCharts.size(); ++i) {
        if (i > 0) out += ",";
        out += listOfCharts[i]->toJSONText();
    }
    out += "],\"data\":[";
    for (std::size_t i = 0; i < listOfCharts.size(); ++i) {
        if (i > 0) out += ",";
        out += listOfCharts[i]->toJSONString();
    }
    out += "]}";
    return out;
}

} // namespace ZUrereRodaza::libs::Charts
