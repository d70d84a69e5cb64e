#pragma once
// The chart panel's view: how much time the document's whole horizontal range spans and how far
// one arrow step goes. The numbers are those of the chart node's view selector.
#include <string>

enum class EvnChartViewType { Day = 0, Week = 1, Month = 2, Year = 3, Unknown = 4 };
std::string ToString(EvnChartViewType view);
