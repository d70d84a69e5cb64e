// The countdown panel made by the widget factory, on the engine clock stepped in half
// seconds: the count from Start to its end event, a start from zero, Stop, Start while
// running, what each view mode shows, a restart through setTime while running, times
// that whole-second steps never bring to zero exactly, and the layout.
#include "tests/app/factory/TimersTestSupport.h"

#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "widgets/timers/kplGui3dTavCountdownPro.h"

#include <string>

using namespace timers_test;
using platform::TimeSpan;

namespace {

// Fractions survive down to one tick and the rest is cut toward zero. The fixture has a member of
// the same name that hides this function, so the tests write ::Seconds for a time and Seconds for
// letting time pass.
TimeSpan Seconds(double s) { return TimeSpan(static_cast<std::int64_t>(s * TimeSpan::TicksPerSecond)); }

class CountdownTest : public TimersTest {
protected:
    // The sender check uses the latest panel made, so in a test that makes several, a late event
    // from an earlier one fails. The handler is added before the caller can start a count, so no
    // end event is missed.
    kplGui3dTavCountdownProController& New(ECountdownType mode = ECountdownType::ss) {
        auto ref = vnFactory::CreateCountdown();
        auto* c = dynamic_cast<kplGui3dTavCountdownProController*>(ref.get());
        EXPECT_NE(c, nullptr);
        c->set_viewMode(mode);
        c->Update();
        c->onEndTime() += [this](kplIGui3dTavCountdownProController* sender) {
            EXPECT_EQ(sender, m_countdown);
            ++ends;
        };
        m_countdown = c;
        return *c;
    }
    // Half a second per frame.
    void Seconds(int s) { Frames(2 * s, 0.5); }
    static std::string Shown(kplIGui3dButtonProController* field) { return field->text()->text(); }
    // Calls the click handler directly, without pointer input or a frame, so whatever the tests
    // see right after it happened within the click.
    static void Press(kplIGui3dButtonProController* b) { b->onClickedCallback()(b); }

    kplIGui3dTavCountdownProController* m_countdown = nullptr;
    int ends = 0;
};

} // namespace

TEST_F(CountdownTest, StartCountsDownFromTheTimeAndEndsOnceThirtySecondsLater) {
    auto& c = New();
    c.set_time(::Seconds(30));
    EXPECT_EQ(Shown(c.ss()), "30");
    EXPECT_FALSE(c.isStarted());

    Press(c.startButton());
    // 30 was shown and the first step took a second off at once
    EXPECT_EQ(Shown(c.ss()), "29");
    EXPECT_TRUE(c.isStarted());
    // From 29 down to 1 takes 28 steps. One more second shows zero and another raises the event,
    // so the end comes 28 + 1 + 1 = 30 seconds after the click.
    Seconds(28);
    EXPECT_EQ(Shown(c.ss()), "01");
    Seconds(1);
    EXPECT_EQ(Shown(c.ss()), "00");
    EXPECT_FALSE(c.isStarted()) << "idle as soon as the fields show zero";
    EXPECT_EQ(ends, 0);
    Seconds(1);
    EXPECT_EQ(ends, 1);
    // More time after the end, to show that the event does not repeat.
    Seconds(5);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(c.time(), ::Seconds(30)) << "the count keeps the stored time";
}

TEST_F(CountdownTest, AStartFromZeroEndsWithinTheClick) {
    auto& c = New();
    // No time was set, so the count starts from the default of zero. No frame runs before the
    // checks, so the event must come from inside the click.
    Press(c.startButton());
    EXPECT_EQ(Shown(c.ss()), "00");
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(c.isStarted());
    Seconds(3);
    EXPECT_EQ(ends, 1);
}

TEST_F(CountdownTest, StopShowsZeroWithoutAnEventAndStartWhileRunningDoesNothing) {
    auto& c = New(ECountdownType::mm_ss);
    c.set_time(::Seconds(90));
    Press(c.startButton());
    // The click took 90 to 89 and ten seconds take it to 79, which is one minute and 19 seconds.
    Seconds(10);
    EXPECT_EQ(Shown(c.mm()), "01");
    EXPECT_EQ(Shown(c.ss()), "19");
    Press(c.startButton()); // running: ignored, no restart
    EXPECT_EQ(Shown(c.ss()), "19");
    Seconds(1);
    EXPECT_EQ(Shown(c.ss()), "18");

    Press(c.stopButton());
    EXPECT_EQ(Shown(c.mm()), "00");
    EXPECT_EQ(Shown(c.ss()), "00");
    EXPECT_FALSE(c.isStarted());
    Press(c.stopButton()); // idle: nothing
    // Only 78 seconds were left, so a count that had survived the Stop would have ended within
    // these 100 and raised its event.
    Seconds(100);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(Shown(c.ss()), "00");

    // a new Start counts from the stored time again
    Press(c.startButton());
    EXPECT_EQ(Shown(c.mm()), "01");
    EXPECT_EQ(Shown(c.ss()), "29");
}

TEST_F(CountdownTest, EachFieldShowsOnlyItsOwnPartOfTheTime) {
    // The texts hold for hidden fields too, so each case checks all three. Parts that a mode
    // leaves out are dropped, not carried over: 90 seconds in the seconds mode shows 30, and 3725
    // seconds, which is 1:02:05, shows 02 and 05 with the hour field at 00. 25 hours show as 01
    // because whole days are left out.
    struct Case {
        ECountdownType mode;
        double seconds;
        bool hh, mm;
        const char *h, *m, *s;
    } cases[] = {
        {ECountdownType::ss, 90, false, false, "00", "00", "30"},
        {ECountdownType::mm_ss, 3725, false, true, "00", "02", "05"},
        {ECountdownType::hh_mm_ss, 25 * 3600, true, true, "01", "00", "00"},
        {ECountdownType::hh_mm_ss, 5 * 3600 + 7 * 60 + 9, true, true, "05", "07", "09"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.seconds);
        auto& c = New(k.mode);
        // The fields are read right after this call, so setting the time must rewrite them without
        // waiting for a frame.
        c.set_time(::Seconds(k.seconds));
        EXPECT_EQ(c.hh()->item()->isActive(), k.hh);
        EXPECT_EQ(c.mm()->item()->isActive(), k.mm);
        EXPECT_TRUE(c.ss()->item()->isActive());
        // hidden fields keep their text
        EXPECT_EQ(Shown(c.hh()), k.h);
        EXPECT_EQ(Shown(c.mm()), k.m);
        EXPECT_EQ(Shown(c.ss()), k.s);
    }
}

TEST_F(CountdownTest, SetTimeWithStartWhileRunningLeavesOneCount) {
    auto& c = New();
    c.set_time(::Seconds(30));
    Press(c.startButton());
    Seconds(10);
    EXPECT_EQ(Shown(c.ss()), "19");
    // The first count still has 19 on show when the second begins; the restart takes its first
    // second off at once, just as a click does.
    c.setTime(::Seconds(30), true);
    EXPECT_EQ(Shown(c.ss()), "29");
    Seconds(1);
    EXPECT_EQ(Shown(c.ss()), "28") << "one step per second: only one routine counts";
    // The first count would have raised its event 20 seconds after the restart. By now 29 have
    // passed, so a zero here proves that it is gone.
    Seconds(28);
    EXPECT_EQ(Shown(c.ss()), "00");
    EXPECT_EQ(ends, 0) << "the first count was stopped before it could end";
    Seconds(1);
    EXPECT_EQ(ends, 1);
    Seconds(30);
    EXPECT_EQ(ends, 1);
}

TEST_F(CountdownTest, NegativeAndFractionalTimesEndWithZeroAndOneEvent) {
    // In whole steps 2.5 goes to 1.5, 0.5 and -0.5, and -3 starts below zero, so a count that
    // waited for exactly zero would never end.
    for (double s : {-3.0, 2.5}) {
        SCOPED_TRACE(s);
        // The counter belongs to the fixture and would otherwise carry the first case's event into
        // the second.
        ends = 0;
        auto& c = New();
        c.set_time(::Seconds(s));
        Press(c.startButton());
        Seconds(6);
        EXPECT_EQ(Shown(c.ss()), "00");
        EXPECT_FALSE(c.isStarted());
        EXPECT_EQ(ends, 1);
        Seconds(6);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(CountdownTest, TheFieldsShareTheUpperHalfAndTheButtonsSitUnderTheMiddle) {
    auto& c = New(ECountdownType::hh_mm_ss);
    const engine::Vector3 size = c.item()->size();
    const float w = size.x, h = size.y;
    EXPECT_NEAR(w, vnScreen::AppWidth(), 1e-5);
    EXPECT_NEAR(h, vnScreen::AppHeight(), 1e-5);
    // Moves on by one field width per pass, so the fields must stand side by side at 0, w/3 and
    // 2w/3 without gaps.
    float x = 0;
    for (kplIGui3dButtonProController* field : {c.hh(), c.mm(), c.ss()}) {
        EXPECT_NEAR(field->item()->size().x, w / 3, 1e-5);
        EXPECT_NEAR(field->item()->size().y, h / 2, 1e-5);
        EXPECT_NEAR(field->item()->transform()->localPosition().x, x, 1e-5);
        EXPECT_NEAR(field->item()->transform()->localPosition().y, 0, 1e-5);
        x += w / 3;
    }
    const float bw = w / 2.3f, bh = h * 0.125f;
    const engine::Vector3 start = c.startButton()->item()->transform()->localPosition();
    const engine::Vector3 stop = c.stopButton()->item()->transform()->localPosition();
    EXPECT_NEAR(c.startButton()->item()->size().x, bw, 1e-5);
    EXPECT_NEAR(c.startButton()->item()->size().y, bh, 1e-5);
    // Centres the button in the left half. With w = 1 the button is about 0.435 wide, which leaves
    // 0.065 of the half and puts its left edge at about 0.033; Stop stands half a width further
    // on.
    EXPECT_NEAR(start.x, (w / 2 - bw) / 2, 1e-5);
    // One button height below the middle: with h = 1 this is -0.5 - 0.125 = -0.625.
    EXPECT_NEAR(start.y, -h / 2 - bh, 1e-5);
    EXPECT_NEAR(stop.x, start.x + w / 2, 1e-5);
    EXPECT_NEAR(stop.y, start.y, 1e-5);
    EXPECT_EQ(c.startButton()->text()->text(), "Start");
    EXPECT_EQ(c.stopButton()->text()->text(), "Stop");
    EXPECT_EQ(c.text()->text(), "");
    EXPECT_EQ(c.item()->layer(), kpl::Stage::Gui::System::mainLayerID());
}
