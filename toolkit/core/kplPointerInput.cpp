/*
 * Answers what the pointer is doing and which object it holds, each through a replaceable
 * function. Current and CurrentObject look up the installed source on each call and fall back to
 * the HID manager or the selection manager when it is empty.
 */
#include "toolkit/core/kplPointerInput.h"

#include "engine/input/Input.h"
#include "toolkit/core/kplHIDManager.h"
#include "toolkit/core/kplSelectionManager.h"
#include "toolkit/core/kplSystem.h"

namespace {

kplPointerInput::Source& Installed() {
    // A static inside the function is built on first use, so a source can be installed even while
    // other globals are still being initialised.
    static kplPointerInput::Source source;
    return source;
}

// The HID manager's merged pointer of the frame, with the engine's first two touches
// and the right mouse button.
kplPointerInput FromHid() {
    using engine::Input;
    kplPointerInput p;
    p.touchCount = kplHIDManager::touchCount();
    p.position = kplHIDManager::position();
    p.deltaPosition = kplHIDManager::deltaPosition();
    p.tapCount = kplHIDManager::tapCount();
    // The engine's own touch count is tested because the merged count can be 1 for a mouse button
    // with no touch to read; touch0 then keeps its default.
    if (Input::touchCount() > 0) p.touch0 = Input::GetTouch(0).position;
    if (Input::touchCount() > 1) p.touch1 = Input::GetTouch(1).position;
    p.rightButton = Input::GetMouseButton(1);
    p.isTouch = kpl::Stage::kplSystem::isTouch();
    return p;
}

kplPointerInput::CurrentObjectSource& CurrentObjectInstalled() {
    static kplPointerInput::CurrentObjectSource source;
    return source;
}

} // namespace

engine::SceneObject* kplPointerInput::CurrentObject(const kplSelectionManager* manager,
                                                    engine::SceneObject* objectOver) {
    const CurrentObjectSource& s = CurrentObjectInstalled();
    // An installed source decides alone; objectOver is not consulted.
    if (s) return s(manager);
    return manager ? manager->kplCurrentObject() : objectOver;
}

void kplPointerInput::set_currentObjectSource(CurrentObjectSource source) {
    CurrentObjectInstalled() = std::move(source);
}

kplPointerInput kplPointerInput::Current() {
    const Source& s = Installed();
    return s ? s() : FromHid();
}

void kplPointerInput::set_source(Source source) { Installed() = std::move(source); }
