#pragma once
// kpl::Ruvo::IRuvoLogicParser: the protocol engine of one logic channel.
#include <cstdint>
#include <string>

#include "protocol/logic/IRuvoLogicFrame.h"

namespace kpl::Ruvo {

class IRuvoLogicParser {
public:
    virtual ~IRuvoLogicParser() = default;

    virtual const std::string& version() const = 0;
    virtual int framesCount() const = 0;
    virtual int msExpiringFrameTime() const = 0;
    virtual void set_msExpiringFrameTime(int value) = 0;
    virtual void ClearAllMessages() = 0;
    // Sends a command to the component with parameter id `id`; null on failure.
    virtual IRuvoLogicFramePtr BuildMessage(std::uint32_t id, const std::string& strCmdName,
                                            const std::string& jsonArgs, bool bWantsReturn, const std::string& tag,
                                            int msExpiringTime) = 0;
    // Sends a return for message `mid`; null on failure.
    virtual IRuvoLogicFramePtr BuildMessageReturn(std::uint32_t id, std::int32_t mid, const std::string& strCmdName,
                                                  const std::string& jsonArgs, const std::string& tag,
                                                  int msExpiringTime) = 0;
};

} // namespace kpl::Ruvo
