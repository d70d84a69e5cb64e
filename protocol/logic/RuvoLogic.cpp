/*
 * Connects a logic parser to the server client and to two outward delegates. Outgoing commands go
 * through SendMessage to the parser, which hands the finished text back by callback, and Write
 * passes it to the ITavCommands client. Incoming frames enter at Parse, are dropped unless their
 * parameter id is registered, and come back out of the parser as acknowledgements, commands or
 * returns that the handlers forward. Standard exceptions raised while sending, parsing or
 * forwarding are caught and handed to LogFailure, so they do not reach the parser or the caller.
 */
#include "protocol/logic/RuvoLogic.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "platform/LogText.h"
#include "protocol/IFrame.h"
#include "protocol/ITavCommands.h"

namespace kpl::Ruvo {

namespace {

// A kplException carrying EError::NoError serves as a quiet way to abandon an operation, so it
// leaves no trace in the log; other exceptions print the operation name and then the exception.
void LogFailure(std::string_view operation, const std::exception& e) {
    if (auto* k = dynamic_cast<const kplException*>(&e); k && k->errorNumber() == EError::NoError) return;
    Console::WriteLine(operation);
    Console::WriteLine(e);
}

} // namespace

RuvoLogic::RuvoLogic(ITavCommands* tav, const platform::IClock* clock) : m_parser(clock), m_tav(tav) {
    m_parser.set_msExpiringFrameTime(RuvoLogicParser::DefaultExpiringFrameTime);
    // The handlers are bound to this object's address, so the parser must not outlive or be
    // separated from it, and they have to be in place before the first SendMessage or Parse.
    m_parser.onSendMessageCallback() += kpl::Bind(this, &RuvoLogic::onLogicSendMessageCallback);
    m_parser.onSendAckMessageCallback() += kpl::Bind(this, &RuvoLogic::onLogicSendAckCallback);
    m_parser.onAckMessageCallback() += kpl::Bind(this, &RuvoLogic::onLogicAckCallback);
    m_parser.onCommandCallback() += kpl::Bind(this, &RuvoLogic::onLogicCommandCallback);
    m_parser.onCommandReturnCallback() += kpl::Bind(this, &RuvoLogic::onLogicCommandReturnCallback);
    m_parser.onZombieCallback() += kpl::Bind(this, &RuvoLogic::onLogicZombieCallback);
}

int RuvoLogic::framesCount() const { return m_parser.framesCount(); }

void RuvoLogic::AddReference(std::uint32_t reference) { m_mapParameters.insert(reference); }

// Ids are held in a set without a count, so AddReference(5) twice followed by one
// RemoveReference(5) leaves 5 unregistered and Parse ignores its frames.
void RuvoLogic::RemoveReference(std::uint32_t reference) { m_mapParameters.erase(reference); }

void RuvoLogic::ClearAllParameters() { m_mapParameters.clear(); }

void RuvoLogic::ClearAllMessages() { m_parser.ClearAllMessages(); }

IRuvoLogicFramePtr RuvoLogic::SendMessage(std::uint32_t id, const std::string& strCmdName, const std::string& jsonArgs,
                                          bool bWantsReturn, const std::string& tag, int msExpiringFrameTime) {
    try {
        // Registration comes before the send because Parse drops frames of unknown ids, and the
        // answer to this message would be lost. The id stays registered even when BuildMessage
        // throws.
        m_mapParameters.insert(id);
        return m_parser.BuildMessage(id, strCmdName, jsonArgs, bWantsReturn, tag, msExpiringFrameTime);
    } catch (const std::exception& e) {
        LogFailure("RuvoLogic::SendMessage", e);
    }
    return nullptr;
}

void RuvoLogic::Parse(const IFrame& iFrame) {
    try {
        if (IsRegistered(iFrame.parameterID())) m_parser.Parse(iFrame);
    } catch (const std::exception& e) {
        LogFailure("RuvoLogic::Parse", e);
    }
}

void RuvoLogic::Write(std::uint32_t parameterID, const std::string& text) {
    try {
        // The parser gets no sign of a failed send, since the exception ends here and Write
        // returns nothing.
        if (m_tav) m_tav->SendParameterValueAsString(parameterID, text, false);
    } catch (const std::exception& e) {
        LogFailure("RuvoLogic::SendParameterValueAsString", e);
    }
}

void RuvoLogic::onLogicSendMessageCallback(IRuvoLogicParser*, const IRuvoLogicFramePtr&, std::uint32_t parameterID,
                                           const std::string& strFrame) {
    Write(parameterID, strFrame);
}

void RuvoLogic::onLogicSendAckCallback(IRuvoLogicParser*, const IRuvoLogicFramePtr&, std::uint32_t parameterID,
                                       const std::string& strFrame) {
    Write(parameterID, strFrame);
}

void RuvoLogic::onLogicAckCallback(IRuvoLogicParser* sender, const IRuvoLogicFramePtr& source,
                                   std::uint32_t parameterID, std::int32_t fid) {
    try {
        m_onAckCallback(sender, source, parameterID, fid);
    } catch (const std::exception& e) {
        LogFailure("RuvoLogic::onAckCallback", e);
    }
}

void RuvoLogic::onLogicCommandCallback(IRuvoLogicParser* sender, const IRuvoLogicFramePtr& source,
                                       const std::string& senderCommand, std::uint32_t parameterID, std::int32_t mid,
                                       const std::string& strCommandType, const kpl::JsonObjectPtr& jsonArgs) {
    try {
        m_onCommandCallback(sender, source, senderCommand, parameterID, mid, strCommandType, jsonArgs);
    } catch (const std::exception& e) {
        LogFailure("RuvoLogic::onCommandCallback", e);
    }
}

void RuvoLogic::onLogicCommandReturnCallback(IRuvoLogicParser* sender, const IRuvoLogicFramePtr& source,
                                             const std::string& senderCommand, std::uint32_t parameterID,
                                             std::int32_t mid, const std::string& strCommandType,
                                             const kpl::JsonObjectPtr& jsonArgs) {
    onLogicCommandCallback(sender, source, senderCommand, parameterID, mid, strCommandType, jsonArgs);
}

void RuvoLogic::onLogicZombieCallback(IRuvoLogicParser*, const IRuvoLogicFramePtr& source) {
    Console::WriteLine("[Zombie]" + (source ? platform::EscapeLogText(source->ToString()) : std::string()));
}

} // namespace kpl::Ruvo
