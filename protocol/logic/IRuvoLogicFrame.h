/*
 * Read-only view of one message, covering its text, ids, lifetime and status, shared through
 * IRuvoLogicFramePtr with the callbacks that report on it.
 */
#pragma once
// kpl::Ruvo::IRuvoLogicFrame: one logic message as its sender keeps it.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace kpl::Ruvo {

class IRuvoLogicFrame {
public:
    virtual ~IRuvoLogicFrame() = default;

    virtual const std::string& source() const = 0;
    // RuvoLogicController parses this text as JSON when an acknowledgement arrives, looking for
    // cmd and args inside msg to pick the holders.
    virtual const std::string& rawCommand() const = 0;
    virtual const std::string& tag() const = 0;
    virtual std::int32_t fid() const = 0;
    virtual std::int32_t mid() const = 0;
    virtual int statusFlags() const = 0;
    virtual bool wantsReturn() const = 0;
    virtual int msExpiringTime() const = 0;
    virtual bool isExpired() const = 0;
    virtual bool isEnd() const = 0;
    virtual std::chrono::system_clock::time_point startTime() const = 0;
    virtual std::string ToString() const = 0;
};

using IRuvoLogicFramePtr = std::shared_ptr<IRuvoLogicFrame>;

} // namespace kpl::Ruvo
