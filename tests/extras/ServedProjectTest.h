#pragma once
// A test on loopback against the test server serving the sample list project to "anna"
// (password "pw"), with a scratch user-data folder of its own; StepUntil steps a world
// until a condition holds (the session works on its own threads and the real clock).
#include "core/storage/Setting.h"
#include "engine/World.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "tests/support/DownloadService.h"
#include "tests/support/SampleProject.h"
#include "tests/support/TestServer.h"
#include "tools/make-project/ProjectBuilder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>

namespace tavtest {

class ServedProjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("tav-extras-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        platform::SetUserDataDir(dir);
        platform::EngineLog::SetQuiet(true);
        std::string error;
        const std::string project = (dir / "served.db").string();
        ASSERT_TRUE(WriteProject(SampleDescription("list-home.json"), project, &error)) << error;
        ServerOptions o;
        o.user = "anna";
        o.password = "pw";
        server = std::make_unique<TestServer>(o);
        DownloadScript script;
        script.data = DownloadService::ReadFile(project);
        download = std::make_unique<DownloadService>(*server, script);
        ASSERT_TRUE(server->Start(&error)) << error;
    }
    void TearDown() override {
        if (server) server->Stop();
        kpl::Storage::Data::Setting::set_pathDb({});
        platform::EngineLog::SetQuiet(false);
        platform::SetUserDataDir({});
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // At most a minute of real time.
    static bool StepUntil(engine::World& world, const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            world.Step();
            std::this_thread::yield();
        }
        return true;
    }

    std::filesystem::path dir;
    std::unique_ptr<TestServer> server;
    std::unique_ptr<DownloadService> download;
};

} // namespace tavtest
