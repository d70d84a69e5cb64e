#include "link/LogicDataTunnelManager.h"

#include "link/UPnPFolderItem.h"
#include "link/UPnPPlayerInfo.h"
#include "link/vnMediaJson.h"
#include "link/vnRadioModel.h"
#include "link/vnServiceModel.h"
#include "link/vnUPnPMessage.h"
#include "protocol/Frame.h"

#include <charconv>

namespace kpl::Ruvo {

SceneGraph::LogicDataTunnel* LogicDataTunnelManager::m_logicDataTunnelNode = nullptr;

LogicDataTunnelManager::LogicDataTunnelManager(SceneGraph::LogicDataTunnel* logicDataTunnelNode, std::string instanceID,
                                               std::shared_ptr<UPnPGraph> upnpGraph)
    : m_upnpGraph(std::move(upnpGraph)), m_ownNode(logicDataTunnelNode), m_instanceID(std::move(instanceID)) {
    m_logicDataTunnelNode = logicDataTunnelNode;
    if (m_ownNode) {
        // The tunnel's texts carry media addresses that may hold access tokens: a dump of
        // its frames shows the type and size only.
        const std::string& ref = m_ownNode->reference;
        std::uint32_t id = 0;
        const auto [end, ec] = std::from_chars(ref.data(), ref.data() + ref.size(), id);
        if (ec == std::errc() && end == ref.data() + ref.size() && !ref.empty())
            kpl::Ruvo::Frame::AddSecretParameter(id);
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
    // An unreadable answer throws to whoever changed the node's value, which logs it;
    // the errors name the member and the fault, never the payload.
    auto decode = [](const std::string& text, const char* key) {
        return vnMediaJson::DecodeBase64(text, std::string("answer \"") + key + "\"");
    };
    if (const std::string* graph = message.FindParameter("upnpGraph")) {
        // The new graph replaces the old one before it is filled: what was read before
        // a fault stays, and the refresh fires only for a graph read to its end.
        auto fresh = std::make_shared<UPnPGraph>();
        m_upnpGraph = fresh;
        fresh->Init(decode(*graph, "upnpGraph"));
        if (!m_onUPnPGraphRefresh.Empty()) m_onUPnPGraphRefresh();
        return;
    }
    // The other answers are read only once a graph arrived, and only for a listener.
    if (const std::string* browse = message.FindParameter("browse")) {
        if (!m_onUPnPBrowseResponse.Empty() && m_upnpGraph)
            m_onUPnPBrowseResponse(std::any(UPnPFolderItem::GetFolderItems(decode(*browse, "browse"))));
        return;
    }
    const std::string* playerInfo = message.FindParameter("playerInfo");
    const std::string* udn = message.FindParameter("udn");
    if (playerInfo && udn) {
        if (!m_onUPnPPlayerInfoResponse.Empty() && m_upnpGraph)
            m_onUPnPPlayerInfoResponse(
                std::any(UPnPPlayerInfo::GetPlayerInfo(decode(*playerInfo, "playerInfo"), decode(*udn, "udn"))));
        return;
    }
    if (const std::string* services = message.FindParameter("services")) {
        if (!m_onUPnPServicesResponse.Empty() && m_upnpGraph)
            m_onUPnPServicesResponse(std::any(vnServiceModel::GetServiceModel(decode(*services, "services"))));
        return;
    }
    if (const std::string* radios = message.FindParameter("radios")) {
        if (!m_onUPnPRadiosResponse.Empty() && m_upnpGraph)
            m_onUPnPRadiosResponse(std::any(vnRadioModel::GetRadioModel(decode(*radios, "radios"))));
    }
}

} // namespace kpl::Ruvo
