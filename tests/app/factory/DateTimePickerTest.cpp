// The date-time picker made by the widget factory, with the stand-in image widget for its
// tabs and "now" on the fake clock: the tabs and their colours, the single selected day,
// a value with its minimum, durations, the result in the date-only mode, the days mask,
// the layout of each mode, Ok and Cancel, and the factory's refusal without an image
// widget.
#include "tests/app/factory/TimersTestSupport.h"

#include "core/kplException.h"
#include "engine/Transform.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/time/kplIGui3dTimePickerProController.h"
#include "widgets/events/kplGui3dTavDateTimePickerPro.h"
#include "widgets/page/kplIGui3dTavImageProController.h"

#include <cstdint>
#include <limits>

using namespace timers_test;
using platform::DateTime;
using platform::TimeSpan;
using Mode = EDateTimePickerMode;

namespace {

class DateTimePickerTest : public TimersTest {
protected:
    kplGui3dTavDateTimePickerProController& New() {
        auto* p = dynamic_cast<kplGui3dTavDateTimePickerProController*>(vnFactory::CreateDateTimePicker("_dtp").get());
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // Both the mesh colour and the skin colours go through the same Color32 conversion, so the
    // tests can compare them for equality.
    static engine::Color32 Colour(const kplIGui3dBaseController* c) {
        return engine::Color32(c->item()->mesh()->color());
    }
    static engine::Color32 A() { return engine::Color32(Skin().tavBackgroundColorA()); }
    static engine::Color32 C() { return engine::Color32(Skin().tavBackgroundColorC()); }
    static std::vector<DateTime> Selected(const kplGui3dTavDateTimePickerProController& p) {
        return p.calendar()->GetSelectedDays();
    }
    // Local height inside the panel: 0 is the top edge and values fall downwards, so an editor one
    // row below the top sits at minus one row height.
    static float Y(const kplIGui3dBaseController* c) { return c->item()->transform()->localPosition().y; }
    static float H(const kplIGui3dBaseController* c) { return c->item()->size().y; }
};

} // namespace

// Colour A marks the tab in use and colour C the other one. Exactly one of the two editors is
// active at a time, and the active one follows the mode.
TEST_F(DateTimePickerTest, ANewPickerShowsTheTimeTabAndTheDateTabSwapsToTheCalendar) {
    auto& p = New();
    EXPECT_EQ(p.item()->name(), "_dtp");
    EXPECT_NEAR(p.item()->size().x, vnScreen::AppWidth(), 1e-5);
    EXPECT_EQ(p.mode(), Mode::Time);
    EXPECT_EQ(Colour(p.timeButton()), A());
    EXPECT_EQ(Colour(p.dateButton()), C());
    EXPECT_TRUE(p.timePicker()->item()->isActive());
    EXPECT_FALSE(p.calendar()->item()->isActive());
    // A new picker already has a time, 9:41 from the fake clock, but no day; the day has to come
    // from a value or from a click.
    EXPECT_TRUE(Selected(p).empty());
    EXPECT_EQ(p.timePicker()->hours(), 9);
    EXPECT_EQ(p.timePicker()->minutes(), 41);
    EXPECT_EQ(p.okButton()->text()->text(), "Ok");
    EXPECT_EQ(p.cancelButton()->text()->text(), "Cancel");

    Click(*p.dateButton());
    EXPECT_EQ(p.mode(), Mode::Date);
    EXPECT_EQ(Colour(p.dateButton()), A());
    EXPECT_EQ(Colour(p.timeButton()), C());
    EXPECT_TRUE(p.calendar()->item()->isActive());
    EXPECT_FALSE(p.timePicker()->item()->isActive());
    Click(*p.timeButton());
    EXPECT_EQ(p.mode(), Mode::Time);
    EXPECT_EQ(Colour(p.timeButton()), A());
}

// The picker turns the calendar's toggling into a single choice. A click on the selected day would
// otherwise leave nothing selected, and a click on another day would leave two.
TEST_F(DateTimePickerTest, AClickOnADayLeavesExactlyThatDaySelected) {
    auto& p = New();
    p.SetMode(Mode::Date);
    Click(Day(p.calendar(), 10));
    EXPECT_EQ(Selected(p), std::vector<DateTime>{Local(2024, 3, 10)});
    Click(Day(p.calendar(), 10)); // the selected day stays selected
    EXPECT_EQ(Selected(p), std::vector<DateTime>{Local(2024, 3, 10)});
    EXPECT_TRUE(Day(p.calendar(), 10).selected());
    Click(Day(p.calendar(), 12));
    EXPECT_EQ(Selected(p), std::vector<DateTime>{Local(2024, 3, 12)});
    EXPECT_FALSE(Day(p.calendar(), 10).selected());
}

// With true as its second argument, SetValue takes the value as the minimum as well. The days and
// the previous arrow follow that minimum, while the time of day does not.
TEST_F(DateTimePickerTest, AValueAsMinimumDisablesTheDaysBeforeItAndHoldsThePreviousArrow) {
    // The clock is set to January before the picker is made, so the March page seen below can only
    // come from SetValue and not from the current month.
    toolkit_test::SetNow(clock, Local(2024, 1, 20, 8, 0));
    auto& p = New();
    p.SetMode(Mode::Date);
    p.SetValue(Local(2024, 3, 15, 10, 30), true);
    kplGui3dYearCalendarProController& calendar = Calendar(p.calendar());
    // The shown month is kept as its first day at midnight, whereas the selected day keeps the
    // full 10:30 of the value.
    EXPECT_EQ(calendar.currentMonthYear(), Local(2024, 3, 1));
    EXPECT_EQ(Selected(p), std::vector<DateTime>{Local(2024, 3, 15, 10, 30)});
    // The limit is compared by day: the 14th is disabled, but the 15th stays open although its
    // midnight lies before 10:30.
    for (int day = 1; day <= 31; ++day) EXPECT_EQ(Day(p.calendar(), day).disable(), day < 15) << day;
    EXPECT_EQ(p.timePicker()->hours(), 10);
    EXPECT_EQ(p.timePicker()->minutes(), 30);

    // The page already shows the month of the minimum, so the left arrow has no effect; the right
    // arrow still moves on to April.
    Click(*calendar.titleBar()->buttonLeft()->item());
    EXPECT_EQ(calendar.currentMonthYear(), Local(2024, 3, 1)) << "no month before the minimum";
    Click(*calendar.titleBar()->buttonRight()->item());
    EXPECT_EQ(calendar.currentMonthYear(), Local(2024, 4, 1));

    // a minimum on the 1st disables no day, whatever its time of day
    auto& q = New();
    q.SetMode(Mode::Date);
    q.SetValue(Local(2024, 3, 1, 10, 0), true);
    for (int day = 1; day <= 31; ++day) EXPECT_FALSE(Day(q.calendar(), day).disable()) << day;
    // the time of day is not compared with the minimum
    q.timePicker()->set_hours(8);
    // 8:00 is earlier than the minimum's 10:00 on the same day and is returned as it is, so a
    // caller that needs a strict minimum has to compare the time itself.
    EXPECT_EQ(q.GetCurrentDateTime(), Local(2024, 3, 1, 8, 0));
}

// In this mode the two fields hold a duration, and the flag passed along says how to read them:
// true for minutes and seconds, false for hours and minutes.
TEST_F(DateTimePickerTest, DurationsInTheOffsetMode) {
    auto& p = New();
    p.SetMode(Mode::OnlyTimeOffset);
    EXPECT_EQ(p.timePicker()->hours(), 0);
    EXPECT_EQ(p.timePicker()->minutes(), 0);
    // A duration has no calendar date, so the date result in this mode is the default DateTime.
    EXPECT_EQ(p.GetCurrentDateTime(), DateTime());

    p.SetValue(TimeSpan(4 * TimeSpan::TicksPerMinute + 30 * TimeSpan::TicksPerSecond), true);
    EXPECT_EQ(p.timePicker()->hours(), 4);
    EXPECT_EQ(p.timePicker()->minutes(), 30);
    EXPECT_EQ(p.GetCurrentOffset(true), TimeSpan(4 * TimeSpan::TicksPerMinute + 30 * TimeSpan::TicksPerSecond));
    // The fields keep only their numbers, not the unit they were set with: the same 4 and 30 read
    // as 4 min 30 s above and as 4 h 30 min here. Setting and reading have to use the same flag.
    EXPECT_EQ(p.GetCurrentOffset(false), TimeSpan(4 * TimeSpan::TicksPerHour + 30 * TimeSpan::TicksPerMinute));

    // 125 minutes: the first field shows its limit
    p.SetValue(TimeSpan(2 * TimeSpan::TicksPerHour + 5 * TimeSpan::TicksPerMinute), true);
    EXPECT_EQ(p.timePicker()->hours(), 99);
    EXPECT_EQ(p.timePicker()->minutes(), 0);
    // in hours and minutes: 2 and 5
    p.SetValue(TimeSpan(2 * TimeSpan::TicksPerHour + 5 * TimeSpan::TicksPerMinute), false);
    EXPECT_EQ(p.timePicker()->hours(), 2);
    EXPECT_EQ(p.timePicker()->minutes(), 5);

    auto& q = New();
    // This picker is still in the time mode, where there is no duration. The smallest possible
    // TimeSpan comes back instead of zero, so the answer cannot be mistaken for an empty duration.
    EXPECT_EQ(q.GetCurrentOffset(true), TimeSpan(std::numeric_limits<std::int64_t>::min()));
}

// The result is put together from two editors, the day from the calendar and the hour and minute
// from the hidden time picker. That is why a click on the 20th replaces the 7th but leaves 18:25
// alone.
TEST_F(DateTimePickerTest, TheDateOnlyResultIsTheSelectedDayWithThePickersTime) {
    auto& p = New();
    p.SetMode(Mode::OnlyDate);
    // no day selected: 1 January of year 1 with the time at creation
    EXPECT_EQ(p.GetCurrentDateTime(), DateTime::FromParts(1, 1, 1, 9, 41).value());
    p.SetValue(Local(2024, 6, 7, 18, 25), false);
    EXPECT_EQ(p.GetCurrentDateTime(), Local(2024, 6, 7, 18, 25));
    EXPECT_EQ(p.GetCurrentDateTime().Second(), 0);
    Click(Day(p.calendar(), 20));
    EXPECT_EQ(p.GetCurrentDateTime(), Local(2024, 6, 20, 18, 25));
}

TEST_F(DateTimePickerTest, ADaysMaskSetWhileTheSelectorIsHiddenIsKept) {
    auto& p = New();
    EXPECT_FALSE(p.isDaysSelectorEnabled());
    // 0x15 is 10101 in binary. With set and clear bits mixed, a mask that was emptied or filled
    // when the selector is switched on would be noticed.
    p.set_daysMask(0x15);
    EXPECT_EQ(p.daysMask(), 0x15);
    EXPECT_EQ(p.timePicker()->daysMask(), 0x15);
    p.set_isDaysSelectorEnabled(true);
    EXPECT_TRUE(p.timePicker()->useDaysSelector());
    EXPECT_EQ(p.daysMask(), 0x15);
}

// The panel is h high and its last row belongs to Ok and Cancel. Tabs take the first row too, so
// the editor starts at -r and is h - 2r high; without tabs it starts at 0 and gains that row. With
// h = 2 and r = 0.2 this gives heights of 1.6 and 1.8, and the buttons sit at -1.8 in both
// layouts.
TEST_F(DateTimePickerTest, TheSingleEditorModesHideTheTabsAndStartTheEditorAtTheTop) {
    const float r = RowH(), h = vnScreen::AppHeight();
    struct Case {
        Mode mode;
        bool tabs;
        bool calendar;
    } cases[] = {{Mode::Date, true, true},
                 {Mode::Time, true, false},
                 {Mode::OnlyTime, false, false},
                 {Mode::OnlyDate, false, true},
                 {Mode::OnlyTimeOffset, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // A new picker for each mode, so that no layout is left over from the mode before it.
        auto& p = New();
        p.SetMode(c.mode);
        EXPECT_EQ(p.dateButton()->item()->isActive(), c.tabs);
        EXPECT_EQ(p.timeButton()->item()->isActive(), c.tabs);
        // The calendar and the time picker have different interface types, so both branches are
        // cast to the common base to give the conditional one type.
        kplIGui3dBaseController* editor = c.calendar ? static_cast<kplIGui3dBaseController*>(p.calendar())
                                                     : static_cast<kplIGui3dBaseController*>(p.timePicker());
        EXPECT_TRUE(editor->item()->isActive());
        EXPECT_NEAR(Y(editor), c.tabs ? -r : 0, 1e-5);
        EXPECT_NEAR(H(editor), c.tabs ? h - 2 * r : h - r, 1e-5);
        EXPECT_NEAR(Y(p.okButton()), -(h - r), 1e-5);
        EXPECT_NEAR(Y(p.cancelButton()), -(h - r), 1e-5);
        // Cancel begins at half the app width, in the same row as Ok.
        EXPECT_NEAR(p.cancelButton()->item()->transform()->localPosition().x, vnScreen::AppWidth() / 2, 1e-5);
    }
}

// The buttons report and do nothing else. The picker is still active after both clicks, so whoever
// opened it has to close it in its own handlers.
TEST_F(DateTimePickerTest, OkAndCancelOnlyRaiseTheirEvents) {
    auto& p = New();
    int ok = 0, cancel = 0;
    Click(*p.okButton()); // nothing subscribed: nothing happens
    p.onOkCallback() += [&](kplIGui3dTavDateTimePickerProController* sender) {
        EXPECT_EQ(sender, &p);
        ++ok;
    };
    p.onCancelCallback() += [&](kplIGui3dTavDateTimePickerProController*) { ++cancel; };
    Click(*p.okButton());
    Click(*p.cancelButton());
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 1);
    EXPECT_TRUE(p.item()->gameObject()->activeInHierarchy()) << "the owner closes the picker";
}

TEST_F(DateTimePickerTest, WithoutAnImageWidgetTheFactoryThrowsAndLeavesNoPicker) {
    // Empties the factory's slot for image widgets, which the picker needs for its tabs.
    vnFactory::InstallCreateImage({});
    // Counted before the attempt, as pickers hang below the Gui system's transform and a
    // half-built one would raise the number.
    const std::size_t before = kpl::Stage::Gui::System::transform()->childCount();
    EXPECT_THROW(vnFactory::CreateDateTimePicker("_dtp"), kpl::kplException);
    // A frame passes before the second count, so that a destruction requested while the exception
    // was thrown can take effect.
    Frames(1);
    EXPECT_EQ(kpl::Stage::Gui::System::transform()->childCount(), before);
}
