#include "link/TavClientController.h"

#include "core/BoundedLog.h"
#include "core/storage/Setting.h"
#include "platform/Clock.h"
#include "platform/Crypto.h"
#include "platform/EngineLog.h"
#include "protocol/ProjectDatabaseFiles.h"
#include "protocol/logic/RuvoLogicParser.h"
#include "protocol/logic/RuvoLogicProtocol.h"
#include "scene/SceneGraphActuators.h"
#include "scene/SceneWeekTimer.h"
#include "tests/protocol/LinkTestSupport.h"
#include "tests/support/DownloadService.h"
#include "tests/support/LogicResponder.h"
#include "tests/support/SampleProject.h"
#include "tests/support/TestServer.h"
#include "tests/support/testing/LogCapture.h"
#include "tools/make-project/ProjectBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace {

using kpl::Stage::TavClientController;
using Setting = kpl::Storage::Data::Setting;
using EState = kpl::Ruvo::tcp_client::EState;

class SceneLoadingTest : public link_test::TempDataDir {
protected:
    void SetUp() override {
        link_test::TempDataDir::SetUp();
        platform::EngineLog::SetQuiet(true);
        Setting::set_pathDb(Path("setting.ruvo"));
        Setting::Create();
        // The served project: the list-style sample.
        std::string error;
        std::string description = tavtest::SampleDescription("list-home.json");
        project = (dir / "served.db").string();
        ASSERT_TRUE(tavtest::WriteProject(description, project, &error)) << error;
        // A changed project: one name differs (another digest).
        const std::string old = "\"Hall light\"";
        const auto at = description.find(old);
        ASSERT_NE(at, std::string::npos);
        description.replace(at, old.size(), "\"Hall lamp\"");
        changedProject = (dir / "served-changed.db").string();
        ASSERT_TRUE(tavtest::WriteProject(description, changedProject, &error)) << error;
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
        controller = std::make_unique<TavClientController>(&clock);
        controller->Init(nullptr);
        controller->onSceneReadyCallback() += [this](kpl::Ruvo::ITavClientController&) { ++sceneReady; };
        controller->onErrorCallback() +=
            [this](kpl::Ruvo::ITavClientController&, EState, const std::string& t) { errors.push_back(t); };
        controller->onSceneLoadingCallback() +=
            [this](kpl::Ruvo::ITavClientController&, const kpl::Ruvo::TcpClientTav::IDownloadConfiguration&) {
                ++loading;
            };
    }
    bool PumpUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds timeout = std::chrono::seconds(15)) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            controller->Update(60, 0.016f);
            if (condition()) return true;
            std::this_thread::yield();
        }
        return false;
    }
    // Moves the session's clock on in steps (its reconnection waits on it) while pumping.
    bool StepUntil(const std::function<bool()>& condition, std::int64_t stepMs = 100, int steps = 100) {
        for (int i = 0; i < steps; ++i) {
            if (PumpUntil([&] { return condition(); }, std::chrono::milliseconds(50))) return true;
            clock.AdvanceMs(stepMs);
            controller->session().WakeKeepAlive();
        }
        return condition();
    }
    kpl::Ruvo::SceneGraph::Base* Node(const std::string& uid) const {
        auto* list = controller->scene() ? controller->scene()->components.find(uid) : nullptr;
        return list && !list->empty() ? list->front() : nullptr;
    }
    std::string At() const { return "127.0.0.1:" + std::to_string(server->port()); }

    platform::FakeClock clock;
    std::string project;
    std::string changedProject;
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

// The recorded digest vouches for the file it was recorded with only: another valid
// project copied over the stored one is noticed at the next start and downloaded again,
// while a file only touched (its times changed, its content not) is kept.
TEST_F(SceneLoadingTest, AStoredProjectReplacedBehindTheAppsBackIsDownloadedAgain) {
    NewController();
    controller->Start(At(), 18000, "anna", "pw", "home");
    ASSERT_TRUE(PumpUntil([&] { return sceneReady > 0; }));
    ASSERT_EQ(download->requests(), 1u);
    const auto db = dir / "TAV0000001.ruvo";
    auto restart = [&] {
        controller.reset();
        sceneReady = 0;
        NewController();
        controller->Start(At(), 18000, "anna", "pw", "home");
        return PumpUntil([&] { return sceneReady > 0; });
    };

    std::filesystem::copy_file(changedProject, db, std::filesystem::copy_options::overwrite_existing);
    tavtest::LogCapture log;
    ASSERT_TRUE(restart());
    EXPECT_EQ(download->requests(), 2u);
    EXPECT_TRUE(log.Contains("The stored project of server TAV0000001 was changed since it was downloaded"));
    EXPECT_EQ(link_test::ReadBytes(db), tavtest::DownloadService::ReadFile(project));
    EXPECT_EQ(controller->clientDbMd5(), controller->serverDbMd5());
    EXPECT_NE(controller->scene()->components.find("900001"), nullptr);

    // Touched only: its digest is read once, and it stays.
    std::filesystem::last_write_time(db, std::filesystem::last_write_time(db) + std::chrono::hours(1));
    ASSERT_TRUE(restart());
    ASSERT_TRUE(restart());
    EXPECT_EQ(download->requests(), 2u);
    EXPECT_EQ(link_test::ReadBytes(db), tavtest::DownloadService::ReadFile(project));
}

TEST_F(SceneLoadingTest, ValuesFlowBothWaysOnceTheSceneIsReady) {
    NewController();
    tavtest::LogCapture log;
    controller->Start(At(), 18000, "anna", "pw", "home");
    ASSERT_TRUE(PumpUntil([&] { return sceneReady > 0; }));
    // Without a cloud the connected session says once that it looks nothing up.
    EXPECT_EQ(log.Count("No cloud endpoint is set: the addresses of server TAV0000001 are not looked up"), 1u);
    EXPECT_FALSE(log.Contains("GetDravioServerData"));
    EXPECT_EQ(controller->logicName(), "anna@tavremote");
    auto* hall = dynamic_cast<kpl::Ruvo::SceneGraph::Switch*>(Node("100"));
    ASSERT_NE(hall, nullptr);
    ASSERT_EQ(hall->value(), 0);

    // A value frame from the server reaches its node.
    kpl::Ruvo::Frame on;
    on.SetAsUChar(1);
    on.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    on.SetParameterID(100);
    server->SendToMonitors(on);
    ASSERT_TRUE(PumpUntil([&] { return hall->value() == 1; }));
    for (auto* node : *controller->scene()->components.find("100"))
        if (auto* sw = dynamic_cast<kpl::Ruvo::SceneGraph::Switch*>(node)) {
            EXPECT_EQ(sw->value(), 1) << sw->name;
        }

    // The app asks for every value of the scene: the switches' parameters among them,
    // never the broadcast-message parameter.
    controller->QueryAllParametersValue();
    ASSERT_TRUE(
        server->WaitFor([&] { return !server->ReceivedWithId(404).empty() && !server->ReceivedWithId(100).empty(); }));
    EXPECT_TRUE(server->ReceivedWithId(1010022).empty());

    // Only the asked identifiers; texts that are no identifier are passed over.
    const auto asked = server->ReceivedWithId(404).size();
    controller->QueryParametesValue({"404", "not-a-number", "-1"});
    ASSERT_TRUE(server->WaitFor([&] { return server->ReceivedWithId(404).size() == asked + 1; }));

    // A node's value goes out as a write of its parameter.
    hall->SetValue(std::uint8_t{0});
    controller->DispatchNodeValue(hall);
    ASSERT_TRUE(server->WaitFor([&] {
        for (const auto& r : server->ReceivedWithId(100))
            if (r.frame.scope() == kpl::EProtocolDataFrameScope::Write && r.frame.GetAsUChar() == 0) return true;
        return false;
    }));
    // Nothing went wrong on the way but the expected notice of the first login (no cloud is
    // set, so the connected session looks nothing up and reports nothing of it).
    for (const auto& e : errors) EXPECT_NE(e.find("Server DB Md5 if null"), std::string::npos) << e;
}

TEST_F(SceneLoadingTest, QueriesOfValuesBeforeTheSessionIsReadyAreRefused) {
    NewController();
    controller->QueryAllParametersValue();
    controller->QueryParametesValue({"100"});
    ASSERT_EQ(errors.size(), 2u);
    for (const auto& e : errors) EXPECT_NE(e.find("System is not ready"), std::string::npos) << e;
    EXPECT_EQ(controller->logicFramesCount(), 0);
}

TEST_F(SceneLoadingTest, AChangedDigestDownloadsTheProjectAgain) {
    NewController();
    controller->Start(At(), 18000, "anna", "pw", "home");
    ASSERT_TRUE(PumpUntil([&] { return sceneReady > 0; }));
    const std::string firstMd5 = controller->clientDbMd5();
    ASSERT_FALSE(firstMd5.empty());

    // The server's project changes and it tells its clients to reload.
    tavtest::DownloadScript script;
    script.data = tavtest::DownloadService::ReadFile(changedProject);
    download->SetScript(script);
    kpl::Ruvo::Frame reload;
    reload.SetAsUChar(1);
    reload.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    reload.SetParameterID(1010003);
    server->SendToMonitors(reload);
    ASSERT_TRUE(PumpUntil([&] { return sceneReady > 1; }));
    EXPECT_EQ(download->requests(), 2u);
    EXPECT_EQ(download->lastClientMd5(), firstMd5);
    EXPECT_EQ(link_test::ReadBytes(dir / "TAV0000001.ruvo"), tavtest::DownloadService::ReadFile(changedProject));
    EXPECT_NE(controller->clientDbMd5(), firstMd5);
    EXPECT_EQ(controller->clientDbMd5(), controller->serverDbMd5());
    EXPECT_NE(Node("100"), nullptr);
}

TEST_F(SceneLoadingTest, ADownloadCutHalfwayIsCompletedAfterTheReconnection) {
    const auto data = tavtest::DownloadService::ReadFile(project);
    tavtest::DownloadScript cut;
    cut.data = data;
    cut.pieces = {1024};
    cut.cutAfterBytes = data.size() / 2;
    download->SetScript(cut);
    NewController();
    controller->Start(At(), 18000, "anna", "pw", "home");
    ASSERT_TRUE(PumpUntil([&] { return download->requests() == 1 && !controller->session().isReady(); }));
    EXPECT_EQ(sceneReady, 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "TAV0000001.ruvo"));

    // The server is whole again; the session reconnects and the download runs again.
    tavtest::DownloadScript whole;
    whole.data = data;
    whole.pieces = {1024};
    download->SetScript(whole);
    ASSERT_TRUE(StepUntil([&] { return sceneReady > 0; }));
    EXPECT_EQ(download->requests(), 2u);
    EXPECT_EQ(link_test::ReadBytes(dir / "TAV0000001.ruvo"), data);
    ASSERT_NE(controller->scene(), nullptr);
    EXPECT_NE(Node("100"), nullptr);
    EXPECT_EQ(controller->clientDbMd5(), controller->serverDbMd5());
}

// The server has a new project, and its download fails: each way says its own reason
// through the download-failed callback, once, after the error callback; the stored project
// of the older digest is not opened in its place and stays as it was.
TEST_F(SceneLoadingTest, AFailedDownloadSaysItsReasonAndOpensNoOlderProject) {
    NewController();
    controller->Start(At(), 18000, "anna", "pw", "home");
    ASSERT_TRUE(PumpUntil([&] { return sceneReady > 0; }));
    const auto stored = link_test::ReadBytes(dir / "TAV0000001.ruvo");
    const auto changed = tavtest::DownloadService::ReadFile(changedProject);
    using D = kpl::Ruvo::tcp_client_tav::DownloadConfiguration;
    struct Case {
        const char* name;
        std::function<void(tavtest::DownloadScript&)> change;
        std::string why;
    };
    const std::vector<Case> cases = {
        {"longer than announced", [](tavtest::DownloadScript& s) { s.announcedSize = s.data.size() / 2; },
         D::TextTooLong(changed.size() / 2)},
        {"a refused size", [](tavtest::DownloadScript& s) { s.announcedSize = 0xFFFFFFFFull; },
         D::TextTooLarge(0xFFFFFFFFull)},
        {"a read error", [](tavtest::DownloadScript& s) { s.endCode = 3; }, D::TextReadError()},
        {"a damaged copy", [](tavtest::DownloadScript& s) { s.md5 = std::string(32, 'a'); }, D::TextMismatch()},
        {"cut halfway", [](tavtest::DownloadScript& s) { s.cutAfterBytes = s.data.size() / 2; },
         TavClientController::TextDownloadCut},
        {"a damaged piece", [](tavtest::DownloadScript& s) { s.damagedPiece = 2; },
         D::TextDamaged("[2]Invalid Data: a frame's check byte is wrong")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tavtest::DownloadScript script;
        script.data = changed;
        script.pieces = {1024};
        c.change(script);
        download->SetScript(script);
        sceneReady = 0;
        errors.clear();
        NewController();
        std::vector<std::string> failures;
        std::size_t errorsBefore = 0;
        controller->onDownloadFailedCallback() += [&](kpl::Ruvo::ITavClientController&, const std::string& why) {
            failures.push_back(why);
            errorsBefore = static_cast<std::size_t>(std::count(errors.begin(), errors.end(), why));
        };
        controller->Start(At(), 18000, "anna", "pw", "home");
        ASSERT_TRUE(PumpUntil([&] { return !failures.empty(); }));
        for (int i = 0; i < 20; ++i) controller->Update(60, 0.016f);
        EXPECT_EQ(failures, std::vector<std::string>{c.why});
        EXPECT_EQ(errorsBefore, 1u);
        EXPECT_EQ(sceneReady, 0);
        EXPECT_EQ(controller->scene() ? controller->scene()->components.size() : 0u, 0u);
        EXPECT_EQ(link_test::ReadBytes(dir / "TAV0000001.ruvo"), stored);
        // (What a cut download wrote goes when the session's next connections begin.)
        if (!script.cutAfterBytes) {
            EXPECT_FALSE(std::filesystem::exists(dir / "TAV0000001.tmp"));
        }
    }
}

// A serial that names no file: the login succeeds, and then the session ends with the
// reason said as a failed download; nothing is written under it and nothing retries.
TEST_F(SceneLoadingTest, ASerialThatNamesNoFileEndsTheSessionAndIsSaid) {
    // (A zero byte never reaches the serial: the text of a frame drops it.)
    const std::vector<std::string> serials = {std::string(300, 'A'), "a/b/../c", "..", "TAV 0000001", ""};
    for (const auto& serial : serials) {
        SCOPED_TRACE(serial);
        tavtest::ServerOptions o = server->options();
        o.serial = serial;
        download.reset();
        server = std::make_unique<tavtest::TestServer>(o);
        tavtest::DownloadScript script;
        script.data = tavtest::DownloadService::ReadFile(project);
        download = std::make_unique<tavtest::DownloadService>(*server, script);
        std::string error;
        ASSERT_TRUE(server->Start(&error)) << error;
        NewController();
        std::vector<std::string> failures;
        controller->onDownloadFailedCallback() +=
            [&](kpl::Ruvo::ITavClientController&, const std::string& why) { failures.push_back(why); };
        controller->Start(At(), 18000, "anna", "pw", "home");
        ASSERT_TRUE(PumpUntil([&] { return !failures.empty(); }));
        EXPECT_EQ(failures, std::vector<std::string>{TavClientController::TextSerialNoFileName});
        EXPECT_FALSE(controller->session().keepAliveRunning());
        EXPECT_TRUE(server->WaitFor([&] { return server->OpenConnections(tavtest::Role::Monitor) == 0; }));
        std::size_t commandLogins = 0;
        for (const auto& c : server->Connections()) commandLogins += c.role == tavtest::Role::Command && c.loggedIn;
        EXPECT_EQ(commandLogins, 1u);
        EXPECT_EQ(download->requests(), 0u);
        EXPECT_EQ(sceneReady, 0);
        EXPECT_TRUE(controller->serverSerial().empty());
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            EXPECT_TRUE(ext != ".tmp" && (ext != ".ruvo" || entry.path().filename() == "setting.ruvo")) << entry.path();
        }
    }
}

TEST_F(SceneLoadingTest, AfterTheServerWasKilledTheSessionReconnectsAndValuesFlowAgain) {
    NewController();
    int reconnects = 0;
    controller->onReconnectCallback() += [&](kpl::Ruvo::ITavClientController&) { ++reconnects; };
    controller->Start(At(), 18000, "anna", "pw", "home");
    ASSERT_TRUE(PumpUntil([&] { return sceneReady > 0; }));

    // The server goes away mid-session and comes back on the same port.
    const auto port = server->port();
    server->Stop();
    ASSERT_TRUE(PumpUntil([&] { return !controller->session().isReady(); }));
    tavtest::ServerOptions o = server->options();
    o.port = port;
    download.reset();
    server = std::make_unique<tavtest::TestServer>(o);
    tavtest::DownloadScript script;
    script.data = tavtest::DownloadService::ReadFile(project);
    download = std::make_unique<tavtest::DownloadService>(*server, script);
    std::string error;
    ASSERT_TRUE(server->Start(&error)) << error;

    // The session logs in again; the digest is unchanged, so nothing is downloaded.
    ASSERT_TRUE(StepUntil([&] { return controller->session().isReady() && reconnects > 0; }));
    EXPECT_EQ(download->requests(), 0u);
    EXPECT_EQ(sceneReady, 1);
    auto* kitchen = dynamic_cast<kpl::Ruvo::SceneGraph::Switch*>(Node("100"));
    ASSERT_NE(kitchen, nullptr);
    ASSERT_EQ(kitchen->value(), 0);
    kpl::Ruvo::Frame on;
    on.SetAsUChar(1);
    on.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    on.SetParameterID(100);
    server->SendToMonitors(on);
    ASSERT_TRUE(PumpUntil([&] { return kitchen->value() == 1; }));
}

TEST_F(SceneLoadingTest, WithoutSyncTheServerDataIsReadButNothingIsDownloadedOrBuilt) {
    NewController();
    controller->set_syncDb(false);
    controller->Start(At(), 18000, "anna", "pw", "home");
    ASSERT_TRUE(PumpUntil([&] { return !controller->serverDbMd5().empty() && !controller->serverName().empty(); }));
    for (int i = 0; i < 20; ++i) controller->Update(60, 0.016f);
    EXPECT_EQ(controller->serverSerial(), "TAV0000001");
    EXPECT_EQ(controller->serverName(), server->options().name);
    EXPECT_EQ(controller->serverVersion(), server->options().version);
    EXPECT_EQ(controller->licenseID(), server->options().licenseId);
    EXPECT_EQ(download->requests(), 0u);
    EXPECT_EQ(sceneReady, 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "TAV0000001.ruvo"));
}

TEST_F(SceneLoadingTest, AStoredDigestWhoseFileIsGoneDownloadsAgainWithNoDigest) {
    NewController();
    controller->Start(At(), 18000, "anna", "pw", "home");
    ASSERT_TRUE(PumpUntil([&] { return sceneReady > 0; }));
    ASSERT_TRUE(Setting::LoadLocalDbMd5("TAV0000001"));
    controller.reset();
    std::filesystem::remove(dir / "TAV0000001.ruvo");

    sceneReady = 0;
    NewController();
    controller->Start(At(), 18000, "anna", "pw", "home");
    ASSERT_TRUE(PumpUntil([&] { return sceneReady > 0; }));
    EXPECT_EQ(download->requests(), 2u);
    EXPECT_EQ(download->lastClientMd5(), "");
    EXPECT_EQ(link_test::ReadBytes(dir / "TAV0000001.ruvo"), tavtest::DownloadService::ReadFile(project));
    EXPECT_NE(Node("100"), nullptr);
}

// The first login asks for the digest three times (at login, when the serial asks for a
// download before the first answer came, and with the download request). However the
// answers fall around the start of the download, they count the same: the download takes
// the project, no reconnection is reported while it runs, and the scene is ready once.
TEST_F(SceneLoadingTest, TheFirstDownloadCountsTheDigestAnswersAlikeWhenTheyComeLate) {
    auto digestReads = std::make_shared<int>(0);
    for (bool late : {false, true}) {
        SCOPED_TRACE(late ? "second answer after the download began" : "answers as they come");
        if (late) {
            // The answer to the second request is held until the third request, which the
            // client sends after beginning its download; both then follow in order.
            const auto data = tavtest::DownloadService::ReadFile(project);
            const std::string md5 = platform::ToHexLower(platform::Md5(data.data(), data.size()));
            server->SetDbMd5(md5);
            auto held = std::make_shared<std::optional<tavtest::ConnectionInfo>>();
            server->SetHandler(1010007,
                               [digestReads, held, md5](tavtest::TestServer& srv, const tavtest::ConnectionInfo& from,
                                                        const kpl::Ruvo::Frame& f) {
                                   if (f.scope() != kpl::EProtocolDataFrameScope::Read) return false;
                                   if (++*digestReads == 2) {
                                       *held = from;
                                       return true;
                                   }
                                   if (*digestReads == 3 && *held) {
                                       kpl::Ruvo::Frame answer;
                                       answer.SetAsString(md5);
                                       answer.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
                                       answer.SetParameterID(1010007);
                                       srv.AnswerTo(**held, answer);
                                   }
                                   return false; // the server's own answer
                               });
            // the second run starts as the first: no project held
            controller.reset();
            std::filesystem::remove(dir / "TAV0000001.ruvo");
            Setting::DeleteLocalDbMd5("TAV0000001");
            sceneReady = 0;
        }
        NewController();
        int reconnects = 0;
        controller->onReconnectCallback() += [&](kpl::Ruvo::ITavClientController&) { ++reconnects; };
        const std::size_t downloadsBefore = download->requests();
        controller->Start(At(), 18000, "anna", "pw", "home");
        // every digest answer comes before the project's pieces
        ASSERT_TRUE(PumpUntil([&] { return sceneReady > 0; }));
        EXPECT_EQ(download->requests(), downloadsBefore + 1);
        if (late) {
            EXPECT_EQ(*digestReads, 3);
        }
        EXPECT_EQ(reconnects, 0);
        EXPECT_EQ(sceneReady, 1);
        EXPECT_EQ(controller->clientDbMd5(), controller->serverDbMd5());
    }
}

TEST_F(SceneLoadingTest, SystemAnswersCountOnlyAsResponsesAndAnUnchangedDigestIsAReconnection) {
    NewController();
    int reconnects = 0;
    controller->onReconnectCallback() += [&](kpl::Ruvo::ITavClientController&) { ++reconnects; };
    controller->Start(At(), 18000, "anna", "pw", "home");
    ASSERT_TRUE(PumpUntil([&] { return sceneReady > 0; }));
    // The first login downloaded the project: no reconnection.
    EXPECT_EQ(reconnects, 0);
    const std::string md5 = controller->serverDbMd5();
    const std::string name = controller->serverName();

    // The same answers with scope Write are no answers: a new digest and a new name are
    // dropped, and nothing reaches the logic channel or the scene.
    auto text = [&](std::uint32_t id, const std::string& value, kpl::EProtocolDataFrameScope scope) {
        kpl::Ruvo::Frame f;
        f.SetAsString(value);
        f.SetFrameScope(scope);
        f.SetParameterID(id);
        server->SendToMonitors(f);
    };
    text(1010007, "0123456789abcdef0123456789abcdef", kpl::EProtocolDataFrameScope::Write);
    text(1010036, "Another name", kpl::EProtocolDataFrameScope::Write);
    // An unchanged digest, in another letter case, as the answer to a second request.
    std::string upper = md5;
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    ASSERT_NE(upper, md5);
    server->SetDbMd5(upper);
    controller->commands().QueryDbMd5();
    ASSERT_TRUE(PumpUntil([&] { return reconnects == 1; }));
    EXPECT_EQ(reconnects, 1);
    EXPECT_EQ(controller->serverDbMd5(), md5);
    EXPECT_EQ(controller->serverName(), name);
    EXPECT_EQ(download->requests(), 1u);
    EXPECT_EQ(sceneReady, 1);
}

// A logic component as the logic node kinds are: it records the messages it is given.
class RecordingLogicNode : public kpl::Ruvo::SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    struct Call {
        std::string sender, command, args;
        std::uint32_t parameterID = 0;
        bool isReturn = false;
    };
    bool SetValue(kpl::Ruvo::IRuvoLogicParser*, const std::shared_ptr<kpl::Ruvo::IRuvoLogicFrame>& source,
                  const std::string& senderCommand, std::uint32_t parameterID, std::int32_t,
                  const std::string& strCommandType, const kpl::JsonObjectPtr& jsonArgs) override {
        calls.push_back({senderCommand, strCommandType, kpl::Ruvo::RuvoLogicParser::ArgsText(jsonArgs), parameterID,
                         source && !source->tag().empty()});
        return true;
    }
    std::vector<Call> calls;
};

class LogicSceneTest : public SceneLoadingTest {
protected:
    void SetUp() override {
        SceneLoadingTest::SetUp();
        logic = std::make_unique<tavtest::LogicResponder>(*server);
        for (std::uint32_t id : {200u, 201u, 202u, 203u, 500u, 999999u}) logic->Serve(id);
        NewController();
        controller->Start(At(), 18000, "anna", "pw", "home");
        ASSERT_TRUE(PumpUntil([&] { return sceneReady > 0; }));
    }
    void TearDown() override {
        // The engine refused no text of the client for its source name.
        if (logic) {
            EXPECT_EQ(logic->refusals(), 0u);
        }
        logic.reset();
        SceneLoadingTest::TearDown();
    }
    // Timer 202 of the nodes of parameter 100 (the kitchen lights): a timer of the
    // scene's own collection, which every node may use.
    std::vector<kpl::Ruvo::SceneWeekTimer*> Timers202() const {
        std::vector<kpl::Ruvo::SceneWeekTimer*> out;
        for (auto* node : *controller->scene()->components.find("100"))
            if (auto* timers = node->GetTimers()) out.push_back(timers->GetTimerWeekByID(202));
        return out;
    }
    std::unique_ptr<tavtest::LogicResponder> logic;
};

TEST_F(LogicSceneTest, WeekTimerStatesFromTheLogicEngineReachTheNodesOfTheirParameter) {
    auto timers = Timers202();
    ASSERT_EQ(timers.size(), controller->scene()->components.find("100")->size());
    ASSERT_FALSE(timers.empty());
    for (auto* t : timers) ASSERT_NE(t, nullptr);
    const bool before = timers[0]->enable();
    int changes = 0;
    for (auto* node : *controller->scene()->components.find("100"))
        node->onTimerChangeCallback() +=
            [&](kpl::Ruvo::SceneGraph::Base*, kpl::Ruvo::SceneWeekTimer* t, kpl::Ruvo::SceneGraph::EChanger c) {
                EXPECT_EQ(c, kpl::Ruvo::SceneGraph::EChanger::Tav);
                EXPECT_EQ(t->tid(), 202u);
                ++changes;
            };
    // The engine holds timer 202 for parameter 100, switched the other way.
    logic->SetTimer(202, std::string(R"({"tid":"202","name":"Holiday","enable":")") + (before ? "0" : "1") +
                             R"(","pid":"100","events":[]})");

    // Asking for every value asks every week timer for all its states ("timer_getall",
    // whose acknowledgement goes nowhere); the engine answers with "timer_set" on 202.
    controller->QueryAllParametersValue();
    auto getalls = [&] {
        const auto received = logic->Received();
        return std::count_if(received.begin(), received.end(),
                             [](const auto& m) { return m.command == "timer_getall"; });
    };
    ASSERT_TRUE(server->WaitFor([&] { return getalls() == 4; }));
    const auto received = logic->Received();
    for (std::uint32_t id : {200u, 201u, 202u, 203u})
        EXPECT_TRUE(std::any_of(received.begin(), received.end(), [&](const auto& m) {
            return m.parameterId == id && m.command == "timer_getall";
        })) << id;
    // Each is answered with the one stored timer, which reaches every node of 100.
    ASSERT_TRUE(PumpUntil([&] { return changes == 4 * static_cast<int>(timers.size()); })) << changes;
    for (auto* t : Timers202()) EXPECT_EQ(t->enable(), !before);

    // A "timer_getall" of the engine is not for the nodes; a "timer_set" of another
    // parameter goes to that parameter's nodes only.
    changes = 0;
    auto* s = controller->scene();
    RecordingLogicNode other(s);
    other.reference = "777";
    s->components["777"].push_back(&other);
    logic->SendCommand(201, "timer_getall", R"({"pid":"777"})");
    logic->SendCommand(201, "timer_set", R"({"tid":"201","enable":"1","pid":"777","events":[]})");
    ASSERT_TRUE(PumpUntil([&] { return !other.calls.empty(); }));
    ASSERT_EQ(other.calls.size(), 1u);
    EXPECT_EQ(other.calls[0].command, "timer_set");
    EXPECT_EQ(other.calls[0].parameterID, 201u);
    EXPECT_EQ(other.calls[0].sender, "TAV_Logic");
    EXPECT_EQ(changes, 0);
    s->components.erase("777");
    // Every command of the engine is acknowledged.
    ASSERT_TRUE(server->WaitFor([&] { return logic->Acknowledgements().size() >= 2; }));
}

TEST_F(LogicSceneTest, ASavedWeekTimerIsConfirmedToItsNodesByTheAcknowledgement) {
    auto* kitchen = Node("100");
    ASSERT_NE(kitchen, nullptr);
    kpl::Ruvo::SceneWeekTimer* timer = kitchen->GetTimers()->GetTimerWeekByID(202);
    ASSERT_NE(timer, nullptr);
    std::vector<kpl::Ruvo::SceneGraph::EChanger> changes;
    kitchen->onTimerChangeCallback() += [&](kpl::Ruvo::SceneGraph::Base*, kpl::Ruvo::SceneWeekTimer*,
                                            kpl::Ruvo::SceneGraph::EChanger c) { changes.push_back(c); };
    // The user switches the timer: the node waits for the server.
    timer->set_enable(!timer->enable());
    const bool wanted = timer->enable();
    kitchen->SetTimer(timer);
    EXPECT_TRUE(kitchen->IsWaitingTimerResponse(timer));
    controller->DispatchTimer(timer);
    ASSERT_TRUE(PumpUntil([&] { return !kitchen->IsWaitingTimerResponse(timer); }));
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0], kpl::Ruvo::SceneGraph::EChanger::Model);
    EXPECT_EQ(changes[1], kpl::Ruvo::SceneGraph::EChanger::Tav);
    EXPECT_EQ(timer->enable(), wanted);
    // The engine stored what was sent, and the other node of the parameter follows.
    ASSERT_TRUE(logic->Timer(202));
    EXPECT_NE(logic->Timer(202)->find(std::string("\"enable\":\"") + (wanted ? "1" : "0")), std::string::npos);
    for (auto* t : Timers202()) EXPECT_EQ(t->enable(), wanted);
    EXPECT_EQ(controller->logicFramesCount(), 0);
}

TEST_F(LogicSceneTest, LogicComponentsGetCommandsAndReturnsAndOthersAreLogged) {
    auto* s = controller->scene();
    RecordingLogicNode node(s);
    node.reference = "500";
    s->logicComponents["500"].push_back(&node);
    ASSERT_NE(controller->logic(), nullptr);
    controller->logic()->AddReference(500);
    controller->logic()->AddReference(999999);

    tavtest::LogCapture log;
    // A command of the engine reaches the logic component.
    logic->SendCommand(500, "remotescenario_value_set", R"({"value":"3"})");
    ASSERT_TRUE(PumpUntil([&] { return node.calls.size() == 1; }));
    EXPECT_EQ(node.calls[0].sender, "TAV_Logic");
    EXPECT_EQ(node.calls[0].command, "remotescenario_value_set");
    EXPECT_EQ(node.calls[0].args, R"({"value":"3"})");
    EXPECT_EQ(node.calls[0].parameterID, 500u);
    // One of our messages to it: its acknowledgement does nothing, its return comes in.
    logic->SetScenarioValue(500, "7");
    ASSERT_TRUE(controller->logic()->SendMessage(500, "remotescenario_value_get", "{}", true, "mine", 0));
    ASSERT_TRUE(PumpUntil([&] { return node.calls.size() >= 2 && controller->logicFramesCount() == 0; }));
    ASSERT_EQ(node.calls.size(), 2u);
    EXPECT_TRUE(node.calls[1].isReturn);
    EXPECT_EQ(node.calls[1].command, "remotescenario_value_get");
    EXPECT_EQ(node.calls[1].args, R"({"value":"7"})");

    // A command for a parameter that is neither a logic component nor a week timer.
    logic->SendCommand(999999, "shell_run", R"({"line":"ls"})");
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("Unknown Command 999999 shell_run {\"line\":\"ls\"}"); }));
    EXPECT_EQ(node.calls.size(), 2u);
    s->logicComponents.erase("500");
}

// Every logic text the client writes names it: the user it logged in with, followed
// by "@tavremote". Read from the bytes the server received.
TEST_F(LogicSceneTest, EveryLogicTextCarriesTheUsersSourceName) {
    EXPECT_EQ(kpl::Ruvo::RuvoLogicProtocol::name(), "anna@tavremote");
    controller->QueryAllParametersValue(); // "timer_getall" to each week timer
    logic->SendCommand(500, "remotescenario_value_set", R"({"value":"1"})");
    controller->logic()->AddReference(500);
    logic->SendCommand(500, "remotescenario_value_set", R"({"value":"0"})"); // acknowledged
    ASSERT_TRUE(PumpUntil([&] { return !logic->Acknowledgements().empty(); }));
    std::vector<kpl::Ruvo::Frame> written;
    for (std::uint32_t id : {200u, 201u, 202u, 203u, 500u})
        for (const auto& r : server->ReceivedWithId(id))
            if (r.frame.scope() == kpl::EProtocolDataFrameScope::Write) written.push_back(r.frame);
    ASSERT_GE(written.size(), 5u); // four commands and an acknowledgement
    const std::string prefix = R"({"src":"anna@tavremote","fid":")";
    for (const auto& f : written) {
        const auto bytes = f.bufferPtr();
        ASSERT_GT(bytes.size(), 9u + prefix.size());
        EXPECT_EQ(f.typeValue(), kpl::EValue::CharString);
        const std::string payload(bytes.begin() + 9, bytes.end());
        EXPECT_EQ(payload.compare(0, prefix.size(), prefix), 0) << payload;
        EXPECT_EQ(payload.back(), '\0'); // the text is sent with its terminating zero
    }
    EXPECT_EQ(logic->refusals(), 0u);
}

// A server announcing 1000 bytes and sending 2000: the download fails with one log line,
// leaves no part of itself in the data folder, and the stored project stays as it was.
TEST_F(SceneLoadingTest, ADownloadLongerThanAnnouncedFailsAndKeepsTheStoredProject) {
    NewController();
    controller->Start(At(), 18000, "anna", "pw", "home");
    ASSERT_TRUE(PumpUntil([&] { return sceneReady > 0; }));
    const auto stored = link_test::ReadBytes(dir / "TAV0000001.ruvo");
    const std::string storedMd5 = controller->clientDbMd5();

    tavtest::DownloadScript longer;
    longer.data = link_test::Pattern(2000, 7);
    longer.announcedSize = 1000;
    download->SetScript(longer);
    tavtest::LogCapture log;
    errors.clear();
    kpl::Ruvo::Frame reload;
    reload.SetAsUChar(1);
    reload.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    reload.SetParameterID(1010003);
    server->SendToMonitors(reload);
    const std::string why = "The server sent more than the announced 1000 bytes";
    ASSERT_TRUE(PumpUntil([&] { return std::find(errors.begin(), errors.end(), why) != errors.end(); }));
    for (int i = 0; i < 20; ++i) controller->Update(60, 0.016f);
    EXPECT_EQ(log.Count(why), 1u);
    EXPECT_EQ(download->requests(), 2u);
    EXPECT_EQ(sceneReady, 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "TAV0000001.tmp"));
    EXPECT_EQ(link_test::ReadBytes(dir / "TAV0000001.ruvo"), stored);
    ASSERT_TRUE(Setting::LoadLocalDbMd5("TAV0000001"));
    EXPECT_EQ(Setting::LoadLocalDbMd5("TAV0000001")->MD5(), storedMd5);
}

// A server announcing 4 GiB (0xFFFFFFFF bytes): the download is refused before a byte
// is written, the reason reaches the log and the error callback, the stored project
// stays, and the session that read the refusal ends: the next one (the server's project
// is the stored one again) opens it, and a value sent then reaches its node.
TEST_F(SceneLoadingTest, AHugeAnnouncedSizeIsRefusedAndWritesNothing) {
    NewController();
    controller->Start(At(), 18000, "anna", "pw", "home");
    ASSERT_TRUE(PumpUntil([&] { return sceneReady > 0; }));
    const auto stored = link_test::ReadBytes(dir / "TAV0000001.ruvo");

    tavtest::DownloadScript huge;
    huge.data = link_test::Pattern(256 * 1024, 5);
    huge.announcedSize = 0xFFFFFFFFull;
    download->SetScript(huge);
    tavtest::LogCapture log;
    kpl::BoundedLog::Shared().Reset(); // a failed download is said afresh
    errors.clear();
    server->SendReload();
    const std::string why = kpl::Ruvo::tcp_client_tav::DownloadConfiguration::TextTooLarge(0xFFFFFFFFull);
    ASSERT_TRUE(PumpUntil([&] { return std::find(errors.begin(), errors.end(), why) != errors.end(); }));
    EXPECT_FALSE(std::filesystem::exists(dir / "TAV0000001.tmp"));
    EXPECT_EQ(log.Count("Download failed: " + why), 1u);
    tavtest::DownloadScript whole;
    whole.data = tavtest::DownloadService::ReadFile(project);
    download->SetScript(whole);
    ASSERT_TRUE(StepUntil([&] { return sceneReady > 1; }));
    EXPECT_EQ(download->requests(), 2u);
    kpl::Ruvo::Frame on;
    on.SetAsUChar(1);
    on.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    on.SetParameterID(100);
    server->SendToMonitors(on);
    auto* hall = dynamic_cast<kpl::Ruvo::SceneGraph::Switch*>(Node("100"));
    ASSERT_NE(hall, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return hall->value() == 1; }));
    EXPECT_FALSE(std::filesystem::exists(dir / "TAV0000001.tmp"));
    EXPECT_EQ(link_test::ReadBytes(dir / "TAV0000001.ruvo"), stored);
}

// One burst of frames, far more than the event queue holds, while the app takes none:
// the queue overflows and the connection is dropped. What the dead connection received
// goes with it, the loss is said as a lost connection, and the new session reads its
// values as any new session does (its serial, the digest, the values of the page),
// without working through the old session's frames first.
TEST_F(SceneLoadingTest, AfterABurstOverflowsTheQueueTheFreshSessionReadsItsValues) {
    NewController();
    std::vector<EState> states;
    controller->onErrorCallback() += [&](kpl::Ruvo::ITavClientController&, EState s, const std::string& t) {
        if (t == "Event queue full") states.push_back(s);
    };
    int reconnects = 0;
    // As the app does: a reconnection asks for the values of the page again.
    controller->onReconnectCallback() += [&](kpl::Ruvo::ITavClientController&) {
        ++reconnects;
        controller->QueryAllParametersValue();
    };
    controller->Start(At(), 18000, "anna", "pw", "home");
    ASSERT_TRUE(PumpUntil([&] { return sceneReady > 0; }));
    auto* hall = dynamic_cast<kpl::Ruvo::SceneGraph::Switch*>(Node("100"));
    ASSERT_NE(hall, nullptr);
    kpl::Ruvo::Frame off;
    off.SetAsUChar(0);
    off.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    off.SetParameterID(100);
    kpl::Ruvo::Frame on = off;
    on.SetAsUChar(1);
    // The page shows the switch on; the server will answer a read with off.
    server->SendToMonitors(on);
    ASSERT_TRUE(PumpUntil([&] { return hall->value() == 1; }));
    server->SetParameterValue(100, off);
    constexpr std::size_t kCap = 1000;
    controller->session().set_maxQueuedEvents(kCap);
    const auto serials = server->ReceivedWithId(1010017).size();
    const auto digests = server->ReceivedWithId(1010007).size();
    const auto reads = server->ReceivedWithId(100).size();

    // Five times the queue's worth of nine-byte frames in one write (the switch on).
    std::optional<std::uint64_t> monitor;
    for (const auto& c : server->Connections())
        if (c.role == tavtest::Role::Monitor && c.open && c.loggedIn) monitor = c.id;
    ASSERT_TRUE(monitor);
    const auto bytes = on.bufferPtr();
    std::vector<std::uint8_t> burst;
    for (std::size_t i = 0; i < 5 * kCap; ++i) burst.insert(burst.end(), bytes.begin(), bytes.end());
    tavtest::LogCapture log;
    server->SendRaw(*monitor, std::move(burst));
    ASSERT_TRUE(link_test::Eventually([&] { return log.Count("Event queue full") == 1; }));
    ASSERT_TRUE(server->WaitFor([&] { return server->OpenConnections(tavtest::Role::Unknown) == 0; }));
    // The dead connections' frames are gone before the app takes a single event.
    ASSERT_TRUE(link_test::Eventually([&] { return controller->session().eventCount() < 10; }));
    EXPECT_EQ(controller->session().state(), EState::StreamError);

    ASSERT_TRUE(PumpUntil([&] {
        return reconnects > 0 && server->ReceivedWithId(1010017).size() > serials &&
               server->ReceivedWithId(1010007).size() > digests && server->ReceivedWithId(100).size() > reads &&
               controller->isReady();
    }));
    // The page shows what the fresh session read.
    ASSERT_TRUE(PumpUntil([&] { return hall->value() == 0; }));
    // The loss was said as a lost connection, once.
    EXPECT_EQ(states, std::vector<EState>{EState::StreamError});
    EXPECT_EQ(log.Count("Event queue full"), 1u);
    EXPECT_EQ(sceneReady, 1);
}

// A burst just under the queue's limit (90,000 nine-byte values of the lamp, switching
// it on and off) and then the lamp on: the page shows the last value within two seconds
// of frames, and every value of the burst reached the node, in the order sent.
TEST_F(SceneLoadingTest, ABurstUnderTheQueuesLimitIsTakenWithinTwoSecondsOfFramesInOrder) {
    NewController();
    controller->Start(At(), 18000, "anna", "pw", "home");
    ASSERT_TRUE(PumpUntil([&] { return sceneReady > 0; }));
    auto* hall = dynamic_cast<kpl::Ruvo::SceneGraph::Switch*>(Node("100"));
    ASSERT_NE(hall, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return controller->session().eventCount() == 0; }));
    std::optional<std::uint64_t> monitor;
    for (const auto& c : server->Connections())
        if (c.role == tavtest::Role::Monitor && c.open && c.loggedIn) monitor = c.id;
    ASSERT_TRUE(monitor);

    constexpr std::size_t kBurst = 90000;
    ASSERT_LT(kBurst, controller->session().maxQueuedEvents());
    std::vector<std::uint8_t> bytes;
    std::vector<int> sent;
    for (std::size_t i = 0; i <= kBurst; ++i) {
        const int value = i == kBurst ? 1 : static_cast<int>(i % 2);
        kpl::Ruvo::Frame f;
        f.SetAsUChar(static_cast<std::uint8_t>(value));
        f.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        f.SetParameterID(100);
        const auto frame = f.bufferPtr();
        bytes.insert(bytes.end(), frame.begin(), frame.end());
        sent.push_back(value);
    }
    std::vector<int> shown;
    hall->onValueChangeCallback() +=
        [&](kpl::Ruvo::SceneGraph::Base*, kpl::Ruvo::SceneGraph::EChanger) { shown.push_back(hall->value()); };
    server->SendRaw(*monitor, std::move(bytes));
    // The whole burst waits in the queue before the app takes a single event.
    ASSERT_TRUE(link_test::Eventually([&] { return controller->session().eventCount() >= sent.size(); }));

    int frames = 0;
    while (shown.size() < sent.size() && frames < 1000) {
        controller->Update(60, 1.0f / 60.0f);
        ++frames;
    }
    EXPECT_LE(frames, 120);
    EXPECT_EQ(hall->value(), 1);
    EXPECT_TRUE(shown == sent) << shown.size() << " of " << sent.size() << " values shown";
    EXPECT_TRUE(controller->isReady());
}

// Texts from the server reach the log escaped: a serial holding a line feed (no file
// name, so its session ends) cannot forge a line of its own.
TEST_F(SceneLoadingTest, AServerTextWithALineFeedStaysOnOneLogLine) {
    server->Stop();
    tavtest::ServerOptions o = server->options();
    o.serial = "A\nInfo:Connection OK";
    download.reset();
    server = std::make_unique<tavtest::TestServer>(o);
    download = std::make_unique<tavtest::DownloadService>(*server);
    std::string error;
    ASSERT_TRUE(server->Start(&error)) << error;
    tavtest::LogCapture log;
    NewController();
    controller->Start(At(), 18000, "anna", "pw", "home");
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("is no valid file name"); }));
    std::size_t lines = 0;
    for (const auto& line : log.Lines()) {
        if (line.find("Info:Connection OK") == std::string::npos) continue;
        ++lines;
        EXPECT_NE(line.find("A\\x0AInfo:Connection OK"), std::string::npos) << line;
    }
    EXPECT_EQ(lines, 1u);                               // the serial's refusal
    EXPECT_FALSE(log.Contains("\nInfo:Connection OK")); // no line of the server's own making
}

// A stored project damaged on the disk (by a crash, a full disk, another program) heals:
// its digest is forgotten, it is downloaded again once and the page appears, on this
// login already. Each damage on its own data folder.
TEST_F(SceneLoadingTest, ADamagedStoredProjectIsDownloadedAgainOnceAndTheSceneAppears) {
    const auto served = tavtest::DownloadService::ReadFile(project);
    ASSERT_GT(served.size(), 3u * 4096u);
    const struct {
        const char* what;
        std::function<void(link_test::Bytes&)> damage;
    } cases[] = {
        {"truncated", [](link_test::Bytes& b) { b.resize(b.size() / 2); }},
        {"garbage", [](link_test::Bytes& b) { b = link_test::Pattern(b.size(), 5); }},
        {"empty", [](link_test::Bytes& b) { b.clear(); }},
        // The first page after the header page, where the table's rows begin.
        {"page overwritten", [](link_test::Bytes& b) { std::fill(b.begin() + 4096, b.begin() + 8192, 0x5A); }},
    };
    const auto db = dir / "TAV0000001.ruvo";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A stored project and its digest, as an earlier login left them.
        controller.reset();
        std::error_code ec;
        std::filesystem::remove(db, ec);
        Setting::DeleteLocalDbMd5("TAV0000001");
        const std::size_t before = download->requests();
        sceneReady = 0;
        NewController();
        controller->Start(At(), 18000, "anna", "pw", "home");
        ASSERT_TRUE(PumpUntil([&] { return sceneReady > 0; }));
        ASSERT_EQ(download->requests(), before + 1);
        const std::string digest = controller->clientDbMd5();

        auto bytes = link_test::ReadBytes(db);
        c.damage(bytes);
        link_test::WriteBytes(db, bytes);
        kpl::Ruvo::SceneGraph check;
        ASSERT_FALSE(check.ParseFromDb(db.string(), "anna", "3.2.0")) << "the damage must make the parse fail";

        // The next login: one download, the page, and a digest that vouches for it again.
        controller.reset();
        sceneReady = 0;
        errors.clear();
        int failures = 0;
        NewController();
        controller->onProjectFailedCallback() +=
            [&](kpl::Ruvo::ITavClientController&, const std::string&) { ++failures; };
        controller->Start(At(), 18000, "anna", "pw", "home");
        ASSERT_TRUE(PumpUntil([&] { return sceneReady > 0; }));
        EXPECT_EQ(download->requests(), before + 2);
        EXPECT_EQ(failures, 0);
        // The user hears of nothing: it healed.
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_EQ(link_test::ReadBytes(db), served);
        ASSERT_TRUE(Setting::LoadLocalDbMd5("TAV0000001"));
        EXPECT_EQ(Setting::LoadLocalDbMd5("TAV0000001")->MD5(), digest);
        ASSERT_NE(controller->scene(), nullptr);
        EXPECT_NE(controller->scene()->components.find("900001"), nullptr);
    }
}

// A project the server itself sends damaged: the stored one fails, the fresh copy fails
// too, and that is said once (no scene, no endless downloads); the digest's next answers
// download nothing more, and a new project on the server is taken.
TEST_F(SceneLoadingTest, AProjectThatFailsAsAFreshCopyTooIsReportedOnceAndNotFetchedForEver) {
    NewController();
    controller->Start(At(), 18000, "anna", "pw", "home");
    ASSERT_TRUE(PumpUntil([&] { return sceneReady > 0; }));
    const auto db = dir / "TAV0000001.ruvo";
    link_test::WriteBytes(db, link_test::Pattern(8192, 3));
    tavtest::DownloadScript broken;
    broken.data = link_test::Pattern(8192, 4);
    download->SetScript(broken);

    controller.reset();
    sceneReady = 0;
    errors.clear();
    std::vector<std::string> failures;
    NewController();
    controller->onProjectFailedCallback() +=
        [&](kpl::Ruvo::ITavClientController&, const std::string& why) { failures.push_back(why); };
    int reconnects = 0;
    controller->onReconnectCallback() += [&](kpl::Ruvo::ITavClientController&) { ++reconnects; };
    controller->Start(At(), 18000, "anna", "pw", "home");
    ASSERT_TRUE(PumpUntil([&] { return !failures.empty(); }));
    EXPECT_EQ(download->requests(), 2u);
    EXPECT_EQ(sceneReady, 0);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), failures.front()), 1) << failures.front();
    // No digest vouches for what cannot be read.
    EXPECT_FALSE(Setting::LoadLocalDbMd5("TAV0000001"));

    // The server is asked again (as after a reconnection): the same digest downloads
    // nothing more.
    const int reconnectsBefore = reconnects;
    controller->session().QueryDbMd5();
    controller->session().QueryDbMd5();
    ASSERT_TRUE(PumpUntil([&] { return reconnects == reconnectsBefore + 2; }));
    EXPECT_EQ(download->requests(), 2u);
    EXPECT_EQ(failures.size(), 1u);

    // The server's project is whole again (another digest): it is taken.
    tavtest::DownloadScript whole;
    whole.data = tavtest::DownloadService::ReadFile(project);
    download->SetScript(whole);
    kpl::Ruvo::Frame reload;
    reload.SetAsUChar(1);
    reload.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    reload.SetParameterID(1010003);
    server->SendToMonitors(reload);
    ASSERT_TRUE(PumpUntil([&] { return sceneReady > 0; }));
    EXPECT_EQ(download->requests(), 3u);
}

// The first login finds no stored project: the log says so, in so many words.
TEST_F(SceneLoadingTest, TheFirstLoginLogsThatNoProjectIsStoredYetAndNoException) {
    tavtest::LogCapture log;
    NewController();
    controller->Start(At(), 18000, "anna", "pw", "home");
    ASSERT_TRUE(PumpUntil([&] { return sceneReady > 0; }));
    EXPECT_EQ(log.Count("No stored project of server TAV0000001 yet: it is downloaded once the server's digest "
                        "arrives"),
              1u);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("xception"), std::string::npos) << line;
    // The downloaded project is its owner's only: it describes the building.
    const auto mode = std::filesystem::status(dir / "TAV0000001.ruvo").permissions();
    EXPECT_EQ(mode & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
}

// The process ends between the verified download and the rename: the old project is
// still whole, still opens and still has its digest.
TEST_F(SceneLoadingTest, AWriterKilledBeforeTheRenameLeavesTheOldProjectWhole) {
    NewController();
    controller->Start(At(), 18000, "anna", "pw", "home");
    ASSERT_TRUE(PumpUntil([&] { return sceneReady > 0; }));
    const auto db = dir / "TAV0000001.ruvo";
    const auto stored = link_test::ReadBytes(db);
    const std::string storedMd5 = controller->clientDbMd5();
    controller.reset();
    server->Stop();

    // The child logs in to a server with another project and is killed by the hook.
    const std::string changed = changedProject;
    auto child = [&] {
        tavtest::ServerOptions o;
        o.user = "anna";
        o.password = "pw";
        o.serial = "TAV0000001";
        tavtest::TestServer other(o);
        tavtest::DownloadScript script;
        script.data = tavtest::DownloadService::ReadFile(changed);
        tavtest::DownloadService service(other, script);
        std::string error;
        if (!other.Start(&error)) std::_Exit(3);
        kpl::Ruvo::ProjectDatabaseFiles::set_beforeReplaceHook(
            [](const std::filesystem::path&, const std::filesystem::path&) { std::raise(SIGKILL); });
        TavClientController c(&clock);
        c.Init(nullptr);
        c.Start("127.0.0.1:" + std::to_string(other.port()), 18000, "anna", "pw", "home");
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < end) {
            c.Update(60, 0.016f);
            std::this_thread::yield();
        }
        std::_Exit(4); // the hook never ran
    };
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(child(), ::testing::KilledBySignal(SIGKILL), "");

    EXPECT_EQ(link_test::ReadBytes(db), stored);
    ASSERT_TRUE(Setting::LoadLocalDbMd5("TAV0000001"));
    EXPECT_EQ(Setting::LoadLocalDbMd5("TAV0000001")->MD5(), storedMd5);
    kpl::Ruvo::SceneGraph graph;
    EXPECT_TRUE(graph.ParseFromDb(db.string(), "anna", "3.2.0"));
    // The verified download it left is the new project, never yet in the old one's place.
    EXPECT_EQ(link_test::ReadBytes(dir / "TAV0000001.tmp"), tavtest::DownloadService::ReadFile(changedProject));
}

} // namespace
