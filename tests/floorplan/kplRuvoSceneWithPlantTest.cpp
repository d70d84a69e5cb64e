// The entry scene with a floor-plan scene behind kplIRuvoScenePlantController: a fake
// that records what the entry scene asks of it, to check the build on a ready database,
// the frames and refreshes passed on, the end of the build and the logout.
#include "tests/floorplan/FloorPlanTestSupport.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "floorplan/client/kplRuvoScene.h"
#include "floorplan/client/kplRuvoScenePlant.h"
#include "protocol/ETavCommand.h"
#include "tests/floorplan/FloorPlanSample.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/login/kplGui3dLogin2Controller.h"
#include "toolkit/login/kplIGui3dLogin2ItemController.h"

#include <gtest/gtest.h>

namespace {

using namespace floorplan_test;
using Setting = kpl::Storage::Data::Setting;

class FakePlant final : public engine::Component, public kplIRuvoScenePlantController {
public:
    static inline std::vector<std::string>* calls = nullptr;

    kplRuvoScenePlantCallback& onStartBuildCallback() override { return m_start; }
    kplRuvoScenePlantCallback& onEndBuildCallback() override { return m_end; }
    kplRuvoScenePlantCallback& onLogoutCallback() override { return m_logout; }
    kplRuvoScenePlantNavigatorCallback& onNavigatorChangeCallback() override { return m_navigator; }
    kplRuvoScenePlantFailedCallback& onBuildFailedCallback() override { return m_failed; }
    void Pause(bool bPause) override { calls->push_back(bPause ? "Pause" : "Resume"); }
    void SetStateMode(const std::string& mode) override { calls->push_back("SetStateMode " + mode); }
    void StartBuild(kplIRuvoClientController* client, const std::string& dbFile, const std::string& user) override {
        calls->push_back("StartBuild " + dbFile + " " + user + (client ? " client" : " none") + " " +
                         sceneObject()->name());
    }
    void StopBuild() override { calls->push_back("StopBuild"); }
    void DispatchData(const kpl::Ruvo::IFrame& frame) override {
        calls->push_back("DispatchData " + std::to_string(frame.parameterID()));
    }
    void RefreshValues() override { calls->push_back("RefreshValues"); }
    void Term() override { calls->push_back("Term"); }

private:
    kplRuvoScenePlantCallback m_start, m_end, m_logout;
    kplRuvoScenePlantNavigatorCallback m_navigator;
    kplRuvoScenePlantFailedCallback m_failed;
};

class kplRuvoSceneWithPlantTest : public FloorPlanTest {
protected:
    void SetUp() override {
        FloorPlanTest::SetUp();
        FakePlant::calls = &calls;
        kplRuvoSceneController::set_scenePlantFactory(
            [](engine::SceneObject& o) -> kplIRuvoScenePlantController* { return o.AddComponent<FakePlant>(); });
        Setting::Login l;
        l.set_NAME("Home");
        l.set_HOST("home.lan");
        l.set_USER("anna");
        l.set_PASSWORD("pw");
        Setting::SaveLogin(l, false);
        scene = engine::SceneObject::Create("kplRuvoScene")->AddComponent<kplRuvoScene>();
        Frames(2);
    }
    void TearDown() override {
        FloorPlanTest::TearDown(); // the world goes, and with it the scene (Term)
        kplRuvoSceneController::set_scenePlantFactory({});
        FakePlant::calls = nullptr;
    }
    kpl::Ruvo::DriverTav& Driver() { return scene->controller().client()->driver(); }
    kplIGui3dLogin2Controller& List() { return *scene->controller().login(); }
    void Frame(std::uint32_t id) {
        session->queue.push_back(FrameEvent(TextFrame(id, "1", kpl::EProtocolDataFrameScope::Write)));
        Driver().UpdateQueueEvents();
    }

    std::vector<std::string> calls;
    kplRuvoScene* scene = nullptr;
};

TEST_F(kplRuvoSceneWithPlantTest, AReadyDatabaseBuildsTheSceneThatThenGetsFramesAndRefreshes) {
    Frame(100); // before a scene exists: dropped here
    EXPECT_TRUE(calls.empty());
    auto* row = dynamic_cast<kplGui3dLogin2Controller&>(List()).rows()[0];
    row->onLoginCallback()(row);
    Driver().onDbReadyCallback()(Driver(), "/d/S1.ruvo", "anna");
    EXPECT_EQ(calls, std::vector<std::string>{"StartBuild /d/S1.ruvo anna client m_scene_anna"});
    EXPECT_FALSE(List().item()->isActive()); // hidden for the scene
    ASSERT_NE(scene->controller().scene(), nullptr);

    calls.clear();
    Frame(100);
    Driver().onRefreshCallback()(Driver());
    Driver().onResumeCallback()(Driver());
    scene->controller().scene()->onEndBuildCallback()(*scene->controller().scene());
    EXPECT_EQ(calls, (std::vector<std::string>{"DispatchData 100", "RefreshValues", "RefreshValues", "RefreshValues"}));

    // a database reported ready again rebuilds the scene from scratch
    calls.clear();
    Driver().onDbReadyCallback()(Driver(), "/d/S1.ruvo", "anna");
    EXPECT_EQ(calls, (std::vector<std::string>{"Term", "StartBuild /d/S1.ruvo anna client m_scene_anna"}));
}

TEST_F(kplRuvoSceneWithPlantTest, LogoutStopsTheConnectionDropsTheSceneAndShowsTheList) {
    auto* row = dynamic_cast<kplGui3dLogin2Controller&>(List()).rows()[0];
    row->onLoginCallback()(row);
    Driver().onDbReadyCallback()(Driver(), "/d/S1.ruvo", "anna");
    const int stops = session->stops;
    calls.clear();
    scene->controller().scene()->onLogoutCallback()(*scene->controller().scene());
    EXPECT_EQ(calls, std::vector<std::string>{"Term"});
    EXPECT_GT(session->stops, stops);
    EXPECT_EQ(scene->controller().scene(), nullptr);
    EXPECT_TRUE(List().item()->isActive());
    Frame(100); // no scene: nothing more
    EXPECT_EQ(calls, std::vector<std::string>{"Term"});
}

} // namespace

namespace {

using namespace floorplan_test;

class kplRuvoSceneBuildFailureTest : public FloorPlanTest {
protected:
    void TearDown() override {
        FloorPlanTest::TearDown();
        kplRuvoSceneController::set_scenePlantFactory({});
    }
};

TEST_F(kplRuvoSceneBuildFailureTest, AFailedBuildDropsTheSceneStopsAndShowsTheFailureOnTheStatusLabel) {
    const std::string db = (dir / "S1.ruvo").string();
    WriteSample(db);
    kplRuvoSceneController::set_scenePlantFactory(&kplRuvoScenePlant::AddTo);
    kpl::Storage::Data::Setting::Login l;
    l.set_NAME("Home");
    l.set_HOST("home.lan");
    l.set_USER("Anna");
    l.set_PASSWORD("pw");
    kpl::Storage::Data::Setting::SaveLogin(l, false);
    auto* entry = engine::SceneObject::Create("kplRuvoScene")->AddComponent<kplRuvoScene>();
    Frames(2);
    kplRuvoSceneController& c = entry->controller();
    auto* row = dynamic_cast<kplGui3dLogin2Controller&>(*c.login()).rows()[0];
    row->onLoginCallback()(row);
    const int stops = session->stops;
    c.client()->driver().onDbReadyCallback()(c.client()->driver(), db, "Anna"); // the sample has "anna"
    Frames(1);
    EXPECT_EQ(c.scene(), nullptr);
    EXPECT_GT(session->stops, stops);
    EXPECT_TRUE(c.login()->item()->isActive());
    kplIGui3dButtonController* label = c.client()->view();
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->text()->text().find("User Anna Not Found."), std::string::npos) << label->text()->text();
    EXPECT_EQ(label->item()->mesh()->color(), c.client()->colorError());
}

} // namespace
