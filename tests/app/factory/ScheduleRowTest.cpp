// The schedule row made by the widget factory: its date texts and day letters, the
// picker's start and end rules and day mask, Cancel, the daily-interval toggle, the
// option and delete buttons, and a row destroyed while its picker is open.
#include "tests/app/factory/WeekTimerTestSupport.h"

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "widgets/events/kplIGui3dTavDateTimePickerProController.h"
#include "widgets/timers/kplGui3dTavRowSchedulerProController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace weektimer_test;
using platform::DateTime;
using Row = kplGui3dTavRowSchedulerProController;

namespace {

// Each callback goes through Note, so events and senders grow in step: senders[i] raised
// events[i]. The handlers capture this, so the recorder must stay at its address for as long as
// the row can raise a callback.
struct Raised {
    std::vector<std::string> events;
    std::vector<bool> daily;
    std::vector<kplIGui3dTavRowSchedulerProController*> senders;
    void Attach(kplIGui3dTavRowSchedulerProController& row) {
        row.onDeleteCallback() += [this](kplIGui3dTavRowSchedulerProController* s) { Note("delete", s); };
        row.onOptionButtonCallback() += [this](kplIGui3dTavRowSchedulerProController* s) { Note("option", s); };
        row.onDailyIntervalValueChangeCallback() += [this](kplIGui3dTavRowSchedulerProController* s) {
            Note("daily", s);
            // The value is read inside the handler, so daily shows what an owner would see during
            // the callback.
            daily.push_back(s->isDailyInterval());
        };
        row.onDateTimeValueChangeCallback() += [this](kplIGui3dTavRowSchedulerProController* s) { Note("dates", s); };
    }
    void Note(const char* what, kplIGui3dTavRowSchedulerProController* sender) {
        events.emplace_back(what);
        senders.push_back(sender);
    }
};

class ScheduleRowTest : public WeekTimerTest {
protected:
    // The first test leaves the locale on zh-CN. It is put back here even when a test ends early
    // on a failed assertion.
    void TearDown() override {
        kplGui3dMeshText::set_locale("en-US");
        WeekTimerTest::TearDown();
    }
    // A row made by the factory as the check-in panel sizes it (the app width by two rows),
    // its top-left corner near the top of the view.
    Row& NewRow() {
        // The locale is set before the factory runs because a new row takes its day letters in the
        // locale of that moment.
        kplGui3dMeshText::set_locale("en-US");
        auto* row = dynamic_cast<Row*>(vnFactory::CreateRowScheduler("_scheduler_row").get());
        row->item()->transform()->set_position({-vnScreen::AppWidth() / 2, 0.8f, 0});
        row->item()->set_size({vnScreen::AppWidth(), 2 * vnUtility::CalculateHeightRow(0), 0});
        // Update is called by hand, so the row has had one update at its new place and size before
        // a test reads its bounds or taps it.
        row->Update();
        return *row;
    }
    static std::string Text(const kplIGui3dTextProController* field) { return field->textValue(); }
    // Looks through the scene by name, whichever row opened the picker. A closed picker takes
    // frames to go, so the tests run some before expecting false.
    static bool AnyPicker() { return engine::SceneObject::Find("_dateTimePicker") != nullptr; }
};

DateTime When(int y, int mo, int d, int h, int mi) { return Local(y, mo, d, h, mi); }

} // namespace

TEST_F(ScheduleRowTest, WithoutDatesTheRowShowsTheWholeCalendarAndTheLettersFollowTheMask) {
    Row& row = NewRow();
    // The texts carry no year. The default DateTime is midnight on 1 January of year 1, a Monday,
    // and MaxTicks falls on 31 December 9999, a Friday.
    EXPECT_EQ(Text(row.startText()), "Mon Jan 1 12:00 AM");
    EXPECT_EQ(Text(row.endText()), "Fri Dec 31 11:59 PM");
    EXPECT_EQ(row.startDateTime(), DateTime());
    EXPECT_EQ(row.endDateTime(), DateTime(DateTime::MaxTicks));
    EXPECT_EQ(row.componentValue(), "");
    EXPECT_EQ(row.daysText()->textColor(), Skin().textDisabledColor()) << "clear days in the disabled colour";

    // Each set day has its own colour tag and each letter is followed by a space, the last one
    // too. A clear day has no tag, so it shows in the text's own colour, the disabled one checked
    // above.
    const std::string all = "<color=#FFFFFFFF>M</color> <color=#FFFFFFFF>T</color> <color=#FFFFFFFF>W</color> "
                            "<color=#FFFFFFFF>T</color> <color=#FFFFFFFF>F</color> <color=#FFFFFFFF>S</color> "
                            "<color=#FFFFFFFF>S</color> ";
    struct Case {
        int mask;
        std::string text;
    };
    // Bit 0 is Monday and bit 6 Sunday, so 1 | 64 = 65 colours the first and last letters.
    const Case cases[] = {
        {0, "M T W T F S S "},
        {127, all},
        {255, all}, // bit 7 is kept, not drawn
        {1 | 64, "<color=#FFFFFFFF>M</color> T W T F S <color=#FFFFFFFF>S</color> "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        row.set_dayMask(c.mask);
        EXPECT_EQ(row.dayMask(), c.mask);
        EXPECT_EQ(Text(row.daysText()), c.text);
    }

    row.set_startDateTime(When(2024, 3, 5, 14, 30));
    EXPECT_EQ(Text(row.startText()), "Tue Mar 5 2:30 PM");

    // Monday first whatever the locale
    kplGui3dMeshText::set_locale("zh-CN");
    const std::array<std::string, 7> zh = Row::DayLetters();
    EXPECT_EQ(std::vector<std::string>(zh.begin(), zh.end()),
              (std::vector<std::string>{"一", "二", "三", "四", "五", "六", "日"}));
    // Made directly by the factory, since NewRow would set the locale back to en-US first.
    auto* chinese = dynamic_cast<Row*>(vnFactory::CreateRowScheduler("_scheduler_row").get());
    EXPECT_EQ(Text(chinese->daysText()), "一 二 三 四 五 六 日 ");
}

// The rules differ by side. A picked end equal to the start is accepted; one earlier on the
// start's day moves on by a day; one on an earlier day is refused and the old end stays. A picked
// start must lie before the end, and one equal to it is refused.
TEST_F(ScheduleRowTest, ThePickersOkKeepsTheStartBeforeTheEndAndRollsAnEarlyEndOverNight) {
    const DateTime latest(DateTime::MaxTicks);
    struct Case {
        const char* what;
        DateTime start, end;
        bool editStart;
        DateTime picked;
        DateTime wantStart, wantEnd;
    };
    // With a start of 31 January 22:00, a picked end of 31 January 06:00 is earlier on the same
    // day and becomes 1 February 06:00. On 31 December 9999 there is no next day, so the end
    // becomes the largest DateTime.
    const Case cases[] = {
        {"an early end moves into the next month", When(2024, 1, 31, 22, 0), When(2024, 1, 31, 23, 0), false,
         When(2024, 1, 31, 6, 0), When(2024, 1, 31, 22, 0), When(2024, 2, 1, 6, 0)},
        {"an early end moves into the next year", When(2024, 12, 31, 23, 0), When(2024, 12, 31, 23, 30), false,
         When(2024, 12, 31, 7, 30), When(2024, 12, 31, 23, 0), When(2025, 1, 1, 7, 30)},
        {"an end on exactly the start", When(2024, 3, 10, 8, 0), When(2024, 3, 10, 10, 0), false,
         When(2024, 3, 10, 8, 0), When(2024, 3, 10, 8, 0), When(2024, 3, 10, 8, 0)},
        {"an end before the start on another day", When(2024, 3, 12, 8, 0), When(2024, 3, 14, 10, 0), false,
         When(2024, 3, 11, 9, 0), When(2024, 3, 12, 8, 0), When(2024, 3, 14, 10, 0)},
        {"an early end on the last day there is", When(9999, 12, 31, 23, 0), When(9999, 12, 31, 23, 30), false,
         When(9999, 12, 31, 7, 30), When(9999, 12, 31, 23, 0), latest},
        {"a start before the end", When(2024, 3, 10, 8, 0), When(2024, 3, 10, 10, 0), true, When(2024, 3, 10, 9, 0),
         When(2024, 3, 10, 9, 0), When(2024, 3, 10, 10, 0)},
        {"a start on exactly the end", When(2024, 3, 10, 8, 0), When(2024, 3, 10, 10, 0), true,
         When(2024, 3, 10, 10, 0), When(2024, 3, 10, 8, 0), When(2024, 3, 10, 10, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Row& row = NewRow();
        row.set_startDateTime(c.start);
        row.set_endDateTime(c.end);
        // 0x100 lies outside the seven day bits. The picker's mask is compared through 0x7F, so
        // that bit may or may not reach it, but Monday must.
        row.set_dayMask(0x100 | 1);
        // what the owner copies when the callback comes
        DateTime seenStart, seenEnd;
        // Starting values that no case expects, so a callback that fails to come cannot pass for a
        // right one.
        int seenMask = -1, raised = 0;
        // The handler refers to this pass's locals. The row is destroyed and its frames run at the
        // end of the body, while they still exist.
        row.onDateTimeValueChangeCallback() += [&](kplIGui3dTavRowSchedulerProController* s) {
            ++raised;
            seenStart = s->startDateTime();
            seenEnd = s->endDateTime();
            seenMask = s->dayMask();
        };
        Tap(*(c.editStart ? row.startButton() : row.endButton())->item());
        kplIGui3dTavDateTimePickerProController* picker = row.picker();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(row.pickerEditsStart(), c.editStart);
        EXPECT_TRUE(picker->isDaysSelectorEnabled());
        EXPECT_EQ(picker->daysMask() & 0x7F, 1) << "the picker opens on the row's days";
        EXPECT_EQ(picker->GetCurrentDateTime(), c.editStart ? c.start : c.end);
        picker->SetValue(c.picked, false);
        picker->set_daysMask(2 | 4);
        // Calling the callback directly runs the row's handler within this line, so the checks
        // below need no frame.
        picker->onOkCallback()(picker);
        EXPECT_EQ(raised, 1) << "raised also when the date stays";
        // These copies were made during the callback, which proves that the row stores its dates
        // and mask before it raises the event.
        EXPECT_EQ(seenStart, c.wantStart);
        EXPECT_EQ(seenEnd, c.wantEnd);
        // 2 | 4 = 6 exactly: the picker's mask replaces the row's whole mask, and the old 0x100
        // does not survive.
        EXPECT_EQ(seenMask, 6);
        EXPECT_EQ(Text(row.startText()), Row::DateText(c.wantStart));
        EXPECT_EQ(Text(row.endText()), Row::DateText(c.wantEnd));
        EXPECT_EQ(Text(row.daysText()), "M <color=#FFFFFFFF>T</color> <color=#FFFFFFFF>W</color> T F S S ");
        EXPECT_EQ(row.picker(), nullptr);
        row.item()->gameObject()->Destroy();
        // Destruction takes effect over frames, and the next case puts its row at the same place,
        // so the old one must be gone before the next tap.
        Frames(2);
    }
    EXPECT_FALSE(AnyPicker());
}

TEST_F(ScheduleRowTest, CancelLeavesTheWindowAndOnePickerOpensAtATime) {
    Row& row = NewRow();
    Raised raised;
    raised.Attach(row);
    row.set_startDateTime(When(2024, 3, 15, 10, 30));
    row.set_endDateTime(When(2024, 3, 20, 12, 0));
    row.set_dayMask(5);
    Tap(*row.startText()->item());
    kplIGui3dTavDateTimePickerProController* picker = row.picker();
    ASSERT_NE(picker, nullptr) << "the start text opens the start's picker";
    EXPECT_TRUE(row.pickerEditsStart());
    EXPECT_NEAR(picker->item()->size().x, vnScreen::AppWidth(), 1e-4f);
    EXPECT_LT(picker->item()->transform()->position().z, row.item()->transform()->position().z) << "in front";
    picker->set_daysMask(127);
    picker->SetValue(When(2024, 3, 16, 8, 0), false);
    // The new mask and date were set on the picker alone. Cancel drops them, so the row keeps its
    // values and raises nothing.
    picker->onCancelCallback()(picker);
    EXPECT_EQ(row.picker(), nullptr);
    EXPECT_EQ(row.startDateTime(), When(2024, 3, 15, 10, 30));
    EXPECT_EQ(row.endDateTime(), When(2024, 3, 20, 12, 0));
    EXPECT_EQ(row.dayMask(), 5);
    EXPECT_TRUE(raised.events.empty());
    Frames(2);
    EXPECT_FALSE(AnyPicker());

    // a second opening replaces the first, whose handlers go with it
    Tap(*row.startButton()->item());
    ASSERT_NE(row.picker(), nullptr);
    // The handle gives null once its object is destroyed, so it can be asked after the picker has
    // gone, when a raw pointer could not.
    const engine::Handle<engine::SceneObject> first(row.picker()->item()->gameObject());
    kplIGui3dTavDateTimePickerProController* firstPicker = row.picker();
    firstPicker->onOkCallback()(firstPicker); // still open: confirms the start on itself
    EXPECT_EQ(raised.events, std::vector<std::string>{"dates"});
    // The text's click comes with a null sender, which the row's handler must accept. No frame
    // runs before the button's click, so that one arrives while the text's picker is still open.
    row.endText()->item()->selectionCallbacks()->onClickedCallback()(nullptr);
    row.endButton()->onClickedCallback()(row.endButton());
    ASSERT_NE(row.picker(), nullptr);
    EXPECT_FALSE(row.pickerEditsStart());
    Frames(2);
    EXPECT_EQ(first.get(), nullptr);
    // Find would tell only that some picker exists, so they are counted, leaving out those already
    // waiting to be destroyed.
    int pickers = 0;
    for (engine::SceneObject* o : world->objects())
        if (o->name() == "_dateTimePicker" && !o->isDestroyRequested()) ++pickers;
    EXPECT_EQ(pickers, 1);

    // the open picker follows the row's layer and transparency
    row.item()->set_layer(kpl::Stage::Gui::System::mainLayerID() + 1);
    EXPECT_EQ(row.picker()->item()->layer(), kpl::Stage::Gui::System::mainLayerID() + 1);
    row.item()->set_transparency(0.4f);
    EXPECT_NEAR(row.picker()->item()->transparency(), 0.4f, 1e-6f);

    // the row goes, and its picker with it
    const engine::Handle<engine::SceneObject> open(row.picker()->item()->gameObject());
    row.item()->gameObject()->Destroy();
    Frames(2);
    EXPECT_EQ(open.get(), nullptr);
    EXPECT_FALSE(AnyPicker());
}

TEST_F(ScheduleRowTest, TheDailyIntervalToggleAndTheButtonsReportWithTheRowAsSender) {
    Row& row = NewRow();
    Raised raised;
    raised.Attach(row);
    row.set_isDailyInterval(true);
    // Ends on false, so the two taps below must report true and then false.
    row.set_isDailyInterval(false);
    EXPECT_TRUE(raised.events.empty()) << "set in code: nothing raised";

    Tap(*row.dailyIntervalButton()->item());
    Tap(*row.dailyIntervalButton()->item());
    EXPECT_EQ(raised.events, (std::vector<std::string>{"daily", "daily"}));
    EXPECT_EQ(raised.daily, (std::vector<bool>{true, false}));

    Tap(*row.optionButton()->item());
    Tap(*row.deleteButton()->item());
    EXPECT_EQ(raised.events, (std::vector<std::string>{"daily", "daily", "option", "delete"}));
    for (auto* sender : raised.senders) EXPECT_EQ(sender, &row);
    EXPECT_FALSE(row.item()->gameObject()->isDestroyRequested()) << "removing the row is the owner's part";
    row.set_ID("permission-7");
    EXPECT_EQ(row.ID(), "permission-7");

    // the layout: day letters top right, the toggle centred under them, option and delete
    // in the right-hand corners, the two date lines on the left
    const engine::Bounds box = row.item()->bounds();
    const engine::Bounds days = row.daysText()->item()->bounds();
    const engine::Bounds toggle = row.dailyIntervalButton()->item()->bounds();
    EXPECT_NEAR(toggle.center().x, days.center().x, 1e-4f);
    // World y grows upwards: the toggle's top edge meets the bottom edge of the day letters.
    EXPECT_NEAR(toggle.max().y, days.min().y, 1e-4f);
    EXPECT_NEAR(row.optionButton()->item()->bounds().max().y, box.max().y, 1e-4f);
    EXPECT_NEAR(row.deleteButton()->item()->bounds().min().y, box.min().y, 1e-4f);
    EXPECT_NEAR(row.deleteButton()->item()->bounds().max().x, box.max().x, 1e-4f);
    // The point is relative to the row: the row stands at y 0.8, yet the expected value is minus
    // half its height with no offset.
    EXPECT_NEAR(row.linesPoints()[0].y, -0.5f * box.size().y, 1e-4f);
    EXPECT_GT(row.startText()->item()->bounds().center().y, row.endText()->item()->bounds().center().y);

    // an option icon: none changes nothing, one gives the button its picture
    kplIGui3dMesh* mesh = row.optionButton()->item()->mesh();
    row.SetOptionIcon(nullptr);
    // Zero alpha keeps the button's mesh invisible while it has no icon; setting one must also
    // raise the alpha.
    EXPECT_EQ(mesh->color().a, 0);
    auto zone = std::make_shared<IconModel>(IconModel::ZoneIcon());
    row.SetOptionIcon(zone);
    EXPECT_EQ(mesh->texture(), zone->Icon());
    EXPECT_GT(mesh->color().a, 0);
}
