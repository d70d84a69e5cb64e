#pragma once
// kpl::Ruvo::LogicDataTunnelManager: sends tunnel messages by writing them as the value of
// the scene's tunnel node, picks out the received messages addressed to this app instance
// (or broadcast) and turns the media plug-in's answers into media models.
//
// process-wide: the class-wide tunnel node, because every manager writes to the newest one's node.
//
// Main thread only. The class-wide node is that of the most recently constructed manager;
// an earlier manager stays subscribed to its own node until it is destroyed.
#include "core/Value.h"
#include "link/LogicDataTunnelProtocol.h"
#include "link/UPnPGraph.h"
#include "platform/Delegate.h"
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

    const std::shared_ptr<UPnPGraph>& UpnpGraph() const { return m_upnpGraph; }
    LogicDataTunnelManagerEvent& onUPnPGraphRefresh() { return m_onUPnPGraphRefresh; }
    LogicDataTunnelManagerUPnPMethodEvent& onUPnPBrowseResponse() { return m_onUPnPBrowseResponse; }
    LogicDataTunnelManagerUPnPMethodEvent& onUPnPPlayerInfoResponse() { return m_onUPnPPlayerInfoResponse; }
    LogicDataTunnelManagerUPnPMethodEvent& onUPnPServicesResponse() { return m_onUPnPServicesResponse; }
    LogicDataTunnelManagerUPnPMethodEvent& onUPnPRadiosResponse() { return m_onUPnPRadiosResponse; }
    LogicDataTunnelManagerMessageEvent& onLogicDataProtocolMessageReceive() {
        return m_onLogicDataProtocolMessageReceive;
    }

    // The tunnel node every manager writes to: that of the most recent manager.
    static SceneGraph::LogicDataTunnel* logicDataTunnelNode() { return m_logicDataTunnelNode; }

private:
    void on_node_value_change(SceneGraph::Base* sender, SceneGraph::EChanger eChanger);
    void read_media_answer(const LogicDataTunnelProtocol& message);

    std::shared_ptr<UPnPGraph> m_upnpGraph;
    static SceneGraph::LogicDataTunnel* m_logicDataTunnelNode;
    SceneGraph::LogicDataTunnel* m_ownNode = nullptr;
    std::string m_instanceID;
    LogicDataTunnelManagerEvent m_onUPnPGraphRefresh;
    LogicDataTunnelManagerUPnPMethodEvent m_onUPnPBrowseResponse;
    LogicDataTunnelManagerUPnPMethodEvent m_onUPnPPlayerInfoResponse;
    LogicDataTunnelManagerUPnPMethodEvent m_onUPnPServicesResponse;
    LogicDataTunnelManagerUPnPMethodEvent m_onUPnPRadiosResponse;
    LogicDataTunnelManagerMessageEvent m_onLogicDataProtocolMessageReceive;
    kpl::ScopedConnection m_nodeConnection;
};

} // namespace kpl::Ruvo
