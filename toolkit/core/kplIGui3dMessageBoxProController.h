#pragma once
// The newer message box's controller: a box with a centred message, up to four buttons
// along its lower edge, an optional line border and, behind it, a tinted selection area
// that takes the taps beside the box. It reports which button was tapped (slot 0 to 3)
// or that the area was (-1) and leaves closing to its owner. The toolkit core uses it
// for the GUI system's shared message box; the message-box widget of the panels
// implements it.
#include "engine/Color.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplAlignUtility.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <optional>
#include <string>

class kplIGui3dButtonProController;
class kplIGui3dMesh;
class kplIGui3dMessageBoxProController;

using kplGui3dMessageBoxProControllerEvent = kpl::Delegate<void(kplIGui3dMessageBoxProController* sender)>;

class kplIGui3dMessageBoxProController : public virtual kplIGui3dBaseController {
public:
    // Setting a different text rebuilds the text at once.
    virtual std::string message() const = 0;
    virtual void set_message(const std::string& message) = 0;
    // The colour of the area around the box, painted at the next Update.
    virtual engine::Color selectionAreaColor() const = 0;
    virtual void set_selectionAreaColor(const engine::Color& color) = 0;
    // The slot of the button tapped last, -1 after a tap on the area.
    virtual int lastButtonID() const = 0;
    // The button of slot `id`, clamped to 0..3.
    virtual kplIGui3dButtonProController* GetButton(int id) const = 0;
    virtual kplIGui3dMesh* selectionAreaMesh() const = 0;
    // Shows one button per enabled caption, in slots 0, 1, ... in argument order; the
    // other slots are hidden.
    virtual void SetButtons(bool enable0, const std::string& name0, bool enable1, const std::string& name1,
                            bool enable2, const std::string& name2, bool enable3, const std::string& name3) = 0;
    // Widens the box to its text; its height stays.
    virtual void ExpandFromText() = 0;
    // Sizes the box to its text (and the button row).
    virtual void FitToText() = 0;
    // Raised when the user taps the area around the box.
    virtual kplGui3dMessageBoxProControllerEvent& onSelectionAreaCallback() = 0;
    // Raised when the user taps a button.
    virtual kplGui3dMessageBoxProControllerEvent& onButtonCallback() = 0;
    virtual bool enableBorder() const = 0;
    virtual void set_enableBorder(bool enable) = 0;
    // The area's size (none: the main camera's whole view) and where it is aligned on
    // the screen (none: the centre); used by the next layout.
    virtual std::optional<engine::Vector3> selectionAreaSize() const = 0;
    virtual void set_selectionAreaSize(std::optional<engine::Vector3> size) = 0;
    virtual std::optional<kplAlignUtility::EMode> selectionAreaAlignment() const = 0;
    virtual void set_selectionAreaAlignment(std::optional<kplAlignUtility::EMode> alignment) = 0;
};
