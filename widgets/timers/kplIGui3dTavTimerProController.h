#pragma once
// The week-timer panel: timer tabs, a day selector, the event lines of the selected
// timer and day, a year calendar of selected dates, and the event editor it shows for a
// new or an existing line. Destroying the panel destroys its event editor.
//
// The delegate properties return the delegate itself: `+=` adds a handler, `=` replaces
// what is held.
#include "platform/DateTime.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <any>
#include <cstdint>
#include <string>
#include <vector>

class kplIGui3dEventProController;
class kplIGui3dTavEventSummaryProController;
class kplIGui3dTavTimerProController;

using kplGui3dTavTimerProEvent = kpl::Delegate<void(kplIGui3dTavTimerProController* sender)>;
using kplGui3dTavTimerProLineEvent =
    kpl::Delegate<void(kplIGui3dTavTimerProController* sender, kplIGui3dTavEventSummaryProController* line)>;
using kplGui3dTavTimerProEditEvent =
    kpl::Delegate<void(kplIGui3dTavTimerProController* sender, kplIGui3dEventProController* editor,
                       kplIGui3dTavEventSummaryProController* line)>;

class kplIGui3dTavTimerProController : public virtual kplIGui3dBaseController {
public:
    virtual std::string label() const = 0;
    virtual void set_label(const std::string& label) = 0;
    virtual bool isFeedbackBarVisible() const = 0;
    virtual void set_isFeedbackBarVisible(bool visible) = 0;
    virtual bool useModeInEvents() const = 0;
    virtual void set_useModeInEvents(bool use) = 0;
    // The selected day, 0 Monday to 6 Sunday (0 for a mask of no or several days);
    // setting it below 0 selects Monday, above 6 Sunday.
    virtual int currentDay() const = 0;
    virtual void set_currentDay(int day) = 0;
    // The selected timer tab; negative when none.
    virtual int currentTimer() const = 0;
    virtual void set_currentTimer(int index) = 0;
    // The selected day's bit (bit 0 Monday).
    virtual std::uint8_t currentDayMask() const = 0;
    virtual void AddTimer(const std::string& name) = 0;
    // "" outside the tabs.
    virtual std::string GetTimerName(int id) const = 0;
    // Removes all tabs, then all lines; raises nothing.
    virtual void RemoveAllTimers() = 0;
    // The panel takes the editor and shows it itself from then on.
    virtual void SetEventController(kplIGui3dEventProController* editor) = 0;
    virtual void SelectToday() = 0;
    virtual void RemoveAllEvents() = 0;
    // Removes that line and destroys it; raises nothing.
    virtual void RemoveEvent(kplIGui3dTavEventSummaryProController* line) = 0;
    // Raises onTimerCallback, then onDayCallback.
    virtual void DispatchEvents() = 0;
    // A new line; `days` is the days byte (bit 7 set: enabled).
    virtual kplIGui3dTavEventSummaryProController* AddEvent(std::uint8_t days, int hours, int minutes,
                                                            std::uint8_t mode, bool disabled) = 0;
    virtual void SetEventUserData(kplIGui3dTavEventSummaryProController* line, std::any data) = 0;
    // None (an empty any) for a line without data.
    virtual std::any GetEventUserData(kplIGui3dTavEventSummaryProController* line) const = 0;
    // The dates selected in the year calendar.
    virtual std::vector<platform::DateTime> selectedDateInCalendar() const = 0;
    virtual void set_selectedDateInCalendar(const std::vector<platform::DateTime>& dates) = 0;

    virtual kplGui3dTavTimerProEvent& onBackCallback() = 0;
    // The add button, after the panel opened its editor for a new event.
    virtual kplGui3dTavTimerProEvent& onAddCallback() = 0;
    virtual kplGui3dTavTimerProEvent& onTimerCallback() = 0;
    virtual kplGui3dTavTimerProEvent& onDayCallback() = 0;
    virtual kplGui3dTavTimerProEvent& onDayRebuildCallback() = 0;
    // A new event confirmed in the editor: onEventAddCallback, then onCreateEventSummary
    // with the same line (the owner completes it there).
    virtual kplGui3dTavTimerProLineEvent& onEventAddCallback() = 0;
    virtual kplGui3dTavTimerProLineEvent& onCreateEventSummary() = 0;
    virtual kplGui3dTavTimerProLineEvent& onEventRemoveCallback() = 0;
    virtual kplGui3dTavTimerProEditEvent& onEventEditCallback() = 0;
    virtual kplGui3dTavTimerProLineEvent& onEventEditValueCallback() = 0;
    virtual kplGui3dTavTimerProLineEvent& onEventStateCallback() = 0;
    virtual kplGui3dTavTimerProLineEvent& onEventModeCallback() = 0;
    virtual kplGui3dTavTimerProEvent& onCalendarDaysChangeCallback() = 0;
};
