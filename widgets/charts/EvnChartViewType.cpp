/*
 * Gives the name of a chart view, or its number in digits when the value has no enumerator.
 */
#include "widgets/charts/EvnChartViewType.h"

std::string ToString(EvnChartViewType view) {
    switch (view) {
    case EvnChartViewType::Day: return "Day";
    case EvnChartViewType::Week: return "Week";
    case EvnChartViewType::Month: return "Month";
    case EvnChartViewType::Year: return "Year";
    case EvnChartViewType::Unknown: return "Unknown";
    }
    return std::to_string(static_cast<int>(view));
}
