// The colour picker panel made by the widget factory (CreateColor) on a started GUI
// system with the real skin: its defaults, the ring's size and margin by the panel's
// shape, the handle's place by hue and saturation and on a drag, the colour setters and
// their events, taps on the handle in both colour models, the brightness slider, and the
// presets' taps, long presses and setters.
#include "tests/app/factory/ValueRowsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "services/vnFactory.h"
#include "toolkit/core/HSBColor.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplContrast.h"
#include "toolkit/core/kplGui3dMeshColorCircle.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/panels/kplGui3dKeyFace.h"
#include "widgets/entry/kplGui3dTavRGBProController.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace values_test;
using engine::Color;
using engine::Color32;
using engine::Vector3;

namespace {

// Builds a picker panel through the factory, acts on it through its setters or scripted pointer
// input, and checks the resulting geometry, stored colours and callback order. The tests share one
// recipe: lay out a panel, bring it to a known colour, attach the recorder, act, then read the
// picker and the record. Attaching or resetting the recorder after the preparation matters,
// because setting a new colour itself raises a change. Expected sizes are derived from the ring's
// measured side S, so a new ring proportion has to be changed mainly in the test of the panel's
// shape.
class ColorPickerTest : public ValueRowsTest {
protected:
    // The factory's picker at the size of a pop-up's content (the app area less a row).
    kplGui3dTavRGBProController& NewPicker(float W = 2.f * 1080 / 1920, float H = 2 - 0.2f) {
        auto* picker = dynamic_cast<kplGui3dTavRGBProController*>(vnFactory::CreateColor("picker").get());
        kplIGui3dItem* item = picker->item();
        item->set_size({W, H, 0});
        // An item's position is its top left corner, with y pointing up. This centres the panel
        // across and puts its top at 1; at the default height of 1.8 it reaches down to -0.8.
        item->transform()->set_position({-W / 2, 1, 0});
        // The layout follows the size only in Update, so the tests would otherwise measure the
        // ring and handle of the factory's own size. The default 1.125 x 1.8 panel has a ratio of
        // 1.6 and so gets the tall layout.
        picker->Update();
        return *picker;
    }
    // What the picker reports, in order: "change", "up", "click <id>", "save <id>", each
    // with its colour.
    struct Seen {
        // Runs parallel to colors: entry i of one belongs to entry i of the other, so each
        // listener must push to both.
        std::vector<std::string> events;
        std::vector<Color> colors;
    };
    // The listeners keep a reference to the record, so it must live as long as the picker can
    // raise events. Assigning an empty record to it clears the history and leaves the listeners
    // attached.
    static void Listen(kplIGui3dTavRGBProController& picker, Seen& seen) {
        picker.onColorChangeCallback() += [&seen](kplIGui3dTavRGBProController*, Color c) {
            seen.events.push_back("change");
            seen.colors.push_back(c);
        };
        picker.onMouseUpCallback() += [&seen](kplIGui3dTavRGBProController*, Color c) {
            seen.events.push_back("up");
            seen.colors.push_back(c);
        };
        picker.onColorPresetClickCallback() += [&seen](kplIGui3dTavRGBProController*, int id, Color c) {
            seen.events.push_back("click " + std::to_string(id));
            seen.colors.push_back(c);
        };
        picker.onColorPresetChangeCallback() += [&seen](kplIGui3dTavRGBProController*, int id, Color c) {
            seen.events.push_back("save " + std::to_string(id));
            seen.colors.push_back(c);
        };
    }
    // The handle's centre relative to the ring's centre, in the panel's units.
    static engine::Vector2 HandleFromCentre(const kplGui3dTavRGBProController& picker) {
        // Subtracting the offset, which is the handle's local position when it sits in the middle,
        // leaves (0, 0) for the centre. A negative y means below it.
        const kplIGui3dItem& handle = *picker.colorHandler()->item();
        const Vector3 p = handle.transform()->localPosition() - picker.colorHandlerOffset();
        return {p.x, p.y};
    }
    static float RingSide(const kplGui3dTavRGBProController& picker) { return picker.colorMesh()->size().x; }
    // Uses the picker's own tolerance for colours that went through float conversions; the tests
    // compare with EXPECT_EQ where the exact value must survive.
    static bool Near(const Color& a, const Color& b) { return kplGui3dTavRGBProController::Equal(a, b); }
};

} // namespace

TEST_F(ColorPickerTest, TheFactorysPickerHasTheDefaultPresetsInOrderNamedByTheirIdsAndIsGrey) {
    // Made directly and not with NewPicker, which would overwrite the factory's size before it can
    // be checked.
    auto* picker = dynamic_cast<kplGui3dTavRGBProController*>(vnFactory::CreateColor("colours").get());
    ASSERT_NE(nullptr, picker);
    EXPECT_EQ("colours", picker->item()->name());
    EXPECT_NEAR(vnScreen::AppWidth(), picker->item()->size().x, 1e-5f);
    EXPECT_NEAR(vnScreen::AppHeight(), picker->item()->size().y, 1e-5f);
    EXPECT_EQ(Color(0, 0, 0, 0), picker->item()->mesh()->color()) << "a clear background";
    EXPECT_TRUE(Near(Color(0.5f, 0.5f, 0.5f, 1), picker->color()));
    const Color32 expected[] = {{0, 255, 115, 255}, {0, 254, 252, 255}, {248, 3, 81, 255},  {255, 127, 0, 255},
                                {255, 204, 0, 255}, {255, 0, 68, 255},  {127, 0, 255, 255}, {1, 11, 255, 255},
                                {0, 151, 254, 255}, {0, 150, 255, 255}, {0, 255, 208, 255}, {28, 255, 0, 255}};
    for (int id = 0; id < 12; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(expected[id], picker->preset(id));
        EXPECT_EQ(Color(expected[id]), picker->GetPresetButton(id)->item()->mesh()->color());
        // the name a scripted user finds it by
        EXPECT_EQ("_preset" + std::to_string(id), picker->GetPresetButton(id)->item()->name());
    }
    // These two neighbours differ by a single step in green and in blue, so they are easily taken
    // for a duplicate; both must stay.
    EXPECT_NE(picker->preset(8), picker->preset(9));
    // The first id past the end and the one before the start: both give null, not a neighbouring
    // button.
    EXPECT_EQ(nullptr, picker->GetPresetButton(12));
    EXPECT_EQ(nullptr, picker->GetPresetButton(-1));
    EXPECT_EQ(512, picker->colorMesh()->steps());
    EXPECT_FLOAT_EQ(0.2f, picker->colorMesh()->thickness()) << "the ring's track a fifth of its radius";
}

TEST_F(ColorPickerTest, TheRingIsSizedByThePanelsShape) {
    struct Case {
        float W, H;
        float ring, margin;
    };
    // less than 1.52 times as high as wide: 0.5225 of the smaller side, no margin; at least
    // that: 0.95 of the width, 0.05 of the width from the top
    const Case cases[] = {
        {1, 1.4f, 0.5225f, 0}, {1, 1, 0.5225f, 0}, {2, 1, 0.5225f, 0}, {1, 1.6f, 0.95f, 0.05f}, {1, 2, 0.95f, 0.05f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.W) + " x " + std::to_string(c.H));
        auto& picker = NewPicker(c.W, c.H);
        // In the tall cases the smaller side is the width, so one formula serves both layouts. For
        // 2 x 1, D is 1, S is 0.5225 and the ring starts at x = (2 - 0.5225) / 2 = 0.73875.
        const float D = std::min(c.W, c.H);
        const float S = RingSide(picker);
        EXPECT_NEAR(c.ring * D, S, 1e-4f);
        EXPECT_NEAR(c.ring * D, picker.colorMesh()->size().y, 1e-4f);
        const Vector3 at = picker.colorMesh()->transform()->localPosition();
        EXPECT_NEAR((c.W - S) / 2, at.x, 1e-4f);
        EXPECT_NEAR(-c.margin * D, at.y, 1e-4f);
        EXPECT_NEAR(S / 4, picker.colorHandler()->item()->size().x, 1e-4f);
        // The handle is S/4 wide, so a centre at 3S/8 puts its outer edge at 3S/8 + S/8 = S/2,
        // exactly the edge of the ring's square.
        EXPECT_NEAR(3 * S / 8, picker.handleRadius(), 1e-4f);
        picker.item()->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(ColorPickerTest, TheHandleLiesByHueAndSaturationAndADragStopsOnTheRing) {
    auto& picker = NewPicker(1, 1);
    // On this panel S is 0.5225, so r is about 0.196.
    const float r = 3 * RingSide(picker) / 8;
    struct Case {
        float h, s;
        float x, y;
    };
    // Hue runs clockwise from the right: 0 is right, 0.25 below, 0.5 left. Saturation scales the
    // distance, so hue 0.5 at saturation 0.5 lies at -0.5r. The case with saturation 0 must stay
    // last, since it leaves the handle in the centre, where the drag below starts.
    for (const Case& c : {Case{0.25f, 1, 0, -1}, Case{0, 1, 1, 0}, Case{0.5f, 0.5f, -0.5f, 0}, Case{0.25f, 0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.h) + " " + std::to_string(c.s));
        picker.SetHSB(c.h, c.s, 1);
        const engine::Vector2 p = HandleFromCentre(picker);
        EXPECT_NEAR(c.x * r, p.x, 1e-4f);
        EXPECT_NEAR(c.y * r, p.y, 1e-4f);
    }

    // a scripted drag far to the left of the ring
    Seen seen;
    Listen(picker, seen);
    kplIGui3dItem& handle = *picker.colorHandler()->item();
    const Vector3 from = handle.bounds().center();
    Frames(1);
    // The first move of 0.05 stays inside the circle, the second of 0.5 goes well past r. Going
    // straight left from the centre should therefore end at hue 0.5 with the distance cut to r and
    // the saturation to 1.
    Script(At() + " mouse down 0 " + Px(from) + "\n" + std::to_string(world->time().frameCount + 2) + " mouse move " +
           Px(from + Vector3{-0.05f, 0, 0}) + "\n" + std::to_string(world->time().frameCount + 3) + " mouse move " +
           Px(from + Vector3{-0.5f, 0, 0}) + "\n" + std::to_string(world->time().frameCount + 4) + " mouse up 0 " +
           Px(from + Vector3{-0.5f, 0, 0}) + "\n");
    // Enough frames to pass the last scripted step, the release.
    Frames(6);
    const engine::Vector2 p = HandleFromCentre(picker);
    EXPECT_NEAR(r, std::hypot(p.x, p.y), 1e-3f) << "on the circle of radius 3S/8";
    EXPECT_LT(p.x, 0);
    EXPECT_NEAR(1, picker.saturation(), 1e-5f);
    EXPECT_NEAR(0.5f, picker.hue(), 0.01f);
    ASSERT_FALSE(seen.events.empty());
    // Only the first and last events are fixed, so the test does not depend on how many changes
    // the moves raise.
    EXPECT_EQ("change", seen.events.front());
    EXPECT_EQ("up", seen.events.back()) << "a drag is no tap: one release, no white";
    EXPECT_TRUE(Near(picker.color(), seen.colors.back()));
    EXPECT_TRUE(Near(HSBColor(picker.hue(), 1, 1, 1).ToColor(), handle.mesh()->color()));
}

TEST_F(ColorPickerTest, SettingTheColourRaisesAChangeOnlyForANewColourAndKeepsItOpaque) {
    auto& picker = NewPicker();
    Seen seen;
    Listen(picker, seen);
    picker.SetColor(Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_TRUE(seen.events.empty()) << "the current colour";
    picker.SetColor(Color(0.5f, 0.5f, 0.5f + 1e-6f, 1));
    EXPECT_TRUE(seen.events.empty()) << "equal within 1e-5";
    // The alpha of 0 is replaced by 1 both in the stored colour and in the one reported.
    picker.SetColor(Color(1, 0, 0, 0));
    EXPECT_EQ(Color(1, 0, 0, 1), picker.color());
    ASSERT_EQ(1u, seen.events.size());
    EXPECT_EQ(Color(1, 0, 0, 1), seen.colors[0]);
    EXPECT_FLOAT_EQ(0, picker.hue());
    EXPECT_FLOAT_EQ(1, picker.saturation());
    EXPECT_FLOAT_EQ(1, picker.brightness());

    // SetHSB stores the values clamped and reports their colour
    seen = {};
    // Hue is clamped, not wrapped: 2 becomes 1, not 0. Saturation -1 becomes 0, which gives the
    // grey 0.5 whatever the hue is.
    picker.SetHSB(2, -1, 0.5f);
    EXPECT_FLOAT_EQ(1, picker.hue());
    EXPECT_FLOAT_EQ(0, picker.saturation());
    EXPECT_FLOAT_EQ(0.5f, picker.brightness());
    EXPECT_TRUE(Near(Color(0.5f, 0.5f, 0.5f, 1), picker.color()));
    ASSERT_EQ(1u, seen.events.size());
    EXPECT_TRUE(Near(picker.color(), seen.colors[0]));
    // The comparison is with the clamped values, so giving them back literally is no change and
    // the count stays at one.
    picker.SetHSB(1, 0, 0.5f);
    EXPECT_EQ(1u, seen.events.size()) << "the stored triple";
}

TEST_F(ColorPickerTest, ATapOnTheHandleReleasesThenGivesWhiteInHSBAndOnlyReleasesInHSL) {
    for (bool hsl : {false, true}) {
        SCOPED_TRACE(hsl ? "HSL" : "HSB");
        auto& picker = NewPicker();
        picker.set_useHsl(hsl);
        // Set before the recorder is attached, so that only the tap's own events are counted.
        picker.SetColor(Color(0, 0, 1, 1));
        Seen seen;
        Listen(picker, seen);
        Tap(*picker.colorHandler()->item());
        if (!hsl) {
            // The first release carries the blue that was there, the second the white that the tap
            // sets. White arrives without a "change", so a listener to changes alone does not hear
            // of it.
            ASSERT_EQ((std::vector<std::string>{"up", "up"}), seen.events);
            EXPECT_TRUE(Near(Color(0, 0, 1, 1), seen.colors[0]));
            EXPECT_TRUE(Near(Color::white(), seen.colors[1]));
            EXPECT_EQ(Color::white(), picker.color());
            // White has saturation 0, which puts the handle at distance 0.
            const engine::Vector2 p = HandleFromCentre(picker);
            EXPECT_NEAR(0, std::hypot(p.x, p.y), 1e-5f) << "back in the centre";
        } else {
            EXPECT_EQ(std::vector<std::string>{"up"}, seen.events);
            EXPECT_EQ(Color(0, 0, 1, 1), picker.color());
        }
        // Removes this panel and runs a frame before the next colour model gets a fresh one.
        picker.item()->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(ColorPickerTest, TheBrightnessSliderShowsWithBrightnessAndMovesThePresetsDown) {
    auto& picker = NewPicker(1, 1);
    const float S = RingSide(picker);
    kplIGui3dItem& slider = *picker.brightnessHandler()->item();
    kplIGui3dItem& grid = *picker.presetsHandler()->item();
    // the swatches start at the separator and fill the rest of the panel
    EXPECT_FALSE(slider.isActive());
    // With S = 0.5225 the separator lies at -0.6225, which leaves the swatches 0.3775 of the
    // panel's height of 1.
    EXPECT_NEAR(-(S + 0.1f), picker.linesPoints()[0].y, 1e-4f) << "0.1 below the ring's square";
    EXPECT_NEAR(-(S + 0.1f), grid.transform()->localPosition().y, 1e-4f);
    EXPECT_NEAR(1 - (S + 0.1f), grid.size().y, 1e-4f);
    EXPECT_NEAR(1, grid.size().x, 1e-4f);

    // The setter only records the wish; the slider appears and the swatches move in the next
    // Update.
    picker.set_withBrightness(true);
    EXPECT_FALSE(slider.isActive()) << "from the next layout";
    picker.Update();
    EXPECT_TRUE(slider.isActive());
    EXPECT_NEAR(-S, slider.transform()->localPosition().y, 1e-4f);
    EXPECT_NEAR(0, slider.transform()->localPosition().x, 1e-4f);
    EXPECT_NEAR(1, slider.size().x, 1e-4f) << "the panel's width";
    EXPECT_NEAR(S / 4, slider.size().y, 1e-4f);
    // The slider's height replaces the gap of 0.1: 0.5225 + 0.130625 puts the separator at
    // -0.653125.
    EXPECT_NEAR(-(S + S / 4), picker.linesPoints()[0].y, 1e-4f);
    EXPECT_NEAR(-(S + S / 4), grid.transform()->localPosition().y, 1e-4f);

    Seen seen;
    Listen(picker, seen);
    // Takes percent, while the slider's value runs in fractions: 50 gives 0.5. It moves the slider
    // silently.
    picker.SetBrightness(50);
    EXPECT_NEAR(0.5f, picker.brightnessHandler()->value(), 1e-5f);
    EXPECT_TRUE(seen.events.empty());

    // a release of the slider reports the colour at the slider's brightness; the colour
    // itself stays
    picker.SetColor(Color(1, 0, 0, 1));
    // Drops the change raised by setting red, so only the release is left to compare.
    seen = {};
    picker.brightnessHandler()->SetValue(0.25f);
    // Calls the slider handle's release callback directly, which stands for a pointer release
    // without any scripted input.
    picker.brightnessHandler()->handler()->onUpCallback()(picker.brightnessHandler()->handler());
    ASSERT_EQ(std::vector<std::string>{"up"}, seen.events);
    EXPECT_TRUE(Near(Color(0.25f, 0, 0, 1), seen.colors[0]));
    EXPECT_EQ(Color(1, 0, 0, 1), picker.color());

    // in HSL mode it sets the lightness of the picker's record itself
    picker.set_useHsl(true);
    // The test keeps its own pointer to the record, so it can see below that the picker writes
    // into this very object and not into a copy.
    auto record = std::make_shared<HSLColor>(0.5, 1, 0.5);
    picker.SetColor(record);
    EXPECT_EQ(record, picker.hslColor());
    EXPECT_NEAR(0.5f, picker.brightnessHandler()->value(), 1e-5f);
    picker.brightnessHandler()->SetValue(0.75f);
    picker.brightnessHandler()->handler()->onUpCallback()(picker.brightnessHandler()->handler());
    // The lightness went from 0.5 to 0.75 in place, so whoever else holds the record sees the new
    // value too. This differs from the HSB case above, where the stored colour stayed as it was.
    EXPECT_NEAR(0.75, record->L(), 1e-6);
    EXPECT_EQ(Color(HSLColor::HSLToColor32(*record)), seen.colors.back());
}

TEST_F(ColorPickerTest, PresetsTakeTheirColourOnATapStoreTheCurrentOneOnALongPressAndIgnoreBadIds) {
    auto& picker = NewPicker();
    Seen seen;
    Listen(picker, seen);
    Tap(*picker.GetPresetButton(3)->item());
    // The change comes before the click, so a click listener already finds the picker at the new
    // colour.
    ASSERT_EQ((std::vector<std::string>{"change", "click 3"}), seen.events);
    const Color orange(Color32(255, 127, 0, 255));
    EXPECT_TRUE(Near(orange, picker.color()));
    EXPECT_TRUE(Near(orange, seen.colors[1]));
    seen = {};
    // The picker already has this orange, so the second tap reports the click alone.
    Tap(*picker.GetPresetButton(3)->item());
    EXPECT_EQ(std::vector<std::string>{"click 3"}, seen.events) << "no change when the colour stays";
    EXPECT_EQ(orange, picker.GetPresetButton(3)->item()->mesh()->color()) << "the preset's colour after the press";

    // a long press stores the current colour, opaque
    picker.SetColor(Color(0.2f, 0.4f, 0.6f, 0.5f));
    seen = {};
    LongPress(*picker.GetPresetButton(5)->item());
    // A long press raises no click as well, and storing leaves the picker's colour alone, so there
    // is no change either.
    ASSERT_EQ(std::vector<std::string>{"save 5"}, seen.events);
    // The preset holds bytes, here 51, 102, 153 and 255; the alpha of 0.5 became 1 when the colour
    // was set.
    const Color32 stored(Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(stored, picker.preset(5));
    EXPECT_EQ(Color(stored), seen.colors[0]);
    EXPECT_EQ(Color(stored), picker.GetPresetButton(5)->item()->mesh()->color());

    // ids outside 0..11 change nothing and nothing raises
    seen = {};
    // Taken now rather than compared with the defaults, because preset 5 has just been
    // overwritten.
    std::vector<Color32> before;
    for (int id = 0; id < 12; ++id) before.push_back(picker.preset(id));
    picker.SetPresetColor(12, Color(1, 1, 1, 1));
    picker.SetPresetColor(-1, Color(1, 1, 1, 1));
    // The overload that takes a record has to check the id as well.
    picker.SetPresetColor(12, std::make_shared<HSLColor>(0, 0, 1));
    for (int id = 0; id < 12; ++id) EXPECT_EQ(before[static_cast<std::size_t>(id)], picker.preset(id));
    // A valid id does take effect, so the empty record below covers a successful set and not just
    // the ignored ones.
    picker.SetPresetColor(0, Color(0, 0, 0, 1));
    EXPECT_EQ(Color32(0, 0, 0, 255), picker.preset(0));
    EXPECT_TRUE(seen.events.empty()) << "setting a preset raises nothing";
}

TEST_F(ColorPickerTest, InHSLModePresetsShareTheirRecordsWithThePicker) {
    auto& picker = NewPicker();
    picker.set_useHsl(true);
    auto record = std::make_shared<HSLColor>(0.3, 1, 0.4);
    picker.SetPresetColor(2, record);
    // Compares pointers: the preset keeps the record it was given.
    EXPECT_EQ(record, picker.presetHsl(2));
    EXPECT_EQ(Color(HSLColor::HSLToColor32(*record)), picker.GetPresetButton(2)->item()->mesh()->color());
    Seen seen;
    Listen(picker, seen);
    Tap(*picker.GetPresetButton(2)->item());
    EXPECT_EQ(record, picker.hslColor()) << "the preset's record itself";
    EXPECT_FLOAT_EQ(0.3f, picker.hue());
    // In HSL mode brightness reads the record's lightness, here 0.4.
    EXPECT_FLOAT_EQ(0.4f, picker.brightness());
    ASSERT_EQ((std::vector<std::string>{"change", "click 2"}), seen.events);
    EXPECT_EQ(Color(HSLColor::HSLToColor32(*record)), seen.colors[1]);

    LongPress(*picker.GetPresetButton(7)->item());
    // Presets 2 and 7 and the picker now hold one record, so a change made in place, as the
    // brightness slider does on release, reaches all three.
    EXPECT_EQ(record, picker.presetHsl(7)) << "the picker's record, shared";
    EXPECT_EQ("save 7", seen.events.back());

    // an RGB preset in HSL mode goes through HSL and back to bytes
    picker.SetPresetColor(4, Color(1, 0, 0, 1));
    // The expected bytes take the same round trip instead of being written out, so rounding on the
    // way cannot fail the test.
    const RGBColor rgb = HSLColor::HSLToRGB(HSLColor::RGBToHSL(Color(1, 0, 0, 1)));
    EXPECT_EQ(Color32(rgb.R(), rgb.G(), rgb.B(), 255), picker.preset(4));
    picker.Update();
    for (int id = 0; id < 12; ++id) EXPECT_FALSE(picker.GetPresetButton(id)->useShade()) << "no shade in HSL mode";
}

TEST_F(ColorPickerTest, ASwatchCloseToThePageHasAnEdgeAroundItsFaceAndABrightOneNone) {
    auto& picker = NewPicker();
    const kplIGui3dSkinPro& skin = *kpl::Stage::Gui::System::skin();
    const Color page = skin.tavBackgroundColorB();
    picker.SetPresetColor(11, Color(Color32(64, 64, 64, 255))); // an "off" swatch
    // The page's own colour is the extreme case: without an edge the swatch could not be seen at
    // all. Together with the dark grey it makes ids 10 and 11 the ones that need an edge, which
    // the loop relies on.
    picker.SetPresetColor(10, page);
    for (int id = 0; id < 12; ++id) {
        SCOPED_TRACE(id);
        kplIGui3dItem* edge = picker.presetEdge(id);
        ASSERT_NE(nullptr, edge);
        EXPECT_EQ(id >= 10, edge->isActive()) << "the default colours show by themselves";
        if (!edge->isActive()) continue;
        const kplIGui3dItem& cell = *picker.GetPresetButton(id)->item();
        // The visible face is the cell shrunk by the mesh scale. The edge has to be larger than
        // that face to show around it, yet no larger than the cell.
        const Vector3 scale = cell.mesh()->scale();
        const Vector3 face{cell.size().x * scale.x, cell.size().y * scale.y, 0};
        EXPECT_GT(edge->size().x, face.x);
        EXPECT_LE(edge->size().x, cell.size().x + 1e-5f) << "it stays off the next swatch";
        // Half the width to the right and half the height down from the top left corner. World
        // positions are used so that the two centres compare whatever parents the items have.
        const Vector3 cellCentre = cell.transform()->position() + Vector3{cell.size().x / 2, -cell.size().y / 2, 0};
        const Vector3 edgeCentre = edge->transform()->position() + Vector3{edge->size().x / 2, -edge->size().y / 2, 0};
        EXPECT_NEAR(cellCentre.x, edgeCentre.x, 1e-4f);
        EXPECT_NEAR(cellCentre.y, edgeCentre.y, 1e-4f);
        const Color colour = edge->mesh()->color();
        // The edge must stand out on both sides; matching either the page or the swatch, it would
        // merge with it.
        EXPECT_GE(kplContrast::Ratio(colour, page), kplGui3dKeyFace::kFace);
        EXPECT_GE(kplContrast::Ratio(colour, cell.mesh()->color()), kplGui3dKeyFace::kFace);
    }
    // a swatch given a bright colour loses its edge
    picker.SetPresetColor(11, Color(1, 0.5f, 0, 1));
    // Checked without an Update in between, so the setter itself has to refresh the edge.
    EXPECT_FALSE(picker.presetEdge(11)->isActive());
}

TEST_F(ColorPickerTest, TheHandleShowsAsAKnobEvenWhenItIsAsWhiteAsItsOutline) {
    auto& picker = NewPicker();
    picker.SetColor(Color::white());
    kplIGui3dItem* gap = picker.handleGap();
    ASSERT_NE(nullptr, gap);
    EXPECT_TRUE(gap->isActive());
    // The gap is as large as the handle's item, so it has to differ in colour, not in extent, to
    // be noticed; the contrast check below covers that.
    EXPECT_EQ(picker.colorHandler()->item()->size(), gap->size());
    const Color face = picker.colorHandler()->item()->mesh()->color();
    EXPECT_GE(kplContrast::Ratio(gap->mesh()->color(), face), kplContrast::kShape) << "the gap parts face and outline";
}
