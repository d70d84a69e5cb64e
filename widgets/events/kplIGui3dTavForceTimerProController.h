#pragma once
// The forced-timer panel (also the timer-calendar panel): a title bar with back and add
// buttons over a list of forced-timer rows.
//
// The delegate properties return the delegate itself: `+=` adds a handler, `=` replaces
// what is held.
#include "platform/Delegate.h"
#include "services/ForceTimerModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/timers/EForceTimerRowStyle.h"

#include <string>
#include <vector>

class kplIGui3dTavForceTimerProController;
class kplIGui3dTavRowForceTimerProController;

using kplGui3dTavForceTimerProEvent = kpl::Delegate<void(kplIGui3dTavForceTimerProController* sender)>;

class kplIGui3dTavForceTimerProController : public virtual kplIGui3dBaseController {
public:
    virtual std::string label() const = 0;
    virtual void set_label(const std::string& label) = 0;
    virtual kplGui3dTavForceTimerProEvent& onBackCallback() = 0;
    virtual kplGui3dTavForceTimerProEvent& onAddCallback() = 0;
    // A new row of `style` (start now plus 1 minute, end now plus 2 hours, a delete
    // button that removes it), added to the list in order; the panel owns it.
    virtual kplIGui3dTavRowForceTimerProController* addEvent(EForceTimerRowStyle style) = 0;
    virtual void removeAllItemToList() = 0;
    // One entry per row in list order: start, end, the row's component value, no
    // component id.
    virtual std::vector<ForceTimerModel> GetData() const = 0;
};
