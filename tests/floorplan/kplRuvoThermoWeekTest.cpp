// The week-program thermostat on a fake dispatch: nothing is sent before a program has
// arrived or without a user's change (out-of-range values and a running mode 2 are
// sent back only when edited), one moved slider sends exactly that value, the mode
// frame and the host looks, the day the editor opens on, and the modes that open
// nothing.
#include "tests/floorplan/ThermostatTestSupport.h"

#include "engine/Transform.h"
#include "floorplan/widgets/kplRuvoThermoWeek.h"
#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "protocol/Frame.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/classic/kplGui3dTunerWeekController.h"
#include "toolkit/classic/kplIGui3dSliderController.h"

#include <chrono>

namespace {

using namespace floorplan_test;
using Bytes = std::vector<std::uint8_t>;

constexpr engine::Color kManual{0.9f, 0.5f, 0.1f, 1}, kRunning{0.1f, 0.7f, 0.3f, 1};

// A program whose Monday 07:00 is 50 and Monday 08:00 is 2 (outside 5 to 40) and whose
// other hours are 20 + hour / 2.
kplRuvoWeekProgram::Values Received() {
    kplRuvoWeekProgram::Values v{};
    // The values lie day by day, 24 hours each, with Monday first. Hour 9 of any day is 20 + 4.5 =
    // 24.5.
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = 20 + 0.5f * static_cast<float>(i % 24);
    v[kplRuvoWeekProgram::Index(0, 7)] = 50;
    v[kplRuvoWeekProgram::Index(0, 8)] = 2;
    return v;
}

// Sends whole programs or single mode values to the widget and checks what closing the editor
// writes. The clock is faked because the day the editor opens on comes from it.
class ThermoWeek : public ThermostatTest {
protected:
    void SetUp() override {
        ThermostatTest::SetUp();
        // Monday is day 0 of the program, so the editor opens on the day that holds the two
        // out-of-range hours.
        OnDay(2026, 3, 9); // a Monday
        platform::SetDefaultClock(&clock);
    }
    void TearDown() override {
        // The default clock points at a member of this fixture and has to be reset before the
        // fixture is destroyed.
        platform::SetDefaultClock(nullptr);
        ThermostatTest::TearDown();
    }
    void OnDay(int y, unsigned m, unsigned d) {
        // Noon UTC falls on the same date in time zones less than 12 hours away, so the weekday
        // does not depend on the machine.
        clock.SetWall(std::chrono::sys_days{std::chrono::year{y} / static_cast<int>(m) / static_cast<int>(d)} +
                      std::chrono::hours(12));
    }
    kplRuvoThermoWeek& Widget(ViewMode mode = ViewMode::Classic) {
        Placement p;
        p.viewMode = mode;
        // Icon look 0 is the manual mode and look 1 the running one; the colour tests tell the
        // mode by them.
        p.icons = {Icon{kManual, true}, Icon{kRunning, true}};
        return Put<kplRuvoThermoWeek>(p);
    }
    static kplGui3dTunerWeekController& Week(kplRuvoThermoWeek& w) {
        return *dynamic_cast<kplGui3dTunerWeekController*>(w.kplIGui3dTunerWeekController());
    }
    static bool Open(kplRuvoThermoWeek& w) { return Week(w).item()->isActive(); }
    void SendProgram(std::uint8_t mode, const kplRuvoWeekProgram::Values& v = Received()) {
        Bytes b = kplRuvoWeekProgram::ToBytes(true, v);
        // ToBytes writes only off or on as the first byte, so the mode is put in afterwards; that
        // is how a program with mode 2 can be sent.
        b[0] = mode;
        kpl::Ruvo::Frame f;
        f.SetFrameScope(Scope::Response);
        f.SetParameterID(100);
        f.SetTypeValue(kpl::EValue::BinaryData);
        f.SetAsData(b);
        dispatch.DispatchData(f);
    }
    void OpenAndClose(kplRuvoThermoWeek& w) {
        Click(Item(w));
        ASSERT_TRUE(Open(w));
        // The tap beside the editor closes it, and closing is the moment at which a changed
        // program is sent.
        TapBeside();
        EXPECT_FALSE(Open(w));
    }

    platform::FakeClock clock;
};

TEST_F(ThermoWeek, BeforeAProgramArrivedClosingSendsNothing) {
    auto& w = Widget();
    OpenAndClose(w);
    Send(100, kpl::Value(std::uint8_t{1})); // a mode is no program
    Click(Item(w));
    // Both kinds of edit are made, the mode and an hour, and neither may be sent while no program
    // is there to apply it to.
    Click(*Week(w).btnOff()->item());
    Week(w).hour(3)->set_value(30);
    TapBeside();
    EXPECT_TRUE(Writes().empty()) << "the editor's defaults never go over the server's program";
}

// Opened before its program came, the editor says it waits; the program that arrives
// while it is open replaces the hours shown, and a slider moved after it sends the
// arrived program with that one change.
TEST_F(ThermoWeek, AProgramArrivingWhileOpenEndsTheWaitAndIsSentWithTheEdit) {
    auto& w = Widget();
    Click(Item(w));
    ASSERT_TRUE(Open(w));
    EXPECT_EQ(Week(w).text()->text(), "Waiting data...");
    // The program comes between opening and editing, so the editor has to swap its defaults for it
    // without being opened again.
    SendProgram(1);
    EXPECT_EQ(Week(w).text()->text(), w.sceneObject()->name());
    EXPECT_FLOAT_EQ(Week(w).hour(9)->value(), Received()[kplRuvoWeekProgram::Index(0, 9)])
        << "the day shown follows the arrived program";
    kplIGui3dSliderController& nine = *Week(w).hour(9);
    // One step moves the hour from 24.5 to 25, matching the 0.5 added to the expected program.
    nine.set_value(nine.value() + nine.step());
    TapBeside();
    ASSERT_EQ(Writes().size(), 1u);
    kplRuvoWeekProgram::Values expected = Received();
    expected[kplRuvoWeekProgram::Index(0, 9)] += 0.5f;
    EXPECT_EQ(Writes()[0].bytes, kplRuvoWeekProgram::ToBytes(true, expected));
}

TEST_F(ThermoWeek, ClosingWithoutAChangeSendsNothing) {
    struct Case {
        const char* what;
        std::uint8_t mode;
        // With this set, both mode buttons are pressed, the opposite one first, so the editor ends
        // in the mode it started with.
        bool onThenOff;
    } cases[] = {
        {"running", 1, false},
        {"running as 2", 2, false},
        {"manual", 0, false},
        {"running, off then on", 1, true},
        {"manual, on then off", 0, true},
    };
    for (const Case& c : cases) {
        auto& w = Widget();
        SendProgram(c.mode);
        Click(Item(w));
        // Only the slider is limited to 40; the stored program keeps 50, so the limited value must
        // not count as a change.
        EXPECT_FLOAT_EQ(Week(w).hour(7)->value(), 40) << c.what << ": 50 is shown held to the range";
        if (c.onThenOff) {
            Click(*(c.mode ? Week(w).btnOff() : Week(w).btnOn())->item());
            Click(*(c.mode ? Week(w).btnOn() : Week(w).btnOff())->item());
        }
        TapBeside();
        EXPECT_TRUE(Writes().empty()) << c.what;
        // Opening and closing must not write the limited values into the widget's program either.
        EXPECT_EQ(w.program().values(), Received()) << c.what;
    }
}

TEST_F(ThermoWeek, OneMovedSliderSendsOneProgramDifferingOnlyThere) {
    auto& w = Widget();
    // Mode 2 together with a real edit: the mode alone causes no write, but once something is sent
    // it is normalised.
    SendProgram(2);
    Click(Item(w));
    kplIGui3dSliderController& nine = *Week(w).hour(9);
    nine.set_value(nine.value() + nine.step());
    TapBeside();
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_EQ(Writes()[0].operation, "Array");
    EXPECT_EQ(Writes()[0].uid, 100u);
    kplRuvoWeekProgram::Values expected = Received();
    expected[kplRuvoWeekProgram::Index(0, 9)] += 0.5f;
    EXPECT_EQ(Writes()[0].bytes, kplRuvoWeekProgram::ToBytes(true, expected))
        << "mode 2 goes back as 1, the out-of-range hours as received";
    // One mode byte and 7 * 24 = 168 floats of four bytes: 1 + 672 = 673.
    EXPECT_EQ(Writes()[0].bytes.size(), 673u);
    // The widget compares with the program last received, not last sent. That still lacks the
    // edit, so closing again without touching anything writes a second time.
    OpenAndClose(w);
    EXPECT_EQ(Writes().size(), 2u) << "until the answer each closing that differs sends again";
    // The server's answer now holds the edited hour, so the editor and the received program agree
    // and the third closing is silent.
    SendProgram(1, expected);
    OpenAndClose(w);
    EXPECT_EQ(Writes().size(), 2u);
}

TEST_F(ThermoWeek, TheModeButtonsAloneSendTheReceivedSetPoints) {
    auto& w = Widget();
    SendProgram(1);
    Click(Item(w));
    Click(*Week(w).btnOff()->item());
    // The host changes its look on the press itself, before anything is sent. The icon gives the
    // colour and the item background the alpha.
    ExpectColor(CircleColor(w), {kManual.r, kManual.g, kManual.b, ItemBackground().a}, "look 0 once off is pressed");
    TapBeside();
    ASSERT_EQ(Writes().size(), 1u);
    // The hours 50 and 2 are expected unchanged: switching the mode must not send the limited
    // values the sliders show.
    Bytes expected = kplRuvoWeekProgram::ToBytes(false, Received());
    EXPECT_EQ(Writes()[0].bytes, expected);
}

TEST_F(ThermoWeek, AModeFrameSetsTheModeAndTheHostLookAndKeepsTheSetPoints) {
    auto& w = Widget();
    SendProgram(1);
    EXPECT_FALSE(Week(w).manual());
    ExpectColor(CircleColor(w), {kRunning.r, kRunning.g, kRunning.b, ItemBackground().a}, "look 1 while running");
    // A single byte on the same parameter is a mode, not a program, and leaves all 168 set-points
    // alone.
    Send(100, kpl::Value(std::uint8_t{0}));
    EXPECT_TRUE(Week(w).manual());
    ExpectColor(CircleColor(w), {kManual.r, kManual.g, kManual.b, ItemBackground().a}, "look 0 while manual");
    EXPECT_EQ(Week(w).hoursWeekValues(), Received());
    EXPECT_EQ(w.program().values(), Received());

    tavtest::LogCapture log;
    kpl::Ruvo::Frame shortFrame;
    shortFrame.SetFrameScope(Scope::Response);
    shortFrame.SetParameterID(100);
    shortFrame.SetTypeValue(kpl::EValue::BinaryData);
    // 100 bytes are too few for a program of 673. Its first byte is not 0, so manual() staying
    // true shows that the frame was refused as a whole, mode included.
    shortFrame.SetAsData(Bytes(100, 0x11));
    dispatch.DispatchData(shortFrame);
    EXPECT_TRUE(log.Contains("left as it was"));
    EXPECT_TRUE(Week(w).manual()) << "a refused frame changes no mode";
    EXPECT_EQ(Week(w).hoursWeekValues(), Received());
}

TEST_F(ThermoWeek, TheEditorOpensOnTheDayOfTheClock) {
    struct Case {
        int y;
        unsigned m, d;
        const char* day;
    } cases[] = {{2026, 3, 15, "Sun"}, {2026, 3, 9, "Mon"}, {2026, 3, 11, "Wed"}};
    // Sunday is the case to watch: the program's week starts on Monday, so Sunday has to become
    // the last day and not the first.
    for (const Case& c : cases) {
        OnDay(c.y, c.m, c.d);
        auto& w = Widget();
        SendProgram(1);
        Click(Item(w));
        kplGui3dTunerWeekController& week = Week(w);
        EXPECT_EQ(week.GetDay(week.currentDay())->text()->text(), c.day);
        TapBeside();
    }
}

TEST_F(ThermoWeek, ModesWithoutAnEditorOpenNothing) {
    for (ViewMode mode : {ViewMode::Widget, ViewMode::TextOnly, ViewMode::KeepOpened, ViewMode::ClassicWithText}) {
        auto& w = Widget(mode);
        // A program is present, so it is the view mode that keeps the editor shut and not missing
        // data.
        SendProgram(1);
        Click(Item(w));
        EXPECT_FALSE(Open(w)) << ToString(mode);
        EXPECT_FALSE(RegionShown()) << ToString(mode);
    }
    Placement p;
    p.readOnly = true;
    auto& w = Put<kplRuvoThermoWeek>(p);
    Click(Item(w));
    EXPECT_FALSE(Open(w)) << "read-only";
    auto& hidden = Widget(ViewMode::Hidden);
    Click(Item(hidden));
    EXPECT_TRUE(Open(hidden)) << "an invisible host still opens the editor";
}

} // namespace
