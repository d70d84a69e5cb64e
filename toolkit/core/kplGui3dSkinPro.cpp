#include "toolkit/core/kplGui3dSkinPro.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "core/kplJson.h"
#include "core/storage/kplAccount.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Font.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplResourcesBuilder.h"

#include <array>
#include <utility>

// The edition settings resource ("kpl/settings/edition.json"):
//   { "edition": "Tav",
//     "demoConnections": {
//        "<edition name>": [ {"host": "...", "user": "...", "password": "..."}, ... ] } }
// Entry i gives the host, user and password of the edition's demo connection i; the
// titles, flags and colours of the connections are the edition's own (below). A
// missing resource, edition or entry leaves those texts empty. Hosts are bare host
// names without a port.

namespace {

constexpr engine::Color C(int r, int g, int b, int a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

const char* const kGuiItems = "dravio/current_app/gui_items/";

void Check(bool ok, const std::string& what)
{
    if (!ok) throw kpl::kplException(kpl::EError::Failed, "kplGui3dSkinPro: " + what);
}

std::shared_ptr<engine::Texture2D> LoadTexture(const std::string& path) { return engine::Texture2D::Load(path); }

std::string GuiItem(const char* name)
{
    std::string n(name);
    return n.find('/') == std::string::npos ? kGuiItems + n : n;
}

// Colour as eight hex digits RRGGBBAA.
std::string ColorHex(const engine::Color& c)
{
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (float v : {c.r, c.g, c.b, c.a}) {
        int b = static_cast<int>(v * 255.0f + 0.5f);
        b = b < 0 ? 0 : (b > 255 ? 255 : b);
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

struct DemoCredentials {
    std::string host, user, password;
};

std::vector<DemoCredentials> ReadDemoCredentials(kplEGui3dSkinPro edition)
{
    std::vector<DemoCredentials> result;
    auto* asset = engine::Resources::Load<engine::TextAsset>(kplGui3dSkinPro::kEditionSettingsPath);
    if (!asset) return result;
    auto root = kpl::kplJson::Parse(asset->text());
    if (!root) return result;
    const kpl::JsonValue* all = root->find("demoConnections");
    auto byEdition = all ? all->asObject() : nullptr;
    const kpl::JsonValue* list = byEdition ? byEdition->find(ToString(edition)) : nullptr;
    auto items = list ? list->asArray() : nullptr;
    if (!items) return result;
    for (std::size_t i = 0; i < items->size(); ++i) {
        DemoCredentials d;
        if (auto o = (*items)[i].asObject()) {
            auto text = [&](const char* key) {
                const kpl::JsonValue* v = o->find(key);
                const std::string* s = v ? v->asString() : nullptr;
                return s ? *s : std::string();
            };
            d.host = text("host");
            d.user = text("user");
            d.password = text("password");
        }
        result.push_back(std::move(d));
    }
    return result;
}

} // namespace

struct kplGui3dSkinProTables {
    using TextureField = std::shared_ptr<engine::Texture2D> kplGui3dSkinPro::*;
    struct TexturePath {
        TextureField field;
        const char* path; // under gui_items unless it holds a '/'
    };
    // The texture set every edition loads in its edition step.
    static const std::array<TexturePath, 58>& TextureSet()
    {
        using S = kplGui3dSkinPro;
        static const std::array<TexturePath, 58> set{{
            {&S::_borderTexture, "border"},
            {&S::_backgroundSceneTexture, "dravio/current_app/backgrounds/bg_01"},
            {&S::_logoTexture, "dravio/current_app/logo"},
            {&S::_backgroundTexture, "circle_background"},
            {&S::_itemBackgroundTexture, "item_background"},
            {&S::_loaderTexture, "loader"},
            {&S::_tavBarBackground, "bar_background"},
            {&S::_tavHomeBackground, "home"},
            {&S::_tavSettingBackground, "setting"},
            {&S::_tavPresetTexture, "preset_background"},
            {&S::_tavPresetShadeTexture, "preset_shade"},
            {&S::_tavChronothermostatTexture, "chronothermostat"},
            {&S::_tavAxisTexture, "axis"},
            {&S::_tavRemoteTexture, "remoteIcon"},
            {&S::_tavSeekerTexture, "seeker"},
            {&S::_tavSeekerOnTexture, "seekerOn"},
            {&S::_tavBackgroundgButtonLogin, "dravio/current_app/backgrounds/bg_button_login"},
            {&S::_tavCircleEmptyBackground, "circle_empty_background"},
            {&S::_tavAxisXTexture, "axisX"},
            {&S::_tavAxisYTexture, "axisY"},
            {&S::_tavNavigatorTexture, "tavNavigator"},
            {&S::_tavErrorTexture, "tavError"},
            {&S::_tavInfoTexture, "info"},
            {&S::_tavCameraTexture, "camera"},
            {&S::_tavQRCodeTexture, "qrcode"},
            {&S::_tavSwitchCameraTexture, "switch_camera"},
            {&S::_tavColorChangeTexture, "color_change"},
            {&S::_tavPinTexture, "pin"},
            {&S::_tavCheckmarkOffTexture, "check_mark_off"},
            {&S::_tavCheckmarkOnTexture, "check_mark_on"},
            {&S::_tavCheckmarkTexture, "check_mark"},
            {&S::_tavScreenOrientationTexture, "screen_orientation"},
            {&S::_tavMobileTexture, "mobile"},
            {&S::_tavTimerTexture, "timer"},
            {&S::_trashTexture, "trash"},
            {&S::_zWaveTexture, "zWave"},
            {&S::_accessSchedulingTexture, "access_scheduling"},
            {&S::_accessZoneTexture, "access_zone"},
            {&S::_calendarTexture, "calendar"},
            {&S::_radiusTexture, "radius"},
            {&S::_radiusSelectedTexture, "radius_selected"},
            {&S::_notificationDefaultTexture, "notification"},
            {&S::_tavAlbumTexture, "album"},
            {&S::_tavProfileTexture, "profile"},
            {&S::_tavConfirmTexture, "confirm"},
            {&S::_tavServerTexture, "server"},
            {&S::_tavFileTexture, "file"},
            {&S::_tavFolderTexture, "folder"},
            {&S::_tavIPCameraInitTexture, "initIPCameraBackground"},
            {&S::_tavCloudTexture, "cloud"},
            {&S::_tavForceTimerTexture, "forcedTimer"},
            {&S::_tavTimerCalendarTexture, "timerCalendar"},
            {&S::_tavEditUITexture, "editUI"},
            {&S::_tavSunrisePlusTexture, "sunrise_offset_plus"},
            {&S::_tavSunriseMinusTexture, "sunrise_offset_minus"},
            {&S::_tavSunsetPlusTexture, "sunset_offset_plus"},
            {&S::_tavSunsetMinusTexture, "sunset_offset_minus"},
            {&S::_tavCloseButtonTexture, "closeButton"},
        }};
        return set;
    }
};

std::string ToString(kplEGui3dSkinPro e)
{
    switch (e) {
    case kplEGui3dSkinPro::Unknown: return "Unknown";
    case kplEGui3dSkinPro::Sorel: return "Sorel";
    case kplEGui3dSkinPro::Tav: return "Tav";
    case kplEGui3dSkinPro::Pendra: return "Pendra";
    case kplEGui3dSkinPro::Olvaro: return "Olvaro";
    case kplEGui3dSkinPro::Morlanda: return "Morlanda";
    case kplEGui3dSkinPro::Morlanda_Quintel: return "Morlanda_Quintel";
    case kplEGui3dSkinPro::Nabrisk: return "Nabrisk";
    case kplEGui3dSkinPro::V9N: return "V9N";
    case kplEGui3dSkinPro::KDA700: return "KDA700";
    case kplEGui3dSkinPro::GoLARK: return "GoLARK";
    case kplEGui3dSkinPro::dunaLoft: return "dunaLoft";
    case kplEGui3dSkinPro::TidalArc: return "TidalArc";
    }
    return std::to_string(static_cast<std::int32_t>(e));
}

std::optional<kplEGui3dSkinPro> ParseSkinEdition(std::string_view name)
{
    for (int i = 0; i <= 12; ++i) {
        auto e = static_cast<kplEGui3dSkinPro>(i);
        if (ToString(e) == name) return e;
    }
    return std::nullopt;
}

std::string ToString(ELoginRowStyle e)
{
    switch (e) {
    case ELoginRowStyle::Normal: return "Normal";
    case ELoginRowStyle::Small: return "Small";
    }
    return std::to_string(static_cast<std::int32_t>(e));
}

const std::vector<std::string>& kplGui3dSkinPro::GeneralIconNames()
{
    static const std::vector<std::string> names{
        "logo", "add", "remove", "delete", "starred", "setting", "duplicate", "menu", "back_to",
        "arrow_left", "arrow_right", "arrow_up", "arrow_down", "edit", "save", "saved", "rotate_left",
        "rotate_right", "more", "search", "about", "help", "camera", "player", "previous", "next", "play",
        "stop", "pause", "max_volume", "min_volume", "medium_volume", "mute", "shuffle", "repeat",
        "repeat_one", "player_device", "sunrise", "sunset", "switch_on", "switch_off"};
    return names;
}

const std::vector<std::string>& kplGui3dSkinPro::MarkerIconNames()
{
    static const std::vector<std::string> names{"plus",   "less",      "hand",   "circle", "arrow",
                                                "sphere", "perimeter", "square", "lock",   "star"};
    return names;
}

kplGui3dSkinPro::kplGui3dSkinPro()
{
    _alertColor = engine::Color::red();
    _warningColor = C(255, 102, 0, 255);
    _selectionColor = C(43, 179, 255, 200);
    _backgroundSceneColor = engine::Color::white();
    _backgroundColor = C(20, 20, 20, 255);
    _backgroundSelectedColor = engine::Color::white();
    _backgroundDisabledColor = kGrey;
    _textColor = engine::Color::white();
    _textSelectedColor = engine::Color::black();
    _textDisabledColor = C(100, 100, 100, 255);
    _itemBackgroundColor = engine::Color(0, 0, 0, 0.8f);
    _lineColor = C(40, 40, 40, 255);
    _tavSelectionColor = C(78, 201, 255, 255);
    _tavLineColor = engine::Color(0.4f, 0.4f, 0.4f, 1);
    _tavBackgroundColorA = C(48, 48, 48, 255);
    _tavBackgroundColorB = C(32, 32, 32, 255);
    _tavBackgroundColorC = C(24, 24, 24, 255);
    _tavFeedbackColor = C(232, 197, 97, 255);
    _tavConfirmActionColor = engine::Color::green();
    _tavListBackgroundColor = C(32, 32, 32, 200);
    _tavRedDravio = C(154, 0, 0, 255);
    _tavRecordingModeColor = engine::Color::red();
    _tavTimerModeColor = C(254, 173, 82, 255);
    _tavForceTimerModeColor = C(255, 86, 0, 255);
    _tavItemLoginRow = C(99, 99, 99, 255);
    _tavNotificationBackgroundColor = C(48, 48, 48, 255);
    _tavHomeButtonColor = engine::Color::white();
    _tavRowListColor = engine::Color::black();
    _tavDropDownColor = C(20, 20, 20, 255);
    _tavDefaultIconColor = engine::Color::white();
    _tavListSeparatorColor = kGrey;
    _tavBarColor = engine::Color::white();
    _tavMainBarColor = engine::Color::clear();
}

std::optional<kplEGui3dSkinPro> kplGui3dSkinPro::EditionFromSettings()
{
    auto* asset = engine::Resources::Load<engine::TextAsset>(kEditionSettingsPath);
    if (!asset) return std::nullopt;
    auto root = kpl::kplJson::Parse(asset->text());
    const kpl::JsonValue* v = root ? root->find("edition") : nullptr;
    const std::string* name = v ? v->asString() : nullptr;
    return name ? ParseSkinEdition(*name) : std::nullopt;
}

void kplGui3dSkinPro::Init(kplEGui3dSkinPro edition)
{
    try {
        if (edition == _eSkin) return;
        unload_resources();
        // The edition is recorded only once it loaded completely, so a load that
        // stopped part way is tried again by the next Init.
        _eSkin = kplEGui3dSkinPro::Unknown;
        try {
            load_resources(edition);
            _eSkin = edition;
        } catch (const std::exception& e) {
            kpl::Console::WriteLine(e);
        }
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void kplGui3dSkinPro::Term()
{
    try {
        unload_resources();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
    _eSkin = kplEGui3dSkinPro::Unknown;
}

void kplGui3dSkinPro::load_font(const std::string& path)
{
    _font = engine::Font::Load(path);
    _fontMaterial = engine::Material::Load("kpl/materials/kpl_cg_text");
    Check(_font != nullptr, "no font at " + path);
    Check(_fontMaterial != nullptr, "no text material kpl/materials/kpl_cg_text");
    Check(_fontStencil1Material != nullptr, "no text material kpl/materials/stencil/kpl_cg_text_layer_1");
    auto glyphs = _font->mainTexture();
    Check(glyphs != nullptr, "the font " + path + " has no glyph texture");
    _fontMaterial->set_mainTexture(glyphs);
    _fontStencil1Material->set_mainTexture(glyphs);
}

void kplGui3dSkinPro::load_resources(kplEGui3dSkinPro edition)
{
    const engine::Vector2 cell(128, 128);
    // 1. the account list
    _defaultAccount = std::make_shared<AccountList>();
    // 2. general icons
    _iconsNames = GeneralIconNames();
    _icons = kplResourcesBuilder::BuildAtlas(LoadTexture(GuiItem("general_icons")), cell, _iconsNames);
    _iconsSelected = kplResourcesBuilder::BuildAtlas(LoadTexture(GuiItem("general_icons_selected")), cell, _iconsNames);
    // 3. materials
    _rgbaUvMaterial = engine::Material::Load("kpl/materials/kpl_cg_rgba_uv");
    _maskStencil1Material = engine::Material::Load("kpl/materials/stencil/kpl_cg_mask_layer_1");
    _rgbaUvStencil1Material = engine::Material::Load("kpl/materials/stencil/kpl_cg_rgba_uv_layer_1");
    _fontStencil1Material = engine::Material::Load("kpl/materials/stencil/kpl_cg_text_layer_1");
    _chartLineMaterial = engine::Material::Load("kpl/materials/kpl_chart_line");
    _chartInnerMaterial = engine::Material::Load("kpl/materials/kpl_chart_inner");
    _chartPointMaterial = engine::Material::Load("kpl/materials/kpl_chart_point");
    // 4. font
    load_font("kpl/fonts/" + _fontName);
    // 5. toolkit textures
    _colorMapTexture = LoadTexture("kpl/textures/rgb");
    _listCursorTexture = LoadTexture(GuiItem("cursor_01"));
    _shadowCircleTexture = LoadTexture(GuiItem("circle_shadow"));
    _tavBackgroundTexture = LoadTexture(GuiItem("tav_item_background"));
    // 6. marker icons
    _tavIconsNames = MarkerIconNames();
    _tavIcons = kplResourcesBuilder::BuildAtlas(LoadTexture(GuiItem("tav_list_icon")), cell, _tavIconsNames);
    _tavIconsSelected =
        kplResourcesBuilder::BuildAtlas(LoadTexture(GuiItem("tav_list_icon_selected")), cell, _tavIconsNames);
    // 7.
    _loginStyle = ELoginRowStyle::Normal;
    // 8. the edition
    const auto n = static_cast<std::int32_t>(edition);
    if (n >= 1 && n <= 12) load_edition(edition);
}

void kplGui3dSkinPro::add_demo_connections(kplEGui3dSkinPro edition)
{
    using E = kplEGui3dSkinPro;
    struct Demo {
        const char* name;
        bool favourite;
    };
    std::vector<Demo> demos;
    std::optional<std::string> color, colorName;
    switch (edition) {
    case E::Sorel:
    case E::Tav:
    case E::Olvaro:
    case E::Nabrisk:
    case E::V9N:
    case E::TidalArc:
    case E::Pendra: demos = {{"Live Demo (Map)", false}, {"Live Demo (Classic)", false}}; break;
    case E::Morlanda:
    case E::Morlanda_Quintel:
        // The facility logins only; no personal test account is built in.
        demos = {{"BMS", false}, {"BMS (Classic)", false}};
        colorName = ColorHex(engine::Color::black());
        break;
    case E::KDA700: demos = {{"Live Demo", false}}; break;
    case E::GoLARK: demos = {{"Live Demo", true}}; break;
    case E::dunaLoft:
        demos = {{"Live Demo", false}, {"\xE7\x8E\xB0\xE5\x9C\xBA\xE6\xBC\x94\xE7\xA4\xBA", false}};
        color = "00000000";
        break;
    default: break;
    }
    const auto credentials = ReadDemoCredentials(edition);
    for (std::size_t i = 0; i < demos.size(); ++i) {
        auto account = std::make_shared<kpl::kplAccount>();
        account->set_name(demos[i].name);
        if (i < credentials.size()) {
            account->set_host(credentials[i].host);
            account->set_user(credentials[i].user);
            account->set_password(credentials[i].password);
        }
        account->set_isFavorite(demos[i].favourite);
        if (color) account->set_color(*color);
        if (colorName) account->set_colorName(*colorName);
        _defaultAccount->push_back(std::move(account));
    }
}

void kplGui3dSkinPro::load_edition(kplEGui3dSkinPro edition)
{
    using E = kplEGui3dSkinPro;
    // 8.1 the fixed fonts
    if (edition == E::Morlanda_Quintel) load_font("kpl/fonts/QuintelLight");
    if (edition == E::Nabrisk) load_font("kpl/fonts/NexaLight");
    // 8.2 demo connections
    add_demo_connections(edition);
    // 8.3 named fonts
    const char* named = nullptr;
    if (edition == E::Tav || edition == E::V9N || edition == E::GoLARK || edition == E::TidalArc)
        named = "GoogleSans-Regular";
    if (edition == E::dunaLoft) named = "PingFang_Medium";
    if (named) {
        _fontName = named;
        load_font("kpl/fonts/" + _fontName);
    }
    // 8.4 values and the texture set
    _alertColor = engine::Color::red();
    _fontStyle = engine::FontStyle::Normal;
    _itemBackgroundColor = engine::Color(0, 0, 0, 0.8f);
    const auto orange = C(255, 102, 0, 255);
    const auto blue = C(43, 179, 255, 200);
    const auto white = engine::Color::white();
    const auto dark = C(20, 20, 20, 255);
    auto theme = [&](ELoginRowStyle style, engine::Color warning, engine::Color selection,
                     std::optional<engine::Color> tavSelection, engine::Color sceneColor, engine::Color background,
                     engine::Color loginRow) {
        _loginStyle = style;
        _warningColor = warning;
        _selectionColor = selection;
        if (tavSelection) _tavSelectionColor = *tavSelection;
        _backgroundSceneColor = sceneColor;
        _backgroundColor = background;
        _tavItemLoginRow = loginRow;
    };
    auto appColors = [&](engine::Color a, engine::Color b, engine::Color c, std::optional<engine::Color> rowList,
                         std::optional<engine::Color> dropDown) {
        _tavBackgroundColorA = a;
        _tavBackgroundColorB = b;
        _tavBackgroundColorC = c;
        if (rowList) _tavRowListColor = *rowList;
        if (dropDown) _tavDropDownColor = *dropDown;
    };
    auto morlandaColors = [&] {
        appColors(C(207, 207, 207, 255), C(159, 159, 159, 255), C(100, 100, 100, 255), C(159, 159, 159, 255),
                  C(100, 100, 100, 255));
        _textColor = engine::Color::black();
        _textSelectedColor = _textDisabledColor = C(6, 6, 6, 255);
        _tavHomeButtonColor = _tavDefaultIconColor = _tavListSeparatorColor = engine::Color::black();
    };
    const engine::Color sorelOrange(0.95f, 0.57f, 0, 1);
    const auto morlandaBlue = C(15, 71, 128, 255);
    switch (edition) {
    case E::Sorel:
        theme(ELoginRowStyle::Small, orange, sorelOrange, sorelOrange, white, dark, white);
        appColors(C(84, 84, 84, 255), C(72, 72, 72, 255), C(57, 57, 57, 255), C(57, 57, 57, 255), C(45, 45, 45, 255));
        _tavBarColor = _tavSelectionColor;
        break;
    case E::Tav: theme(ELoginRowStyle::Normal, orange, blue, std::nullopt, white, dark, white); break;
    case E::Pendra: theme(ELoginRowStyle::Normal, orange, blue, blue, white, dark, white); break;
    case E::Olvaro:
        theme(ELoginRowStyle::Normal, orange, C(0, 125, 47, 255), std::nullopt, white, dark, white);
        _textSelectedColor = _textDisabledColor = C(6, 6, 6, 255);
        break;
    case E::Morlanda:
        theme(ELoginRowStyle::Small, orange, morlandaBlue, morlandaBlue, C(209, 211, 211, 255), C(75, 75, 75, 255),
              C(99, 99, 99, 255));
        morlandaColors();
        break;
    case E::Morlanda_Quintel:
        theme(ELoginRowStyle::Small, orange, morlandaBlue, morlandaBlue, engine::Color::black(), C(75, 75, 75, 255),
              C(99, 99, 99, 255));
        morlandaColors();
        break;
    case E::Nabrisk: theme(ELoginRowStyle::Normal, orange, blue, std::nullopt, white, dark, white); break;
    case E::V9N:
        theme(ELoginRowStyle::Small, orange, blue, std::nullopt, C(120, 120, 120, 255), dark, white);
        appColors(C(58, 58, 58, 255), C(75, 75, 75, 255), C(100, 100, 100, 255), C(40, 40, 40, 255), std::nullopt);
        break;
    case E::KDA700: theme(ELoginRowStyle::Normal, orange, blue, blue, white, dark, white); break;
    case E::GoLARK: theme(ELoginRowStyle::Normal, orange, blue, std::nullopt, white, dark, white); break;
    case E::dunaLoft: {
        const auto amber = C(248, 164, 8, 255);
        theme(ELoginRowStyle::Small, amber, amber, amber, white, dark, engine::Color::clear());
        appColors(C(34, 34, 34, 255), C(27, 27, 27, 255), C(22, 22, 22, 255), C(20, 20, 20, 255), std::nullopt);
        break;
    }
    case E::TidalArc: {
        theme(ELoginRowStyle::Small, orange, C(169, 207, 219, 200), C(169, 207, 219, 255), white, dark, white);
        const auto deep = C(3, 33, 51, 255);
        appColors(C(0, 67, 102, 255), C(0, 95, 130, 255), deep, std::nullopt, deep);
        _tavBarColor = _tavMainBarColor = _tavLineColor = deep;
        _tavListBackgroundColor = C(0, 67, 102, 255);
        break;
    }
    default: break;
    }
    for (const auto& t : kplGui3dSkinProTables::TextureSet()) this->*(t.field) = LoadTexture(GuiItem(t.path));
    // 8.5 textures the edition leaves out
    switch (edition) {
    case E::Sorel:
        _tavBarBackground = nullptr;
        _tavBackgroundTexture = nullptr;
        break;
    case E::Morlanda:
    case E::Morlanda_Quintel: _tavBackgroundTexture = nullptr; break;
    case E::V9N:
        _tavBackgroundTexture = nullptr;
        _backgroundSceneTexture = nullptr;
        (void)LoadTexture("dravio/current_app/backgrounds/bg_01");
        break;
    default: break;
    }
    // 8.6 login bar transparency
    switch (edition) {
    case E::Sorel:
    case E::TidalArc: _tavLoginBarTransparency = 0.5f; break;
    case E::Tav:
    case E::Morlanda:
    case E::Morlanda_Quintel:
    case E::Nabrisk:
    case E::GoLARK: _tavLoginBarTransparency = 0.3f; break;
    case E::V9N: _tavLoginBarTransparency = 0.8f; break;
    case E::dunaLoft: _tavLoginBarTransparency = 1.0f; break;
    default: break;
    }
}

void kplGui3dSkinPro::destroy_resource(std::shared_ptr<engine::Texture2D>& texture)
{
    try {
        if (texture) texture->Destroy();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
    texture = nullptr;
}

void kplGui3dSkinPro::destroy_resource(std::shared_ptr<engine::Material>& material)
{
    try {
        if (material) material->Destroy();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
    material = nullptr;
}

void kplGui3dSkinPro::destroy_resource(engine::Font*& font)
{
    // Fonts belong to the engine's resource cache (shared by every text mesh that
    // uses them); the skin only lets go of its reference.
    font = nullptr;
}

void kplGui3dSkinPro::destroy_atlas(std::shared_ptr<kplGui3dAtlas>& atlas)
{
    if (atlas) {
        auto sheet = atlas->texture();
        destroy_resource(sheet);
    }
    atlas = nullptr;
}

void kplGui3dSkinPro::unload_resources()
{
    try {
        destroy_atlas(_iconsSelected);
        destroy_atlas(_icons);
        destroy_resource(_loaderTexture);
        destroy_resource(_itemBackgroundTexture);
        destroy_resource(_borderTexture);
        destroy_resource(_backgroundTexture);
        destroy_resource(_backgroundSceneTexture);
        destroy_resource(_listCursorTexture);
        destroy_resource(_shadowCircleTexture);
        destroy_resource(_colorMapTexture);
        destroy_resource(_fontMaterial);
        destroy_resource(_font);
        destroy_resource(_rgbaUvMaterial);
        destroy_resource(_maskStencil1Material);
        destroy_resource(_rgbaUvStencil1Material);
        destroy_resource(_fontStencil1Material);
        destroy_resource(_chartLineMaterial);
        destroy_resource(_chartInnerMaterial);
        destroy_resource(_chartPointMaterial);
        destroy_resource(_tavBackgroundTexture);
        destroy_atlas(_tavIconsSelected);
        destroy_atlas(_tavIcons);
        if (_defaultAccount) {
            _defaultAccount->clear();
            _defaultAccount = nullptr;
        }
        _tavIconsNames.clear();
        _iconsNames.clear();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}
