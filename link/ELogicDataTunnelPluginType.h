#pragma once
// The enumerations of the logic data tunnel: the server plug-in a message belongs to,
// whether it is a request or a response, and two names of media operations.
#include <string>
#include <string_view>

namespace kpl::Ruvo {

enum class ELogicDataTunnelPluginType {
    GoTo = 0,
    UPnP = 1,
    Form = 2,
    Message = 3,
    PowerMeter = 4,
    Alexa = 5,
    Onvif = 6,
    Bot = 7,
    RGBLight = 8,
    ForceTimer = 9,
    Timer = 10,
    CheckIn = 11,
    TimerCalendar = 12,
    LogicPing = 13,
    RemoteScenario = 14,
    Unknown = 15,
};

enum class ELogicDataTunnelCommandType { Request = 0, Response = 1, Unknown = 2 };

enum class ELogicDataTunnelCommand {
    UPnPPlayersDevice = 0,
    UPnPServersDevice = 1,
    UPnPExecuteCommand = 2,
    Unknown = 3
};

enum class ELogicDataTunnelManagerCommand { RefreshUPnPGraph = 0, Unknown = 1 };

std::string ToString(ELogicDataTunnelPluginType e);
std::string ToString(ELogicDataTunnelCommandType e);
std::string ToString(ELogicDataTunnelCommand e);
std::string ToString(ELogicDataTunnelManagerCommand e);

// The "plugin" text of a message: the name in lower case ("upnp", "timercalendar").
std::string PluginText(ELogicDataTunnelPluginType e);
// A received "plugin" text in any letter case; anything else is Unknown.
ELogicDataTunnelPluginType PluginFromText(std::string_view text);
// "request" or "response" as written; anything else (also "Response") is Unknown.
std::string CommandText(ELogicDataTunnelCommandType e);
ELogicDataTunnelCommandType CommandFromText(std::string_view text);

} // namespace kpl::Ruvo
