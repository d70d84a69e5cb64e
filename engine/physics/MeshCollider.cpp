#include "engine/physics/MeshCollider.h"

#include "engine/Ray.h"
#include "engine/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"

#include <cmath>

namespace engine {

void MeshCollider::set_sharedMesh(std::shared_ptr<Mesh> mesh) {
    m_mesh = std::move(mesh);
    m_vertices.clear();
    m_uv.clear();
    m_triangles.clear();
    if (!m_mesh) return;
    m_vertices = m_mesh->vertices();
    if (m_mesh->uv().size() == m_vertices.size()) m_uv = m_mesh->uv();
    const std::vector<int>& tri = m_mesh->triangles();
    const int n = static_cast<int>(m_vertices.size());
    m_triangles.reserve(tri.size() - tri.size() % 3);
    for (std::size_t i = 0; i + 2 < tri.size(); i += 3) {
        const int a = tri[i], b = tri[i + 1], c = tri[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        m_triangles.insert(m_triangles.end(), {a, b, c});
    }
}

Bounds MeshCollider::bounds() const {
    Matrix4x4 m = sceneObject()->transform().localToWorldMatrix();
    if (m_triangles.empty()) return Bounds(m.MultiplyPoint3x4(Vector3::zero()), Vector3::zero());
    Bounds b(m.MultiplyPoint3x4(m_vertices[static_cast<std::size_t>(m_triangles[0])]), Vector3::zero());
    for (int i : m_triangles) b.Encapsulate(m.MultiplyPoint3x4(m_vertices[static_cast<std::size_t>(i)]));
    return b;
}

bool MeshCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (m_triangles.empty()) return false;
    Matrix4x4 toWorld = sceneObject()->transform().localToWorldMatrix();
    Matrix4x4 toLocal = toWorld.inverse();
    if (toLocal == Matrix4x4::zero()) return false; // a scale of 0 leaves nothing to hit
    // The local ray is not normalised, so that its parameter stays the world distance.
    const Vector3 o = toLocal.MultiplyPoint3x4(ray.origin);
    const Vector3 d = toLocal.MultiplyVector(ray.direction);
    float best = Physics::kInfinity;
    std::size_t bestTri = 0;
    float bestU = 0, bestV = 0;
    for (std::size_t i = 0; i + 2 < m_triangles.size(); i += 3) {
        const Vector3& p0 = m_vertices[static_cast<std::size_t>(m_triangles[i])];
        const Vector3& p1 = m_vertices[static_cast<std::size_t>(m_triangles[i + 1])];
        const Vector3& p2 = m_vertices[static_cast<std::size_t>(m_triangles[i + 2])];
        const Vector3 e1 = p1 - p0;
        const Vector3 e2 = p2 - p0;
        const Vector3 pv = Vector3::Cross(d, e2);
        const float det = Vector3::Dot(e1, pv);
        if (det == 0.0f || !std::isfinite(det)) continue; // parallel, or a triangle without area
        const float inv = 1.0f / det;
        const Vector3 tv = o - p0;
        const float u = Vector3::Dot(tv, pv) * inv;
        if (u < 0.0f || u > 1.0f) continue;
        const Vector3 qv = Vector3::Cross(tv, e1);
        const float v = Vector3::Dot(d, qv) * inv;
        if (v < 0.0f || u + v > 1.0f) continue;
        const float t = Vector3::Dot(e2, qv) * inv;
        if (t < 0.0f || t > maxDistance || !std::isfinite(t) || t >= best) continue;
        best = t;
        bestTri = i;
        bestU = u;
        bestV = v;
    }
    if (!std::isfinite(best)) return false;
    const std::size_t i0 = static_cast<std::size_t>(m_triangles[bestTri]);
    const std::size_t i1 = static_cast<std::size_t>(m_triangles[bestTri + 1]);
    const std::size_t i2 = static_cast<std::size_t>(m_triangles[bestTri + 2]);
    Vector3 localNormal = Vector3::Cross(m_vertices[i1] - m_vertices[i0], m_vertices[i2] - m_vertices[i0]);
    // normals transform with the inverse transpose; the face turned towards the ray
    Vector3 n = toLocal.transpose().MultiplyVector(localNormal).normalized();
    if (Vector3::Dot(n, ray.direction) > 0) n = n * -1.0f;
    hit = RaycastHit{};
    hit.point = ray.origin + ray.direction * best;
    hit.normal = n;
    hit.distance = best;
    hit.collider = const_cast<MeshCollider*>(this);
    if (!m_uv.empty()) {
        const float w = 1.0f - bestU - bestV;
        hit.textureCoord = m_uv[i0] * w + m_uv[i1] * bestU + m_uv[i2] * bestV;
    }
    return true;
}

} // namespace engine
