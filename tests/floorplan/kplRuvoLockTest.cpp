// The lock widget on a classic host, its code typed on the fake on-screen keyboard (and
// once on the desktop's keys) on the fake clock: what a right code sends in Classic and
// opens in Modal, codes that differ only a little, the growing wait after wrong codes,
// cancel and the tap outside, recording, and a log that never holds a code.
#include "tests/floorplan/FloorPlanChoiceSupport.h"

#include "floorplan/widgets/kplRuvoLock.h"
#include "scene/kplRecorder.h"
#include "tests/support/testing/Contrast.h"
#include "tests/support/testing/FakeTouchScreenKeyboard.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/classic/kplIGui3dTextController.h"

#include <memory>

namespace {

using namespace floorplan_test;

// Runs a kplRuvoLock through taps and keyboard input and reads back what came of them. Lock builds
// the widget, Unlock taps its icon and passes the code to Enter, and Enter types into the keyboard
// that opened last. Outcomes are taken from the commands in the client's session, from the
// visibility of field and icon, and from the number of keyboards opened so far. That number covers
// the whole test, so steps that may follow an earlier keyboard compare it with a count taken just
// before.
constexpr const char* kCode = "Gate-4711";

class LockTest : public ChoiceWidgetTest {
protected:
    // The constructor runs before SetUp, so the flag is already in place when
    // ChoiceWidgetTest::SetUp runs.
    LockTest() { desktop = false; }
    void SetUp() override {
        ChoiceWidgetTest::SetUp();
        // The pointer is empty until this line, and Opened and Enter use it unchecked, so no
        // helper may run before SetUp is through.
        keyboards = tavtest::FakeTouchScreenKeyboard::Install();
    }
    // The placement keeps its default uid, which the tests address as 100 in Send and find as pid
    // 100 in the recorder.
    kplRuvoLock& Lock(ViewMode mode, bool readOnly = false) {
        Placement p;
        p.viewMode = mode;
        p.readOnly = readOnly;
        p.circle = false;
        p.icons = FourIcons();
        kplRuvoLock& w = Add<kplRuvoLock>(p);
        w.set_kplPassword(kCode);
        w.set_kplIRecorder(&recorder);
        Frames(1);
        return w;
    }
    std::size_t Opened() const { return keyboards->opened.size(); }
    // Types `code` on the keyboard that is open and confirms it.
    void Enter(const std::string& code) {
        auto k = keyboards->last();
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with its
        // next line.
        ASSERT_TRUE(k && k->active()) << "no keyboard open";
        k->Type(code);
        Frames(1);
        k->PressDone();
        Frames(2);
    }
    // A tap on the icon, then `code`.
    void Unlock(kplRuvoLock& w, const std::string& code) {
        const std::size_t before = Opened();
        Tap(Item(w));
        ASSERT_EQ(Opened(), before + 1) << "the tap opens the keyboard";
        Enter(code);
    }
    // Frames until a keyboard opens (at most `limit`), counted.
    int FramesUntilAKeyboardOpens(int limit = 400) {
        // Returns `limit` when no keyboard comes, so a caller's upper bound fails instead of the
        // loop hanging. The default of 400 frames is 50 s at 1/8 s each, more than the longest
        // retry wait of 30 s.
        const std::size_t before = Opened();
        int n = 0;
        while (Opened() == before && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }
    static bool FieldShown(kplRuvoLock& w) { return w.codeField()->item()->gameObject()->activeInHierarchy(); }

    kpl::kplRecorder recorder;
    std::shared_ptr<tavtest::FakeTouchScreenKeyboard::Recorder> keyboards;
};

TEST_F(LockTest, TheClickAsksForTheCodeInAMaskedField) {
    auto& w = Lock(ViewMode::Classic);
    EXPECT_FALSE(FieldShown(w));
    EXPECT_EQ(w.codeField()->item()->name(), "_textPassword");
    Tap(Item(w));
    ASSERT_EQ(Opened(), 1u);
    // Masking is needed twice: this option covers the on-screen keyboard, while password() below
    // covers the text in the widget's own field.
    EXPECT_TRUE(keyboards->last()->options().secure);
    EXPECT_TRUE(FieldShown(w));
    EXPECT_TRUE(Mesh(w).isTrasparent()) << "the icon is not drawn while the code is asked";
    EXPECT_TRUE(RegionShown());
    EXPECT_TRUE(w.codeField()->text()->password());
    EXPECT_EQ(w.codeField()->text()->textPlaceholder(), "Password ?");
    // the field stands over the icon, moved wholly onto the screen
    const engine::Bounds field = w.codeField()->item()->bounds();
    // The icon's position is taken as its top edge, so half its height further down is its centre
    // line. Only the height is compared exactly, since the field may be shifted sideways to fit
    // the screen.
    EXPECT_NEAR(field.center().y, Item(w).transform()->position().y - Item(w).size().y / 2, 0.01f);
    EXPECT_GE(field.min().x, kplGui3dSystem::viewMin().x - 1e-4f);
    EXPECT_LE(field.max().x, kplGui3dSystem::viewMax().x + 1e-4f);
}

TEST_F(LockTest, ThePlaceholderReadsOnTheFieldWhileTheCodeIsAskedAndAtRest) {
    auto& w = Lock(ViewMode::Classic);
    kplIGui3dMeshText& text = *w.codeField()->text();
    // Taken before the tap, because the open field may have another colour and the placeholder
    // must be readable on both.
    const engine::Color resting = w.codeField()->item()->mesh()->color();
    Tap(Item(w));
    ASSERT_EQ(Opened(), 1u);
    ASSERT_EQ(text.text(), "") << "the placeholder is what the open field shows";
    const engine::Color editing = w.codeField()->item()->mesh()->color();
    for (const engine::Color& field : {editing, resting})
        EXPECT_GE(tavtest::ContrastRatio(text.colorPlaceholder(), field), 4.5f)
            << field.r << " " << field.g << " " << field.b;
}

TEST_F(LockTest, TheRightCodeInClassicTogglesTheValue) {
    struct Case {
        int shown, sent;
    } cases[] = {{0, 1}, {1, 0}, {7, 0}};
    // Zero turns into 1 and a nonzero value into 0. The 7 tells this rule apart from one that
    // looks for 1: such a toggle would send 1 for it.
    for (const Case& c : cases) {
        // The session outlives the widgets of the single cases, so without this Written would
        // still hold the values of the case before.
        client.session->commands.sent.clear();
        auto& w = Lock(ViewMode::Classic);
        Item(w).transform()->set_localPosition({-0.15f, 0.5f, 0});
        Send(100, kpl::Value(static_cast<std::uint8_t>(c.shown)));
        Unlock(w, kCode);
        EXPECT_EQ(Written(), (std::vector<int>{c.sent})) << "from " << c.shown;
        EXPECT_FALSE(FieldShown(w));
        EXPECT_FALSE(RegionShown());
        EXPECT_FALSE(Mesh(w).isTrasparent()) << "the icon is back";
        // The old widget has to go before the next case puts one with the same id on the same
        // spot, where both would lie under the tap.
        Destroy(w);
        Frames(1);
    }
}

TEST_F(LockTest, TheRightCodeInModalOpensTheBoxAtTheCurrentValue) {
    auto& w = Lock(ViewMode::Modal);
    Unlock(w, kCode);
    auto& box = *w.choiceBox();
    ASSERT_TRUE(Open(box));
    EXPECT_TRUE(RegionShown());
    const auto buttons = Buttons(box);
    ASSERT_EQ(buttons.size(), 4u);
    // No value has been sent yet, so the widget stands at 0 and the first button is the selected
    // one.
    EXPECT_EQ(box.GetSelectButton(), buttons[0]);
    EXPECT_TRUE(Written().empty());
    Click(*buttons[2]->item());
    // In the box the index of the button is written, here 2, and not the toggled value that
    // Classic would send.
    EXPECT_EQ(Written(), (std::vector<int>{2}));
    EXPECT_TRUE(Open(box)) << "the box stays until a tap outside";
    ClickOutside();
    EXPECT_FALSE(Open(box));
    EXPECT_FALSE(Mesh(w).isTrasparent());
}

TEST_F(LockTest, ACodeThatDiffersAtAllOpensNothing) {
    // The codes differ in letter case, by a blank at either end or by a missing last character. A
    // comparison that trims, ignores case or accepts a matching beginning would let one of them
    // through.
    for (const char* code : {"gate-4711", "Gate-4711 ", " Gate-4711", "Gate-471", ""}) {
        client.session->commands.sent.clear();
        auto& w = Lock(ViewMode::Modal);
        Item(w).transform()->set_localPosition({-0.15f, 0.5f, 0}); // each case on the same spot
        Unlock(w, code);
        EXPECT_TRUE(Written().empty()) << '"' << code << '"';
        EXPECT_FALSE(Open(*w.choiceBox())) << '"' << code << '"';
        EXPECT_TRUE(FieldShown(w)) << "still asking";
        EXPECT_EQ(w.codeField()->text()->text(), "") << "the field is emptied";
        // The field is still asking after a wrong code, so it is closed before its widget is
        // destroyed and the next case starts with none open.
        ClickOutside();
        Destroy(w);
        Frames(1);
    }
}

TEST_F(LockTest, WrongCodesReopenTheKeyboardAfterADoublingWait) {
    auto& w = Lock(ViewMode::Classic);
    Send(100, kpl::Value(std::uint8_t{0}));
    Unlock(w, "1234");
    EXPECT_TRUE(Written().empty());
    EXPECT_EQ(w.value(), 0);
    EXPECT_EQ(w.codeField()->text()->text(), "");
    // frames of 1/8 s: the keyboard comes back after 1 s, then 2 s, then 4 s (the synthetic
    // tap takes one frame more)
    for (int seconds : {1, 2, 4}) {
        // For the 2 s wait, for example, the count has to lie between 16 and 19 frames.
        const int frames = FramesUntilAKeyboardOpens();
        EXPECT_GE(frames, seconds * 8) << seconds << " s";
        EXPECT_LE(frames, seconds * 8 + 3) << seconds << " s";
        // Each pass enters the next wrong code, the second, third and fourth in a row, so the loop
        // ends with the wait of the fourth still running.
        Enter("0000");
    }
    EXPECT_TRUE(Written().empty());
    // meanwhile the field takes no taps, and a new click on the icon waits too
    ClickOutside();
    EXPECT_FALSE(FieldShown(w));
    const std::size_t before = Opened();
    Tap(Item(w));
    Tap(*w.codeField()->item());
    EXPECT_EQ(Opened(), before) << "no keyboard before the wait is over";
    // the fourth wrong code waits 8 s, of which the three taps took 12 frames
    const int frames = FramesUntilAKeyboardOpens();
    // 8 s are 64 frames; less the 12 already spent, 52 to 55 remain.
    EXPECT_GE(frames, 8 * 8 - 12);
    EXPECT_LE(frames, 8 * 8 - 12 + 3);
    // a right code resets the wait
    Enter(kCode);
    EXPECT_EQ(Written(), (std::vector<int>{1}));
    // The argument is the number of wrong codes in a row. Doubling from 1 s gives 16 s at the
    // fifth and would give 32 s at the sixth, where the cap of 30 s takes over and holds for any
    // larger count tried here.
    EXPECT_FLOAT_EQ(kplRuvoLock::RetryDelay(1), 1);
    EXPECT_FLOAT_EQ(kplRuvoLock::RetryDelay(6), 30);
    EXPECT_FLOAT_EQ(kplRuvoLock::RetryDelay(40), 30);
    Unlock(w, "1234");
    const int again = FramesUntilAKeyboardOpens();
    // Had the count gone on, this fifth wrong code would wait 16 s, or 128 frames, far above the
    // bound of 11.
    EXPECT_LE(again, 8 + 3) << "1 s again after a right code";
}

TEST_F(LockTest, CancelKeepsTheEmptyFieldUntilATapOutside) {
    auto& w = Lock(ViewMode::Classic);
    Tap(Item(w));
    auto k = keyboards->last();
    ASSERT_TRUE(k);
    k->Type("47");
    Frames(1);
    k->PressCancel();
    Frames(2);
    // The typed 47 is dropped by the cancel and not kept for the next edit.
    EXPECT_EQ(w.codeField()->text()->text(), "");
    EXPECT_TRUE(FieldShown(w));
    EXPECT_TRUE(RegionShown());
    EXPECT_TRUE(Mesh(w).isTrasparent());
    // a tap on the field edits again
    Tap(*w.codeField()->item());
    EXPECT_EQ(Opened(), 2u);
    keyboards->last()->PressCancel();
    Frames(2);
    ClickOutside();
    EXPECT_FALSE(FieldShown(w));
    EXPECT_FALSE(RegionShown());
    EXPECT_FALSE(Mesh(w).isTrasparent());
    EXPECT_TRUE(Written().empty());
}

// With an empty code a tap beside the field, nothing typed, closes it and sends nothing;
// only the confirm key takes the empty entry.
TEST_F(LockTest, WithAnEmptyCodeOnlyTheConfirmKeyOpensNotATapOutside) {
    auto& w = Lock(ViewMode::Classic);
    w.set_kplPassword("");
    Send(100, kpl::Value(std::uint8_t{0}));
    Tap(Item(w));
    ASSERT_EQ(Opened(), 1u);
    ClickOutside();
    EXPECT_TRUE(Written().empty());
    EXPECT_FALSE(FieldShown(w));
    EXPECT_FALSE(RegionShown());
    Unlock(w, "");
    EXPECT_EQ(Written(), (std::vector<int>{1}));
}

TEST_F(LockTest, ReadOnlyAndOtherViewModesIgnoreClicks) {
    struct Case {
        ViewMode mode;
        bool readOnly;
    } cases[] = {{ViewMode::Classic, true},   {ViewMode::Modal, true},       {ViewMode::Widget, false},
                 {ViewMode::TextOnly, false}, {ViewMode::KeepOpened, false}, {ViewMode::ClassicWithText, false}};
    for (const Case& c : cases) {
        auto& w = Lock(c.mode, c.readOnly);
        Item(w).transform()->set_localPosition({-0.15f, 0.5f, 0});
        Tap(Item(w));
        // The count runs over all cases, so it stays 0 only if none of the taps so far opened a
        // keyboard.
        EXPECT_EQ(Opened(), 0u) << ToString(c.mode);
        EXPECT_FALSE(FieldShown(w)) << ToString(c.mode);
        Destroy(w);
        Frames(1);
    }
}

TEST_F(LockTest, WhileRecordingTheShownValueIsRecordedButNotSent) {
    auto& w = Lock(ViewMode::Modal);
    // The widget shows 1 before the recording starts, so choosing button 1 below changes nothing:
    // the choice is recorded but not written. Button 3 differs from the shown value and is both
    // recorded and written.
    Send(100, kpl::Value(std::uint8_t{1}));
    recorder.Start(900);
    Unlock(w, kCode);
    EXPECT_EQ(recorder.ToLogicString(), R"({"records":[]})") << "opening the box records nothing";
    const auto buttons = Buttons(*w.choiceBox());
    Click(*buttons[1]->item());
    EXPECT_TRUE(Written().empty());
    EXPECT_NE(recorder.ToLogicString().find(R"("pid":"100","value":"1")"), std::string::npos)
        << recorder.ToLogicString();
    Click(*buttons[3]->item());
    EXPECT_EQ(Written(), (std::vector<int>{3}));
    EXPECT_NE(recorder.ToLogicString().find(R"("pid":"100","value":"3")"), std::string::npos)
        << recorder.ToLogicString();
}

TEST_F(LockTest, TheLogHoldsNeitherTheCodeNorATypedAttempt) {
    // The capture starts before the widget is built, so lines logged while the code is being set
    // are searched too.
    tavtest::LogCapture log;
    auto& w = Lock(ViewMode::Classic);
    Unlock(w, "Secret-0815");
    FramesUntilAKeyboardOpens();
    Enter(kCode);
    // Proves that the right code was really taken after the wrong one; otherwise the log might be
    // free of it just because it never got that far.
    ASSERT_EQ(Written(), (std::vector<int>{1}));
    // Only the digits are searched for, so a log line with just a part of the code is found as
    // well.
    EXPECT_FALSE(log.Contains("4711"));
    EXPECT_FALSE(log.Contains("0815"));
}

class LockDesktopTest : public LockTest {
protected:
    // The body of the base constructor runs first and sets false, so this assignment is the one
    // that holds when SetUp runs.
    LockDesktopTest() { desktop = true; }
};

TEST_F(LockDesktopTest, TheFieldTakesTypedCharacters) {
    auto& w = Lock(ViewMode::Classic);
    // The numbers that begin the script lines are frames: click at 1, text at 4, Return at 6,
    // within the 10 frames played.
    Play("1 click " + At(Item(w)) + "\n4 text Gate-4711\n6 key press Return\n", 10);
    EXPECT_EQ(Written(), (std::vector<int>{1}));
    EXPECT_FALSE(FieldShown(w));
}

} // namespace
