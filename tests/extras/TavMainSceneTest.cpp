// tav_main in a world of the test's own against the test server on loopback: the
// textures it makes from the scene's pictures.
#include "extras/tav_main.h"

#include "core/storage/Setting.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "link/TavClientController.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "tests/support/DownloadService.h"
#include "tests/support/SampleProject.h"
#include "tests/support/TestServer.h"
#include "tools/make-project/ProjectBuilder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

class TavMainSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("tav-extras-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir);
        platform::SetUserDataDir(dir);
        platform::EngineLog::SetQuiet(true);
        std::string error;
        const std::string project = (dir / "served.db").string();
        ASSERT_TRUE(tavtest::WriteProject(tavtest::SampleDescription("list-home.json"), project, &error)) << error;
        tavtest::ServerOptions o;
        o.user = "anna";
        o.password = "pw";
        server = std::make_unique<tavtest::TestServer>(o);
        tavtest::DownloadScript script;
        script.data = tavtest::DownloadService::ReadFile(project);
        download = std::make_unique<tavtest::DownloadService>(*server, script);
        ASSERT_TRUE(server->Start(&error)) << error;
        TavMainAccount account;
        account.host = "127.0.0.1";
        account.port = server->port();
        account.user = "anna";
        account.password = "pw";
        tav_main::set_account(account);
    }
    void TearDown() override {
        tav_main::set_account({});
        server->Stop();
        kpl::Storage::Data::Setting::set_pathDb({});
        platform::EngineLog::SetQuiet(false);
        platform::SetUserDataDir({});
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Steps the world until `done` holds, at most a minute of real time (the session
    // works on its own threads and on the real clock).
    static bool StepUntil(engine::World& world, const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            world.Step();
            std::this_thread::yield();
        }
        return true;
    }

    fs::path dir;
    std::unique_ptr<tavtest::TestServer> server;
    std::unique_ptr<tavtest::DownloadService> download;
};

TEST_F(TavMainSceneTest, EachPictureGivesATextureAndItsSelectedFormASecondOne) {
    engine::World world;
    auto* script = world.CreateObject("tav_main")->AddComponent<tav_main>();
    ASSERT_NE(script->session(), nullptr);
    EXPECT_TRUE(script->session()->syncDb());
    ASSERT_TRUE(StepUntil(world, [&] { return script->session()->scene() && script->resources().count() > 0; }));

    // sheet-main has a picture and a selected picture, sheet-unused only a picture.
    const auto& textures = script->resources();
    EXPECT_EQ(textures.count(), 3u);
    EXPECT_NE(textures.GetTexture2D("sheet-main"), nullptr);
    EXPECT_NE(textures.GetTexture2D("sheet-main_selected"), nullptr);
    EXPECT_NE(textures.GetTexture2D("sheet-unused"), nullptr);
    EXPECT_EQ(textures.GetTexture2D("sheet-unused_selected"), nullptr);
    world.NotifyQuit();
}

} // namespace
