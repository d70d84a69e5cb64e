/*
 * Fits a background image to what the camera shows and keeps the view's measures for others to
 * read. onAwake finds the camera, hangs the image under it and connects one screen event; after
 * that the event, Update and SetBackgroundArea lead to onScreenChanged, which measures the view
 * first and then sizes and places the image from the result. Camera and image may be null, so they
 * are tested before use.
 */
#include "toolkit/core/kplGui3dOrthogonalCameraProController.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/core/Factory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplAlignUtility.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplSystem.h"

#include <algorithm>

using engine::Vector2;
using engine::Vector3;

kplGui3dOrthogonalCameraProController::~kplGui3dOrthogonalCameraProController() { detach(); }

void kplGui3dOrthogonalCameraProController::onAwake(engine::Component* behaviour) {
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
        // One unit in front of the far plane, so the image is not clipped: a far distance of 100
        // gives a local depth of 99.
        t->set_localPosition({p.x, p.y, cam->farClipPlane() - 1});
        if (kplIGui3dMeshText* label = bg->text()) label->set_text("");
        m_backgroundScreenConnection =
            item->onScreenChangedCallback().Connect([this](float w, float h) { onScreenChanged(w, h); });
        bg->Update();
    } else {
        // Without a background the view still follows the screen.
        m_screenConnection =
            kpl::Stage::kplSystem::onScreenChangedCallback().Connect([this] { onScreenChanged(0, 0); });
    }
    onScreenChanged(0, 0);
}

void kplGui3dOrthogonalCameraProController::Update() { onScreenChanged(0, 0); }

void kplGui3dOrthogonalCameraProController::onScreenChanged(float, float) {
    engine::Camera* cam = m_camera.get();
    if (!cam) return;
    m_worldViewMin = cam->ViewportToWorldPoint({0, 0, 0});
    m_worldViewMax = cam->ViewportToWorldPoint({1, 1, 0});
    m_worldViewDelta = m_worldViewMax - m_worldViewMin;
    const int w = kpl::Stage::kplSystem::width(), h = kpl::Stage::kplSystem::height();
    // No screen yet (0 pixels): no pixel size rather than a division by zero.
    m_pixelSize = Vector2(w > 0 ? m_worldViewDelta.x / static_cast<float>(w) : 0.0f,
                          h > 0 ? m_worldViewDelta.y / static_cast<float>(h) : 0.0f);
    m_worldViewDelta.z = 0;
    kplIGui3dImageProController* bg = m_background.get();
    kplIGui3dItem* item = bg ? bg->item() : nullptr;
    if (!item) return;
    if (kplIGui3dMesh* mesh = item->mesh()) {
        // The world width of one pixel is added to a scale of 1: a view 4 units wide on 2000
        // pixels gives 1.002 on the three axes.
        const float s = 1 + m_pixelSize.x;
        mesh->set_scale({s, s, s});
    }
    // sized first, so the alignment places the area's own bounds
    const float areaW = m_backgroundArea.x > 0 ? std::min(m_backgroundArea.x, m_worldViewDelta.x) : m_worldViewDelta.x;
    // A side of 0 takes the full view and a longer one is cut to it: in a view of 3.5 by 2, an
    // area of (1, 0) becomes 1 by 2 and (5, 1) becomes 3.5 by 1.
    const float areaH = m_backgroundArea.y > 0 ? std::min(m_backgroundArea.y, m_worldViewDelta.y) : m_worldViewDelta.y;
    item->set_size({areaW, areaH, 0});
    engine::Transform* t = item->transform();
    const Vector3 p = t->localPosition();
    t->set_localPosition({p.x, p.y, cam->farClipPlane() - 1});
    t->set_position(kplAlignUtility::ObjectBoundsToScreen(m_backgroundAlignment, *cam, t->position(), item->bounds()));
}

void kplGui3dOrthogonalCameraProController::SetBackgroundArea(engine::Vector2 size, kplAlignUtility::EMode mode) {
    // Negative sides become 0, which onScreenChanged reads as the full view.
    m_backgroundArea = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
    m_backgroundAlignment = mode;
    onScreenChanged(0, 0);
}

void kplGui3dOrthogonalCameraProController::onDestroy() { detach(); }

// The connected lambdas hold a bare this, so they must be let go before the controller is gone.
// The destructor calls this too, for a controller that had no onDestroy.
void kplGui3dOrthogonalCameraProController::detach() {
    m_backgroundScreenConnection.Reset();
    m_screenConnection.Reset();
}
