#include "protocol/logic/RuvoLogicParser.h"

#include <algorithm>

#include "core/Console.h"
#include "core/kplException.h"
#include "platform/Culture.h"
#include "platform/NumberFormat.h"
#include "protocol/IFrame.h"
#include "protocol/logic/RuvoLogicProtocol.h"

namespace kpl::Ruvo {

namespace {

[[noreturn]] void Fail(const std::string& text) { throw kplException(EError::Failed, text); }

void WriteValue(JsonWriter& w, const JsonValue& v) {
    struct V {
        JsonWriter& w;
        void operator()(std::monostate) const { w.Null(); }
        void operator()(bool b) const { w.Bool(b); }
        void operator()(std::int64_t i) const { w.Int(i); }
        void operator()(const JsonDecimal& d) const { w.Raw(d.digits); }
        void operator()(double d) const { w.Double(d); }
        void operator()(const std::string& s) const { w.String(s); }
        void operator()(const JsonArrayPtr& a) const {
            w.BeginArray();
            if (a)
                for (const auto& item : *a) WriteValue(w, item);
            w.EndArray();
        }
        void operator()(const JsonObjectPtr& o) const {
            w.BeginObject();
            if (o)
                for (const auto& [k, item] : *o) {
                    w.Key(k);
                    WriteValue(w, item);
                }
            w.EndObject();
        }
    };
    std::visit(V{w}, v.storage());
}

void LogFailure(std::string_view operation, const std::exception& e) {
    if (auto* k = dynamic_cast<const kplException*>(&e); k && k->errorNumber() == EError::NoError) return;
    Console::WriteLine(operation);
    Console::WriteLine(e);
}

} // namespace

bool RuvoLogicParser::TryGetInt32(const JsonValue& value, std::int32_t& out) {
    auto text = value.TextForm();
    return text && platform::TryParseInt32(*text, out, platform::Culture::Invariant());
}

bool RuvoLogicParser::TryGetUInt32(const JsonValue& value, std::uint32_t& out) {
    auto text = value.TextForm();
    return text && platform::TryParseUInt32(*text, out, platform::Culture::Invariant());
}

std::string RuvoLogicParser::ArgsText(const JsonObjectPtr& args) {
    if (!args) return {};
    JsonWriter w;
    WriteValue(w, JsonValue(args));
    return w.Take();
}

RuvoLogicParser::RuvoLogicParser(const platform::IClock* clock) : m_clock(clock) {}

template <class Make>
IRuvoLogicFramePtr RuvoLogicParser::send(std::uint32_t id, Make make) {
    FramePtr record;
    try {
        record = make();
        if (m_onSendMessageCallback) m_onSendMessageCallback(this, record, id, record->rawCommand());
        m_queue.push_back(record);
    } catch (const std::exception& e) {
        LogFailure("RuvoLogicParser::BuildMessage", e);
    }
    return record;
}

IRuvoLogicFramePtr RuvoLogicParser::BuildMessage(std::uint32_t id, const std::string& strCmdName,
                                                 const std::string& jsonArgs, bool bWantsReturn, const std::string& tag,
                                                 int msExpiringTime) {
    int lifetime = msExpiringTime == 0 ? m_msExpiringFrameTime : msExpiringTime;
    return send(id, [&] {
        return std::make_shared<RuvoLogicFrame>(strCmdName, jsonArgs, bWantsReturn, tag, lifetime, m_clock);
    });
}

IRuvoLogicFramePtr RuvoLogicParser::BuildMessageReturn(std::uint32_t id, std::int32_t mid,
                                                       const std::string& strCmdName, const std::string& jsonArgs,
                                                       const std::string& tag, int msExpiringTime) {
    int lifetime = msExpiringTime == 0 ? m_msExpiringFrameTime : msExpiringTime;
    return send(id,
                [&] { return std::make_shared<RuvoLogicFrame>(mid, strCmdName, jsonArgs, tag, lifetime, m_clock); });
}

template <class Pred>
RuvoLogicParser::FramePtr RuvoLogicParser::Walk(ZombieList& zombies, Pred pred) {
    for (std::size_t i = 0; i < m_queue.size();) {
        FramePtr f = m_queue[i];
        if (f->isExpired()) {
            zombies.push_back(std::move(f));
            m_queue.erase(m_queue.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (pred(*f)) return f;
        ++i;
    }
    // a walk that ran to its end reports what it set aside right away
    report_zombies(zombies);
    return nullptr;
}

void RuvoLogicParser::report_zombies(ZombieList& zombies) {
    ZombieList now;
    now.swap(zombies);
    for (const auto& z : now) {
        try {
            if (m_onZombieCallback) m_onZombieCallback(this, z);
        } catch (const std::exception& e) {
            LogFailure("RuvoLogicParser::onZombieCallback", e);
        }
    }
}

void RuvoLogicParser::Remove(const FramePtr& frame) {
    auto it = std::find(m_queue.begin(), m_queue.end(), frame);
    if (it != m_queue.end()) m_queue.erase(it);
}

void RuvoLogicParser::Parse(const IFrame& iFrame) {
    std::string text;
    try {
        if (iFrame.typeValue() != EValue::CharString)
            throw kplException(EError::InvalidArgument, "Invalid frame format");
        if (iFrame.scope() == EProtocolDataFrameScope::Read) return;
        text = iFrame.GetAsString();
    } catch (const std::exception& e) {
        LogFailure("RuvoLogicParser::Parse", e);
        return;
    }
    Parse(iFrame.parameterID(), text);
}

void RuvoLogicParser::Parse(std::uint32_t parameterID, const std::string& strFrame) {
    ZombieList zombies;
    try {
        parse_text(parameterID, strFrame, zombies);
    } catch (const std::exception& e) {
        LogFailure("RuvoLogicParser::Parse", e);
    }
    report_zombies(zombies);
}

void RuvoLogicParser::parse_text(std::uint32_t parameterID, const std::string& strFrame, ZombieList& zombies) {
    if (strFrame.empty()) return;

    // The server repeating one of our own texts.
    if (FramePtr echo = Walk(zombies, [&](const RuvoLogicFrame& f) { return f.rawCommand() == strFrame; })) {
        echo->AddStatus(RuvoLogicFrame::EStatus::Echo);
        return;
    }

    JsonObjectPtr root = kplJson::Parse(strFrame);
    if (!root) Fail("Invalid json root " + strFrame);

    std::string sender = root->contains("src") ? (*root)["src"].TextForm().value_or("") : std::string();

    const JsonValue* fidValue = root->find("fid");
    if (!fidValue) Fail("fid variable not found");
    std::int32_t fid = 0;
    if (!TryGetInt32(*fidValue, fid)) Fail("fid variable not valid");

    JsonObjectPtr msg = (*root)["msg"].asObject();
    if (!msg) {
        // An acknowledgement.
        FramePtr acked = Walk(zombies, [&](const RuvoLogicFrame& f) { return f.fid() == fid; });
        if (!acked || acked->HasStatus(RuvoLogicFrame::EStatus::Ack)) return;
        acked->AddStatus(RuvoLogicFrame::EStatus::Ack);
        if (!acked->wantsReturn()) {
            acked->AddStatus(RuvoLogicFrame::EStatus::End);
            Remove(acked);
        }
        if (m_onAckMessageCallback) m_onAckMessageCallback(this, acked, parameterID, fid);
        return;
    }

    const JsonValue* midValue = msg->find("mid");
    if (!midValue) return;
    std::int32_t mid = 0;
    if (!TryGetInt32(*midValue, mid)) Fail("mid variable not valid");
    const JsonValue* cmdValue = msg->find("cmd");
    std::optional<std::string> command = cmdValue ? cmdValue->TextForm() : std::nullopt;
    if (!command) Fail("cmd variable not found");
    JsonObjectPtr args = (*msg)["args"].asObject();

    if (FramePtr answered = Walk(zombies, [&](const RuvoLogicFrame& f) { return f.mid() == mid; })) {
        // The return of one of our messages.
        answered->AddStatus(RuvoLogicFrame::EStatus::End);
        Remove(answered);
        if (m_onSendAckMessageCallback)
            m_onSendAckMessageCallback(this, answered, parameterID, RuvoLogicProtocol::BuildMessageAck(fid));
        if (m_onCommandReturnCallback)
            m_onCommandReturnCallback(this, answered, sender, parameterID, mid, *command, args);
        return;
    }

    // A new command of the logic engine: the carrier record is neither queued nor written.
    IRuvoLogicFramePtr carrier =
        std::make_shared<RuvoLogicFrame>(mid, *command, ArgsText(args), std::string(), m_msExpiringFrameTime, m_clock);
    if (m_onSendAckMessageCallback)
        m_onSendAckMessageCallback(this, carrier, parameterID, RuvoLogicProtocol::BuildMessageAck(fid));
    if (m_onCommandCallback) m_onCommandCallback(this, carrier, sender, parameterID, mid, *command, args);
}

void RuvoLogicParser::Parse(const std::string& strFrame, std::string& strCmdSender, std::int32_t& mid,
                            std::string& strCommand, JsonObjectPtr& jsonArgs) {
    mid = 0;
    strCmdSender.clear();
    strCommand.clear();
    jsonArgs = nullptr;
    try {
        JsonObjectPtr root = kplJson::Parse(strFrame);
        if (!root) Fail("Invalid json root " + strFrame);
        if (const JsonValue* src = root->find("src")) strCmdSender = src->TextForm().value_or("");
        const JsonValue* fidValue = root->find("fid");
        if (!fidValue) Fail("fid variable not found");
        std::int32_t fid = 0;
        if (!TryGetInt32(*fidValue, fid)) Fail("fid variable not valid");
        const JsonValue* msgValue = root->find("msg");
        if (!msgValue) Fail("message not found");
        JsonObjectPtr msg = msgValue->asObject();
        const JsonValue* midValue = msg ? msg->find("mid") : nullptr;
        if (!midValue) return;
        if (!TryGetInt32(*midValue, mid)) Fail("mid variable not valid");
        const JsonValue* cmdValue = msg->find("cmd");
        std::optional<std::string> command = cmdValue ? cmdValue->TextForm() : std::nullopt;
        if (!command) Fail("cmd variable not found");
        strCommand = *command;
        jsonArgs = (*msg)["args"].asObject();
    } catch (const std::exception& e) {
        LogFailure("RuvoLogicParser::Parse", e);
    }
}

} // namespace kpl::Ruvo
