/*
 * Spreads a background image over the far plane and turns the pointer events it receives into
 * camera motion. onAwake builds the chain: the image's selection data goes to the manipulator's
 * Parse, and the manipulator's callbacks come back to the handlers here, which start or stop the
 * component's routines. onScreenChanged keeps the image on the far plane for the camera's present
 * pose and lens. The handlers that run routines do nothing while animateGesture is off.
 */
#include "toolkit/core/kplGui3dPerspectiveCameraProController.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dPerspectiveCameraPro.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplSelectable.h"
#include "toolkit/core/kplSystem.h"

#include <cmath>

using engine::Vector3;
using Manip = kplPerspectiveCameraManipulatorCallbacks;

kplGui3dPerspectiveCameraProController::~kplGui3dPerspectiveCameraProController() { detach(); }

float kplGui3dPerspectiveCameraProController::aspectRatio() const {
    engine::Camera* cam = m_camera.get();
    return cam ? cam->aspect() : 0.0f;
}

void kplGui3dPerspectiveCameraProController::onAwake(kplGui3dPerspectiveCameraPro* behaviour) {
    m_behaviour = behaviour;
    m_camera = behaviour ? behaviour->sceneObject()->GetComponent<engine::Camera>() : nullptr;
    engine::Camera* cam = m_camera.get();

    m_background = kpl::Stage::Gui::System::CreateImageRef();
    kplIGui3dImageProController* bg = m_background.get();
    kplIGui3dItem* item = bg ? bg->item() : nullptr;
    if (item && cam) {
        item->set_layer(cam->sceneObject()->layer());
        item->set_name("_background");
        engine::Transform* t = item->transform();
        t->SetParent(&cam->transform(), false);
        const Vector3 p = t->localPosition();
        // A first place only: onScreenChanged at the end of onAwake moves the image to the corner
        // it computes.
        t->set_localPosition({p.x, p.y, cam->farClipPlane() - 1});
        if (kplIGui3dMeshText* label = bg->text()) label->set_text("");
        m_backgroundScreenConnection =
            item->onScreenChangedCallback().Connect([this](float w, float h) { onScreenChanged(w, h); });
        bg->Update();
    } else {
        m_screenConnection =
            kpl::Stage::kplSystem::onScreenChangedCallback().Connect([this] { onScreenChanged(0, 0); });
    }

    // Created even when there is no image or camera, so the dereference below holds and
    // manipulatorCallbacks() is not null after onAwake.
    m_manipulatorCallbacks = std::make_unique<Manip>(item ? item->gameObject() : nullptr, cam);
    if (kplSelectable* selectable = item ? item->selectable() : nullptr) {
        m_selectionConnection =
            selectable->onSelectionCallBack().Connect([this](const kplSelectionManager::SelectionDataPtr& d) {
                if (m_manipulatorCallbacks) m_manipulatorCallbacks->Parse(d);
            });
    }
    Manip& m = *m_manipulatorCallbacks;
    // These bindings have no connection object to reset in detach. The manipulator that holds them
    // is owned by this controller and goes with it.
    m.onStartCallback() += kpl::Bind(this, &kplGui3dPerspectiveCameraProController::onManipulatorStart);
    m.onEndCallback() += kpl::Bind(this, &kplGui3dPerspectiveCameraProController::onManipulatorEnd);
    m.onTapCallback() += kpl::Bind(this, &kplGui3dPerspectiveCameraProController::onManipulatorTap);
    m.onManipulateCallback() += kpl::Bind(this, &kplGui3dPerspectiveCameraProController::onManipulatorManipulate);
    m.onGestureCallback() += kpl::Bind(this, &kplGui3dPerspectiveCameraProController::onMainupulatorGesture);

    onScreenChanged(0, 0);
}

void kplGui3dPerspectiveCameraProController::Update() { onScreenChanged(0, 0); }

void kplGui3dPerspectiveCameraProController::onScreenChanged(float, float) {
    engine::Camera* cam = m_camera.get();
    if (!cam) return;
    const float f = cam->farClipPlane();
    // World positions of two opposite corners of the far plane. They follow the camera's rotation,
    // so a component of the minimum can be larger than that of the maximum and the delta can be
    // negative.
    m_worldViewMin = cam->ViewportToWorldPoint({0, 0, f});
    m_worldViewMax = cam->ViewportToWorldPoint({1, 1, f});
    m_worldViewDelta = m_worldViewMax - m_worldViewMin;
    // The height of the view at distance f is twice f times the tangent of half the angle: 60
    // degrees and a far plane at 100 give about 115.5, and an aspect of 2 then gives a width of
    // about 231.
    const float h = 2.0f * std::tan(cam->fieldOfView() * 0.017453292f * 0.5f) * f;
    const float w = h * cam->aspect();
    const engine::Transform& t = cam->transform();
    // Top left corner of that rectangle: forward to the far plane, half the width left, half the
    // height up. The image's position is set to this point, not to the centre.
    const Vector3 corner = t.position() + t.forward() * f - t.right() * (w / 2) + t.up() * (h / 2);
    kplIGui3dImageProController* bg = m_background.get();
    if (kplIGui3dItem* item = bg ? bg->item() : nullptr) {
        item->set_size({w, h, 0});
        item->transform()->set_position(corner);
    }
}

void kplGui3dPerspectiveCameraProController::onManipulatorStart(Manip*) {
    if (!m_animateGesture) return;
    // A new touch ends a running coast or pose reset, which would otherwise go on moving the
    // camera against the finger.
    if (auto* b = m_behaviour.get()) b->StopAllRoutines();
}

void kplGui3dPerspectiveCameraProController::onManipulatorEnd(Manip* sender) {
    if (!m_animateGesture || !sender) return;
    // The last orbit step of the drag becomes the starting speed of the coast.
    if (auto* b = m_behaviour.get()) b->StartRoutine("co_release_orbit", b->co_release_orbit(sender->deltaOrbit()));
}

void kplGui3dPerspectiveCameraProController::onManipulatorTap(Manip*, int count) {
    // Just a count of two resets the pose; a third tap, reported as 3, does not start it again.
    if (!m_animateGesture || count != 2) return;
    if (auto* b = m_behaviour.get()) b->StartRoutine("co_reset_pose", b->co_reset_pose());
}

void kplGui3dPerspectiveCameraProController::onDestroy() { detach(); }

// Ends the events that reach this object through a captured this. Background and manipulator stay
// until the members are destroyed.
void kplGui3dPerspectiveCameraProController::detach() {
    m_backgroundScreenConnection.Reset();
    m_screenConnection.Reset();
    m_selectionConnection.Reset();
}
