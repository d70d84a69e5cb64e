#include "engine/physics/BoxCollider.h"

#include "engine/Ray.h"
#include "engine/SceneObject.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

namespace engine {

Bounds BoxCollider::bounds() const {
    Matrix4x4 m = sceneObject()->transform().localToWorldMatrix();
    Vector3 h = m_size * 0.5f;
    Bounds b(m.MultiplyPoint3x4(m_center - h), Vector3::zero());
    for (int i = 1; i < 8; ++i) {
        Vector3 corner(m_center.x + ((i & 1) ? h.x : -h.x), m_center.y + ((i & 2) ? h.y : -h.y),
                       m_center.z + ((i & 4) ? h.z : -h.z));
        b.Encapsulate(m.MultiplyPoint3x4(corner));
    }
    return b;
}

bool BoxCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    Matrix4x4 toWorld = sceneObject()->transform().localToWorldMatrix();
    Matrix4x4 toLocal = toWorld.inverse();
    if (toLocal == Matrix4x4::zero()) return false; // a scale of 0 leaves nothing to hit
    Vector3 o = toLocal.MultiplyPoint3x4(ray.origin);
    Vector3 d = toLocal.MultiplyVector(ray.direction);
    Vector3 h = m_size * 0.5f;
    Vector3 mn = m_center - Vector3(std::fabs(h.x), std::fabs(h.y), std::fabs(h.z));
    Vector3 mx = m_center + Vector3(std::fabs(h.x), std::fabs(h.y), std::fabs(h.z));
    float tNear = -Physics::kInfinity, tFar = Physics::kInfinity;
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
    hit = RaycastHit{};
    hit.normal = toLocal.transpose().MultiplyVector(localNormal).normalized();
    hit.point = ray.origin + ray.direction * tNear;
    hit.distance = tNear;
    hit.collider = const_cast<BoxCollider*>(this);
    return true;
}

} // namespace engine
