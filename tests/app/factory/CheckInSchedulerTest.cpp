// The access-control panel's scheduler pop-up on stand-in scheduler rows and picker, "now"
// on the fake clock: listing and adding a user's schedules, deleting listed and added
// ones, choosing gates zone by zone with the gate log line, the zone pop-up closing with
// the scheduler, the panel's windows and the panel, and the date-time picker.
#include "tests/app/factory/CheckInTestSupport.h"

#include "tests/support/testing/LogCapture.h"

#include "engine/World.h"
#include "toolkit/panels/kplGui3dTavPopUpPro.h"

#include <functional>

#include <gtest/gtest.h>

using namespace checkin_test;

namespace {

// An absent gate list and an empty one both give an empty result. The ids are copied out because
// value_or's copy ends with the loop.
std::vector<std::string> Ids(const CheckInPermission& p) {
    std::vector<std::string> out;
    for (const CheckInGate& g : p.Gates().value_or(std::vector<CheckInGate>{})) out.push_back(g.tav_id());
    return out;
}

using Rows = std::vector<kplIGui3dTavCustomRowProController*>;

} // namespace

TEST_F(CheckInTest, AUserWithoutSchedulesGetsAnEmptySchedulerAndAnAddedOneStartsInAMinute) {
    auto& panel = NewPanel();
    // The clock stands at half past a minute so that the seconds matter: 10:00:30 must become
    // 10:01:30 and not be rounded to 10:01:00. The end follows an hour later, at 11:01:30.
    toolkit_test::SetNow(
        clock, platform::DateTime::FromParts(2024, 5, 15, 10, 0, 30, 0, platform::DateTime::Kind::Local).value());
    OpenScheduler(panel, cy);
    kplIGui3dTavPopUpProController* popUp = panel.schedulerPopUp();
    ASSERT_NE(nullptr, popUp);
    EXPECT_EQ("Scheduler", popUp->title());
    EXPECT_TRUE(popUp->showOptionButton());
    EXPECT_EQ(0, popUp->list()->count());
    // The zone pop-up sits at -0.15 on the same axis, so the two windows never share a depth when
    // both are open.
    EXPECT_NEAR(-0.1f, popUp->item()->transform()->localPosition().z, 1e-4);

    popUp->onClickOptionButton()(popUp);
    auto rows = PopUpRows<FakeSchedulerRowController>(popUp);
    ASSERT_EQ(1u, rows.size());
    ASSERT_EQ(4u, permissions->size()) << "in the panel's list before the pop-up closes";
    // The reference stays valid while the list holds the record, and later checks through it see
    // the row's edits without another lookup.
    const CheckInPermission& added = *permissions->back();
    EXPECT_EQ(toolkit_test::Local(2024, 5, 15, 10, 1).AddMilliseconds(30000), added.Start());
    EXPECT_EQ(toolkit_test::Local(2024, 5, 15, 11, 1).AddMilliseconds(30000), added.End());
    // 127 is 1+2+4+8+16+32+64, so a new schedule starts with all seven bits of the mask set.
    EXPECT_EQ(127, added.DayMask());
    EXPECT_TRUE(Ids(added).empty());
    EXPECT_EQ("", added.ID());
    ASSERT_TRUE(added.User());
    EXPECT_EQ("u3", added.User()->ID());
    EXPECT_TRUE(rows[0]->optionIcon);
    // scheduler rows are two row heights
    EXPECT_FLOAT_EQ(2 * RowH(), rows[0]->item()->size().y);
    // the row's edits go into the schedule
    rows[0]->set_isDailyInterval(true);
    rows[0]->onDailyIntervalValueChangeCallback()(rows[0]);
    rows[0]->set_dayMask(3);
    rows[0]->onDateTimeValueChangeCallback()(rows[0]);
    EXPECT_TRUE(added.isDailyInterval());
    EXPECT_EQ(3, added.DayMask());
}

TEST_F(CheckInTest, DeletingAnAddedScheduleForgetsItAndAListedOneIsRemembered) {
    auto& panel = NewPanel();
    OpenScheduler(panel, ada);
    kplIGui3dTavPopUpProController* popUp = panel.schedulerPopUp();
    auto rows = PopUpRows<FakeSchedulerRowController>(popUp);
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ("p1", rows[0]->ID());
    EXPECT_EQ(31, rows[0]->dayMask());
    popUp->onClickOptionButton()(popUp);
    rows = PopUpRows<FakeSchedulerRowController>(popUp);
    // The third row is the schedule just added. The host never heard of it, so deleting it drops
    // it from the panel's list, back to three, and leaves nothing to remove later.
    rows[2]->onDeleteCallback()(rows[2]);
    EXPECT_TRUE(panel.permissionsToRemove().empty());
    EXPECT_EQ(3u, permissions->size());
    // This row comes from the vector collected before the first deletion, so deleting one row must
    // leave the others in place. p1 was listed, hence it leaves the list and is also remembered
    // for the commit.
    rows[0]->onDeleteCallback()(rows[0]);
    ASSERT_EQ(1u, panel.permissionsToRemove().size());
    EXPECT_EQ("p1", panel.permissionsToRemove()[0]->ID());
    EXPECT_EQ(2u, permissions->size());
    EXPECT_EQ(1, popUp->list()->count());
}

TEST_F(CheckInTest, GatesAreChosenZoneByZoneOnceEachAndLogged) {
    auto& panel = NewPanel();
    OpenScheduler(panel, ada);
    auto rows = PopUpRows<FakeSchedulerRowController>(panel.schedulerPopUp());
    rows[1]->onOptionButtonCallback()(rows[1]); // p2, no gates
    kplIGui3dTavPopUpProController* zonesPopUp = panel.schedulerZonePopUp();
    ASSERT_NE(nullptr, zonesPopUp);
    EXPECT_EQ("Zones", zonesPopUp->title());
    EXPECT_NEAR(-0.15f, zonesPopUp->item()->transform()->localPosition().z, 1e-4);
    Rows list = PopUpRows<kplIGui3dTavCustomRowProController>(zonesPopUp);
    std::vector<std::string> names;
    for (auto* row : list) names.push_back(row->item()->name());
    // The list is flat: each zone row is followed by the rows of its gates, so index 0 is North, 1
    // and 2 its gates, and 3 the zone without any.
    ASSERT_EQ((std::vector<std::string>{"zone_row_North", "gate_row_Front", "gate_row_Back", "zone_row_Empty"}), names);
    EXPECT_EQ("   Front", list[1]->text()->text());
    for (auto* row : list) {
        EXPECT_FALSE(row->flagValue());
        EXPECT_FLOAT_EQ(2 * RowH(), row->item()->size().y);
    }
    const CheckInPermission& p2 = *(*permissions)[1];

    // Capture starts after the pop-up has been built, so the lines compared below come from the
    // two ticks alone.
    tavtest::LogCapture log;
    list[1]->setFlagValue(true);
    list[1]->onFlagValueChange()(list[1], true);
    EXPECT_FALSE(list[0]->flagValue()) << "one gate of two";
    list[0]->setFlagValue(true);
    // Marking the zone adds just what is missing. Front is already held, so only g2 joins and the
    // log shows one line with both ids, "|g1|g2".
    list[0]->onFlagValueChange()(list[0], true);
    EXPECT_EQ((std::vector<std::string>{"g1", "g2"}), Ids(p2)) << "the gate once";
    EXPECT_TRUE(list[2]->flagValue());
    EXPECT_EQ((std::vector<std::string>{"|g1", "|g1|g2"}), log.Lines());
    list[0]->setFlagValue(false);
    list[0]->onFlagValueChange()(list[0], false);
    EXPECT_TRUE(Ids(p2).empty());
    EXPECT_FALSE(list[1]->flagValue());

    // a zone without gates: the tapped mark only
    list[3]->setFlagValue(true);
    list[3]->onFlagValueChange()(list[3], true);
    EXPECT_TRUE(Ids(p2).empty());
    // With no gates to add, the tick leaves nothing in the permission. Opening the pop-up again
    // works the marks out from the permission, so this one is gone.
    rows[1]->onOptionButtonCallback()(rows[1]);
    list = PopUpRows<kplIGui3dTavCustomRowProController>(panel.schedulerZonePopUp());
    EXPECT_FALSE(list[3]->flagValue());
    Frames(1);
}

TEST_F(CheckInTest, AServersCopyOfAGateShowsMarkedAndClearingItRemovesTheCopy) {
    auto& panel = NewPanel();
    OpenScheduler(panel, ada);
    auto rows = PopUpRows<FakeSchedulerRowController>(panel.schedulerPopUp());
    rows[0]->onOptionButtonCallback()(rows[0]); // p1 holds a copy of g1
    Rows list = PopUpRows<kplIGui3dTavCustomRowProController>(panel.schedulerZonePopUp());
    // p1 holds its own copy of g1, not the zone's record, and is matched by tav id. North stays
    // unmarked because g2 is missing.
    EXPECT_TRUE(list[1]->flagValue());
    EXPECT_FALSE(list[0]->flagValue());
    list[1]->setFlagValue(false);
    list[1]->onFlagValueChange()(list[1], false);
    EXPECT_TRUE(Ids(*(*permissions)[0]).empty());
}

TEST_F(CheckInTest, TheZonePopUpGoesWithTheSchedulerTheWindowsAndThePanel) {
    auto& panel = NewPanel();
    // Opens both windows, the scheduler and the zones of its first schedule. It has to return
    // nothing, since ASSERT_NE can only be used in a void function.
    const auto open = [&] {
        OpenScheduler(panel, ada);
        auto rows = PopUpRows<FakeSchedulerRowController>(panel.schedulerPopUp());
        rows[0]->onOptionButtonCallback()(rows[0]);
        ASSERT_NE(nullptr, panel.schedulerZonePopUp());
    };
    const std::function<void()> closes[] = {
        [&] { panel.schedulerPopUp()->onClickBack()(panel.schedulerPopUp()); },
        [&] { panel.CloseAllWindows(); },
    };
    for (const auto& close : closes) {
        open();
        // The object is fetched before closing, as the panel's accessor is null afterwards. Its
        // destroy request can be checked until the next frame, which is why Frames(1) comes last.
        engine::SceneObject* zoneObject = panel.schedulerZonePopUp()->item()->gameObject();
        close();
        EXPECT_EQ(nullptr, panel.schedulerZonePopUp());
        EXPECT_EQ(nullptr, panel.schedulerPopUp());
        EXPECT_TRUE(zoneObject->isDestroyRequested());
        Frames(1);
    }
    open();
    // Two are counted first, the scheduler and the zone pop-up, so that the zero after the panel's
    // destruction means they really went with it.
    ASSERT_EQ(2u, world->FindComponents<kplGui3dTavPopUpPro>(true).size());
    panel.item()->gameObject()->Destroy();
    Frames(2);
    EXPECT_EQ(0u, world->FindComponents<kplGui3dTavPopUpPro>(true).size()) << "no pop-up outlives the panel";
}

TEST_F(CheckInTest, ThePickerStartsOnItsDateAsTheMinimumAndCancelLeavesThePermission) {
    auto& panel = NewPanel();
    // This is a copy of the record and not another pointer to it; comparing the pointer's target
    // with itself would hold whatever the picker did.
    const CheckInPermission before = *(*permissions)[0];
    panel.ShowDateTimePicker(toolkit_test::Local(2024, 3, 15, 12, 30));
    auto* picker = dynamic_cast<FakePickerController*>(panel.dateTimePicker());
    ASSERT_NE(nullptr, picker);
    EXPECT_EQ(toolkit_test::Local(2024, 3, 15, 12, 30), picker->value);
    EXPECT_EQ(toolkit_test::Local(2024, 3, 15, 12, 30), picker->minimum) << "1 to 14 March disabled";
    picker->onCancelCallback()(picker);
    EXPECT_EQ(nullptr, panel.dateTimePicker());
    EXPECT_EQ(before, *(*permissions)[0]);
    Frames(1);
}
