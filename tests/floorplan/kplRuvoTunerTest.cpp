// The tuner widget: a received value is shown (held to the range) and never written
// back, with update-on-change as well; what a release, + and - write; one subscription
// however often update-on-change is switched on; the kept-open tuner of a read-only
// component; the icon's waiting look.
#include "tests/floorplan/PopUpWidgetTestSupport.h"

#include "floorplan/widgets/kplRuvoTuner.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplIGui3dMeshText.h"

namespace {

using namespace floorplan_test;

class TunerWidget : public PopUpWidgetTest {
protected:
    kplRuvoTuner& Open(const Placement& p = {}, bool updateOnChange = false) {
        auto& w = Show<kplRuvoTuner>(p);
        if (updateOnChange) w.kplSetUpdateOnChange(true);
        w.set_kplIRecorder(&recorder);
        Tap(w);
        return w;
    }
    static kplIGui3dTunerController& Tuner(kplRuvoTuner& w) { return *w.kplIGui3dTunerController(); }
    std::vector<float> Floats() const {
        std::vector<float> out;
        for (const auto& s : Sent())
            if (s.operation == "Float") out.push_back(s.floatValue);
        return out;
    }
    void Plus(kplRuvoTuner& w) { Click(*Tuner(w).add()->item()); }
    NotingRecorder recorder;
};

TEST_F(TunerWidget, AServerValuePastTheMaximumIsShownAtTheMaximumAndNotWrittenBack) {
    for (bool updateOnChange : {true, false}) {
        auto& w = Open(Placement{}, updateOnChange);
        ASSERT_TRUE(Tuner(w).item()->isActiveInHierarchy());
        const std::size_t before = Writes();
        Send(100, kpl::Value(1500.0f));
        EXPECT_FLOAT_EQ(Tuner(w).value(), 1000) << "update on change " << updateOnChange;
        EXPECT_FLOAT_EQ(w.value(), 1500) << "the server's value is kept";
        EXPECT_EQ(Writes(), before) << "update on change " << updateOnChange;
        Plus(w); // at the maximum: the tuner stays where it is
        ASSERT_EQ(Writes(), before + 1) << "the user's click writes the maximum";
        EXPECT_FLOAT_EQ(Floats().back(), 1000);
        TapRegion();
    }
}

TEST_F(TunerWidget, PlusAtTheMaximumWritesNothingWhenTheValueIsThereAndIsStillRecorded) {
    auto& w = Open();
    Send(100, kpl::Value(1000.0f));
    Plus(w);
    EXPECT_TRUE(Sent().empty());
    Tuner(w).set_value(20); // below it again: + writes the stepped value
    Plus(w);
    ASSERT_EQ(Floats().size(), 1u);
    EXPECT_NEAR(Floats()[0], 20.1f, 1e-4);
    Click(*Tuner(w).tuner()->item()); // a press and a release on the slider's middle: 0
    ASSERT_EQ(Floats().size(), 2u);
    EXPECT_NEAR(Floats()[1], 0, 1e-4);
    EXPECT_EQ(recorder.notes, (std::vector<Note>{{100, "1000"}, {100, "20.1"}, {100, "0"}}));
}

TEST_F(TunerWidget, UpdateOnChangeSwitchedOnTwiceSubscribesOnceAndOffStopsIt) {
    auto& w = Open();
    w.kplSetUpdateOnChange(true);
    w.kplSetUpdateOnChange(true);
    Tuner(w).tuner()->set_value(12.5f); // a change of the slider
    EXPECT_EQ(Floats(), std::vector<float>{12.5f});
    EXPECT_EQ(recorder.notes, (std::vector<Note>{{100, "12.5"}})) << "set_value ran once";
    w.kplSetUpdateOnChange(false);
    Tuner(w).tuner()->set_value(13);
    EXPECT_EQ(Floats().size(), 1u);
}

// Every kept-open tuner stands where its creation put it, so one per test.
class KeptOpenTuner : public TunerWidget, public ::testing::WithParamInterface<bool> {};

TEST_P(KeptOpenTuner, StandsInTheIconsPlaceAndTakesInputUnlessReadOnly) {
    const bool readOnly = GetParam();
    Placement p;
    p.viewMode = ViewMode::KeepOpened;
    p.readOnly = readOnly;
    auto& w = Show<kplRuvoTuner>(p);
    Send(100, kpl::Value(5.0f));
    EXPECT_TRUE(Tuner(w).item()->isActiveInHierarchy()) << "shown in the icon's place";
    EXPECT_TRUE(Mesh(w).isTrasparent());
    EXPECT_FALSE(Item(w).isInteractive()) << "the icon takes no taps";
    Plus(w);
    EXPECT_EQ(Writes(), readOnly ? 0u : 1u);
    EXPECT_FLOAT_EQ(Tuner(w).value(), readOnly ? 5.0f : 5.1f);
    EXPECT_FLOAT_EQ(Tuner(w).item()->transparency(), readOnly ? 0.5f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(ReadOnly, KeptOpenTuner, ::testing::Bool());

TEST_F(TunerWidget, TheWaitingLookGoesWithTheIconsLookAndStaysWithoutIcons) {
    for (bool icons : {true, false}) {
        Placement p;
        if (!icons) p.icons.clear();
        auto& w = Show<kplRuvoTuner>(p);
        Send(100, kpl::Value(1.0f));
        EXPECT_FLOAT_EQ(Mesh(w).color().a, icons ? 1.0f : kplRuvoWidgetFrame::kWaitingAlpha) << "icons " << icons;
    }
}

TEST_F(TunerWidget, OnlyClassicHiddenAndModalOpen) {
    const struct {
        ViewMode mode;
        bool readOnly;
        bool opens;
    } cases[] = {
        {ViewMode::Classic, false, true},
        {ViewMode::Hidden, false, true},
        {ViewMode::Modal, false, true},
        {ViewMode::Modal, true, false},
        {ViewMode::Widget, false, false},
        {ViewMode::TextOnly, false, false},
        {ViewMode::ClassicWithText, false, false},
    };
    int placed = 0;
    for (const auto& c : cases) {
        if (placed++ % 4 == 3) { // the fourth place of a row lies off the screen's right edge
            Show<kplRuvoTuner>(Placement{});
            ++placed;
        }
        Placement p;
        p.viewMode = c.mode;
        p.readOnly = c.readOnly;
        auto& w = Open(p);
        EXPECT_EQ(Tuner(w).item()->isActiveInHierarchy(), c.opens) << ToString(c.mode) << " " << c.readOnly;
        EXPECT_EQ(RegionShown(), c.opens);
        if (c.opens) TapRegion();
        EXPECT_FALSE(Tuner(w).item()->isActiveInHierarchy());
    }
    EXPECT_TRUE(Sent().empty());
}

TEST_F(TunerWidget, SavedStatesOneAndThreeDressMinusAndPlus) {
    Placement p;
    p.circle = false;
    p.icons = {Icon{}, Icon{{1, 0, 0, 1}, true}, Icon{}, Icon{{0, 0, 1, 1}, true}};
    auto& w = Show<kplRuvoTuner>(p);
    ExpectColor(Tuner(w).sub()->item()->mesh()->color(), {1, 0, 0, 1});
    ExpectColor(Tuner(w).add()->item()->mesh()->color(), {0, 0, 1, 1});
    EXPECT_EQ(Tuner(w).add()->text()->text(), "");
}

TEST_F(TunerWidget, TheDigitsLabelTakesTheTunersSuffixWhenTheTextIsMade) {
    auto& w = Show<kplRuvoTuner>(Placement{});
    kplIGui3dTunerController& t = Tuner(w);
    t.tuner()->onFormatInfoCallback() = kplRuvoTuner::DigitsLabel(2, t);
    t.set_suffix("kW");
    EXPECT_EQ(t.tuner()->onFormatInfoCallback()(3.14159f), "3.14 kW");
}

} // namespace
