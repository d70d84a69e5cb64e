/*
 * Fills the band between a graph's line and its baseline with a separate quad for each pair of
 * neighbouring points, and hit-tests that same band. Drawing and hit-testing both put the points
 * through Place and work out the baseline's height alike, so the pointer meets what is seen.
 */
#include "engine/ui/GraphArea.h"

#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GraphArea::set_baseline(float y) {
    // A NaN or infinite baseline falls back to 0, the rectangle's bottom edge; finite values
    // outside 0..1 are kept.
    m_baseline = std::isfinite(y) ? y : 0.0f;
    SetDirty();
}

void GraphArea::OnPopulateMesh(Mesh& mesh, const Rect& rect, float) {
    const auto& p = points();
    if (p.size() < 2) return;
    // With rect.y -50, height 100 and a baseline of 0.25, base is -25.
    const float base = rect.y + m_baseline * rect.height;
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<int> tri;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const Vector2 a = Place(p[i], rect), b = Place(p[i + 1], rect);
        const int k = static_cast<int>(v.size());
        v.insert(v.end(), {{a.x, base, 0}, {a.x, a.y, 0}, {b.x, b.y, 0}, {b.x, base, 0}});
        uv.insert(uv.end(),
                  {{p[i].x, m_baseline}, {p[i].x, p[i].y}, {p[i + 1].x, p[i + 1].y}, {p[i + 1].x, m_baseline}});
        tri.insert(tri.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
    }
    mesh.set_normals(std::vector<Vector3>(v.size(), Vector3(0, 0, -1)));
    mesh.set_vertices(std::move(v));
    mesh.set_uv(std::move(uv));
    mesh.set_triangles(std::move(tri));
}

bool GraphArea::OnHitTest(const Vector2& q, const Rect& rect, float, int& index) const {
    const auto& p = points();
    const float base = rect.y + m_baseline * rect.height;
    index = -1;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const Vector2 a = Place(p[i], rect), b = Place(p[i + 1], rect);
        const float lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
        // Passing over vertical segments here also keeps the division below from dividing by zero.
        if (q.x < lo || q.x > hi || hi <= lo) continue;
        // From a (0, 10) to b (20, 30), a q.x of 5 gives y = 10 + 20 * 5 / 20 = 15.
        const float y = a.y + (b.y - a.y) * (q.x - a.x) / (b.x - a.x);
        // min and max let the line lie above or below the baseline.
        if (q.y >= std::min(base, y) && q.y <= std::max(base, y)) {
            index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

} // namespace engine
