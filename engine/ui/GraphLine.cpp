/*
 * Draws a graph's line as one flat quad per segment and finds the segment nearest the pointer. The
 * width is kept in pixels and turned into local units only when building or hit-testing, through
 * unitsPerPixel, so both use the same half width.
 */
#include "engine/ui/GraphLine.h"

#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GraphLine::set_lineWidth(float px) {
    m_lineWidth = std::isfinite(px) ? std::max(0.0f, px) : 0.0f;
    SetDirty();
}

void GraphLine::OnPopulateMesh(Mesh& mesh, const Rect& rect, float unitsPerPixel) {
    const auto& p = points();
    if (p.size() < 2) return;
    const float half = m_lineWidth * unitsPerPixel * 0.5f;
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<int> tri;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const Vector2 a = Place(p[i], rect), b = Place(p[i + 1], rect);
        const Vector2 d = b - a;
        const float len = d.magnitude();
        // Coinciding points have no direction, and the division by len below needs a length above
        // zero.
        if (len <= 0) continue;
        // The segment's direction turned a quarter left and scaled to half the width: d = (10, 0)
        // with half 2 gives n = (0, 2), so the quad reaches 2 units to either side.
        const Vector2 n = Vector2(-d.y, d.x) * (half / len);
        const int base = static_cast<int>(v.size());
        v.insert(v.end(), {{a.x - n.x, a.y - n.y, 0},
                           {a.x + n.x, a.y + n.y, 0},
                           {b.x + n.x, b.y + n.y, 0},
                           {b.x - n.x, b.y - n.y, 0}});
        uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        tri.insert(tri.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh.set_normals(std::vector<Vector3>(v.size(), Vector3(0, 0, -1)));
    mesh.set_vertices(std::move(v));
    mesh.set_uv(std::move(uv));
    mesh.set_triangles(std::move(tri));
}

bool GraphLine::OnHitTest(const Vector2& q, const Rect& rect, float unitsPerPixel, int& index) const {
    const auto& p = points();
    const float half = m_lineWidth * unitsPerPixel * 0.5f;
    // Starting at half the width makes it the limit: a segment farther away than that can't become
    // the best.
    float best = half;
    index = -1;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const Vector2 a = Place(p[i], rect), b = Place(p[i + 1], rect);
        const Vector2 d = b - a;
        const float len2 = Vector2::Dot(d, d);
        // The nearest place on the segment as a fraction of its length, clamped so that the ends
        // count as its limits. A segment of zero length is measured from its start point.
        const float t = len2 > 0 ? std::clamp(Vector2::Dot(q - a, d) / len2, 0.0f, 1.0f) : 0.0f;
        const float dist = (q - (a + d * t)).magnitude();
        // On equal distances, as at a shared joint, the later segment wins.
        if (dist <= best) {
            best = dist;
            index = static_cast<int>(i);
        }
    }
    return index >= 0;
}

} // namespace engine
