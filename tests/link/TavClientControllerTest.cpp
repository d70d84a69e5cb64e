#include "link/TavClientController.h"

#include "core/storage/Setting.h"
#include "link/protocol/TavEvent.h"
#include "platform/EngineLog.h"
#include "tests/link/protocol/LinkTestSupport.h"
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using kpl::Stage::TavClientController;
using Setting = kpl::Storage::Data::Setting;
using EState = kpl::Ruvo::tcp_client::EState;

TEST(ControllerPump, EventsPerFrameFollowTheTargetRate) {
    const std::vector<std::pair<int, std::uint16_t>> rates = {{-1, 0}, {0, 0}, {15, 1}, {30, 2}, {59, 4}, {60, 5}, {120, 10}};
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
        EXPECT_EQ(TavClientController::PumpEvents(next, [&](const kpl::Ruvo::ITavEvent& e) { handled.push_back(&e); }, max),
                  perFrame) << rate;
        EXPECT_EQ(queue.size(), 10 - perFrame) << rate;
        ASSERT_EQ(handled.size(), perFrame);
        for (std::size_t i = 0; i < perFrame; ++i) EXPECT_EQ(handled[i], order[i]);
    }
    // An empty queue: nothing.
    EXPECT_EQ(TavClientController::PumpEvents([] { return kpl::Ruvo::ITavEventPtr(); },
                                              [](const kpl::Ruvo::ITavEvent&) { FAIL(); }, 5),
              0u);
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
        controller = std::make_unique<TavClientController>();
        controller->Init(nullptr);
        controller->onErrorCallback() += [this](kpl::Ruvo::ITavClientController&, EState s, const std::string& t) {
            errors.emplace_back(s, t);
        };
        controller->onInfoCallback() += [this](kpl::Ruvo::ITavClientController&, EState, const std::string& t) {
            infos.push_back(t);
        };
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
    static std::string Refused() {
        tavtest::TestServer s;
        s.Start();
        const std::string at = "127.0.0.1:" + std::to_string(s.port());
        s.Stop();
        return at;
    }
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
        {"local address equals the host", R"({"serial":"S1","license":"","localip":")" + host + R"(","remoteip":""})", true,
         "One Address only", true},
        {"resolving switched off", R"({"serial":"S1","license":"L1","localip":"10.0.0.1","remoteip":"10.0.0.2"})", false,
         "Specified Address only", true},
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
        platform::LogCapture log;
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

TEST_F(ControllerTest, AuthenticationFailedGivesOneErrorAndNoRace) {
    StoreResolve("home", R"({"serial":"S1","license":"L1","localip":"10.0.0.1","remoteip":"10.0.0.2"})");
    controller->set_autoResolveIp(false); // connect directly, although addresses are known
    platform::LogCapture log;
    controller->Start(At(), 18000, "anna", "wrong", "home");
    ASSERT_TRUE(PumpUntil([&] { return !errors.empty(); }));
    controller->set_autoResolveIp(true);
    // Let any further queued events through; a refused login tries no other address.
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
    platform::LogCapture log;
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
}

TEST_F(ControllerTest, AWonRaceStartsTheSessionAtTheWinner) {
    const std::string other = Refused();
    StoreResolve("home", R"({"serial":"S1","license":"","localip":")" + other + R"(","remoteip":")" + At() + R"("})");
    // Without a licence the race is started by the cloud answer; start it by hand here.
    controller->Start("", 18000, "anna", "pw", "home");
    controller->connector().QueryTavConnectionAddressAsync("anna", "pw", 18000, {other, At()},
                                                           kpl::Ruvo::AddressFamily::InterNetwork, "");
    platform::LogCapture log;
    ASSERT_TRUE(PumpUntil([&] { return !infos.empty(); }));
    EXPECT_EQ(infos.front(), "Connection OK");
    EXPECT_TRUE(log.Contains("[onBestTavaddressInfo][" + At() + "]"));
    EXPECT_TRUE(log.Contains("Try to reach " + At()));
    EXPECT_EQ(controller->currentAddress(), At());
}

} // namespace
