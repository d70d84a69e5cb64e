#pragma once
// The scene's PIN pad: the keypad of a PIN-pad node, for a code of PinDigit digits (4 to
// 6, 6 until set): keys 0 to 9, delete and save.
// - A digit key appends its digit, up to PinDigit.
// - Delete clears the typed digits; it raises onClose when nothing was typed and
//   autoHide is on, otherwise onDeletePressed (whose handler still reads the digits).
// - Save with PinDigit digits raises onSavePressed(pad) and then, when a stored form was
//   given with setPin, onCorrectInsertPin if the typed digits match it.
// The owner sends getPin() as the node's value; the pad logs nothing of it, never closes
// or destroys itself and keeps no copy of the digits once destroyed. The delegate
// properties return the delegate itself: Set replaces the handler, `+=` adds one.
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <string>
#include <string_view>

class kplIGui3dTavPinPadProController;

using kplGui3dTavPinPadProEvent = kpl::Delegate<void(kplIGui3dTavPinPadProController* sender)>;

class kplIGui3dTavPinPadProController : public virtual kplIGui3dBaseController {
public:
    virtual kplGui3dTavPinPadProEvent& onSavePressed() = 0;
    virtual kplGui3dTavPinPadProEvent& onDeletePressed() = 0;
    virtual kplGui3dTavPinPadProEvent& onClose() = 0;
    virtual kplGui3dTavPinPadProEvent& onCorrectInsertPin() = 0;
    // The number of digits of the code: a value from 4 to 6 is taken and lays the pad out
    // again; any other value is ignored.
    virtual int PinDigit() const = 0;
    virtual void set_PinDigit(int digits) = 0;
    virtual bool autoHide() const = 0;
    virtual void set_autoHide(bool value) = 0;
    // The digits typed so far, as typed.
    virtual std::string getPin() const = 0;
    // The stored form to compare with on save: vnPinStore's salted form or an MD5 hex
    // digest of the digits in any letter case. Compared only; nothing else changes.
    virtual void setPin(std::string_view stored) = 0;
};
