#pragma once
// kpl::Ruvo::TcpClient: one authenticated TCP connection to the automation server,
// in one of two roles. A session uses one of each: the command connection only
// sends frames (its sending thread writes the queue), the monitor connection only
// receives them (its receiving thread cuts the stream into frames and raises the
// frame callback for each).
//
// Start connects and logs in asynchronously on the connection's own completion
// thread and returns at once; the completed callback tells the outcome. Stop closes
// the socket and returns when every thread of the connection has ended. Start and
// Stop may be called from any thread. No callback is raised while a lock of the
// connection is held, so a handler may call Stop: from the connection's own
// completion, sending or receiving thread Stop closes the socket and asks that
// thread to end without waiting for it (the next Start or Stop, or the destructor,
// joins it). Start from one of those threads is refused with a log line.
#include "platform/Delegate.h"
#include "platform/ManualResetEvent.h"
#include "protocol/FrameReader.h"
#include "protocol/IFrame.h"
#include "protocol/ITcpClient.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace asio {
class io_context;
}

namespace kpl::Ruvo {

class TcpClient final : public ITcpClient {
public:
    using EType = tcp_client::EType;
    using EState = tcp_client::EState;
    using Info = tcp_client::Info;

    using PrtOnIPv6Callback = kpl::Delegate<void(ITcpClient& sender)>;
    using PrtOnCompletedCallback = kpl::Delegate<void(ITcpClient& sender, const Info& info)>;
    using PtrOnFrameCallback = kpl::Delegate<void(ITcpClient& sender, const IFramePtr& frame)>;
    using PtrOnErrorCallback = kpl::Delegate<void(ITcpClient& sender, const Info& info)>;

    static constexpr std::uint16_t kDefaultPort = 18000;
    // The longest the sending thread sleeps without a wake-up.
    static constexpr std::chrono::milliseconds kCommandWakeInterval{2500};

    explicit TcpClient(EType eType);
    ~TcpClient() override;
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    // ITcpClient
    EType type() const override { return m_eType; }
    std::string user() const override;
    std::string password() const override;
    std::string host() const override;
    std::uint16_t port() const override;
    EState state() const override { return m_eState.load(); }
    std::uint32_t uid() const override;
    std::string localAddress() const override;
    std::uint16_t localPort() const override;
    std::string remoteAddress() const override;
    std::uint16_t remotePort() const override;
    AddressFamily addressFamily() const override;

    // Callbacks (handlers may be added and removed from any thread, at any time).
    PrtOnIPv6Callback& onIPv6Callbask() { return m_onIPv6Callbask; }
    PrtOnCompletedCallback& onCompletedCallback() { return m_onCompletedCallback; }
    PtrOnFrameCallback& onFrameCallback() { return m_onFrameCallback; }
    PtrOnErrorCallback& onErrorCallback() { return m_onErrorCallback; }
    bool isReady() const { return state() == EState::Opened; }

    // (Re)opens the connection asynchronously. The host text may carry a port
    // ("name:18001"); blanks are ignored; a text with more than one colon is taken
    // whole as the host (an IPv6 address).
    void Start(const std::string& strHost, std::uint16_t usPort, const std::string& strUserName,
               const std::string& strPassword, AddressFamily family = AddressFamily::InterNetwork);
    // Logs in over a stream socket that is already connected (one end of a socket pair,
    // say), which the connection takes over and closes: the login exchange and all that
    // follows run as after a connect, without a host to resolve or reach. The tests and
    // fuzz targets run a connection this way without a network. A descriptor that cannot
    // be taken over fails the start (ConnectionStartError) and is closed.
    void StartOnConnected(int fd, const std::string& strUserName, const std::string& strPassword);
    // Closes the socket, ends the threads and waits for them; the state is Closed.
    void Stop();
    void Restart();
    // Queues a frame for sending (command role, opened); otherwise logs the refusal.
    void AddFrameToQueue(const IFramePtr& iFrame);
    void FlushFramesQueue();
    std::string Dump() const;

    // The largest payload the receiver accepts (default 64 MiB); a larger frame
    // header is a stream error.
    std::uint32_t maxDataSize() const { return m_maxDataSize.load(); }
    void set_maxDataSize(std::uint32_t v) { m_maxDataSize.store(v); }
    // The receiving ended on bytes that are no frame (a wrong check byte, a length above
    // the bound) rather than on the socket; read in an error handler. Cleared at each start.
    bool streamUnreadable() const { return m_streamUnreadable.load(); }

    // Splits "host:port" as Start does: the host and, when the text names one, the port.
    // An IPv6 address with a port is written "[address]:port".
    static void SplitHost(const std::string& text, std::string& host, std::uint16_t& port);
    // "host:port", an IPv6 address in brackets, so that SplitHost reads it back.
    static std::string JoinHost(const std::string& host, std::uint16_t port);

private:
    struct Io;

    void stop_locked();
    // Begins the connect; the info of a start that failed at once (to be reported
    // once the lifecycle lock is released), none otherwise.
    std::optional<Info> start_locked(const std::string& strHost, std::uint16_t usPort, const std::string& strUserName,
                                     const std::string& strPassword, AddressFamily family);
    // Runs the connection's context on its completion thread (m_io made).
    void start_io_thread();
    void raise_completed(const Info& info);
    void fail_login(const std::string& message);
    void close_socket_from_io();
    // login exchange (completion thread)
    void on_connected(std::uint64_t generation);
    void send_login(std::uint64_t generation);
    void begin_receive_header(std::uint64_t generation);
    void on_header(std::uint64_t generation);
    void on_answer(std::uint64_t generation);
    // threads
    void thread_monitor();
    void thread_command();
    void thread_failed(const char* heading, const std::string& message, bool socketError);

    // callbacks
    PrtOnIPv6Callback m_onIPv6Callbask;
    PrtOnCompletedCallback m_onCompletedCallback;
    PtrOnFrameCallback m_onFrameCallback;
    PtrOnErrorCallback m_onErrorCallback;

    const EType m_eType;
    mutable std::mutex m_props; // the login and end-point fields below
    std::string m_strUser;
    std::string m_strPassword;
    std::string m_strHost;
    std::uint16_t m_usPort = kDefaultPort;
    std::atomic<EState> m_eState{EState::Closed};
    std::uint32_t m_uid = 0;
    std::string m_strLocalAddress;
    std::uint16_t m_usLocalPort = 0;
    std::string m_strRemoteAddress;
    std::uint16_t m_usRemotePort = 0;
    AddressFamily m_soFamily = AddressFamily::InterNetwork;

    std::mutex m_lifecycle;  // serialises Start and Stop
    std::mutex m_safeAccess; // the exit flags and the sending queue
    kpl::ManualResetEvent m_eventCmd;
    std::deque<IFramePtr> m_queueCmd;
    bool m_threadMonitorExit = false;
    bool m_threadCommandExit = false;

    std::unique_ptr<Io> m_io; // context, socket, resolver, login buffers
    std::atomic<std::uint64_t> m_generation{0};
    std::thread m_threadIo;
    std::thread m_threadMonitor;
    std::thread m_threadCommand;
    std::atomic<std::uint32_t> m_maxDataSize{Frame::kDefaultMaxDataSize};
    std::atomic<bool> m_streamUnreadable{false};
};

} // namespace kpl::Ruvo
