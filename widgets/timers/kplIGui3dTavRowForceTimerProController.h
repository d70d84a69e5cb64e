#pragma once
// One row of the forced-timer panel: a period (start, and with StartEndDate an end) and
// the row copy that shows the value forced in it. The row owns the copy it is given.
//
// The delegate properties return the delegate itself: `+=` adds a handler, `=` replaces
// what is held.
#include "engine/Color32.h"
#include "platform/DateTime.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/timers/EForceTimerRowStyle.h"

#include <string>
#include <vector>

class kplIGui3dTavRowForceTimerProController;
class kplIGui3dTavRowSwitchProController;
class kplIGui3dTavRowChronothermostatProController;
class kplIGui3dTavRowRemoteScenarioProController;
class kplIGui3dTavRowRGBProController;
class kplIGui3dTavRowLockProController;
class kplIGui3dTavRowPulseProController;
class kplIGui3dTavRowDropDownProController;
class kplIGui3dTavRowScenarioProController;
class kplIGui3dTavRowSeekerProController;
class kplIGui3dTavRowShutterProController;
class kplIGui3dTavRowSliderProController;
class kplIGui3dTavRowTunerProController;

using kplGui3dTavRowForceTimerProEvent = kpl::Delegate<void(kplIGui3dTavRowForceTimerProController* sender)>;

class kplIGui3dTavRowForceTimerProController : public virtual kplIGui3dBaseController {
public:
    // Shows `component` inside the row and wires the editing of its value: a copy on a
    // veil, the colour pop-up of a colour light, the live tuner, or nothing for the
    // kinds whose value is fixed ("1"). One call per row.
    virtual void AddComponent(kplIGui3dTavRowSwitchProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowChronothermostatProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowRemoteScenarioProController* component) = 0;
    // `presetColors` is accepted for the callers' sake; the picker shows its own presets.
    virtual void AddComponent(kplIGui3dTavRowRGBProController* component,
                              const std::vector<engine::Color32>& presetColors, const std::string& title) = 0;
    virtual void AddComponent(kplIGui3dTavRowLockProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowPulseProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowDropDownProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowScenarioProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowSeekerProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowShutterProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowSliderProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowTunerProController* component) = 0;
    // Raised when an edit of the value ends (the veil tapped, the colour pop-up closed,
    // each change of a live tuner), after componentValue holds the new value.
    virtual kplGui3dTavRowForceTimerProEvent& onEditValueCallback() = 0;
    // Raised by the delete button; removing the row is the owner's part.
    virtual kplGui3dTavRowForceTimerProEvent& onDeleteCallback() = 0;
    // The setters write the date text at once and raise nothing; no order between start
    // and end is enforced here (only the picker's Ok keeps it).
    virtual platform::DateTime startDateTime() const = 0;
    virtual void set_startDateTime(platform::DateTime value) = 0;
    virtual platform::DateTime endDateTime() const = 0;
    virtual void set_endDateTime(platform::DateTime value) = 0;
    // The embedded copy's value text: "1"/"0" for an on/off or a lock row, the slider's
    // value as float text, the shutter's GetValue, the seeker's value and the drop-down's
    // selected index as decimal text, the packed colour, the tuner's value, "1" for the
    // fixed kinds; "" without a copy.
    virtual std::string componentValue() const = 0;
    virtual EForceTimerRowStyle uiStyle() const = 0;
    // Lays the row out again at once.
    virtual void set_uiStyle(EForceTimerRowStyle style) = 0;
};
