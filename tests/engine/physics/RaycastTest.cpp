/*
 * Checks which box colliders a ray hits and what the hit reports, without any camera or graphics
 * device. A table runs one fixed ray through a new scene per case and compares the name of the
 * object hit. The second test keeps one scene and examines the hit record, the order and range of
 * a cast through everything, and a box moved by its parent. Its steps build on each other, since
 * boxes added early are still there for the later casts.
 */
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Scene {
    platform::FakeClock clock;
    World world{&clock};

    // The collider is returned so that a case can go on to disable it, make it a trigger or reach
    // its object. The box is centred on the position unless its centre is set afterwards.
    BoxCollider* Box(const char* name, Vector3 pos, Vector3 size, int layer = 0) {
        SceneObject* o = world.CreateObject(name);
        o->transform().set_position(pos);
        o->set_layer(layer);
        auto* c = o->AddComponent<BoxCollider>();
        c->set_size(size);
        return c;
    }
};

// Starting at z = -10 and pointing along +z, it meets a face at depth z after z + 10 units.
const Ray kForward(Vector3(0, 0, -10), Vector3(0, 0, 1));

// A miss gives "none", so the table can state hits and misses alike as a name.
std::string HitName(const Ray& r, int mask = Physics::kAllLayers) {
    RaycastHit h;
    if (!Physics::Raycast(r, h, Physics::kInfinity, mask)) return "none";
    return h.sceneObject()->name();
}

} // namespace

TEST(Raycast, CasesTable) {
    struct Case {
        const char* what;
        // A plain function pointer, so the setup lambdas cannot capture anything and work only on
        // the scene passed in.
        void (*setup)(Scene&);
        int mask;
        const char* expect;
    };
    // Where a collider should be skipped, a "back" box stands behind it. Expecting "back" proves
    // that the ray went on, not merely that the front box was missed.
    const Case cases[] = {
        {"nearest of two stacked items",
         [](Scene& s) {
             s.Box("back", {0, 0, 0}, {1, 1, 0});
             s.Box("front", {0, 0, -0.001f}, {1, 1, 0});
         },
         Physics::kAllLayers, "front"},
        {"zero-thickness box is hit",
         [](Scene& s) {
             // Entry and exit fall at the same distance, 15, and that must still count as a hit.
             s.Box("flat", {0, 0, 5}, {2, 2, 0});
         },
         Physics::kAllLayers, "flat"},
        {"trigger is hit",
         [](Scene& s) {
             s.Box("trigger", {0, 0, 0}, {1, 1, 1})->set_isTrigger(true);
         },
         Physics::kAllLayers, "trigger"},
        {"disabled collider skipped",
         [](Scene& s) {
             s.Box("back", {0, 0, 1}, {1, 1, 0});
             s.Box("front", {0, 0, 0}, {1, 1, 0})->set_enabled(false);
         },
         Physics::kAllLayers, "back"},
        {"inactive object skipped",
         [](Scene& s) {
             s.Box("back", {0, 0, 1}, {1, 1, 0});
             s.Box("front", {0, 0, 0}, {1, 1, 0})->sceneObject()->set_active(false);
         },
         Physics::kAllLayers, "back"},
        {"inactive parent skipped",
         [](Scene& s) {
             s.Box("back", {0, 0, 1}, {1, 1, 0});
             auto* parent = s.world.CreateObject("parent");
             // The child itself stays active, so it can be skipped only because its parent is
             // inactive.
             s.Box("child", {0, 0, 0}, {1, 1, 0})->sceneObject()->transform().SetParent(&parent->transform());
             parent->set_active(false);
         },
         Physics::kAllLayers, "back"},
        {"layer mask respected",
         [](Scene& s) {
             // The wanted box is the farther one. The nearer box on layer 25 must not block the
             // ray, as the mask has only bit 30 set.
             s.Box("gui", {0, 0, 1}, {1, 1, 0}, 30);
             s.Box("scene", {0, 0, 0}, {1, 1, 0}, 25);
         },
         1 << 30, "gui"},
        {"miss beside the box",
         [](Scene& s) {
             s.Box("aside", {3, 0, 0}, {1, 1, 1});
         },
         Physics::kAllLayers, "none"},
        {"behind the origin",
         [](Scene& s) {
             // The box spans z -20.5 to -19.5, on the ray's line but behind its start at -10.
             s.Box("behind", {0, 0, -20}, {1, 1, 1});
         },
         Physics::kAllLayers, "none"},
        {"box hanging right and down from its origin",
         [](Scene& s) {
             auto* c = s.Box("item", {-0.25f, 0.25f, 0}, {0.5f, 0.5f, 0});
             // The offset cancels the object's position, so the box spans -0.25 to 0.25 in x and y
             // around the ray.
             c->set_center({0.25f, -0.25f, 0});
         },
         Physics::kAllLayers, "item"},
    };
    for (const Case& c : cases) {
        // A new scene for each row keeps one case's boxes out of the next.
        Scene s;
        c.setup(s);
        EXPECT_EQ(HitName(kForward, c.mask), c.expect) << c.what;
    }
}

TEST(Raycast, HitRecordAndCastAllOrder) {
    Scene s;
    // Created in the order far, near, mid, so the sorted result below cannot simply be creation
    // order.
    s.Box("far", {0, 0, 10}, {1, 1, 1});
    auto* nearBox = s.Box("near", {0, 0, 0}, {2, 2, 2});
    s.Box("mid", {0, 0, 5}, {1, 1, 0});
    RaycastHit h;
    ASSERT_TRUE(Physics::Raycast(kForward, h));
    EXPECT_EQ(h.collider, nearBox);
    // The near box is 2 deep, so its front face is at z = -1, 9 units from the start.
    EXPECT_NEAR(h.distance, 9, 1e-4);
    EXPECT_EQ(h.point, Vector3(0, 0, -1));
    EXPECT_EQ(h.normal, Vector3(0, 0, -1));
    auto all = Physics::RaycastAll(kForward);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].sceneObject()->name(), "near");
    EXPECT_EQ(all[1].sceneObject()->name(), "mid");
    EXPECT_EQ(all[2].sceneObject()->name(), "far");
    // The near box at 9 and the mid box at 15 are within the limit.
    EXPECT_EQ(Physics::RaycastAll(kForward, 16).size(), 2u); // the far box is 19.5 away
    // a rotated and scaled parent moves the box with it
    auto* parent = s.world.CreateObject("parent");
    parent->transform().set_position({0, 5, 0});
    parent->transform().set_localScale({2, 2, 2});
    parent->transform().set_rotation(Quaternion::Euler(0, 90, 0));
    auto* child = s.Box("child", {0, 0, 0}, {1, 1, 1});
    // With false the child's local values are kept and now count relative to the parent: it ends
    // up centred on (0, 5, 0) with sides of 2. A quarter turn about y maps a cube onto itself, so
    // the expected faces stay aligned with the axes.
    child->sceneObject()->transform().SetParent(&parent->transform(), false);
    Ray down(Vector3(0, 10, 0), Vector3(0, -1, 0));
    ASSERT_TRUE(Physics::Raycast(down, h));
    EXPECT_EQ(h.sceneObject()->name(), "child");
    EXPECT_NEAR(h.distance, 4, 1e-4); // top face at y = 5 + 1
    EXPECT_EQ(h.normal, Vector3(0, 1, 0));
    // world bounds, also while disabled
    child->set_enabled(false);
    // The bounds reach 1 unit each way from the centre at y = 5, half the doubled side.
    Bounds b = child->bounds();
    EXPECT_EQ(b.min(), Vector3(-1, 4, -1));
    EXPECT_EQ(b.max(), Vector3(1, 6, 1));
    ASSERT_TRUE(Physics::Raycast(down, h));
    EXPECT_EQ(h.sceneObject()->name(), "near"); // the disabled child is passed through
}
