#pragma once
// The switch row's interface: an on/off row whose switch element shows an "off" or an
// "on" picture. A tap changes the state at once by the switch mode and raises
// onValueChangeCallback; in timer mode it changes nothing and raises
// onClickComponentCallback. SetValue shows a state from outside and raises nothing.
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/rows/EGfxSwitchMode.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"
#include "widgets/rows/kplGui3dTavRowSwitchProEvent.h"

#include <optional>
#include <string>
#include <vector>

class kplGui3dTavRowProController;

class kplIGui3dTavRowSwitchProController : public virtual kplIGui3dBaseController {
public:
    virtual bool isFeedbackBarVisible() const = 0;
    virtual void set_isFeedbackBarVisible(bool value) = 0;
    virtual bool isArrowSubMenuVisible() const = 0;
    virtual void set_isArrowSubMenuVisible(bool value) = 0;
    virtual bool GetValue() const = 0;
    // A change lays the row out again.
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool value) = 0;
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool value) = 0;
    virtual bool isTimerMode() const = 0;
    virtual void set_isTimerMode(bool value) = 0;
    // Every set runs the blink manager, also with the value held.
    virtual bool isBlinking() const = 0;
    virtual void set_isBlinking(bool value) = 0;
    virtual EGfxSwitchMode switchMode() const = 0;
    virtual void set_switchMode(EGfxSwitchMode mode) = 0;
    virtual void SetValue(bool newValue) = 0;
    // Both pictures (none: nothing is shown for that state).
    virtual void SetIcon(std::optional<IconModel> iconOff, std::optional<IconModel> iconOn) = 0;
    // True: neither the row nor its switch element takes touches until it is called with
    // false, whatever later layouts and IsDisable say.
    virtual void DisableAllInteraction(bool value) = 0;
    virtual kplGui3dTavRowSwitchProEvent& onValueChangeCallback() = 0;
    // Stored only; the row never raises it.
    virtual kplGui3dTavRowSwitchProEvent& onBuildTimerInterface() = 0;
    virtual kplGui3dTavRowProController* baseItemRow() = 0;
    virtual kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() = 0;
    // The off picture, then the on picture.
    virtual std::vector<std::optional<IconModel>> GetIcons() const = 0;
    // The switch element's own text (kept empty).
    virtual kplIGui3dMeshText* switchText() const = 0;
    // The switch element.
    virtual kplIGui3dBaseController* component() const = 0;
    // "1" when on, "0" when off.
    virtual std::string GetValueAsString() const = 0;
};
