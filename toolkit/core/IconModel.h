#pragma once
// IconModel: how a widget draws one icon. A record carries two looks, the normal one and
// the selected one (pressed, switched on, chosen), each a texture, the rectangle of it
// to show (size and offset in texture units; widgets use x and y) and a tint; beside
// them the icon's cell on its icon sheet (in pixels: `position` holds the negative
// offsets -(column x cell width), -(row x cell height)), an edit mode, a repeat time, a
// label and a switch flag with its state. A record refers to its textures (the skin's
// or the resources manager's); it never draws or destroys them.
//
// The static members build the app's standard icons from the current skin
// (kpl::Stage::Gui::System::skin()), a new record on every call: the caller owns it and
// may change it. Without a skin they give plain records. Main thread only.
//
// process-wide: the bar-graph colours and the features reader, because every record reads the same ones.
#include "engine/Color.h"
#include "engine/Color32.h"
#include "engine/Vector3.h"
#include "toolkit/core/EEditMode.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Texture2D;
}

class IconModel {
public:
    using Texture = std::shared_ptr<engine::Texture2D>;

    IconModel() = default;

    // Both looks with the label, switch fields, repeat time and edit mode; the sheet
    // fields (srcID, size, position, mapSize) stay as they are.
    void Init(Texture icon, engine::Vector3 iconSize, engine::Vector3 iconOffset, engine::Color32 iconColor,
              Texture iconSelected, engine::Vector3 iconSelectedSize, engine::Vector3 iconSelectedOffset,
              engine::Color32 iconSelectedColor, std::string text, bool isSwitch, bool switchValue, float repeattime,
              EEditMode editMode);
    // Both looks and the edit mode; everything else stays as it is.
    void Init(Texture icon, engine::Vector3 iconSize, engine::Vector3 iconOffset, engine::Color32 iconColor,
              Texture iconSelected, engine::Vector3 iconSelectedSize, engine::Vector3 iconSelectedOffset,
              engine::Color32 iconSelectedColor, EEditMode editMode);

    const std::string& srcID() const { return m_srcID; }
    void set_srcID(std::string v) { m_srcID = std::move(v); }
    engine::Vector3 size() const { return m_size; }
    void set_size(engine::Vector3 v) { m_size = v; }
    engine::Vector3 position() const { return m_position; }
    void set_position(engine::Vector3 v) { m_position = v; }
    engine::Vector3 mapSize() const { return m_mapSize; }
    void set_mapSize(engine::Vector3 v) { m_mapSize = v; }

    const Texture& Icon() const { return m_Icon; }
    void set_Icon(Texture v) { m_Icon = std::move(v); }
    engine::Vector3 IconTextureSize() const { return m_IconTextureSize; }
    void set_IconTextureSize(engine::Vector3 v) { m_IconTextureSize = v; }
    engine::Vector3 IconTextureOffset() const { return m_IconTextureOffset; }
    void set_IconTextureOffset(engine::Vector3 v) { m_IconTextureOffset = v; }
    engine::Color32 IconTextureColor() const { return m_IconTextureColor; }
    void set_IconTextureColor(engine::Color32 v) { m_IconTextureColor = v; }

    // None: the record has no texture of its own for the selected look.
    const Texture& IconSelected() const { return m_IconSelected; }
    void set_IconSelected(Texture v) { m_IconSelected = std::move(v); }
    engine::Vector3 IconSelectedTextureSize() const { return m_IconSelectedTextureSize; }
    void set_IconSelectedTextureSize(engine::Vector3 v) { m_IconSelectedTextureSize = v; }
    engine::Vector3 IconSelectedTextureOffset() const { return m_IconSelectedTextureOffset; }
    void set_IconSelectedTextureOffset(engine::Vector3 v) { m_IconSelectedTextureOffset = v; }
    engine::Color32 IconSelectedTextureColor() const { return m_IconSelectedTextureColor; }
    void set_IconSelectedTextureColor(engine::Color32 v) { m_IconSelectedTextureColor = v; }

    // The edit mode an option icon stands for.
    EEditMode editMode() const { return m_editMode; }
    void set_editMode(EEditMode v) { m_editMode = v; }
    // Seconds after which a held remote-control key sends again; 0 or less: once.
    float repeattime() const { return m_repeattime; }
    void set_repeattime(float v) { m_repeattime = v; }
    const std::string& text() const { return m_text; }
    void set_text(std::string v) { m_text = std::move(v); }
    bool isSwitch() const { return m_isSwitch; }
    void set_isSwitch(bool v) { m_isSwitch = v; }
    bool switchValue() const { return m_switchValue; }
    void set_switchValue(bool v) { m_switchValue = v; }

    // ---- the standard icons of the current skin
    static IconModel TimerIcon();
    static IconModel AddIcon();
    static IconModel SaveIcon();
    static IconModel DeleteIcon();
    static IconModel ZoneIcon();
    static IconModel NotificationDefaultIcon();
    static IconModel CalendarIcon();
    static IconModel UserIcon();
    static IconModel RightArrowIcon();
    static IconModel InfoIcon();
    static IconModel RepeatIcon();
    static IconModel SunsetIcon();
    static IconModel SunriseIcon();
    static IconModel PlayerIcon();
    static IconModel SwitchOnIcon();
    static IconModel SwitchOffIcon();
    static IconModel SelectedIcon();
    static IconModel DeselectedIcon();
    static IconModel ServerIcon();
    static IconModel FileIcon();
    static IconModel Folder();
    static IconModel Service();
    static IconModel Rec();
    static IconModel LogicOn();
    static IconModel LogicOff();
    static IconModel SunsetPlus();
    static IconModel SunsetMinus();
    static IconModel SunrisePlus();
    static IconModel SunriseMinus();
    static IconModel Camera();
    static IconModel CloseButton();
    static IconModel QuitIcon();

    // The option icons of the edit-mode chooser, in this order: Timer (when the scene
    // has week timers), Zwave (when Z-Wave configuration is offered), ForceTimer,
    // TimerCalendar, EditUI (when interface editing is offered), Info.
    static std::vector<IconModel> OptionIcons();

    // The three features that decide the option icons. The app installs their reader
    // at start-up; until then none of them is offered.
    struct Features {
        bool isTimed = false;
        bool isZWave = false;
        bool isUIEditable = false;
    };
    static void InstallFeaturesReader(std::function<Features()> reader);

    // Six colours of the bar graphs (blue, green, green, yellow, yellow, red until
    // replaced).
    static const std::array<engine::Color, 6>& barGraphColors();
    static void set_barGraphColors(const std::array<engine::Color, 6>& colors);

private:
    std::string m_srcID;
    engine::Vector3 m_size;
    engine::Vector3 m_position;
    engine::Vector3 m_mapSize;
    Texture m_Icon;
    engine::Vector3 m_IconTextureSize{1, 1, 1};
    engine::Vector3 m_IconTextureOffset;
    engine::Color32 m_IconTextureColor;
    Texture m_IconSelected;
    engine::Vector3 m_IconSelectedTextureSize{1, 1, 1};
    engine::Vector3 m_IconSelectedTextureOffset;
    engine::Color32 m_IconSelectedTextureColor;
    EEditMode m_editMode = EEditMode::Normal;
    float m_repeattime = -1;
    std::string m_text;
    bool m_isSwitch = false;
    bool m_switchValue = false;
};
