#pragma once
// The recorded-item row's interface: one step of a recorded scenario as its list shows
// it, from the left the recorded component's name, its device row in a small cell (the
// recorded value; a tap opens the kind's editor, an embedded tuner is worked directly),
// the step's delay as minutes and seconds (a tap opens the offset picker) and an option
// icon at the right edge. The row keeps the step's value as text and its delay; it sends
// nothing itself. The event-list widgets' library (widgets/events) implements it.
//
// The delegate properties return the delegate itself: `+=` adds a handler, `=` replaces
// what is held.
#include "platform/Delegate.h"
#include "platform/TimeSpan.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include "engine/Color32.h"

#include <optional>
#include <string>
#include <vector>

class kplIGui3dRemoteScenarioEventSummaryProController;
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

using kplGui3dRemoteScenarioEventSummaryProControllerEvent =
    kpl::Delegate<void(kplIGui3dRemoteScenarioEventSummaryProController* sender)>;

class kplIGui3dRemoteScenarioEventSummaryProController : public virtual kplIGui3dBaseController {
public:
    // Raised with the row when the option icon is tapped.
    virtual kplGui3dRemoteScenarioEventSummaryProControllerEvent& onOptionClicked() = 0;
    // Raised with the row when the edit overlay or the colour pop-up closes, and on every
    // change of an embedded tuner.
    virtual kplGui3dRemoteScenarioEventSummaryProControllerEvent& onEditValueCallback() = 0;
    // The option icon's looks (normal and selected); none changes nothing.
    virtual void setOptionIcon(std::optional<IconModel> icon) = 0;

    // Embeds the device row in the cell (once per row): the row is made inert there
    // (a tuner stays live) and its value text becomes the row's.
    virtual void AddComponent(kplIGui3dTavRowSwitchProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowChronothermostatProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowRemoteScenarioProController* component) = 0;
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

    // The step's identifier; the row does nothing with it.
    virtual std::string id() const = 0;
    virtual void set_id(const std::string& id) = 0;
    // The component's name shown at the left.
    virtual std::string componentLabel() const = 0;
    virtual void set_componentLabel(const std::string& label) = 0;
    // The value text; empty before AddComponent.
    virtual std::string GetValue() const = 0;
    // Stores the delay and shows it as "mm:ss" of its whole minutes; raises nothing.
    virtual void setOffset(platform::TimeSpan offset) = 0;
    virtual platform::TimeSpan getOffset() const = 0;
};
