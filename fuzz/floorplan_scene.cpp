// The floor-plan scene on a started GUI system fed arbitrary input. The first byte
// chooses: 0 a project JSON text, built from a project database (the text as its objects
// row, beside one small icon sheet "img/s.png") one step per frame by a stub factory that
// makes a classic button and registers a link per placement; 1 a server message text
// (1010022); 2 a runtime change text (1010031). Never a crash and never a hang: a build
// ends (built or failed) within a bounded number of frames.
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "floorplan/client/kplRuvoScenePlant.h"
#include "floorplan/widgets/kplRuvoParameterController.h"
#include "fuzz/FuzzDatabase.h"
#include "platform/Clock.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "protocol/ETavCommand.h"
#include "protocol/Frame.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dMessageBoxProController.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "tools/make-project/ProjectBuilder.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

class Host final : public engine::Component {};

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
        db = (tavfuzz::FuzzDatabase::WorkDir("fuzz_floorplan_scene") / "project.ruvo").string();
        // The project database is written once, with its icon sheet; an input replaces the
        // text of its objects row, on a connection kept open, rather than writing a new file.
        tav::ProjectBuilder builder;
        builder.AddImage("img/s.png",
                         tav::ProjectBuilder::DrawPng(128, 64, {200, 200, 200, 255}, {40, 40, 40, 255}, 32));
        if (!builder.Write(db)) std::abort();
        project = std::make_unique<SQLite::Database>(db, SQLite::OPEN_READWRITE);
        // only the build under test reads the file, on a connection of its own
        project->exec("PRAGMA synchronous=OFF");
        project->exec("PRAGMA journal_mode=MEMORY");
        setObjects =
            std::make_unique<SQLite::Statement>(*project, "UPDATE tav_project SET info=? WHERE type='objects'");
        plant = engine::SceneObject::Create("m_scene_u")->AddComponent<kplRuvoScenePlant>();
        plant->controller().create_component =
            [this](kplRuvoScenePlantController& scene,
                   const kplRuvoScenePlantController::ComponentRequest& r) -> kplIGui3dButtonController* {
            auto* button = static_cast<kplIGui3dButtonController*>(kplGui3dSystem::Create3dButton().controller);
            auto link = std::make_unique<kplRuvoParameterController>();
            link->set_uid(static_cast<std::uint32_t>(r.placement ? r.placement->size() : 0));
            scene.scene_add_ruvo_controller_to_map(link.get());
            links.push_back(std::move(link));
            if (r.placement && r.resources)
                if (auto icons = (*r.placement)["icons"].asArray(); icons && !icons->empty() && (*icons)[0].asObject())
                    scene.scene_set_mesh_from_icon(*r.resources, *(*icons)[0].asObject(), button);
            return button;
        };
        world->StepFrames(1, clock, 1.0 / 60);
    }

    platform::FakeClock clock;
    std::unique_ptr<engine::World> world;
    // The project JSON of the next build, as the objects row's text.
    void SetObjects(const std::string& text) {
        setObjects->bind(1, text);
        setObjects->exec();
        setObjects->reset();
        setObjects->clearBindings();
    }

    std::string db;
    std::unique_ptr<SQLite::Database> project;
    std::unique_ptr<SQLite::Statement> setObjects;
    kplRuvoScenePlant* plant = nullptr;
    std::vector<std::unique_ptr<kplRuvoParameterController>> links;
};

std::shared_ptr<kpl::Ruvo::Frame> TextFrame(std::uint32_t id, const std::string& text) {
    auto f = std::make_shared<kpl::Ruvo::Frame>();
    f->SetFrameScope(kpl::EProtocolDataFrameScope::Physical);
    f->SetTypeValue(kpl::EValue::CharString);
    f->SetParameterID(id);
    f->SetAsString(text);
    return f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture* f = new Fixture();
    if (size == 0 || size > 64 * 1024) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    kplRuvoScenePlantController& scene = f->plant->controller();
    switch (data[0] % 3) {
    case 0: {
        f->SetObjects(text);
        scene.StartBuild(nullptr, f->db, "u");
        // every step reads at least one element of the document: its size bounds the frames
        for (std::size_t i = 0; i < size + 16 && scene.isBuilding(); ++i) f->world->StepFrames(1, f->clock, 1.0 / 60);
        if (scene.isBuilding()) std::abort(); // a build that does not end
        scene.StopBuild();
        f->links.clear();
        break;
    }
    case 1:
        scene.DispatchData(*TextFrame(static_cast<std::uint32_t>(kpl::ETavCommand::CmdRuvoMessage), text));
        if (scene.messageBox()) scene.messageBox()->onButtonCallback()(scene.messageBox());
        break;
    default:
        scene.DispatchData(*TextFrame(static_cast<std::uint32_t>(kpl::ETavCommand::CmdRuntimeChange), text));
        break;
    }
    if (engine::Time::timeScale() != 1) std::abort(); // the message box gives the time back
    f->world->StepFrames(1, f->clock, 1.0 / 60);
    return 0;
}
