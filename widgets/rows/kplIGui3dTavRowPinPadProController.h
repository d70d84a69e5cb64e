#pragma once
// The PIN-pad launcher row: a tap on its button asks the owner to open a PIN pad.
// Outside timer mode the tap raises onPopUpClick with the row; in timer mode only
// onClickComponentCallback.
//
// The delegate properties return the delegate itself: `+=` adds a handler, `=` replaces
// what is held.
#include "platform/Delegate.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"

#include <optional>

class kplGui3dTavRowProController;
class kplIGui3dTavRowPinPadProController;

using kplGui3dTavRowPinPadProEvent = kpl::Delegate<void(kplIGui3dTavRowPinPadProController* sender)>;

class kplIGui3dTavRowPinPadProController : public virtual kplIGui3dBaseController {
public:
    virtual kplGui3dTavRowProController* baseItemRow() const = 0;
    virtual kplGui3dTavRowPinPadProEvent& onPopUpClick() = 0;
    virtual kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() = 0;
    // Forwarded to the base row (row style only).
    virtual bool isArrowSubMenuVisible() const = 0;
    virtual void set_isArrowSubMenuVisible(bool value) = 0;
    // A tap picks the component (onClickComponentCallback) instead of opening the panel.
    virtual bool isTimerMode() const = 0;
    virtual void set_isTimerMode(bool value) = 0;
    // Act only on a change: store the value in the row and in the base row, then lay out.
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool value) = 0;
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool value) = 0;
    // Puts the record's normal look on the button; none keeps the picture.
    virtual void SetIcon(std::optional<IconModel> icon) = 0;
};
