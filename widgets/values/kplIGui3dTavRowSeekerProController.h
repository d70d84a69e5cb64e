#pragma once
// The seeker row's interface: a previous and a next button for the two scenarios of a
// seeker node. A tap raises onValueChangeCallback with PrevPlay or NextPlay (in timer
// mode only onClickComponentCallback); SetValue shows the state the server reports and
// raises nothing.
#include "scene/SceneGraph.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"
#include "widgets/values/ESeekerInteractionMode.h"

#include <optional>

class kplGui3dTavRowProController;
class kplIGui3dMesh;
class kplIGui3dTavRowSeekerProController;

using kplGui3dTavRowSeekerProEvent =
    kpl::Delegate<void(kplIGui3dTavRowSeekerProController* sender, kpl::Ruvo::SceneGraph::ESeekerValue eValue)>;

class kplIGui3dTavRowSeekerProController : public virtual kplIGui3dBaseController {
public:
    using ESeekerValue = kpl::Ruvo::SceneGraph::ESeekerValue;

    virtual bool isFeedbackBarVisible() const = 0;
    virtual void set_isFeedbackBarVisible(bool value) = 0;
    virtual bool isArrowSubMenuVisible() const = 0;
    virtual void set_isArrowSubMenuVisible(bool value) = 0;
    // A change lays the row out again.
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool value) = 0;
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool value) = 0;
    // Whether that button's item is active.
    virtual bool isButtonPrevGfxActive() const = 0;
    virtual bool isButtonNextGfxActive() const = 0;
    virtual bool isTimerMode() const = 0;
    virtual void set_isTimerMode(bool value) = 0;
    virtual kplGui3dTavRowSeekerProEvent& onValueChangeCallback() = 0;
    virtual kplGui3dTavRowProController* baseItemRow() = 0;
    virtual kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() = 0;
    // PrevPlay, PrevStop, NextPlay and NextStop are kept and shown; Idle and any other
    // number are ignored.
    virtual void SetValue(ESeekerValue eValue) = 0;
    // An absent icon leaves that button's look as it is.
    virtual void SetIcon(std::optional<IconModel> iconPrev, std::optional<IconModel> iconNext) = 0;
    // True: the row and its buttons take no touches, and from the first call on the
    // layout leaves the buttons' hiding, dimming and interactivity alone.
    virtual void DisableAllInteraction(bool value) = 0;
    virtual ESeekerValue GetValue() const = 0;
    virtual const std::optional<IconModel>& prevIcon() const = 0;
    virtual const std::optional<IconModel>& nextIcon() const = 0;
    virtual kplIGui3dMesh* buttonPrevMesh() const = 0;
    virtual kplIGui3dMesh* buttonNextMesh() const = 0;
    // Setting it shows the stored value in the new mode.
    virtual ESeekerInteractionMode interactionMode() const = 0;
    virtual void set_interactionMode(ESeekerInteractionMode mode) = 0;
};
