// The thermostat's set-point tuner: its range, what a step or a release sends and
// records, the dimmed host until the answer, the icon looks on "-" and "+", and where
// (and in which view modes) the tuner opens.
#include "tests/floorplan/ThermostatTestSupport.h"

#include "engine/Transform.h"
#include "floorplan/widgets/kplRuvoThermostat.h"
#include "toolkit/classic/kplIGui3dSliderController.h"
#include "toolkit/classic/kplIGui3dTunerController.h"
#include "toolkit/core/kplSelectionCallbacks.h"

#include <cmath>

namespace {

using namespace floorplan_test;

// Works the tuner the way a user does: clicks on "-" and "+" are single steps, Release is the end
// of a slider drag, and a tap beside closes. Writes() then tells what reached the server.
class Thermostat : public ThermostatTest {
protected:
    static kplIGui3dTunerController& Tuner(kplRuvoThermostat& w) { return *w.kplIGui3dTunerController(); }
    static bool Open(kplRuvoThermostat& w) { return Tuner(w).item()->isActive(); }
    void Tap(kplRuvoThermostat& w) { Click(Item(w)); }
    // The slider let go at `v`.
    static void Release(kplRuvoThermostat& w, float v) {
        Tuner(w).set_value(v);
        // Setting the value alone sends nothing; the slider's up callback is what the widget takes
        // as the end of the drag.
        Tuner(w).tuner()->item()->selectionCallbacks()->onUpCallback()(nullptr);
    }
};

TEST_F(Thermostat, WithoutARangeItEditsFrom5To40InHalfDegrees) {
    // The placement names no range, so the limits, the step and the suffix checked here are the
    // widget's own defaults.
    auto& w = Put<kplRuvoThermostat>(Placement{});
    kplIGui3dTunerController& t = Tuner(w);
    EXPECT_FLOAT_EQ(t.min(), 5);
    EXPECT_FLOAT_EQ(t.max(), 40);
    EXPECT_FLOAT_EQ(t.step(), 0.5f);
    EXPECT_EQ(t.suffix(), "°C");
    EXPECT_FALSE(Open(w));
    Send(100, kpl::Value(21.5f));
    EXPECT_FLOAT_EQ(w.value(), 21.5f);
    EXPECT_FLOAT_EQ(t.value(), 21.5f);
    // 0x41b00000 has the exponent 131 and the fraction 0.375, so as a float it is 1.375 * 2^4 =
    // 22.
    Send(100, kpl::Value(std::int32_t{0x41b00000})); // another type: its four bytes as a float
    EXPECT_FLOAT_EQ(w.value(), 22.0f);
}

TEST_F(Thermostat, AStepSendsAtOnceAndDimsTheHostUntilTheAnswerOrTheClose) {
    auto& w = Put<kplRuvoThermostat>(Placement{});
    // The first value has to come before any step, since the tuner sends nothing until it has one.
    Send(100, kpl::Value(21.0f));
    ASSERT_FLOAT_EQ(Mesh(w).color().a, 1.0f);
    Tap(w);
    ASSERT_TRUE(Open(w));
    Click(*Tuner(w).add()->item());
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_EQ(Writes()[0].operation, "Float");
    EXPECT_EQ(Writes()[0].uid, 100u);
    EXPECT_FLOAT_EQ(Writes()[0].floatValue, 21.5f);
    EXPECT_FALSE(Writes()[0].physical);
    // The tuner counts on from its own value without waiting for an answer: 21.5, then 21, then
    // 20.5, with one write for each click.
    Click(*Tuner(w).sub()->item());
    Click(*Tuner(w).sub()->item());
    ASSERT_EQ(Writes().size(), 3u);
    EXPECT_FLOAT_EQ(Writes()[2].floatValue, 20.5f);
    EXPECT_FLOAT_EQ(Mesh(w).color().a, kplRuvoWidgetFrame::kWaitingAlpha);
    // No answer has come at this point; closing alone ends the dimmed look.
    TapBeside();
    EXPECT_FALSE(Open(w));
    EXPECT_EQ(Writes().size(), 3u) << "closing sends nothing";
    EXPECT_FLOAT_EQ(Mesh(w).color().a, 1.0f) << "look 0 at once on closing";
    EXPECT_FALSE(Mesh(w).isTrasparent());

    Tap(w);
    Click(*Tuner(w).add()->item());
    EXPECT_FLOAT_EQ(Mesh(w).color().a, kplRuvoWidgetFrame::kWaitingAlpha);
    // 23 is not the value that was sent, so the check shows that the server's value wins over the
    // user's step.
    Send(100, kpl::Value(23.0f)); // the answer, while open: the tuner follows it
    EXPECT_FLOAT_EQ(Mesh(w).color().a, 1.0f);
    EXPECT_FLOAT_EQ(Tuner(w).value(), 23.0f);
}

// Before the server's set-point came the tuner holds a default: "+" would send 5.5
// whatever the room was set to.
TEST_F(Thermostat, BeforeTheFirstValueNothingIsSentAndTheHostWaits) {
    NotingRecorder recorder;
    auto& w = Put<kplRuvoThermostat>(Placement{});
    w.set_kplIRecorder(&recorder);
    // The host is dimmed from the start, as it is after a write: in both cases a value from the
    // server is awaited.
    EXPECT_FLOAT_EQ(Mesh(w).color().a, kplRuvoWidgetFrame::kWaitingAlpha);
    Tap(w);
    ASSERT_TRUE(Open(w));
    Click(*Tuner(w).add()->item());
    // A step and a release are separate paths to a write, and both have to be held back.
    Release(w, 30);
    EXPECT_TRUE(Writes().empty());
    EXPECT_TRUE(recorder.notes.empty());
    // 5 is the lower limit, the default held before a value arrives; neither 5.5 nor 30 may
    // remain, or a later step would start from them.
    EXPECT_FLOAT_EQ(Tuner(w).value(), 5) << "the tuner goes back";
    Send(100, kpl::Value(21.0f));
    EXPECT_FLOAT_EQ(Tuner(w).value(), 21);
    // The first step after the value counts from 21, so nothing of the refused edits is left.
    Click(*Tuner(w).add()->item());
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_FLOAT_EQ(Writes()[0].floatValue, 21.5f);
}

TEST_F(Thermostat, AReleaseOnTheKeptValueSendsNothingButIsRecorded) {
    NotingRecorder recorder;
    auto& w = Put<kplRuvoThermostat>(Placement{});
    w.set_kplIRecorder(&recorder);
    Send(100, kpl::Value(21.5f));
    Tap(w);
    // Equal to the value last received, so there is nothing to write, but the recorder still gets
    // its note.
    Release(w, 21.5f);
    EXPECT_TRUE(Writes().empty());
    Release(w, 24.0f);
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_FLOAT_EQ(Writes()[0].floatValue, 24.0f);
    // Both releases are noted, the unchanged one included, as text without trailing zeros: "24",
    // not "24.0".
    const std::vector<std::pair<std::uint32_t, std::string>> notes{{100, "21.5"}, {100, "24"}};
    EXPECT_EQ(recorder.notes, notes);
    // Recording only governs the notes: the release at 25 is still written, which makes the second
    // write.
    recorder.recording = false;
    Release(w, 25.0f);
    EXPECT_EQ(recorder.notes.size(), 2u) << "nothing noted while not recording";
    EXPECT_EQ(Writes().size(), 2u);
}

TEST_F(Thermostat, IconLooksOneAndThreeDressMinusAndPlus) {
    const engine::Color red{0.9f, 0.1f, 0.1f, 1}, green{0.1f, 0.8f, 0.2f, 1}, blue{0.1f, 0.2f, 0.9f, 1};
    struct Case {
        int icons;
        bool subDressed, addDressed;
    } cases[] = {{1, false, false}, {2, true, false}, {3, true, false}, {4, true, true}};
    // Look 1 needs at least two icons and look 3 at least four, so "-" changes from the second
    // case on and "+" only in the last.
    for (const Case& c : cases) {
        Placement p;
        // Looks 2 and 3 share the blue, so the case with three icons also shows that "+" does not
        // fall back to look 2.
        p.icons = {Icon{red, true}, Icon{green, true}, Icon{blue, true}, Icon{blue, true}};
        p.icons.resize(static_cast<std::size_t>(c.icons));
        auto& w = Put<kplRuvoThermostat>(p);
        kplIGui3dTunerController& t = Tuner(w);
        if (c.subDressed)
            ExpectColor(t.sub()->item()->mesh()->color(), green, "sub with " + std::to_string(c.icons));
        else
            EXPECT_NE(t.sub()->item()->mesh()->color(), green) << c.icons;
        // A button with an icon look drops its sign, and one without keeps it.
        EXPECT_EQ(t.sub()->text()->text().empty(), c.subDressed) << c.icons;
        if (c.addDressed)
            ExpectColor(t.add()->item()->mesh()->color(), blue, "add with " + std::to_string(c.icons));
        else
            EXPECT_NE(t.add()->item()->mesh()->color(), blue) << c.icons;
        EXPECT_EQ(t.add()->text()->text().empty(), c.addDressed) << c.icons;
    }
}

TEST_F(Thermostat, TheViewModeSaysWhereTheTunerOpensAndReadOnlyNeverOpensIt) {
    // overHost tells whether the tuner stands at the host's place or in the middle of the screen;
    // it matters only where opens is true.
    struct Case {
        ViewMode mode;
        bool readOnly, opens, overHost;
    } cases[] = {
        {ViewMode::Classic, false, true, true},
        {ViewMode::Hidden, false, true, true},
        {ViewMode::Modal, false, true, false},
        {ViewMode::Classic, true, false, false},
        {ViewMode::Hidden, true, false, false},
        {ViewMode::Widget, false, false, false},
        {ViewMode::TextOnly, false, false, false},
        {ViewMode::KeepOpened, false, false, false},
        {ViewMode::ClassicWithText, false, false, false},
    };
    for (const Case& c : cases) {
        Placement p;
        p.viewMode = c.mode;
        p.readOnly = c.readOnly;
        auto& w = Put<kplRuvoThermostat>(p);
        const std::string what = ToString(c.mode) + (c.readOnly ? " read-only" : "");
        // A hidden host is transparent before the tap already, which is why the state after
        // closing is compared with the mode and not simply with false.
        if (c.mode == ViewMode::Hidden) {
            EXPECT_TRUE(Mesh(w).isTrasparent()) << what;
        }
        Tap(w);
        EXPECT_EQ(Open(w), c.opens) << what;
        EXPECT_EQ(RegionShown(), c.opens) << what;
        // Where nothing opened there is no tuner to measure and nothing to close.
        if (!c.opens) continue;
        const engine::Vector3 centre = Tuner(w).item()->bounds().center();
        const engine::Vector3 hostCentre = Item(w).bounds().center();
        if (c.overHost) {
            EXPECT_NEAR(centre.y, hostCentre.y, 1e-3) << what;
            EXPECT_TRUE(Mesh(w).isTrasparent()) << what << ": the tuner stands in for the host";
            EXPECT_EQ(CircleShown(w), c.mode != ViewMode::Hidden) << what << ": the circle is left as it is";
        } else {
            // A modal tuner ignores the host's place and size: it stands at the origin at scale 1.
            EXPECT_NEAR(centre.x, 0, 1e-3) << what;
            EXPECT_NEAR(centre.y, 0, 1e-3) << what;
            EXPECT_NEAR(Tuner(w).item()->transform()->lossyScale().x, 1, 1e-4) << what;
        }
        TapBeside();
        EXPECT_FALSE(Open(w)) << what;
        // Closing gives the host its mesh back, except in the hidden mode, where it was
        // transparent from the start.
        EXPECT_EQ(Mesh(w).isTrasparent(), c.mode == ViewMode::Hidden) << what;
        EXPECT_EQ(CircleShown(w), c.mode != ViewMode::Hidden) << what;
    }
}

} // namespace
