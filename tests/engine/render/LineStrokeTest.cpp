// Lines built from triangles: the band covers the width across every segment, leaves no gap
// at a bend, reaches no farther than the miter limit, and maps its vertices to their points.
#include "engine/render/LineStroke.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using engine::LineStroke;
using engine::Vector2;

namespace {

float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool InTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
    constexpr float e = 1e-6f;
    const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    const bool negative = d1 < -e || d2 < -e || d3<-e, positive = d1> e || d2 > e || d3 > e;
    return !(negative && positive);
}

bool Covered(const LineStroke& s, const Vector2& p) {
    for (std::size_t t = 0; t + 2 < s.triangles.size(); t += 3)
        if (InTriangle(p, s.vertices[s.triangles[t]], s.vertices[s.triangles[t + 1]], s.vertices[s.triangles[t + 2]]))
            return true;
    return false;
}

Vector2 Along(const Vector2& a, const Vector2& b, float t, float across) {
    const Vector2 d(b.x - a.x, b.y - a.y);
    const float len = d.magnitude();
    return {a.x + d.x * t - d.y / len * across, a.y + d.y * t + d.x / len * across};
}

// The distance from p to the polyline.
float DistanceToLine(const std::vector<Vector2>& line, const Vector2& p) {
    float best = INFINITY;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Vector2 a = line[i], b = line[i + 1];
        const Vector2 d(b.x - a.x, b.y - a.y);
        const float len2 = Vector2::Dot(d, d);
        const float t = len2 > 0 ? std::clamp(Vector2::Dot({p.x - a.x, p.y - a.y}, d) / len2, 0.0f, 1.0f) : 0.0f;
        best = std::min(best, Vector2::Distance(p, {a.x + d.x * t, a.y + d.y * t}));
    }
    return best;
}

} // namespace

TEST(LineStrokeTest, BandCoversTheWidthAcrossEverySegmentAndEveryBend) {
    constexpr float w = 0.2f;
    const struct Case {
        const char* what;
        std::vector<Vector2> line;
    } cases[] = {
        {"straight", {{0, 0}, {4, 0}}},
        {"gentle bend (mitred)", {{0, 0}, {2, 0.3f}, {4, 0}}},
        {"right angle (mitred)", {{0, 0}, {2, 0}, {2, 2}}},
        {"peak of a spiky series (bevelled)", {{0, 0}, {0.3f, 3}, {0.6f, 0}, {1, 0.2f}}},
        {"reversal (bevelled)", {{0, 0}, {2, 0}, {0, 0}}},
        {"zigzag of short steps", {{0, 0}, {0.05f, 0.5f}, {0.1f, 0}, {0.15f, 0.6f}, {0.2f, 0.1f}}},
    };
    for (const Case& c : cases) {
        const LineStroke s = LineStroke::Polyline(c.line, w);
        ASSERT_EQ(s.vertices.size(), s.source.size()) << c.what;
        ASSERT_EQ(s.triangles.size() % 3, 0u) << c.what;
        // every point within just under half the width of a segment, measured square to it,
        // near its ends too, where the next segment takes over
        for (std::size_t i = 0; i + 1 < c.line.size(); ++i)
            for (float t = 0; t <= 1.0001f; t += 0.125f)
                for (float across = -0.49f * w; across <= 0.49f * w; across += 0.07f * w)
                    EXPECT_TRUE(Covered(s, Along(c.line[i], c.line[i + 1], t, across)))
                        << c.what << ": segment " << i << " t " << t << " across " << across;
        // no gap at a bend: the wedge between two segments' square ends is filled (out to the
        // bevel's chord where the corner is too sharp for a miter), on either side
        for (std::size_t i = 1; i + 1 < c.line.size(); ++i) {
            const Vector2 n0 = Along(c.line[i - 1], c.line[i], 0, 1), n1 = Along(c.line[i], c.line[i + 1], 0, 1);
            const Vector2 a(n0.x - c.line[i - 1].x, n0.y - c.line[i - 1].y), b(n1.x - c.line[i].x, n1.y - c.line[i].y);
            const float chord = 0.95f * w / 2 * std::sqrt(std::max(0.0f, (1 + Vector2::Dot(a, b)) / 2));
            for (float k = 0; k <= 1.0001f; k += 0.125f)
                for (const float side : {1.0f, -1.0f}) {
                    const Vector2 d = Vector2(a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k).normalized();
                    const Vector2 q(c.line[i].x + side * d.x * chord, c.line[i].y + side * d.y * chord);
                    EXPECT_TRUE(Covered(s, q)) << c.what << ": bend " << i << " k " << k << " side " << side;
                }
        }
        // and nothing reaches beyond the miter limit
        for (const Vector2& v : s.vertices)
            EXPECT_LE(DistanceToLine(c.line, v), LineStroke::kMiterLimit * w / 2 + 1e-5f) << c.what;
    }
}

TEST(LineStrokeTest, StraightBandIsExactlyTheWidthAndCornersMeetWithoutSpikes) {
    // across a straight line: w wide, not more
    const LineStroke flat = LineStroke::Polyline({{0, 0}, {1, 0}, {3, 0}}, 0.5f);
    for (const Vector2& v : flat.vertices) EXPECT_NEAR(std::fabs(v.y), 0.25f, 1e-6f);
    EXPECT_FALSE(Covered(flat, {1.5f, 0.26f}));
    EXPECT_FALSE(Covered(flat, {1.5f, -0.26f}));

    // a right angle is mitred: the outer corner is filled out to the square's corner, and both
    // segments share its two corner vertices
    const LineStroke corner = LineStroke::Polyline({{0, 0}, {2, 0}, {2, 2}}, 0.2f);
    EXPECT_TRUE(Covered(corner, {2.09f, -0.09f}));
    EXPECT_EQ(corner.vertices.size(), 8u); // two quads, no bevel
    EXPECT_NEAR(corner.vertices[2].x, corner.vertices[4].x, 1e-6f);
    EXPECT_NEAR(corner.vertices[2].y, corner.vertices[4].y, 1e-6f);

    // a sharp peak is bevelled: its tip ends within half the width, with no spike above it
    const LineStroke peak = LineStroke::Polyline({{0, 0}, {0.1f, 3}, {0.2f, 0}}, 0.2f);
    float top = -INFINITY;
    for (const Vector2& v : peak.vertices) top = std::max(top, v.y);
    EXPECT_LE(top, 3 + 0.1f + 1e-5f);
    EXPECT_TRUE(Covered(peak, {0.1f, 3.002f})); // the wedge over the tip, which square ends leave open
}

TEST(LineStrokeTest, SegmentsSkipTheGapsAndVerticesNameTheirPoints) {
    const std::vector<Vector2> pairs{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {5, 5}, {5, 5}, {9, 9}};
    const LineStroke s = LineStroke::Segments(pairs, 0.2f);
    EXPECT_TRUE(Covered(s, {0.5f, 0.09f}));
    EXPECT_TRUE(Covered(s, {2.5f, -0.09f}));
    EXPECT_FALSE(Covered(s, {1.5f, 0})); // between the pairs
    EXPECT_EQ(s.vertices.size(), 8u);    // a zero-length pair and the lone last point draw nothing
    EXPECT_EQ(s.source, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3}));

    // a repeated point counts once; vertices keep the indices of the points they stand for
    const LineStroke line = LineStroke::Polyline({{0, 0}, {0, 0}, {1, 0}, {2, 0}}, 0.2f);
    EXPECT_EQ(line.source, (std::vector<int>{0, 0, 2, 2, 2, 2, 3, 3}));

    const struct Empty {
        std::string what;
        std::vector<Vector2> points;
        float width;
    } empty[] = {{"no points", {}, 1},
                 {"one point", {{1, 1}}, 1},
                 {"one point repeated", {{1, 1}, {1, 1}}, 1},
                 {"zero width", {{0, 0}, {1, 1}}, 0},
                 {"negative width", {{0, 0}, {1, 1}}, -1},
                 {"width not a number", {{0, 0}, {1, 1}}, NAN}};
    for (const Empty& e : empty) {
        EXPECT_TRUE(LineStroke::Polyline(e.points, e.width).triangles.empty()) << e.what;
        EXPECT_TRUE(LineStroke::Segments(e.points, e.width).triangles.empty()) << e.what;
    }
}
