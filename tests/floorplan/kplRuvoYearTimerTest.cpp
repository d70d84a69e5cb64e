// The year timer on the shared year timer calendar: a received value shown in the
// panel, the exact text sent at every leaving, unknown timers and days under two
// timers, an unreadable value, two widgets sharing the one panel, and who may open it.
#include "tests/floorplan/ThermostatTestSupport.h"
#include "tests/toolkit/TimeControlsTestSupport.h"

#include "floorplan/widgets/kplRuvoYearTimer.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplIGui3dYearTimerCalendarProController.h"

namespace {

using namespace floorplan_test;

kpl::kplTimerWeekCollectionCalendar Calendar(std::vector<std::uint32_t> ids) {
    kpl::kplTimerWeekCollectionCalendar c;
    for (std::uint32_t id : ids) c.AddTimer(id, "Timer " + std::to_string(id));
    return c;
}

class YearTimer : public ThermostatTest {
protected:
    void SetUp() override {
        ThermostatTest::SetUp();
        toolkit_test::SetNow(clock, toolkit_test::Local(2024, 3, 10, 9, 0));
        m_hooks.Install(clock);
        kplGui3dSystem::BuildSharedResources();
        ASSERT_NE(Panel(), nullptr);
    }
    void TearDown() override {
        ThermostatTest::TearDown();
        m_hooks.Uninstall();
    }
    static kplIGui3dYearTimerCalendarProController* Panel() { return kplGui3dSystem::sharedYearTimerCalendarPro(); }
    kplRuvoYearTimer& Widget(std::vector<std::uint32_t> timers, std::uint32_t uid = 100, Placement p = {}) {
        p.uid = uid;
        auto& w = Put<kplRuvoYearTimer>(p);
        w.set_kplTimerWeekCollectionCalendar(Calendar(std::move(timers)));
        return w;
    }
    void Open(kplRuvoYearTimer& w) { Click(Item(w)); }
    // The back button; the panel fades out.
    void Leave() {
        Panel()->onBackCallback()(Panel());
        for (int i = 0; i < 240 && Panel()->item()->isActive(); ++i) Frames(1);
        EXPECT_FALSE(Panel()->item()->isActive()) << "the panel has faded out";
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& s : Writes()) out.push_back(std::to_string(s.uid) + " " + s.operation + " " + s.text);
        return out;
    }

    platform::FakeClock clock;

private:
    toolkit_test::TimeControlsHooks m_hooks;
};

TEST_F(YearTimer, AReceivedDayIsShownForItsTimerAndSentBackAsItCame) {
    auto& w = Widget({5, 7});
    Send(100, kpl::Value(std::string(R"({"timers":[{"tid":7,"days":["20240314"]}]})")));
    Open(w);
    ASSERT_TRUE(Panel()->item()->isActive());
    EXPECT_EQ(Panel()->label(), "widget");
    ASSERT_EQ(Panel()->timersCount(), 2);
    EXPECT_EQ(Panel()->GetTimerName(1), "Timer 7");
    EXPECT_TRUE(Panel()->GetTimerDays(0).empty());
    EXPECT_EQ(Panel()->GetTimerDays(1), std::vector<std::string>{"20240314"});
    EXPECT_EQ(Panel()->currentTimer(), 0);
    Leave();
    EXPECT_EQ(Texts(), std::vector<std::string>{
                           R"(100 String {"timers":[{"tid":"5","days":[]},{"tid":"7","days":[20240314]}]})"});
}

TEST_F(YearTimer, UnknownTimersAreSkippedAndADayUnderTwoGoesToTheLaterInTableOrder) {
    struct Case {
        const char* value;
        const char* sent;
    } cases[] = {
        {R"({"timers":[{"tid":"9","days":[20240301]},{"tid":"7","days":[20240314]}]})",
         R"({"timers":[{"tid":"8","days":[]},{"tid":"7","days":[20240314]}]})"},
        {R"({"timers":[{"tid":"8","days":[20240314]},{"tid":"7","days":[20240314]}]})",
         R"({"timers":[{"tid":"8","days":[]},{"tid":"7","days":[20240314]}]})"},
        {R"({"timers":[{"tid":"7","days":[20240314]},{"tid":"8","days":[20240314,20240315]}]})",
         R"({"timers":[{"tid":"8","days":[20240315]},{"tid":"7","days":[20240314]}]})"},
    };
    for (const Case& c : cases) {
        client.session->commands.sent.clear();
        auto& w = Widget({8, 7});
        Send(100, kpl::Value(std::string(c.value)));
        Open(w);
        Leave();
        ASSERT_EQ(Writes().size(), 1u) << c.value;
        EXPECT_EQ(Writes()[0].text, c.sent) << c.value;
    }
}

TEST_F(YearTimer, AnUnreadableValueIsLoggedAndChangesNothing) {
    auto& w = Widget({7});
    Send(100, kpl::Value(std::string(R"({"timers":[{"tid":"7","days":[20240314]}]})")));
    for (const char* bad : {"{", R"({"timers":[{"days":[20240301]}]})", R"({"nothing":1})", "[1,2]"}) {
        tavtest::LogCapture log;
        Send(100, kpl::Value(std::string(bad)));
        EXPECT_TRUE(log.Contains("left as they were")) << bad;
        EXPECT_EQ(w.calendar()->GetTimerDays(7), std::vector<std::string>{"20240314"}) << bad;
    }
    Send(100, kpl::Value(std::string()));
    EXPECT_TRUE(w.calendar()->GetTimerDays(7).empty()) << "an empty value is a calendar without days";
}

TEST_F(YearTimer, EveryLeavingSendsItsOwnWidgetsCalendar) {
    auto& empty = Widget({}, 100);
    auto& other = Widget({7}, 101);
    Open(empty);
    EXPECT_EQ(Panel()->timersCount(), 0);
    Leave();
    Open(other);
    Panel()->SetTimerDay(0, 2024, 3, 20); // as a tap on the 20th would
    Leave();
    Open(other);
    Leave();
    EXPECT_EQ(Texts(), (std::vector<std::string>{R"(100 String {"timers":[]})",
                                                 R"(101 String {"timers":[{"tid":"7","days":[20240320]}]})",
                                                 R"(101 String {"timers":[{"tid":"7","days":[20240320]}]})"}));
}

TEST_F(YearTimer, ReadOnlyOrWithoutACalendarNothingOpensAndHiddenStillOpens) {
    Placement readOnly;
    readOnly.readOnly = true;
    Open(Widget({7}, 100, readOnly));
    EXPECT_FALSE(Panel()->item()->isActive());
    Placement p;
    auto& bare = Put<kplRuvoYearTimer>(p);
    Open(bare);
    EXPECT_FALSE(Panel()->item()->isActive()) << "no calendar yet";
    Placement hidden;
    hidden.viewMode = ViewMode::Hidden;
    auto& w = Widget({7}, 102, hidden);
    EXPECT_TRUE(Mesh(w).isTrasparent());
    Open(w);
    EXPECT_TRUE(Panel()->item()->isActive());
    EXPECT_TRUE(Writes().empty());
}

} // namespace
