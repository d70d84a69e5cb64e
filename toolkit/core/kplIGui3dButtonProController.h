#pragma once
// The newer push and toggle button's controller: a label on an item, a toggle and a
// selected flag, and the events its item's pointer callbacks turn into. The toolkit
// core uses it for the GUI system's full-screen click regions; the button widget of
// the panels (kplGui3dButtonProController) implements it.
//
// The delegate properties return the delegate itself: `+=` adds a handler, `=` (or
// Set) replaces what is held.
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <cstdint>
#include <string>

class kplIGui3dButtonProController;

// kplGui3dButtonProController::EGfxState, the look a button shows; the button widget
// gives it its values.
enum class kplGui3dButtonProControllerEGfxState : std::int32_t;

using kplGui3dButtonProEvent = kpl::Delegate<void(kplIGui3dButtonProController* sender)>;
using kplGui3dButtonProGfxEvent =
    kpl::Delegate<void(kplIGui3dButtonProController* sender, kplGui3dButtonProControllerEGfxState eState)>;

class kplIGui3dButtonProController : public virtual kplIGui3dBaseController {
public:
    // The label's text; setting a different text rebuilds the label.
    virtual std::string label() const = 0;
    virtual void set_label(const std::string& label) = 0;
    // Each click flips the selected flag (setting it restyles nothing).
    virtual bool toggle() const = 0;
    virtual void set_toggle(bool toggle) = 0;
    // A changed value is stored, then the select step runs.
    virtual bool selected() const = 0;
    virtual void set_selected(bool selected) = 0;
    // True while the item takes no pointer events; a change applies the look and
    // raises onDisableCallback.
    virtual bool disable() const = 0;
    virtual void set_disable(bool disable) = 0;
    // The long press of the item's selection callbacks. Setting it drops every earlier
    // subscriber of the item's long-down event.
    virtual bool longDown() const = 0;
    virtual void set_longDown(bool longDown) = 0;
    // Applies the look applied last again.
    virtual void Draw() = 0;

    virtual kplGui3dButtonProEvent& onDownCallback() = 0;
    virtual kplGui3dButtonProEvent& onLongDownCallback() = 0;
    virtual kplGui3dButtonProEvent& onClickedCallback() = 0;
    virtual kplGui3dButtonProEvent& onLostClickCallback() = 0;
    virtual kplGui3dButtonProEvent& onUpCallback() = 0;
    virtual kplGui3dButtonProEvent& onSelectCallback() = 0;
    virtual kplGui3dButtonProEvent& onDisableCallback() = 0;
    // While it holds a handler, the handler restyles the button instead of the button.
    virtual kplGui3dButtonProGfxEvent& onGfxStateCallback() = 0;
};
