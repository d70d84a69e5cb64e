/*
 * Ties a background widget to the view of the camera on the same object. OnCreate finds the
 * camera, creates the background, parents it to the camera and subscribes to one screen event,
 * either the background's own or the global one. Each event leads to kplOnScreenChanged, which
 * measures the view again before it moves and sizes the background, since the size comes from that
 * measurement.
 */
#include "toolkit/classic/kplGui3dOrthogonalCamera.h"

#include "core/Console.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplAlignUtility.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/core/kplSystem.h"

#include <exception>

using engine::Vector3;

kplGui3dOrthogonalCamera::~kplGui3dOrthogonalCamera() = default;

void kplGui3dOrthogonalCamera::OnCreate() {
    m_camera = GetComponent<engine::Camera>();
    engine::Camera* cam = m_camera.get();
    if (!cam) {
        kpl::Console::WriteLine("kplGui3dOrthogonalCamera: \"" + sceneObject()->name() +
                                "\" carries no camera; no view and no background");
    } else {
        // A failure to create the background is logged and not passed on; m_bg stays empty and the
        // code below takes the global event instead.
        try {
            const kplGui3dSystem::Widget bg = kplGui3dSystem::Create3dBackground();
            m_bg = kplControllerRef<kplIGui3dBaseController>(bg.controller, bg.component);
        } catch (const std::exception& e) {
            kpl::Console::WriteLine(std::string("kplGui3dOrthogonalCamera: no background: ") + e.what());
        }
    }
    kplIGui3dItem* item = m_bg ? m_bg->item() : nullptr;
    if (item && cam) {
        engine::Transform* t = item->transform();
        // Parenting comes first because the local position set below must be relative to the
        // camera. With a far plane at 100 the background sits at z = 99, so it is not clipped.
        t->SetParent(&cam->transform(), false);
        const Vector3 p = t->localPosition();
        t->set_localPosition({p.x, p.y, cam->farClipPlane() - 1});
        if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_color({1, 1, 1, 1});
        // The connections are kept in members because their handlers capture this.
        m_screenConnection =
            item->onScreenChangedCallback().Connect([this](float w, float h) { kplOnScreenChanged(w, h); });
        if (kplSelectionCallbacks* callbacks = item->selectionCallbacks()) {
            m_focusConnection = callbacks->onFocusCallback().Connect(
                [this](const kplSelectionManager::SelectionDataPtr& d) { kplOnFocus(d); });
            m_lostFocusConnection = callbacks->onLostFocusCallback().Connect(
                [this](const kplSelectionManager::SelectionDataPtr& d) { kplOnLostFocus(d); });
        }
    } else {
        // The global event brings no size; the zeros are placeholders that kplOnScreenChanged
        // ignores.
        m_screenConnection =
            kpl::Stage::kplSystem::onScreenChangedCallback().Connect([this] { kplOnScreenChanged(0, 0); });
    }
    measure_view();
}

// An unrotated orthographic camera at the origin showing 20 x 10 units gives min (-10, -5), max
// (10, 5) and delta (20, 10). Without a camera the previous values stay.
void kplGui3dOrthogonalCamera::measure_view() {
    engine::Camera* cam = m_camera.get();
    if (!cam) return;
    m_worldViewMin = cam->ViewportToWorldPoint({0, 0, 0});
    m_worldViewMax = cam->ViewportToWorldPoint({1, 1, 0});
    m_worldViewDelta = m_worldViewMax - m_worldViewMin;
}

void kplGui3dOrthogonalCamera::kplOnScreenChanged(float, float) {
    measure_view();
    kplIGui3dItem* item = m_bg ? m_bg->item() : nullptr;
    if (item && m_camera) {
        engine::Transform* t = item->transform();
        auto* collider = item->gameObject()->GetComponent<engine::BoxCollider>();
        // The collider's bounds are preferred; the item's own bounds serve when it has no
        // collider.
        const engine::Bounds bounds = collider ? collider->bounds() : item->bounds();
        t->set_position(
            kplAlignUtility::ObjectBoundsToScreen(kplAlignUtility::EMode::TopLeft, *this, t->position(), bounds));
    }
    // The corners of a tilted camera's view can differ in z. The background is flat, so depth is
    // dropped, and kplCameraWorldViewDelta also returns z = 0 from here on.
    m_worldViewDelta.z = 0;
    if (item) item->set_size({m_worldViewDelta.x, m_worldViewDelta.y, 0});
}

engine::Vector3 kplGui3dOrthogonalCamera::kplScreenToViewportPoint(const engine::Vector2& pixel) const {
    const engine::Camera* cam = m_camera.get();
    // Without a camera the result is the zero vector, with no error raised.
    return cam ? cam->ScreenToViewportPoint({pixel.x, pixel.y, cam->nearClipPlane()}) : Vector3{};
}

engine::Vector3 kplGui3dOrthogonalCamera::kplScreenToWorldPoint(const engine::Vector2& pixel) const {
    const engine::Camera* cam = m_camera.get();
    // The near distance is passed as depth, so the world point lies on the near clip plane.
    return cam ? cam->ScreenToWorldPoint({pixel.x, pixel.y, cam->nearClipPlane()}) : Vector3{};
}

void kplGui3dOrthogonalCamera::kplOnFocus(const kplSelectionManager::SelectionDataPtr&) {}

void kplGui3dOrthogonalCamera::kplOnLostFocus(const kplSelectionManager::SelectionDataPtr&) {}
