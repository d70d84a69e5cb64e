#pragma once
// Turns the inputs of the chart description model's items into chart-writer objects, and numbers the
// items of every model of the run.
#include "platform/DateTime.h"
#include "widgets/charts/AxisChart.h"
#include "widgets/charts/BarChart.h"
#include "widgets/charts/EAxisXType.h"
#include "widgets/charts/LineChart.h"

#include <memory>
#include <string>
#include <vector>

namespace Assets::vn::Models::Chart::ChartModel {
class PointModel;
class BarContainerModel;
} // namespace Assets::vn::Models::Chart::ChartModel

namespace Assets::vn::Extension {

// process-wide: the item counter, so that ids are unique within a run across all models.
class ChartExtension {
public:
    ChartExtension() = delete;

    // 0, 1, 2, … across all items of all models.
    static int GetID();
    // A refreshed axis: x labels by kind for the window zoomMin to zoomMax (minutes of the day for
    // Daily, fractions 0 to 1 otherwise), value labels in the text locale's culture with "." as the
    // decimal separator, day and month names from that culture (else "en-US"). A colour shorter than
    // eight characters, or (Daily) a grid alpha that is not hexadecimal, throws kpl::kplException.
    static std::shared_ptr<ZUrereRodaza::libs::Charts::AxisChart>
    CreateAxis(double minValue, double maxValue, const std::string& yText, const std::string& colorAxis,
               const std::string& colorGrid, const std::string& colorText, EAxisXType eGType, double zoomMin,
               double zoomMax, double textFont, const platform::DateTime& date);
    // None for fewer than two points.
    static std::shared_ptr<ZUrereRodaza::libs::Charts::LineChart>
    CreateLineChart(const std::vector<Models::Chart::ChartModel::PointModel>& points, double min, double max);
    static std::shared_ptr<ZUrereRodaza::libs::Charts::BarChart>
    CreateBarChart(double minValue, double maxValue,
                   const std::vector<Models::Chart::ChartModel::BarContainerModel>& barItems);
    // 1440 for Daily (minutes of a day), 1 for every other kind.
    static double GetMultiplyingFactor(EAxisXType eGType);

    // The culture whose day and month names an axis uses: the named one, else "en-US".
    static const platform::Culture& NamesCulture(const std::string& cultureName);
};

} // namespace Assets::vn::Extension
