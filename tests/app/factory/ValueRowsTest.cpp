// The tuner, slider and shutter rows made by the widget factory on a started GUI system
// with the real skin: values, rounding and ranges, taps, presses with the auto-repeat on
// the fake clock, the numeric pad opened from a row, the map strips on the overlay layer,
// the hidden and disabled looks, and rows destroyed while their pad is open.
#include "tests/app/factory/ValueRowsTestSupport.h"

#include "tests/support/testing/MonoFont.h"

#include "engine/text/TextMesh.h"

#include "engine/Transform.h"
#include "engine/render/Texture2D.h"
#include "services/vnFactory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "widgets/values/kplGui3dTavRowShutterPro.h"
#include "widgets/values/kplGui3dTavRowSliderProController.h"
#include "widgets/values/kplGui3dTavRowTunerProController.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

using namespace values_test;
using engine::Vector3;
using kpl::Stage::Gui::System;

namespace {

// These tests make tuner, slider and shutter rows through the widget factory and check what a user
// and the app would see. A creator makes one row, labels it and places it, either as a wide list
// row or as a square tile. A test then works the row through its setters, scripted taps and frames
// of the fake clock, and reads values, texts, sizes and event counts back. The reference a creator
// returns is good until the row's scene object is destroyed, so sizes and positions needed later
// are copied out first.
class ValueRowsBehaviourTest : public ValueRowsTest {
protected:
    // The range of 5 to 30, the step of 0.5 and the single digit are the base for the numbers
    // expected in the tuner tests. A test that needs another step or range sets it on the row
    // before its SetValue.
    kplGui3dTavRowTunerProController& NewTuner(EStyle style = EStyle::RowStyle) {
        // The unit is written as two literals because C is a hex digit: in one literal the
        // compiler would read it as part of the escape before it.
        auto* t = dynamic_cast<kplGui3dTavRowTunerProController*>(vnFactory::CreateTuner("tuner", 5, 30, 0.5f, 1,
                                                                                         "\xC2\xB0"
                                                                                         "C")
                                                                      .get());
        t->baseItemRow()->set_label("Living room");
        // The row height is read when the row is made, so a test that changes the scale factor has
        // to do so before calling a creator. A list row is 1 wide and R high; a tile is R by R.
        const float R = RowH();
        if (style == EStyle::RowStyle)
            Put(*t, style, -0.5f, 0.5f, 1, R);
        else
            Put(*t, style, -0.1f, 0.5f, R, R);
        return *t;
    }
    kplGui3dTavRowSliderProController& NewSlider(EStyle style = EStyle::RowStyle) {
        auto* s = dynamic_cast<kplGui3dTavRowSliderProController*>(vnFactory::CreateSlider("slider").get());
        s->baseItemRow()->set_label("Dimmer");
        const float R = RowH();
        if (style == EStyle::RowStyle)
            Put(*s, style, -0.5f, 0.5f, 1, R);
        else
            Put(*s, style, -0.1f, 0.5f, R, R);
        return *s;
    }
    kplGui3dTavRowShutterProController& NewShutter(EStyle style = EStyle::RowStyle) {
        auto* s = dynamic_cast<kplGui3dTavRowShutterProController*>(vnFactory::CreateShutter("shutter").get());
        s->baseItemRow()->set_label("Blind");
        const float R = RowH();
        if (style == EStyle::RowStyle)
            Put(*s, style, -0.5f, 0.5f, 1, R);
        else
            Put(*s, style, -0.1f, 0.5f, R, R);
        return *s;
    }
    static std::string ShownText(kplIGui3dTextProController* field) { return field->textValue(); }
};

} // namespace

// ---- tuner

TEST_F(ValueRowsBehaviourTest, TunerRoundsToTheStepClampsAndRaisesNothing) {
    // The fields are the row's settings, then the value handed in and the value expected back.
    struct Case {
        float min, max, step;
        int digits;
        double in, stored;
    };
    // With a step the value goes to the nearest multiple counted from zero, then into the range:
    // 21.3 / 0.5 = 42.6 gives 43 steps, 21.5, and -7 / 2 = -3.5 gives -4 steps, -8. With a step of
    // 0 the digits decide: 21.37 becomes 21.4, and 21.25, an exact tie, goes to the even 21.2. A
    // digit count of 99 does no harm beside a step, and -3 acts as no decimals.
    const Case cases[] = {
        {5, 30, 0.5f, 1, 21.3, 21.5}, {5, 30, 0.5f, 1, 21.2, 21.0},  {5, 30, 0.5f, 1, 40, 30},
        {-10, 10, 2, 0, 7, 8},        {-10, 10, 2, 0, -7, -8},       {5, 30, 0, 1, 21.37, 21.4},
        {5, 30, 0, 1, 21.25, 21.2},   {5, 30, 0.5f, 99, 21.3, 21.5}, {5, 30, 0, -3, 21.6, 22},
    };
    auto& row = NewTuner();
    int events = 0;
    row.onValueChangeCallback() += [&](kplIGui3dTavRowTunerProController*) { ++events; };
    // One row serves all the cases, so each case sets all four settings again before SetValue; a
    // setting left over from the case before would change the rounding.
    for (const Case& c : cases) {
        row.set_minValue(c.min);
        row.set_maxValue(c.max);
        row.set_increment(c.step);
        row.set_numberOfDigit(c.digits);
        row.SetValue(c.in);
        // The comparison is in double, so a result carrying the error of a float, such as 21.4f
        // widened, would fail.
        EXPECT_DOUBLE_EQ(row.GetValue(), c.stored) << c.in << " step " << c.step;
    }
    // The counter has run since before the first case, so this covers the four setters as well as
    // SetValue: values set by code must stay silent, or a server value would come back as a user's
    // change.
    EXPECT_EQ(events, 0);
}

TEST_F(ValueRowsBehaviourTest, TunerTextIsTheNumberAndUnitOrItsFormats) {
    auto& row = NewTuner();
    row.SetValue(21.5);
    EXPECT_EQ(ShownText(row.textValueField()), "21.5 \xC2\xB0"
                                               "C");
    // One digit is the most shown, not a fixed count: 21 reads "21", not "21.0".
    row.SetValue(21);
    EXPECT_EQ(ShownText(row.textValueField()), "21 \xC2\xB0"
                                               "C");
    // A format takes the place of the number and unit text, so the degree sign must be gone and
    // the format's own suffix present. The digits themselves are not checked here.
    vnTextFormat format;
    format.digits = 1;
    format.decimals = 2;
    format.divisor = 1;
    format.suffix = "kW";
    row.set_TextFormat({format});
    row.SetValue(21);
    EXPECT_EQ(ShownText(row.textValueField()).find("\xC2\xB0"), std::string::npos);
    EXPECT_NE(ShownText(row.textValueField()).find("kW"), std::string::npos);
}

TEST_F(ValueRowsBehaviourTest, TheExpandedStripShowsTheLocaleSeparator) {
    // The locale is set by a static call and belongs to all mesh texts, not to this row. It is set
    // before the row exists and changed again at the end, since the other tests expect a point in
    // their texts.
    kplGui3dMeshText::set_locale("it-IT");
    auto& row = NewTuner(EStyle::IconStyle);
    // Map style is what makes the tap below widen the tile to a strip.
    row.baseItemRow()->set_isMapStyle(true);
    row.SetValue(21.5);
    Tap(*row.textValueField()->item());
    EXPECT_EQ(row.item()->eVisualStyle(), EStyle::SummaryStyle);
    EXPECT_EQ(ShownText(row.textValueField()), "21,5 \xC2\xB0"
                                               "C");
    kplGui3dMeshText::set_locale("");
}

TEST_F(ValueRowsBehaviourTest, TunerRowLayoutPacksMinusValueAndPlusAtTheRightEnd) {
    // a row height of 1.5 on a 12 x 1.5 row, the label offset 0.25 of it
    vnUtility::set_scaleFactor(1);
    // The factor is the wanted height over the height at factor 1, which is why the factor is put
    // to 1 just before. If that height were 0.15, the factor would be 10.
    vnUtility::set_scaleFactor(1.5f / vnUtility::CalculateHeightRow(0));
    auto& row = NewTuner();
    std::unique_ptr<engine::Font> mono = tavtest::MonoFont();
    ASSERT_TRUE(mono) << "DejaVu Sans Mono (fonts-dejavu-core) is needed";
    auto* t = dynamic_cast<kplGui3dMeshText*>(row.textValue());
    // The text mesh gets a bare pointer and the font stays owned by this test, so the pointer has
    // to be taken out again before the test ends.
    t->textMesh()->set_font(mono.get());
    // Update() otherwise picks the size of the value text itself, and the widths expected below
    // rest on the size found here.
    row.set_forceTextValueFontSize(true);
    // "0000" measures 2 (and twice as many characters more than 3)
    t->set_fontSize(1);
    // Each round scales the size by the wanted width over the measured one: a width of 0.5 at size
    // 1 gives size 4. Further rounds take out what is left where the width does not follow the
    // size exactly.
    for (int i = 0; i < 6; ++i) {
        t->Update();
        t->set_fontSize(t->fontSize() * 2 / t->MeasureText("0000").x);
    }
    t->Update();
    ASSERT_NEAR(t->MeasureText("0000").x, 2, 1e-3);
    ASSERT_GT(t->MeasureText("00000000").x, 3);
    row.set_measurementUnit("");
    Put(row, EStyle::RowStyle, -6, 1, 12, 1.5f);

    // The text goes straight into the field, not through SetValue, so its width is known. At 2 it
    // lies between the button's 1.5 and the limit of 3, where the field takes the width of its
    // text.
    row.textValueField()->set_textValue("0000");
    row.Update();
    EXPECT_NEAR(row.buttonRight()->item()->size().x, 1.5f, 1e-4);
    EXPECT_NEAR(row.buttonRight()->item()->size().y, 1.5f, 1e-4);
    // as wide as its text (never below a button)
    const float measured = t->MeasureText("0000").x;
    EXPECT_NEAR(measured, 2, 0.1f);
    EXPECT_NEAR(row.textValueField()->item()->size().x, measured, 1e-4);

    // Eight characters measure more than 3, and the field stops at 3.
    row.textValueField()->set_textValue("00000000");
    row.Update();
    EXPECT_NEAR(row.textValueField()->item()->size().x, 3, 1e-4);
    // The parts are packed from the right end of the 12 wide row, positions being their left
    // edges: 12 - 1.5 = 10.5 for plus, 10.5 - 3 = 7.5 for the value, 7.5 - 1.5 = 6 for minus.
    for (auto [item, x] : {std::pair{row.buttonRight()->item(), 10.5f}, std::pair{row.textValueField()->item(), 7.5f},
                           std::pair{row.buttonLeft()->item(), 6.f}}) {
        EXPECT_NEAR(item->transform()->localPosition().x, x, 1e-4);
        EXPECT_NEAR(item->transform()->localPosition().y, 0, 1e-4);
    }
    // the label yields the room of the three parts
    const float offset = row.baseItemRow()->text()->offset().x;
    // The scale is the share of the row left to the label. With an offset of 0.375 the parts and
    // the offset take 6.375 of 12, which leaves about 0.47.
    EXPECT_NEAR(row.baseItemRow()->overflowScale().x, 1 - (offset + 1.5f + 3 + 1.5f) / 12, 1e-4);
    // The font is freed when the test returns, while the row lives on until later; without this
    // the text mesh would keep a pointer to a freed font.
    t->textMesh()->set_font(nullptr);
}

// The value reads beside its label: drawn at the label's size whatever it shows and however
// often the row lays itself out (sized on its field's last width it shrank to half the
// label's size), and smaller only where it would not fit its half of the row.
TEST_F(ValueRowsBehaviourTest, TunerValueIsDrawnAtItsLabelsSizeUnlessItHasNoRoom) {
    auto& row = NewTuner();
    kplIGui3dMeshText* value = row.textValue();
    const kplIGui3dMeshText* label = row.baseItemRow()->text();
    ASSERT_TRUE(value && label);
    // The short "5" between two longer texts shows whether the size depends on what the field held
    // before.
    for (double v : {20.0, 5.0, 30.0}) {
        SCOPED_TRACE(v);
        row.SetValue(v);
        // Several passes are needed because a size taken from the field's own last width would
        // shrink a little more on each of them.
        for (int pass = 0; pass < 3; ++pass) row.Update();
        EXPECT_NEAR(value->fontSize(), label->fontSize(), 1e-4f) << value->text();
    }
    // a text far too long for half the row is drawn smaller, inside the field
    row.textValueField()->set_textValue("21.5 \xC2\xB0"
                                        "C and a very long remark after it");
    row.Update();
    EXPECT_LT(value->fontSize(), label->fontSize());
    // MeasureText includes the scale of the transform and the field's size does not, so the
    // field's width is multiplied by it first. The last factor leaves room for float rounding.
    EXPECT_LE(value->MeasureText(value->text()).x,
              row.textValueField()->item()->size().x * std::fabs(value->transform()->lossyScale().x) * 1.001f);
}

TEST_F(ValueRowsBehaviourTest, TunerPressesStepAndRepeatOnTheClockAndEachReleaseRaisesOnce) {
    auto& row = NewTuner();
    row.SetValue(21);
    int events = 0;
    row.onValueChangeCallback() += [&](kplIGui3dTavRowTunerProController* sender) {
        EXPECT_EQ(sender, &row);
        ++events;
    };
    // The step comes with the press and the event with the release, so a short tap gives one of
    // each.
    Tap(*row.buttonRight()->item());
    EXPECT_DOUBLE_EQ(row.GetValue(), 21.5);
    EXPECT_EQ(events, 1);

    // held for 1.35 s: a step at once, then at 1.0, 1.1, 1.2 and 1.3 s
    row.SetValue(21);
    Frames(1);
    // Only the press is scripted; the release follows in a second script, so the value can be read
    // while the button is held.
    Script(At() + " mouse down 0 " + Px(*row.buttonRight()->item()) + "\n");
    Frames(1, 0.01);
    EXPECT_DOUBLE_EQ(row.GetValue(), 21.5);
    // With the frame before, this makes 0.96 s, just short of the first repeat at 1.0 s, so the
    // value still shows the first step alone.
    Frames(95, 0.01);
    EXPECT_DOUBLE_EQ(row.GetValue(), 21.5);
    // The hold is now 1.34 s and the four repeats are past: 21.5 + 4 * 0.5 = 23.5. Stopping
    // between 1.3 and 1.4 s keeps the count clear of a repeat on the edge.
    Frames(38, 0.01);
    Script(At() + " mouse up 0 " + Px(*row.buttonRight()->item()) + "\n");
    Frames(3, 0.01);
    EXPECT_DOUBLE_EQ(row.GetValue(), 23.5);
    // Five steps raised a single event: listeners hear of a held button once, at its release.
    EXPECT_EQ(events, 2);
    // Two more seconds would bring many further steps if the release had left the repeat running.
    Frames(40, 0.05);
    EXPECT_DOUBLE_EQ(row.GetValue(), 23.5);

    // at the bound the value stays and the release still raises the event
    row.SetValue(5);
    Tap(*row.buttonLeft()->item());
    EXPECT_DOUBLE_EQ(row.GetValue(), 5);
    EXPECT_EQ(events, 3);
}

TEST_F(ValueRowsBehaviourTest, TunerBothButtonsRunBothRoutinesAndEitherReleaseStopsBoth) {
    auto& row = NewTuner();
    row.SetValue(20);
    // The commands are given directly because the scripted mouse cannot hold two buttons at once.
    row.co_Manager(ECommandTuner::MouseDownPlus);
    row.co_Manager(ECommandTuner::MouseDownMinus);
    Frames(30, 0.05); // 1.5 s: both step, the value stands still
    EXPECT_DOUBLE_EQ(row.GetValue(), 20);
    // Plus is pressed again while it already runs, and then minus alone is released. The value can
    // stand at 20 two seconds later only if the release of minus ended the plus routine too.
    row.co_Manager(ECommandTuner::MouseDownPlus);
    row.co_Manager(ECommandTuner::MouseUpMinus);
    Frames(40, 0.05);
    EXPECT_DOUBLE_EQ(row.GetValue(), 20);
}

TEST_F(ValueRowsBehaviourTest, TunerPadOpensOnATapAndSavesRoundedWithOneEvent) {
    auto& row = NewTuner();
    // With the usual step of 0.5 the entry 22.34 would be stored as 22.5; a step of 0.1 lets the
    // rounding to 22.3 show.
    row.set_increment(0.1f);
    row.SetValue(21.5);
    int events = 0;
    row.onValueChangeCallback() += [&](kplIGui3dTavRowTunerProController*) { ++events; };
    Tap(*row.textValueField()->item());
    auto* pad = dynamic_cast<kplGui3dTavNumericPadProController*>(row.numericPad());
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->textValue(), "21.5");
    // a second tap while it is open does nothing
    kplIGui3dTavNumericPadProController* first = row.numericPad();
    // The callback is called without the pointer, so nothing lying over the field can take the
    // click.
    row.textValueField()->item()->selectionCallbacks()->onClickedCallback()({});
    EXPECT_EQ(row.numericPad(), first);
    // The pad opens with 21.5 in it, and the first key replaces that text instead of adding to it.
    for (const char* k : {"2", "2", ".", "3", "4"}) pad->onKey(k);
    pad->onSaveNumericPad()(pad);
    // 22.34 goes to 22.3. The step is the float 0.1f, which is not quite 0.1, yet the stored value
    // must equal 22.3 in double, so the float's error must not remain in it.
    EXPECT_DOUBLE_EQ(row.GetValue(), 22.3);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(row.numericPad(), nullptr);

    // closing raises nothing
    row.textValueField()->item()->selectionCallbacks()->onClickedCallback()({});
    ASSERT_NE(row.numericPad(), nullptr);
    row.numericPad()->onCloseNumericPad()(row.numericPad());
    EXPECT_EQ(row.numericPad(), nullptr);
    EXPECT_EQ(events, 1);
}

TEST_F(ValueRowsBehaviourTest, TunerMapTileWidensAroundItsCentreOnTheOverlayAndBack) {
    auto& row = NewTuner(EStyle::IconStyle);
    row.baseItemRow()->set_isMapStyle(true);
    row.SetValue(21);
    kplIGui3dItem& tile = *row.item();
    // Size and position are copied before the tap, as the tile itself changes.
    const Vector3 size = tile.size();
    const Vector3 pos = tile.transform()->position();
    Tap(*row.textValueField()->item());
    EXPECT_EQ(tile.eVisualStyle(), EStyle::SummaryStyle);
    EXPECT_EQ(tile.layer(), System::overlayLayerID());
    EXPECT_NEAR(tile.size().x, 4 * size.x, 1e-4);
    // A strip four tiles wide has its centre two tiles from its left edge, the tile half a tile,
    // so the left edge moves by 1.5 tiles to keep the centre in place.
    EXPECT_NEAR(tile.transform()->position().x, pos.x - 1.5f * size.x, 1e-4);
    EXPECT_NEAR(tile.transform()->position().z, pos.z - 0.1f, 1e-4);
    EXPECT_TRUE(row.buttonRight()->item()->isActive());

    // a tap on the overlay outside the strip shrinks it back
    TapAt({0.5f, -0.9f, 0});
    EXPECT_EQ(tile.eVisualStyle(), EStyle::IconStyle);
    EXPECT_EQ(tile.layer(), System::mainLayerID());
    EXPECT_NEAR(tile.size().x, size.x, 1e-4);
    EXPECT_NEAR(tile.transform()->position().x, pos.x, 1e-4);

    // a long press opens the pad
    LongPress(*row.textValueField()->item());
    EXPECT_NE(row.numericPad(), nullptr);
}

TEST_F(ValueRowsBehaviourTest, TunerInTimerModeTapsRaiseOnlyTheComponentEvent) {
    auto& row = NewTuner();
    row.SetValue(21);
    row.set_isTimerMode(true);
    int values = 0, components = 0;
    row.onValueChangeCallback() += [&](kplIGui3dTavRowTunerProController*) { ++values; };
    row.onClickComponentCallback() += [&] { ++components; };
    Tap(*row.buttonRight()->item());
    Tap(*row.textValueField()->item());
    EXPECT_DOUBLE_EQ(row.GetValue(), 21);
    EXPECT_EQ(values, 0);
    // Two parts were tapped but the component event came once, so a listener must not count on one
    // event per tap.
    EXPECT_EQ(components, 1);
    EXPECT_EQ(row.numericPad(), nullptr);
}

// ---- slider

TEST_F(ValueRowsBehaviourTest, SliderRangeStepAndValueText) {
    // The first checks fix the range of 0 to 1 without a step that a new slider starts with; the
    // row is made without setting them.
    auto& row = NewSlider();
    EXPECT_EQ(row.min(), 0);
    EXPECT_EQ(row.max(), 1);
    EXPECT_EQ(row.step(), 0);
    EXPECT_EQ(row.value(), 0);
    int events = 0;
    row.onValueChangeCallback() += [&](kplIGui3dTavRowSliderProController*) { ++events; };
    row.onSliderUpCallback() += [&](kplIGui3dTavRowSliderProController*) { ++events; };
    row.SetValue(2);
    EXPECT_EQ(row.value(), 1);
    row.set_max(100);
    row.set_step(10);
    // 44 / 10 = 4.4 goes to 4 steps, 40, and the tie 45 / 10 = 4.5 goes up to 50.
    row.SetValue(44);
    EXPECT_EQ(row.value(), 40);
    row.SetValue(45);
    EXPECT_EQ(row.value(), 50);
    EXPECT_EQ(events, 0);

    struct Text {
        int digits;
        float value;
        const char* text;
    };
    // The step has to go first, or 42.5 would be stored as 40 and the rounding of the text would
    // not be seen.
    row.set_step(0);
    // The text rounds ties to the even number, unlike the step: 42.5 reads 42 and 43.5 reads 44.
    // With one digit the float 0.3 reads 0.3, without its tail.
    for (const Text& c : {Text{0, 42.5f, "42%"}, Text{0, 43.5f, "44%"}, Text{1, 0.3f, "0.3%"}}) {
        row.set_digits(c.digits);
        row.set_suffix("%");
        row.SetValue(c.value);
        EXPECT_EQ(row.value_text(), c.text);
    }
}

TEST_F(ValueRowsBehaviourTest, SliderReleaseRaisesUpThenValueOnceAndTimerModeNothing) {
    auto& row = NewSlider();
    row.set_max(100);
    // The two callbacks write to one string, which shows their order as well as their number.
    std::string order;
    row.onSliderUpCallback() += [&](kplIGui3dTavRowSliderProController*) { order += "up "; };
    row.onValueChangeCallback() += [&](kplIGui3dTavRowSliderProController*) { order += "value "; };
    kplIGui3dItem& handle = *row.slider()->handler()->item();
    // The position is taken before the drag, since the handle moves and the later points are
    // counted from where it began.
    const Vector3 p = handle.bounds().center();
    Frames(1);
    // Two moves are scripted on separate frames, because the first may be used up by starting the
    // drag. The button stays down, so the check that follows sees a drag without events.
    Script(At() + " mouse down 0 " + Px(p) + "\n" + std::to_string(world->time().frameCount + 3) + " mouse move " +
           Px(Vector3{p.x + 0.1f, p.y, p.z}) + "\n" + std::to_string(world->time().frameCount + 5) + " mouse move " +
           Px(Vector3{p.x + 0.2f, p.y, p.z}) + "\n");
    Frames(5);
    EXPECT_EQ(order, "");
    Script(At() + " mouse up 0 " + Px(Vector3{p.x + 0.2f, p.y, p.z}) + "\n");
    Frames(3);
    EXPECT_EQ(order, "up value ");
    EXPECT_GT(row.value(), 0);

    // a tap on the handle without moving it raises both with the value unchanged
    const float before = row.value();
    Tap(handle);
    EXPECT_EQ(order, "up value up value ");
    EXPECT_EQ(row.value(), before);

    // In timer mode the same tap raises the component event in place of the two others.
    row.set_isTimerMode(true);
    int components = 0;
    row.onClickComponentCallback() += [&] { ++components; };
    Tap(handle);
    EXPECT_EQ(order, "up value up value ");
    EXPECT_EQ(components, 1);
}

TEST_F(ValueRowsBehaviourTest, SliderPadSaveClampsAndRaisesBothAlsoForTextThatIsNoNumber) {
    auto& row = NewSlider();
    row.set_max(100);
    row.SetValue(30);
    int ups = 0, values = 0;
    row.onSliderUpCallback() += [&](kplIGui3dTavRowSliderProController*) { ++ups; };
    row.onValueChangeCallback() += [&](kplIGui3dTavRowSliderProController*) { ++values; };
    LongPress(*row.slider()->handler()->item());
    auto* pad = dynamic_cast<kplGui3dTavNumericPadProController*>(row.numericPad());
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->textValue(), "30");
    // the release after the long press is a release of the handle
    ups = values = 0;
    // The typed 150 replaces the 30 shown, and the save brings it down to the maximum of 100.
    for (const char* k : {"1", "5", "0"}) pad->onKey(k);
    pad->onSaveNumericPad()(pad);
    EXPECT_EQ(row.value(), 100);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(values, 1);

    LongPress(*row.slider()->handler()->item());
    pad = dynamic_cast<kplGui3dTavNumericPadProController*>(row.numericPad());
    ASSERT_NE(pad, nullptr);
    // The release after the second long press has raised its events as well, so the counters are
    // set to a known 1 before the save.
    ups = values = 1;
    // C empties the entry and the sign alone is no number. The save then keeps the value at 100
    // but still raises both events.
    pad->onKey("C");
    pad->onMinus();
    pad->onSaveNumericPad()(pad);
    EXPECT_EQ(row.value(), 100);
    EXPECT_EQ(ups, 2);
    EXPECT_EQ(values, 2);
}

TEST_F(ValueRowsBehaviourTest, SliderRightToLeftCoversTheSameHalfFromItsRightEnd) {
    auto& row = NewSlider();
    const kplIGui3dItem& slider = *row.slider()->item();
    const engine::Bounds ltr = slider.bounds();
    // The slider is turned by 180 degrees about z, which would swing it out of its place, so its
    // origin has to move to the opposite corner. Equal bounds before and after show that it did.
    row.set_isRightToLeft(true);
    const engine::Bounds rtl = slider.bounds();
    EXPECT_NEAR(ltr.min().x, rtl.min().x, 1e-4);
    EXPECT_NEAR(ltr.max().x, rtl.max().x, 1e-4);
    EXPECT_NEAR(ltr.center().y, rtl.center().y, 1e-4);
    EXPECT_NEAR(slider.transform()->localEulerAngles().z, 180, 1e-3);
}

// A list row's slider takes the row's right half whatever its label; the label is
// shortened by its offset and the slider's width, and a name longer than that wraps.
TEST_F(ValueRowsBehaviourTest, SliderTakesTheRightHalfAndTheLabelTheRest) {
    auto& row = NewSlider();
    row.baseItemRow()->set_label("Terrace lights");
    row.Update();
    kplIGui3dMeshText& label = *row.baseItemRow()->text();
    const float O = label.offset().x;
    // The measured width is divided by the transform's scale to bring it into the row's own units,
    // the ones used for the offset and the row width.
    const float L = label.MeasureText("Terrace lights").x / std::fabs(label.transform()->lossyScale().x);
    struct Case {
        const char* what;
        float W;
        bool oneLine;
    };
    // The label has half the row less its offset. At 4 * (O + L) that is O + 2L, more than the
    // text's L; at 1.5 * (O + L) it is 0.75L - 0.25O, less than L, so the name must wrap.
    const Case cases[] = {
        {"room to spare", 4 * (O + L), true},
        {"too narrow: the label wraps", 1.5f * (O + L), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(row, EStyle::RowStyle, -0.5f, 0.5f, c.W, RowH());
        const kplIGui3dItem& slider = *row.slider()->item();
        EXPECT_NEAR(slider.size().x, c.W / 2, 1e-4f);
        EXPECT_NEAR(slider.transform()->localPosition().x, c.W / 2, 1e-4f) << "the right half";
        EXPECT_EQ(c.oneLine, label.OverflowText().find('\n') == std::string::npos) << label.OverflowText();
        EXPECT_NEAR(row.baseItemRow()->overflowScale().x, 1 - (O + c.W / 2) / c.W, 1e-4f);
        EXPECT_LE(label.textBounds().max().x, slider.bounds().min().x + 1e-4f) << "clear of the slider";
    }
}

TEST_F(ValueRowsBehaviourTest, SliderStripOpensThreeTilesWideAndAScreenChangeRestoresTheTile) {
    auto& row = NewSlider(EStyle::IconStyle);
    row.baseItemRow()->set_isMapStyle(true);
    kplIGui3dItem& tile = *row.item();
    const Vector3 size = tile.size();
    const Vector3 pos = tile.transform()->position();
    Tap(tile);
    EXPECT_TRUE(row.editMode());
    EXPECT_EQ(tile.eVisualStyle(), EStyle::SummaryStyle);
    EXPECT_EQ(tile.layer(), System::overlayLayerID());
    EXPECT_NEAR(tile.size().x, 3 * size.x, 1e-4);
    // Three tiles wide, the strip's left edge moves by one tile to keep the centre: 1.5 - 0.5 = 1.
    EXPECT_NEAR(tile.transform()->position().x, pos.x - size.x, 1e-4);
    EXPECT_NEAR(tile.transform()->position().z, pos.z - 0.1f, 1e-4);
    EXPECT_FALSE(row.sliderValue()->item()->isActive()) << "a map's strip is the slider alone";

    // The callback is called directly; the screen itself keeps its size. The strip has to close
    // because its place was worked out for the old screen, and the tile's depth must come back
    // with the rest.
    tile.onScreenChangedCallback()(1080, 1920);
    EXPECT_FALSE(row.editMode());
    EXPECT_EQ(tile.eVisualStyle(), EStyle::IconStyle);
    EXPECT_EQ(tile.layer(), System::mainLayerID());
    EXPECT_NEAR(tile.size().x, size.x, 1e-4);
    EXPECT_NEAR(tile.transform()->position().x, pos.x, 1e-4);
    EXPECT_NEAR(tile.transform()->position().z, pos.z, 1e-4);

    // timer mode: a tap on the tile raises the component event instead
    row.set_isTimerMode(true);
    int components = 0;
    row.onClickComponentCallback() += [&] { ++components; };
    Tap(tile);
    EXPECT_EQ(components, 1);
    EXPECT_EQ(tile.eVisualStyle(), EStyle::IconStyle);
}

// ---- shutter

TEST_F(ValueRowsBehaviourTest, ShutterValuesIconsAndRowLayout) {
    auto& row = NewShutter();
    // The factory's shutter starts at 1, the left arrow; 2 is the hand and 3 the right arrow.
    EXPECT_EQ(row.GetValue(), 1);
    // A value outside 1 to 3 is dropped, not brought to the nearest: 5 leaves the row at 1.
    row.SetValue(5);
    EXPECT_EQ(row.GetValue(), 1);
    EXPECT_TRUE(row.arrowLeft()->selected());

    IconModel left, hand, right;
    right.set_IconSelectedTextureColor({1, 2, 3, 255});
    // The state given with the icons picks the button drawn as selected and does not touch the
    // value. The value is still 1 here, yet the right arrow takes its selected colour, an odd one
    // chosen to be easily recognised.
    row.SetIcons(left, hand, right, EShutterState::right);
    EXPECT_EQ(row.GetValue(), 1);
    EXPECT_EQ(row.arrowRight()->item()->mesh()->color(), engine::Color(engine::Color32(1, 2, 3, 255)));

    const float R = RowH();
    // Three buttons of R fit within half of a row 10R wide. In 3R they are halved, so that
    // together they take 1.5R, half the row. The expected size below is written for these two
    // widths.
    for (float width : {10 * R, 3 * R}) {
        Put(row, EStyle::RowStyle, -0.5f, 0.5f, width, R);
        const float expected = width >= 6 * R ? R : R / 2;
        EXPECT_NEAR(row.hand()->item()->size().x, expected, 1e-4);
        EXPECT_NEAR(row.arrowRight()->item()->transform()->localPosition().x, width - expected, 1e-4);
    }
}

// The skin's one arrow points up: the left arrow (close) shows it turned down whenever
// its record is that cell; a project's own picture is not turned.
TEST_F(ValueRowsBehaviourTest, TheCloseArrowShowsTheSkinArrowTurnedDown) {
    auto& row = NewShutter();
    const engine::Vector4 cell = Skin().tavIcons()->Get("arrow");
    auto uv = [](kplIGui3dButtonProController* b) {
        const kplIGui3dMesh* m = b->item()->mesh();
        return engine::Vector4(m->textureSize().x, m->textureSize().y, m->textureOffset().x, m->textureOffset().y);
    };
    // The cell holds the size in x and y and the offset in z and w. To turn the picture the height
    // is negated and the offset moved by it: a height of 0.25 at offset 0.5 is then read from 0.75
    // down to 0.5.
    const engine::Vector4 down(cell.x, -cell.y, cell.z, cell.w + cell.y);

    IconModel arrow;
    arrow.set_Icon(Skin().tavIcons()->texture());
    arrow.set_IconSelected(Skin().tavIcons()->texture());
    arrow.set_IconTextureSize({cell.x, cell.y, 0});
    arrow.set_IconTextureOffset({cell.z, cell.w, 0});
    arrow.set_IconSelectedTextureSize({cell.x, cell.y, 0});
    arrow.set_IconSelectedTextureOffset({cell.z, cell.w, 0});
    // The two states make the left arrow once selected and once plain, and the turn must hold in
    // both looks.
    for (EShutterState state : {EShutterState::left, EShutterState::right}) {
        SCOPED_TRACE(static_cast<int>(state));
        row.SetIcons(arrow, IconModel{}, arrow, state);
        EXPECT_EQ(uv(row.arrowLeft()), down) << "selected and plain looks alike";
        EXPECT_EQ(uv(row.arrowRight()), cell);
    }

    // The copy keeps the cell's numbers and changes the texture alone, so the check shows that the
    // same numbers on another picture are not enough to turn it.
    IconModel own = arrow;
    own.set_Icon(std::make_shared<engine::Texture2D>(4, 4));
    own.set_IconSelected(own.Icon());
    row.SetIcons(own, IconModel{}, own, EShutterState::right);
    EXPECT_EQ(uv(row.arrowLeft()), cell) << "a project's picture is drawn as it is";
}

TEST_F(ValueRowsBehaviourTest, AShutterMadeWithoutTheFactoryIsUnknown) {
    // The object is built by hand, with its collider added before the row component, and no value
    // is set; the value of 1 seen on other shutters comes with the factory.
    auto* obj = engine::SceneObject::Create("bare");
    obj->transform().SetParent(System::transform(), false);
    obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
    auto& row = obj->AddComponent<kplGui3dTavRowShutterPro>()->controller();
    EXPECT_EQ(row.GetValue(), -1);
    EXPECT_EQ(row.GetValueAsEnum(), EShutterState::unknown);

    // as a tile the three share one square: without a value only the hand shows
    row.item()->set_eVisualStyle(EStyle::IconStyle);
    // The style was set directly on the item, so the row gets an Update() to lay its parts out
    // before they are read.
    row.Update();
    EXPECT_TRUE(row.hand()->item()->isActive());
    EXPECT_FALSE(row.arrowLeft()->item()->isActive());
    EXPECT_FALSE(row.arrowRight()->item()->isActive());
    EXPECT_FALSE(row.hand()->selected()) << "in its normal look";
}

TEST_F(ValueRowsBehaviourTest, ShutterIconStripOpensOnTheCurrentButtonAndClosesOnTheNextTap) {
    auto& row = NewShutter(EStyle::IconStyle);
    // The value is set before the tap because the closed tile shows just the button of the current
    // value, here the hand, and that is the part that can be tapped.
    row.SetValue(2);
    kplIGui3dItem& tile = *row.item();
    const Vector3 size = tile.size();
    EXPECT_TRUE(row.hand()->item()->isActive());
    EXPECT_FALSE(row.arrowLeft()->item()->isActive());
    EXPECT_FALSE(row.arrowRight()->item()->isActive());
    std::vector<int> values;
    row.onValueChangeCallback() += [&](kplIGui3dTavRowShutterProController* r) { values.push_back(r->GetValue()); };

    Tap(*row.hand()->item());
    EXPECT_EQ(tile.eVisualStyle(), EStyle::SummaryStyle);
    EXPECT_EQ(tile.layer(), System::overlayLayerID());
    EXPECT_NEAR(tile.size().x, 3 * size.x, 1e-4);
    // Opening the strip already raises an event, with the value unchanged; a listener has to
    // expect a 2 that changes nothing.
    EXPECT_EQ(values, std::vector<int>{2});

    // Choosing in the open strip does three things at once: it stores 3, raises the event and
    // shrinks the tile, which then shows the right arrow.
    Tap(*row.arrowRight()->item());
    EXPECT_EQ(tile.eVisualStyle(), EStyle::IconStyle);
    EXPECT_NEAR(tile.size().x, size.x, 1e-4);
    EXPECT_TRUE(row.arrowRight()->item()->isActive());
    EXPECT_FALSE(row.hand()->item()->isActive());
    EXPECT_EQ(values, (std::vector<int>{2, 3}));

    // a tap outside closes it without an event
    Tap(*row.arrowRight()->item());
    EXPECT_EQ(tile.eVisualStyle(), EStyle::SummaryStyle);
    // The tap that opened the strip has raised its own event, so the list is emptied here, before
    // the outside tap that must raise none.
    values.clear();
    TapAt({0.5f, -0.9f, 0});
    EXPECT_EQ(tile.eVisualStyle(), EStyle::IconStyle);
    EXPECT_TRUE(values.empty());

    // a server value while it is open closes it
    Tap(*row.arrowRight()->item());
    EXPECT_EQ(tile.eVisualStyle(), EStyle::SummaryStyle);
    row.SetValue(1);
    EXPECT_EQ(tile.eVisualStyle(), EStyle::IconStyle);
    EXPECT_FALSE(row.editMode());
}

// ---- hidden and disabled, the three rows

TEST_F(ValueRowsBehaviourTest, HiddenRowsTakeNoTapsAndDisabledPartsFollowTheFade) {
    // The three controllers are reached here through their common base, so each entry carries
    // functions that cast back to its own type for what the base is not used for.
    struct Row {
        const char* kind;
        std::function<kplIGui3dBaseController*()> make;
        // the part a user taps, and a counter of value events
        std::function<kplIGui3dItem*(kplIGui3dBaseController*)> part;
        std::function<void(kplIGui3dBaseController*, int&)> count;
        std::function<void(kplIGui3dBaseController*, bool)> hide, disable;
    };
    // The rows are made inside the functions, not with the table, so just one of them stands on
    // the screen at a time.
    const Row rows[] = {
        {"tuner", [&] { return &NewTuner(); },
         [](kplIGui3dBaseController* r) {
             return dynamic_cast<kplGui3dTavRowTunerProController*>(r)->buttonRight()->item();
         },
         [](kplIGui3dBaseController* r, int& n) {
             dynamic_cast<kplGui3dTavRowTunerProController*>(r)->onValueChangeCallback() +=
                 [&n](kplIGui3dTavRowTunerProController*) { ++n; };
         },
         [](kplIGui3dBaseController* r, bool v) { dynamic_cast<kplGui3dTavRowTunerProController*>(r)->set_IsHide(v); },
         [](kplIGui3dBaseController* r, bool v) {
             dynamic_cast<kplGui3dTavRowTunerProController*>(r)->set_IsDisable(v);
         }},
        {"slider", [&] { return &NewSlider(); },
         [](kplIGui3dBaseController* r) {
             return dynamic_cast<kplGui3dTavRowSliderProController*>(r)->slider()->handler()->item();
         },
         [](kplIGui3dBaseController* r, int& n) {
             dynamic_cast<kplGui3dTavRowSliderProController*>(r)->onValueChangeCallback() +=
                 [&n](kplIGui3dTavRowSliderProController*) { ++n; };
         },
         [](kplIGui3dBaseController* r, bool v) { dynamic_cast<kplGui3dTavRowSliderProController*>(r)->set_IsHide(v); },
         [](kplIGui3dBaseController* r, bool v) {
             dynamic_cast<kplGui3dTavRowSliderProController*>(r)->set_IsDisable(v);
         }},
        {"shutter", [&] { return &NewShutter(); },
         [](kplIGui3dBaseController* r) {
             return dynamic_cast<kplGui3dTavRowShutterProController*>(r)->hand()->item();
         },
         [](kplIGui3dBaseController* r, int& n) {
             dynamic_cast<kplGui3dTavRowShutterProController*>(r)->onValueChangeCallback() +=
                 [&n](kplIGui3dTavRowShutterProController*) { ++n; };
         },
         [](kplIGui3dBaseController* r, bool v) {
             dynamic_cast<kplGui3dTavRowShutterProController*>(r)->set_IsHide(v);
         },
         [](kplIGui3dBaseController* r, bool v) {
             dynamic_cast<kplGui3dTavRowShutterProController*>(r)->set_IsDisable(v);
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        kplIGui3dBaseController* row = r.make();
        int events = 0;
        r.count(row, events);
        kplIGui3dItem* part = r.part(row);

        r.hide(row, true);
        // A hidden part is see-through and deaf to the pointer; the tap on its place shows that no
        // event slips past that.
        EXPECT_FALSE(part->isInteractive());
        EXPECT_TRUE(part->mesh()->isTrasparent());
        Tap(*part);
        EXPECT_EQ(events, 0);
        r.hide(row, false);

        r.disable(row, true);
        EXPECT_FALSE(part->isInteractive());
        EXPECT_NEAR(part->transparency(), 0.5f, 1e-4);
        Tap(*part);
        EXPECT_EQ(events, 0);
        // A fade of the whole row must reach a disabled part too. The Update() that follows must
        // not pull it back to the disabled look's 0.5, or the part would flicker during a fade.
        row->item()->set_transparency(1);
        EXPECT_NEAR(part->transparency(), 1, 1e-4);
        row->Update();
        EXPECT_NEAR(part->transparency(), 1, 1e-4);
        // The fade is taken back before the row is enabled, so that it does not linger into the
        // last check.
        row->item()->set_transparency(0);
        r.disable(row, false);
        EXPECT_TRUE(part->isInteractive());
        // The rows share one place, so this one goes before the next is made, or it could take the
        // next one's taps. The frame lets the requested destruction happen.
        row->item()->gameObject()->Destroy();
        Frames(1);
    }
}

// ---- rows that go while their pad is open

TEST_F(ValueRowsBehaviourTest, ARowDestroyedWithItsPadOpenTakesThePadAlong) {
    // 0 is the tuner, whose pad opens on a tap, and 1 the slider, whose pad opens on a long press.
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        kplIGui3dBaseController* row = nullptr;
        kplIGui3dTavNumericPadProController* pad = nullptr;
        if (kind == 0) {
            auto& tuner = NewTuner();
            Tap(*tuner.textValueField()->item());
            pad = tuner.numericPad();
            row = &tuner;
        } else {
            auto& slider = NewSlider();
            LongPress(*slider.slider()->handler()->item());
            pad = slider.numericPad();
            row = &slider;
        }
        ASSERT_NE(pad, nullptr);
        // All that is needed of the pad is read while it lives. After the row is destroyed its
        // object's address is compared with those in the world but never followed.
        kplIGui3dItem* padItem = pad->item();
        const Vector3 keyAt = padItem->bounds().center();
        engine::SceneObject* padObject = padItem->gameObject();
        row->item()->gameObject()->Destroy();
        Frames(2);
        for (engine::SceneObject* o : world->objects()) EXPECT_NE(o, padObject);
        // a tap where the pad was reaches nothing freed
        TapAt(keyAt);
    }
}
