// The bar graph and the chart on a classic host: the bar's reading of received texts on
// its range, its visibility by view mode and hide rule, its colour step only once the
// link no longer waits; the chart emptied by a text that is no chart document (one log
// line) with its visibility still following the look, and a drag over it giving no
// click while its selection data reach the object that holds the host.
#include "tests/floorplan/WidgetTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "floorplan/widgets/kplRuvoBarGraph.h"
#include "floorplan/widgets/kplRuvoChart.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/charts/kplGui3dChartController.h"
#include "toolkit/charts/kplIGui3dMeshChart.h"
#include "toolkit/core/kplSelectable.h"
#include "toolkit/core/kplSelectionCallbacks.h"

#include <gtest/gtest.h>

using namespace floorplan_test;

namespace {

// Each test builds its widget on the fixture's host, feeds it through Send and then reads the
// toolkit controller behind the widget, so the checks fall on what the controller ended up with
// and not on the widget's own report.
class BarGraphChartTest : public WidgetTest {
protected:
    // The placement comes by value because the helper overrides its looks and icons: a single red
    // icon, which the colour test later expects on the texts. The range is set before the frame
    // runs, so a received number n stands at n / 100.
    kplRuvoBarGraph& Bar(Placement p = {}) {
        p.textLooks = true;
        p.icons = {Icon{{0.9f, 0.2f, 0.1f, 1}, true}};
        kplRuvoBarGraph& bar = Add<kplRuvoBarGraph>(p);
        bar.kplIGui3dBarGraphController()->set_min(0);
        bar.kplIGui3dBarGraphController()->set_max(100);
        Frames(1);
        return bar;
    }
    // Scales the value by the controller's own range: with 0 to 100, a value of 25 gives 0.25. The
    // two ends must differ, which Bar sees to.
    static float Position(kplRuvoBarGraph& bar) {
        kplIGui3dBarGraphController* c = bar.kplIGui3dBarGraphController();
        return (c->value() - c->min()) / (c->max() - c->min());
    }
    // The cast is to a reference, so a chart run by another controller throws std::bad_cast here
    // and the test fails at once.
    static const kplGui3dChartContent& Content(kplRuvoChart& chart) {
        return dynamic_cast<kplGui3dChartController&>(*chart.kplIGui3dChartController()).content();
    }
};

} // namespace

TEST_F(BarGraphChartTest, TheBarReadsTheNumberBeforeAnyUnitAndStandsAtZeroForAnythingElse) {
    kplRuvoBarGraph& bar = Bar();
    // All cases go to the same bar, so order matters: "not a number", the empty text and the
    // blanks each follow a non-zero position, and a bar that merely ignored them would keep the
    // old one and fail. "80 20" counts as 80. 1e999 is too large for a double and 1e300 for a
    // float; both are expected at 0, not at a full bar.
    struct Case {
        kpl::Value value;
        float position;
    } cases[] = {
        {std::string("50"), 0.5f},    {std::string("not a number"), 0}, {std::string("25"), 0.25f},
        {std::string(""), 0},         {std::string("  75 %"), 0.75f},   {std::string("12.5"), 0.125f},
        {std::string("80 20"), 0.8f}, {std::string("   "), 0},          {std::int32_t{40}, 0.4f},
        {std::string("1e999"), 0},    {std::string("1e300"), 0},        {std::string("-1e300"), 0},
    };
    for (const Case& c : cases) {
        Send(100, c.value);
        EXPECT_NEAR(Position(bar), c.position, 1e-5f) << kplRuvoConponentGui::TextForm(c.value).value_or("none");
    }
}

TEST_F(BarGraphChartTest, HiddenNeverShowsAndAHideRuleHidesUntilItsValueChanges) {
    Placement hidden;
    hidden.viewMode = ViewMode::Hidden;
    kplRuvoBarGraph& never = Bar(hidden);
    Placement rule;
    rule.hide = HideMode::Logic;
    rule.hideId = 7000;
    rule.hideValue = std::int32_t{1};
    kplRuvoBarGraph& ruled = Bar(rule);
    Send(100, std::string("50"));
    EXPECT_FALSE(Item(never).isActive());
    // Nothing has arrived on 7000 yet, and the ruled bar is expected hidden all the same; it takes
    // a value other than 1 to bring it out.
    EXPECT_FALSE(Item(ruled).isActive());
    Send(7000, std::int32_t{0});
    EXPECT_FALSE(Item(never).isActive());
    EXPECT_TRUE(Item(ruled).isActive());
    // The bar drawn by the controller has an item of its own. activeInHierarchy also covers its
    // parents, so this fails if any object above it stayed switched off.
    EXPECT_TRUE(ruled.kplIGui3dBarGraphController()->item()->gameObject()->activeInHierarchy());
    Send(7000, std::int32_t{1});
    EXPECT_FALSE(Item(ruled).isActive());
}

TEST_F(BarGraphChartTest, AReadFrameWhileTheLinkWaitsShowsTheValueAndSkipsTheColourStep) {
    kplRuvoBarGraph& bar = Bar();
    const engine::Color blue{0.1f, 0.2f, 0.9f, 1};
    // Blue differs from the icon's red, so the text's colour tells whether the colour step has
    // run.
    Text(bar).set_color(blue);
    // A frame of Read scope moves the bar but does not end the waiting; the plain Send further
    // down does.
    Send(100, std::string("30"), Scope::Read);
    EXPECT_NEAR(Position(bar), 0.3f, 1e-5f);
    ExpectColor(Text(bar).color(), blue, "still waiting");
    EXPECT_TRUE(Item(bar).isActive());

    Send(100, std::string("60"));
    EXPECT_NEAR(Position(bar), 0.6f, 1e-5f);
    ExpectColor(Text(bar).color(), {0.9f, 0.2f, 0.1f, 1}, "answered");
    // The widget's text and the text inside the bar controller are separate objects, and both must
    // take the icon's colour.
    ExpectColor(bar.kplIGui3dBarGraphController()->text()->color(), {0.9f, 0.2f, 0.1f, 1}, "the bar's text");
}

TEST_F(BarGraphChartTest, ATextThatIsNoChartDocumentEmptiesTheChartWithOneLineAndTheLookStillCounts) {
    Placement rule;
    rule.hide = HideMode::Logic;
    rule.hideId = 7000;
    rule.hideValue = std::int32_t{1};
    kplRuvoChart& chart = Show<kplRuvoChart>(rule);
    // The document is loaded although the rule keeps the chart hidden. The vertices counted here
    // give meaning to the zero expected after the bad text.
    Send(100, kplGui3dChartController::BuildDemoJson());
    ASSERT_FALSE(Content(chart).charts().empty());
    EXPECT_GT(Content(chart).charts()[0].mesh->mesh()->vertexCount(), 0u);
    EXPECT_FALSE(Item(chart).isActive()); // the rule holds

    Send(7000, std::int32_t{0});
    EXPECT_TRUE(Item(chart).isActive());
    // Capture starts after the good document and the rule's change, so the one line counted can
    // come only from the bad text.
    tavtest::LogCapture log;
    Send(100, std::string("no chart here"));
    EXPECT_EQ(log.Lines().size(), 1u);
    // An emptied chart still holds one entry, whose mesh has no vertices; the list itself does not
    // become empty. The assertion also guards the index on the next line.
    ASSERT_EQ(Content(chart).charts().size(), 1u);
    EXPECT_EQ(Content(chart).charts()[0].mesh->mesh()->vertexCount(), 0u);
    EXPECT_TRUE(Item(chart).isActive());
    Send(7000, std::int32_t{1});
    EXPECT_FALSE(Item(chart).isActive());
}

TEST_F(BarGraphChartTest, ADragOverTheChartGivesNoClickAndReachesTheObjectHoldingTheHost) {
    kplRuvoChart& chart = Add<kplRuvoChart>({});
    // The map background that holds the host.
    engine::SceneObject* map = engine::SceneObject::Create("map");
    auto* mapSelectable = map->AddComponent<kplSelectable>();
    Item(chart).transform()->SetParent(&map->transform(), true);
    int notices = 0, clicks = 0;
    mapSelectable->onChildrenNotify() += [&](const kplSelectionManager::SelectionDataPtr&) { ++notices; };
    kplIGui3dItem* item = chart.kplIGui3dChartController()->item();
    ASSERT_TRUE(item->selectionCallbacks());
    EXPECT_TRUE(item->selectionCallbacks()->lostClickIfDragged());
    item->selectionCallbacks()->onClickedCallback() += [&](const kplSelectionManager::SelectionDataPtr&) { ++clicks; };
    Frames(1);
    const engine::Vector3 c = item->bounds().center();
    // Press and release lie 0.1 apart with a stop halfway, which makes the gesture a drag although
    // it begins and is meant to end over the same item.
    Play("1 mouse down 0 " + Px(c) + "\n2 mouse move " + Px(c + engine::Vector3{0.05f, 0, 0}) + "\n3 mouse move " +
             Px(c + engine::Vector3{0.1f, 0, 0}) + "\n4 mouse up 0 " + Px(c + engine::Vector3{0.1f, 0, 0}) + "\n",
         6);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(notices, 0);

    // A plain click still clicks.
    Click(*item);
    // The counter was still 0 after the drag, so this 1 belongs to the plain click. It also proves
    // the callback was connected, without which the zero above would mean little.
    EXPECT_EQ(clicks, 1);
}
