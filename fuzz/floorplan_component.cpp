// The floor-plan component factory (the scene controller's create_component) on a started
// GUI system, fed arbitrary input. The first byte holds the flags: bit 0 a call with a
// placement record, bit 1 the placement's view modes driven by logic (hide and interactive
// ids 9 and 10). The rest is a JSON text: an object with "component" (the definition) and
// "placement" (the placement record), or any other object taken as the definition. The
// scene's project database holds one icon sheet "img/s.png" under the resource id "s".
// Never a crash, and every link the factory registers is under an id that one of the
// input's values reads as: a JSON whole number or a text of decimal digits, in 32 bits
// without sign (a "UId" of letters registers nothing, not a link under 0).
#include "core/kplJson.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "floorplan/client/kplRuvoComponentFactory.h"
#include "floorplan/client/kplRuvoScenePlant.h"
#include "fuzz/FuzzDatabase.h"
#include "platform/Clock.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "tools/make-project/ProjectBuilder.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <set>
#include <string>

#include <unistd.h>

namespace {

class Host final : public engine::Component {};

// A project of one user with one empty map, and the sheet the placements' icons name.
constexpr const char* kProject =
    R"({"floorplan":{"sheets":[{"id":"s","path":"img/s.png","cell":64,"columns":2,)"
    R"("icons":[{"name":"a","glyph":"f015"},{"name":"b","glyph":"f0eb"}]}],"components":[],)"
    R"("users":[{"name":"u","leftBar":400,"topBar":240,"canvas":{"w":1920,"h":1080},)"
    R"("dock":[{"name":"E","icon":"a","maps":[{"name":"M","icon":"b","components":[]}]}]}]}})";

struct Fixture {
    Fixture() {
        platform::EngineLog::SetQuiet(true);
        if (!std::getenv("TAV_RESOURCES")) platform::SetResourcesDir(std::string(TAV_SOURCE_DIR) + "/resources");
        world = std::make_unique<engine::World>(&clock);
        engine::Screen::SetSize(1280, 720);
        kplGui3dPanels::InstallCreators();
        auto* host = engine::SceneObject::Create("host")->AddComponent<Host>();
        kpl::Stage::Gui::System::Init(host, 60, true, kplEGui3dSkinPro::Tav, 0);
        kplGui3dSystem::Init(host);
        kplGui3dSystem::BuildSharedResources();
        // in the process's own folder in memory: the build of a project writes and syncs it
        db = (tavfuzz::FuzzDatabase::WorkDir("fuzz_floorplan_component") / "project.ruvo").string();
        tav::ProjectBuilder builder;
        std::string error;
        if (!builder.LoadDescription(kProject, &error) || !builder.Write(db, &error)) std::abort();
        plant = engine::SceneObject::Create("m_scene_u")->AddComponent<kplRuvoScenePlant>();
        // the build reads the project once: afterwards the scene loads its pictures from it
        plant->controller().StartBuild(nullptr, db, "u");
        for (int i = 0; i < 1000 && plant->controller().isBuilding(); ++i) world->StepFrames(1, clock, 1.0 / 60);
        if (plant->controller().isBuilding()) std::abort();
        plant->controller().StopBuild();
        resources["s"] = "img/s.png";
        world->StepFrames(1, clock, 1.0 / 60);
    }

    platform::FakeClock clock;
    std::unique_ptr<engine::World> world;
    std::string db;
    kplRuvoScenePlant* plant = nullptr;
    kplRuvoScenePlantController::Resources resources;
    kplRuvoScenePlantController::Components components;
};

// The ids a value reads as, read here on its own: a whole JSON number or a text of
// decimal digits, in 32 bits without sign.
void CollectIds(const kpl::JsonValue& v, std::set<std::uint32_t>& ids) {
    if (const std::int64_t* i = v.asInt()) {
        if (*i >= 0 && *i <= std::numeric_limits<std::uint32_t>::max()) ids.insert(static_cast<std::uint32_t>(*i));
    } else if (const std::string* t = v.asString()) {
        if (!t->empty() && t->size() <= 10 && t->find_first_not_of("0123456789") == std::string::npos) {
            const unsigned long long n = std::stoull(*t);
            if (n <= std::numeric_limits<std::uint32_t>::max()) ids.insert(static_cast<std::uint32_t>(n));
        }
    } else if (kpl::JsonArrayPtr a = v.asArray()) {
        for (const kpl::JsonValue& e : *a) CollectIds(e, ids);
    } else if (kpl::JsonObjectPtr o = v.asObject()) {
        for (const auto& [key, member] : o->members()) CollectIds(member, ids);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture* f = new Fixture();
    if (size == 0 || size > 64 * 1024) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::optional<kpl::JsonValue> parsed = kpl::kplJson::ParseValue(text);
    const kpl::JsonObjectPtr input = parsed ? parsed->asObject() : nullptr;
    if (!input) return 0;
    kplRuvoScenePlantController::ComponentRequest request;
    request.resources = &f->resources;
    request.components = &f->components;
    request.name = "fuzzed";
    request.component = (*input)["component"].asObject();
    if (!request.component) request.component = input;
    if (data[0] & 1) {
        request.placement = (*input)["placement"].asObject();
        if (!request.placement) request.placement = std::make_shared<kpl::JsonObject>();
    }
    if (data[0] & 2) {
        request.hideMode = kplERuvoComponentGuiHideMode::Logic;
        request.hideID = 9;
        request.interactiveMode = kplERuvoComponentGuiInteractiveMode::Logic;
        request.interactiveID = 10;
    }
    std::set<std::uint32_t> ids;
    CollectIds(*parsed, ids);

    kplRuvoScenePlantController& scene = f->plant->controller();
    kplIGui3dButtonController* button = kplRuvoComponentFactory::Create(scene, request);
    for (std::uint32_t id : scene.ruvoSids())
        if (!ids.count(id)) std::abort(); // a link under an id no value of the input reads as
    // the routing goes first: it points into the widget the button's object holds
    scene.StopBuild();
    if (button && button->item() && button->item()->gameObject()) button->item()->gameObject()->Destroy();
    if (engine::Time::timeScale() != 1) std::abort();
    f->world->StepFrames(1, f->clock, 1.0 / 60);
    return 0;
}
