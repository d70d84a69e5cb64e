#include "protocol/logic/RuvoLogicFrame.h"

#include <ctime>

#include <fmt/format.h>

#include "core/kplJson.h"
#include "platform/Clock.h"
#include "protocol/logic/RuvoLogicProtocol.h"

namespace kpl::Ruvo {

namespace {

// "ddMMyyHmmss" in local time: hour without a leading zero.
std::string StartText(std::chrono::system_clock::time_point t) {
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    if (!localtime_r(&tt, &tm)) return {};
    return fmt::format("{:02}{:02}{:02}{}{:02}{:02}", tm.tm_mday, tm.tm_mon + 1, tm.tm_year % 100, tm.tm_hour,
                       tm.tm_min, tm.tm_sec);
}

} // namespace

RuvoLogicFrame::RuvoLogicFrame(std::string_view strCommand, std::string_view jsonArgs, bool wantsReturn,
                               std::string tag, int msExpiringTime, const platform::IClock* clock)
    : m_clock(clock) {
    _start = this->clock().WallNow();
    m_startMono = this->clock().Now();
    m_source = RuvoLogicProtocol::name();
    RuvoLogicProtocol::BuildMessage(strCommand, jsonArgs, m_fid, m_mid, m_rawCommand);
    m_wantsReturn = wantsReturn;
    m_tag = std::move(tag);
    m_msExpiringTime = msExpiringTime;
}

RuvoLogicFrame::RuvoLogicFrame(std::int32_t mid, std::string_view strCommand, std::string_view jsonArgs,
                               std::string tag, int msExpiringTime, const platform::IClock* clock)
    : m_clock(clock) {
    _start = this->clock().WallNow();
    m_startMono = this->clock().Now();
    m_source = RuvoLogicProtocol::name();
    m_mid = mid;
    RuvoLogicProtocol::BuildMessageReturn(strCommand, jsonArgs, mid, m_fid, m_rawCommand);
    m_wantsReturn = false;
    m_tag = std::move(tag);
    m_msExpiringTime = msExpiringTime;
}

const platform::IClock& RuvoLogicFrame::clock() const { return m_clock ? *m_clock : platform::DefaultClock(); }

bool RuvoLogicFrame::isExpired() const {
    if (m_msExpiringTime == -1) return false;
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(clock().Now() - m_startMono).count();
    return elapsed > m_msExpiringTime;
}

std::string RuvoLogicFrame::ToString() const {
    JsonWriter w;
    w.BeginObject()
        .Member("src", m_source)
        .Member("mid", std::to_string(m_mid))
        .Member("fid", std::to_string(m_fid))
        .Member("tag", m_tag)
        .Member("start", StartText(_start))
        .Member("ms_expiring_time", std::to_string(m_msExpiringTime))
        .Member("is_expired", isExpired() ? "1" : "0")
        .Member("flags", fmt::format("{:02X}", static_cast<unsigned>(m_statusFlags) & 0xFFu))
        .Member("wants_return", m_wantsReturn ? "1" : "0")
        .Key("raw_command")
        .Raw(m_rawCommand.empty() ? std::string_view("null") : std::string_view(m_rawCommand))
        .EndObject();
    return w.Take();
}

std::string ToString(RuvoLogicFrame::EStatus e) {
    switch (e) {
    case RuvoLogicFrame::EStatus::Empty: return "Empty";
    case RuvoLogicFrame::EStatus::Sent: return "Sent";
    case RuvoLogicFrame::EStatus::Echo: return "Echo";
    case RuvoLogicFrame::EStatus::Ack: return "Ack";
    case RuvoLogicFrame::EStatus::End: return "End";
    }
    return std::to_string(static_cast<int>(e));
}

} // namespace kpl::Ruvo
