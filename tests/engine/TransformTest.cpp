/*
 * Checks how positions, rotations and scales pass between a parent and its child, in both
 * directions, and how the hierarchy behaves when objects move, change parent or go away. The
 * fixture supplies one parent with one child, which the tests reach through P and C. Expected
 * values rest on axes where a quarter turn about up takes +z to +x and one about right takes +z to
 * -y. Most tests set local or world values and read the other kind back; the last one watches the
 * parent's child revision instead of a pose.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "platform/Clock.h"

using namespace engine;

namespace {
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol) << a.ToString() << " vs " << b.ToString();
    EXPECT_NEAR(a.y, b.y, tol) << a.ToString() << " vs " << b.ToString();
    EXPECT_NEAR(a.z, b.z, tol) << a.ToString() << " vs " << b.ToString();
}
// A quaternion and its negative are the same rotation, so the absolute value of the dot product is
// compared with 1. The dot product is the cosine of half the angle between them, so 1e-5 lets
// through a difference of about half a degree. Both arguments must have unit length.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b) {
    EXPECT_NEAR(std::fabs(Quaternion::Dot(a, b)), 1.0f, 1e-5f) << a.ToString() << " vs " << b.ToString();
}

class TransformTest : public ::testing::Test {
protected:
    TransformTest() : world(&clock) {
        parent = SceneObject::Create("parent");
        child = SceneObject::Create("child", parent);
    }
    // Both accessors look the object up at each call, so they follow when a test assigns new
    // objects to parent and child.
    Transform& P() { return parent->transform(); }
    Transform& C() { return child->transform(); }

    platform::FakeClock clock;
    World world;
    SceneObject* parent = nullptr;
    SceneObject* child = nullptr;
};
} // namespace

TEST_F(TransformTest, ChildFollowsParentInWorldSpace) {
    struct Case {
        const char* name;
        Vector3 pPos;
        Vector3 pEuler;
        Vector3 pScale;
        Vector3 cLocal;
        Vector3 expectedWorld;
    };
    // Scale comes first, then rotation, then position. "all three": (0,0,1) scales to (0,0,2),
    // turns to (2,0,0) and moves to (12,0,0). "scale then turn": (1,0,0) becomes (2,0,0), then
    // (0,2,0), then (0,7,0); turning before scaling would give (0,6,0).
    const Case cases[] = {
        {"translation", {1, 2, 3}, {0, 0, 0}, {1, 1, 1}, {1, 0, 0}, {2, 2, 3}},
        {"scale", {0, 0, 0}, {0, 0, 0}, {2, 3, 4}, {1, 1, 1}, {2, 3, 4}},
        {"rotation about up", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {0, 0, 1}, {1, 0, 0}},
        {"rotation about right", {0, 0, 0}, {90, 0, 0}, {1, 1, 1}, {0, 0, 1}, {0, -1, 0}},
        {"all three", {10, 0, 0}, {0, 90, 0}, {2, 2, 2}, {0, 0, 1}, {12, 0, 0}},
        {"scale then turn", {0, 5, 0}, {0, 0, 90}, {2, 1, 1}, {1, 0, 0}, {0, 7, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        P().set_position(c.pPos);
        P().set_eulerAngles(c.pEuler);
        P().set_localScale(c.pScale);
        C().set_localPosition(c.cLocal);
        // The same two objects serve every case, so the child's rotation and scale are set again
        // and no case depends on the one before.
        C().set_localRotation(Quaternion::identity());
        C().set_localScale(Vector3::one());
        ExpectNear(C().position(), c.expectedWorld);
        ExpectSameRotation(C().rotation(), Quaternion::Euler(c.pEuler));
        ExpectNear(C().TransformPoint(Vector3::zero()), c.expectedWorld);
        ExpectNear(P().InverseTransformPoint(c.expectedWorld), c.cLocal);
    }
    // Rotations compose: parent 90 about up, child 90 about right (its own x).
    P().set_position(Vector3::zero());
    P().set_localScale(Vector3::one());
    P().set_eulerAngles({0, 90, 0});
    C().set_localEulerAngles({90, 0, 0});
    // The child's own turn applies first and the parent's second: forward goes from +z to -y and
    // stays there, up goes from +y to +z and then to +x, right stays +x and then goes to -z.
    ExpectNear(C().forward(), Vector3::down());
    ExpectNear(C().up(), Vector3::right());
    ExpectNear(C().right(), Vector3::back());
    // Scale multiplies down the chain.
    P().set_rotation(Quaternion::identity());
    C().set_localRotation(Quaternion::identity());
    P().set_localScale({2, 3, 4});
    C().set_localScale({0.5f, 2, 1});
    // Per axis: 2 x 0.5 = 1, 3 x 2 = 6 and 4 x 1 = 4.
    ExpectNear(C().lossyScale(), {1, 6, 4});
}

TEST_F(TransformTest, WorldSettersWriteTheRightLocalValues) {
    P().set_position({1, 0, 0});
    P().set_eulerAngles({0, 90, 0});
    P().set_localScale({2, 2, 2});
    C().set_position({1, 0, 4}); // world +z is the left (-x) of a parent facing +x
    // The way back undoes position, turn and scale in that order: (1,0,4) minus (1,0,0) is
    // (0,0,4), turned back it is (-4,0,0), and halved it is (-2,0,0).
    ExpectNear(C().localPosition(), {-2, 0, 0});
    ExpectNear(C().position(), {1, 0, 4});
    C().set_rotation(Quaternion::identity());
    // For a world rotation of identity the local one has to be the inverse of the parent's turn.
    ExpectSameRotation(C().localRotation(), Quaternion::Euler(0, -90, 0));
    ExpectSameRotation(C().rotation(), Quaternion::identity());
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalValues) {
    SceneObject* other = SceneObject::Create("other");
    other->transform().set_position({10, 0, 0});
    other->transform().set_eulerAngles({0, 90, 0});
    other->transform().set_localScale({2, 2, 2});
    P().set_position({1, 2, 3});
    C().set_localPosition({1, 0, 0});
    C().set_localScale({4, 4, 4});

    C().SetParent(&other->transform(), true);
    // The child stood at (1,2,3) + (1,0,0) under its old parent. Keeping the world scale of 4
    // under a parent scaled by 2 leaves a local scale of 2.
    ExpectNear(C().position(), {2, 2, 3});
    ExpectSameRotation(C().rotation(), Quaternion::identity());
    ExpectNear(C().lossyScale(), {4, 4, 4});
    ExpectNear(C().localScale(), {2, 2, 2});
    EXPECT_EQ(other->transform().childCount(), 1u);
    EXPECT_EQ(P().childCount(), 0u);

    C().SetParent(&P(), false);
    // This time the world scale changes instead, from 4 to 2, because this parent has scale 1.
    ExpectNear(C().localScale(), {2, 2, 2}); // local values kept
    ExpectNear(C().position(), P().TransformPoint(C().localPosition()));

    C().SetParent(nullptr, true);
    EXPECT_EQ(C().parent(), nullptr);
    EXPECT_EQ(P().childCount(), 0u);
}

TEST_F(TransformTest, RotateAroundUpTurnsForwardTowardsRight) {
    C().SetParent(nullptr);
    C().set_position({0, 0, 1});
    C().RotateAround(Vector3::zero(), Vector3::up(), 90);
    // The object turns along with its position, so its forward changes as well.
    ExpectNear(C().position(), {1, 0, 0});
    ExpectNear(C().forward(), Vector3::right());
    // About a point other than the origin, and a second quarter turn.
    C().set_position({5, 1, 6});
    C().set_rotation(Quaternion::identity());
    C().RotateAround({5, 0, 5}, Vector3::up(), 90);
    // The offset from the pivot is (0,1,1). The turn makes it (1,1,0) and the second one (0,1,-1);
    // the height along the axis does not change.
    ExpectNear(C().position(), {6, 1, 5});
    C().RotateAround({5, 0, 5}, Vector3::up(), 90);
    ExpectNear(C().position(), {5, 1, 4});
    ExpectNear(C().forward(), Vector3::back());
}

TEST_F(TransformTest, TranslateInOwnOrWorldAxes) {
    P().set_eulerAngles({0, 90, 0});
    C().set_localPosition(Vector3::zero());
    // Without a space argument the move follows the object's own axes, here already turned by the
    // parent.
    C().Translate({0, 0, 2}); // own forward is world +x
    ExpectNear(C().position(), {2, 0, 0});
    C().Translate({0, 0, 2}, ESpace::World);
    ExpectNear(C().position(), {2, 0, 2});
    C().Rotate({0, 90, 0});
    ExpectNear(C().forward(), Vector3::back());
    // A target straight overhead is an edge case: the view direction is parallel to world up, so
    // that axis cannot settle the roll. Forward is the part checked.
    C().LookAt(C().position() + Vector3::up());
    ExpectNear(C().forward(), Vector3::up());
}

TEST_F(TransformTest, Siblings) {
    SceneObject* second = SceneObject::Create("second", parent);
    EXPECT_EQ(C().GetSiblingIndex(), 0u);
    C().SetAsLastSibling();
    EXPECT_EQ(P().GetChild(0), &second->transform());
    EXPECT_EQ(C().GetSiblingIndex(), 1u);
    // An index past the last child gives null.
    EXPECT_EQ(P().GetChild(5), nullptr);
}

TEST_F(TransformTest, WorldValuesFollowEveryChangeUpTheChain) {
    SceneObject* grand = SceneObject::Create("grand", child);
    Transform& G = grand->transform();
    G.set_localPosition({0, 0, 1});
    // Each position is read before the next change, so a stored value that was not refreshed would
    // show up as the old result.
    ExpectNear(G.position(), {0, 0, 1}); // worked out and kept
    P().set_localPosition({5, 0, 0});    // a change two levels up
    ExpectNear(G.position(), {5, 0, 1});
    C().set_localEulerAngles({0, 90, 0});
    // The grandchild sits 1 in front of the child, which now faces +x: 5 + 1 = 6. Doubling the
    // parent's scale stretches that offset to 2, giving 7.
    ExpectNear(G.position(), {6, 0, 0});
    ExpectNear(G.forward(), Vector3::right());
    P().set_localScale({2, 2, 2});
    ExpectNear(G.position(), {7, 0, 0});
    // Re-parenting, with and without keeping the world pose.
    SceneObject* other = SceneObject::Create("other");
    other->transform().set_position({0, 10, 0});
    ExpectNear(other->transform().position(), {0, 10, 0});
    C().SetParent(&other->transform(), false);
    ExpectNear(G.position(), {1, 10, 0});
    C().SetParent(&P(), true);
    ExpectNear(G.position(), {1, 10, 0});
    P().set_localPosition(Vector3::zero());
    // The parent moves from x 5 to 0 and the whole branch shifts by -5, so x goes from 1 to -4.
    // The scale has not changed, so the kept pose is otherwise untouched.
    ExpectNear(G.position(), {-4, 10, 0});
}

// A list keeps its rows by place under one parent: that parent's count moves for every
// change that can take a child away, and for none elsewhere.
TEST_F(TransformTest, ChildrenRevisionMovesOnlyWhenAChildMayHaveLeft) {
    struct Case {
        const char* name;
        std::function<void(SceneObject* other)> change;
        bool moves;
    };
    const std::vector<Case> cases = {
        {"the child goes to another parent", [&](SceneObject* other) { C().SetParent(&other->transform()); }, true},
        {"the child goes to the root", [&](SceneObject*) { C().SetParent(nullptr); }, true},
        {"the child is asked to go", [&](SceneObject*) { child->Destroy(); }, true},
        {"the child is destroyed",
         [&](SceneObject*) {
             // The case above shows that the request alone moves the count; this one also carries
             // the removal out. The check asks whether the count differs, not by how much.
             child->Destroy();
             world.FlushDestroyed();
         },
         true},
        {"the parent's parent is asked to go",
         [&](SceneObject* other) {
             P().SetParent(&other->transform()); // moves the count of the parent's old parent
             other->Destroy();
         },
         true},
        {"a child comes", [&](SceneObject*) { SceneObject::Create("new", parent); }, false},
        {"an object elsewhere changes parent", [&](SceneObject* other) { SceneObject::Create("x", other); }, false},
        {"an object elsewhere goes",
         [&](SceneObject* other) {
             SceneObject::Create("x", other)->Destroy();
             world.FlushDestroyed();
         },
         false},
        {"the child moves",
         [&](SceneObject*) {
             C().set_localPosition({1, 2, 3});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New objects for each case keep the counts independent. The lambdas reach them through
        // the fixture, so P and C mean the objects made here and not those of the constructor.
        parent = SceneObject::Create("parent");
        child = SceneObject::Create("child", parent);
        SceneObject* other = SceneObject::Create("other");
        const auto before = P().childrenRevision();
        c.change(other);
        // Comparing with c.moves tests both directions: a count that stays put when a child leaves
        // fails, and so does one that moves without cause.
        EXPECT_EQ(P().childrenRevision() != before, c.moves);
    }
}
