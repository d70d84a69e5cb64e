#pragma once
// The event editor's controller: the time (hours 0 to 23, minutes 0 to 59) and the days
// (one bit per day, Monday bit 0, bits 0 to 6) of one week-timer event, typed on a
// numeric pad under a title bar with a back and a delete button. The editor reports
// nothing while the user edits: back and delete raise their callbacks with the editor,
// and the owner reads hours, minutes and maskDays, writes its event and hides the
// editor. The toolkit core keeps one shared hidden instance; the week-timer panels show
// their own. The event editor of the time controls (kplGui3dEventProController)
// implements it.
//
// The delegate properties return the delegate itself: `+=` adds a handler, `=` replaces
// what is held.
#include "platform/DateTime.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <cstdint>

class kplIGui3dDaysProController;
class kplIGui3dEventProController;
class kplIGui3dNumericPadProController;
class kplIGui3dTitleBarProController;

using kplGui3dEventProControllerEvent = kpl::Delegate<void(kplIGui3dEventProController* sender)>;

class kplIGui3dEventProController : public virtual kplIGui3dBaseController {
public:
    ~kplIGui3dEventProController() override = default;

    // The title bar ("EVENT" until the owner sets a label), the days selector and the pad.
    virtual kplIGui3dTitleBarProController* titleBar() const = 0;
    virtual kplIGui3dDaysProController* days() const = 0;
    virtual kplIGui3dNumericPadProController* numericPad() const = 0;
    // The days selector's mask; writing keeps bits 0 to 6.
    virtual int maskDays() const = 0;
    virtual void set_maskDays(int maskDays) = 0;
    // Writing a value other than the one held stores it (hours at most 23, minutes at
    // most 59) and starts digit entry again at the first digit.
    virtual std::uint8_t hours() const = 0;
    virtual void set_hours(std::uint8_t hours) = 0;
    virtual std::uint8_t minutes() const = 0;
    virtual void set_minutes(std::uint8_t minutes) = 0;
    // The day of the week of now (or of `date`) as the only chosen day, then its hours
    // and minutes.
    virtual void SetNowDateTime() = 0;
    virtual void SetDateTime(const platform::DateTime& date) = 0;
    // Raised by the back and the delete button; the editor stays as it is.
    virtual kplGui3dEventProControllerEvent& onBackCallback() = 0;
    virtual kplGui3dEventProControllerEvent& onDeleteCallback() = 0;
    // The title bar's height in the layout (the skin's titelBarHeight when made); the
    // owner calls Update after a change.
    virtual float titleBarSizeY() const = 0;
    virtual void set_titleBarSizeY(float titleBarSizeY) = 0;
};
