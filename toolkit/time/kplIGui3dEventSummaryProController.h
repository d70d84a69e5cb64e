#pragma once
// The event summary line: one week-timer event on one line, a value button at the left,
// the time in an outlined box, the seven day letters with the event's days highlighted
// and an enable toggle at the right. The line only shows and reports; the owner reads its
// fields back when a callback fires and paints the event's value on the value button.
//
// The delegate properties return the delegate itself: `=` replaces the handler, `+=`
// adds one.
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <cstdint>

class kplIGui3dButtonProController;
class kplIGui3dEventSummaryProController;

using kplGui3dEventSummaryProControllerEvent = kpl::Delegate<void(kplIGui3dEventSummaryProController* sender)>;

class kplIGui3dEventSummaryProController : public virtual kplIGui3dBaseController {
public:
    ~kplIGui3dEventSummaryProController() override = default;

    // The value button (a toggle), for the owner to paint and to read its selection.
    virtual kplIGui3dButtonProController* valueController() const = 0;
    // The event's days, bit 0 Monday to bit 6 Sunday; a new value is stored as it comes
    // (higher bits included) and only bits 0 to 6 are drawn.
    virtual int maskDays() const = 0;
    virtual void set_maskDays(int maskDays) = 0;
    // A new value is stored as at most 23 (hours) or 59 (minutes).
    virtual std::uint8_t hours() const = 0;
    virtual void set_hours(std::uint8_t hours) = 0;
    virtual std::uint8_t minutes() const = 0;
    virtual void set_minutes(std::uint8_t minutes) = 0;
    // The event is switched off; a change raises onStateCallback once.
    virtual bool disable() const = 0;
    virtual void set_disable(bool disable) = 0;
    // A tap on the line (also on the value button while the event is disabled).
    virtual kplGui3dEventSummaryProControllerEvent& onEditTimeCallback() = 0;
    // A tap on the value button, its selection already flipped.
    virtual kplGui3dEventSummaryProControllerEvent& onEditValueCallback() = 0;
    // `disable` changed, by the property or by the enable toggle.
    virtual kplGui3dEventSummaryProControllerEvent& onStateCallback() = 0;
};
