/*
 * Plays the logic engine behind a TestServer. Serve installs a handler that passes frames for a
 * parameter to Handle, which filters them by type and scope, checks the sender's name, records the
 * text, updates the stored timers or scenarios and builds the answers under one lock. The echo
 * goes out next, and a second lock then decides whether the answers are sent or held. Tests seed
 * and read the same State through the other methods; its mutex is not recursive, so code that
 * holds it must not call a method that locks it.
 */
#include "tests/support/LogicResponder.h"

#include "core/kplJson.h"
#include "platform/EngineLog.h"
#include "platform/LogText.h"
#include "protocol/logic/RuvoLogicParser.h"

namespace tavtest {

using kpl::JsonObjectPtr;
using kpl::JsonWriter;
using kpl::Ruvo::Frame;
using kpl::Ruvo::RuvoLogicParser;

// Shared by the responder and the handlers it installs. The mutex guards all the other fields.
struct LogicResponder::State {
    mutable std::mutex mutex;
    bool echo = true;
    // Starts high, so the ids made here are easy to tell from small ones in a text; SendCommand on
    // a fresh state takes 1000000 as fid and 1000001 as mid.
    std::int32_t nextId = 1000000;
    std::map<std::uint32_t, std::string> timers; // tid -> timer JSON
    struct Scenario {
        std::vector<std::string> steps; // JSON objects
        std::string playMode = "0";
        std::string value = "0";
    };
    std::map<std::uint32_t, Scenario> scenarios;
    std::vector<Message> received;
    std::vector<Message> acks;
    std::size_t refusals = 0;
    std::optional<std::string> hold;                    // the command whose answers wait (empty: every one)
    std::vector<std::pair<ConnectionInfo, Frame>> held; // answers held back, in order

    // Call with the mutex held, as the counter has no protection of its own.
    std::int32_t NextId() { return nextId++; }
};

namespace {

std::string Text(const kpl::JsonValue& v) { return v.TextForm().value_or(""); }

// Splits a scenario array into step texts and the play mode, which travels as an element of its
// own: two steps followed by {"playMode":"2"} give two texts and "2". Elements that are not
// objects are dropped, a null array gives no steps, and *playMode keeps its old value when no
// element carries one.
std::vector<std::string> StepTexts(const kpl::JsonArrayPtr& items, std::string* playMode) {
    std::vector<std::string> steps;
    if (!items) return steps;
    for (const auto& item : *items) {
        JsonObjectPtr o = item.asObject();
        if (!o) continue;
        if (o->contains("playMode")) {
            if (playMode) *playMode = Text((*o)["playMode"]);
            continue;
        }
        steps.push_back(RuvoLogicParser::ArgsText(o));
    }
    return steps;
}

// Answers and engine commands carry the Response scope, which Handle itself does not take as
// input.
Frame TextFrame(std::uint32_t parameterId, const std::string& text) {
    Frame f;
    f.SetAsString(text);
    f.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    f.SetParameterID(parameterId);
    return f;
}

} // namespace

LogicResponder::LogicResponder(TestServer& server) : m_server(server), m_state(std::make_shared<State>()) {}

// argsJson goes in raw, without escaping or checking, so it must already be valid JSON; an empty
// one becomes {} to keep the text well formed.
std::string LogicResponder::CommandText(std::int32_t fid, std::int32_t mid, const std::string& command,
                                        const std::string& argsJson) {
    JsonWriter w;
    w.BeginObject()
        .Member("src", EngineName)
        .Member("fid", std::to_string(fid))
        .Key("msg")
        .BeginObject()
        .Member("mid", std::to_string(mid))
        .Member("cmd", command)
        .Key("args")
        .Raw(argsJson.empty() ? "{}" : argsJson)
        .EndObject()
        .EndObject();
    return w.Take();
}

std::string LogicResponder::AckText(std::int32_t fid) {
    JsonWriter w;
    w.BeginObject().Member("src", EngineName).Member("fid", std::to_string(fid)).EndObject();
    return w.Take();
}

// The server reference used in Handle comes in as the handler's argument and not from this object,
// so the handler needs nothing of the responder but the captured state.
void LogicResponder::Serve(std::uint32_t parameterId) {
    // the handler holds the shared state, so it stays valid after the responder is gone
    m_server.SetHandler(parameterId,
                        [state = m_state](TestServer& server, const ConnectionInfo& from, const Frame& frame) {
                            return Handle(*state, server, from, frame);
                        });
}

void LogicResponder::set_echo(bool echo) {
    std::lock_guard l(m_state->mutex);
    m_state->echo = echo;
}

// Replaces an earlier choice of command. Answers already held stay in the queue until
// ReleaseAnswers, whatever command they belong to.
void LogicResponder::HoldAnswers(const std::string& command) {
    std::lock_guard l(m_state->mutex);
    m_state->hold = command;
}

void LogicResponder::ReleaseAnswers() {
    // Sent under the lock (AnswerTo only queues), so no later answer overtakes them.
    std::lock_guard l(m_state->mutex);
    m_state->hold.reset();
    for (const auto& [to, frame] : m_state->held) m_server.AnswerTo(to, frame);
    m_state->held.clear();
}

std::size_t LogicResponder::heldAnswers() const {
    std::lock_guard l(m_state->mutex);
    return m_state->held.size();
}

void LogicResponder::SetTimer(std::uint32_t tid, const std::string& timerJson) {
    std::lock_guard l(m_state->mutex);
    m_state->timers[tid] = timerJson;
}

std::optional<std::string> LogicResponder::Timer(std::uint32_t tid) const {
    std::lock_guard l(m_state->mutex);
    auto it = m_state->timers.find(tid);
    if (it == m_state->timers.end()) return std::nullopt;
    return it->second;
}

// Parsing happens before the lock. A playMode element inside stepsJson is dropped in favour of the
// argument, and a value set earlier for the parameter survives.
void LogicResponder::SetScenario(std::uint32_t parameterId, const std::string& stepsJson, const std::string& playMode) {
    auto steps = StepTexts(kpl::kplJson::ParseAsArray(stepsJson), nullptr);
    std::lock_guard l(m_state->mutex);
    auto& s = m_state->scenarios[parameterId];
    s.steps = std::move(steps);
    s.playMode = playMode;
}

// Gives the steps without the play mode. An entry also comes into being through SetScenarioValue
// or a client's get, so a parameter without steps can give "[]" and not nullopt.
std::optional<std::string> LogicResponder::ScenarioSteps(std::uint32_t parameterId) const {
    std::lock_guard l(m_state->mutex);
    auto it = m_state->scenarios.find(parameterId);
    if (it == m_state->scenarios.end()) return std::nullopt;
    std::string out = "[";
    for (std::size_t i = 0; i < it->second.steps.size(); ++i) out += (i ? "," : "") + it->second.steps[i];
    return out + "]";
}

void LogicResponder::SetScenarioValue(std::uint32_t parameterId, const std::string& value) {
    std::lock_guard l(m_state->mutex);
    m_state->scenarios[parameterId].value = value;
}

std::optional<std::string> LogicResponder::ScenarioValue(std::uint32_t parameterId) const {
    std::lock_guard l(m_state->mutex);
    auto it = m_state->scenarios.find(parameterId);
    if (it == m_state->scenarios.end()) return std::nullopt;
    return it->second.value;
}

// Only the ids need the lock; the text is built and sent outside it. The returned fid is what a
// test looks for in Acknowledgements() to see that the client confirmed this very command.
LogicResponder::Message LogicResponder::SendCommand(std::uint32_t parameterId, const std::string& command,
                                                    const std::string& argsJson) {
    Message m;
    {
        std::lock_guard l(m_state->mutex);
        m.fid = m_state->NextId();
        m.mid = m_state->NextId();
    }
    m.parameterId = parameterId;
    m.command = command;
    m.text = CommandText(m.fid, m.mid, command, argsJson);
    m_server.SendToMonitors(TextFrame(parameterId, m.text));
    return m;
}

std::vector<LogicResponder::Message> LogicResponder::Received() const {
    std::lock_guard l(m_state->mutex);
    return m_state->received;
}

std::vector<LogicResponder::Message> LogicResponder::Acknowledgements() const {
    std::lock_guard l(m_state->mutex);
    return m_state->acks;
}

std::size_t LogicResponder::refusals() const {
    std::lock_guard l(m_state->mutex);
    return m_state->refusals;
}

// Returns false, with nothing recorded, for a frame that is no written text, and true for every
// text it dealt with, refused ones included.
bool LogicResponder::Handle(State& state, TestServer& server, const ConnectionInfo& from, const Frame& frame) {
    if (frame.typeValue() != kpl::EValue::CharString) return false;
    if (frame.scope() != kpl::EProtocolDataFrameScope::Write && frame.scope() != kpl::EProtocolDataFrameScope::Physical)
        return false;
    const std::uint32_t id = frame.parameterID();
    const std::string text = frame.GetAsString();

    Message in;
    in.parameterId = id;
    in.text = text;
    JsonObjectPtr root = kpl::kplJson::Parse(text);
    // The engine takes texts only from the client that logged in: "<user>@tavremote".
    const std::string expected = from.user + "@tavremote";
    const std::string src = root && root->contains("src") ? Text((*root)["src"]) : std::string();
    // A text that does not parse ends here too: src is then empty, while expected holds at least
    // "@tavremote". Past this point root is therefore never null. A refused text is neither
    // recorded in received nor echoed.
    if (src != expected) {
        // Logged before it is counted: a test that waits for the count then finds the line.
        platform::EngineLog::Write("LogicResponder: refused a text on " + std::to_string(id) + " from \"" +
                                   platform::EscapeLogText(src) + "\", expected \"" + expected + "\"");
        {
            std::lock_guard l(state.mutex);
            ++state.refusals;
        }
        return true;
    }
    JsonObjectPtr msg = root ? (*root)["msg"].asObject() : nullptr;
    JsonObjectPtr args;
    if (root) RuvoLogicParser::TryGetInt32((*root)["fid"], in.fid);
    if (msg) {
        RuvoLogicParser::TryGetInt32((*msg)["mid"], in.mid);
        in.command = Text((*msg)["cmd"]);
        args = (*msg)["args"].asObject();
    }

    // Filled under the lock and sent after the echo, so a monitor is sent the repeated write
    // before the answers to it.
    std::vector<Frame> replies; // to the writer's monitor, in order
    bool echo;
    {
        std::lock_guard l(state.mutex);
        State& s = state;
        echo = s.echo;
        // Recorded before anything is sent, so a test that has seen the echo or an answer finds
        // the text in Received().
        s.received.push_back(in);
        // A text from the right source without a "msg" object counts as an acknowledgement. It
        // gets no reply, which keeps the two sides from acknowledging each other without end.
        if (root && !msg) s.acks.push_back(in);
        if (msg && !in.command.empty()) {
            // The acknowledgement repeats the client's fid and comes before any return. A command
            // that matches no branch below gets this alone.
            replies.push_back(TextFrame(id, AckText(in.fid)));
            // A return has a fid of its own but keeps the request's mid, which ties it to the
            // command. On a fresh state, a timer_get with fid 7 and mid 8 gets an acknowledgement
            // of 7, then a return with fid 1000000 and mid 8. Runs under the lock, as NextId
            // needs.
            auto reply = [&](const std::string& argsJson) {
                replies.push_back(TextFrame(id, CommandText(s.NextId(), in.mid, in.command, argsJson)));
            };
            const std::string& c = in.command;
            if (c == "timer_getall") {
                // These are new commands and not returns, so both ids are fresh and the request's
                // mid is not used. With no timers stored, the client gets the acknowledgement
                // only.
                for (const auto& [tid, timer] : s.timers)
                    replies.push_back(TextFrame(tid, CommandText(s.NextId(), s.NextId(), "timer_set", timer)));
            } else if (c == "timer_set") {
                std::uint32_t tid = id;
                if (args) RuvoLogicParser::TryGetUInt32((*args)["tid"], tid);
                s.timers[tid] = args ? RuvoLogicParser::ArgsText(args) : "{}";
            } else if (c == "timer_get") {
                std::string pid = args ? Text((*args)["pid"]) : std::string();
                JsonObjectPtr timer;
                // The timer stored under the parameter's own id wins, whatever its pid. Otherwise
                // the first one in tid order whose pid matches is taken; with none, the return
                // still names the pid asked for, with enable "0" and no events.
                if (auto it = s.timers.find(id); it != s.timers.end()) timer = kpl::kplJson::Parse(it->second);
                for (auto it = s.timers.begin(); !timer && it != s.timers.end(); ++it) {
                    JsonObjectPtr t = kpl::kplJson::Parse(it->second);
                    if (t && Text((*t)["pid"]) == pid) timer = t;
                }
                auto out = std::make_shared<kpl::JsonObject>();
                out->set("pid", pid);
                out->set("enable", timer ? Text((*timer)["enable"]) : std::string("0"));
                if (timer && (*timer)["events"].isArray())
                    out->set("events", (*timer)["events"]);
                else
                    out->set("events", std::make_shared<kpl::JsonArray>());
                reply(RuvoLogicParser::ArgsText(out));
            } else if (c == "remotescenario_get") {
                // operator[] creates the entry for an unknown parameter, so a get is answered with
                // the defaults: no steps and play mode "0".
                const auto& sc = s.scenarios[id];
                std::string out = R"({"scenario":[)";
                // The comma after each step is always right, because the playMode object follows
                // as the last element.
                for (const auto& step : sc.steps) out += step + ",";
                JsonWriter pm;
                pm.BeginObject().Member("playMode", sc.playMode).EndObject();
                out += pm.str() + "]}";
                reply(out);
            } else if (c == "remotescenario_set") {
                auto& sc = s.scenarios[id];
                // Starts from the stored mode, so records without a playMode element leave it as
                // it was. Missing records clear the steps.
                std::string playMode = sc.playMode;
                sc.steps = StepTexts(args ? (*args)["records"].asArray() : nullptr, &playMode);
                sc.playMode = playMode;
                reply("{}");
            } else if (c == "remotescenario_value_get") {
                JsonWriter w;
                w.BeginObject().Member("value", s.scenarios[id].value).EndObject();
                reply(w.str());
            } else if (c == "remotescenario_value_set") {
                // Gets no return, just the acknowledgement. Without a "value" the stored one
                // stays.
                if (args && args->contains("value")) s.scenarios[id].value = Text((*args)["value"]);
            }
        }
    }

    if (echo) {
        Frame e = frame;
        e.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        server.SendToMonitors(e);
    }
    std::lock_guard l(state.mutex); // against a release in between
    // Judged under the same lock that ReleaseAnswers holds while it sends: an answer either joins
    // the queue before the release or goes out after all the held ones. After
    // HoldAnswers("timer_get"), the answers to a timer_set still pass at once.
    const bool hold = state.hold && (state.hold->empty() || *state.hold == in.command);
    for (const auto& r : replies) {
        if (hold)
            state.held.emplace_back(from, r);
        else
            server.AnswerTo(from, r);
    }
    return true;
}

} // namespace tavtest
