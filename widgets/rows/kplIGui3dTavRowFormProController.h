#pragma once
// The form launcher row: a tap on its button asks the owner to open a form.
// Outside timer mode the tap raises onFormPopUpClick with the row; in timer mode only
// onClickComponentCallback.
#include "platform/Delegate.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"
#include "widgets/rows/kplGui3dTavRowFormProEvent.h"

#include <optional>

class kplGui3dTavRowProController;

class kplIGui3dTavRowFormProController : public virtual kplIGui3dBaseController {
public:
    virtual kplGui3dTavRowProController* baseItemRow() const = 0;
    virtual kplGui3dTavRowFormProEvent& onFormPopUpClick() = 0;
    virtual kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() = 0;
    // Puts the record's normal look on the button; none keeps the picture.
    virtual void SetIcon(std::optional<IconModel> icon) = 0;
    // Acts only on a change: the button is not drawn and takes no taps.
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool value) = 0;
    // Acts only on a change: the button is dimmed and takes no taps.
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool value) = 0;
    // A tap picks the component (onClickComponentCallback) instead of opening the screen.
    virtual bool isTimerMode() const = 0;
    virtual void set_isTimerMode(bool value) = 0;
};
