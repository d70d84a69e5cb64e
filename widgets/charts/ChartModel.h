#pragma once
// The chart description model: a chart as a list of items (axes, lines, bars, areas) that the
// chart-writer objects turn into a chart document, and, for an axis, its geometry ready for drawing
// (every label and every axis or grid segment in the unit square of the plot area).
#include "engine/Color.h"
#include "engine/Vector2.h"
#include "platform/DateTime.h"
#include "widgets/charts/AxisChart.h"
#include "widgets/charts/Bar.h"
#include "widgets/charts/BarChart.h"
#include "widgets/charts/ChartContainer.h"
#include "widgets/charts/EAxisXType.h"
#include "widgets/charts/LineChart.h"
#include "widgets/charts/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace Assets::vn::Models::Chart::ChartModel {

enum class EChartModelType { Axis = 0, Line = 1, Bar = 2, Area = 3, Unknown = 4 };
std::string ToString(EChartModelType t);

class PointModel {
public:
    PointModel(double x_, double y_) : x(x_), y(y_) {}
    double x = 0;
    double y = 0;
};

class BarItemModel {
public:
    BarItemModel(double value_ = -1, std::string color_ = "FFFFFFFF");
    double value = -1;
    std::string color = "FFFFFFFF";
    std::shared_ptr<ZUrereRodaza::libs::Charts::BarItem> BarItem;
};

// One bar: its steps (the list is the caller's), left edge, width, label colour and its own writer bar.
class BarContainerModel {
public:
    BarContainerModel(std::shared_ptr<std::vector<BarItemModel>> barItems, double x_ = -1, double width_ = -1,
                      std::string textColor_ = "FFFFFFFF");
    void AddBarItem(const BarItemModel& item);

    std::shared_ptr<std::vector<BarItemModel>> BarItems;
    double x = -1;
    double width = -1;
    std::string textColor = "FFFFFFFF";
    std::shared_ptr<ZUrereRodaza::libs::Charts::Bar> Bar;
};

// One segment for drawing.
class LineModel {
public:
    engine::Vector2 Start{0, 0};
    engine::Vector2 End{0, 0};
    engine::Color ColorStart = engine::Color::white();
    engine::Color ColorEnd = engine::Color::white();
    bool IsAxis = false;
};

// One label for drawing.
class TextModel {
public:
    std::string TextValue;
    std::string TextAnchor;
    std::string TextStyle;
    std::string TextColor;
    ChartTransform Transform{ZUrereRodaza::libs::Charts::Point(0, 0), 0, 0};
    bool IsYText = true;
    bool IsGTitle = false;
};

// The geometry of an axis. Building it refreshes the axis; a bad segment colour throws
// kpl::kplException (InvalidArgument).
class AxisProperty {
public:
    explicit AxisProperty(std::shared_ptr<ZUrereRodaza::libs::Charts::AxisChart> axis);
    std::vector<TextModel> Texts;
    std::vector<LineModel> Lines;
    std::shared_ptr<ZUrereRodaza::libs::Charts::AxisChart> AxisChart;
};

class ChartBaseModel {
public:
    virtual ~ChartBaseModel() = default;
    virtual int ID() const = 0;
    virtual int layer() const = 0;
    virtual EChartModelType ChartModelType() const = 0;
    virtual double valueMin() const = 0;
    virtual double valueMax() const = 0;
};

class ChartItemModel : public ChartBaseModel {
public:
    int ID() const override { return _id; }
    double valueMin() const override { return _valueMin; }
    double valueMax() const override { return _valueMax; }

protected:
    ChartItemModel(double valueMin, double valueMax) : _valueMin(valueMin), _valueMax(valueMax) {}
    int _id = -1;
    double _valueMin = 0;
    double _valueMax = 0;
};

class ChartAxisModel : public ChartItemModel {
public:
    // Builds the axis with ChartExtension::CreateAxis; a colour shorter than eight characters, or a
    // grid colour whose alpha is not hexadecimal, throws kpl::kplException.
    ChartAxisModel(double minValue, double maxValue, const std::string& yText, const std::string& colorAxis,
                   const std::string& colorGrid, const std::string& colorText, Extension::EAxisXType eGType,
                   double zoomMin, double zoomMax, double fontSize, const platform::DateTime& date);
    int layer() const override { return 0; }
    EChartModelType ChartModelType() const override { return EChartModelType::Axis; }
    const std::shared_ptr<ZUrereRodaza::libs::Charts::AxisChart>& Axis() const { return _axis; }
    // A new geometry of the axis at every read.
    AxisProperty Property() const { return AxisProperty(_axis); }

private:
    std::shared_ptr<ZUrereRodaza::libs::Charts::AxisChart> _axis;
};

class ChartLineModel : public ChartItemModel {
public:
    ChartLineModel(const std::vector<PointModel>& points, double valueMin, double valueMax);
    int layer() const override { return 1; }
    EChartModelType ChartModelType() const override { return EChartModelType::Line; }
    // None for fewer than two points.
    const std::shared_ptr<ZUrereRodaza::libs::Charts::LineChart>& Lines() const { return _line; }

private:
    std::shared_ptr<ZUrereRodaza::libs::Charts::LineChart> _line;
};

class ChartBarModel : public ChartItemModel {
public:
    ChartBarModel(double valueMin, double valueMax, std::vector<BarContainerModel> bars);
    int layer() const override { return 1; }
    EChartModelType ChartModelType() const override { return EChartModelType::Bar; }
    const std::shared_ptr<ZUrereRodaza::libs::Charts::BarChart>& Bar() const { return _bar; }
    const std::vector<BarContainerModel>& Bars() const { return _bars; }

private:
    std::shared_ptr<ZUrereRodaza::libs::Charts::BarChart> _bar;
    std::vector<BarContainerModel> _bars;
};

class ChartAreaModel : public ChartItemModel {
public:
    ChartAreaModel(double valueMin, double valueMax);
    int layer() const override { return 1; }
    EChartModelType ChartModelType() const override { return EChartModelType::Area; }
};

class ChartModel {
public:
    ChartModel() = default;
    void AddChartItem(std::shared_ptr<ChartBaseModel> item);
    // The chart document: the items of layer 0 (axes) first, then those of layer 1, each in the order
    // added; items of another layer, area items and lines without a line chart leave no trace.
    std::string DrawGraphic();

    std::vector<std::shared_ptr<ChartBaseModel>> ChartItems;

private:
    std::unique_ptr<ZUrereRodaza::libs::Charts::ChartContainer> _container =
        std::make_unique<ZUrereRodaza::libs::Charts::ChartContainer>();
};

} // namespace Assets::vn::Models::Chart::ChartModel
