// The two-socket session against the test server on loopback. The keep-alive
// thread measures time on a FakeClock; the tests step it and wait until the thread
// has gone back to sleep, so nothing here sleeps for the session's periods.
#include "protocol/TcpClientTav.h"
#include "core/BoundedLog.h"

#include "platform/Crypto.h"
#include "protocol/Login.h"
#include "protocol/ProjectDatabaseFiles.h"
#include "protocol/TavEvent.h"
#include "tests/protocol/LinkTestSupport.h"
#include "tests/support/DownloadService.h"
#include "tests/support/TestServer.h"
#include "tests/support/testing/Bounded.h"
#include "tests/support/testing/LogCapture.h"
#include "tests/support/testing/RefusedAddress.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

using namespace link_test;
using kpl::Ruvo::ITavEvent;
using kpl::Ruvo::TcpClientTav;
using EState = kpl::Ruvo::tcp_client::EState;
using EClient = kpl::Ruvo::tcp_client::EType;
using EEvent = kpl::Ruvo::tav_event::EType;
using tavtest::Role;
using IDownloadState = kpl::Ruvo::tcp_client_tav::IDownloadConfiguration;

constexpr const char* kSerial = "TAV0000001";

std::int64_t Ms(std::chrono::system_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

bool IsCompleted(const ITavEvent& e, EState s) { return e.eventCompleted() && e.eventCompleted()->eState() == s; }

bool IsCompletedText(const ITavEvent& e, EState s, const std::string& text) {
    return IsCompleted(e, s) && kpl::Ruvo::tcp_client::InfoText(e.eventCompleted()->data()) == text;
}

class SessionTest : public TempDataDir {
protected:
    void SetUp() override {
        TempDataDir::SetUp();
        platform::SetDefaultClock(&clock);
    }
    void TearDown() override {
        if (session) session->Stop();
        session.reset();
        server.reset();
        platform::SetDefaultClock(nullptr);
        TempDataDir::TearDown();
    }

    tavtest::TestServer& Serve(tavtest::ServerOptions o = {}) {
        server = std::make_unique<tavtest::TestServer>(o);
        std::string error;
        EXPECT_TRUE(server->Start(&error)) << error;
        return *server;
    }

    TcpClientTav& Open(bool useRelations = true, const std::string& password = "password") {
        session = std::make_unique<TcpClientTav>(true, useRelations, &clock);
        events = std::make_unique<EventLog>(*session);
        session->Start("127.0.0.1", server->port(), "user", password);
        return *session;
    }

    // Waits until the monitor's login completed and the session is ready. After a
    // restart, `from` is the index of the first event of the new connections: the
    // monitor's receiving thread runs before its login is reported, so a session can
    // read as ready while that report (which ends the connecting mark) is still due.
    void WaitReady(std::size_t from = 0) {
        ASSERT_TRUE(events->WaitFor([](const ITavEvent& e) { return IsCompleted(e, EState::Opened); },
                                    std::chrono::seconds(30), from));
        ASSERT_TRUE(Eventually([&] { return session->isReady(); }));
    }

    // Lets the keep-alive thread settle: it has run its first pass and sleeps.
    void Settle() {
        ASSERT_TRUE(Eventually([&] { return session->keepAliveWaits() > 0; }));
    }

    // Moves the session's clock on and waits until the keep-alive thread measured it
    // (and ran any pass that was due) and sleeps again; then takes the queued events,
    // unless told not to.
    void Step(std::int64_t ms, bool take = true) {
        const auto before = session->keepAliveWaits();
        clock.AdvanceMs(ms);
        session->WakeKeepAlive();
        ASSERT_TRUE(Eventually([&] { return session->keepAliveWaits() > before; }));
        if (take) events->Drain();
    }

    // Steps in `step` ms until an event from index `from` on matches (at most `limit`
    // ms); the event or null.
    kpl::Ruvo::ITavEventPtr StepUntil(const std::function<bool(const ITavEvent&)>& match, std::int64_t step,
                                      std::int64_t limit, std::size_t from = 0) {
        std::size_t seen = from;
        for (std::int64_t t = 0; t <= limit; t += step) {
            events->Drain();
            for (; seen < events->events.size(); ++seen)
                if (match(*events->events[seen])) return events->events[seen];
            Step(step);
        }
        return nullptr;
    }

    std::int64_t NowMs() { return Ms(clock.WallNow()); }

    std::optional<tavtest::ConnectionInfo> LatestConnection(Role role) {
        std::optional<tavtest::ConnectionInfo> last;
        for (auto& c : server->Connections())
            if (c.role == role && c.open) last = c;
        return last;
    }

    platform::FakeClock clock;
    std::unique_ptr<tavtest::TestServer> server;
    std::unique_ptr<TcpClientTav> session;
    std::unique_ptr<EventLog> events;
};

Bytes FrameBytes(const kpl::Ruvo::IFrame& f) {
    auto b = f.bufferPtr();
    return {b.begin(), b.end()};
}

// --- login, relation, keep-alive, reconnection ---

TEST_F(SessionTest, BothLoginsAreFollowedByTheRelationFrame) {
    tavtest::ServerOptions o;
    o.firstUid = 4; // command 4, monitor 5
    Serve(o);
    Open();
    WaitReady();
    ASSERT_TRUE(server->WaitFor([&] {
        auto c = LatestConnection(Role::Command);
        return c && c->relatedMonitorUid != 0;
    }));
    const auto command = LatestConnection(Role::Command);
    const auto monitor = LatestConnection(Role::Monitor);
    ASSERT_TRUE(command && monitor);
    EXPECT_EQ(monitor->uid, 5u);
    EXPECT_EQ(command->relatedMonitorUid, 5u);
    Bytes expected =
        FrameBytes(*kpl::Ruvo::Login::BuildLoginFrame(kpl::ERuvoSystemParameters::Command, "user", "password"));
    const Bytes relation = {0x91, 0x30, 0x24, 0xF4, 0x05, 0x00, 0x00, 0x00, 0x74};
    expected.insert(expected.end(), relation.begin(), relation.end());
    EXPECT_EQ(server->RawReceived(command->id), expected);
    EXPECT_EQ(server->RawReceived(monitor->id),
              FrameBytes(*kpl::Ruvo::Login::BuildLoginFrame(kpl::ERuvoSystemParameters::Monitor, "user", "password")));
    EXPECT_EQ(session->state(), EState::Opened);
    EXPECT_EQ(session->user(), "user");
}

TEST_F(SessionTest, WithoutRelationsTheCommandConnectionSendsOnlyTheRequests) {
    Serve();
    tavtest::LogCapture log;
    Open(false);
    WaitReady();
    session->QueryServerName();
    ASSERT_TRUE(server->WaitFor([&] { return !server->ReceivedWithId(1010036).empty(); }));
    const auto command = LatestConnection(Role::Command);
    Bytes expected =
        FrameBytes(*kpl::Ruvo::Login::BuildLoginFrame(kpl::ERuvoSystemParameters::Command, "user", "password"));
    const Bytes name = FrameBytes(server->ReceivedWithId(1010036).back().frame);
    expected.insert(expected.end(), name.begin(), name.end());
    EXPECT_EQ(server->RawReceived(command->id), expected);
    // The start is logged without the password.
    EXPECT_TRUE(log.Contains("[InterNetwork][127.0.0.1][" + std::to_string(server->port()) + "][user]"));
    EXPECT_FALSE(log.Contains("password"));
}

TEST_F(SessionTest, SilenceBringsTheProbeThenTheTimeoutAndAReconnection) {
    Serve();
    Open();
    WaitReady();
    Settle();
    const std::int64_t opened = NowMs();
    server->SetFault({tavtest::Fault::Kind::Silence, Role::Monitor, 0});

    // Up to the heartbeat nothing is probed: a marker request sent afterwards is the
    // first frame after the relation.
    for (int i = 0; i < 6; ++i) Step(500); // 3000 ms: not past the heartbeat
    session->QueryServerName();
    ASSERT_TRUE(server->WaitFor([&] { return !server->ReceivedWithId(1010036).empty(); }));
    EXPECT_TRUE(server->ReceivedWithId(1010021).empty());

    // Past the heartbeat the time-stamp request goes out (checked once per heartbeat).
    for (int i = 0; i < 6 && server->ReceivedWithId(1010021).empty(); ++i) Step(500);
    ASSERT_TRUE(server->WaitFor([&] { return !server->ReceivedWithId(1010021).empty(); }, std::chrono::seconds(5)));
    const auto probe = server->ReceivedWithId(1010021).front().frame;
    EXPECT_EQ(probe.scope(), kpl::EProtocolDataFrameScope::Read);
    EXPECT_EQ(probe.typeValue(), kpl::EValue::UChar);

    // Past the timeout the session reports it ...
    auto timeout = StepUntil(
        [](const ITavEvent& e) {
            return e.eventError() && kpl::Ruvo::tcp_client::InfoText(e.eventError()->data()) == "Keep Alive Timeout";
        },
        500, 10000);
    ASSERT_TRUE(timeout);
    EXPECT_EQ(timeout->eventError()->eClientType(), EClient::Monitor);
    EXPECT_EQ(timeout->eventError()->eState(), EState::StreamError);
    const std::int64_t silence = Ms(timeout->dateTime()) - opened;
    EXPECT_GT(silence, 10000);
    EXPECT_LE(silence, 13000);

    // ... and reconnects.
    server->ClearFault();
    ASSERT_TRUE(StepUntil([](const ITavEvent& e) { return e.eType() == EEvent::Reconnect; }, 500, 5000));
    ASSERT_TRUE(events->WaitFor(
        [&](const ITavEvent& e) { return IsCompleted(e, EState::Opened) && Ms(e.dateTime()) > opened; }));
    EXPECT_TRUE(
        server->WaitFor([&] { return server->LoggedIn(Role::Monitor) == 1 && server->LoggedIn(Role::Command) == 1; }));
    EXPECT_TRUE(Eventually([&] { return session->isReady(); }));
}

TEST_F(SessionTest, AnsweredProbesKeepTheSessionAlive) {
    Serve();
    Open();
    WaitReady();
    Settle();
    auto answers = [&] {
        std::size_t n = 0;
        for (auto& e : events->events) n += e->eventFrame() && e->eventFrame()->frame()->parameterID() == 1010021;
        return n;
    };
    for (int i = 0; i < 40; ++i) {
        Step(500);
        // Each probe's answer arrives (and refreshes the last sign of life) before the
        // clock moves on.
        ASSERT_TRUE(Eventually([&] {
            events->Drain();
            return answers() == session->keepAliveProbes();
        }));
    }
    // 20 s without a frame of its own: a probe whenever the last answer is more than a
    // heartbeat old, and no timeout.
    EXPECT_GE(server->ReceivedWithId(1010021).size(), 3u);
    EXPECT_EQ(events->Count(EEvent::Error), 0u);
    EXPECT_EQ(events->Count(EEvent::Reconnect), 0u);
}

// The pace of new attempts after a refused login and after a refused connect.
TEST_F(SessionTest, FailedAttemptsAreRetriedAtTheirPace) {
    struct Case {
        const char* name;
        bool closedPort;
        EState state;
        std::int64_t pace;
    } cases[] = {
        {"wrong password", false, EState::AuthenticationFailed, 10000},
        {"closed port", true, EState::ConnectionError, 2500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Serve();
        const tavtest::RefusedAddress refusedPort; // bound, never listening
        ASSERT_TRUE(refusedPort.ok());
        const std::uint16_t port = c.closedPort ? refusedPort.port() : server->port();
        session = std::make_unique<TcpClientTav>(true, true, &clock);
        events = std::make_unique<EventLog>(*session);
        session->Start("127.0.0.1", port, "user", c.closedPort ? "password" : "wrong");
        Settle();
        auto refused = [&](const ITavEvent& e) { return IsCompleted(e, c.state); };
        ASSERT_TRUE(events->WaitFor(refused));
        auto first = StepUntil([](const ITavEvent& e) { return e.eType() == EEvent::Reconnect; }, 250, 3000);
        ASSERT_TRUE(first);
        // Wait for the refusal of the new attempt, then step to the next one.
        std::size_t after = 0;
        while (events->events[after] != first) ++after;
        ASSERT_TRUE(events->WaitFor(refused, std::chrono::seconds(10), after + 1));
        auto second = StepUntil(
            [&](const ITavEvent& e) { return e.eType() == EEvent::Reconnect && e.dateTime() > first->dateTime(); }, 250,
            c.pace + 1000);
        ASSERT_TRUE(second);
        EXPECT_EQ(Ms(second->dateTime()) - Ms(first->dateTime()), c.pace);
        if (!c.closedPort) {
            EXPECT_TRUE(server->WaitFor([&] { return server->Connections().size() >= 3; }));
        }
        session->Stop();
        session.reset();
        server.reset();
    }
}

// The server dropping the session a hundred times: each loss is met by a new login at
// once, with no wait of the session's clock (formerly the reconnection came at the next
// heartbeat pass, so the time from a loss to the new login depended on where in the
// heartbeat's period the loss fell); the last reconnection costs what the first did.
TEST_F(SessionTest, AHundredLossesEachGiveANewLoginAtOnceAndTheLastCostsWhatTheFirstDid) {
    Serve();
    Open();
    // Long periods: no probe or timeout pass falls inside a round.
    session->set_msKeepAliveHeartBeat(60000);
    session->set_msKeepAliveTimeout(120000);
    WaitReady();
    Settle();
    struct Round {
        std::int64_t clockMs = 0;   // on the session's clock, from the loss to the new login
        std::uint64_t passes = 0;   // keep-alive passes
        std::size_t reconnects = 0; // reconnect reports
        std::size_t logins = 0;     // completed reports
        std::size_t handlers = 0;   // handlers on the session's callbacks afterwards
    };
    auto handlers = [&] {
        return session->onCompletedCallback().Count() + session->onErrorCallback().Count() +
               session->onFrameCallback().Count() + session->onReconnectCallback().Count() +
               session->onDonwloadConfigurationCallback().Count() + session->onIPv6Callback().Count();
    };
    std::vector<Round> rounds;
    for (int round = 1; round <= 100; ++round) {
        SCOPED_TRACE(round);
        // The session has been open a while (longer than the reconnection pace).
        Step(TcpClientTav::kWaitReconnectMs + 500);
        const std::size_t from = events->events.size();
        const std::uint64_t passes = session->keepAlivePasses();
        const std::int64_t lost = NowMs();
        for (Role role : {Role::Monitor, Role::Command})
            if (const auto c = LatestConnection(role)) server->Close(c->id);
        ASSERT_TRUE(events->WaitFor([](const ITavEvent& e) { return IsCompleted(e, EState::Opened); },
                                    std::chrono::seconds(20), from));
        ASSERT_TRUE(Eventually([&] { return session->isReady(); }));
        ASSERT_TRUE(server->WaitFor(
            [&] { return server->LoggedIn(Role::Monitor) == 1 && server->LoggedIn(Role::Command) == 1; }));
        events->Drain();
        Round r;
        r.clockMs = NowMs() - lost;
        r.passes = session->keepAlivePasses() - passes;
        for (std::size_t i = from; i < events->events.size(); ++i) {
            r.reconnects += events->events[i]->eType() == EEvent::Reconnect;
            r.logins += events->events[i]->eType() == EEvent::Completed;
        }
        r.handlers = handlers();
        rounds.push_back(r);
    }
    const Round& first = rounds.front();
    const Round& last = rounds.back();
    EXPECT_EQ(first.clockMs, 0);
    EXPECT_LE(last.clockMs, first.clockMs + first.clockMs / 10);
    EXPECT_EQ(first.passes, 1u);
    EXPECT_EQ(last.passes, first.passes);
    EXPECT_EQ(first.reconnects, 1u);
    EXPECT_EQ(last.reconnects, first.reconnects);
    EXPECT_EQ(first.logins, 1u);
    EXPECT_EQ(last.logins, first.logins);
    EXPECT_EQ(last.handlers, first.handlers);
}

// A server that drops every session right after its login is not hammered: the new
// attempt waits for the keep-alive thread's next pass.
TEST_F(SessionTest, ALossRightAfterTheLoginIsNotReopenedAtOnce) {
    Serve();
    const std::int64_t started = NowMs();
    Open();
    session->set_msKeepAliveHeartBeat(60000);
    session->set_msKeepAliveTimeout(120000);
    WaitReady();
    Settle();
    const std::size_t from = events->events.size();
    for (Role role : {Role::Monitor, Role::Command})
        if (const auto c = LatestConnection(role)) server->Close(c->id);
    ASSERT_TRUE(
        events->WaitFor([](const ITavEvent& e) { return e.eType() == EEvent::Error; }, std::chrono::seconds(20), from));
    auto reconnect = StepUntil([](const ITavEvent& e) { return e.eType() == EEvent::Reconnect; }, 250,
                               TcpClientTav::kWaitReconnectMs + 1000, from);
    ASSERT_TRUE(reconnect);
    EXPECT_GE(Ms(reconnect->dateTime()) - started, TcpClientTav::kWaitConnectingMs);
}

TEST_F(SessionTest, TheConnectWatchdogCountsFromTheLatestConnect) {
    Serve();
    tavtest::LoginScript silent;
    silent.noAnswer = true;
    server->ScriptLogin(Role::Command, silent, 3);
    Open();
    Settle();
    // The clock moves only once the first login is at the server.
    ASSERT_TRUE(server->WaitFor([&] { return server->ReceivedWithId(1000002).size() == 1; }));
    const std::int64_t started = NowMs();
    auto reachable = [](const ITavEvent& e) {
        return IsCompletedText(e, EState::CanNotReachTheHost, "Keep Alive Reconnect");
    };
    // A connect that gets no answer is abandoned after more than 5000 ms.
    auto first = StepUntil(reachable, 500, 8000);
    ASSERT_TRUE(first);
    EXPECT_GT(Ms(first->dateTime()) - started, 5000);
    EXPECT_LE(Ms(first->dateTime()) - started, 7000);
    ASSERT_TRUE(server->WaitFor([&] { return server->ReceivedWithId(1000002).size() == 2; }));

    // The second attempt is cut by the server after 2 s; the one that follows starts
    // late and still gets its full time.
    Step(2000);
    // The connection of the second login (the server records a login before it knows the
    // connection's role, so the connection is taken from the login itself).
    const auto logins = server->ReceivedWithId(1000002);
    ASSERT_EQ(logins.size(), 2u);
    server->Close(logins[1].connection);
    ASSERT_TRUE(events->WaitFor([](const ITavEvent& e) { return IsCompleted(e, EState::ConnectionError); }));
    auto reconnect = StepUntil([](const ITavEvent& e) { return e.eType() == EEvent::Reconnect; }, 500, 4000);
    ASSERT_TRUE(reconnect);
    ASSERT_TRUE(server->WaitFor([&] { return server->ReceivedWithId(1000002).size() == 3; }));
    auto second =
        StepUntil([&](const ITavEvent& e) { return reachable(e) && e.dateTime() > first->dateTime(); }, 500, 9000);
    ASSERT_TRUE(second);
    EXPECT_GT(Ms(second->dateTime()) - Ms(reconnect->dateTime()), 5000);
}

std::size_t ThreadCount() {
    std::size_t n = 0;
    for ([[maybe_unused]] auto& entry : fs::directory_iterator("/proc/self/task")) ++n;
    return n;
}

TEST_F(SessionTest, StopLeavesNoThreadAndAnEmptyQueue) {
    Serve();
    const std::size_t baseline = ThreadCount();
    Open();
    WaitReady();
    server->SendToMonitors([] {
        kpl::Ruvo::Frame f;
        f.SetAsUInt(7);
        f.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        f.SetParameterID(1234);
        return f;
    }());
    ASSERT_TRUE(Eventually([&] { return session->eventCount() > 0; }));
    EXPECT_GT(ThreadCount(), baseline);
    session->Stop();
    EXPECT_EQ(ThreadCount(), baseline);
    EXPECT_FALSE(session->keepAliveRunning());
    EXPECT_EQ(session->eventCount(), 0u);
    EXPECT_FALSE(session->DequeueEvent());
    EXPECT_EQ(session->state(), EState::Closed);
    EXPECT_EQ(session->commandClient().state(), EState::Closed);
    EXPECT_EQ(session->monitorClient().state(), EState::Closed);
    EXPECT_TRUE(server->WaitFor([&] { return server->OpenConnections(Role::Unknown) == 0; }));
    // A request after Stop is dropped with a log line.
    tavtest::LogCapture log;
    session->QueryServerName();
    EXPECT_TRUE(log.Contains("Client is not connected"));
    // Start may be called again: its own login completes.
    const std::size_t restarted = events->events.size();
    session->Start("127.0.0.1", server->port(), "user", "password");
    WaitReady(restarted);
}

TEST_F(SessionTest, PauseEndsTheConnectionsOnceAndResumeReopensThem) {
    Serve();
    Open();
    WaitReady();
    session->Pause();
    EXPECT_TRUE(session->isPause());
    EXPECT_FALSE(session->keepAliveRunning());
    EXPECT_FALSE(session->isReady());
    session->Pause();
    EXPECT_TRUE(server->WaitFor([&] { return server->OpenConnections(Role::Unknown) == 0; }));
    EXPECT_EQ(server->ReceivedWithId(1000002).size(), 1u);
    session->Resume();
    EXPECT_FALSE(session->isPause());
    EXPECT_TRUE(session->keepAliveRunning());
    EXPECT_TRUE(Eventually([&] { return session->isReady(); }));
    EXPECT_EQ(server->ReceivedWithId(1000002).size(), 2u);
    session->Resume(); // not paused: nothing
    EXPECT_EQ(server->ReceivedWithId(1000002).size(), 2u);
}

TEST_F(SessionTest, ASessionWithoutQueueHasNoEvents) {
    Serve();
    TcpClientTav plain(false, true, &clock);
    EXPECT_FALSE(plain.useQueueEvents());
    std::atomic<int> completed{0};
    plain.onCompletedCallback() += [&](TcpClientTav&, EState s, const kpl::Ruvo::tcp_client::Info&) {
        if (s == EState::Opened) ++completed;
    };
    plain.Start("127.0.0.1", server->port(), "user", "password");
    ASSERT_TRUE(Eventually([&] { return completed.load() == 1 && plain.isReady(); }));
    EXPECT_FALSE(plain.DequeueEvent());
    EXPECT_FALSE(plain.PeekEvent());
    plain.DeleteAllEvents();
    plain.Stop();
}

// A handler may stop or pause the session that raised it, whichever of the session's
// threads it runs on: the keep-alive thread carries the stop out and ends. Each case
// would deadlock if the handler waited for the thread it runs on.
TEST_F(SessionTest, AHandlerMayStopOrPauseTheSession) {
    using namespace std::chrono_literals;
    // Waits for the stop (or pause) the handler asked for, then uses the session again.
    // Where the events of the connections a case restarted begin: the next case waits
    // for their login, not an earlier one (a monitor closed before its login was
    // reported would leave the keep-alive thread seeing a connect under way).
    std::size_t restarted = 0;
    auto check = [&](const char* name, bool pause) {
        SCOPED_TRACE(name);
        const std::string what = std::string("the stop a handler asked for (") + name + ")";
        tavtest::FinishesWithin([&] { Eventually([&] { return !session->keepAliveRunning(); }, 60s); }, 30s,
                                what.c_str());
        EXPECT_TRUE(server->WaitFor([&] { return server->OpenConnections(Role::Unknown) == 0; }));
        server->ClearFault(); // only now: an answer let through earlier could reach the stopped receive
        EXPECT_EQ(session->state(), EState::Closed);
        EXPECT_EQ(session->isPause(), pause);
        if (!pause) {
            EXPECT_EQ(session->eventCount(), 0u);
        }
        // Nothing runs any more: the owner's calls return, and the session opens again.
        tavtest::FinishesWithin(
            [&] {
                if (pause) {
                    session->Resume();
                } else {
                    session->Start("127.0.0.1", server->port(), "user", "password");
                }
            },
            10s, "the owner's call after a handler's stop");
        ASSERT_TRUE(Eventually([&] { return session->isReady(); }));
        tavtest::FinishesWithin([&] { session->Stop(); }, 10s, "Stop");
        // The next case steps the clock once its connections fail: the new keep-alive
        // thread must have run its first pass by then (a first pass that sees the
        // failure before its reconnect mark waits out its start period instead).
        const auto waits = session->keepAliveWaits();
        events->Drain();
        restarted = events->events.size();
        session->Start("127.0.0.1", server->port(), "user", "password");
        ASSERT_TRUE(Eventually([&] { return session->keepAliveWaits() > waits; }));
    };
    Serve();
    session = std::make_unique<TcpClientTav>(true, true, &clock);
    events = std::make_unique<EventLog>(*session);
    // Which case the handlers serve; the handlers share it, as they outlive the test's body
    // (the tear-down's stop may still raise them).
    auto mode = std::make_shared<std::atomic<int>>(0);
    session->onErrorCallback() += [mode](TcpClientTav& s, EClient, EState, const kpl::Ruvo::tcp_client::Info& info) {
        const std::string text = kpl::Ruvo::tcp_client::InfoText(info);
        // 1: the receiving thread reports the server's close; 2: the same report comes
        // while the keep-alive thread stops the connections to reconnect.
        if ((*mode == 1 || *mode == 2) && text == "Socket was closed") s.Stop();
    };
    session->onReconnectCallback() += [mode](TcpClientTav& s) {
        if (*mode == 3) s.Pause(); // on the keep-alive thread
    };

    // 1. The server closes the monitor connection.
    session->Start("127.0.0.1", server->port(), "user", "password");
    WaitReady();
    Settle();
    *mode = 1;
    server->Close(LatestConnection(Role::Monitor)->id);
    check("stop from the receiving thread", false);

    // 2. The server falls silent; the keep-alive gives up and, while it stops the
    // connections, the blocked receive reports the close. A frame taken first shows the
    // receiving thread runs (one that had not started yet would end without a report).
    *mode = 0;
    WaitReady(restarted);
    Settle();
    const std::size_t taken = events->events.size();
    server->SendToMonitors([] {
        kpl::Ruvo::Frame f;
        f.SetAsUInt(1);
        f.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        f.SetParameterID(1234);
        return f;
    }());
    ASSERT_TRUE(
        events->WaitFor([](const ITavEvent& e) { return e.eventFrame() != nullptr; }, std::chrono::seconds(30), taken));
    server->SetFault({tavtest::Fault::Kind::Silence, Role::Monitor, 0});
    ASSERT_TRUE(StepUntil(
        [](const ITavEvent& e) {
            return e.eventError() && kpl::Ruvo::tcp_client::InfoText(e.eventError()->data()) == "Keep Alive Timeout";
        },
        500, 20000)); // the timeout, a heartbeat and the first pass's lag
    *mode = 2;
    clock.AdvanceMs(TcpClientTav::kWaitConnectingMs);
    session->WakeKeepAlive();
    check("stop while the keep-alive thread reconnects", false);

    // 3. A reconnection after the server closed the monitor; its handler pauses.
    *mode = 0;
    WaitReady(restarted);
    Settle();
    *mode = 3;
    const std::size_t before = events->events.size();
    server->Close(LatestConnection(Role::Monitor)->id);
    ASSERT_TRUE(events->WaitFor([](const ITavEvent& e) { return e.eventError() != nullptr; }, std::chrono::seconds(30),
                                before));
    clock.AdvanceMs(TcpClientTav::kDefaultHeartBeatMs);
    session->WakeKeepAlive();
    check("pause from the keep-alive thread", true);
    *mode = 0;
}

// A monitor login the server never answers, after an accepted command login: the
// connect watchdog does not see it (a connection is open), the keep-alive timeout does.
TEST_F(SessionTest, AMonitorLoginThatIsNeverAnsweredIsAFailedConnection) {
    Serve();
    server->ScriptLogin(Role::Monitor, tavtest::LoginScript::NoAnswer());
    Open();
    Settle();
    ASSERT_TRUE(server->WaitFor([&] { return server->ReceivedWithId(1000001).size() == 1; }));
    ASSERT_TRUE(session->commandClient().state() == EState::Opened);
    const std::int64_t sent = NowMs();
    auto failed = StepUntil(
        [](const ITavEvent& e) { return IsCompletedText(e, EState::ConnectionError, "Monitor login not answered"); },
        500, 15000);
    ASSERT_TRUE(failed);
    auto reconnect = StepUntil(
        [&](const ITavEvent& e) { return e.eType() == EEvent::Reconnect && e.dateTime() >= failed->dateTime(); }, 500,
        5000);
    ASSERT_TRUE(reconnect);
    const std::int64_t waited = Ms(reconnect->dateTime()) - sent;
    EXPECT_GT(waited, static_cast<std::int64_t>(TcpClientTav::kDefaultTimeoutMs));
    EXPECT_LE(waited, static_cast<std::int64_t>(TcpClientTav::kDefaultTimeoutMs) + TcpClientTav::kWaitReconnectMs);
    // The server answers the next attempt: the session logs in fully.
    ASSERT_TRUE(events->WaitFor(
        [&](const ITavEvent& e) { return IsCompleted(e, EState::Opened) && e.dateTime() >= reconnect->dateTime(); }));
    ASSERT_TRUE(Eventually([&] { return session->isReady(); }));
    EXPECT_TRUE(
        server->WaitFor([&] { return server->LoggedIn(Role::Monitor) == 1 && server->LoggedIn(Role::Command) == 1; }));
    EXPECT_EQ(session->state(), EState::Opened);
}

// Past its cap the queue takes nothing more: one log line, the connection dropped as a
// stream error, and what it received goes with it (the frames are freed before the owner
// takes anything). The session stays down, reading StreamError, until the owner has
// taken the report of why; then it reconnects at once, from a queue of reports only.
TEST_F(SessionTest, AFullEventQueueDropsTheConnectionAndWhatItReceived) {
    Serve();
    Open();
    WaitReady();
    Settle();
    session->set_maxQueuedEvents(8);
    std::mutex framesAccess;
    std::vector<std::weak_ptr<const kpl::Ruvo::IFrame>> frames;
    const auto recording = session->onFrameCallback() += [&](TcpClientTav&, const kpl::Ruvo::IFramePtr& f) {
        std::lock_guard l(framesAccess);
        frames.push_back(f);
    };
    tavtest::LogCapture log;
    for (std::uint32_t i = 0; i < 20; ++i) {
        kpl::Ruvo::Frame f;
        f.SetAsUInt(i);
        f.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        f.SetParameterID(1234);
        server->SendToMonitors(f);
    }
    ASSERT_TRUE(server->WaitFor([&] { return server->OpenConnections(Role::Unknown) == 0; }));
    EXPECT_FALSE(session->isReady());
    EXPECT_EQ(log.Count("Event queue full"), 1u);
    const auto logins = server->ReceivedWithId(1000002).size();
    for (int i = 0; i < 3; ++i) Step(TcpClientTav::kWaitReconnectMs, false);
    EXPECT_EQ(server->ReceivedWithId(1000002).size(), logins); // not before the owner has heard why
    EXPECT_EQ(session->state(), EState::StreamError);
    {
        std::lock_guard l(framesAccess);
        EXPECT_GE(frames.size(), 8u);
        for (const auto& f : frames) EXPECT_TRUE(f.expired());
    }
    session->onFrameCallback() -= recording; // no connection runs to call it now

    // Only reports are left: first why the connection went.
    const std::size_t from = events->events.size();
    auto report = session->DequeueEvent();
    ASSERT_TRUE(report);
    const auto* error = report->eventError();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->eState(), EState::StreamError);
    EXPECT_EQ(kpl::Ruvo::tcp_client::InfoText(error->data()), "Event queue full");
    EXPECT_EQ(session->state(), EState::StreamError); // while the owner handles it
    events->Drain();
    for (std::size_t i = from; i < events->events.size(); ++i)
        EXPECT_FALSE(events->events[i]->eventFrame()) << events->events[i]->ToString();

    // The owner came back for more: the session reconnects without waiting its pace.
    ASSERT_TRUE(server->WaitFor([&] { return server->ReceivedWithId(1000002).size() == logins + 1; }));
    ASSERT_TRUE(events->WaitFor([](const ITavEvent& e) { return IsCompleted(e, EState::Opened); },
                                std::chrono::seconds(30), from));
    EXPECT_TRUE(Eventually([&] { return session->isReady(); }));
    EXPECT_EQ(log.Count("Event queue full"), 1u);
    // The new connection's frames are queued again.
    kpl::Ruvo::Frame after;
    after.SetAsUInt(99);
    after.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    after.SetParameterID(1234);
    server->SendToMonitors(after);
    EXPECT_TRUE(events->WaitFor(
        [](const ITavEvent& e) { return e.eventFrame() && e.eventFrame()->frame()->GetAsUInt() == 99; }));
}

// The frames a connection received go with it when it ends (a reconnection or a
// pause); the reports stay, and DeleteUnusefulEvents leaves the frames of an open
// connection alone.
TEST_F(SessionTest, QueuedFramesGoWithTheConnectionsTheyCameFrom) {
    Serve();
    Open();
    WaitReady();
    Settle();
    // Sends a frame and waits until it is queued.
    auto send = [&](std::uint32_t v) {
        const std::size_t before = session->eventCount();
        kpl::Ruvo::Frame f;
        f.SetAsUInt(v);
        f.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        f.SetParameterID(1234);
        server->SendToMonitors(f);
        ASSERT_TRUE(Eventually([&] { return session->eventCount() > before; }));
    };
    send(1);
    session->DeleteUnusefulEvents();
    EXPECT_EQ(session->eventCount(), 1u); // its connection is open

    for (const bool pause : {false, true}) {
        SCOPED_TRACE(pause ? "pause" : "reconnection");
        send(2);
        if (pause) {
            session->Pause();
        } else {
            const std::size_t queued = session->eventCount();
            const auto connection = LatestConnection(Role::Monitor);
            ASSERT_TRUE(connection);
            server->Close(connection->id);
            // The loss is queued (after its reconnection mark), then the reconnection
            // stops the old connections.
            ASSERT_TRUE(Eventually([&] { return session->eventCount() > queued; }));
            Step(TcpClientTav::kWaitReconnectMs, false);
        }
        const std::size_t from = events->events.size();
        events->Drain();
        for (std::size_t i = from; i < events->events.size(); ++i)
            EXPECT_FALSE(events->events[i]->eventFrame()) << events->events[i]->ToString();
        if (!pause) {
            ASSERT_GT(events->events.size(), from);
            EXPECT_TRUE(events->events[from]->eventError()); // why it went
        } else {
            session->Resume();
        }
        WaitReady(from);
    }
}

// --- download ---

class SessionDownloadTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        Serve();
        service = std::make_unique<tavtest::DownloadService>(*server);
        Open();
        // Every report as the session raised it (the queue may keep progress as one).
        session->onDonwloadConfigurationCallback() += [this](TcpClientTav&, const IDownloadState& d) {
            std::lock_guard l(m_reportAccess);
            m_reports.push_back(d.Clone());
            m_reported.notify_all();
        };
        WaitReady();
    }
    // Waits until the session has raised a report of the end of a download; the
    // reports raised so far.
    std::vector<std::shared_ptr<const IDownloadState>> RaisedUntilTheEnd() {
        std::unique_lock l(m_reportAccess);
        m_reported.wait_for(l, std::chrono::seconds(30), [&] {
            return std::any_of(m_reports.begin(), m_reports.end(), [](const auto& r) { return r->isEnd(); });
        });
        return m_reports;
    }
    void TearDown() override {
        service.reset();
        SessionTest::TearDown();
    }
    std::string Temp() { return kpl::Ruvo::ProjectDatabaseFiles::TempFile(kSerial)->string(); }

    // Runs one download and returns the states its events carried, the outcome last.
    std::vector<kpl::Ruvo::ITavEventPtr> Download(const std::string& md5 = "",
                                                  std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
        const std::size_t from = events->events.size();
        session->QueryDownloadConfiguration(Temp(), md5);
        EXPECT_TRUE(events->WaitFor(
            [](const ITavEvent& e) {
                return e.eventDownloadConfiguration() && e.eventDownloadConfiguration()->downloadData().isEnd();
            },
            timeout, from));
        std::vector<kpl::Ruvo::ITavEventPtr> out;
        for (std::size_t i = from; i < events->events.size(); ++i)
            if (events->events[i]->eventDownloadConfiguration()) out.push_back(events->events[i]);
        return out;
    }
    static const kpl::Ruvo::tcp_client_tav::IDownloadConfiguration& State(const kpl::Ruvo::ITavEventPtr& e) {
        return e->eventDownloadConfiguration()->downloadData();
    }

    std::unique_ptr<tavtest::DownloadService> service;

private:
    std::mutex m_reportAccess;
    std::condition_variable m_reported;
    std::vector<std::shared_ptr<const IDownloadState>> m_reports;
};

TEST_F(SessionDownloadTest, ATenByteDatabaseInThreePiecesGivesItsProgressAndTheFile) {
    const Bytes data = Pattern(10, 3);
    service->SetScript({data, {4, 4, 2}, 0});
    auto queued = Download("OLDMD5");
    EXPECT_EQ(service->lastClientMd5(), "OLDMD5");
    const auto reports = RaisedUntilTheEnd();
    ASSERT_EQ(reports.size(), 6u); // digest, size, three pieces, end
    EXPECT_EQ(reports[0]->errorInfo(), "Save Server MD5");
    const float progress[] = {0.0f, 0.4f, 0.8f, 1.0f, 1.0f};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(reports[i + 1]->percentage(), progress[i]) << i;
    const auto& end = State(queued.back());
    EXPECT_EQ(end.error(), kpl::EError::NoError);
    EXPECT_EQ(end.endCode(), 0);
    EXPECT_EQ(end.clientMd5File(), platform::ToHexLower(platform::Md5(data.data(), data.size())));
    EXPECT_EQ(ReadBytes(Temp()), data);
    ASSERT_TRUE(kpl::Ruvo::ProjectDatabaseFiles::ReplaceDatabase(end, kSerial));
    EXPECT_EQ(ReadBytes(dir / "TAV0000001.ruvo"), data);
    // The event's text shows the state.
    const kpl::Ruvo::TavEventDownloadConfiguration event(*reports[3]);
    EXPECT_NE(event.ToString().find("[DownloadConfiguration][false][NoError][Donwload Data][10][8][0.8]["),
              std::string::npos)
        << event.ToString();
}

// While the owner takes no events, the progress of a download waits in the queue as one
// event, the latest; the end is queued after it. Every report is still raised.
TEST_F(SessionDownloadTest, ProgressWaitingInTheQueueIsKeptAsOne) {
    const Bytes data = Pattern(400, 8);
    service->SetScript({data, {4}, 0});
    const std::size_t from = events->events.size();
    session->QueryDownloadConfiguration(Temp(), "");
    EXPECT_EQ(RaisedUntilTheEnd().size(), 103u); // digest, size, 100 pieces, end
    events->Drain();
    ASSERT_EQ(events->events.size() - from, 2u);
    const auto& progress = State(events->events[from]);
    EXPECT_FALSE(progress.isEnd());
    EXPECT_EQ(progress.receivedBytes(), data.size());
    const auto& end = State(events->events[from + 1]);
    EXPECT_TRUE(end.isEnd());
    EXPECT_EQ(end.error(), kpl::EError::NoError) << end.errorInfo();

    // Two downloads in a row: the end of the first is never merged into the second.
    session->QueryDownloadConfiguration(Temp(), "");
    ASSERT_TRUE(events->WaitFor(
        [](const ITavEvent& e) {
            return e.eventDownloadConfiguration() && e.eventDownloadConfiguration()->downloadData().isEnd();
        },
        std::chrono::seconds(30), from + 2));
    std::size_t ends = 0;
    for (std::size_t i = from; i < events->events.size(); ++i)
        ends += events->events[i]->eventDownloadConfiguration() && State(events->events[i]).isEnd();
    EXPECT_EQ(ends, 2u);
}

TEST_F(SessionDownloadTest, EachEndCodeGivesItsTextAndState) {
    struct Case {
        std::uint8_t code;
        kpl::EError error;
        const char* text;
    } cases[] = {
        {1, kpl::EError::NoError, "Database is synced, no need to update it"},
        {2, kpl::EError::Failed, "No resources available in the server to send configuration file"},
        {3, kpl::EError::Failed, "Error reading the server configuration file"},
        {4, kpl::EError::Failed, "Can not finish download because server is shutdown"},
        {17, kpl::EError::Failed, "Unknown download end code 17"},
    };
    const Bytes stored = Pattern(50, 9);
    WriteBytes(dir / "TAV0000001.ruvo", stored);
    for (const auto& c : cases) {
        tavtest::DownloadScript s;
        s.data = Pattern(10);
        s.sendData = false;
        s.endCode = c.code;
        service->SetScript(s);
        auto reports = Download();
        ASSERT_FALSE(reports.empty());
        const auto& end = State(reports.back());
        EXPECT_EQ(end.error(), c.error) << int(c.code);
        EXPECT_EQ(end.errorInfo(), c.text) << int(c.code);
        EXPECT_FALSE(kpl::Ruvo::ProjectDatabaseFiles::ReplaceDatabase(end, kSerial)) << int(c.code);
        EXPECT_EQ(ReadBytes(dir / "TAV0000001.ruvo"), stored) << int(c.code);
    }
    // A wrong digest from the server fails the download as well.
    tavtest::DownloadScript bad;
    bad.data = Pattern(10);
    bad.md5 = std::string(32, 'a');
    service->SetScript(bad);
    auto reports = Download();
    EXPECT_EQ(State(reports.back()).errorInfo(), "Md5 do not match, you must download database again");
    EXPECT_FALSE(kpl::Ruvo::ProjectDatabaseFiles::ReplaceDatabase(State(reports.back()), kSerial));
    EXPECT_EQ(ReadBytes(dir / "TAV0000001.ruvo"), stored);
}

TEST_F(SessionDownloadTest, ACutAtHalfLeavesTheStoredDatabaseAndTheNextDownloadWorks) {
    const Bytes stored = Pattern(64, 4);
    WriteBytes(dir / "TAV0000001.ruvo", stored);
    const Bytes data = Pattern(1000, 5);
    tavtest::DownloadScript s;
    s.data = data;
    s.pieces = {100};
    s.cutAfterBytes = 500;
    service->SetScript(s);
    session->QueryDownloadConfiguration(Temp(), "");
    ASSERT_TRUE(events->WaitFor(
        [](const ITavEvent& e) { return e.eventError() && e.eventError()->eClientType() == EClient::Monitor; }));
    std::uint64_t received = 0;
    for (auto& e : events->events)
        if (e->eventDownloadConfiguration()) {
            EXPECT_FALSE(State(e).isEnd());
            received = State(e).receivedBytes();
        }
    EXPECT_LE(received, 500u);
    EXPECT_EQ(ReadBytes(dir / "TAV0000001.ruvo"), stored);

    // The session reconnects with a fresh download state; the unfinished file is gone
    // with the old one; a new download succeeds.
    Settle();
    ASSERT_TRUE(StepUntil([](const ITavEvent& e) { return e.eType() == EEvent::Reconnect; }, 500, 5000));
    EXPECT_FALSE(fs::exists(Temp()));
    ASSERT_TRUE(Eventually([&] { return session->isReady(); }));
    s.cutAfterBytes.reset();
    service->SetScript(s);
    auto reports = Download();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(State(reports.back()).error(), kpl::EError::NoError);
    ASSERT_TRUE(kpl::Ruvo::ProjectDatabaseFiles::ReplaceDatabase(State(reports.back()), kSerial));
    EXPECT_EQ(ReadBytes(dir / "TAV0000001.ruvo"), data);
}

// A download that fails removes what it wrote; a size no project could have is refused
// before anything is written. Once refused, the session reads no more of it, however much
// the server goes on sending: its connections end at once and the next open at the
// keep-alive's pace, where values flow again.
TEST_F(SessionDownloadTest, ARefusedDownloadEndsItsConnectionsWhileTheServerStillSends) {
    using DownloadState = kpl::Ruvo::tcp_client_tav::DownloadConfiguration;
    const struct {
        const char* what;
        std::optional<std::uint64_t> announced;
        std::string failure;
        std::uint64_t received;
    } cases[] = {
        {"more than announced", 1000, DownloadState::TextTooLong(1000), 1000},
        {"a size no project has", 0xFFFFFFFFull, DownloadState::TextTooLarge(0xFFFFFFFFull), 0},
    };
    // Far more than the sockets between the two ends can hold.
    const Bytes served = Pattern(48 << 20, 3);
    std::uint32_t marker = 700;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tavtest::LogCapture log;
        kpl::BoundedLog::Shared().Reset(); // a failed download is said afresh
        tavtest::DownloadScript s;
        s.data = served;
        s.pieces = {500, 500, 64 * 1024};
        s.announcedSize = c.announced;
        service->SetScript(s);
        const auto monitor = LatestConnection(Role::Monitor);
        ASSERT_TRUE(monitor);
        const std::size_t from = events->events.size();
        auto reports = Download();
        ASSERT_FALSE(reports.empty());
        const auto& end = State(reports.back());
        EXPECT_EQ(end.error(), kpl::EError::Failed);
        EXPECT_EQ(end.errorInfo(), c.failure);
        EXPECT_EQ(end.receivedBytes(), c.received);
        EXPECT_FALSE(fs::exists(Temp()));
        EXPECT_EQ(log.Count("Download failed: " + c.failure), 1u);

        // The monitor connection ends with most of the download unsent.
        ASSERT_TRUE(server->WaitFor([&] {
            const auto info = server->Connection(monitor->id);
            return info && !info->open;
        }));
        EXPECT_LT(server->Connection(monitor->id)->bytesSent, served.size() / 2);
        EXPECT_FALSE(session->isReady());

        // The next connections, after the keep-alive's wait; a value sent on them arrives,
        // and nothing of the refused download reached the frame events.
        ASSERT_TRUE(StepUntil([](const ITavEvent& e) { return e.eType() == kpl::Ruvo::tav_event::EType::Reconnect; },
                              TcpClientTav::kWaitReconnectMs, 4 * TcpClientTav::kDefaultHeartBeatMs, from));
        WaitReady(from);
        kpl::Ruvo::Frame value;
        value.SetAsUInt(42);
        value.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        value.SetParameterID(++marker);
        server->SendToMonitors(value);
        ASSERT_TRUE(events->WaitFor(
            [&](const ITavEvent& e) { return e.eventFrame() && e.eventFrame()->frame()->parameterID() == marker; },
            std::chrono::seconds(30), from));
        for (std::size_t i = from; i < events->events.size(); ++i) {
            if (const auto* f = events->events[i]->eventFrame()) {
                EXPECT_EQ(f->frame()->parameterID(), marker);
            }
        }
        EXPECT_FALSE(fs::exists(Temp()));
    }
}

// A download its session leaves unfinished removes its file: the session stopped, or
// destroyed as the app quits.
TEST_F(SessionDownloadTest, AnUnfinishedDownloadIsRemovedWithItsSession) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "stopped");
        if (!session) {
            Open();
            WaitReady();
        }
        tavtest::DownloadScript s;
        s.data = Pattern(1000, 4);
        s.pieces = {100};
        s.sendEnd = false;
        service->SetScript(s);
        const std::size_t from = events->events.size();
        session->QueryDownloadConfiguration(Temp(), "");
        ASSERT_TRUE(events->WaitFor(
            [](const ITavEvent& e) {
                return e.eventDownloadConfiguration() &&
                       e.eventDownloadConfiguration()->downloadData().receivedBytes() == 1000;
            },
            std::chrono::seconds(30), from));
        ASSERT_TRUE(fs::exists(Temp()));
        if (destroy) {
            events.reset();
            session.reset();
        } else {
            session->Stop();
        }
        EXPECT_FALSE(fs::exists(Temp()));
        if (!destroy) {
            events.reset();
            session.reset();
        }
    }
}

TEST_F(SessionDownloadTest, ATwentyMegabyteDatabaseArrivesIntact) {
    const Bytes data = Pattern(20u << 20, 6);
    service->SetScript({data, {}, 0});
    auto reports = Download();
    ASSERT_FALSE(reports.empty());
    const auto& end = State(reports.back());
    EXPECT_EQ(end.error(), kpl::EError::NoError) << end.errorInfo();
    EXPECT_EQ(end.receivedBytes(), data.size());
    EXPECT_TRUE(ReadBytes(Temp()) == data);
}

TEST_F(SessionDownloadTest, OtherFramesDuringADownloadReachTheFrameEvents) {
    tavtest::DownloadScript s;
    s.data = Pattern(8);
    s.sendEnd = false;
    service->SetScript(s);
    session->QueryDownloadConfiguration(Temp(), "");
    ASSERT_TRUE(events->WaitFor([](const ITavEvent& e) {
        return e.eventDownloadConfiguration() && e.eventDownloadConfiguration()->downloadData().receivedBytes() == 8;
    }));
    kpl::Ruvo::Frame value;
    value.SetAsUInt(42);
    value.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    value.SetParameterID(777);
    server->SendToMonitors(value);
    ASSERT_TRUE(events->WaitFor([](const ITavEvent& e) {
        return e.eventFrame() && e.eventFrame()->frame()->parameterID() == 777 &&
               e.eventFrame()->frame()->GetAsUInt() == 42;
    }));
    // A second download while this one runs is refused and does not disturb it.
    tavtest::LogCapture log;
    session->QueryDownloadConfiguration(Path("other.tmp"), "");
    EXPECT_TRUE(log.Contains("Download in process..."));
    EXPECT_EQ(service->requests(), 1u);
}

} // namespace
