/*
 * Converts the tunnel's enumerations to names and back. ToString gives the enumerator's own
 * spelling, or the decimal number for a value outside the enumeration; PluginText and CommandText
 * lower that for the wire. The two FromText readers go the other way and answer Unknown for what
 * they don't recognise, so a caller gets a usable value for any text.
 */
#include "link/ELogicDataTunnelPluginType.h"

#include "platform/StringCompare.h"

#include <array>

namespace kpl::Ruvo {

namespace {
// Indexed by the enumerator's number, so the order must match ELogicDataTunnelPluginType: entry 6
// is "Onvif" because Onvif = 6. A new plug-in needs its name at the same position.
constexpr std::array<const char*, 16> kPluginNames = {
    "GoTo",     "UPnP",       "Form",  "Message", "PowerMeter",    "Alexa",     "Onvif",          "Bot",
    "RGBLight", "ForceTimer", "Timer", "CheckIn", "TimerCalendar", "LogicPing", "RemoteScenario", "Unknown"};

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
    // Reached only by a value cast from outside the enumeration: 3 gives "3".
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

std::string PluginText(ELogicDataTunnelPluginType e) { return platform::ToLowerInvariant(ToString(e)); }

ELogicDataTunnelPluginType PluginFromText(std::string_view text) {
    // Stops before Unknown, the last enumerator; the text "unknown" still ends there through the
    // final return.
    for (int i = 0; i < static_cast<int>(ELogicDataTunnelPluginType::Unknown); ++i) {
        if (platform::EqualsOrdinalIgnoreCase(text, kPluginNames[static_cast<std::size_t>(i)]))
            return static_cast<ELogicDataTunnelPluginType>(i);
    }
    return ELogicDataTunnelPluginType::Unknown;
}

std::string CommandText(ELogicDataTunnelCommandType e) { return platform::ToLowerInvariant(ToString(e)); }

ELogicDataTunnelCommandType CommandFromText(std::string_view text) {
    // Case-sensitive, unlike the plug-in name above.
    if (text == "request") return ELogicDataTunnelCommandType::Request;
    if (text == "response") return ELogicDataTunnelCommandType::Response;
    return ELogicDataTunnelCommandType::Unknown;
}

} // namespace kpl::Ruvo
