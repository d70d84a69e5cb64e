#pragma once
// The runs of the floor-plan sample in the older client (tav --scene ruvo_main): a fresh
// data folder whose settings hold one favourite connection to the test server on the fixed
// login port 18000 of a loopback host of the test's own, the sample as the served project,
// the logic engine on the navigator's shell component and the week timer, and the
// project's download. A failed run keeps its files for a look.
#include "core/storage/Setting.h"
#include "platform/Paths.h"
#include "tests/support/DownloadService.h"
#include "tests/support/LogicResponder.h"
#include "tests/support/SampleProject.h"
#include "tests/support/TestServer.h"
#include "tests/support/testing/LoopbackHost.h"
#include "tests/support/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

namespace floorplanrun {

namespace fs = std::filesystem;
using Setting = kpl::Storage::Data::Setting;

constexpr std::uint32_t kShell = 3000, kWeekTimer = 2000;

template <typename Base = ::testing::Test>
class FloorPlanRun : public Base {
protected:
    // The folder (named from `folder`), its settings' favourite connection `name` for
    // `user`, the served project (the sample, with `components`, a JSON text of further
    // components separated by commas, put first among its components) and the server, not
    // yet started, with the user's account.
    void Prepare(const std::string& folder, const std::string& name, const std::string& user,
                 const std::string& password, const std::string& components = "") {
        dir = tavtest::NewTempFolder(folder);
        fs::create_directories(dir / "data");
        platform::SetUserDataDir(dir / "data");
        Setting::set_pathDb((dir / "data" / "setting.ruvo").string());
        Setting::Create();
        Setting::Login l;
        l.set_NAME(name);
        l.set_HOST(tavtest::TestLoopbackHost());
        l.set_USER(user);
        l.set_PASSWORD(password);
        l.set_FAVORITE(1);
        ASSERT_TRUE(Setting::SaveLogin(l, false));
        project = (dir / "served.db").string();
        std::string error;
        std::string description = tavtest::SampleDescription("floorplan-sample.json");
        if (!components.empty()) {
            const std::string list = "\"components\": [";
            const std::size_t at = description.find(list);
            ASSERT_NE(at, std::string::npos) << "the sample names no components";
            description.insert(at + list.size(), components + ",");
        }
        ASSERT_TRUE(tavtest::WriteProject(description, project, &error)) << error;
        tavtest::ServerOptions o;
        o.bindAddress = tavtest::TestLoopbackHost();
        o.port = 18000;
        o.accounts = {{user, password}};
        server = std::make_unique<tavtest::TestServer>(o);
    }
    // The logic engine on the shell component and the week timer, the project's download,
    // and the server started.
    void ServeAndStart() {
        logic = std::make_unique<tavtest::LogicResponder>(*server);
        logic->Serve(kShell);
        logic->Serve(kWeekTimer);
        tavtest::DownloadScript script;
        script.data = tavtest::DownloadService::ReadFile(project);
        script.syncedWhenCurrent = true;
        download = std::make_unique<tavtest::DownloadService>(*server, script);
        std::string error;
        ASSERT_TRUE(server->Start(&error)) << tavtest::TestLoopbackHost() << ":18000 must be free: " << error;
    }
    void TearDown() override {
        download.reset();
        logic.reset();
        if (server) server->Stop();
        Setting::set_pathDb("");
        platform::SetUserDataDir({});
        if (this->HasFailure()) {
            std::cerr << "the run's files are in " << dir << "\n";
            return;
        }
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    fs::path dir;
    std::string project;
    std::unique_ptr<tavtest::TestServer> server;
    std::unique_ptr<tavtest::LogicResponder> logic;
    std::unique_ptr<tavtest::DownloadService> download;
};

} // namespace floorplanrun
