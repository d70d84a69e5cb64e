// The colour-light widget on the fake clock: the icon state of a packed colour, a
// received colour on the picker, which picks write (black, white, the map's press,
// drag and release within the 1.5 s throttle), recording, and which taps open it.
#include "tests/floorplan/PopUpWidgetTestSupport.h"

#include "floorplan/widgets/kplRuvoColor.h"
#include "toolkit/classic/kplGui3dColorController.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplMathUtility.h"

#include "engine/render/Texture2D.h"

#include <algorithm>

namespace {

using namespace floorplan_test;

// Drives the colour widget through its picker the way a user would and compares what it shows,
// writes and records. A test places a widget with Show or Open, feeds it values with Send or
// gestures with Click and Play, then reads Uints, Sent or the recorder's notes. Writes add up over
// a test, so the expected counts are running totals. The clock moves only when a test moves it,
// which makes the gap between two gestures exact.
class ColorWidget : public PopUpWidgetTest {
protected:
    // The recorder is set before the tap, so that whatever the picker does from its opening on is
    // noted. The tap opens nothing in some view modes, so callers that care check Opened.
    kplRuvoColor& Open(const Placement& p = {}) {
        auto& w = Show<kplRuvoColor>(p);
        w.set_kplIRecorder(&recorder);
        Tap(w);
        return w;
    }
    static kplIGui3dColorController& Picker(kplRuvoColor& w) { return *w.kplIGui3dColorController(); }
    static bool Opened(kplRuvoColor& w) { return Picker(w).item()->isActiveInHierarchy(); }
    // The map belongs to the concrete controller, not to its interface. The cast is to a
    // reference, so another kind of picker throws std::bad_cast here instead of giving a null
    // pointer.
    static kplIGui3dItem& Map(kplRuvoColor& w) {
        return *dynamic_cast<kplGui3dColorController&>(Picker(w)).colorMap()->item();
    }
    // Keeps the order of sending, so back() is the latest colour written. Other operations are
    // left out, which is why tests that expect no write at all look at Sent() instead.
    std::vector<std::uint32_t> Uints() const {
        std::vector<std::uint32_t> out;
        for (const auto& s : Sent())
            if (s.operation == "Uint") out.push_back(s.uintValue);
        return out;
    }
    // 1600 ms is just over the 1.5 s throttle, so the next pick may write at once.
    void Pause() { clock.AdvanceMs(1600); }
    NotingRecorder recorder;
};

TEST_F(ColorWidget, BlackWhateverItsAlphaShowsStateZeroAndAnyColourStateOne) {
    Placement p;
    p.circle = false;
    p.icons = {Icon{{0.3f, 0.3f, 0.3f, 1}, true}, Icon{{1, 1, 0, 1}, true}};
    auto& w = Show<kplRuvoColor>(p);
    const struct {
        std::uint32_t value;
        engine::Color icon;
    } cases[] = {{0xFFFFFFFFu, {1, 1, 0, 1}},
                 {0x00000000u, {0.3f, 0.3f, 0.3f, 1}},
                 {0x00000001u, {1, 1, 0, 1}},
                 {0xFF000000u, {0.3f, 0.3f, 0.3f, 1}},
                 {0x00FFFFFFu, {1, 1, 0, 1}}};
    // The low three bytes decide: 0xFF000000 has only alpha and shows the first icon, while
    // 0x00000001 has a red of 1 and shows the second. The value goes out as a signed 32-bit number
    // and must come back with the same bits.
    for (const auto& c : cases) {
        Send(100, kpl::Value(static_cast<std::int32_t>(c.value)));
        EXPECT_EQ(w.value(), c.value);
        ExpectColor(Mesh(w).color(), c.icon, "value " + std::to_string(c.value));
    }
    EXPECT_TRUE(Sent().empty());
}

TEST_F(ColorWidget, AReceivedColourShowsOpaqueOnThePickerAndIsNeverWrittenBack) {
    auto& w = Open();
    // Red is the lowest byte and alpha the highest, so 0x400080FF reads as alpha 0x40, blue 0,
    // green 0x80 and red 0xFF.
    Send(100, kpl::Value(std::int32_t{0x400080FF})); // red, half green, alpha 0x40
    EXPECT_EQ(w.value(), 0x400080FFu);
    ExpectColor(Picker(w).GetColor(), {1, 128 / 255.0f, 0, 1});
    EXPECT_TRUE(Sent().empty());
}

TEST_F(ColorWidget, BlackAtBlackWritesNothingButIsRecordedAndWhiteWritesOnce) {
    auto& w = Open();
    Send(100, kpl::Value(static_cast<std::int32_t>(kplRuvoColor::kBlack)));
    Pause();
    // Picking the colour already held still notes 4278190080 (0xFF000000) twice, although nothing
    // is sent.
    Click(*Picker(w).black()->item());
    EXPECT_TRUE(Sent().empty());
    Pause();
    Click(*Picker(w).white()->item());
    EXPECT_EQ(Uints(), std::vector<std::uint32_t>{kplRuvoColor::kWhite}) << "the change and the button ask once each";
    // the change and the button record one each; the recorder folds them into one
    EXPECT_EQ(recorder.notes,
              (std::vector<Note>{{100, "4278190080"}, {100, "4278190080"}, {100, "4294967295"}, {100, "4294967295"}}));
    EXPECT_TRUE(Opened(w)) << "a pick does not close the picker";
}

// There is no Pause after Send here: a received value holds back the press just as a write would.
// The release is exempt from the throttle, so the final colour is not lost.
TEST_F(ColorWidget, APressJustAfterAReceivedValueWritesOnlyAtTheRelease) {
    auto& w = Open();
    Send(100, kpl::Value(std::int32_t{0}));
    const std::string at = Along(Map(w), 0.3f);
    Play("1 mouse down 0 " + at + "\n", 3);
    EXPECT_TRUE(Sent().empty());
    Play("1 mouse up 0 " + at + "\n", 3);
    ASSERT_EQ(Uints().size(), 1u);
    EXPECT_EQ(Uints()[0], kplRuvoColor::Pack(Picker(w).GetColor()));
}

TEST_F(ColorWidget, ADragWritesAtMostOncePerThrottleAndTheReleaseWritesTheLastColour) {
    auto& w = Open();
    Send(100, kpl::Value(std::int32_t{0}));
    Pause();
    // a frame is 0.125 s: a press, moves for 1.25 s, one at 1.75 s, one more just after
    // it and the release there
    std::string script = "1 mouse down 0 " + Along(Map(w), 0.1f) + "\n";
    for (int f = 2; f <= 11; ++f) script += std::to_string(f) + " mouse move " + Along(Map(w), 0.1f + 0.05f * f) + "\n";
    script += "15 mouse move " + Along(Map(w), 0.7f) + "\n16 mouse move " + Along(Map(w), 0.9f) + "\n17 mouse up 0 " +
              Along(Map(w), 0.9f) + "\n";
    Play("1 mouse move " + Along(Map(w), 0.1f) + "\n", 1);
    // At 0.125 s a frame the throttle lasts 12 frames. The press is in frame 1 and the moves end
    // in frame 11, 1.25 s later. Frame 15 is 1.75 s after the press and writes, frame 16 is too
    // soon after that, and the release in frame 17 writes regardless.
    Play(script, 2);
    EXPECT_EQ(Uints().size(), 1u) << "the press after a pause writes at once";
    Frames(10);
    EXPECT_EQ(Uints().size(), 1u) << "moves within 1.5 s write nothing";
    Frames(3);
    EXPECT_EQ(Uints().size(), 2u) << "the first move after 1.5 s writes";
    Frames(1);
    EXPECT_EQ(Uints().size(), 2u);
    Frames(3);
    ASSERT_EQ(Uints().size(), 3u) << "the release writes the final colour";
    EXPECT_EQ(Uints().back(), kplRuvoColor::Pack(Picker(w).GetColor()));
    EXPECT_EQ(w.value(), Uints().back());
}

TEST_F(ColorWidget, TheHeldColourShowsOnThePickerAlone) {
    auto& w = Open();
    for (std::uint32_t value : {0xFFB04A9Cu, 0xFF0000FFu, kplRuvoColor::kWhite, kplRuvoColor::kBlack}) {
        SCOPED_TRACE(value);
        Send(100, kpl::Value(static_cast<std::int32_t>(value)));
        engine::Color held = kplMathUtility::ColorFromUint32(value);
        held.a = 1;
        ExpectColor(Picker(w).GetColor(), held);
    }
    // nothing of the widget's own is laid over the picker
    const engine::Transform* panel = Picker(w).item()->transform();
    for (std::size_t i = 0; i < panel->childCount(); ++i) {
        const std::string name = panel->GetChild(i)->sceneObject().name();
        EXPECT_TRUE(name != "_colourMark" && name != "_colourMarkRing") << name;
    }
}

TEST_F(ColorWidget, OnlyClassicHiddenAndModalOpenAndHiddenOpensOnTheArea) {
    const struct {
        ViewMode mode;
        bool readOnly;
        bool opens;
    } cases[] = {
        {ViewMode::Hidden, false, true},      {ViewMode::Classic, false, true},
        {ViewMode::Modal, false, true},       {ViewMode::Hidden, true, false},
        {ViewMode::Widget, false, false},     {ViewMode::TextOnly, false, false},
        {ViewMode::KeepOpened, false, false}, {ViewMode::ClassicWithText, false, false},
    };
    int placed = 0;
    for (const auto& c : cases) {
        // A filler widget takes the off-screen place, since a tap there could not reach the widget
        // under test. Both it and the case count as placed, so fillers come before the fourth and
        // the seventh case.
        if (placed++ % 4 == 3) { // the fourth place of a row lies off the screen's right edge
            Show<kplRuvoColor>(Placement{});
            ++placed;
        }
        Placement p;
        p.viewMode = c.mode;
        p.readOnly = c.readOnly;
        auto& w = Open(p);
        const std::string what = ToString(c.mode) + (c.readOnly ? " read-only" : "");
        EXPECT_EQ(Opened(w), c.opens) << what;
        EXPECT_EQ(RegionShown(), c.opens) << what;
        if (c.mode == ViewMode::Hidden && c.opens) {
            EXPECT_TRUE(Mesh(w).isTrasparent());
            EXPECT_FLOAT_EQ(Picker(w).item()->transform()->lossyScale().x, 1.0f);
            const engine::Bounds icon = Item(w).bounds(), picker = Picker(w).item()->bounds();
            EXPECT_LT(picker.min().x, icon.center().x) << "over the icon's area";
            EXPECT_GT(picker.max().x, icon.center().x);
        }
        // The region is tapped only where the picker opened, and the check after it then holds for
        // both kinds of case.
        if (c.opens) TapRegion();
        EXPECT_FALSE(Opened(w)) << what;
    }
    EXPECT_TRUE(Sent().empty());
}

} // namespace
