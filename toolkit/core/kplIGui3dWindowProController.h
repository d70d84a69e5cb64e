#pragma once
// The window's controller: a panel with a background, a centred label, a title bar
// across its top edge and the children added to it, placed flush left under the title
// bar. The window does not arrange its children: every layout pass ends by raising the
// resize event with the window's own list of children, and the owner arranges them.
// The window of the panels implements it.
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <vector>

class kplIGui3dItem;
class kplIGui3dTitleBarProController;
class kplIGui3dWindowProController;

// Raised with the window and its own list of children (not a copy).
using kplGui3dWindowProResizeEvent =
    kpl::Delegate<void(kplIGui3dWindowProController* sender, std::vector<kplIGui3dItem*>& children)>;

class kplIGui3dWindowProController : public virtual kplIGui3dBaseController {
public:
    virtual kplIGui3dTitleBarProController* titleBar() const = 0;
    // A child already added is ignored.
    virtual void AddChild(kplIGui3dItem* child) = 0;
    // A child not added is ignored.
    virtual void RemoveChild(kplIGui3dItem* child) = 0;
    virtual kplGui3dWindowProResizeEvent& onResizeCallback() = 0;
    virtual void set_onResizeCallback(const kplGui3dWindowProResizeEvent& callback) = 0;
};
