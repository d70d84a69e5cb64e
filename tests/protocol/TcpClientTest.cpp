/*
 * Runs client connections against a test server on loopback, and later over Unix socket pairs, and
 * checks their states, reports, frames and threads. A test creates a client, hangs a recorder or
 * its own handlers on it, starts it and waits for the completed report before it looks at the
 * outcome. The handlers run on the connection's own threads, so what they record is shared under
 * the recorder's mutex. Stopping a client ends those threads, and that is what lets captured
 * locals go out of scope. The server keeps its own record of connections and received bytes, which
 * the tests compare with the client's view.
 */
#include "protocol/TcpClient.h"

#include "platform/EngineLog.h"
#include "protocol/FrameReader.h"
#include "protocol/Login.h"
#include "protocol/TavCommands.h"
#include "tests/support/TestServer.h"
#include "tests/support/testing/Bounded.h"
#include "tests/support/testing/LogCapture.h"
#include "tests/support/testing/RefusedAddress.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

using kpl::EProtocolDataFrameScope;
using kpl::EValue;
using kpl::Ruvo::Frame;
using kpl::Ruvo::IFramePtr;
using kpl::Ruvo::ITcpClient;
using kpl::Ruvo::TcpClient;
using State = TcpClient::EState;
using tavtest::Role;
using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

constexpr auto kWait = 10s; // bound for events on loopback; never slept

// Records a connection's callbacks and lets the test wait for them.
struct Recorder {
    // Guards the four records below. The handlers write them from the connection's threads while
    // the test thread reads them.
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<TcpClient::Info> completed;
    std::vector<std::string> errors;
    std::vector<IFramePtr> frames;
    int ipv6 = 0;

    // A reference, so the client has to be declared before its recorder: locals go in reverse
    // order, and the destructor still calls Stop on it.
    TcpClient& client;
    // The connection's threads report into the recorder: it stops them before it goes.
    ~Recorder() { client.Stop(); }
    // The handlers are attached here, before the test starts the client, so even a report raised
    // straight from the start is recorded. They capture this and are not removed again, which is
    // why the recorder must not go while the connection's threads still run.
    explicit Recorder(TcpClient& c) : client(c) {
        c.onCompletedCallback() +=
            [this](ITcpClient&, const TcpClient::Info& i) { add([&] { completed.push_back(i); }); };
        // Errors are kept as text, so tests can compare them with an expected sentence whatever
        // alternative the report holds.
        c.onErrorCallback() += [this](ITcpClient&, const TcpClient::Info& i) {
            add([&] { errors.push_back(kpl::Ruvo::tcp_client::InfoText(i)); });
        };
        c.onFrameCallback() += [this](ITcpClient&, const IFramePtr& f) { add([&] { frames.push_back(f); }); };
        c.onIPv6Callbask() += [this](ITcpClient&) { add([&] { ++ipv6; }); };
    }
    // Changes a record and wakes the waiters while holding the mutex, so a waiter can't miss a
    // change between testing its predicate and going to sleep.
    template <class F>
    void add(F f) {
        std::lock_guard l(mutex);
        f();
        cv.notify_all();
    }
    // Returns false when kWait runs out with the predicate still false. The predicate runs with
    // the mutex held, so it must read the fields directly: calling completedState or completedText
    // from it would lock the same mutex twice.
    template <class P>
    bool wait(P pred) {
        std::unique_lock l(mutex);
        return cv.wait_for(l, kWait, pred);
    }
    // The count covers the recorder's whole life, not the latest start. After a second start or a
    // restart the test has to ask for 2, then 3, or the wait returns at once on the old report.
    bool waitCompleted(std::size_t n = 1) {
        return wait([&] { return completed.size() >= n; });
    }
    bool waitErrors(std::size_t n = 1) {
        return wait([&] { return errors.size() >= n; });
    }
    bool waitFrames(std::size_t n) {
        return wait([&] { return frames.size() >= n; });
    }
    // Empty in two cases: there is no report with that index yet, or the report holds something
    // other than a state, such as a platform error code. Comparing the result with a state
    // therefore also checks the kind of report.
    std::optional<State> completedState(std::size_t i = 0) {
        std::lock_guard l(mutex);
        if (i >= completed.size()) return std::nullopt;
        if (auto* s = std::get_if<State>(&completed[i])) return *s;
        return std::nullopt;
    }
    // Gives an empty text for a missing report, so a comparison fails instead of reading past the
    // end.
    std::string completedText(std::size_t i = 0) {
        std::lock_guard l(mutex);
        return i < completed.size() ? kpl::Ruvo::tcp_client::InfoText(completed[i]) : "";
    }
};

// Reads the kernel's own count from procfs, so it covers every thread of the process, the test
// server's included. The label "Threads:" is 8 characters long, hence substr(8); stoi skips the
// blanks that follow. Gives -1 when the file or the line is not there.
int ThreadCount() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
    return -1;
}

// The thread count once it has come down to `expected`, or the count after the wait's
// bound: a joined thread leaves the process's list a moment after the join returns, which
// a loaded machine stretches.
int ThreadCountSettledAt(int expected) {
    const auto end = std::chrono::steady_clock::now() + kWait;
    int count = ThreadCount();
    // A count below the expected one keeps the loop going too. The caller compares the returned
    // value, so a wait that ran out shows the real count in the failure.
    while (count != expected && std::chrono::steady_clock::now() < end) {
        std::this_thread::yield();
        count = ThreadCount();
    }
    return count;
}

// Gives each test a fresh server with one account and identifiers that start at 41. The password
// holds a '|', the character that also separates user and password in the login text
// "anna|pa55|word", so a normal login already checks that only the first one splits.
class TcpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The quiet switch is global to the process, so TearDown has to set it back for the tests
        // that follow.
        platform::EngineLog::SetQuiet(true);
        tavtest::ServerOptions o;
        o.user = "anna";
        o.password = "pa55|word";
        o.firstUid = 41;
        server = std::make_unique<tavtest::TestServer>(o);
        std::string error;
        // A failure here skips the test body, but TearDown still runs and uses the server, so the
        // pointer has to be set before this point.
        ASSERT_TRUE(server->Start(&error)) << error;
    }
    void TearDown() override {
        // The test body's clients are already destroyed here, so no connection is left running
        // when the server stops.
        server->Stop();
        platform::EngineLog::SetQuiet(false);
    }
    void StartLogin(TcpClient& c, const std::string& password = "pa55|word") {
        c.Start("127.0.0.1", server->port(), "anna", password);
    }
    // The server-side record of the one connection of a role.
    std::optional<tavtest::ConnectionInfo> ServerSide(Role role) {
        // Takes the first match in the server's list, which keeps closed connections as well. It
        // is only unambiguous while the test has made a single connection of that role.
        for (auto& i : server->Connections())
            if (i.role == role) return i;
        return std::nullopt;
    }
    // A connection the server hasn't recorded yet counts as not closed, so the wait can't succeed
    // before the connection was seen at all.
    bool WaitServerClosed(Role role) {
        return server->WaitFor([&] {
            auto i = ServerSide(role);
            return i && !i->open;
        });
    }
    std::unique_ptr<tavtest::TestServer> server;
};

TEST_F(TcpClientTest, AcceptedLoginOpensWithTheServersIdentifier) {
    TcpClient c(TcpClient::EType::Command);
    Recorder r(c);
    StartLogin(c);
    ASSERT_TRUE(r.waitCompleted());
    // Checked twice: the state carried by the report, and the one the client itself gives
    // afterwards.
    EXPECT_EQ(r.completedState(), State::Opened);
    EXPECT_EQ(c.state(), State::Opened);
    EXPECT_TRUE(c.isReady());
    // The first identifier the fixture's server hands out, from firstUid.
    EXPECT_EQ(c.uid(), 41u);
    EXPECT_EQ(c.remoteAddress(), "127.0.0.1");
    EXPECT_EQ(c.remotePort(), server->port());
    EXPECT_EQ(c.localAddress(), "127.0.0.1");
    EXPECT_NE(c.localPort(), 0);
    // The local address comes before the remote one. The local port is picked by the system, so
    // the expected text is built from the client's own answer.
    EXPECT_EQ(c.Dump(), "[kpl::Ruvo::TcpClient][Command][Opened][41][127.0.0.1:" + std::to_string(c.localPort()) +
                            "][127.0.0.1:" + std::to_string(server->port()) + "]");
    // The server read the scrambled login of the command role.
    auto login = server->ReceivedWithId(1000002);
    // Exactly one frame with the command role's login number: the login is sent once and not
    // repeated.
    ASSERT_EQ(login.size(), 1u);
    EXPECT_EQ(login[0].frame.scope(), EProtocolDataFrameScope::Write);
    auto creds = kpl::Ruvo::Login::ParseLoginFrame(login[0].frame);
    ASSERT_TRUE(creds);
    EXPECT_EQ(creds->user, "anna");
    EXPECT_EQ(creds->password, "pa55|word");
    c.Stop();
    // Stop gives up the identifier along with the state, so a stopped client can't be taken for
    // the session it had.
    EXPECT_EQ(c.state(), State::Closed);
    EXPECT_EQ(c.uid(), 0u);
    // Stopping raises no second completed report. The vector is read without the mutex because
    // Stop has ended the threads that write to it.
    EXPECT_EQ(r.completed.size(), 1u);
}

TEST_F(TcpClientTest, LoginResultCodes) {
    // Without a scripted code the server checks the password itself; with one it answers that code
    // whatever the password is. Code 1 means too many clients, and 9 stands for the other
    // refusals, which end in the same state as a wrong password.
    struct Case {
        const char* name;
        std::optional<std::uint8_t> scripted;
        std::string password;
        State state;
    };
    const std::vector<Case> cases = {
        {"too many clients", 1, "pa55|word", State::MaxClientsReached},
        {"wrong password", std::nullopt, "wrong", State::AuthenticationFailed},
        {"any other code", 9, "pa55|word", State::AuthenticationFailed},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Scripted before the client starts, so the answer is ready when the login arrives. The
        // second case scripts nothing and still expects the server's own refusal, so a script must
        // not outlast the login it was set for.
        if (k.scripted) server->ScriptLogin(Role::Monitor, tavtest::LoginScript::Result(*k.scripted));
        TcpClient c(TcpClient::EType::Monitor);
        Recorder r(c);
        // Closed connections stay in the list, so the size before the start tells this round's
        // connection from an earlier one. Without it, the wait below could pass on the previous
        // round's closed record.
        const auto before = server->Connections().size();
        StartLogin(c, k.password);
        ASSERT_TRUE(r.waitCompleted());
        EXPECT_EQ(r.completedState(), k.state);
        EXPECT_EQ(c.state(), k.state);
        // The refused connection closes its socket.
        ASSERT_TRUE(server->WaitFor([&] {
            auto all = server->Connections();
            return all.size() > before && !all.back().open;
        }));
        c.Stop();
        // Counted after Stop, when no thread is left that could add a late second report.
        EXPECT_EQ(r.completed.size(), 1u) << "one completed report";
    }
}

// Uses a server of its own because the limit has to be 1. Here the refusal comes from real
// counting, where LoginResultCodes scripts it.
TEST_F(TcpClientTest, TooManyClientsByTheServersCount) {
    tavtest::ServerOptions o;
    o.user = "anna";
    o.password = "pw";
    o.maxClients = 1;
    tavtest::TestServer small(o);
    ASSERT_TRUE(small.Start());
    TcpClient first(TcpClient::EType::Monitor), second(TcpClient::EType::Monitor);
    Recorder r1(first), r2(second);
    first.Start("127.0.0.1", small.port(), "anna", "pw");
    // The first login has to be finished before the second starts. Started together, either client
    // could take the single place and the states below might be swapped.
    ASSERT_TRUE(r1.waitCompleted());
    second.Start("127.0.0.1", small.port(), "anna", "pw");
    ASSERT_TRUE(r2.waitCompleted());
    EXPECT_EQ(r1.completedState(), State::Opened);
    EXPECT_EQ(r2.completedState(), State::MaxClientsReached);
}

// The third case pairs a valid user with a password that is valid for another user. A server that
// checked the two lists separately would let it in.
TEST_F(TcpClientTest, SeveralAccountsEachLogInWithTheirOwnPassword) {
    tavtest::ServerOptions o;
    o.accounts = {{"demo_map", "map-pw"}, {"demo_classic", "classic-pw"}};
    tavtest::TestServer several(o);
    ASSERT_TRUE(several.Start());
    struct Case {
        const char* user;
        const char* password;
        State state;
    };
    const std::vector<Case> cases = {
        {"demo_map", "map-pw", State::Opened},
        {"demo_classic", "classic-pw", State::Opened},
        {"demo_map", "classic-pw", State::AuthenticationFailed}, // another account's password
        {"user", "password", State::AuthenticationFailed},       // the one-user fields are not used
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.user) + " / " + k.password);
        TcpClient c(TcpClient::EType::Monitor);
        Recorder r(c);
        c.Start("127.0.0.1", several.port(), k.user, k.password);
        ASSERT_TRUE(r.waitCompleted());
        EXPECT_EQ(r.completedState(), k.state);
        c.Stop();
    }
    // The refused logins stay in the list with loggedIn false, so filtering leaves the two
    // accepted users in the order they connected.
    std::vector<std::string> loggedIn;
    for (const auto& info : several.Connections())
        if (info.loggedIn) loggedIn.push_back(info.user);
    EXPECT_EQ(loggedIn, (std::vector<std::string>{"demo_map", "demo_classic"}));
}

// The server accepts the login but answers with the other role's number: 1000001 belongs to
// Monitor and 1000002 to Command. The client must not open on such an answer.
TEST_F(TcpClientTest, AnswerForTheWrongRoleIsAConnectionError) {
    struct Case {
        TcpClient::EType type;
        Role role;
        std::uint32_t answerId;
        const char* text;
    };
    const std::vector<Case> cases = {
        {TcpClient::EType::Command, Role::Command, 1000001, "Client request monitor but returned is not Command"},
        {TcpClient::EType::Monitor, Role::Monitor, 1000002, "Client request monitor but returned is not Monitor"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        server->ScriptLogin(k.role, tavtest::LoginScript::AnswerId(k.answerId));
        TcpClient c(k.type);
        Recorder r(c);
        StartLogin(c);
        ASSERT_TRUE(r.waitCompleted());
        EXPECT_EQ(c.state(), State::ConnectionError);
        // The reason travels only in the report, while the state says no more than that the
        // connection failed, so both are checked.
        EXPECT_EQ(r.completedText(), k.text);
        c.Stop();
    }
}

// Four answers that are not a plain acceptance, each in a block of its own so that the client is
// stopped and destroyed before the server is set up for the next one.
TEST_F(TcpClientTest, MalformedLoginAnswers) {
    // A text answer leaves the state Closed and closes the socket.
    {
        server->ScriptLogin(Role::Monitor, tavtest::LoginScript::AnswerType(EValue::CharString));
        TcpClient c(TcpClient::EType::Monitor);
        Recorder r(c);
        StartLogin(c);
        ASSERT_TRUE(r.waitCompleted());
        EXPECT_EQ(r.completedState(), State::Closed);
        EXPECT_EQ(c.state(), State::Closed);
        // This is the first monitor connection of a fresh server, so the first match of that role
        // is the right record.
        EXPECT_TRUE(WaitServerClosed(Role::Monitor));
        c.Stop();
    }
    // An accepted answer without the identifier is refused rather than run with 0.
    {
        tavtest::LogCapture log;
        server->ScriptLogin(Role::Command, tavtest::LoginScript::ShortAnswer());
        TcpClient c(TcpClient::EType::Command);
        Recorder r(c);
        StartLogin(c);
        ASSERT_TRUE(r.waitCompleted());
        EXPECT_EQ(c.state(), State::ConnectionError);
        EXPECT_TRUE(log.Contains("fill_authentication_response_data"));
        c.Stop();
    }
    // An answer cut off by the server is a connection error.
    {
        // A frame has 9 bytes besides its data, so 5 bytes can't be a whole answer, whatever it
        // holds.
        server->SetFault({tavtest::Fault::Kind::CloseAfterBytes, Role::Command, 5});
        TcpClient c(TcpClient::EType::Command);
        Recorder r(c);
        StartLogin(c);
        ASSERT_TRUE(r.waitCompleted());
        EXPECT_EQ(c.state(), State::ConnectionError);
        EXPECT_EQ(r.completedText(), "Socket was closed");
        c.Stop();
        // The last block logs in on the same role and expects to open, which the fault would
        // prevent.
        server->ClearFault();
    }
    // A small frame ahead of the answer is skipped.
    {
        TcpClient c(TcpClient::EType::Command);
        // The client has to read on until the login answer comes and must not judge the login by
        // the first frame.
        server->ScriptLogin(Role::Command, tavtest::LoginScript::SmallFrameFirst());
        Recorder r(c);
        StartLogin(c);
        ASSERT_TRUE(r.waitCompleted());
        EXPECT_EQ(r.completedState(), State::Opened);
        c.Stop();
    }
}

TEST_F(TcpClientTest, HostTextMayNameThePort) {
    // Each row gives the text and port handed in and the host and port expected back. One colon
    // splits off a port, while two or more without brackets make the whole text an IPv6 address,
    // so "::1:5" keeps 18000. Brackets mark where an address ends. Blanks are dropped, even inside
    // the name. A port that isn't a number or doesn't fit leaves the given one: 70000 is above
    // 65535 and must not wrap round to 4464.
    struct Case {
        const char* text;
        std::uint16_t port;
        const char* host;
        std::uint16_t expectedPort;
    };
    const std::vector<Case> cases = {
        {"name:18001", 18000, "name", 18001},   {"name:abc", 18000, "name", 18000},
        {"name:", 18000, "name", 18000},        {"fe80::1", 18000, "fe80::1", 18000},
        {"::1:5", 18000, "::1:5", 18000},       {" na me : 18001 ", 18000, "name", 18001},
        {"name:70000", 18000, "name", 18000},   {"[::1]:18001", 18000, "::1", 18001},
        {"[fe80::1]", 18000, "fe80::1", 18000}, {"[::1]:", 18000, "::1", 18000},
        {"[::1]x", 18000, "::1", 18000},
    };
    for (const auto& k : cases) {
        std::string host;
        // The port goes in and out: SplitHost overwrites it only when the text names a usable one.
        std::uint16_t port = k.port;
        TcpClient::SplitHost(k.text, host, port);
        EXPECT_EQ(host, k.host) << k.text;
        EXPECT_EQ(port, k.expectedPort) << k.text;
    }
    // What JoinHost writes, SplitHost reads back.
    for (const auto& [h, p] :
         std::vector<std::pair<std::string, std::uint16_t>>{{"10.0.0.5", 18000}, {"::1", 5}, {"fe80::1%eth0", 18001}}) {
        std::string host;
        // Starts at a port that none of the rows uses, so a match proves that the value came from
        // the text.
        std::uint16_t port = 1;
        TcpClient::SplitHost(TcpClient::JoinHost(h, p), host, port);
        EXPECT_EQ(host, h);
        EXPECT_EQ(port, p);
    }
    EXPECT_EQ(TcpClient::JoinHost("10.0.0.5", 18000), "10.0.0.5:18000");
    // The brackets are what makes the round trip work: "::1:18000" without them would be read back
    // as an address with no port.
    EXPECT_EQ(TcpClient::JoinHost("::1", 18000), "[::1]:18000");
    // A name with the port connects to that port, whatever port was given.
    TcpClient c(TcpClient::EType::Command);
    // The text names the server's real port, and 18000 is only the fallback. Afterwards the client
    // keeps the two parts separately: the bare name and the port it used.
    Recorder r(c);
    c.Start("localhost:" + std::to_string(server->port()), 18000, "anna", "pa55|word");
    ASSERT_TRUE(r.waitCompleted());
    EXPECT_EQ(r.completedState(), State::Opened);
    EXPECT_EQ(c.port(), server->port());
    EXPECT_EQ(c.host(), "localhost");
    c.Stop();
}

TEST_F(TcpClientTest, RefusedConnectIsAConnectionError) {
    const tavtest::RefusedAddress refused; // bound, never listening
    ASSERT_TRUE(refused.ok());
    TcpClient c(TcpClient::EType::Command);
    Recorder r(c);
    c.Start("127.0.0.1", refused.port(), "anna", "x");
    ASSERT_TRUE(r.waitCompleted());
    EXPECT_EQ(c.state(), State::ConnectionError);
    // The client has not been stopped, so the record is read under the mutex. The guard is
    // declared after the recorder and so lets go first; the recorder's destructor then stops the
    // client without a handler stuck on the lock.
    std::lock_guard l(r.mutex);
    EXPECT_TRUE(std::holds_alternative<std::error_code>(r.completed[0])) << "the platform's error object";
    // An IPv4 address must not raise the IPv6 callback, not even when the connect fails.
    EXPECT_EQ(r.ipv6, 0);
}

TEST_F(TcpClientTest, MonitorDeliversFramesInOrder) {
    TcpClient c(TcpClient::EType::Monitor);
    Recorder r(c);
    StartLogin(c);
    ASSERT_TRUE(r.waitCompleted());
    ASSERT_EQ(r.completedState(), State::Opened);
    auto mon = ServerSide(Role::Monitor);
    ASSERT_TRUE(mon);
    std::vector<Frame> sent;
    // Mixes sizes so that short and long receives alternate. Frames 3, 13, 23, 33 and 43 carry
    // between 200003 and 200043 bytes, the other odd ones a text and the even ones a number. The
    // big case is tested first because those indexes are odd as well.
    for (int i = 0; i < 50; ++i) {
        Frame f;
        if (i % 10 == 3)
            f.SetAsData(Bytes(200000 + i, static_cast<std::uint8_t>(i))); // big, received in place
        else if (i % 2)
            f.SetAsString("value " + std::to_string(i));
        else
            f.SetAsUInt(static_cast<std::uint32_t>(i));
        f.SetFrameScope(EProtocolDataFrameScope::Response);
        f.SetParameterID(100 + i);
        // Kept in sending order as the reference for the comparison below, so the index doubles as
        // the expected position.
        sent.push_back(f);
        server->Send(mon->id, f);
    }
    ASSERT_TRUE(r.waitFrames(sent.size()));
    std::lock_guard l(r.mutex);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        // Compares the whole encoded frame, so a wrong scope, number or type shows up as well as
        // wrong data.
        auto a = sent[i].bufferPtr();
        auto b = r.frames[i]->bufferPtr();
        EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << i;
    }
}

TEST_F(TcpClientTest, StreamFaultsEndTheReceivingThread) {
    // A row gives what to do to the opened connection, the error text it must cause and the data
    // limit the client runs with. The limit is the default except in the last row.
    struct Case {
        const char* name;
        std::function<void(tavtest::TestServer&, std::uint64_t)> fault;
        std::string text;
        std::uint32_t maxDataSize;
    };
    const std::vector<Case> cases = {
        {"bad check byte",
         [](tavtest::TestServer& s, std::uint64_t id) {
             // The fault acts on what the server sends next, so a harmless frame follows to carry
             // it.
             s.SetFault({tavtest::Fault::Kind::BadCheckByte, Role::Monitor, 0});
             Frame f;
             f.SetAsUChar(1);
             s.Send(id, f);
         },
         "[2]Invalid Data: a frame's check byte is wrong", Frame::kDefaultMaxDataSize},
        {"server closes", [](tavtest::TestServer& s, std::uint64_t id) { s.Close(id); }, "Socket was closed",
         Frame::kDefaultMaxDataSize},
        {"closed in the middle of a frame",
         [](tavtest::TestServer& s, std::uint64_t id) {
             // The text alone is 24 characters, so 12 bytes end inside the frame. The client has
             // to report the closed socket and must not wait for the rest or deliver a part.
             s.SetFault({tavtest::Fault::Kind::CloseAfterBytes, Role::Monitor, 12});
             Frame f;
             f.SetAsString("a text that is cut short");
             s.Send(id, f);
         },
         "Socket was closed", Frame::kDefaultMaxDataSize},
        {"frame above the bound",
         [](tavtest::TestServer& s, std::uint64_t id) {
             // The frame is well formed; only its 5000 data bytes exceed the 4096 this row allows.
             // The number in the message is the data length, without the bytes around it.
             Frame f;
             f.SetAsData(Bytes(5000, 1));
             s.Send(id, f);
         },
         "[3]Invalid Data: frame length 5000 is above the limit of 4096", 4096},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        TcpClient c(TcpClient::EType::Monitor);
        // Set before the start, so the limit already holds when the receiving thread begins.
        c.set_maxDataSize(k.maxDataSize);
        Recorder r(c);
        StartLogin(c);
        ASSERT_TRUE(r.waitCompleted());
        ASSERT_EQ(r.completedState(), State::Opened);
        std::optional<tavtest::ConnectionInfo> mon;
        // ServerSide would give the first round's closed connection here. Taking the last open
        // monitor finds the one that belongs to this round.
        for (auto& i : server->Connections())
            if (i.role == Role::Monitor && i.open) mon = i;
        ASSERT_TRUE(mon);
        k.fault(*server, mon->id);
        ASSERT_TRUE(r.waitErrors());
        EXPECT_EQ(r.errors[0], k.text);
        // The state stays StreamError after the thread has ended, so the owner can still see why.
        // Only Stop turns it into Closed.
        EXPECT_EQ(c.state(), State::StreamError);
        c.Stop();
        EXPECT_EQ(c.state(), State::Closed);
        // The next round has to log in undisturbed before its own fault is set.
        server->ClearFault();
    }
}

TEST_F(TcpClientTest, StopDuringABlockedReceiveEndsEveryThread) {
    // Taken after SetUp started the server, so the server's threads are part of the baseline.
    const int before = ThreadCount();
    {
        TcpClient c(TcpClient::EType::Monitor);
        Recorder r(c);
        StartLogin(c);
        ASSERT_TRUE(r.waitCompleted());
        ASSERT_EQ(c.state(), State::Opened);
        // The receiving thread now waits in a receive; the server stays silent.
        EXPECT_GT(ThreadCount(), before);
        c.Stop();
        EXPECT_EQ(c.state(), State::Closed);
        EXPECT_EQ(ThreadCountSettledAt(before), before);
        // A stop during a pending login, and a second stop, are just as clean.
        server->ScriptLogin(Role::Monitor, tavtest::LoginScript::NoAnswer());
        StartLogin(c);
        // The server also kept the login of the first start, so the second one brings the count to
        // 2. By then the client has sent its login and is left waiting for an answer that doesn't
        // come.
        ASSERT_TRUE(server->WaitFor([&] { return server->ReceivedWithId(1000001).size() == 2; }));
        c.Stop();
        c.Stop();
        EXPECT_EQ(c.state(), State::Closed);
        EXPECT_EQ(ThreadCountSettledAt(before), before);
    }
    {
        // Repeats the check for a command connection, which has a sending side, and without an
        // explicit Stop.
        TcpClient command(TcpClient::EType::Command);
        Recorder r(command);
        StartLogin(command);
        ASSERT_TRUE(r.waitCompleted());
    } // destruction stops it
    EXPECT_EQ(ThreadCountSettledAt(before), before);
}

// The queue is checked on the raw bytes the server read, so a lost, doubled, reordered or
// interleaved frame breaks the comparison.
TEST_F(TcpClientTest, CommandConnectionSendsTheQueueInOrder) {
    TcpClient c(TcpClient::EType::Command);
    Recorder r(c);
    StartLogin(c);
    ASSERT_TRUE(r.waitCompleted());
    ASSERT_EQ(c.state(), State::Opened);
    std::vector<IFramePtr> frames;
    // Frame 7 carries 300000 bytes between small ones: the frames behind it must wait until it has
    // gone out completely.
    for (int i = 0; i < 20; ++i) {
        auto f = std::make_shared<Frame>();
        if (i == 7)
            f->SetAsData(Bytes(300000, 9));
        else
            f->SetAsUInt(static_cast<std::uint32_t>(i));
        f->SetFrameScope(EProtocolDataFrameScope::Read);
        f->SetParameterID(500 + i);
        frames.push_back(f);
        // Queued only once the connection is open, since a client that isn't connected refuses
        // frames.
        c.AddFrameToQueue(f);
    }
    auto cmd = ServerSide(Role::Command);
    ASSERT_TRUE(cmd);
    Bytes expected;
    // The raw bytes start with the login, and queued frames may already follow it. Only the
    // login's own bytes are copied: 14 characters of text plus 9 for the frame, 23 in all. The
    // completed report has shown that the server already read them.
    auto login = server->RawReceived(cmd->id);
    expected.insert(expected.end(), login.begin(), login.begin() + 9 + 14); // login frame: "anna|pa55|word"
    for (auto& f : frames) expected.insert(expected.end(), f->bufferPtr().begin(), f->bufferPtr().end());
    ASSERT_TRUE(server->WaitFor([&] { return server->RawReceived(cmd->id).size() >= expected.size(); }));
    // The wait ends as soon as there are enough bytes; the equality then also catches extra ones.
    EXPECT_EQ(server->RawReceived(cmd->id), expected);
    c.Stop();
}

// Three refusals are told apart by their log text: a client that was never started, a null frame,
// and a monitor, which takes no frames even when it is open.
TEST_F(TcpClientTest, QueueRefusesFramesItCannotSend) {
    tavtest::LogCapture log;
    auto f = std::make_shared<Frame>();
    f->SetAsUChar(0);
    f->SetParameterID(1010007);
    TcpClient command(TcpClient::EType::Command);
    // The refused frame is not kept for later: the same object is used again below for the
    // monitor.
    command.AddFrameToQueue(f);
    EXPECT_TRUE(log.Contains("AddFrameToQueue"));
    EXPECT_TRUE(log.Contains("Client is not connected"));
    command.AddFrameToQueue(nullptr);
    EXPECT_TRUE(log.Contains("No frame"));

    TcpClient monitor(TcpClient::EType::Monitor);
    Recorder r(monitor);
    StartLogin(monitor);
    ASSERT_TRUE(r.waitCompleted());
    monitor.AddFrameToQueue(f);
    EXPECT_TRUE(log.Contains("Client is Monitor"));
    monitor.FlushFramesQueue();
    // Flushing is refused on a monitor too and leaves a single line in the log.
    EXPECT_EQ(log.Count("FlushFramesQueue"), 1u);
    // nothing but the login reached the server on the monitor connection
    auto mon = ServerSide(Role::Monitor);
    ASSERT_TRUE(mon);
    // Exactly the 23 bytes of one login frame, so the refused frame didn't reach the socket.
    EXPECT_EQ(server->RawReceived(mon->id).size(), 9u + 14u);
}

// Covers the three ways a password passes through the client: an accepted login, a refused one and
// a restart that uses the stored login again.
TEST_F(TcpClientTest, LoginSecretsNeverReachTheLog) {
    tavtest::LogCapture log;
    {
        TcpClient c(TcpClient::EType::Command);
        Recorder r(c);
        StartLogin(c, "pa55|word");
        ASSERT_TRUE(r.waitCompleted());
        c.Stop();
        c.Start("127.0.0.1", server->port(), "anna", "wrong-Secret");
        ASSERT_TRUE(r.waitCompleted(2));
        // Restart takes the login from the last Start, so the wrong password is sent and refused
        // again, giving the third report.
        c.Restart();
        ASSERT_TRUE(r.waitCompleted(3));
    }
    // Read after the block has destroyed the client, so the lines written while it stops are
    // searched too.
    for (const auto& line : log.Lines()) {
        // Searches for the part before the '|' only, so a password logged in pieces would be found
        // as well.
        EXPECT_EQ(line.find("pa55"), std::string::npos) << line;
        EXPECT_EQ(line.find("wrong-Secret"), std::string::npos) << line;
    }
}

// A command and a monitor connection tied by the relation frame: requests on the
// command connection are answered on the monitor connection.
class Requests final : public kpl::Ruvo::TavCommands {
public:
    explicit Requests(TcpClient& c) : m_c(c) {}
    // The base class builds the request frames and hands them over here, so its Query and Send
    // calls end up in the command connection's queue.
    void AddFrameToQueue(const IFramePtr& f) override { m_c.AddFrameToQueue(f); }
    // No test asks for a configuration download, so there is nothing to do.
    void QueryDownloadConfiguration(const std::string&, const std::string&) override {}
    std::string commandUser() const override { return m_c.user(); }

private:
    // Not owned: the client has to outlive this object.
    TcpClient& m_c;
};

TEST_F(TcpClientTest, TestServerAnswersRequestsOnTheRelatedMonitor) {
    TcpClient command(TcpClient::EType::Command), monitor(TcpClient::EType::Monitor);
    Recorder rc(command), rm(monitor);
    StartLogin(command);
    ASSERT_TRUE(rc.waitCompleted());
    StartLogin(monitor);
    ASSERT_TRUE(rm.waitCompleted());
    ASSERT_TRUE(command.isReady() && monitor.isReady());
    // Tells the server which monitor belongs to this command connection, by the identifier the
    // monitor got at its login. It is therefore built after both logins, and queued ahead of the
    // requests so that the server reads it first.
    auto relation = std::make_shared<Frame>();
    relation->SetAsULong(monitor.uid());
    relation->SetFrameScope(EProtocolDataFrameScope::Write);
    relation->SetParameterID(kpl::ERuvoSystemParameters::Relation);
    command.AddFrameToQueue(relation);

    Requests q(command);
    q.QueryServerSerial();
    q.QueryServerVersion();
    q.QueryServerName();
    q.QueryServerLicenseID();
    q.QueryClientLevel();
    q.QueryServerTimeStamp();
    q.QueryDbMd5();
    q.QueryParameterReady(321);
    // Sets the value that the next request reads back. Both calls are answered with number 7 and
    // "21.5", which is why that pair is expected twice.
    q.SendParameterValueAsFloat(7, 21.5f, false);
    q.QueryParameterValue(7);
    // One answer for each of the ten requests above. They come on the monitor, though the requests
    // went out on the command connection.
    ASSERT_TRUE(rm.waitFrames(10));
    std::lock_guard l(rm.mutex);
    std::vector<std::pair<std::uint32_t, std::string>> got;
    for (auto& f : rm.frames) {
        EXPECT_EQ(f->scope(), EProtocolDataFrameScope::Response);
        // The time stamp changes from run to run, so its text is blanked and only its arrival and
        // place are checked.
        got.emplace_back(f->parameterID(), f->parameterID() == 1010021 ? "" : f->GetAsString());
    }
    const std::vector<std::pair<std::uint32_t, std::string>> expected = {
        {1010017, "TAV0000001"},
        {1010028, "3.2.0"},
        {1010036, "TAV test server"},
        {1010032, "LIC0000001"},
        {1010009, "1"},
        {1010021, ""},
        {1010007, ""},
        {1010018, R"({"ready":"1","id":"321"})"},
        {7, "21.5"},
        {7, "21.5"},
    };
    // The wait guarantees at least ten frames, so the comparison is cut to the first ten.
    EXPECT_EQ(std::vector(got.begin(), got.begin() + 10), expected);
    auto cmd = ServerSide(Role::Command);
    ASSERT_TRUE(cmd);
    EXPECT_EQ(cmd->relatedMonitorUid, monitor.uid());
}

TEST_F(TcpClientTest, SilentServerSendsNothingUntilTheFaultEnds) {
    TcpClient command(TcpClient::EType::Command), monitor(TcpClient::EType::Monitor);
    Recorder rc(command), rm(monitor);
    StartLogin(command);
    ASSERT_TRUE(rc.waitCompleted());
    StartLogin(monitor);
    ASSERT_TRUE(rm.waitCompleted());
    Requests q(command);
    server->SetFault({tavtest::Fault::Kind::Silence, Role::Monitor, 0});
    q.QueryServerSerial();
    // Waits until the server has read the serial request while the fault is still set. Cleared
    // sooner, the request could be read afterwards and answered normally.
    ASSERT_TRUE(server->WaitFor([&] { return server->ReceivedWithId(1010017).size() == 1; }));
    server->ClearFault();
    q.QueryServerVersion();
    ASSERT_TRUE(rm.waitFrames(1));
    std::lock_guard l(rm.mutex);
    // The version answer is the first frame to arrive, so the serial answer was dropped and not
    // just held back.
    EXPECT_EQ(rm.frames[0]->parameterID(), 1010028u) << "the answer sent during the silence never came";
}

// The shape a two-socket session gives its connections: the monitor is started from
// the command connection's completed handler (on that connection's completion
// thread), the relation frame goes out from the monitor's, and the owner stops both.
TEST_F(TcpClientTest, MonitorStartedFromTheCommandsCompletionThread) {
    const int before = ThreadCount();
    // Repeated with new clients on the same server, so a thread left over from one round shows in
    // that round's count.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        TcpClient command(TcpClient::EType::Command), monitor(TcpClient::EType::Monitor);
        Recorder rc(command), rm(monitor);
        command.onCompletedCallback() += [&](ITcpClient& sender, const TcpClient::Info&) {
            // This also runs for the restart below, so the monitor is started a second time while
            // the test waits for the command connection.
            if (sender.state() == State::Opened)
                monitor.Start(sender.host(), sender.port(), sender.user(), sender.password(), sender.addressFamily());
        };
        monitor.onCompletedCallback() += [&](ITcpClient& sender, const TcpClient::Info&) {
            // A failed monitor has no identifier to relate, so nothing is sent for it.
            if (sender.state() != State::Opened) return;
            auto relation = std::make_shared<Frame>();
            relation->SetAsULong(sender.uid());
            relation->SetFrameScope(EProtocolDataFrameScope::Write);
            relation->SetParameterID(kpl::ERuvoSystemParameters::Relation);
            command.AddFrameToQueue(relation);
        };
        StartLogin(command);
        ASSERT_TRUE(rm.waitCompleted());
        // Records of earlier rounds stay in the list, so the match needs an open command
        // connection that names this round's monitor.
        ASSERT_TRUE(server->WaitFor([&] {
            for (auto& i : server->Connections())
                if (i.role == Role::Command && i.open && i.relatedMonitorUid == monitor.uid()) return true;
            return false;
        }));
        // Restarting the command connection reopens it with the stored login.
        command.Restart();
        // The first report came from the login, so the restart's is the second, at index 1.
        ASSERT_TRUE(rc.waitCompleted(2));
        EXPECT_EQ(rc.completedState(1), State::Opened);
        // The command connection first: once its completion thread has ended, nothing
        // can start the monitor again behind the owner's back.
        command.Stop();
        monitor.Stop();
        EXPECT_EQ(ThreadCountSettledAt(before), before);
    }
}

// A handler may stop the connection that raised it from its receiving thread: the
// thread ends once the handler returns, and no frame after the stop is delivered.
TEST_F(TcpClientTest, AFrameHandlerMayStopItsConnection) {
    TcpClient c(TcpClient::EType::Monitor);
    Recorder r(c);
    std::atomic<int> handled{0};
    c.onFrameCallback() += [&](ITcpClient&, const IFramePtr&) {
        // The count goes up before Stop is called, so a frame delivered after the stop would show
        // as 2.
        if (handled++ == 0) c.Stop();
    };
    StartLogin(c);
    ASSERT_TRUE(r.waitCompleted());
    const auto monitor = ServerSide(Role::Monitor);
    ASSERT_TRUE(monitor);
    // Sent together so that the later frames can already have reached the client when the first
    // one's handler stops it. They must then be thrown away.
    Bytes three; // three frames in one write
    for (std::uint32_t i = 0; i < 3; ++i) {
        Frame f;
        f.SetAsUInt(i);
        f.SetFrameScope(EProtocolDataFrameScope::Response);
        f.SetParameterID(500 + i);
        const auto b = f.bufferPtr();
        three.insert(three.end(), b.begin(), b.end());
    }
    server->SendRaw(monitor->id, three);
    ASSERT_TRUE(r.waitFrames(1));
    ASSERT_TRUE(WaitServerClosed(Role::Monitor)); // the handler's stop shut the socket
    EXPECT_EQ(c.state(), State::Closed);
    // This time the call comes from outside the receiving thread and can wait for it to end. The
    // bound turns a deadlock into a failure.
    tavtest::FinishesWithin([&] { c.Stop(); }, 10s, "Stop after a handler stopped the connection");
    EXPECT_EQ(handled.load(), 1);
    std::lock_guard l(r.mutex);
    EXPECT_EQ(r.frames.size(), 1u);
    // A stop the client asked for itself is not a stream error, so nothing is reported.
    EXPECT_TRUE(r.errors.empty());
}

// A start that fails at once is reported on the caller's thread once the connection
// let go of its locks, so the handler may stop the connection. The child process runs
// out of file descriptors, so the connection cannot make its completion context.
TEST_F(TcpClientTest, AHandlerOfAFailedStartMayStopTheConnection) {
    // Threads don't survive a fork, and the server already has some. In this style the child
    // starts the test program afresh and runs SetUp again, so it has a working server of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child lowers its descriptor limit to 256, opens /dev/null until that fails, and only
    // then starts the client. Exit code 0 needs exactly one report, with the state
    // ConnectionStartError; a deadlock is ended by the alarm's signal, which is no normal exit and
    // fails the test. The descriptors are released before the last Stop, and _Exit leaves without
    // running destructors.
    EXPECT_EXIT(
        {
            alarm(20); // a deadlock ends the child instead of hanging the test
            TcpClient c(TcpClient::EType::Command);
            std::atomic<int> completed{0};
            std::atomic<State> state{State::Closed};
            c.onCompletedCallback() += [&](ITcpClient& sender, const TcpClient::Info&) {
                // Saved before the Stop below, which sets the state to Closed.
                state = sender.state();
                c.Stop();
                // Counted last, so whoever sees the count knows that Stop has already returned
                // inside the handler.
                ++completed;
            };
            // The sanitizers check dynamic types with a probe that needs two free
            // descriptors. The checks of this path are cached once they passed, so they
            // are made beforehand: an exception read as std::exception, and one login
            // whose handler stops the connection.
            try {
                throw std::system_error(std::make_error_code(std::errc::too_many_files_open));
            } catch (const std::exception& e) {
                (void)e.what();
            }
            StartLogin(c);
            while (completed.load() == 0) std::this_thread::yield();
            c.Stop();
            completed = 0;

            rlimit old{};
            getrlimit(RLIMIT_NOFILE, &old);
            rlimit low = old;
            low.rlim_cur = 256;
            setrlimit(RLIMIT_NOFILE, &low);
            std::vector<int> filler;
            for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;) filler.push_back(fd);
            StartLogin(c);
            for (int fd : filler) ::close(fd);
            setrlimit(RLIMIT_NOFILE, &old);
            c.Stop();
            std::_Exit(completed.load() == 1 && state.load() == State::ConnectionStartError ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Handlers are added and removed while the receiving thread raises the frame callback
// (the tsan build checks it for races); a handler kept all along sees every frame, in
// order.
TEST_F(TcpClientTest, HandlersMayChangeWhileFramesArrive) {
    TcpClient c(TcpClient::EType::Monitor);
    Recorder r(c);
    StartLogin(c);
    ASSERT_TRUE(r.waitCompleted());
    const auto monitor = ServerSide(Role::Monitor);
    ASSERT_TRUE(monitor);
    std::atomic<bool> churning{true};
    std::atomic<int> churned{0};
    // Each turn adds two handlers and takes both away again, one by its token and one when the
    // scoped connection ends. How many frames they see depends on timing, so churned is not
    // checked.
    std::thread churn([&] {
        while (churning) {
            auto token = c.onFrameCallback() += [&](ITcpClient&, const IFramePtr&) { ++churned; };
            kpl::ScopedConnection connection = c.onFrameCallback().Connect([](ITcpClient&, const IFramePtr&) {});
            c.onFrameCallback() -= token;
        }
    });
    constexpr std::uint32_t kFrames = 2000;
    for (std::uint32_t i = 0; i < kFrames; ++i) {
        Frame f;
        f.SetAsUInt(i);
        f.SetFrameScope(EProtocolDataFrameScope::Response);
        // All frames share one number, so their order shows only in the value.
        f.SetParameterID(600);
        server->Send(monitor->id, f);
    }
    // Kept in a variable and asserted after the join. A failing ASSERT returns from the test, and
    // destroying a thread that is still joinable would end the whole process.
    const bool all = r.waitFrames(kFrames);
    churning = false;
    churn.join();
    ASSERT_TRUE(all);
    std::lock_guard l(r.mutex);
    ASSERT_EQ(r.frames.size(), kFrames);
    for (std::uint32_t i = 0; i < kFrames; ++i) ASSERT_EQ(r.frames[i]->GetAsUInt(), i);
}

} // namespace

namespace {

// Both ends of a connected stream; the test keeps the peer's end.
struct SocketPair {
    // Belongs to the pair only until a connection is started on it; from then on the connection
    // closes it. Stays -1 when the pair couldn't be made.
    int client = -1;
    int peer = -1;
    SocketPair() {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0) {
            client = ends[0];
            peer = ends[1];
            // The test's reads wait at most the events' bound.
            timeval bound{std::chrono::duration_cast<std::chrono::seconds>(kWait).count(), 0};
            ::setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
        }
    }
    // Closes the peer's end only. Closing the client's end as well could hit a number the system
    // has given out again since the connection closed it.
    ~SocketPair() {
        if (peer >= 0) ::close(peer);
    }
    // A copy would close the peer's descriptor twice.
    SocketPair(const SocketPair&) = delete;
    SocketPair& operator=(const SocketPair&) = delete;

    // Writes straight into the socket's buffer, so a test can put an answer there before the
    // connection starts. A short write fails the assertion.
    void Send(const Frame& f) const {
        auto bytes = f.bufferPtr();
        ASSERT_EQ(::write(peer, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // One whole frame the connection wrote, or none once its end is closed.
    IFramePtr ReadFrame() const {
        // Feeds the reader one byte at a time and stops at the end of the frame, so the next
        // frame's bytes stay in the socket for the next call, which begins with a new reader.
        kpl::Ruvo::FrameReader reader;
        std::uint8_t byte = 0;
        while (::read(peer, &byte, 1) == 1) {
            const std::uint8_t* p = &byte;
            if (reader.Read(p, p + 1) == kpl::Ruvo::FrameReader::EResult::Frame) return reader.TakeFrame();
        }
        // Reached on end of stream, and also when the receive bound runs out or the read fails.
        return nullptr;
    }
};

// Does for these tests what the fixture does for the others, and restores the log on early returns
// from a failed ASSERT too.
struct QuietLog {
    QuietLog() { platform::EngineLog::SetQuiet(true); }
    ~QuietLog() { platform::EngineLog::SetQuiet(false); }
};

Frame Answer(kpl::ERuvoSystemParameters role, std::uint8_t result, std::uint32_t uid = 0) {
    return kpl::Ruvo::Login::BuildAnswer(role, result, uid);
}

} // namespace

// A connection started on a connected socket logs in on it and runs as one that
// connected: the login frame goes out, the answer decides, and an opened monitor
// delivers the frames after it, an opened command connection sends its queue.
TEST(TcpClientOnConnected, LogsInAndRunsOnTheGivenSocket) {
    using kpl::ERuvoSystemParameters;
    QuietLog quiet;
    {
        SocketPair pair;
        ASSERT_GE(pair.client, 0);
        TcpClient c(TcpClient::EType::Monitor);
        Recorder r(c);
        // The answer and the frame after it are in the socket before the connection even starts.
        // The client may get both in one read, so bytes that follow the answer must reach the
        // receiving side and not be lost with the login.
        pair.Send(Answer(ERuvoSystemParameters::Monitor, kpl::Ruvo::Login::kResultAccepted, 77));
        Frame value;
        value.SetAsString("after the login");
        value.SetFrameScope(EProtocolDataFrameScope::Response);
        value.SetParameterID(321);
        pair.Send(value);
        c.StartOnConnected(pair.client, "anna", "pa55|word");
        auto login = pair.ReadFrame();
        ASSERT_TRUE(login);
        auto creds = kpl::Ruvo::Login::ParseLoginFrame(*login);
        ASSERT_TRUE(creds);
        EXPECT_EQ(creds->role, ERuvoSystemParameters::Monitor);
        EXPECT_EQ(creds->user, "anna");
        EXPECT_EQ(creds->password, "pa55|word");
        ASSERT_TRUE(r.waitCompleted());
        EXPECT_EQ(r.completedState(), State::Opened);
        // The identifier comes from the answer written above, since no server is involved here.
        EXPECT_EQ(c.uid(), 77u);
        ASSERT_TRUE(r.waitFrames(1));
        {
            std::lock_guard l(r.mutex);
            EXPECT_EQ(r.frames[0]->GetAsString(), "after the login");
        }
        // The peer going away ends the receiving thread as on a network connection.
        ::shutdown(pair.peer, SHUT_WR);
        // Only the peer's writing side was shut. The connection sees that as the end of the
        // stream, although the peer's descriptor is still open.
        ASSERT_TRUE(r.waitErrors());
        EXPECT_EQ(r.errors[0], "Socket was closed");
        c.Stop();
        EXPECT_EQ(c.state(), State::Closed);
    }
    {
        SocketPair pair;
        TcpClient c(TcpClient::EType::Command);
        Recorder r(c);
        pair.Send(Answer(ERuvoSystemParameters::Command, kpl::Ruvo::Login::kResultAccepted, 5));
        c.StartOnConnected(pair.client, "anna", "pw");
        // Takes the login off the stream, so that the next ReadFrame gives the queued frame.
        ASSERT_TRUE(pair.ReadFrame());
        ASSERT_TRUE(r.waitCompleted());
        ASSERT_EQ(c.state(), State::Opened);
        auto f = std::make_shared<Frame>();
        f->SetAsUInt(9);
        f->SetFrameScope(EProtocolDataFrameScope::Read);
        f->SetParameterID(500);
        c.AddFrameToQueue(f);
        auto sent = pair.ReadFrame();
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->parameterID(), 500u);
        c.Stop();
        // Stop closed the connection's end of the pair.
        EXPECT_FALSE(pair.ReadFrame());
    }
}

TEST(TcpClientOnConnected, RefusalsAndBadSocketsEndTheStart) {
    using kpl::ERuvoSystemParameters;
    QuietLog quiet;
    // The answer is written before the start, as above. Code 9 is a refusal without a state of its
    // own and so counts as a failed login.
    struct Case {
        Frame answer;
        State state;
    };
    const Case cases[] = {
        {Answer(ERuvoSystemParameters::Command, 9), State::AuthenticationFailed},
        {Answer(ERuvoSystemParameters::Command, kpl::Ruvo::Login::kResultMaxClients), State::MaxClientsReached},
        // accepted, but for the other role
        {Answer(ERuvoSystemParameters::Monitor, kpl::Ruvo::Login::kResultAccepted, 3), State::ConnectionError},
    };
    for (const auto& k : cases) {
        SocketPair pair;
        TcpClient c(TcpClient::EType::Command);
        Recorder r(c);
        pair.Send(k.answer);
        c.StartOnConnected(pair.client, "anna", "pw");
        ASSERT_TRUE(r.waitCompleted());
        EXPECT_EQ(c.state(), k.state) << kpl::Ruvo::tcp_client::ToString(k.state);
        c.Stop();
    }
    // A descriptor that is none fails at once, and a user name with a NUL is refused
    // (its descriptor closed, as the connection took it over).
    {
        TcpClient c(TcpClient::EType::Monitor);
        Recorder r(c);
        // No thread or peer is needed for this failure: the start itself reports it.
        c.StartOnConnected(-1, "anna", "pw");
        ASSERT_TRUE(r.waitCompleted());
        EXPECT_EQ(c.state(), State::ConnectionStartError);
    }
    {
        SocketPair pair;
        TcpClient c(TcpClient::EType::Monitor);
        Recorder r(c);
        // The length is given because a plain literal would end at the NUL and make the valid name
        // "an".
        c.StartOnConnected(pair.client, std::string("an\0na", 5), "pw");
        ASSERT_TRUE(r.waitCompleted());
        EXPECT_EQ(c.state(), State::ConnectionStartError);
        EXPECT_FALSE(pair.ReadFrame()); // closed, nothing written
    }
}
