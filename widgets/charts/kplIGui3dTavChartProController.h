#pragma once
// The chart panel: a chart document drawn as a pannable and zoomable plot with axes, a date label,
// arrows that step the date by the current view, a view selector, a date-picker button that opens a
// month calendar, and a time line the user drags along the plot to read the values under it in a
// legend. A view only: the arrows and the calendar raise onDateChange and the selector its selection
// change; the host writes them to the server and hands the answer back (currentDate, the selector's
// selectedItem, SetData). See kplGui3dTavChartProController.
#include "engine/Color32.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "platform/DateTime.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/charts/EvnChartViewType.h"

#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

class kplIGui3dDropDownProController;
class kplIGui3dTavChartProController;

// The wanted date of the panel (an arrow step or a picked day).
using kplIGui3dTavChartCalendarProEvent =
    kpl::Delegate<void(kplIGui3dTavChartProController* sender, const platform::DateTime& date)>;

class kplIGui3dTavChartProController : public virtual kplIGui3dBaseController {
public:
    // Shows a chart document; an empty text changes nothing.
    virtual void SetData(const std::string& jsonData) = 0;
    virtual kplIGui3dDropDownProController* viewSelector() const = 0;
    // The date-picker button's picture: the texture's cell (size, offset), tint and content size.
    virtual void SetDatePickerButton(std::shared_ptr<engine::Texture2D> texture, engine::Color32 textureColor,
                                     const engine::Vector3& textureSize, const engine::Vector3& textureOffset,
                                     const engine::Vector2& contentSize) = 0;
    virtual kplIGui3dTavChartCalendarProEvent& onDateChange() = 0;
    // Writing stores the date and shows its date part in the short date form.
    virtual platform::DateTime currentDate() const = 0;
    virtual void set_currentDate(const platform::DateTime& date) = 0;
    // A fixed plot passes its touches to the panel's parents.
    virtual bool isZoomable() const = 0;
    virtual void set_isZoomable(bool value) = 0;
    virtual bool IsMapStyle() const = 0;
    virtual void set_IsMapStyle(bool value) = 0;
    // Colours both arrows and the date label.
    virtual void SetColor(engine::Color32 color) = 0;
    // The view the arrows step by while the selector has none.
    virtual EvnChartViewType defaultView() const = 0;
    virtual void set_defaultView(EvnChartViewType view) = 0;
};
