#pragma once
// The chart panel's axes: axis lines, grid lines, value labels, x labels and title of the plot for
// the visible part of the x range (see kplGui3dTavAxisProController).
#include "engine/Color.h"
#include "engine/Vector2.h"
#include "platform/DateTime.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/charts/EAxisXType.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class kplIGui3dTavAxisProController : public virtual kplIGui3dBaseController {
public:
    // Stores the value range and lays the widget out again.
    virtual void SetMinMax(double min, double max) = 0;
    // Redraws lines and labels for the window zoomMin to zoomMax (fractions 0 to 1 of the x range)
    // and the date. A failure is logged; what was drawn stays.
    virtual void DrawLines(float zoomMin, float zoomMax, const platform::DateTime& date) = 0;
    // (0.8, 0.9): the plot area's share of the widget's width and height.
    virtual engine::Vector2 scaleAxis() const = 0;
    // How far the drawn letters of the x labels reach under the plot's bottom edge, in the
    // widget's own units (0 without labels), as the last drawing left them.
    virtual float xLabelsDepth() const = 0;
    // Title, range, colours (RRGGBBAA), depth of lines and labels and x-axis kind ("day", "week",
    // "month", "year", "" Unknown; another text or none keeps the kind), then a layout. A colour that
    // does not parse is logged and keeps every previous setting.
    virtual void SetData(const std::string& name, const std::optional<std::string>& charttype, double min, double max,
                         const std::string& text_rgba, const std::string& grid_rgba, const std::string& axis_rgba,
                         float zHeightAxis) = 0;
    virtual float Min() const = 0;
    virtual float Max() const = 0;
    virtual bool IsMapStyle() const = 0;
    virtual void set_IsMapStyle(bool value) = 0;
    virtual Assets::vn::Extension::EAxisXType AxisType() const = 0;
    virtual void set_AxisType(Assets::vn::Extension::EAxisXType value) = 0;
    virtual platform::DateTime Date() const = 0;
    virtual void set_Date(const platform::DateTime& value) = 0;
};
