// The project database as an SQLite file from the server (any schema, any column types,
// picture and sound rows) parsed into a scene, its pictures and sounds looked up; and a
// server's local interface file (the user's renames) applied to a parsed scene. Nothing
// may crash or hang; a failed parse always says why.
//
// Byte 0 picks the file: even, the project database; odd, the local interface file. Of a
// project database, bit 1 picks the server version and bits 2 and 3 the resource lookup
// (a picture or a sound, by pattern or exactly). The rest is the file (FuzzDatabase.h: its own bytes, or rows). A
// project script may begin with a line "=<columns>" that gives table tav_project its columns (else "type TEXT, info
// TEXT, data BLOB", in a file kept for such scripts); its rows go to tav_project. A local interface script's rows go to
// table UI(USER, JSON_UI, GUI_UUID).
#include "core/storage/LocalUI.h"
#include "core/storage/Ruvo.h"
#include "fuzz/FuzzDatabase.h"
#include "platform/EngineLog.h"
#include "scene/SceneGraphAll.h"
#include "tools/make-project/ProjectBuilder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using SG = kpl::Ruvo::SceneGraph;
using Ruvo = kpl::Storage::Data::Ruvo;
using LocalUI = kpl::Storage::Data::LocalUI;
using tavfuzz::FuzzDatabase;

fs::path g_dir;
// The scene the local interface files are applied to: the features sample for "eve".
std::unique_ptr<SG> g_scene;
// The local interface file the rows of an input go to: made once as Create makes it, and
// filled anew for each input on a connection kept open.
std::unique_ptr<FuzzDatabase::RowTables> g_localRows;
// The project database that the rows of an input for the server's own columns go to:
// made once, and filled anew for each input on a connection kept open.
constexpr const char* kProjectRows = "project_rows.ruvo";
constexpr const char* kProjectColumns = "type TEXT, info TEXT, data BLOB";
std::unique_ptr<FuzzDatabase::RowTables> g_projectRows;

void Check(bool ok) {
    if (!ok) std::abort();
}

void ProjectDatabase(std::string_view input, bool newerVersion, unsigned lookup) {
    fs::path db = g_dir / "project.ruvo";
    std::error_code ec;
    // The connection that made a scripted file stays open while it is read: the readers
    // share its schema. A file of the input's own bytes is read as in the app.
    std::unique_ptr<SQLite::Database> maker;
    if (FuzzDatabase::IsSqliteFile(input)) {
        fs::remove(db, ec);
        FuzzDatabase::WriteFile(db, input);
    } else if (input.empty() || input[0] != '=') {
        // Rows for the server's own columns: the kept file of that table takes them.
        db = g_dir / kProjectRows;
        try {
            g_projectRows->Fill(input);
        } catch (const SQLite::Exception& e) {
            // The harness's own file must always take rows.
            std::fprintf(stderr, "the rows could not be written: %s\n", e.what());
            std::abort();
        }
    } else {
        fs::remove(db, ec);
        const auto end = input.find('\n');
        const std::string columns(input.substr(1, end == std::string_view::npos ? end : end - 1));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        try {
            maker = std::make_unique<SQLite::Database>(db.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            SQLite::Database& handle = *maker;
            handle.exec("PRAGMA journal_mode=MEMORY");
            handle.exec("PRAGMA synchronous=OFF");
            // The harness makes the server's schema, whatever it is: the column list is
            // the input's own text (the reader under test binds every value it uses). A
            // prepared statement runs only its first statement, so nothing else runs.
            SQLite::Statement create(handle, "CREATE TABLE tav_project(" + columns + ")");
            create.exec();
            FuzzDatabase::InsertRows(handle, {"tav_project"}, input);
        } catch (const SQLite::Exception&) {
            return; // a column list SQLite does not take
        }
    }
    SG graph;
    const auto result = graph.ParseFromDb(db.string(), "eve", newerVersion ? "3.2.0" : "3.1");
    Check(result || !result.error.empty());
    if (SG::Scene* scene = graph.scene()) {
        for (const auto& [key, list] : scene->components)
            for (SG::Base* node : list) Check(node != nullptr);
    }
    // Each lookup opens the file anew, so an input makes one of them (they share their
    // reader; what differs is the kind and the match, which the input picks).
    switch (lookup & 3) {
    case 0: (void)Ruvo::LoadImage(db.string(), "img/features.png", false); break;
    case 1: (void)Ruvo::LoadImage(db.string(), "%_", true); break;
    case 2: (void)Ruvo::LoadAudio(db.string(), "snd", false); break;
    default: (void)Ruvo::LoadAudio(db.string(), "_", true); break;
    }
    // (The project's own reading, Ruvo::LoadProject, is the parse's first step.)
}

void LocalInterface(std::string_view input) {
    std::error_code ec;
    if (FuzzDatabase::IsSqliteFile(input)) {
        const fs::path db = g_dir / "TAV0000002_localUI.ruvo";
        fs::remove(db, ec);
        FuzzDatabase::WriteFile(db, input);
        LocalUI::set_pathDb(db.string());
    } else {
        try {
            g_localRows->Fill(input);
        } catch (const SQLite::Exception& e) {
            // The harness's own file must always take rows.
            std::fprintf(stderr, "the rows could not be written: %s\n", e.what());
            std::abort();
        }
        LocalUI::set_pathDb((g_dir / "TAV0000001_localUI.ruvo").string());
    }
    if (const auto rows = LocalUI::LoadAllUI()) {
        // Each load opens the file anew: a few rows reach the reader, all 64 would not
        // reach more.
        std::size_t read = 0;
        for (const auto& row : *rows) {
            if (++read > 4) break;
            (void)LocalUI::LoadUI(row.USER());
        }
    }
    g_scene->scene()->LoadLocalUI();
    LocalUI::set_pathDb({});
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!std::getenv("TAV_FUZZ_VERBOSE")) platform::EngineLog::SetQuiet(true);
    g_dir = FuzzDatabase::WorkDir("fuzz_scene_database");
    FuzzDatabase::ShareOpenFiles();
    std::ifstream in(fs::path(TAV_SOURCE_DIR) / "tests" / "fixtures" / "projects" / "features.json");
    std::stringstream description;
    description << in.rdbuf();
    tav::ProjectBuilder builder;
    std::string error;
    const std::string path = (g_dir / "features.ruvo").string();
    if (!builder.LoadDescription(description.str(), &error) || !builder.Write(path, &error)) {
        std::fprintf(stderr, "the sample project could not be written: %s\n", error.c_str());
        std::abort();
    }
    g_scene = std::make_unique<SG>();
    if (!g_scene->ParseFromDb(path, "eve", "3.2.0") || !g_scene->scene()) std::abort();
    const fs::path localRows = g_dir / "TAV0000001_localUI.ruvo";
    LocalUI::set_pathDb(localRows.string());
    LocalUI::Create();
    LocalUI::set_pathDb({});
    g_localRows = std::make_unique<FuzzDatabase::RowTables>(localRows, std::vector<std::string>{"UI"});
    const fs::path projectRows = g_dir / kProjectRows;
    {
        SQLite::Database maker(projectRows.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        maker.exec(std::string("CREATE TABLE tav_project(") + kProjectColumns + ")");
    }
    g_projectRows = std::make_unique<FuzzDatabase::RowTables>(projectRows, std::vector<std::string>{"tav_project"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.empty()) return 0;
    const unsigned char mode = static_cast<unsigned char>(input[0]);
    input.remove_prefix(1);
    if (mode & 1)
        LocalInterface(input);
    else
        ProjectDatabase(input, (mode & 2) == 0, mode >> 2);
    return 0;
}
