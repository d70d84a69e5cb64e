/*
 * Names the button's looks as text and builds the button on its scene object; presses, toggling
 * and looks are handled by the shared base.
 */
#include "toolkit/panels/kplGui3dButtonProController.h"

#include "engine/SceneObject.h"

using EGfxState = kplGui3dButtonProControllerEGfxState;

std::string ToString(kplGui3dButtonProControllerEGfxState state) {
    switch (state) {
    case EGfxState::Selected: return "Selected";
    case EGfxState::NotSelected: return "NotSelected";
    case EGfxState::LongDown: return "LongDown";
    case EGfxState::Disable: return "Disable";
    }
    return std::to_string(static_cast<std::int32_t>(state));
}

kplGui3dButtonProController::kplGui3dButtonProController() = default;
kplGui3dButtonProController::~kplGui3dButtonProController() = default;

void kplGui3dButtonProController::onAwake(engine::Component* behaviour) {
    // The label is placed on the object that build_item returns, so without one no label is made.
    if (engine::SceneObject* obj = build_item(behaviour)) build_label(*obj);
}
