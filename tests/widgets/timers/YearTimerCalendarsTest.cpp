// The two year timer calendars, the toolkit's (kplGui3dYearTimerCalendarProController)
// and the app's (kplGui3dTavYearTimerCalendarProController), through one table of cases
// on a started GUI system with the real skin: taps on day cells through the pointer,
// SetTimerDay's keys and the days read back in date order, the current programme and its
// callback, the day looks, and RemoveAllTimers; then each one's own title bar and layout.
#include "tests/toolkit/TimeControlsTestSupport.h"
#include "tests/widgets/WidgetsTestSupport.h"

#include "engine/Color32.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplContrast.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "toolkit/panels/kplGui3dButtonPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/time/kplGui3dYearCalendarProController.h"
#include "toolkit/time/kplGui3dYearTimerCalendarPro.h"
#include "widgets/timers/kplGui3dTavYearTimerCalendarPro.h"

#include <string>
#include <vector>

using namespace toolkit_test;

namespace {

// The two widgets behind one face.
template <class Shell>
struct Kind {
    using Controller = std::remove_reference_t<decltype(std::declval<Shell&>().controller())>;
};
using Toolkit = Kind<kplGui3dYearTimerCalendarPro>;
using App = Kind<kplGui3dTavYearTimerCalendarPro>;

// Runs every typed case once per Kind. K carries the shell only as a type, and Controller is
// whatever that shell's controller() returns, so the cases call both calendars by the same method
// names without needing a common base class.
template <class K>
class YearTimerCalendarsTest : public widgets_test::WidgetsTest {
protected:
    using Controller = typename K::Controller;
    // The date is fixed before the panels start, so a calendar made later shows May 2024. Cell and
    // TapDay rely on this, because they address a day only by its number in the shown month.
    void SetUp() override {
        WidgetsTest::SetUp();
        SetNow(clock, Local(2024, 5, 15, 9, 41)); // a Wednesday; May 2024 starts on a Wednesday
        m_hooks.Install(clock);
        StartPanels();
    }
    void TearDown() override {
        WidgetsTest::TearDown();
        m_hooks.Uninstall();
    }
    template <class Shell>
    Controller& MakeOf(Kind<Shell>) {
        // The unnamed parameter exists only so that Shell can be deduced from the Kind passed in;
        // the object itself is empty.
        return Make<Shell>("calendar");
    }
    // A calendar over the view with `programmes` programmes, the first current.
    Controller& NewCalendar(int programmes = 3) {
        // The calendar is 1.125 wide from -0.5625, so it is centred on x = 0, and 2 high from y =
        // 1 down to -1. Without programmes no current one is set, and currentTimer stays at -1.
        Controller& c = MakeOf(K{});
        Place(*c.item(), -0.5625f, 1, 1.125f, 2);
        for (int i = 0; i < programmes; ++i) c.AddTimer("P" + std::to_string(i));
        if (programmes > 0) c.set_currentTimer(0);
        c.Update();
        return c;
    }
    // The cells and the index of the first day are read from the concrete grid, so calendar() must
    // give a kplGui3dYearCalendarProController here.
    static kplGui3dYearCalendarProController& Grid(Controller& c) {
        return *dynamic_cast<kplGui3dYearCalendarProController*>(c.calendar());
    }
    // The cell of a day of the shown month.
    static kplIGui3dButtonProController* Cell(Controller& c, int day) {
        // Cells are counted from 0 and startDayIndex is the cell of day 1, hence the - 1. With a
        // start index of 2, day 20 is cell 2 + 20 - 1 = 21. The day must belong to the shown
        // month.
        return Grid(c).cell(Grid(c).startDayIndex() + day - 1);
    }
    void TapDay(Controller& c, int day) {
        // The click is scripted for the next frame, since the current one is already counted: at
        // frame 10 it comes at 11, and the three frames run past it so the calendar has handled it
        // before the test goes on.
        const long f = static_cast<long>(world->time().frameCount) + 1;
        Script(std::to_string(f) + " click " + Px(*Cell(c, day)->item()) + "\n");
        Frames(3);
    }

    TimeControlsHooks m_hooks;
};

using Kinds = ::testing::Types<Toolkit, App>;
// The suite must be declared with its type list before the first TYPED_TEST that uses it.
TYPED_TEST_SUITE(YearTimerCalendarsTest, Kinds);

} // namespace

// A tap acts according to the day's owner: a free day goes to the current programme, a day of the
// current programme becomes free, and a day of another programme changes hands. Day 20 goes
// through taken, freed and taken again, so the later steps start with it owned by programme 0.
TYPED_TEST(YearTimerCalendarsTest, TapsGiveFreeAndMoveDays) {
    auto& c = this->NewCalendar();
    using V = std::vector<std::string>;
    this->TapDay(c, 20);
    EXPECT_EQ(V{"20240520"}, c.GetTimerDays(0));
    this->TapDay(c, 20);
    EXPECT_EQ(V{}, c.GetTimerDays(0));
    this->TapDay(c, 20);
    EXPECT_EQ(V{"20240520"}, c.GetTimerDays(0));

    c.SetTimerDay(2, 2024, 5, 22);
    this->TapDay(c, 22); // a day of programme 2 while 0 is current moves to 0
    EXPECT_EQ(V{}, c.GetTimerDays(2));
    EXPECT_EQ((V{"20240520", "20240522"}), c.GetTimerDays(0));
    // the tapped cell shows its new state at once
    EXPECT_FALSE(this->Cell(c, 22)->item()->mesh()->isTrasparent());
    // The selected colour is the face of the current programme's days, so it shows that the cell
    // was repainted for its new owner and not merely made visible.
    EXPECT_EQ(this->Skin().backgroundSelectedColor(), this->Cell(c, 22)->item()->mesh()->color());
}

// With no programme there is nobody to give the day to, so the cell must stay transparent. The
// getters are asked with -1 and with 0, both out of range here, and must answer with empty lists.
TYPED_TEST(YearTimerCalendarsTest, WithoutAProgrammeATapChangesNothing) {
    auto& c = this->NewCalendar(0);
    EXPECT_EQ(-1, c.currentTimer());
    EXPECT_EQ(0, c.timersCount());
    this->TapDay(c, 20);
    EXPECT_TRUE(c.GetTimerDays(-1).empty());
    EXPECT_TRUE(c.GetTimerDays2(0).empty());
    EXPECT_TRUE(this->Cell(c, 20)->item()->mesh()->isTrasparent());
}

// A day is kept under a key of year, month and day padded with zeros, so the order of the strings
// is the order of the dates. The year 999 gives 09990102, which sorts first; unpadded, 9990102
// would sort after 20250307.
TYPED_TEST(YearTimerCalendarsTest, SetTimerDayKeysAndTheDaysReadBackInDateOrder) {
    auto& c = this->NewCalendar();
    c.SetTimerDay(1, 2025, 3, 7);
    EXPECT_EQ(std::vector<std::string>{"20250307"}, c.GetTimerDays(1));
    // The overload with a date and time drops the time, so 15:30 falls on the same key as the call
    // above. A day has one owner, and setting it for programme 0 takes it away from programme 1.
    c.SetTimerDay(0, Local(2025, 3, 7, 15, 30));
    EXPECT_TRUE(c.GetTimerDays(1).empty());
    EXPECT_EQ(std::vector<std::string>{"20250307"}, c.GetTimerDays(0));
    ASSERT_EQ(1u, c.GetTimerDays2(0).size());
    // The same days as date values stand at local midnight, without the 15:30 they were set with.
    EXPECT_EQ(Local(2025, 3, 7), c.GetTimerDays2(0)[0]);

    c.SetTimerDay(0, 999, 1, 2); // four-digit year
    c.SetTimerDay(0, 2024, 12, 31);
    c.SetTimerDay(0, 2024, 2, 29);
    EXPECT_EQ((std::vector<std::string>{"09990102", "20240229", "20241231", "20250307"}), c.GetTimerDays(0));
    EXPECT_EQ(
        (std::vector<platform::DateTime>{Local(999, 1, 2), Local(2024, 2, 29), Local(2024, 12, 31), Local(2025, 3, 7)}),
        c.GetTimerDays2(0));
    c.SetTimerDay(0, 2024, 2, 29); // never frees a day
    EXPECT_EQ(4u, c.GetTimerDays(0).size());

    // The days go together with the programmes. Index 0 is out of range afterwards, and the
    // getters answer with an empty list and an empty name.
    c.RemoveAllTimers();
    EXPECT_EQ(0, c.timersCount());
    EXPECT_TRUE(c.GetTimerDays(0).empty());
    EXPECT_EQ("", c.GetTimerName(0));
}

// The index is clamped to the programmes there are, and the callback comes only when the clamped
// value differs from the current one. With three programmes 7 becomes 2 (one event), -5 becomes 0
// (two) and 1 is taken as it is (three).
TYPED_TEST(YearTimerCalendarsTest, TheCurrentProgrammeIsClampedReportedOnceAndRecoloursTheDays) {
    auto& c = this->NewCalendar();
    c.SetTimerDay(0, 2024, 5, 20);
    c.SetTimerDay(1, 2024, 5, 21);
    c.SetTimerDay(1, 2024, 5, 15); // today
    int changes = 0;
    c.onTimerCallback() += [&](auto*) { ++changes; };
    // NewCalendar has already made programme 0 current, so this sets the same value and must raise
    // nothing.
    c.set_currentTimer(0);
    EXPECT_EQ(0, changes);
    c.set_currentTimer(7);
    EXPECT_EQ(2, c.currentTimer());
    EXPECT_EQ(1, changes);
    c.set_currentTimer(-5);
    EXPECT_EQ(0, c.currentTimer());
    EXPECT_EQ(2, changes);
    c.set_currentTimer(1);
    EXPECT_EQ(3, changes);

    const auto& skin = this->Skin();
    // The looks expected while programme 1 is current: day 20 belongs to programme 0 and takes the
    // disabled colour, days 21 and 15 are its own and take the selected one, and day 22 is free,
    // so its cell is transparent and has no background to compare.
    struct Case {
        int day;
        bool shown;
        engine::Color background;
    } cases[] = {{20, true, skin.backgroundDisabledColor()},
                 {21, true, skin.backgroundSelectedColor()},
                 {15, true, skin.backgroundSelectedColor()},
                 {22, false, {}}};
    for (const Case& k : cases) {
        kplIGui3dButtonProController* cell = this->Cell(c, k.day);
        EXPECT_EQ(!k.shown, cell->item()->mesh()->isTrasparent()) << k.day;
        if (k.shown) {
            EXPECT_EQ(k.background, cell->item()->mesh()->color()) << k.day;
            // Today's number does not take the selected text colour; its own colour is checked
            // further down.
            if (k.day != 15) {
                EXPECT_EQ(skin.textSelectedColor(), cell->text()->color()) << k.day;
            }
        } else {
            EXPECT_EQ(skin.textColor(), cell->text()->color()) << k.day;
        }
        EXPECT_EQ(k.day == 15 ? engine::FontStyle::Bold : engine::FontStyle::Normal, cell->text()->fontStyle())
            << k.day;
    }
    // today's number is bold in the alert red on the current programme's white face and on
    // the page; on another programme's mid-grey, where that red is not read, the red nearest
    // to it that is
    const engine::Color page = skin.tavBackgroundColorB();
    // Checks what holds for today's number on any ground: enough contrast for text, more red than
    // green, and bold. onFace chooses what it is read against, the cell's own colour or the page
    // behind a transparent cell. The colour is returned so that the caller can compare it with the
    // alert red.
    const auto today = [&](kplIGui3dButtonProController* cell, bool onFace) {
        const engine::Color text = cell->text()->color();
        const engine::Color under = onFace ? cell->item()->mesh()->color() : page;
        EXPECT_GE(kplContrast::Ratio(engine::Color32(text), engine::Color32(under)), kplContrast::kText);
        EXPECT_GT(text.r, text.g);
        EXPECT_EQ(engine::FontStyle::Bold, cell->text()->fontStyle());
        return text;
    };
    EXPECT_EQ(skin.alertColor(), today(this->Cell(c, 15), true)) << "the red reads on white";
    // Today passes from programme 1 to programme 2, and then programme 0 becomes current, so the
    // 15th is now another programme's day and lies on the disabled colour.
    c.SetTimerDay(2, 2024, 5, 15);
    c.set_currentTimer(0);
    EXPECT_EQ(skin.backgroundDisabledColor(), this->Cell(c, 15)->item()->mesh()->color());
    EXPECT_NE(skin.alertColor(), today(this->Cell(c, 15), true)) << "moved on the mid-grey";
    c.RemoveAllTimers();
    // The grid is drawn again before the cell is read. No programme owns the 15th any more, so its
    // number is measured against the page.
    c.calendar()->Draw();
    EXPECT_EQ(skin.alertColor(), today(this->Cell(c, 15), false)) << "the red reads on the page";
}

// A label set on the calendar must reach its title bar. Programme names are read by index, and 3,
// one past the last of three, gives an empty name.
TYPED_TEST(YearTimerCalendarsTest, TheTitleAndTheBackArrow) {
    auto& c = this->NewCalendar();
    EXPECT_EQ("CALENDAR", c.label());
    c.set_label("Irrigation");
    EXPECT_EQ("Irrigation", c.titleBar()->label());
    EXPECT_EQ("P1", c.GetTimerName(1));
    EXPECT_EQ("", c.GetTimerName(3));
    int backs = 0;
    c.onBackCallback() += [&](auto*) { ++backs; };
    const long f = static_cast<long>(this->world->time().frameCount) + 1;
    this->Script(std::to_string(f) + " click " + this->Px(*c.titleBar()->buttonLeft()->item()) + "\n");
    this->Frames(3);
    EXPECT_EQ(1, backs);
    EXPECT_TRUE(c.item()->isActive()); // the owner closes it
}

// ---- each one's own

using ToolkitCalendarTest = YearTimerCalendarsTest<Toolkit>;
using AppCalendarTest = YearTimerCalendarsTest<App>;

// Positions are local, with y falling from the calendar's top edge. In a height of 2 the title bar
// and the carousel take t each and the grid the rest: with t 0.2 the grid starts at -0.2 and is
// 1.6 high, and the carousel starts at -1.8.
TEST_F(ToolkitCalendarTest, HasAnOptionsButtonAndTitleBarHighBars) {
    auto& c = NewCalendar();
    ASSERT_TRUE(c.titleBar()->buttonRight()->item()->isActive());
    int options = 0;
    c.onOptionsCallback() += [&](auto*) { ++options; };
    const long f = static_cast<long>(world->time().frameCount) + 1;
    Script(std::to_string(f) + " click " + Px(*c.titleBar()->buttonRight()->item()) + "\n");
    Frames(3);
    EXPECT_EQ(1, options);
    const float t = Skin().titelBarHeight();
    const auto y = [](kplIGui3dItem* item) { return item->transform()->localPosition().y; };
    EXPECT_NEAR(t, c.titleBar()->item()->size().y, 1e-6);
    EXPECT_NEAR(-t, y(c.calendar()->item()), 1e-6);
    EXPECT_NEAR(2 - 2 * t, c.calendar()->item()->size().y, 1e-6);
    EXPECT_NEAR(t - 2, y(c.timersTab()->item()), 1e-6);
}

TEST_F(AppCalendarTest, HasNoOptionsButtonAndARowHighTitleBar) {
    auto& c = NewCalendar();
    EXPECT_FALSE(c.titleBar()->buttonRight()->item()->isActive());
    // No Update follows, so the expectations below also need the resize by itself to lay the parts
    // out again.
    c.item()->set_size({1.125f, 3, 0});
    const float r = RowH(), t = Skin().titelBarHeight();
    const auto y = [](kplIGui3dItem* item) { return item->transform()->localPosition().y; };
    // title bar 0 to -r, grid -r to t - 3, carousel t - 3 to -3 (with r 0.15 and t 0.2:
    // 0 to -0.15, -0.15 to -2.8 and -2.8 to -3)
    EXPECT_NEAR(r, c.titleBar()->item()->size().y, 1e-6);
    EXPECT_NEAR(0, y(c.titleBar()->item()), 1e-6);
    EXPECT_NEAR(-r, y(c.calendar()->item()), 1e-6);
    // With r 0.15 and t 0.2 the grid gets 3 - 0.15 - 0.2 = 2.65, and the title's font size,
    // checked last, is 0.3 * 0.15 = 0.045.
    EXPECT_NEAR(3 - r - t, c.calendar()->item()->size().y, 1e-5);
    EXPECT_NEAR(t - 3, y(c.timersTab()->item()), 1e-6);
    EXPECT_NEAR(t, c.timersTab()->item()->size().y, 1e-6);
    EXPECT_NEAR(0.3f * r, c.titleBar()->text()->fontSize(), 1e-6);
}
