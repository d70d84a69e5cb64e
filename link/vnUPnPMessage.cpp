#include "link/vnUPnPMessage.h"

#include "link/LogicDataTunnelProtocol.h"

std::string vnUPnPMessage::_instanceID;

std::string vnUPnPMessage::CreateGetUPnPGraphLogicDataProtocolRequest() {
    using kpl::Ruvo::LogicDataTunnelProtocol;
    auto parameters = std::make_shared<LogicDataTunnelProtocol::Parameters>();
    parameters->emplace_back("command", "upnpGraph");
    LogicDataTunnelProtocol message(kpl::Ruvo::ELogicDataTunnelPluginType::UPnP,
                                    kpl::Ruvo::ELogicDataTunnelCommandType::Request, _instanceID,
                                    LogicDataTunnelProtocol::TAV_LOGIC_ID, LogicDataTunnelProtocol::TAV_BROADCAST_ID,
                                    std::move(parameters));
    return message.ToString();
}
