/*
 * Loads and holds the look of one edition at a time: fonts, materials, textures, icon atlases,
 * colours and built-in demo accounts. Init releases the old set and runs load_resources for the
 * shared part, which hands over to load_edition for the edition's own; where both write a member,
 * the edition's value stands. Shared materials, the font and the icon sheets are required and stop
 * the load when missing, while other textures may stay null. The static settings readers need no
 * loaded skin and return an empty optional when their value is missing.
 */
#include "toolkit/core/kplGui3dSkinPro.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "core/kplJson.h"
#include "core/storage/kplAccount.h"
#include "engine/RequiredResources.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Font.h"
#include "toolkit/core/kplContrast.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplResourcesBuilder.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

// The edition settings resource ("kpl/settings/edition.json"):
//   { "edition": "Tav",
//     "demoConnections": {
//        "<edition name>": [ {"host": "...", "user": "...", "password": "..."}, ... ] },
//     "defaultLockCode": "dddd",
//     "makerWebAddress": "" }
// Entry i gives the host, user and password of the edition's demo connection i; the
// titles, flags and colours of the connections are the edition's own (below). A
// missing resource, edition or entry leaves those texts empty. Hosts are bare host
// names without a port. "defaultLockCode" (four decimal digits) is the code of a lock
// whose code comes from the server and has no value yet.

namespace {

// Takes channels from 0 to 255 and scales them to 0 to 1 without clamping; an alpha of 200 becomes
// about 0.78.
constexpr engine::Color C(int r, int g, int b, int a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

const char* const kGuiItems = "dravio/current_app/gui_items/";

// Failures found here are not a MissingResource, so Init does not report them through
// RequiredResources.
void Check(bool ok, const std::string& what) {
    if (!ok) throw kpl::kplException(kpl::EError::Failed, "kplGui3dSkinPro: " + what);
}

// A built-in resource the skin cannot go without did not load: the load stops, and Init
// reports it as a missing resource of the program.
struct MissingResource : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// For textures the skin can do without: a failed load gives null and no message, and the code that
// uses the field has to accept null.
std::shared_ptr<engine::Texture2D> LoadTexture(const std::string& path) { return engine::Texture2D::Load(path); }

// For textures the skin needs. The loader's own error text travels in the exception and ends up in
// Init's report, so no null is returned from here.
std::shared_ptr<engine::Texture2D> RequireTexture(const std::string& path) {
    std::string error;
    auto texture = engine::Texture2D::Load(path, &error);
    if (!texture) throw MissingResource(error);
    return texture;
}

std::shared_ptr<engine::Material> RequireMaterial(const std::string& path) {
    std::string error;
    auto material = engine::Material::Load(path, &error);
    if (!material) throw MissingResource(error);
    return material;
}

// Tells two failures apart, because they are mended in different places: either no font resource
// is found under the path, or one is found but no installed face is mapped to it. The returned
// pointer is not owned by the caller.
engine::Font* RequireFont(const std::string& path) {
    if (auto* font = engine::Font::Load(path)) return font;
    if (!engine::Resources::Resolve(path, {"font"}))
        throw MissingResource("font " + path + ": " + engine::Resources::NotFoundText(path, {"font"}));
    throw MissingResource("font " + path + ": no installed face is mapped to it (fonts/fonts.json in " +
                          engine::Resources::FolderText() + ")");
}

// A plain name is put under the gui_items folder and a name with a slash is taken as a full path:
// "trash" becomes "dravio/current_app/gui_items/trash", while "dravio/current_app/logo" stays as
// it is.
std::string GuiItem(const char* name) {
    std::string n(name);
    return n.find('/') == std::string::npos ? kGuiItems + n : n;
}

// Colour as eight hex digits RRGGBBAA.
std::string ColorHex(const engine::Color& c) {
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (float v : {c.r, c.g, c.b, c.a}) {
        // Adding 0.5 before the cut rounds to the nearest step, and the clamp keeps values outside
        // 0 to 1 within two digits. C(255, 102, 0, 255) gives FF6600FF: 102 is 6 times 16 plus 6.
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

// Walks from the resource to the edition's list and returns an empty vector as soon as a level is
// absent or of another type. The result is matched by position with the titles in
// add_demo_connections, so its order is that of the settings.
std::vector<DemoCredentials> ReadDemoCredentials(kplEGui3dSkinPro edition) {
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
            // A key that is absent or holds something other than a string, such as a number, reads
            // as empty text.
            auto text = [&](const char* key) {
                const kpl::JsonValue* v = o->find(key);
                const std::string* s = v ? v->asString() : nullptr;
                return s ? *s : std::string();
            };
            d.host = text("host");
            d.user = text("user");
            d.password = text("password");
        }
        // Also reached for an entry that is not an object. Its empty credentials hold the place;
        // skipping it would shift the later entries onto the wrong connections.
        result.push_back(std::move(d));
    }
    return result;
}

} // namespace

// Pairs texture fields of the skin with their paths through pointers to members, so that
// load_edition can fill them in one loop. A new texture of the set needs a row here and a larger
// count in both array types.
struct kplGui3dSkinProTables {
    using TextureField = std::shared_ptr<engine::Texture2D> kplGui3dSkinPro::*;
    struct TexturePath {
        TextureField field;
        const char* path; // under gui_items unless it holds a '/'
    };
    // The texture set every edition loads in its edition step.
    static const std::array<TexturePath, 58>& TextureSet() {
        using S = kplGui3dSkinPro;
        // Built on the first call and shared afterwards. The count must equal the number of rows:
        // more rows do not compile, and fewer would leave null member pointers at the end, which
        // the loop in load_edition would follow.
        static const std::array<TexturePath, 58> set{{
            {&S::m_borderTexture, "border"},
            {&S::m_backgroundSceneTexture, "dravio/current_app/backgrounds/bg_01"},
            {&S::m_logoTexture, "dravio/current_app/logo"},
            {&S::m_backgroundTexture, "circle_background"},
            {&S::m_itemBackgroundTexture, "item_background"},
            {&S::m_loaderTexture, "loader"},
            {&S::m_tavBarBackground, "bar_background"},
            {&S::m_tavHomeBackground, "home"},
            {&S::m_tavSettingBackground, "setting"},
            {&S::m_tavPresetTexture, "preset_background"},
            {&S::m_tavPresetShadeTexture, "preset_shade"},
            {&S::m_tavChronothermostatTexture, "chronothermostat"},
            {&S::m_tavAxisTexture, "axis"},
            {&S::m_tavRemoteTexture, "remoteIcon"},
            {&S::m_tavSeekerTexture, "seeker"},
            {&S::m_tavSeekerOnTexture, "seekerOn"},
            {&S::m_tavBackgroundgButtonLogin, "dravio/current_app/backgrounds/bg_button_login"},
            {&S::m_tavCircleEmptyBackground, "circle_empty_background"},
            {&S::m_tavAxisXTexture, "axisX"},
            {&S::m_tavAxisYTexture, "axisY"},
            {&S::m_tavNavigatorTexture, "tavNavigator"},
            {&S::m_tavErrorTexture, "tavError"},
            {&S::m_tavInfoTexture, "info"},
            {&S::m_tavCameraTexture, "camera"},
            {&S::m_tavQRCodeTexture, "qrcode"},
            {&S::m_tavSwitchCameraTexture, "switch_camera"},
            {&S::m_tavColorChangeTexture, "color_change"},
            {&S::m_tavPinTexture, "pin"},
            {&S::m_tavCheckmarkOffTexture, "check_mark_off"},
            {&S::m_tavCheckmarkOnTexture, "check_mark_on"},
            {&S::m_tavCheckmarkTexture, "check_mark"},
            {&S::m_tavScreenOrientationTexture, "screen_orientation"},
            {&S::m_tavMobileTexture, "mobile"},
            {&S::m_tavTimerTexture, "timer"},
            {&S::m_trashTexture, "trash"},
            {&S::m_zWaveTexture, "zWave"},
            {&S::m_accessSchedulingTexture, "access_scheduling"},
            {&S::m_accessZoneTexture, "access_zone"},
            {&S::m_calendarTexture, "calendar"},
            {&S::m_radiusTexture, "radius"},
            {&S::m_radiusSelectedTexture, "radius_selected"},
            {&S::m_notificationDefaultTexture, "notification"},
            {&S::m_tavAlbumTexture, "album"},
            {&S::m_tavProfileTexture, "profile"},
            {&S::m_tavConfirmTexture, "confirm"},
            {&S::m_tavServerTexture, "server"},
            {&S::m_tavFileTexture, "file"},
            {&S::m_tavFolderTexture, "folder"},
            {&S::m_tavIPCameraInitTexture, "initIPCameraBackground"},
            {&S::m_tavCloudTexture, "cloud"},
            {&S::m_tavForceTimerTexture, "forcedTimer"},
            {&S::m_tavTimerCalendarTexture, "timerCalendar"},
            {&S::m_tavEditUITexture, "editUI"},
            {&S::m_tavSunrisePlusTexture, "sunrise_offset_plus"},
            {&S::m_tavSunriseMinusTexture, "sunrise_offset_minus"},
            {&S::m_tavSunsetPlusTexture, "sunset_offset_plus"},
            {&S::m_tavSunsetMinusTexture, "sunset_offset_minus"},
            {&S::m_tavCloseButtonTexture, "closeButton"},
        }};
        return set;
    }
};

// These names are also part of the settings format: ParseSkinEdition compares the "edition" text
// with them and ReadDemoCredentials uses them as keys. Changing a spelling here therefore breaks
// existing settings. A value without a name is returned as its number.
std::string ToString(kplEGui3dSkinPro e) {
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

// Tries the values 0 to 12 and compares exactly, so "Tav" is found and "tav" is not. A new edition
// with a higher value needs this limit raised, and the range test in load_resources with it.
std::optional<kplEGui3dSkinPro> ParseSkinEdition(std::string_view name) {
    for (int i = 0; i <= 12; ++i) {
        auto e = static_cast<kplEGui3dSkinPro>(i);
        if (ToString(e) == name) return e;
    }
    return std::nullopt;
}

std::string ToString(ELoginRowStyle e) {
    switch (e) {
    case ELoginRowStyle::Normal: return "Normal";
    case ELoginRowStyle::Small: return "Small";
    }
    return std::to_string(static_cast<std::int32_t>(e));
}

// One list serves the plain and the selected sheet, so both must be laid out alike for an icon to
// be found under the same name in either. The order belongs to the sheets: names and cells are
// handed to the atlas builder together.
const std::vector<std::string>& kplGui3dSkinPro::GeneralIconNames() {
    static const std::vector<std::string> names{
        "logo",       "add",           "remove",      "delete",        "starred",   "setting",    "duplicate",
        "menu",       "back_to",       "arrow_left",  "arrow_right",   "arrow_up",  "arrow_down", "edit",
        "save",       "saved",         "rotate_left", "rotate_right",  "more",      "search",     "about",
        "help",       "camera",        "player",      "previous",      "next",      "play",       "stop",
        "pause",      "max_volume",    "min_volume",  "medium_volume", "mute",      "shuffle",    "repeat",
        "repeat_one", "player_device", "sunrise",     "sunset",        "switch_on", "switch_off", "paste",
        "navigator",  "disc"};
    return names;
}

// Names for the marker sheets, again shared by the plain and the selected one; a change here has
// to go with a change of both images.
const std::vector<std::string>& kplGui3dSkinPro::MarkerIconNames() {
    static const std::vector<std::string> names{"plus",   "less",      "hand",   "circle", "arrow",
                                                "sphere", "perimeter", "square", "lock",   "star"};
    return names;
}

// Sets the colours in force before an edition is loaded. load_edition replaces only part of them,
// and unload_resources does not touch them, so a colour that no edition sets, such as the feedback
// colour, keeps the value given here.
kplGui3dSkinPro::kplGui3dSkinPro() {
    m_alertColor = engine::Color::red();
    m_warningColor = C(255, 102, 0, 255);
    m_selectionColor = C(43, 179, 255, 200);
    m_backgroundSceneColor = engine::Color::white();
    m_backgroundColor = C(20, 20, 20, 255);
    m_backgroundSelectedColor = engine::Color::white();
    m_backgroundDisabledColor = kGrey;
    m_textColor = engine::Color::white();
    m_textSelectedColor = engine::Color::black();
    m_textDisabledColor = C(100, 100, 100, 255);
    m_itemBackgroundColor = engine::Color(0, 0, 0, 0.8f);
    m_lineColor = C(40, 40, 40, 255);
    m_tavSelectionColor = C(78, 201, 255, 255);
    m_tavLineColor = engine::Color(0.4f, 0.4f, 0.4f, 1);
    m_tavBackgroundColorA = C(48, 48, 48, 255);
    m_tavBackgroundColorB = C(32, 32, 32, 255);
    m_tavBackgroundColorC = C(24, 24, 24, 255);
    m_tavFeedbackColor = C(232, 197, 97, 255);
    m_tavConfirmActionColor = engine::Color::green();
    m_tavListBackgroundColor = C(32, 32, 32, 200);
    m_tavRedDravio = C(154, 0, 0, 255);
    m_tavRecordingModeColor = engine::Color::red();
    m_tavTimerModeColor = C(254, 173, 82, 255);
    m_tavForceTimerModeColor = C(255, 86, 0, 255);
    m_tavItemLoginRow = C(99, 99, 99, 255);
    m_tavNotificationBackgroundColor = C(48, 48, 48, 255);
    m_tavHomeButtonColor = engine::Color::white();
    m_tavRowListColor = engine::Color::black();
    m_tavDropDownColor = C(20, 20, 20, 255);
    m_tavDefaultIconColor = engine::Color::white();
    m_tavListSeparatorColor = kGrey;
    m_tavBarColor = engine::Color::white();
    m_tavMainBarColor = engine::Color::clear();
}

// Empty for a missing resource, text that does not parse, a value that is not a string and a name
// that is no edition. The caller can't tell these apart and has to bring its own default.
std::optional<kplEGui3dSkinPro> kplGui3dSkinPro::EditionFromSettings() {
    auto* asset = engine::Resources::Load<engine::TextAsset>(kEditionSettingsPath);
    if (!asset) return std::nullopt;
    auto root = kpl::kplJson::Parse(asset->text());
    const kpl::JsonValue* v = root ? root->find("edition") : nullptr;
    const std::string* name = v ? v->asString() : nullptr;
    return name ? ParseSkinEdition(*name) : std::nullopt;
}

// The code is kept as text so that leading zeros survive: "0042" is returned whole, whereas a JSON
// number is not accepted. An absent code gives an empty result without a message; one of the wrong
// form is logged as well.
std::optional<std::string> kplGui3dSkinPro::DefaultLockCodeFromSettings() {
    auto* asset = engine::Resources::Load<engine::TextAsset>(kEditionSettingsPath);
    if (!asset) return std::nullopt;
    auto root = kpl::kplJson::Parse(asset->text());
    const kpl::JsonValue* v = root ? root->find("defaultLockCode") : nullptr;
    const std::string* code = v ? v->asString() : nullptr;
    if (!code) return std::nullopt;
    // Both tests are needed: the length rejects "123" and the digit test rejects "12a4". Comparing
    // with '0' and '9' does not depend on the locale.
    const bool fourDigits =
        code->size() == 4 && std::all_of(code->begin(), code->end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!fourDigits) {
        // The code itself stays out of the log.
        kpl::Console::WriteLine("kplGui3dSkinPro: the default lock code of the edition settings is not four digits");
        return std::nullopt;
    }
    return *code;
}

namespace {

// Keeps a missing value and an empty one apart: no resource, no key or a value of another type
// gives no optional value, while a string that is present is returned even when it has no
// characters. The resource is looked up and parsed again in each call.
std::optional<std::string> TextFromSettings(const char* path, std::string_view key) {
    auto* asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) return std::nullopt;
    auto root = kpl::kplJson::Parse(asset->text());
    const kpl::JsonValue* v = root ? root->find(key) : nullptr;
    const std::string* text = v ? v->asString() : nullptr;
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

} // namespace

// This reader and the three after it differ only in their key. The discovered server's user name
// and password and the support address are further optional keys of the edition settings, beside
// those listed at the top.
std::optional<std::string> kplGui3dSkinPro::DiscoveredServerUsernameFromSettings() {
    return TextFromSettings(kEditionSettingsPath, "discoveredServerUsername");
}

std::optional<std::string> kplGui3dSkinPro::DiscoveredServerPasswordFromSettings() {
    return TextFromSettings(kEditionSettingsPath, "discoveredServerPassword");
}

std::optional<std::string> kplGui3dSkinPro::SupportEmailFromSettings() {
    return TextFromSettings(kEditionSettingsPath, "supportEmail");
}

std::optional<std::string> kplGui3dSkinPro::MakerWebAddressFromSettings() {
    return TextFromSettings(kEditionSettingsPath, "makerWebAddress");
}

// Standard exceptions are caught and reported here, so a caller learns of a failed load from the
// edition still being Unknown. Asking for the edition already recorded does nothing, which makes
// repeated calls cheap.
void kplGui3dSkinPro::Init(kplEGui3dSkinPro edition) {
    try {
        if (edition == m_eSkin) return;
        // Has to come before the load: load_resources assigns over these fields, and a pointer
        // that was overwritten could no longer be handed to destroy_resource.
        unload_resources();
        // The edition is recorded only once it loaded completely, so a load that
        // stopped part way is tried again by the next Init.
        m_eSkin = kplEGui3dSkinPro::Unknown;
        try {
            load_resources(edition);
            m_eSkin = edition;
        } catch (const MissingResource& e) {
            // This handler must stay ahead of the one for std::exception. MissingResource derives
            // from it, so in the other order the general handler would take it and the missing
            // resource would only be logged.
            engine::RequiredResources::ReportMissing("skin " + ToString(edition) + ": " + e.what());
        } catch (const std::exception& e) {
            kpl::Console::WriteLine(e);
        }
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void kplGui3dSkinPro::Term() {
    try {
        unload_resources();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
    // Set even when the release failed, so that a later Init for the same edition loads again
    // instead of returning early.
    m_eSkin = kplEGui3dSkinPro::Unknown;
}

// Switches the skin to another font. It may run more than once in a load: load_resources sets a
// first font and load_edition can replace it, the last call winning. A font or text material that
// does not load ends the whole load through an exception.
void kplGui3dSkinPro::load_font(const std::string& path) {
    m_font = RequireFont(path);
    m_fontMaterial = RequireMaterial("kpl/materials/kpl_cg_text");
    // This material is not loaded here but in step 3 of load_resources, which must therefore run
    // before the first call.
    Check(m_fontStencil1Material != nullptr, "no text material kpl/materials/stencil/kpl_cg_text_layer_1");
    auto glyphs = m_font->mainTexture();
    Check(glyphs != nullptr, "the font " + path + " has no glyph texture");
    // The normal and the stencil text material draw from the same glyph texture. Both have to be
    // set after a change of font, or one of them would go on using the glyphs of the font before.
    m_fontMaterial->set_mainTexture(glyphs);
    m_fontStencil1Material->set_mainTexture(glyphs);
}

// The steps build on each other: the account list must exist before demo connections are added,
// the stencil text material before load_font, and the shared values before load_edition, which
// overrides some of them. An exception leaves the fields filled so far; the next Init or Term
// passes them to unload_resources.
void kplGui3dSkinPro::load_resources(kplEGui3dSkinPro edition) {
    const engine::Vector2 cell(128, 128);
    // 1. the account list
    m_defaultAccount = std::make_shared<AccountList>();
    // 2. general icons
    m_iconsNames = GeneralIconNames();
    // The icon sheets go through RequireTexture, so the atlas builder does not get a null sheet.
    // Both atlases use the same cell size and the same names.
    m_icons = kplResourcesBuilder::BuildAtlas(RequireTexture(GuiItem("general_icons")), cell, m_iconsNames);
    m_iconsSelected =
        kplResourcesBuilder::BuildAtlas(RequireTexture(GuiItem("general_icons_selected")), cell, m_iconsNames);
    // 3. materials
    m_rgbaUvMaterial = RequireMaterial("kpl/materials/kpl_cg_rgba_uv");
    m_maskStencil1Material = RequireMaterial("kpl/materials/stencil/kpl_cg_mask_layer_1");
    m_rgbaUvStencil1Material = RequireMaterial("kpl/materials/stencil/kpl_cg_rgba_uv_layer_1");
    // Needed by load_font just below, which checks it and gives it the glyph texture.
    m_fontStencil1Material = RequireMaterial("kpl/materials/stencil/kpl_cg_text_layer_1");
    m_chartLineMaterial = RequireMaterial("kpl/materials/kpl_chart_line");
    m_chartInnerMaterial = RequireMaterial("kpl/materials/kpl_chart_inner");
    m_chartPointMaterial = RequireMaterial("kpl/materials/kpl_chart_point");
    // 4. font
    load_font("kpl/fonts/" + m_fontName);
    // 5. toolkit textures
    m_colorMapTexture = LoadTexture("kpl/textures/rgb");
    // a map of colours has no continuation past its edges: sampling there must not
    // blend in the opposite edge
    if (m_colorMapTexture) m_colorMapTexture->set_wrapMode(engine::TextureWrapMode::Clamp);
    // Loaded without a check, like the two after it: a missing image leaves the field null and the
    // load goes on.
    m_listCursorTexture = LoadTexture(GuiItem("cursor_01"));
    m_shadowCircleTexture = LoadTexture(GuiItem("circle_shadow"));
    m_tavBackgroundTexture = LoadTexture(GuiItem("tav_item_background"));
    // 6. marker icons
    m_tavIconsNames = MarkerIconNames();
    m_tavIcons = kplResourcesBuilder::BuildAtlas(RequireTexture(GuiItem("tav_list_icon")), cell, m_tavIconsNames);
    m_tavIconsSelected =
        kplResourcesBuilder::BuildAtlas(RequireTexture(GuiItem("tav_list_icon_selected")), cell, m_tavIconsNames);
    // 7.
    m_loginStyle = ELoginRowStyle::Normal;
    // 8. the edition
    const auto n = static_cast<std::int32_t>(edition);
    // A value outside 1 to 12 gets the shared part only: no demo connections, no edition colours
    // and no texture set. That is not an error, so Init records the value as loaded.
    if (n >= 1 && n <= 12) load_edition(edition);
}

// Titles and favourite flags are fixed here, while host, user and password come from the settings.
// The two are joined by position, so reordering the titles of an edition means reordering its
// settings entries too.
void kplGui3dSkinPro::add_demo_connections(kplEGui3dSkinPro edition) {
    using E = kplEGui3dSkinPro;
    struct Demo {
        const char* name;
        bool favourite;
    };
    std::vector<Demo> demos;
    // Left empty for editions that set no colour of their own; the setters are then not called and
    // the account keeps its own default.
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
        // With two titles and one settings entry, the second account is still added but gets no
        // host, user or password. Entries beyond the number of titles are ignored.
        if (i < credentials.size()) {
            account->set_host(credentials[i].host);
            account->set_user(credentials[i].user);
            account->set_password(credentials[i].password);
        }
        account->set_isFavorite(demos[i].favourite);
        if (color) account->set_color(*color);
        if (colorName) account->set_colorName(*colorName);
        m_defaultAccount->push_back(std::move(account));
    }
}

// Applies the edition over the shared part. Fonts come first, then accounts, colours and textures;
// the removals in 8.5 follow the loading because the loop in 8.4 would fill a field emptied
// earlier. The contrast step stands after the colour switch, since it reads what the switch has
// set.
void kplGui3dSkinPro::load_edition(kplEGui3dSkinPro edition) {
    using E = kplEGui3dSkinPro;
    // 8.1 the fixed fonts
    if (edition == E::Morlanda_Quintel) load_font("kpl/fonts/QuintelLight");
    // The two fixed fonts are loaded by path and leave m_fontName as it is, unlike the named fonts
    // of 8.3.
    if (edition == E::Nabrisk) load_font("kpl/fonts/NexaLight");
    // 8.2 demo connections
    add_demo_connections(edition);
    // 8.3 named fonts
    const char* named = nullptr;
    if (edition == E::Tav || edition == E::V9N || edition == E::GoLARK || edition == E::TidalArc)
        named = "GoogleSans-Regular";
    if (edition == E::dunaLoft) named = "PingFang_Medium";
    if (named) {
        // The name is stored as well as loaded, so m_fontName agrees with the font in use. This
        // replaces the font that step 4 of load_resources has just set.
        m_fontName = named;
        load_font("kpl/fonts/" + m_fontName);
    }
    // 8.4 values and the texture set
    m_alertColor = engine::Color::red();
    m_fontStyle = engine::FontStyle::Normal;
    m_itemBackgroundColor = engine::Color(0, 0, 0, 0.8f);
    const auto orange = C(255, 102, 0, 255);
    const auto blue = C(43, 179, 255, 200);
    const auto white = engine::Color::white();
    const auto dark = C(20, 20, 20, 255);
    // Sets the values the twelve editions must state. The second selection colour is optional:
    // with no value given, the member keeps the colour it has.
    auto theme = [&](ELoginRowStyle style, engine::Color warning, engine::Color selection,
                     std::optional<engine::Color> tavSelection, engine::Color sceneColor, engine::Color background,
                     engine::Color loginRow) {
        m_loginStyle = style;
        m_warningColor = warning;
        m_selectionColor = selection;
        if (tavSelection) m_tavSelectionColor = *tavSelection;
        m_backgroundSceneColor = sceneColor;
        m_backgroundColor = background;
        m_tavItemLoginRow = loginRow;
    };
    // Sets the three row tones and, where given, the list and drop-down colours. Editions that do
    // not call it keep the tones already in the members.
    auto appColors = [&](engine::Color a, engine::Color b, engine::Color c, std::optional<engine::Color> rowList,
                         std::optional<engine::Color> dropDown) {
        m_tavBackgroundColorA = a;
        m_tavBackgroundColorB = b;
        m_tavBackgroundColorC = c;
        if (rowList) m_tavRowListColor = *rowList;
        if (dropDown) m_tavDropDownColor = *dropDown;
    };
    // The tones here are light, so text, home button, icons and separators turn black. Shared by
    // the two Morlanda editions, which differ in the scene colour passed to theme.
    auto morlandaColors = [&] {
        appColors(C(207, 207, 207, 255), C(159, 159, 159, 255), C(100, 100, 100, 255), C(159, 159, 159, 255),
                  C(100, 100, 100, 255));
        m_textColor = engine::Color::black();
        m_textSelectedColor = m_textDisabledColor = C(6, 6, 6, 255);
        m_tavHomeButtonColor = m_tavDefaultIconColor = m_tavListSeparatorColor = engine::Color::black();
    };
    const engine::Color sorelOrange(0.95f, 0.57f, 0, 1);
    const auto morlandaBlue = C(15, 71, 128, 255);
    switch (edition) {
    case E::Sorel:
        theme(ELoginRowStyle::Small, orange, sorelOrange, sorelOrange, white, dark, white);
        appColors(C(84, 84, 84, 255), C(72, 72, 72, 255), C(57, 57, 57, 255), C(57, 57, 57, 255), C(45, 45, 45, 255));
        // Reads the selection colour that theme has set just above, so the bar becomes orange too.
        // Placed before that call it would take the old colour.
        m_tavBarColor = m_tavSelectionColor;
        break;
    case E::Tav: theme(ELoginRowStyle::Normal, orange, blue, std::nullopt, white, dark, white); break;
    case E::Pendra: theme(ELoginRowStyle::Normal, orange, blue, blue, white, dark, white); break;
    case E::Olvaro:
        theme(ELoginRowStyle::Normal, orange, C(0, 125, 47, 255), std::nullopt, white, dark, white);
        m_textSelectedColor = m_textDisabledColor = C(6, 6, 6, 255);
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
        // One deep tone for both bars and the lines, the same as the third row tone and the
        // drop-down, so these parts merge into one surface.
        m_tavBarColor = m_tavMainBarColor = m_tavLineColor = deep;
        m_tavListBackgroundColor = C(0, 67, 102, 255);
        break;
    }
    default: break;
    }
    // The dimmed text (weekday letters, the date and user lines of events, the days a timer
    // leaves out) stands on the control face and the three row tones: where the edition's
    // grey does not read on those of them its plain text reads on, the nearest that does.
    std::vector<engine::Color> faces;
    // Collects the surfaces on which the plain text itself reaches the text ratio. A surface where
    // even that fails is left out, as it would put a demand on the dimmed text that the edition
    // does not meet with its main colour.
    for (const engine::Color& face :
         {m_backgroundColor, m_tavBackgroundColorA, m_tavBackgroundColorB, m_tavBackgroundColorC})
        if (kplContrast::Ratio(m_textColor, face) >= kplContrast::kText) faces.push_back(face);
    // Works on the colours chosen in the switch, so an edition's own grey, such as the 6, 6, 6 of
    // Olvaro, is only a starting value and may be changed here.
    m_textDisabledColor = kplContrast::ReadableOnAll(m_textDisabledColor, faces);
    // Writes through the member pointer of each row. An image that does not load sets its field to
    // null and does not stop the others.
    for (const auto& t : kplGui3dSkinProTables::TextureSet()) this->*(t.field) = LoadTexture(GuiItem(t.path));
    // 8.5 textures the edition leaves out
    switch (edition) {
    case E::Sorel:
        // Comes from the texture set, so it has to be cleared after the loop; the field cleared
        // next was filled in step 5 of load_resources.
        m_tavBarBackground = nullptr;
        m_tavBackgroundTexture = nullptr;
        break;
    case E::Morlanda:
    case E::Morlanda_Quintel: m_tavBackgroundTexture = nullptr; break;
    case E::V9N:
        m_tavBackgroundTexture = nullptr;
        m_backgroundSceneTexture = nullptr;
        (void)LoadTexture("dravio/current_app/backgrounds/bg_01");
        break;
    default: break;
    }
    // the scene background is stretched over the whole view: sampled up to its edges,
    // not blended with the opposite edge
    if (m_backgroundSceneTexture) m_backgroundSceneTexture->set_wrapMode(engine::TextureWrapMode::Clamp);
    // 8.6 login bar transparency
    switch (edition) {
    case E::Sorel:
    case E::TidalArc: m_tavLoginBarTransparency = 0.5f; break;
    case E::Tav:
    case E::Morlanda:
    case E::Morlanda_Quintel:
    case E::Nabrisk:
    case E::GoLARK: m_tavLoginBarTransparency = 0.3f; break;
    case E::V9N: m_tavLoginBarTransparency = 0.8f; break;
    case E::dunaLoft: m_tavLoginBarTransparency = 1.0f; break;
    // Pendra, Olvaro and KDA700 have no case and leave the member as it is.
    default: break;
    }
}

// Takes the pointer by reference to leave the caller's field null, also when Destroy throws. The
// exception ends here, so one bad texture does not keep unload_resources from the rest. Destroy is
// called no matter who else shares the texture, so it is meant for textures the skin is done with.
void kplGui3dSkinPro::destroy_resource(std::shared_ptr<engine::Texture2D>& texture) {
    try {
        if (texture) texture->Destroy();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
    texture = nullptr;
}

// Same rule as for textures: a null pointer is accepted, a failure is logged and the field ends up
// null in either case.
void kplGui3dSkinPro::destroy_resource(std::shared_ptr<engine::Material>& material) {
    try {
        if (material) material->Destroy();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
    material = nullptr;
}

void kplGui3dSkinPro::destroy_resource(engine::Font*& font) {
    // Fonts belong to the engine's resource cache (shared by every text mesh that
    // uses them); the skin only lets go of its reference.
    font = nullptr;
}

void kplGui3dSkinPro::destroy_atlas(std::shared_ptr<kplGui3dAtlas>& atlas) {
    if (atlas) {
        // A local copy of the atlas's pointer, because destroy_resource needs a variable it can
        // set to null. The sheet is destroyed explicitly; the atlas object itself goes when its
        // last holder lets go.
        auto sheet = atlas->texture();
        destroy_resource(sheet);
    }
    atlas = nullptr;
}

// Can run on an empty or half-filled skin and twice in a row, since the helpers accept null and
// leave null behind. Colours, login style and font name are plain values and are kept.
void kplGui3dSkinPro::unload_resources() {
    try {
        destroy_atlas(m_iconsSelected);
        destroy_atlas(m_icons);
        destroy_resource(m_loaderTexture);
        destroy_resource(m_itemBackgroundTexture);
        destroy_resource(m_borderTexture);
        destroy_resource(m_backgroundTexture);
        destroy_resource(m_backgroundSceneTexture);
        destroy_resource(m_listCursorTexture);
        destroy_resource(m_shadowCircleTexture);
        destroy_resource(m_colorMapTexture);
        destroy_resource(m_fontMaterial);
        destroy_resource(m_font);
        destroy_resource(m_rgbaUvMaterial);
        destroy_resource(m_maskStencil1Material);
        destroy_resource(m_rgbaUvStencil1Material);
        destroy_resource(m_fontStencil1Material);
        destroy_resource(m_chartLineMaterial);
        destroy_resource(m_chartInnerMaterial);
        destroy_resource(m_chartPointMaterial);
        destroy_resource(m_tavBackgroundTexture);
        destroy_atlas(m_tavIconsSelected);
        destroy_atlas(m_tavIcons);
        if (m_defaultAccount) {
            // The list is shared, so it is emptied before the reference is dropped: anyone still
            // holding it sees no accounts instead of those of the old edition.
            m_defaultAccount->clear();
            m_defaultAccount = nullptr;
        }
        m_tavIconsNames.clear();
        m_iconsNames.clear();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}
