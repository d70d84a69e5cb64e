// The time widget on a fake clock: the six members and -1 for "now", the failures and
// what each shows, and the view modes that never show the circle.
#include "tests/floorplan/WidgetTestSupport.h"

#include "floorplan/widgets/kplRuvoTime.h"
#include "platform/DateTime.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplGui3dMeshText.h"

#include <chrono>

namespace {

using namespace floorplan_test;

// Checks the conversion both directly, through TimeText, and on a placed widget. The clock and the
// text culture are fixed, so the expected texts are the same on any machine.
class TimeWidget : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The locale is shared by all texts, so the one found is kept here and put back in
        // TearDown.
        m_locale = kplGui3dMeshText::localeName();
        kplGui3dMeshText::set_locale("en-US");
        clock.SetWall(std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + std::chrono::hours(15) +
                      std::chrono::minutes(9) + std::chrono::seconds(26));
    }
    void TearDown() override {
        kplGui3dMeshText::set_locale(m_locale);
        WidgetTest::TearDown();
    }
    std::string Shown(const std::string& value) { return kplRuvoTime::TimeText(value, clock); }
    // Formats the fake time in the machine's own time zone, so expectations built with it hold
    // wherever the tests run.
    std::string Local(const std::string& format) const {
        return platform::DateTime::FromSystemTime(clock.WallNow(), true)
            .ToString(format, *platform::Culture::Get("en-US"));
    }

    platform::FakeClock clock;

private:
    std::string m_locale;
};

TEST_F(TimeWidget, MinusOneTakesTheLocalDateAndTimeAtArrival) {
    Placement p;
    p.text = "n.d.";
    auto& w = Show<kplRuvoTime>(p);
    // The clock has to be set before the value is sent, because -1 is replaced when the value
    // arrives.
    w.set_clock(&clock);
    EXPECT_EQ(Text(w).text(), "n.d.");
    const std::string now = R"({"y":-1,"ym":-1,"md":-1,"h":-1,"m":-1,"s":-1})";
    Send(100, kpl::Value(now));
    const std::string shown = Local("g");
    EXPECT_EQ(Text(w).text(), shown);
    // Five minutes change the minutes shown by "g", so the text stays the same only if the widget
    // does not follow the clock.
    clock.Advance(std::chrono::minutes(5));
    EXPECT_EQ(Text(w).text(), shown) << "no running clock";
    Send(100, kpl::Value(now));
    EXPECT_EQ(Text(w).text(), Local("g"));
    EXPECT_NE(Text(w).text(), shown);
}

TEST_F(TimeWidget, EachValueShowsItsTextAndEveryFailureIsLogged) {
    // Text that is no JSON object is shown as it came, while an object with a missing, fractional,
    // non-numeric or impossible member shows nothing. Both are logged; an empty value is not. 2020
    // is a leap year, so February 29 passes and February 30 fails.
    struct Case {
        const char* value;
        std::string shown;
        bool logged;
    } cases[] = {
        {R"({"y":2020,"ym":2,"md":29,"h":8,"m":5,"s":0})", "2/29/2020 8:05 AM", false},
        {R"({"y":2020,"ym":2,"md":30,"h":8,"m":5,"s":0})", "", true},
        {R"({"y":-1,"ym":-1,"md":-1,"h":7,"m":0,"s":0})", "", false}, // filled below
        {"12:30", "12:30", true},
        {"[1, 2]", "[1, 2]", true},
        {R"({"y":2020,"ym":2,"md":1,"h":8,"m":5})", "", true},
        {R"({"y":2020,"ym":2,"md":1,"h":8,"m":5.5,"s":0})", "", true},
        {R"({"y":2020,"ym":2,"md":1,"h":8,"m":"x","s":0})", "", true},
        {"", "", false},
    };
    // The date comes from the fake clock and only the hour is given, so this text can't be written
    // out in the table.
    cases[2].shown = Local("M/d/yyyy") + " 7:00 AM";
    for (const Case& c : cases) {
        // A new capture for each case keeps the lines of one failure from counting for the next.
        tavtest::LogCapture log;
        EXPECT_EQ(Shown(c.value), c.shown) << c.value;
        EXPECT_EQ(!log.Lines().empty(), c.logged) << c.value;
    }
}

TEST_F(TimeWidget, TheDateFollowsThePlansCulture) {
    const std::string value = R"({"y":2026,"ym":3,"md":14,"h":9,"m":30,"s":0})";
    const struct {
        const char* locale;
        const char* shown;
    } cases[] = {
        {"en-US", "3/14/2026 9:30 AM"},
        {"en-GB", "14/03/2026 09:30"},
        {"de-DE", "14.03.2026 09:30"},
    };
    for (const auto& c : cases) {
        // The culture is looked up at each conversion, so changing it between two calls is enough;
        // TearDown restores the former one.
        kplGui3dMeshText::set_locale(c.locale);
        EXPECT_EQ(Shown(value), c.shown) << c.locale;
    }
}

TEST_F(TimeWidget, OnlyOtherViewModesApplyTheIconStateAndItsCircle) {
    const engine::Color green{0, 1, 0, 1};
    const ViewMode modes[] = {ViewMode::Classic, ViewMode::Modal, ViewMode::TextOnly, ViewMode::Widget};
    for (ViewMode mode : modes) {
        Placement p;
        p.viewMode = mode;
        p.icons = {Icon{green, true}};
        // Each mode gets its own parameter, so the value sent reaches just the widget of this
        // pass.
        p.uid = 100 + static_cast<std::uint32_t>(static_cast<int>(mode) + 1);
        auto& w = Show<kplRuvoTime>(p);
        // Not an object, so it appears unchanged and the expected text needs no clock or culture.
        Send(p.uid, kpl::Value(std::string("12:30")));
        EXPECT_EQ(Text(w).text(), "12:30");
        EXPECT_EQ(CircleShown(w), mode == ViewMode::Widget) << ToString(mode);
        EXPECT_FALSE(Item(w).isInteractive()) << ToString(mode);
        if (mode == ViewMode::TextOnly) {
            // In the text-only mode the host has no mesh at all, and its text starts at the upper
            // left corner.
            EXPECT_TRUE(Mesh(w).isEmpty());
            EXPECT_EQ(Text(w).anchor(), engine::TextAnchor::UpperLeft);
        }
    }
}

} // namespace
