// Headless screens of the sample's map of user "vera": the camera showing the fake
// camera's garden picture, a bar graph and a chart answered, the seat and the dynamic list;
// then the seat's menu and the dynamic list's menu opened; upright and landscape,
// compared with their reviewed references; the list's pick below its icon; and the
// camera placed as Modal, its view opened over the map by a tap.
#include "tests/floorplan/FakeRuvoClient.h"
#include "tests/floorplan/FloorPlanSample.h"
#include "tests/floorplan/FloorPlanTestSupport.h"
#include "tests/floorplan/PlantScreenTestSupport.h"
#include "tests/floorplan/WidgetCreator.h"
#include "tests/floorplan/WidgetTestSupport.h"
#include "tests/support/VideoFixtures.h"
#include "tests/toolkit/video/IPCameraViewsTestSupport.h"

#include "engine/SceneObject.h"
#include "floorplan/client/kplRuvoScenePlant.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplIGui3dListController.h"
#include "toolkit/panels/kplGui3dMenuProController.h"
#include "toolkit/video/kplGui3dVideoStreamController.h"

#include <gtest/gtest.h>

namespace {

using namespace floorplan_test;

// A week of energy as columns under an average line, its title inside the chart.
constexpr const char* kWeek = R"({"text": [{"name": "This week", "x": "0.03", "y": "0.97", "r": "0", "s": "b",
  "a": "ul", "pt": "40", "rgba": "FFFFFFDD"}],
 "data": [{"name": "Energy", "type": "column", "min": "0", "max": "12", "bg_rgba": "FFFFFF14", "bars": [
    {"x": "0.04", "w": "0.1", "steps": ["4"], "rgba": ["4FC3F7FF"]},
    {"x": "0.18", "w": "0.1", "steps": ["6"], "rgba": ["4FC3F7FF"]},
    {"x": "0.32", "w": "0.1", "steps": ["5"], "rgba": ["4FC3F7FF"]},
    {"x": "0.46", "w": "0.1", "steps": ["7.5"], "rgba": ["4FC3F7FF"]},
    {"x": "0.60", "w": "0.1", "steps": ["3"], "rgba": ["4FC3F7FF"]},
    {"x": "0.74", "w": "0.1", "steps": ["6.5"], "rgba": ["4FC3F7FF"]},
    {"x": "0.88", "w": "0.1", "steps": ["5.5"], "rgba": ["4FC3F7FF"]}]},
  {"name": "Average", "type": "line", "min": "0", "max": "12", "bg_rgba": "00000000", "rgba": "FFB74DFF",
   "points": [{"x": "0", "y": "5.4"}, {"x": "1", "y": "5.4"}]}]})";

class ScreenshotFloorPlanCameraListsTest
    : public PlantScreenFixture<toolkit_test::IPCameraViewsFixture<FloorPlanScreenTest>>,
      public ::testing::WithParamInterface<Screen> {
protected:
    ScreenshotFloorPlanCameraListsTest() : site(GardenJpeg(), {GardenJpeg()}, 20) {}
    // The camera looks over a garden, as a buyer's would.
    static platform::Bytes GardenJpeg() { return tavtest::EncodeJpeg(320, 240, tavtest::GardenPicture(320, 240)); }
    // With `modalCamera` the camera's placement opens its view over the map on a tap.
    bool Show(bool modalCamera = false) {
        const std::string db = (dir / "S1.ruvo").string();
        WriteSample(db, [&](kpl::JsonObject& floorplan) {
            if (!modalCamera) return;
            kpl::JsonObject& map =
                *(*(*(*SampleUser(floorplan, "vera")["dock"].asArray())[0].asObject())["maps"].asArray())[0].asObject();
            (*map["components"].asArray())[0].asObject()->set("viewmode", 1);
        });
        if (!StartScreen(GetParam().width, GetParam().height)) return false;
        ShowPlant(db, "vera", creator.Creator());
        return true;
    }
    template <class W>
    W* Find() {
        for (kplRuvoWidgetFrame* w : creator.widgets)
            if (auto* found = dynamic_cast<W*>(w)) return found;
        return nullptr;
    }
    // Every value answered; the camera has shown its first picture (unless `waitForCamera`
    // is false: a Modal camera shows nothing before a tap).
    bool Values(bool waitForCamera = true) {
        Send(7400, "<url>" + site.Url("/video.mjpg") + "</url><format>mjpeg</format>");
        Send(7411, std::string("65 %"));
        Send(7402, std::string(kWeek));
        Send(7413, std::string(R"({"type":"stringlist","data":["11","Front row","12","Back row","13","Balcony"]})"));
        Send(7404, std::string(R"({"type":"stringlist","data":["1","Eco","2","Comfort","3","Away"]})"));
        auto* camera = Find<kplRuvoVideoStream>();
        if (!camera) return false;
        if (!waitForCamera) return true;
        auto& view = dynamic_cast<kplGui3dVideoStreamController&>(*camera->image());
        return FramesUntil([&] { return view.firstFrameDone(); });
    }
    void Tap(kplRuvoWidgetFrame& w) {
        PanTo(*w.button()->item());
        Script(std::to_string(world->time().frameCount + 1) + " click " + Px(*w.button()->item()) + "\n");
        Frames(4);
    }
    void CheckLook(const std::string& look) {
        Frames(2);
        Check("floorplan_vera_" + look + GetParam().suffix + ".png");
    }

    toolkit_test::CameraSite site;
    WidgetCreator creator;
};

TEST_P(ScreenshotFloorPlanCameraListsTest, Map) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    ASSERT_TRUE(Values());
    CheckLook("map");
}

TEST_P(ScreenshotFloorPlanCameraListsTest, SeatMenu) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    ASSERT_TRUE(Values());
    kplRuvoSeat* seat = Find<kplRuvoSeat>();
    ASSERT_NE(seat, nullptr);
    Tap(*seat);
    ASSERT_NE(seat->menu(), nullptr);
    CheckLook("seat_menu");
}

TEST_P(ScreenshotFloorPlanCameraListsTest, DynamicMenuAndPick) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    ASSERT_TRUE(Values());
    kplRuvoDynamic* list = Find<kplRuvoDynamic>();
    ASSERT_NE(list, nullptr);
    Tap(*list);
    ASSERT_NE(list->menu(), nullptr);
    // on the screen, and none of it under the dock (upright it is narrowed to the room
    // beside it)
    const engine::Bounds b = list->menu()->item()->bounds();
    EXPECT_GE(b.min().y, kplGui3dSystem::viewMin().y - 1e-4f);
    EXPECT_LE(b.max().y, kplGui3dSystem::viewMax().y + 1e-4f);
    EXPECT_GE(b.min().x, plant->controller().mainDock()->item()->bounds().max().x - 1e-4f);
    EXPECT_LE(b.max().x, kplGui3dSystem::viewMax().x + 1e-4f);
    CheckLook("dynamic_menu");
    // "Comfort" chosen: the menu closes and the name stands below the icon.
    auto* menu = dynamic_cast<kplGui3dMenuProController*>(list->menu());
    ASSERT_NE(menu, nullptr);
    for (kplIGui3dBaseController* entry : menu->list()->children())
        if (entry->item()->name() == "2|Comfort") menu->onSelectionChangedCallback()(nullptr, entry, nullptr);
    ASSERT_EQ(list->menu(), nullptr);
    CheckLook("dynamic_picked");
}

TEST_P(ScreenshotFloorPlanCameraListsTest, ModalCameraOpened) {
    if (!Show(true)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    ASSERT_TRUE(Values(false));
    kplRuvoVideoStream* camera = Find<kplRuvoVideoStream>();
    ASSERT_NE(camera, nullptr);
    Tap(*camera);
    ASSERT_TRUE(camera->isOpen());
    auto& view = dynamic_cast<kplGui3dVideoStreamController&>(*camera->image());
    ASSERT_TRUE(FramesUntil([&] { return view.firstFrameDone(); }));
    CheckLook("camera_open");
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotFloorPlanCameraListsTest, ::testing::ValuesIn(kScreens),
                         [](const auto& p) { return std::string(p.param.suffix + 1); });

} // namespace
