// The executables and their built-in resources: found from a copy of the program
// outside the build tree, and a clear stop when the folder or a resource is missing.
#include "tests/app/ProgramRun.h"
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using apptest::Environment;
using apptest::RunProgram;
using apptest::RunResult;

class ResourcesRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("tav-app-resources-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir / "data");
        // a server on loopback for tav_main to log in to, and its account
        tavtest::ServerOptions o;
        o.user = "anna";
        o.password = "Res-pass-41";
        server = std::make_unique<tavtest::TestServer>(o);
        std::string error;
        ASSERT_TRUE(server->Start(&error)) << error;
        account = dir / "tav_main.account";
        std::ofstream(account) << "host = 127.0.0.1\nport = " << server->port()
                               << "\nuser = anna\npassword = " << o.password << "\n";
        fs::permissions(account, fs::perms::owner_read | fs::perms::owner_write);
    }
    void TearDown() override {
        if (server) server->Stop();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    std::vector<std::string> TavArgs(const std::string& executable) const {
        return {executable, "--scene", "tav_main", "--headless", "--frames", "60", "--account", account.string()};
    }

    // Runs a program with TAV_RESOURCES set to `resources`, or removed when it is empty.
    RunResult Run(const std::vector<std::string>& args, const std::string& resources) {
        Environment environment{{"TAV_DATA_DIR=" + (dir / "data").string()}, {"TAV_RESOURCES", "TAV_DATA_DIR"}};
        if (!resources.empty()) environment.add.push_back("TAV_RESOURCES=" + resources);
        return RunProgram(args, environment, dir / "run.log", std::chrono::seconds(120));
    }

    static std::size_t CountLines(const std::string& log, const std::string& text) {
        const auto lines = apptest::Lines(log);
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != l.npos; }));
    }

    // Ended by itself with `code`, without a sanitizer report.
    static void ExpectCleanExit(const RunResult& run, int code) {
        ASSERT_TRUE(run.finished) << run.log;
        ASSERT_TRUE(WIFEXITED(run.status)) << "ended by a signal\n" << run.log;
        EXPECT_EQ(WEXITSTATUS(run.status), code) << run.log;
        EXPECT_EQ(run.log.find("Sanitizer"), std::string::npos) << run.log;
        EXPECT_EQ(run.log.find("runtime error"), std::string::npos) << run.log;
    }

    fs::path dir;
    fs::path account;
    std::unique_ptr<tavtest::TestServer> server;
};

TEST_F(ResourcesRunTest, ACopyOutsideTheBuildTreeFindsTheBuildsResources) {
    // the programs as a build folder elsewhere would hold them, and no TAV_RESOURCES
    fs::create_directories(dir / "elsewhere");
    const fs::path scene = dir / "elsewhere" / "tav_render_scene";
    const fs::path tav = dir / "elsewhere" / "tav";
    fs::copy_file(TAV_RENDER_SCENE, scene);
    fs::copy_file(TAV_EXECUTABLE, tav);

    const fs::path shot = dir / "scene.png";
    const RunResult drawn = Run({scene.string(), "--headless", "--frames", "3", "--screenshot", shot.string()}, {});
    ExpectCleanExit(drawn, 0);
    EXPECT_TRUE(fs::is_regular_file(shot)) << drawn.log;
    EXPECT_EQ(CountLines(drawn.log, "missing resource"), 0u) << drawn.log;

    const RunResult ran = Run(TavArgs(tav.string()), {});
    ASSERT_TRUE(ran.finished) << ran.log;
    ASSERT_TRUE(WIFEXITED(ran.status)) << "ended by a signal\n" << ran.log;
    // the session's outcome, whatever it is after 60 frames; never the status of a
    // missing resource or a refused configuration
    EXPECT_NE(WEXITSTATUS(ran.status), 1) << ran.log;
    EXPECT_NE(WEXITSTATUS(ran.status), 2) << ran.log;
    EXPECT_NE(ran.log.find("Info:Connection OK"), std::string::npos) << ran.log;
    EXPECT_EQ(CountLines(ran.log, "missing resource"), 0u) << ran.log;
}

TEST_F(ResourcesRunTest, WithoutTheirResourcesBothStopWithOneLineNamingWhatIsMissing) {
    fs::create_directories(dir / "empty");
    const std::string empty = (dir / "empty").string();
    const std::string gone = (dir / "gone").string();
    const fs::path shot = dir / "scene.png";
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string folder;
        std::string line; // the one line, up to the folder
    };
    const std::vector<std::string> scene = {TAV_RENDER_SCENE, "--headless", "--frames", "3",
                                            "--screenshot",   shot.string()};
    const std::vector<std::string> tav = TavArgs(TAV_EXECUTABLE);
    const Case cases[] = {
        {"test scene, empty folder", scene, empty,
         "missing resource: material kpl/materials/kpl_cg_rgba_uv: no file kpl/materials/kpl_cg_rgba_uv.mat in " +
             empty + " (TAV_RESOURCES)"},
        {"tav, empty folder", tav, empty,
         "missing resource: skin Tav: texture dravio/current_app/gui_items/general_icons: no file "
         "dravio/current_app/gui_items/general_icons.png, .jpg or .jpeg in " +
             empty + " (TAV_RESOURCES)"},
        {"test scene, no folder", scene, gone,
         "missing resource: no resources folder (TAV_RESOURCES names " + gone + ", which is not a folder)"},
        {"tav, no folder", tav, gone,
         "missing resource: no resources folder (TAV_RESOURCES names " + gone + ", which is not a folder)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult run = Run(c.args, c.folder);
        ExpectCleanExit(run, 1);
        EXPECT_EQ(CountLines(run.log, "missing resource"), 1u) << run.log;
        EXPECT_EQ(CountLines(run.log, c.line), 1u) << run.log;
        // nothing after it: no cascade of what could not be built without it
        const auto lines = apptest::Lines(run.log);
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find("missing resource"), std::string::npos) << run.log;
        EXPECT_FALSE(fs::exists(shot)) << "a picture of a run that could not draw";
    }
}

} // namespace
