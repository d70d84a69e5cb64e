#pragma once
// kplGui3dButtonProController: the push and toggle button of the panels, and the base
// of most other panel controls. Its item (a rounded rectangle with a box collider) has
// one centred label. The item's pointer callbacks become the button's own events, in
// this order for one tap: down, up, then clicked (or lost click when the release is
// away from the button); a press that gave a long down ends with up alone. Each event
// is raised after the button applied its look and its state change.
//
// Looks (EGfxState), from the current skin at the moment they are applied:
//   Selected     backgroundSelectedColor, text textSelectedColor   (a pressed button)
//   NotSelected  backgroundColor, text textColor                   (at rest)
//   LongDown     both at half of every channel, alpha included
//   Disable      backgroundDisabledColor, text textDisabledColor
// The resting look is Selected for a selected toggle button, else NotSelected; a button
// whose item takes no pointer events rests Disable. While onGfxStateCallback holds a
// handler, the handler is told the look instead and the button changes no colour (an
// empty handler freezes the look); every Update tells it the resting look again.
//
// The button lays itself out only on Update, on a size change and on a screen change.
// Built by onAwake (from its shell, kplGui3dButtonPro); main thread only. The press,
// toggle and look handling is the shared kplGui3dButtonBaseProController's.
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dButtonBaseProController.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;

enum class kplGui3dButtonProControllerEGfxState : std::int32_t {
    Selected = 0,
    NotSelected = 1,
    LongDown = 2,
    Disable = 3,
};
std::string ToString(kplGui3dButtonProControllerEGfxState state);

class kplGui3dButtonProController final
    : public kplGui3dButtonBaseProController<kplIGui3dButtonProController, kplGui3dButtonProControllerEGfxState,
                                             kplGui3dButtonProEvent, kplGui3dButtonProGfxEvent> {
public:
    using EGfxState = kplGui3dButtonProControllerEGfxState;

    kplGui3dButtonProController();
    ~kplGui3dButtonProController() override;

    // Builds the button on the shell's scene object: the item (on the object's box
    // collider), its handlers, the skin's background colour and texture, the label
    // "Button" 0.001 in front of the item.
    void onAwake(engine::Component* behaviour);
};
