#include "engine/physics/Physics.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace engine {

SceneObject* RaycastHit::sceneObject() const { return collider ? collider->sceneObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->sceneObject()->transform() : nullptr; }

bool Physics::RaycastCollider(const BoxCollider& c, const Ray& ray, RaycastHit& hit, float maxDistance) {
    Matrix4x4 toWorld = c.sceneObject()->transform().localToWorldMatrix();
    Matrix4x4 toLocal = toWorld.inverse();
    if (toLocal == Matrix4x4::zero()) return false; // a scale of 0 leaves nothing to hit
    Vector3 o = toLocal.MultiplyPoint3x4(ray.origin);
    Vector3 d = toLocal.MultiplyVector(ray.direction);
    Vector3 h = c.size() * 0.5f;
    Vector3 mn = c.center() - Vector3(std::fabs(h.x), std::fabs(h.y), std::fabs(h.z));
    Vector3 mx = c.center() + Vector3(std::fabs(h.x), std::fabs(h.y), std::fabs(h.z));
    float tNear = -kInfinity, tFar = kInfinity;
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.0f) {
            if (o[i] < mn[i] || o[i] > mx[i]) return false;
            continue;
        }
        float t1 = (mn[i] - o[i]) / d[i];
        float t2 = (mx[i] - o[i]) / d[i];
        float enterSign = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            enterSign = 1;
        }
        if (t1 > tNear) {
            tNear = t1;
            axis = i;
            sign = enterSign;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return false;
    }
    if (axis < 0 || tNear < 0 || tNear > maxDistance || !std::isfinite(tNear)) return false;
    Vector3 localNormal;
    localNormal[axis] = sign;
    // normals transform with the inverse transpose
    Vector3 n = toLocal.transpose().MultiplyVector(localNormal).normalized();
    hit.point = ray.origin + ray.direction * tNear;
    hit.normal = n;
    hit.distance = tNear;
    hit.collider = const_cast<BoxCollider*>(&c);
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    if (!World::hasCurrent()) return hits;
    Ray r(ray.origin, ray.direction); // normalised direction
    if (r.direction == Vector3::zero()) return hits;
    for (BoxCollider* c : World::current().activeColliders()) {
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
