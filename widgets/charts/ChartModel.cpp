/*
 * Connects the chart description to the objects that write it. Each item model builds its chart
 * object in its constructor and takes an id; AddChartItem collects the items, and DrawGraphic puts
 * their chart objects into a new container and returns the document. AxisProperty goes another
 * way: it copies a refreshed axis into plain text and line models.
 */
#include "widgets/charts/ChartModel.h"

#include "core/kplException.h"
#include "toolkit/core/kplMathUtility.h"
#include "widgets/charts/ChartExtension.h"

namespace Assets::vn::Models::Chart::ChartModel {

using Extension::ChartExtension;

std::string ToString(EChartModelType t) {
    switch (t) {
    case EChartModelType::Axis: return "Axis";
    case EChartModelType::Line: return "Line";
    case EChartModelType::Bar: return "Bar";
    case EChartModelType::Area: return "Area";
    case EChartModelType::Unknown: return "Unknown";
    }
    return std::to_string(static_cast<int>(t));
}

// The step is built from the members, not from the parameter, which has been moved from by then.
// This needs value and color declared ahead of BarItem, since members are initialised in
// declaration order.
BarItemModel::BarItemModel(double value_, std::string color_)
    : value(value_), color(std::move(color_)),
      BarItem(std::make_shared<ZUrereRodaza::libs::Charts::BarItem>(value, color)) {}

// A null list becomes an empty one, so BarItems can be dereferenced here and in AddBarItem. Bar
// reads x, width and textColor, which must be declared before it.
BarContainerModel::BarContainerModel(std::shared_ptr<std::vector<BarItemModel>> barItems, double x_, double width_,
                                     std::string textColor_)
    : BarItems(barItems ? std::move(barItems) : std::make_shared<std::vector<BarItemModel>>()), x(x_), width(width_),
      textColor(std::move(textColor_)), Bar(std::make_shared<ZUrereRodaza::libs::Charts::Bar>(x, width, textColor)) {
    for (const auto& item : *BarItems) Bar->Add(item.BarItem);
}

// Keeps the list and the drawn bar in step; an item pushed straight into BarItems would be missing
// from Bar.
void BarContainerModel::AddBarItem(const BarItemModel& item) {
    BarItems->push_back(item);
    Bar->Add(item.BarItem);
}

AxisProperty::AxisProperty(std::shared_ptr<ZUrereRodaza::libs::Charts::AxisChart> axis) : AxisChart(std::move(axis)) {
    // Without an axis, Texts and Lines stay empty.
    if (!AxisChart) return;
    // Brings texts and lines up to date before they are copied. An axis that was refreshed already
    // gains no duplicates, because Refresh replaces its own segments.
    AxisChart->Refresh();
    for (const auto& t : AxisChart->texts.Texts()) {
        TextModel m;
        m.TextValue = t.TextValue();
        m.TextAnchor = t.TextAnchor();
        m.TextStyle = t.TextStyle();
        m.TextColor = t.TextColor();
        m.Transform = t.Transform();
        m.IsYText = t.isYText();
        m.IsGTitle = t.isGTitle();
        Texts.push_back(std::move(m));
    }
    for (const auto& l : AxisChart->lines) {
        LineModel m;
        m.Start = {static_cast<float>(l.pStart.x), static_cast<float>(l.pStart.y)};
        m.End = {static_cast<float>(l.pEnd.x), static_cast<float>(l.pEnd.y)};
        // Joins the split colour again into its full eight digits; both ends share it, so the line
        // has no gradient.
        m.ColorStart = kplMathUtility::ColorFromHex(l._color + l._alpha);
        m.ColorEnd = m.ColorStart;
        m.IsAxis = l._isAxis;
        Lines.push_back(m);
    }
}

ChartAxisModel::ChartAxisModel(double minValue, double maxValue, const std::string& yText, const std::string& colorAxis,
                               const std::string& colorGrid, const std::string& colorText, Extension::EAxisXType eGType,
                               double zoomMin, double zoomMax, double fontSize, const platform::DateTime& date)
    : ChartItemModel(minValue, maxValue) {
    _axis = ChartExtension::CreateAxis(minValue, maxValue, yText, colorAxis, colorGrid, colorText, eGType, zoomMin,
                                       zoomMax, fontSize, date);
    // Taken after the axis is built, so a colour that makes CreateAxis throw uses up no id.
    _id = ChartExtension::GetID();
}

ChartLineModel::ChartLineModel(const std::vector<PointModel>& points, double valueMin, double valueMax)
    : ChartItemModel(valueMin, valueMax) {
    // Null for fewer than two points; the item still gets an id, and DrawGraphic leaves it out.
    _line = ChartExtension::CreateLineChart(points, valueMin, valueMax);
    _id = ChartExtension::GetID();
}

ChartBarModel::ChartBarModel(double valueMin, double valueMax, std::vector<BarContainerModel> bars)
    : ChartItemModel(valueMin, valueMax), _bars(std::move(bars)) {
    // Reads the member, as the parameter was moved into it. The chart is a copy, so bars changed
    // in _bars afterwards are not drawn.
    _bar = ChartExtension::CreateBarChart(valueMin, valueMax, _bars);
    _id = ChartExtension::GetID();
}

ChartAreaModel::ChartAreaModel(double valueMin, double valueMax) : ChartItemModel(valueMin, valueMax) {
    _id = ChartExtension::GetID();
}

void ChartModel::AddChartItem(std::shared_ptr<ChartBaseModel> item) {
    // Dropping null here lets DrawGraphic dereference each item added this way without a test.
    if (item) ChartItems.push_back(std::move(item));
}

std::string ChartModel::DrawGraphic() {
    // A new container for each call, so repeated drawing does not add charts twice. The old one is
    // destroyed in this assignment and clears the charts' back pointers before Add sets them
    // again.
    _container = std::make_unique<ZUrereRodaza::libs::Charts::ChartContainer>();
    // Two passes put all items of layer 0 ahead of those of layer 1, each in the order added. An
    // item with another layer number is not written.
    for (const int layer : {0, 1}) {
        for (const auto& item : ChartItems) {
            if (item->layer() != layer) continue;
            // An item whose chart object is null fails its own test, matches none of the other
            // types and adds nothing, so no empty element enters the document.
            if (auto* axis = dynamic_cast<ChartAxisModel*>(item.get()); axis && axis->Axis())
                _container->Add(axis->Axis());
            else if (auto* line = dynamic_cast<ChartLineModel*>(item.get()); line && line->Lines())
                _container->Add(line->Lines());
            else if (auto* bar = dynamic_cast<ChartBarModel*>(item.get()); bar && bar->Bar())
                _container->Add(bar->Bar());
        }
    }
    return _container->toJSONString();
}

} // namespace Assets::vn::Models::Chart::ChartModel
