/*
 * Pins down the conventions of the engine's maths types with worked values: a left-handed world,
 * angles in degrees, tolerant equality, and defined answers for zero or degenerate input. Results
 * are compared through ExpectNear for vectors and ExpectSameRotation for quaternions, mostly over
 * small tables of cases. The tests share no state and can run in any order. A changed sign, order
 * of composition or rounding rule shows up here as a wrong number.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Bounds.h"
#include "engine/Color.h"
#include "engine/Color32.h"
#include "engine/Mathf.h"
#include "engine/Matrix4x4.h"
#include "engine/Quaternion.h"
#include "engine/Ray.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/Vector4.h"

using namespace engine;

namespace {
// Allows the tolerance on each axis separately and prints both whole vectors on failure, since one
// axis alone rarely tells what went wrong.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol) << a.ToString() << " vs " << b.ToString();
    EXPECT_NEAR(a.y, b.y, tol) << a.ToString() << " vs " << b.ToString();
    EXPECT_NEAR(a.z, b.z, tol) << a.ToString() << " vs " << b.ToString();
}
// A quaternion and its negative describe the same rotation, so the sign of the dot product is
// dropped. Both must have unit length. The dot product is the cosine of half the angle between
// them, so a tolerance of 1e-5 still lets through a difference of about half a degree.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b) {
    EXPECT_NEAR(std::fabs(Quaternion::Dot(a, b)), 1.0f, 1e-5f) << a.ToString() << " vs " << b.ToString();
}
// The sine and cosine of 45 degrees, the half angle of a quarter turn.
constexpr float kHalfSqrt2 = 0.70710678f;
} // namespace

// Equality looks at the length of the difference, not at each axis. An error of 7e-6 on one axis
// would pass, but on three axes it adds up to 7e-6 x 1.732 = 1.2e-5 and fails.
TEST(Vector, EqualityUsesDistanceBelowOneHundredThousandth) {
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1.000009f, 2, 3));
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1.000005f, 2.000005f, 3.000005f));  // length 8.7e-6
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1.000007f, 2.000007f, 3.000007f)); // length 1.2e-5
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1.00002f, 2, 3));
    EXPECT_TRUE(Vector2(5, 5) == Vector2(5, 5.000009f));
    EXPECT_TRUE(Vector2(5, 5) != Vector2(5, 5.00002f));
    EXPECT_TRUE(Vector4(1, 1, 1, 1) == Vector4(1, 1, 1, 1.000009f));
    EXPECT_TRUE(Vector4(1, 1, 1, 1) != Vector4(1, 1, 1, 1.00002f));
}

TEST(Vector, NormalisingZeroOrTinyGivesZero) {
    EXPECT_EQ(Vector3::zero().normalized().sqrMagnitude(), 0.0f);
    // A length of 1e-6 is not zero but counts as too short to have a direction. The squared length
    // is compared exactly because the tolerant == would accept the unchanged vector as zero as
    // well.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized().sqrMagnitude(), 0.0f);
    EXPECT_EQ(Vector2::zero().normalized().sqrMagnitude(), 0.0f);
    EXPECT_EQ(Vector4::zero().normalized().sqrMagnitude(), 0.0f);
    ExpectNear(Vector3(3, 4, 0).normalized(), {0.6f, 0.8f, 0});
    EXPECT_NEAR(Vector2(0, -7).normalized().y, -1.0f, 1e-6f);
    Vector3 v(0, 0, 10);
    // Changes the vector in place, while normalized() returns a new one.
    v.Normalize();
    ExpectNear(v, Vector3::forward());
}

TEST(Vector, LeftHandedCrossAndHelpers) {
    // right x up = forward in this world.
    ExpectNear(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    ExpectNear(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, -5, 6}), 12.0f);
    EXPECT_NEAR(Vector3::Angle(Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    // A zero vector has no direction; the angle is then 0 rather than not a number.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {4, 5, 1}), 5.0f);
    ExpectNear(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 0.25f), {2.5f, 5, 7.5f});
    // Lerp limits the fraction to the range 0 to 1, so 2 stops at the end point; LerpUnclamped
    // runs on past it.
    ExpectNear(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 2.0f), {10, 20, 30});
    ExpectNear(Vector3::LerpUnclamped({0, 0, 0}, {10, 20, 30}, 2.0f), {20, 40, 60});
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
    // A step longer than the remaining way ends on the target and does not overshoot.
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0});
    // The length of the axis doesn't matter: the dot product 8 divided by the squared length 4
    // gives 2, and 2 x (0, 2, 0) is (0, 4, 0).
    ExpectNear(Vector3::Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0});
    ExpectNear(Vector3::Scale({1, 2, 3}, {2, 3, 4}), {2, 6, 12});
    // The sign tells the direction of the turn: from right to up is positive, and swapping the
    // arguments negates it.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-4f);
}

TEST(Quaternion, EulerTurnsAxesTheLeftHandedWay) {
    struct Case {
        Vector3 euler;
        Vector3 in;
        Vector3 out;
    };
    // A positive turn about y takes forward to right, and one about x tips forward down. For 30
    // degrees about x, forward becomes (0, -sin 30, cos 30). The rows with several angles fix the
    // order in which they apply.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{0, 90, 0}, Vector3::right(), Vector3::back()},
        {{0, -90, 0}, Vector3::forward(), Vector3::left()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{90, 0, 0}, Vector3::up(), Vector3::forward()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{30, 0, 0}, Vector3::forward(), {0, -0.5f, 0.8660254f}},
        {{0, 180, 0}, {1, 2, 3}, {-1, 2, -3}},
        // z first, then x, then y: right -> up (z 90) -> up (x 90 leaves... up->forward) -> forward -> right (y 90)
        {{90, 90, 90}, Vector3::right(), Vector3::right()},
        {{90, 90, 0}, Vector3::forward(), Vector3::down()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.euler.ToString() + " * " + c.in.ToString());
        ExpectNear(Quaternion::Euler(c.euler) * c.in, c.out);
    }
    const Quaternion q = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(q.x, 0.0f, 1e-6f);
    // A quarter turn about y stores the sine of 45 degrees in y and the cosine of 45 degrees in w.
    EXPECT_NEAR(q.y, kHalfSqrt2, 1e-6f);
    EXPECT_NEAR(q.z, 0.0f, 1e-6f);
    EXPECT_NEAR(q.w, kHalfSqrt2, 1e-6f);
    ExpectSameRotation(Quaternion::AngleAxis(90, Vector3::up()), q);
    // The axis need not have unit length, and a zero axis gives no rotation at all.
    ExpectSameRotation(Quaternion::AngleAxis(90, Vector3(0, 5, 0)), q);
    ExpectSameRotation(Quaternion::AngleAxis(90, Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    // The angles are chosen so that they come back unchanged: none is negative, and x stays short
    // of straight up or down.
    const Vector3 cases[] = {{30, 45, 60}, {350, 10, 0}, {0, 270, 0}, {10, 200, 300}, {89, 0, 0}};
    for (const auto& e : cases) {
        SCOPED_TRACE(e.ToString());
        const Vector3 back = Quaternion::Euler(e).eulerAngles();
        // The tolerance is wider than usual because small float errors grow in the angles as x
        // nears 90 degrees, and one case has 89.
        ExpectNear(back, e, 2e-2f);
        ExpectSameRotation(Quaternion::Euler(back), Quaternion::Euler(e));
    }
    // Angles are reported from 0 up to 360, so -10 comes back as 350.
    ExpectNear(Quaternion::Euler(-10, 0, 0).eulerAngles(), {350, 0, 0}, 1e-3f);
    // Straight down: the rotation survives even though the angles are not unique.
    const Quaternion down = Quaternion::Euler(90, 30, 20);
    // At an x of 90 the other two turns share one axis, and only their difference, 30 - 20 = 10,
    // shapes the rotation. Many pairs fit, so the rotations are compared and not the angles.
    ExpectSameRotation(Quaternion::Euler(down.eulerAngles()), down);
}

TEST(Quaternion, LookRotation) {
    struct Case {
        Vector3 forward;
        Vector3 up;
        Quaternion expected;
    };
    const Case cases[] = {
        {Vector3::forward(), Vector3::up(), Quaternion::identity()},
        {Vector3::right(), Vector3::up(), Quaternion::Euler(0, 90, 0)},
        {Vector3::back(), Vector3::up(), Quaternion::Euler(0, 180, 0)},
        {Vector3::left(), Vector3::up(), Quaternion::Euler(0, -90, 0)},
        {{5, 0, 5}, Vector3::up(), Quaternion::Euler(0, 45, 0)},
        {Vector3::up(), Vector3::back(), Quaternion::Euler(-90, 0, 0)},
        {Vector3::forward(), Vector3::right(), Quaternion::Euler(0, 0, -90)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.forward.ToString() + " up " + c.up.ToString());
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        ExpectSameRotation(q, c.expected);
        // Checks the meaning directly, apart from the expected quaternion: forward must land on
        // the wanted direction, whatever length that was given in, as with (5, 0, 5).
        ExpectNear(q * Vector3::forward(), c.forward.normalized());
    }
    // Forward parallel to up still looks the right way; zero forward is the identity.
    ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
    // With forward along the default up there is no unique roll, so only the direction looked in
    // is checked.
    ExpectNear(Quaternion::LookRotation(Vector3::down()) * Vector3::forward(), Vector3::down());
    ExpectSameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, InterpolationAndAngles) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0));
    // Fractions outside 0 to 1 are limited to the nearer end.
    ExpectSameRotation(Quaternion::Slerp(a, b, 7.0f), b);
    ExpectSameRotation(Quaternion::Slerp(a, b, -1.0f), a);
    ExpectSameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    const Quaternion l = Quaternion::Lerp(a, b, 0.25f);
    EXPECT_NEAR(Quaternion::Dot(l, l), 1.0f, 1e-5f);   // normalised
    // Mixing the components gives y = 0.25 x 0.7071 = 0.177 and w = 0.75 + 0.177 = 0.927, a half
    // angle of 10.8 degrees and so a turn of 21.6. Halfway the two methods agree by symmetry.
    EXPECT_NEAR(Quaternion::Angle(a, l), 21.6f, 0.1f); // not quite 22.5: not spherical
    // The short way round: from -170 to 170 passes through 180, not 0.
    ExpectSameRotation(Quaternion::Slerp(Quaternion::Euler(0, -170, 0), Quaternion::Euler(0, 170, 0), 0.5f),
                       Quaternion::Euler(0, 180, 0));
    // The numbers are 340 degrees apart, but the angle is measured the short way round: 360 - 340
    // = 20.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, -170, 0), Quaternion::Euler(0, 170, 0)), 20.0f, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_EQ(Quaternion::Angle(b, b), 0.0f);
    ExpectSameRotation(b * Quaternion::Inverse(b), Quaternion::identity());
    ExpectNear(Quaternion::FromToRotation(Vector3::forward(), Vector3::right()) * Vector3::forward(), Vector3::right());
    // Opposite directions leave the axis open, as any perpendicular one would do; the result must
    // still be a half turn.
    ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::down()) * Vector3::up(), Vector3::down());
    ExpectSameRotation(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 30, 0));
    EXPECT_TRUE(b == Quaternion(-b.x, -b.y, -b.z, -b.w) || Quaternion::Dot(b, {-b.x, -b.y, -b.z, -b.w}) < 0);
    // Composition applies the right-hand side first.
    ExpectNear((Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0)) * Vector3::forward(), Vector3::down());
    ExpectNear((Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 90, 0)) * Vector3::forward(), Vector3::right());
}

TEST(Matrix4x4, TrsInverseAndTransforms) {
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Scale comes first, then rotation, then translation: (1, 0, 0) grows to (2, 0, 0), turns to
    // (0, 0, -2) and moves to (1, 2, 1).
    ExpectNear(m.MultiplyPoint3x4({1, 0, 0}), {1, 2, 1});
    ExpectNear(m.MultiplyPoint({1, 0, 0}), {1, 2, 1});
    // A direction is scaled and turned but not moved, unlike a point.
    ExpectNear(m.MultiplyVector({1, 0, 0}), {0, 0, -2});
    EXPECT_TRUE((m * m.inverse()).isIdentity());
    ExpectNear(m.inverse().MultiplyPoint3x4({1, 2, 1}), {1, 0, 0});
    ExpectNear(m.lossyScale(), {2, 2, 2});
    ExpectSameRotation(m.rotation(), Quaternion::Euler(0, 90, 0));
    ExpectNear(m.GetPosition(), {1, 2, 3});
    EXPECT_NEAR(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f, 1e-4f);
    // A scale of 0 flattens an axis and can't be undone; the inverse is then the zero matrix,
    // which a caller can test for.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
    // A * B applies B first.
    const Matrix4x4 ts = Matrix4x4::Translate({10, 0, 0}) * Matrix4x4::Scale({2, 2, 2});
    // Scaling first gives 1 x 2 + 10 = 12 in x; the other order would give (1 + 10) x 2 = 22.
    ExpectNear(ts.MultiplyPoint({1, 1, 1}), {12, 2, 2});
    EXPECT_EQ(Matrix4x4::identity().transpose(), Matrix4x4::identity());
    // Elements are addressed by row, then column: the x translation sits at (0, 3) and moves to
    // (3, 0).
    EXPECT_EQ(ts.transpose()(3, 0), 10.0f);
}

TEST(Matrix4x4, Projections) {
    struct Case {
        const char* name;
        Matrix4x4 m;
        Vector3 in;
        Vector3 out;
    };
    // The view looks along negative z, so visible points have a negative z, and depth runs from -1
    // at the near plane to 1 at the far one. In the aspect case a 90 degree view at distance 2 is
    // 2 high and, with aspect 2, 4 wide on each side of the centre; its depth is 11/9 - (20/9)/2 =
    // 1/9. An off-centre frustum grows with distance: a near edge at 2 lies at 20 when the far
    // plane is ten times as far.
    const Case cases[] = {
        {"ortho corner near", Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 100), {2, 1, -0.1f}, {1, 1, -1}},
        {"ortho corner far", Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 100), {-2, -1, -100}, {-1, -1, 1}},
        {"ortho centre", Matrix4x4::Ortho(0, 4, 0, 2, 0, 10), {2, 1, -5}, {0, 0, 0}},
        {"perspective near corner", Matrix4x4::Perspective(90, 1, 1, 10), {1, 1, -1}, {1, 1, -1}},
        {"perspective far centre", Matrix4x4::Perspective(90, 1, 1, 10), {0, 0, -10}, {0, 0, 1}},
        {"perspective aspect", Matrix4x4::Perspective(90, 2, 1, 10), {4, 2, -2}, {1, 1, 0.1111111f}},
        {"off-centre near min", Matrix4x4::Frustum(0, 2, 0, 1, 1, 10), {0, 0, -1}, {-1, -1, -1}},
        {"off-centre near max", Matrix4x4::Frustum(0, 2, 0, 1, 1, 10), {2, 1, -1}, {1, 1, -1}},
        {"off-centre far", Matrix4x4::Frustum(0, 2, 0, 1, 1, 10), {20, 10, -10}, {1, 1, 1}},
        {"off-centre middle", Matrix4x4::Frustum(-1, 3, -1, 1, 1, 10), {1, 0, -1}, {0, 0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // MultiplyPoint includes the division by w, which the perspective cases need to land in
        // the range -1 to 1.
        ExpectNear(c.m.MultiplyPoint(c.in), c.out);
    }
}

TEST(Bounds, GrowContainAndHit) {
    // Built from a centre and a full size, so a size of 2 reaches 1 to each side.
    Bounds b({0, 0, 0}, {2, 2, 2});
    ExpectNear(b.min(), {-1, -1, -1});
    ExpectNear(b.max(), {1, 1, 1});
    EXPECT_TRUE(b.Contains({1, 1, 1}));
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    // Growing to take in x = 3 keeps the far side at -1, so the box spans -1 to 3: centre 1, size
    // 4.
    b.Encapsulate(Vector3(3, 0, 0));
    ExpectNear(b.center(), {1, 0, 0});
    ExpectNear(b.size(), {4, 2, 2});
    // The amount is added to the full size, half of it on each side: 4 becomes 6.
    b.Expand(2);
    ExpectNear(b.size(), {6, 4, 4});
    // The box now spans -2 to 4 in x and the other starts at 4: touching counts as meeting. The
    // next one starts at 5.5 and misses.
    EXPECT_TRUE(b.Intersects(Bounds({5, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(b.Intersects(Bounds({6, 0, 0}, {1, 1, 1})));
    Bounds unit({0, 0, 5}, {1, 1, 1});
    float d = -1;
    ASSERT_TRUE(unit.IntersectRay({0, 0, 0}, {0, 0, 1}, d));
    // The distance is to the near face: the box covers z from 4.5 to 5.5.
    EXPECT_NEAR(d, 4.5f, 1e-5f);
    EXPECT_FALSE(unit.IntersectRay({0, 0, 0}, {0, 0, -1}, d));
    EXPECT_FALSE(unit.IntersectRay({0, 2, 0}, {0, 0, 1}, d));
    // A ray that starts inside hits at once, at distance 0.
    ASSERT_TRUE(unit.IntersectRay({0, 0, 5}, {1, 0, 0}, d));
    EXPECT_EQ(d, 0.0f);
    // The nearest face is at z = 5.5, so the gap is 1.5 and its square 2.25.
    EXPECT_NEAR(unit.SqrDistance({0, 0, 7}), 2.25f, 1e-5f);
}

TEST(Rect, EdgesAndContainment) {
    const Rect r(1, 2, 3, 4);
    EXPECT_EQ(r.xMax(), 4.0f);
    EXPECT_EQ(r.yMax(), 6.0f);
    EXPECT_TRUE(r.center() == Vector2(2.5f, 4));
    EXPECT_TRUE(r.Contains({1, 2}));
    // The minimum edges belong to the rectangle but the maximum edges do not, so adjoining
    // rectangles never both claim a point. Touching is likewise no overlap, unlike for Bounds.
    EXPECT_FALSE(r.Contains({4, 2}));
    EXPECT_TRUE(r.Overlaps(Rect(3, 5, 10, 10)));
    EXPECT_FALSE(r.Overlaps(Rect(4, 2, 1, 1)));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), r);
    // A negative size is allowed; the smaller and larger edges are sorted out on reading, so xMin
    // is 4 - 3 = 1.
    const Rect flipped(4, 6, -3, -4);
    EXPECT_EQ(flipped.xMin(), 1.0f);
    EXPECT_EQ(flipped.yMax(), 6.0f);
}

TEST(Color32, FromFloatClampsScalesAndRoundsHalfToEven) {
    struct Case {
        float in;
        int out;
    };
    // Values are limited to 0 to 1, scaled by 255 and rounded, with an exact half going to the
    // even neighbour. Not a number becomes 0.
    const Case cases[] = {
        {0.0f, 0},          {1.0f, 255},
        {-0.5f, 0},         {1.5f, 255},
        {NAN, 0},           {0.5f, 128}, // 127.5 -> 128 (even)
        {2.5f / 255.0f, 2},              // 2.5 -> 2 (even), not 3
        {4.5f / 255.0f, 4}, {252.5f / 255.0f, 252},
        {0.2f, 51},         {0.999f, 255}, // 254.745 rounds up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Color32::ToByte(c.in), c.out);
        // The conversion of a whole colour must round just as the single channel does.
        EXPECT_EQ(Color32(Color(c.in, 0, 0, 1)).r, c.out);
    }
    const Color back = Color32(255, 0, 51, 128);
    // The way back divides by 255: 51 gives 0.2.
    EXPECT_TRUE(back == Color(1, 0, 0.2f, 128 / 255.0f));
    EXPECT_EQ(Color32(Color(0.2f, 0.4f, 0.6f, 0.8f)), Color32(51, 102, 153, 204));
}

TEST(Color, LerpHsvAndEquality) {
    EXPECT_TRUE(Color::Lerp(Color::black(), Color::white(), 0.5f) == Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_TRUE(Color::Lerp(Color::black(), Color::white(), 3) == Color::white());
    EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f, 1) == Color(0.500005f, 0.5f, 0.5f, 1));
    EXPECT_TRUE(Color::HSVToRGB(0, 1, 1) == Color::red());
    // Hue runs from 0 to 1 around the whole circle, so green lies at a third and blue at two
    // thirds.
    EXPECT_TRUE(Color::HSVToRGB(1.0f / 3, 1, 1) == Color::green());
    // With no saturation the hue has no effect, and the value alone sets the grey.
    EXPECT_TRUE(Color::HSVToRGB(0.5f, 0, 0.25f) == Color(0.25f, 0.25f, 0.25f, 1));
    float h, s, v;
    Color::RGBToHSV(Color(0, 0, 1), h, s, v);
    EXPECT_NEAR(h, 2.0f / 3, 1e-5f);
    EXPECT_EQ(s, 1.0f);
    EXPECT_EQ(v, 1.0f);
}

TEST(Mathf, Helpers) {
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    // Halves go to the even neighbour for negative numbers too: -2.5 gives -2.
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    EXPECT_EQ(Mathf::RoundToInt(2.6f), 3);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
    // Zero counts as positive here, so the result is never 0.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Clamp01(2.0f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    // Both ends are equal, so there is no range to divide by; the answer is 0.
    EXPECT_EQ(Mathf::InverseLerp(10, 10, 15), 0.0f);
    EXPECT_EQ(Mathf::Lerp(10, 20, 2), 20.0f);
    // The result stays in the range for negative input, where a plain remainder would give -1.
    EXPECT_NEAR(Mathf::Repeat(-1, 3), 2.0f, 1e-6f);
    // Going up to 3 uses 3 of the 4, and the last 1 leads back down to 2.
    EXPECT_NEAR(Mathf::PingPong(4, 3), 2.0f, 1e-6f);
    EXPECT_NEAR(Mathf::DeltaAngle(350, 10), 20.0f, 1e-4f);
    EXPECT_NEAR(Mathf::DeltaAngle(10, 350), -20.0f, 1e-4f);
    // The shorter way from 350 to 10 is 20 degrees upward; half of it gives 360, which is not
    // wrapped to 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 1, 3), 1.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_NEAR(Mathf::SmoothStep(0, 10, 0.5f), 5.0f, 1e-5f);
    EXPECT_EQ(Mathf::NextPowerOfTwo(100), 128);
    EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
    float vel = 0;
    float x = 0;
    // The velocity is carried from call to call and must belong to this one value. 200 steps of
    // 0.02 s make 4 s, over 13 times the smoothing time of 0.3 s, long enough to settle on the
    // target.
    for (int i = 0; i < 200; ++i) x = Mathf::SmoothDamp(x, 10, vel, 0.3f, Mathf::Infinity, 0.02f);
    EXPECT_NEAR(x, 10.0f, 1e-3f);
}

TEST(Ray, NormalisesDirectionAndWalksAlongIt) {
    const Ray r({1, 0, 0}, {0, 0, 5});
    EXPECT_TRUE(r.direction == Vector3::forward());
    // The direction is stored with unit length, so the parameter is a true distance: 2 gives z =
    // 2, not 2 x 5 = 10.
    EXPECT_TRUE(r.GetPoint(2) == Vector3(1, 0, 2));
}
