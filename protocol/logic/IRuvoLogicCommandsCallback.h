#pragma once
// kpl::Ruvo::IRuvoLogicCommandsCallback: a holder of the callbacks that a component of the
// older floor-plan client registers with the logic controller for one reference.
#include <cstdint>
#include <memory>
#include <string>

#include "core/kplJson.h"
#include "protocol/logic/IRuvoLogicFrame.h"

namespace kpl::Ruvo {

class IRuvoLogicCommandsCallback {
public:
    virtual ~IRuvoLogicCommandsCallback() = default;

    virtual std::string typeName() const = 0;
    virtual void CallbackRead(std::uint32_t parameterID, std::uint32_t referenceID) = 0;
    virtual void CallbackCommand(const IRuvoLogicFramePtr& source, const std::string& senderCommand,
                                 std::uint32_t parameterID, std::uint32_t referenceID,
                                 const std::string& strCommandType, const kpl::JsonObjectPtr& jsonArgs) = 0;
    virtual void CallbackAck(const IRuvoLogicFramePtr& source, std::uint32_t parameterID, std::uint32_t referenceID,
                             const std::string& strCommandType, const kpl::JsonObjectPtr& jsonArgs) = 0;
};

using IRuvoLogicCommandsCallbackPtr = std::shared_ptr<IRuvoLogicCommandsCallback>;

} // namespace kpl::Ruvo
