#pragma once
// The time-interval row as its owners use it: a row that shows one interval as
// "YY/MM/DD hh:mm:ss" (each number with at least two digits, none left out, none cut) on
// a value button and lets the user set a new one in the time-interval picker. Writing
// Value keeps the very model given and shows it at once, raising nothing; onValueChange
// follows every Ok of the picker (also one that changed nothing), after Value holds a new
// model with the picked numbers.
//
// The delegate properties return the delegate itself: `+=` adds a handler, `=` replaces
// what is held.
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <memory>

class TimeIntervalModel;
class kplGui3dTavRowProController;
class kplIGui3dTavRowTimeIntervalProController;

using kplGui3dTavRowTimeIntervalProEvent = kpl::Delegate<void(kplIGui3dTavRowTimeIntervalProController* sender)>;

class kplIGui3dTavRowTimeIntervalProController : public virtual kplIGui3dBaseController {
public:
    virtual kplGui3dTavRowTimeIntervalProEvent& onValueChange() = 0;
    virtual kplGui3dTavRowProController* baseItemRow() = 0;
    // Writing the value it has changes nothing; a change lays the row out.
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool value) = 0;
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool value) = 0;
    // While true a tap on the value button opens nothing.
    virtual bool isTimerMode() const = 0;
    virtual void set_isTimerMode(bool value) = 0;
    // The model shown; never none (writing none is ignored).
    virtual std::shared_ptr<TimeIntervalModel> Value() const = 0;
    virtual void set_Value(std::shared_ptr<TimeIntervalModel> value) = 0;
};
