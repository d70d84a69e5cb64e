#pragma once
// kpl::Ruvo::ITavClientController: the app's view of its connection to one server.
#include "core/Delegate.h"
#include "core/storage/Setting.h"
#include "link/protocol/ITcpClient.h"
#include "link/protocol/TcpClientTav.h"

#include <cstdint>
#include <string>

namespace kpl::Ruvo {

class ITavClientController;

using PtrTavClientInfo = kpl::Delegate<void(ITavClientController& sender, tcp_client::EState eState, const std::string& strInfo)>;
using PtrTavClientReconnect = kpl::Delegate<void(ITavClientController& sender)>;
using PtrTavClientScene = kpl::Delegate<void(ITavClientController& sender)>;
using PtrTavClientSceneLoading =
    kpl::Delegate<void(ITavClientController& sender, const TcpClientTav::IDownloadConfiguration& iDonwload)>;
using PtrDravioCom =
    kpl::Delegate<void(ITavClientController& sender, const kpl::Storage::Data::Setting::LoginResolve& resolve)>;

class ITavClientController {
public:
    virtual ~ITavClientController() = default;

    virtual std::uint16_t maxFramesPerUpdate() const = 0;
    virtual std::string connectionName() const = 0;
    virtual std::string urlServer() const = 0;
    virtual std::string hostAddress() const = 0;
    virtual std::string userName() const = 0;
    virtual std::string localAddress() const = 0;
    virtual std::string remoteAddress() const = 0;
    virtual std::string currentAddress() const = 0;
    virtual std::string licenseID() const = 0;
    virtual std::string serverSerial() const = 0;
    virtual bool isReady() const = 0;
    virtual bool isIpV6() const = 0;
    virtual ITavCommands& commands() = 0;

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

    virtual void GetDravioServerData(const std::string& strServerSerial) = 0;
    virtual void Start(const std::string& strHost, std::uint16_t usPort, const std::string& strUserName,
                       const std::string& strPassword, const std::string& strName) = 0;
    virtual void Stop() = 0;
    virtual void Pause(bool bPause) = 0;
};

} // namespace kpl::Ruvo
