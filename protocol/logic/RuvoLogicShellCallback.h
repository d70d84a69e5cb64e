#pragma once
// kpl::Ruvo::RuvoLogicShellCallback: the holder of the shell component of the older
// floor-plan client; reads do nothing.
#include <cstdint>

#include "platform/Delegate.h"
#include "protocol/logic/IRuvoLogicCommandsCallback.h"

namespace kpl::Ruvo {

class RuvoLogicShellCallback final : public IRuvoLogicCommandsCallback {
public:
    using PtrOnCommandCallback = kpl::Delegate<void(
        const IRuvoLogicFramePtr& source, const std::string& senderCommand, std::uint32_t parameterID,
        std::uint32_t referenceID, const std::string& strCommandType, const kpl::JsonObjectPtr& jsonArgs)>;
    using PtrOnAckCallback =
        kpl::Delegate<void(const IRuvoLogicFramePtr& source, std::uint32_t parameterID, std::uint32_t referenceID,
                           const std::string& strCommandType, const kpl::JsonObjectPtr& jsonArgs)>;

    static constexpr const char* TypeName = "RuvoLogicShellCallback";

    // `uid`: the shell component's parameter id.
    explicit RuvoLogicShellCallback(std::uint32_t uid) : m_uid(uid) {}

    std::uint32_t uid() const { return m_uid; }

    std::string typeName() const override { return TypeName; }
    void CallbackRead(std::uint32_t, std::uint32_t) override {}
    void CallbackCommand(const IRuvoLogicFramePtr& source, const std::string& senderCommand, std::uint32_t parameterID,
                         std::uint32_t referenceID, const std::string& strCommandType,
                         const kpl::JsonObjectPtr& jsonArgs) override {
        m_onCommandCallback(source, senderCommand, parameterID, referenceID, strCommandType, jsonArgs);
    }
    void CallbackAck(const IRuvoLogicFramePtr& source, std::uint32_t parameterID, std::uint32_t referenceID,
                     const std::string& strCommandType, const kpl::JsonObjectPtr& jsonArgs) override {
        m_onAckCallback(source, parameterID, referenceID, strCommandType, jsonArgs);
    }

    PtrOnCommandCallback& onCommandCallback() { return m_onCommandCallback; }
    PtrOnAckCallback& onAckCallback() { return m_onAckCallback; }

private:
    std::uint32_t m_uid;
    PtrOnCommandCallback m_onCommandCallback;
    PtrOnAckCallback m_onAckCallback;
};

} // namespace kpl::Ruvo
