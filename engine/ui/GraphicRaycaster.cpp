/*
 * Casts a ray through a screen pixel onto the planes of a canvas's graphics and reports a starting
 * press to the top one. Raycast brings the layout up to date first, filters the graphics from
 * cheap flags to the shape test, then sorts what is left. OnUpdate picks the pixel from touch or
 * mouse, calls Raycast and raises the events.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const {
    const Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

std::vector<GraphicHit> GraphicRaycaster::Raycast(const Vector2& pixel) const {
    std::vector<GraphicHit> hits;
    Canvas* c = canvas();
    Camera* camera = c ? c->eventCamera() : nullptr;
    if (!c || !camera || !c->isActiveAndEnabled() || !c->rectTransform()) return hits;
    const Rect area = camera->pixelRect();
    // The upper edges are exclusive, so neighbouring camera rectangles don't both take a pixel: a
    // width of 800 from 0 accepts 799 and rejects 800.
    if (pixel.x < area.xMin() || pixel.x >= area.xMax() || pixel.y < area.yMin() || pixel.y >= area.yMax()) return hits;
    c->UpdateLayout(); // hit what the current layout draws
    const Ray ray = camera->ScreenPointToRay({pixel.x, pixel.y, 0});
    const Vector3 cameraForward = camera->sceneObject()->transform().forward();
    const Transform& canvasTransform = c->sceneObject()->transform();
    const Rect canvasRect = c->rectTransform()->rect();

    std::vector<std::pair<GraphicHit, std::size_t>> found;
    const std::vector<Graphic*> graphics = c->sceneObject()->GetComponentsInChildren<Graphic>();
    for (std::size_t order = 0; order < graphics.size(); ++order) {
        Graphic* g = graphics[order];
        if (!g->raycastTarget() || !g->isActiveAndEnabled() || g->isDestroyRequested()) continue;
        if (g->visibleAlpha() <= 0 || !camera->DrawsLayer(g->sceneObject()->layer())) continue;
        const Transform& t = g->sceneObject()->transform();
        const Vector3 normal = t.forward();
        // A graphic faces the camera when its forward axis points the same way as the camera's,
        // away from the viewer; a negative product means its back is seen.
        if (m_ignoreReversedGraphics && Vector3::Dot(normal, cameraForward) < 0) continue;
        const float facing = Vector3::Dot(ray.direction, normal);
        if (std::fabs(facing) < 1e-8f) continue; // the ray runs along the plane
        // Solves the ray against the plane through the graphic's position. A ray from z = -10
        // along (0, 0, 1) meets a plane at z = 0 with the same normal at 10 / 1 = 10.
        const float distance = Vector3::Dot(t.position() - ray.origin, normal) / facing;
        // The plane lies behind the ray's origin.
        if (distance < 0) continue;
        const Vector3 world = ray.GetPoint(distance);
        // The bounds are tested in the canvas's own space, so a rotated or scaled canvas still
        // clips by its rectangle.
        const Vector3 onCanvas = canvasTransform.InverseTransformPoint(world);
        if (onCanvas.x < canvasRect.xMin() || onCanvas.x > canvasRect.xMax() || onCanvas.y < canvasRect.yMin() ||
            onCanvas.y > canvasRect.yMax())
            continue;
        const Vector3 local = t.InverseTransformPoint(world);
        GraphicHit hit;
        if (!g->HitTest({local.x, local.y}, hit.index)) continue;
        hit.graphic = g;
        hit.worldPosition = world;
        hit.localPosition = {local.x, local.y};
        hit.distance = distance;
        // The place in the list is kept to settle ties between graphics on one plane.
        found.emplace_back(hit, order);
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        // Distances up to 1e-6 apart count as equal, since rounding can separate graphics lying on
        // one plane; the one later in the list then goes first.
        if (std::fabs(a.first.distance - b.first.distance) > 1e-6f) return a.first.distance < b.first.distance;
        return a.second > b.second;
    });
    for (auto& f : found) hits.push_back(f.first);
    return hits;
}

void GraphicRaycaster::OnUpdate() {
    Vector2 pixel;
    bool pressed = false;
    // While there is any touch the mouse isn't asked, even when the first touch began in an
    // earlier frame.
    if (Input::touchCount() > 0) {
        const Touch t = Input::GetTouch(0);
        pressed = t.phase == TouchPhase::Began;
        pixel = t.position;
    } else if (Input::GetMouseButtonDown(0)) {
        pressed = true;
        const Vector3 m = Input::mousePosition();
        pixel = {m.x, m.y};
    }
    if (!pressed) return;
    const std::vector<GraphicHit> hits = Raycast(pixel);
    if (hits.empty()) return;
    const GraphicHit top = hits.front();
    // The ray-caster's own listeners run first and may destroy the graphic, so it is held by a
    // handle and looked up again before its own event is raised.
    Handle<Graphic> graphic(top.graphic);
    m_onPointerDown(top);
    if (Graphic* g = graphic.get(); g && !g->isDestroyRequested()) g->onPointerDown()(top);
}

} // namespace engine
