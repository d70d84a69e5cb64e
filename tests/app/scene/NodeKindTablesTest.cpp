// The tables chosen by node kind: every kind of TAV_SCENE_NODE_KINDS is either held by a
// table or named as left out of it, so a new kind cannot go missing from one unnoticed (a
// kind missing from a container's child table silently gives no row there).
#include "app/scene/vnSceneController.h"
#include "controllers/containers/favoritesMVController.h"
#include "controllers/containers/formMVController.h"
#include "controllers/containers/listViewMVController.h"
#include "controllers/containers/mapTemplateMVController.h"
#include "controllers/editing/vnEditUIHandlers.h"
#include "scene/SceneGraph.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using EType = kpl::Ruvo::SceneGraph::EType;

struct Kind {
    EType kind;
    std::string_view name;
};

#define TAV_KIND_ROW(name, value) Kind{EType::name, #name},
const std::vector<Kind> kKinds{TAV_SCENE_NODE_KINDS(TAV_KIND_ROW)};
#undef TAV_KIND_ROW

// Kinds no page draws with a widget of their own: the tree's structure, the data a
// parent reads, the nodes that only carry values.
const std::set<std::string_view> kNoWidget{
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
const std::set<std::string_view> kNoRow{
    "MainBar",  "TabBar",        "IPCamera",       "Chart",       "RemoteControl", "ListView",
    "GoTo",     "Clima",         "CheckIn",        "Dynamic",     "Seat",          "MediaController",
    "Form",     "IPCameraImage", "DynamicWebPage", "PowerMeter",  "Favorites",     "Irrigation",
    "HUELight", "HUEGroup",      "CustomWidget",   "MapTemplate", "PinPad",
};

std::set<std::string_view> Joined(std::initializer_list<const std::set<std::string_view>*> sets,
                                  std::initializer_list<std::string_view> more) {
    std::set<std::string_view> out(more);
    for (const auto* s : sets) out.insert(s->begin(), s->end());
    return out;
}

struct TableCase {
    std::string table;
    std::function<bool(EType)> holds;
    // The kinds the table leaves out on purpose.
    std::set<std::string_view> leftOut;
};

std::function<bool(EType)> ChildOf(const vnContainerChildren::Table& table) {
    return [&table](EType kind) { return table.count(kind) != 0; };
}

std::vector<TableCase> Cases() {
    return {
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
        {"vnEditUIHandlers",
         [](EType kind) { return vnEditUIHandlers::HasIconHandler(kind) || vnEditUIHandlers::HasTextHandler(kind); },
         Joined({&kNoWidget}, {"Image", "Label", "TimeInterval", "TextEntry", "MediaController", "Form", "TimerEditor",
                               "IPCameraImage", "DynamicWebPage", "PowerMeter", "Favorites", "Irrigation", "HUELight",
                               "HUEGroup", "CustomWidget", "MapTemplate", "PinPad", "EventList"})},
        {"vnSceneController::LogName", [](EType kind) { return vnSceneController::LogName(kind) != "Unknown"; },
         kNoWidget},
    };
}

TEST(NodeKindTablesTest, EveryKindIsHeldOrLeftOutOnPurpose) {
    std::set<std::string_view> names;
    for (const Kind& k : kKinds) names.insert(k.name);
    for (const TableCase& c : Cases()) {
        for (std::string_view name : c.leftOut)
            EXPECT_TRUE(names.count(name)) << c.table << " leaves out " << name << ", no kind";
        for (const Kind& k : kKinds) {
            const bool held = c.holds(k.kind);
            const bool leftOut = c.leftOut.count(k.name) != 0;
            EXPECT_TRUE(held || leftOut) << c.table << " neither holds " << k.name << " nor leaves it out";
            EXPECT_FALSE(held && leftOut) << c.table << " holds " << k.name << ", which it lists as left out";
        }
    }
}

} // namespace
