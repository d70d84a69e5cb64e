// Headless screens of the feature rows made by the widget factory: a seat row, a
// power-meter row as a list row and as a gauge tile, three event-log rows (one blinking in
// its opaque second, one with the placeholder for a bad icon), an irrigation zone row
// and a favourite entry holding a switch row; upright and on a landscape screen.
#include "tests/toolkit/TimeControlsTestSupport.h"
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "engine/Screen.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "platform/Crypto.h"
#include "services/vnFactory.h"
#include "tests/support/GlyphPicture.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/entry/kplIGui3dTavPowerMeterProController.h"
#include "widgets/entry/kplIGui3dTavSeatProController.h"
#include "widgets/events/kplGui3dRowEventListProController.h"
#include "widgets/events/kplGui3dRowGardenProController.h"
#include "widgets/events/kplIGui3dFavoriteEventSummaryProController.h"
#include "widgets/events/kplIGui3dRowEventListProController.h"
#include "widgets/events/kplIGui3dRowGardenProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"

#include <string>
#include <utility>
#include <vector>

using namespace widgets_test;
using toolkit_test::Local;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

class ScreenshotFeatureRowsTest : public WidgetsScreenTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        WidgetsScreenTest::TearDown();
        m_hooks.Uninstall();
    }
    bool Start() {
        const auto [width, height] = GetParam();
        std::string error;
        if (!m_device.Start(width, height, &error)) {
            m_skipReason = error;
            return false;
        }
        toolkit_test::SetNow(clock, Local(2024, 5, 14, 9, 41));
        m_hooks.Install(clock);
        engine::Screen::SetSize(width, height);
        StartPanels(true, 0);
        vnFactoryCreators::Install();
        const engine::Vector2 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        return true;
    }
    static std::string Name(const char* what) {
        const auto [width, height] = GetParam();
        return std::string(what) + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    }
    static float R() { return vnUtility::CalculateHeightRow(0); }
    static float Top() { return vnScreen::AppHeight() / 2 - 0.2f * R(); }
    static float Left() { return -vnScreen::AppWidth() / 2; }
    static void At(kplIGui3dBaseController& w, float x, float y) {
        w.item()->transform()->set_position({x, y, 0});
        w.Update();
    }
    // As a list lays its rows: as wide as the app, from its left edge.
    static void AtFullWidth(kplIGui3dBaseController& w, float y) {
        w.item()->set_size({vnScreen::AppWidth(), w.item()->size().y, 0});
        At(w, Left(), y);
    }
    // A cell of the skin's general icon sheet, white.
    static IconModel SheetIcon(const char* name) {
        kplIGui3dSkinPro& skin = *kpl::Stage::Gui::System::skin();
        const engine::Vector4 cell = skin.icons()->Get(name);
        IconModel icon;
        icon.set_Icon(skin.icons()->texture());
        icon.set_IconTextureSize({cell.x, cell.y, 0});
        icon.set_IconTextureOffset({cell.z, cell.w, 0});
        icon.set_IconTextureColor(engine::Color32(255, 255, 255, 255));
        icon.set_IconSelected(skin.icons()->texture());
        icon.set_IconSelectedTextureSize({cell.x, cell.y, 0});
        icon.set_IconSelectedTextureOffset({cell.z, cell.w, 0});
        icon.set_IconSelectedTextureColor(engine::Color32(skin.tavSelectionColor()));
        return icon;
    }
    // A picture of the skin as the Base64 text of a PNG file, as the server sends icons.
    // The Base64 PNG of the white glyph `glyph` (hex) of the icon font, as a project's icon
    // sheet draws it; empty when the font cannot draw it.
    static std::string GlyphPng(const std::string& glyph) {
        std::string error;
        const kpl::Bytes png = tavtest::GlyphPicture(glyph, &error);
        if (png.empty()) ADD_FAILURE() << error;
        return platform::Base64Encode(png.data(), png.size());
    }
    // The white glyph `glyph` (hex) of the icon font as a whole picture, drawn as the
    // sample projects' sheets draw a cell (84 pixels in 128): the meter's chart buttons take
    // such icons, the energy chart's area chart ("f1fe") and the power chart's bolt ("f0e7").
    static IconModel GlyphIcon(const std::string& glyph) {
        const kpl::JsonObjectPtr sheet = kpl::kplJson::Parse(
            R"({"width": 128, "height": 128, "cell": 128, "glyphPixels": 84, "cells": [{"glyph": ")" + glyph +
            R"("}]})");
        tav::FontFace font;
        kpl::Bytes png;
        std::string error;
        auto texture = std::make_shared<engine::Texture2D>(1, 1);
        if (!sheet || !font.Open(tav::kIconFontFile, &error) ||
            !tav::ProjectPictures::DrawIconSheet(*sheet, font, png, &error) || !texture->LoadImage(png, &error))
            ADD_FAILURE() << error;
        IconModel icon;
        icon.set_Icon(texture);
        icon.set_IconTextureSize({1, 1, 0});
        icon.set_IconTextureOffset({0, 0, 0});
        icon.set_IconTextureColor(engine::Color32(255, 255, 255, 255));
        return icon;
    }
    static std::string TexturePng(const std::shared_ptr<engine::Texture2D>& texture) {
        if (!texture) return {};
        const int w = texture->width(), h = texture->height();
        std::vector<std::uint8_t> pixels;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const engine::Color32 c(texture->GetPixel(x, y));
                pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
            }
        const std::vector<std::uint8_t> png = engine::ImageCodec::EncodePng(pixels.data(), w, h, 4, true);
        return platform::Base64Encode(png.data(), png.size());
    }

    toolkit_test::TimeControlsHooks m_hooks;
};

} // namespace

TEST_P(ScreenshotFeatureRowsTest, SeatPowerMeterIrrigationAndFavouriteRows) {
    if (!Start()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    float y = Top();

    kplIGui3dTavSeatProController* seat = vnFactory::CreateSeat("seat").get();
    seat->baseItemRow()->set_label("Cinema seat");
    seat->SetIcon(SheetIcon("hand"));
    for (const char* name : {"Relax", "Upright", "Bed"}) seat->AddItem(name);
    seat->set_selectedItem(1);
    AtFullWidth(*seat, y);
    y -= 1.2f * R();

    kplIGui3dTavPowerMeterProController* meter = vnFactory::CreatePowerMeter("meter").get();
    meter->baseItemRow()->set_label("Kitchen meter");
    meter->setIcons(GlyphIcon("f1fe"), GlyphIcon("f0e7")); // an area chart, a bolt
    meter->set_maxValue(3000);
    meter->setPowerValue(1840.0f);
    meter->setPowerValue(std::string("1840 W"));
    meter->setEnergyValue("12.6 kWh");
    AtFullWidth(*meter, y);
    y -= 2.2f * R();

    kplIGui3dRowGardenProController* garden = vnFactory::CreateRowGarden("_gardenRow").get();
    kplGui3dRowGardenZones zones;
    zones.add("z1", "Lawn");
    zones.add("z2", "Roses");
    garden->set_zones(zones);
    garden->SetData(GardenModel(1, 0b0010101, true,
                                platform::TimeSpan(12 * platform::TimeSpan::TicksPerMinute +
                                                   30 * platform::TimeSpan::TicksPerSecond)),
                    false, true);
    garden->set_manualState(true);
    At(*garden, Left(), y);
    y -= 1.2f * R();

    kplIGui3dFavoriteEventSummaryProController* favourite = vnFactory::CreateFavoriteEventSummary("").get();
    favourite->set_id("hall-light");
    kplIGui3dTavRowSwitchProController* light = vnFactory::CreateSwitch("Hall light").get();
    light->baseItemRow()->set_label("Hall light");
    light->item()->set_eVisualStyle(EStyle::RowStyle);
    light->SetIcon(SheetIcon("switch_off"), SheetIcon("switch_on"));
    light->SetValue(true);
    favourite->AddComponent(light);
    At(*favourite, Left(), y);
    Frames(2);
    Check(Name("feature_rows"));
    // the irrigation row's zone name and day letters read on a small screen too, each on
    // one line in its box
    toolkit_test::ExpectCapitalsAtLeast("_zoneSelector", toolkit_test::kLegibleCapitalPixels, true);
    toolkit_test::ExpectCapitalsAtLeast("_textDays", toolkit_test::kLegibleCapitalPixels, true);
    auto* zone = dynamic_cast<kplGui3dRowGardenProController*>(garden);
    ASSERT_NE(zone, nullptr);
    const engine::Bounds days = zone->daysText()->text()->textBounds(), box = zone->daysText()->item()->bounds();
    EXPECT_GE(days.min().x, box.min().x);
    EXPECT_LE(days.max().x, box.max().x);
}

TEST_P(ScreenshotFeatureRowsTest, ThePowerMeterAsAGaugeTile) {
    if (!Start()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    kplIGui3dTavPowerMeterProController* meter = vnFactory::CreatePowerMeter("meter").get();
    meter->setIcons(GlyphIcon("f1fe"), GlyphIcon("f0e7"));
    meter->set_maxValue(3000);
    meter->setPowerValue(1840.0f);
    meter->setPowerValue(std::string("1840 W"));
    meter->setEnergyValue("12.6 kWh");
    meter->item()->set_eVisualStyle(EStyle::IconStyle);
    meter->item()->set_size({3 * R(), 3 * R(), 0});
    At(*meter, -1.5f * R(), 1.5f * R());
    Frames(2);
    Check(Name("power_meter_gauge"));
}

TEST_P(ScreenshotFeatureRowsTest, ThreeEventLogRows) {
    if (!Start()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    struct Entry {
        std::string stamp;
        const char* user;
        const char* description;
        std::string icon;
        bool blink;
    };
    // the server writes its time stamps in the screen's culture, as the screen's own dates read
    const auto stampAt = [](int hour, int minute, int second) {
        return toolkit_test::InTextLocale(Local(2024, 5, 14, hour, minute, second), "G");
    };
    const std::vector<Entry> entries{
        // a key for the door, a warning sign for the alarm, a bulb for the lights
        {stampAt(9, 12, 44), "admin", "Front door opened", TexturePng(kpl::Stage::Gui::System::skin()->tavPinTexture()),
         false},
        {stampAt(9, 30, 2), "system", "Smoke alarm in the kitchen",
         TexturePng(kpl::Stage::Gui::System::skin()->tavErrorTexture()), true},
        {stampAt(9, 40, 51), "maria", "Garden lights switched on", GlyphPng("f0eb"), false},
    };
    float y = Top();
    bool first = true;
    std::vector<kplIGui3dRowEventListProController*> rows;
    for (const Entry& e : entries) {
        kplIGui3dRowEventListProController* row = vnFactory::CreateRowEventList("row").get();
        rows.push_back(row);
        const float R = this->R();
        row->item()->set_size({vnScreen::AppWidth(), 1.5f * R + 0.3f * R, 0});
        if (kplIGui3dMesh* mesh = row->item()->mesh())
            mesh->set_color(first ? kpl::Stage::Gui::System::skin()->tavBackgroundColorA()
                                  : kpl::Stage::Gui::System::skin()->tavBackgroundColorB());
        first = false;
        row->SetIcon(e.icon);
        row->set_Description(e.description);
        row->set_DateTimeLog(e.stamp);
        row->set_User(e.user);
        At(*row, Left(), y);
        row->set_Blink(e.blink);
        y -= 1.9f * R;
    }
    // into 09:41:01, an odd second: the blinking icon is in its opaque half
    Frames(10, 0.125);
    Check(Name("event_log_rows"));
    // time stamps and user names read on a small screen too, side by side, left of the icon
    toolkit_test::ExpectCapitalsAtLeast("_timestampText", toolkit_test::kLegibleCapitalPixels);
    toolkit_test::ExpectCapitalsAtLeast("_userText", toolkit_test::kLegibleCapitalPixels);
    for (kplIGui3dRowEventListProController* row : rows) {
        auto* concrete = dynamic_cast<kplGui3dRowEventListProController*>(row);
        ASSERT_NE(concrete, nullptr);
        const engine::Bounds stamp = concrete->timestampText()->text()->textBounds(),
                             user = concrete->userText()->text()->textBounds();
        EXPECT_LT(stamp.max().x, user.min().x) << row->User();
        EXPECT_LT(user.max().x, row->item()->bounds().max().x - 1.4f * R()) << row->User();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotFeatureRowsTest,
                         ::testing::Values(std::make_pair(1080, 1920), std::make_pair(1280, 720)), [](const auto& p) {
                             return std::to_string(p.param.first) + "x" + std::to_string(p.param.second);
                         });
