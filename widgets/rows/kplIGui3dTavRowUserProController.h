#pragma once
// The user row's interface: a generic list item with one edit button at its right end
// and a record its owner fills. A click on the row raises onClickedCallback, a tap on the
// edit button onValueChangeCallback; the row holds no value, has no timer mode and never
// blinks.
#include "platform/Delegate.h"
#include "services/CheckInUser.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"

#include <optional>

class kplGui3dTavRowProController;
class kplIGui3dTavRowUserProController;

using kplGui3dTavRowUserProEvent = kpl::Delegate<void(kplIGui3dTavRowUserProController* sender)>;

class kplIGui3dTavRowUserProController : public virtual kplIGui3dBaseController {
public:
    // A change lays the row out again.
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool value) = 0;
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool value) = 0;
    // The edit button's picture; none, or a record without a texture, leaves the
    // button's own look.
    virtual void SetIcon(std::optional<IconModel> icon) = 0;
    // True: neither the row nor its edit button takes touches until it is called with
    // false, whatever later layouts and IsDisable say.
    virtual void DisableAllInteraction(bool value) = 0;
    virtual kplGui3dTavRowUserProEvent& onValueChangeCallback() = 0;
    virtual kplGui3dTavRowProController* baseItemRow() = 0;
    // Stored only; the row never raises it.
    virtual kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() = 0;
    virtual kplGui3dTavRowUserProEvent& onClickedCallback() = 0;
    virtual const std::optional<IconModel>& GetIcon() const = 0;
    // The owner's record; the row never reads it.
    virtual const std::optional<CheckInUser>& data() const = 0;
    virtual void set_data(std::optional<CheckInUser> data) = 0;
};
