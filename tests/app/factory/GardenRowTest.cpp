// The irrigation zone row made by the widget factory: a new entry's placeholder and an
// entry's minutes and seconds, the duration and days edited in the date-time picker (Ok,
// Cancel, one picker at a time, the picker going with the row), zones in insertion order
// selecting the first, zone and day-mask values kept as given, the manual and delete
// buttons, the zone's box in the drop-down's face on either stripe, a hidden row taking no taps,
// and the buttons right of the day letters whatever the row's height.
#include "tests/app/factory/WeekTimerTestSupport.h"

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplContrast.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "widgets/events/kplGui3dRowGardenProController.h"
#include "widgets/events/kplGui3dTavDateTimePickerProController.h"
#include "widgets/timers/kplGui3dTavRowSchedulerProController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace weektimer_test;
using platform::TimeSpan;
using Row = kplGui3dRowGardenProController;

namespace {

TimeSpan Min(long m, long s = 0) { return TimeSpan(m * TimeSpan::TicksPerMinute + s * TimeSpan::TicksPerSecond); }

class GardenRowTest : public WeekTimerTest {
protected:
    Row& NewRow(const std::vector<std::string>& references = {"z1", "z2", "z3"}) {
        auto* row = dynamic_cast<Row*>(vnFactory::CreateRowGarden("_gardenRow").get());
        row->item()->transform()->set_position({-vnScreen::AppWidth() / 2, 0.8f, 0});
        row->onZoneChange() += [this](kplIGui3dRowGardenProController*) { ++zoneChanges; };
        row->onManualStateStateChange() += [this](kplIGui3dRowGardenProController*) { ++manualChanges; };
        kplGui3dRowGardenZones zones;
        for (const std::string& r : references) zones.add(r, "Zone " + r);
        row->set_zones(zones);
        row->Update();
        return *row;
    }
    static std::string Days(int mask) {
        return kplGui3dTavRowSchedulerProController::DaysText(kplGui3dTavRowSchedulerProController::DayLetters(), mask,
                                                              "#FFFFFFFF");
    }
    static std::string Time(const Row& row) { return row.timeText()->textValue(); }
    static bool AnyPicker() { return engine::SceneObject::Find("_dateTimePicker") != nullptr; }
    static engine::Handle<engine::SceneObject> PickerObject(const Row& row) {
        return row.picker() ? row.picker()->item()->gameObject() : nullptr;
    }

    int zoneChanges = 0, manualChanges = 0;
};

} // namespace

TEST_F(GardenRowTest, ANewEntryShowsThePlaceholderAndAnEntryItsMinutesAndSeconds) {
    Row& row = NewRow();
    for (bool minutes : {true, false}) {
        row.SetData(GardenModel(0, 127, true, TimeSpan()), true, minutes);
        EXPECT_EQ(Time(row), minutes ? "hh:mm" : "mm:ss");
        EXPECT_EQ(row.selectedZone(), 0);
        EXPECT_EQ(row.zoneSelector()->GetItem(0).name, "Zone z1");
        EXPECT_EQ(row.daysText()->textValue(), Days(127)) << "all seven letters in white";
        EXPECT_TRUE(row.enableSwitch()->selected());
    }
    struct Case {
        TimeSpan duration;
        const char* shown;
    };
    const std::vector<Case> cases{
        {Min(5, 7), "5:07"}, {Min(65), "65:00"}, {TimeSpan(), "0:00"}, {Min(150), "150:00"}, {Min(0, 59), "0:59"}};
    for (const Case& c : cases) {
        row.SetData(GardenModel(1, 1, false, c.duration), false, true);
        EXPECT_EQ(Time(row), c.shown);
        EXPECT_EQ(row.GetData(), GardenModel(1, 1, false, c.duration));
    }
}

TEST_F(GardenRowTest, ThePickerEditsDurationAndDaysOnOkAndNothingOnCancel) {
    Row& row = NewRow();
    row.SetData(GardenModel(2, 0b0011111, true, Min(5, 7)), false, true);
    Tap(*row.timeText()->item());
    auto* picker = dynamic_cast<kplGui3dTavDateTimePickerProController*>(row.picker());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->mode(), EDateTimePickerMode::OnlyTimeOffset);
    EXPECT_EQ(picker->daysMask(), 0b0011111);
    EXPECT_TRUE(picker->isDaysSelectorEnabled());
    EXPECT_EQ(picker->GetCurrentOffset(true), Min(5, 7));

    // Cancel: the row keeps its values
    picker->set_daysMask(0b1000000);
    picker->onCancelCallback()(picker);
    EXPECT_EQ(row.picker(), nullptr);
    EXPECT_EQ(row.GetData(), GardenModel(2, 0b0011111, true, Min(5, 7)));

    // one picker at a time: a tap on the letters while one is open replaces it
    Tap(*row.daysText()->item());
    const engine::Handle<engine::SceneObject> first = PickerObject(row);
    ASSERT_NE(first.get(), nullptr);
    row.picker()->item()->set_isActive(false); // out of the way of the next tap
    Tap(*row.daysText()->item());
    Frames(1);
    EXPECT_EQ(first.get(), nullptr) << "the first picker is gone";
    EXPECT_NE(PickerObject(row).get(), nullptr);

    picker = dynamic_cast<kplGui3dTavDateTimePickerProController*>(row.picker());
    ASSERT_NE(picker, nullptr);
    picker->SetValue(Min(12, 30), true);
    picker->set_daysMask(0b1000001);
    picker->onOkCallback()(picker);
    EXPECT_EQ(row.picker(), nullptr);
    EXPECT_EQ(Time(row), "12:30");
    EXPECT_EQ(row.GetData(), GardenModel(2, 0b1000001, true, Min(12, 30)));
    EXPECT_EQ(row.daysText()->textValue(), Days(0b1000001));
    Frames(1);
    EXPECT_FALSE(AnyPicker());

    // the picker goes with the row
    Tap(*row.timeText()->item());
    ASSERT_TRUE(AnyPicker());
    row.item()->gameObject()->Destroy();
    Frames(1);
    EXPECT_FALSE(AnyPicker());
}

TEST_F(GardenRowTest, ZonesKeepTheirFirstOrderAndZoneAndMaskValuesAreKeptAsGiven) {
    Row& row = NewRow({"A", "B", "A"});
    EXPECT_EQ(zoneChanges, 1) << "a non-empty map selects the first zone";
    ASSERT_EQ(row.zones().size(), 2u);
    EXPECT_EQ(row.zones().entries()[0].first, "A");
    EXPECT_EQ(row.zones().entries()[1].first, "B");
    EXPECT_EQ(row.zoneSelector()->countItems(), 2);
    EXPECT_EQ(row.selectedZone(), 0);

    row.SetData(GardenModel(-1, 0x1FF, true, Min(1)), false, true);
    EXPECT_EQ(row.selectedZone(), -1);
    EXPECT_EQ(row.GetData().zone(), -1);
    EXPECT_EQ(row.GetData().maskDays(), 0x1FF) << "bits above Sunday kept";
    EXPECT_EQ(row.daysText()->textValue(), Days(0x7F));
    row.SetData(GardenModel(9, 1, true, Min(1)), false, true);
    EXPECT_EQ(row.selectedZone(), 1) << "past the end: the last zone";

    zoneChanges = 0;
    row.set_zones({});
    EXPECT_EQ(row.selectedZone(), -1);
    EXPECT_EQ(zoneChanges, 0) << "clearing raises nothing";
}

// The zone's box keeps the drop-down's own face on either stripe of the list.
TEST_F(GardenRowTest, TheZonesBoxKeepsTheDropDownFaceOnEitherStripe) {
    Row& row = NewRow();
    const kplIGui3dSkinPro& skin = *kpl::Stage::Gui::System::skin();
    for (const engine::Color stripe : {skin.tavBackgroundColorA(), skin.tavBackgroundColorC()}) {
        SCOPED_TRACE(stripe.ToString());
        row.item()->mesh()->set_color(stripe);
        row.Update();
        const kplIGui3dDropDownProController& zone = *row.zoneSelector();
        const engine::Color face = zone.item()->mesh()->color();
        EXPECT_EQ(skin.tavDropDownColor(), face) << face.ToString();
        EXPECT_GE(kplContrast::Ratio(zone.text()->color(), face), kplContrast::kText);
    }
}

TEST_F(GardenRowTest, WritingTheManualStateRaisesNothingAndAClickRaisesOnce) {
    Row& row = NewRow();
    row.set_manualState(true);
    EXPECT_TRUE(row.manualState());
    EXPECT_TRUE(row.manualButton()->selected());
    EXPECT_EQ(manualChanges, 0);
    Tap(*row.manualButton()->item());
    EXPECT_EQ(manualChanges, 1);
    EXPECT_FALSE(row.manualState());
    EXPECT_FALSE(row.manualButton()->selected());
    Tap(*row.manualButton()->item());
    EXPECT_EQ(manualChanges, 2);
    EXPECT_TRUE(row.manualState());

    int deletes = 0;
    row.onDeleteClicked() += [&](kplIGui3dRowGardenProController*) { ++deletes; };
    Tap(*row.removeButton()->item());
    EXPECT_EQ(deletes, 1);

    // a hidden row's buttons and fields take no taps
    row.baseItemRow()->set_IsHide(true);
    row.Update();
    Tap(*row.manualButton()->item());
    Tap(*row.removeButton()->item());
    Tap(*row.timeText()->item());
    EXPECT_EQ(manualChanges, 2);
    EXPECT_EQ(deletes, 1);
    EXPECT_EQ(row.picker(), nullptr);
}

TEST_F(GardenRowTest, TheButtonsStandInTheirOrderAtTheRightEnd) {
    // manual, switch and delete side by side, the delete button a row height wide and
    // flush right at any row height; manual and switch each a third of the room right of
    // the day letters
    const float R = vnUtility::CalculateHeightRow(0);
    struct Case {
        float widthRows, heightRows;
    } cases[] = {{12, 1}, {8, 1}, {6, 1}, {6, 1.25f}, {5, 1}};
    Row& row = NewRow();
    row.SetData(GardenModel(0, 0x7F, true, Min(5)), false, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.widthRows) + " x " + std::to_string(c.heightRows));
        row.item()->set_size({c.widthRows * R, c.heightRows * R, 0});
        row.Update();
        const engine::Bounds manual = row.manualButton()->item()->bounds();
        const engine::Bounds enable = row.enableSwitch()->item()->bounds();
        const engine::Bounds remove = row.removeButton()->item()->bounds();
        constexpr float eps = 1e-4f;
        EXPECT_NEAR(manual.max().x, enable.min().x, eps);
        EXPECT_NEAR(manual.size().x, enable.size().x, eps);
        EXPECT_NEAR(enable.max().x, remove.min().x, eps);
        EXPECT_NEAR(R, remove.size().x, eps);
        EXPECT_NEAR(remove.max().x, row.item()->bounds().max().x, eps);
    }
}
