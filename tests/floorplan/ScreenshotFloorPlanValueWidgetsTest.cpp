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

class ScreenshotFloorPlanValueWidgetsTest : public PlantScreenFixture<FloorPlanScreenTest>,
                                            public ::testing::WithParamInterface<Screen> {
protected:
    void TearDown() override {
        PlantScreenFixture::TearDown();
        hooks.Uninstall();
    }
    bool Show() {
        const std::string db = (dir / "S1.ruvo").string();
        WriteSample(db);
        if (!StartScreen(GetParam().width, GetParam().height)) return false;
        toolkit_test::SetNow(clock, toolkit_test::Local(2024, 5, 15, 9, 41));
        hooks.Install(clock);
        ShowPlant(db, "sara", creator.Creator());
        Send(7301, kpl::Value(0.45f));
        Send(7302, kpl::Value(21.5f));
        Send(7304, kpl::Value(std::uint8_t{1}));
        Send(7305, kpl::Value(0.6f));
        Send(7306, kpl::Value(std::int32_t{static_cast<std::int32_t>(0xFFB04A9Cu)}));
        Send(7307, kpl::Value(std::string("24/05/2024")));
        return true;
    }
    kplIGui3dItem& Button(const std::string& name) {
        for (kplRuvoWidgetFrame* w : creator.widgets)
            if (w->button() && w->button()->item()->gameObject()->name() == name) return *w->button()->item();
        throw std::runtime_error("no widget " + name);
    }
    template <class W = kplRuvoWidgetFrame>
    W* Open(const std::string& name) {
        for (kplRuvoWidgetFrame* w : creator.widgets)
            if (w->button() && w->button()->item()->gameObject()->name() == name) {
                const long frame = static_cast<long>(world->time().frameCount) + 1;
                Script(std::to_string(frame) + " click " + Px(*w->button()->item()) + "\n");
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
        const float stripBottom = plant->controller().currentTab()->tabsList()->item()->bounds().min().y;
        EXPECT_GE(b.min().x, dockRight - 1e-4f);
        EXPECT_LE(b.max().x, kplGui3dSystem::viewMax().x + 1e-4f);
        EXPECT_LE(b.max().y, stripBottom + 1e-4f);
        EXPECT_GE(b.min().y, kplGui3dSystem::viewMin().y - 1e-4f);
    }
    // A strip opened on its icon keeps a margin to the dock and to the screen's edge.
    void ExpectMargins(const kplIGui3dItem& strip) {
        const engine::Bounds b = strip.bounds();
        const float dockRight = plant->controller().mainDock()->item()->bounds().max().x;
        EXPECT_GT(b.min().x, dockRight + 0.01f);
        EXPECT_LT(b.max().x, kplGui3dSystem::viewMax().x - 0.01f);
    }
    // A strip opened on its icon covers no other icon (the map leaves room for it under
    // the icons), and leaves its own icon in view where it stands clear of it.
    void ExpectClearOfOtherIcons(const kplIGui3dItem& strip, const kplRuvoWidgetFrame* own) {
        EXPECT_EQ(CoveredIcons(strip, creator.widgets, own), std::vector<std::string>{});
        const kplIGui3dMesh* icon = own->button()->item()->mesh();
        if (!kplRuvoPopUp::Covers(strip, icon->bounds())) {
            EXPECT_FALSE(icon->isTrasparent());
        }
    }
    void CheckLook(const std::string& look) {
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
    ExpectMargins(*slider->kplIGui3dSliderController()->item());
    const kplIGui3dItem& item = *slider->kplIGui3dSliderController()->item();
    ExpectClearOfOtherIcons(item, slider);
    CheckLook("slider");
    // where the strip lies over what the map draws beside its icon (upright the date
    // text under the icons, for which the map leaves no room) it is drawn whole: its
    // own colour there, as over the bare map, and nothing of what lies under it
    const engine::Bounds strip = item.bounds();
    const float px = 1 / PixelsPerUnit(), fillEnd = strip.min().x + 0.45f * strip.size().x;
    for (const engine::Bounds& under : kplRuvoPopUp::Neighbours(Button("Fan speed"))) {
        if (!kplRuvoPopUp::Covers(item, under)) continue;
        const float y = std::clamp(under.center().y, strip.min().y + 4 * px, strip.max().y - 4 * px);
        // the fill (45 %) from the left edge, the rest of the strip after it; each
        // compared with its own colour at the strip's edge
        for (float x : {under.center().x, under.center().x + under.size().x / 3}) {
            if (x < strip.min().x || x > strip.max().x || std::abs(x - fillEnd) < 6 * px) continue;
            const float edge = x < fillEnd ? strip.min().x + 4 * px : strip.max().x - 4 * px;
            const std::array<int, 3> bare = DrawnAt({edge, y, 0});
            const std::array<int, 3> over = DrawnAt({x, y, 0});
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(bare[c], over[c], 2) << "channel " << c << " at x " << x;
        }
    }
}

TEST_P(ScreenshotFloorPlanValueWidgetsTest, TunerOpened) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto* tuner = Open<kplRuvoTuner>("Set point");
    ASSERT_TRUE(tuner);
    ExpectBesideDockAndStrip(*tuner->kplIGui3dTunerController()->item());
    ExpectMargins(*tuner->kplIGui3dTunerController()->item());
    ExpectClearOfOtherIcons(*tuner->kplIGui3dTunerController()->item(), tuner);
    CheckLook("tuner");
}

TEST_P(ScreenshotFloorPlanValueWidgetsTest, DimmerOpened) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Open("Dining light");
    CheckLook("dimmer");
}

TEST_P(ScreenshotFloorPlanValueWidgetsTest, ColourPickerOpened) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto* colour = Open<kplRuvoColor>("Mood light");
    ASSERT_TRUE(colour);
    const kplIGui3dItem& picker = *colour->kplIGui3dColorController()->item();
    ExpectBesideDockAndStrip(picker);
    ExpectMargins(picker);
    // opaque in the picker's tint, also after a pick: the map never shows through
    EXPECT_EQ(picker.mesh()->color().a, 1.0f);
    EXPECT_EQ(picker.mesh()->textureRender(), nullptr);
    CheckLook("colour");
    colour->kplIGui3dColorController()->SetColor({0.9f, 0.2f, 0.1f, 1});
    EXPECT_EQ(picker.mesh()->color().a, 1.0f) << "after a pick";
}

TEST_P(ScreenshotFloorPlanValueWidgetsTest, CalendarOpened) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Open("Holiday");
    // the screen-wide calendar lies wholly under the strip, where it has the room: one
    // reaching into it would show the tabs' captions cut along its top
    const kplIGui3dItem& calendar = *kplGui3dSystem::sharedYearCalendarPro()->item();
    const float stripBottom = plant->controller().currentTab()->tabsList()->item()->bounds().min().y;
    ASSERT_LE(calendar.bounds().size().y, stripBottom - kplGui3dSystem::viewMin().y);
    EXPECT_LE(calendar.bounds().max().y, stripBottom + 1e-4f);
    EXPECT_GE(calendar.bounds().min().y, kplGui3dSystem::viewMin().y - 1e-4f);
    CheckLook("calendar");
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotFloorPlanValueWidgetsTest, ::testing::ValuesIn(kScreens),
                         [](const auto& p) { return std::string(p.param.suffix + 1); });

} // namespace
