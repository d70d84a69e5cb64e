// The direct-connection scene (kpl::Stage::TavScene) in a world of the test's own, its
// session started on its client against the test server on loopback: the menu of the
// top-level nodes, one menu after a second ready scene, a node without icons ending the
// menu with one log line, and the texture cache emptied with the scene.
#include "extras/TavScene.h"

#include "app/factory/vnFactoryCreators.h"
#include "core/Globals.h"
#include "core/storage/Setting.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/Texture2D.h"
#include "link/TavClientController.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "scene/SceneGraphBase.h"
#include "scene/SceneGraphScene.h"
#include "tests/extras/ServedProjectTest.h"
#include "tests/support/DownloadService.h"
#include "tests/support/SampleProject.h"
#include "tests/support/TestServer.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/Factory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplEGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMenuProController.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "tools/make-project/ProjectBuilder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

// The GUI system as an app starts it before it makes the scene.
class GuiHost : public engine::Component {
protected:
    void OnCreate() override {
        kpl::Storage::Data::Setting::set_pathDb(kpl::Globals::DirectoryUserData() +
                                                kpl::Globals::DirectorySeparatorChar() + "setting.ruvo");
        kpl::Storage::Data::Setting::Create();
        kplGui3dPanels::InstallCreators();
        vnFactoryCreators::Install();
        kpl::Stage::Gui::System::Init(this, 60, false, kplEGui3dSkinPro::Tav, 0);
        kplGui3dSystem::Init(this);
    }
};

class TavSceneTest : public tavtest::ServedProjectTest {
protected:
    void SetUp() override {
        ServedProjectTest::SetUp();
        if (HasFatalFailure()) return;
        kpl::Stage::TavScene::Install();
    }
    void TearDown() override {
        kpl::Stage::Factory::InstallTavSceneCreator({});
        kpl::Stage::Factory::InstallTavClientCreator({});
        vnFactoryCreators::Uninstall();
        kpl::Stage::Gui::System::Term();
        ServedProjectTest::TearDown();
    }
    static int LiveMenus(engine::World& world) {
        int n = 0;
        for (engine::SceneObject* o : world.objects())
            if (o->name() == "kpl.Stage.Menu" && !o->isDestroyRequested()) ++n;
        return n;
    }
};

TEST_F(TavSceneTest, ReadySceneShowsOneMenuOfTheTopLevelNodes) {
    engine::World world;
    engine::SceneObject* hostObject = world.CreateObject("host");
    hostObject->AddComponent<GuiHost>();
    auto* scene = dynamic_cast<kpl::Stage::TavScene*>(kpl::Stage::Factory::CreateTavScene(&hostObject->transform()));
    ASSERT_NE(nullptr, scene);
    EXPECT_EQ("kpl.Stage.TavScene", scene->sceneObject()->name());
    EXPECT_TRUE(scene->sceneObject()->isStatic());
    kpl::Stage::TavSceneController& controller = scene->controller();
    kpl::Ruvo::ITavClientController* session = controller.session();
    ASSERT_NE(nullptr, session);
    EXPECT_TRUE(session->syncDb());

    session->Start("127.0.0.1", server->port(), "anna", "pw", "Connection Name");
    ASSERT_TRUE(StepUntil(world, [&] { return controller.menu() != nullptr; }));
    kplIGui3dMenuProController* menu = controller.menu();
    kpl::Ruvo::SceneGraph::Scene* graph = session->scene();
    ASSERT_NE(nullptr, graph);
    const int nodes = static_cast<int>(graph->ChildCount());
    ASSERT_GT(nodes, 0);
    EXPECT_EQ("tAv", menu->label());
    EXPECT_EQ(150, menu->itemPixelHeight());
    EXPECT_FALSE(menu->horizontal());
    EXPECT_EQ(nodes, menu->itemsCount());
    EXPECT_GT(controller.resources().count(), 0u);

    // A second ready scene leaves exactly one menu.
    controller.onSceneReady(*session);
    world.Step();
    EXPECT_EQ(1, LiveMenus(world));
    EXPECT_EQ(nodes, controller.menu()->itemsCount());

    // A node without icons ends the menu there: the buttons before it stay and the one
    // after it is not made.
    auto* bare = static_cast<kpl::Ruvo::SceneGraph::Base*>(
        graph->AddChild(std::make_unique<kpl::Ruvo::SceneGraph::Base>(graph)));
    bare->name = "Iconless hall";
    auto* after = static_cast<kpl::Ruvo::SceneGraph::Base*>(
        graph->AddChild(std::make_unique<kpl::Ruvo::SceneGraph::Base>(graph)));
    after->icons = static_cast<kpl::Ruvo::SceneGraph::Base*>(*graph->children().begin())->icons;
    {
        tavtest::LogCapture log;
        controller.onSceneReady(*session);
        EXPECT_EQ(1u, log.Count("has no icon"));
        EXPECT_EQ(1u, log.Count("Iconless hall"));
    }
    world.Step();
    EXPECT_EQ(1, LiveMenus(world));
    ASSERT_NE(nullptr, controller.menu());
    EXPECT_EQ(nodes, controller.menu()->itemsCount());

    // Destroying the scene empties its texture cache.
    const std::shared_ptr<engine::Texture2D> picture = controller.resources().GetTexture2D("sheet-main");
    ASSERT_NE(nullptr, picture);
    EXPECT_FALSE(picture->isDestroyed());
    scene->sceneObject()->Destroy();
    world.Step();
    EXPECT_TRUE(picture->isDestroyed());
    world.NotifyQuit();
}

} // namespace
