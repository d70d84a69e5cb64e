#include "link/TavClientController.h"

#include "core/BoundedLog.h"
#include "core/Console.h"
#include "core/kplException.h"
#include "core/kplJson.h"
#include "core/storage/kplAccounts.h"
#include "link/RuvoTavClient.h"
#include "link/dravio_native.h"
#include "platform/LogText.h"
#include "platform/Paths.h"
#include "platform/StringCompare.h"
#include "protocol/DownloadConfiguration.h"
#include "protocol/ETavCommand.h"
#include "protocol/Frame.h"
#include "protocol/ProjectDatabaseFiles.h"
#include "protocol/TavEvent.h"
#include "protocol/logic/RuvoLogicProtocol.h"

#include <charconv>
#include <filesystem>

#include <algorithm>
#include <exception>

namespace kpl::Stage {

using kpl::Ruvo::ITavEvent;
using kpl::Ruvo::ITavEventPtr;
using kpl::Ruvo::TcpClientTavConnector;
namespace tav_event = kpl::Ruvo::tav_event;
namespace tcp_client = kpl::Ruvo::tcp_client;
using Setting = kpl::Storage::Data::Setting;
// Texts from the server, the cloud or the stored records go into log lines escaped.
using platform::BoundLogText;
using platform::EscapeLogText;

TavClientController::TavClientController(platform::IClock* clock)
    : m_tavConnector(std::make_unique<TcpClientTavConnector>(true)),
      m_tav(std::make_unique<kpl::Ruvo::TcpClientTav>(true, true, clock)),
      m_clock(clock ? clock : &platform::DefaultClock()), m_sceneGraph(std::make_unique<kpl::Ruvo::SceneGraph>()) {}

TavClientController::~TavClientController() {
    try {
        Term();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void TavClientController::raise_error(EState eState, const std::string& text) {
    try {
        m_onErrorCallback(*this, eState, text);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void TavClientController::raise_error(const std::exception& e) {
    raise_error(m_tav ? m_tav->state() : EState::Closed, kpl::Console::ExceptionText(e));
}

std::string TavClientController::urlServer() const { return TcpClientTavConnector::cloudEndpoint(); }

std::string TavClientController::currentAddress() const { return m_currentAddress; }

bool TavClientController::isIpV6() const {
    return m_tav && m_tav->addressFamily() == kpl::Ruvo::AddressFamily::InterNetworkV6;
}

kpl::Ruvo::AddressFamily TavClientController::probe_address_family() const {
    bool v6 = false;
    try {
        v6 = m_ipv6Probe ? m_ipv6Probe() : dravio_native::IsIPv6();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine("dravio_native::IsIPv6");
        kpl::Console::WriteLine(e);
        v6 = false;
    }
    return v6 ? kpl::Ruvo::AddressFamily::InterNetworkV6 : kpl::Ruvo::AddressFamily::InterNetwork;
}

void TavClientController::Init(engine::Component* mono) {
    try {
        m_mono = mono;
        if (m_tav && !m_logic) {
            m_logic = std::make_unique<kpl::Ruvo::RuvoLogic>(m_tav.get());
            m_logic->onAckCallback() += kpl::Bind(this, &TavClientController::onLogicAckCallback);
            m_logic->onCommandCallback() += kpl::Bind(this, &TavClientController::onLogicCommandCallback);
        }
    } catch (const std::exception& e) {
        raise_error(e);
    }
}

void TavClientController::Term() {
    try {
        if (!m_tav) return;
        Stop();
        m_tav->DeleteAllEvents();
        m_tavConnector->CancelAsync();
        if (m_logic) {
            m_logic->ClearAllParameters();
            m_logic->ClearAllMessages();
            m_logic->onAckCallback() -= kpl::Bind(this, &TavClientController::onLogicAckCallback);
            m_logic->onCommandCallback() -= kpl::Bind(this, &TavClientController::onLogicCommandCallback);
            m_logic->set_tav(nullptr);
        }
        m_logic.reset();
        m_sceneGraph.reset();
        m_tav.reset();
    } catch (const std::exception& e) {
        raise_error(e);
    }
}

void TavClientController::reset_fields() {
    m_maxFramesPerUpdate = 5;
    m_connectionName = "Connection Name";
    m_hostAddress.clear();
    m_userName.clear();
    m_userPassword.clear();
    m_localAddress.clear();
    m_remoteAddress.clear();
    m_licenseID.clear();
    m_serverSerial.clear();
    m_serverVersion.clear();
    m_serverTimeStamp.clear();
    m_serverDbMd5.clear();
    m_clientDbMd5.clear();
    m_clientPriority = kpl::EPriorityLevel::Level_UnKnown;
    m_downloading = false;
    m_projectRefetched = false;
    m_projectFailed = false;
    m_clientWorkingDirectory.clear();
    m_currentAddress.clear();
}

void TavClientController::Stop() {
    try {
        if (!m_tav) return;
        m_tav->Stop();
        m_tavConnector->CancelAsync();
        if (m_sceneGraph) m_sceneGraph->Destroy();
        reset_fields();
    } catch (const std::exception& e) {
        raise_error(e);
    }
}

void TavClientController::Pause(bool bPause) {
    try {
        if (!m_tav) return;
        if (bPause) {
            m_tav->Pause();
        } else {
            m_tav->DeleteUnusefulEvents();
            m_tav->Resume();
        }
    } catch (const std::exception& e) {
        raise_error(e);
    }
}

void TavClientController::GetDravioServerData(const std::string& strServerSerial) {
    try {
        if (strServerSerial.empty()) return;
        kpl::Console::WriteLine("GetDravioServerData " + BoundLogText(strServerSerial));
        m_tavConnector->QueryCloudTavInfoAsync(strServerSerial);
    } catch (const std::exception& e) {
        raise_error(e);
    }
}

bool TavClientController::lookup_fits_login() const {
    const auto login = Setting::LoadLogin(m_connectionName);
    return !login || kpl::kplAccounts::KeepsLookupAnswer(login->HOST(), login->USER(), m_hostAddress, m_userName);
}

void TavClientController::start_race() {
    m_tavConnector->QueryTavConnectionAddressAsync(m_userName, m_userPassword, m_racePort, m_addressess,
                                                   m_addressFamily, m_licenseID);
}

void TavClientController::Start(const std::string& strHost, std::uint16_t usPort, const std::string& strUserName,
                                const std::string& strPassword, const std::string& strName) {
    try {
        if (!m_tav) return;
        Stop();
        // Every logic text this client sends names it as its source.
        m_logicName = strUserName + std::string(kpl::Ruvo::RuvoLogicProtocol::SourceSuffix);
        kpl::Ruvo::RuvoLogicProtocol::set_name(m_logicName);
        m_clientWorkingDirectory = platform::UserDataDir().string();
        m_connectionName = strName;
        m_hostAddress = strHost;
        m_userName = strUserName;
        m_userPassword = strPassword;

        const auto resolve = lookup_fits_login() ? Setting::LoadLoginResolve(strName) : std::nullopt;
        m_addressess.clear();
        if (!m_hostAddress.empty()) m_addressess.push_back(m_hostAddress);
        auto append = [this](const std::string& a) {
            if (!a.empty() && std::find(m_addressess.begin(), m_addressess.end(), a) == m_addressess.end())
                m_addressess.push_back(a);
        };
        if (resolve) {
            kpl::Console::WriteLine("Login resolve found");
            if (const auto data = kpl::kplJson::Parse(resolve->DATA())) {
                auto text = [&](const char* key) -> std::optional<std::string> {
                    const kpl::JsonValue* v = data->find(key);
                    if (!v) return std::nullopt;
                    return v->TextForm().value_or(std::string());
                };
                if (auto v = text("license")) m_licenseID = *v;
                if (auto v = text("localip")) {
                    m_localAddress = *v;
                    append(m_localAddress);
                }
                if (auto v = text("remoteip")) {
                    m_remoteAddress = *v;
                    append(m_remoteAddress);
                }
                if (auto v = text("serial")) m_serverSerial = *v;
            }
        }
        m_addressFamily = probe_address_family();

        std::string list = "\nAddresses:";
        for (const auto& a : m_addressess) list += "\n" + BoundLogText(a);
        list += "\n";
        kpl::Console::WriteLine(list);

        if (m_addressess.size() == 1) {
            kpl::Console::WriteLine("One Address only");
            m_currentAddress = m_hostAddress;
            m_tav->Start(m_hostAddress, usPort, m_userName, m_userPassword, m_addressFamily);
        } else if (!m_autoResolveIp) {
            kpl::Console::WriteLine("Specified Address only");
            m_currentAddress = m_hostAddress;
            m_tav->Start(m_hostAddress, usPort, m_userName, m_userPassword, m_addressFamily);
        } else if (m_licenseID.empty() && m_serverSerial.empty()) {
            // Without a stored serial a lookup has no key: connect to the host directly.
            kpl::Console::WriteLine("No license id and no serial: connecting to " + BoundLogText(m_hostAddress));
            m_currentAddress = m_hostAddress;
            m_tav->Start(m_hostAddress, usPort, m_userName, m_userPassword, m_addressFamily);
        } else if (m_licenseID.empty()) {
            kpl::Console::WriteLine("No license id");
            GetDravioServerData(m_serverSerial);
        } else {
            kpl::Console::WriteLine("Start with license id " + BoundLogText(m_licenseID));
            GetDravioServerData(m_licenseID);
            start_race();
        }
    } catch (const std::exception& e) {
        raise_error(e);
    }
}

std::uint16_t TavClientController::FramesPerUpdate(int targetFrameRate) {
    if (targetFrameRate < 1) return 0;
    return static_cast<std::uint16_t>(static_cast<double>(targetFrameRate) / 60.0 * 5.0);
}

std::size_t TavClientController::BacklogEvents(int targetFrameRate, std::uint16_t maxPerFrame) {
    const std::size_t framesPerSecond = targetFrameRate >= 1 ? static_cast<std::size_t>(targetFrameRate) : 60;
    return std::max<std::size_t>(1, maxPerFrame) * framesPerSecond;
}

std::size_t TavClientController::PumpEvents(const std::function<ITavEventPtr()>& next,
                                            const std::function<void(const ITavEvent&)>& handle,
                                            std::uint16_t maxPerFrame, const CatchUp* catchUp) {
    const std::size_t limit = std::max<std::size_t>(1, maxPerFrame);
    const auto start = catchUp && catchUp->clock ? catchUp->clock->Now() : std::chrono::steady_clock::time_point{};
    auto inBudget = [&] { return catchUp && catchUp->clock && catchUp->clock->Now() - start < catchUp->budget; };
    std::size_t count = 0;
    while (count < limit || inBudget()) {
        ITavEventPtr e = next();
        if (!e) break;
        handle(*e);
        ++count;
    }
    return count;
}

void TavClientController::Update(int targetFrameRate, float deltaTime) {
    try {
        if (!m_tav) return;
        m_maxFramesPerUpdate = FramesPerUpdate(targetFrameRate);
        if (!m_catchingUp && m_tav->eventCount() > BacklogEvents(targetFrameRate, m_maxFramesPerUpdate))
            m_catchingUp = true;
        const CatchUp catchUp{m_clock, kCatchUpBudget};
        PumpEvents([this] { return m_tav ? m_tav->DequeueEvent() : nullptr; },
                   [this](const ITavEvent& e) { handle_event(e); }, m_maxFramesPerUpdate,
                   m_catchingUp ? &catchUp : nullptr);
        if (m_catchingUp && (!m_tav || m_tav->eventCount() == 0)) m_catchingUp = false;

        if (auto answer = m_tavConnector->DequeueCloudEvent()) onCloudTavInfo(*answer);

        if (auto result = m_tavConnector->DequeueTavConnectionEvent()) {
            if (*result != TcpClientTavConnector::kNoAddress) {
                onBestTavAddressInfo(*result);
                m_smReconnectionEvent.set_enable(false);
            } else {
                m_smReconnectionEvent.set_enable(true);
                m_smReconnectionEvent.set_expirationTime(kRetrySeconds);
            }
            m_smReconnectionEvent.Reset();
        }

        if (m_smReconnectionEvent.enable()) {
            m_smReconnectionEvent.AddTime(deltaTime);
            if (m_smReconnectionEvent.isExpired()) {
                m_smReconnectionEvent.set_enable(false);
                m_smReconnectionEvent.Reset();
                if (m_licenseID.empty()) {
                    kpl::Console::WriteLine("No license id");
                    if (!m_serverSerial.empty()) GetDravioServerData(m_serverSerial);
                } else {
                    kpl::Console::WriteLine("Start with license id " + BoundLogText(m_licenseID));
                    start_race();
                }
            }
        }
    } catch (const std::exception& e) {
        raise_error(e);
    }
}

void TavClientController::end_cut_download() {
    if (!m_downloading) return;
    m_downloading = false;
    // A server that cuts every download would say it at every attempt: bounded.
    kpl::BoundedLog::Shared().WriteRepeated("a download cut", std::string("Download failed: ") + TextDownloadCut);
    on_download_failed(TextDownloadCut);
}

void TavClientController::handle_event(const ITavEvent& e) {
    switch (e.eType()) {
    case tav_event::EType::Completed:
        if (const auto* c = e.eventCompleted()) {
            end_cut_download();
            on_connection_result(c->eState(), c->data());
        }
        break;
    case tav_event::EType::Error:
        if (const auto* err = e.eventError()) {
            raise_error(m_tav->state(), tcp_client::InfoText(err->data()));
            end_cut_download();
        }
        break;
    case tav_event::EType::Reconnect:
        end_cut_download();
        onTryOtherAddress();
        break;
    case tav_event::EType::Frame:
        if (const auto* f = e.eventFrame()) process_frame(f->frame());
        break;
    case tav_event::EType::DownloadConfiguration:
        if (const auto* d = e.eventDownloadConfiguration()) process_download_db(d->downloadData());
        break;
    default: break;
    }
}

void TavClientController::on_connection_result(EState eState, const tcp_client::Info& info) {
    try {
        if (eState == EState::Opened) {
            // A new login starts with no download: one cut with the old connection
            // never ends, and must not keep the next digest answer from downloading.
            m_downloading = false;
            m_onInfoCallback(*this, m_tav->state(), "Connection OK");
            query_init_data();
        } else if (eState == EState::MaxClientsReached || eState == EState::AuthenticationFailed) {
            raise_error(eState, tcp_client::InfoText(info));
        } else {
            raise_error(eState, tcp_client::InfoText(info));
            onTryOtherAddress();
        }
    } catch (const std::exception& e) {
        raise_error(e);
    }
}

void TavClientController::onTryOtherAddress() {
    try {
        if (!m_autoResolveIp) return;
        // Asked at every failed attempt: bounded as one failure while a server cannot be
        // reached.
        const std::string addresses = BoundLogText(m_localAddress) + " " + BoundLogText(m_remoteAddress);
        if (m_localAddress.empty() || m_remoteAddress.empty()) {
            kpl::BoundedLog::Shared().WriteRepeated("no other addresses", "No addresses available: " + addresses);
            return;
        }
        kpl::BoundedLog::Shared().WriteRepeated("the other addresses", "The other addresses: " + addresses);
        m_addressFamily = probe_address_family();
        start_race();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void TavClientController::onBestTavAddressInfo(const std::string& data) {
    try {
        kpl::Console::WriteLine("[onBestTavaddressInfo][" + BoundLogText(data) + "]");
        if (m_tav->isReady()) return;
        kpl::Console::WriteLine("Try to reach " + BoundLogText(data));
        m_tav->Stop();
        m_currentAddress = data;
        m_tav->Start(data, kRacePort, m_userName, m_userPassword, m_addressFamily);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void TavClientController::onCloudTavInfo(const TcpClientTavConnector::ICloudTavInfo& data) {
    try {
        TcpClientTavConnector::CloudTavInfo copy(data);
        kpl::Console::WriteLine("[onCloudTavInfo][" + BoundLogText(copy.ToString()) + "]");
        if (const auto error = data.error()) {
            raise_error(m_tav->state(), *error);
            return;
        }
        m_addressess.clear();
        if (!data.localIP().empty()) m_addressess.push_back(data.localIP());
        if (!data.remoteIP().empty()) m_addressess.push_back(data.remoteIP());
        if (!m_hostAddress.empty()) m_addressess.push_back(m_hostAddress);
        onDravioServerData(data.licenseID(), data.localIP(), data.remoteIP());
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void TavClientController::onDravioServerData(const std::string& strLicenseId, const std::string& strLocalAddress,
                                             const std::string& strRemoteAddress) {
    try {
        kpl::Console::WriteLine("[onDravioServerData][" + BoundLogText(strLicenseId) + "," +
                                BoundLogText(strLocalAddress) + "," + BoundLogText(strRemoteAddress) + "]");
        m_remoteAddress = strRemoteAddress;
        m_licenseID = strLicenseId;
        m_localAddress = strLocalAddress;
        if (const auto stored = Setting::LoadLoginResolve(m_connectionName)) {
            if (const auto data = kpl::kplJson::Parse(stored->DATA())) {
                // A stored licence identifier wins only when it names one.
                if (const kpl::JsonValue* v = data->find("license")) {
                    const std::string lic = v->TextForm().value_or(std::string());
                    if (!lic.empty()) m_licenseID = lic;
                }
            }
        }
        kpl::JsonWriter w;
        w.BeginObject()
            .Member("serial", m_serverSerial)
            .Member("license", m_licenseID)
            .Member("localip", m_localAddress)
            .Member("remoteip", m_remoteAddress)
            .EndObject();
        Setting::LoginResolve record;
        record.set_NAME(m_connectionName);
        record.set_DATA(w.str());
        // The answer goes on serving this session; stored, it would follow a login
        // edited to another host or user since the start.
        if (lookup_fits_login()) {
            Setting::SaveLoginResolve(record);
            m_onDravioComCallback(*this, record);
        } else {
            kpl::Console::WriteLine("The saved connection " + BoundLogText(m_connectionName) +
                                    " now names another host or user: the lookup answer is not stored for it");
        }
        if (!m_tav->isReady()) onTryOtherAddress();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

namespace {

bool SameDigest(const std::string& a, const std::string& b) { return platform::EqualsOrdinalIgnoreCase(a, b); }

std::optional<std::uint32_t> ParseU32(const std::string& text) {
    std::uint32_t v = 0;
    const auto* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v);
    if (text.empty() || r.ec != std::errc() || r.ptr != end) return std::nullopt;
    return v;
}

} // namespace

std::string TavClientController::localDb() const {
    const std::optional<std::filesystem::path> file = kpl::Ruvo::ProjectDatabaseFiles::DatabaseFile(m_serverSerial);
    return file ? file->string() : std::string();
}

void TavClientController::query_init_data() {
    if (!m_tav->isReady()) return;
    m_tav->QueryServerSerial();
    m_tav->QueryServerName();
    m_tav->QueryServerVersion();
    m_tav->QueryServerLicenseID();
    m_tav->QueryClientLevel();
    m_tav->QueryServerTimeStamp();
    m_tav->QueryDbMd5();
}

void TavClientController::process_frame(const kpl::Ruvo::IFramePtr& iFrame) {
    try {
        if (!iFrame) return;
        using kpl::ETavCommand;
        const auto id = static_cast<ETavCommand>(iFrame->parameterID());
        const bool response = iFrame->scope() == kpl::EProtocolDataFrameScope::Response;
        switch (id) {
        case ETavCommand::CmdSystemReload: m_tav->QueryDbMd5(); return;
        case ETavCommand::CmdQueryDbMd5:
            if (response) on_server_digest(iFrame->GetAsString());
            return;
        case ETavCommand::CmdQueryClientLevel:
            if (response) m_clientPriority = static_cast<kpl::EPriorityLevel>(iFrame->GetAsUChar());
            return;
        case ETavCommand::CmdQueryServerSerial: {
            if (!response) return;
            const std::string serial = iFrame->GetAsString();
            if (!platform::IsSafeFileNameComponent(serial)) {
                refuse_serial(serial);
                return;
            }
            if (serial != m_serverSerial) {
                m_serverSerial = serial;
                onSerialServerChanged();
            }
            return;
        }
        case ETavCommand::CmdQueryParameterReady: onParameterReady(iFrame->GetAsString()); return;
        case ETavCommand::CmdQueryServerTimeStamp:
            if (response) m_serverTimeStamp = iFrame->GetAsString();
            return;
        case ETavCommand::CmdQueryServerVersion:
            if (response) m_serverVersion = iFrame->GetAsString();
            return;
        case ETavCommand::CmdQueryServerLicenseID:
            if (response) m_licenseID = iFrame->GetAsString();
            return;
        case ETavCommand::CmdQueryServerName:
            if (response) m_serverName = iFrame->GetAsString();
            return;
        default: break;
        }
        tell_unreadable(*iFrame);
        if (m_logic) m_logic->Parse(*iFrame);
        onFrameCallback(*iFrame);
    } catch (const std::exception& e) {
        raise_error(e);
    }
}

void TavClientController::tell_unreadable(const kpl::Ruvo::IFrame& iFrame) {
    const auto type = static_cast<std::uint8_t>(iFrame.typeValue());
    // The reader has taken such a frame whole (its length came in its header), so the
    // stream stays in step; only no one can read its value.
    if (type > static_cast<std::uint8_t>(kpl::EValue::BinaryData)) {
        kpl::BoundedLog::Shared().WriteLine("a frame of no known type",
                                            "The server sent parameter " + std::to_string(iFrame.parameterID()) +
                                                " a frame of type " + std::to_string(type) +
                                                ", which no version of the protocol defines: no one reads it");
        return;
    }
    // A value of a big type always has its bytes (a text at least its closing zero).
    if (!iFrame.isSmall() && iFrame.bufferSize() <= kpl::Ruvo::Frame::_S_HEADER_SIZE)
        kpl::BoundedLog::Shared().WriteLine("a big frame without payload",
                                            "The server sent parameter " + std::to_string(iFrame.parameterID()) +
                                                " a " + kpl::ToString(iFrame.typeValue()) +
                                                " of length 0, which carries no value");
}

void TavClientController::onFrameCallback(const kpl::Ruvo::IFrame& iFrame) {
    auto* s = scene();
    if (!s) return;
    const auto* list = s->components.find(std::to_string(iFrame.parameterID()));
    if (!list) return;
    try {
        for (auto* node : *list)
            if (node) node->SetValue(iFrame);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(kpl::Console::ExceptionText(e) + "\n" + iFrame.Dump(32)); // both escaped
    }
}

// The digest is asked for at login, again when a download is wanted before the first
// answer came, and by the download itself; while a download runs the session hands every
// digest answer to the download, which reports it. Both ways end here, so what an answer
// does never depends on whether it arrived before or after the download began.
void TavClientController::on_server_digest(const std::string& md5) {
    if (!SameDigest(md5, m_serverDbMd5)) {
        m_serverDbMd5 = md5;
        // Another project on the server: one that failed before may be whole now.
        m_projectRefetched = false;
        m_projectFailed = false;
        // a running download ends with its own verdict against the new digest; the answers
        // after it decide again
        if (!m_downloading) onServerDbMd5Changed();
    } else if (m_downloading) {
        // The project is being replaced: no reconnection of the scene that goes; the end
        // of the download brings the new scene.
    } else if (m_syncDb && !m_projectFailed && !m_serverDbMd5.empty() && !SameDigest(m_clientDbMd5, m_serverDbMd5)) {
        // The database held is not the server's (an earlier download failed): decide
        // again instead of going on without the project. A project that failed even as a
        // fresh copy waits for the server's next one.
        onServerDbMd5Changed();
    } else {
        m_onReconnectCallback(*this);
    }
}

void TavClientController::onSerialServerChanged() {
    // Connected already: the lookup only refreshes the stored addresses of this server, so
    // without a cloud to ask there is nothing to report as an error.
    if (TcpClientTavConnector::cloudEndpoint().empty())
        kpl::Console::WriteLine("No cloud endpoint is set: the addresses of server " + BoundLogText(m_serverSerial) +
                                " are not looked up");
    else
        GetDravioServerData(m_serverSerial);
    const auto row = Setting::LoadLocalDbMd5(m_serverSerial);
    if (!row) {
        if (!m_syncDb) return;
        if (m_serverDbMd5.empty()) {
            // The first login to this server: nothing is stored yet, and the download
            // waits for the server's digest, asked for again here.
            kpl::Console::WriteLine("No stored project of server " + BoundLogText(m_serverSerial) +
                                    " yet: it is downloaded once the server's digest arrives");
            m_tav->QueryDbMd5();
            raise_error(m_tav->state(), TextNoServerDigest);
            return;
        }
        query_download_db();
    } else if (!SameDigest(row->MD5(), m_clientDbMd5)) {
        m_clientDbMd5 = row->MD5();
    }
}

bool TavClientController::db_exists() const {
    std::error_code ec;
    return std::filesystem::is_regular_file(localDb(), ec);
}

void TavClientController::onServerDbMd5Changed() {
    const auto row = Setting::LoadLocalDbMd5(m_serverSerial);
    if (!row) {
        if (m_syncDb) query_download_db();
        return;
    }
    if (!SameDigest(row->MD5(), m_clientDbMd5)) m_clientDbMd5 = row->MD5();
    if (SameDigest(row->MD5(), m_serverDbMd5)) {
        // The recorded digest vouches only for the file it was recorded with: a file
        // replaced since (another project copied over it) is downloaded again.
        using Files = kpl::Ruvo::ProjectDatabaseFiles;
        const Files::EStored stored = Files::CheckStored(m_serverSerial, row->MD5());
        if (stored == Files::EStored::Same) {
            if (m_syncDb) onSceneReady();
        } else {
            if (stored == Files::EStored::Changed)
                kpl::Console::WriteLine("The stored project of server " + BoundLogText(m_serverSerial) +
                                        " was changed since it was downloaded: it is downloaded again");
            m_clientDbMd5.clear();
            if (m_syncDb) query_download_db();
        }
    } else if (m_syncDb) {
        query_download_db();
    }
}

void TavClientController::query_download_db() {
    if (m_serverDbMd5.empty()) {
        m_tav->QueryDbMd5();
        throw kpl::kplException(kpl::EError::Failed, TextNoServerDigest);
    }
    if (m_serverSerial.empty()) {
        // The digest came before the serial: the serial's answer asks for the download.
        kpl::Console::WriteLine("The project is downloaded once the server's serial arrives");
        return;
    }
    const std::optional<std::filesystem::path> tmp = platform::IsSafeFileNameComponent(m_serverSerial)
                                                         ? kpl::Ruvo::ProjectDatabaseFiles::TempFile(m_serverSerial)
                                                         : std::nullopt;
    if (!tmp) {
        refuse_serial(m_serverSerial);
        return;
    }
    std::error_code ec;
    std::filesystem::remove(*tmp, ec);
    m_downloading = true;
    m_tav->QueryDownloadConfiguration(tmp->string(), m_clientDbMd5);
}

void TavClientController::process_download_db(const kpl::Ruvo::TcpClientTav::IDownloadConfiguration& iDonwload) {
    try {
        if (!iDonwload.isEnd()) {
            if (iDonwload.errorInfo() == kpl::Ruvo::tcp_client_tav::DownloadConfiguration::TextServerMd5())
                on_server_digest(iDonwload.serverMd5File());
            m_onSceneLoadingCallback(*this, iDonwload);
            return;
        }
        m_downloading = false;
        if (iDonwload.error() != kpl::EError::NoError) {
            on_download_failed(iDonwload.errorInfo());
            return;
        }
        if (SameDigest(m_clientDbMd5, m_serverDbMd5)) {
            // The project held is the server's already: the download is not needed.
            kpl::Ruvo::ProjectDatabaseFiles::DiscardDownload(iDonwload, m_serverSerial);
            return;
        }
        if (!platform::IsSafeFileNameComponent(m_serverSerial))
            throw kpl::kplException(kpl::EError::Failed, TextSerialNoFileName);
        // The verified download, flushed, takes the stored file's place in one rename:
        // until then the old project stays whole. Its digest is recorded only after.
        if (!kpl::Ruvo::ProjectDatabaseFiles::ReplaceDatabase(iDonwload, m_serverSerial)) {
            on_download_failed("The downloaded database could not be stored");
            return;
        }
        Setting::LocalDbMb5 row;
        row.set_SERVER(m_serverSerial);
        row.set_MD5(iDonwload.clientMd5File());
        Setting::SaveLocalDbMd5(row);
        m_clientDbMd5 = m_serverDbMd5;
        onDbChanged();
    } catch (const std::exception& e) {
        raise_error(e);
    }
}

bool TavClientController::parse_scene() {
    const auto result = m_sceneGraph->ParseFromDb(localDb(), m_userName, m_serverVersion);
    if (result) return true;
    on_project_failed(result.error);
    return false;
}

void TavClientController::on_project_failed(const std::string& why) {
    // The stored digest vouches for a file that cannot be used: without it the next
    // decision downloads the project (the file itself stays until a download replaces it).
    if (!m_serverSerial.empty()) Setting::DeleteLocalDbMd5(m_serverSerial);
    m_clientDbMd5.clear();
    if (m_syncDb && !m_projectRefetched && !m_serverDbMd5.empty()) {
        m_projectRefetched = true;
        kpl::Console::WriteLine("The stored project of server " + BoundLogText(m_serverSerial) + " cannot be used (" +
                                BoundLogText(why) + "): it is downloaded again");
        query_download_db();
        return;
    }
    m_projectFailed = true;
    kpl::Console::WriteLine("The project of server " + BoundLogText(m_serverSerial) +
                            " cannot be used: " + BoundLogText(why));
    raise_error(m_tav->state(), why);
    try {
        m_onProjectFailedCallback(*this, why);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void TavClientController::on_download_failed(const std::string& why) {
    raise_error(m_tav->state(), why);
    try {
        m_onDownloadFailedCallback(*this, why);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void TavClientController::refuse_serial(const std::string& serial) {
    kpl::Console::WriteLine("The server's serial " + BoundLogText(serial) +
                            " is no valid file name: its project cannot be kept and the session ends");
    m_downloading = false;
    // Stopped before it is said: a handler may log in again.
    m_tav->Stop();
    on_download_failed(TextSerialNoFileName);
}

void TavClientController::onDbChanged() {
    // A fresh copy that fails is not downloaded once more.
    m_projectRefetched = true;
    if (!parse_scene()) return;
    m_onSceneReadyCallback(*this);
}

void TavClientController::register_logic_references() {
    auto* s = scene();
    if (!s || !m_logic) return;
    auto add = [this](const kpl::Ruvo::SceneGraph::Base* node) {
        if (!node) return;
        if (const auto ref = ParseU32(node->reference)) m_logic->AddReference(*ref);
    };
    for (const auto& entry : s->logicComponents)
        for (const auto* node : entry.second) add(node);
    for (const auto& entry : s->weekTimers) add(entry.second);
    add(s->shell);
}

void TavClientController::onSceneReady() {
    if (!parse_scene()) return;
    register_logic_references();
    m_onSceneReadyCallback(*this);
}

void TavClientController::onParameterReady(const std::string& data) {
    const kpl::JsonObjectPtr notice = kpl::kplJson::Parse(data);
    if (!notice) return; // no JSON object: not a notice
    const kpl::JsonValue* ready = notice->find("ready");
    const kpl::JsonValue* id = notice->find("id");
    if (!ready || !id) return;
    std::int32_t isReady = 0;
    if (!kpl::Ruvo::RuvoLogicParser::TryGetInt32(*ready, isReady))
        throw kpl::kplException(kpl::EError::InvalidArgument, "Parameter ready: \"ready\" is no number in " + data);
    if (isReady != 1) return;
    std::uint32_t parameterID = 0;
    if (!kpl::Ruvo::RuvoLogicParser::TryGetUInt32(*id, parameterID))
        throw kpl::kplException(kpl::EError::InvalidArgument, "Parameter ready: \"id\" is no number in " + data);
    if (parameterID != 0) m_tav->QueryParameterValue(parameterID);
}

namespace {

void LogLogicFailure(const char* handler, const std::exception& e) {
    if (const auto* k = dynamic_cast<const kpl::kplException*>(&e); k && k->errorNumber() == kpl::EError::NoError)
        return;
    kpl::Console::WriteLine(handler);
    kpl::Console::WriteLine(e);
}

std::string ArgumentText(const kpl::JsonObjectPtr& args, const char* key) {
    if (!args) return {};
    const kpl::JsonValue* v = args->find(key);
    return v ? v->TextForm().value_or(std::string()) : std::string();
}

} // namespace

void TavClientController::logic_message_to_nodes(const std::string& pid, kpl::Ruvo::IRuvoLogicParser* sender,
                                                 const kpl::Ruvo::IRuvoLogicFramePtr& source,
                                                 const std::string& senderCommand, std::uint32_t parameterID,
                                                 std::int32_t mid, const std::string& strCommandType,
                                                 const kpl::JsonObjectPtr& jsonArgs) {
    auto* s = scene();
    if (!s) return;
    const auto* list = s->components.find(pid);
    if (!list) return;
    const auto nodes = *list; // a node's callback may change the scene's tables
    for (auto* node : nodes)
        if (node) node->SetValue(sender, source, senderCommand, parameterID, mid, strCommandType, jsonArgs);
}

void TavClientController::onLogicAckCallback(kpl::Ruvo::IRuvoLogicParser* sender,
                                             const kpl::Ruvo::IRuvoLogicFramePtr& source, std::uint32_t parameterID,
                                             std::int32_t) {
    try {
        auto* s = scene();
        if (!s || !source) return;
        const std::string key = std::to_string(parameterID);
        if (s->logicComponents.find(key)) return; // its state comes with the return
        if (!s->weekTimers.find(key)) return;
        // The acknowledged message, read back: what the server took for this timer.
        std::string messageSender;
        std::int32_t mid = 0;
        std::string command;
        kpl::JsonObjectPtr args;
        kpl::Ruvo::RuvoLogicParser::Parse(source->rawCommand(), messageSender, mid, command, args);
        if (command == kpl::Ruvo::RuvoLogic::CmdTimerGetAll) return;
        logic_message_to_nodes(ArgumentText(args, "pid"), sender, source, messageSender, parameterID, mid, command,
                               args);
    } catch (const std::exception& e) {
        LogLogicFailure("onLogicAckCallback", e);
    }
}

void TavClientController::onLogicCommandCallback(kpl::Ruvo::IRuvoLogicParser* sender,
                                                 const kpl::Ruvo::IRuvoLogicFramePtr& source,
                                                 const std::string& senderCommand, std::uint32_t parameterID,
                                                 std::int32_t mid, const std::string& strCommandType,
                                                 const kpl::JsonObjectPtr& jsonArgs) {
    try {
        auto* s = scene();
        if (!s) return;
        const std::string key = std::to_string(parameterID);
        if (const auto* list = s->logicComponents.find(key)) {
            const auto nodes = *list;
            for (auto* node : nodes)
                if (node) node->SetValue(sender, source, senderCommand, parameterID, mid, strCommandType, jsonArgs);
            return;
        }
        if (!s->weekTimers.find(key)) {
            kpl::Console::WriteLine("Unknown Command " + key + " " + EscapeLogText(strCommandType) + " " +
                                    EscapeLogText(kpl::Ruvo::RuvoLogicParser::ArgsText(jsonArgs)));
            return;
        }
        if (strCommandType == kpl::Ruvo::RuvoLogic::CmdTimerGetAll) return;
        logic_message_to_nodes(ArgumentText(jsonArgs, "pid"), sender, source, senderCommand, parameterID, mid,
                               strCommandType, jsonArgs);
    } catch (const std::exception& e) {
        LogLogicFailure("onLogicCommandCallback", e);
    }
}

void TavClientController::QueryLogicParameter(kpl::Ruvo::SceneGraph::Base* oNode) {
    try {
        kpl::Ruvo::TavClient::QueryLogicParameter(m_logic.get(), oNode);
    } catch (const std::exception& e) {
        raise_error(e);
    }
}

void TavClientController::DispatchNodeValue(kpl::Ruvo::SceneGraph::Base* oNode) {
    try {
        kpl::Ruvo::TavClient::DispatchNodeValue(m_tav.get(), m_logic.get(), oNode);
    } catch (const std::exception& e) {
        raise_error(e);
    }
}

void TavClientController::DispatchTimer(kpl::Ruvo::SceneWeekTimer* oTimer) {
    try {
        kpl::Ruvo::TavClient::DispatchTimer(m_logic.get(), oTimer);
    } catch (const std::exception& e) {
        raise_error(e);
    }
}

void TavClientController::QueryAllParametersValue() {
    try {
        if (!isReady()) throw kpl::kplException(kpl::EError::Failed, "System is not ready");
        auto* s = scene();
        if (!s) return;
        for (const auto uid : s->GetComponentsUIDs()) m_tav->QueryParameterValue(uid);
        for (const auto& entry : s->logicComponents)
            for (auto* node : entry.second) kpl::Ruvo::TavClient::QueryLogicParameter(m_logic.get(), node);
        for (const auto& entry : s->weekTimers) kpl::Ruvo::TavClient::QueryLogicParameter(m_logic.get(), entry.second);
    } catch (const std::exception& e) {
        raise_error(e);
    }
}

void TavClientController::QueryParametesValue(const std::vector<std::string>& aUid) {
    try {
        if (!isReady()) throw kpl::kplException(kpl::EError::Failed, "System is not ready");
        auto* s = scene();
        for (const auto& uid : aUid) {
            if (s) {
                if (const auto* list = s->logicComponents.find(uid)) {
                    for (auto* node : *list) kpl::Ruvo::TavClient::QueryLogicParameter(m_logic.get(), node);
                    continue;
                }
                if (auto* const* timer = s->weekTimers.find(uid)) {
                    kpl::Ruvo::TavClient::QueryLogicParameter(m_logic.get(), *timer);
                    continue;
                }
            }
            if (const auto id = kpl::Ruvo::TavClient::ParameterID(uid)) m_tav->QueryParameterValue(*id);
        }
    } catch (const std::exception& e) {
        raise_error(e);
    }
}

} // namespace kpl::Stage
