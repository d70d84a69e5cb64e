#pragma once
// The build of the floor-plan scene from the project JSON (kplRuvoScenePlantController::
// BuildRoutine), one step per frame:
//   1 project and user (inside StartBuild), 2 picture names, 3 components, 4 the user's
//   look and the canvas, 5 one main-dock entry, 6 one map tab and its background,
//   7 that map's placements, 8 the entry's close (same frame as the next 5), 9 the
//   logout item and the end (same frame as the last 8).
// Every scalar of the project is read through its text form, so a number or a flag may
// be written as a JSON number, a JSON boolean or a text. A missing required key, a value
// of the wrong kind or a text that does not parse ends the build with its message.
//
// process-wide: the trace switch and its lines, because tests read the trace of every build.
#include "core/kplJson.h"
#include "engine/Color.h"
#include "floorplan/client/kplRuvoScenePlantController.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kplRuvoScenePlantBuild {

// Readers of one key; each throws kpl::kplException (Failed) naming the key.
const kpl::JsonValue& ValueAt(const kpl::JsonObject& o, const char* key);
const kpl::JsonObject& ObjectAt(const kpl::JsonObject& o, const char* key);
kpl::JsonArrayPtr ArrayAt(const kpl::JsonObject& o, const char* key);
std::string TextAt(const kpl::JsonObject& o, const char* key);
float RealAt(const kpl::JsonObject& o, const char* key);
long long IntAt(const kpl::JsonObject& o, const char* key);
bool BoolAt(const kpl::JsonObject& o, const char* key);
// "R", "G", "B" of 0 to 255, alpha 1.
engine::Color ColorAt(const kpl::JsonObject& o);
// A flag text ("true", "false" in any case); none for any other text.
std::optional<bool> ParseFlag(const std::string& text);
// The alpha byte text of a "barAlpha" value: "FF" unless an integer percentage.
std::string BarAlphaText(const kpl::JsonValue* barAlpha);
// The hide and interactive rules of a placement.
void ReadHideRule(const kpl::JsonObject& placement, kplRuvoScenePlantController::ComponentRequest& r);
void ReadInteractiveRule(const kpl::JsonObject& placement, kplRuvoScenePlantController::ComponentRequest& r);

} // namespace kplRuvoScenePlantBuild

class kplRuvoScenePlantController::BuildRoutine {
public:
    explicit BuildRoutine(kplRuvoScenePlantController& scene) : m_scene(scene) {}

    // Runs the next frame's steps; false when the build ended (built or failed).
    bool Step();
    // The steps each frame ran, "5 6" and the like, one entry per frame (tests).
    static std::vector<std::string>& Trace();
    static void set_traceEnabled(bool on);

private:
    void step_project();
    void step_resources();
    void step_components();
    void step_user_settings();
    // 5 (and 8, 9 as they follow): true when the frame ends after it
    void step_entries();
    void step_tab();
    void step_placements();
    void step_end();
    void trace(const char* step);

    kplRuvoScenePlantController& m_scene;
    int m_next = 1;
    std::string m_frameSteps;
    kpl::JsonObjectPtr m_root;
    kpl::JsonObjectPtr m_user;
    Resources m_resources;
    Components m_components;
    kpl::JsonObjectPtr m_logout;
    kpl::JsonArrayPtr m_ui;
    std::size_t m_entry = 0;
    bool m_navigatorOpened = false;
    // the entry being built
    kpl::JsonArrayPtr m_maps;
    std::size_t m_map = 0;
    float m_entryScale = 1;
    kplIGui3dTabListController* m_tabList = nullptr;
    kplIGui3dItem* m_background = nullptr;
    kpl::JsonObjectPtr m_mapObject;
};
