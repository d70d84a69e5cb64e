// Headless screens of the sample's widget map ("wanda"): a strip of the display, time,
// link and placeholder widgets above the text-only information and time widgets, in the
// normal look (every value answered), the waiting look (no value answered yet), with
// the strip's hide rule holding and with its interactive rule taking input away;
// upright and landscape, compared with their reviewed references.
#include "tests/floorplan/FakeRuvoClient.h"
#include "tests/floorplan/FloorPlanSample.h"
#include "tests/floorplan/FloorPlanTestSupport.h"
#include "tests/floorplan/PlantScreenTestSupport.h"
#include "tests/floorplan/WidgetCreator.h"
#include "tests/floorplan/WidgetTestSupport.h"

#include "engine/SceneObject.h"
#include "floorplan/client/kplRuvoScenePlant.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace floorplan_test;

class ScreenshotFloorPlanWidgetsTest : public PlantScreenFixture<FloorPlanScreenTest>,
                                       public ::testing::WithParamInterface<Screen> {
protected:
    bool Show() {
        const std::string db = (dir / "S1.ruvo").string();
        WriteSample(db);
        if (!StartScreen(GetParam().width, GetParam().height)) return false;
        ShowPlant(db, "wanda", creator.Creator());
        return true;
    }
    // The rules' parameters: 7000 hides the strip at 1, 7001 disables it at 1.
    void Rules(std::int32_t hide, std::int32_t disable) {
        Send(7000, kpl::Value(hide));
        Send(7001, kpl::Value(disable));
    }
    void Values() {
        Send(7101, kpl::Value(std::uint8_t{2}));
        Send(7102, kpl::Value(std::string("1234.5")));
        Send(7103, kpl::Value(std::uint8_t{1}));
        Send(7105, kpl::Value(std::string(R"({"y":2026,"ym":3,"md":14,"h":9,"m":30,"s":0})")));
    }
    void CheckLook(const std::string& look) {
        Frames(2);
        Check("floorplan_widgets_" + look + GetParam().suffix + ".png");
    }

    WidgetCreator creator;
};

TEST_P(ScreenshotFloorPlanWidgetsTest, Normal) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Rules(0, 0);
    Values();
    CheckLook("normal");
    // the clock shows its date and time
    const kplRuvoWidgetFrame* clockFrame = nullptr;
    for (kplRuvoWidgetFrame* c : creator.widgets)
        if (c->button()->item()->gameObject()->name() == "Clock") clockFrame = c;
    ASSERT_NE(clockFrame, nullptr);
    EXPECT_EQ(clockFrame->button()->text()->text(), "14/03/2026 09:30");
}

TEST_P(ScreenshotFloorPlanWidgetsTest, EveryValueTextKeepsInsideItsRoom) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Rules(0, 0);
    Values();
    Frames(2);
    // the plan's rooms across, in its picture's 960 pixels: every value text keeps inside
    // its room
    const struct {
        const char* widget;
        float left, right;
    } cases[] = {
        {"Energy", 30, 320}, // in the office, by the outer wall
        {"Clock", 320, 670}, // the hall
        {"Time", 320, 670},  // the living room, beside the greenhouse
        {"Garden", 30, 320},
    };
    const engine::Vector2 C = plant->controller().canvasTabContent();
    for (const auto& c : cases) {
        const kplRuvoWidgetFrame* w = nullptr;
        for (kplRuvoWidgetFrame* f : creator.widgets)
            if (f->button()->item()->gameObject()->name() == c.widget) w = f;
        ASSERT_NE(w, nullptr) << c.widget;
        const engine::Transform* map = w->button()->item()->transform()->parent();
        const float x0 = map->position().x, across = C.x * std::fabs(map->lossyScale().x);
        const engine::Bounds text = w->button()->text()->textBounds();
        ASSERT_GT(text.size().x, 0.0f) << c.widget;
        EXPECT_GE((text.min().x - x0) / across * 960, c.left) << c.widget;
        EXPECT_LE((text.max().x - x0) / across * 960, c.right) << c.widget;
    }
}

TEST_P(ScreenshotFloorPlanWidgetsTest, Waiting) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Rules(0, 0);
    CheckLook("waiting");
}

TEST_P(ScreenshotFloorPlanWidgetsTest, HiddenByTheRule) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Values();
    Rules(1, 0);
    CheckLook("hidden");
}

TEST_P(ScreenshotFloorPlanWidgetsTest, Disabled) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Values();
    Rules(0, 1);
    CheckLook("disabled");
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotFloorPlanWidgetsTest, ::testing::ValuesIn(kScreens),
                         [](const auto& p) { return std::string(p.param.suffix + 1); });

} // namespace
