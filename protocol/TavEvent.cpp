/*
 * Builds the events and renders them as the bracketed text that goes to a log. Each kind's
 * constructor hands its tag to the TavEvent base, which adds the time stamp, and the typed
 * accessors compare that tag before they downcast. The text grows the same way: a kind that
 * overrides ToString puts the base's time and kind name first and its own fields behind them.
 */
#include "protocol/TavEvent.h"

#include "platform/Clock.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>

namespace kpl::Ruvo {

namespace tav_event {
// The switch has no default label, so a compiler can warn when a new kind lacks a name. A value
// outside the enumeration falls through to the end and prints as its number.
std::string ToString(EType e) {
    switch (e) {
    case EType::UnKnown: return "UnKnown";
    case EType::Completed: return "Completed";
    case EType::Error: return "Error";
    case EType::Frame: return "Frame";
    case EType::DownloadConfiguration: return "DownloadConfiguration";
    case EType::Reconnect: return "Reconnect";
    case EType::Found: return "Found";
    }
    return std::to_string(static_cast<std::int32_t>(e));
}
} // namespace tav_event

namespace {

// The general format of a single-precision number (up to 7 significant digits).
std::string GeneralFloat(float v) {
    // Handled before fmt, which would write these values as "NAN" and "INF".
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // Trailing zeros are dropped and large values turn to an exponent: 12.5 gives "12.5", 100
    // gives "100" and 10000000 gives "1E+07".
    return fmt::format("{:.7G}", static_cast<double>(v));
}

} // namespace

TavEvent::TavEvent(EType eType) : m_eType(eType), m_dateTime(platform::DefaultClock().WallNow()) {}

// The cast has no run-time check and trusts the tag alone. An object tagged Completed must
// therefore really be a TavEventCompleted; the accessors below rest on the same rule for their
// kinds.
const TavEventCompleted* TavEvent::eventCompleted() const {
    return m_eType == EType::Completed ? static_cast<const TavEventCompleted*>(this) : nullptr;
}
const TavEventError* TavEvent::eventError() const {
    return m_eType == EType::Error ? static_cast<const TavEventError*>(this) : nullptr;
}
const TavEventFrame* TavEvent::eventFrame() const {
    return m_eType == EType::Frame ? static_cast<const TavEventFrame*>(this) : nullptr;
}
const TavEventDownloadConfiguration* TavEvent::eventDownloadConfiguration() const {
    return m_eType == EType::DownloadConfiguration ? static_cast<const TavEventDownloadConfiguration*>(this) : nullptr;
}
const TavEventReconnect* TavEvent::eventReconnect() const {
    return m_eType == EType::Reconnect ? static_cast<const TavEventReconnect*>(this) : nullptr;
}
const TavEventFound* TavEvent::eventFound() const {
    return m_eType == EType::Found ? static_cast<const TavEventFound*>(this) : nullptr;
}

std::string TavEvent::FormatDateTime(std::chrono::system_clock::time_point t) {
    const std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    // localtime_r fills the caller's own tm, where localtime would share one buffer between
    // threads that format events at the same time.
    localtime_r(&tt, &tm);
    // tm_mon counts from 0 and tm_year from 1900, so tm_mon 2 with tm_year 124 prints as month 03
    // of 2024.
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900, tm.tm_hour,
                       tm.tm_min, tm.tm_sec);
}

std::string TavEvent::ToString() const {
    return "[" + FormatDateTime(m_dateTime) + "][" + tav_event::ToString(m_eType) + "]";
}

TavEventCompleted::TavEventCompleted(tcp_client::EState eState, tcp_client::Info data)
    : TavEvent(EType::Completed), m_eState(eState), m_oData(std::move(data)) {}

std::string TavEventCompleted::ToString() const {
    return TavEvent::ToString() + "[" + tcp_client::ToString(m_eState) + "][" + tcp_client::InfoText(m_oData) + "]";
}

TavEventError::TavEventError(tcp_client::EType eType, tcp_client::EState eState, tcp_client::Info data)
    : TavEvent(EType::Error), m_eClientType(eType), m_eState(eState), m_oData(std::move(data)) {}

std::string TavEventError::ToString() const {
    return TavEvent::ToString() + "[" + tcp_client::ToString(m_eClientType) + "][" + tcp_client::ToString(m_eState) +
           "][" + tcp_client::InfoText(m_oData) + "]";
}

TavEventFrame::TavEventFrame(IFramePtr iFrame) : TavEvent(EType::Frame), m_iFrame(std::move(iFrame)) {}

// An event without a frame still prints its time and kind.
std::string TavEventFrame::ToString() const {
    return TavEvent::ToString() + (m_iFrame ? m_iFrame->Dump(32) : std::string());
}

// Clone has to return an object, because ToString and downloadData dereference the pointer without
// a test.
TavEventDownloadConfiguration::TavEventDownloadConfiguration(const tcp_client_tav::IDownloadConfiguration& pDownload)
    : TavEvent(EType::DownloadConfiguration), m_iDownloadData(pDownload.Clone()) {}

std::string TavEventDownloadConfiguration::ToString() const {
    const auto& d = *m_iDownloadData;
    return TavEvent::ToString() + "[" + (d.isEnd() ? "true" : "false") + "][" + kpl::ToString(d.error()) + "][" +
           d.errorInfo() + "][" + std::to_string(d.serverBytes()) + "][" + std::to_string(d.receivedBytes()) + "][" +
           GeneralFloat(d.percentage()) + "][" + d.clientFile() + "][" + d.clientMd5File() + "][" + d.serverMd5File() +
           "]";
}

TavEventReconnect::TavEventReconnect() : TavEvent(EType::Reconnect) {}

TavEventFound::TavEventFound(std::string strAddress, std::string strType, std::string strLicenseID,
                             std::string strServerName)
    : TavEvent(EType::Found), m_address(std::move(strAddress)), m_type(std::move(strType)),
      m_licenseID(std::move(strLicenseID)), m_serverName(std::move(strServerName)) {}

std::string TavEventFound::ToString() const {
    return TavEvent::ToString() + "[" + m_address + "][" + m_type + "][" + m_licenseID + "][" + m_serverName + "]";
}

} // namespace kpl::Ruvo
