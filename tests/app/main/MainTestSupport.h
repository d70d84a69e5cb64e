#pragma once
// Pieces of the main-controller tests: an application on a fake clock whose sleeper only
// records, a scratch user data folder with fresh preferences, the panels' and the app's
// creators (the icon slots making the containers' test tiles), and a fake session the
// controller makes instead of its client component.
#include "app/factory/vnFactoryCreators.h"
#include "app/main/tav_model.h"
#include "core/storage/Setting.h"
#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "platform/Clock.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "tests/support/RecordingTavClientController.h"
#include "tests/support/testing/TempFolder.h"
#include "tests/widgets/containers/ContainersTestSupport.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplHIDManager.h"
#include "toolkit/panels/kplGui3dPanels.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace main_test {

namespace fs = std::filesystem;

class MainTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Letters only: the PIN tests look for digits in the log, which logs paths.
        dir = tavtest::NewTempFolder("tav-main-");
        platform::SetUserDataDir(dir);
        platform::EngineLog::SetQuiet(true);
        engine::Preferences::Reset();
        vnUtility::ResetStatic();
        vnScreen::ResetStatic();
        kplHIDManager::ResetStatic();
        engine::Screen::SetSize(1080, 1920);
        engine::Device::set_isMobilePlatform(false);
        kplGui3dPanels::InstallCreators();
        vnFactoryCreators::Install();
        containers_test::InstallTestTiles();
        session = std::make_unique<tavtest::RecordingTavClientController>();
        tav_model::SetSessionFactory([this](engine::SceneObject&) { return session.get(); });
        engine::ApplicationOptions options;
        options.headless = true;
        app = std::make_unique<engine::Application>(options, &clock);
        app->SetSleeper([this](std::chrono::nanoseconds d) { sleeps.push_back(d); });
    }
    void TearDown() override {
        app.reset();
        session.reset();
        kpl::Stage::Gui::System::Term();
        tav_model::SetSessionFactory({});
        vnFactoryCreators::Uninstall();
        vnUtility::ResetStatic();
        vnScreen::ResetStatic();
        engine::Preferences::Reset();
        kpl::Storage::Data::Setting::set_pathDb({});
        platform::EngineLog::SetQuiet(false);
        platform::SetUserDataDir({});
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // The custom app data file, owner-only unless `mode` says otherwise.
    void WriteCustom(const std::string& text, fs::perms mode = fs::perms::owner_read | fs::perms::owner_write) {
        fs::create_directories(dir / "dravio");
        const fs::path file = dir / "dravio" / "autologin.json";
        std::ofstream(file) << text;
        fs::permissions(file, mode);
    }

    tav_model* Make() { return app->world().CreateObject("tav")->AddComponent<tav_model>(); }
    // `n` frames of `ms` milliseconds each.
    void Frames(int n, int ms = 16) {
        for (int i = 0; i < n; ++i) {
            clock.AdvanceMs(ms);
            app->world().Step();
        }
    }

    fs::path dir;
    platform::FakeClock clock;
    std::unique_ptr<engine::Application> app;
    // Made new in every SetUp, so a case of a table starts from a fresh session.
    std::unique_ptr<tavtest::RecordingTavClientController> session;
    std::vector<std::chrono::nanoseconds> sleeps;
};

} // namespace main_test
