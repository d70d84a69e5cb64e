/*
 * Makes the ready-to-use icon records of the toolkit from the current skin. Each named icon passes
 * a small lambda to FromSkin, which fetches the skin; the lambda picks textures or atlas cells as
 * looks, and Record packs a normal and a selected look with their tints into one IconModel through
 * Init. OptionIcons puts several such records in a list, guided by a feature reader installed from
 * outside. That reader and the bar graph colours are the only state shared here, and both last for
 * the whole process.
 */
#include "toolkit/core/IconModel.h"

#include "engine/Vector4.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

#include <optional>

namespace {

using engine::Color32;
using engine::Vector3;
using Texture = IconModel::Texture;

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};

// The process-wide state behind the static functions at the end. The feature reader is empty until
// one is installed, so OptionIcons tests it before calling.
struct State {
    std::function<IconModel::Features()> features;
    // Defaults that hold until set_barGraphColors replaces all six together; entries 1 and 2 share
    // one green, 3 and 4 one yellow.
    std::array<engine::Color, 6> barGraphColors{
        engine::Color(0, 0, 1, 1),
        engine::Color(0, 1, 0, 1),
        engine::Color(0, 1, 0, 1),
        engine::Color(1, 235.0f / 255.0f, 4.0f / 255.0f, 1),
        engine::Color(1, 235.0f / 255.0f, 4.0f / 255.0f, 1),
        engine::Color(1, 0, 0, 1),
    };
};

// Created on first use, so a reader or colours may be set from static initialisers in any order.
State& S() {
    static State s;
    return s;
}

// One look: a texture and the rectangle of it to show.
struct Look {
    // The defaults matter: Record uses a Look made with them when there is no selected look, which
    // gives an empty texture, size (1, 1, 1) and offset zero.
    Texture texture;
    Vector3 size{1, 1, 1};
    Vector3 offset;
};

// The whole texture; `depth` is the third component of the size (the option icons and a
// few standard ones carry 1 there).
Look Whole(const Texture& texture, float depth = 0) { return {texture, Vector3(1, 1, depth), Vector3()}; }

// `texture` cut with the cell of `name` in `cells` (zero for a name the atlas does not know).
Look Cut(const std::shared_ptr<kplGui3dAtlas>& texture, const std::shared_ptr<kplGui3dAtlas>& cells,
         const std::string& name) {
    // The picture and the rectangle may come from two different atlases. A cell holds the size in
    // x and y and the offset in z and w; a cell of (0.25, 0.5, 0.75, 0) gives size (0.25, 0.5, 0)
    // and offset (0.75, 0, 0). A missing cell atlas gives a zero rectangle and a missing texture
    // atlas an empty texture, so neither case fails.
    const engine::Vector4 c = cells ? cells->Get(name) : engine::Vector4();
    return {texture ? texture->texture() : nullptr, Vector3(c.x, c.y, 0), Vector3(c.z, c.w, 0)};
}

// The usual case, where the rectangle is looked up in the same atlas that supplies the picture.
Look Cell(const std::shared_ptr<kplGui3dAtlas>& atlas, const std::string& name) { return Cut(atlas, atlas, name); }

// A record of two looks; no selected look leaves the selected texture empty and its
// rectangle as a new record has it.
IconModel Record(const Look& normal, Color32 normalTint, const std::optional<Look>& selected, Color32 selectedTint,
                 EEditMode mode = EEditMode::Normal) {
    // The stand-by look has to outlive the Init call, since sel may refer to it; that is why it is
    // a named local and not a temporary.
    const Look none;
    const Look& sel = selected ? *selected : none;
    IconModel m;
    m.Init(normal.texture, normal.size, normal.offset, normalTint, sel.texture, sel.size, sel.offset, selectedTint,
           mode);
    return m;
}

Color32 Tint(const engine::Color& c) { return Color32(c); }
Color32 DefaultTint(const kplIGui3dSkinPro& skin) { return Tint(skin.tavDefaultIconColor()); }

// The record `make` builds from the current skin; a plain record without a skin.
template <class F>
IconModel FromSkin(F make) {
    // The skin is asked for at every call and nothing is cached. A record is therefore a snapshot:
    // after a change of skin, records made earlier keep their old tints and have to be made again.
    const kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    return skin ? make(*skin) : IconModel();
}

// The same whole texture for both looks.
IconModel Same(const Texture& texture, Color32 normalTint, Color32 selectedTint) {
    // Selection shows through the tint alone here, so passing the same tint twice gives an icon
    // that looks alike in both states.
    return Record(Whole(texture), normalTint, Whole(texture), selectedTint);
}

// The `icons` cell for the normal look and for the selected one.
IconModel IconsCell(const kplIGui3dSkinPro& skin, const std::string& name, Color32 selectedTint) {
    // One lookup serves both states, and only the tint can differ between them.
    const Look look = Cell(skin.icons(), name);
    return Record(look, DefaultTint(skin), look, selectedTint);
}

// The `icons` cell for the normal look; the `iconsSelected` texture cut with that same
// rectangle for the selected one.
IconModel IconsCellSelectedSheet(const kplIGui3dSkinPro& skin, const std::string& name, Color32 selectedTint) {
    // The name is looked up in `icons` only, so the selected sheet must have its picture at the
    // same place as the normal one. Use BothSheets when the two layouts differ.
    return Record(Cell(skin.icons(), name), DefaultTint(skin), Cut(skin.iconsSelected(), skin.icons(), name),
                  selectedTint);
}

// The `icons` cell for the normal look, the cell of the same name in `iconsSelected`
// for the selected one.
IconModel BothSheets(const kplIGui3dSkinPro& skin, const std::string& name) {
    // Each sheet is asked for the name itself, so the picture may sit in different places; the
    // name has to be known to both, or one of the two looks gets a zero rectangle.
    return Record(Cell(skin.icons(), name), DefaultTint(skin), Cell(skin.iconsSelected(), name), kWhite);
}

// An option icon: no selected texture, the selected tint the skin's selection colour.
IconModel Option(const kplIGui3dSkinPro& skin, const Look& look, EEditMode mode) {
    // The mode travels in the record, which is how the user of the list can tell what an option
    // icon stands for.
    return Record(look, DefaultTint(skin), std::nullopt, Tint(skin.selectionColor()), mode);
}

} // namespace

// The long form lets the short one set the looks, tints and mode, then adds the text, switch and
// repeat fields.
void IconModel::Init(Texture icon, Vector3 iconSize, Vector3 iconOffset, Color32 iconColor, Texture iconSelected,
                     Vector3 iconSelectedSize, Vector3 iconSelectedOffset, Color32 iconSelectedColor, std::string text,
                     bool isSwitch, bool switchValue, float repeattime, EEditMode editMode) {
    Init(std::move(icon), iconSize, iconOffset, iconColor, std::move(iconSelected), iconSelectedSize,
         iconSelectedOffset, iconSelectedColor, editMode);
    m_text = std::move(text);
    m_isSwitch = isSwitch;
    m_switchValue = switchValue;
    m_repeattime = repeattime;
}

// The text, switch and repeat fields are left alone, so a record that is initialised again through
// this form keeps its earlier ones. The textures are taken by value and moved in.
void IconModel::Init(Texture icon, Vector3 iconSize, Vector3 iconOffset, Color32 iconColor, Texture iconSelected,
                     Vector3 iconSelectedSize, Vector3 iconSelectedOffset, Color32 iconSelectedColor,
                     EEditMode editMode) {
    m_Icon = std::move(icon);
    m_IconTextureSize = iconSize;
    m_IconTextureOffset = iconOffset;
    m_IconTextureColor = iconColor;
    m_IconSelected = std::move(iconSelected);
    m_IconSelectedTextureSize = iconSelectedSize;
    m_IconSelectedTextureOffset = iconSelectedOffset;
    m_IconSelectedTextureColor = iconSelectedColor;
    m_editMode = editMode;
}

// The selected tint differs from that of the timer entry in OptionIcons, which uses the timer mode
// colour; the normal look and the mode are the same in both.
IconModel IconModel::TimerIcon() {
    return FromSkin([](const kplIGui3dSkinPro& s) {
        return Record(Whole(s.tavTimerTexture(), 1), DefaultTint(s), std::nullopt, Tint(s.tavRedDravio()),
                      EEditMode::Timer);
    });
}
IconModel IconModel::AddIcon() {
    return FromSkin([](const kplIGui3dSkinPro& s) { return IconsCellSelectedSheet(s, "add", kWhite); });
}
IconModel IconModel::SaveIcon() {
    return FromSkin([](const kplIGui3dSkinPro& s) { return IconsCellSelectedSheet(s, "save", kWhite); });
}
// Red in both states and independent of the skin's icon colour; the skin supplies only the
// texture.
IconModel IconModel::DeleteIcon() {
    return FromSkin([](const kplIGui3dSkinPro& s) { return Same(s.trashTexture(), kRed, kRed); });
}
// Written out with Record because Same would give the size a third component of 0, while this icon
// carries 1. Both looks and tints are equal, so selecting it changes nothing in the record.
IconModel IconModel::ZoneIcon() {
    return FromSkin([](const kplIGui3dSkinPro& s) {
        return Record(Whole(s.accessZoneTexture(), 1), DefaultTint(s), Whole(s.accessZoneTexture(), 1), DefaultTint(s));
    });
}
IconModel IconModel::NotificationDefaultIcon() {
    return FromSkin(
        [](const kplIGui3dSkinPro& s) { return Same(s.notificationDefaultTexture(), DefaultTint(s), kWhite); });
}
IconModel IconModel::CalendarIcon() {
    return FromSkin(
        [](const kplIGui3dSkinPro& s) { return Same(s.calendarTexture(), DefaultTint(s), DefaultTint(s)); });
}
IconModel IconModel::UserIcon() {
    return FromSkin(
        [](const kplIGui3dSkinPro& s) { return Same(s.tavProfileTexture(), DefaultTint(s), DefaultTint(s)); });
}
// The default tint is passed for the selected state as well, so the arrow does not change when
// selected, unlike the other icons built with IconsCell.
IconModel IconModel::RightArrowIcon() {
    return FromSkin([](const kplIGui3dSkinPro& s) { return IconsCell(s, "arrow_right", DefaultTint(s)); });
}
IconModel IconModel::InfoIcon() {
    return FromSkin([](const kplIGui3dSkinPro& s) { return IconsCell(s, "about", kWhite); });
}
IconModel IconModel::RepeatIcon() {
    return FromSkin([](const kplIGui3dSkinPro& s) { return IconsCell(s, "repeat", kWhite); });
}
IconModel IconModel::SunsetIcon() {
    return FromSkin([](const kplIGui3dSkinPro& s) { return IconsCell(s, "sunset", kWhite); });
}
IconModel IconModel::SunriseIcon() {
    return FromSkin([](const kplIGui3dSkinPro& s) { return IconsCell(s, "sunrise", kWhite); });
}
IconModel IconModel::PlayerIcon() {
    return FromSkin([](const kplIGui3dSkinPro& s) { return IconsCell(s, "player", kWhite); });
}
// On and off are two separate records, each with its own normal and selected look. The change from
// one to the other is made by swapping records, not by the selected state.
IconModel IconModel::SwitchOnIcon() {
    return FromSkin([](const kplIGui3dSkinPro& s) { return BothSheets(s, "switch_on"); });
}
IconModel IconModel::SwitchOffIcon() {
    return FromSkin([](const kplIGui3dSkinPro& s) { return BothSheets(s, "switch_off"); });
}
// Selected and deselected also differ by texture, a chosen and an unchosen radio mark; the
// selected look inside each record only turns the tint white.
IconModel IconModel::SelectedIcon() {
    return FromSkin([](const kplIGui3dSkinPro& s) { return Same(s.radiusSelectedTexture(), DefaultTint(s), kWhite); });
}
IconModel IconModel::DeselectedIcon() {
    return FromSkin([](const kplIGui3dSkinPro& s) { return Same(s.radiusTexture(), DefaultTint(s), kWhite); });
}
IconModel IconModel::ServerIcon() {
    return FromSkin([](const kplIGui3dSkinPro& s) { return Same(s.tavServerTexture(), DefaultTint(s), kWhite); });
}
IconModel IconModel::FileIcon() {
    return FromSkin([](const kplIGui3dSkinPro& s) { return Same(s.tavFileTexture(), DefaultTint(s), kWhite); });
}
IconModel IconModel::Folder() {
    return FromSkin([](const kplIGui3dSkinPro& s) { return Same(s.tavFolderTexture(), DefaultTint(s), kWhite); });
}
IconModel IconModel::Service() {
    return FromSkin([](const kplIGui3dSkinPro& s) { return Same(s.tavCloudTexture(), DefaultTint(s), kWhite); });
}
IconModel IconModel::Rec() {
    // the record mark: a dot inside a ring, in the recording colour (the skin's chosen radio
    // button is that very picture). A plain disc or a filled tile of that red says nothing
    // on a title bar's button; the ring round the dot is what reads as "record".
    return FromSkin([](const kplIGui3dSkinPro& s) {
        return Same(s.radiusSelectedTexture(), Tint(s.tavRecordingModeColor()), Tint(s.tavRecordingModeColor()));
    });
}
// The same two radio textures as SelectedIcon and DeselectedIcon, but white in both states instead
// of taking the skin's icon colour.
IconModel IconModel::LogicOn() {
    return FromSkin([](const kplIGui3dSkinPro& s) { return Same(s.radiusSelectedTexture(), kWhite, kWhite); });
}
IconModel IconModel::LogicOff() {
    return FromSkin([](const kplIGui3dSkinPro& s) { return Same(s.radiusTexture(), kWhite, kWhite); });
}
IconModel IconModel::SunsetPlus() {
    return FromSkin([](const kplIGui3dSkinPro& s) { return Same(s.tavSunsetPlusTexture(), kWhite, kWhite); });
}
IconModel IconModel::SunsetMinus() {
    return FromSkin([](const kplIGui3dSkinPro& s) { return Same(s.tavSunsetMinusTexture(), kWhite, kWhite); });
}
IconModel IconModel::SunrisePlus() {
    return FromSkin([](const kplIGui3dSkinPro& s) { return Same(s.tavSunrisePlusTexture(), kWhite, kWhite); });
}
IconModel IconModel::SunriseMinus() {
    return FromSkin([](const kplIGui3dSkinPro& s) { return Same(s.tavSunriseMinusTexture(), kWhite, kWhite); });
}
IconModel IconModel::Camera() {
    return FromSkin([](const kplIGui3dSkinPro& s) { return Same(s.tavCameraTexture(), kWhite, kWhite); });
}
IconModel IconModel::CloseButton() {
    return FromSkin([](const kplIGui3dSkinPro& s) { return Same(s.tavCloseButtonTexture(), kWhite, kWhite); });
}
IconModel IconModel::QuitIcon() {
    // The selected picture comes from the other sheet but keeps the default tint, where AddIcon
    // and SaveIcon turn white.
    return FromSkin([](const kplIGui3dSkinPro& s) { return IconsCellSelectedSheet(s, "back_to", DefaultTint(s)); });
}

// Builds the mode chooser's list in display order. Forced timers, timer calendars and information
// are always present and the other three depend on the features, so with a skin the list has three
// to six entries.
std::vector<IconModel> IconModel::OptionIcons() {
    std::vector<IconModel> list;
    const kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    // Without a skin the list is empty and the feature reader is not called.
    if (!skin) return list;
    // The reader runs once per call, so a changed feature shows the next time the list is built,
    // while lists already handed out stay as they were. With no reader installed, a default
    // Features decides.
    const Features f = S().features ? S().features() : Features{};
    // Made with Record and not Option because its selected tint is the timer mode colour instead
    // of the skin's selection colour.
    if (f.isTimed)
        list.push_back(Record(Whole(skin->tavTimerTexture(), 1), DefaultTint(*skin), std::nullopt,
                              Tint(skin->tavTimerModeColor()), EEditMode::Timer));
    if (f.isZWave) list.push_back(Option(*skin, Whole(skin->zWaveTexture(), 1), EEditMode::Zwave));
    list.push_back(Option(*skin, Whole(skin->tavForceTimerTexture(), 1), EEditMode::ForceTimer));
    list.push_back(Option(*skin, Whole(skin->tavTimerCalendarTexture(), 1), EEditMode::TimerCalendar));
    if (f.isUIEditable) list.push_back(Option(*skin, Whole(skin->tavEditUITexture(), 1), EEditMode::EditUI));
    // The one entry cut from the icon atlas; the others show a whole texture of their own.
    list.push_back(Option(*skin, Cell(skin->icons(), "about"), EEditMode::Info));
    return list;
}

// Replaces any earlier reader; an empty function takes it away, and OptionIcons then falls back to
// the default features.
void IconModel::InstallFeaturesReader(std::function<Features()> reader) { S().features = std::move(reader); }

// Returns a reference to the shared array, so a caller that holds on to it sees later changes made
// by set_barGraphColors. Copy it to keep the present colours.
const std::array<engine::Color, 6>& IconModel::barGraphColors() { return S().barGraphColors; }
void IconModel::set_barGraphColors(const std::array<engine::Color, 6>& colors) { S().barGraphColors = colors; }
