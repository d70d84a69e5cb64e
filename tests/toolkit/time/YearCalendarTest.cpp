// The year calendar on a started GUI system with the real skin, made by the GUI system's
// creator: the cells of months of every shape, the arrows within min, max and the dates
// the platform holds, the month change and its callbacks, selected and disabled dates
// with taps through the pointer, today's mark, a day look drawn by the owner and the
// layout with the title bar on top or at the bottom.
#include "tests/toolkit/TimeControlsTestSupport.h"

#include "engine/Color32.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplContrast.h"
#include "toolkit/core/kplIGui3dSurface.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "toolkit/time/kplGui3dYearCalendarPro.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

using namespace toolkit_test;
using engine::Vector3;
using platform::DateTime;
using EGfxState = kplGui3dButtonProControllerEGfxState;

namespace {

class YearCalendarTest : public TimeControlsTest {
protected:
    // A calendar over the whole 1.125 x 2 view, laid out, its callbacks counted.
    kplGui3dYearCalendarProController& NewCalendar() {
        auto* calendar =
            dynamic_cast<kplGui3dYearCalendarProController*>(kpl::Stage::Gui::System::CreateYearCalendar());
        EXPECT_NE(nullptr, calendar);
        Place(*calendar->item(), -0.5625f, 1, 1.125f, 2);
        calendar->Update();
        previous = next = changes = selections = 0;
        calendar->onPreviousCallback() += [this](kplIGui3dYearCalendarProController*) { ++previous; };
        calendar->onNextCallback() += [this](kplIGui3dYearCalendarProController*) { ++next; };
        calendar->onChangeMonthCallback() += [this](kplIGui3dYearCalendarProController*) { ++changes; };
        calendar->onDaySelectedCallback() +=
            [this](kplIGui3dYearCalendarProController*, kplIGui3dButtonProController*) { ++selections; };
        return *calendar;
    }
    static kplIGui3dButtonProController& Day(kplGui3dYearCalendarProController& c, int day) {
        return *c.cell(c.startDayIndex() + day - 1);
    }
    void Previous(kplGui3dYearCalendarProController& c) { Click(*c.titleBar()->buttonLeft()->item()); }
    void Next(kplGui3dYearCalendarProController& c) { Click(*c.titleBar()->buttonRight()->item()); }
    static bool Drawn(const kplIGui3dButtonProController& b) {
        auto* surface = dynamic_cast<kplIGui3dSurface*>(b.item()->mesh());
        return surface && !surface->isTrasparent();
    }
    int previous = 0, next = 0, changes = 0, selections = 0;
};

} // namespace

TEST_F(YearCalendarTest, OpensOnTheCurrentMonthWithTheHeaderFromMonday) {
    auto& c = NewCalendar();
    EXPECT_EQ("kpl.Stage.YearCalendar", c.item()->name());
    EXPECT_EQ(Local(2024, 5, 1), c.currentMonthYear());
    EXPECT_EQ(Local(2024, 5, 15), c.selectedDate());
    EXPECT_EQ("May 2024", c.titleBar()->label());
    EXPECT_EQ(DateTime(), c.min());
    EXPECT_EQ(DateTime(DateTime::MaxTicks), c.max());
    EXPECT_FALSE(c.bottomTitleBar());
    EXPECT_TRUE(c.GetSelectedDays().empty());
    std::string header;
    for (int j = 0; j < 7; ++j) {
        header += c.cell(j)->label();
        EXPECT_EQ(std::to_string(j), c.cell(j)->item()->name());
        EXPECT_FALSE(c.cell(j)->item()->isInteractive());
    }
    EXPECT_EQ("MTWTFSS", header);
    EXPECT_EQ("48", c.cell(48)->item()->name());
    EXPECT_TRUE(c.cell(48)->toggle());
}

TEST_F(YearCalendarTest, AMonthFillsTheCellsFromItsFirstWeekDayAndHidesTheRest) {
    struct Case {
        const char* name;
        int year, month;
        int start, end;
    } cases[] = {
        {"31 days from a Monday", 2024, 1, 7, 37},
        {"31 days from a Sunday: the sixth row", 2023, 10, 13, 43},
        {"a leap February from a Thursday", 2024, 2, 10, 38},
        {"a common February from a Thursday", 2018, 2, 10, 37},
        {"28 days from a Monday: five rows", 2021, 2, 7, 34},
        {"30 days from a Sunday", 2020, 11, 13, 42},
    };
    auto& c = NewCalendar();
    for (const Case& m : cases) {
        SCOPED_TRACE(m.name);
        c.SelectMonthYear(Local(m.year, m.month, 9, 12, 30));
        EXPECT_EQ(Local(m.year, m.month, 1), c.currentMonthYear());
        EXPECT_EQ(m.start, c.startDayIndex());
        EXPECT_EQ(m.end, c.endDayIndex());
        for (int k = 7; k < kplGui3dYearCalendarProController::kCells; ++k) {
            const bool inMonth = k >= m.start && k <= m.end;
            EXPECT_EQ(inMonth, c.cell(k)->item()->isActive()) << k;
            if (!inMonth) continue;
            const int day = k - m.start + 1;
            EXPECT_EQ((day < 10 ? "0" : "") + std::to_string(day), c.cell(k)->label()) << k;
        }
        EXPECT_EQ(-1, c.todayDayIndex());
    }
    EXPECT_EQ(static_cast<int>(std::size(cases)), changes);
}

TEST_F(YearCalendarTest, ArrowsStopAtMinMaxAndTheDatesTheCalendarCanHold) {
    struct Case {
        const char* name;
        DateTime min, max;
        DateTime shown;
        bool forward;
        std::vector<std::string> titles; // after each tap
    } cases[] = {
        {"min 15 May stops at May",
         Local(2024, 5, 15),
         DateTime(DateTime::MaxTicks),
         Local(2024, 7, 1),
         false,
         {"June 2024", "May 2024", "May 2024"}},
        {"max 31 December reaches January",
         DateTime(),
         Local(2024, 12, 31),
         Local(2024, 11, 1),
         true,
         {"December 2024", "January 2025", "January 2025"}},
        {"max 1 December 00:00 stops at December",
         DateTime(),
         Local(2024, 12, 1),
         Local(2024, 11, 1),
         true,
         {"December 2024", "December 2024"}},
        {"January of year 1",
         DateTime(),
         DateTime(DateTime::MaxTicks),
         Local(1, 2, 1),
         false,
         {"January 1", "January 1"}},
        {"December of year 9999",
         DateTime(),
         DateTime(DateTime::MaxTicks),
         Local(9999, 11, 1),
         true,
         {"December 9999", "December 9999"}},
    };
    auto& c = NewCalendar();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.set_min(k.min);
        c.set_max(k.max);
        c.SelectMonthYear(k.shown);
        previous = next = changes = 0;
        int moves = 0;
        std::string last = c.titleBar()->label();
        for (const std::string& title : k.titles) {
            if (k.forward)
                Next(c);
            else
                Previous(c);
            EXPECT_EQ(title, c.titleBar()->label());
            if (title != last) ++moves;
            last = title;
        }
        // every tap reports its arrow; only a move reports a month change
        EXPECT_EQ(static_cast<int>(k.titles.size()), k.forward ? next : previous);
        EXPECT_EQ(0, k.forward ? previous : next);
        EXPECT_EQ(moves, changes);
        EXPECT_EQ(c.startDayIndex() + DateTime::DaysInMonth(c.currentMonthYear().Year(), c.currentMonthYear().Month()) -
                      1,
                  c.endDayIndex());
    }
}

TEST_F(YearCalendarTest, SelectMonthYearRedrawsUnlessGivenTheShownMonthsStart) {
    auto& c = NewCalendar();
    c.SelectMonthYear(Local(2024, 5, 1));
    EXPECT_EQ(0, changes);
    c.SelectMonthYear(Local(2024, 5, 1, 0, 1));
    EXPECT_EQ(1, changes);
    EXPECT_EQ(Local(2024, 5, 1), c.currentMonthYear());
    // min and max do not hold it
    c.set_min(Local(2024, 1, 1));
    c.SelectMonthYear(Local(2020, 3, 3));
    EXPECT_EQ("March 2020", c.titleBar()->label());
}

TEST_F(YearCalendarTest, SelectedAndDisabledDatesAndTheDaysTapped) {
    auto& c = NewCalendar();
    const DateTime evening = Local(2024, 5, 20, 18, 30);
    c.SelectDays({evening, Local(2024, 5, 3, 8, 0), Local(2024, 5, 20, 9, 0), Local(2024, 6, 2, 7, 0)});
    c.DisableDays({Local(2024, 5, 20), Local(2024, 5, 21)});
    EXPECT_EQ((std::vector<DateTime>{Local(2024, 5, 3, 8, 0), evening, Local(2024, 6, 2, 7, 0)}), c.GetSelectedDays());
    EXPECT_TRUE(Day(c, 3).selected());
    EXPECT_TRUE(Day(c, 20).selected()) << "a disabled date keeps its selection";
    EXPECT_TRUE(Day(c, 20).disable());
    EXPECT_FALSE(Day(c, 21).selected());
    EXPECT_TRUE(Day(c, 21).disable());
    EXPECT_EQ(Skin().backgroundDisabledColor(), Day(c, 21).item()->mesh()->color());
    EXPECT_EQ(Skin().textDisabledColor(), Day(c, 21).text()->color());

    // a tap selects at 00:00; a tap on a selected day deselects it and still names it
    Click(*Day(c, 10).item());
    EXPECT_EQ(1, selections);
    EXPECT_EQ(Local(2024, 5, 10), c.selectedDate());
    EXPECT_TRUE(Day(c, 10).selected());
    EXPECT_EQ((std::vector<DateTime>{Local(2024, 5, 3, 8, 0), Local(2024, 5, 10), evening, Local(2024, 6, 2, 7, 0)}),
              c.GetSelectedDays());
    Click(*Day(c, 3).item());
    EXPECT_EQ(2, selections);
    EXPECT_EQ(Local(2024, 5, 3), c.selectedDate());
    EXPECT_FALSE(Day(c, 3).selected());
    EXPECT_EQ(3u, c.GetSelectedDays().size());

    // a disabled day takes no tap
    Click(*Day(c, 20).item());
    EXPECT_EQ(2, selections);
    EXPECT_TRUE(Day(c, 20).selected());

    // June shows its selected day; the disabled ones are May's
    c.SelectMonthYear(Local(2024, 6, 1));
    EXPECT_TRUE(Day(c, 2).selected());
    EXPECT_FALSE(Day(c, 20).disable());
}

TEST_F(YearCalendarTest, TodayIsBoldInARedThatReadsOnItsFaceOnlyInItsOwnMonth) {
    auto& c = NewCalendar();
    ASSERT_EQ(c.startDayIndex() + 14, c.todayDayIndex());
    kplIGui3dButtonProController& today = Day(c, 15);
    // a red (its hue kept) that reads, as drawn in 8-bit channels, on what lies under it
    const auto readableRed = [](const engine::Color& text, const std::vector<engine::Color>& under) {
        EXPECT_GT(text.r, text.g + 0.2f);
        EXPECT_FLOAT_EQ(text.g, text.b);
        for (const engine::Color& face : under)
            EXPECT_GE(kplContrast::Ratio(engine::Color32(text), engine::Color32(face)), kplContrast::kText);
    };
    EXPECT_EQ(engine::FontStyle::Bold, today.text()->fontStyle());
    EXPECT_FALSE(Drawn(today));
    {
        SCOPED_TRACE("at rest, on the dark panel tones");
        readableRed(today.text()->color(),
                    {Skin().backgroundColor(), Skin().tavBackgroundColorB(), Skin().tavBackgroundColorC()});
    }
    EXPECT_EQ(engine::FontStyle::Normal, Day(c, 14).text()->fontStyle());
    EXPECT_EQ(Skin().textColor(), Day(c, 14).text()->color());
    EXPECT_FALSE(Drawn(Day(c, 14)));
    {
        // a calendar that offers days from tomorrow on: today is disabled with the days
        // before it, in their colour, marked by its weight
        SCOPED_TRACE("disabled with the past days");
        c.DisableDays({Local(2024, 5, 14), Local(2024, 5, 15)});
        ASSERT_TRUE(today.disable());
        EXPECT_EQ(engine::FontStyle::Bold, today.text()->fontStyle());
        EXPECT_FALSE(Drawn(today));
        EXPECT_EQ(Day(c, 14).text()->color(), today.text()->color());
        Click(*today.item());
        EXPECT_FALSE(today.selected()) << "still takes no taps";
        c.DisableDays({});
    }
    Click(*today.item());
    EXPECT_TRUE(Drawn(today));
    EXPECT_EQ(Skin().backgroundSelectedColor(), today.item()->mesh()->color());
    {
        SCOPED_TRACE("selected, on the light face");
        readableRed(today.text()->color(), {today.item()->mesh()->color()});
    }

    const int index = c.todayDayIndex();
    c.SelectMonthYear(Local(2024, 6, 1));
    EXPECT_EQ(-1, c.todayDayIndex());
    EXPECT_EQ(engine::FontStyle::Normal, c.cell(index)->text()->fontStyle());
    EXPECT_EQ(Skin().textColor(), c.cell(index)->text()->color());
}

TEST_F(YearCalendarTest, AnOwnersDayLookTakesOverTheCells) {
    auto& c = NewCalendar();
    struct Heard {
        std::string what;
        bool today = false;
        DateTime date;
        EGfxState state = EGfxState::NotSelected;
    };
    std::vector<Heard> heard;
    c.onGfxStateCallback() += [&](kplIGui3dYearCalendarProController*, bool isToday, DateTime date,
                                  kplIGui3dButtonProController*, EGfxState state) {
        heard.push_back({"look", isToday, date, state});
    };
    c.onDaySelectedCallback() +=
        [&](kplIGui3dYearCalendarProController*, kplIGui3dButtonProController*) { heard.push_back({"selected"}); };
    // a colour of the owner's: the calendar changes no look of a cell any more
    const engine::Color mine(0.1f, 0.2f, 0.3f, 1);
    for (int d : {10, 15}) Day(c, d).item()->mesh()->set_color(mine);
    c.Draw();
    ASSERT_FALSE(heard.empty());
    // every day of May with the day look, then today's cell once more with the today look
    int days = 0, todays = 0;
    for (const Heard& h : heard) {
        EXPECT_EQ(5, h.date.Month());
        if (h.today) {
            EXPECT_EQ(Local(2024, 5, 15), h.date);
            ++todays;
        } else {
            ++days;
        }
    }
    EXPECT_EQ(31, days);
    EXPECT_EQ(1, todays);
    EXPECT_TRUE(heard.back().today);
    heard.clear();
    Click(*Day(c, 10).item());
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ("selected", heard[heard.size() - 2].what);
    EXPECT_EQ("look", heard.back().what);
    EXPECT_EQ(Local(2024, 5, 10), heard.back().date);
    EXPECT_EQ(EGfxState::Selected, heard.back().state);
    EXPECT_FALSE(heard.back().today);
    Click(*Day(c, 15).item());
    EXPECT_TRUE(heard.back().today);
    Click(*Day(c, 15).item());
    EXPECT_EQ(EGfxState::NotSelected, heard.back().state);
    for (int d : {10, 15}) EXPECT_EQ(mine, Day(c, d).item()->mesh()->color()) << d;
}

TEST_F(YearCalendarTest, CellsFillTheGridUnderOrAboveTheTitleBar) {
    auto& c = NewCalendar();
    c.item()->set_size({1.4f, 1.9f, 0});
    const float t = Skin().titelBarHeight(), w = 0.2f, h = (1.9f - t) / 7;
    for (int i : {0, 6, 7, 25, 48}) {
        kplIGui3dItem* item = c.cell(i)->item();
        EXPECT_NEAR(w, item->size().x, 1e-5f) << i;
        EXPECT_NEAR(h, item->size().y, 1e-5f) << i;
        EXPECT_NEAR(static_cast<float>(i % 7) * w, item->transform()->localPosition().x, 1e-5f) << i;
        EXPECT_NEAR(-t - static_cast<float>(i / 7) * h, item->transform()->localPosition().y, 1e-5f) << i;
    }
    // the cells' background: a centred square of 0.9 of the shorter side
    const Vector3 scale = c.cell(20)->item()->mesh()->scale();
    EXPECT_NEAR(0.9f * std::min(w, h) / w, scale.x, 1e-5f);
    EXPECT_NEAR(0.9f * std::min(w, h) / h, scale.y, 1e-5f);
    EXPECT_EQ(Vector3(0, 0, -0.001f), c.titleBar()->item()->transform()->localPosition());
    EXPECT_NEAR(t, c.titleBar()->item()->size().y, 1e-6f);

    c.set_bottomTitleBar(true);
    c.Update();
    EXPECT_NEAR(0, c.cell(3)->item()->transform()->localPosition().y, 1e-6f) << "the header on the top edge";
    EXPECT_NEAR(-7 * h, c.titleBar()->item()->transform()->localPosition().y, 1e-5f) << "under the sixth week";
}

TEST_F(YearCalendarTest, MonthNamesComeFromTheLabelsLocale) {
    kplGui3dMeshText::set_locale("it-IT");
    auto& c = NewCalendar();
    c.SelectMonthYear(Local(2024, 3, 4));
    EXPECT_EQ("marzo 2024", c.titleBar()->label());
    kplGui3dMeshText::set_locale("xx-Nowhere");
    auto& other = NewCalendar();
    EXPECT_EQ("May 2024", other.titleBar()->label());
}
