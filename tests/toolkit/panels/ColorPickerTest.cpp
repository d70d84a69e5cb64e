// The colour picker on a started GUI system with the real skin: scripted drags of the
// ring's handle giving hue and saturation, the brightness slider, the tap on the handle
// that gives white, SetColor and SetHSB with the events each raises, and the preset
// swatches stored by a long press and applied by a tap.
#include "tests/toolkit/PanelsTestSupport.h"

#include "toolkit/core/HSBColor.h"
#include "toolkit/core/kplGui3dMeshColorCircle.h"
#include "toolkit/panels/kplGui3dColorPro.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace toolkit_test;
using engine::Color;
using engine::Vector3;

namespace {

// One recorded preset event: the swatch's index and the colour passed with it.
struct Preset {
    int id;
    Color color;
};

// Records what the pickers announce. Both lists belong to the fixture, so several pickers in one
// test write to the same ones, and a test clears them just before the action whose events it
// counts.
class ColorPickerTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        StartPanels();
    }
    // A picker whose events are recorded; laid out at 0.9 x 1.2 from (-0.45, 0.6) unless
    // `layout` is false.
    kplGui3dColorProController& NewPicker(bool layout = true) {
        auto& p = Make<kplGui3dColorPro>("picker");
        // Listeners are attached before the layout, so an event raised by Place or Update would be
        // recorded too. The check inside runs on every colour event, which means the picker must
        // have stored its new colour before it calls its listeners.
        p.onColorChangeCallback() += [this](kplIGui3dColorProController* sender, Color c) {
            EXPECT_TRUE(kplGui3dColorProController::Equal(c, sender->color())) << "the event carries the state";
            colors.push_back(c);
        };
        p.onColorPresetChangeCallback() += [this](kplIGui3dColorProController*, int id, Color c) {
            presets.push_back({id, c});
        };
        if (layout) {
            Place(*p.item(), -0.45f, 0.6f, 0.9f, 1.2f);
            p.Update();
        }
        return p;
    }
    // Frame number for a script's first line. Frames(n) then runs this frame and the n - 1 after
    // it, so the value has to be taken after any earlier Frames call: with f = NextFrame(),
    // Frames(3) plays the lines for f, f + 1 and f + 2.
    long NextFrame() const { return static_cast<long>(world->time().frameCount) + 1; }
    static std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
    // The handle's place relative to the ring's centre. colorHandlerOffset() is the local position
    // at which the handle is centred, so white gives (0, 0); z is dropped to keep magnitude() a
    // distance in the ring's plane.
    static Vector3 HandleOffset(const kplGui3dColorProController& p) {
        const Vector3 at = p.colorHandler()->item()->transform()->localPosition();
        return {at.x - p.colorHandlerOffset().x, at.y - p.colorHandlerOffset().y, 0};
    }
    // Compares with the picker's own Equal, the same test the event listener uses, and prints the
    // components received, since a bare false would not show which channel is off.
    static void ExpectColor(const Color& want, const Color& got) {
        EXPECT_TRUE(kplGui3dColorProController::Equal(want, got))
            << "(" << got.r << ", " << got.g << ", " << got.b << ", " << got.a << ")";
    }

    std::vector<Color> colors;
    std::vector<Preset> presets;
};

} // namespace

TEST_F(ColorPickerTest, ANewPickerIsWhiteAndItsLayoutAnnouncesNothing) {
    auto& p = NewPicker();
    ExpectColor(Color::white(), p.color());
    EXPECT_FLOAT_EQ(0, p.hue());
    EXPECT_FLOAT_EQ(0, p.saturation());
    EXPECT_FLOAT_EQ(1, p.brightness());
    EXPECT_FLOAT_EQ(-0.003f, p.zHeight());
    EXPECT_TRUE(colors.empty());
    EXPECT_TRUE(presets.empty());
    // slider band, ring under it, handle centred on the ring, the swatches below
    const float e = 0.18f, ring = 0.65f * 0.9f - e;
    // For the 0.9 x 1.2 picker the ring is 0.585 - 0.18 = 0.405 wide and the handle a quarter of
    // that, 0.10125. The handle must stay inside the ring, so its centre can travel (0.405 -
    // 0.10125) / 2 = 0.151875. The swatches get the remaining height, 1.2 - 0.18 - 0.405 = 0.615.
    EXPECT_NEAR(e, p.brightnessHandler()->item()->size().y, 1e-6);
    EXPECT_FLOAT_EQ(1, p.brightnessHandler()->position());
    EXPECT_NEAR(ring, p.colorMesh()->size().x, 1e-6);
    EXPECT_NEAR(ring / 4, p.colorHandler()->item()->size().x, 1e-6);
    EXPECT_NEAR((ring - ring / 4) / 2, p.handleRadius(), 1e-6);
    EXPECT_NEAR(0, HandleOffset(p).magnitude(), 1e-6);
    EXPECT_NEAR(1.2f - e - ring, p.presetsHandler()->item()->size().y, 1e-5);
    EXPECT_EQ(12, p.presetsHandler()->count());
    for (int i = 0; i < 12; ++i) EXPECT_EQ(engine::Color32(0, 0, 0, 255), p.preset(i));
    // A second layout with nothing changed must be as silent as the first.
    p.Update();
    EXPECT_TRUE(colors.empty());
}

TEST_F(ColorPickerTest, DraggingTheHandleGivesHueAndSaturationAndStaysOnTheCircle) {
    auto& p = NewPicker();
    const float r = p.handleRadius();
    // 0.151875 * 960 = 145.8, rounded to 146. The script adds one more pixel to its first long
    // move, so that rounding cannot leave the handle just short of full saturation.
    const int rPx = static_cast<int>(std::lround(r * 960)); // 960 pixels per unit on this screen
    const Vector3 c = MainCamera().WorldToScreenPoint(p.colorHandler()->item()->bounds().center());
    const int x = static_cast<int>(std::lround(c.x)), y = static_cast<int>(std::lround(c.y));
    const long f = NextFrame();
    // down, 30 pixels down to start the drag (the handle stays on the centre), to the
    // bottom of the travel, twice as far, then the release
    Script(std::to_string(f) + " mouse down 0 " + At(x, y) + "\n" + std::to_string(f + 1) + " mouse move " +
           At(x, y - 30) + "\n" + std::to_string(f + 2) + " mouse move " + At(x, y - 30 - rPx - 1) + "\n" +
           std::to_string(f + 3) + " mouse move " + At(x, y - 30 - 2 * rPx) + "\n" + std::to_string(f + 4) +
           " mouse up 0 " + At(x, y - 30 - 2 * rPx) + "\n");
    // Plays the press, the start of the drag and the move to the bottom. Screen y grows upwards,
    // so y - 30 lies below the centre; straight down is hue 0.25, a quarter turn clockwise from
    // hue 0 on the right.
    Frames(3);
    EXPECT_NEAR(0.25f, p.hue(), 1e-4);
    EXPECT_FLOAT_EQ(1, p.saturation());
    ExpectColor(HSBColor(0.25f, 1, 1).ToColor(), p.color());
    ExpectColor(p.color(), p.colorHandler()->item()->mesh()->color());
    ASSERT_EQ(1u, colors.size());
    // Plays the move to twice the radius and the release. The handle is held at distance r, so hue
    // and saturation stay as they were and no second event is due. A release taken for a tap would
    // have turned the colour white.
    Frames(2);
    const Vector3 v = HandleOffset(p);
    EXPECT_NEAR(r, v.magnitude(), 1e-5);
    EXPECT_NEAR(-r, v.y, 1e-4);
    EXPECT_FLOAT_EQ(-0.003f, p.colorHandler()->item()->transform()->localPosition().z);
    EXPECT_NEAR(0.25f, p.hue(), 1e-4);
    EXPECT_EQ(1u, colors.size()) << "the same colour further out, and the release is no tap";
    EXPECT_FLOAT_EQ(1, p.brightnessHandler()->position());

    // the placing from the colour puts hue 0.5 to the left of the centre
    p.SetHSB(0.5f, 0.5f, 1);
    // Saturation sets the distance from the centre: 0.5 places the handle at half its travel,
    // about 0.076 to the left.
    EXPECT_NEAR(-r / 2, HandleOffset(p).x, 1e-5);
    EXPECT_NEAR(0, HandleOffset(p).y, 1e-5);
}

TEST_F(ColorPickerTest, TheBrightnessSliderAndATapOnTheHandleAnnounceOnce) {
    auto& p = NewPicker();
    // Moves the handle off the centre to full red, so the tap below has something to reset; the
    // event this raises is cleared before the slider is tested.
    p.SetHSB(0, 1, 1);
    colors.clear();
    p.brightnessHandler()->SetPosition(0.5f);
    ASSERT_EQ(1u, colors.size());
    ExpectColor({0.5f, 0, 0, 1}, colors[0]);
    EXPECT_FLOAT_EQ(0.5f, p.brightness());

    // dark red: a tap gives white, the handle back on the centre and the slider at 1
    colors.clear();
    // The pixel is taken while the handle sits at the right end of its travel. The first tap moves
    // the handle 0.151875 to the centre, more than its width of 0.10125, so the second click, at
    // the same pixel, no longer meets it and must announce nothing.
    const std::string on = Px(*p.colorHandler()->item());
    const long f = NextFrame();
    Script(std::to_string(f) + " click " + on + "\n" + std::to_string(f + 2) + " click " + on + "\n");
    Frames(2);
    ASSERT_EQ(1u, colors.size());
    ExpectColor(Color::white(), colors[0]);
    EXPECT_FLOAT_EQ(1, p.brightnessHandler()->position());
    EXPECT_NEAR(0, HandleOffset(p).magnitude(), 1e-6);
    ExpectColor(Color::white(), p.colorHandler()->item()->mesh()->color());
    Frames(2);
    EXPECT_EQ(1u, colors.size());
}

TEST_F(ColorPickerTest, SetColorAndSetHSBAnnounceWhatTheyChanged) {
    const Color halfRed{1, 0, 0, 0.5f};
    struct Case {
        const char* name;
        bool layout;
        std::function<void(kplGui3dColorProController&)> before, act;
        std::vector<Color> events;
    };
    // Each case runs `before` on a new picker, drops the events so far, runs `act` and compares
    // the events in order. The same SetColor(halfRed) is expected to announce once, with its alpha
    // of 0.5, on a laid out white picker, but twice, as opaque red, from brightness 0.5 or before
    // a layout. The out-of-range case expects an event although the colour stays white, because
    // the stored hue goes from 0 to 1.
    const Case cases[] = {
        {"laid out white", true, nullptr, [&](auto& p) { p.SetColor(halfRed); }, {halfRed}},
        {"at brightness 0.5",
         true,
         [](auto& p) { p.SetHSB(0, 0, 0.5f); },
         [&](auto& p) { p.SetColor(halfRed); },
         {Color::red(), Color::red()}},
        {"before the first layout",
         false,
         nullptr,
         [&](auto& p) { p.SetColor(halfRed); },
         {Color::red(), Color::red()}},
        {"the current colour", true, nullptr, [](auto& p) { p.SetColor(Color::white()); }, {}},
        {"the current components",
         true,
         [](auto& p) { p.SetHSB(0.3f, 0.4f, 0.5f); },
         [](auto& p) { p.SetHSB(0.3f, 0.4f, 0.5f); },
         {}},
        {"components out of range", true, nullptr, [](auto& p) { p.SetHSB(1.5f, -1, 2); }, {Color::white()}},
        {"no number",
         true,
         nullptr,
         [](auto& p) {
             // NaN compares unequal even to itself, so a plain check for a changed value would
             // take it for a new one; neither call may announce anything.
             p.SetColor({std::nanf(""), 0, 0, 1});
             p.SetHSB(std::nanf(""), 1, 1);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& p = NewPicker(c.layout);
        // An empty `before` means the picker is used just as NewPicker left it.
        if (c.before) c.before(p);
        colors.clear();
        c.act(p);
        ASSERT_EQ(c.events.size(), colors.size());
        for (std::size_t i = 0; i < colors.size(); ++i) ExpectColor(c.events[i], colors[i]);
    }

    // the stored components are held to 0..1 and the colour is theirs
    auto& p = NewPicker();
    p.SetHSB(1.5f, -1, 2);
    // Hue is clamped like the other two and not wrapped: 1.5 becomes 1, not 0.5.
    EXPECT_FLOAT_EQ(1, p.hue());
    EXPECT_FLOAT_EQ(0, p.saturation());
    EXPECT_FLOAT_EQ(1, p.brightness());
    ExpectColor(HSBColor(p.hue(), p.saturation(), p.brightness()).ToColor(), p.color());
    // SetColor takes the components from the colour and moves handle and slider
    p.SetColor({0, 0, 0.6f, 1});
    // Pure blue is 240 of 360 degrees, hence 2/3. The largest channel, 0.6, is the brightness, and
    // with the smallest at 0 the saturation is 1, which puts the handle at its full radius.
    EXPECT_NEAR(2.0f / 3, p.hue(), 1e-6);
    EXPECT_FLOAT_EQ(1, p.saturation());
    EXPECT_NEAR(0.6f, p.brightnessHandler()->position(), 1e-6);
    EXPECT_NEAR(p.handleRadius(), HandleOffset(p).magnitude(), 1e-5);
}

TEST_F(ColorPickerTest, SwatchesStoreTheColourOnALongPressAndApplyItOnATap) {
    auto& p = NewPicker();
    // Valid ids are 0 to 11; the nearest one on either side is ignored without an event.
    p.SetPresetColor(12, Color::red());
    p.SetPresetColor(-1, Color::red());
    EXPECT_TRUE(presets.empty());
    p.SetPresetColor(3, Color::red());
    ASSERT_EQ(1u, presets.size());
    EXPECT_EQ(3, presets[0].id);
    ExpectColor(Color::red(), presets[0].color);
    ExpectColor(Color::red(), p.presetsHandler()->GetButton(3)->item()->mesh()->color());
    // Storing the colour a swatch already holds raises no second event.
    p.SetPresetColor(3, Color::red());
    EXPECT_EQ(1u, presets.size());

    // a colour 8 bits cannot hold exactly
    p.SetHSB(0.1f, 0.7f, 0.9f);
    // The blue channel is 0.9 * (1 - 0.7) = 0.27, and 0.27 * 255 = 68.85 is no whole byte, so the
    // stored colour differs slightly from the current one. That difference is what lets the final
    // tap count as a change and raise an event.
    const Color current = p.color();
    const engine::Color32 stored(current);
    presets.clear();
    colors.clear();
    kplIGui3dButtonProController* swatch = p.presetsHandler()->GetButton(5);
    const std::string on = Px(*swatch->item());
    std::vector<Color> pressedLooks;
    // Reads the swatch's colour during the press, since it has its own colour back once released.
    swatch->onDownCallback() +=
        [&](kplIGui3dButtonProController* s) { pressedLooks.push_back(s->item()->mesh()->color()); };
    // Two presses held for six frames, then a click. The frame counts below follow this script: 7
    // frames end with the first release, 8 more with the second, and the last 3 cover the click.
    const long f = NextFrame();
    Script(std::to_string(f) + " mouse down 0 " + on + "\n" + std::to_string(f + 6) + " mouse up 0 " + on + "\n" +
           std::to_string(f + 8) + " mouse down 0 " + on + "\n" + std::to_string(f + 14) + " mouse up 0 " + on + "\n" +
           std::to_string(f + 16) + " click " + on + "\n");
    Frames(7);
    ASSERT_EQ(1u, presets.size());
    EXPECT_EQ(5, presets[0].id);
    EXPECT_EQ(stored, engine::Color32(presets[0].color));
    EXPECT_EQ(stored, p.preset(5));
    ExpectColor(stored, swatch->item()->mesh()->color()); // its own colour after the release
    EXPECT_TRUE(colors.empty()) << "a long press applies nothing";
    Frames(8);
    EXPECT_EQ(1u, presets.size()) << "the same colour again";
    ASSERT_EQ(2u, pressedLooks.size());
    ExpectColor(Skin().selectionColor(), pressedLooks[1]);
    Frames(3);
    // The tap makes the picker take the swatch's rounded colour, so its own colour is no longer
    // the exact one it had before.
    ASSERT_EQ(1u, colors.size());
    ExpectColor(stored, p.color());
    EXPECT_FALSE(kplGui3dColorProController::Equal(current, p.color()));
}
