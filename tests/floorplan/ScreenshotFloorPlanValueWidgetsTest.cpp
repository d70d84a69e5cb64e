// Headless screens of the sample's value-widget map ("sara"): the slider, tuner,
// dimmer, colour-light and date-picker widgets (the date picker a second time as text)
// with their values answered, then each widget's control opened over the map; upright
// and landscape, compared with their reviewed references.
#include "tests/floorplan/FakeRuvoClient.h"
#include "tests/floorplan/FloorPlanSample.h"
#include "tests/floorplan/FloorPlanTestSupport.h"
#include "tests/floorplan/PlantScreenTestSupport.h"
#include "tests/floorplan/WidgetCreator.h"
#include "tests/floorplan/WidgetTestSupport.h"
#include "tests/toolkit/TimeControlsTestSupport.h"

#include "engine/SceneObject.h"
#include "floorplan/client/kplRuvoScenePlant.h"
#include "floorplan/widgets/kplRuvoColor.h"
#include "floorplan/widgets/kplRuvoSlider.h"
#include "floorplan/widgets/kplRuvoTuner.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dColorController.h"
#include "toolkit/classic/kplIGui3dSliderController.h"
#include "toolkit/classic/kplIGui3dTabListController.h"
#include "toolkit/classic/kplIGui3dTunerController.h"
#include "toolkit/core/kplIGui3dListController.h"
#include "toolkit/core/kplIGui3dYearCalendarProController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace floorplan_test;

// Checks one map of value widgets, first closed and then with one control open, on each entry of
// kScreens. Show builds the plant and answers the values at once, so a test starts from a filled
// map. Open finds a widget by its scene object's name, pans to it and plays a scripted click, so
// the control opens through the input path and not by a direct call. Geometry checks on the opened
// control come before CheckLook, which runs more frames and compares the picture.
class ScreenshotFloorPlanValueWidgetsTest : public PlantScreenFixture<FloorPlanScreenTest>,
                                            public ::testing::WithParamInterface<Screen> {
protected:
    // The hooks outlast the scene's teardown, and Uninstall is reached even when Show gave up
    // before installing them.
    void TearDown() override {
        PlantScreenFixture::TearDown();
        hooks.Uninstall();
    }
    bool Show() {
        const std::string db = (dir / "S1.ruvo").string();
        WriteSample(db);
        if (!StartScreen(GetParam().width, GetParam().height)) return false;
        // The clock stands in the same month as the date answered for 7307, and is set before the
        // plant is built.
        toolkit_test::SetNow(clock, toolkit_test::Local(2024, 5, 15, 9, 41));
        hooks.Install(clock);
        ShowPlant(db, "sara", creator.Creator());
        // Answers go out only after ShowPlant, since the widgets that receive them are made there.
        Send(7301, kpl::Value(0.45f));
        Send(7302, kpl::Value(21.5f));
        Send(7304, kpl::Value(std::uint8_t{1}));
        Send(7305, kpl::Value(0.6f));
        // The literal is too large for a signed 32-bit integer, and braces refuse a narrowing
        // constant, hence the cast. The bits stay as written and the number becomes -5223780.
        Send(7306, kpl::Value(std::int32_t{static_cast<std::int32_t>(0xFFB04A9Cu)}));
        Send(7307, kpl::Value(std::string("24/05/2024")));
        return true;
    }
    kplIGui3dItem& Button(const std::string& name) {
        for (kplRuvoWidgetFrame* w : creator.widgets)
            if (w->button() && w->button()->item()->gameObject()->name() == name) return *w->button()->item();
        throw std::runtime_error("no widget " + name);
    }
    // Returns null in two cases: no widget has the name, which is also recorded as a failure, or
    // the widget is not a W, which is not. Callers that use the result therefore assert it first.
    template <class W = kplRuvoWidgetFrame>
    W* Open(const std::string& name) {
        for (kplRuvoWidgetFrame* w : creator.widgets)
            if (w->button() && w->button()->item()->gameObject()->name() == name) {
                PanTo(*w->button()->item());
                // The script line names the frame it acts on, so the click is set for the next
                // one: at frame 50 it reads "51 click" and the position. The position is taken
                // after the pan, when the icon is where the click must land.
                const long frame = static_cast<long>(world->time().frameCount) + 1;
                Script(std::to_string(frame) + " click " + Px(*w->button()->item()) + "\n");
                // Enough frames to pass the one the click is set for.
                Frames(4);
                return dynamic_cast<W*>(w);
            }
        ADD_FAILURE() << "no widget " << name;
        return nullptr;
    }
    // An opened control covers neither the dock nor the tab strip, and stays on screen.
    void ExpectBesideDockAndStrip(const kplIGui3dItem& control) {
        const engine::Bounds b = control.bounds();
        const float dockRight = plant->controller().mainDock()->item()->bounds().max().x;
        // Heights grow upwards, so the strip's lower edge is its minimum and the control's top
        // must not exceed it. The tolerance of 1e-4 absorbs float rounding: with the strip ending
        // at 0.8, a top at 0.80005 passes and one at 0.802 fails.
        const float stripBottom = plant->controller().currentTab()->tabsList()->item()->bounds().min().y;
        EXPECT_GE(b.min().x, dockRight - 1e-4f);
        EXPECT_LE(b.max().x, kplGui3dSystem::viewMax().x + 1e-4f);
        EXPECT_LE(b.max().y, stripBottom + 1e-4f);
        EXPECT_GE(b.min().y, kplGui3dSystem::viewMin().y - 1e-4f);
    }
    // A strip opened on its icon hides the icon while it is open.
    static void ExpectIconHidden(const kplRuvoWidgetFrame* own) {
        EXPECT_TRUE(own->button()->item()->mesh()->isTrasparent());
    }
    void CheckLook(const std::string& look) {
        // Lets an opened control settle before the picture; together with the frames in Open that
        // makes sixteen after the click is scripted.
        Frames(12);
        Check("floorplan_sara_" + look + GetParam().suffix + ".png");
    }

    WidgetCreator creator;
    toolkit_test::TimeControlsHooks hooks;
};

TEST_P(ScreenshotFloorPlanValueWidgetsTest, Map) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    CheckLook("map");
}

TEST_P(ScreenshotFloorPlanValueWidgetsTest, SliderOpened) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto* slider = Open<kplRuvoSlider>("Fan speed");
    ASSERT_TRUE(slider);
    ExpectBesideDockAndStrip(*slider->kplIGui3dSliderController()->item());
    ExpectIconHidden(slider);
    CheckLook("slider");
}

TEST_P(ScreenshotFloorPlanValueWidgetsTest, TunerOpened) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto* tuner = Open<kplRuvoTuner>("Set point");
    ASSERT_TRUE(tuner);
    ExpectBesideDockAndStrip(*tuner->kplIGui3dTunerController()->item());
    ExpectIconHidden(tuner);
    CheckLook("tuner");
}

TEST_P(ScreenshotFloorPlanValueWidgetsTest, DimmerOpened) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    // The default W is enough because the result is not used; a missing name still fails the test
    // inside Open.
    Open("Dining light");
    CheckLook("dimmer");
}

TEST_P(ScreenshotFloorPlanValueWidgetsTest, ColourPickerOpened) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto* colour = Open<kplRuvoColor>("Mood light");
    ASSERT_TRUE(colour);
    const kplIGui3dItem& picker = *colour->kplIGui3dColorController()->item();
    ExpectBesideDockAndStrip(picker);
    CheckLook("colour");
}

TEST_P(ScreenshotFloorPlanValueWidgetsTest, CalendarOpened) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Open("Holiday");
    // the screen-wide calendar stands in the middle of the screen (its position is its
    // top-left corner)
    const kplIGui3dItem& calendar = *kplGui3dSystem::sharedYearCalendarPro()->item();
    const engine::Vector3 middle = (kplGui3dSystem::viewMin() + kplGui3dSystem::viewMax()) * 0.5f;
    const engine::Vector3 at = calendar.transform()->position(), size = calendar.size();
    // The centre lies half a width right of the corner and half a height below it. For a view from
    // -1 to 1 and a size of 1.2 by 0.8, the corner must be at (-0.6, 0.4).
    EXPECT_NEAR(at.x + size.x / 2, middle.x, 1e-3f);
    EXPECT_NEAR(at.y - size.y / 2, middle.y, 1e-3f);
    CheckLook("calendar");
}

// Each test runs once per screen, named by the suffix without its first character.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotFloorPlanValueWidgetsTest, ::testing::ValuesIn(kScreens),
                         [](const auto& p) { return std::string(p.param.suffix + 1); });

} // namespace
