// The floor-plan builds as their users start them: tav --scene ruvo_main, --scene
// sorel_main and the protocol monitor (--scene monitor_main), headless, against the test
// server on the fixed login port 18000 of a loopback host of the test's own, with
// connections to it saved in the run's settings database beforehand.
#include "core/storage/Setting.h"
#include "platform/Crypto.h"
#include "platform/Paths.h"
#include "protocol/Frame.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/DownloadService.h"
#include "tests/support/SampleProject.h"
#include "tests/support/TestServer.h"
#include "tests/support/testing/LoopbackHost.h"
#include "tests/support/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <thread>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using Setting = kpl::Storage::Data::Setting;

constexpr const char* kUser = "anna";
constexpr const char* kPassword = "Hq4-saved-Wm82";
// This account exists on the server but is never saved as a connection, so a login by ben can only
// come from the account file of the sorel test.
constexpr const char* kFixedUser = "ben";
constexpr const char* kFixedPassword = "Rt5-fixed-Lp07";

// Each test gets a fresh folder with a settings database, a served project and a running server.
// It saves connections through Setting in this process, then starts tav as a separate program that
// finds the same folder through TAV_DATA_DIR. What happened is read back from three places: the
// run's log, the server's connections and the download count.
class AppRunFloorPlanTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = tavtest::NewTempFolder("tav-floorplan-run-");
        fs::create_directories(dir / "data");
        // the saved connections go where tav finds them, sealed with its key
        platform::SetUserDataDir(dir / "data");
        // The database path and the data folder are process-wide, not part of the fixture, so
        // TearDown has to put both back for the tests that follow.
        Setting::set_pathDb((dir / "data" / "setting.ruvo").string());
        Setting::Create();
        project = (dir / "served.db").string();
        std::string error;
        ASSERT_TRUE(tavtest::WriteProject(tavtest::SampleDescription("list-home.json"), project, &error)) << error;
        tavtest::ServerOptions o;
        o.bindAddress = tavtest::TestLoopbackHost();
        // Save stores a host but no port, so the server has to listen on the fixed one.
        o.port = 18000;
        o.accounts = {{kUser, kPassword}, {kFixedUser, kFixedPassword}};
        server = std::make_unique<tavtest::TestServer>(o);
        tavtest::DownloadScript script;
        script.data = tavtest::DownloadService::ReadFile(project);
        script.syncedWhenCurrent = true;
        // The service is attached before the server starts, so the first client to log in already
        // finds it.
        download = std::make_unique<tavtest::DownloadService>(*server, script);
        ASSERT_TRUE(server->Start(&error)) << o.bindAddress << ":18000 must be free: " << error;
    }
    void TearDown() override {
        // The service was built on the server and has to go before it.
        download.reset();
        // A failed assertion in SetUp can leave the server unset, and TearDown still runs then.
        if (server) server->Stop();
        Setting::set_pathDb("");
        platform::SetUserDataDir({});
        if (HasFailure()) {
            std::cerr << "the run's files are in " << dir << "\n";
            return;
        }
        // With an error code, a folder that can't be removed doesn't throw out of TearDown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Needs the server, whose bind address becomes the connection's host. A failed save ends this
    // helper and marks the test as failed, but the caller goes on.
    void Save(const std::string& name, int favourite, const std::string& user = kUser,
              const std::string& password = kPassword) {
        Setting::Login l;
        l.set_NAME(name);
        l.set_HOST(server->options().bindAddress);
        l.set_USER(user);
        l.set_PASSWORD(password);
        l.set_FAVORITE(favourite);
        ASSERT_TRUE(Setting::SaveLogin(l, false));
    }

    // Runs tav to its end, limited by the frame count and by 120 seconds. Runs of one test share
    // the data folder, so a later run finds what an earlier one stored, while the counter gives
    // each its own log: run1.log, then run2.log.
    apptest::RunResult Run(std::vector<std::string> args, int frames = 600) {
        args.insert(args.begin(), {TAV_EXECUTABLE, "--headless", "--frames", std::to_string(frames)});
        const apptest::RunResult run =
            apptest::RunProgram(args, {{"TAV_DATA_DIR=" + (dir / "data").string()}, {"TAV_DATA_DIR"}},
                                dir / ("run" + std::to_string(++runs) + ".log"), std::chrono::seconds(120));
        EXPECT_TRUE(run.finished) << run.log;
        // The exit status means something only after a normal exit, so a run ended by a signal
        // fails here as well.
        EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.log;
        for (const char* secret : {kPassword, kFixedPassword})
            EXPECT_EQ(run.log.find(secret), std::string::npos) << "a password in the log:\n" << run.log;
        return run;
    }
    // The users that logged in on the server, in order.
    std::vector<std::string> LoggedIn() const {
        // One entry for each logged-in connection, with repeats kept: a client that logs in on two
        // connections is listed twice.
        std::vector<std::string> users;
        for (const auto& c : server->Connections())
            if (c.loggedIn) users.push_back(c.user);
        return users;
    }

    fs::path dir;
    std::string project;
    std::unique_ptr<tavtest::TestServer> server;
    std::unique_ptr<tavtest::DownloadService> download;
    int runs = 0;
};

TEST_F(AppRunFloorPlanTest, TheSingleFavouriteConnectsDownloadsOnceAndIsReadyAgainFromItsCopy) {
    Save("Home", 1);
    // The second connection is no favourite and holds a password the server doesn't know, so
    // choosing it by mistake would not bring the run to a ready database.
    Save("Office", 0, kUser, "other-Ks2");
    const auto first = Run({"--scene", "ruvo_main"});
    EXPECT_NE(first.log.find("database ready: "), std::string::npos) << first.log;
    EXPECT_NE(first.log.find("TAV0000001.ruvo for user anna"), std::string::npos) << first.log;
    EXPECT_EQ(download->requests(), 1u);
    EXPECT_TRUE(fs::exists(dir / "data" / "TAV0000001.ruvo"));
    const auto resolve = Setting::LoadLoginResolve("Home");
    // auto-connect does not make the favourite the list's current row: no lookup row
    EXPECT_FALSE(resolve);

    const auto second = Run({"--scene", "ruvo_main"});
    EXPECT_NE(second.log.find("TAV0000001.ruvo for user anna"), std::string::npos) << second.log;
    EXPECT_EQ(download->requests(), 1u); // its copy is current: nothing downloaded
}

// Two connections are saved and neither is a favourite, so tav has no single one to choose and no
// login may reach the server.
TEST_F(AppRunFloorPlanTest, WithoutASingleFavouriteNothingConnects) {
    Save("Home", 0);
    Save("Office", 0);
    Run({"--scene", "ruvo_main"}, 240);
    EXPECT_TRUE(LoggedIn().empty());
}

TEST_F(AppRunFloorPlanTest, TheSorelBuildLogsInWithItsFixedAccount) {
    // A favourite for anna is saved as well, so the test shows that the account file decides and
    // not the saved connection.
    Save("Home", 1);
    const fs::path account = dir / "sorel.account";
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // permissions change and tav reads it.
    std::ofstream(account) << "host = " << server->options().bindAddress << "\nuser = " << kFixedUser
                           << "\npassword = " << kFixedPassword << "\n";
    fs::permissions(account, fs::perms::owner_read | fs::perms::owner_write);
    const auto run = Run({"--scene", "sorel_main", "--account", account.string()});
    const auto users = LoggedIn();
    // Without this check an empty list would pass the loop below without comparing anything.
    ASSERT_FALSE(users.empty()) << run.log;
    for (const auto& u : users) EXPECT_EQ(u, kFixedUser);
    EXPECT_NE(run.log.find("TAV0000001.ruvo for user ben"), std::string::npos) << run.log;
}

// The monitor prints a line for every frame the server pushes, learns names after a
// reload notice, and keeps its connection through a project change on the server.
TEST_F(AppRunFloorPlanTest, TheMonitorPrintsTheFramesLearnsNamesAndOutlivesAProjectChange) {
    Save("Home", 0);
    Save("Test", 0);
    // The parameter names are part of the server's options, so a new server is built with them.
    // The old one stops first to free the fixed port, and its download service goes before it is
    // replaced.
    server->Stop();
    download.reset();
    tavtest::ServerOptions o = server->options();
    o.parameterNames = {{12, "Kitchen light"}};
    server = std::make_unique<tavtest::TestServer>(o);
    tavtest::DownloadScript script;
    script.data = tavtest::DownloadService::ReadFile(project);
    script.syncedWhenCurrent = true;
    download = std::make_unique<tavtest::DownloadService>(*server, script);
    std::string error;
    ASSERT_TRUE(server->Start(&error)) << error;
    kpl::Ruvo::Frame lamp;
    lamp.SetAsBool(true);
    lamp.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    lamp.SetParameterID(12);
    server->SetParameterValue(12, lamp);

    const fs::path log = dir / "monitor.log";
    // Run would block until tav ends, but this test has to act on the server meanwhile. The high
    // frame count keeps the monitor going until the signal at the end.
    apptest::RunningProgram program;
    ASSERT_TRUE(program.Start(
        {TAV_EXECUTABLE, "--headless", "--frames", "100000", "--scene", "monitor_main", "--account", "Test"},
        {{"TAV_DATA_DIR=" + (dir / "data").string()}, {"TAV_DATA_DIR"}}, log, &error))
        << error;
    auto logged = [&] { return server->LoggedIn(tavtest::Role::Command) == 1 && download->requests() == 1; };
    ASSERT_TRUE(server->WaitFor(logged, std::chrono::seconds(60))) << tavtest::ReadText(log);
    // The log fills while the program runs: wait for what each step must bring.
    auto shows = [&](const std::string& text, std::size_t count = 1) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < until) {
            const std::string t = tavtest::ReadText(log);
            std::size_t n = 0;
            // Counts the places where the text starts, moving on one character after each hit.
            for (std::size_t at = t.find(text); at != std::string::npos; at = t.find(text, at + 1)) ++n;
            if (n >= count) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    };
    kpl::Ruvo::Frame pushed;
    pushed.SetAsInt(-5);
    pushed.SetFrameScope(kpl::EProtocolDataFrameScope::Write);
    pushed.SetParameterID(31);
    // The monitor panel comes once the database is ready: push until a line shows.
    ASSERT_TRUE(server->WaitFor(
        [&] {
            server->SendToMonitors(pushed);
            // Parameter 31 has no name on the server, so its name column is empty and two tabs
            // meet. Parameter 12 below shows its name in that place.
            return tavtest::ReadText(log).find("\t31\t\tWrite\tInt\t-5") != std::string::npos;
        },
        std::chrono::seconds(60)))
        << tavtest::ReadText(log);

    // A reload notice: the list, the configuration and the value, now with the name.
    server->SendReload();
    EXPECT_TRUE(shows("[12][Kitchen light]")) << tavtest::ReadText(log);
    EXPECT_TRUE(shows("\t12\tKitchen light\tResponse\tBool\tTrue")) << tavtest::ReadText(log);

    // The project changes on the server: downloaded again over the same connection.
    const std::string office = (dir / "office.db").string();
    ASSERT_TRUE(tavtest::WriteProject(tavtest::SampleDescription("map-office.json"), office, &error)) << error;
    // Copied from the first script, so a client whose copy is current is still told so.
    tavtest::DownloadScript changed = script;
    changed.data = tavtest::DownloadService::ReadFile(office);
    // The sum is taken over the very bytes that will be served. Script and sum are both in place
    // before the reload notice, so the client that reacts to it meets the new project.
    const auto digest = platform::Md5(changed.data.data(), changed.data.size());
    const std::string md5 = platform::ToHexLower(digest.data(), digest.size());
    download->SetScript(changed);
    server->SetDbMd5(md5);
    server->SendReload();
    ASSERT_TRUE(server->WaitFor([&] { return download->requests() == 2; }, std::chrono::seconds(60)))
        << tavtest::ReadText(log);
    // A new value, so the lines already logged with -5 can't satisfy the wait.
    pushed.SetAsInt(7);
    ASSERT_TRUE(server->WaitFor(
        [&] {
            server->SendToMonitors(pushed);
            return tavtest::ReadText(log).find("\t31\t\tWrite\tInt\t7") != std::string::npos;
        },
        std::chrono::seconds(60)))
        << tavtest::ReadText(log);
    // The monitor's session accounts for two logged-in connections, one of them in the command
    // role. Logging in again would raise the total.
    EXPECT_EQ(LoggedIn().size(), 2u) << "a new login after the project change";
    EXPECT_EQ(server->LoggedIn(tavtest::Role::Command), 1u);
    program.Signal(SIGTERM);
    const apptest::RunResult run = program.Wait(std::chrono::seconds(60));
    EXPECT_TRUE(run.finished);
    // This run didn't go through Run, so the password check is made here.
    EXPECT_EQ(run.log.find(kPassword), std::string::npos) << "a password in the log";
}

} // namespace
