#pragma once
// kpl::Ruvo::TavEvent and its kinds: the events of a session's queue and of the LAN
// discovery's. Every event is filled by its constructor and never changed after;
// the objects it carries (a received frame, a copy of the download state) belong
// to it alone, so an event can be handed from one thread to another without a lock.
#include "protocol/DownloadConfiguration.h"
#include "protocol/IFrame.h"
#include "protocol/ITavEvent.h"
#include "protocol/ITcpClient.h"

#include <string>

namespace kpl::Ruvo {

class TavEvent : public ITavEvent {
public:
    using EType = tav_event::EType;

    // Time-stamped now by the default clock.
    explicit TavEvent(EType eType);

    EType eType() const override { return m_eType; }
    std::chrono::system_clock::time_point dateTime() const override { return m_dateTime; }
    const TavEventCompleted* eventCompleted() const override;
    const TavEventError* eventError() const override;
    const TavEventFrame* eventFrame() const override;
    const TavEventDownloadConfiguration* eventDownloadConfiguration() const override;
    const TavEventReconnect* eventReconnect() const override;
    const TavEventFound* eventFound() const override;
    // "[" + creation time + "][" + kind name + "]"; the kinds append their fields.
    std::string ToString() const override;

    // The creation time as the log shows it: local time, "MM/dd/yyyy HH:mm:ss".
    static std::string FormatDateTime(std::chrono::system_clock::time_point t);

private:
    EType m_eType;
    std::chrono::system_clock::time_point m_dateTime;
};

class TavEventCompleted final : public TavEvent {
public:
    TavEventCompleted(tcp_client::EState eState, tcp_client::Info data);
    tcp_client::EState eState() const { return m_eState; }
    const tcp_client::Info& data() const { return m_oData; }
    std::string ToString() const override;

private:
    tcp_client::EState m_eState;
    tcp_client::Info m_oData;
};

class TavEventError final : public TavEvent {
public:
    TavEventError(tcp_client::EType eType, tcp_client::EState eState, tcp_client::Info data);
    tcp_client::EType eClientType() const { return m_eClientType; }
    tcp_client::EState eState() const { return m_eState; }
    const tcp_client::Info& data() const { return m_oData; }
    std::string ToString() const override;

private:
    tcp_client::EType m_eClientType;
    tcp_client::EState m_eState;
    tcp_client::Info m_oData;
};

class TavEventFrame final : public TavEvent {
public:
    explicit TavEventFrame(IFramePtr iFrame);
    const IFramePtr& frame() const { return m_iFrame; }
    std::string ToString() const override;

private:
    IFramePtr m_iFrame;
};

class TavEventDownloadConfiguration final : public TavEvent {
public:
    // Keeps a copy (Clone) of the state, so later frames do not change it.
    explicit TavEventDownloadConfiguration(const tcp_client_tav::IDownloadConfiguration& pDownload);
    const tcp_client_tav::IDownloadConfiguration& downloadData() const { return *m_iDownloadData; }
    std::string ToString() const override;

private:
    std::unique_ptr<const tcp_client_tav::IDownloadConfiguration> m_iDownloadData;
};

class TavEventReconnect final : public TavEvent {
public:
    TavEventReconnect();
};

class TavEventFound final : public TavEvent {
public:
    TavEventFound(std::string strAddress, std::string strType, std::string strLicenseID, std::string strServerName);
    const std::string& address() const { return m_address; }
    const std::string& type() const { return m_type; }
    const std::string& licenseID() const { return m_licenseID; }
    const std::string& serverName() const { return m_serverName; }
    std::string ToString() const override;

private:
    std::string m_address;
    std::string m_type;
    std::string m_licenseID;
    std::string m_serverName;
};

} // namespace kpl::Ruvo
