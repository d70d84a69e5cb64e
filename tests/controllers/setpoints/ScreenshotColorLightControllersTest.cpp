// Headless screens of the colour-light and HUE controllers on the factory's real rows,
// pop-up and picker, compared with their reviewed references, upright (1080 x 1920) and
// landscape (1280 x 720): the colour pop-up with the twelve scene presets over a page of
// colour rows, for a light in the RGBA form and one in the HSL form; and HUE rows, a
// white lamp beside a colour lamp.
#include "tests/controllers/ControllersScreenTestSupport.h"
#include "tests/controllers/actuators/ActuatorTestSupport.h"

#include "controllers/setpoints/hueLightMVController.h"
#include "controllers/setpoints/rgbLightMVController.h"
#include "services/vnScreen.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/values/kplIGui3dTavRowHUEProController.h"
#include "widgets/values/kplIGui3dTavRowRGBProController.h"

#include <memory>
#include <string>
#include <vector>

using namespace controllers_test;

namespace {

// Twelve distinct preset colours as a server would hold them (opaque RGBA).
const std::uint32_t kPresetsRgba[12] = {0xFF0000FFu, 0xFF0080FFu, 0xFF00FFFFu, 0xFF00FF80u, 0xFF00FF00u, 0xFF80FF00u,
                                        0xFFFFFF00u, 0xFFFF8000u, 0xFFFF0000u, 0xFFFF0080u, 0xFFFFFFFFu, 0xFF404040u};

// Fixture that runs once per screen size, with twelve preset nodes registered in the scene. RGBRow
// and HUERow take a row from the factory, place it at double height and put a controller on it.
// PopUpOver builds a whole colour page on top of them and compares it, while the lamp test sets up
// its own nodes. Without a GL context `m_started` stays false, no presets are made and each test
// skips itself.
class ScreenshotColorLightControllersTest : public ControllersScreenTest {
protected:
    void SetUp() override {
        ControllersScreenTest::SetUp();
        m_started = StartScreen(GetParam().width, GetParam().height);
        if (!m_started) return;
        vnFactoryCreators::Install();
        FitAppToCamera();
        tav.sceneRoot = &scene;
        for (int i = 0; i < 12; ++i) {
            auto preset = std::make_unique<SG::ColorPreset>(&scene);
            preset->Init();
            preset->name = "Global Color Preset " + std::to_string(i + 1);
            // The references run from 900001 to 900012. They must be plain numbers, because Server
            // parses them into the frame's parameter number.
            preset->reference = std::to_string(900001 + i);
            // The scene gets a bare pointer while `presets` keeps the ownership, so the scene's
            // list has to be emptied before the presets go; TearDown does that.
            scene.colorPresets().push_back(preset.get());
            presets.push_back(std::move(preset));
        }
    }
    void TearDown() override {
        // Controllers end before the preset list is cleared, so none of them is left working on a
        // list that has lost its entries.
        for (auto& c : controllers) c->Destroy();
        controllers.clear();
        scene.colorPresets().clear();
        if (m_started) {
            kpl::Stage::Gui::System::HideLayerPopUp();
            vnFactoryCreators::Uninstall();
        }
        CommandRowFixture::TearDown();
    }
    // The frame carries a bare 32-bit word and nothing that tells RGBA from HSL; which of the two
    // it means is decided by the node's own UseHSL setting.
    static void Server(SG::Base& node, std::uint32_t value) {
        kpl::Ruvo::Frame f;
        f.SetFrameScope(Scope::Response);
        f.SetParameterID(static_cast<std::uint32_t>(std::stoul(node.reference)));
        f.SetAsUInt(value);
        node.SetValue(f);
    }
    static void ServerFloat(SG::Base& node, float value) {
        kpl::Ruvo::Frame f;
        f.SetFrameScope(Scope::Response);
        f.SetParameterID(static_cast<std::uint32_t>(std::stoul(node.reference)));
        f.SetAsFloat(value);
        node.SetValue(f);
    }
    // The skin's "switch_off" and "switch_on" as the on/off button's looks (the scene
    // controller gives the node's own pair).
    static IconModel SwitchIcon() {
        const auto atlas = Skin().icons();
        // An atlas entry packs a cell as size in x, y and offset in z, w.
        const engine::Vector4 off = atlas->Get("switch_off"), on = atlas->Get("switch_on");
        IconModel icon;
        icon.set_Icon(atlas->texture());
        icon.set_IconTextureSize({off.x, off.y, 0});
        icon.set_IconTextureOffset({off.z, off.w, 0});
        icon.set_IconTextureColor({255, 255, 255, 255});
        // Both looks use the one atlas texture and differ only in the size and offset of their
        // cells.
        icon.set_IconSelected(atlas->texture());
        icon.set_IconSelectedTextureSize({on.x, on.y, 0});
        icon.set_IconSelectedTextureOffset({on.z, on.w, 0});
        icon.set_IconSelectedTextureColor({255, 255, 255, 255});
        return icon;
    }
    // A colour-light row at `y` (its top), the width of the view; returns its controller.
    rgbLightMVController& RGBRow(SG::RGBLight& light, float y) {
        kplIGui3dTavRowRGBProController* row = vnFactory::CreateRGBRow(light.name).get();
        Place(*row->item(), left, y, view.x, 2 * RowH());
        row->SetIcon(SwitchIcon());
        auto c = std::make_unique<rgbLightMVController>(&light, &tav, row, &resources, std::nullopt, false, nullptr);
        rgbLightMVController& ref = *c;
        controllers.push_back(std::move(c));
        row->Update();
        return ref;
    }
    void HUERow(SG::HUELight& lamp, float y) {
        kplIGui3dTavRowHUEProController* row = vnFactory::CreateHUERow(lamp.name).get();
        Place(*row->item(), left, y, view.x, 2 * RowH());
        row->SetIcon(SwitchIcon());
        // The controller is built after the row has been placed and given its icon, then joins the
        // others in `controllers` so that TearDown can destroy it.
        controllers.push_back(
            std::make_unique<hueLightMVController>(&lamp, &tav, row, &resources, std::nullopt, false, nullptr));
        row->Update();
    }
    // Fills the presets and both lights before any row exists, then opens the pop-up of the first
    // light, so the second row belongs to the page behind it. `hsl` selects the form of every
    // value and also the reference picture.
    void PopUpOver(bool hsl) {
        for (int i = 0; i < 12; ++i) {
            std::uint32_t v = kPresetsRgba[i];
            // Three components, one byte each, in place of the table's colour. For i = 11 they are
            // 165, 90 and 63, giving 0x00A55A3F. Each must stay below 256 or it would spill into
            // the next byte; the largest here is 165.
            if (hsl) v = (static_cast<std::uint32_t>(i * 15) << 16) | (90u << 8) | (30u + 3u * i);
            Server(*presets[i], v);
        }
        sofa.reference = "1500";
        sofa.name = "Sofa light";
        desk.reference = "1501";
        desk.name = "Desk light";
        // The form is chosen before the values arrive, so no value is ever held under the wrong
        // one.
        sofa.set_UseHSL(hsl);
        desk.set_UseHSL(hsl);
        // In the RGBA form red is the lowest byte, so 0x0000A0FF is red 255, green 160, blue 0. In
        // the HSL form the three numbers are packed from the high byte down, giving 0x0064502D.
        Server(sofa, hsl ? (100u << 16) | (80u << 8) | 45u : 0x0000A0FFu);
        Server(desk, hsl ? (20u << 16) | (60u << 8) | 70u : 0x00FF6020u);
        rgbLightMVController& first = RGBRow(sofa, top);
        // Rows are two row heights tall, so the next one starts that far below the first.
        RGBRow(desk, top - 2 * RowH());
        Frames(2);
        kplIGui3dTavRowRGBProController* row = first.RGBLightGfx();
        // The event is raised on the row itself, as a tap on its colour button would do, and the
        // frames that follow let the pop-up finish opening.
        row->onColorPopUpClick()(row);
        Frames(6);
        Check(std::string("controllers_colour_popup_") + (hsl ? "hsl_" : "hsb_") + GetParam().suffix + ".png");
    }

    // Members are destroyed in reverse order, so the controllers come first and the scene, on
    // which every node was made, comes last.
    SG::Scene scene;
    SG::RGBLight sofa{&scene}, desk{&scene};
    std::vector<std::unique_ptr<SG::ColorPreset>> presets;
    kpl::Stage::ResourcesManager resources;
    tavtest::RecordingTavClientController tav;
    std::vector<std::unique_ptr<IBaseMVController>> controllers;
};

} // namespace

TEST_P(ScreenshotColorLightControllersTest, TheColourPopUpInHsb) {
    // SetUp has already returned early in this case, so there is no factory to make a row with.
    if (!m_started) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    PopUpOver(false);
}

TEST_P(ScreenshotColorLightControllersTest, TheColourPopUpInHsl) {
    if (!m_started) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    PopUpOver(true);
}

TEST_P(ScreenshotColorLightControllersTest, AWhiteHueLampBesideAColourLamp) {
    if (!m_started) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    // These nodes are locals and end with the test body, while TearDown runs only afterwards. The
    // controllers therefore have to be destroyed inside the body.
    SG::HUELight white{&scene}, colour{&scene};
    SG::Slider whiteLevel{&scene}, colourLevel{&scene};
    SG::RGBLight colourPart{&scene};
    white.name = "Hall ceiling";
    white.reference = "1600";
    // The white lamp gets an intensity and no colour part, so the picture also covers a row built
    // without one.
    white.lightType = SG::HUELightType::White;
    whiteLevel.reference = "1601";
    whiteLevel.max = 1;
    white.intensity = &whiteLevel;
    colour.name = "Reading lamp";
    colour.reference = "1610";
    colour.lightType = SG::HUELightType::RGB;
    colourLevel.reference = "1611";
    colourLevel.max = 1;
    colourPart.reference = "1612";
    colour.intensity = &colourLevel;
    colour.color = &colourPart;
    HUERow(white, top);
    HUERow(colour, top - 2 * RowH());
    // The values arrive after the rows are built, so the picture depends on the controllers
    // passing changes on and not just on what they read at the start.
    ServerFloat(whiteLevel, 0.7f);
    ServerFloat(colourLevel, 0.6f);
    // Red 255, green 160, blue 48, with red again in the lowest byte.
    Server(colourPart, 0x0030A0FFu);
    Frames(4);
    Check(std::string("controllers_hue_rows_") + GetParam().suffix + ".png");
    for (auto& c : controllers) c->Destroy(); // before the lamps go
    controllers.clear();
}

// Each test is run for every entry of kSizes, and SizeName gives each run its name.
INSTANTIATE_TEST_SUITE_P(Screenshot, ScreenshotColorLightControllersTest, ::testing::ValuesIn(kSizes), SizeName);
