// The widget frame shared by every floor-plan widget: the waiting look and when it
// shows, the icon refresh with its circle, the Hidden mode, read-only taps, states the
// host lacks, and the two value setters (every set written, or only a change written
// and every call recorded).
#include "tests/floorplan/WidgetTestSupport.h"

#include "floorplan/widgets/kplRuvoInfoColor.h"
#include "scene/kplIRecorder.h"

namespace {

using namespace floorplan_test;

// A writing widget on the frame: a tap writes `next` through the setter of its family.
class WritingWidget final : public kplRuvoWidgetFrame {
public:
    WritingWidget() : kplRuvoWidgetFrame(Steps{EHostInput::Clicks}) { bind_link(_ruvoController); }
    ::kplIRuvoParameterController* kplIRuvoParameterController() { return &_ruvoController; }

    bool changedOnly = false;
    std::uint8_t next = 1;
    std::uint8_t value() const { return _value; }

protected:
    void kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) override {
        _value = ValueAsByte(frame);
        refresh_status();
    }
    int state_index() const override { return _value; }
    void kpl_OnClicked(const kplSelectionManager::SelectionDataPtr&) override {
        if (_componentGui.readOnly()) return;
        if (changedOnly)
            set_value_changed(_ruvoController, _value, next);
        else
            set_value_written(_ruvoController, _value, next);
    }

private:
    kplRuvoParameterController _ruvoController;
    std::uint8_t _value = 0;
};

class WidgetFrame : public WidgetTest {
protected:
    static float Alpha(kplRuvoWidgetFrame& w) { return Mesh(w).color().a; }
    void Tap(kplRuvoWidgetFrame& w) { Click(Item(w)); }
    std::size_t Writes() const { return client.session->commands.sent.size(); }
};

TEST_F(WidgetFrame, AnUnansweredLinkShowsTheNormalLookUntilTheNextStatusRefresh) {
    Placement p;
    p.hide = HideMode::Logic;
    p.hideId = 900;
    p.hideValue = kpl::Value(std::string("1"));
    auto& w = Add<kplRuvoInfoColor>(p);
    EXPECT_FLOAT_EQ(Alpha(w), 1.0f) << "the fill saved a fresh look";
    Frames(1);
    EXPECT_FLOAT_EQ(Alpha(w), 1.0f) << "the first refresh draws the normal look";
    Send(900, kpl::Value(std::int32_t{0})); // a watched parameter: refresh_status
    EXPECT_FLOAT_EQ(Alpha(w), kplRuvoWidgetFrame::kWaitingAlpha);
    EXPECT_FLOAT_EQ(Text(w).color().a, kplRuvoWidgetFrame::kWaitingAlpha);
}

TEST_F(WidgetFrame, AFrameThatIsNoAnswerIsKeptButLeavesTheWidgetDimmed) {
    Placement p;
    p.icons = {Icon{}, Icon{{0, 1, 0, 1}, true}};
    auto& w = Show<kplRuvoInfoColor>(p);
    Send(100, kpl::Value(std::uint8_t{1}), Scope::Read);
    EXPECT_EQ(w.value(), 1);
    EXPECT_FLOAT_EQ(Alpha(w), kplRuvoWidgetFrame::kWaitingAlpha);
    Send(100, kpl::Value(std::uint8_t{1}), Scope::Write);
    EXPECT_FLOAT_EQ(Alpha(w), kplRuvoWidgetFrame::kWaitingAlpha);
    Send(100, kpl::Value(std::uint8_t{1}), Scope::Physical);
    EXPECT_FLOAT_EQ(Alpha(w), 1.0f);
    EXPECT_FLOAT_EQ(Text(w).color().a, 1.0f);
}

TEST_F(WidgetFrame, ColouredStatesAreWhiteOnACircleOfTheirColourAndTheCircleCanBeOff) {
    const engine::Color red{0.9f, 0.1f, 0.1f, 1};
    Placement p;
    p.icons = {Icon{}, Icon{red, true}};
    auto& on = Show<kplRuvoInfoColor>(p);
    Send(100, kpl::Value(std::uint8_t{1}));
    ExpectColor(Mesh(on).color(), {1, 1, 1, 1}, "icon");
    ASSERT_TRUE(CircleShown(on));
    ExpectColor(CircleColor(on), {red.r, red.g, red.b, ItemBackground().a}, "circle");
    Send(100, kpl::Value(std::uint8_t{0}));
    ExpectColor(CircleColor(on), ItemBackground(), "circle of a plain state");

    p.circle = false;
    p.uid = 101;
    auto& off = Show<kplRuvoInfoColor>(p);
    Send(101, kpl::Value(std::uint8_t{1}));
    EXPECT_FALSE(CircleShown(off));
    ExpectColor(Mesh(off).color(), red, "without the circle the icon keeps its colour");
}

TEST_F(WidgetFrame, HiddenModeDrawsNeitherMeshButTheAreaStillTakesTaps) {
    Placement p;
    p.viewMode = ViewMode::Hidden;
    auto& w = Show<WritingWidget>(p);
    EXPECT_TRUE(Mesh(w).isTrasparent());
    EXPECT_TRUE(w.circle()->item()->mesh()->isTrasparent());
    Tap(w);
    EXPECT_EQ(Writes(), 1u);
}

TEST_F(WidgetFrame, AReadOnlyComponentIgnoresTaps) {
    Placement p;
    p.readOnly = true;
    auto& w = Show<WritingWidget>(p);
    Tap(w);
    EXPECT_EQ(Writes(), 0u);
    EXPECT_EQ(w.value(), 0);
}

TEST_F(WidgetFrame, AValueWithoutASavedStateKeepsTheLook) {
    const engine::Color green{0.1f, 0.8f, 0.2f, 1};
    Placement p;
    p.circle = false;
    p.icons = {Icon{}, Icon{}, Icon{green, true}, Icon{}};
    auto& w = Show<kplRuvoInfoColor>(p);
    Send(100, kpl::Value(std::uint8_t{2}));
    ExpectColor(Mesh(w).color(), green);
    Send(100, kpl::Value(std::uint8_t{5}));
    EXPECT_EQ(w.value(), 5);
    ExpectColor(Mesh(w).color(), green, "state 5 does not exist");
}

TEST_F(WidgetFrame, AWriteWhileWaitingIsSentAndTheDimmingStaysUntilAnAnswer) {
    auto& w = Show<WritingWidget>(Placement{});
    Send(100, kpl::Value(std::uint8_t{0})); // answered: normal look
    ASSERT_FLOAT_EQ(Alpha(w), 1.0f);
    Tap(w);
    EXPECT_FLOAT_EQ(Alpha(w), kplRuvoWidgetFrame::kWaitingAlpha);
    Tap(w); // still waiting: written again
    EXPECT_EQ(Writes(), 2u);
    Send(100, kpl::Value(std::uint8_t{1}), Scope::Read);
    EXPECT_FLOAT_EQ(Alpha(w), kplRuvoWidgetFrame::kWaitingAlpha);
    Send(100, kpl::Value(std::uint8_t{1}));
    EXPECT_FLOAT_EQ(Alpha(w), 1.0f);
}

TEST_F(WidgetFrame, TheTwoSettersWriteEveryOrOnlyAChangedValueAndRecordEveryCall) {
    NotingRecorder recorder;
    auto& every = Show<WritingWidget>(Placement{});
    Tap(every);
    Tap(every); // the same value again
    EXPECT_EQ(Writes(), 2u) << "every set is written";

    Placement p;
    p.uid = 101;
    auto& changed = Show<WritingWidget>(p);
    changed.changedOnly = true;
    changed.set_kplIRecorder(&recorder);
    changed.next = 7;
    Tap(changed);
    Tap(changed);
    EXPECT_EQ(Writes(), 3u) << "only the change is written";
    using Note = std::pair<std::uint32_t, std::string>;
    EXPECT_EQ(recorder.notes, (std::vector<Note>{{101, "7"}, {101, "7"}})) << "every call is recorded";
    recorder.recording = false;
    changed.next = 8;
    Tap(changed);
    EXPECT_EQ(Writes(), 4u);
    EXPECT_EQ(recorder.notes.size(), 2u) << "nothing is recorded while the recorder does not record";
}

} // namespace
