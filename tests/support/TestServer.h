#pragma once
// tavtest::TestServer: a real peer for the link tests and for trying the app
// locally. It speaks the server side of the protocol over TCP: the login of both
// connection roles (result codes, connection identifiers), the relation frame that
// ties a monitor connection to a command connection, answers to the system
// requests, Response echoes of parameter writes, and scripted faults.
//
// Requests arrive on a command connection; answers and echoes go out on monitor
// connections (the monitor related to that command connection, or every monitor
// when there is no relation).
//
// A read of a device parameter is answered with its value: the one set or last written,
// else the plausible value of the served project's component (see ServerOptions); a
// parameter the project does not hold, or any unset one with silentUnsetReads, is not
// answered.
//
// It listens on 127.0.0.1 and an ephemeral port unless told otherwise. All work runs
// on one internal thread; every public method is safe from any thread.
//
// Extending it (download, keep-alive, logic channel, tunnel): SetHandler installs a
// handler for one parameter identifier that runs before the built-in handling and
// may answer through Send / SendToMonitors / AnswerTo.
#include "platform/Clock.h"
#include "protocol/EValue.h"
#include "protocol/Frame.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavtest {

enum class Role { Unknown, Monitor, Command };
std::string ToString(Role r);

// A user name and password that may log in.
struct ServerAccount {
    std::string user;
    std::string password;
};

struct ServerOptions {
    std::string bindAddress = "127.0.0.1";
    std::uint16_t port = 0; // 0: an ephemeral port
    // The one account that logs in while `accounts` is empty.
    std::string user = "user";
    std::string password = "password";
    // When not empty: the accounts that log in, in place of `user` and `password`.
    std::vector<ServerAccount> accounts;
    std::string serial = "TAV0000001";
    std::string version = "3.2.0";
    std::string name = "TAV test server";
    std::string licenseId = "LIC0000001";
    // The project database served: its digest answers QueryDbMd5, and every parameter of
    // its components is answered with a plausible value for the component's kind until a
    // value is set or written (PlausibleValues in tests/support/TestServerValues.h).
    std::string databaseFile;
    std::string dbMd5; // the digest to announce when no database file is given
    std::uint8_t clientLevel = 1;
    std::uint32_t maxClients = 16;     // logged-in connections per role; above that, result 1
    std::uint32_t firstUid = 1;        // identifiers are handed out from here on
    platform::IClock* clock = nullptr; // time stamps (default clock when null)
    // The parameters the server lists (1010001: their identifiers in ascending order) and
    // describes (1010002: <parameter id="ID"><name>NAME</name></parameter>).
    std::map<std::uint32_t, std::string> parameterNames;
    // Reads of a parameter that has no value set or written go unanswered, as from a
    // server that has not heard from the device yet (the app's waiting look), instead of
    // being answered with the project's plausible value.
    bool silentUnsetReads = false;

    // Whether the user name and password are those of an account that logs in.
    bool Accepts(const std::string& userName, const std::string& userPassword) const;
};

// How the next logins of one role are answered.
struct LoginScript {
    std::optional<std::uint8_t> result;    // forced result code
    std::optional<std::uint32_t> answerId; // identifier of the answer (a wrong role)
    std::optional<kpl::EValue> answerType; // e.g. CharString instead of BinaryData
    bool shortAnswer = false;              // accepted, but without the identifier bytes
    bool smallFrameFirst = false;          // a small frame before the answer
    bool noAnswer = false;                 // the login is never answered
    bool held = false;                     // answered only once ReleaseHeldLogins is called

    static LoginScript Result(std::uint8_t code) {
        LoginScript s;
        s.result = code;
        return s;
    }
    static LoginScript AnswerId(std::uint32_t id) {
        LoginScript s;
        s.answerId = id;
        return s;
    }
    static LoginScript AnswerType(kpl::EValue type) {
        LoginScript s;
        s.answerType = type;
        return s;
    }
    static LoginScript ShortAnswer() {
        LoginScript s;
        s.shortAnswer = true;
        return s;
    }
    static LoginScript SmallFrameFirst() {
        LoginScript s;
        s.smallFrameFirst = true;
        return s;
    }
    static LoginScript NoAnswer() {
        LoginScript s;
        s.noAnswer = true;
        return s;
    }
    static LoginScript Held() {
        LoginScript s;
        s.held = true;
        return s;
    }
};

struct Fault {
    enum class Kind {
        None,
        CloseAfterBytes, // the connection is closed once `bytes` more bytes were sent on it
        BadCheckByte,    // the next frame sent goes out with a wrong check byte
        Silence,         // nothing more is sent: no answers, no echoes, no login answers
    };
    Kind kind = Kind::None;
    Role role = Role::Monitor; // Unknown: connections of either role
    std::uint64_t bytes = 0;
};

struct ConnectionInfo {
    std::uint64_t id = 0; // the server's own number for the socket
    Role role = Role::Unknown;
    std::uint32_t uid = 0; // the identifier given in the login answer (0 when refused)
    std::string user;
    bool loggedIn = false;
    bool open = true;
    std::uint32_t relatedMonitorUid = 0; // command connections: from the relation frame
    std::uint64_t bytesSent = 0;
    std::uint64_t bytesReceived = 0;
};

struct ReceivedFrame {
    std::uint64_t connection = 0;
    Role role = Role::Unknown;
    kpl::Ruvo::Frame frame;
};

class TestServer {
public:
    // A handler for frames of one identifier on a logged-in connection. Returns true
    // when it handled the frame (the built-in handling is then skipped).
    using Handler = std::function<bool(TestServer& server, const ConnectionInfo& from, const kpl::Ruvo::Frame& frame)>;

    explicit TestServer(ServerOptions options = {});
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // Binds and starts serving; false (and the reason) when binding fails.
    bool Start(std::string* error = nullptr);
    // Closes every connection and ends the thread.
    void Stop();
    std::uint16_t port() const;
    const ServerOptions& options() const;

    // Scripting
    void ScriptLogin(Role role, LoginScript script, int count = 1);
    // Sends the answers of the logins scripted as held, in the order they arrived, so a
    // test decides when a client hears its login's outcome.
    void ReleaseHeldLogins();
    void SetFault(Fault fault);
    void ClearFault() { SetFault(Fault{}); }
    void SetHandler(std::uint32_t parameterId, Handler handler);
    // The value a read of a device parameter is answered with (also set by writes).
    void SetParameterValue(std::uint32_t parameterId, const kpl::Ruvo::Frame& value);
    void SetDbMd5(const std::string& md5);

    // Sending
    void Send(std::uint64_t connection, const kpl::Ruvo::Frame& frame);
    void SendRaw(std::uint64_t connection, std::vector<std::uint8_t> bytes);
    void SendToMonitors(const kpl::Ruvo::Frame& frame);
    // Notices the server sends by itself, to every monitor connection (scope Write): a
    // parameter-ready notice (1010018, {"ready":1|0,"id":N}), a server message (1010022,
    // its XML text), a runtime change (1010031, its JSON text) and a reload notice
    // (1010003: the project changed, ask for its digest again).
    void SendParameterReady(std::uint32_t parameterId, bool ready = true);
    void SendServerMessage(const std::string& xml);
    void SendRuntimeChange(const std::string& json);
    void SendReload();
    // To the monitor connection that belongs with `from` (a command connection).
    void AnswerTo(const ConnectionInfo& from, const kpl::Ruvo::Frame& frame);
    void Close(std::uint64_t connection);

    // Observation
    std::vector<ReceivedFrame> Received() const;
    std::vector<ReceivedFrame> ReceivedWithId(std::uint32_t parameterId) const;
    // Every byte received on one connection, in order of arrival.
    std::vector<std::uint8_t> RawReceived(std::uint64_t connection) const;
    std::vector<ConnectionInfo> Connections() const;
    std::optional<ConnectionInfo> Connection(std::uint64_t id) const;
    std::size_t OpenConnections(Role role) const;
    std::size_t LoggedIn(Role role) const;
    // Waits until `condition` holds (checked after every change on the server), at
    // most `timeout`. The condition may call the observation methods.
    bool WaitFor(const std::function<bool()>& condition,
                 std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;

    // The time-stamp text the server answers with.
    std::string TimeStamp() const;

private:
    struct Impl;
    std::shared_ptr<Impl> m_impl;
};

} // namespace tavtest
