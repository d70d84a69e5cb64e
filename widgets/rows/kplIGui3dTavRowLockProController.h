#pragma once
// kplIGui3dTavRowLockProController: the lock row as its owners and its engine component
// drive it. A lock button switches the row between its two values (false: the icon's
// normal look, true: its selected look), guarded by a code whose MD5 digest (32 lower-case
// hex digits) the row holds in `password`; passwordMode says in which direction the code
// is asked. In timer mode a tap only raises onClickComponentCallback.
//
// The code check guards the interface only: the server must enforce the lock itself.
#include "platform/Delegate.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/rows/ELockRequestPasswordMode.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"

#include <optional>
#include <string>

class kplGui3dTavRowProController;
class kplIGui3dMesh;
class kplIGui3dTavRowLockProController;

using kplGui3dTavRowLockProEvent = kpl::Delegate<void(kplIGui3dTavRowLockProController* sender)>;

class kplIGui3dTavRowLockProController : public virtual kplIGui3dBaseController {
public:
    // Raised when the user has switched the value (it has already changed).
    virtual kplGui3dTavRowLockProEvent& onValueChangeCallback() = 0;
    virtual kplGui3dTavRowProController* baseItemRow() = 0;
    // Raised by a tap in timer mode.
    virtual kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() = 0;
    virtual bool isFeedbackBarVisible() const = 0;
    virtual void set_isFeedbackBarVisible(bool value) = 0;
    virtual bool isArrowSubMenuVisible() const = 0;
    virtual void set_isArrowSubMenuVisible(bool value) = 0;
    // The value (unlocked).
    virtual bool GetValue() const = 0;
    // Hidden and disabled: a setter acts only on a change and lays the row out.
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool value) = 0;
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool value) = 0;
    // The setter stores the value and runs the blink manager.
    virtual bool isBlinking() const = 0;
    virtual void set_isBlinking(bool value) = 0;
    virtual bool isTimerMode() const = 0;
    virtual void set_isTimerMode(bool value) = 0;
    // Stores the value and shows the selected look for true, the normal one for false.
    virtual void SetValue(bool value) = 0;
    // Stores the record (none: none stored) and shows its normal look.
    virtual void SetIcon(std::optional<IconModel> icon) = 0;
    // Makes the row item, the lock button and the code field non-interactive (true) or
    // interactive (false).
    virtual void DisableAllInteraction(bool value) = 0;
    virtual ELockRequestPasswordMode passwordMode() const = 0;
    virtual void set_passwordMode(ELockRequestPasswordMode mode) = 0;
    // The lock button's mesh.
    virtual kplIGui3dMesh* lockMesh() const = 0;
    virtual const std::optional<IconModel>& GetIcon() const = 0;
    // "1" for true, "0" for false.
    virtual std::string GetValueAsString() const = 0;
    // The MD5 digest text of the accepted code.
    virtual std::string password() const = 0;
    virtual void set_password(const std::string& digest) = 0;
    // The lock button.
    virtual kplIGui3dBaseController* component() const = 0;
};
