// The date picker: the fixed-place reader of the server's text, a bad text keeping the
// date, which taps of the shared calendar write, the text-only form and which view
// modes open the calendar where. The clock stands on Wednesday 15 May 2024, 09:41.
#include "tests/floorplan/PopUpWidgetTestSupport.h"
#include "tests/toolkit/TimeControlsTestSupport.h"

#include "engine/SceneObject.h"
#include "floorplan/widgets/kplRuvoDatePicker.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/time/kplGui3dYearCalendarProController.h"

namespace {

using namespace floorplan_test;
using toolkit_test::Local;

// Shows date pickers under a fixed clock and follows a date both ways: text from the server is
// read into the picker's value, and a tap on a calendar day goes out as a String command. The
// pickers share one year calendar, so tests reach it through Calendar() and not through a widget,
// and it keeps its month from one opening to the next. SetUp installs the time hooks before it
// builds the shared resources again, since the calendar comes only with that second build. The
// interactive tests then tap a picker and read Opened() and Texts().
class DatePickerWidget : public PopUpWidgetTest {
protected:
    void SetUp() override {
        PopUpWidgetTest::SetUp();
        toolkit_test::SetNow(clock, Local(2024, 5, 15, 9, 41));
        hooks.Install(clock);
        kplGui3dSystem::BuildSharedResources(); // again, now with the shared year calendar
    }
    // The reverse of SetUp: the base class is torn down while the hooks are still installed.
    void TearDown() override {
        PopUpWidgetTest::TearDown();
        hooks.Uninstall();
    }
    // Gives the picker 5 March 2024, a day that cannot be confused with the clock's 15 May. The
    // text is sent to the placement's uid, so a test with its own id must set it before calling.
    kplRuvoDatePicker& Picker(const Placement& p = {}) {
        auto& w = Show<kplRuvoDatePicker>(p);
        Send(p.uid, kpl::Value(std::string("05/03/2024")));
        return w;
    }
    // The cast reaches the concrete controller, whose cells and selection the tests need. A
    // missing calendar throws here, so the test fails with a message and not on a null pointer.
    static kplGui3dYearCalendarProController& Calendar() {
        auto* c = dynamic_cast<kplGui3dYearCalendarProController*>(kplGui3dSystem::sharedYearCalendarPro());
        if (!c) throw std::runtime_error("no shared year calendar");
        return *c;
    }
    static bool Opened() { return Calendar().item()->isActiveInHierarchy(); }
    // A tap on a day of the shown month; the calendar's animation runs out.
    void TapDay(int day) {
        auto& c = Calendar();
        // Cells are counted from the start of the grid, not from the 1st of the month.
        // startDayIndex() is the cell of day 1, so day 15 lies 14 cells after it.
        Click(*c.cell(c.startDayIndex() + day - 1)->item());
        Frames(12);
    }
    // Keeps the order of sending and leaves out other operations, so a test can compare the whole
    // history of written dates.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& s : Sent())
            if (s.operation == "String") out.push_back(s.text);
        return out;
    }
    toolkit_test::TimeControlsHooks hooks;
};

// Day, month and year are read from characters 0-1, 3-4 and 6-9. That is why "/", "-" and "." all
// pass and the time after 29.02.2024 is ignored, while "5/3/2024" has its digits in the wrong
// places. The date must also exist: 31/02 and month 13 fail, 29.02 passes because 2024 is a leap
// year.
TEST_F(DatePickerWidget, TheReaderTakesDayMonthAndYearFromFixedPlaces) {
    const struct {
        const char* text;
        std::optional<platform::DateTime> date;
    } cases[] = {
        {"05/03/2024", Local(2024, 3, 5)}, {"05-03-2024", Local(2024, 3, 5)}, {"29.02.2024 12:00", Local(2024, 2, 29)},
        {"5/3/2024", std::nullopt},        {"31/02/2024", std::nullopt},      {"05/13/2024", std::nullopt},
        {"00/01/2024", std::nullopt},      {"05/03/202", std::nullopt},       {"", std::nullopt},
        {"+5/03/2024", std::nullopt},      {" 5/03/2024", std::nullopt},      {"05/03/0000", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(kplRuvoDatePicker::ReadDate(c.text), c.date) << '"' << c.text << '"';
    EXPECT_EQ(kplRuvoDatePicker::DateText(Local(2024, 3, 5, 17, 30)), "05/03/2024");
    // The year is padded to four digits, so the text keeps the fixed places that ReadDate expects.
    EXPECT_EQ(kplRuvoDatePicker::DateText(Local(987, 11, 25)), "25/11/0987");
}

TEST_F(DatePickerWidget, ABadTextFromTheServerKeepsTheDateLogsOneLineAndWritesNothing) {
    auto& w = Picker();
    ASSERT_EQ(w.value(), Local(2024, 3, 5));
    // The first text fails by its layout, the second has the right layout but names a day February
    // does not have.
    for (const char* bad : {"5/3/2024", "31/02/2024"}) {
        // A new capture for each text keeps the counts apart. A total of one shows that no second
        // line goes with the one quoting the text.
        tavtest::LogCapture log;
        Send(100, kpl::Value(std::string(bad)));
        EXPECT_EQ(w.value(), Local(2024, 3, 5)) << bad;
        EXPECT_EQ(log.Count(bad), 1u);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    EXPECT_TRUE(Sent().empty());
}

// The clock's time shown at first is not a stored value, so picking today must still be sent, or
// the server would not learn of it. After that the 15th is the stored day, and picking it again
// sends nothing.
TEST_F(DatePickerWidget, TheFirstPickIsWrittenEvenTodayAndTheStoredDayIsNot) {
    auto& w = Show<kplRuvoDatePicker>(Placement{});
    EXPECT_EQ(w.value(), Local(2024, 5, 15, 9, 41)) << "the current date and time until a value comes";
    Tap(w);
    ASSERT_TRUE(Opened());
    TapDay(15);
    EXPECT_FALSE(Opened()) << "a pick closes the calendar";
    EXPECT_FALSE(RegionShown());
    EXPECT_EQ(Texts(), std::vector<std::string>{"15/05/2024"});
    // A pick carries no time of day: 09:41 is gone and midnight is stored, which the second pick
    // of the 15th then equals.
    EXPECT_EQ(w.value(), Local(2024, 5, 15));
    Tap(w);
    TapDay(15);
    EXPECT_EQ(Texts().size(), 1u) << "the stored day at 00:00";
    Tap(w);
    TapDay(2);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"15/05/2024", "02/05/2024"}));
    Tap(w);
    TapRegion();
    Frames(12);
    EXPECT_FALSE(Opened()) << "the modal region closes it";
    EXPECT_EQ(Texts().size(), 2u);
}

TEST_F(DatePickerWidget, TheCalendarOpensOnTheMonthItShowedLast) {
    Placement p;
    p.uid = 101;
    auto& served = Show<kplRuvoDatePicker>(p);
    Send(p.uid, kpl::Value(std::string("05/03/2024")));
    // Moves the calendar away from the picker's own March 2024 before it opens. Day 9 then means 9
    // August 2025, so the written date follows the month on screen and not the picker's value.
    Calendar().SelectMonthYear(Local(2025, 8, 1));
    Tap(served);
    ASSERT_TRUE(Opened());
    EXPECT_EQ(Calendar().currentMonthYear(), Local(2025, 8, 1)) << "the shown month is not changed";
    TapDay(9);
    EXPECT_EQ(Texts(), std::vector<std::string>{"09/08/2025"}) << "a day of the month shown";
}

// The calendar outlives the picker, so a picker that is destroyed has to give back all it
// borrowed: the modal region, the layer and the day callback. A callback left behind would still
// lead to the widget that is gone.
TEST_F(DatePickerWidget, APickerThatGoesWhileItsCalendarIsOpenClosesIt) {
    auto& w = Picker();
    // Read before the tap, because opening may move the calendar to another layer.
    const int layer = Calendar().item()->layer();
    Tap(w);
    ASSERT_TRUE(Opened());
    w.sceneObject()->Destroy();
    Frames(12);
    EXPECT_FALSE(Opened());
    EXPECT_FALSE(RegionShown());
    EXPECT_EQ(Calendar().item()->layer(), layer) << "the shared calendar has its own layer back";
    EXPECT_TRUE(Calendar().onDaySelectedCallback().Empty());
}

TEST_F(DatePickerWidget, TextOnlyShowsTheDateInTheLocalesCultureAndOpensOnATap) {
    Placement p;
    p.viewMode = ViewMode::TextOnly;
    auto& w = Picker(p);
    EXPECT_EQ(Text(w).text(), "05 March 2024");
    EXPECT_TRUE(Mesh(w).isTrasparent());
    EXPECT_EQ(kplRuvoDatePicker::ShownText(Local(2024, 3, 5), "it-IT"), "05 marzo 2024");
    // An unknown locale name falls back to the English month and does not fail.
    EXPECT_EQ(kplRuvoDatePicker::ShownText(Local(2024, 3, 5), "xx-nowhere"), "05 March 2024");
    Tap(w);
    EXPECT_TRUE(Opened());
}

// Read-only is paired with Classic, which opens without it, so the flag alone makes the
// difference.
TEST_F(DatePickerWidget, TheCalendarOpensInTheMiddleForEveryModeThatOpensIt) {
    const struct {
        ViewMode mode;
        bool readOnly;
        bool opens;
    } cases[] = {
        {ViewMode::Classic, false, true},
        {ViewMode::Hidden, false, true},
        {ViewMode::Modal, false, true},
        {ViewMode::Classic, true, false},
        {ViewMode::Widget, false, false},
        {ViewMode::KeepOpened, false, false},
        {ViewMode::ClassicWithText, false, false},
    };
    // Counts the fillers as well. After three cases it is 3, so a filler takes index 3 and the
    // fourth case lands on index 4, the start of the next row, where it can be tapped.
    int placed = 0;
    for (const auto& c : cases) {
        if (placed++ % 4 == 3) { // the fourth place of a row lies off the screen's right edge
            Show<kplRuvoDatePicker>(Placement{});
            ++placed;
        }
        Placement p;
        p.viewMode = c.mode;
        p.readOnly = c.readOnly;
        auto& w = Picker(p);
        if (c.mode == ViewMode::Hidden) {
            EXPECT_TRUE(Mesh(w).isTrasparent());
        }
        Tap(w);
        const std::string what = ToString(c.mode) + (c.readOnly ? " read-only" : "");
        EXPECT_EQ(Opened(), c.opens) << what;
        if (!c.opens) continue;
        const auto* camera = kpl::Stage::Gui::System::mainCamera();
        // The middle comes from the camera's visible area in world units, so it does not depend on
        // where the tapped picker lies.
        const engine::Vector3 mid = (camera->worldViewMin() + camera->worldViewMax()) * 0.5f;
        EXPECT_NEAR(Calendar().item()->bounds().center().x, mid.x, 0.01f) << what;
        EXPECT_NEAR(Calendar().item()->bounds().center().y, mid.y, 0.01f) << what;
        EXPECT_EQ(Calendar().GetSelectedDays(), std::vector<platform::DateTime>{Local(2024, 3, 5)}) << what;
        // Shuts the shared calendar for the next case, where it would otherwise still count as
        // opened.
        TapRegion();
        Frames(12);
        EXPECT_FALSE(Opened()) << what;
    }
    // The calendar was closed each time without a tap on a day, so opening and closing alone must
    // write nothing.
    EXPECT_TRUE(Sent().empty());
}

} // namespace
