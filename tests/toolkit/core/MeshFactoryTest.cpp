/*
 * Builds small meshes and checks their points, texture coordinates, indices and counts against
 * values worked out by hand. The flat shapes start at the origin and extend to the right and
 * downwards, so y is negative below the top edge, while the spheres are centred on the origin.
 * Helpers in the unnamed namespace carry the checks that several tests share. Many expectations
 * depend on the order in which a builder emits its points, so a new order fails here even when the
 * shape stays the same.
 */
#include "toolkit/core/MeshFactory.h"

#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using engine::Vector2;
using engine::Vector3;
using kpl::Stage::MeshFactory;

namespace {

::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float eps = 1e-5f) {
    // A NaN component makes the comparison false, so it counts as a mismatch rather than slipping
    // through.
    if (std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") expected (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}

::testing::AssertionResult Near(const Vector2& a, const Vector2& b, float eps = 1e-5f) {
    return Near(Vector3(a.x, a.y, 0), Vector3(b.x, b.y, 0), eps);
}

// z of the cross product of each triangle as the camera sees it (x right, y up).
std::vector<float> Windings(const engine::Mesh& m) {
    // A negative value means clockwise on screen: for (0, 0), (2, 0), (0, -1) it is 2 * -1 - 0 * 0
    // = -2.
    std::vector<float> out;
    const auto& v = m.vertices();
    const auto& t = m.triangles();
    // Testing i + 2 avoids the unsigned wrap that size() - 2 would give for an empty index array.
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        out.push_back((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    }
    return out;
}

bool AllFinite(const engine::Mesh& m) {
    for (const auto& p : m.vertices())
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    for (const auto& p : m.uv())
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    return true;
}

bool IndicesInRange(const engine::Mesh& m) {
    for (int i : m.triangles())
        if (i < 0 || i >= m.vertexCount()) return false;
    return true;
}

} // namespace

TEST(MeshFactoryRectangle, PlainQuadFromOriginToBottomRight) {
    auto m = MeshFactory::Rectangle(2, 1, nullptr);
    ASSERT_EQ(m->vertexCount(), 4);
    // The order is top-left, bottom-left, top-right, bottom-right, and v runs from 0 at the bottom
    // to 1 at the top.
    const std::vector<Vector3> v{{0, 0, 0}, {0, -1, 0}, {2, 0, 0}, {2, -1, 0}};
    const std::vector<Vector2> uv{{0, 1}, {0, 0}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Near(m->vertices()[i], v[i])) << i;
        EXPECT_TRUE(Near(m->uv()[i], uv[i])) << i;
    }
    // facing the camera and white as the renderer reads a mesh without those arrays
    EXPECT_TRUE(m->normals().empty());
    EXPECT_TRUE(m->colors().empty());
    // Both triangles turn clockwise as seen and share the diagonal from 1 to 2; swapping two
    // indices in one would turn it away.
    EXPECT_EQ(m->triangles(), (std::vector<int>{0, 2, 1, 3, 1, 2}));
}

TEST(MeshFactoryRectangle, RoundedRectangleCountsByResolutionAndCornerMask) {
    // A rounded corner contributes as many points as there are steps and a sharp one a single
    // point; a fan over n points has n - 2 triangles. With mask 1 and 8 steps that is 8 + 3 = 11
    // points and 9 triangles.
    struct Case {
        float radius;
        int steps;
        int corners;
        int vertices;
        int triangles;
    } cases[] = {
        {0.1f, 1, 15, 4, 2},                        // resolution 1: plain quad
        {0.1f, 0, 15, 4, 2},                        // resolution 0: plain quad
        {0.1f, 4, 0, 4, 2},                         // no corner: plain quad
        {0.0f, 4, 15, 4, 2},                        // no radius: plain quad
        {0.1f, 2, 15, 8, 6},                        // each corner cut by one straight edge
        {0.1f, 4, 15, 16, 14}, {0.1f, 4, 3, 10, 8}, // top corners only: 4 + 4 + 1 + 1
        {0.1f, 8, 1, 11, 9},                        // top-left only
    };
    for (const auto& c : cases) {
        auto m = MeshFactory::CreateRectangle(2, 1, c.radius, c.steps, c.corners, nullptr);
        SCOPED_TRACE(::testing::Message() << "radius " << c.radius << " steps " << c.steps << " mask " << c.corners);
        EXPECT_EQ(m->vertexCount(), c.vertices);
        EXPECT_EQ(static_cast<int>(m->triangles().size()), 3 * c.triangles);
        EXPECT_TRUE(IndicesInRange(*m));
        // one winding for every triangle of the fan
        const auto w = Windings(*m);
        for (float z : w) EXPECT_EQ(std::signbit(z), std::signbit(w.front()));
    }
}

TEST(MeshFactoryRectangle, OutlinePointsRunClockwiseFromTheTopLeftArc) {
    const float w = 2, h = 1, r = 0.2f;
    // resolution 2: the top-left corner is the straight cut (0, -r) -> (r, 0)
    auto cut = MeshFactory::CreateRectangle(w, h, r, 2, 15, nullptr);
    EXPECT_TRUE(Near(cut->vertices()[0], {0, -r, 0}));
    EXPECT_TRUE(Near(cut->vertices()[1], {r, 0, 0}));

    // resolution 4, top corners rounded
    auto m = MeshFactory::CreateRectangle(w, h, r, 4, 3, nullptr);
    const auto& v = m->vertices();
    const auto& uv = m->uv();
    struct Point {
        int index;
        Vector3 pos;
    } points[] = {
        {0, {0, -r, 0}},                     // top-left arc starts on the left side
        {3, {r, 0, 0}},                      // and ends on the top side
        {4, {w - r, 0, 0}},                  // top-right arc
        {7, {w, -r, 0}},    {8, {w, -h, 0}}, // sharp bottom-right
        {9, {0, -h, 0}},                     // sharp bottom-left
    };
    // Texture coordinates follow from position: point 0 at (0, -0.2) gives (0, 0.8), and point 3
    // at (0.2, 0) gives (0.1, 1).
    for (const auto& p : points) {
        EXPECT_TRUE(Near(v[p.index], p.pos)) << p.index;
        EXPECT_TRUE(Near(uv[p.index], {p.pos.x / w, 1 + p.pos.y / h})) << p.index;
    }
    // the middle of the top-left arc lies on the circle about (r, -r)
    const Vector3 mid = v[1];
    EXPECT_NEAR(std::hypot(mid.x - r, mid.y + r), r, 1e-5f);
    // Lying on the circle is not enough, since its far side would pass too; these bounds keep the
    // point in the quarter next to the corner.
    EXPECT_LT(mid.x, r);
    EXPECT_GT(mid.y, -r);
}

TEST(MeshFactoryRectangle, LineOutlineClosesOnItsFirstPoint) {
    std::vector<Vector3> v;
    std::vector<engine::Color> c;
    MeshFactory::CreateLineRectangle(2, 1, 0.2f, 4, 15, v, c);
    // Four corners of four points make 16, and the repeated first point makes 17.
    ASSERT_EQ(v.size(), 17u);
    EXPECT_EQ(v.back(), v.front());
    EXPECT_EQ(c.size(), v.size());
    // a resolution below 2 with corner bits set draws sharp corners instead of dividing by zero
    MeshFactory::CreateLineRectangle(2, 1, 0.2f, 1, 15, v, c);
    // The same vectors are passed again, so a size of 5 also shows that the earlier 17 points are
    // replaced, not extended.
    ASSERT_EQ(v.size(), 5u);
    EXPECT_TRUE(Near(v[2], {2, -1, 0}));
}

TEST(MeshFactoryRectangle, ZeroSizeGivesFiniteCoordinates) {
    // Dividing a position by a zero width or height would give 0 / 0, which is NaN, so this size
    // needs its own handling.
    EXPECT_TRUE(AllFinite(*MeshFactory::Rectangle(0, 0, nullptr)));
    EXPECT_TRUE(AllFinite(*MeshFactory::CreateRectangle(0, 0, 0.1f, 4, 15, nullptr)));
}

TEST(MeshFactoryBorder, OnePixelFrame) {
    const float w = 2, h = 1, p = 0.01f;
    auto m = MeshFactory::CreateBorder(w, h, p, true, 0, 0, 0, 0, nullptr);
    // Points 0 to 3 are the edge ring, clockwise from the top-left, and 4 to 7 the ring offset
    // inwards by the thickness, in the same order. A point and its partner are therefore half the
    // vertex count apart.
    const std::vector<Vector3> v{{0, 0, 0},  {w, 0, 0},      {w, -h, 0},           {0, -h, 0},
                                 {p, -p, 0}, {w - p, -p, 0}, {w - p, -(h - p), 0}, {p, -(h - p), 0}};
    const std::vector<Vector2> uv{{0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 1}, {1, 1}};
    ASSERT_EQ(m->vertexCount(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(Near(m->vertices()[i], v[i])) << i;
        EXPECT_TRUE(Near(m->uv()[i], uv[i])) << i;
    }
    EXPECT_TRUE(m->normals().empty());
    EXPECT_TRUE(m->colors().empty());
    EXPECT_EQ(m->triangles().size(), 24u);
    // With ring length n = 4, ring point k gives k, k + 1, n + k and then k + 1, n + k + 1, n + k,
    // where k + 1 wraps to 0 after the last point.
    EXPECT_EQ((std::vector<int>(m->triangles().begin(), m->triangles().begin() + 6)),
              (std::vector<int>{0, 1, 4, 1, 5, 4}));
    // the last quad closes the ring
    EXPECT_EQ((std::vector<int>(m->triangles().end() - 6, m->triangles().end())), (std::vector<int>{3, 0, 7, 0, 4, 7}));
}

// Passing false puts the second ring outside the edge. That mirrors the quads compared with an
// inner band, so the same index order would face the other way and the outer band needs its
// triangles reversed.
TEST(MeshFactoryBorder, OuterBandAndBothBandsFaceTheSameWay) {
    const float w = 2, h = 1, t = 0.1f;
    auto outer = MeshFactory::CreateBorder(w, h, t, false, 0, 0, 0, 0, nullptr);
    EXPECT_TRUE(Near(outer->vertices()[4], {-t, t, 0}));
    EXPECT_TRUE(Near(outer->vertices()[5], {w + t, t, 0}));
    EXPECT_TRUE(Near(outer->vertices()[6], {w + t, -(h + t), 0}));
    EXPECT_TRUE(Near(outer->vertices()[7], {-t, -(h + t), 0}));
    auto inner = MeshFactory::CreateBorder(w, h, t, true, 0, 0, 0, 0, nullptr);
    const float wi = Windings(*inner).front();
    for (float z : Windings(*inner)) EXPECT_EQ(std::signbit(z), std::signbit(wi));
    for (float z : Windings(*outer)) EXPECT_EQ(std::signbit(z), std::signbit(wi));
}

TEST(MeshFactoryBorder, RingLengthByCornersAndResolution) {
    // The ring length adds up the corners: mask 1 with 5 steps gives 5 + 3 = 8. The band is
    // closed, so it has as many quads as ring points, at six indices a quad.
    struct Case {
        int corners;
        int steps;
        int ring;
    } cases[] = {
        {15, 8, 32}, {1, 5, 8}, {0, 0, 4}, {15, 2, 8}, {15, 1, 4}, // resolution 1: sharp corners, no division by zero
        {15, 0, 4},                                                // resolution 0: sharp corners too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mask " << c.corners << " steps " << c.steps);
        auto m = MeshFactory::CreateBorder(2, 1, 0.05f, true, 0.2f, c.steps, c.corners, 0, nullptr);
        EXPECT_EQ(m->vertexCount(), 2 * c.ring);
        EXPECT_EQ(static_cast<int>(m->triangles().size()), 6 * c.ring);
        EXPECT_TRUE(AllFinite(*m));
        EXPECT_TRUE(IndicesInRange(*m));
    }
    // the sharp corners of resolution 1 are the rectangle's own corners
    auto sharp = MeshFactory::CreateBorder(2, 1, 0.05f, true, 0.2f, 1, 15, 0, nullptr);
    EXPECT_TRUE(Near(sharp->vertices()[0], {0, 0, 0}));
    EXPECT_TRUE(Near(sharp->vertices()[2], {2, -1, 0}));
    EXPECT_TRUE(Near(sharp->vertices()[4], {0.05f, -0.05f, 0}));
}

TEST(MeshFactoryBorder, RoundedInnerBandArcsAreConcentricWhenRadiusEqualsThickness) {
    const float t = 0.1f;
    auto m = MeshFactory::CreateBorder(2, 1, t, true, t, 4, 15, 0, nullptr);
    const int n = m->vertexCount() / 2;
    // top-left arcs: edge ring radius 2t about (2t, -2t), offset ring radius t about the same centre
    for (int k = 0; k < 4; ++k) {
        // The edge arc's radius is the given radius plus the thickness, 0.1 + 0.1 = 0.2, which
        // keeps the band equally wide around the bend.
        const Vector3 e = m->vertices()[k], o = m->vertices()[n + k];
        EXPECT_NEAR(std::hypot(e.x - 2 * t, e.y + 2 * t), 2 * t, 1e-5f);
        EXPECT_NEAR(std::hypot(o.x - 2 * t, o.y + 2 * t), t, 1e-5f);
    }
    EXPECT_TRUE(Near(m->vertices()[0], {0, -2 * t, 0}));
    EXPECT_TRUE(Near(m->vertices()[3], {2 * t, 0, 0}));
}

// Fade 1 makes the edge ring transparent and fade 2 the offset ring; 0 and 3 leave both opaque.
TEST(MeshFactoryBorder, FadeSetsTheAlphaOfOneRing) {
    struct Case {
        int fade;
        float edge;
        float offset;
    } cases[] = {{0, 1, 1}, {1, 0, 1}, {2, 1, 0}, {3, 1, 1}};
    for (const auto& c : cases) {
        auto m = MeshFactory::CreateBorder(2, 1, 0.1f, true, 0, 0, 0, c.fade, nullptr);
        // no colour array reads white
        const auto alpha = [&](int k) {
            // The array may be absent when nothing is faded, and indexing an empty vector would
            // read out of bounds.
            return m->colors().empty() ? 1.0f : m->colors()[static_cast<std::size_t>(k)].a;
        };
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(alpha(k), c.edge) << "fade " << c.fade;
            EXPECT_EQ(alpha(4 + k), c.offset) << "fade " << c.fade;
        }
    }
}

TEST(MeshFactoryStrips, QuadAndLineStrip) {
    auto q = MeshFactory::CreateQuad(2, 1, nullptr);
    // Unlike Rectangle, the points go row by row from the bottom left, so the index list differs
    // although the triangles still turn clockwise.
    EXPECT_EQ(q->vertices(), (std::vector<Vector3>{{0, -1, 0}, {2, -1, 0}, {0, 0, 0}, {2, 0, 0}}));
    EXPECT_EQ(q->triangles(), (std::vector<int>{0, 2, 1, 2, 3, 1}));
    EXPECT_TRUE(q->colors().empty());

    // The steps count columns of points, so there is one cell fewer, with a minimum of one: 5
    // steps give 4 cells, and 0 or 1 still give a whole quad.
    struct Case {
        int steps;
        int cells;
    } cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {5, 4}};
    for (const auto& c : cases) {
        auto m = MeshFactory::CreateLine(4, 0.5f, c.steps, nullptr);
        EXPECT_EQ(m->vertexCount(), 2 * (c.cells + 1)) << c.steps;
        EXPECT_EQ(static_cast<int>(m->triangles().size()), 6 * c.cells) << c.steps;
    }
    auto five = MeshFactory::CreateLine(4, 0.5f, 5, nullptr);
    // Four cells over a width of 4 put the columns 1 apart; even indices are the top points and
    // odd ones the bottom points.
    for (int a = 0; a < 5; ++a) {
        EXPECT_TRUE(Near(five->vertices()[2 * a], {static_cast<float>(a), 0, 0}));
        EXPECT_TRUE(Near(five->vertices()[2 * a + 1], {static_cast<float>(a), -0.5f, 0}));
        EXPECT_TRUE(Near(five->uv()[2 * a], {a / 4.0f, 1}));
    }
}

TEST(MeshFactoryOctahedron, CountsByLevelWithClampedLevels) {
    // Here r is 2 to the power of the clamped level: -1 is treated as 0 and gives 1, and 9 is
    // treated as 6 and gives 64.
    struct Case {
        int level;
        int r;
        const char* log;
    } cases[] = {{-1, 1, "increased to minimum, which is 0."},
                 {0, 1, nullptr},
                 {1, 2, nullptr},
                 {2, 4, nullptr},
                 {4, 16, nullptr},
                 {9, 64, "decreased to maximum, which is 6."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level);
        tavtest::LogCapture log;
        auto m = MeshFactory::CreateOctahedron(c.level, 1, nullptr);
        // For r = 2 this is 4 * 9 - 3 * 3 = 27 vertices. The indices come from 8 faces of r * r
        // triangles, so 8 * 4 * 3 = 96.
        EXPECT_EQ(m->vertexCount(), 4 * (c.r + 1) * (c.r + 1) - 3 * (2 * c.r - 1));
        EXPECT_EQ(static_cast<int>(m->triangles().size()), 24 * c.r * c.r);
        EXPECT_TRUE(IndicesInRange(*m));
        if (c.log) {
            EXPECT_TRUE(log.Contains(c.log));
        }
        // on the unit sphere, with the vertices as their own normals
        for (int i = 0; i < m->vertexCount(); ++i) {
            ASSERT_NEAR(m->vertices()[i].magnitude(), 1.0f, 1e-5f);
            // Positions can equal normals because the radius is 1; with the radius of 2 in the
            // next test they differ.
            ASSERT_EQ(m->vertices()[i], m->normals()[i]);
        }
        EXPECT_EQ(m->uv().size(), m->vertices().size());
        EXPECT_EQ(m->tangents().size(), m->vertices().size());
        // every triangle is wound the same way relative to the outside
        const auto& v = m->vertices();
        const auto& t = m->triangles();
        int outward = 0;
        for (std::size_t i = 0; i < t.size(); i += 3) {
            const Vector3 a = v[t[i]], b = v[t[i + 1]], cc = v[t[i + 2]];
            // The centroid points away from the centre of the sphere, so a positive dot product
            // with the triangle's normal means that it faces outwards.
            if (Vector3::Dot(Vector3::Cross(b - a, cc - a), (a + b + cc) * (1.0f / 3)) > 0) ++outward;
        }
        EXPECT_EQ(outward, static_cast<int>(t.size() / 3));
    }
}

TEST(MeshFactoryOctahedron, PlainOctahedronPolesSeamAndRadius) {
    auto m = MeshFactory::CreateOctahedron(0, 2, nullptr);
    // Level 0 has four copies of the lower pole, five equator points and four copies of the upper
    // pole.
    ASSERT_EQ(m->vertexCount(), 13);
    for (int i : {0, 1, 2, 3}) EXPECT_TRUE(Near(m->vertices()[i], {0, -2, 0}));
    for (int i : {9, 10, 11, 12}) EXPECT_TRUE(Near(m->vertices()[i], {0, 2, 0}));
    EXPECT_TRUE(Near(m->vertices()[4], {0, 0, 2})); // forward on the equator
    EXPECT_TRUE(Near(m->normals()[4], {0, 0, 1}));  // normals stay unit
    // The copies of a pole sit at the middles of the four quarters of u, so the first is at half
    // of 0.25, which is 0.125.
    const float poles[] = {0.125f, 0.375f, 0.625f, 0.875f};
    for (int j = 0; j < 4; ++j) {
        EXPECT_FLOAT_EQ(m->uv()[j].x, poles[j]);
        EXPECT_FLOAT_EQ(m->uv()[9 + j].x, poles[j]);
        EXPECT_FLOAT_EQ(m->tangents()[j].w, -1);
    }
    EXPECT_FLOAT_EQ(m->uv()[0].y, 0);
    EXPECT_FLOAT_EQ(m->uv()[12].y, 1);
    // the equator's last point (forward again) closes the seam at u = 1
    EXPECT_TRUE(Near(m->vertices()[8], {0, 0, 2}));
    // Points 4 and 8 share a place; the duplicate lets the last quarter run on to 1 instead of
    // jumping back to the start of the texture.
    EXPECT_FLOAT_EQ(m->uv()[8].x, 1);
    // every triangle is wound the same way relative to the outside (a wrong index flips one)
    const auto& v = m->vertices();
    const auto& t = m->triangles();
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        const Vector3 n = Vector3::Cross(b - a, c - a);
        // The sum of the corners points outwards from the centre, and i / 3 names the failing
        // triangle.
        EXPECT_GT(Vector3::Dot(n, (a + b + c) * (1.0f / 3)), 0) << i / 3;
    }
}
