#include "link/TavClientController.h"

#include "core/storage/Setting.h"
#include "platform/EngineLog.h"
#include "tests/link/protocol/LinkTestSupport.h"
#include "tests/support/DownloadService.h"
#include "tests/support/TestServer.h"
#include "tools/make-project/ProjectBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

namespace {

using kpl::Stage::TavClientController;
using Setting = kpl::Storage::Data::Setting;
using EState = kpl::Ruvo::tcp_client::EState;

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SceneLoadingTest : public link_test::TempDataDir {
protected:
    void SetUp() override {
        link_test::TempDataDir::SetUp();
        platform::EngineLog::SetQuiet(true);
        Setting::set_pathDb(Path("setting.ruvo"));
        Setting::Create();
        // The served project: the list-style sample.
        tav::ProjectBuilder builder;
        std::string error;
        ASSERT_TRUE(builder.LoadDescription(ReadText(std::string(TAV_SOURCE_DIR) + "/tests/fixtures/projects/list-home.json"), &error)) << error;
        project = (dir / "served.db").string();
        ASSERT_TRUE(builder.Write(project, &error)) << error;
        tavtest::ServerOptions o;
        o.user = "anna";
        o.password = "pw";
        o.serial = "TAV0000001";
        server = std::make_unique<tavtest::TestServer>(o);
        tavtest::DownloadScript script;
        script.data = tavtest::DownloadService::ReadFile(project);
        download = std::make_unique<tavtest::DownloadService>(*server, script);
        ASSERT_TRUE(server->Start(&error)) << error;
    }
    void TearDown() override {
        controller.reset();
        server->Stop();
        Setting::set_pathDb({});
        platform::EngineLog::SetQuiet(false);
        link_test::TempDataDir::TearDown();
    }
    void NewController() {
        controller = std::make_unique<TavClientController>();
        controller->Init(nullptr);
        controller->onSceneReadyCallback() += [this](kpl::Ruvo::ITavClientController&) { ++sceneReady; };
        controller->onErrorCallback() += [this](kpl::Ruvo::ITavClientController&, EState, const std::string& t) {
            errors.push_back(t);
        };
        controller->onSceneLoadingCallback() += [this](kpl::Ruvo::ITavClientController&,
                                                       const kpl::Ruvo::TcpClientTav::IDownloadConfiguration&) { ++loading; };
    }
    bool PumpUntil(const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (std::chrono::steady_clock::now() < end) {
            controller->Update(60, 0.016f);
            if (condition()) return true;
            std::this_thread::yield();
        }
        return false;
    }
    std::string At() const { return "127.0.0.1:" + std::to_string(server->port()); }

    std::string project;
    std::unique_ptr<tavtest::TestServer> server;
    std::unique_ptr<tavtest::DownloadService> download;
    std::unique_ptr<TavClientController> controller;
    int sceneReady = 0;
    int loading = 0;
    std::vector<std::string> errors;
};

TEST_F(SceneLoadingTest, FirstLoginDownloadsAndTheNextReusesTheStoredDatabase) {
    NewController();
    controller->Start(At(), 18000, "anna", "pw", "home");
    ASSERT_TRUE(PumpUntil([&] { return sceneReady > 0; }));
    EXPECT_EQ(download->requests(), 1u);
    EXPECT_GT(loading, 0);
    const auto db = dir / "TAV0000001.ruvo";
    EXPECT_TRUE(std::filesystem::exists(db));
    EXPECT_EQ(link_test::ReadBytes(db), tavtest::DownloadService::ReadFile(project));
    ASSERT_NE(controller->scene(), nullptr);
    EXPECT_NE(controller->scene()->components.find("900001"), nullptr);
    EXPECT_EQ(controller->serverSerial(), "TAV0000001");
    // The serial arrives before the digest: one "Server DB Md5 if null", then the download.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& e) { return e.find("Server DB Md5 if null") != std::string::npos; }),
              1);

    // A second run of the app: the stored database is parsed, nothing is downloaded.
    controller.reset();
    sceneReady = 0;
    NewController();
    controller->Start(At(), 18000, "anna", "pw", "home");
    ASSERT_TRUE(PumpUntil([&] { return sceneReady > 0; }));
    EXPECT_EQ(download->requests(), 1u);
    ASSERT_NE(controller->scene(), nullptr);
    EXPECT_NE(controller->scene()->components.find("900001"), nullptr);
}

} // namespace
