#pragma once
// The week-days selector's controller: seven day buttons, Monday to Sunday, editing a
// 7-bit days mask (bit 0 Monday ... bit 6 Sunday, the bit order of the week timers; the
// timers' enabled flag in bit 7 is never held). A day numbered Sunday 0 to Saturday 6
// has the bit 1 << ((day + 6) mod 7). The week-days selector of the time controls
// (kplGui3dDaysProController) implements it.
//
// The delegate property returns the delegate itself: `+=` adds a handler, `=` replaces
// what is held.
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <array>

class kplIGui3dButtonProController;
class kplIGui3dDaysProController;

using kplGui3dDaysProControllerEvent = kpl::Delegate<void(kplIGui3dDaysProController* sender)>;

class kplIGui3dDaysProController : public virtual kplIGui3dBaseController {
public:
    // The mask; writing keeps bits 0 to 6 and does nothing when that equals the mask.
    // Otherwise it stores it and raises onChangeCallback: with multiple selection the
    // buttons follow the mask while the Monday button is a toggle button; with single
    // selection only the lowest day of the mask stays, selected alone.
    virtual int maskDays() const = 0;
    virtual void set_maskDays(int mask) = 0;
    // The Monday button's toggle flag; writing a different value gives it to all seven
    // buttons (no button is redrawn, the mask is not touched). Owners switch it on before
    // they write the mask.
    virtual bool toggle() const = 0;
    virtual void set_toggle(bool toggle) = 0;
    // Several days at once (true when made); writing only stores.
    virtual bool multiSelection() const = 0;
    virtual void set_multiSelection(bool multiSelection) = 0;
    // A tap cannot clear the last chosen day (false when made); writing only stores.
    virtual bool alwaysOneSelected() const = 0;
    virtual void set_alwaysOneSelected(bool alwaysOneSelected) = 0;
    // The seven buttons themselves, Monday first; owners restyle them through it.
    virtual std::array<kplIGui3dButtonProController*, 7> days() const = 0;
    // Raised with the selector when the mask was written or changed by a tap.
    virtual kplGui3dDaysProControllerEvent& onChangeCallback() = 0;
};
