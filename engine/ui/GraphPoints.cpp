/*
 * Draws each point of a graph as a disc made of a triangle fan, and hit-tests the points as true
 * circles of the same radius. The discs share no vertices, and even a single point is drawn, as no
 * segment is needed.
 */
#include "engine/ui/GraphPoints.h"

#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kSegments = 16;
constexpr float kTwoPi = 6.2831853071795864769f;
} // namespace

void GraphPoints::set_pointSize(float px) {
    // Negative, NaN and infinite sizes become 0, which leaves the discs without area.
    m_pointSize = std::isfinite(px) ? std::max(0.0f, px) : 0.0f;
    SetDirty();
}

void GraphPoints::OnPopulateMesh(Mesh& mesh, const Rect& rect, float unitsPerPixel) {
    const float r = m_pointSize * unitsPerPixel * 0.5f;
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<int> tri;
    for (const Vector2& point : points()) {
        const Vector2 c = Place(point, rect);
        // Each disc adds 17 vertices, the centre and then 16 on the rim, so the third disc's
        // centre has index 34.
        const int centre = static_cast<int>(v.size());
        v.emplace_back(c.x, c.y, 0);
        uv.emplace_back(0.5f, 0.5f);
        for (int k = 0; k < kSegments; ++k) {
            const float a = kTwoPi * static_cast<float>(k) / kSegments;
            v.emplace_back(c.x + std::cos(a) * r, c.y + std::sin(a) * r, 0);
            uv.emplace_back(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
            // The remainder closes the fan: for k = 15 the next rim vertex is centre + 1 again,
            // not the centre of the following disc.
            tri.insert(tri.end(), {centre, centre + 1 + (k + 1) % kSegments, centre + 1 + k});
        }
    }
    mesh.set_normals(std::vector<Vector3>(v.size(), Vector3(0, 0, -1)));
    mesh.set_vertices(std::move(v));
    mesh.set_uv(std::move(uv));
    mesh.set_triangles(std::move(tri));
}

bool GraphPoints::OnHitTest(const Vector2& q, const Rect& rect, float unitsPerPixel, int& index) const {
    const float r = m_pointSize * unitsPerPixel * 0.5f;
    // best starts at the radius and shrinks with each closer point, so overlapping discs yield the
    // nearest centre; on a tie the later point wins.
    float best = r;
    index = -1;
    const auto& p = points();
    for (std::size_t i = 0; i < p.size(); ++i) {
        const float d = (q - Place(p[i], rect)).magnitude();
        if (d <= best) {
            best = d;
            index = static_cast<int>(i);
        }
    }
    return index >= 0;
}

} // namespace engine
