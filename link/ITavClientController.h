#pragma once
// kpl::Ruvo::ITavClientController: the app's view of its connection to one server.
#include "core/EPriorityLevel.h"
#include "core/storage/Setting.h"
#include "platform/Delegate.h"
#include "protocol/ITcpClient.h"
#include "protocol/TcpClientTav.h"
#include "protocol/logic/IRuvoLogic.h"
#include "scene/SceneGraphBase.h"
#include "scene/SceneGraphScene.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kpl::Ruvo {

class ITavClientController;
class SceneWeekTimer;

using PtrTavClientInfo =
    kpl::Delegate<void(ITavClientController& sender, tcp_client::EState eState, const std::string& strInfo)>;
using PtrTavClientReconnect = kpl::Delegate<void(ITavClientController& sender)>;
using PtrTavClientScene = kpl::Delegate<void(ITavClientController& sender)>;
using PtrTavClientSceneLoading =
    kpl::Delegate<void(ITavClientController& sender, const TcpClientTav::IDownloadConfiguration& iDonwload)>;
// The project of the server cannot be opened or read, even as a fresh download: no scene
// becomes ready for this login. `why` says what failed.
using PtrTavClientProjectFailed = kpl::Delegate<void(ITavClientController& sender, const std::string& why)>;
// A download of the server's project ended without a project (the server sent too much,
// refused it or sent a damaged one, the connection was lost during it): `why` says which.
// The next download begins with the next progress report.
using PtrTavClientDownloadFailed = kpl::Delegate<void(ITavClientController& sender, const std::string& why)>;
using PtrDravioCom =
    kpl::Delegate<void(ITavClientController& sender, const kpl::Storage::Data::Setting::LoginResolve& resolve)>;

class ITavClientController {
public:
    virtual ~ITavClientController() = default;

    virtual std::uint16_t maxFramesPerUpdate() const = 0;
    virtual std::string connectionName() const = 0;
    virtual std::string urlServer() const = 0;
    // <user data folder>/<serial>.ruvo
    virtual std::string localDb() const = 0;
    // The logic channel's source name ("<user>@tavremote" after a start) and its count
    // of pending messages (0 without a channel).
    virtual std::string logicName() const = 0;
    virtual std::int32_t logicFramesCount() const = 0;
    virtual std::string hostAddress() const = 0;
    virtual std::string userName() const = 0;
    virtual std::string userPassword() const = 0;
    virtual std::string localAddress() const = 0;
    virtual std::string remoteAddress() const = 0;
    virtual std::string currentAddress() const = 0;
    virtual std::string licenseID() const = 0;
    virtual std::string serverSerial() const = 0;
    virtual std::string serverName() const = 0;
    virtual std::string serverVersion() const = 0;
    virtual std::string serverTimeStamp() const = 0;
    virtual std::string serverDbMd5() const = 0;
    virtual std::string clientDbMd5() const = 0;
    virtual std::string clientWorkingDirectory() const = 0;
    virtual kpl::EPriorityLevel clientPriority() const = 0;
    virtual bool isReady() const = 0;
    virtual bool isIpV6() const = 0;
    virtual ITavCommands& commands() = 0;
    // The logic channel (none before Init and after Term).
    virtual IRuvoLogic* logic() = 0;
    // The root of the current scene: every parse and every stop replaces it, so read it
    // again after each scene-ready callback.
    virtual SceneGraph::Scene* scene() const = 0;

    virtual bool autoResolveIp() const = 0;
    virtual void set_autoResolveIp(bool v) = 0;
    virtual bool syncDb() const = 0;
    virtual void set_syncDb(bool v) = 0;

    virtual PtrTavClientInfo& onInfoCallback() = 0;
    virtual PtrTavClientInfo& onErrorCallback() = 0;
    virtual PtrTavClientReconnect& onReconnectCallback() = 0;
    virtual PtrTavClientSceneLoading& onSceneLoadingCallback() = 0;
    virtual PtrTavClientScene& onSceneReadyCallback() = 0;
    virtual PtrDravioCom& onDravioComCallback() = 0;
    // Raised instead of the scene-ready callback when the project cannot be used.
    virtual PtrTavClientProjectFailed& onProjectFailedCallback() = 0;
    // Raised after the error callback when a download of the project fails.
    virtual PtrTavClientDownloadFailed& onDownloadFailedCallback() = 0;

    virtual void GetDravioServerData(const std::string& strServerSerial) = 0;
    // Ask the server for every value the scene needs, or for those of the given
    // identifiers; both fail with "System is not ready" while the session is not ready.
    virtual void QueryAllParametersValue() = 0;
    virtual void QueryParametesValue(const std::vector<std::string>& aUid) = 0;
    virtual void QueryLogicParameter(SceneGraph::Base* oNode) = 0;
    virtual void DispatchNodeValue(SceneGraph::Base* oNode) = 0;
    virtual void DispatchTimer(SceneWeekTimer* oTimer) = 0;
    virtual void Start(const std::string& strHost, std::uint16_t usPort, const std::string& strUserName,
                       const std::string& strPassword, const std::string& strName) = 0;
    virtual void Stop() = 0;
    virtual void Pause(bool bPause) = 0;
};

} // namespace kpl::Ruvo
