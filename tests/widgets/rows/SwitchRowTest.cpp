// The switch row on a started GUI system with the real skin and the app's sizes: taps in
// each switch mode and in timer mode, SetValue and SetIcon, the hidden and disabled looks,
// DisableAllInteraction, and the blink in the odd seconds of a fake wall clock.
#include "tests/widgets/rows/CommandRowTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "widgets/rows/kplGui3dTavRowSwitchPro.h"

#include <chrono>
#include <string>

using namespace widgets_test;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

// Drives switch rows with scripted clicks and a settable wall clock, then reads back their value,
// picture, transparency and events. SetUp starts the panels and wraps two distinct textures as the
// off and on icons, which NewRow gives to each row it makes. Tap sends a click through the input
// script and runs the frames it needs, while StepTo moves the clock to a chosen point in the
// minute for the blink tests. Checks mostly look at the switch's own item, which is separate from
// the item of the whole row.
class SwitchRowTest : public CommandRowFixture<WidgetsTest> {
protected:
    void SetUp() override {
        CommandRowFixture::SetUp();
        StartPanels();
        m_off = Icon(m_offTexture);
        m_on = Icon(m_onTexture);
    }
    static IconModel Icon(std::shared_ptr<engine::Texture2D> texture) {
        IconModel icon;
        // Only the parameter is moved from. The fixture keeps its own pointer to the texture,
        // which the tests later compare with the one on the mesh.
        icon.set_Icon(std::move(texture));
        icon.set_IconTextureSize({1, 1, 0});
        icon.set_IconTextureColor({255, 255, 255, 255});
        return icon;
    }
    kplGui3dTavRowSwitchProController& NewRow(EStyle style = EStyle::RowStyle, float y = 0.5f) {
        // A list row is 1.0 wide and R high; a tile is a square with sides of 2 * R.
        const float R = RowH();
        const bool list = style == EStyle::RowStyle;
        auto& row = MakeRow<kplGui3dTavRowSwitchPro>("switch", list ? 1.0f : 2 * R, list ? R : 2 * R, style, -0.5f, y)
                        .controller();
        row.baseItemRow()->set_label("Hall light");
        row.SetIcon(m_off, m_on);
        row.Update();
        return row;
    }
    static kplIGui3dItem& Switch(kplGui3dTavRowSwitchProController& row) { return *row.component()->item(); }
    static std::shared_ptr<engine::Texture2D> Picture(kplGui3dTavRowSwitchProController& row) {
        return Switch(row).mesh()->texture();
    }
    void Tap(kplGui3dTavRowSwitchProController& row) {
        Frames(1);
        // The click is set for the frame after the current one. If the count is 11 here, it falls
        // in frame 12, and the three frames that follow carry the world past it, so a count of
        // zero events means the tap was really played.
        Script(std::to_string(static_cast<long>(world->time().frameCount) + 1) + " click " + Px(Switch(row)) + "\n");
        Frames(3);
    }
    // Steps the world (and both clocks) by tenths of a second up to `ms` past the minute.
    void StepTo(int ms) {
        // Only the time within the minute counts, and a target already reached adds no step. From
        // 500, a call with 1500 runs about ten frames. `ms` has to stay below 60000, because the
        // remainder never gets that high and the loop would not end.
        while (std::chrono::duration_cast<std::chrono::milliseconds>(clock.WallNow().time_since_epoch()).count() %
                   60000 <
               ms)
            Frames(1, 0.1);
    }

    IconModel m_off, m_on;

    // Two pictures told apart by identity.
    std::shared_ptr<engine::Texture2D> m_offTexture = std::make_shared<engine::Texture2D>(4, 4);
    std::shared_ptr<engine::Texture2D> m_onTexture = std::make_shared<engine::Texture2D>(4, 4);
};

} // namespace

TEST_F(SwitchRowTest, TapsFollowTheSwitchModeAndTimerModeOnlyRaisesTheComponentEvent) {
    struct Case {
        EGfxSwitchMode mode;
        bool timer, start, after;
        int values, components;
    };
    // The columns are mode, timer, start, expected value after one tap, and expected counts of the
    // two events. A tap in SendOnlyOn on a row that is already on leaves it on and still raises
    // one value event, so events count taps, not changes. In timer mode the value stays as it was
    // and only the component event comes.
    const Case cases[] = {
        {EGfxSwitchMode::Normal, false, false, true, 1, 0},
        {EGfxSwitchMode::Normal, false, true, false, 1, 0},
        {EGfxSwitchMode::SendOnlyOn, false, false, true, 1, 0},
        {EGfxSwitchMode::SendOnlyOn, false, true, true, 1, 0},
        {EGfxSwitchMode::SendOnlyOff, false, true, false, 1, 0},
        {EGfxSwitchMode::SendOnlyOff, false, false, false, 1, 0},
        {EGfxSwitchMode::Normal, true, false, false, 0, 1},
        {EGfxSwitchMode::SendOnlyOn, true, false, false, 0, 1},
        {EGfxSwitchMode::SendOnlyOff, true, true, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ToString(c.mode) << (c.timer ? " timer" : "") << " from " << c.start);
        auto& row = NewRow();
        int values = 0, components = 0;
        // The handlers hold references to the counters of this pass, so the row is destroyed
        // before the pass ends and they go out of scope.
        row.onValueChangeCallback() += [&](kplIGui3dTavRowSwitchProController* sender) {
            EXPECT_EQ(&row, sender);
            ++values;
        };
        row.onClickComponentCallback() += [&] { ++components; };
        row.set_switchMode(c.mode);
        // The handlers are attached already, so an event raised by SetValue itself would show up
        // as one too many in the counts below.
        row.SetValue(c.start);
        row.set_isTimerMode(c.timer);
        Tap(row);
        EXPECT_EQ(c.after, row.GetValue());
        EXPECT_EQ(c.after ? "1" : "0", row.GetValueAsString());
        EXPECT_EQ(c.after ? m_onTexture : m_offTexture, Picture(row));
        EXPECT_EQ(c.values, values);
        EXPECT_EQ(c.components, components);
        // a second tap in a plain Normal row goes back
        if (c.mode == EGfxSwitchMode::Normal && !c.timer) {
            Tap(row);
            EXPECT_EQ(c.start, row.GetValue());
            // The counter is not reset between the taps, so 2 is the total of both.
            EXPECT_EQ(2, values);
        }
        row.item()->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(SwitchRowTest, SetValueAndSetIconShowThePictureOfTheStateAndRaiseNothing) {
    auto& row = NewRow();
    // One counter serves both events, so zero rules out either of them, in timer mode as well.
    int events = 0;
    row.onValueChangeCallback() += [&](kplIGui3dTavRowSwitchProController*) { ++events; };
    row.onClickComponentCallback() += [&] { ++events; };
    EXPECT_EQ(m_offTexture, Picture(row));
    row.set_isTimerMode(true);
    row.SetValue(true);
    EXPECT_EQ(m_onTexture, Picture(row));
    EXPECT_EQ(0, events);

    // no on picture: the picture stays, the record is gone, a later state change to on
    // shows nothing new
    row.SetIcon(m_off, std::nullopt);
    EXPECT_EQ(m_onTexture, Picture(row));
    // Index 0 holds the off record and index 1 the on record. Both slots remain when a picture is
    // missing; the empty one just has no value.
    ASSERT_EQ(2u, row.GetIcons().size());
    EXPECT_TRUE(row.GetIcons()[0].has_value());
    EXPECT_FALSE(row.GetIcons()[1].has_value());
    row.SetValue(false);
    EXPECT_EQ(m_offTexture, Picture(row));
    row.SetValue(true);
    EXPECT_EQ(m_offTexture, Picture(row));
    EXPECT_EQ("", row.switchText()->text());
}

TEST_F(SwitchRowTest, HiddenAndDisabledRowsDrawTheSwitchByTheDisabledRuleAndTakeNoTaps) {
    auto& row = NewRow();
    const float factor = Skin().disableFactor();
    int values = 0;
    row.onValueChangeCallback() += [&](kplIGui3dTavRowSwitchProController*) { ++values; };

    row.set_IsDisable(true);
    // The row's own transparency t and the disable factor combine as 1 - (1 - t) * factor. With t
    // = 0 that is 1 - factor, and with t = 1 it is 1 whatever the factor, as checked below.
    EXPECT_FLOAT_EQ(1 - factor, Switch(row).transparency());
    EXPECT_FALSE(Switch(row).isInteractive());
    EXPECT_TRUE(row.baseItemRow()->IsDisable());
    row.item()->set_transparency(1);
    EXPECT_FLOAT_EQ(1, Switch(row).transparency());
    // The row is made opaque again before the tap, which leaves the disabled state as the reason
    // for the missing event.
    row.item()->set_transparency(0);
    Tap(row);
    EXPECT_EQ(0, values);
    row.set_IsDisable(false);
    EXPECT_FLOAT_EQ(0, Switch(row).transparency());

    row.set_IsHide(true);
    // Hiding is read from a flag on the mesh, not from the item's transparency as for a disabled
    // row.
    EXPECT_TRUE(Switch(row).mesh()->isTrasparent());
    Tap(row);
    EXPECT_EQ(0, values);
    row.set_IsHide(false);
    EXPECT_FALSE(Switch(row).mesh()->isTrasparent());
    Tap(row);
    // The same tap now counts, which shows that the earlier zeros came from the disabled and
    // hidden states and not from a click that missed.
    EXPECT_EQ(1, values);
}

TEST_F(SwitchRowTest, DisableAllInteractionOutlastsLayoutsAndIsDisable) {
    auto& row = NewRow();
    row.DisableAllInteraction(true);
    EXPECT_FALSE(Switch(row).isInteractive());
    EXPECT_FALSE(row.item()->isInteractive());
    // Enabling a row normally makes its switch take taps again. Here neither that, nor the layout
    // after the new screen size, nor an explicit Update may lift the block; only the call with
    // false does.
    row.set_IsDisable(true);
    row.set_IsDisable(false);
    engine::Screen::SetSize(1280, 720);
    Frames(2);
    row.Update();
    EXPECT_FALSE(Switch(row).isInteractive());
    EXPECT_FALSE(row.item()->isInteractive());
    row.DisableAllInteraction(false);
    EXPECT_TRUE(Switch(row).isInteractive());
    EXPECT_TRUE(row.item()->isInteractive());
}

TEST_F(SwitchRowTest, BlinkingRowsHideInTheSameOddSecondsOfTheWallClock) {
    for (EStyle style : {EStyle::RowStyle, EStyle::IconStyle}) {
        SCOPED_TRACE(ToString(style));
        // The first style leaves the clock at about 4500. StepTo cannot go back, so without this
        // reset its calls in the second pass would return at once.
        SetWallMs(0);
        auto& a = NewRow(style, 0.8f);
        auto& b = NewRow(style, 0.2f);
        // the element that blinks: the switch alone in row style, the whole tile else
        auto hidden = [style](kplGui3dTavRowSwitchProController& row) {
            // In row style each call also checks that the row itself stays opaque, so that only
            // the switch may vanish.
            if (style == EStyle::RowStyle) {
                EXPECT_FLOAT_EQ(0, row.item()->transparency());
                return Switch(row).transparency() == 1;
            }
            return row.item()->transparency() == 1;
        };
        StepTo(300);
        a.set_isBlinking(true);
        StepTo(500);
        EXPECT_FALSE(hidden(a));
        // 1500 ms lies in second 1, which is odd, so the element is hidden; 500 lay in second 0
        // and 2500 will lie in second 2, both shown.
        StepTo(1500);
        EXPECT_TRUE(hidden(a));
        EXPECT_FALSE(hidden(b));
        StepTo(1700);
        // This blink starts 1.4 s after the other one and in the middle of a hidden second. Both
        // rows must be hidden at 1800, so the phase comes from the wall clock and not from the
        // moment of the start.
        b.set_isBlinking(true);
        StepTo(1800);
        EXPECT_TRUE(hidden(a));
        EXPECT_TRUE(hidden(b));
        StepTo(2500);
        EXPECT_FALSE(hidden(a));
        EXPECT_FALSE(hidden(b));
        StepTo(3500);
        EXPECT_TRUE(hidden(a));
        EXPECT_TRUE(hidden(b));
        // off in a hidden phase: shown at once
        a.set_isBlinking(false);
        EXPECT_FALSE(hidden(a));
        EXPECT_FLOAT_EQ(0, a.item()->transparency());
        EXPECT_FLOAT_EQ(0, Switch(a).transparency());
        StepTo(4500);
        EXPECT_FALSE(hidden(a));
        EXPECT_FALSE(hidden(b));
        a.item()->gameObject()->Destroy();
        b.item()->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(SwitchRowTest, ABlinkSetWhileInactiveStartsWhenTheRowIsActiveAgain) {
    SetWallMs(0);
    auto& row = NewRow();
    engine::Component* component = row.commandRow().behaviour();
    engine::SceneObject* obj = row.item()->gameObject();
    obj->set_active(false);
    row.set_isBlinking(true);
    // An inactive object runs no routine, but the request is kept and the routine starts with the
    // activation below.
    EXPECT_FALSE(component->IsRoutineRunning("coBlink"));
    obj->set_active(true);
    EXPECT_TRUE(component->IsRoutineRunning("coBlink"));
    StepTo(1500);
    EXPECT_FLOAT_EQ(1, Switch(row).transparency());

    // a disabled or hidden row does not blink, also when activated again
    row.set_IsDisable(true);
    row.set_isBlinking(true);
    EXPECT_FALSE(component->IsRoutineRunning("coBlink"));
    // The clock still stands in odd second 1, where a blinking switch would read 1. The disabled
    // value shows that the blink no longer has a hand in it.
    EXPECT_FLOAT_EQ(1 - Skin().disableFactor(), Switch(row).transparency());
    // Activation started the waiting blink earlier in this test; for a disabled row the same step
    // must not.
    obj->set_active(false);
    obj->set_active(true);
    EXPECT_FALSE(component->IsRoutineRunning("coBlink"));
}
