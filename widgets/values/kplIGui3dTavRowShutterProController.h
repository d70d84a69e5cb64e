#pragma once
// The shutter row's interface: a left arrow (1), a hand (2) and a right arrow (3). The
// current value's button shows its selected look. A tap on a button outside timer mode
// makes its value current and raises onValueChangeCallback with the row (on every tap,
// also on the current button); owners read GetValue. In timer mode a tap raises
// onClickComponentCallback only.
//
// Row style: the three buttons at the right end. Icon style (map tile): only the current
// value's button; a tap opens an overlay strip three tiles wide with all three, which a
// tap on a button, a tap outside or the next layout (a server value, say) closes.
// Summary style: the three buttons over the whole width (the open strip, editing copies).
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"
#include "widgets/values/EShutterState.h"
#include "widgets/values/kplGui3dTavRowShutterProEvent.h"

class kplGui3dTavRowProController;

class kplIGui3dTavRowShutterProController : public virtual kplIGui3dBaseController {
public:
    virtual bool isFeedbackBarVisible() const = 0;
    virtual void set_isFeedbackBarVisible(bool value) = 0;
    virtual bool isArrowSubMenuVisible() const = 0;
    virtual void set_isArrowSubMenuVisible(bool value) = 0;
    // An editing copy inside a timer editor or event summary: the strip never opens.
    virtual bool isTimerRow() const = 0;
    virtual void set_isTimerRow(bool value) = 0;
    // A change lays the row out again; a hidden row's buttons are not drawn and take no
    // taps.
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool value) = 0;
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool value) = 0;
    virtual bool isTimerMode() const = 0;
    virtual void set_isTimerMode(bool value) = 0;
    // 1, 2 or 3; -1 while the value is unknown.
    virtual int GetValue() const = 0;
    virtual kplGui3dTavRowShutterProEvent& onValueChangeCallback() = 0;
    virtual kplGui3dTavRowProController* baseItemRow() = 0;
    virtual kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() = 0;
    // Stores the three records and shows `state`'s button selected (nothing shown for
    // unknown); the value stays as it is.
    virtual void SetIcons(const IconModel& leftIcon, const IconModel& handIcon, const IconModel& rightIcon,
                          EShutterState state) = 0;
    // The row item and the buttons take taps exactly when `value` is false; from the
    // first call on, layouts leave the buttons' looks and interaction alone (embedded
    // copies use it).
    virtual void DisableAllInteraction(bool value) = 0;
    // 1, 2 or 3 select that button; any other number is ignored. Raises nothing.
    virtual void SetValue(int newValue) = 0;
    virtual IconModel arrowLeftIcon() const = 0;
    virtual IconModel arrowRightIcon() const = 0;
    virtual IconModel handIcon() const = 0;
    virtual EShutterState GetValueAsEnum() const = 0;
};
