// The floor-plan builds' root scripts in a world of the test's own, their session over a
// fake one: the Tav build connects its single favourite, the Sorel build its fixed
// account with the list hidden, and both carry the client's version text.
#include "extras/ruvo_main.h"

#include "core/storage/Setting.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "floorplan/client/kplIRuvoSceneController.h"
#include "floorplan/client/kplRuvoClient.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "tests/floorplan/FakeDriverSession.h"
#include "tests/support/testing/TempFolder.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/login/kplIGui3dLogin2Controller.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using Setting = kpl::Storage::Data::Setting;

// The tests read what the client asked for from `session`, a state shared with the fake sessions
// that the factory makes. Since the client makes its session itself, the state is the tests' one
// view of the host, port, user and password it passed on.
class RuvoMainTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = tavtest::NewTempFolder("tav-ruvo-main-");
        platform::SetUserDataDir(dir);
        platform::EngineLog::SetQuiet(true);
        session = std::make_shared<floorplan_test::FakeDriverSession::State>();
        // The factory is static, so it has to be in place before a test adds its script. The
        // lambda holds its own copy of the shared pointer, which keeps the state alive for as long
        // as the factory is installed.
        kplRuvoClient::set_sessionFactory(
            [s = session] { return std::make_unique<floorplan_test::FakeDriverSession>(s); });
        // one favourite among the saved connections
        Setting::set_pathDb((dir / "setting.ruvo").string());
        // The path has to be set first, so that the settings database is made in the scratch
        // folder.
        Setting::Create();
        for (const auto& [name, favourite] : {std::pair{"Home", 1}, std::pair{"Office", 0}}) {
            Setting::Login l;
            l.set_NAME(name);
            l.set_HOST(std::string(name) + ".lan");
            l.set_USER("anna");
            l.set_PASSWORD("pw");
            l.set_FAVORITE(favourite);
            Setting::SaveLogin(l, false);
        }
    }
    // The factory, account, paths and quiet flag are static and outlive the fixture, so they are
    // put back for the next test. The folder goes last, and with an error code, so a failed
    // removal does not throw out of the teardown.
    void TearDown() override {
        kplRuvoClient::set_sessionFactory({});
        sorel_main::set_account({});
        Setting::set_pathDb({});
        platform::EngineLog::SetQuiet(false);
        platform::SetUserDataDir({});
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    fs::path dir;
    std::shared_ptr<floorplan_test::FakeDriverSession::State> session;
};

TEST_F(RuvoMainTest, TheTavBuildConnectsItsSingleFavouriteOn18000) {
    engine::World world;
    auto* script = world.CreateObject("ruvo_main")->AddComponent<ruvo_main>();
    ASSERT_NE(script->scene(), nullptr);
    EXPECT_TRUE(script->scene()->autoConnect());
    // Exactly one start after three steps also shows that the later steps do not connect again.
    for (int i = 0; i < 3; ++i) world.Step();
    ASSERT_EQ(session->starts.size(), 1u);
    EXPECT_EQ(session->starts[0].host, "Home.lan");
    EXPECT_EQ(session->starts[0].port, 18000);
    EXPECT_TRUE(script->scene()->login()->item()->isActive());
}

TEST_F(RuvoMainTest, TheSorelBuildLogsInWithItsFixedAccountAndHidesTheList) {
    TavMainAccount account;
    account.host = "10.1.2.3";
    account.user = "ben";
    account.password = "fixed-pw";
    // The account is static and the script takes no argument, so it is set before the component is
    // added.
    sorel_main::set_account(account);
    engine::World world;
    auto* script = world.CreateObject("sorel_main")->AddComponent<sorel_main>();
    ASSERT_NE(script->scene(), nullptr);
    for (int i = 0; i < 3; ++i) world.Step();
    // The number of starts is left open: the last one must carry the fixed account, and the loop
    // below checks that none went to the favourite's host.
    ASSERT_FALSE(session->starts.empty());
    EXPECT_EQ(session->starts.back().host, "10.1.2.3");
    EXPECT_EQ(session->starts.back().port, 18000);
    EXPECT_EQ(session->starts.back().user, "ben");
    EXPECT_EQ(session->starts.back().password, "fixed-pw");
    for (const auto& s : session->starts) EXPECT_NE(s.host, "Home.lan"); // the favourite is not connected
    EXPECT_FALSE(script->scene()->autoConnect());
    EXPECT_FALSE(script->scene()->login()->item()->isActive());
}

TEST(RuvoMainVersion, IsTheFloorPlanClientsVersion) { EXPECT_STREQ(ruvo_main::VERSION, "1.5.5 (14/04/2016) 22:10"); }

} // namespace
