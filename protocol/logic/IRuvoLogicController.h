/*
 * Interface for registering parameter ids, hanging references with callback holders under them,
 * and sending or reading through those registrations. A parameter is registered before messages
 * are sent to it, and clearing the parameters is a separate step from clearing the messages.
 */
#pragma once
// kpl::Ruvo::IRuvoLogicController: the logic channel of the older floor-plan driver.
#include <cstdint>
#include <string>

#include "protocol/logic/IRuvoLogicCommandsCallback.h"

namespace kpl::Ruvo {

class IRuvoLogicController {
public:
    virtual ~IRuvoLogicController() = default;

    virtual int framesCount() const = 0;
    virtual void AddParameter(std::uint32_t paramterID) = 0;
    virtual void RemoveParameter(std::uint32_t paramterID) = 0;
    virtual void AddReference(std::uint32_t paramterID, std::uint32_t referenceID,
                              const IRuvoLogicCommandsCallbackPtr& callbacks) = 0;
    // RuvoLogicController drops the reference's whole holder list here, since the call cannot name
    // a single holder.
    virtual void RemoveReference(std::uint32_t paramterID, std::uint32_t referenceID) = 0;
    virtual void ClearAllParameters() = 0;
    virtual void ClearAllMessages() = 0;
    // Sends only to a registered id.
    virtual void SendMessage(std::uint32_t id, const std::string& strCmdName, const std::string& jsonArgs,
                             bool bWantsReturn, const std::string& tag, int msExpiringFrameTime) = 0;
    virtual void Read() = 0;
    virtual void ReadTimers(std::uint32_t paramterID) = 0;
    virtual void ReadGeneral() = 0;
};

} // namespace kpl::Ruvo
