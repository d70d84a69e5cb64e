#include "link/vnUPnPMessage.h"

#include "link/LogicDataTunnelProtocol.h"

std::string vnUPnPMessage::m_instanceID;

std::string vnUPnPMessage::CreateGetUPnPGraphLogicDataProtocolRequest() {
    using kpl::Ruvo::LogicDataTunnelProtocol;
    auto parameters = std::make_shared<LogicDataTunnelProtocol::Parameters>();
    parameters->emplace_back("command", "upnpGraph");
    LogicDataTunnelProtocol message(
        kpl::Ruvo::ELogicDataTunnelPluginType::UPnP, kpl::Ruvo::ELogicDataTunnelCommandType::Request, m_instanceID,
        LogicDataTunnelProtocol::TAV_LOGIC_ID, LogicDataTunnelProtocol::TAV_BROADCAST_ID, std::move(parameters));
    return message.ToString();
}
