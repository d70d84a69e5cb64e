#include "protocol/logic/RuvoLogicFrame.h"

#include <ctime>

#include <fmt/format.h>

#include "core/kplJson.h"
#include "protocol/logic/RuvoLogicProtocol.h"
#include "platform/Clock.h"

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
    : _clock(clock) {
    _start = this->clock().WallNow();
    _startMono = this->clock().Now();
    _source = RuvoLogicProtocol::name();
    RuvoLogicProtocol::BuildMessage(strCommand, jsonArgs, _fid, _mid, _rawCommand);
    _wantsReturn = wantsReturn;
    _tag = std::move(tag);
    _msExpiringTime = msExpiringTime;
}

RuvoLogicFrame::RuvoLogicFrame(std::int32_t mid, std::string_view strCommand, std::string_view jsonArgs,
                               std::string tag, int msExpiringTime, const platform::IClock* clock)
    : _clock(clock) {
    _start = this->clock().WallNow();
    _startMono = this->clock().Now();
    _source = RuvoLogicProtocol::name();
    _mid = mid;
    RuvoLogicProtocol::BuildMessageReturn(strCommand, jsonArgs, mid, _fid, _rawCommand);
    _wantsReturn = false;
    _tag = std::move(tag);
    _msExpiringTime = msExpiringTime;
}

const platform::IClock& RuvoLogicFrame::clock() const { return _clock ? *_clock : platform::DefaultClock(); }

bool RuvoLogicFrame::isExpired() const {
    if (_msExpiringTime == -1) return false;
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(clock().Now() - _startMono).count();
    return elapsed > _msExpiringTime;
}

std::string RuvoLogicFrame::ToString() const {
    JsonWriter w;
    w.BeginObject()
        .Member("src", _source)
        .Member("mid", std::to_string(_mid))
        .Member("fid", std::to_string(_fid))
        .Member("tag", _tag)
        .Member("start", StartText(_start))
        .Member("ms_expiring_time", std::to_string(_msExpiringTime))
        .Member("is_expired", isExpired() ? "1" : "0")
        .Member("flags", fmt::format("{:02X}", static_cast<unsigned>(_statusFlags) & 0xFFu))
        .Member("wants_return", _wantsReturn ? "1" : "0")
        .Key("raw_command")
        .Raw(_rawCommand.empty() ? std::string_view("null") : std::string_view(_rawCommand))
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
