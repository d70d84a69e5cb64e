#pragma once
// kpl::Ruvo::RuvoLogicFrame: a logic message with its identifiers, status bits and
// lifetime. Time is read through an injectable clock (none: the default clock).
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "protocol/logic/IRuvoLogicFrame.h"

namespace platform {
class IClock;
}

namespace kpl::Ruvo {

class RuvoLogicFrame final : public IRuvoLogicFrame {
public:
    // Status bits.
    enum class EStatus : int { Empty = 0, Sent = 1, Echo = 2, Ack = 4, End = 8 };

    // A command with fresh fid and mid, under the current source name.
    RuvoLogicFrame(std::string_view strCommand, std::string_view jsonArgs, bool wantsReturn, std::string tag,
                   int msExpiringTime, const platform::IClock* clock = nullptr);
    // A return of message `mid` with a fresh fid; wants no return.
    RuvoLogicFrame(std::int32_t mid, std::string_view strCommand, std::string_view jsonArgs, std::string tag,
                   int msExpiringTime, const platform::IClock* clock = nullptr);

    const std::string& source() const override { return m_source; }
    const std::string& rawCommand() const override { return m_rawCommand; }
    const std::string& tag() const override { return m_tag; }
    std::int32_t fid() const override { return m_fid; }
    std::int32_t mid() const override { return m_mid; }
    int statusFlags() const override { return m_statusFlags; }
    bool wantsReturn() const override { return m_wantsReturn; }
    int msExpiringTime() const override { return m_msExpiringTime; }
    // False for a lifetime of -1; otherwise true once more whole milliseconds than the
    // lifetime have passed since construction.
    bool isExpired() const override;
    bool isEnd() const override { return HasStatus(EStatus::End); }
    std::chrono::system_clock::time_point startTime() const override { return _start; }
    // One line of JSON for the log.
    std::string ToString() const override;

    void AddStatus(int bits) { m_statusFlags |= bits; }
    void AddStatus(EStatus bits) { AddStatus(static_cast<int>(bits)); }
    bool HasStatus(int bits) const { return (m_statusFlags & bits) == bits; }
    bool HasStatus(EStatus bits) const { return HasStatus(static_cast<int>(bits)); }

private:
    const platform::IClock& clock() const;

    std::string m_source;
    std::string m_rawCommand;
    std::int32_t m_mid = 0;
    std::int32_t m_fid = 0;
    bool m_wantsReturn = false;
    int m_statusFlags = static_cast<int>(EStatus::Empty);
    std::string m_tag;
    int m_msExpiringTime = -1;
    std::chrono::system_clock::time_point _start;
    std::chrono::steady_clock::time_point m_startMono; // what expiry is measured from
    const platform::IClock* m_clock = nullptr;
};

std::string ToString(RuvoLogicFrame::EStatus e);

} // namespace kpl::Ruvo
