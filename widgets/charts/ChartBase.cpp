/*
 * Splits full colours into the digits and alpha that the chart objects store, and names the chart
 * types.
 */
#include "widgets/charts/ChartBase.h"

#include "widgets/charts/ChartWriterFormat.h"

namespace ZUrereRodaza::libs::Charts {

ChartBase::~ChartBase() = default;

void ChartBase::setRGBAColor(const std::string& rgba) { detail::SplitColor(rgba, _color, _alpha); }

void ChartBase::setBackgroundRGBAColor(const std::string& rgba) {
    detail::SplitColor(rgba, _backgroundColor, _backgroundAlpha);
}

std::string ToString(ChartBase::eChartType t) {
    switch (t) {
    case ChartBase::eChartType::Line: return "Line";
    case ChartBase::eChartType::Area: return "Area";
    case ChartBase::eChartType::Bar: return "Bar";
    }
    // Reached by a value outside the enumeration, which is written as its number, such as "7".
    return std::to_string(static_cast<int>(t));
}

} // namespace ZUrereRodaza::libs::Charts
