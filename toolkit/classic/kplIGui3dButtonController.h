#pragma once
// kplIGui3dButtonController: the classic button (see kplGui3dButtonController), the
// pressable element every classic control and login form is built from. Its text mesh
// is the caption.
//
// The selected flag and the two pictures are plain stores: they show after Update. The
// four callbacks are multicast and held in properties: an owner adds its handler to
// what is there (`+=`); assigning replaces every handler; Clear removes them all.
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <memory>

namespace engine {
class Texture2D;
}

class kplIGui3dButtonController;

// Each receives the button that raised the event.
using kplButtonOnDownCallback = kpl::Delegate<void(kplIGui3dButtonController* oBtn)>;
using kplButtonOnUpCallback = kpl::Delegate<void(kplIGui3dButtonController* oBtn)>;
using kplButtonOnLostCallback = kpl::Delegate<void(kplIGui3dButtonController* oBtn)>;
using kplButtonOnClickedCallback = kpl::Delegate<void(kplIGui3dButtonController* oBtn)>;

class kplIGui3dButtonController : public kplIGui3dBaseController {
public:
    ~kplIGui3dButtonController() override = default;

    virtual bool selected() const = 0;
    virtual void set_selected(bool value) = 0;
    // The picture of the normal state (none allowed).
    virtual std::shared_ptr<engine::Texture2D> texture() const = 0;
    virtual void set_texture(std::shared_ptr<engine::Texture2D> texture) = 0;
    // The picture of the selected state (none allowed: the mesh then keeps its picture).
    virtual std::shared_ptr<engine::Texture2D> textureSelected() const = 0;
    virtual void set_textureSelected(std::shared_ptr<engine::Texture2D> texture) = 0;
    // A press began over the button (once per press).
    virtual kplButtonOnDownCallback& onDownCallback() = 0;
    // That press ended, wherever the pointer is; always the first release event.
    virtual kplButtonOnUpCallback& onUpCallback() = 0;
    // Right after Up, when the press ended away from the button.
    virtual kplButtonOnLostCallback& onLostCallback() = 0;
    // Right after Up, when the press ended over the button, within the pixel tolerance
    // of where it went down and not turned into a long press.
    virtual kplButtonOnClickedCallback& onClickedCallback() = 0;
};
