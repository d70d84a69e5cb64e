#pragma once
// The app's four-digit PIN keypad: keys 0 to 9, delete and save.
// - A digit key appends its digit, up to four.
// - Delete clears the typed digits; it raises onClose when nothing was typed and
//   autoHide is on, otherwise onDeletePressed.
// - Save with four digits raises onSavePressed(keypad) and then, when a reference was
//   given with setPin, onCorrectInsertPin if vnPinStore::Check accepts the typed digits.
//   A wrong PIN raises nothing more and leaves the digits until delete.
// The keypad never closes or destroys itself: its owner does, in those handlers. The
// delegate properties return the delegate itself: Set replaces the handler, `+=` adds one.
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/entry/kplGui3dTavPinButtonMatrixProEvent.h"

#include <string>
#include <string_view>

class kplIGui3dTavPinButtonMatrixProController : public virtual kplIGui3dBaseController {
public:
    virtual kplGui3dTavPinButtonMatrixProEvent& onCorrectInsertPin() = 0;
    virtual kplGui3dTavPinButtonMatrixProEvent& onClose() = 0;
    virtual kplGui3dTavPinButtonMatrixProEvent& onDeletePressed() = 0;
    virtual kplGui3dTavPinButtonMatrixProEvent& onSavePressed() = 0;
    // The digits typed so far (up to four). The owner of onSavePressed stores a new PIN
    // with vnPinStore::Store(getPin()); the digits are never logged or kept elsewhere.
    virtual std::string getPin() const = 0;
    // Turns the check on save on: `stored` is the stored form of the PIN ("pin"); the
    // typed digits are checked through vnPinStore, which also rewrites an older form.
    virtual void setPin(std::string_view stored) = 0;
    virtual bool autoHide() const = 0;
    virtual void set_autoHide(bool value) = 0;
};
