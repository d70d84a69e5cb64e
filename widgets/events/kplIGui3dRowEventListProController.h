#pragma once
// The event-log row's interface: one entry of a server event log, with its description
// (the base row's label), a small top line with the time stamp and the user name, and an
// icon at the right end that can blink. The time stamp is shown exactly as given, never
// parsed. The event-list widgets' library (widgets/events) implements it.
#include "toolkit/core/kplIGui3dBaseController.h"

#include <string>

class kplGui3dTavRowProController;
class kplIGui3dTavImageProController;

class kplIGui3dRowEventListProController : public virtual kplIGui3dBaseController {
public:
    // The blank icon: the Base64 text of a PNG of one fully transparent pixel. SetIcon
    // shows it (and the placeholder is it) without decoding it again: every row shares the
    // one picture.
    static constexpr const char* kBlankIcon =
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=";

    // Each setter shows its text and lays the row out again (a row may wait with the layout
    // until it is next read or drawn).
    virtual std::string Description() const = 0;
    virtual void set_Description(const std::string& text) = 0;
    virtual std::string DateTimeLog() const = 0;
    virtual void set_DateTimeLog(const std::string& text) = 0;
    virtual std::string User() const = 0;
    virtual void set_User(const std::string& text) = 0;
    virtual kplGui3dTavRowProController* baseItemRow() = 0;
    // The icon from the Base64 text of a PNG or JPEG file, in opaque white. Text that is
    // not Base64, bytes that are no readable picture and a picture over the size limits
    // show the blank icon instead, with one log line; nothing reaches the caller.
    virtual void SetIcon(const std::string& icon) = 0;
    virtual kplIGui3dTavImageProController* Icon() const = 0;
    // A blinking icon is opaque in the odd and transparent in the even seconds of the
    // local clock, the same seconds for every row; off leaves it opaque.
    virtual bool Blink() const = 0;
    virtual void set_Blink(bool value) = 0;
};
