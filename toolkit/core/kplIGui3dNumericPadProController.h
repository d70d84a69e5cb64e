#pragma once
// The numeric pad's controller: ten digit keys in telephone order (1 2 3 on top, the 0
// in the middle of the bottom row) and two free keys beside the 0. The pad keeps no
// number: each click of a digit key stores the digit in lastNumber and raises
// onNumberCallback. The free keys show and do nothing until the owner styles them and
// subscribes to them. The numeric pad of the panels implements it.
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <array>

class kplIGui3dButtonProController;
class kplIGui3dNumericPadProController;

using kplGui3dNumericPadProNumberEvent = kpl::Delegate<void(kplIGui3dNumericPadProController* sender)>;

class kplIGui3dNumericPadProController : public virtual kplIGui3dBaseController {
public:
    // Entry d is the key of digit d.
    virtual std::array<kplIGui3dButtonProController*, 10> numbers() const = 0;
    virtual kplIGui3dButtonProController* optionLeft() const = 0;
    virtual kplIGui3dButtonProController* optionRight() const = 0;
    // The digit of the key clicked last, -1 before the first click.
    virtual int lastNumber() const = 0;
    virtual kplGui3dNumericPadProNumberEvent& onNumberCallback() = 0;
};
