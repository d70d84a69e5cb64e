/*
 * Runs one TCP connection from name lookup through login to the exchange of frames. Start creates
 * an Io and a completion thread, on which the handlers follow one another: resolve, on_connected,
 * send_login, begin_receive_header, on_header, on_answer. An accepted answer starts one worker,
 * thread_monitor to receive or thread_command to send the queue, depending on the client's type.
 * Login outcomes go out through raise_completed and later stream failures through thread_failed.
 * m_lifecycle serialises starting and stopping, m_props guards the connection's data, and
 * m_safeAccess guards the queue and the exit flags.
 */
#include "protocol/TcpClient.h"

#include "core/BoundedLog.h"
#include "core/Console.h"
#include "core/kplException.h"
#include "protocol/Login.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace kpl::Ruvo {

namespace tcp_client {

std::string ToString(EType e) {
    switch (e) {
    case EType::Monitor: return "Monitor";
    case EType::Command: return "Command";
    }
    return std::to_string(static_cast<std::int32_t>(e));
}

std::string ToString(EState e) {
    switch (e) {
    case EState::Closed: return "Closed";
    case EState::Opened: return "Opened";
    case EState::CanNotReachTheHost: return "CanNotReachTheHost";
    case EState::MaxClientsReached: return "MaxClientsReached";
    case EState::AuthenticationFailed: return "AuthenticationFailed";
    case EState::ConnectionError: return "ConnectionError";
    case EState::StreamError: return "StreamError";
    case EState::ConnectionStartError: return "ConnectionStartError";
    }
    return std::to_string(static_cast<std::int32_t>(e));
}

// The last branch returns the alternative itself, so a type added to Info must convert to
// std::string or get a branch of its own, else this does not compile.
std::string InfoText(const Info& info) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return "";
            else if constexpr (std::is_same_v<T, EState>)
                return ToString(x);
            else if constexpr (std::is_same_v<T, std::error_code>)
                return x.message();
            else
                return x;
        },
        info);
}

} // namespace tcp_client

namespace {

using asio::ip::tcp;

// Which connection, if any, owns the calling thread, and in which capacity.
thread_local const TcpClient* t_ioOwner = nullptr;
// Set by the two workers while they run. Start, StartOnConnected and Stop compare both pointers
// with this, because joining the calling thread would fail. The comparison is per object, so a
// handler of one connection may still start or stop another.
thread_local const TcpClient* t_workerOwner = nullptr;

// Also the threshold in thread_monitor from which the rest of a payload is read straight into its
// frame.
constexpr std::size_t kReceiveChunk = 64 * 1024;

// An orderly end and a reset get the same text that the workers use for a read or write of 0
// bytes, so handlers see one wording for a lost connection.
std::string ErrorText(const std::error_code& ec) {
    if (ec == asio::error::eof || ec == asio::error::connection_reset) return "Socket was closed";
    return ec.message();
}

std::string TrimLineFeeds(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

void LogError(const char* heading, const std::string& message) {
    kpl::Console::WriteLine(heading);
    kpl::Console::WriteLine(message);
}

} // namespace

// What one start needs, made anew each time. The socket and the resolver refer to the context, so
// it must stay declared before them and be destroyed after them. `next` points into `endpoints`,
// which must not be replaced while attempts go on. The object outlives the login, since the
// workers use its socket until stop_locked has joined them.
struct TcpClient::Io {
    asio::io_context context;
    tcp::socket socket{context};
    tcp::resolver resolver{context};
    tcp::resolver::results_type endpoints;
    tcp::resolver::results_type::const_iterator next;
    std::shared_ptr<Frame> sendFrame; // m_sendFrame
    Frame recvFrame;                  // m_recvFrame
    std::array<std::uint8_t, Frame::_S_HEADER_SIZE> headerFrame{};
};

TcpClient::TcpClient(EType eType) : m_eType(eType) {}

// Must run on a thread that is not the connection's own: there Stop returns without joining, and
// destroying a std::thread that is still joinable terminates the process. An exception is caught
// because it must not leave a destructor.
TcpClient::~TcpClient() {
    try {
        Stop();
    } catch (const std::exception& e) {
        LogError("Stop", kpl::Console::ExceptionText(e));
    }
}

// This getter and those below copy under m_props, since a start, a login or a stop on another
// thread may be rewriting the same fields.
std::string TcpClient::user() const {
    std::lock_guard l(m_props);
    return m_strUser;
}
std::string TcpClient::password() const {
    std::lock_guard l(m_props);
    return m_strPassword;
}
std::string TcpClient::host() const {
    std::lock_guard l(m_props);
    return m_strHost;
}
std::uint16_t TcpClient::port() const {
    std::lock_guard l(m_props);
    return m_usPort;
}
std::uint32_t TcpClient::uid() const {
    std::lock_guard l(m_props);
    return m_uid;
}
std::string TcpClient::localAddress() const {
    std::lock_guard l(m_props);
    return m_strLocalAddress;
}
std::uint16_t TcpClient::localPort() const {
    std::lock_guard l(m_props);
    return m_usLocalPort;
}
std::string TcpClient::remoteAddress() const {
    std::lock_guard l(m_props);
    return m_strRemoteAddress;
}
std::uint16_t TcpClient::remotePort() const {
    std::lock_guard l(m_props);
    return m_usRemotePort;
}
AddressFamily TcpClient::addressFamily() const {
    std::lock_guard l(m_props);
    return m_soFamily;
}

// Takes the port from the text if it has a valid one and otherwise leaves `port` as the caller set
// it. White space is removed first. "server:8000" gives "server" and 8000; "server:abc" gives
// "server" and the caller's port.
void TcpClient::SplitHost(const std::string& text, std::string& host, std::uint16_t& port) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) s.push_back(c);
    std::string digits;
    if (s.size() > 1 && s.front() == '[' && s.find(']') != std::string::npos) {
        // "[address]" or "[address]:port"
        const auto close = s.find(']');
        // For "[::1]:8000" the bracket closes at index 4, so the host is the 3 characters from
        // index 1, "::1", and the digits begin at index 6.
        host = s.substr(1, close - 1);
        if (close + 1 >= s.size() || s[close + 1] != ':') return;
        digits = s.substr(close + 2);
    } else {
        const auto colons = std::count(s.begin(), s.end(), ':');
        // With no colon there is no port, and with several the text is taken as a bare IPv6
        // address: "::1" has two and stays whole.
        if (colons != 1) {
            host = s;
            return;
        }
        const auto pos = s.find(':');
        host = s.substr(0, pos);
        digits = s.substr(pos + 1);
    }
    // At most five digits reach stoul, which therefore cannot overflow. 70000 passes this test but
    // is above 0xFFFF, so it leaves the port unchanged too.
    if (digits.empty() || digits.size() > 5 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return;
    const unsigned long v = std::stoul(digits);
    if (v <= 0xFFFF) port = static_cast<std::uint16_t>(v);
}

// Writes the form that SplitHost reads back. The brackets keep the port apart from an IPv6
// address: "::1" and 8000 become "[::1]:8000".
std::string TcpClient::JoinHost(const std::string& host, std::uint16_t port) {
    const bool v6 = host.find(':') != std::string::npos;
    return (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

// Returns without waiting for the login, whose outcome comes through the completed callback: on
// the calling thread if the start fails at once, otherwise on the completion thread. A port
// written in strHost takes precedence over usPort.
void TcpClient::Start(const std::string& strHost, std::uint16_t usPort, const std::string& strUserName,
                      const std::string& strPassword, AddressFamily family) {
    if (t_ioOwner == this || t_workerOwner == this) {
        LogError("Start", "A connection cannot be started from its own threads");
        return;
    }
    // A start that fails at once is reported after the lifecycle lock is released, so
    // that a handler may call Stop or Start.
    std::optional<Info> failed;
    {
        std::lock_guard lifecycle(m_lifecycle);
        try {
            stop_locked();
        } catch (const std::exception& e) {
            LogError("Stop", kpl::Console::ExceptionText(e));
        }
        failed = start_locked(strHost, usPort, strUserName, strPassword, family);
    }
    if (failed) raise_completed(*failed);
}

// Returns the error when the start failed here, or nothing when the handlers will report the
// outcome. The caller holds m_lifecycle and has run stop_locked, because m_threadIo must not be
// joinable when start_io_thread assigns it.
std::optional<TcpClient::Info> TcpClient::start_locked(const std::string& strHost, std::uint16_t usPort,
                                                       const std::string& strUserName, const std::string& strPassword,
                                                       AddressFamily family) {
    try {
        // A name with a NUL in it would reach the resolver and the login cut at the NUL:
        // another host or user than the one given.
        if (strHost.find('\0') != std::string::npos) throw std::invalid_argument("The host name holds a NUL character");
        if (strUserName.find('\0') != std::string::npos)
            throw std::invalid_argument("The user name holds a NUL character");
        std::string h;
        std::uint16_t p = usPort;
        SplitHost(strHost, h, p);
        {
            // The host is stored without its port, so Restart can pass the two to Start again.
            std::lock_guard l(m_props);
            m_strPassword = strPassword;
            m_strHost = h;
            m_strUser = strUserName;
            m_soFamily = family;
            m_usPort = p;
        }
        m_io = std::make_unique<Io>();
        // The handlers carry this number and return when it no longer matches, which is how those
        // of an abandoned start are kept from changing the state or raising an outcome.
        const std::uint64_t generation = ++m_generation;
        const tcp protocol = family == AddressFamily::InterNetworkV6 ? tcp::v6() : tcp::v4();
        m_io->resolver.async_resolve(
            protocol, h, std::to_string(p), asio::ip::resolver_base::numeric_service,
            [this, generation](const std::error_code& ec, tcp::resolver::results_type results) {
                if (generation != m_generation.load()) return;
                if (ec) {
                    m_eState = EState::ConnectionError;
                    raise_completed(Info{ec});
                    return;
                }
                m_io->endpoints = std::move(results);
                m_io->next = m_io->endpoints.begin();
                on_connected(generation); // begins the first connect attempt
            });
        // The resolve is queued before the thread starts. run() returns once no work is left, so a
        // thread started earlier could end before it had anything to do.
        start_io_thread();
    } catch (const std::exception& e) {
        m_eState = EState::ConnectionStartError;
        return Info{TrimLineFeeds(e.what())};
    }
    return std::nullopt;
}

// The thread ends by itself when the login chain queues no further step, but stays joinable until
// stop_locked joins it. An exception that leaves a handler ends run() and is logged here.
void TcpClient::start_io_thread() {
    m_threadIo = std::thread([this] {
        t_ioOwner = this;
        try {
            m_io->context.run();
        } catch (const std::exception& e) {
            LogError("Start", kpl::Console::ExceptionText(e));
        }
        t_ioOwner = nullptr;
    });
}

// Takes over a socket that is already connected and goes straight to the login. The descriptor
// belongs to this call from the outset: it is closed on a refusal or a failure, and otherwise
// handed to the asio socket. Host and port are cleared, as none were given.
void TcpClient::StartOnConnected(int fd, const std::string& strUserName, const std::string& strPassword) {
    if (t_ioOwner == this || t_workerOwner == this) {
        ::close(fd);
        LogError("Start", "A connection cannot be started from its own threads");
        return;
    }
    std::optional<Info> failed;
    {
        std::lock_guard lifecycle(m_lifecycle);
        try {
            stop_locked();
        } catch (const std::exception& e) {
            LogError("Stop", kpl::Console::ExceptionText(e));
        }
        try {
            if (strUserName.find('\0') != std::string::npos)
                throw std::invalid_argument("The user name holds a NUL character");
            {
                std::lock_guard l(m_props);
                m_strPassword = strPassword;
                m_strHost.clear();
                m_strUser = strUserName;
                m_soFamily = AddressFamily::InterNetwork;
                m_usPort = 0;
            }
            m_io = std::make_unique<Io>();
            const std::uint64_t generation = ++m_generation;
            std::error_code ec;
            m_io->socket.assign(tcp::v4(), fd, ec);
            if (ec) throw std::system_error(ec);
            // Keeps the catch below from closing a descriptor that the socket will close itself;
            // by the second close the number could belong to something else.
            fd = -1; // the socket's now
            // Posted instead of called, so that the login runs on the completion thread like any
            // other step and its handlers find t_ioOwner set.
            asio::post(m_io->context, [this, generation] {
                if (generation == m_generation.load()) send_login(generation);
            });
            start_io_thread();
        } catch (const std::exception& e) {
            if (fd >= 0) ::close(fd);
            m_eState = EState::ConnectionStartError;
            failed = Info{TrimLineFeeds(e.what())};
        }
    }
    if (failed) raise_completed(*failed);
}

// Connect attempts, one resolved end point after the other, then the login frame.
void TcpClient::on_connected(std::uint64_t generation) {
    Io& io = *m_io;
    // Reached with nothing left when the resolver gave an empty list; after a failed attempt the
    // handler below checks for a further end point before it calls here again.
    if (io.next == io.endpoints.end()) {
        m_eState = EState::ConnectionError;
        raise_completed(Info{std::make_error_code(std::errc::host_unreachable)});
        return;
    }
    const tcp::endpoint target = io.next->endpoint();
    // Advanced before the attempt, so that a failure moves on to the following end point. With two
    // of them, the first failure leads back here, and the second finds the list used up and
    // reports its own error.
    ++io.next;
    std::error_code ec;
    // A failed attempt leaves the socket open, and open() refuses a socket that is open already.
    // The next end point may also need another protocol.
    if (io.socket.is_open()) io.socket.close(ec);
    io.socket.open(target.protocol(), ec);
    // Linger with a time of 0 makes close reset the connection at once and discard unsent data.
    // no_delay sends small frames without waiting to fill a packet.
    if (!ec) io.socket.set_option(asio::socket_base::linger(true, 0), ec);
    if (!ec) io.socket.set_option(tcp::no_delay(true), ec);
    auto connected = [this, generation](const std::error_code& connectError) {
        if (generation != m_generation.load()) return; // stopped meanwhile
        Io& state = *m_io;
        if (connectError) {
            if (state.next != state.endpoints.end()) {
                on_connected(generation);
                return;
            }
            // Raised after the last end point has failed, and before the state changes and the
            // completed callback runs. An exception from the handler is logged, so the outcome is
            // still reported.
            if (connectError == asio::error::address_family_not_supported &&
                addressFamily() == AddressFamily::InterNetwork) {
                try {
                    m_onIPv6Callbask(*this);
                } catch (const std::exception& e) {
                    LogError("onIPv6Callbask", kpl::Console::ExceptionText(e));
                }
            }
            m_eState = EState::ConnectionError;
            raise_completed(Info{connectError});
            return;
        }
        send_login(generation);
    };
    if (ec) {
        // An error in opening the socket takes the same path as a failed connect. Posting it lets
        // on_connected return first, so a row of such failures does not nest calls.
        asio::post(io.context, [connected, ec] { connected(ec); });
        return;
    }
    io.socket.async_connect(target, connected);
}

// The login frame on a connected socket, then the answer.
void TcpClient::send_login(std::uint64_t generation) {
    Io& io = *m_io;
    try {
        const auto role =
            m_eType == EType::Monitor ? kpl::ERuvoSystemParameters::Monitor : kpl::ERuvoSystemParameters::Command;
        io.sendFrame = Login::BuildLoginFrame(role, user(), password());
    } catch (const std::exception& e) {
        fail_login(TrimLineFeeds(e.what()));
        return;
    }
    // The bytes belong to io.sendFrame, which has to live until the write handler runs; that is
    // why the frame is kept in Io and not in a local variable.
    auto bytes = io.sendFrame->bufferPtr();
    asio::async_write(io.socket, asio::buffer(bytes.data(), bytes.size()),
                      [this, generation](const std::error_code& writeError, std::size_t) {
                          if (generation != m_generation.load()) return;
                          m_io->sendFrame.reset();
                          if (writeError) {
                              fail_login(ErrorText(writeError));
                              return;
                          }
                          m_io->recvFrame.Reset();
                          begin_receive_header(generation);
                      });
}

void TcpClient::begin_receive_header(std::uint64_t generation) {
    Io& io = *m_io;
    // async_read completes when the whole header is there or an error ends it, so on_header does
    // not see a partial one.
    asio::async_read(io.socket, asio::buffer(io.headerFrame),
                     [this, generation](const std::error_code& ec, std::size_t) {
                         if (generation != m_generation.load()) return;
                         if (ec) {
                             fail_login(ErrorText(ec));
                             return;
                         }
                         on_header(generation);
                     });
}

void TcpClient::on_header(std::uint64_t generation) {
    Io& io = *m_io;
    // The header is checked against maxDataSize before any payload is read. A result of 3, for
    // example, would be reported as "[3]Invalid Data".
    const int r = io.recvFrame.SetFromHeader(io.headerFrame, maxDataSize());
    if (r != Frame::kHeaderOk) {
        fail_login("[" + std::to_string(r) + "]Invalid Data");
        return;
    }
    if (io.recvFrame.isSmall()) {
        // Not the answer: skip it and wait for the next frame.
        io.recvFrame.Reset();
        begin_receive_header(generation);
        return;
    }
    auto area = io.recvFrame.payloadForReceive();
    // Without a payload there is nothing to read. on_answer handles the empty case itself and
    // fails the login if the frame is of type BinaryData.
    if (area.empty()) {
        on_answer(generation);
        return;
    }
    asio::async_read(io.socket, asio::buffer(area.data(), area.size()),
                     [this, generation](const std::error_code& ec, std::size_t) {
                         if (generation != m_generation.load()) return;
                         if (ec) {
                             fail_login(ErrorText(ec));
                             return;
                         }
                         on_answer(generation);
                     });
}

void TcpClient::on_answer(std::uint64_t generation) {
    Io& io = *m_io;
    const Frame& answer = io.recvFrame;
    // Stays Closed when the answer is not BinaryData; the completed callback then gets Closed and
    // the socket is closed as after a refusal.
    EState result = EState::Closed;
    std::uint32_t uid = 0;
    if (answer.typeValue() == kpl::EValue::BinaryData) {
        auto payload = io.recvFrame.payloadForReceive();
        if (payload.empty()) {
            LogError("fill_authentication_response_data", "Login answer without result");
            fail_login("Login answer without result");
            return;
        }
        if (payload[0] == Login::kResultAccepted) {
            if (payload.size() < 5) {
                LogError("fill_authentication_response_data", "Login answer without connection identifier");
                fail_login("Login answer without connection identifier");
                return;
            }
            // Bytes 1 to 4 hold the identifier with the lowest byte first: 0x2A 0x01 0x00 0x00 is
            // 42 + 256 = 298.
            uid = static_cast<std::uint32_t>(payload[1]) | (static_cast<std::uint32_t>(payload[2]) << 8) |
                  (static_cast<std::uint32_t>(payload[3]) << 16) | (static_cast<std::uint32_t>(payload[4]) << 24);
            result = EState::Opened;
        } else if (payload[0] == Login::kResultMaxClients) {
            result = EState::MaxClientsReached;
        } else {
            result = EState::AuthenticationFailed;
        }
    }
    if (result == EState::Opened) {
        const auto expected =
            m_eType == EType::Command ? kpl::ERuvoSystemParameters::Command : kpl::ERuvoSystemParameters::Monitor;
        // The answer must name the same role that the login asked for; an accepted login for the
        // other role counts as a failure.
        if (answer.parameterID() != static_cast<std::uint32_t>(expected)) {
            fail_login(m_eType == EType::Command ? "Client request monitor but returned is not Command"
                                                 : "Client request monitor but returned is not Monitor");
            return;
        }
        std::error_code ec;
        const auto local = io.socket.local_endpoint(ec);
        const auto remote = io.socket.remote_endpoint(ec);
        {
            std::lock_guard l(m_props);
            m_uid = uid;
            m_strLocalAddress = local.address().to_string();
            m_usLocalPort = local.port();
            m_strRemoteAddress = remote.address().to_string();
            m_usRemotePort = remote.port();
        }
        io.recvFrame.Reset();
        // Set before the worker starts. A worker can fail at once and set StreamError, which a
        // later assignment here would overwrite.
        m_eState = EState::Opened;
        const char* heading = m_eType == EType::Command ? "start_command" : "start_monitor";
        try {
            if (m_eType == EType::Command) {
                {
                    std::lock_guard l(m_safeAccess);
                    // stop_locked leaves this flag true, and a new thread that found it so would
                    // end without sending anything. The monitor's flag below is cleared for the
                    // same reason.
                    m_threadCommandExit = false;
                }
                m_threadCommand = std::thread(&TcpClient::thread_command, this);
            } else {
                {
                    std::lock_guard l(m_safeAccess);
                    m_threadMonitorExit = false;
                }
                m_threadMonitor = std::thread(&TcpClient::thread_monitor, this);
            }
        } catch (const std::exception& e) {
            LogError(heading, kpl::Console::ExceptionText(e));
            fail_login(TrimLineFeeds(e.what()));
            return;
        }
    } else {
        m_eState = result;
    }
    // The worker is already running at this point, so a frame callback may arrive on its thread
    // before or during this one.
    raise_completed(Info{result});
    if (result != EState::Opened) close_socket_from_io();
}

// Ends the login: no further step is queued, so the completion thread runs out of work. Io stays
// in place until the next Start or Stop clears it away.
void TcpClient::fail_login(const std::string& message) {
    m_eState = EState::ConnectionError;
    raise_completed(Info{message});
}

// Called with m_lifecycle released or on the completion thread. A handler's exception is logged
// here, since it would otherwise end context.run() or leave Start.
void TcpClient::raise_completed(const Info& info) {
    try {
        m_onCompletedCallback(*this, info);
    } catch (const std::exception& e) {
        LogError("onCompletedCallback", kpl::Console::ExceptionText(e));
    }
}

// The refused-login stop, run on the completion thread before any other thread of
// the connection exists: closing the socket is all there is to do.
void TcpClient::close_socket_from_io() {
    if (!m_io) return;
    std::error_code ec;
    if (m_io->socket.is_open()) {
        m_io->socket.shutdown(tcp::socket::shutdown_both, ec);
        m_io->socket.close(ec);
    }
}

// Takes one of three paths by calling thread. A thread of this connection can only ask for the
// end, as it cannot join itself; any other thread waits in stop_locked until all of them have
// ended.
void TcpClient::Stop() {
    if (t_ioOwner == this) {
        // A handler of this connection's login outcome: the socket is closed here,
        // the completion thread ends by itself and is joined by the next Start or Stop.
        if (m_threadCommand.joinable() || m_threadMonitor.joinable()) {
            // A worker is using the socket, so it is shut down but not closed: its blocked call
            // returns while the descriptor stays valid. With no worker, closing it is fine.
            if (m_io && m_io->socket.is_open()) ::shutdown(m_io->socket.native_handle(), SHUT_RDWR);
        } else {
            close_socket_from_io();
        }
        m_eState = EState::Closed;
        return;
    }
    if (t_workerOwner == this) {
        // A handler on the sending or receiving thread: that thread cannot wait for
        // itself. It is asked to end and ends once the handler returns; the next Start
        // or Stop from another thread (or the destructor) joins it.
        m_eState = EState::Closed;
        {
            // Both flags are set because either kind of worker may be the caller. The event wakes
            // a waiting sender, and the shutdown ends a blocked read or write.
            std::lock_guard l(m_safeAccess);
            m_threadCommandExit = true;
            m_threadMonitorExit = true;
        }
        m_eventCmd.Set();
        if (m_io && m_io->socket.is_open()) ::shutdown(m_io->socket.native_handle(), SHUT_RDWR);
        return;
    }
    std::lock_guard lifecycle(m_lifecycle);
    stop_locked();
}

// The caller holds m_lifecycle. Tests before each step let this run on a connection that was never
// started, had failed or was stopped already.
void TcpClient::stop_locked() {
    // The completion thread: a pending connect or login exchange is abandoned.
    ++m_generation;
    // The completion thread has to be joined first: until then on_answer may still start a worker,
    // and the joinable() tests below could miss it.
    if (m_io) m_io->context.stop();
    if (m_threadIo.joinable()) m_threadIo.join();

    // Shut the socket down so that a blocked receive or send returns; the thread
    // concerned reports that as a stream error before it ends.
    if (m_io && m_io->socket.is_open()) ::shutdown(m_io->socket.native_handle(), SHUT_RDWR);
    m_eState = EState::Closed;

    if (m_threadCommand.joinable()) {
        {
            std::lock_guard l(m_safeAccess);
            m_threadCommandExit = true;
        }
        // Set after the flag, so the sender finds the flag when it wakes and need not wait out
        // kCommandWakeInterval.
        m_eventCmd.Set();
        m_threadCommand.join();
    }
    if (m_threadMonitor.joinable()) {
        {
            std::lock_guard l(m_safeAccess);
            m_threadMonitorExit = true;
        }
        m_threadMonitor.join();
    }
    {
        std::lock_guard l(m_safeAccess);
        m_queueCmd.clear(); // frames not yet sent are dropped
    }
    m_eventCmd.Reset();
    if (m_io) {
        std::error_code ec;
        // Closed only after both workers are joined, because they hold a reference to this socket.
        m_io->socket.close(ec);
        m_io.reset();
    }
    {
        // Clears what the login had filled in. Host, port, user, password and family stay, since
        // Restart reads them.
        std::lock_guard l(m_props);
        m_uid = 0;
        m_strLocalAddress.clear();
        m_usLocalPort = 0;
        m_strRemoteAddress.clear();
        m_usRemotePort = 0;
    }
    // Set a second time because a worker woken by the shutdown may have put StreamError here after
    // the first assignment.
    m_eState = EState::Closed;
}

// Copies the settings first, so m_props is free again when Start writes to them. Called from the
// connection's own threads, it is refused by Start.
void TcpClient::Restart() {
    try {
        std::string h, u, p;
        std::uint16_t port = 0;
        AddressFamily f;
        {
            std::lock_guard l(m_props);
            h = m_strHost;
            u = m_strUser;
            p = m_strPassword;
            port = m_usPort;
            f = m_soFamily;
        }
        Start(h, port, u, p, f);
    } catch (const std::exception& e) {
        LogError("Restart", kpl::Console::ExceptionText(e));
    }
}

// Reports the end of a worker, which leaves its loop afterwards. The state changes before the
// callback, so a handler that asks for it reads StreamError. Socket errors go to the callback
// alone; other failures are also written to the bounded log.
void TcpClient::thread_failed(const char* heading, const std::string& message, bool socketError) {
    m_eState = EState::StreamError;
    // A server that drops every connection would have it said at every attempt: bounded.
    if (!socketError)
        kpl::BoundedLog::Shared().WriteRepeated(std::string("a failure of ") + heading,
                                                std::string(heading) + ": " + message);
    try {
        m_onErrorCallback(*this, Info{message});
    } catch (const std::exception& e) {
        LogError("onErrorCallback", kpl::Console::ExceptionText(e));
    }
}

// Receives until it is told to stop, the socket ends or the data cannot be read as frames. The
// reader keeps a partly received frame between reads, so a frame may be spread over many of them.
// Frame callbacks run on this thread, and a slow handler holds up receiving.
void TcpClient::thread_monitor() {
    t_workerOwner = this;
    m_streamUnreadable.store(false);
    FrameReader reader(maxDataSize());
    std::vector<std::uint8_t> chunk(kReceiveChunk);
    tcp::socket& so = m_io->socket;
    auto exitRequested = [this] {
        std::lock_guard l(m_safeAccess);
        return m_threadMonitorExit;
    };
    try {
        while (!exitRequested()) {
            std::error_code ec;
            std::size_t n = 0;
            auto pending = reader.PendingPayload();
            // When 65536 bytes or more of a payload are missing, they are read straight into the
            // frame without a copy through chunk. With 200000 missing the read is direct; with
            // 3000 missing it goes through chunk and may bring the start of following frames
            // along.
            const bool direct = pending.size() >= chunk.size();
            if (direct)
                n = so.read_some(asio::buffer(pending.data(), pending.size()), ec);
            else
                n = so.read_some(asio::buffer(chunk), ec);
            if (ec == asio::error::eof || (!ec && n == 0)) {
                thread_failed("thread_monitor", "Socket was closed", false);
                break;
            }
            if (ec) {
                thread_failed("thread_monitor", ErrorText(ec), true);
                break;
            }
            // The read may have blocked for long, and a stop requested meanwhile must keep its
            // data from reaching the handler.
            if (exitRequested()) break;
            bool failed = false;
            if (direct) {
                // Any other result means that part of the payload is still to come, and the loop
                // reads again.
                if (reader.CommitPayload(n) == FrameReader::EResult::Frame) {
                    IFramePtr frame = reader.TakeFrame();
                    m_onFrameCallback(*this, frame);
                }
            } else {
                const std::uint8_t* p = chunk.data();
                const std::uint8_t* end = p + n;
                while (!exitRequested()) { // a handler may have stopped the connection
                    // One chunk can hold several frames, so Read goes on from p until it has
                    // neither a frame nor an error to give; the rest then waits in the reader.
                    const auto r = reader.Read(p, end);
                    if (r == FrameReader::EResult::Frame) {
                        IFramePtr frame = reader.TakeFrame();
                        m_onFrameCallback(*this, frame);
                    } else if (r == FrameReader::EResult::Error) {
                        failed = true;
                        break;
                    } else {
                        break;
                    }
                }
            }
            if (failed) {
                // Set before the error callback, so that a handler can already tell unreadable
                // data from a lost connection.
                m_streamUnreadable.store(true);
                thread_failed("thread_monitor", reader.errorText(), false);
                break;
            }
        }
    } catch (const std::exception& e) {
        // Exceptions of the frame callback end up here too: one that escapes a handler ends the
        // thread and is reported as a stream error.
        thread_failed("thread_monitor", TrimLineFeeds(kpl::Console::ExceptionText(e)), false);
    }
    t_workerOwner = nullptr;
}

// Sends the queued frames in order. It sleeps on m_eventCmd, empties the queue and sleeps again,
// and ends on the exit flag or the first failed write. Frames left in the queue then are dropped
// by stop_locked.
void TcpClient::thread_command() {
    t_workerOwner = this;
    tcp::socket& so = m_io->socket;
    auto exitRequested = [this] {
        std::lock_guard l(m_safeAccess);
        return m_threadCommandExit;
    };
    try {
        while (!exitRequested()) {
            // The time limit makes the loop look at the exit flag and the queue again even if the
            // event is not set.
            m_eventCmd.WaitOne(kCommandWakeInterval);
            bool stop = false;
            while (!stop) {
                IFramePtr frame;
                {
                    std::lock_guard l(m_safeAccess);
                    if (m_threadCommandExit) {
                        stop = true;
                        break;
                    }
                    if (m_queueCmd.empty()) {
                        // Reset under the queue's lock: a frame queued after this
                        // point sets the event again, so no wake-up is lost.
                        m_eventCmd.Reset();
                        break;
                    }
                    frame = std::move(m_queueCmd.front());
                    m_queueCmd.pop_front();
                }
                // Written with the lock released, so that AddFrameToQueue does not wait for the
                // network.
                auto bytes = frame->bufferPtr();
                std::size_t offset = 0;
                while (offset < bytes.size()) {
                    std::error_code ec;
                    // write_some may take just a part: if 600 of 1000 bytes go out, offset becomes
                    // 600 and the next round offers the other 400.
                    const std::size_t n = so.write_some(asio::buffer(bytes.data() + offset, bytes.size() - offset), ec);
                    if (ec) {
                        thread_failed("thread_command", ErrorText(ec), true);
                        t_workerOwner = nullptr;
                        return;
                    }
                    if (n == 0) {
                        thread_failed("thread_command", "Socket was closed", false);
                        t_workerOwner = nullptr;
                        return;
                    }
                    offset += n;
                    // A stop is obeyed in the middle of a frame, whose remaining bytes are not
                    // sent. The connection is ending, so no later frame can follow the torn one.
                    if (exitRequested()) {
                        t_workerOwner = nullptr;
                        return;
                    }
                }
            }
            if (stop) break;
        }
    } catch (const std::exception& e) {
        thread_failed("thread_command", TrimLineFeeds(kpl::Console::ExceptionText(e)), false);
    }
    t_workerOwner = nullptr;
}

void TcpClient::AddFrameToQueue(const IFramePtr& iFrame) {
    // A frame that cannot be queued is logged (the operation, the frame, why) and dropped.
    // Refused without an exception: while offline every value the app sends comes here.
    // The frame's dump is made once: it is written on its own and again after the refusal.
    std::string dump;
    auto refuse = [&](std::string_view why) {
        kpl::Console::WriteLine("AddFrameToQueue");
        if (iFrame) kpl::Console::WriteLine(dump.empty() ? iFrame->Dump(32) : dump);
        kpl::Console::WriteLine(why);
    };
    if (!iFrame) return refuse("No frame");
    // The state can still change after this test. A frame queued just as the connection ends is
    // not sent and goes when stop_locked clears the queue.
    if (state() != EState::Opened) {
        dump = iFrame->Dump(32);
        return refuse("Client is not connected\n" + dump);
    }
    if (m_eType == EType::Monitor) return refuse("Client is Monitor");
    try {
        {
            std::lock_guard l(m_safeAccess);
            m_queueCmd.push_back(iFrame);
        }
        // Set after the frame is in the queue. The other way round, the sender could wake, find
        // the queue empty and reset the event before the frame arrived.
        m_eventCmd.Set();
    } catch (const std::exception& e) {
        refuse(e.what());
    }
}

void TcpClient::FlushFramesQueue() {
    try {
        if (state() != EState::Opened) throw kplException(EError::Failed, "Client is not connected");
        if (m_eType == EType::Monitor) throw kplException(EError::Failed, "Client is Monitor");
    } catch (const std::exception& e) {
        LogError("FlushFramesQueue", e.what());
    }
}

// Holds m_props throughout, so identifier and addresses come from the same moment. User name and
// password are left out of the text.
std::string TcpClient::Dump() const {
    std::lock_guard l(m_props);
    return "[kpl::Ruvo::TcpClient][" + tcp_client::ToString(m_eType) + "][" + tcp_client::ToString(state()) + "][" +
           std::to_string(m_uid) + "][" + m_strLocalAddress + ":" + std::to_string(m_usLocalPort) + "][" +
           m_strRemoteAddress + ":" + std::to_string(m_usRemotePort) + "]";
}

} // namespace kpl::Ruvo
