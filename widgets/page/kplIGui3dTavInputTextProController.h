#pragma once
// The text-input row's interface: a base row with a text field whose committed value is
// the text last confirmed with the keyboard's Done (or set by the owner). A Done whose
// text differs from the committed value commits it and raises onValueChange; SetValue
// commits without an event. In timer mode a tap that would open an edit raises only
// onClickComponentCallback. The page widgets' library implements it.
#include "platform/Delegate.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"

#include <optional>
#include <string>

class kplGui3dTavRowProController;
class kplIGui3dTavInputTextProController;

using kplIGui3dTavInputTextProEvent = kpl::Delegate<void(kplIGui3dTavInputTextProController* sender)>;

class kplIGui3dTavInputTextProController : public virtual kplIGui3dBaseController {
public:
    virtual kplGui3dTavRowProController* baseItemRow() = 0;
    virtual bool isFeedbackBarVisible() const = 0;
    virtual void set_isFeedbackBarVisible(bool value) = 0;
    virtual bool isArrowSubMenuVisible() const = 0;
    virtual void set_isArrowSubMenuVisible(bool value) = 0;
    // A change lays the row out again.
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool value) = 0;
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool value) = 0;
    // True: the icon takes no taps and the field is not editable.
    virtual bool isTimerMode() const = 0;
    virtual void set_isTimerMode(bool value) = 0;
    // The field draws its text as password characters.
    virtual bool isPassword() const = 0;
    virtual void set_isPassword(bool value) = 0;
    // The field covers the whole tile and is edited in place; read by the next layout.
    virtual bool isAlwaysOpen() const = 0;
    virtual void set_isAlwaysOpen(bool value) = 0;
    virtual kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() = 0;
    virtual kplIGui3dTavInputTextProEvent& onValueChange() = 0;
    // The committed value.
    virtual std::string GetValue() const = 0;
    // Commits `value` and shows it in the field; raises nothing.
    virtual void SetValue(const std::string& value) = 0;
    // The icon tile's picture; none changes nothing.
    virtual void SetIcon(std::optional<IconModel> icon) = 0;
};
