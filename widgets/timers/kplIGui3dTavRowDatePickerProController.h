#pragma once
// The date-picker row as its owners use it: a row that shows one date, or a date and a
// time of day, on a value button and lets the user pick a new one in the date-time
// picker. Writing Value shows it at once ("dd/MM/yyyy HH:mm", or "dd/MM/yyyy" with
// dateOnly, in the text locale's culture) and raises nothing; onValueChange follows every
// Ok of the picker (also one that changed nothing), after Value holds the picked value.
// The timer widgets' library implements it.
//
// The delegate properties return the delegate itself: `+=` adds a handler, `=` replaces
// what is held.
#include "platform/DateTime.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

class kplGui3dTavRowProController;
class kplIGui3dTavRowDatePickerProController;

using kplGui3dTavRowDatePickerProEvent = kpl::Delegate<void(kplIGui3dTavRowDatePickerProController* sender)>;

class kplIGui3dTavRowDatePickerProController : public virtual kplIGui3dBaseController {
public:
    virtual kplGui3dTavRowDatePickerProEvent& onValueChange() = 0;
    virtual kplGui3dTavRowProController* baseItemRow() = 0;
    // Writing the value it has changes nothing; a change lays the row out.
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool value) = 0;
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool value) = 0;
    // While true a tap on the value button opens nothing.
    virtual bool isTimerMode() const = 0;
    virtual void set_isTimerMode(bool value) = 0;
    // Taken by the next value written or picked; the text shown stays until then.
    virtual bool dateOnly() const = 0;
    virtual void set_dateOnly(bool value) = 0;
    virtual platform::DateTime Value() const = 0;
    virtual void set_Value(const platform::DateTime& value) = 0;
};
