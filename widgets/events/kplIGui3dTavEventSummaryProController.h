#pragma once
// One event line of the week-timer panel: the device row copy that shows what the event
// does, the time, the day letters, the optional mode drop-down and the enable switch. The
// line owns the copy it is given and keeps the event's value as text.
//
// The four callbacks each hold what the owner assigned last (`=` replaces, `+=` adds).
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include "engine/Color32.h"

#include <cstdint>
#include <string>
#include <vector>

class kplIGui3dTavRowSwitchProController;
class kplIGui3dTavRowChronothermostatProController;
class kplIGui3dTavRowRemoteScenarioProController;
class kplIGui3dTavRowRGBProController;
class kplIGui3dTavRowSliderProController;
class kplIGui3dTavRowShutterProController;
class kplIGui3dTavRowPulseProController;
class kplIGui3dTavRowScenarioProController;
class kplIGui3dTavRowSeekerProController;
class kplIGui3dTavRowLockProController;
class kplIGui3dTavRowDropDownProController;
class kplIGui3dTavRowTunerProController;
class kplIGui3dTavEventSummaryProController;

using kplGui3dTavEventSummaryProControllerEvent = kpl::Delegate<void(kplIGui3dTavEventSummaryProController* sender)>;

class kplIGui3dTavEventSummaryProController : public virtual kplIGui3dBaseController {
public:
    // Bit 0 Monday ... bit 6 Sunday; higher bits are kept and not shown. Setting a
    // different mask redraws the letters.
    virtual std::uint8_t maskDays() const = 0;
    virtual void set_maskDays(std::uint8_t mask) = 0;
    // Hours at most 23, minutes at most 59; setting the value held does nothing.
    virtual int hours() const = 0;
    virtual void set_hours(int hours) = 0;
    virtual int minutes() const = 0;
    virtual void set_minutes(int minutes) = 0;
    // A change (by the owner or the switch) redraws the switch and raises onStateCallback.
    virtual bool disable() const = 0;
    virtual void set_disable(bool disable) = 0;
    // 0 clock time, 1 sunrise plus, 2 sunrise minus, 3 sunset plus, 4 sunset minus.
    // Setting another item than the one selected runs the mode change: the time becomes
    // 00:00 (modes 1 to 4) or now plus 2 minutes (mode 0), then onModeCallback.
    virtual std::uint8_t mode() const = 0;
    virtual void set_mode(std::uint8_t mode) = 0;
    // Shows the mode drop-down.
    virtual bool isModeEnable() const = 0;
    virtual void set_isModeEnable(bool enable) = 0;
    // The time box's outline colour.
    virtual engine::Color32 lineColor() const = 0;
    virtual void set_lineColor(const engine::Color32& color) = 0;

    // A tap on the line outside its controls.
    virtual kplGui3dTavEventSummaryProControllerEvent& onEditTimeCallback() = 0;
    // The user finished an edit of the embedded row (GetValue has the new text).
    virtual kplGui3dTavEventSummaryProControllerEvent& onEditValueCallback() = 0;
    virtual kplGui3dTavEventSummaryProControllerEvent& onStateCallback() = 0;
    virtual kplGui3dTavEventSummaryProControllerEvent& onModeCallback() = 0;

    // The embedded copy's value text: "1"/"0" for the on/off kinds and the lock ("1"
    // unlocked), "1" for pulse, scenario and recorded scenario, the drop-down's selected
    // index, the seeker's and the shutter's value, the slider's and the tuner's value as
    // invariant numbers, the colour light's packed colour in decimal; "" without a copy.
    virtual std::string GetValue() const = 0;
    // Destroys an open edit overlay without raising anything.
    virtual void CloseEditMode() = 0;

    // Embeds the row copy (once per line, after the line's values are set).
    virtual void AddComponent(kplIGui3dTavRowSwitchProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowChronothermostatProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowRemoteScenarioProController* component) = 0;
    // The preset colours are accepted and not used: the picker keeps its own presets.
    virtual void AddComponent(kplIGui3dTavRowRGBProController* component, const std::vector<engine::Color32>& presets,
                              const std::string& title) = 0;
    virtual void AddComponent(kplIGui3dTavRowLockProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowPulseProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowDropDownProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowScenarioProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowSeekerProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowShutterProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowSliderProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowTunerProController* component) = 0;
};
