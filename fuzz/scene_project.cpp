// Fuzzes the project parse: the input is taken as the project JSON of a project
// database and parsed into a scene for the user "u" (and as a parameter-list scene);
// frames are then routed to every registered parameter, and every recorded scenario
// gets a step list naming each component. Nothing may crash or hang.
#include "core/kplException.h"
#include "core/kplJson.h"
#include "fuzz/FuzzDatabase.h"
#include "platform/EngineLog.h"
#include "protocol/Frame.h"
#include "scene/SceneGraphAll.h"
#include "tools/make-project/ProjectBuilder.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string g_dbPath;
std::unique_ptr<SQLite::Database> g_db;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::EngineLog::SetQuiet(true);
    const char* dataDir = std::getenv("TAV_DATA_DIR");
    std::filesystem::path dir = dataDir ? dataDir : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(dir);
    g_dbPath = (dir / "fuzz_scene_project.ruvo").string();
    tav::ProjectBuilder builder;
    builder.AddImage("img/main-icons.png", tav::ProjectBuilder::DrawPng(4, 4, {1, 2, 3, 255}, {}, 0));
    builder.AddAudio("snd/bell.wav", tav::ProjectBuilder::MakeTone(5, 440));
    if (!builder.Write(g_dbPath)) std::abort();
    // The connection the inputs are written on stays open: the parse's own connection
    // shares its schema.
    tavfuzz::FuzzDatabase::ShareOpenFiles();
    g_db = std::make_unique<SQLite::Database>(g_dbPath, SQLite::OPEN_READWRITE);
    g_db->exec("PRAGMA journal_mode=MEMORY");
    g_db->exec("PRAGMA synchronous=OFF");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    using SG = kpl::Ruvo::SceneGraph;
    SG listGraph;
    const auto listed = listGraph.ParseFromJson(text, "");
    // A text that is no JSON cannot get past the first check of the database parse
    // either: it skips the (slower) round trip through the database. (The list parse
    // has parsed the text already; parsing it once more to tell would cost as much.)
    if (!listed && listed.error == "No root node found") return 0;
    {
        // Prepared once: the statement is the harness's, not the reader's.
        static SQLite::Statement update(*g_db, "UPDATE tav_project SET info=? WHERE type='objects'");
        update.bind(1, text);
        update.exec();
        (void)update.tryReset();
        update.clearBindings();
    }
    SG graph;
    const char* version = size % 2 ? "3.2.1" : "3.1";
    const auto result = graph.ParseFromDb(g_dbPath, "u", version);
    if (!result && result.error.empty()) std::abort(); // a failure always says why
    SG::Scene* scene = graph.scene();
    if (!scene) std::abort();
    for (std::uint32_t id : scene->GetComponentsUIDs()) {
        kpl::Ruvo::Frame frame;
        frame.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        frame.SetParameterID(id);
        frame.SetAsUChar(static_cast<std::uint8_t>(size));
        scene->SetValue(frame);
    }
    for (const auto& [key, list] : scene->components) {
        for (SG::Base* node : list) {
            (void)node->GetFullName();
            (void)node->GetTimers();
            (void)scene->GetComponentByReference(key);
        }
    }
    (void)scene->GetNodesByTags({"light", ""});

    // Every recorded scenario gets a server step list naming the components (up to 64),
    // which copies a node of each kind the project made, and saves it back.
    auto steps = std::make_shared<kpl::JsonArray>();
    for (const auto& entry : scene->components) {
        if (steps->size() >= 64) break;
        auto step = std::make_shared<kpl::JsonObject>();
        step->set("pid", entry.first);
        step->set("value", std::to_string(size % 7));
        step->set("ms_duration", "10");
        steps->push_back(kpl::JsonValue(step));
    }
    auto args = std::make_shared<kpl::JsonObject>();
    args->set("scenario", kpl::JsonValue(steps));
    std::vector<SG::RemoteScenario*> scenarios;
    for (const auto& [key, list] : scene->logicComponents)
        for (SG::Base* node : list)
            if (auto* scenario = dynamic_cast<SG::RemoteScenario*>(node)) scenarios.push_back(scenario);
    for (SG::RemoteScenario* scenario : scenarios) {
        try {
            (void)scenario->SetValue(nullptr, nullptr, "", 0, 1, "remotescenario_get", args);
        } catch (const kpl::kplException&) {
            // a reference that is no parameter number: the controller logs it
        }
        for (const auto& step : scenario->components)
            if (!step || (!step->component() && !step->isKept())) std::abort();
        const auto copies = scenario->components;
        scenario->UpdateRecordedList(copies);
        if (!kpl::kplJson::Parse(scenario->logicCommand().args)) std::abort();
    }
    return 0;
}
