#pragma once
// kplGui3dSkinPro: the skin of the newer widget set for one edition: materials, font,
// colours, textures, icon atlases and the edition's demo connections. `Init(edition)`
// releases what was loaded and loads the edition; `Term` releases. Every resource is a
// built-in resource loaded by path. The icon sheets, the materials and the font are
// required: a missing one stops the load and is reported to engine::RequiredResources
// (one log line naming it and the folder looked in), which stops the program. A missing
// picture of the texture set leaves its field empty. Main thread only.
//
// The demo connections' hosts, users and passwords and the default lock code are
// settings of the edition build (resource "kpl/settings/edition"); see
// kplGui3dSkinPro.cpp for its layout.
#include "toolkit/core/kplIGui3dSkinPro.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class kplGui3dSkinPro : public kplIGui3dSkinPro {
public:
    // The resource that holds the edition's settings.
    static constexpr const char* kEditionSettingsPath = "kpl/settings/edition";

    kplGui3dSkinPro();
    ~kplGui3dSkinPro() override = default;
    kplGui3dSkinPro(const kplGui3dSkinPro&) = delete;
    kplGui3dSkinPro& operator=(const kplGui3dSkinPro&) = delete;

    // Loads `edition` when it differs from the loaded one. A load that stopped part
    // way (a missing icon sheet, material or font) leaves eSkin Unknown, so a later
    // Init with the same edition tries again. Never throws.
    void Init(kplEGui3dSkinPro edition);
    // Releases the loaded resources; eSkin becomes Unknown. Never throws.
    void Term();

    // The edition named by the edition settings ("edition"), or none.
    static std::optional<kplEGui3dSkinPro> EditionFromSettings();
    // The default lock code of the edition settings ("defaultLockCode"), four decimal
    // digits; none when the settings have none or another text (logged, without it).
    static std::optional<std::string> DefaultLockCodeFromSettings();
    // The user name and password the connection editor offers for a server found on the
    // local network ("discoveredServerUsername", "discoveredServerPassword"); none when
    // the settings have none. Never logged.
    static std::optional<std::string> DiscoveredServerUsernameFromSettings();
    static std::optional<std::string> DiscoveredServerPasswordFromSettings();
    // The support address of the settings page's "Contact us:" row ("supportEmail").
    static std::optional<std::string> SupportEmailFromSettings();
    // The maker's web address of the connection list's app-information panel
    // ("makerWebAddress"; empty by default).
    static std::optional<std::string> MakerWebAddressFromSettings();

    kplEGui3dSkinPro eSkin() const override { return m_eSkin; }
    ELoginRowStyle loginStyle() const override { return m_loginStyle; }
#define KPL_SKIN_GET(n) \
    std::shared_ptr<engine::Material> n() const override { return m_##n; }
    KPL_SKIN_MATERIALS(KPL_SKIN_GET)
#undef KPL_SKIN_GET
#define KPL_SKIN_GET(n) \
    std::shared_ptr<engine::Texture2D> n() const override { return m_##n; }
    KPL_SKIN_TEXTURES(KPL_SKIN_GET)
#undef KPL_SKIN_GET
#define KPL_SKIN_GET(n) \
    engine::Color n() const override { return m_##n; }
    KPL_SKIN_COLORS(KPL_SKIN_GET)
#undef KPL_SKIN_GET
#define KPL_SKIN_GET(n) \
    float n() const override { return m_##n; }
    KPL_SKIN_FLOATS(KPL_SKIN_GET)
#undef KPL_SKIN_GET
    engine::Font* font() const override { return m_font; }
    engine::FontStyle fontStyle() const override { return m_fontStyle; }
    char16_t fontPasswordChar() const override { return m_fontPasswordChar; }
    const std::vector<std::string>& iconsNames() const override { return m_iconsNames; }
    std::shared_ptr<kplGui3dAtlas> icons() const override { return m_icons; }
    std::shared_ptr<kplGui3dAtlas> iconsSelected() const override { return m_iconsSelected; }
    const std::vector<std::string>& tavIconsNames() const override { return m_tavIconsNames; }
    std::shared_ptr<kplGui3dAtlas> tavIcons() const override { return m_tavIcons; }
    std::shared_ptr<kplGui3dAtlas> tavIconsSelected() const override { return m_tavIconsSelected; }
    std::shared_ptr<AccountList> defaultAccount() const override { return m_defaultAccount; }

    // The name of the font loaded by name (no property in the widgets' interface).
    const std::string& fontName() const { return m_fontName; }

    // The 41 general and the 10 marker icon names in cell order.
    static const std::vector<std::string>& GeneralIconNames();
    static const std::vector<std::string>& MarkerIconNames();

private:
    void load_resources(kplEGui3dSkinPro edition);
    void unload_resources();
    void load_font(const std::string& path);
    void load_edition(kplEGui3dSkinPro edition);
    void add_demo_connections(kplEGui3dSkinPro edition);
    void destroy_resource(std::shared_ptr<engine::Texture2D>& texture);
    void destroy_resource(std::shared_ptr<engine::Material>& material);
    void destroy_resource(engine::Font*& font);
    void destroy_atlas(std::shared_ptr<kplGui3dAtlas>& atlas);

    kplEGui3dSkinPro m_eSkin = kplEGui3dSkinPro::Unknown;
    ELoginRowStyle m_loginStyle = ELoginRowStyle::Normal;
#define KPL_SKIN_FIELD(n) std::shared_ptr<engine::Material> m_##n;
    KPL_SKIN_MATERIALS(KPL_SKIN_FIELD)
#undef KPL_SKIN_FIELD
#define KPL_SKIN_FIELD(n) std::shared_ptr<engine::Texture2D> m_##n;
    KPL_SKIN_TEXTURES(KPL_SKIN_FIELD)
#undef KPL_SKIN_FIELD
#define KPL_SKIN_FIELD(n) engine::Color m_##n;
    KPL_SKIN_COLORS(KPL_SKIN_FIELD)
#undef KPL_SKIN_FIELD
    float m_showFadeTime = 0.15f;
    float m_titelBarHeight = 0.15f;
    float m_tavLoginBarTransparency = 0.2f;
    float m_disableFactor = 0.5f;
    engine::Font* m_font = nullptr;
    std::string m_fontName = "Helvetica";
    engine::FontStyle m_fontStyle = engine::FontStyle::Normal;
    char16_t m_fontPasswordChar = u'\u25CF';
    std::vector<std::string> m_iconsNames;
    std::shared_ptr<kplGui3dAtlas> m_icons;
    std::shared_ptr<kplGui3dAtlas> m_iconsSelected;
    std::vector<std::string> m_tavIconsNames;
    std::shared_ptr<kplGui3dAtlas> m_tavIcons;
    std::shared_ptr<kplGui3dAtlas> m_tavIconsSelected;
    std::shared_ptr<AccountList> m_defaultAccount;

    friend struct kplGui3dSkinProTables;
};
