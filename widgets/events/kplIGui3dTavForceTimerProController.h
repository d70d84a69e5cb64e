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
    // Appends a row made elsewhere and lays out; its delete button does not remove it.
    virtual void addItemToList(kplIGui3dTavRowForceTimerProController* item) = 0;
    // A new row of `style` (start now plus 1 minute, end now plus 2 hours, a delete
    // button that removes it), added to the list in order; the panel owns it.
    virtual kplIGui3dTavRowForceTimerProController* addEvent(EForceTimerRowStyle style) = 0;
    // Removes and destroys every row.
    virtual void removeAllItemToList() = 0;
    virtual kplGui3dTavForceTimerProEvent& onBackCallback() = 0;
    virtual kplGui3dTavForceTimerProEvent& onAddCallback() = 0;
    // The title bar's text ("FORCE TIMER" until set).
    virtual std::string label() const = 0;
    virtual void set_label(const std::string& label) = 0;
    // Rows alternate the skin's colours A and C from the top while set (the default).
    virtual bool useCustomRowStyle() const = 0;
    virtual void set_useCustomRowStyle(bool use) = 0;
    // One entry per row in list order: start, end, the row's component value, no
    // component id.
    virtual std::vector<ForceTimerModel> GetData() const = 0;
};
