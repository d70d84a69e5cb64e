// The tables chosen by node kind: every kind of TAV_SCENE_NODE_KINDS is either held by a
// table or named as left out of it, so a new kind cannot go missing from one unnoticed (a
// kind missing from a container's child table silently gives no row there). A table that
// takes a node is asked with a fresh node of each kind.
//
// Not tables of kinds, and so not held here: remoteControlMVController::InstallChildMaker's
// makers (empty in the app; tests put stand-ins there), and the tests of one or two named
// kinds in code of their own (the main page's navigation through the scene, its main bars
// and tab bars; the bars' own builders; a power meter reading an info or a tuner).
#include "app/main/vnMainSceneSteps.h"
#include "app/scene/vnSceneController.h"
#include "controllers/containers/favoritesMVController.h"
#include "controllers/containers/formMVController.h"
#include "controllers/containers/listViewMVController.h"
#include "controllers/containers/mapTemplateMVController.h"
#include "controllers/editing/vnEditUIHandlers.h"
#include "controllers/remote/remoteControlMVController.h"
#include "controllers/scenario/remoteScenarioMVController.h"
#include "controllers/scenario/timerEditorMVController.h"
#include "link/RuvoTavClient.h"
#include "scene/SceneGraph.h"
#include "scene/SceneGraphAll.h"
#include "tests/support/RecordingTavCommands.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

namespace R = kpl::Ruvo;
using SG = R::SceneGraph;
using EType = SG::EType;

template <class T>
std::unique_ptr<SG::Base> Make(SG::Scene* scene) {
    if constexpr (std::is_same_v<T, SG::Scene>)
        return std::make_unique<SG::Scene>();
    else
        return std::make_unique<T>(scene);
}

struct Kind {
    EType kind;
    std::string_view name;
    std::unique_ptr<SG::Base> (*make)(SG::Scene*);
};

#define TAV_KIND_ROW(name, value) Kind{EType::name, #name, &Make<SG::name>},
const std::vector<Kind> kKinds{TAV_SCENE_NODE_KINDS(TAV_KIND_ROW)};
#undef TAV_KIND_ROW

using Names = std::set<std::string_view>;

// Kinds no page draws with a widget of their own: the tree's structure, the data a
// parent reads, the nodes that only carry values.
const Names kNoWidget{
    "Unknown",
    "Scene",
    "Group",
    "Base",
    "BroadcastMessage",
    "ColorPreset",
    "Time",
    "WeekTimer",
    "WidgetDimmer",
    "WidgetThermostat",
    "Shell",
    "KeyPad",
    "NavigationPad",
    "MultimediaDevice",
    "LogicDataTunnel",
    "IBeacon",
    "AccessControlZone",
    "AccessControlGate",
    "AccessControlReader",
    "Log",
    "Audio",
};

// Pages, bars and views of their own that a container does not hold as a row.
const Names kNoRow{
    "MainBar",  "TabBar",        "IPCamera",       "Chart",       "RemoteControl", "ListView",
    "GoTo",     "Clima",         "CheckIn",        "Dynamic",     "Seat",          "MediaController",
    "Form",     "IPCameraImage", "DynamicWebPage", "PowerMeter",  "Favorites",     "Irrigation",
    "HUELight", "HUEGroup",      "CustomWidget",   "MapTemplate", "PinPad",
};

// The bars of the page's main list and tab list.
const Names kBars{"MainBar", "TabBar"};

// The devices with one value the server switches or sets: a recorded step, a timer's
// event and the remote control's list take them.
const Names kDevices{"Switch",     "Pulse",           "Lock",  "Shutter",  "Slider",   "Tuner",
                     "Thermostat", "TimedThermostat", "Combo", "RGBLight", "Scenario", "Seeker"};

// The rest: displays, pages, views and editors of their own.
const Names kFeatures{"Image",
                      "Browser",
                      "Label",
                      "Info",
                      "InfoColor",
                      "InfoText",
                      "DatePicker",
                      "TimeInterval",
                      "IPCamera",
                      "RemoteScenario",
                      "Chart",
                      "BarGraph",
                      "WeekTimerCalendar",
                      "RemoteControl",
                      "ListView",
                      "Web",
                      "GoTo",
                      "Clima",
                      "CheckIn",
                      "TextEntry",
                      "Dynamic",
                      "Seat",
                      "MediaController",
                      "Form",
                      "TimerEditor",
                      "IPCameraImage",
                      "DynamicWebPage",
                      "PowerMeter",
                      "Dimmer",
                      "Favorites",
                      "Irrigation",
                      "HUELight",
                      "HUEGroup",
                      "CustomWidget",
                      "MapTemplate",
                      "PinPad",
                      "EventList"};

// The kinds drawn by the parts the main scene installs (their widgets or controllers live
// above the scene controller's library).
const Names kLaterKinds{"Image", "IPCamera", "Chart", "Seat", "IPCameraImage", "CustomWidget", "MapTemplate"};

// The kinds a timer editor edits the week timers of: the devices but the thermostat (a set
// point follows its own week programme), and the recorded scenarios.
const Names kTimerTargets{"Switch",          "Pulse", "Lock",     "Shutter",        "Slider",   "Tuner",
                          "TimedThermostat", "Combo", "RGBLight", "RemoteScenario", "Scenario", "Seeker"};

Names Joined(std::initializer_list<const Names*> sets, std::initializer_list<std::string_view> more) {
    Names out(more);
    for (const auto* s : sets) out.insert(s->begin(), s->end());
    return out;
}

// Every kind but `held`: the left-out kinds of a table that holds a few. A kind joins one
// of the groups above, so a new device is asked of every table that holds the devices.
Names AllBut(const Names& held) {
    Names out;
    for (const Kind& k : kKinds)
        if (!held.count(k.name)) out.insert(k.name);
    return out;
}

struct TableCase {
    std::string table;
    // Whether the table holds the kind of `node` (a fresh node of that kind).
    std::function<bool(EType kind, SG::Base& node)> holds;
    // The kinds the table leaves out on purpose.
    Names leftOut;
};

std::function<bool(EType, SG::Base&)> ByKind(std::function<bool(EType)> holds) {
    return [holds = std::move(holds)](EType kind, SG::Base&) { return holds(kind); };
}

std::function<bool(EType, SG::Base&)> ChildOf(const vnContainerChildren::Table& table) {
    return ByKind([&table](EType kind) { return table.count(kind) != 0; });
}

// A value the server's session sends for the node: none is sent for a kind it refuses.
bool SendsValue(SG::Base& node) {
    tavtest::RecordingTavCommands tav;
    tavtest::RecordingRuvoLogic logic;
    node.reference = "4711";
    tavtest::LogCapture log;
    R::TavClient::DispatchNodeValue(&tav, &logic, &node);
    return !log.Contains("not suppoerted");
}

bool QueriesLogic(SG::Base& node) {
    tavtest::RecordingRuvoLogic logic;
    node.reference = "4711";
    R::TavClient::QueryLogicParameter(&logic, &node);
    return !logic.messages.empty();
}

std::vector<TableCase> Cases() {
    const Names remoteRows =
        Joined({&kDevices}, {"Browser", "Info", "InfoColor", "InfoText", "Chart", "WeekTimerCalendar", "Web", "Clima"});
    return {
        // The containers' children, the interface editor's handlers, the page's rows.
        {"listViewMVController::ChildTable", ChildOf(listViewMVController::ChildTable()),
         Joined({&kNoWidget, &kNoRow}, {"Image", "TimedThermostat", "Label", "DatePicker", "TimeInterval", "BarGraph",
                                        "WeekTimerCalendar", "TextEntry", "TimerEditor", "EventList"})},
        {"formMVController::ChildTable", ChildOf(formMVController::ChildTable()),
         Joined({&kNoWidget, &kNoRow}, {"Image", "Browser", "Label", "DatePicker", "TimeInterval", "RemoteScenario",
                                        "BarGraph", "Web", "TextEntry", "Dimmer", "EventList"})},
        {"mapTemplateMVController::ChildTable", ChildOf(mapTemplateMVController::ChildTable()),
         Joined({&kNoWidget, &kNoRow}, {"WeekTimerCalendar"})},
        {"favoritesMVController::ChildTable", ChildOf(favoritesMVController::ChildTable()),
         Joined({&kNoWidget, &kNoRow}, {"Image", "Label", "DatePicker", "TimeInterval", "RemoteScenario", "BarGraph",
                                        "WeekTimerCalendar", "TextEntry", "TimerEditor", "Dimmer", "EventList"})},
        {"vnEditUIHandlers", ByKind([](EType kind) {
             return vnEditUIHandlers::HasIconHandler(kind) || vnEditUIHandlers::HasTextHandler(kind);
         }),
         Joined({&kNoWidget}, {"Image", "Label", "TimeInterval", "TextEntry", "MediaController", "Form", "TimerEditor",
                               "IPCameraImage", "DynamicWebPage", "PowerMeter", "Favorites", "Irrigation", "HUELight",
                               "HUEGroup", "CustomWidget", "MapTemplate", "PinPad", "EventList"})},
        {"vnSceneController::LogName", ByKind([](EType kind) { return vnSceneController::LogName(kind) != "Unknown"; }),
         kNoWidget},
        // The bars are made before this table, the later kinds by their parts; a kind
        // without a widget gets the plain row.
        {"vnSceneController::KindCreators", ByKind(&vnSceneController::HasOwnRow),
         Joined({&kNoWidget, &kBars, &kLaterKinds}, {})},
        {"vnSceneController::LaterKindCreators", ByKind(&vnSceneController::TakesKindParts), AllBut(kLaterKinds)},
        {"vnMainSceneSteps::InstallKindParts", ByKind(&vnSceneController::HasKindParts), AllBut(kLaterKinds)},
        // The page's main list: the main bars and the scenarios beside them; the tab list:
        // the tab bars, the scenarios and the web pages as icons.
        {"vnSceneController::OnMainList", ByKind(&vnSceneController::OnMainList), AllBut({"MainBar", "Scenario"})},
        {"vnSceneController::OnTabList", ByKind(&vnSceneController::OnTabList),
         AllBut({"TabBar", "Scenario", "Web", "Browser"})},
        // "Add component": a group or a bar of the list's level, or a scenario, on a bar
        // list; anything but a picture and a go-to on the rows.
        {"vnSceneController::AcceptsChosen(MainList)", ByKind([](EType kind) {
             return vnSceneController::AcceptsChosen(vnSceneController::EAddList::MainList, kind);
         }),
         AllBut({"Group", "MainBar", "Scenario"})},
        {"vnSceneController::AcceptsChosen(TabList)", ByKind([](EType kind) {
             return vnSceneController::AcceptsChosen(vnSceneController::EAddList::TabList, kind);
         }),
         AllBut({"Group", "TabBar", "Scenario"})},
        {"vnSceneController::AcceptsChosen(RowList)",
         ByKind(
             [](EType kind) { return vnSceneController::AcceptsChosen(vnSceneController::EAddList::RowList, kind); }),
         {"Image", "GoTo"}},
        // The map navigator's own levels; every other node shows the page it is on.
        {"vnSceneController::MapLevelOf",
         ByKind([](EType kind) { return vnSceneController::MapLevelOf(kind) != vnSceneController::EMapLevel::Page; }),
         AllBut({"Scene", "MainBar", "TabBar"})},
        // The remote control's list of further components: the devices, the informations,
        // the charts, the calendars, the climate and the web pages; each with a row and a
        // child controller.
        {"remoteControlMVController::HasRow", ByKind(&remoteControlMVController::HasRow), AllBut(remoteRows)},
        {"remoteControlMVController::HasOwnChild", ByKind(&remoteControlMVController::HasOwnChild), AllBut(remoteRows)},
        // The panel's buttons: a switch toggles, a pulse is held, a scenario runs.
        {"remoteControlMVController::ButtonValue",
         [](EType, SG::Base& node) { return remoteControlMVController::ButtonValue(node).has_value(); },
         AllBut({"Switch", "Pulse", "Scenario"})},
        // A recorded step: its device row and its value.
        {"remoteScenarioMVController::DeviceRowName",
         ByKind([](EType kind) { return remoteScenarioMVController::DeviceRowName(kind) != nullptr; }),
         AllBut(kDevices)},
        {"remoteScenarioMVController::ApplyItemValue",
         [](EType, SG::Base& node) { return remoteScenarioMVController::ApplyItemValue(node, "1"); }, AllBut(kDevices)},
        // The server's list of steps also carries the colour presets' values.
        {"SceneGraph::RemoteScenario::ApplyRecordedValue",
         [](EType, SG::Base& node) { return SG::RemoteScenario::ApplyRecordedValue(node, "1"); },
         AllBut(Joined({&kDevices}, {"ColorPreset"}))},
        // A timer's event: the node it may control, and the copy its line shows.
        {"timerEditorMVController::isValidTimerNode",
         [](EType, SG::Base& node) { return timerEditorMVController::isValidTimerNode(&node); }, AllBut(kTimerTargets)},
        {"timerEditorMVController::FillsLineOf", ByKind(&timerEditorMVController::FillsLineOf), AllBut(kTimerTargets)},
        // The value the app sends for a node: the devices, and the kinds whose value is a
        // text, a date or a code the user edits; displays, pages and containers send none.
        {"TavClient::DispatchNodeValue", [](EType, SG::Base& node) { return SendsValue(node); },
         AllBut(Joined({&kDevices}, {"Info", "ColorPreset", "WeekTimerCalendar", "Dimmer", "EventList", "Favorites",
                                     "RemoteScenario", "DatePicker", "TimeInterval", "Dynamic", "LogicDataTunnel",
                                     "TimerEditor", "Irrigation", "PinPad"}))},
        // The kinds whose values come from a logic plug-in on the server.
        {"TavClient::QueryLogicParameter", [](EType, SG::Base& node) { return QueriesLogic(node); },
         AllBut({"RemoteScenario", "WeekTimer"})},
    };
}

// The groups above share out the kinds: a new kind must join one of them, and then every
// table that holds its group holds it.
TEST(NodeKindTablesTest, EveryKindIsInOneGroup) {
    for (const Kind& k : kKinds) {
        int groups = 0;
        for (const Names* g : {&kNoWidget, &kBars, &kDevices, &kFeatures}) groups += static_cast<int>(g->count(k.name));
        EXPECT_EQ(groups, 1) << k.name;
    }
    std::size_t named = 0;
    for (const Names* g : {&kNoWidget, &kBars, &kDevices, &kFeatures}) named += g->size();
    EXPECT_EQ(named, kKinds.size());
}

TEST(NodeKindTablesTest, EveryKindIsHeldOrLeftOutOnPurpose) {
    vnMainSceneSteps::InstallKindParts();
    // the parts go again when the test ends, as the page tests leave them
    struct Uninstall {
        ~Uninstall() {
            for (const Kind& k : kKinds) vnSceneController::InstallKindParts(k.kind, {});
        }
    } uninstall;
    SG::Scene scene;
    Names names;
    for (const Kind& k : kKinds) names.insert(k.name);
    for (const TableCase& c : Cases()) {
        for (std::string_view name : c.leftOut)
            EXPECT_TRUE(names.count(name)) << c.table << " leaves out " << name << ", no kind";
        for (const Kind& k : kKinds) {
            const std::unique_ptr<SG::Base> node = k.make(&scene);
            const bool held = c.holds(k.kind, *node);
            const bool leftOut = c.leftOut.count(k.name) != 0;
            EXPECT_TRUE(held || leftOut) << c.table << " neither holds " << k.name << " nor leaves it out";
            EXPECT_FALSE(held && leftOut) << c.table << " holds " << k.name << ", which it lists as left out";
        }
    }
}

} // namespace
