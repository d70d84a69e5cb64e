/*
 * Each layout pass lets a scaler on the object set the scale factor, places the rectangles from
 * the canvas down, then rebuilds the graphics that ask for it. The order matters: a rebuild uses
 * the scale factor and follows the placing of the rectangles. The size of a pixel comes from the
 * event camera and is 0 without one.
 */
#include "engine/ui/Canvas.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

namespace {

// Parents before children, so that each rectangle is placed inside its laid-out parent.
void LayOut(SceneObject& o) {
    if (auto* r = o.GetComponent<RectTransform>()) r->ApplyLayout();
    for (std::size_t i = 0; i < o.transform().childCount(); ++i) LayOut(o.transform().GetChild(i)->sceneObject());
}

} // namespace

void Canvas::OnCreate() {
    RectTransform* r = GetComponent<RectTransform>();
    if (!r) r = sceneObject()->AddComponent<RectTransform>();
    m_rect = r;
}

void Canvas::set_worldCamera(Camera* camera) { m_worldCamera = camera; }

// NaN fails the comparison and infinity the finite test, so both end at 1e-6, as zero and negative
// factors do.
void Canvas::set_scaleFactor(float s) { m_scaleFactor = s > 1e-6f && std::isfinite(s) ? s : 1e-6f; }

Camera* Canvas::eventCamera() const {
    if (Camera* c = m_worldCamera.get()) return c;
    const int layer = sceneObject()->layer();
    Camera *best = nullptr, *bestOnScreen = nullptr;
    for (Camera* c : Camera::allCameras()) // by depth, highest last
        if (&c->sceneObject()->world() == &sceneObject()->world() && c->DrawsLayer(layer)) {
            best = c;
            if (!c->targetTexture()) bestOnScreen = c;
        }
    return bestOnScreen ? bestOnScreen : best;
}

float Canvas::worldUnitsPerPixel() const {
    const Camera* cam = eventCamera();
    if (!cam) return 0;
    const Vector3 s = cam->WorldToScreenPoint(sceneObject()->transform().position());
    // Both points keep the depth s.z, so their distance is one pixel's height at the canvas's
    // position.
    const Vector3 a = cam->ScreenToWorldPoint(s), b = cam->ScreenToWorldPoint({s.x, s.y + 1, s.z});
    return Vector3::Distance(a, b);
}

void Canvas::UpdateLayout() {
    if (auto* scaler = GetComponent<CanvasScaler>()) scaler->Apply(*this);
    LayOut(*sceneObject());
    const float perPixel = worldUnitsPerPixel() * m_scaleFactor;
    for (Graphic* g : sceneObject()->GetComponentsInChildren<Graphic>()) {
        // Divides out the object's own scale, mirrored or not: 0.01 world units per pixel at a y
        // scale of 0.5 make 0.02 local units. A scale near zero gives 0 instead of a huge
        // quotient.
        const float scale = std::fabs(g->sceneObject()->transform().lossyScale().y);
        const float local = scale > 1e-12f ? perPixel / scale : 0.0f;
        if (g->NeedsRebuild(local)) g->Rebuild(local);
    }
}

void Canvas::ForceUpdateCanvases() {
    if (!World::hasCurrent()) return;
    for (Canvas* c : World::current().FindComponents<Canvas>()) c->UpdateLayout();
}

} // namespace engine
