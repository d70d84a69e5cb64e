#pragma once
// The kind of a chart's x axis, chosen by the chart document's "charttype".
#include <optional>
#include <string>
#include <string_view>

namespace Assets::vn::Extension {

enum class EAxisXType { Daily = 0, Weekly = 1, Monthly = 2, Annual = 3, Unknown = 4 };

std::string ToString(EAxisXType t);
// "day", "week", "month", "year" and the empty text (Unknown); none for any other text.
std::optional<EAxisXType> AxisXTypeFromChartType(std::string_view chartType);

} // namespace Assets::vn::Extension
