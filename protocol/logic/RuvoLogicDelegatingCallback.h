/*
 * Turns the controller's virtual calls into delegate calls, so that an owner subscribes handlers
 * instead of implementing the interface. A call arrives at one of the three Callback methods,
 * which passes its arguments unchanged to the matching delegate. Subscribing through the accessors
 * has to happen before the event, since nothing is stored here for late subscribers. typeName
 * stays abstract, so only a derived kind can be instantiated.
 */
#pragma once
// kpl::Ruvo::RuvoLogicDelegatingCallback: a logic callback holder that raises its
// delegates for the logic controller's reads, commands and acknowledgements. The
// holder kinds derive from it and differ only in their type name, by which the
// controller routes.
#include "platform/Delegate.h"
#include "protocol/logic/IRuvoLogicCommandsCallback.h"

namespace kpl::Ruvo {

class RuvoLogicDelegatingCallback : public IRuvoLogicCommandsCallback {
public:
    using PtrOnReadCallback = kpl::Delegate<void(std::uint32_t parameterID, std::uint32_t referenceID)>;
    using PtrOnCommandCallback = kpl::Delegate<void(
        const IRuvoLogicFramePtr& source, const std::string& senderCommand, std::uint32_t parameterID,
        std::uint32_t referenceID, const std::string& strCommandType, const kpl::JsonObjectPtr& jsonArgs)>;
    using PtrOnAckCallback =
        kpl::Delegate<void(const IRuvoLogicFramePtr& source, std::uint32_t parameterID, std::uint32_t referenceID,
                           const std::string& strCommandType, const kpl::JsonObjectPtr& jsonArgs)>;

    // Exceptions from subscribers pass through here, and RuvoLogicController does not catch them
    // in Read or ReadGeneral, unlike those from commands and acknowledgements.
    void CallbackRead(std::uint32_t parameterID, std::uint32_t referenceID) override {
        m_onReadCallback(parameterID, referenceID);
    }
    // For remote scenario commands the controller passes the same number as parameterID and
    // referenceID; for timer commands referenceID is the pid.
    void CallbackCommand(const IRuvoLogicFramePtr& source, const std::string& senderCommand, std::uint32_t parameterID,
                         std::uint32_t referenceID, const std::string& strCommandType,
                         const kpl::JsonObjectPtr& jsonArgs) override {
        m_onCommandCallback(source, senderCommand, parameterID, referenceID, strCommandType, jsonArgs);
    }
    void CallbackAck(const IRuvoLogicFramePtr& source, std::uint32_t parameterID, std::uint32_t referenceID,
                     const std::string& strCommandType, const kpl::JsonObjectPtr& jsonArgs) override {
        m_onAckCallback(source, parameterID, referenceID, strCommandType, jsonArgs);
    }

    PtrOnReadCallback& onReadCallback() { return m_onReadCallback; }
    PtrOnCommandCallback& onCommandCallback() { return m_onCommandCallback; }
    PtrOnAckCallback& onAckCallback() { return m_onAckCallback; }

private:
    PtrOnReadCallback m_onReadCallback;
    PtrOnCommandCallback m_onCommandCallback;
    PtrOnAckCallback m_onAckCallback;
};

} // namespace kpl::Ruvo
