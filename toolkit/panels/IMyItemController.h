#pragma once
// The sample row's controller (MyItemController): a panel button that serves as the row,
// its label on the left, a thin feedback bar at its left edge and a drop-down field over
// its right half.
#include "toolkit/core/kplIGui3dBaseController.h"

#include <string>

class IMyItemController : public virtual kplIGui3dBaseController {
public:
    // Whether the feedback bar shows; the first choice in the drop-down shows it, only
    // this property hides it again.
    virtual bool isFeedbackBarVisible() const = 0;
    virtual void set_isFeedbackBarVisible(bool visible) = 0;
    // The text of the row's label.
    virtual std::string label() const = 0;
    virtual void set_label(const std::string& label) = 0;
};
