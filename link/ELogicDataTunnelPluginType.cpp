#include "link/ELogicDataTunnelPluginType.h"

#include <array>
#include <cctype>

namespace kpl::Ruvo {

namespace {
constexpr std::array<const char*, 16> kPluginNames = {
    "GoTo",     "UPnP",       "Form",  "Message", "PowerMeter",    "Alexa",     "Onvif",          "Bot",
    "RGBLight", "ForceTimer", "Timer", "CheckIn", "TimerCalendar", "LogicPing", "RemoteScenario", "Unknown"};

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
} // namespace

std::string ToString(ELogicDataTunnelPluginType e) {
    auto i = static_cast<int>(e);
    if (i >= 0 && i < static_cast<int>(kPluginNames.size())) return kPluginNames[static_cast<std::size_t>(i)];
    return std::to_string(i);
}

std::string ToString(ELogicDataTunnelCommandType e) {
    switch (e) {
    case ELogicDataTunnelCommandType::Request: return "Request";
    case ELogicDataTunnelCommandType::Response: return "Response";
    case ELogicDataTunnelCommandType::Unknown: return "Unknown";
    }
    return std::to_string(static_cast<int>(e));
}

std::string ToString(ELogicDataTunnelCommand e) {
    switch (e) {
    case ELogicDataTunnelCommand::UPnPPlayersDevice: return "UPnPPlayersDevice";
    case ELogicDataTunnelCommand::UPnPServersDevice: return "UPnPServersDevice";
    case ELogicDataTunnelCommand::UPnPExecuteCommand: return "UPnPExecuteCommand";
    case ELogicDataTunnelCommand::Unknown: return "Unknown";
    }
    return std::to_string(static_cast<int>(e));
}

std::string ToString(ELogicDataTunnelManagerCommand e) {
    switch (e) {
    case ELogicDataTunnelManagerCommand::RefreshUPnPGraph: return "RefreshUPnPGraph";
    case ELogicDataTunnelManagerCommand::Unknown: return "Unknown";
    }
    return std::to_string(static_cast<int>(e));
}

std::string PluginText(ELogicDataTunnelPluginType e) { return Lower(ToString(e)); }

ELogicDataTunnelPluginType PluginFromText(std::string_view text) {
    const std::string lower = Lower(text);
    for (int i = 0; i < static_cast<int>(ELogicDataTunnelPluginType::Unknown); ++i) {
        if (lower == Lower(kPluginNames[static_cast<std::size_t>(i)]))
            return static_cast<ELogicDataTunnelPluginType>(i);
    }
    return ELogicDataTunnelPluginType::Unknown;
}

std::string CommandText(ELogicDataTunnelCommandType e) { return Lower(ToString(e)); }

ELogicDataTunnelCommandType CommandFromText(std::string_view text) {
    if (text == "request") return ELogicDataTunnelCommandType::Request;
    if (text == "response") return ELogicDataTunnelCommandType::Response;
    return ELogicDataTunnelCommandType::Unknown;
}

} // namespace kpl::Ruvo
