// Headless screens of the climate panel made by the widget factory inside a pop-up, as
// the climate controller shows it: fully populated (four tiles, the temperature, the
// set-point and five drop-downs with items) upright and on a landscape screen, the same
// with a fan speed of texts without pictures, and without tiles and without temperature.
// The choices show pictures of what they stand for, drawn from the icon font as a
// project's climate sheet would be.
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "core/kplJson.h"
#include "services/vnFactory.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "tools/glyphs/FontFace.h"
#include "tools/make-project/ProjectPictures.h"
#include "widgets/climate/kplIGui3dTavClimaProController.h"
#include "widgets/values/kplIGui3dTavRowTunerProController.h"

#include <memory>
#include <string>
#include <vector>

using namespace widgets_test;

namespace {

class ScreenshotClimatePanelTest : public WidgetsScreenTest {
protected:
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        m_climate.reset();
        m_resources.DestroyAllResources();
        WidgetsScreenTest::TearDown();
    }
    bool Start(int width, int height) {
        std::string error;
        if (!m_device.Start(width, height, &error)) {
            m_skipReason = error;
            return false;
        }
        engine::Screen::SetSize(width, height);
        StartPanels(true);
        vnFactoryCreators::Install();
        const engine::Vector2 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        std::string sheetError;
        if (!LoadClimateSheet(&sheetError)) {
            ADD_FAILURE() << sheetError;
            m_skipReason = sheetError;
            return false;
        }
        return true;
    }
    // The climate choices' pictures, one 128-pixel cell each: heat, cool, dry, fan speed,
    // vane up and down, vane left and right, summer, winter; and the power button's.
    bool LoadClimateSheet(std::string* error) {
        static const char* const kSheet =
            R"({"width": 640, "height": 256, "cell": 128, "glyphPixels": 84, "cells": [)"
            R"({"glyph": "f06d"}, {"glyph": "f2dc"}, {"glyph": "f043"}, {"glyph": "f0e4"}, {"glyph": "f07d"},)"
            R"({"glyph": "f07e"}, {"glyph": "f185"}, {"glyph": "f2dc"}, {"glyph": "f011"}]})";
        tav::FontFace font;
        kpl::Bytes png;
        const kpl::JsonObjectPtr sheet = kpl::kplJson::Parse(kSheet);
        if (!sheet || !font.Open(tav::kIconFontFile, error) ||
            !tav::ProjectPictures::DrawIconSheet(*sheet, font, png, error))
            return false;
        const std::shared_ptr<engine::Texture2D> texture = m_resources.CreateTexture2D("climate-sheet", png);
        if (!texture) {
            *error = "the climate sheet is no texture";
            return false;
        }
        m_climate = std::make_unique<kplGui3dAtlas>(texture, engine::Vector2{128, 128});
        int cell = 0;
        for (const char* name :
             {"heat", "cool", "dry", "fan_speed", "vane_vertical", "vane_horizontal", "summer", "winter", "power"})
            m_climate->RegisterName(name, cell++);
        return true;
    }
    // A record of the skin's icons: `off` in white as the normal look, `on` in the
    // selection colour as the selected look; without cells the whole `whole` texture.
    static IconModel Tile(const std::string& text, const char* off, const char* on,
                          std::shared_ptr<engine::Texture2D> whole = nullptr) {
        const kplIGui3dSkinPro& skin = Skin();
        const auto cell = [&](const char* name) {
            return name ? skin.icons()->Get(name) : engine::Vector4{1, 1, 0, 0};
        };
        const engine::Vector4 a = cell(off), b = cell(on);
        const auto texture = off ? skin.icons()->texture() : whole;
        IconModel icon;
        icon.Init(texture, {a.x, a.y, 0}, {a.z, a.w, 0}, {255, 255, 255, 255}, texture, {b.x, b.y, 0}, {b.z, b.w, 0},
                  engine::Color32(skin.tavSelectionColor()), text, false, false, -1, EEditMode::Normal);
        return icon;
    }
    // A record of a cell of the climate sheet: white as the normal look, in the selection
    // colour as the selected look.
    IconModel SheetTile(const std::string& text, const char* name) const {
        const engine::Vector4 c = m_climate->Get(name);
        const auto texture = m_climate->texture();
        IconModel icon;
        icon.Init(texture, {c.x, c.y, 0}, {c.z, c.w, 0}, {255, 255, 255, 255}, texture, {c.x, c.y, 0}, {c.z, c.w, 0},
                  engine::Color32(Skin().tavSelectionColor()), text, false, false, -1, EEditMode::Normal);
        return icon;
    }
    // The panel in a pop-up over the app area, filled as the climate controller fills it.
    // With `fanSpeedTexts` the fan speed's entries have no pictures and show their texts,
    // as the controller fills a choice with too few icons.
    kplIGui3dTavClimaProController& Show(bool tiles, bool temperature, bool fanSpeedTexts = false) {
        kplIGui3dTavPopUpProController* popUp = vnFactory::CreatePopUp().get();
        popUp->set_title("Living room");
        popUp->set_iconColor({0, 0, 0, 0});
        popUp->Update();
        kpl::Stage::Gui::System::ShowLayerPopUp(popUp);
        kplIGui3dTavClimaProController* panel = vnFactory::CreateClima().get();
        if (tiles)
            panel->SetIcon(Tile("Off", "switch_off", "switch_off"), Tile("On", "switch_on", "switch_on"),
                           Tile("Programme", nullptr, nullptr, Skin().tavChronothermostatTexture()), std::nullopt,
                           std::nullopt, std::nullopt, SheetTile("Power", "power"), true, true);
        // one picture a choice, without text, as the climate controller fills them; the
        // second is chosen
        const kplGui3dAtlas& sheet = *m_climate;
        const struct {
            kplIGui3dDropDownProController* dropDown;
            std::vector<const char*> cells;
        } combos[] = {{panel->ModeDropDown(), {"cool", "heat", "dry"}},
                      {panel->FanSpeedDropDown(), {"fan_speed", "fan_speed", "fan_speed"}},
                      {panel->VerticalVanePositionDropDown(), {"vane_vertical", "vane_vertical"}},
                      {panel->HorizontalVanePositionDropDown(), {"vane_horizontal", "vane_horizontal"}},
                      {panel->SeasonDropDown(), {"summer", "winter"}}};
        for (const auto& [dropDown, cells] : combos) {
            if (fanSpeedTexts && dropDown == panel->FanSpeedDropDown())
                for (const char* name : {"Low", "Medium", "High"}) dropDown->AddItem(name, engine::Color::white());
            else
                for (const char* cell : cells)
                    dropDown->AddItem("", engine::Color::white(), sheet.texture(), sheet.Get(cell));
            dropDown->set_selectedItem(1);
        }
        popUp->list()->AddItem(panel, kpl::Value{}, false);
        kplIGui3dTavRowTunerProController* tuner = panel->Tuner();
        tuner->set_minValue(16);
        tuner->set_maxValue(30);
        tuner->set_increment(0.5f);
        tuner->set_measurementUnit("\xC2\xB0"
                                   "C");
        tuner->SetValue(21.5);
        if (temperature) {
            panel->set_temperatureLabel("Temperature");
            panel->TextTemperatureValue()->set_textValue("22.4 \xC2\xB0"
                                                         "C");
        } else {
            panel->set_isTemperatureEnabled(false);
        }
        popUp->Update();
        panel->Update();
        return *panel;
    }

    kpl::Stage::ResourcesManager m_resources;
    std::unique_ptr<kplGui3dAtlas> m_climate;
};

} // namespace

TEST_F(ScreenshotClimatePanelTest, PopulatedUpright) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Show(true, true);
    Check("climate_panel_1080x1920.png");
}

TEST_F(ScreenshotClimatePanelTest, PopulatedLandscape) {
    if (!Start(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Show(true, true);
    Check("climate_panel_1280x720.png");
}

TEST_F(ScreenshotClimatePanelTest, WithoutTilesAndTemperature) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Show(false, false);
    Check("climate_panel_bare_1080x1920.png");
}

TEST_F(ScreenshotClimatePanelTest, FanSpeedTextsUpright) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Show(true, true, true);
    Check("climate_panel_texts_1080x1920.png");
}

TEST_F(ScreenshotClimatePanelTest, FanSpeedTextsLandscape) {
    if (!Start(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Show(true, true, true);
    Check("climate_panel_texts_1280x720.png");
}
