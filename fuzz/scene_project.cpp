// Fuzzes the project parse: the input is taken as the project JSON of a project
// database and parsed into a scene for the user "u" (and as a parameter-list scene);
// frames are then routed to every registered parameter. Nothing may crash or hang.
#include "core/kplJson.h"
#include "link/protocol/Frame.h"
#include "platform/EngineLog.h"
#include "scene/SceneGraphAll.h"
#include "tools/make-project/ProjectBuilder.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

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
    g_db = std::make_unique<SQLite::Database>(g_dbPath, SQLite::OPEN_READWRITE);
    g_db->exec("PRAGMA journal_mode=MEMORY");
    g_db->exec("PRAGMA synchronous=OFF");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    using SG = kpl::Ruvo::SceneGraph;
    SG listGraph;
    (void)listGraph.ParseFromJson(text, "");
    // Only a JSON object can get past the first check of the database parse; other
    // texts skip the (slower) round trip through the database.
    if (!kpl::kplJson::Parse(text)) return 0;
    {
        SQLite::Statement update(*g_db, "UPDATE tav_project SET info=? WHERE type='objects'");
        update.bind(1, text);
        update.exec();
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
    return 0;
}
