/*
 * Drives the global Input state with posted events and reads it back the way an app would. Posted
 * events show up in the touches, buttons, keys and text at the next NewFrame, so the tests post
 * first, then call Frame, then check. Two tests let a parsed script do the posting through
 * InputScriptPlayer. The last two cover the on-screen keyboard and the screen change reports,
 * whose state is global too and is therefore reset or uninstalled around its use.
 */
#include "engine/input/Input.h"
#include "engine/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "tests/support/testing/FakeTouchScreenKeyboard.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace engine;

namespace {

// Input is global to the process, so it is reset on both sides of a test: before, against what an
// earlier test left behind, and after, so that nothing leaks into a later one.
struct InputFixture : ::testing::Test {
    double now = 0;
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
    // Time moves before the frame is taken, so the first default frame runs at 1/60 and not at 0.
    // Tests that depend on elapsed time pass their own dt.
    void Frame(double dt = 1.0 / 60) {
        now += dt;
        Input::NewFrame(now);
    }
    static void Finger(InputEvent::Kind k, int id, float x, float y) {
        InputEvent e;
        e.kind = k;
        e.id = id;
        e.position = {x, y};
        Input::Post(e);
    }
    static void Key(InputEvent::Kind k, KeyCode key) {
        InputEvent e;
        e.kind = k;
        e.id = static_cast<int>(key);
        Input::Post(e);
    }
};

using K = InputEvent::Kind;

} // namespace

TEST_F(InputFixture, TouchPhasesAcrossFrames) {
    Finger(K::FingerDown, 7, 10, 20);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    // Two moves in one frame merge: the position is the last one, and the delta spans the whole
    // frame, (20,25) - (10,20) = (10,5), not the (5,7) of the second move.
    Finger(K::FingerMove, 7, 15, 18);
    Finger(K::FingerMove, 7, 20, 25);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(20, 25));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 5));
    Finger(K::FingerUp, 7, 20, 25);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays readable for one frame and is gone in the next.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(3).fingerId, 0); // out of range: a default touch
}

TEST_F(InputFixture, APressAndReleaseInOneFrameAreReportedInTwo) {
    Finger(K::FingerDown, 1, 5, 5);
    Finger(K::FingerUp, 1, 5, 5);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Nothing is posted here: the release held back from the previous frame comes out now.
    // Reporting both at once would hide the press from code that looks once per frame.
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // the same for a mouse click and a key press
    InputEvent d{K::MouseDown, 0, {3, 4}};
    InputEvent u{K::MouseUp, 0, {3, 4}};
    Input::Post(d);
    Input::Post(u);
    Key(K::KeyDown, KeyCode::Escape);
    Key(K::KeyUp, KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::mousePosition(), Vector3(3, 4, 0));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputFixture, SecondFingerBecomesFirstAndMultiTouchSwitch) {
    Finger(K::FingerDown, 1, 0, 0);
    Frame();
    Finger(K::FingerDown, 2, 50, 50);
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    Finger(K::FingerUp, 1, 0, 0);
    // One frame reports finger 1 as Ended, the second drops it; only then is finger 2 the sole
    // touch, at index 0.
    Frame();
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    Finger(K::FingerUp, 2, 50, 50);
    Frame();
    Frame();
    Input::set_multiTouchEnabled(false);
    // With multi-touch off the first finger down wins, and finger 4 is left out although it lands
    // in the same frame.
    Finger(K::FingerDown, 3, 0, 0);
    Finger(K::FingerDown, 4, 9, 9);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
}

TEST_F(InputFixture, TapCountGrowsForQuickRepeats) {
    for (int i = 1; i <= 3; ++i) {
        // Each round takes three frames of 0.05 s, so the presses land at 0.05, 0.20 and 0.35,
        // close enough in time and place to count as 1, 2 and 3 taps.
        Finger(K::FingerDown, 0, 100, 100);
        Frame(0.05);
        EXPECT_EQ(Input::GetTouch(0).tapCount, i);
        Finger(K::FingerUp, 0, 100, 100);
        Frame(0.05);
        Frame(0.05);
    }
    // The pause puts the next press at 1.50, which is 1.15 s after the previous one, and the count
    // starts over at 1.
    Frame(1.0);
    Finger(K::FingerDown, 0, 100, 100);
    Frame(0.05);
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
}

TEST_F(InputFixture, TypedCharactersBackspaceWheelAndClipboard) {
    InputEvent t{K::Text};
    t.text = "ab\xC3\xA9";
    Input::Post(t);
    Key(K::KeyDown, KeyCode::Backspace);
    InputEvent rep{K::KeyDown, static_cast<int>(KeyCode::Backspace)};
    rep.repeat = true;
    Input::Post(rep);
    InputEvent w{K::Wheel};
    w.wheel = {0, 2};
    Input::Post(w);
    Frame();
    // Each Backspace press, the auto-repeat included, appends a \b after the typed text; the
    // characters already there are not removed. The two bytes of the UTF-8 character pass through
    // unchanged.
    EXPECT_EQ(Input::inputString(), "ab\xC3\xA9\b\b");
    EXPECT_TRUE(Input::GetKey(KeyCode::Backspace));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 2));
    // Text and wheel are per-frame values and clear themselves, while Backspace stays held because
    // no KeyUp was posted.
    Frame();
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
    EXPECT_TRUE(Input::GetKey(KeyCode::Backspace));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Backspace));

    Clipboard::set_text("copied");
    EXPECT_EQ(Clipboard::text(), "copied");
    // out-of-range keys and buttons are ignored
    Key(K::KeyDown, static_cast<KeyCode>(100000));
    Input::Post(InputEvent{K::MouseDown, 99});
    Frame();
    EXPECT_FALSE(Input::GetMouseButton(99));
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(100000)));
}

TEST_F(InputFixture, ScriptDrivesFrames) {
    auto sc = InputScript::Parse("# a tap, a click, keys and text\n"
                                 "2 tap 100 200\n"
                                 "3 click 10 20   # left button\n"
                                 "5 key press Return\n"
                                 "5 text h\\bi # not a comment\n"
                                 "6 touch began 3 1 2\n"
                                 "7 touch moved 3 4 6\n"
                                 "x tap 1 1\n"
                                 "8 touch flew 3 1 1\n"
                                 "9 key press NoSuchKey\n"
                                 "9 wobble\n");
    // The four bad lines are the frame number x, the phase flew, the key NoSuchKey and the command
    // wobble. Each is recorded and skipped, so the good lines still play.
    EXPECT_EQ(sc.errors().size(), 4u);
    World world;
    InputScriptPlayer player(std::make_shared<InputScript>(sc));
    std::vector<std::string> log;
    for (long f = 0; f <= 7; ++f) {
        // The player posts the events of frame f, so it has to run before the frame that takes
        // them in; swapped, the log entries would come one frame late.
        player.BeginFrame(world, f);
        Frame();
        if (Input::touchCount() > 0) log.push_back(std::to_string(f) + ":" + ToString(Input::GetTouch(0).phase));
        if (Input::GetMouseButtonDown(0)) log.push_back(std::to_string(f) + ":click");
        if (Input::GetKeyDown(KeyCode::Return)) log.push_back(std::to_string(f) + ":return");
        if (!Input::inputString().empty()) log.push_back(std::to_string(f) + ":text " + Input::inputString());
    }
    // The tap on frame 2 is a press and a release in one frame, hence Ended on 3. The text line
    // keeps its # and turns the written \b into a backspace character.
    EXPECT_EQ(log, (std::vector<std::string>{"2:Began", "3:Ended", "3:click", "5:return", "5:text h\bi # not a comment",
                                             "6:Began", "7:Moved"}));
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(4, 6));
    EXPECT_TRUE(player.finished());
    InputScript missing;
    EXPECT_FALSE(InputScript::Load("/nonexistent/input.txt", missing));
}

// A wheel turn says where the pointer is: the script's own position, else where its last
// mouse line left the pointer (what a page under the pointer needs to take it).
TEST_F(InputFixture, ScriptedWheelTurnsCarryThePointersPosition) {
    std::vector<std::pair<Vector2, Vector2>> turns; // (steps, position)
    Input::SetFilter([&](const InputEvent& e) {
        if (e.kind == K::Wheel) turns.emplace_back(e.wheel, e.position);
        return false;
    });
    auto sc = InputScript::Parse("1 wheel 0 1\n"
                                 "2 mouse move 30 40\n"
                                 "3 wheel 0 -2\n"
                                 "4 wheel 1 0 5 6\n"
                                 "4 wheel 1 0 5\n"
                                 "5 click 70 80\n"
                                 "7 wheel 0 3\n");
    // Errors name the script's line counted from 1: the fifth has an x without a y and is dropped,
    // so frame 4 yields one turn, not two.
    EXPECT_EQ(sc.errors(), std::vector<std::string>{"line 5: wheel <dx> <dy> [<x> <y>]"});
    World world;
    InputScriptPlayer player(std::make_shared<InputScript>(sc));
    for (long f = 0; f <= 7; ++f) {
        player.BeginFrame(world, f);
        Frame();
    }
    // The filter refers to `turns`, a local, so it must be gone before the test returns.
    Input::SetFilter(nullptr);
    // Frame 1 has no mouse line before it and gives (0,0); frame 3 takes (30,40) from the move,
    // frame 4 its own (5,6), and frame 7 the place of the click.
    EXPECT_EQ(turns, (std::vector<std::pair<Vector2, Vector2>>{
                         {{0, 1}, {0, 0}}, {{0, -2}, {30, 40}}, {{1, 0}, {5, 6}}, {{0, 3}, {70, 80}}}));
}

TEST(TouchScreenKeyboard, AbsentOnDesktopFakeInTests) {
    // An empty provider means no keyboard: isSupported is false and Open gives null, which callers
    // have to check.
    TouchScreenKeyboard::SetProvider({});
    EXPECT_FALSE(TouchScreenKeyboard::isSupported());
    EXPECT_EQ(TouchScreenKeyboard::Open("x"), nullptr);
    auto rec = tavtest::FakeTouchScreenKeyboard::Install();
    auto k = TouchScreenKeyboard::Open("12", TouchScreenKeyboardType::NumberPad, false, false, true, false, "PIN");
    ASSERT_TRUE(k);
    auto fake = rec->last();
    EXPECT_EQ(fake->options().placeholder, "PIN");
    EXPECT_TRUE(fake->options().secure);
    EXPECT_TRUE(k->active());
    fake->Type("3");
    EXPECT_EQ(k->text(), "123");
    fake->PressDone();
    EXPECT_TRUE(k->done());
    EXPECT_FALSE(k->active());
    auto k2 = TouchScreenKeyboard::Open("a");
    k2->set_active(false); // hidden by the app
    EXPECT_EQ(k2->status(), TouchScreenKeyboard::Status::LostFocus);
    tavtest::FakeTouchScreenKeyboard::Uninstall();
    EXPECT_FALSE(TouchScreenKeyboard::isSupported());
}

#include "engine/Screen.h"
#include "engine/input/ScreenEvents.h"

TEST(ScreenEvents, OneReportPerChangedFrame) {
    Screen::Reset();
    ScreenEvents::Reset();
    int reports = 0;
    kpl::ScopedConnection connection = ScreenEvents::onChanged().Connect([&] { ++reports; });
    ScreenEvents::Poll(); // the first check always reports
    EXPECT_EQ(reports, 1);
    ScreenEvents::Poll();
    EXPECT_EQ(reports, 1);
    // a rotation: size swaps and orientation changes, reported once
    Screen::SetSize(720, 1280);
    Screen::set_orientation(EScreenOrientation::Portrait);
    // Both setters ran since the last poll, yet one poll raises one report for the two changes
    // together.
    ScreenEvents::Poll();
    EXPECT_EQ(reports, 2);
    Screen::set_safeArea(Rect(0, 40, 720, 1200));
    ScreenEvents::Poll();
    EXPECT_EQ(reports, 3);
    Screen::set_dpi(326);
    ScreenEvents::Poll();
    EXPECT_EQ(reports, 4);
    connection.Reset();
    Screen::SetSize(100, 100);
    ScreenEvents::Poll();
    EXPECT_EQ(reports, 4);
    // Reset forgets the handlers: one added before it is not raised after it.
    ScreenEvents::onChanged() += [&] { ++reports; };
    ScreenEvents::Reset();
    // The first poll after a Reset always reports, so an unchanged count means the handler is
    // gone, not that there was nothing to report.
    ScreenEvents::Poll();
    EXPECT_EQ(reports, 4);
    bool asked = false;
    ScreenEvents::SetFullScreenHandler([&](bool on) { asked = on; });
    ScreenEvents::set_fullScreen(true);
    EXPECT_TRUE(ScreenEvents::fullScreen());
    EXPECT_TRUE(asked);
    ScreenEvents::SetFullScreenHandler({});
    ScreenEvents::set_fullScreen(false);
    ScreenEvents::Reset();
    Screen::Reset();
}
