#include "link/TavClientController.h"

#include "core/BoundedLog.h"
#include "core/storage/Setting.h"
#include "core/storage/kplAccount.h"
#include "core/storage/kplAccounts.h"
#include "platform/Clock.h"
#include "platform/EngineLog.h"
#include "protocol/Frame.h"
#include "protocol/TavEvent.h"
#include "protocol/TcpClient.h"
#include "tests/protocol/CloudStub.h"
#include "tests/protocol/LinkTestSupport.h"
#include "tests/support/TestServer.h"
#include "tests/support/testing/LogCapture.h"
#include "tests/support/testing/RefusedAddress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using kpl::Stage::TavClientController;
using Setting = kpl::Storage::Data::Setting;
using EState = kpl::Ruvo::tcp_client::EState;

TEST(ControllerPump, EventsPerFrameFollowTheTargetRate) {
    const std::vector<std::pair<int, std::uint16_t>> rates = {{-1, 0}, {0, 0},  {15, 1},  {30, 2},
                                                              {59, 4}, {60, 5}, {120, 10}};
    for (const auto& [rate, n] : rates) EXPECT_EQ(TavClientController::FramesPerUpdate(rate), n) << rate;

    // No rate: one event a frame; 30 fps: two; 60 fps: five, in queue order.
    for (const auto& [rate, perFrame] : std::vector<std::pair<int, std::size_t>>{{-1, 1}, {30, 2}, {60, 5}}) {
        std::deque<kpl::Ruvo::ITavEventPtr> queue;
        for (int i = 0; i < 10; ++i) queue.push_back(std::make_shared<kpl::Ruvo::TavEventReconnect>());
        std::vector<const kpl::Ruvo::ITavEvent*> handled;
        std::vector<const kpl::Ruvo::ITavEvent*> order;
        for (auto& e : queue) order.push_back(e.get());
        auto next = [&]() -> kpl::Ruvo::ITavEventPtr {
            if (queue.empty()) return nullptr;
            auto e = queue.front();
            queue.pop_front();
            return e;
        };
        std::vector<kpl::Ruvo::ITavEventPtr> keep(queue.begin(), queue.end());
        const auto max = TavClientController::FramesPerUpdate(rate);
        EXPECT_EQ(TavClientController::PumpEvents(
                      next, [&](const kpl::Ruvo::ITavEvent& e) { handled.push_back(&e); }, max),
                  perFrame)
            << rate;
        EXPECT_EQ(queue.size(), 10 - perFrame) << rate;
        ASSERT_EQ(handled.size(), perFrame);
        for (std::size_t i = 0; i < perFrame; ++i) EXPECT_EQ(handled[i], order[i]);
    }
    // An empty queue: nothing.
    EXPECT_EQ(TavClientController::PumpEvents([] { return kpl::Ruvo::ITavEventPtr(); },
                                              [](const kpl::Ruvo::ITavEvent&) { FAIL(); }, 5),
              0u);
}

// A backlog (a burst from the server) is taken within a few milliseconds of each frame,
// every event in the order it came, until the queue is empty; each event here costs 4 µs
// of the frame's clock. Without a backlog a frame takes its usual number.
TEST(ControllerPump, ABacklogIsTakenWithinTheFrameBudgetEveryEventInOrder) {
    EXPECT_EQ(TavClientController::BacklogEvents(60, 5), 300u);
    EXPECT_EQ(TavClientController::BacklogEvents(30, 2), 60u);
    EXPECT_EQ(TavClientController::BacklogEvents(0, 0), 60u);

    constexpr std::size_t kBurst = 90000;
    std::deque<kpl::Ruvo::ITavEventPtr> queue;
    std::vector<const kpl::Ruvo::ITavEvent*> order;
    for (std::size_t i = 0; i < kBurst; ++i) {
        queue.push_back(std::make_shared<kpl::Ruvo::TavEventReconnect>());
        order.push_back(queue.back().get());
    }
    const std::vector<kpl::Ruvo::ITavEventPtr> keep(queue.begin(), queue.end());
    auto next = [&]() -> kpl::Ruvo::ITavEventPtr {
        if (queue.empty()) return nullptr;
        auto e = queue.front();
        queue.pop_front();
        return e;
    };
    platform::FakeClock clock;
    std::vector<const kpl::Ruvo::ITavEvent*> handled;
    auto handle = [&](const kpl::Ruvo::ITavEvent& e) {
        handled.push_back(&e);
        clock.Advance(std::chrono::microseconds(4));
    };
    const TavClientController::CatchUp catchUp{&clock, TavClientController::kCatchUpBudget};
    int frames = 0;
    while (!queue.empty() && frames < 1000) {
        const auto start = clock.Now();
        const std::size_t taken = TavClientController::PumpEvents(next, handle, 5, &catchUp);
        ++frames;
        EXPECT_GT(taken, 5u);
        // The frame ends with the first event that passes its budget.
        EXPECT_LE(clock.Now() - start, TavClientController::kCatchUpBudget + std::chrono::microseconds(4));
    }
    // Two seconds at 60 frames a second (not 18,000 frames at five events each).
    EXPECT_LE(frames, 120);
    EXPECT_EQ(handled, order);

    // No backlog: five, as ever.
    for (int i = 0; i < 10; ++i) queue.push_back(std::make_shared<kpl::Ruvo::TavEventReconnect>());
    EXPECT_EQ(TavClientController::PumpEvents(next, handle, 5), 5u);
}

class ControllerTest : public link_test::TempDataDir {
protected:
    void SetUp() override {
        link_test::TempDataDir::SetUp();
        platform::EngineLog::SetQuiet(true);
        Setting::set_pathDb(Path("setting.ruvo"));
        Setting::Create();
        tavtest::ServerOptions o;
        o.user = "anna";
        o.password = "pw";
        server = std::make_unique<tavtest::TestServer>(o);
        std::string error;
        ASSERT_TRUE(server->Start(&error)) << error;
        NewController();
    }
    // A controller whose session measures its waits on `clock` (the real clock when null).
    void NewController(platform::IClock* clock = nullptr) {
        controller = std::make_unique<TavClientController>(clock);
        controller->Init(nullptr);
        controller->onErrorCallback() +=
            [this](kpl::Ruvo::ITavClientController&, EState s, const std::string& t) { errors.emplace_back(s, t); };
        controller->onInfoCallback() +=
            [this](kpl::Ruvo::ITavClientController&, EState, const std::string& t) { infos.push_back(t); };
    }
    void TearDown() override {
        controller.reset();
        server->Stop();
        Setting::set_pathDb({});
        platform::EngineLog::SetQuiet(false);
        link_test::TempDataDir::TearDown();
    }
    void StoreResolve(const std::string& name, const std::string& json) {
        Setting::LoginResolve r;
        r.set_NAME(name);
        r.set_DATA(json);
        ASSERT_TRUE(Setting::SaveLoginResolve(r));
    }
    std::string At() const { return "127.0.0.1:" + std::to_string(server->port()); }
    // A loopback address that refuses connects for the whole test.
    std::string Refused(const std::string& host = "127.0.0.1") {
        refusedPorts.emplace_back(host);
        EXPECT_TRUE(refusedPorts.back().ok()) << host;
        return kpl::Ruvo::TcpClient::JoinHost(host, refusedPorts.back().port());
    }
    std::deque<tavtest::RefusedAddress> refusedPorts;
    // Runs frames (no frame time) until the condition holds or ten seconds pass.
    bool PumpUntil(const std::function<bool()>& condition, float deltaTime = 0.0f) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            controller->Update(60, deltaTime);
            if (condition()) return true;
            std::this_thread::yield();
        }
        return false;
    }

    std::unique_ptr<tavtest::TestServer> server;
    std::unique_ptr<TavClientController> controller;
    std::vector<std::pair<EState, std::string>> errors;
    std::vector<std::string> infos;
};

TEST_F(ControllerTest, ChoiceOfTheWayToConnect) {
    struct Case {
        const char* name;
        std::string record; // empty: none stored
        bool autoResolve;
        const char* logLine;
        bool direct; // the session connects to the host at once
    };
    const std::string host = At();
    const std::string other = Refused();
    const std::vector<Case> cases = {
        {"no record", "", true, "One Address only", true},
        {"local address equals the host", R"({"serial":"S1","license":"","localip":")" + host + R"(","remoteip":""})",
         true, "One Address only", true},
        {"resolving switched off", R"({"serial":"S1","license":"L1","localip":"10.0.0.1","remoteip":"10.0.0.2"})",
         false, "Specified Address only", true},
        {"no licence, a serial", R"({"serial":"S1","license":"","localip":")" + other + R"(","remoteip":""})", true,
         "No license id", false},
        {"no licence, no serial", R"({"serial":"","license":"","localip":")" + other + R"(","remoteip":""})", true,
         "No license id and no serial: connecting to ", true},
        {"stored licence", R"({"serial":"S1","license":"L1","localip":")" + other + R"(","remoteip":""})", true,
         "Start with license id L1", false},
    };
    for (const auto& k : cases) {
        Setting::DeleteLoginResolve("home");
        if (!k.record.empty()) StoreResolve("home", k.record);
        controller->set_autoResolveIp(k.autoResolve);
        infos.clear();
        tavtest::LogCapture log;
        controller->Start(host, 18000, "anna", "pw", "home");
        EXPECT_TRUE(log.Contains(k.logLine)) << k.name;
        EXPECT_EQ(log.Contains("pw\n") || log.Contains(" pw"), false) << k.name;
        if (k.direct) {
            EXPECT_TRUE(PumpUntil([&] { return !infos.empty(); })) << k.name;
            EXPECT_EQ(infos.front(), "Connection OK") << k.name;
            EXPECT_EQ(controller->currentAddress(), host) << k.name;
        }
        controller->Stop();
    }
}

// The saved login "home" as a login screen stores it.
void SaveLogin(const std::string& host, const std::string& user) {
    Setting::Login l;
    l.set_NAME("home");
    l.set_HOST(host);
    l.set_USER(user);
    l.set_PASSWORD("pw");
    ASSERT_TRUE(Setting::SaveLogin(l, false));
}

TEST_F(ControllerTest, AStoredLookupAnswerServesOnlyTheHostAndUserItsLoginWasSavedWith) {
    const std::string host = At();
    const std::string other = Refused();
    const std::string record = R"({"serial":"S1","license":"L1","localip":")" + other + R"(","remoteip":""})";
    const struct {
        const char* what;
        std::optional<std::pair<std::string, std::string>> login; // host, user; none: no saved login
        bool used;
    } cases[] = {
        {"no saved login of that name", std::nullopt, true},
        {"the saved login's own host and user", std::pair{host, std::string("anna")}, true},
        {"another host saved", std::pair{std::string("old-server.lan"), std::string("anna")}, false},
        {"another user saved", std::pair{host, std::string("ben")}, false},
    };
    controller->set_autoResolveIp(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Setting::DeleteLogin("home");
        if (c.login) SaveLogin(c.login->first, c.login->second);
        StoreResolve("home", record);
        infos.clear();
        tavtest::LogCapture log;
        controller->Start(host, 18000, "anna", "pw", "home");
        EXPECT_EQ(log.Contains("Start with license id L1"), c.used);
        EXPECT_EQ(log.Contains("One Address only"), !c.used);
        EXPECT_EQ(controller->addressess().size(), c.used ? 2u : 1u);
        controller->Stop();
    }
}

TEST_F(ControllerTest, AuthenticationFailedGivesOneErrorAndNoRace) {
    // The session's waits stand still: no watchdog or retry can add a report of its own.
    platform::FakeClock clock;
    NewController(&clock);
    StoreResolve("home", R"({"serial":"S1","license":"L1","localip":"10.0.0.1","remoteip":"10.0.0.2"})");
    controller->set_autoResolveIp(false); // connect directly, although addresses are known
    tavtest::LogCapture log;
    // The refusal comes once the session's keep-alive thread has run its first pass and
    // waits on the clock (a refusal before that pass would be retried by it at once).
    server->ScriptLogin(tavtest::Role::Command, tavtest::LoginScript::Held());
    controller->Start(At(), 18000, "anna", "wrong", "home");
    ASSERT_TRUE(server->WaitFor([&] { return server->ReceivedWithId(1000002).size() == 1; }));
    ASSERT_TRUE(link_test::Eventually([&] { return controller->session().keepAliveWaits() > 0; }));
    server->ReleaseHeldLogins();
    ASSERT_TRUE(PumpUntil([&] { return !errors.empty(); }));
    controller->set_autoResolveIp(true);
    // The refusal is all there is: the session waits on its clock and queues nothing more.
    const auto waits = controller->session().keepAliveWaits();
    controller->session().WakeKeepAlive();
    ASSERT_TRUE(link_test::Eventually([&] { return controller->session().keepAliveWaits() > waits; }));
    EXPECT_EQ(controller->session().eventCount(), 0u);
    // A refused login tries no other address.
    for (int i = 0; i < 20; ++i) controller->Update(60, 0.0f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].first, EState::AuthenticationFailed);
    EXPECT_EQ(controller->connector().raceConnections(), 0u);
    EXPECT_FALSE(log.Contains("No addresses available"));
    EXPECT_FALSE(log.Contains("10.0.0.1 10.0.0.2"));
}

TEST_F(ControllerTest, AFailedRaceIsRetriedAfterTwoSecondsOfFrames) {
    const std::string a = Refused();
    const std::string b = Refused();
    StoreResolve("home", R"({"serial":"S1","license":"L1","localip":")" + a + R"(","remoteip":")" + b + R"("})");
    tavtest::LogCapture log;
    controller->Start("", 18000, "anna", "pw", "home");
    EXPECT_EQ(log.Count("Start with license id L1"), 1u);
    // The race over the two refused addresses ends with no address and arms the timer.
    ASSERT_TRUE(PumpUntil([&] { return controller->reconnectionEvent().enable(); }));
    EXPECT_EQ(controller->connector().raceConnections(), 0u); // taken: the candidates are closed
    controller->Update(60, 1.0f);
    EXPECT_EQ(log.Count("Start with license id L1"), 1u);
    controller->Update(60, 0.99f);
    EXPECT_EQ(log.Count("Start with license id L1"), 1u);
    controller->Update(60, 0.01f);
    EXPECT_EQ(log.Count("Start with license id L1"), 2u);
    EXPECT_FALSE(controller->reconnectionEvent().enable());
    // The new race fails again and arms the timer again.
    ASSERT_TRUE(PumpUntil([&] { return controller->reconnectionEvent().enable(); }));
    // The lookup found no cloud endpoint: one error, reported through the error callback.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].second.find("cloud endpoint"), std::string::npos) << errors[0].second;

    // A timer armed before a stop still expires once; with licence and serial reset it
    // asks for nothing.
    controller->Stop();
    ASSERT_TRUE(controller->reconnectionEvent().enable());
    const auto lookups = log.Count("GetDravioServerData");
    controller->Update(60, 2.0f);
    EXPECT_FALSE(controller->reconnectionEvent().enable());
    EXPECT_EQ(log.Count("No license id"), 1u);
    EXPECT_EQ(log.Count("Start with license id L1"), 2u);
    EXPECT_EQ(log.Count("GetDravioServerData"), lookups);
    EXPECT_EQ(controller->connector().raceConnections(), 0u);
    controller->Update(60, 2.0f);
    EXPECT_EQ(log.Count("No license id"), 1u);
}

TEST_F(ControllerTest, AWonRaceStartsTheSessionAtTheWinner) {
    const std::string other = Refused();
    StoreResolve("home", R"({"serial":"S1","license":"","localip":")" + other + R"(","remoteip":")" + At() + R"("})");
    // Without a licence the race is started by the cloud answer; start it by hand here.
    controller->Start("", 18000, "anna", "pw", "home");
    controller->connector().QueryTavConnectionAddressAsync("anna", "pw", 18000, {other, At()},
                                                           kpl::Ruvo::AddressFamily::InterNetwork, "");
    tavtest::LogCapture log;
    ASSERT_TRUE(PumpUntil([&] { return !infos.empty(); }));
    EXPECT_EQ(infos.front(), "Connection OK");
    EXPECT_TRUE(log.Contains("[onBestTavaddressInfo][" + At() + "]"));
    EXPECT_TRUE(log.Contains("Try to reach " + At()));
    EXPECT_EQ(controller->currentAddress(), At());
}

TEST_F(ControllerTest, TheParameterReadyNoticeAsksForTheNamedParameter) {
    controller->Start(At(), 18000, "anna", "pw", "home");
    ASSERT_TRUE(PumpUntil([&] { return controller->isReady() && !infos.empty(); }));
    auto notice = [&](const std::string& text,
                      kpl::EProtocolDataFrameScope scope = kpl::EProtocolDataFrameScope::Response) {
        kpl::Ruvo::Frame f;
        f.SetAsString(text);
        f.SetFrameScope(scope);
        f.SetParameterID(1010018);
        server->SendToMonitors(f);
    };
    // Notices that ask for nothing, two of them malformed (each one error), then two that
    // ask: the answers come in order, so the last request shows the others were read.
    notice(R"({"ready":"1","id":"0"})");
    notice(R"({"ready":"0","id":"701"})");
    notice(R"({"ready":"2","id":"702"})");
    notice(R"({"id":"703"})");
    notice(R"({"ready":"1"})");
    notice("no JSON at all");
    notice(R"(["ready","1","id","704"])");
    notice(R"({"ready":"yes","id":"705"})");
    notice(R"({"ready":"1","id":"-706"})");
    notice(R"({"ready":1,"id":707})", kpl::EProtocolDataFrameScope::Write);
    notice(R"({"ready":" 1 ","id":"708"})");
    ASSERT_TRUE(PumpUntil([&] { return !server->ReceivedWithId(708).empty(); }));
    for (std::uint32_t id = 701; id <= 706; ++id) EXPECT_TRUE(server->ReceivedWithId(id).empty()) << id;
    ASSERT_EQ(server->ReceivedWithId(707).size(), 1u);
    EXPECT_EQ(server->ReceivedWithId(707)[0].frame.scope(), kpl::EProtocolDataFrameScope::Read);
    EXPECT_EQ(server->ReceivedWithId(0).size(), 0u);
    // (The login's own notices, no digest and no cloud endpoint, are not counted.)
    std::vector<std::string> malformed;
    for (const auto& e : errors)
        if (e.second.find("Parameter ready") != std::string::npos) malformed.push_back(e.second);
    ASSERT_EQ(malformed.size(), 2u);
    EXPECT_NE(malformed[0].find("\"ready\" is no number"), std::string::npos) << malformed[0];
    EXPECT_NE(malformed[1].find("\"id\" is no number"), std::string::npos) << malformed[1];
}

// Frames no one can read are said in bounded lines and the stream stays in step: frames of
// type 14 (a type no version of the protocol defines, each with a payload of its own) and
// a text of length 0 (not even its closing zero); the notice sent after them is read.
TEST_F(ControllerTest, FramesOfNoKnownTypeAreSaidBoundedAndTheStreamStaysInStep) {
    kpl::BoundedLog::Shared().Reset();
    controller->Start(At(), 18000, "anna", "pw", "home");
    ASSERT_TRUE(PumpUntil([&] { return controller->isReady() && !infos.empty(); }));
    tavtest::LogCapture log;
    kpl::Ruvo::Frame unknown;
    unknown.SetAsData(std::vector<std::uint8_t>{1, 2, 3});
    unknown.SetTypeValue(std::uint8_t{14});
    unknown.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    unknown.SetParameterID(120);
    for (int i = 0; i < 20; ++i) server->SendToMonitors(unknown);
    kpl::Ruvo::Frame empty;
    empty.SetTypeValue(kpl::EValue::CharString);
    empty.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    empty.SetParameterID(121);
    server->SendToMonitors(empty);
    kpl::Ruvo::Frame notice;
    notice.SetAsString(R"({"ready":"1","id":"709"})");
    notice.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    notice.SetParameterID(1010018);
    server->SendToMonitors(notice);
    ASSERT_TRUE(PumpUntil([&] { return !server->ReceivedWithId(709).empty(); }));
    EXPECT_EQ(log.Count("The server sent parameter 120 a frame of type 14, which no version of the protocol defines: "
                        "no one reads it"),
              kpl::BoundedLog::kBurst);
    EXPECT_EQ(log.Count("The server sent parameter 121 a CharString of length 0, which carries no value"), 1u);
    kpl::BoundedLog::Shared().Reset();
}

// A server that takes every login and then drops the connection: the session reconnects
// again and again, and the lines each failure writes (the loss, the addresses there are
// to try instead) are said the first few times only.
TEST_F(ControllerTest, AServerThatDropsEveryConnectionIsSaidInBoundedLines) {
    kpl::BoundedLog::Shared().Reset();
    platform::FakeClock clock;
    NewController(&clock);
    tavtest::LogCapture log;
    controller->Start(At(), 18000, "anna", "pw", "home");
    constexpr std::size_t kDrops = 12;
    for (std::size_t drop = 0; drop < kDrops; ++drop) {
        SCOPED_TRACE(drop);
        // Wait for the reconnection (its wait runs on the session's clock).
        const std::uint64_t passes = controller->session().keepAlivePasses();
        bool loggedIn = false;
        for (int step = 0; step < 2000 && !loggedIn; ++step) {
            controller->Update(60, 0.0f);
            loggedIn = server->LoggedIn(tavtest::Role::Monitor) > 0 && controller->isReady();
            if (!loggedIn && step % 20 == 19) {
                clock.AdvanceMs(500);
                controller->session().WakeKeepAlive();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(loggedIn) << controller->session().keepAlivePasses() - passes << " keep-alive passes";
        const std::size_t before = errors.size();
        for (const auto& c : server->Connections())
            if (c.open) server->Close(c.id);
        ASSERT_TRUE(PumpUntil([&] { return errors.size() > before; }));
    }
    EXPECT_EQ(log.Count("No addresses available"), kpl::BoundedLog::kBurst);
    // The connection's own report of the loss too.
    EXPECT_EQ(log.Count("Socket was closed"), kpl::BoundedLog::kBurst);
    kpl::BoundedLog::Shared().Reset();
}

// The cloud lookup and the address race over loopback: a stub answers for the cloud.
class ControllerCloudTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        kpl::Ruvo::TcpClientTavConnector::set_allowPlainHttp(true);
        kpl::Ruvo::TcpClientTavConnector::set_cloudEndpoint(cloud.endpoint());
        controller->onDravioComCallback() +=
            [this](kpl::Ruvo::ITavClientController&, const Setting::LoginResolve& r) { stored.push_back(r.DATA()); };
    }
    void TearDown() override {
        kpl::Ruvo::TcpClientTavConnector::set_cloudEndpoint({});
        kpl::Ruvo::TcpClientTavConnector::set_allowPlainHttp(false);
        ControllerTest::TearDown();
    }
    static std::string Record(const std::string& serial, const std::string& license, const std::string& local,
                              const std::string& remote) {
        kpl::JsonWriter w;
        w.BeginObject()
            .Member("serial", serial)
            .Member("license", license)
            .Member("localip", local)
            .Member("remoteip", remote)
            .EndObject();
        return w.Take();
    }
    static std::string Answer(const std::string& local, const std::string& remote, const std::string& license) {
        kpl::JsonWriter w;
        w.BeginObject().Member("localip", local).Member("remoteip", remote).Member("license", license).EndObject();
        return w.Take();
    }
    // Without a licence: the lookup by the stored serial, its answer, the race over the
    // answer's addresses and the session at the winner. `bind` is the servers' loopback.
    void LookupByTheSerialReachesTheServer(tavtest::TestServer& target, const std::string& bind, bool v6) {
        auto refusedAt = [&] { return Refused(bind); };
        const std::string refused = refusedAt();
        const std::string winner = kpl::Ruvo::TcpClient::JoinHost(bind, target.port());
        controller->set_ipv6Probe([v6] { return v6; });
        // Two stored addresses and no licence: only the lookup by the serial goes out. The
        // stored serial is the server's own, so the login brings no second lookup.
        const std::string serial = tavtest::ServerOptions{}.serial;
        StoreResolve("home", Record(serial, "", refusedAt(), refusedAt()));
        cloud.Answer(Answer(refused, winner, ""));
        tavtest::LogCapture log;
        controller->Start("", 18000, "anna", "pw", "home");
        EXPECT_TRUE(log.Contains("No license id"));
        ASSERT_TRUE(cloud.WaitRequests(1));
        EXPECT_EQ(cloud.requests()[0].data, R"({"serial":")" + serial + R"("})");
        ASSERT_TRUE(PumpUntil([&] { return !infos.empty(); })) << (errors.empty() ? "" : errors.back().second);
        EXPECT_EQ(infos.front(), "Connection OK");
        EXPECT_EQ(controller->currentAddress(), winner);
        EXPECT_EQ(controller->isIpV6(), v6);
        EXPECT_EQ(controller->addressess(), (std::vector<std::string>{refused, winner}));
        EXPECT_TRUE(log.Contains("[onDravioServerData][," + refused + "," + winner + "]"));
        EXPECT_TRUE(log.Contains("[onBestTavaddressInfo][" + winner + "]"));
        // The answer is stored for the saved connection and reported once.
        const std::string expected = Record(serial, "", refused, winner);
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0], expected);
        ASSERT_TRUE(Setting::LoadLoginResolve("home"));
        EXPECT_EQ(Setting::LoadLoginResolve("home")->DATA(), expected);
        EXPECT_EQ(cloud.requests().size(), 1u);
    }

    link_test::CloudStub cloud;
    std::vector<std::string> stored;
};

TEST_F(ControllerCloudTest, ALookupByTheSerialLeadsThroughTheRaceToTheSession) {
    LookupByTheSerialReachesTheServer(*server, "127.0.0.1", false);
}

TEST_F(ControllerCloudTest, OverIPv6TheProbeChoosesTheFamilyAndTheRaceWinnerIsReachable) {
    tavtest::ServerOptions o;
    o.bindAddress = "::1";
    o.user = "anna";
    o.password = "pw";
    tavtest::TestServer v6(o);
    std::string error;
    if (!v6.Start(&error)) GTEST_SKIP() << "no IPv6 loopback on this machine: " << error;
    // Connecting directly: the probe's family is the session's. The serial's answer starts
    // a lookup, held at a stub of its own: Stop cancels it, and nothing of it arrives after.
    link_test::CloudStub direct;
    direct.HoldAll();
    kpl::Ruvo::TcpClientTavConnector::set_cloudEndpoint(direct.endpoint());
    controller->set_ipv6Probe([] { return true; });
    controller->Start("::1", v6.port(), "anna", "pw", "direct");
    ASSERT_TRUE(PumpUntil([&] { return !infos.empty() && !direct.requests().empty(); }))
        << (errors.empty() ? "" : errors.back().second);
    EXPECT_EQ(infos.front(), "Connection OK");
    EXPECT_TRUE(controller->isIpV6());
    controller->Stop();
    direct.Release();
    // Stop joined the lookup: its queue is empty and nothing is left to fill it.
    EXPECT_EQ(controller->connector().DequeueCloudEvent(), nullptr);
    controller->Update(60, 0.0f);
    for (const auto& e : errors) EXPECT_EQ(e.second.find("Cloud lookup"), std::string::npos) << e.second;
    EXPECT_TRUE(stored.empty());
    kpl::Ruvo::TcpClientTavConnector::set_cloudEndpoint(cloud.endpoint());
    infos.clear();
    // Through the lookup and the race: the winner "[::1]:port" is where the session goes.
    LookupByTheSerialReachesTheServer(v6, "::1", true);
}

TEST_F(ControllerCloudTest, AStoredLicenceWinsOverTheCloudsAndTheRecordIsRewritten) {
    const std::string refused = Refused();
    // The stored serial is the server's own, so the login brings no changed serial and
    // with it no second lookup whose answer could be stored before the checks below.
    const std::string serial = tavtest::ServerOptions{}.serial;
    StoreResolve("home", Record(serial, "LIC0000001", refused, At()));
    cloud.Answer(Answer(refused, At(), "OTHER"));
    tavtest::LogCapture log;
    controller->Start(At(), 18000, "anna", "pw", "home");
    // Lookup keyed by the licence and the race begin in the same call.
    EXPECT_TRUE(log.Contains("Start with license id LIC0000001"));
    EXPECT_GT(controller->connector().raceConnections(), 0u);
    ASSERT_TRUE(cloud.WaitRequests(1));
    EXPECT_EQ(cloud.requests()[0].data, R"({"serial":"LIC0000001"})");
    ASSERT_TRUE(PumpUntil([&] { return !infos.empty() && !stored.empty(); }));
    EXPECT_EQ(infos.front(), "Connection OK");
    // The answer's remote address is the host: it is listed twice.
    EXPECT_EQ(controller->addressess(), (std::vector<std::string>{refused, At(), At()}));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], Record(serial, "LIC0000001", refused, At()));
    EXPECT_EQ(cloud.requests().size(), 1u);
    EXPECT_EQ(Setting::LoadLoginResolve("home")->DATA(), stored[0]);
}

TEST_F(ControllerCloudTest, AnAnswerArrivingAfterTheLoginMovedToAnotherHostIsNotStoredForIt) {
    const std::string serial = tavtest::ServerOptions{}.serial;
    const std::string refused = Refused();
    const std::string winner = At();
    SaveLogin("", "anna");
    StoreResolve("home", Record(serial, "", refused, Refused()));
    cloud.HoldAll();
    cloud.Answer(Answer(refused, winner, ""));
    controller->Start("", 18000, "anna", "pw", "home");
    ASSERT_TRUE(cloud.WaitRequests(1));
    // while the lookup runs, the user points the saved connection at another server
    kpl::kplAccounts accounts;
    accounts.LoadStorage();
    kpl::kplAccount before;
    before.set_name("home");
    before.set_user("anna");
    before.set_password("pw");
    kpl::kplAccount after = before;
    after.set_host("new-server.lan");
    ASSERT_TRUE(accounts.ChangeStorage(before, after));
    ASSERT_FALSE(Setting::LoadLoginResolve("home"));
    tavtest::LogCapture log;
    cloud.Release();
    // the answer still serves this session (its old server and its old credentials)
    ASSERT_TRUE(PumpUntil([&] { return !infos.empty(); })) << (errors.empty() ? "" : errors.back().second);
    EXPECT_EQ(controller->currentAddress(), winner);
    EXPECT_TRUE(log.Contains("the lookup answer is not stored for it"));
    EXPECT_TRUE(stored.empty());
    EXPECT_FALSE(Setting::LoadLoginResolve("home"));
}

TEST_F(ControllerCloudTest, AFailedLookupIsReportedAndChangesNothing) {
    const std::string a = Refused();
    const std::string b = Refused();
    const std::string record = Record("S1", "", a, b);
    StoreResolve("home", record);
    cloud.Answer("down for maintenance", 503);
    controller->Start("", 18000, "anna", "pw", "home");
    ASSERT_TRUE(PumpUntil([&] { return !errors.empty(); }));
    EXPECT_NE(errors[0].second.find("503"), std::string::npos) << errors[0].second;
    EXPECT_TRUE(stored.empty());
    EXPECT_EQ(Setting::LoadLoginResolve("home")->DATA(), record);
    EXPECT_EQ(controller->addressess(), (std::vector<std::string>{a, b}));
    EXPECT_EQ(controller->connector().raceConnections(), 0u);
}

} // namespace
