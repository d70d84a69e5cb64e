#pragma once
// kpl::Ruvo::DriverTav: the floor-plan client's link to one server. It owns the server
// session (both connections, keep-alive, reconnection, download) and the logic command
// channel, takes the session's queued events on the main thread (at most
// maxMessagePerFrame a pump), answers the protocol's system parameters itself and keeps
// the local copy of the server's project database, "<serial>.ruvo" in the user data
// folder, equal to the server's. It reports through eleven callbacks, all raised on the
// thread that pumps.
//
// The database is replaced only by a verified download: the downloaded "<serial>.tmp"
// takes the old file's place in one rename (see ProjectDatabaseFiles), so the old copy
// and its stored digest stay as they were whenever anything goes wrong, and a download
// that ends with nothing to send ("Database is synced") keeps them. The serial is the
// server's: a serial that is no safe file name is refused, and nothing is written.
//
// Every operation and every event handler catches what fails inside it, logs it and
// returns. No operation logs the user name or the password.
#include "core/EPriorityLevel.h"
#include "floorplan/client/IDriverTavSession.h"
#include "platform/Delegate.h"
#include "protocol/DownloadConfiguration.h"
#include "protocol/IFrame.h"
#include "protocol/logic/RuvoLogicController.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kpl::Ruvo {

class DriverTav {
public:
    using EState = tcp_client::EState;
    using EType = tcp_client::EType;
    using Info = tcp_client::Info;
    using IDownloadConfiguration = tcp_client_tav::IDownloadConfiguration;

    using PrtOnStartCallback = kpl::Delegate<void(DriverTav& sender)>;
    using PrtOnStopCallback = kpl::Delegate<void(DriverTav& sender)>;
    using PrtOnPauseCallback = kpl::Delegate<void(DriverTav& sender)>;
    using PrtOnResumeCallback = kpl::Delegate<void(DriverTav& sender)>;
    using PrtOnConnectedCallback = kpl::Delegate<void(DriverTav& sender, EState eState, const Info& info)>;
    using PrtOnErrorCallback = kpl::Delegate<void(DriverTav& sender, EType eType, EState eState, const Info& info)>;
    using PtrOnReconnectCallback = kpl::Delegate<void(DriverTav& sender)>;
    using PrtOnDonwloadingDbCallback = kpl::Delegate<void(DriverTav& sender, const IDownloadConfiguration& iDonwload)>;
    using PrtOnDbReadyCallback =
        kpl::Delegate<void(DriverTav& sender, const std::string& strDbFile, const std::string& strUser)>;
    using PrtOnRefreshCallback = kpl::Delegate<void(DriverTav& sender)>;
    using PrtOnFrameCallback = kpl::Delegate<void(DriverTav& sender, const IFrame& iFrame)>;

    // The digest that stands for "no local copy".
    static constexpr const char* kNoDigest = "00000000000000000000000000000000";
    // The path of the cloud lookup under its endpoint.
    static constexpr const char* kResolvePath = "/info/tav.php";

    // The real session, with its event queue and relation frames as told.
    DriverTav(bool useQueueEvents, bool useRelations);
    // Tests: a session of the caller's.
    explicit DriverTav(std::unique_ptr<IDriverTavSession> session);
    ~DriverTav();
    DriverTav(const DriverTav&) = delete;
    DriverTav& operator=(const DriverTav&) = delete;

    void Start(const std::string& strHost, std::uint16_t usPort, const std::string& strUserName,
               const std::string& strPassword);
    void Stop();
    void Pause();
    void Resume();
    // The pump: at least one queued event when there is one, at most maxMessagePerFrame.
    void UpdateQueueEvents();
    // Queries serial, digest, client level, version and time stamp, in this order.
    void QueryRefreshAll();

    ITavCommands& tav() { return m_session->commands(); }
    IRuvoLogicController& logic() { return *m_logic; }
    bool isReady() const { return m_session->isReady(); }
    bool isConnected() const {
        return m_session->commandState() == EState::Opened || m_session->monitorState() == EState::Opened;
    }
    // The cloud lookup's endpoint (scheme and host; see kResolvePath), a setting.
    std::string urlResolveIP() const { return m_urlResolveIP; }
    void set_urlResolveIP(std::string url) { m_urlResolveIP = std::move(url); }
    std::string serial() const { return m_strServerSerial; }
    std::string version() const { return m_strServerVersion; }
    std::string timeStamp() const { return m_strServerTimeStamp; }
    std::string serverDbMd5() const { return m_strServerDbMd5; }
    std::string clientDbMd5() const { return m_strClientDbMd5; }
    kpl::EPriorityLevel clientLevel() const { return m_eClientLevel; }
    std::string address() const { return m_session->commandRemoteAddress(); }
    std::uint16_t port() const { return m_session->commandRemotePort(); }
    std::string user() const { return m_session->commandUser(); }
    std::string password() const { return m_session->commandPassword(); }
    std::string connectionAddress() const { return m_session->commandHost(); }
    std::uint16_t connectionPort() const { return m_session->commandPort(); }

    std::uint16_t maxMessagePerFrame() const { return m_usMaxMessagePerFrame; }
    void set_maxMessagePerFrame(std::uint16_t n) { m_usMaxMessagePerFrame = n; }
    std::string connectionName() const { return m_strConnectionName; }
    // A different name clears the refresh mark; the same one changes nothing.
    void set_connectionName(const std::string& name);
    // The refresh mark: the next current-database answer is a refresh, not a ready.
    bool nextIsARefresh() const { return m_bNextIsARefresh; }

    PrtOnStartCallback& onStartCallback() { return m_onStartCallback; }
    PrtOnStopCallback& onStopCallback() { return m_onStopCallback; }
    PrtOnPauseCallback& onPauseCallback() { return m_onPauseCallback; }
    PrtOnResumeCallback& onResumeCallback() { return m_onResumeCallback; }
    PrtOnConnectedCallback& onConnectedCallback() { return m_onConnectedCallback; }
    PrtOnErrorCallback& onErrorCallback() { return m_onErrorCallback; }
    PtrOnReconnectCallback& onReconnectCallback() { return m_onReconnectCallback; }
    PrtOnDonwloadingDbCallback& onDonwloadingDbCallback() { return m_onDonwloadingDbCallback; }
    PrtOnDbReadyCallback& onDbReadyCallback() { return m_onDbReadyCallback; }
    PrtOnRefreshCallback& onRefreshCallback() { return m_onRefreshCallback; }
    PrtOnFrameCallback& onFrameCallback() { return m_onFrameCallback; }

    // The handling of one parameter-ready text (1010018): a query of the parameter named
    // when it reports ready. Text that is no JSON, or a key that does not read, is logged.
    void OnParameterReady(const std::string& text);

private:
    void handle_event(const ITavEvent& e);
    void on_connected(EState eState, const Info& info);
    void on_frame(const IFramePtr& iFrame);
    // false when the frame must go no further
    bool handle_system_frame(const IFrame& iFrame);
    void check_digest(const std::string& md5);
    void query_download();
    void on_download(const IDownloadConfiguration& iDonwload);
    // Database ready (or a refresh) for the current serial when its file exists.
    void report_ready_if_present();

    PrtOnStartCallback m_onStartCallback;
    PrtOnStopCallback m_onStopCallback;
    PrtOnPauseCallback m_onPauseCallback;
    PrtOnResumeCallback m_onResumeCallback;
    PrtOnConnectedCallback m_onConnectedCallback;
    PrtOnErrorCallback m_onErrorCallback;
    PtrOnReconnectCallback m_onReconnectCallback;
    PrtOnDonwloadingDbCallback m_onDonwloadingDbCallback;
    PrtOnDbReadyCallback m_onDbReadyCallback;
    PrtOnRefreshCallback m_onRefreshCallback;
    PrtOnFrameCallback m_onFrameCallback;

    std::unique_ptr<IDriverTavSession> m_session;
    std::unique_ptr<RuvoLogicController> m_logic;
    bool m_bNextIsARefresh = false;
    std::string m_strConnectionName;
    std::string m_urlResolveIP;
    std::string m_strServerSerial;
    std::string m_strServerVersion;
    std::string m_strServerTimeStamp;
    std::string m_strServerDbMd5;
    std::string m_strClientWorkingDirectory;
    std::string m_strClientDbMd5;
    kpl::EPriorityLevel m_eClientLevel = kpl::EPriorityLevel::Level_UnKnown;
    std::uint16_t m_usMaxMessagePerFrame = 5;
};

} // namespace kpl::Ruvo
