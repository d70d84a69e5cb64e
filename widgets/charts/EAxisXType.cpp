/*
 * Converts the axis kind to its name and the document's chart type to an axis kind.
 */
#include "widgets/charts/EAxisXType.h"

namespace Assets::vn::Extension {

std::string ToString(EAxisXType t) {
    switch (t) {
    case EAxisXType::Daily: return "Daily";
    case EAxisXType::Weekly: return "Weekly";
    case EAxisXType::Monthly: return "Monthly";
    case EAxisXType::Annual: return "Annual";
    case EAxisXType::Unknown: return "Unknown";
    }
    // Reached only by a number cast to the enum that has no enumerator, which is written in
    // digits.
    return std::to_string(static_cast<int>(t));
}

// The match is exact and case-sensitive. Unknown is a valid answer for the empty text, while no
// value lets the axis widget's SetData keep the kind it had.
std::optional<EAxisXType> AxisXTypeFromChartType(std::string_view chartType) {
    if (chartType == "day") return EAxisXType::Daily;
    if (chartType == "week") return EAxisXType::Weekly;
    if (chartType == "month") return EAxisXType::Monthly;
    if (chartType == "year") return EAxisXType::Annual;
    if (chartType.empty()) return EAxisXType::Unknown;
    return std::nullopt;
}

} // namespace Assets::vn::Extension
