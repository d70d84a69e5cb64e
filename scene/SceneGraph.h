#pragma once
// kpl::Ruvo::SceneGraph: turns the project database that the server sends into the
// in-memory scene of one user: a tree of nodes (SceneGraph::Base and its kinds) under a
// SceneGraph::Scene root, every node registered under the server parameter it shows.
//
// The nested node classes live in their own headers:
//   scene/SceneGraphBase.h   Base, Unknown and the small records' operations
//   scene/SceneGraphScene.h  Scene (the root with its tables)
//   scene/SceneGraphKinds.h  the node kinds
// Include scene/SceneGraphAll.h for everything.
//
// Everything here runs on the main thread only.
#include "core/Tree.h"
#include "core/Value.h"
#include "core/kplJson.h"
#include "core/storage/Ruvo.h"
#include "scene/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kpl::Ruvo {

// Every node kind with its number (X(name, value)).
// clang-format off
#define TAV_SCENE_NODE_KINDS(X)                                                                       \
    X(Unknown, 0) X(Scene, 1) X(Group, 2) X(Base, 3) X(MainBar, 4) X(TabBar, 5) X(Image, 6)            \
    X(Browser, 7) X(BroadcastMessage, 8) X(Switch, 9) X(Pulse, 10) X(Lock, 11) X(Shutter, 12)          \
    X(Slider, 13) X(Tuner, 14) X(Thermostat, 15) X(TimedThermostat, 16) X(Combo, 17) X(Label, 18)      \
    X(Info, 19) X(InfoColor, 20) X(InfoText, 21) X(DatePicker, 22) X(TimeInterval, 23)                 \
    X(IPCamera, 24) X(RGBLight, 25) X(ColorPreset, 26) X(RemoteScenario, 27) X(Chart, 28)              \
    X(Scenario, 29) X(Seeker, 30) X(BarGraph, 31) X(Time, 32) X(WeekTimer, 33)                         \
    X(WeekTimerCalendar, 34) X(WidgetDimmer, 35) X(WidgetThermostat, 36) X(Shell, 37)                  \
    X(RemoteControl, 38) X(KeyPad, 39) X(NavigationPad, 40) X(MultimediaDevice, 41) X(ListView, 42)    \
    X(Web, 43) X(GoTo, 44) X(Clima, 45) X(CheckIn, 46) X(TextEntry, 47) X(Dynamic, 48) X(Seat, 49)     \
    X(LogicDataTunnel, 50) X(MediaController, 51) X(Form, 52) X(TimerEditor, 53)                       \
    X(IPCameraImage, 54) X(DynamicWebPage, 55) X(IBeacon, 56) X(PowerMeter, 57) X(Dimmer, 58)          \
    X(Favorites, 59) X(Irrigation, 60) X(AccessControlZone, 61) X(AccessControlGate, 62)               \
    X(AccessControlReader, 63) X(HUELight, 64) X(HUEGroup, 65) X(CustomWidget, 66)                     \
    X(MapTemplate, 67) X(PinPad, 68) X(Log, 69) X(EventList, 70) X(Audio, 71)
// clang-format on

class SceneGraph {
public:
    // Who changed a node's value.
    enum class EChanger : std::int32_t { Tav = 0, Model = 1 };
    enum class EGfxStyle : std::int32_t { Icon = 0, Row = 1 };
    enum class EIPCameraFormat : std::int32_t { Mpeg4 = 0, Mjpeg = 1, Jpeg = 2, Auto = 3, Unknown = 4 };
    enum class EIrrigationTimingType : std::int32_t { Minutes = 0, Seconds = 1 };
    enum class EComponentGuiViewMode : std::int32_t {
        Unknown = -2,
        Widget = -1,
        Classic = 0,
        Modal = 1,
        TextOnly = 2,
        Hidden = 3,
        KeepOpened = 4,
        ClassicWithText = 5,
        Center = 6,
        Trigger = 7,
    };
#define TAV_SCENE_ETYPE_VALUE(name, value) name = value,
    enum class EType : std::int32_t { TAV_SCENE_NODE_KINDS(TAV_SCENE_ETYPE_VALUE) };
#undef TAV_SCENE_ETYPE_VALUE

    // Values of the actuator, climate, light and display kinds.
    enum class ESwitchMode : std::int32_t { Normal = 0, SendOnlyOn = 1, SendOnlyOff = 2 };
    enum class ELockPasswordRequest : std::int32_t { Always = 0, Activation = 1, Deactivation = 2, Unknown = 3 };
    enum class EShutterValue : std::int32_t { Close = 1, Stop = 2, Open = 3 }; // 0: no command yet
    enum class ESeekerValue : std::int32_t { Idle = 0, PrevPlay = 1, PrevStop = 2, NextPlay = 3, NextStop = 4 };
    enum class HUELightType : std::int32_t { RGB = 0, White = 1, Unknown = 2 };
    enum class EChartViewType : std::int32_t { Day = 0, Week = 1, Month = 2, Year = 3, Unknown = 4 };

    // ---- small records ----
    class SizePx {
    public:
        std::int32_t w = 0;
        std::int32_t h = 0;
        void Init() { w = h = 0; }
        SizePx Clone() const { return *this; }
        std::string ToString() const;
    };
    class PositionPx {
    public:
        std::int32_t x = 0;
        std::int32_t y = 0;
        void Init() { x = y = 0; }
        PositionPx Clone() const { return *this; }
        std::string ToString() const;
    };
    class ColorByte {
    public:
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
        void Init() { r = g = b = a = 0; }
        ColorByte Clone() const { return *this; }
    };
    class SizeUnit {
    public:
        float w = 0.0f;
        float h = 0.0f;
        void Init() { w = h = 0.0f; }
        SizeUnit Clone() const { return *this; }
    };
    class TextureTransform {
    public:
        float size[2] = {0.0f, 0.0f};   // width and height as fractions of the sheet
        float offset[2] = {0.0f, 0.0f}; // lower-left corner as fractions of the sheet
        PositionPx pixelPosition;       // that corner in pixels, counted from the bottom
        PositionPx pixelSize;           // x the width, y the height in pixels
        void Init() { *this = TextureTransform{}; }
        TextureTransform Clone() const { return *this; }
    };
    // A picture or an icon sheet of the project database. `path` and `pathSelected`
    // are keys of rows in the database, never paths of the file system.
    class SourceImage {
    public:
        std::string id;
        std::string path;
        std::string pathSelected;
        std::optional<Bytes> data;         // none until loaded
        std::optional<Bytes> dataSelected; // none until loaded
        SizePx imageSize;
        SizePx iconsSize;
        bool isIcons = false;
        void Init() { *this = SourceImage{}; }
        std::string ToString() const;
    };
    class SourceAudio {
    public:
        std::string id;
        std::string path;
        std::optional<Bytes> data;
        void Init() { *this = SourceAudio{}; }
    };
    class Icon {
    public:
        std::string name;
        TextureTransform textureTransform;
        PositionPx position; // offset in the sheet: zero or negative
        ColorByte color;
        SizePx size;
        SizePx canvasSize;
        float scaleFactor = 1.0f;
        bool enableColors = false;
        std::int32_t status = 0;
        std::int32_t index = 0;
        std::string srcId;
        void Init() { *this = Icon{}; }
        Icon Clone() const { return *this; }
        // Places the icon in its sheet from canvasSize, size and position; also sets index.
        void ComputeTextureTransform();
        void ComputerIndex();
    };
    class User {
    public:
        std::string name;
        std::string locale;
        std::string linkedUserId;
        std::vector<std::string> userlevel;
        std::string ToString() const;
    };
    class EditUIModel {
    public:
        const std::string& Name() const { return m_name; }
        void set_Name(std::string value) { m_name = std::move(value); }

    private:
        std::string m_name;
    };
    // One entry of a node's list of number formats.
    class TextFormat {
    public:
        std::uint8_t digits = 0;
        std::uint8_t decimals = 0;
        double divisor = 1.0;
        std::string suffix;
        TextFormat Clone() const { return *this; }
    };

    // ---- nodes ----
#define TAV_SCENE_DECLARE_KIND(name, value) class name;
    TAV_SCENE_NODE_KINDS(TAV_SCENE_DECLARE_KIND)
#undef TAV_SCENE_DECLARE_KIND
    // Records of the recorded scenario (scene/SceneGraphRemoteScenario.h).
    class LogicCommand;
    class RemoteScenarioSummary;

    // The outcome of a parse. The parse never throws; a failure is logged and also
    // reported here so that scene loading can tell the user.
    struct ParseResult {
        bool succeeded = true;
        std::string error; // the failure's text when not succeeded
        explicit operator bool() const { return succeeded; }
    };

    SceneGraph();
    ~SceneGraph();
    SceneGraph(const SceneGraph&) = delete;
    SceneGraph& operator=(const SceneGraph&) = delete;

    kpl::Tree* root() const { return m_root.get(); }
    // Null before the first parse, InitWithoutParse or Destroy.
    Scene* scene() const { return m_scene; }

    // Builds the scene of `userName` from the project database at `dbPath`. Errors are
    // logged; the scene keeps what was built before the error, and the result says so.
    ParseResult ParseFromDb(const std::string& dbPath, const std::string& userName, const std::string& serverVersion);
    // Builds a scene from the parameter-list form {"scene":{"parameters","children"}}.
    ParseResult ParseFromJson(const std::string& strJsonProject, const std::string& serverVersion);
    // Drops the parse state and replaces the scene by a new empty one.
    void Destroy();
    // A new empty scene whose shell is "shell" under the reference "999999".
    void InitWithoutParse();

    std::int32_t serverV0() const { return m_serverV0; }
    std::int32_t serverV1() const { return m_serverV1; }
    std::int32_t serverV2() const { return m_serverV2; }
    const std::string& serverPatch() const { return m_serverPatch; }
    const std::string& dbPath() const { return m_dbPath; }

    // ---- steps of the parse, used by the kinds' own key readers ----
    void init_members();
    void destroy_parse_source_data();
    void scene_update_component_reference(const std::string& reference, Base* node);
    void scene_update_logic_component_reference(const std::string& reference, Base* node);
    void scene_update_component_tags_reference(const std::string& tag, Base* node);
    void scene_add_reference_image(Base* node, const std::string& id, std::shared_ptr<SourceImage> image);
    void scene_add_reference_audio(Base* node, const std::string& id, std::shared_ptr<SourceAudio> audio);
    void load_images_from_db(SourceImage& image, kpl::Storage::Data::Ruvo::Reader& reader);
    void load_audios_from_db(SourceAudio& audio, kpl::Storage::Data::Ruvo::Reader& reader);

    // Makes the node of a component record by its "type"; null (logged) when the record
    // lacks a key its kind requires. The node belongs to the scene; `jsonRefComponet`
    // may be null (then the type should be empty, which makes an Unknown node).
    Base* parse_component(const std::string& type, const JsonObject* jsonRefComponet);
    Base* parse_scene_component(const std::string& reference, const std::string& type,
                                const JsonObject& jsonSceneComponent);
    // Every call makes a new copy of the component (the links of list views, forms and
    // templates each get their own). One parse makes at most maxLinkedCopies() of them:
    // links that name components which link others again would otherwise multiply
    // without bound; past the limit a link gives none (logged once per parse).
    Base* parse_global_component(const std::string& reference);
    Base* parse_global_component_without_duplicates(const std::string& reference);
    static constexpr std::size_t kMaxLinkedCopies = 100000;
    std::size_t maxLinkedCopies() const { return m_maxLinkedCopies; }
    void set_maxLinkedCopies(std::size_t v) { m_maxLinkedCopies = v; }
    Base* parse_component_recursive(Base* parent, const JsonObject* jsonReference);
    Base* parse_quantum_component(const JsonObject& jsonComponent);
    Icon parse_icon(const JsonObject* jsonIcon, Base* node);
    static std::string parse_resource_id(const std::string& resource);

    // The user's interface, from m_jsonCurrentUser: style, scene-wide settings, tree.
    void parse_user_ui_style();
    void parse_user_root();
    void parse_user_ui();
    // One list-style entry that shows a component / one component placed on a map; the
    // node as far as it was built (null when it could not be made).
    Base* parse_user_list_component(const JsonObject& jsonUIComponent);
    Base* parse_user_map_component(const JsonObject& jsonUIComponent);
    // Stores a rename of the edit overlay as the user's local UI row.
    void save_editUI(Base* sender, EditUIModel* editUI);

    // Makes `child` the last child of `parent`, taking it from wherever it is. Refused
    // (logged, false) when that would put a node under itself or its own descendant.
    bool attach_child(kpl::Tree* parent, Base* child);

    // Parse state the kinds' readers may consult.
    const OrderedMap<std::string, JsonObjectPtr>& jsonComponents() const { return m_jsonComponents; }
    // Enters a component record for the resolver, as the project parse does.
    void AddComponentRecord(const std::string& uid, JsonObjectPtr record) {
        m_jsonComponents.set(uid, std::move(record));
    }
    const JsonObjectPtr& jsonCurrentUser() const { return m_jsonCurrentUser; }
    OrderedMap<Base*, std::vector<std::string>>& guiLinkedComponents() { return m_gui_linked_components; }

    // Splits a comma-separated level text into levels without blanks, in lower case.
    static std::vector<std::string> ParseUserLevels(std::string_view text);
    // Splits "a|B|c" into lower-case tags; none for an empty text.
    static std::vector<std::string> ParseTags(std::string_view text);

    // Texts on map templates: the scale factor for a font size (by the scene's style)
    // and the pixel shifts of the text's position (the height shift by `cmpType`).
    float calculateCharSize(float fontSize, EType cmpType) const;
    std::int32_t calculateCharOffsetW(float fontSize, EType cmpType) const;
    std::int32_t calculateCharOffsetH(float fontSize, EType cmpType) const;

private:
    template <class T>
    T* make_node();
    std::unique_ptr<Base> create_node(const std::string& type, const JsonObject* record);
    void parse_server_version(const std::string& serverVersion);
    void choose_user(const std::string& userName);
    void parse_icons_pans();
    void parse_color_presets();
    void read_component_records();
    void parse_project_components();
    void parse_icons_of(Base* node, const JsonObject& record);
    void link_gui_components();
    void wire_week_timers();
    void load_resources(kpl::Storage::Data::Ruvo::Reader& reader);

    std::string m_dbPath;
    JsonObjectPtr m_jsonRoot;
    JsonArrayPtr m_jsonIconsPans;
    JsonObjectPtr m_jsonCurrentUser;
    OrderedMap<std::string, JsonObjectPtr> m_jsonComponents;
    OrderedMap<std::string, std::vector<Base*>> m_linkedComponents;
    // References whose components are being parsed right now, innermost last: a
    // component that refers back to one of them (itself included) is refused, and the
    // chain of nested references is bounded.
    std::vector<std::string> m_referencesInParse;
    // The copies parse_global_component made in this parse, and its limit.
    std::size_t m_linkedCopies = 0;
    std::size_t m_maxLinkedCopies = kMaxLinkedCopies;
    OrderedMap<std::string, std::shared_ptr<SourceImage>> m_mapIconsPans;
    OrderedMap<Base*, std::vector<std::string>> m_gui_linked_components;
    std::int32_t m_serverV0 = 0;
    std::int32_t m_serverV1 = 0;
    std::int32_t m_serverV2 = 0;
    std::string m_serverPatch;
    Scene* m_scene = nullptr;
    std::unique_ptr<kpl::Tree> m_root;

    // This parse's week-timer and calendar nodes by reference.
    OrderedMap<std::string, WeekTimer*> m_parseWeekTimers;
    OrderedMap<std::string, WeekTimerCalendar*> m_parseCalendars;
    // Icons read in this parse by their record: a component's icons are read again for
    // each placed copy of it, and give the same icon each time. Kept only while every
    // record read belongs to the parse's own document (the database parse), which
    // lives until destroy_parse_source_data.
    OrderedMap<const JsonObject*, Icon> m_parsedIcons;
    bool m_keepParsedIcons = false;
};

std::string ToString(SceneGraph::EType e);
std::string ToString(SceneGraph::EChanger e);
std::string ToString(SceneGraph::EGfxStyle e);
std::string ToString(SceneGraph::EComponentGuiViewMode e);
std::string ToString(SceneGraph::ESwitchMode e);
std::string ToString(SceneGraph::ELockPasswordRequest e);
std::string ToString(SceneGraph::EShutterValue e);
std::string ToString(SceneGraph::ESeekerValue e);
std::string ToString(SceneGraph::HUELightType e);
std::string ToString(SceneGraph::EChartViewType e);

} // namespace kpl::Ruvo
