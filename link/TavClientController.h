#pragma once
// kpl::Stage::TavClientController: the connection to one server as the app sees it.
// It owns the server session (with its event queue), the cloud connector and the
// logic channel, and runs entirely on the main thread: its engine component
// (kpl::Stage::TavClient) calls Update every frame, which takes the session's queued
// events (a bounded number per frame), at most one cloud answer and one address-race
// result, and runs the retry timer of the race. While more events wait than that number
// takes in a second (a burst from the server), each frame takes as many more as fit in
// kCatchUpBudget of it, until the queue is empty: a page never shows values long behind
// what the server sent, and a frame stays on time.
//
// Chooses how to connect at Start: directly to the given host (one candidate, or
// automatic resolving switched off), or through the cloud lookup and the address race
// over the host and the stored local and remote addresses. A stored lookup answer is
// used, and a new one stored, only while the saved login of the connection's name (when
// there is one) names the host and user the session was started with.
#include "core/AddressFamily.h"
#include "core/EPriorityLevel.h"
#include "core/kplStateMachineEvent.h"
#include "link/ITavClientController.h"
#include "platform/Clock.h"
#include "protocol/ITavEvent.h"
#include "protocol/TcpClientTav.h"
#include "protocol/TcpClientTavConnector.h"
#include "protocol/logic/RuvoLogic.h"
#include "scene/SceneGraph.h"
#include "scene/SceneGraphKinds.h"
#include "scene/SceneGraphScene.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
}

namespace kpl::Stage {

class TavClientController final : public kpl::Ruvo::ITavClientController {
public:
    using EState = kpl::Ruvo::tcp_client::EState;

    static constexpr std::uint16_t kRacePort = 18000;
    static constexpr float kRetrySeconds = 2.0f;
    // The time a frame gives to taking a backlog of events, past its usual number.
    static constexpr std::chrono::microseconds kCatchUpBudget{6000};
    // The error a download asked for before the server's digest was known (the first
    // login to a server) reports: no failure, the digest is asked for again and its answer
    // starts the download. The controller logs that in words.
    static constexpr const char* TextNoServerDigest = "Server DB Md5 if null";
    // Why a download failed when its connection ended before it did.
    static constexpr const char* TextDownloadCut = "The connection was lost during the download";
    // Why a server's project cannot be kept: its serial names the project's file. Said as
    // a failed download, and that session ends (nothing retries: the serial stays).
    static constexpr const char* TextSerialNoFileName = "The server's serial is no valid file name";

    explicit TavClientController(platform::IClock* clock = nullptr);
    ~TavClientController() override;
    TavClientController(const TavClientController&) = delete;
    TavClientController& operator=(const TavClientController&) = delete;

    void Init(engine::Component* mono);
    void Term();
    // The per-frame pump: `targetFrameRate` below 1 means none is set; `deltaTime` is
    // the frame's duration in seconds.
    void Update(int targetFrameRate, float deltaTime);

    // Events handled per frame for a target frame rate (0 below 1: one event).
    static std::uint16_t FramesPerUpdate(int targetFrameRate);
    // Events that, waiting at the start of a frame, make a backlog: more than
    // max(1, maxPerFrame) a frame takes in a second at the target rate (60 when none is set).
    static std::size_t BacklogEvents(int targetFrameRate, std::uint16_t maxPerFrame);
    // A frame taking a backlog: after its usual number it goes on while `clock` shows
    // less than `budget` passed since it began.
    struct CatchUp {
        const platform::IClock* clock = nullptr;
        std::chrono::nanoseconds budget{0};
    };
    // Takes events from `next` and hands each to `handle`, in order: at least one when
    // there is one, at most max(1, maxPerFrame), or more within `catchUp`'s budget.
    // Returns how many were handled.
    static std::size_t PumpEvents(const std::function<kpl::Ruvo::ITavEventPtr()>& next,
                                  const std::function<void(const kpl::Ruvo::ITavEvent&)>& handle,
                                  std::uint16_t maxPerFrame, const CatchUp* catchUp = nullptr);

    // ITavClientController
    std::uint16_t maxFramesPerUpdate() const override { return m_maxFramesPerUpdate; }
    std::string connectionName() const override { return m_connectionName; }
    std::string urlServer() const override;
    std::string localDb() const override;
    std::string logicName() const override { return m_logicName; }
    std::int32_t logicFramesCount() const override { return m_logic ? m_logic->framesCount() : 0; }
    std::string hostAddress() const override { return m_hostAddress; }
    std::string userName() const override { return m_userName; }
    std::string userPassword() const override { return m_userPassword; }
    std::string localAddress() const override { return m_localAddress; }
    std::string remoteAddress() const override { return m_remoteAddress; }
    std::string currentAddress() const override;
    std::string licenseID() const override { return m_licenseID; }
    std::string serverSerial() const override { return m_serverSerial; }
    std::string serverName() const override { return m_serverName; }
    std::string serverVersion() const override { return m_serverVersion; }
    std::string serverTimeStamp() const override { return m_serverTimeStamp; }
    std::string serverDbMd5() const override { return m_serverDbMd5; }
    std::string clientDbMd5() const override { return m_clientDbMd5; }
    std::string clientWorkingDirectory() const override { return m_clientWorkingDirectory; }
    kpl::EPriorityLevel clientPriority() const override { return m_clientPriority; }
    bool isReady() const override { return m_tav && m_tav->isReady(); }
    bool isIpV6() const override;
    kpl::Ruvo::ITavCommands& commands() override { return *m_tav; }
    kpl::Ruvo::IRuvoLogic* logic() override { return m_logic.get(); }
    kpl::Ruvo::SceneGraph::Scene* scene() const override { return m_sceneGraph ? m_sceneGraph->scene() : nullptr; }
    bool autoResolveIp() const override { return m_autoResolveIp; }
    void set_autoResolveIp(bool v) override { m_autoResolveIp = v; }
    bool syncDb() const override { return m_syncDb; }
    void set_syncDb(bool v) override { m_syncDb = v; }
    kpl::Ruvo::PtrTavClientInfo& onInfoCallback() override { return m_onInfoCallback; }
    kpl::Ruvo::PtrTavClientInfo& onErrorCallback() override { return m_onErrorCallback; }
    kpl::Ruvo::PtrTavClientReconnect& onReconnectCallback() override { return m_onReconnectCallback; }
    kpl::Ruvo::PtrTavClientSceneLoading& onSceneLoadingCallback() override { return m_onSceneLoadingCallback; }
    kpl::Ruvo::PtrTavClientScene& onSceneReadyCallback() override { return m_onSceneReadyCallback; }
    kpl::Ruvo::PtrDravioCom& onDravioComCallback() override { return m_onDravioComCallback; }
    kpl::Ruvo::PtrTavClientProjectFailed& onProjectFailedCallback() override { return m_onProjectFailedCallback; }
    kpl::Ruvo::PtrTavClientDownloadFailed& onDownloadFailedCallback() override { return m_onDownloadFailedCallback; }

    void GetDravioServerData(const std::string& strServerSerial) override;
    void Start(const std::string& strHost, std::uint16_t usPort, const std::string& strUserName,
               const std::string& strPassword, const std::string& strName) override;
    void Stop() override;
    void Pause(bool bPause) override;

    // Outgoing values and queries (the session must be ready for the two queries of
    // values; every failure goes to the error callback).
    void QueryAllParametersValue() override;
    void QueryParametesValue(const std::vector<std::string>& aUid) override;
    void QueryLogicParameter(kpl::Ruvo::SceneGraph::Base* oNode) override;
    void DispatchNodeValue(kpl::Ruvo::SceneGraph::Base* oNode) override;
    void DispatchTimer(kpl::Ruvo::SceneWeekTimer* oTimer) override;

    // Tests: the session, the connector, the candidates and the retry timer.
    kpl::Ruvo::TcpClientTav& session() { return *m_tav; }
    kpl::Ruvo::TcpClientTavConnector& connector() { return *m_tavConnector; }
    const std::vector<std::string>& addressess() const { return m_addressess; }
    const kplStateMachineEvent& reconnectionEvent() const { return m_smReconnectionEvent; }
    // The port of the address race (18000; tests race against loopback servers).
    void set_racePort(std::uint16_t port) { m_racePort = port; }
    // What answers whether to connect over IPv6 (by default dravio_native::IsIPv6;
    // tests replace it). A probe that throws gives IPv4.
    void set_ipv6Probe(std::function<bool()> probe) { m_ipv6Probe = std::move(probe); }
    // Tests and fuzzing without a session: the graph the controller's scene is parsed
    // into, its logic references entered as after a download, and a frame handled as
    // if the session had received it.
    kpl::Ruvo::SceneGraph& sceneGraph() { return *m_sceneGraph; }
    void RegisterLogicReferences() { register_logic_references(); }
    void ReceiveFrame(const kpl::Ruvo::IFramePtr& frame) { process_frame(frame); }

    // Handlers (main thread)
    void onTryOtherAddress();
    void onBestTavAddressInfo(const std::string& data);
    void onCloudTavInfo(const kpl::Ruvo::TcpClientTavConnector::ICloudTavInfo& data);
    void onDravioServerData(const std::string& strLicenseId, const std::string& strLocalAddress,
                            const std::string& strRemoteAddress);
    // The text of a CmdQueryParameterReady notice.
    void onParameterReady(const std::string& data);
    // The logic channel's acknowledgements and its received commands and returns.
    void onLogicAckCallback(kpl::Ruvo::IRuvoLogicParser* sender, const kpl::Ruvo::IRuvoLogicFramePtr& source,
                            std::uint32_t parameterID, std::int32_t fid);
    void onLogicCommandCallback(kpl::Ruvo::IRuvoLogicParser* sender, const kpl::Ruvo::IRuvoLogicFramePtr& source,
                                const std::string& senderCommand, std::uint32_t parameterID, std::int32_t mid,
                                const std::string& strCommandType, const kpl::JsonObjectPtr& jsonArgs);

private:
    void process_frame(const kpl::Ruvo::IFramePtr& iFrame);
    void onFrameCallback(const kpl::Ruvo::IFrame& iFrame);
    // Says a frame of a type the protocol does not define, or a big frame without payload,
    // in a bounded log line; the frame goes on as any other.
    static void tell_unreadable(const kpl::Ruvo::IFrame& iFrame);
    void query_init_data();
    void onSerialServerChanged();
    void onServerDbMd5Changed();
    // One answer of the server's digest, whether it came as a frame or was taken by the
    // running download (which reports every digest answer it takes).
    void on_server_digest(const std::string& md5);
    bool db_exists() const;
    void query_download_db();
    void process_download_db(const kpl::Ruvo::TcpClientTav::IDownloadConfiguration& iDonwload);
    void onDbChanged();
    void onSceneReady();
    void register_logic_references();
    // Parses the stored project; false (after healing or reporting it) when it could not
    // be opened or read.
    bool parse_scene();
    // A stored project that cannot be used: its digest is forgotten and it is downloaded
    // again, once a login; a fresh copy that fails too is the login's project failure.
    void on_project_failed(const std::string& why);
    // A download that failed: said through the error callback, then the download-failed
    // callback.
    void on_download_failed(const std::string& why);
    // A serial that names no file (`serial` as the server sent it): the session ends and
    // that is said as a failed download.
    void refuse_serial(const std::string& serial);
    // The connections a download ran on have ended (an error, a new connection result, a
    // reconnection): a download that has not ended never will.
    void end_cut_download();
    void handle_event(const kpl::Ruvo::ITavEvent& e);
    void on_connection_result(EState eState, const kpl::Ruvo::tcp_client::Info& info);
    void raise_error(EState eState, const std::string& text);
    void raise_error(const std::exception& e);
    void start_race();
    // A lookup answer stored under the connection's name was made for the host and user
    // of its saved login: false when that login (if one is saved) now names another host
    // or user than this session was started with, so the answer is another server's.
    bool lookup_fits_login() const;
    void reset_fields();
    kpl::Ruvo::AddressFamily probe_address_family() const;
    // Hands a logic message to every node registered under `pid` in `components`.
    void logic_message_to_nodes(const std::string& pid, kpl::Ruvo::IRuvoLogicParser* sender,
                                const kpl::Ruvo::IRuvoLogicFramePtr& source, const std::string& senderCommand,
                                std::uint32_t parameterID, std::int32_t mid, const std::string& strCommandType,
                                const kpl::JsonObjectPtr& jsonArgs);

    engine::Component* m_mono = nullptr;
    kpl::Ruvo::AddressFamily m_addressFamily = kpl::Ruvo::AddressFamily::InterNetwork;
    std::unique_ptr<kpl::Ruvo::TcpClientTavConnector> m_tavConnector;
    std::vector<std::string> m_addressess;
    std::unique_ptr<kpl::Ruvo::TcpClientTav> m_tav;
    std::unique_ptr<kpl::Ruvo::RuvoLogic> m_logic;
    bool m_syncDb = true;
    std::uint16_t m_maxFramesPerUpdate = 5;
    // A backlog is being taken: set when one waits at the start of a frame, cleared once
    // the queue is empty.
    bool m_catchingUp = false;
    platform::IClock* m_clock; // times the frames that take a backlog
    std::string m_connectionName = "Connection Name";
    bool m_autoResolveIp = true;
    std::string m_hostAddress;
    std::string m_userName;
    std::string m_userPassword;
    std::string m_localAddress;
    std::string m_remoteAddress;
    std::string m_licenseID;
    std::string m_serverName;
    std::string m_serverSerial;
    std::string m_serverVersion;
    std::string m_serverTimeStamp;
    std::string m_serverDbMd5;
    kpl::EPriorityLevel m_clientPriority = kpl::EPriorityLevel::Level_UnKnown;
    std::string m_clientDbMd5;
    bool m_downloading = false; // a download was asked for and has not ended
    // The stored project failed and was downloaded again for this server digest; when the
    // fresh copy failed too, no further download until the digest changes.
    bool m_projectRefetched = false;
    bool m_projectFailed = false;
    std::unique_ptr<kpl::Ruvo::SceneGraph> m_sceneGraph;
    std::string m_logicName;
    std::string m_clientWorkingDirectory;
    kplStateMachineEvent m_smReconnectionEvent;
    std::uint16_t m_racePort = kRacePort;
    std::string m_currentAddress; // the host the session was last started with
    std::function<bool()> m_ipv6Probe;

    kpl::Ruvo::PtrTavClientInfo m_onInfoCallback;
    kpl::Ruvo::PtrTavClientInfo m_onErrorCallback;
    kpl::Ruvo::PtrTavClientReconnect m_onReconnectCallback;
    kpl::Ruvo::PtrTavClientSceneLoading m_onSceneLoadingCallback;
    kpl::Ruvo::PtrTavClientScene m_onSceneReadyCallback;
    kpl::Ruvo::PtrDravioCom m_onDravioComCallback;
    kpl::Ruvo::PtrTavClientProjectFailed m_onProjectFailedCallback;
    kpl::Ruvo::PtrTavClientDownloadFailed m_onDownloadFailedCallback;
};

} // namespace kpl::Stage
