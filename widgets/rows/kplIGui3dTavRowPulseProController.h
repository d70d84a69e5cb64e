#pragma once
// kplIGui3dTavRowPulseProController: the pulse row as its owners drive it. A momentary
// push button: its value is true while the user holds the button down and false once the
// press ends; both changes raise onValueChangeCallback, so the server sees every press
// with its release. In timer mode presses do nothing and a tap raises
// onClickComponentCallback instead. SetValue shows a value without raising anything.
#include "platform/Delegate.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"
#include "widgets/rows/kplIGui3dTavRowProController.h"

#include <optional>

class kplGui3dTavRowProController;
class kplIGui3dTavRowPulseProController;

using kplGui3dTavRowPulseProEvent = kpl::Delegate<void(kplIGui3dTavRowPulseProController* sender)>;

class kplIGui3dTavRowPulseProController : public virtual kplIGui3dBaseController {
public:
    // The base row's waiting-for-response bar and sub-menu arrow.
    virtual bool isFeedbackBarVisible() const = 0;
    virtual void set_isFeedbackBarVisible(bool value) = 0;
    virtual bool isArrowSubMenuVisible() const = 0;
    virtual void set_isArrowSubMenuVisible(bool value) = 0;
    virtual bool GetValue() const = 0;
    // Hidden and disabled: a setter acts only on a change and lays the row out.
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool value) = 0;
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool value) = 0;
    virtual bool isTimerMode() const = 0;
    virtual void set_isTimerMode(bool value) = 0;
    // The setter stores the value and runs the blink manager.
    virtual bool isBlinking() const = 0;
    virtual void set_isBlinking(bool value) = 0;
    // Stores the value and shows the selected look for true, the normal one for false.
    virtual void SetValue(bool newValue) = 0;
    // Makes the row item and the button non-interactive (true) or interactive (false).
    virtual void DisableAllInteraction(bool value) = 0;
    // Stores the record (none: none stored) and shows its normal look.
    virtual void SetIcon(std::optional<IconModel> icon) = 0;
    // Stored only; the row never raises it.
    virtual kplGui3dTavRowProEvent& onClickedCallback() = 0;
    // Raised at the press (value now true) and at its release (value now false).
    virtual kplGui3dTavRowPulseProEvent& onValueChangeCallback() = 0;
    virtual kplGui3dTavRowProController* baseItemRow() = 0;
    // Raised at a tap in timer mode.
    virtual kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() = 0;
    // The command button.
    virtual kplIGui3dBaseController* component() const = 0;
    virtual const std::optional<IconModel>& GetIcon() const = 0;
};
