#pragma once
// The root of the chart-writer objects: one series (or the axes) with coordinates in the unit square
// of the plot area, written as its share of a chart document: a text part (label objects for the
// document's "text" array) and a data part (one series object for its "data" array).
//
// Colours are hexadecimal texts; a full colour RRGGBBAA is held split into six colour digits and two
// alpha digits. Numbers are written with "." as the decimal separator whatever the thread's culture.
#include "widgets/charts/Point.h"

#include <string>
#include <vector>

namespace ZUrereRodaza::libs::Charts {

class ChartContainer;

class ChartBase {
public:
    enum class eChartType { Line = 0, Area = 1, Bar = 2 };

    virtual ~ChartBase();

    virtual void Clear() {}
    // The data part.
    virtual std::string toJSONString() const { return {}; }
    // The text part.
    virtual std::string toJSONText() const { return {}; }

    void setMinMax(double min, double max) {
        _min = min;
        _max = max;
    }
    void setMin(double min) { _min = min; }
    void setMax(double max) { _max = max; }
    // A full colour; a text shorter than eight characters throws kpl::kplException (OutOfRange) and
    // stores nothing.
    void setRGBAColor(const std::string& rgba);
    void setBackgroundRGBAColor(const std::string& rgba);
    void setAlpha(std::string alpha) { _alpha = std::move(alpha); }

    std::vector<Point> points;
    std::string unitMeasure;
    std::string _color = "FF0000";
    std::string _alpha = "FF";
    std::string _backgroundColor = "000000";
    std::string _backgroundAlpha = "00";
    double _max = 0;
    double _min = 0;
    eChartType chartType = eChartType::Line;
    // The container the object was last added to; null once that container is gone.
    ChartContainer* container = nullptr;
};

std::string ToString(ChartBase::eChartType t);

} // namespace ZUrereRodaza::libs::Charts
