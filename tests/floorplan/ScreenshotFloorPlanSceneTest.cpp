// Headless screens of the floor-plan scene built from the sample project (the stub
// component factory places plain classic buttons with their icons), upright and
// landscape, compared with their reviewed references: a map with the dock and the tab
// strip in the default, the flipped, the hidden-dock and the hidden-strip layouts, the information panel
// and a level -3 message of the server; and the same map, panel and message in the
// Sorel edition.
#include "tests/floorplan/FakeRuvoClient.h"
#include "tests/floorplan/FloorPlanSample.h"
#include "tests/floorplan/FloorPlanTestSupport.h"
#include "tests/floorplan/PlantScreenTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "floorplan/client/kplRuvoScenePlant.h"
#include "protocol/ETavCommand.h"
#include "toolkit/core/kplEGui3dSkinPro.h"

#include <gtest/gtest.h>

namespace {

using namespace floorplan_test;

class ScreenshotFloorPlanSceneTest : public PlantScreenFixture<FloorPlanScreenTest>,
                                     public ::testing::WithParamInterface<Screen> {
protected:
    // The scene of `user` built and settled; false without a headless context.
    bool Show(const std::string& user, const std::function<void(kpl::JsonObject&)>& change = {}) {
        const std::string db = (dir / "S1.ruvo").string();
        WriteSample(db, change);
        if (!StartScreen(GetParam().width, GetParam().height)) return false;
        ShowPlant(db, user, stub.Creator());
        return true;
    }
    std::string Name(const std::string& base) const { return base + GetParam().suffix + ".png"; }
    // The server's answers to the driver's version and serial queries, as a server gives
    // them once the command connection is open.
    void ServerAnswersVersionAndSerial() {
        using kpl::ETavCommand;
        client.session->queue.push_back(
            FrameEvent(TextFrame(static_cast<std::uint32_t>(ETavCommand::CmdQueryServerVersion), "3.2.1")));
        client.session->queue.push_back(
            FrameEvent(TextFrame(static_cast<std::uint32_t>(ETavCommand::CmdQueryServerSerial), "A1B2C3D4")));
        client.driver().UpdateQueueEvents();
    }

    StubFactory stub;
};

TEST_P(ScreenshotFloorPlanSceneTest, MapWithDockAndTabs) {
    if (!Show("anna")) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Check(Name("floorplan_scene_default"));
}

TEST_P(ScreenshotFloorPlanSceneTest, FlippedDockAndTabs) {
    if (!Show("carl")) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Check(Name("floorplan_scene_flipped"));
}

TEST_P(ScreenshotFloorPlanSceneTest, HiddenDock) {
    if (!Show("anna", [](kpl::JsonObject& fp) { SampleUser(fp, "anna").set("leftBar", 0); }))
        GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Check(Name("floorplan_scene_hidden_dock"));
}

TEST_P(ScreenshotFloorPlanSceneTest, HiddenStrip) {
    if (!Show("anna", [](kpl::JsonObject& fp) { SampleUser(fp, "anna").set("topBar", 0); }))
        GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Check(Name("floorplan_scene_hidden_strip"));
}

TEST_P(ScreenshotFloorPlanSceneTest, InformationPanel) {
    client.session->starts.push_back({"192.168.1.20", 18000, "anna", "pw"});
    client.driver().set_connectionName("Home");
    if (!Show("anna")) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    ServerAnswersVersionAndSerial();
    plant->controller().ShowInformation();
    Frames(12);
    Check(Name("floorplan_scene_information"));
}

TEST_P(ScreenshotFloorPlanSceneTest, ServerMessage) {
    if (!Show("anna")) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    plant->controller().DispatchData(
        *TextFrame(static_cast<std::uint32_t>(kpl::ETavCommand::CmdRuvoMessage),
                   R"(<msg level="-3">The heating plant reports a fault. Check the boiler.</msg>)"));
    Frames(12);
    Check(Name("floorplan_scene_message"));
    engine::Time::set_timeScale(1);
}

// The Sorel edition: its skin, no logout entry, the cross button in the selection colour.
class ScreenshotFloorPlanSorelTest : public ScreenshotFloorPlanSceneTest {
protected:
    ScreenshotFloorPlanSorelTest() { skinEdition = kplEGui3dSkinPro::Sorel; }
};

TEST_P(ScreenshotFloorPlanSorelTest, MapWithDockAndTabs) {
    if (!Show("anna")) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Check(Name("floorplan_scene_sorel"));
}

TEST_P(ScreenshotFloorPlanSorelTest, InformationPanel) {
    client.session->starts.push_back({"192.168.1.20", 18000, "anna", "pw"});
    client.driver().set_connectionName("Home");
    if (!Show("anna")) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    ServerAnswersVersionAndSerial();
    plant->controller().ShowInformation();
    Frames(12);
    Check(Name("floorplan_scene_sorel_information"));
}

TEST_P(ScreenshotFloorPlanSorelTest, ServerMessage) {
    if (!Show("anna")) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    plant->controller().DispatchData(
        *TextFrame(static_cast<std::uint32_t>(kpl::ETavCommand::CmdRuvoMessage),
                   R"(<msg level="-3">The heating plant reports a fault. Check the boiler.</msg>)"));
    Frames(12);
    Check(Name("floorplan_scene_sorel_message"));
    engine::Time::set_timeScale(1);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotFloorPlanSorelTest, ::testing::ValuesIn(kScreens),
                         [](const auto& p) { return std::string(p.param.suffix + 1); });

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotFloorPlanSceneTest, ::testing::ValuesIn(kScreens),
                         [](const auto& p) { return std::string(p.param.suffix + 1); });

} // namespace
