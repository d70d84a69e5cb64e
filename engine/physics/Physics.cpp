#include "engine/physics/Physics.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace engine {

SceneObject* RaycastHit::sceneObject() const { return collider ? collider->sceneObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->sceneObject()->transform() : nullptr; }

bool Physics::RaycastCollider(const Collider& c, const Ray& ray, RaycastHit& hit, float maxDistance) {
    if (!c.sceneObject()) return false;
    return c.Raycast(Ray(ray.origin, ray.direction), hit, maxDistance);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    if (!World::hasCurrent()) return hits;
    Ray r(ray.origin, ray.direction); // normalised direction
    if (r.direction == Vector3::zero()) return hits;
    for (Collider* c : World::current().activeColliders()) {
        if (c->isDestroyRequested() || !c->isActiveAndEnabled()) continue;
        int layer = c->sceneObject()->layer();
        if ((static_cast<unsigned>(layerMask) & (1u << static_cast<unsigned>(layer))) == 0) continue;
        RaycastHit h;
        if (RaycastCollider(*c, r, h, maxDistance)) hits.push_back(h);
    }
    // Nearest first; at one distance the older collider first.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->serial() < b.collider->serial();
    });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    auto hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) {
        hit = RaycastHit{};
        return false;
    }
    hit = hits.front();
    return true;
}

namespace {
bool CameraRay(const Camera& camera, const Vector2& pixel, Ray& ray) {
    if (!camera.isActiveAndEnabled()) return false;
    Rect r = camera.pixelRect();
    if (!(pixel.x >= r.xMin() && pixel.x < r.xMax() && pixel.y >= r.yMin() && pixel.y < r.yMax())) return false;
    ray = camera.ScreenPointToRay(Vector3(pixel.x, pixel.y, 0));
    return true;
}
} // namespace

bool Physics::RaycastFromCamera(const Camera& camera, const Vector2& pixel, RaycastHit& hit) {
    Ray ray;
    if (!CameraRay(camera, pixel, ray)) {
        hit = RaycastHit{};
        return false;
    }
    return Raycast(ray, hit, kInfinity, camera.cullingMask());
}

std::vector<RaycastHit> Physics::RaycastAllFromCamera(const Camera& camera, const Vector2& pixel) {
    Ray ray;
    if (!CameraRay(camera, pixel, ray)) return {};
    return RaycastAll(ray, kInfinity, camera.cullingMask());
}

} // namespace engine
