#pragma once
// The chronothermostat row's interface: one on/off value on a switch drawn with the
// node's icon (its selected look when on, its normal look when off) and, in row style, a
// button with the skin's chronothermostat picture left of it.
//
// A tap on the switch turns the value over and raises onValueChangeCallback (owners read
// GetValue); a tap on the picture button, and on a map tile (icon style, where only the
// switch shows) a long press on the switch, raise onChronothermostatPopUpClick. In timer
// mode a tap on the switch raises only onClickComponentCallback and the pop-up event is
// never raised.
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"
#include "widgets/values/kplGui3dTavChronothermostatRowProEvent.h"

#include <optional>
#include <string>

class kplGui3dTavRowProController;
class kplIGui3dMeshText;

class kplIGui3dTavRowChronothermostatProController : public virtual kplIGui3dBaseController {
public:
    virtual kplGui3dTavRowProController* baseItemRow() = 0;
    virtual kplGui3dTavChronothermostatRowProEvent& onValueChangeCallback() = 0;
    virtual kplGui3dTavChronothermostatRowProEvent& onChronothermostatPopUpClick() = 0;
    virtual kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() = 0;
    virtual bool isFeedbackBarVisible() const = 0;
    virtual void set_isFeedbackBarVisible(bool value) = 0;
    virtual bool isArrowSubMenuVisible() const = 0;
    virtual void set_isArrowSubMenuVisible(bool value) = 0;
    virtual bool GetValue() const = 0;
    // A change lays the row out: a hidden row's buttons are not drawn and take no taps;
    // a disabled row's take no taps and the disabled transparency.
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool value) = 0;
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool value) = 0;
    // Stored only.
    virtual bool isTimerMode() const = 0;
    virtual void set_isTimerMode(bool value) = 0;
    // Keeps the record as the switch's picture and paints it for the value; none keeps the
    // stored record and the switch's look. No layout.
    virtual void SetIcon(std::optional<IconModel> icon) = 0;
    // The row item and both buttons take no touches while `value` holds, whatever later
    // layouts say (they still show the hidden and disabled looks).
    virtual void DisableAllInteraction(bool value) = 0;
    // Stores the value and paints the switch; raises nothing and lays nothing out.
    virtual void SetValue(bool value) = 0;
    virtual const IconModel& GetIcon() const = 0;
    // "1" when on, "0" when off.
    virtual std::string GetValueAsString() const = 0;
    // The switch's label text.
    virtual kplIGui3dMeshText* switchLabel() const = 0;
};
