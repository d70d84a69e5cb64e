#pragma once
// The numeric pad's interface: a panel over the whole app area with a text field, a
// 3 x 4 key matrix (digits, the decimal separator of the pad's culture, "C"), a minus
// button and the save key ("SET"). The keys only change the text; a tap on the
// background outside the keys raises onCloseNumericPad, the save key raises
// onSaveNumericPad. The pad never closes or destroys itself: its owner does, in those
// handlers. The delegate properties return the delegate itself: Set replaces the
// handler (owners do), `+=` adds one.
//
// The pad's culture is the one kplGui3dMeshText::locale names ("en-US" when it names
// none): its decimal separator labels the separator key and is used to write and read
// the text.
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/entry/kplGui3dTavNumericPadProEvent.h"

class kplIGui3dTavNumericPadProController : public virtual kplIGui3dBaseController {
public:
    virtual kplGui3dTavNumericPadProEvent& onCloseNumericPad() = 0;
    virtual kplGui3dTavNumericPadProEvent& onSaveNumericPad() = 0;
    // The text parsed as a number in the pad's culture (white space, a leading or
    // trailing sign, one decimal separator and group separators; no exponent).
    // `correctValue` tells whether it parsed; the result is 0 when it did not.
    virtual double GetValue(bool& correctValue) const = 0;
    // Shows `value` as a plain decimal (up to 15 significant digits, no exponent, no
    // group separators) with the pad's decimal separator. The first key press afterwards
    // still clears the text; the minus button works on it.
    virtual void SetText(double value) = 0;
    // The background shows the blurred capture of the screen behind while effects are
    // on; writing lays the pad out again.
    virtual bool withBlur() const = 0;
    virtual void set_withBlur(bool value) = 0;
};
