#include "link/LogicDataTunnelManager.h"

#include "link/UPnPFolderItem.h"
#include "link/UPnPPlayerInfo.h"
#include "link/vnRadioModel.h"
#include "link/vnServiceModel.h"
#include "link/vnUPnPMessage.h"

namespace kpl::Ruvo {

SceneGraph::LogicDataTunnel* LogicDataTunnelManager::_logicDataTunnelNode = nullptr;

LogicDataTunnelManager::LogicDataTunnelManager(SceneGraph::LogicDataTunnel* logicDataTunnelNode,
                                               std::string instanceID, std::shared_ptr<UPnPGraph> upnpGraph)
    : _upnpGraph(std::move(upnpGraph)), _ownNode(logicDataTunnelNode), _instanceID(std::move(instanceID)) {
    _logicDataTunnelNode = logicDataTunnelNode;
    if (_ownNode) {
        _token = _ownNode->onValueChangeCallback() +=
            [this](SceneGraph::Base* sender, SceneGraph::EChanger eChanger) { OnNodeValueChange(sender, eChanger); };
    }
    vnUPnPMessage::set_InstanceID(_instanceID);
}

LogicDataTunnelManager::~LogicDataTunnelManager() {
    if (_ownNode) _ownNode->onValueChangeCallback() -= _token;
    if (_logicDataTunnelNode == _ownNode) _logicDataTunnelNode = nullptr;
}

void LogicDataTunnelManager::SendMessage(const LogicDataTunnelProtocol* message) {
    if (!message || !_logicDataTunnelNode) return;
    _logicDataTunnelNode->SetValue(message->ToString());
}

void LogicDataTunnelManager::RefreshUPnPGraph() {
    if (!_logicDataTunnelNode) return;
    _logicDataTunnelNode->SetValue(vnUPnPMessage::CreateGetUPnPGraphLogicDataProtocolRequest());
}

void LogicDataTunnelManager::OnNodeValueChange(SceneGraph::Base* sender, SceneGraph::EChanger eChanger) {
    if (eChanger != SceneGraph::EChanger::Tav || !sender || sender->eType() != SceneGraph::EType::LogicDataTunnel) return;
    const auto& json = static_cast<SceneGraph::LogicDataTunnel*>(sender)->json();
    if (!json) return;
    if (!_onLogicDataProtocolMessageReceive.Empty()) {
        if (auto message = LogicDataTunnelProtocol::ToLogicDataTunnelProtocol(json, _instanceID))
            _onLogicDataProtocolMessageReceive(message);
    }
    auto message = LogicDataTunnelProtocol::ToLogicDataTunnelProtocol(json, _instanceID);
    if (message) ReadMediaAnswer(*message);
}

void LogicDataTunnelManager::ReadMediaAnswer(const LogicDataTunnelProtocol& message) {
    if (message.plugin() != ELogicDataTunnelPluginType::UPnP || message.command() != ELogicDataTunnelCommandType::Response)
        return;
    // Media answers come from the server's logic engine only.
    if (message.senderID() != LogicDataTunnelProtocol::TAV_LOGIC_ID) return;
    // A text that is no Base64 throws to whoever changed the node's value.
    if (const std::string* graph = message.FindParameter("upnpGraph")) {
        auto fresh = std::make_shared<UPnPGraph>();
        fresh->Init(LogicDataTunnelProtocol::DecodeBase64(*graph));
        _upnpGraph = std::move(fresh);
        if (!_onUPnPGraphRefresh.Empty()) _onUPnPGraphRefresh();
        return;
    }
    if (const std::string* browse = message.FindParameter("browse")) {
        if (!_onUPnPBrowseResponse.Empty() && _upnpGraph)
            _onUPnPBrowseResponse(std::any(UPnPFolderItem::GetFolderItems(LogicDataTunnelProtocol::DecodeBase64(*browse))));
        return;
    }
    const std::string* playerInfo = message.FindParameter("playerInfo");
    const std::string* udn = message.FindParameter("udn");
    if (playerInfo && udn) {
        if (!_onUPnPPlayerInfoResponse.Empty() && _upnpGraph)
            _onUPnPPlayerInfoResponse(std::any(UPnPPlayerInfo::GetPlayerInfo(LogicDataTunnelProtocol::DecodeBase64(*playerInfo),
                                                                             LogicDataTunnelProtocol::DecodeBase64(*udn))));
        return;
    }
    if (const std::string* services = message.FindParameter("services")) {
        if (!_onUPnPServicesResponse.Empty() && _upnpGraph)
            _onUPnPServicesResponse(std::any(vnServiceModel::GetServiceModel(LogicDataTunnelProtocol::DecodeBase64(*services))));
        return;
    }
    if (const std::string* radios = message.FindParameter("radios")) {
        if (!_onUPnPRadiosResponse.Empty() && _upnpGraph)
            _onUPnPRadiosResponse(std::any(vnRadioModel::GetRadioModel(LogicDataTunnelProtocol::DecodeBase64(*radios))));
    }
}

} // namespace kpl::Ruvo
