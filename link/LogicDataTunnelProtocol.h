#pragma once
// kpl::Ruvo::LogicDataTunnelProtocol: one message of the logic data tunnel, the JSON
// text that travels as the value of the scene's tunnel node between the app and the
// server's logic plug-ins, with its two readers.
//
// Parameter values are plain texts in a message the app builds (ToString encodes them)
// and Base64 texts, exactly as received, in a message read from the server; a reader
// of a received parameter decodes it with DecodeBase64.
//
// process-wide: lastMessage, because a received message is taken only when newer than any before.
#include "core/kplJson.h"
#include "link/ELogicDataTunnelPluginType.h"
#include "platform/DateTime.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kpl::Ruvo {

class LogicDataTunnelProtocol {
public:
    // Named parameters in their order; a key appears once.
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    using ParametersPtr = std::shared_ptr<Parameters>;

    static const std::string TAV_LOGIC_ID;     // "TAV_Logic"
    static const std::string TAV_BROADCAST_ID; // "TAV_Broadcast"
    static const std::string TAV_CLOUD_ID;     // "DRAVIO_Cloud"
    static const std::string& TAVLogicID() { return TAV_LOGIC_ID; }
    static const std::string& TAVBroadcastID() { return TAV_BROADCAST_ID; }

    // The parameter map is stored itself, not copied; none is an empty map.
    LogicDataTunnelProtocol(ELogicDataTunnelPluginType plugin, ELogicDataTunnelCommandType command,
                            std::string senderID, std::string receiverID, std::string componentReference,
                            ParametersPtr parameters);

    // { "plugin":"P","command":"C","sender":"S","receiver":"R","timestamp":"T",
    //   "componentreference":"X","parameters":[{"key":"K","value":"Base64(V)"},...]}
    // written without blanks except the one after the brace; "parameters" only when
    // there is at least one. T is the local time now, "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;

    // Reads a parsed object for the instance `id`: none unless "receiver" is `id` or
    // "TAV_Broadcast" and "plugin", "command", "sender", "timestamp" and
    // "componentreference" are present. Failures are logged and give none.
    static std::shared_ptr<LogicDataTunnelProtocol> ToLogicDataTunnelProtocol(const JsonObjectPtr& json,
                                                                              const std::string& id);
    // Reads a text; a message is accepted only when its timestamp is later than the
    // timestamp of the message last accepted (kept class-wide).
    static std::shared_ptr<LogicDataTunnelProtocol> ToLogicDataTunnelProtocol(const std::string& json,
                                                                              const std::string& id);

    static std::string EncodeBase64(const std::string& text);
    // Throws kplException (InvalidArgument) for a text that is no Base64.
    static std::string DecodeBase64(const std::string& text);

    // The timestamp of the message the text reader last accepted; the minimum at start.
    static platform::DateTime lastMessage() { return m_lastMessage; }
    static void set_lastMessage(platform::DateTime value) { m_lastMessage = value; }

    ELogicDataTunnelPluginType plugin() const { return m_plugin; }
    ELogicDataTunnelCommandType command() const { return m_command; }
    const ParametersPtr& parameters() const { return m_parameters; }
    const std::string& senderID() const { return m_senderID; }
    const std::string& receiverID() const { return m_receiverID; }
    const std::string& componentReference() const { return m_componentReference; }

    // The value of parameter `key`, none when absent.
    const std::string* FindParameter(const std::string& key) const;

private:
    static std::shared_ptr<LogicDataTunnelProtocol> Read(const JsonObject& json, const std::string& id,
                                                         std::optional<platform::DateTime>* timestamp);

    static platform::DateTime m_lastMessage;
    ELogicDataTunnelPluginType m_plugin;
    ELogicDataTunnelCommandType m_command;
    ParametersPtr m_parameters;
    std::string m_senderID;
    std::string m_receiverID;
    std::string m_componentReference;
};

using LogicDataTunnelProtocolPtr = std::shared_ptr<LogicDataTunnelProtocol>;

} // namespace kpl::Ruvo
