#pragma once
// The classic message box's controller as the classic GUI system drives it: the
// body text is the base controller's text mesh; three buttons in a row (left,
// centre, right), the ones whose bit of `enableButtonsMask` is clear hidden; the
// selected button highlighted; `onButtonCallback` raised with 0, 1 or 2 when a
// button is clicked. Update lays the box out.
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <cstdint>

class kplIGui3dButtonController;

// A click on a message box button: 0 left, 1 centre, 2 right.
using kplMessageBoxOnButtonCallback = kpl::Delegate<void(std::uint8_t)>;

class kplIGui3dMessageBoxController : public kplIGui3dBaseController {
public:
    ~kplIGui3dMessageBoxController() override = default;

    virtual kplIGui3dButtonController* buttonLeft() const = 0;
    virtual kplIGui3dButtonController* buttonCenter() const = 0;
    virtual kplIGui3dButtonController* buttonRight() const = 0;
    // Values above 2 count as 2.
    virtual std::uint8_t selectedButton() const = 0;
    virtual void set_selectedButton(std::uint8_t id) = 0;
    // Bit 0 left, bit 1 centre, bit 2 right.
    virtual int enableButtonsMask() const = 0;
    virtual void set_enableButtonsMask(int mask) = 0;
    virtual kplMessageBoxOnButtonCallback& onButtonCallback() = 0;
};
