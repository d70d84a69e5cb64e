#pragma once
// The floor-plan client on a started GUI system (the classic widgets and the login
// forms installed), a temporary data folder with its settings database, and every
// status client's driver over a fake session the test reads.
#include "tests/floorplan/FakeDriverSession.h"
#include "tests/toolkit/ClassicTestSupport.h"

#include "core/storage/Setting.h"
#include "floorplan/client/kplRuvoClient.h"
#include "platform/Paths.h"
#include "tests/support/testing/TempFolder.h"

#include <filesystem>

namespace floorplan_test {

// The two screens every floor-plan screenshot is taken at.
struct Screen {
    int width, height;
    const char* suffix;
};
inline constexpr Screen kScreens[] = {{1080, 1920, "_1080x1920"}, {1280, 720, "_1280x720"}};

template <class Base>
class FloorPlanFixture : public Base {
protected:
    void SetUp() override {
        dir = tavtest::NewTempFolder("tav-floorplan-");
        std::filesystem::create_directories(dir / "data");
        platform::SetUserDataDir(dir / "data");
        kpl::Storage::Data::Setting::set_pathDb((dir / "data" / "setting.ruvo").string());
        kpl::Storage::Data::Setting::Create();
        session = std::make_shared<FakeDriverSession::State>();
        kplRuvoClient::set_sessionFactory([s = session] { return std::make_unique<FakeDriverSession>(s); });
        Base::SetUp();
    }
    void TearDown() override {
        Base::TearDown();
        kplRuvoClient::set_sessionFactory({});
        platform::SetUserDataDir({});
        kpl::Storage::Data::Setting::set_pathDb("");
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    std::filesystem::path dir;
    std::shared_ptr<FakeDriverSession::State> session;
};

using FloorPlanTest = FloorPlanFixture<toolkit_test::ClassicTest>;
// The same on a headless screen: StartScreen(width, height) starts the GUI system.
using FloorPlanScreenTest = FloorPlanFixture<toolkit_test::ClassicScreenTest>;

} // namespace floorplan_test
