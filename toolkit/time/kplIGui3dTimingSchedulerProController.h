#pragma once
// The timing scheduler panel as its owners use it: a title bar with a back button, an
// option-bar button, an options button and a command button over a list of widgets, with
// optional week days.
//
// The delegate properties return the delegate itself: `+=` adds a handler, `=` replaces
// what is held.
#include "platform/Delegate.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <string>
#include <vector>

class kplIGui3dTimingSchedulerProController;

using kplGui3dTimingSchedulerProControllerEvent = kpl::Delegate<void(kplIGui3dTimingSchedulerProController* sender)>;

class kplIGui3dTimingSchedulerProController : public virtual kplIGui3dBaseController {
public:
    // The title bar's text.
    virtual std::string label() const = 0;
    virtual void set_label(const std::string& label) = 0;
    // The option-bar button's icon.
    virtual void setOptionIcon(const IconModel& icon) = 0;
    // Shows the options button with the first icon. Each press of the options button
    // selects the next option (0 after the last), shows its icon and then raises
    // onOptionsButtonClickedCallback.
    virtual void setOptionsIcon(const std::vector<IconModel>& icons) = 0;
    // Shows the command button with `icon`.
    virtual void setCommandIcon(const IconModel& icon) = 0;
    // The selected option; setting it shows that option's icon, and an index past the
    // last option selects 0.
    virtual int optionsSelected() const = 0;
    virtual void set_optionsSelected(int index) = 0;
    // False hides the week days.
    virtual bool enableDays() const = 0;
    virtual void set_enableDays(bool enable) = 0;
    // Appends a widget to the list, orders the list and lays it out.
    virtual void addItem(kplIGui3dBaseController* item) = 0;
    virtual void removeItem(kplIGui3dBaseController* item) = 0;
    // Empties the list.
    virtual void removeItems() = 0;
    // The list's widgets, in list order.
    virtual std::vector<kplIGui3dBaseController*> GetItems() const = 0;

    virtual kplGui3dTimingSchedulerProControllerEvent& onBackCallback() = 0;
    virtual kplGui3dTimingSchedulerProControllerEvent& onOptionBarButtonClickedCallback() = 0;
    virtual kplGui3dTimingSchedulerProControllerEvent& onOptionsButtonClickedCallback() = 0;
    virtual kplGui3dTimingSchedulerProControllerEvent& onCommandsButtonClickedCallback() = 0;
};
