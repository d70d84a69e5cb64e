#pragma once
// A mesh's triangles on a scene object that ray casts can hit, in the object's local
// space. Both faces of a triangle are hit. The hit carries the texture coordinate under
// it, interpolated from the triangle's first UV set (zero when the mesh has no UVs for
// every vertex). The collider keeps its own copy of the geometry: a later change to the
// mesh shows only after `set_sharedMesh` is given the mesh again. Indices outside the
// vertices are skipped.
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/physics/Collider.h"

#include <memory>
#include <vector>

namespace engine {

class Mesh;

class MeshCollider : public Collider {
public:
    MeshCollider() = default;

    // The mesh the geometry was taken from (none: nothing to hit).
    const std::shared_ptr<Mesh>& sharedMesh() const { return m_mesh; }
    void set_sharedMesh(std::shared_ptr<Mesh> mesh);
    std::size_t triangleCount() const { return m_triangles.size() / 3; }

    Bounds bounds() const override;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;

private:
    std::shared_ptr<Mesh> m_mesh;
    std::vector<Vector3> m_vertices;
    std::vector<Vector2> m_uv;
    std::vector<int> m_triangles;
};

} // namespace engine
