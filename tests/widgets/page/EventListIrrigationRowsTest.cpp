// The event-list view and irrigation rows beyond what every launcher row shares (see
// LauncherRowsTest): taps without handlers, a flag set to its value lays nothing out, and
// the irrigation row's panel: opened with the row's label and without week days, placed in
// front of the page, read back before it goes, replaced by a second tap, taken along by
// the row without the close event, and empty while closed.
#include "tests/widgets/page/SchedulerRowTestSupport.h"

#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "widgets/events/kplGui3dRowGardenPro.h"
#include "widgets/page/kplGui3dTavEventListViewPro.h"
#include "widgets/page/kplGui3dTavIrrigationRowPro.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <string>
#include <vector>

using namespace widgets_test;
using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

class EventListIrrigationRowsTest : public SchedulerRowTest {
protected:
    kplGui3dTavIrrigationRowProController& NewIrrigation(EStyle style = EStyle::RowStyle) {
        auto& row = MakeRow<kplGui3dTavIrrigationRowPro>("irrigation", 1.0f, RowH(), style).controller();
        row.baseItemRow()->set_label("Garden");
        row.onIrrigationPopUpClose() += [this, &row](kplIGui3dTavIrrigationRowProController*) {
            ++closes;
            readAtClose = row.GetData().size();
        };
        row.Update();
        return row;
    }
    kplGui3dRowGardenProController& NewGarden(int zone) {
        auto& garden = NewShell<kplGui3dRowGardenPro>("_gardenRow").controller();
        kplGui3dRowGardenZones zones;
        zones.add("10", "Lawn");
        zones.add("11", "Beds");
        garden.set_zones(zones);
        garden.SetData(GardenModel(zone, 127, true, platform::TimeSpan(5 * platform::TimeSpan::TicksPerMinute)), false,
                       true);
        return garden;
    }
    void Tap(const kplIGui3dItem& item) {
        Frames(1);
        Script(At(1) + " click " + Px(item) + "\n");
        Frames(3);
    }
    static kplIGui3dItem& Button(kplGui3dTavRowLauncherBase& row) { return *row.button()->item(); }

    int closes = 0;
    std::size_t readAtClose = 0;
};

} // namespace

TEST_F(EventListIrrigationRowsTest, TapsWithoutTheirHandlerDoNothingAndTimerModeOpensNoPanel) {
    auto& list = MakeRow<kplGui3dTavEventListViewPro>("events", 1.0f, RowH(), EStyle::RowStyle).controller();
    Tap(Button(list)); // no list handler
    list.set_isTimerMode(true);
    Tap(Button(list)); // no component handler

    auto& irrigation = NewIrrigation();
    irrigation.set_isTimerMode(true);
    Tap(Button(irrigation));
    EXPECT_EQ(0, panelsMade);
    EXPECT_EQ(nullptr, irrigation.timingScheduler());
}

TEST_F(EventListIrrigationRowsTest, AFlagSetToItsValueLaysNothingOut) {
    auto& list = MakeRow<kplGui3dTavEventListViewPro>("events", 1.0f, RowH(), EStyle::RowStyle).controller();
    auto& irrigation = NewIrrigation();
    struct Case {
        const char* name;
        kplGui3dTavRowLauncherBase* row;
        std::function<void(bool)> hide, disable;
    } cases[] = {
        {"event list", &list, [&](bool v) { list.set_IsHide(v); }, [&](bool v) { list.set_IsDisable(v); }},
        {"irrigation", &irrigation, [&](bool v) { irrigation.set_isHide(v); },
         [&](bool v) { irrigation.set_isDisable(v); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Transform& t = *Button(*c.row).transform();
        const Vector3 placed = t.localPosition();
        t.set_localPosition({placed.x - 0.1f, placed.y, placed.z});
        c.hide(false);
        c.disable(false);
        EXPECT_NEAR(placed.x - 0.1f, t.localPosition().x, 1e-6f);
        c.disable(true); // a change lays the row out again
        EXPECT_NEAR(placed.x, t.localPosition().x, 1e-6f);
    }
}

TEST_F(EventListIrrigationRowsTest, ThePanelTakesTheLabelAtOpeningHidesTheDaysAndLiesInFrontOfThePage) {
    for (bool map : {false, true}) {
        SCOPED_TRACE(map ? "map style" : "list style");
        auto& row = NewIrrigation();
        row.baseItemRow()->set_isMapStyle(map);
        engine::Transform& rt = *row.item()->transform();
        rt.set_position({rt.position().x, rt.position().y, -0.3f});
        int opened = 0;
        row.onIrrigationPopUpClick() += [&](kplIGui3dTavIrrigationRowProController*) {
            ++opened;
            EXPECT_NE(nullptr, row.timingScheduler()); // open before the owner fills it
        };
        Tap(Button(row));
        ASSERT_EQ(1, opened);
        kplIGui3dTimingSchedulerProController* panel = row.timingScheduler();
        ASSERT_NE(nullptr, panel);
        row.baseItemRow()->set_label("Renamed");
        row.Update();
        EXPECT_EQ("Garden", panel->label());
        EXPECT_FALSE(panel->enableDays());
        EXPECT_EQ("_timingScheduler", panel->item()->name());
        EXPECT_NEAR(map ? -1.0f : -1.3f, panel->item()->transform()->position().z, 1e-5f);
        EXPECT_EQ(vnScreen::AppWidth(), panel->item()->size().x);
        EXPECT_EQ(vnScreen::AppHeight(), panel->item()->size().y);
        row.item()->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(EventListIrrigationRowsTest, TheOwnerReadsTheProgramsBackBeforeThePanelGoes) {
    auto& row = NewIrrigation();
    // closed: nothing to read, and rows handed in go nowhere
    EXPECT_TRUE(row.GetData().empty());
    EXPECT_FALSE(row.garderRows().has_value());
    kplGui3dRowGardenProController& stray = NewGarden(0);
    row.AddNewGardenRow(&stray);
    row.RemoveGardenRow(&stray);
    row.AddNewGardenRow(nullptr);

    int adds = 0;
    row.onAddRowClickedCallback() += [&] { ++adds; };
    Tap(Button(row));
    kplIGui3dTimingSchedulerProController* panel = row.timingScheduler();
    ASSERT_NE(nullptr, panel);
    panel->onOptionBarButtonClickedCallback()(panel);
    EXPECT_EQ(1, adds);
    kplGui3dRowGardenProController& lawn = NewGarden(0);
    kplGui3dRowGardenProController& beds = NewGarden(1);
    row.AddNewGardenRow(&lawn);
    row.AddNewGardenRow(&beds);
    ASSERT_EQ(2u, row.garderRows()->size());
    const std::vector<GardenModel> data = row.GetData();
    ASSERT_EQ(2u, data.size());
    EXPECT_EQ(0, data[0].zone());
    EXPECT_EQ(1, data[1].zone());
    row.RemoveGardenRow(&lawn);
    EXPECT_EQ(1u, row.GetData().size());

    panel->onBackCallback()(panel);
    EXPECT_EQ(1, closes);
    EXPECT_EQ(1u, readAtClose); // read while the rows were still there
    EXPECT_EQ(nullptr, row.timingScheduler());
    EXPECT_FALSE(row.garderRows().has_value());
    Frames(1);
    EXPECT_EQ(nullptr, world->Find("_timingScheduler"));
}

TEST_F(EventListIrrigationRowsTest, ASecondOpeningReplacesThePanelAndTheRowTakesItsPanelWithoutTheCloseEvent) {
    auto& row = NewIrrigation();
    Tap(Button(row));
    kplIGui3dTimingSchedulerProController* first = row.timingScheduler();
    ASSERT_NE(nullptr, first);
    // the open panel covers the row: open the next one as a tap would
    row.button()->onClickedCallback()(row.button());
    EXPECT_EQ(1, closes);
    EXPECT_EQ(2, panelsMade);
    ASSERT_NE(nullptr, row.timingScheduler());
    EXPECT_NE(first, row.timingScheduler());

    row.item()->gameObject()->Destroy();
    Frames(1);
    EXPECT_EQ(1, closes);
    EXPECT_EQ(nullptr, world->Find("_timingScheduler"));
}

// A late tap on a panel the row has replaced (still on screen while it goes) neither
// closes the open one (which would save its programs) nor adds a program to it.
TEST_F(EventListIrrigationRowsTest, AReplacedPanelsBackAndAddButtonsDoNothing) {
    auto& row = NewIrrigation();
    int adds = 0;
    row.onAddRowClickedCallback() += [&] { ++adds; };
    Tap(Button(row));
    kplIGui3dTimingSchedulerProController* first = row.timingScheduler();
    ASSERT_NE(nullptr, first);
    row.button()->onClickedCallback()(row.button());
    kplIGui3dTimingSchedulerProController* second = row.timingScheduler();
    ASSERT_NE(nullptr, second);
    ASSERT_NE(first, second);
    const int closesBefore = closes;

    first->onOptionBarButtonClickedCallback()(first);
    first->onBackCallback()(first);
    EXPECT_EQ(0, adds);
    EXPECT_EQ(closesBefore, closes);
    EXPECT_EQ(second, row.timingScheduler()) << "the open panel stays";

    // the open panel's own buttons still work
    second->onOptionBarButtonClickedCallback()(second);
    EXPECT_EQ(1, adds);
    second->onBackCallback()(second);
    EXPECT_EQ(closesBefore + 1, closes);
    EXPECT_EQ(nullptr, row.timingScheduler());
}
