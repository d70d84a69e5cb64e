#include "protocol/TcpClientTav.h"

#include "core/BoundedLog.h"
#include "core/Console.h"
#include "core/kplException.h"
#include "platform/LogText.h"
#include "protocol/ETavCommand.h"
#include "protocol/Frame.h"
#include "protocol/TavEvent.h"

#include <algorithm>

namespace kpl::Ruvo {

namespace {

void LogError(const char* heading, const std::exception& e) {
    kpl::Console::WriteLine(heading);
    kpl::Console::WriteLine(e);
}

void LogError(const char* heading, const std::string& text) {
    kpl::Console::WriteLine(heading);
    kpl::Console::WriteLine(text);
}

// The session whose thread this is, or whose handler runs on it.
thread_local const TcpClientTav* t_session = nullptr;

// Marks the calling thread as one of `session`'s while it lives.
class OnSessionThread {
public:
    explicit OnSessionThread(const TcpClientTav* session) : m_previous(t_session) { t_session = session; }
    ~OnSessionThread() { t_session = m_previous; }
    OnSessionThread(const OnSessionThread&) = delete;
    OnSessionThread& operator=(const OnSessionThread&) = delete;

private:
    const TcpClientTav* m_previous;
};

bool IsProgress(const ITavEvent& e) {
    const auto* d = e.eventDownloadConfiguration();
    return d && !d->downloadData().isEnd();
}

// What goes with the connections it came from: received frames and download progress.
bool GoesWithItsConnection(const ITavEvent& e) { return e.eventFrame() || IsProgress(e); }

constexpr const char* kTextQueueFull = "Event queue full";
constexpr std::uint32_t kIdDownload = static_cast<std::uint32_t>(kpl::ETavCommand::CmdQueryDownloadConfiguration);

} // namespace

TcpClientTav::TcpClientTav(bool useQueueEvents, bool useRelations, platform::IClock* clock)
    : m_useRelations(useRelations), m_clock(clock ? *clock : platform::DefaultClock()) {
    try {
        touch();
        if (useQueueEvents) {
            m_queueEvents = std::make_unique<std::deque<QueuedEvent>>();
            m_onCompletedCallback += [this](TcpClientTav&, EState eState, const Info& info) {
                enqueue(std::make_shared<TavEventCompleted>(eState, info));
            };
            m_onErrorCallback += [this](TcpClientTav&, EType eType, EState eState, const Info& info) {
                enqueue(std::make_shared<TavEventError>(eType, eState, info));
            };
            m_onFrameCallback +=
                [this](TcpClientTav&, const IFramePtr& frame) { enqueue(std::make_shared<TavEventFrame>(frame)); };
            m_onDonwloadConfigurationCallback += [this](TcpClientTav&, const IDownloadConfiguration& d) {
                enqueue(std::make_shared<TavEventDownloadConfiguration>(d));
            };
            m_onReconnectCallback += [this](TcpClientTav&) { enqueue(std::make_shared<TavEventReconnect>()); };
        }
        m_command.onCompletedCallback() += kpl::Bind(this, &TcpClientTav::on_command_completed);
        m_command.onErrorCallback() += kpl::Bind(this, &TcpClientTav::on_client_error);
        m_command.onIPv6Callbask() += kpl::Bind(this, &TcpClientTav::on_command_ipv6);
        m_monitor.onCompletedCallback() += kpl::Bind(this, &TcpClientTav::on_monitor_completed);
        m_monitor.onFrameCallback() += kpl::Bind(this, &TcpClientTav::on_monitor_frame);
        m_monitor.onErrorCallback() += kpl::Bind(this, &TcpClientTav::on_client_error);
    } catch (const std::exception& e) {
        LogError("TcpClientTav", e);
    }
}

TcpClientTav::~TcpClientTav() {
    try {
        Stop();
    } catch (const std::exception& e) {
        LogError("~TcpClientTav", e);
    }
}

// --- lifecycle (owner's thread) ---

void TcpClientTav::Start(const std::string& strHost, std::uint16_t usPort, const std::string& strUserName,
                         const std::string& strPassword, AddressFamily family) {
    if (t_session == this) {
        LogError("Start", "A session cannot be started from its own handlers");
        return;
    }
    try {
        Stop();
        std::lock_guard owner(m_ownerAccess);
        m_lastHost = strHost;
        m_lastPort = usPort;
        m_lastUserName = strUserName;
        m_lastPassword = strPassword;
        m_addressFamily = family;
        {
            std::lock_guard l(m_connectionAccess);
            renew_transfer_states();
            // The connecting mark is set before the keep-alive thread's first pass, so
            // that pass already waits as for a connect under way.
            m_connectStarted.store(m_clock.NowMs());
            m_eventConnecting.Set();
            start_keepalive();
            m_command.Start(strHost, usPort, strUserName, strPassword, family);
        }
        // The password is never written to the log.
        kpl::Console::WriteLine("[" + ToString(family) + "][" + platform::BoundLogText(strHost) + "][" +
                                std::to_string(usPort) + "][" + platform::BoundLogText(strUserName) + "]");
    } catch (const std::exception& e) {
        LogError("Start", e);
    }
}

void TcpClientTav::Stop() {
    if (t_session == this) {
        request_from_handler(ERequest::Stop);
        return;
    }
    try {
        std::lock_guard owner(m_ownerAccess);
        stop_keepalive();
        {
            std::lock_guard l(m_connectionAccess);
            _stop();
        }
        m_request.store(ERequest::None); // a handler's request is carried out by this stop
        m_eventConnecting.Reset();
        m_eventReconnect.Reset();
        m_eventPause.Reset();
        // Also drops the error reports that stopping the connections raised.
        DeleteAllEvents();
        m_state.store(EState::Closed);
    } catch (const std::exception& e) {
        LogError("Stop", e);
    }
}

void TcpClientTav::Pause() {
    if (t_session == this) {
        request_from_handler(ERequest::Pause);
        return;
    }
    try {
        std::lock_guard owner(m_ownerAccess);
        if (m_eventPause.IsSet()) return;
        stop_keepalive();
        {
            std::lock_guard l(m_connectionAccess);
            _stop();
        }
        m_eventPause.Set();
        // A handler asked for a stop while the connections were being stopped.
        if (m_request.exchange(ERequest::None) == ERequest::Stop) {
            m_eventConnecting.Reset();
            m_eventReconnect.Reset();
            m_eventPause.Reset();
            DeleteAllEvents();
            m_state.store(EState::Closed);
        }
    } catch (const std::exception& e) {
        LogError("Pause", e);
    }
}

void TcpClientTav::Resume() {
    if (t_session == this) {
        LogError("Pause", "A session cannot be resumed from its own handlers");
        return;
    }
    try {
        std::lock_guard owner(m_ownerAccess);
        if (!m_eventPause.IsSet()) return;
        // A keep-alive thread that carried out a handler's pause has ended: join it.
        stop_keepalive();
        m_request.store(ERequest::None);
        {
            std::lock_guard l(m_connectionAccess);
            _start();
            start_keepalive();
        }
        touch();
        m_eventPause.Reset();
    } catch (const std::exception& e) {
        LogError("Pause", e);
    }
}

void TcpClientTav::request_from_handler(ERequest request) {
    if (request == ERequest::Stop) {
        m_request.store(ERequest::Stop); // a stop wins over a pause
    } else {
        ERequest none = ERequest::None;
        m_request.compare_exchange_strong(none, ERequest::Pause);
    }
    m_eventExit.Set();
    m_eventWake.Set();
}

// On the keep-alive thread as it ends: the stop or pause a handler asked for.
void TcpClientTav::finish_request() {
    const ERequest request = m_request.exchange(ERequest::None);
    if (request == ERequest::None) return;
    {
        std::lock_guard l(m_connectionAccess);
        _stop();
    }
    m_eventConnecting.Reset();
    m_eventReconnect.Reset();
    if (request == ERequest::Pause) {
        m_eventPause.Set();
    } else {
        m_eventPause.Reset();
        DeleteAllEvents();
        m_state.store(EState::Closed);
    }
}

void TcpClientTav::renew_transfer_states() {
    std::lock_guard l(m_transferAccess);
    m_oDownloadConfiguration = std::make_unique<DownloadConfiguration>();
    m_oUploadConfiguration = std::make_unique<UploadConfiguration>();
    m_strayDownloadLogged = false;
}

void TcpClientTav::drop_transfer_states() {
    std::lock_guard l(m_transferAccess);
    m_oDownloadConfiguration.reset();
    m_oUploadConfiguration.reset();
}

// Under m_connectionAccess.
void TcpClientTav::_stop() {
    try {
        // What stopping the connections makes them report is no loss to hurry for.
        m_wakeOnLoss.store(false);
        m_monitor.Stop();
        m_command.Stop();
        // The command connection's login handler may have opened the monitor while
        // it was being stopped; the command's threads have ended now, so this is final.
        m_monitor.Stop();
        m_state.store(stopped_state());
        // A download under way ends with its connections (its file is removed).
        drop_transfer_states();
        // So does what they received and the owner has not taken yet.
        m_generation.fetch_add(1);
        DeleteUnusefulEvents();
    } catch (const std::exception& e) {
        LogError("Stop", e);
    }
}

// Under m_connectionAccess.
void TcpClientTav::_start() {
    renew_transfer_states();
    touch();
    m_connectStarted.store(m_clock.NowMs());
    m_eventConnecting.Set();
    m_command.Start(m_command.host(), m_command.port(), m_command.user(), m_command.password(),
                    AddressFamily::InterNetwork);
}

void TcpClientTav::start_keepalive() {
    try {
        if (m_threadKeepAlive.joinable()) return;
        m_eventExit.Reset();
        m_eventWake.Reset();
        m_passNow.store(false);
        touch();
        m_keepAliveActive.store(true);
        m_threadKeepAlive = std::thread(&TcpClientTav::thread_keepalive, this);
    } catch (const std::exception& e) {
        m_keepAliveActive.store(false);
        LogError("start_keepalive", e);
    }
}

void TcpClientTav::stop_keepalive() {
    try {
        m_eventExit.Set();
        m_eventWake.Set();
        if (m_threadKeepAlive.joinable()) m_threadKeepAlive.join();
    } catch (const std::exception& e) {
        LogError("stop_keepalive", e);
    }
}

// --- keep-alive thread ---

void TcpClientTav::pass_now() {
    m_passNow.store(true);
    m_eventWake.Set();
}

bool TcpClientTav::wait_exit(std::int64_t deadline) {
    while (true) {
        if (m_eventExit.IsSet()) return true;
        if (m_passNow.exchange(false)) return false;
        const std::int64_t remaining = deadline - m_clock.NowMs();
        if (remaining <= 0) return false;
        m_keepAliveWaits.fetch_add(1);
        m_eventWake.WaitOne(std::chrono::milliseconds(remaining));
        m_eventWake.Reset();
    }
}

void TcpClientTav::thread_keepalive() {
    OnSessionThread mark(this);
    std::int64_t waitMs = kWaitStartMs;
    std::int64_t watchdogStart = m_clock.NowMs();
    while (true) {
        try {
            if (!stop_requested()) keepalive_pass(waitMs, watchdogStart);
        } catch (const std::exception& e) {
            LogError("thread_keepalive", e);
        }
        const std::int64_t deadline = m_clock.NowMs() + waitMs;
        m_keepAlivePasses.fetch_add(1);
        if (wait_exit(deadline)) break;
    }
    try {
        finish_request();
    } catch (const std::exception& e) {
        LogError("stop_keepalive", e);
    }
    m_keepAliveActive.store(false);
}

void TcpClientTav::restart_connections() {
    std::lock_guard l(m_connectionAccess);
    _stop();
    if (stop_requested()) return;
    if (queue_full()) {
        // The owner has not yet heard why the connection went: the new connections wait
        // until it has (DequeueEvent wakes the keep-alive thread then).
        m_heldForOwner.store(true);
        m_eventReconnect.Set();
        return;
    }
    m_heldForOwner.store(false);
    _start();
}

void TcpClientTav::keepalive_pass(std::int64_t& waitMs, std::int64_t& watchdogStart) {
    const std::int64_t now = m_clock.NowMs();
    // The connect watchdog counts from the latest connect, so a reconnect that began
    // late gets its full time.
    watchdogStart = std::max(watchdogStart, m_connectStarted.load());
    const bool anyOpened = m_command.isReady() || m_monitor.isReady();

    // 1. A connect that got no answer in time is abandoned and begun again.
    if (!anyOpened && m_eventConnecting.IsSet() && now - watchdogStart > kConnectWatchdogMs) {
        watchdogStart = now;
        m_state.store(EState::ConnectionError);
        raise_completed(EState::CanNotReachTheHost, Info{std::string("Keep Alive Reconnect")});
        restart_connections();
        return;
    }
    // 1b. A login (command or monitor) that got no answer within the keep-alive
    // timeout is a failed connection: reported, then reopened at the usual pace.
    if (m_eventConnecting.IsSet() &&
        now - m_connectStarted.load() > static_cast<std::int64_t>(m_msKeepAliveTimeout.load())) {
        const bool commandOpened = m_command.isReady();
        m_state.store(EState::ConnectionError);
        m_eventConnecting.Reset();
        m_eventReconnect.Set();
        raise_completed(EState::ConnectionError,
                        Info{std::string(commandOpened ? "Monitor login not answered" : "Command login not answered")});
        if (stop_requested()) return;
        waitMs = kWaitReconnectMs;
        raise_reconnect();
        restart_connections();
        return;
    }
    // 2. A failure asked for the connections to be reopened.
    if (m_eventReconnect.IsSet()) {
        if (m_eventConnecting.IsSet()) return; // an attempt is under way
        if (m_heldForOwner.load() && queue_full()) {
            // Stopped after an overflow: nothing to do until the owner has taken its report.
            waitMs = kWaitReconnectMs;
            return;
        }
        const EState s = m_state.load();
        waitMs =
            (s == EState::MaxClientsReached || s == EState::AuthenticationFailed) ? kWaitRefusedMs : kWaitReconnectMs;
        // The connections are stopped first: that joins their threads, so a report a
        // handler has marked but not yet raised is out before the reconnection's.
        {
            std::lock_guard l(m_connectionAccess);
            _stop();
        }
        raise_reconnect();
        if (stop_requested()) return;
        restart_connections();
        return;
    }
    // 3. Connecting.
    if (m_eventConnecting.IsSet()) {
        waitMs = kWaitConnectingMs;
        return;
    }
    // 4. Ready: probe an idle connection, give up on a silent one.
    if (!m_eventPause.IsSet() && isReady()) {
        const std::int64_t heartBeat = m_msKeepAliveheartBeat.load();
        waitMs = heartBeat;
        const std::int64_t silence = now - m_lastDateTime.load();
        if (silence > heartBeat) {
            QueryServerTimeStamp();
            m_keepAliveProbes.fetch_add(1);
        }
        if (silence > static_cast<std::int64_t>(m_msKeepAliveTimeout.load())) {
            raise_error(EType::Monitor, EState::StreamError, Info{std::string("Keep Alive Timeout")});
            m_eventReconnect.Set();
            waitMs = kWaitConnectingMs;
        }
    }
    // 5. Otherwise nothing happens in this pass.
}

// --- handlers of the connections (their threads) ---

void TcpClientTav::on_command_completed(ITcpClient& sender, const Info& info) {
    OnSessionThread mark(this);
    const EState s = m_command.state();
    m_state.store(s);
    if (s != EState::Opened) {
        // The reconnection is marked before the report goes out, so whoever sees the
        // report sees the mark too.
        m_eventConnecting.Reset();
        m_eventReconnect.Set();
        raise_completed(s, info);
        return;
    }
    m_monitor.Start(m_command.host(), m_command.port(), m_command.user(), m_command.password(),
                    m_command.addressFamily());
    touch();
}

void TcpClientTav::on_monitor_completed(ITcpClient& sender, const Info& info) {
    OnSessionThread mark(this);
    const EState s = m_monitor.state();
    if (s == EState::Opened) {
        touch();
        if (m_useRelations) {
            try {
                auto relation = std::make_shared<Frame>();
                relation->SetAsULong(m_monitor.uid());
                relation->SetFrameScope(kpl::EProtocolDataFrameScope::Write);
                relation->SetParameterID(kpl::ERuvoSystemParameters::Relation);
                m_command.AddFrameToQueue(relation);
            } catch (const std::exception& e) {
                LogError("Relation", e);
            }
        }
        // The reconnection mark is decided before the report goes out (see above).
        m_state.store(m_command.isReady() && m_monitor.isReady() ? EState::Opened : EState::StreamError);
        m_eventConnecting.Reset();
        if (m_state.load() != EState::Opened) {
            m_eventReconnect.Set();
        } else {
            m_eventReconnect.Reset();
            m_wakeOnLoss.store(true);
            // A connection that failed meanwhile (its thread marks it before it reports)
            // must not lose its reconnection to this reset.
            if (!m_command.isReady() || !m_monitor.isReady()) m_eventReconnect.Set();
        }
        raise_completed(s, info);
        return;
    }
    m_eventConnecting.Reset();
    m_eventReconnect.Set();
    raise_completed(s, info);
}

void TcpClientTav::on_client_error(ITcpClient& sender, const Info& info) {
    OnSessionThread mark(this);
    // A download whose stream cannot be read (a damaged frame) ends with that reason,
    // told before the connection's loss.
    std::unique_ptr<IDownloadConfiguration> report;
    if (&sender == &m_monitor && m_monitor.streamUnreadable()) {
        std::lock_guard l(m_transferAccess);
        if (m_oDownloadConfiguration && m_oDownloadConfiguration->inProcess()) {
            m_oDownloadConfiguration->Fail(DownloadConfiguration::TextDamaged(tcp_client::InfoText(info)));
            report = m_oDownloadConfiguration->Clone();
        }
    }
    if (report) {
        try {
            m_onDonwloadConfigurationCallback(*this, *report);
        } catch (const std::exception& e) {
            LogError("onDonwloadConfigurationCallback", e);
        }
    }
    m_eventReconnect.Set();
    raise_error(sender.type(), sender.state(), info);
    // The first loss of a session that was open a while starts the reconnection now, not
    // at the next heartbeat pass: how long after a loss that pass came depended on where
    // in its period the loss fell. A session lost right after its login waits for the
    // pass as before, so a server that drops every session at once is not hammered.
    if (m_wakeOnLoss.exchange(false) && m_clock.NowMs() - m_connectStarted.load() >= kWaitReconnectMs) pass_now();
}

void TcpClientTav::on_command_ipv6(ITcpClient&) {
    OnSessionThread mark(this);
    try {
        m_onIPv6Callback(*this);
    } catch (const std::exception& e) {
        LogError("onIPv6Callback", e);
    }
}

void TcpClientTav::on_monitor_frame(ITcpClient&, const IFramePtr& frame) {
    OnSessionThread mark(this);
    if (!frame) return;
    touch();
    std::unique_ptr<IDownloadConfiguration> report;
    bool stray = false;
    bool logStray = false;
    bool refused = false;
    {
        std::lock_guard l(m_transferAccess);
        if (m_oDownloadConfiguration && m_oDownloadConfiguration->inProcess()) {
            if (m_oDownloadConfiguration->update_download_configuration(*frame)) {
                report = m_oDownloadConfiguration->Clone();
                refused = m_oDownloadConfiguration->refused();
            }
        } else if (frame->parameterID() == kIdDownload) {
            // The rest of a download that failed or was refused, or of none at all: up to
            // gigabytes that nobody reads. Dropped, with one line a download.
            stray = true;
            logStray = !m_strayDownloadLogged;
            m_strayDownloadLogged = true;
        }
    }
    if (stray) {
        if (logStray) kpl::Console::WriteLine("Download frames arrive while no download runs: they are dropped");
        return;
    }
    try {
        if (report)
            m_onDonwloadConfigurationCallback(*this, *report);
        else
            m_onFrameCallback(*this, frame);
    } catch (const std::exception& e) {
        LogError(report ? "onDonwloadConfigurationCallback" : "onFrameCallback", e);
    }
    if (refused) end_refused_download();
}

void TcpClientTav::end_refused_download() {
    // The server may go on sending for as long as it likes (gigabytes): the connections go
    // now, and the next pass of the keep-alive thread opens new ones, at its usual pace.
    kpl::BoundedLog::Shared().WriteRepeated("a refused download",
                                            "The download was refused: the connection is dropped and opened again");
    m_wakeOnLoss.store(false);
    m_state.store(EState::StreamError);
    m_eventReconnect.Set();
    m_monitor.Stop(); // on its own receiving thread: it reads no more and ends after this handler
}

void TcpClientTav::raise_completed(EState eState, const Info& info) {
    try {
        m_onCompletedCallback(*this, eState, info);
    } catch (const std::exception& e) {
        LogError("onCompletedCallback", e);
    }
}

void TcpClientTav::raise_error(EType eType, EState eState, const Info& info) {
    try {
        m_onErrorCallback(*this, eType, eState, info);
    } catch (const std::exception& e) {
        LogError("onErrorCallback", e);
    }
}

void TcpClientTav::raise_reconnect() {
    try {
        m_onReconnectCallback(*this);
    } catch (const std::exception& e) {
        LogError("onReconnectCallback", e);
    }
}

// --- requests ---

void TcpClientTav::AddFrameToQueue(const IFramePtr& iFrame) { m_command.AddFrameToQueue(iFrame); }

void TcpClientTav::QueryDownloadConfiguration(const std::string& strFileDestination,
                                              const std::string& strMd5Configuration) {
    try {
        if (!m_command.isReady()) throw kplException(kpl::EError::Failed, "Client is not connected");
        {
            std::lock_guard l(m_transferAccess);
            if (!m_oDownloadConfiguration) throw kplException(kpl::EError::Failed, "Client is not connected");
            m_oDownloadConfiguration->Begin(strFileDestination, strMd5Configuration,
                                            m_maxUnannouncedDownloadBytes.load());
            m_strayDownloadLogged = false;
        }
        QueryDbMd5();
        auto request = std::make_shared<Frame>();
        request->SetAsString(strMd5Configuration);
        request->SetFrameScope(kpl::EProtocolDataFrameScope::Read);
        request->SetParameterID(kpl::ETavCommand::CmdQueryDownloadConfiguration);
        AddFrameToQueue(request);
    } catch (const std::exception& e) {
        LogError("QueryDownloadConfiguration", e.what());
    }
}

// --- event queue ---

void TcpClientTav::enqueue(std::shared_ptr<const ITavEvent> e) {
    std::size_t full = 0;
    {
        std::lock_guard l(m_safeAccess);
        if (!m_queueEvents) return;
        auto& queue = *m_queueEvents;
        const std::uint64_t generation = m_generation.load();
        // A newer progress of the download replaces one still waiting; the end of a
        // download, and everything else, is appended.
        if (IsProgress(*e) && !queue.empty() && IsProgress(*queue.back().event)) {
            queue.back() = QueuedEvent{generation, std::move(e)};
            return;
        }
        const std::size_t cap = m_maxQueuedEvents.load();
        if (queue.size() < cap) {
            queue.push_back(QueuedEvent{generation, std::move(e)});
            return;
        }
        if (m_queueOverflow) return; // dropped: the connection is going already
        m_queueOverflow = true;
        m_overflowReportTaken = false;
        m_heldForOwner.store(false); // these connections are still to be stopped
        m_state.store(EState::StreamError);
        full = cap;
        // The owner hears why the connection went (this one goes past the cap).
        m_overflowReport =
            std::make_shared<TavEventError>(EType::Monitor, EState::StreamError, Info{std::string(kTextQueueFull)});
        queue.push_back(QueuedEvent{generation, m_overflowReport});
    }
    kpl::Console::WriteLine(std::string(kTextQueueFull) + " (" + std::to_string(full) +
                            " events): the connection is dropped until events are taken");
    m_eventReconnect.Set();
    pass_now();
}

bool TcpClientTav::queue_full() const {
    std::lock_guard l(m_safeAccess);
    return m_queueOverflow;
}

ITavEventPtr TcpClientTav::DequeueEvent() {
    try {
        ITavEventPtr e;
        bool reopen = false;
        {
            std::lock_guard l(m_safeAccess);
            if (!m_queueEvents) return nullptr;
            if (m_overflowReportTaken) {
                // The owner has handled the report of the overflow: the connection may
                // come back.
                m_overflowReportTaken = false;
                m_queueOverflow = false;
                reopen = true;
            }
            if (!m_queueEvents->empty()) {
                e = std::move(m_queueEvents->front().event);
                m_queueEvents->pop_front();
                if (e && e == m_overflowReport) {
                    m_overflowReport.reset();
                    m_overflowReportTaken = true;
                }
            }
        }
        if (reopen) pass_now();
        return e;
    } catch (const std::exception& e) {
        LogError("DequeueEvent", e);
        return nullptr;
    }
}

ITavEventPtr TcpClientTav::PeekEvent() {
    try {
        std::lock_guard l(m_safeAccess);
        if (!m_queueEvents || m_queueEvents->empty()) return nullptr;
        return m_queueEvents->front().event;
    } catch (const std::exception& e) {
        LogError("PeekEvent", e);
        return nullptr;
    }
}

void TcpClientTav::DeleteAllEvents() {
    std::deque<QueuedEvent> dropped; // freed after the lock is released
    std::lock_guard l(m_safeAccess);
    if (m_queueEvents) m_queueEvents->swap(dropped);
    m_queueOverflow = false;
    m_overflowReport.reset();
    m_overflowReportTaken = false;
}

void TcpClientTav::DeleteUnusefulEvents() {
    try {
        // Freed after the lock is released: a burst may have left many.
        std::deque<QueuedEvent> dropped;
        std::deque<QueuedEvent> kept;
        std::lock_guard l(m_safeAccess);
        if (!m_queueEvents) return;
        const std::uint64_t current = m_generation.load();
        auto unuseful = [current](const QueuedEvent& q) {
            return q.generation < current && q.event && GoesWithItsConnection(*q.event);
        };
        if (std::none_of(m_queueEvents->begin(), m_queueEvents->end(), unuseful)) return;
        for (auto& q : *m_queueEvents) (unuseful(q) ? dropped : kept).push_back(std::move(q));
        // The old deque (its entries moved out) goes with `kept`.
        m_queueEvents->swap(kept);
    } catch (const std::exception& e) {
        LogError("DeleteUnusefulEvents", e);
    }
}

std::size_t TcpClientTav::eventCount() const {
    std::lock_guard l(m_safeAccess);
    return m_queueEvents ? m_queueEvents->size() : 0;
}

std::string TcpClientTav::Dump() const { return m_command.Dump() + "\n" + m_monitor.Dump(); }

} // namespace kpl::Ruvo
