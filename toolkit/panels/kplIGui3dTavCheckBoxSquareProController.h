#pragma once
// The square check box's controller: a tile that toggles on tap, with an icon, a caption
// in its bottom third and a check mark. onFlagValueChange is raised whenever the ticked
// state is set, by a tap or through `value`, after the state and the check mark changed.
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <string>

class IconModel;
class kplIGui3dTavCheckBoxSquareProController;

using kplGui3dTavCheckBoxSquareProControllerEvent =
    kpl::Delegate<void(kplIGui3dTavCheckBoxSquareProController* sender)>;

class kplIGui3dTavCheckBoxSquareProController : public virtual kplIGui3dBaseController {
public:
    // The ticked state; writing raises onFlagValueChange every time.
    virtual bool value() const = 0;
    virtual void set_value(bool value) = 0;
    // Whether the caption takes the bottom third; the next layout uses it.
    virtual bool enableText() const = 0;
    virtual void set_enableText(bool enableText) = 0;
    virtual kplGui3dTavCheckBoxSquareProControllerEvent& onFlagValueChange() = 0;
    // The caption's text; the tile is laid out again.
    virtual void setText(const std::string& text) = 0;
    // The icon's picture (none: the icon stays as it is).
    virtual void setIcon(const IconModel* icon) = 0;
};
