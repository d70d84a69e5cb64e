#include "engine/render/LineStroke.h"

#include <cmath>
#include <cstddef>

namespace engine {

namespace {

bool Same(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }

// The unit normal to the left of the direction a -> b (the points differ).
Vector2 LeftNormal(const Vector2& a, const Vector2& b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    return len > 0 ? Vector2(-dy / len, dx / len) : Vector2(0, 0);
}

Vector2 Offset(const Vector2& p, const Vector2& d, float sign) { return {p.x + sign * d.x, p.y + sign * d.y}; }

struct Builder {
    LineStroke& s;
    int Add(const Vector2& p, int source) {
        s.vertices.push_back(p);
        s.source.push_back(source);
        return static_cast<int>(s.vertices.size()) - 1;
    }
    void Triangle(int a, int b, int c) { s.triangles.insert(s.triangles.end(), {a, b, c}); }
    // The quad from a (offset by `from` to either side) to b (offset by `to`); returns the
    // index of its first vertex: a left, a right, b left, b right.
    int Quad(const Vector2& a, int sa, const Vector2& from, const Vector2& b, int sb, const Vector2& to) {
        const int aL = Add(Offset(a, from, 1), sa);
        const int aR = Add(Offset(a, from, -1), sa);
        const int bL = Add(Offset(b, to, 1), sb);
        const int bR = Add(Offset(b, to, -1), sb);
        Triangle(aL, bL, aR);
        Triangle(aR, bL, bR);
        return aL;
    }
};

} // namespace

LineStroke LineStroke::Polyline(const std::vector<Vector2>& points, float width) {
    LineStroke s;
    if (!(width > 0) || !std::isfinite(width)) return s;
    const float half = width / 2;
    std::vector<int> at; // the distinct consecutive points
    at.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        if (at.empty() || !Same(points[i], points[static_cast<std::size_t>(at.back())]))
            at.push_back(static_cast<int>(i));
    if (at.size() < 2) return s;
    const std::size_t n = at.size(), segments = n - 1;
    const auto point = [&](std::size_t k) { return points[static_cast<std::size_t>(at[k])]; };
    std::vector<Vector2> normal(segments);
    for (std::size_t k = 0; k < segments; ++k) normal[k] = LeftNormal(point(k), point(k + 1));
    // the offset of each inner point's mitred corner; a zero vector marks a bevel
    std::vector<Vector2> miter(n, Vector2(0, 0));
    std::vector<bool> bevel(n, false);
    for (std::size_t k = 1; k + 1 < n; ++k) {
        const Vector2 sum(normal[k - 1].x + normal[k].x, normal[k - 1].y + normal[k].y);
        const float len = sum.magnitude();
        const float c = len > 0 ? Vector2::Dot(sum, normal[k - 1]) / len : 0.0f; // cos of half the turn
        if (c * kMiterLimit >= 1) {
            const float scale = half / (c * len);
            miter[k] = {sum.x * scale, sum.y * scale};
        } else {
            bevel[k] = true;
        }
    }
    s.vertices.reserve(4 * segments);
    s.source.reserve(4 * segments);
    s.triangles.reserve(6 * segments);
    Builder b{s};
    std::vector<int> quad(segments);
    for (std::size_t k = 0; k < segments; ++k) {
        const Vector2 square(normal[k].x * half, normal[k].y * half);
        const Vector2 from = k == 0 || bevel[k] ? square : miter[k];
        const Vector2 to = k + 1 == segments || bevel[k + 1] ? square : miter[k + 1];
        quad[k] = b.Quad(point(k), at[k], from, point(k + 1), at[k + 1], to);
    }
    // at a bevel the wedge between the squared ends is filled on both sides (the inner one
    // lies inside the segments' overlap)
    for (std::size_t k = 1; k + 1 < n; ++k) {
        if (!bevel[k]) continue;
        const int centre = b.Add(point(k), at[k]);
        const int endL = quad[k - 1] + 2, endR = quad[k - 1] + 3, startL = quad[k], startR = quad[k] + 1;
        b.Triangle(centre, endL, startL);
        b.Triangle(centre, startR, endR);
    }
    return s;
}

LineStroke LineStroke::Segments(const std::vector<Vector2>& points, float width) {
    LineStroke s;
    if (!(width > 0) || !std::isfinite(width)) return s;
    const float half = width / 2;
    Builder b{s};
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        const Vector2& p = points[i];
        const Vector2& q = points[i + 1];
        if (Same(p, q)) continue;
        const Vector2 n = LeftNormal(p, q);
        const Vector2 d(n.x * half, n.y * half);
        b.Quad(p, static_cast<int>(i), d, q, static_cast<int>(i + 1), d);
    }
    return s;
}

} // namespace engine
