#pragma once
// kpl::Ruvo::TcpClientTav: one session with the automation server. A command
// connection and a monitor connection are opened one after the other with the same
// login, tied together by the relation frame, kept alive by a heartbeat and reopened
// automatically after every failure until the owner stops or pauses the session.
// The session sends every request (ITavCommands) and receives the project-database
// download.
//
// Threads: one keep-alive thread per session, plus the connections' completion,
// sending and receiving threads. All of them report through the six callbacks;
// a session built with an event queue turns each report into an event
// (kpl::Ruvo::TavEvent) that the owner's thread takes with DequeueEvent.
//
// The owner calls Start, Stop, Pause, Resume and the requests from one thread (in
// the app the main thread). No callback is raised while a lock of the session is
// held. A handler (which runs on one of the session's threads) may call Stop or
// Pause: that cannot wait for the thread it runs on, so it hands the stop to the
// keep-alive thread and returns at once; the keep-alive thread stops the
// connections (and, for Stop, empties the queue) and ends, and the owner's next
// Start, Stop, Resume or the destructor joins it. Start and Resume from a handler are
// refused with a log line.
//
// A connection that fails once both were opened (the server closed it, went away, or
// sent what cannot be read) wakes the keep-alive thread, whose pass reopens the
// connections at once, when the connect began at least kWaitReconnectMs before; attempts
// that fail after that are repeated at the usual pace.
//
// A login (command or monitor) that is not answered within the keep-alive timeout
// counts as a failed connection: a completed report with ConnectionError, then the
// reconnection at the usual pace.
//
// The event queue keeps consecutive download-progress events as one (a newer progress
// replaces an older one still queued; the end of a download is never merged) and
// holds at most maxQueuedEvents events. Past that it logs once, queues why the
// connection goes and drops it as a stream error.
//
// Received frames and download progress go with the connections they came from: when
// the connections end (a reconnection, a pause, a stop) those still queued are
// discarded, so the connections that follow start from a queue that holds nothing of
// theirs but the reports of how the old ones ended (completed, error, reconnect, the
// end of a download). The new connections ask again for whatever the owner needs.
//
// After an overflow the session stays down, its state StreamError, until the owner has
// taken the report of why the connection went and comes back for more: the owner hears
// of the loss before the new connections' events. Then it reconnects at once.
//
// Frames of the download's identifier that arrive while no download runs (the rest of
// a download that failed, say) are dropped: nothing else reads them. A download this
// client refuses while the server still sends it (more than announced, a size above the
// bound or the free space) ends its connections: the monitor reads no more at once, and
// the next keep-alive pass opens new ones as after a failure. A download whose stream
// cannot be read (a damaged frame) ends with that reason before the loss is reported.
//
// Every wait of the keep-alive thread is measured on the session's clock, so a test
// with a FakeClock advances it and calls WakeKeepAlive instead of sleeping.
#include "platform/Clock.h"
#include "platform/Delegate.h"
#include "platform/ManualResetEvent.h"
#include "protocol/DownloadConfiguration.h"
#include "protocol/ITavEvent.h"
#include "protocol/TavCommands.h"
#include "protocol/TcpClient.h"
#include "protocol/UploadConfiguration.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace kpl::Ruvo {

class TcpClientTav final : public TavCommands {
public:
    using EState = tcp_client::EState;
    using EType = tcp_client::EType;
    using Info = tcp_client::Info;
    using IDownloadConfiguration = tcp_client_tav::IDownloadConfiguration;
    using DownloadConfiguration = tcp_client_tav::DownloadConfiguration;
    using IUploadConfiguration = tcp_client_tav::IUploadConfiguration;
    using UploadConfiguration = tcp_client_tav::UploadConfiguration;

    using PrtOnCompletedCallback = kpl::Delegate<void(TcpClientTav& sender, EState eState, const Info& oInfo)>;
    using PtrOnFrameCallback = kpl::Delegate<void(TcpClientTav& sender, const IFramePtr& iFrame)>;
    using PtrOnIPv6Callback = kpl::Delegate<void(TcpClientTav& sender)>;
    using PtrOnReconnectCallback = kpl::Delegate<void(TcpClientTav& sender)>;
    using PrtOnErrorCallback = kpl::Delegate<void(TcpClientTav& sender, EType eType, EState eState, const Info& oInfo)>;
    using PtrOnDonwloadConfigurationCallback =
        kpl::Delegate<void(TcpClientTav& sender, const IDownloadConfiguration& iDonwload)>;

    static constexpr std::uint32_t kDefaultHeartBeatMs = 3000;
    static constexpr std::uint32_t kDefaultTimeoutMs = 10000;
    // Waits of the keep-alive loop.
    static constexpr std::int64_t kWaitStartMs = 5000;
    static constexpr std::int64_t kWaitConnectingMs = 2000;
    static constexpr std::int64_t kWaitReconnectMs = 2500;
    static constexpr std::int64_t kWaitRefusedMs = 10000;
    static constexpr std::int64_t kConnectWatchdogMs = 5000;
    static constexpr std::size_t kDefaultMaxQueuedEvents = 100000;

    // `clock` measures every wait and the last sign of life (the default clock when null).
    TcpClientTav(bool useQueueEvents, bool useRelations, platform::IClock* clock = nullptr);
    ~TcpClientTav() override;
    TcpClientTav(const TcpClientTav&) = delete;
    TcpClientTav& operator=(const TcpClientTav&) = delete;

    void Start(const std::string& strHost, std::uint16_t usPort, const std::string& strUserName,
               const std::string& strPassword, AddressFamily family = AddressFamily::InterNetwork);
    void Stop();
    void Pause();
    void Resume();

    // Callbacks (handlers may be added and removed from any thread, at any time).
    PrtOnCompletedCallback& onCompletedCallback() { return m_onCompletedCallback; }
    PtrOnFrameCallback& onFrameCallback() { return m_onFrameCallback; }
    PtrOnIPv6Callback& onIPv6Callback() { return m_onIPv6Callback; }
    PtrOnReconnectCallback& onReconnectCallback() { return m_onReconnectCallback; }
    PrtOnErrorCallback& onErrorCallback() { return m_onErrorCallback; }
    PtrOnDonwloadConfigurationCallback& onDonwloadConfigurationCallback() { return m_onDonwloadConfigurationCallback; }

    const ITcpClient& commandClient() const { return m_command; }
    const ITcpClient& monitorClient() const { return m_monitor; }
    bool isReady() const { return m_command.isReady() && m_monitor.isReady(); }
    std::string user() const { return m_command.user(); }
    AddressFamily addressFamily() const { return m_command.addressFamily(); }
    bool isPause() const { return m_eventPause.IsSet(); }
    bool useQueueEvents() const { return m_queueEvents != nullptr; }
    EState state() const { return m_state.load(); }
    std::uint32_t msKeepAliveHeartBeat() const { return m_msKeepAliveheartBeat.load(); }
    void set_msKeepAliveHeartBeat(std::uint32_t ms) { m_msKeepAliveheartBeat.store(ms); }
    std::uint32_t msKeepAliveTimeout() const { return m_msKeepAliveTimeout.load(); }
    void set_msKeepAliveTimeout(std::uint32_t ms) { m_msKeepAliveTimeout.store(ms); }
    bool useRelations() const { return m_useRelations; }
    // The most events the queue holds (at least 1).
    std::size_t maxQueuedEvents() const { return m_maxQueuedEvents.load(); }
    void set_maxQueuedEvents(std::size_t n) { m_maxQueuedEvents.store(std::max<std::size_t>(n, 1)); }
    // The most bytes a download may write when the server announced no size (or 0);
    // more fails the download. Taken at the start of each download.
    std::uint64_t maxUnannouncedDownloadBytes() const { return m_maxUnannouncedDownloadBytes.load(); }
    void set_maxUnannouncedDownloadBytes(std::uint64_t n) { m_maxUnannouncedDownloadBytes.store(n); }

    // Requests (the builders of TavCommands queue through AddFrameToQueue).
    void AddFrameToQueue(const IFramePtr& iFrame) override;
    // Starts a download into `strFileDestination` (deleted first), telling the server
    // the digest on record. Refused with a log line while one runs or while the
    // command connection is not opened. More bytes than the server announced, or
    // than maxUnannouncedDownloadBytes without an announced size, fail it.
    void QueryDownloadConfiguration(const std::string& strFileDestination,
                                    const std::string& strMd5Configuration) override;

    // Event queue (safe from any thread).
    ITavEventPtr DequeueEvent();
    ITavEventPtr PeekEvent();
    void DeleteAllEvents();
    // Discards the queued frames and download progress of connections that have ended
    // (those of the open connections stay); the reports stay.
    void DeleteUnusefulEvents();
    std::size_t eventCount() const;

    std::string Dump() const;

    // For tests that drive the session's clock by hand: WakeKeepAlive makes the
    // keep-alive thread measure the time again (and run a pass when one is due);
    // keepAliveWaits counts the times it went to sleep, keepAlivePasses its passes.
    void WakeKeepAlive() { m_eventWake.Set(); }
    std::uint64_t keepAlivePasses() const { return m_keepAlivePasses.load(); }
    std::uint64_t keepAliveWaits() const { return m_keepAliveWaits.load(); }
    // Time-stamp requests the keep-alive thread sent.
    std::uint64_t keepAliveProbes() const { return m_keepAliveProbes.load(); }
    // True while the keep-alive thread runs (it may still wait to be joined after).
    bool keepAliveRunning() const { return m_keepAliveActive.load(); }

protected:
    std::string commandUser() const override { return m_command.user(); }

private:
    enum class ERequest { None, Stop, Pause };

    // A queued event and the connections it came from (m_generation when it was queued).
    struct QueuedEvent {
        std::uint64_t generation = 0;
        ITavEventPtr event;
    };

    void enqueue(std::shared_ptr<const ITavEvent> e);
    // True from an overflow until the owner has taken its report and come back.
    bool queue_full() const;
    // The state the session reads once its connections are stopped.
    EState stopped_state() const { return queue_full() ? EState::StreamError : EState::Closed; }
    // A stop or pause asked for by a handler, carried out by the keep-alive thread.
    void request_from_handler(ERequest request);
    bool stop_requested() const { return m_request.load() != ERequest::None; }
    void finish_request();
    // Runs a keep-alive pass at once (instead of at the end of the current wait).
    void pass_now();
    // handlers of the connections
    void on_command_completed(ITcpClient& sender, const Info& info);
    void on_monitor_completed(ITcpClient& sender, const Info& info);
    void on_client_error(ITcpClient& sender, const Info& info);
    void on_command_ipv6(ITcpClient& sender);
    void on_monitor_frame(ITcpClient& sender, const IFramePtr& frame);
    // On the monitor's receiving thread, after the report of a refused download.
    void end_refused_download();
    // reports
    void raise_completed(EState eState, const Info& info);
    void raise_error(EType eType, EState eState, const Info& info);
    void raise_reconnect();

    void renew_transfer_states();
    void drop_transfer_states();
    void _stop();
    void _start();
    void start_keepalive();
    void stop_keepalive();
    void thread_keepalive();
    void keepalive_pass(std::int64_t& waitMs, std::int64_t& watchdogStart);
    // Internal stop and start as one step; the start is left out when a handler asked
    // for a stop meanwhile, or while the event queue is full.
    void restart_connections();
    // Waits until `deadline` (clock milliseconds); true when the exit mark was set.
    bool wait_exit(std::int64_t deadline);
    void touch() { m_lastDateTime.store(m_clock.NowMs()); }

    PrtOnCompletedCallback m_onCompletedCallback;
    PtrOnFrameCallback m_onFrameCallback;
    PtrOnIPv6Callback m_onIPv6Callback;
    PtrOnReconnectCallback m_onReconnectCallback;
    PrtOnErrorCallback m_onErrorCallback;
    PtrOnDonwloadConfigurationCallback m_onDonwloadConfigurationCallback;
    std::atomic<EState> m_state{EState::Closed};
    std::atomic<std::uint32_t> m_msKeepAliveheartBeat{kDefaultHeartBeatMs};
    std::atomic<std::uint32_t> m_msKeepAliveTimeout{kDefaultTimeoutMs};
    const bool m_useRelations;
    platform::IClock& m_clock;
    TcpClient m_monitor{EType::Monitor};
    TcpClient m_command{EType::Command};

    std::mutex m_transferAccess; // the download and upload states
    std::unique_ptr<DownloadConfiguration> m_oDownloadConfiguration;
    std::unique_ptr<UploadConfiguration> m_oUploadConfiguration;
    bool m_strayDownloadLogged = false; // frames of no download were logged since the last download began

    kpl::ManualResetEvent m_eventExit;
    kpl::ManualResetEvent m_eventConnecting;
    kpl::ManualResetEvent m_eventReconnect;
    kpl::ManualResetEvent m_eventPause;
    kpl::ManualResetEvent m_eventWake;             // re-measure the wait (exit, or a test's clock step)
    std::atomic<std::int64_t> m_lastDateTime{0};   // last sign of life, clock milliseconds
    std::atomic<std::int64_t> m_connectStarted{0}; // when the latest connect began

    mutable std::mutex m_safeAccess; // the event queue and its overflow marks
    std::unique_ptr<std::deque<QueuedEvent>> m_queueEvents;
    std::atomic<std::size_t> m_maxQueuedEvents{kDefaultMaxQueuedEvents};
    bool m_queueOverflow = false;       // the queue filled up; cleared once the owner has taken its report
    ITavEventPtr m_overflowReport;      // that report while it is queued
    bool m_overflowReportTaken = false; // the owner took it; its next call clears the overflow
    // Counts the ends of connections: an event queued under an older value came from
    // connections that have ended.
    std::atomic<std::uint64_t> m_generation{0};
    std::atomic<std::uint64_t> m_maxUnannouncedDownloadBytes{DownloadConfiguration::kDefaultMaxUnannouncedBytes};

    std::string m_lastHost;
    std::uint16_t m_lastPort = TcpClient::kDefaultPort;
    std::string m_lastUserName;
    std::string m_lastPassword;
    AddressFamily m_addressFamily = AddressFamily::InterNetwork;

    std::mutex m_ownerAccess;      // Start, Stop, Pause, Resume
    std::mutex m_connectionAccess; // the internal stop and start
    std::thread m_threadKeepAlive;
    std::atomic<bool> m_keepAliveActive{false};
    std::atomic<ERequest> m_request{ERequest::None};
    std::atomic<bool> m_passNow{false};
    std::atomic<bool> m_heldForOwner{false}; // stopped after an overflow until the owner took its report
    std::atomic<bool> m_wakeOnLoss{false};   // opened: the first connection error wakes the keep-alive thread
    std::atomic<std::uint64_t> m_keepAlivePasses{0};
    std::atomic<std::uint64_t> m_keepAliveWaits{0};
    std::atomic<std::uint64_t> m_keepAliveProbes{0};
};

} // namespace kpl::Ruvo
