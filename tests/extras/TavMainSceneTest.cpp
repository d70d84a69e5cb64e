// tav_main in a world of the test's own against the test server on loopback: the
// textures it makes from the scene's pictures, and the outcome it keeps of what the
// session reported.
#include "extras/tav_main.h"

#include "core/storage/Setting.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "link/TavClientController.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "tests/extras/ServedProjectTest.h"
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
#include <vector>

namespace {

namespace fs = std::filesystem;

// Adds the login for the served project to the base fixture. The account is static, so both tests
// get it through `set_account` and the teardown clears it again.
class TavMainSceneTest : public tavtest::ServedProjectTest {
protected:
    void SetUp() override {
        ServedProjectTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone. Without this check
        // a failed project build would go on to `server->port()` with a null server.
        if (HasFatalFailure()) return;
        TavMainAccount account;
        account.host = "127.0.0.1";
        account.port = server->port();
        account.user = "anna";
        account.password = "pw";
        tav_main::set_account(account);
    }
    void TearDown() override {
        tav_main::set_account({});
        ServedProjectTest::TearDown();
    }
};

TEST_F(TavMainSceneTest, EachPictureGivesATextureAndItsSelectedFormASecondOne) {
    engine::World world;
    auto* script = world.CreateObject("tav_main")->AddComponent<tav_main>();
    ASSERT_NE(script->session(), nullptr);
    EXPECT_TRUE(script->session()->syncDb());
    // Logging in and downloading take an unknown number of steps, so the wait is for a condition
    // and not for a step count. No step follows before the count below is checked, so all the
    // textures must be there as soon as the first one is seen.
    ASSERT_TRUE(StepUntil(world, [&] { return script->session()->scene() && script->resources().count() > 0; }));

    // sheet-main has a picture and a selected picture, sheet-unused only a picture.
    const auto& textures = script->resources();
    // Two from sheet-main and one from sheet-unused make 3; a missing selected picture gives a
    // null texture and adds nothing to the count.
    EXPECT_EQ(textures.count(), 3u);
    EXPECT_NE(textures.GetTexture2D("sheet-main"), nullptr);
    EXPECT_NE(textures.GetTexture2D("sheet-main_selected"), nullptr);
    EXPECT_NE(textures.GetTexture2D("sheet-unused"), nullptr);
    EXPECT_EQ(textures.GetTexture2D("sheet-unused_selected"), nullptr);
    world.NotifyQuit();
}

// The callbacks are called by hand and the world is not stepped, so a case describes a whole run
// without waiting for the server. The text matters as much as the state: it comes back in brackets
// in the closing line.
TEST_F(TavMainSceneTest, TheOutcomeFollowsWhatTheSessionReported) {
    using E = tav_main::EState;
    using O = tav_main::ERunOutcome;
    // `error` picks the callback, onError or onInfo. The state alone would not do, since the last
    // case reports an error while the state is Opened.
    struct Report {
        bool error;
        E state;
        const char* text;
    };
    // The cases show which report wins. A login after a refusal turns LoginRefused into NoScene,
    // and a project failure after a login gives ProjectFailed instead of NoScene. The expected
    // lines stop after the address's colon because the server's port is known only at run time.
    const struct {
        const char* what;
        std::vector<Report> reports;
        bool sceneReady;
        O outcome;
        const char* line;                     // a part of the closing line
        const char* projectFailure = nullptr; // the project could not be used
    } cases[] = {
        {"nothing heard", {}, false, O::Unreachable, "no connection to the server 127.0.0.1:"},
        {"refused port",
         {{true, E::ConnectionError, "Connection refused"}},
         false,
         O::Unreachable,
         "during the run (Connection refused)"},
        {"wrong password",
         {{true, E::AuthenticationFailed, "AuthenticationFailed"}},
         false,
         O::LoginRefused,
         "refused the login of user 'anna' (AuthenticationFailed)"},
        {"server full",
         {{true, E::MaxClientsReached, "MaxClientsReached"}},
         false,
         O::LoginRefused,
         "MaxClientsReached"},
        {"refused, then logged in",
         {{true, E::AuthenticationFailed, "AuthenticationFailed"}, {false, E::Opened, "Connection OK"}},
         false,
         O::NoScene,
         "logged in to 127.0.0.1:"},
        {"scene ready, then cut",
         {{false, E::Opened, "Connection OK"}, {true, E::StreamError, "x"}},
         true,
         O::SceneReady,
         ""},
        {"logged in, the project unreadable",
         {{false, E::Opened, "Connection OK"}, {true, E::Opened, "file is not a database"}},
         false,
         O::ProjectFailed,
         "the server's project cannot be used, even as a fresh download (file is not a database)",
         "file is not a database"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world and script for each case, so that no report is carried over from the case
        // before.
        engine::World world;
        auto* script = world.CreateObject("tav_main")->AddComponent<tav_main>();
        ASSERT_NE(script->session(), nullptr);
        auto& sender = *script->session();
        for (const auto& r : c.reports) {
            if (r.error)
                script->onError(sender, r.state, r.text);
            else
                script->onInfo(sender, r.state, r.text);
        }
        // The order is fixed: all reports, then the project failure, then the ready scene. A ready
        // scene therefore outweighs a StreamError reported before it.
        if (c.projectFailure) script->onProjectFailed(sender, c.projectFailure);
        if (c.sceneReady) script->onSceneReady(sender);
        EXPECT_EQ(ToString(script->runOutcome()), ToString(c.outcome));
        const std::string line = script->runOutcomeText();
        // The closing line is empty exactly for SceneReady. That case relies on this check,
        // because the search for an empty part below succeeds in any line.
        EXPECT_EQ(line.empty(), c.outcome == O::SceneReady) << line;
        EXPECT_NE(line.find(c.line), std::string::npos) << line;
        world.NotifyQuit();
    }
}

} // namespace
