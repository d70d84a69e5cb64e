#include "link/LogicDataTunnelManager.h"

#include "link/UPnPFolderItem.h"
#include "link/UPnPPlayerInfo.h"
#include "link/vnRadioModel.h"
#include "link/vnServiceModel.h"
#include "link/vnUPnPMessage.h"

namespace kpl::Ruvo {

SceneGraph::LogicDataTunnel* LogicDataTunnelManager::m_logicDataTunnelNode = nullptr;

LogicDataTunnelManager::LogicDataTunnelManager(SceneGraph::LogicDataTunnel* logicDataTunnelNode, std::string instanceID,
                                               std::shared_ptr<UPnPGraph> upnpGraph)
    : m_upnpGraph(std::move(upnpGraph)), m_ownNode(logicDataTunnelNode), m_instanceID(std::move(instanceID)) {
    m_logicDataTunnelNode = logicDataTunnelNode;
    if (m_ownNode) {
        m_nodeConnection =
            m_ownNode->onValueChangeCallback().Connect([this](SceneGraph::Base* sender, SceneGraph::EChanger eChanger) {
                on_node_value_change(sender, eChanger);
            });
    }
    vnUPnPMessage::set_InstanceID(m_instanceID);
}

LogicDataTunnelManager::~LogicDataTunnelManager() {
    m_nodeConnection.Reset();
    if (m_logicDataTunnelNode == m_ownNode) m_logicDataTunnelNode = nullptr;
}

void LogicDataTunnelManager::SendMessage(const LogicDataTunnelProtocol* message) {
    if (!message || !m_logicDataTunnelNode) return;
    m_logicDataTunnelNode->SetValue(message->ToString());
}

void LogicDataTunnelManager::RefreshUPnPGraph() {
    if (!m_logicDataTunnelNode) return;
    m_logicDataTunnelNode->SetValue(vnUPnPMessage::CreateGetUPnPGraphLogicDataProtocolRequest());
}

void LogicDataTunnelManager::on_node_value_change(SceneGraph::Base* sender, SceneGraph::EChanger eChanger) {
    if (eChanger != SceneGraph::EChanger::Tav || !sender || sender->eType() != SceneGraph::EType::LogicDataTunnel)
        return;
    const auto& json = static_cast<SceneGraph::LogicDataTunnel*>(sender)->json();
    if (!json) return;
    if (!m_onLogicDataProtocolMessageReceive.Empty()) {
        if (auto message = LogicDataTunnelProtocol::ToLogicDataTunnelProtocol(json, m_instanceID))
            m_onLogicDataProtocolMessageReceive(message);
    }
    auto message = LogicDataTunnelProtocol::ToLogicDataTunnelProtocol(json, m_instanceID);
    if (message) read_media_answer(*message);
}

void LogicDataTunnelManager::read_media_answer(const LogicDataTunnelProtocol& message) {
    if (message.plugin() != ELogicDataTunnelPluginType::UPnP ||
        message.command() != ELogicDataTunnelCommandType::Response)
        return;
    // Media answers come from the server's logic engine only.
    if (message.senderID() != LogicDataTunnelProtocol::TAV_LOGIC_ID) return;
    // A text that is no Base64 throws to whoever changed the node's value.
    if (const std::string* graph = message.FindParameter("upnpGraph")) {
        auto fresh = std::make_shared<UPnPGraph>();
        fresh->Init(LogicDataTunnelProtocol::DecodeBase64(*graph));
        m_upnpGraph = std::move(fresh);
        if (!m_onUPnPGraphRefresh.Empty()) m_onUPnPGraphRefresh();
        return;
    }
    if (const std::string* browse = message.FindParameter("browse")) {
        if (!m_onUPnPBrowseResponse.Empty() && m_upnpGraph)
            m_onUPnPBrowseResponse(
                std::any(UPnPFolderItem::GetFolderItems(LogicDataTunnelProtocol::DecodeBase64(*browse))));
        return;
    }
    const std::string* playerInfo = message.FindParameter("playerInfo");
    const std::string* udn = message.FindParameter("udn");
    if (playerInfo && udn) {
        if (!m_onUPnPPlayerInfoResponse.Empty() && m_upnpGraph)
            m_onUPnPPlayerInfoResponse(std::any(UPnPPlayerInfo::GetPlayerInfo(
                LogicDataTunnelProtocol::DecodeBase64(*playerInfo), LogicDataTunnelProtocol::DecodeBase64(*udn))));
        return;
    }
    if (const std::string* services = message.FindParameter("services")) {
        if (!m_onUPnPServicesResponse.Empty() && m_upnpGraph)
            m_onUPnPServicesResponse(
                std::any(vnServiceModel::GetServiceModel(LogicDataTunnelProtocol::DecodeBase64(*services))));
        return;
    }
    if (const std::string* radios = message.FindParameter("radios")) {
        if (!m_onUPnPRadiosResponse.Empty() && m_upnpGraph)
            m_onUPnPRadiosResponse(
                std::any(vnRadioModel::GetRadioModel(LogicDataTunnelProtocol::DecodeBase64(*radios))));
    }
}

} // namespace kpl::Ruvo
