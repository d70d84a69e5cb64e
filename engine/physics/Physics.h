#pragma once
// Ray casts against the colliders (boxes and meshes) of the current world. Rays have unlimited
// length unless a distance is given; a layer mask limits the objects tested (bit n
// for layer n). The nearest hit comes first. A ray that starts inside a box does not
// hit that box. A hit on a mesh collider carries the texture coordinate under it.
#include "engine/Ray.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

#include <limits>
#include <vector>

namespace engine {

class Collider;
class Camera;
class SceneObject;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    // Interpolated from the mesh's UVs on a mesh collider; zero on a box.
    Vector2 textureCoord;

    SceneObject* sceneObject() const;
    Transform* transform() const;
};

class Physics {
public:
    static constexpr int kAllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, int layerMask = kAllLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kAllLayers);
    // The ray from `camera` through a screen pixel (origin bottom-left), unlimited,
    // against the layers of the camera's culling mask. No hit when the pixel lies
    // outside the camera's pixel rectangle (left and bottom edges inside, right and
    // top edges outside) or the camera is disabled or on an inactive object.
    static bool RaycastFromCamera(const Camera& camera, const Vector2& pixel, RaycastHit& hit);
    static std::vector<RaycastHit> RaycastAllFromCamera(const Camera& camera, const Vector2& pixel);
    // The hit of one collider, or false.
    static bool RaycastCollider(const Collider& collider, const Ray& ray, RaycastHit& hit,
                                float maxDistance = kInfinity);
};

} // namespace engine
