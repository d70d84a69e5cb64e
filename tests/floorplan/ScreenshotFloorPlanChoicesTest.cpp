// Headless screens of the sample's choice map ("sam"): a switch, a choice list, a
// shutter and a scene seeker with their values answered, and each one's pop-up opened:
// the switch's option box in the middle of the screen, the weekly timer panel over the
// switch's three timers, the choice list of seven entries and the shutter's and the
// seeker's boxes beside their icons; upright and landscape.
#include "tests/floorplan/FakeRuvoClient.h"
#include "tests/floorplan/FloorPlanSample.h"
#include "tests/floorplan/FloorPlanTestSupport.h"
#include "tests/floorplan/PlantScreenTestSupport.h"
#include "tests/floorplan/WidgetCreator.h"
#include "tests/floorplan/WidgetTestSupport.h"
#include "tests/toolkit/TimeControlsTestSupport.h"

#include "engine/SceneObject.h"
#include "floorplan/client/kplRuvoScenePlant.h"
#include "floorplan/widgets/kplRuvoSwitch.h"
#include "toolkit/classic/kplIGui3dButtonsBoxController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplSelectionCallbacks.h"

#include <gtest/gtest.h>

namespace {

using namespace floorplan_test;

class ScreenshotFloorPlanChoicesTest : public PlantScreenFixture<FloorPlanScreenTest>,
                                       public ::testing::WithParamInterface<Screen> {
protected:
    void TearDown() override {
        PlantScreenFixture::TearDown();
        m_hooks.Uninstall();
    }
    bool Show() {
        const std::string db = (dir / "S1.ruvo").string();
        WriteSample(db, [](kpl::JsonObject& fp) { // two more week timers beside the sample's one
            kpl::JsonArray& components = *fp["components"].asArray();
            for (const auto& [id, name] : {std::pair{"7210", "Evening"}, std::pair{"7211", "Holiday"}}) {
                auto c = std::make_shared<kpl::JsonObject>();
                c->set("UId", std::string(id));
                c->set("type", std::string("weektimer"));
                c->set("name", std::string(name));
                c->set("gui/default", false);
                components.push_back(kpl::JsonValue(c));
            }
        });
        if (!StartScreen(GetParam().width, GetParam().height)) return false;
        toolkit_test::SetNow(clock, toolkit_test::Local(2026, 3, 11, 9, 0)); // a Wednesday
        m_hooks.Install(clock);
        ShowPlant(db, "sam", creator.Creator());
        Send(7200, kpl::Value(std::uint8_t{1}));
        Send(7201, kpl::Value(std::uint8_t{2}));
        Send(7202, kpl::Value(std::uint8_t{3}));
        Send(7204, kpl::Value(std::uint8_t{0}));
        Send(7205, kpl::Value(std::uint8_t{0}));
        return true;
    }
    template <class W>
    W& Widget() {
        for (kplRuvoWidgetFrame* w : creator.widgets)
            if (auto* typed = dynamic_cast<W*>(w)) return *typed;
        throw std::runtime_error("no such widget on the map");
    }
    void Tap(kplRuvoWidgetFrame& w) {
        PanTo(*w.button()->item());
        w.button()->item()->selectionCallbacks()->onClickedCallback()(nullptr);
    }
    void CheckLook(const std::string& look) {
        Frames(8);
        Check("floorplan_sam_" + look + GetParam().suffix + ".png");
    }

    WidgetCreator creator;

private:
    toolkit_test::TimeControlsHooks m_hooks;
};

TEST_P(ScreenshotFloorPlanChoicesTest, Map) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    CheckLook("map");
}

TEST_P(ScreenshotFloorPlanChoicesTest, SwitchOptionBox) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    kplRuvoSwitch& sw = Widget<kplRuvoSwitch>();
    Tap(sw);
    // in the middle of the screen, with the widget's name as its title
    kplRuvoButtonsBox& box = sw.optionBox();
    ASSERT_TRUE(box.isOpen());
    EXPECT_EQ(box.box()->text()->text(), sw.sceneObject()->name());
    const engine::Vector3 middle = (kplGui3dSystem::viewMin() + kplGui3dSystem::viewMax()) * 0.5f;
    EXPECT_NEAR(box.item()->bounds().center().x, middle.x, 1e-3f);
    EXPECT_NEAR(box.item()->bounds().center().y, middle.y, 1e-3f);
    CheckLook("switch_box");
}

TEST_P(ScreenshotFloorPlanChoicesTest, SwitchTimers) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    kplRuvoSwitch& sw = Widget<kplRuvoSwitch>();
    ASSERT_NE(sw.timers(), nullptr);
    ASSERT_EQ(sw.timers()->TimerWeekCount(), 3);
    // the engine's answer for the first timer: three events, one of them disabled
    const kpl::JsonObjectPtr args =
        kpl::kplJson::Parse(R"({"pid":"7200","enable":"1","events":[{"time":"063000FF","value":"1"},)"
                            R"({"time":"0800009F","value":"0"},{"time":"1930007F","value":"1"}]})");
    sw.logicTimersCallbacks()->CallbackCommand(nullptr, "", 2000, 7200, "timer_set", args);
    sw.kpl_OnLongDown();
    CheckLook("timers");
}

TEST_P(ScreenshotFloorPlanChoicesTest, ChoiceList) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Tap(Widget<kplRuvoCombo>());
    CheckLook("choice_list");
}

TEST_P(ScreenshotFloorPlanChoicesTest, ShutterBox) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Tap(Widget<kplRuvoShutter>());
    CheckLook("shutter_box");
}

TEST_P(ScreenshotFloorPlanChoicesTest, SeekerBox) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Tap(Widget<kplRuvoSeeker>());
    CheckLook("seeker_box");
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotFloorPlanChoicesTest, ::testing::ValuesIn(kScreens),
                         [](const auto& p) { return std::string(p.param.suffix + 1); });

} // namespace
