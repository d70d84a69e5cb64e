#pragma once
// kplIGui3dSkinPro: the skin as every widget reads it: the edition and login-row
// style, the materials each mesh and label copies, the font, the colours, the
// textures and icon atlases, the timing values and the edition's demo connections.
// Read only; the skin owns everything it hands out (widgets borrow it).
#include "core/storage/kplIAccounts.h"
#include "engine/Color.h"
#include "engine/text/TextTypes.h"
#include "toolkit/core/kplEGui3dSkinPro.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Font;
class Material;
class Texture2D;
} // namespace engine
class kplGui3dAtlas;

// The properties by kind, each listed once for the interface and the skin.
#define KPL_SKIN_MATERIALS(X) \
    X(rgbaUvMaterial)         \
    X(maskStencil1Material)   \
    X(rgbaUvStencil1Material) \
    X(fontStencil1Material)   \
    X(fontMaterial)           \
    X(chartLineMaterial)      \
    X(chartInnerMaterial)     \
    X(chartPointMaterial)
#define KPL_SKIN_TEXTURES(X)       \
    X(borderTexture)               \
    X(backgroundSceneTexture)      \
    X(backgroundTexture)           \
    X(itemBackgroundTexture)       \
    X(loaderTexture)               \
    X(colorMapTexture)             \
    X(listCursorTexture)           \
    X(shadowCircleTexture)         \
    X(tavBackgroundTexture)        \
    X(tavBarBackground)            \
    X(tavHomeBackground)           \
    X(tavSettingBackground)        \
    X(tavPresetTexture)            \
    X(tavPresetShadeTexture)       \
    X(tavChronothermostatTexture)  \
    X(tavAxisTexture)              \
    X(tavAxisXTexture)             \
    X(tavAxisYTexture)             \
    X(tavRemoteTexture)            \
    X(tavSeekerTexture)            \
    X(tavSeekerOnTexture)          \
    X(tavBackgroundgButtonLogin)   \
    X(tavCircleEmptyBackground)    \
    X(tavNavigatorTexture)         \
    X(tavErrorTexture)             \
    X(tavInfoTexture)              \
    X(tavCameraTexture)            \
    X(tavQRCodeTexture)            \
    X(tavSwitchCameraTexture)      \
    X(tavColorChangeTexture)       \
    X(tavPinTexture)               \
    X(tavCheckmarkOffTexture)      \
    X(tavCheckmarkOnTexture)       \
    X(tavCheckmarkTexture)         \
    X(tavScreenOrientationTexture) \
    X(tavMobileTexture)            \
    X(tavTimerTexture)             \
    X(logoTexture)                 \
    X(trashTexture)                \
    X(zWaveTexture)                \
    X(accessSchedulingTexture)     \
    X(accessZoneTexture)           \
    X(calendarTexture)             \
    X(radiusTexture)               \
    X(radiusSelectedTexture)       \
    X(notificationDefaultTexture)  \
    X(tavAlbumTexture)             \
    X(tavProfileTexture)           \
    X(tavConfirmTexture)           \
    X(tavServerTexture)            \
    X(tavFileTexture)              \
    X(tavFolderTexture)            \
    X(tavIPCameraInitTexture)      \
    X(tavCloudTexture)             \
    X(tavForceTimerTexture)        \
    X(tavTimerCalendarTexture)     \
    X(tavSunrisePlusTexture)       \
    X(tavSunriseMinusTexture)      \
    X(tavSunsetPlusTexture)        \
    X(tavSunsetMinusTexture)       \
    X(tavEditUITexture)            \
    X(tavCloseButtonTexture)
#define KPL_SKIN_COLORS(X)            \
    X(alertColor)                     \
    X(warningColor)                   \
    X(selectionColor)                 \
    X(backgroundSceneColor)           \
    X(backgroundColor)                \
    X(backgroundSelectedColor)        \
    X(backgroundDisabledColor)        \
    X(textColor)                      \
    X(textSelectedColor)              \
    X(textDisabledColor)              \
    X(itemBackgroundColor)            \
    X(lineColor)                      \
    X(tavSelectionColor)              \
    X(tavBackgroundColorA)            \
    X(tavBackgroundColorB)            \
    X(tavBackgroundColorC)            \
    X(tavLineColor)                   \
    X(tavFeedbackColor)               \
    X(tavConfirmActionColor)          \
    X(tavListBackgroundColor)         \
    X(tavRedDravio)                   \
    X(tavRecordingModeColor)          \
    X(tavTimerModeColor)              \
    X(tavForceTimerModeColor)         \
    X(tavItemLoginRow)                \
    X(tavNotificationBackgroundColor) \
    X(tavHomeButtonColor)             \
    X(tavRowListColor)                \
    X(tavDropDownColor)               \
    X(tavDefaultIconColor)            \
    X(tavListSeparatorColor)          \
    X(tavBarColor)                    \
    X(tavMainBarColor)
#define KPL_SKIN_FLOATS(X)     \
    X(showFadeTime)            \
    X(titelBarHeight)          \
    X(tavLoginBarTransparency) \
    X(disableFactor)

class kplIGui3dSkinPro {
public:
    using AccountList = kpl::kplIAccounts::AccountList;

    virtual ~kplIGui3dSkinPro() = default;

    virtual kplEGui3dSkinPro eSkin() const = 0;
    virtual ELoginRowStyle loginStyle() const = 0;

#define KPL_SKIN_DECLARE_MATERIAL(n) virtual std::shared_ptr<engine::Material> n() const = 0;
    KPL_SKIN_MATERIALS(KPL_SKIN_DECLARE_MATERIAL)
#undef KPL_SKIN_DECLARE_MATERIAL
#define KPL_SKIN_DECLARE_TEXTURE(n) virtual std::shared_ptr<engine::Texture2D> n() const = 0;
    KPL_SKIN_TEXTURES(KPL_SKIN_DECLARE_TEXTURE)
#undef KPL_SKIN_DECLARE_TEXTURE
#define KPL_SKIN_DECLARE_COLOR(n) virtual engine::Color n() const = 0;
    KPL_SKIN_COLORS(KPL_SKIN_DECLARE_COLOR)
#undef KPL_SKIN_DECLARE_COLOR
    // Seconds of an item's show and hide fade; title bar height in world units; the
    // login screens' bar transparency; the factor on the opacity of disabled widgets.
#define KPL_SKIN_DECLARE_FLOAT(n) virtual float n() const = 0;
    KPL_SKIN_FLOATS(KPL_SKIN_DECLARE_FLOAT)
#undef KPL_SKIN_DECLARE_FLOAT

    // The text font (owned by the engine's resource cache; none when not loaded), its
    // style and the character shown for each hidden password character.
    virtual engine::Font* font() const = 0;
    virtual engine::FontStyle fontStyle() const = 0;
    virtual char16_t fontPasswordChar() const = 0;

    // The 41 general and the 10 marker icon names, with their normal and selected atlases.
    virtual const std::vector<std::string>& iconsNames() const = 0;
    virtual std::shared_ptr<kplGui3dAtlas> icons() const = 0;
    virtual std::shared_ptr<kplGui3dAtlas> iconsSelected() const = 0;
    virtual const std::vector<std::string>& tavIconsNames() const = 0;
    virtual std::shared_ptr<kplGui3dAtlas> tavIcons() const = 0;
    virtual std::shared_ptr<kplGui3dAtlas> tavIconsSelected() const = 0;

    // The edition's demo connections; none when nothing is loaded. Releasing the skin
    // empties the list in place, so whoever still holds it sees it empty.
    virtual std::shared_ptr<AccountList> defaultAccount() const = 0;
};
