#pragma once
// The week-day selector's interface: seven day buttons, Monday (0) to Sunday (6), each
// showing the upper-cased first letter of the day's abbreviated name in the culture of
// the text locale. At creation today is selected.
//
// Normal mode: one day is lit (selectedDay); a tap selects its day and raises
// onDayChangeCallback. Edit mode: a tap toggles its day in and out of the chosen set
// (GetSelectedDayList), lights or darkens its button, raises onDaysChangeCallback and
// then onDayChangeCallback; selectedDay stays. The delegate properties return the
// delegate itself: Set replaces the handler (owners do), `+=` adds one.
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/climate/kplGui3dTavDaysChangeProEvent.h"

#include <vector>

class kplIGui3dTavDaysProController : public virtual kplIGui3dBaseController {
public:
    // Writing stores any value; outside edit mode a day of 0 to 6 lights its button
    // alone. Raises nothing.
    virtual int selectedDay() const = 0;
    virtual void set_selectedDay(int day) = 0;
    virtual kplGui3dTavDaysChangeProEvent& onDayChangeCallback() = 0;
    virtual void set_onDayChangeCallback(const kplGui3dTavDaysChangeProEvent& handler) = 0;
    virtual kplGui3dTavDaysChangeProEvent& onDaysChangeCallback() = 0;
    virtual void set_onDaysChangeCallback(const kplGui3dTavDaysChangeProEvent& handler) = 0;
    // Writing (on or off) makes the chosen set the current selectedDay alone; no button
    // changes colour. An owner that leaves edit mode writes selectedDay afterwards.
    virtual bool editMode() const = 0;
    virtual void set_editMode(bool value) = 0;
    // The chosen set, sorted ascending in place: the same list object on every call.
    virtual const std::vector<int>& GetSelectedDayList() = 0;
};
