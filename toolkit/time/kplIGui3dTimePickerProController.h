#pragma once
// The time picker's controller: a time of day (hours and minutes, or minutes and
// seconds for an offset) typed digit by digit on the numeric pad, with the week-days
// selector under the time when asked for. The time picker of the time controls
// (kplGui3dTimePickerProController) implements it.
//
// The delegate properties return the delegate itself: `+=` adds a handler, `=` replaces
// what is held. Their sender is the picker's controller class itself.
#include "platform/DateTime.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <cstdint>

class kplGui3dTimePickerProController;
class kplIGui3dNumericPadProController;

using kplGui3dTimePickerProControllerEvent = kpl::Delegate<void(kplGui3dTimePickerProController* sender)>;

class kplIGui3dTimePickerProController : public virtual kplIGui3dBaseController {
public:
    virtual kplIGui3dNumericPadProController* numericPad() const = 0;
    // Writing a value other than the one held stores it (hours at most 23, or 99 without
    // useDayTime; minutes at most 59) and starts digit entry again at the first digit.
    virtual std::uint8_t hours() const = 0;
    virtual void set_hours(std::uint8_t hours) = 0;
    virtual std::uint8_t minutes() const = 0;
    virtual void set_minutes(std::uint8_t minutes) = 0;
    // Writes hours, then minutes, from the local time now or from `date`.
    virtual void SetNowDateTime() = 0;
    virtual void SetDateTime(const platform::DateTime& date) = 0;
    // Hours of a day (at most 23; true when made) or up to 99; writing only stores.
    virtual bool useDayTime() const = 0;
    virtual void set_useDayTime(bool useDayTime) = 0;
    // Shows the days selector under the time (false when made); the owner calls Update.
    virtual bool useDaysSelector() const = 0;
    virtual void set_useDaysSelector(bool useDaysSelector) = 0;
    // Raised after the user changed the days; daysMask holds the new mask then.
    virtual kplGui3dTimePickerProControllerEvent& onDaysMaskChangeCallback() = 0;
    // Held for the owner; the picker never raises them.
    virtual kplGui3dTimePickerProControllerEvent& onBackCallback() = 0;
    virtual kplGui3dTimePickerProControllerEvent& onDeleteCallback() = 0;
    // Held for the owner; the picker's layout does not use it.
    virtual float titleBarSizeY() const = 0;
    virtual void set_titleBarSizeY(float titleBarSizeY) = 0;
    // The mask last taken from the days selector (bit 0 Monday ... bit 6 Sunday);
    // writing stores the value as it is, then gives it to the selector.
    virtual int daysMask() const = 0;
    virtual void set_daysMask(int daysMask) = 0;
};
