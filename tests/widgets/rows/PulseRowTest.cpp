// The pulse row and the command-row steps it shares: press and release on the fake
// clock (released away, cancelled, destroyed or deactivated while pressed), timer mode,
// SetValue, the row-style layout, hidden and disabled rows, DisableAllInteraction and
// the wall-clock blink.
#include "tests/widgets/rows/CommandRowTestSupport.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/rows/kplGui3dTavRowPulsePro.h"

#include <vector>

using namespace widgets_test;
using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

// Each test builds its rows through NewRow, which hooks both row events to the records below, so a
// test drives input or setters and then compares what was recorded. Looks and sizes are read from
// the button's own item, reached through Button.
class PulseRowTest : public CommandRowFixture<WidgetsTest> {
protected:
    kplGui3dTavRowPulseProController& NewRow(EStyle style = EStyle::RowStyle, float W = 1.2f, float H = 0.25f,
                                             float x = -0.6f, float y = 0.5f) {
        auto& row = MakeRow<kplGui3dTavRowPulsePro>("pulse", W, H, style, x, y).controller();
        row.SetIcon(TwoLooks());
        // The lambda asks the row for its value instead of taking one from the event, so the
        // records are right only if the row stores its new value before it raises the event.
        row.onValueChangeCallback() +=
            [this](kplIGui3dTavRowPulseProController* r) { values.push_back(r->GetValue()); };
        row.onClickComponentCallback() += [this] { ++componentTaps; };
        return row;
    }
    static kplIGui3dItem& Button(kplGui3dTavRowPulseProController& row) { return *row.component()->item(); }
    // A fresh GUI system and fresh records, for a table of cases.
    void Restart(bool desktop = true) {
        // The old system goes down before the records are cleared, so whatever its rows report
        // while being torn down does not leak into the next case. Rows must be made after this
        // call.
        TearDown();
        SetUp();
        values.clear();
        componentTaps = 0;
        StartPanels(desktop);
    }
    // A point of the view outside every row of these tests.
    static std::string Away() { return Px(Vector3{0, -0.8f, 0}); }

    // Values in the order reported. Comparing the whole list catches a missing report, a swapped
    // one and a repeated one alike.
    std::vector<bool> values;
    int componentTaps = 0;
};

} // namespace

TEST_F(PulseRowTest, APressAndItsReleaseRaiseTrueThenFalse) {
    struct Case {
        const char* name;
        bool desktop; // false: the touch screen
        // A function rather than a finished string, because the button's place on the screen is
        // known only once the case has restarted the system and made its row.
        std::string (*script)(const std::string& on);
    } cases[] = {
        {"released on the button", true,
         [](const std::string& on) {
             return At(2) + " mouse down 0 " + on + "\n" + At(5) + " mouse up 0 " + on + "\n";
         }},
        {"finger leaves first", true,
         [](const std::string& on) {
             return At(2) + " mouse down 0 " + on + "\n" + At(3) + " mouse move " + Away() + "\n" + At(5) +
                    " mouse up 0 " + Away() + "\n";
         }},
        {"touch cancelled", false,
         [](const std::string& on) {
             return At(2) + " touch began 0 " + on + "\n" + At(4) + " touch cancelled 0 " + on + "\n";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(c.desktop);
        auto& row = NewRow();
        Script(c.script(Px(Button(row))));
        // Stops between the press at 2 and the earliest release, the touch cancel at 4, so the
        // checks below see the pressed state.
        Frames(3);
        EXPECT_EQ(std::vector<bool>{true}, values);
        EXPECT_TRUE(row.GetValue());
        EXPECT_TRUE(ShowsSelected(*Button(row).mesh()));
        Frames(5);
        EXPECT_EQ((std::vector<bool>{true, false}), values);
        EXPECT_FALSE(row.GetValue());
        EXPECT_TRUE(ShowsNormal(*Button(row).mesh()));
        // Outside timer mode neither the press nor its release raises the component event.
        EXPECT_EQ(0, componentTaps);
    }
}

TEST_F(PulseRowTest, ARowThatGoesWhilePressedReleasesOnce) {
    for (const bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
        Restart();
        auto& row = NewRow();
        const std::string on = Px(Button(row));
        // The release is scripted late, at 8, so that the row is already gone when it arrives.
        Script(At(2) + " mouse down 0 " + on + "\n" + At(8) + " mouse up 0 " + on + "\n");
        Frames(3);
        ASSERT_EQ(std::vector<bool>{true}, values);
        // The object is fetched before either branch. After it the test reads the recorded values
        // only, since a destroyed row must not be touched.
        engine::SceneObject* obj = row.item()->gameObject();
        if (destroy)
            obj->Destroy();
        else
            obj->set_active(false);
        Frames(8); // the finger is lifted afterwards
        // Exactly one false in total: the late lift must not add a second.
        EXPECT_EQ((std::vector<bool>{true, false}), values);
    }
}

TEST_F(PulseRowTest, TimerModeTapsOnlyRaiseTheComponentEventAndSetValueRaisesNothing) {
    StartPanels();
    auto& row = NewRow();
    row.set_isTimerMode(true);
    const std::string on = Px(Button(row));
    Script(At(2) + " mouse down 0 " + on + "\n" + At(3) + " mouse up 0 " + on + "\n");
    // Ends between the press at 2 and the release at 3, so the look is checked with the button
    // still held.
    Frames(2);
    EXPECT_FALSE(row.GetValue());
    EXPECT_TRUE(ShowsNormal(*Button(row).mesh())); // the press changed no look
    Frames(3);
    EXPECT_TRUE(values.empty());
    // Press and release together count as one tap.
    EXPECT_EQ(1, componentTaps);

    row.set_isTimerMode(false);
    // Code that sets the value gets the new value and the selected look, but no value event. The
    // list has stayed empty since the start of the test, so this check covers the timer-mode tap
    // too.
    row.SetValue(true);
    EXPECT_TRUE(row.GetValue());
    EXPECT_TRUE(ShowsSelected(*Button(row).mesh()));
    EXPECT_TRUE(values.empty());
}

TEST_F(PulseRowTest, LayoutByStyle) {
    StartPanels();
    PinRowHeight(0.25f);
    auto& row = NewRow(EStyle::RowStyle, 1.2f, 0.25f);
    const Vector3 size = Button(row).size();
    EXPECT_NEAR(0.2f, size.x, 1e-5);
    EXPECT_NEAR(0.25f, size.y, 1e-5);
    const Vector3 at = Button(row).transform()->localPosition();
    // The button sits flush with the right edge: row width 1.2 less button width 0.2 puts its left
    // side at 1.0.
    EXPECT_NEAR(1.0f, at.x, 1e-5);
    EXPECT_NEAR(0, at.y, 1e-5);
    EXPECT_NEAR(-0.001f, at.z, 1e-6);
    const float offset = row.text()->offset().x;
    // The label gets what is left of the row after its offset and the button, as a share of the
    // row width. An offset of 0.1 would give 1 - 0.3 / 1.2 = 0.75.
    EXPECT_NEAR(1 - (offset + 0.2f) / 1.2f, row.baseItemRow()->overflowScale().x, 1e-5);

    // a tile: the button covers it
    row.item()->set_eVisualStyle(EStyle::IconStyle);
    // No frame runs in this test, so the new style's layout is asked for directly.
    row.Update();
    EXPECT_NEAR(1.2f, Button(row).size().x, 1e-5);
    EXPECT_NEAR(0.25f, Button(row).size().y, 1e-5);
    EXPECT_NEAR(0, Button(row).transform()->localPosition().x, 1e-5);
}

TEST_F(PulseRowTest, AHiddenRowTakesNoTapAndAnUnchangedSetterLaysNothingOut) {
    StartPanels();
    auto& row = NewRow();
    engine::Transform* button = Button(row).transform();
    const Vector3 placed = button->localPosition();
    // Moves the button by hand as a probe: any layout would put it back to its place, which shows
    // whether a setter ran one.
    button->set_localPosition({0, 0, -0.001f});
    row.set_IsHide(false); // the value it holds: no layout
    EXPECT_EQ(Vector3(0, 0, -0.001f), button->localPosition());
    row.set_IsHide(true);
    EXPECT_EQ(placed, button->localPosition());
    EXPECT_TRUE(Button(row).mesh()->isTrasparent());
    EXPECT_FALSE(Button(row).isInteractive());

    const std::string on = Px(Button(row));
    // The hidden row is tapped in both modes because each reports through a different event: the
    // component event here, the value event below.
    row.set_isTimerMode(true);
    Script(At(2) + " click " + on + "\n");
    Frames(4);
    row.set_isTimerMode(false);
    Script(At(2) + " click " + on + "\n");
    Frames(4);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(0, componentTaps);
}

TEST_F(PulseRowTest, DisabledButtonsFollowTheRowsTransparencyAndDisableAllInteractionHolds) {
    StartPanels();
    const float factor = Skin().disableFactor();
    auto& row = NewRow();
    row.set_IsDisable(true);
    // Transparency runs from 0, fully shown, to 1, invisible, so a factor of 0.3 would give 0.7
    // here.
    EXPECT_NEAR(1 - factor, Button(row).transparency(), 1e-5);
    EXPECT_FALSE(Button(row).isInteractive());
    row.item()->set_transparency(1); // a faded-out disabled row stays invisible
    EXPECT_NEAR(1, Button(row).transparency(), 1e-5);
    row.item()->set_transparency(0);
    row.set_IsDisable(false);
    EXPECT_NEAR(0, Button(row).transparency(), 1e-5);
    EXPECT_TRUE(Button(row).isInteractive());

    row.DisableAllInteraction(true);
    EXPECT_FALSE(Button(row).isInteractive());
    EXPECT_FALSE(row.item()->isInteractive());
    // An update and a disable followed by an enable must not hand interaction back, although
    // enabling alone did so above. Only the call that lifts the block does.
    row.Update();
    row.set_IsDisable(true);
    row.set_IsDisable(false);
    EXPECT_FALSE(Button(row).isInteractive());
    EXPECT_FALSE(row.item()->isInteractive());
    row.DisableAllInteraction(false);
    EXPECT_TRUE(Button(row).isInteractive());
}

// ---- blink

TEST_F(PulseRowTest, RowsBlinkInPhaseWithTheWallClock) {
    StartPanels();
    SetWallMs(300); // second 0: visible
    auto& a = NewRow(EStyle::RowStyle, 1.2f, 0.25f, -0.6f, 0.5f);
    auto& b = NewRow(EStyle::IconStyle, 0.4f, 0.4f, -0.6f, 0.0f);
    a.set_isBlinking(true);
    EXPECT_FLOAT_EQ(0, Button(a).transparency());
    Frames(3, 0.25); // 1.05 s: an odd second
    EXPECT_FLOAT_EQ(1, Button(a).transparency());
    EXPECT_FLOAT_EQ(0, a.item()->transparency()); // in row style only the button blinks
    Frames(2, 0.25);                              // 1.55 s
    // The phase comes from the wall clock, not from the moment of starting, so this row is hidden
    // at once, before a frame has run.
    b.set_isBlinking(true);                       // started later, in the same phase: the whole tile
    EXPECT_FLOAT_EQ(1, b.item()->transparency());
    EXPECT_FLOAT_EQ(1, Button(b).transparency());
    // Steps of 250 ms from 1800 to 4550 ms, which cross the flips at 2, 3 and 4 seconds.
    for (int i = 0; i < 12; ++i) {
        Frames(1, 0.25);
        const long ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(clock.WallNow().time_since_epoch()).count();
        // Whole seconds decide: 2050 ms is second 2, even and shown; 3050 ms is second 3, odd and
        // hidden.
        const float expected = (ms / 1000) % 2 == 1 ? 1.0f : 0.0f;
        SCOPED_TRACE(ms);
        EXPECT_FLOAT_EQ(expected, Button(a).transparency());
        EXPECT_FLOAT_EQ(expected, b.item()->transparency());
    }
}

TEST_F(PulseRowTest, StoppingTheBlinkShowsTheElementAtOnce) {
    struct Case {
        const char* name;
        void (*stop)(kplGui3dTavRowPulseProController&);
        // A negative number stands for the disabled transparency, which is worked out from the
        // skin inside the loop.
        float button; // the button's transparency afterwards
    } cases[] = {
        {"blink off", [](kplGui3dTavRowPulseProController& r) { r.set_isBlinking(false); }, 0},
        {"hidden, then blinking set",
         [](kplGui3dTavRowPulseProController& r) {
             r.set_IsHide(true);
             r.set_isBlinking(true);
         },
         0},
        {"disabled, then blinking set",
         [](kplGui3dTavRowPulseProController& r) {
             r.set_IsDisable(true);
             // Blinking is already on, yet setting it again must weigh the conditions anew. This
             // second call is what ends the blink, as disabling alone leaves it running.
             r.set_isBlinking(true);
         },
         -1},
    };
    for (const Case& c : cases) {
        for (const EStyle style : {EStyle::RowStyle, EStyle::IconStyle}) {
            SCOPED_TRACE(std::string(c.name) + (style == EStyle::RowStyle ? ", row" : ", tile"));
            Restart();
            SetWallMs(600);
            auto& row = NewRow(style);
            row.set_isBlinking(true);
            Frames(1, 0.5); // 1.1 s: hidden
            // In row style only the button blinks, in tile style the whole item.
            kplIGui3dItem* target = style == EStyle::RowStyle ? &Button(row) : row.item();
            // The element has to be hidden at this point, or finding it shown after the stop would
            // prove nothing.
            ASSERT_FLOAT_EQ(1, target->transparency());
            c.stop(row);
            EXPECT_FALSE(row.item()->gameObject()->GetComponent<kplGui3dTavRowPulsePro>()->IsRoutineRunning("coBlink"));
            EXPECT_FLOAT_EQ(0, row.item()->transparency());
            const float button = c.button < 0 ? 1 - Skin().disableFactor() : c.button;
            EXPECT_NEAR(button, Button(row).transparency(), 1e-5);
            // Four half seconds lead from 1.1 s to 3.1 s, an odd second again, in which a tile
            // that still blinked would be hidden.
            Frames(4, 0.5);
            EXPECT_FLOAT_EQ(0, row.item()->transparency()); // and stays so
        }
    }
}

TEST_F(PulseRowTest, ReactivationRestartsTheBlinkOnlyWhileItsConditionsHold) {
    StartPanels();
    SetWallMs(0);
    auto& row = NewRow();
    auto* shell = row.item()->gameObject()->GetComponent<kplGui3dTavRowPulsePro>();
    engine::SceneObject* obj = row.item()->gameObject();
    row.set_isBlinking(true);
    ASSERT_TRUE(shell->IsRoutineRunning("coBlink"));
    // Deactivating stops the routine but leaves the blinking flag set, which is why activation can
    // start it again.
    obj->set_active(false);
    EXPECT_FALSE(shell->IsRoutineRunning("coBlink"));
    obj->set_active(true);
    EXPECT_TRUE(shell->IsRoutineRunning("coBlink"));

    row.set_IsDisable(true); // alone it does not stop the blink
    EXPECT_TRUE(shell->IsRoutineRunning("coBlink"));
    // Activation checks the conditions afresh, so the row disabled above does not resume its
    // blink.
    obj->set_active(false);
    obj->set_active(true);
    EXPECT_FALSE(shell->IsRoutineRunning("coBlink"));

    // blinking set while the row is inactive starts nothing; its activation does
    row.set_IsDisable(false);
    // The row is inactive before the setter runs, so no blink is running that could hide a wrong
    // start.
    obj->set_active(false);
    row.set_isBlinking(true);
    EXPECT_FALSE(shell->IsRoutineRunning("coBlink"));
    obj->set_active(true);
    EXPECT_TRUE(shell->IsRoutineRunning("coBlink"));
}
