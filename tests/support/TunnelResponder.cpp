#include "tests/support/TunnelResponder.h"

#include "core/kplJson.h"
#include "platform/Crypto.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

namespace tavtest {

using kpl::JsonObjectPtr;
using kpl::JsonWriter;
using kpl::Ruvo::Frame;

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Text(const kpl::JsonValue& v) {
    const std::string* s = v.asString();
    return s ? *s : std::string();
}

std::string Decoded(const std::string& base64) {
    auto bytes = platform::Base64Decode(base64);
    if (!bytes) return base64;
    return std::string(bytes->begin(), bytes->end());
}

const std::string* Find(const TunnelResponder::Parameters& p, const std::string& key) {
    for (const auto& [k, v] : p)
        if (k == key) return &v;
    return nullptr;
}

} // namespace

struct TunnelResponder::State {
    mutable std::mutex mutex;
    bool echo = true;
    std::map<std::pair<std::string, std::string>, Parameters> replies; // (plugin, command) -> reply
    std::vector<Message> received;
    std::vector<std::string> sent;
    // (plugin, component reference) -> the text kept: calendar days under "timer", the
    // check-in lists under "checkin/" and the answer key.
    std::map<std::pair<std::string, std::string>, std::string> kept;

    // The answer of the kept state to a request, none when it keeps nothing for it.
    std::optional<Parameters> Keep(const Message& in);
};

std::optional<TunnelResponder::Parameters> TunnelResponder::State::Keep(const Message& in) {
    const std::string plugin = Lower(in.plugin);
    std::string get, set;
    if (plugin == "checkin") {
        for (const char* key : {"get_users", "get_permissions", "get_zones"}) {
            if (!Find(in.parameters, key)) continue;
            auto it = kept.find({plugin + "/" + key, in.componentReference});
            return Parameters{{key, it == kept.end() ? std::string("[]") : it->second}};
        }
        return std::nullopt;
    }
    if (plugin == "timer") {
        get = "days_get";
        set = "days_set";
    } else if (plugin == "forcetimer" || plugin == "timercalendar") {
        get = "get";
        set = "set";
    } else {
        return std::nullopt;
    }
    const auto key = std::make_pair(plugin, in.componentReference);
    if (const std::string* value = Find(in.parameters, set)) {
        kept[key] = *value;
        return std::nullopt;
    }
    if (!Find(in.parameters, get)) return std::nullopt;
    auto it = kept.find(key);
    return Parameters{{get, it == kept.end() ? std::string("[]") : it->second}};
}

TunnelResponder::TunnelResponder(TestServer& server) : m_server(server), m_state(std::make_shared<State>()) {}

void TunnelResponder::Serve(std::uint32_t parameterId) {
    m_server.SetHandler(parameterId,
                        [state = m_state](TestServer& server, const ConnectionInfo& from, const Frame& frame) {
                            return Handle(*state, server, from, frame);
                        });
}

void TunnelResponder::set_echo(bool echo) {
    std::lock_guard l(m_state->mutex);
    m_state->echo = echo;
}

void TunnelResponder::SetReply(const std::string& plugin, const std::string& command, Parameters reply) {
    std::lock_guard l(m_state->mutex);
    m_state->replies[{Lower(plugin), command}] = std::move(reply);
}

void TunnelResponder::ClearReplies() {
    std::lock_guard l(m_state->mutex);
    m_state->replies.clear();
}

std::string TunnelResponder::CalendarDays(const std::string& componentReference) const {
    return List("timer", componentReference);
}

void TunnelResponder::SetCalendarDays(const std::string& componentReference, std::string days) {
    SetList("timer", componentReference, std::move(days));
}

std::string TunnelResponder::List(const std::string& plugin, const std::string& componentReference) const {
    std::lock_guard l(m_state->mutex);
    auto it = m_state->kept.find({Lower(plugin), componentReference});
    return it == m_state->kept.end() ? std::string("[]") : it->second;
}

void TunnelResponder::SetList(const std::string& plugin, const std::string& componentReference, std::string list) {
    std::lock_guard l(m_state->mutex);
    m_state->kept[{Lower(plugin), componentReference}] = std::move(list);
}

void TunnelResponder::SetCheckIn(const std::string& componentReference, std::string users, std::string permissions,
                                 std::string zones) {
    std::lock_guard l(m_state->mutex);
    m_state->kept[{"checkin/get_users", componentReference}] = std::move(users);
    m_state->kept[{"checkin/get_permissions", componentReference}] = std::move(permissions);
    m_state->kept[{"checkin/get_zones", componentReference}] = std::move(zones);
}

std::vector<TunnelResponder::Message> TunnelResponder::Received() const {
    std::lock_guard l(m_state->mutex);
    return m_state->received;
}

std::vector<std::string> TunnelResponder::Sent() const {
    std::lock_guard l(m_state->mutex);
    return m_state->sent;
}

std::string TunnelResponder::ResponseText(const std::string& plugin, const std::string& receiver,
                                          const std::string& componentReference, const std::string& timestamp,
                                          const Parameters& parameters) {
    JsonWriter w;
    w.BeginObject()
        .Member("plugin", Lower(plugin))
        .Member("command", "response")
        .Member("sender", EngineName)
        .Member("receiver", receiver)
        .Member("timestamp", timestamp)
        .Member("componentreference", componentReference);
    if (!parameters.empty()) {
        w.Key("parameters").BeginArray();
        for (const auto& [k, v] : parameters)
            w.BeginObject().Member("key", k).Member("value", platform::Base64Encode(v)).EndObject();
        w.EndArray();
    }
    w.EndObject();
    return w.Take();
}

TunnelResponder::Message TunnelResponder::Read(const std::string& text) {
    Message m;
    m.text = text;
    JsonObjectPtr root = kpl::kplJson::Parse(text);
    if (!root) return m;
    const auto& o = *root;
    for (const char* member : {"plugin", "command", "sender", "receiver", "timestamp", "componentreference"})
        if (!o.contains(member)) return m;
    m.plugin = Text(o["plugin"]);
    m.command = Text(o["command"]);
    m.sender = Text(o["sender"]);
    m.receiver = Text(o["receiver"]);
    m.timestamp = Text(o["timestamp"]);
    m.componentReference = Text(o["componentreference"]);
    if (o.contains("parameters")) {
        auto items = o["parameters"].asArray();
        if (!items) return m;
        for (const auto& item : *items) {
            JsonObjectPtr p = item.asObject();
            if (!p || !p->contains("key") || !p->contains("value")) continue;
            m.parameters.emplace_back(Text((*p)["key"]), Decoded(Text((*p)["value"])));
        }
    }
    m.readable = true;
    return m;
}

bool TunnelResponder::Handle(State& state, TestServer& server, const ConnectionInfo& from, const Frame& frame) {
    if (frame.typeValue() != kpl::EValue::CharString) return false;
    if (frame.scope() != kpl::EProtocolDataFrameScope::Write && frame.scope() != kpl::EProtocolDataFrameScope::Physical)
        return false;
    Message in = Read(frame.GetAsString());
    in.parameterId = frame.parameterID();

    std::optional<std::string> reply;
    bool echo = true;
    {
        std::lock_guard l(state.mutex);
        echo = state.echo;
        state.received.push_back(in);
        if (in.readable && in.command == "request" && in.receiver == EngineName) {
            const std::string* command = Find(in.parameters, "command");
            auto it = state.replies.find({Lower(in.plugin), command ? *command : std::string()});
            if (it == state.replies.end()) it = state.replies.find({Lower(in.plugin), std::string()});
            if (it != state.replies.end()) {
                reply = ResponseText(in.plugin, in.sender, in.componentReference, in.timestamp, it->second);
            } else if (std::optional<Parameters> kept = state.Keep(in)) {
                reply = ResponseText(in.plugin, in.sender, in.componentReference, in.timestamp, *kept);
            }
            if (reply) state.sent.push_back(*reply);
        }
    }
    if (echo) {
        Frame e = frame;
        e.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        server.SendToMonitors(e);
    }
    if (reply) {
        Frame f;
        f.SetAsString(*reply);
        f.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        f.SetParameterID(in.parameterId);
        server.AnswerTo(from, f);
    }
    return true;
}

} // namespace tavtest
