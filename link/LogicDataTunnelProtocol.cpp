/*
 * Builds the tunnel's JSON messages and reads them back. ToString writes the envelope by hand,
 * escaping values and encoding parameters as Base64. Both public readers go through Read, which
 * checks receiver and required members and collects the parameters; they catch its exceptions, log
 * them and return null. Only the reader that takes text also compares timestamps, using and
 * advancing the class-wide m_lastMessage, so the two readers can answer differently for the same
 * message.
 */
#include "link/LogicDataTunnelProtocol.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "platform/Clock.h"
#include "platform/Crypto.h"
#include "platform/LogText.h"

#include <stdexcept>

namespace kpl::Ruvo {

const std::string LogicDataTunnelProtocol::TAV_LOGIC_ID = "TAV_Logic";
const std::string LogicDataTunnelProtocol::TAV_BROADCAST_ID = "TAV_Broadcast";
const std::string LogicDataTunnelProtocol::TAV_CLOUD_ID = "DRAVIO_Cloud";
platform::DateTime LogicDataTunnelProtocol::m_lastMessage{};

namespace {
// Resolution is one second: of two messages stamped within the same second, the text reader takes
// only the first.
constexpr const char* kTimestampFormat = "MM/dd/yyyy HH:mm:ss";

// The key is written unescaped, so pass only plain literals; received or typed text belongs in the
// value.
void AppendMember(std::string& out, const char* key, std::string_view value) {
    out += '"';
    out += key;
    out += "\":\"";
    JsonWriter::AppendEscaped(out, value);
    out += '"';
}

// A member that is not a JSON string counts as missing here, so a numeric "receiver" never
// matches.
const std::string* TextOf(const JsonObject& json, const char* key) {
    const JsonValue* v = json.find(key);
    return v ? v->asString() : nullptr;
}

// The text form of a member (strings as they stand, other scalars in their text form).
std::optional<std::string> MemberText(const JsonObject& json, const char* key) {
    const JsonValue* v = json.find(key);
    if (!v) return std::nullopt;
    if (auto s = v->asString()) return *s;
    if (auto t = v->TextForm()) return *t;
    // Present but without a text form: the empty text, which Read accepts as present, unlike
    // nullopt.
    return std::string();
}

void LogFailure(const std::string& what) {
    kpl::Console::WriteLine("[Error][ToLogicDataTunnelProtocol(string)][" + platform::EscapeLogText(what) + "]");
}
} // namespace

// m_parameters is never null after construction, which is why ToString and FindParameter use it
// unchecked. The caller's map is shared, so later changes to it show up in the message.
LogicDataTunnelProtocol::LogicDataTunnelProtocol(ELogicDataTunnelPluginType plugin, ELogicDataTunnelCommandType command,
                                                 std::string senderID, std::string receiverID,
                                                 std::string componentReference, ParametersPtr parameters)
    : m_plugin(plugin), m_command(command),
      m_parameters(parameters ? std::move(parameters) : std::make_shared<Parameters>()),
      m_senderID(std::move(senderID)), m_receiverID(std::move(receiverID)),
      m_componentReference(std::move(componentReference)) {}

std::string LogicDataTunnelProtocol::ToString() const {
    const std::string timestamp =
        platform::DateTime::Now(platform::DefaultClock()).ToString(kTimestampFormat, platform::Culture::Invariant());
    std::string out = "{ ";
    AppendMember(out, "plugin", PluginText(m_plugin));
    out += ',';
    AppendMember(out, "command", CommandText(m_command));
    out += ',';
    AppendMember(out, "sender", m_senderID);
    out += ',';
    AppendMember(out, "receiver", m_receiverID);
    out += ',';
    AppendMember(out, "timestamp", timestamp);
    out += ',';
    AppendMember(out, "componentreference", m_componentReference);
    if (!m_parameters->empty()) {
        out += ",\"parameters\":[";
        bool first = true;
        // The pair ("volume", "10") becomes {"key":"volume","value":"MTA="}. Values of a received
        // message are still encoded, so writing such a message out again would encode them twice.
        for (const auto& [key, value] : *m_parameters) {
            if (!first) out += ',';
            first = false;
            out += '{';
            AppendMember(out, "key", key);
            out += ',';
            AppendMember(out, "value", EncodeBase64(value));
            out += '}';
        }
        out += ']';
    }
    out += '}';
    return out;
}

const std::string* LogicDataTunnelProtocol::FindParameter(const std::string& key) const {
    // The pointer refers into the shared parameter list and lasts only while that list is alive
    // and unchanged.
    for (const auto& [k, v] : *m_parameters)
        if (k == key) return &v;
    return nullptr;
}

LogicDataTunnelProtocolPtr LogicDataTunnelProtocol::Read(const JsonObject& json, const std::string& id,
                                                         std::optional<platform::DateTime>* timestamp) {
    const std::string* receiver = TextOf(json, "receiver");
    // Tested first, so messages for other instances are dropped silently, before a fault in their
    // parameters could throw and be logged.
    if (!receiver || (*receiver != id && *receiver != TAV_BROADCAST_ID)) return nullptr;
    auto plugin = MemberText(json, "plugin");
    auto command = MemberText(json, "command");
    auto sender = MemberText(json, "sender");
    auto stamp = MemberText(json, "timestamp");
    auto reference = MemberText(json, "componentreference");
    if (!plugin || !command || !sender || !stamp || !reference) return nullptr;

    auto parameters = std::make_shared<Parameters>();
    if (const JsonValue* list = json.find("parameters")) {
        auto array = list->asArray();
        // A "parameters" member of another type rejects the whole message through the callers'
        // catch, whereas a missing one just means no parameters.
        if (!array) throw std::runtime_error("parameters is no array");
        for (const JsonValue& item : *array) {
            auto entry = item.asObject();
            if (!entry) continue;
            auto key = MemberText(*entry, "key");
            auto value = MemberText(*entry, "value");
            // An entry that is no object or lacks a key or value is skipped; the rest of the list
            // still counts.
            if (!key || !value) continue;
            // A repeated key rejects the message rather than letting one value win. The comparison
            // is case-sensitive.
            for (const auto& existing : *parameters)
                if (existing.first == *key)
                    throw std::runtime_error("An item with the same key has already been added. Key: " + *key);
            parameters->emplace_back(std::move(*key), std::move(*value));
        }
    }
    // Parsed only on request; for the object reader the timestamp need only be present, in
    // whatever form.
    if (timestamp) {
        *timestamp = platform::DateTime::ParseExact(*stamp, kTimestampFormat, platform::Culture::Invariant());
    }
    return std::make_shared<LogicDataTunnelProtocol>(PluginFromText(*plugin), CommandFromText(*command),
                                                     std::move(*sender), *receiver, std::move(*reference),
                                                     std::move(parameters));
}

LogicDataTunnelProtocolPtr LogicDataTunnelProtocol::ToLogicDataTunnelProtocol(const JsonObjectPtr& json,
                                                                              const std::string& id) {
    if (!json) return nullptr;
    try {
        // Without a timestamp, m_lastMessage is neither checked nor moved, so one object can be
        // read repeatedly, as LogicDataTunnelManager does for its listener and again for the media
        // answer.
        return Read(*json, id, nullptr);
    } catch (const std::exception& e) {
        LogFailure(e.what());
        return nullptr;
    }
}

LogicDataTunnelProtocolPtr LogicDataTunnelProtocol::ToLogicDataTunnelProtocol(const std::string& json,
                                                                              const std::string& id) {
    if (json.empty()) return nullptr;
    try {
        auto object = kplJson::Parse(json);
        if (!object) return nullptr;
        std::optional<platform::DateTime> stamp;
        auto message = Read(*object, id, &stamp);
        if (!message) return nullptr;
        // An unparsable timestamp becomes the default DateTime, which is not later than
        // m_lastMessage even at its starting value, so the message is refused.
        const platform::DateTime when = stamp.value_or(platform::DateTime());
        // Compared with the last accepted message's own timestamp, so a server whose
        // clock lags behind the device's still gets through.
        if (!(when > m_lastMessage)) return nullptr;
        // Moved only once everything else has passed; a message that is refused or throws leaves
        // the mark where it was.
        m_lastMessage = when;
        return message;
    } catch (const std::exception& e) {
        LogFailure(e.what());
        return nullptr;
    }
}

std::string LogicDataTunnelProtocol::EncodeBase64(const std::string& text) { return platform::Base64Encode(text); }

std::string LogicDataTunnelProtocol::DecodeBase64(const std::string& text) {
    auto bytes = platform::Base64Decode(text);
    if (!bytes) throw kpl::kplException(kpl::EError::InvalidArgument, "The input is not a valid Base-64 string");
    // The bytes are copied unchanged, zero bytes included, with no check that they form valid
    // text.
    return std::string(bytes->begin(), bytes->end());
}

} // namespace kpl::Ruvo
