#pragma once
// The edit-mode chooser's interface: a full-screen overlay with one row of option icons;
// a tap on an option raises onCloseCallback with that option's edit mode, a tap anywhere
// else with the edit mode in force (vnUtility::editMode). The chooser never closes
// itself; its listener does. onCloseCallback is a plain store.
#include "platform/Delegate.h"
#include "toolkit/core/EEditMode.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <vector>

class kplIGui3dTavEditModeProController;

using kplGui3dTavEditModeProEvent = kpl::Delegate<void(kplIGui3dTavEditModeProController* sender, EEditMode editMode)>;

class kplIGui3dTavEditModeProController : public virtual kplIGui3dBaseController {
public:
    // One option button per icon, in order; the icons give each option's looks and mode.
    virtual void setOptions(const std::vector<IconModel>& icons) = 0;
    virtual kplGui3dTavEditModeProEvent& onCloseCallback() = 0;
    virtual void set_onCloseCallback(kplGui3dTavEditModeProEvent listener) = 0;
};
