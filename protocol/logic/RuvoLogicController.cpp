/*
 * Tracks which parameters of the logic channel are registered and which callback holders sit under
 * their references, and carries messages between those holders and the parser. Outgoing text runs
 * from SendMessage through the parser and its send callback to Write. Incoming frames pass the
 * registration check in Parse, then return as acknowledgements or commands, whose handlers pick a
 * parameter, a reference and a holder kind. Timer commands take the reference from the pid
 * argument, while remote scenario commands use the parameter id itself. Registrations must
 * therefore be in place before the traffic they serve.
 */
#include "protocol/logic/RuvoLogicController.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "platform/LogText.h"
#include "protocol/IFrame.h"
#include "protocol/ITavCommands.h"
#include "protocol/logic/RuvoLogicCommands.h"
#include "protocol/logic/RuvoLogicGeneralCallback.h"
#include "protocol/logic/RuvoLogicTimersCallback.h"

namespace kpl::Ruvo {

namespace {

// route throws EError::NoError to drop a command without a log entry, and this is what recognises
// it.
bool IsSilent(const std::exception& e) {
    auto* k = dynamic_cast<const kplException*>(&e);
    return k && k->errorNumber() == EError::NoError;
}

void LogFailure(std::string_view operation, const std::exception& e) {
    if (IsSilent(e)) return;
    Console::WriteLine(operation);
    Console::WriteLine(e);
}

[[noreturn]] void Fail(const std::string& text) { throw kplException(EError::Failed, text); }

// Applies to acknowledgements; route accepts the two value commands but not remotescenario_set.
bool IsRemoteScenarioCommand(const std::string& c) {
    return c == RuvoLogicCommands::RemoteScenarioSet || c == RuvoLogicCommands::RemoteScenarioValueSet ||
           c == RuvoLogicCommands::RemoteScenarioValueGet;
}

} // namespace

RuvoLogicController::RuvoLogicController(ITavCommands* tav, const platform::IClock* clock)
    : m_parser(clock), m_tav(tav) {
    m_parser.set_msExpiringFrameTime(RuvoLogicParser::DefaultExpiringFrameTime);
    m_parser.onSendMessageCallback() += kpl::Bind(this, &RuvoLogicController::onSendLogicMessage);
    m_parser.onSendAckMessageCallback() += kpl::Bind(this, &RuvoLogicController::onSendAckLogic);
    m_parser.onAckMessageCallback() += kpl::Bind(this, &RuvoLogicController::onAckLogic);
    m_parser.onCommandCallback() += kpl::Bind(this, &RuvoLogicController::onCommandLogic);
    m_parser.onCommandReturnCallback() += kpl::Bind(this, &RuvoLogicController::onCommandReturnLogic);
    m_parser.onZombieCallback() += kpl::Bind(this, &RuvoLogicController::onZombie);
}

// An engaged optional holds at least one reference, because AddReference fills it at once and
// RemoveReference resets it when the last one goes.
bool RuvoLogicController::HasReferences(std::uint32_t id) const {
    auto it = m_mapParameters.find(id);
    return it != m_mapParameters.end() && it->second.has_value();
}

void RuvoLogicController::AddParameter(std::uint32_t paramterID) { m_mapParameters.try_emplace(paramterID); }

void RuvoLogicController::RemoveParameter(std::uint32_t paramterID) { m_mapParameters.erase(paramterID); }

void RuvoLogicController::AddReference(std::uint32_t paramterID, std::uint32_t referenceID,
                                       const IRuvoLogicCommandsCallbackPtr& callbacks) {
    // The subscript registers an unknown parameter on the way. Holders are appended without a
    // duplicate check, so the same holder added twice is called twice per event.
    auto& refs = m_mapParameters[paramterID];
    if (!refs) refs.emplace();
    (*refs)[referenceID].push_back(callbacks);
}

void RuvoLogicController::RemoveReference(std::uint32_t paramterID, std::uint32_t referenceID) {
    auto it = m_mapParameters.find(paramterID);
    if (it == m_mapParameters.end() || !it->second) return;
    it->second->erase(referenceID);
    if (it->second->empty()) it->second.reset(); // the parameter stays registered
}

// Touches registrations only and leaves the parser's messages to ClearAllMessages. A reply to an
// earlier message is then dropped by Parse until its parameter is registered again.
void RuvoLogicController::ClearAllParameters() {
    for (auto& [id, refs] : m_mapParameters)
        if (refs) refs->clear();
    m_mapParameters.clear();
}

void RuvoLogicController::SendMessage(std::uint32_t id, const std::string& strCmdName, const std::string& jsonArgs,
                                      bool bWantsReturn, const std::string& tag, int msExpiringFrameTime) {
    try {
        // An unregistered id is skipped without a log entry, and the frame that BuildMessage
        // returns is discarded, so the caller cannot tell whether anything was sent.
        if (IsRegistered(id)) m_parser.BuildMessage(id, strCmdName, jsonArgs, bWantsReturn, tag, msExpiringFrameTime);
    } catch (const std::exception& e) {
        LogFailure("RuvoLogicController::SendMessage", e);
    }
}

void RuvoLogicController::ReadTimers(std::uint32_t paramterID) {
    SendMessage(paramterID, std::string(RuvoLogicCommands::TimerGetAll), "{}", false, "", 0);
}

void RuvoLogicController::ReadGeneral() {
    // a snapshot, so that a holder may change the registrations while it is called
    auto snapshot = m_mapParameters;
    for (const auto& [id, refs] : snapshot) {
        if (!refs) continue;
        for (const auto& [ref, holders] : *refs)
            for (const auto& h : holders)
                if (h && h->typeName() == RuvoLogicGeneralCallback::TypeName) h->CallbackRead(id, ref);
    }
}

void RuvoLogicController::Read() {
    // The copy also shares ownership of the holders, so one removed during the pass stays alive
    // and is still called, while one added during the pass waits for the next read.
    auto snapshot = m_mapParameters;
    for (const auto& [id, refs] : snapshot) {
        if (!refs) continue;
        for (const auto& [ref, holders] : *refs)
            for (const auto& h : holders)
                if (h) h->CallbackRead(id, ref);
    }
}

void RuvoLogicController::Parse(const IFrame& iFrame) {
    try {
        if (IsRegistered(iFrame.parameterID())) m_parser.Parse(iFrame);
    } catch (const std::exception& e) {
        LogFailure("RuvoLogicController::Parse", e);
    }
}

void RuvoLogicController::Write(std::uint32_t parameterID, const std::string& text) {
    try {
        if (m_tav) m_tav->SendParameterValueAsString(parameterID, text, false);
    } catch (const std::exception& e) {
        LogFailure("RuvoLogicController::SendParameterValueAsString", e);
    }
}

void RuvoLogicController::onSendLogicMessage(IRuvoLogicParser*, const IRuvoLogicFramePtr&, std::uint32_t parameterID,
                                             const std::string& strFrame) {
    Write(parameterID, strFrame);
}

void RuvoLogicController::onSendAckLogic(IRuvoLogicParser*, const IRuvoLogicFramePtr&, std::uint32_t parameterID,
                                         const std::string& strFrame) {
    Write(parameterID, strFrame);
}

// Copies the matching holders into a new list, so a callback may add or remove registrations
// without disturbing the caller's loop. The kind is compared by text, and a reference that exists
// but has no holder of that kind gives an empty list rather than an exception.
RuvoLogicController::HolderList RuvoLogicController::holders_of(std::uint32_t parameterID, std::uint32_t referenceID,
                                                                const char* typeName) const {
    auto it = m_mapParameters.find(parameterID);
    if (it == m_mapParameters.end()) Fail("TimerID " + std::to_string(parameterID) + " not found");
    if (!it->second) Fail("References not found");
    auto ref = it->second->find(referenceID);
    if (ref == it->second->end()) Fail("ReferenceID " + std::to_string(referenceID) + " not found");
    HolderList out;
    for (const auto& h : ref->second)
        if (h && h->typeName() == typeName) out.push_back(h);
    return out;
}

// The acknowledgement brings no command name, so the command and its arguments are read back from
// the raw text of the source message. For example, {"msg":{"cmd":"timer_get","args":{"pid":7}}}
// acknowledged on parameter 100 goes to the timer holders under reference 7 of parameter 100.
// Commands outside the two groups, such as timer_getall, end here without a callback.
void RuvoLogicController::onAckLogic(IRuvoLogicParser*, const IRuvoLogicFramePtr& source, std::uint32_t parameterID,
                                     std::int32_t) {
    if (!source) return;
    try {
        std::string command;
        JsonObjectPtr args;
        if (JsonObjectPtr root = kplJson::Parse(source->rawCommand())) {
            if (JsonObjectPtr msg = (*root)["msg"].asObject()) {
                command = (*msg)["cmd"].TextForm().value_or("");
                args = (*msg)["args"].asObject();
            }
        }
        if ((command == RuvoLogicCommands::TimerGet || command == RuvoLogicCommands::TimerSet) && args &&
            args->contains("pid")) {
            std::uint32_t r = 0;
            // An unreadable pid falls back to reference 0 here, whereas route drops such a
            // command.
            if (!RuvoLogicParser::TryGetUInt32((*args)["pid"], r)) r = 0;
            for (const auto& h : holders_of(parameterID, r, RuvoLogicTimersCallback::TypeName))
                h->CallbackAck(source, parameterID, r, command, args);
        } else if (IsRemoteScenarioCommand(command)) {
            // The parameter id doubles as the reference id, so general holders are found only when
            // registered with AddReference(id, id, holder).
            for (const auto& h : holders_of(parameterID, parameterID, RuvoLogicGeneralCallback::TypeName))
                h->CallbackAck(source, parameterID, parameterID, command, args);
        }
    } catch (const std::exception& e) {
        if (IsSilent(e)) return;
        Console::WriteLine(platform::EscapeLogText(e.what()));
        Console::WriteLine(platform::EscapeLogText(source->rawCommand()));
    }
}

void RuvoLogicController::route(bool isReturn, const IRuvoLogicFramePtr& source, const std::string& senderCommand,
                                std::uint32_t parameterID, const std::string& strCommandType,
                                const kpl::JsonObjectPtr& jsonArgs) {
    // A timer_get is routed both ways, but a timer_set counts only as a received command; its
    // return matches neither branch and calls nobody.
    bool timerCommand =
        strCommandType == RuvoLogicCommands::TimerGet || (!isReturn && strCommandType == RuvoLogicCommands::TimerSet);
    if (timerCommand) {
        std::uint32_t r = 0;
        // A timer command without a usable pid has no reference to go to, so NoError ends it and
        // LogFailure stays quiet. A pid with no registered reference does get logged, because
        // holders_of throws Failed.
        if (!jsonArgs || !jsonArgs->contains("pid") || !RuvoLogicParser::TryGetUInt32((*jsonArgs)["pid"], r))
            throw kplException(EError::NoError, "");
        for (const auto& h : holders_of(parameterID, r, RuvoLogicTimersCallback::TypeName))
            h->CallbackCommand(source, senderCommand, parameterID, r, strCommandType, jsonArgs);
    } else if ((strCommandType == RuvoLogicCommands::RemoteScenarioValueSet ||
                strCommandType == RuvoLogicCommands::RemoteScenarioValueGet) &&
               jsonArgs) {
        for (const auto& h : holders_of(parameterID, parameterID, RuvoLogicGeneralCallback::TypeName))
            h->CallbackCommand(source, senderCommand, parameterID, parameterID, strCommandType, jsonArgs);
    }
}

void RuvoLogicController::onCommandLogic(IRuvoLogicParser*, const IRuvoLogicFramePtr& source,
                                         const std::string& senderCommand, std::uint32_t parameterID, std::int32_t,
                                         const std::string& strCommandType, const kpl::JsonObjectPtr& jsonArgs) {
    // Holders run inside this try, so an exception from one skips the remaining holders and ends
    // here instead of unwinding through the parser.
    try {
        route(false, source, senderCommand, parameterID, strCommandType, jsonArgs);
    } catch (const std::exception& e) {
        LogFailure("RuvoLogicController::onCommandLogic", e);
    }
}

void RuvoLogicController::onCommandReturnLogic(IRuvoLogicParser*, const IRuvoLogicFramePtr& source,
                                               const std::string& senderCommand, std::uint32_t parameterID,
                                               std::int32_t, const std::string& strCommandType,
                                               const kpl::JsonObjectPtr& jsonArgs) {
    try {
        route(true, source, senderCommand, parameterID, strCommandType, jsonArgs);
    } catch (const std::exception& e) {
        LogFailure("RuvoLogicController::onCommandReturnLogic", e);
    }
}

void RuvoLogicController::onZombie(IRuvoLogicParser*, const IRuvoLogicFramePtr& source) {
    Console::WriteLine("[Zombie]" + (source ? platform::EscapeLogText(source->ToString()) : std::string()));
}

} // namespace kpl::Ruvo
