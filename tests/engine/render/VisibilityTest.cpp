// The watched renderers' visibility: tested once per frame against the enabled cameras
// that draw their layer, a renderer switched off or on an inactive object invisible,
// each change raised once after the pass, and nothing raised without a change.
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

class VisibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(64, 32);
        world = std::make_unique<World>(&clock);
        SceneObject* o = world->CreateObject("camera");
        o->transform().set_position({0, 0, -10});
        camera = o->AddComponent<Camera>();
        camera->set_orthographic(true);
        camera->set_orthographicSize(1); // the view is 4 x 2 around the origin
        camera->set_nearClipPlane(0.1f);
        camera->set_farClipPlane(100);
    }
    // A unit quad centred at (x, y) on `layer`, its notices written to `log`.
    MeshRenderer* Quad(float x, float y, int layer = 0) {
        SceneObject* o = world->CreateObject("quad");
        o->set_layer(layer);
        o->transform().set_position({x, y, 0});
        auto mesh = Mesh::Create();
        mesh->set_vertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
        mesh->set_triangles({0, 2, 1, 0, 3, 2});
        mesh->RecalculateBounds();
        o->AddComponent<MeshFilter>()->set_mesh(mesh);
        auto* r = o->AddComponent<MeshRenderer>();
        r->onBecameVisible() += [this](MeshRenderer*) { log.push_back("visible"); };
        r->onBecameInvisible() += [this](MeshRenderer*) { log.push_back("invisible"); };
        return r;
    }
    void Frames(int n) { world->StepFrames(n, clock, 0.1); }

    platform::FakeClock clock;
    std::unique_ptr<World> world;
    Camera* camera = nullptr;
    std::vector<std::string> log;
};

TEST_F(VisibilityTest, ARendererOnScreenBecomesVisibleOnceAndLeavingTheViewMakesItInvisible) {
    MeshRenderer* r = Quad(0, 0);
    EXPECT_FALSE(r->isVisible()); // no pass yet
    Frames(3);
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(log, (std::vector<std::string>{"visible"}));

    // Partly inside still counts; wholly beside the view does not.
    struct Case {
        float x, y;
        bool visible;
    } cases[] = {{2.4f, 0, true}, {2.6f, 0, false}, {0, -1.6f, false}, {0, 1.4f, true}};
    for (const Case& c : cases) {
        r->sceneObject()->transform().set_position({c.x, c.y, 0});
        Frames(1);
        EXPECT_EQ(r->isVisible(), c.visible) << c.x << ", " << c.y;
    }
    EXPECT_EQ(log, (std::vector<std::string>{"visible", "invisible", "visible"}));
}

TEST_F(VisibilityTest, SwitchedOffInactiveOrOnALayerNoCameraDrawsIsInvisible) {
    MeshRenderer* off = Quad(0, 0);
    MeshRenderer* hidden = Quad(0, 0);
    MeshRenderer* layered = Quad(0, 0, 5);
    camera->set_cullingMask(~(1 << 5));
    Frames(1);
    EXPECT_TRUE(off->isVisible());
    EXPECT_TRUE(hidden->isVisible());
    EXPECT_FALSE(layered->isVisible());

    off->set_enabled(false);
    hidden->sceneObject()->set_active(false);
    camera->set_cullingMask(-1);
    Frames(1);
    EXPECT_FALSE(off->isVisible());
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(layered->isVisible());

    // No camera at all: nothing is seen.
    camera->set_enabled(false);
    Frames(1);
    EXPECT_FALSE(layered->isVisible());
}

TEST_F(VisibilityTest, AHandlerMayDestroyAnotherRendererOfThePass) {
    MeshRenderer* first = Quad(0, 0);
    MeshRenderer* second = Quad(0.5f, 0);
    first->onBecameVisible() += [&](MeshRenderer*) { second->sceneObject()->Destroy(); };
    Frames(2);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(log, (std::vector<std::string>{"visible"})); // the second's notice is dropped
}

} // namespace
