#pragma once
// The weekly timer panel: named week timers as tabs of a carousel, the week-days
// selector on one day, and the event summary lines of the current timer and day, added
// and edited in a timer event editor the owner hands over once. The panel holds no timer
// model: it asks its owner to fill the list (onDayCallback, onDayRebuildCallback) and
// reports every addition, edit, removal, value tap and enable change; an owner may
// attach one object of its own to each line. The toolkit core keeps one shared hidden
// instance, linked to the shared event editor.
//
// The delegate properties return the delegate itself: `=` replaces the handler, `+=`
// adds one.
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <any>
#include <cstdint>
#include <string>

class kplIGui3dEventProController;
class kplIGui3dEventSummaryProController;
class kplIGui3dTimerProController;

using kplGui3dTimerProControllerEvent = kpl::Delegate<void(kplIGui3dTimerProController* sender)>;
using kplGui3dTimerProControllerEventChange =
    kpl::Delegate<void(kplIGui3dTimerProController* sender, kplIGui3dEventSummaryProController* summary)>;
using kplGui3dTimerProControllerEventEdit =
    kpl::Delegate<void(kplIGui3dTimerProController* sender, kplIGui3dEventProController* edit,
                       kplIGui3dEventSummaryProController* summary)>;

class kplIGui3dTimerProController : public virtual kplIGui3dBaseController {
public:
    ~kplIGui3dTimerProController() override = default;

    // The title ("TIMER" until the owner sets one).
    virtual std::string label() const = 0;
    virtual void set_label(const std::string& label) = 0;
    // The current tab; writing is kept within the tabs and a change runs the timer change.
    virtual int currentTimer() const = 0;
    virtual void set_currentTimer(int index) = 0;
    // The selected day, Monday 0 to Sunday 6; writing below 0 selects Monday, above 6
    // Sunday.
    virtual int currentDay() const = 0;
    virtual void set_currentDay(int day) = 0;
    // The selected day's bit (bit 0 Monday to bit 6 Sunday).
    virtual int currentDayMask() const = 0;
    // The timer editor opens and edits its events in `eventController`.
    virtual void SetEventController(kplIGui3dEventProController* eventController) = 0;
    // Selects today's day of the week.
    virtual void SelectToday() = 0;
    // Appends a line (disable true raises onEventStateCallback once) and returns it.
    virtual kplIGui3dEventSummaryProController* AddEvent(int maskDays, std::uint8_t hours, std::uint8_t minutes,
                                                         bool disable) = 0;
    // Removes and destroys a line with its user data (all of them).
    virtual void RemoveEvent(kplIGui3dBaseController* line) = 0;
    virtual void RemoveAllEvents() = 0;
    // Destroys the tabs, then the lines.
    virtual void RemoveAllTimers() = 0;
    virtual void AddTimer(const std::string& name) = 0;
    // The name of tab `id`; empty outside the tabs.
    virtual std::string GetTimerName(int id) const = 0;
    // The owner's object on a line; none on a line without one or on anything else.
    virtual void SetEventUserData(kplIGui3dBaseController* line, std::any userData) = 0;
    virtual std::any GetEventUserData(kplIGui3dBaseController* line) const = 0;
    // Raises onTimerCallback, then onDayCallback, leaving the list as it is.
    virtual void DispatchEvents() = 0;

    virtual kplGui3dTimerProControllerEvent& onBackCallback() = 0;
    virtual kplGui3dTimerProControllerEvent& onAddCallback() = 0;
    virtual kplGui3dTimerProControllerEvent& onDayCallback() = 0;
    virtual kplGui3dTimerProControllerEvent& onDayRebuildCallback() = 0;
    virtual kplGui3dTimerProControllerEvent& onTimerCallback() = 0;
    virtual kplGui3dTimerProControllerEventChange& onEventAddCallback() = 0;
    virtual kplGui3dTimerProControllerEventChange& onEventRemoveCallback() = 0;
    virtual kplGui3dTimerProControllerEventEdit& onEventEditCallback() = 0;
    virtual kplGui3dTimerProControllerEventChange& onEventEditValueCallback() = 0;
    virtual kplGui3dTimerProControllerEventChange& onEventStateCallback() = 0;
};
