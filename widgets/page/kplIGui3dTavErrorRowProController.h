#pragma once
// The error row: what a page shows in place of a node whose widget could not be made. A
// plain list row with the label "ERROR LINE", an error icon at its right and a
// separator under it; as an icon-style tile only the error icon, over the whole tile. It
// reports a tap on the left share of its width (PercentualAreaRegion, in percent; a
// share outside (0, 100] reports none). The scene controller stripes its item's mesh
// like the rows around it. vnFactory::CreateErrorRow makes it.
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dTavErrorRowProController;

using kplGui3dTavErrorRowProEvent = kpl::Delegate<void(kplIGui3dTavErrorRowProController* sender)>;

class kplIGui3dTavErrorRowProController : public virtual kplIGui3dBaseController {
public:
    virtual bool isFeedbackBarVisible() const = 0;
    virtual void set_isFeedbackBarVisible(bool v) = 0;
    virtual bool isArrowSubMenuVisible() const = 0;
    virtual void set_isArrowSubMenuVisible(bool v) = 0;
    virtual float PercentualAreaRegion() const = 0;
    virtual void set_PercentualAreaRegion(float percent) = 0;
    virtual kplGui3dTavErrorRowProEvent& onClickedCallback() = 0;
    // The label's overflow scale; setting it redraws the label.
    virtual engine::Vector3 overflowScale() const = 0;
    virtual void set_overflowScale(const engine::Vector3& scale) = 0;
};
