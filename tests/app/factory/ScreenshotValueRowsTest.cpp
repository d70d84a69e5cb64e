// Headless screens of the value rows made by the widget factory: the tuner as a list
// row, as a map tile and as its expanded strip, the slider as a list row and with its
// strip open, the shutter as a list row and as a tile, and the numeric pad with effects
// off and over the blurred screen; the widget-dimmer row on and off as list rows and with
// its map tile's strip open, the chronothermostat row on and off as list rows and as
// tiles; the colour picker with the default presets in both colour models, with and
// without its brightness slider; upright and on a landscape screen.
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "services/HSLColor.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "widgets/entry/kplGui3dTavNumericPadProController.h"
#include "widgets/entry/kplGui3dTavRGBProController.h"
#include "widgets/values/kplGui3dTavRowChronothermostatProController.h"
#include "widgets/values/kplGui3dTavRowShutterProController.h"
#include "widgets/values/kplGui3dTavRowSliderProController.h"
#include "widgets/values/kplGui3dTavRowTunerProController.h"
#include "widgets/values/kplGui3dTavRowWidgetDimmerProController.h"

#include <string>

using namespace widgets_test;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

class ScreenshotValueRowsTest : public WidgetsScreenTest {
protected:
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        WidgetsScreenTest::TearDown();
    }
    // `fx` 1: the GUI system with its blur camera.
    bool Start(int width, int height, int fx = 0) {
        std::string error;
        if (!m_device.Start(width, height, &error)) {
            m_skipReason = error;
            return false;
        }
        engine::Screen::SetSize(width, height);
        StartPanels(true, fx);
        vnFactoryCreators::Install();
        const engine::Vector2 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        return true;
    }
    static std::string At(int n) { return std::to_string(engine::Time::frameCount() + n); }
    static IconModel SheetIcon(const char* name) {
        const kplIGui3dSkinPro& skin = Skin();
        const engine::Vector4 cell = skin.tavIcons()->Get(name);
        IconModel icon;
        icon.set_Icon(skin.tavIcons()->texture());
        icon.set_IconSelected(skin.tavIcons()->texture());
        icon.set_IconTextureSize({cell.x, cell.y, 0});
        icon.set_IconTextureOffset({cell.z, cell.w, 0});
        icon.set_IconTextureColor(engine::Color32(255, 255, 255, 255));
        icon.set_IconSelectedTextureSize({cell.x, cell.y, 0});
        icon.set_IconSelectedTextureOffset({cell.z, cell.w, 0});
        icon.set_IconSelectedTextureColor(engine::Color32(skin.tavSelectionColor()));
        return icon;
    }
    static void Put(kplIGui3dBaseController& w, EStyle style, float x, float y, float W, float H) {
        kplIGui3dItem* item = w.item();
        item->set_eVisualStyle(style);
        item->set_size({W, H, 0});
        item->transform()->set_position({x, y, 0});
        w.Update();
    }

    // One of the skin's general icons, white, with `selected` as its selected look (in
    // the selection colour).
    static IconModel GeneralIcon(const char* normal, const char* selected) {
        const kplIGui3dSkinPro& skin = Skin();
        const auto atlas = skin.icons();
        const engine::Vector4 a = atlas->Get(normal), b = atlas->Get(selected);
        IconModel icon;
        icon.set_Icon(atlas->texture());
        icon.set_IconTextureSize({a.x, a.y, 0});
        icon.set_IconTextureOffset({a.z, a.w, 0});
        icon.set_IconTextureColor(engine::Color32(255, 255, 255, 255));
        icon.set_IconSelected(atlas->texture());
        icon.set_IconSelectedTextureSize({b.x, b.y, 0});
        icon.set_IconSelectedTextureOffset({b.z, b.w, 0});
        icon.set_IconSelectedTextureColor(engine::Color32(skin.tavSelectionColor()));
        return icon;
    }
    // The normal look of a record as a record of its own (the dimmer's off and on icons).
    static IconModel Look(const IconModel& icon, bool selected) {
        IconModel look = icon;
        if (selected) {
            look.set_Icon(icon.IconSelected());
            look.set_IconTextureSize(icon.IconSelectedTextureSize());
            look.set_IconTextureOffset(icon.IconSelectedTextureOffset());
            look.set_IconTextureColor(icon.IconSelectedTextureColor());
        }
        return look;
    }

    // Widget-dimmer rows on and off, chronothermostat rows on and off, chronothermostat
    // tiles on and off and a dimmer tile, and a dimmer tile's strip open at the bottom.
    void LayDimmerAndChronothermostat(float W) {
        const float R = RowH();
        const float left = -W / 2;
        const IconModel power = GeneralIcon("switch_off", "switch_on");
        float y = 0.9f;
        struct Dimmer {
            const char* label;
            bool on;
            float value;
        };
        for (const Dimmer& d : {Dimmer{"Hall dimmer", true, 60}, Dimmer{"Kitchen dimmer", false, 0}}) {
            auto* dimmer = vnFactory::CreateRowWidgetDimmer(d.label).get();
            dimmer->baseItemRow()->set_label(d.label);
            dimmer->SetIcon(Look(power, false), Look(power, true));
            dimmer->set_max(100);
            dimmer->set_suffix(" %");
            Put(*dimmer, EStyle::RowStyle, left, y, W, 2 * R);
            dimmer->SetSliderValue(d.value);
            dimmer->SetSwitchValue(d.on);
            y -= 2 * R;
        }
        const IconModel& thermostat = power;
        for (bool on : {true, false}) {
            auto* chrono = vnFactory::CreateChronotermostatRow("chrono").get();
            chrono->baseItemRow()->set_label(on ? "Bedroom" : "Guest room");
            chrono->SetIcon(thermostat);
            chrono->SetValue(on);
            Put(*chrono, EStyle::RowStyle, left, y, W, R);
            y -= R;
        }

        // tiles: the chronothermostat on and off, a dimmer, then a dimmer's open strip
        const float tile = 1.5f * R;
        const float gap = (W - 3 * tile) / 4;
        y -= 0.5f * R;
        float x = left + gap;
        for (bool on : {true, false}) {
            auto* chrono = vnFactory::CreateChronotermostatRow("chrono tile").get();
            chrono->baseItemRow()->set_isMapStyle(true);
            chrono->SetIcon(thermostat);
            chrono->SetValue(on);
            Put(*chrono, EStyle::IconStyle, x, y, tile, tile);
            x += tile + gap;
        }
        auto* dimmerTile = vnFactory::CreateRowWidgetDimmer("dimmer tile").get();
        dimmerTile->baseItemRow()->set_isMapStyle(true);
        dimmerTile->SetIcon(Look(power, false), Look(power, true));
        dimmerTile->SetSwitchValue(true);
        Put(*dimmerTile, EStyle::IconStyle, x, y, tile, tile);

        y -= 1.3f * tile;
        auto* strip = dynamic_cast<kplGui3dTavRowWidgetDimmerProController*>(
            vnFactory::CreateRowWidgetDimmer("dimmer strip").get());
        strip->baseItemRow()->set_isMapStyle(true);
        strip->SetIcon(Look(power, false), Look(power, true));
        strip->set_max(100);
        strip->set_suffix(" %");
        Put(*strip, EStyle::IconStyle, -tile / 2, y, tile, tile);
        strip->SetSliderValue(35);
        // the first frames' screen change lays the rows out (and would close a strip)
        Frames(2);
        strip->switchButton()->onLongDownCallback()(strip->switchButton());
        Frames(2);
    }

    // The factory's picker over the app area less a row at the top, as the pop-ups show it.
    void ShowPicker(bool hsl, bool withBrightness) {
        auto* picker = dynamic_cast<kplGui3dTavRGBProController*>(vnFactory::CreateColor("_colorPicker").get());
        picker->set_useHsl(hsl);
        picker->set_withBrightness(withBrightness);
        kplIGui3dItem* item = picker->item();
        const float R = RowH();
        const float W = vnScreen::AppWidth(), H = vnScreen::AppHeight();
        item->set_size({W, H - R, 0});
        item->transform()->set_position({-W / 2, H / 2 - R, 0});
        if (hsl) {
            // an HSL owner fills the presets with records (here those of the default colours)
            const auto& presets = vnFactoryCreators::DefaultPresetColors();
            for (int id = 0; id < 12; ++id)
                picker->SetPresetColor(
                    id, std::make_shared<HSLColor>(HSLColor::RGBToHSL(presets[static_cast<std::size_t>(id)])));
            picker->SetColor(std::make_shared<HSLColor>(0.6, 1, 0.45));
        } else {
            picker->SetColor(engine::Color(1, 0.55f, 0.1f, 1));
        }
        picker->SetBrightness(80);
        picker->Update();
        m_picker = picker->item()->gameObject();
    }
    void ClosePicker() {
        if (engine::SceneObject* obj = m_picker.get()) obj->Destroy();
        Frames(1);
    }
    // HSB and HSL, each with and without the brightness slider.
    void CheckPickers(const std::string& size) {
        for (bool hsl : {false, true})
            for (bool brightness : {true, false}) {
                SCOPED_TRACE(std::string(hsl ? "HSL" : "HSB") + (brightness ? " with brightness" : ""));
                ShowPicker(hsl, brightness);
                Check(std::string("colour_picker_") + (hsl ? "hsl" : "hsb") + (brightness ? "_brightness_" : "_") +
                      size + ".png");
                ClosePicker();
            }
    }
    engine::Handle<engine::SceneObject> m_picker;

    // List rows at the top, tiles below, one of each strip open.
    void Lay(float W) {
        const float R = RowH();
        const float left = -W / 2;
        float y = 0.9f;
        auto* tuner = vnFactory::CreateTuner("tuner", 5, 30, 0.5f, 1,
                                             "\xC2\xB0"
                                             "C")
                          .get();
        tuner->baseItemRow()->set_label("Living room");
        Put(*tuner, EStyle::RowStyle, left, y, W, R);
        tuner->SetValue(21.5);
        y -= R;
        auto* slider = vnFactory::CreateSlider("slider").get();
        slider->baseItemRow()->set_label("Dimmer");
        slider->set_max(100);
        Put(*slider, EStyle::RowStyle, left, y, W, R);
        slider->SetValue(40);
        y -= R;
        auto* shutter = vnFactory::CreateShutter("shutter").get();
        shutter->baseItemRow()->set_label("Blind");
        shutter->SetIcons(SheetIcon("arrow"), SheetIcon("hand"), SheetIcon("arrow"), EShutterState::center);
        Put(*shutter, EStyle::RowStyle, left, y, W, R);
        shutter->SetValue(2);

        // tiles on one grid centred in the view, one step across as down: the tuner collapsed
        // and the shutter a column either side of the middle, and in the middle column below
        // them the tuner's and the slider's strips
        y -= 1.5f * R;
        const float tile = 1.5f * R;
        const float step = 1.4f * tile;
        auto* tunerTile = vnFactory::CreateTuner("tuner tile", 5, 30, 0.5f, 1,
                                                 "\xC2\xB0"
                                                 "C")
                              .get();
        tunerTile->baseItemRow()->set_isMapStyle(true);
        tunerTile->set_keepOpen(true);
        Put(*tunerTile, EStyle::IconStyle, -step - tile / 2, y, tile, tile);
        tunerTile->SetValue(21);
        auto* shutterTile = vnFactory::CreateShutter("shutter tile").get();
        shutterTile->SetIcons(SheetIcon("arrow"), SheetIcon("hand"), SheetIcon("arrow"), EShutterState::left);
        Put(*shutterTile, EStyle::IconStyle, step - tile / 2, y, tile, tile);
        shutterTile->SetValue(1);

        y -= step;
        auto* strip = vnFactory::CreateTuner("tuner strip", 5, 30, 0.5f, 1,
                                             "\xC2\xB0"
                                             "C")
                          .get();
        strip->baseItemRow()->set_isMapStyle(true);
        Put(*strip, EStyle::IconStyle, -tile / 2, y, tile, tile);
        strip->SetValue(22.5);
        Script(At(1) + " click " +
               Px(*dynamic_cast<kplGui3dTavRowTunerProController*>(strip)->textValueField()->item()) + "\n");
        Frames(3);
        y -= step;
        auto* sliderStrip = vnFactory::CreateSlider("slider strip").get();
        sliderStrip->baseItemRow()->set_isMapStyle(true);
        sliderStrip->set_max(100);
        Put(*sliderStrip, EStyle::IconStyle, -tile / 2, y, tile, tile);
        sliderStrip->SetValue(70);
        dynamic_cast<kplGui3dTavRowSliderProController*>(sliderStrip)->baseItemRow()->onClickedCallback()(nullptr);
        Frames(2);
    }
};

} // namespace

TEST_F(ScreenshotValueRowsTest, ValueRowsUpright) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Lay(kpl::Stage::Gui::System::mainCamera()->worldViewDelta().x);
    Check("value_rows_1080x1920.png");
}

TEST_F(ScreenshotValueRowsTest, ValueRowsLandscape) {
    if (!Start(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Lay(kpl::Stage::Gui::System::mainCamera()->worldViewDelta().x * 0.8f);
    Check("value_rows_1280x720.png");
}

TEST_F(ScreenshotValueRowsTest, NumericPadWithoutEffects) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    vnUtility::set_useFX(false);
    auto* pad = dynamic_cast<kplGui3dTavNumericPadProController*>(vnFactory::CreateTavNumericPad("_numPad").get());
    pad->Update();
    pad->SetText(21.5);
    Check("numeric_pad_1080x1920.png");
}

TEST_F(ScreenshotValueRowsTest, NumericPadOverTheBlurredScreen) {
    if (!Start(1080, 1920, 1)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    vnUtility::set_useFX(true);
    Lay(kpl::Stage::Gui::System::mainCamera()->worldViewDelta().x);
    Frames(1);
    auto* pad = dynamic_cast<kplGui3dTavNumericPadProController*>(vnFactory::CreateTavNumericPad("_numPad").get());
    pad->Update();
    pad->SetText(70);
    Frames(2);
    Check("numeric_pad_blurred_1080x1920.png");
}

TEST_F(ScreenshotValueRowsTest, WidgetDimmerAndChronothermostatRowsUpright) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    LayDimmerAndChronothermostat(kpl::Stage::Gui::System::mainCamera()->worldViewDelta().x);
    Check("value_rows_dimmer_chrono_1080x1920.png");
}

TEST_F(ScreenshotValueRowsTest, WidgetDimmerAndChronothermostatRowsLandscape) {
    if (!Start(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    LayDimmerAndChronothermostat(kpl::Stage::Gui::System::mainCamera()->worldViewDelta().x * 0.8f);
    Check("value_rows_dimmer_chrono_1280x720.png");
}

TEST_F(ScreenshotValueRowsTest, ColourPickersUpright) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    CheckPickers("1080x1920");
}

TEST_F(ScreenshotValueRowsTest, ColourPickersLandscape) {
    if (!Start(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    CheckPickers("1280x720");
}
