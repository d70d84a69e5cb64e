#pragma once
// kpl::Ruvo::IRuvoLogic: the logic channel of a server connection.
#include <cstdint>
#include <string>

#include "protocol/logic/IRuvoLogicFrame.h"
#include "protocol/logic/RuvoLogicParser.h"

namespace kpl::Ruvo {

class IRuvoLogic {
public:
    virtual ~IRuvoLogic() = default;

    virtual int framesCount() const = 0;
    virtual void AddReference(std::uint32_t reference) = 0;
    virtual void RemoveReference(std::uint32_t reference) = 0;
    virtual void ClearAllParameters() = 0;
    virtual void ClearAllMessages() = 0;
    // Sends a command to component `id` (registering it); null on failure.
    virtual IRuvoLogicFramePtr SendMessage(std::uint32_t id, const std::string& strCmdName, const std::string& jsonArgs,
                                           bool bWantsReturn, const std::string& tag, int msExpiringFrameTime) = 0;
    // Every acknowledgement of one of our messages.
    virtual RuvoLogicParser::PtrOnAckMessageCallback& onAckCallback() = 0;
    // Every received command and every return of one of our messages; `source` tells
    // them apart (a return carries our own message with its tag).
    virtual RuvoLogicParser::PtrOnCommandCallback& onCommandCallback() = 0;
};

} // namespace kpl::Ruvo
