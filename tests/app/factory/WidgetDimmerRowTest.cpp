// The widget-dimmer row made by the widget factory on a started GUI system with the real
// skin: taps on the switch by switch mode and timer mode, the layout of a list row and its
// name's share, the intensity text against the slider, the handle's release and the
// numeric pad, the map tile's strip (closed by a tap outside and by any layout), the
// disabled and switched-off interaction, and a row destroyed with its pad open; the hidden
// and disabled looks of both this row and the chronothermostat row.
#include "tests/app/factory/ValueRowsTestSupport.h"

#include "services/vnFactory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "widgets/values/kplGui3dTavRowChronothermostatProController.h"
#include "widgets/values/kplGui3dTavRowWidgetDimmerProController.h"

#include <functional>
#include <string>
#include <vector>

using namespace values_test;
using engine::Vector3;
using kpl::Stage::Gui::System;

namespace {

class WidgetDimmerRowTest : public ValueRowsTest {
protected:
    // Rows are centred on x = 0 with their top at 0.5: a list row is 1.1 wide and two row heights
    // high, any other style a square of one row height. The maximum is 100, so slider values in
    // the tests read as percentages.
    kplGui3dTavRowWidgetDimmerProController& NewRow(EStyle style = EStyle::RowStyle) {
        auto* row =
            dynamic_cast<kplGui3dTavRowWidgetDimmerProController*>(vnFactory::CreateRowWidgetDimmer("dimmer").get());
        row->baseItemRow()->set_label("Hall");
        // The first picture is for off and the second for on, so Shown() gives 10 or 200 according
        // to the state displayed.
        row->SetIcon(Icon(10), Icon(200));
        row->set_max(100);
        const float R = RowH();
        if (style == EStyle::RowStyle)
            Put(*row, style, -0.55f, 0.5f, 1.1f, 2 * R);
        else
            Put(*row, style, -R / 2, 0.5f, R, R);
        return *row;
    }
    // A record whose normal look is tinted (g, g, g): the switch's mesh colour tells the
    // picture it shows.
    static IconModel Icon(std::uint8_t g) {
        IconModel icon;
        icon.set_IconTextureColor({g, g, g, 255});
        return icon;
    }
    // The tints are grey, so one channel is enough. The mesh colour is turned back into bytes to
    // compare with the number given to Icon().
    static std::uint8_t Shown(const kplGui3dTavRowWidgetDimmerProController& row) {
        return engine::Color32(row.switchButton()->item()->mesh()->color()).g;
    }
    static std::string Text(const kplGui3dTavRowWidgetDimmerProController& row) { return row.textValue()->textValue(); }
};

} // namespace

TEST_F(WidgetDimmerRowTest, TapsSetTheSwitchByItsModeAndTimerModeRaisesOnlyTheComponentEvent) {
    struct Case {
        const char* what;
        EGfxSwitchMode mode;
        bool timer;
        bool before;
        bool after;
        int switchEvents;
        int componentEvents;
    };
    // Normal flips the state, SendOnlyOn ends in on and SendOnlyOff in off, and the switch event
    // comes even where the state does not change. In timer mode the state stays and the component
    // event replaces the switch event.
    const Case cases[] = {
        {"Normal from off", EGfxSwitchMode::Normal, false, false, true, 1, 0},
        {"Normal from on", EGfxSwitchMode::Normal, false, true, false, 1, 0},
        {"SendOnlyOn while on", EGfxSwitchMode::SendOnlyOn, false, true, true, 1, 0},
        {"SendOnlyOff while off", EGfxSwitchMode::SendOnlyOff, false, false, false, 1, 0},
        {"SendOnlyOff while on", EGfxSwitchMode::SendOnlyOff, false, true, false, 1, 0},
        {"a mode outside 0..2", static_cast<EGfxSwitchMode>(7), false, true, true, 1, 0},
        {"timer mode", EGfxSwitchMode::Normal, true, false, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& row = NewRow();
        // Mode and state are set before the listeners are attached, so the counters below start
        // from the tap alone.
        row.set_switchMode(c.mode);
        row.SetSwitchValue(c.before);
        row.set_isTimerMode(c.timer);
        int switches = 0, components = 0;
        // Starts at the opposite of the expected state, so the check further down passes only if
        // the listener really ran and read the new value.
        bool seen = !c.after;
        row.onSwitchValueChangeCallback() += [&](kplIGui3dTavRowWidgetDimmerProController* sender) {
            ++switches;
            seen = sender->GetSwitchValue();
        };
        row.onClickComponentCallback() += [&] { ++components; };
        Tap(*row.switchButton()->item());
        EXPECT_EQ(c.after, row.GetSwitchValue());
        EXPECT_EQ(c.switchEvents, switches);
        EXPECT_EQ(c.componentEvents, components);
        // In timer mode no switch event comes and seen keeps its starting value, so there is
        // nothing to compare.
        if (switches) {
            EXPECT_EQ(c.after, seen) << "the listener reads the new state";
        }
        EXPECT_EQ(c.after ? 200 : 10, Shown(row)) << "the picture of the state, never the pressed look";
        EXPECT_EQ(c.after, row.switchButton()->selected());
        // NewRow puts its list rows in the same place. Without removing this one, the next case's
        // tap would meet two rows lying on top of each other.
        row.item()->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(WidgetDimmerRowTest, ARowTenRowsWideHasItsSliderSwitchAndTextInTheRightHalf) {
    auto& row = NewRow();
    const float R = RowH();
    // At ten row heights R wide, the right half starts at 5R. The slider fills it on the upper
    // line; on the lower line the text takes 5R to 9R and the switch 9R to 10R.
    Put(row, EStyle::RowStyle, -0.5f, 0.9f, 10 * R, 2 * R);
    struct Part {
        const char* name;
        const kplIGui3dItem* item;
        Vector3 size, at;
    };
    const Part parts[] = {
        {"slider", row.slider()->item(), {5 * R, 0.9f * R, 0}, {5 * R, 0, -0.002f}},
        {"switch", row.switchButton()->item(), {R, R, 0}, {9 * R, -R, -0.001f}},
        {"text", row.textValue()->item(), {4 * R, R, 0}, {5 * R, -R, -0.001f}},
    };
    for (const Part& p : parts) {
        SCOPED_TRACE(p.name);
        EXPECT_TRUE(p.item->isActive());
        EXPECT_NEAR(p.size.x, p.item->size().x, 1e-4f);
        EXPECT_NEAR(p.size.y, p.item->size().y, 1e-4f);
        const Vector3 at = p.item->transform()->localPosition();
        EXPECT_NEAR(p.at.x, at.x, 1e-4f);
        EXPECT_NEAR(p.at.y, at.y, 1e-4f);
        // The depth offsets are just 0.001 and 0.002, so they get a tighter tolerance than the
        // sizes and positions.
        EXPECT_NEAR(p.at.z, at.z, 1e-5f);
    }
    EXPECT_EQ("_switch", row.switchButton()->item()->name());
    EXPECT_EQ("oSlider", row.slider()->item()->name());
    EXPECT_EQ("_textValue", row.textValue()->item()->name());
}

// The slider keeps the right half of the upper line whatever the name; the name stands on
// the row's middle, where the base row puts it, shortened by its offset and the widths of
// the intensity and the switch: a long name wraps within its share.
TEST_F(WidgetDimmerRowTest, TheSliderKeepsItsHalfAndTheLabelIsShortenedByTheLowerLine) {
    auto& row = NewRow();
    const float R = RowH();
    row.set_suffix(" %");
    row.SetSliderValue(60);
    kplGui3dTavRowProController& base = *row.baseItemRow();
    const kplIGui3dItem& slider = *row.slider()->item();
    struct Case {
        const char* name;
        float width;
        bool oneLine;
    };
    // The same row is used for both cases: the short name has room at ten row heights, while the
    // long one at four has to wrap.
    const Case cases[] = {
        {"Hall", 10 * R, true},
        {"Upstairs landing dimmer by the stairs", 4 * R, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        base.set_label(c.name);
        Put(row, EStyle::RowStyle, -0.5f, 0.9f, c.width, 2 * R);
        const engine::Bounds box = row.item()->bounds();
        const engine::Bounds label = base.text()->textBounds();
        // An empty label box would make the position checks below meaningless, so the test stops
        // here if nothing was laid out.
        ASSERT_GT(label.size().y, 0);
        EXPECT_NEAR(slider.size().x, c.width / 2, 1e-4f);
        EXPECT_NEAR(slider.transform()->localPosition().x, c.width / 2, 1e-4f);
        EXPECT_NEAR(label.center().y, box.center().y, 0.05f * R) << "on the row's middle";
        const float O = base.text()->offset().x;
        const float text = row.textValue()->item()->size().x, sw = row.switchButton()->item()->size().x;
        // The name's share is what remains of the width after its own offset, the intensity and
        // the switch. At 10R the text takes 4R and the switch R, which leaves 0.5 less the
        // offset's part of the width.
        EXPECT_NEAR(base.overflowScale().x, 1 - (text + O + sw) / c.width, 1e-4f);
        EXPECT_LE(label.max().x, slider.bounds().min().x + 1e-4f) << "clear of the slider";
        // A line break in the overflow text is the sign that the name was wrapped.
        EXPECT_EQ(c.oneLine, base.text()->OverflowText().find('\n') == std::string::npos)
            << base.text()->OverflowText();
    }
}

TEST_F(WidgetDimmerRowTest, TheTextShowsWhatTheOwnerWritesAndTheSliderTheValueItCanHold) {
    auto& row = NewRow();
    int sliders = 0, switches = 0;
    row.onSliderValueChangeCallback() += [&](kplIGui3dTavRowWidgetDimmerProController*) { ++sliders; };
    row.onSwitchValueChangeCallback() += [&](kplIGui3dTavRowWidgetDimmerProController*) { ++switches; };
    // 120 lies beyond the maximum of 100: the text repeats what the owner wrote, while the slider
    // and both getters give the clamped 100.
    row.SetSliderValue(120);
    EXPECT_EQ("120", Text(row));
    EXPECT_EQ(100, row.GetSliderValue());
    EXPECT_EQ(100, row.sliderValue());
    struct Digits {
        int digits;
        float value;
        const char* text;
    };
    // With no decimals the tie 42.5 goes to the even 42. A digit count of -3 acts like 0, so 7.6
    // becomes 8, and a count of 40 still shows 0.25 without trailing zeros.
    for (const Digits& d :
         {Digits{0, 42.5f, "42 %"}, Digits{1, 0.3f, "0.3 %"}, Digits{-3, 7.6f, "8 %"}, Digits{40, 0.25f, "0.25 %"}}) {
        row.set_digits(d.digits);
        row.set_suffix(" %");
        row.SetSliderValue(d.value);
        EXPECT_EQ(d.text, Text(row)) << d.digits;
    }
    EXPECT_EQ(0, sliders) << "the owner's writes raise nothing";

    // a drag raises the slider event once, on the release, and leaves the text alone
    row.set_digits(0);
    row.set_suffix("");
    row.SetSliderValue(10);
    const Vector3 p = row.slider()->handler()->item()->bounds().center();
    Frames(1);
    // The button goes down in the next frame and the pointer moves in the third and fifth, 0.2 in
    // all. The five frames run below end with the button still held, so the count of 0 covers the
    // whole drag.
    Script(At() + " mouse down 0 " + Px(p) + "\n" + std::to_string(world->time().frameCount + 3) + " mouse move " +
           Px(Vector3{p.x + 0.1f, p.y, p.z}) + "\n" + std::to_string(world->time().frameCount + 5) + " mouse move " +
           Px(Vector3{p.x + 0.2f, p.y, p.z}) + "\n");
    Frames(5);
    EXPECT_EQ(0, sliders);
    Script(At() + " mouse up 0 " + Px(Vector3{p.x + 0.2f, p.y, p.z}) + "\n");
    Frames(3);
    EXPECT_EQ(1, sliders);
    EXPECT_GT(row.GetSliderValue(), 10);
    // The drag moved the slider but the text still shows 10: the text changes when the owner calls
    // SetSliderValue, not when the user drags.
    EXPECT_EQ("10", Text(row));
    EXPECT_EQ(0, switches);

    // timer mode: a release raises nothing
    row.set_isTimerMode(true);
    // Tapping the handle also ends in a release, which outside timer mode would raise the slider
    // event. The count staying at 1 shows it is held back.
    Tap(*row.slider()->handler()->item());
    EXPECT_EQ(1, sliders);
}

TEST_F(WidgetDimmerRowTest, ALongPressOnTheHandleOpensThePadWhoseSaveRaisesOnlyTheSliderEvent) {
    auto& row = NewRow();
    row.set_digits(1);
    row.SetSliderValue(33.36f);
    int sliders = 0, switches = 0;
    row.onSliderValueChangeCallback() += [&](kplIGui3dTavRowWidgetDimmerProController*) { ++sliders; };
    row.onSwitchValueChangeCallback() += [&](kplIGui3dTavRowWidgetDimmerProController*) { ++switches; };
    LongPress(*row.slider()->handler()->item());
    auto* pad = dynamic_cast<kplGui3dTavNumericPadProController*>(row.numericPad());
    ASSERT_NE(nullptr, pad);
    EXPECT_EQ("33.4", pad->textValue()) << "the value rounded to the row's digits";
    EXPECT_EQ(kplGui3dTavValueRow::kNumericPadName, pad->item()->name());
    sliders = 0; // the release after the long press is a release of the handle
    // The first key replaces the value the pad opened with, so 6 and 5 give 65 and are not
    // appended to 33.4.
    for (const char* k : {"6", "5"}) pad->onKey(k);
    pad->onSaveNumericPad()(pad);
    Frames(1);
    // Checked one frame after saving, when the row no longer reports a pad.
    EXPECT_EQ(nullptr, row.numericPad());
    EXPECT_EQ(65, row.GetSliderValue());
    EXPECT_EQ(1, sliders);
    EXPECT_EQ(0, switches);
    EXPECT_EQ("33.4", Text(row)) << "the text waits for the owner";

    // text that is no number: the slider stays, the event comes all the same
    LongPress(*row.slider()->handler()->item());
    pad = dynamic_cast<kplGui3dTavNumericPadProController*>(row.numericPad());
    ASSERT_NE(nullptr, pad);
    // The release that ended the long press may have counted as a slider event, so the counter is
    // reset before the save is tried.
    sliders = 0;
    pad->onKey("C");
    pad->onMinus();
    pad->onSaveNumericPad()(pad);
    EXPECT_EQ(65, row.GetSliderValue());
    EXPECT_EQ(1, sliders);

    // a long press on a map tile's switch opens no pad
    auto& tile = NewRow(EStyle::IconStyle);
    LongPress(*tile.switchButton()->item());
    EXPECT_EQ(nullptr, tile.numericPad());
}

TEST_F(WidgetDimmerRowTest, TheMapTilesStripOpensOnALongPressAndAnyLayoutRestoresTheTile) {
    auto& row = NewRow(EStyle::IconStyle);
    // The strip belongs to map tiles. Without this flag a long press does nothing, as the end of
    // the test shows.
    row.baseItemRow()->set_isMapStyle(true);
    kplIGui3dItem& tile = *row.item();
    // Size and position are copied before the first long press, because the strip changes both on
    // the same item and the checks need the tile's own values.
    const Vector3 size = tile.size();
    const Vector3 pos = tile.transform()->position();
    int switches = 0;
    row.onSwitchValueChangeCallback() += [&](kplIGui3dTavRowWidgetDimmerProController*) { ++switches; };

    // the switch covers the tile; a tap switches
    EXPECT_NEAR(size.x, row.switchButton()->item()->size().x, 1e-5f);
    EXPECT_FALSE(row.slider()->item()->isActive());
    EXPECT_FALSE(row.textValue()->item()->isActive());
    Tap(*row.switchButton()->item());
    EXPECT_TRUE(row.GetSwitchValue());
    EXPECT_EQ(1, switches);

    // The strip is three tiles wide and starts one tile further left, so it runs from x - s to x +
    // 2s and stays centred on the tile, which covers x to x + s.
    const auto expectStrip = [&] {
        EXPECT_TRUE(row.editMode());
        EXPECT_EQ(EStyle::SummaryStyle, tile.eVisualStyle());
        EXPECT_EQ(System::overlayLayerID(), tile.layer());
        EXPECT_NEAR(3 * size.x, tile.size().x, 1e-4f);
        EXPECT_NEAR(pos.x - size.x, tile.transform()->position().x, 1e-4f);
        EXPECT_NEAR(pos.z - 0.1f, tile.transform()->position().z, 1e-4f);
        EXPECT_FALSE(row.switchButton()->item()->isActive());
        EXPECT_TRUE(row.slider()->item()->isActive());
        EXPECT_TRUE(row.textValue()->item()->isActive());
    };
    // Closing must undo all that opening changed on the item: style, layer, size and position. A
    // layer left on the overlay or a leftover depth offset would keep the tile in front of the
    // map.
    const auto expectTile = [&] {
        EXPECT_FALSE(row.editMode());
        EXPECT_EQ(EStyle::IconStyle, tile.eVisualStyle());
        EXPECT_EQ(System::mainLayerID(), tile.layer());
        EXPECT_NEAR(size.x, tile.size().x, 1e-4f);
        EXPECT_NEAR(pos.x, tile.transform()->position().x, 1e-4f);
        EXPECT_NEAR(pos.y, tile.transform()->position().y, 1e-4f);
        EXPECT_NEAR(pos.z, tile.transform()->position().z, 1e-4f);
        EXPECT_TRUE(row.switchButton()->item()->isActive());
        EXPECT_FALSE(row.slider()->item()->isActive());
    };
    LongPress(*row.switchButton()->item());
    {
        SCOPED_TRACE("opened");
        expectStrip();
    }
    EXPECT_EQ(1, switches) << "a long press is no tap";
    TapAt({0.5f, -0.9f, 0});
    {
        SCOPED_TRACE("a tap outside");
        expectTile();
    }
    LongPress(*row.switchButton()->item());
    // A layout asked for while the strip is open must first bring the tile back; otherwise the
    // strip's width and position would be taken for the tile's own.
    row.Update();
    {
        SCOPED_TRACE("a layout while open");
        expectTile();
    }
    LongPress(*row.switchButton()->item());
    // The callback is invoked by hand with the screen size the tests already use, so being
    // notified is enough to close the strip, even without a different size.
    tile.onScreenChangedCallback()(1080, 1920);
    {
        SCOPED_TRACE("a screen change while open");
        expectTile();
    }

    // timer mode: a long press raises the component event instead; off a map nothing
    row.set_isTimerMode(true);
    int components = 0;
    row.onClickComponentCallback() += [&] { ++components; };
    // In timer mode the long press on the same map tile is reported as a component event and the
    // strip stays shut.
    LongPress(*row.switchButton()->item());
    EXPECT_EQ(1, components);
    EXPECT_FALSE(row.editMode());
    // Both flags are turned off, which leaves a plain tile outside a map. The component count
    // staying at 1 shows that the press raises nothing there.
    row.baseItemRow()->set_isMapStyle(false);
    row.set_isTimerMode(false);
    LongPress(*row.switchButton()->item());
    EXPECT_FALSE(row.editMode());
    EXPECT_EQ(1, components);
}

TEST_F(WidgetDimmerRowTest, DisablingDimsSwitchAndTextFadesTheFillAndStopsEveryPart) {
    auto& row = NewRow();
    int events = 0;
    row.onSwitchValueChangeCallback() += [&](kplIGui3dTavRowWidgetDimmerProController*) { ++events; };
    row.onSliderValueChangeCallback() += [&](kplIGui3dTavRowWidgetDimmerProController*) { ++events; };
    kplIGui3dItem* sw = row.switchButton()->item();
    kplIGui3dItem* slider = row.slider()->item();
    kplIGui3dItem* handle = row.slider()->handler()->item();
    kplIGui3dItem* text = row.textValue()->item();

    row.set_IsDisable(true);
    // Transparency and colour alpha run in opposite directions: 0 transparency is fully drawn,
    // while the fill is fully drawn at alpha 1. Both stand at 0.5 when disabled, and they return
    // to 0 and 1.
    EXPECT_NEAR(0.5f, sw->transparency(), 1e-5f);
    EXPECT_NEAR(0.5f, text->transparency(), 1e-5f);
    EXPECT_NEAR(0.5f, row.slider()->filledAreaColor().a, 1e-5f);
    for (const kplIGui3dItem* part : {sw, slider, handle}) EXPECT_FALSE(part->isInteractive());
    Tap(*sw);
    Tap(*handle);
    EXPECT_EQ(0, events);
    row.set_IsDisable(false);
    EXPECT_NEAR(0, sw->transparency(), 1e-5f);
    EXPECT_NEAR(1, row.slider()->filledAreaColor().a, 1e-5f);
    for (const kplIGui3dItem* part : {sw, slider, handle}) EXPECT_TRUE(part->isInteractive());

    // switched off from outside: the next layouts keep it so
    row.DisableAllInteraction(true);
    row.Update();
    for (const kplIGui3dItem* part : {sw, slider, handle, row.item()}) EXPECT_FALSE(part->isInteractive());
    Tap(*sw);
    EXPECT_EQ(0, events);
    row.DisableAllInteraction(false);
    row.Update();
    for (const kplIGui3dItem* part : {sw, slider, handle, row.item()}) EXPECT_TRUE(part->isInteractive());
    // The same tap that was ignored twice now counts once, which shows that the earlier zeros came
    // from the block and not from a tap that missed.
    Tap(*sw);
    EXPECT_EQ(1, events);
}

TEST_F(WidgetDimmerRowTest, ARowDestroyedWithItsPadOpenTakesThePadAlong) {
    auto& row = NewRow();
    LongPress(*row.slider()->handler()->item());
    kplIGui3dTavNumericPadProController* pad = row.numericPad();
    ASSERT_NE(nullptr, pad);
    // The place and the object's address are taken while the pad exists, since the pad must not be
    // asked for them after the row is destroyed.
    const Vector3 keyAt = pad->item()->bounds().center();
    engine::SceneObject* padObject = pad->item()->gameObject();
    row.item()->gameObject()->Destroy();
    Frames(2);
    // Compares addresses without reading through padObject, which no longer points to a live
    // object.
    for (engine::SceneObject* o : world->objects()) EXPECT_NE(o, padObject);
    // Nothing is checked after this tap; it has to run through without reaching handlers of the
    // pad that is gone.
    TapAt(keyAt);
}

// ---- hidden and disabled, the widget-dimmer and the chronothermostat rows

TEST_F(WidgetDimmerRowTest, HiddenRowsTakeNoTapOnAnyPartAndDisabledPartsFollowTheFade) {
    struct Row {
        const char* kind;
        kplIGui3dBaseController* row;
        // the parts a user taps, those that show the disabled transparency, and those that
        // keep their own look when disabled but are not drawn either when hidden
        std::vector<kplIGui3dItem*> taps, dimmed, undrawn;
        // The setters are called on the concrete row classes, so each row supplies its own pair of
        // functions and the loop below can treat both rows alike.
        std::function<void(bool)> hide, disable;
    };
    // One counter serves all callbacks of both rows. It has to stay at 0 to the end, so an event
    // from either row fails the test.
    int events = 0;
    auto& dimmer = NewRow();
    dimmer.onSwitchValueChangeCallback() += [&](kplIGui3dTavRowWidgetDimmerProController*) { ++events; };
    dimmer.onSliderValueChangeCallback() += [&](kplIGui3dTavRowWidgetDimmerProController*) { ++events; };
    auto* chrono =
        dynamic_cast<kplGui3dTavRowChronothermostatProController*>(vnFactory::CreateChronotermostatRow("chrono").get());
    // Placed lower on the screen than the dimmer row, so that both can exist together and be
    // tapped separately.
    Put(*chrono, EStyle::RowStyle, -0.55f, -0.2f, 1.1f, RowH());
    chrono->onValueChangeCallback() += [&](kplIGui3dTavRowChronothermostatProController*) { ++events; };
    chrono->onChronothermostatPopUpClick() += [&](kplIGui3dTavRowChronothermostatProController*) { ++events; };
    const Row rows[] = {
        {"widget dimmer",
         &dimmer,
         {dimmer.switchButton()->item(), dimmer.slider()->handler()->item()},
         {dimmer.switchButton()->item(), dimmer.textValue()->item()},
         {dimmer.slider()->item(), dimmer.slider()->handler()->item()},
         [&](bool v) { dimmer.set_IsHide(v); },
         [&](bool v) { dimmer.set_IsDisable(v); }},
        {"chronothermostat",
         chrono,
         {chrono->switchButton()->item(), chrono->chronothermostatButton()->item()},
         {chrono->switchButton()->item(), chrono->chronothermostatButton()->item()},
         {},
         [&](bool v) { chrono->set_IsHide(v); },
         [&](bool v) { chrono->set_IsDisable(v); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        r.hide(true);
        // A hidden part still has bounds, so the tap lands exactly where it would be drawn and
        // must go unanswered.
        for (kplIGui3dItem* part : r.taps) {
            EXPECT_FALSE(part->isInteractive());
            Tap(*part);
        }
        for (kplIGui3dItem* part : r.dimmed) EXPECT_NEAR(1, part->transparency(), 1e-5f) << "not drawn";
        for (kplIGui3dItem* part : r.undrawn) EXPECT_NEAR(1, part->transparency(), 1e-5f) << "not drawn";
        r.row->Update();
        // A layout sets the parts up again, and the slider and its handle must not reappear while
        // the row is hidden.
        for (kplIGui3dItem* part : r.undrawn) EXPECT_NEAR(1, part->transparency(), 1e-5f) << "after a layout";
        EXPECT_EQ(0, events);
        r.hide(false);
        for (kplIGui3dItem* part : r.undrawn) EXPECT_NEAR(0, part->transparency(), 1e-5f) << "drawn again";

        r.disable(true);
        for (kplIGui3dItem* part : r.taps) {
            EXPECT_FALSE(part->isInteractive());
            Tap(*part);
        }
        EXPECT_EQ(0, events);
        // These parts show half transparency when disabled, but that is not a fixed value: it has
        // to give way to the row's own fade, as the next steps check.
        for (kplIGui3dItem* part : r.dimmed) EXPECT_NEAR(0.5f, part->transparency(), 1e-5f);
        // a faded-out row stays faded out, also after a layout
        r.row->item()->set_transparency(1);
        // The row's transparency of 1 reaches the parts at once. Were the disabled 0.5 written
        // over it, here or in the layout that follows, parts of an invisible row would show.
        for (kplIGui3dItem* part : r.dimmed) EXPECT_NEAR(1, part->transparency(), 1e-5f);
        r.row->Update();
        for (kplIGui3dItem* part : r.dimmed) EXPECT_NEAR(1, part->transparency(), 1e-5f);
        // The fade is taken back and the row enabled again, after which the parts must accept
        // input; otherwise the row would stay dead after being disabled once.
        r.row->item()->set_transparency(0);
        r.disable(false);
        for (kplIGui3dItem* part : r.taps) EXPECT_TRUE(part->isInteractive());
    }
}
