#pragma once
// kplGui3dSkinPro: the skin of the newer widget set for one edition: materials, font,
// colours, textures, icon atlases and the edition's demo connections. `Init(edition)`
// releases what was loaded and loads the edition; `Term` releases. Every resource is a
// built-in resource loaded by path; a missing one leaves its field empty. Main thread
// only.
//
// The demo connections' hosts, users and passwords are settings of the edition build
// (resource "kpl/settings/edition"); see kplGui3dSkinPro.cpp for its layout.
#include "toolkit/core/kplIGui3dSkinPro.h"

#include <memory>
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
    // way (a missing icon sheet, text material or font) leaves eSkin Unknown, so a
    // later Init with the same edition tries again. Never throws.
    void Init(kplEGui3dSkinPro edition);
    // Releases the loaded resources; eSkin becomes Unknown. Never throws.
    void Term();

    // The edition named by the edition settings ("edition"), or none.
    static std::optional<kplEGui3dSkinPro> EditionFromSettings();

    kplEGui3dSkinPro eSkin() const override { return _eSkin; }
    ELoginRowStyle loginStyle() const override { return _loginStyle; }
#define KPL_SKIN_GET(n) \
    std::shared_ptr<engine::Material> n() const override { return _##n; }
    KPL_SKIN_MATERIALS(KPL_SKIN_GET)
#undef KPL_SKIN_GET
#define KPL_SKIN_GET(n) \
    std::shared_ptr<engine::Texture2D> n() const override { return _##n; }
    KPL_SKIN_TEXTURES(KPL_SKIN_GET)
#undef KPL_SKIN_GET
#define KPL_SKIN_GET(n) \
    engine::Color n() const override { return _##n; }
    KPL_SKIN_COLORS(KPL_SKIN_GET)
#undef KPL_SKIN_GET
#define KPL_SKIN_GET(n) \
    float n() const override { return _##n; }
    KPL_SKIN_FLOATS(KPL_SKIN_GET)
#undef KPL_SKIN_GET
    engine::Font* font() const override { return _font; }
    engine::FontStyle fontStyle() const override { return _fontStyle; }
    char16_t fontPasswordChar() const override { return _fontPasswordChar; }
    const std::vector<std::string>& iconsNames() const override { return _iconsNames; }
    std::shared_ptr<kplGui3dAtlas> icons() const override { return _icons; }
    std::shared_ptr<kplGui3dAtlas> iconsSelected() const override { return _iconsSelected; }
    const std::vector<std::string>& tavIconsNames() const override { return _tavIconsNames; }
    std::shared_ptr<kplGui3dAtlas> tavIcons() const override { return _tavIcons; }
    std::shared_ptr<kplGui3dAtlas> tavIconsSelected() const override { return _tavIconsSelected; }
    std::shared_ptr<AccountList> defaultAccount() const override { return _defaultAccount; }

    // The name of the font loaded by name (no property in the widgets' interface).
    const std::string& fontName() const { return _fontName; }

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

    kplEGui3dSkinPro _eSkin = kplEGui3dSkinPro::Unknown;
    ELoginRowStyle _loginStyle = ELoginRowStyle::Normal;
#define KPL_SKIN_FIELD(n) std::shared_ptr<engine::Material> _##n;
    KPL_SKIN_MATERIALS(KPL_SKIN_FIELD)
#undef KPL_SKIN_FIELD
#define KPL_SKIN_FIELD(n) std::shared_ptr<engine::Texture2D> _##n;
    KPL_SKIN_TEXTURES(KPL_SKIN_FIELD)
#undef KPL_SKIN_FIELD
#define KPL_SKIN_FIELD(n) engine::Color _##n;
    KPL_SKIN_COLORS(KPL_SKIN_FIELD)
#undef KPL_SKIN_FIELD
    float _showFadeTime = 0.15f;
    float _titelBarHeight = 0.15f;
    float _tavLoginBarTransparency = 0.2f;
    float _disableFactor = 0.5f;
    engine::Font* _font = nullptr;
    std::string _fontName = "Helvetica";
    engine::FontStyle _fontStyle = engine::FontStyle::Normal;
    char16_t _fontPasswordChar = u'\u25CF';
    std::vector<std::string> _iconsNames;
    std::shared_ptr<kplGui3dAtlas> _icons;
    std::shared_ptr<kplGui3dAtlas> _iconsSelected;
    std::vector<std::string> _tavIconsNames;
    std::shared_ptr<kplGui3dAtlas> _tavIcons;
    std::shared_ptr<kplGui3dAtlas> _tavIconsSelected;
    std::shared_ptr<AccountList> _defaultAccount;

    friend struct kplGui3dSkinProTables;
};
