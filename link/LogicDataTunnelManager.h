#pragma once
// kpl::Ruvo::LogicDataTunnelManager: sends tunnel messages by writing them as the value of
// the scene's tunnel node, picks out the received messages addressed to this app instance
// (or broadcast) and turns the media plug-in's answers into media models.
//
// Main thread only. The class-wide node is that of the most recently constructed manager;
// an earlier manager stays subscribed to its own node until it is destroyed.
#include "core/Delegate.h"
#include "core/Value.h"
#include "link/LogicDataTunnelProtocol.h"
#include "link/UPnPGraph.h"
#include "scene/SceneGraphAll.h"
#include "scene/SceneGraphFeatureKinds.h"

#include <any>
#include <memory>
#include <string>

namespace kpl::Ruvo {

class LogicDataTunnelManager {
public:
    using LogicDataTunnelManagerEvent = kpl::Delegate<void()>;
    // The media answer: a std::vector of UPnPFolderItem, vnServiceModel or vnRadioModel,
    // or a UPnPPlayerInfo.
    using LogicDataTunnelManagerUPnPMethodEvent = kpl::Delegate<void(const std::any& data)>;
    using LogicDataTunnelManagerMessageEvent = kpl::Delegate<void(const LogicDataTunnelProtocolPtr& message)>;

    LogicDataTunnelManager(SceneGraph::LogicDataTunnel* logicDataTunnelNode, std::string instanceID,
                           std::shared_ptr<UPnPGraph> upnpGraph = nullptr);
    ~LogicDataTunnelManager();
    LogicDataTunnelManager(const LogicDataTunnelManager&) = delete;
    LogicDataTunnelManager& operator=(const LogicDataTunnelManager&) = delete;

    void SendMessage(const LogicDataTunnelProtocol* message);
    void RefreshUPnPGraph();

    const std::shared_ptr<UPnPGraph>& UpnpGraph() const { return _upnpGraph; }
    LogicDataTunnelManagerEvent& onUPnPGraphRefresh() { return _onUPnPGraphRefresh; }
    LogicDataTunnelManagerUPnPMethodEvent& onUPnPBrowseResponse() { return _onUPnPBrowseResponse; }
    LogicDataTunnelManagerUPnPMethodEvent& onUPnPPlayerInfoResponse() { return _onUPnPPlayerInfoResponse; }
    LogicDataTunnelManagerUPnPMethodEvent& onUPnPServicesResponse() { return _onUPnPServicesResponse; }
    LogicDataTunnelManagerUPnPMethodEvent& onUPnPRadiosResponse() { return _onUPnPRadiosResponse; }
    LogicDataTunnelManagerMessageEvent& onLogicDataProtocolMessageReceive() { return _onLogicDataProtocolMessageReceive; }

    // The tunnel node every manager writes to: that of the most recent manager.
    static SceneGraph::LogicDataTunnel* logicDataTunnelNode() { return _logicDataTunnelNode; }

private:
    void OnNodeValueChange(SceneGraph::Base* sender, SceneGraph::EChanger eChanger);
    void ReadMediaAnswer(const LogicDataTunnelProtocol& message);

    std::shared_ptr<UPnPGraph> _upnpGraph;
    static SceneGraph::LogicDataTunnel* _logicDataTunnelNode;
    SceneGraph::LogicDataTunnel* _ownNode = nullptr;
    std::string _instanceID;
    LogicDataTunnelManagerEvent _onUPnPGraphRefresh;
    LogicDataTunnelManagerUPnPMethodEvent _onUPnPBrowseResponse;
    LogicDataTunnelManagerUPnPMethodEvent _onUPnPPlayerInfoResponse;
    LogicDataTunnelManagerUPnPMethodEvent _onUPnPServicesResponse;
    LogicDataTunnelManagerUPnPMethodEvent _onUPnPRadiosResponse;
    LogicDataTunnelManagerMessageEvent _onLogicDataProtocolMessageReceive;
    kpl::DelegateToken _token{};
};

} // namespace kpl::Ruvo
