#include "toolkit/panels/kplGui3dDeviceInputProController.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

namespace {

bool Is(const engine::Touch& t, TouchPhase phase) { return t.phase == phase; }
bool Either(const std::vector<engine::Touch>& t, TouchPhase phase) { return Is(t[0], phase) || Is(t[1], phase); }
bool AllThreeMoved(const std::vector<engine::Touch>& t) {
    return Is(t[0], TouchPhase::Moved) && Is(t[1], TouchPhase::Moved) && Is(t[2], TouchPhase::Moved);
}
Vector2 Sum(const std::vector<engine::Touch>& t) {
    return t[0].deltaPosition + t[1].deltaPosition + t[2].deltaPosition;
}
Vector2 Mean(const engine::Touch& a, const engine::Touch& b) { return (a.deltaPosition + b.deltaPosition) * 0.5f; }

} // namespace

kplGui3dDeviceInputProController::kplGui3dDeviceInputProController() : m_clickBeginTime(now()) {}
kplGui3dDeviceInputProController::~kplGui3dDeviceInputProController() = default;

std::chrono::steady_clock::time_point kplGui3dDeviceInputProController::now() const {
    const engine::Component* behaviour = m_behaviour.get();
    const engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    return (obj ? obj->world() : engine::World::current()).clock().Now();
}

void kplGui3dDeviceInputProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;

    m_baseItem =
        kplGui3dPanelParts::CreateItem(*obj, this, {.label = &m_textItem, .layout = [this] { update_presentation(); }});

    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = m_baseItem->mesh(); mesh && skin) {
        mesh->set_color(skin->backgroundColor());
        mesh->set_texture(skin->backgroundTexture());
    }

    if (kplSelectionCallbacks* callbacks = m_baseItem->selectionCallbacks()) {
        callbacks->set_lostClickIfDragged(true);
        callbacks->onClickedCallback() += [this](const auto&) { onClick(); };
    }

    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "", -0.001f);
    m_zHeight = -0.001f;
}

void kplGui3dDeviceInputProController::onDestroy() {
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dDeviceInputProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dDeviceInputProController::text() const { return m_textItem.get(); }

void kplGui3dDeviceInputProController::update_presentation() {
    if (!m_baseItem || !m_textItem) return;
    m_textItem->set_containerSize(m_baseItem->size());
    m_textItem->Update();
}

void kplGui3dDeviceInputProController::onUpdate() {
    const std::vector<engine::Touch>& touches = engine::Input::touches();
    if (m_eMode == EMode::Standard)
        standard(touches);
    else if (m_eMode == EMode::TrackPad)
        track_pad(touches);
}

void kplGui3dDeviceInputProController::standard(const std::vector<engine::Touch>& t) {
    switch (t.size()) {
    case 3:
        if (AllThreeMoved(t)) raise("[DeviceInput][onMouseScroll]", m_onMouseScrollCallback, t[0].position, Sum(t));
        break;
    case 2:
        if (Either(t, TouchPhase::Began))
            raise("[DeviceInput][onMouseLeftDown]", m_onMouseDownCallback, t[0].position, t[0].deltaPosition);
        else if (Either(t, TouchPhase::Ended))
            raise("[DeviceInput][onMouseLeftUp]", m_onMouseUpCallback, t[0].position, t[0].deltaPosition);
        if (Either(t, TouchPhase::Moved))
            raise("[DeviceInput][onMouseDrag]", m_onMouseDragCallback, t[0].position, Mean(t[0], t[1]));
        break;
    case 1:
        if (Is(t[0], TouchPhase::Moved)) {
            raise("[DeviceInput][onMouseLeftUp]", m_onMouseUpCallback, t[0].position, t[0].deltaPosition);
            raise("[DeviceInput][onMouseMove]", m_onMouseMoveCallback, t[0].position, t[0].deltaPosition);
        }
        break;
    default: break;
    }
}

void kplGui3dDeviceInputProController::track_pad(const std::vector<engine::Touch>& t) {
    switch (t.size()) {
    case 0: m_trakState = 0; break;
    case 1: {
        const engine::Touch& touch = t[0];
        if (Is(touch, TouchPhase::Began)) {
            m_clickBeginTime = now();
        } else if (Is(touch, TouchPhase::Moved)) {
            if (now() - m_clickBeginTime >= kLongTouchTime) m_trakState |= kLongTouch;
            raise("[DeviceInput][onMouseMove]", m_onMouseMoveCallback, touch.position, touch.deltaPosition);
        } else if (Is(touch, TouchPhase::Ended)) {
            if (m_trakState & kLongTouch)
                raise("[DeviceInput][onMouseLeftUp]", m_onMouseUpCallback, touch.position, touch.deltaPosition);
            else
                raise("[DeviceInput][onMouseLeftClick]", m_onMouseLeftClickCallback, touch.position,
                      touch.deltaPosition);
            m_trakState &= ~kLongTouch;
        }
        break;
    }
    case 2: {
        if (Either(t, TouchPhase::Began)) {
            if (!(m_trakState & kTwoFingerDown))
                raise("[DeviceInput][onMouseLeftDown]", m_onMouseDownCallback, t[0].position, t[0].deltaPosition);
            m_trakState |= kTwoFingerDown;
        } else if (Is(t[0], TouchPhase::Ended) && Is(t[1], TouchPhase::Ended)) {
            raise("[DeviceInput][onMouseLeftUp]", m_onMouseUpCallback, t[0].position, t[0].deltaPosition);
            m_trakState &= ~kTwoFingerDown;
        }
        if (Either(t, TouchPhase::Moved))
            raise("[DeviceInput][onMouseDrag]", m_onMouseDragCallback, t[0].position, Mean(t[0], t[1]));
        // one right click per double tap: in the frame in which a tap count reaches 2
        const bool doubleTap = t[0].tapCount >= 2 || t[1].tapCount >= 2;
        if (doubleTap && !(m_trakState & kRightClickReported)) {
            const engine::Touch& at = t[0].tapCount >= 2 ? t[0] : t[1];
            raise("[DeviceInput][onMouseRightClick]", m_onMouseRightClickCallback, at.position, at.deltaPosition);
        }
        if (doubleTap)
            m_trakState |= kRightClickReported;
        else
            m_trakState &= ~kRightClickReported;
        break;
    }
    case 3:
        if (AllThreeMoved(t)) raise("[DeviceInput][onMouseScroll]", m_onMouseScrollCallback, t[0].position, Sum(t));
        break;
    default: break;
    }
}

void kplGui3dDeviceInputProController::onClick() {
    if (m_eMode != EMode::Standard) return;
    kpl::Console::WriteLine("[DeviceInput][onMouseLeftClick]");
    m_onMouseLeftClickCallback(this, Vector2{0, 0}, Vector2{0, 0});
}

bool kplGui3dDeviceInputProController::hits_pad(Vector2 position) {
    m_hitInfo = {};
    kplIGui3dOrthogonalCameraProController* main = kpl::Stage::Gui::System::mainCamera();
    engine::Camera* camera = main ? main->camera() : nullptr;
    if (!camera || !m_baseItem) return false;
    if (!engine::Physics::RaycastFromCamera(*camera, position, m_hitInfo)) return false;
    return m_hitInfo.sceneObject() && m_hitInfo.sceneObject() == m_baseItem->gameObject();
}

void kplGui3dDeviceInputProController::raise(const char* line, kplGui3dDeviceInputProEvent& event, Vector2 position,
                                             Vector2 delta) {
    if (!hits_pad(position)) return;
    kpl::Console::WriteLine(line);
    event(this, position, delta);
}
