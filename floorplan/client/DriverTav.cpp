#include "floorplan/client/DriverTav.h"

#include "core/Console.h"
#include "core/kplJson.h"
#include "core/storage/Setting.h"
#include "floorplan/client/kplRuvoSettings.h"
#include "platform/LogText.h"
#include "platform/Paths.h"
#include "platform/StringCompare.h"
#include "protocol/EProtocolDataFrameScope.h"
#include "protocol/ETavCommand.h"
#include "protocol/ProjectDatabaseFiles.h"
#include "protocol/TavEvent.h"
#include "protocol/TcpClientTav.h"
#include "protocol/logic/RuvoLogicProtocol.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <filesystem>

namespace kpl::Ruvo {

namespace {

using Setting = kpl::Storage::Data::Setting;
using platform::BoundLogText;

// The real session: the two-socket server client.
class TcpClientTavSession final : public IDriverTavSession {
public:
    TcpClientTavSession(bool useQueueEvents, bool useRelations) : m_tav(useQueueEvents, useRelations) {}

    ITavCommands& commands() override { return m_tav; }
    void Start(const std::string& strHost, std::uint16_t usPort, const std::string& strUserName,
               const std::string& strPassword, AddressFamily family) override {
        m_tav.Start(strHost, usPort, strUserName, strPassword, family);
    }
    void Stop() override { m_tav.Stop(); }
    void Pause() override { m_tav.Pause(); }
    void Resume() override { m_tav.Resume(); }
    ITavEventPtr DequeueEvent() override { return m_tav.DequeueEvent(); }
    void DeleteAllEvents() override { m_tav.DeleteAllEvents(); }
    bool isReady() const override { return m_tav.isReady(); }
    tcp_client::EState commandState() const override { return m_tav.commandClient().state(); }
    tcp_client::EState monitorState() const override { return m_tav.monitorClient().state(); }
    std::string commandHost() const override { return m_tav.commandClient().host(); }
    std::uint16_t commandPort() const override { return m_tav.commandClient().port(); }
    std::string commandUser() const override { return m_tav.commandClient().user(); }
    std::string commandPassword() const override { return m_tav.commandClient().password(); }
    std::string commandRemoteAddress() const override { return m_tav.commandClient().remoteAddress(); }
    std::uint16_t commandRemotePort() const override { return m_tav.commandClient().remotePort(); }

private:
    TcpClientTav m_tav;
};

bool SameDigest(const std::string& a, const std::string& b) { return platform::EqualsOrdinalIgnoreCase(a, b); }

// A JSON value read as an unsigned 32-bit number through its text form.
std::optional<std::uint32_t> ReadU32(const JsonValue& v) {
    const auto text = v.TextForm();
    if (!text || text->empty()) return std::nullopt;
    std::uint32_t n = 0;
    const char* end = text->data() + text->size();
    const auto r = std::from_chars(text->data(), end, n);
    if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
    return n;
}

bool FileExists(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

} // namespace

DriverTav::DriverTav(bool useQueueEvents, bool useRelations)
    : DriverTav(std::make_unique<TcpClientTavSession>(useQueueEvents, useRelations)) {}

DriverTav::DriverTav(std::unique_ptr<IDriverTavSession> session)
    : m_session(std::move(session)), m_logic(std::make_unique<RuvoLogicController>(&m_session->commands())) {
    try {
        m_urlResolveIP = kplRuvoSettings::ResolveEndpoint();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

DriverTav::~DriverTav() {
    try {
        m_session->Stop();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void DriverTav::set_connectionName(const std::string& name) {
    if (name == m_strConnectionName) return;
    m_strConnectionName = name;
    m_bNextIsARefresh = false;
}

void DriverTav::Start(const std::string& strHost, std::uint16_t usPort, const std::string& strUserName,
                      const std::string& strPassword) {
    try {
        RuvoLogicProtocol::set_name(strUserName + "@tavremote");
        Stop();
        m_strClientWorkingDirectory = platform::UserDataDir().string();
        m_strClientDbMd5 = kNoDigest;
        m_session->Start(strHost, usPort, strUserName, strPassword, AddressFamily::InterNetwork);
        m_onStartCallback(*this);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void DriverTav::Stop() {
    try {
        m_session->Stop();
        m_onStopCallback(*this);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void DriverTav::Pause() {
    try {
        m_session->Pause();
        m_onPauseCallback(*this);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void DriverTav::Resume() {
    try {
        // Nothing from before the pause is delivered after it.
        m_session->DeleteAllEvents();
        m_session->Resume();
        m_onResumeCallback(*this);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void DriverTav::QueryRefreshAll() {
    try {
        ITavCommands& c = m_session->commands();
        c.QueryServerSerial();
        c.QueryDbMd5();
        c.QueryClientLevel();
        c.QueryServerVersion();
        c.QueryServerTimeStamp();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void DriverTav::UpdateQueueEvents() {
    const std::size_t most = std::max<std::size_t>(m_usMaxMessagePerFrame, 1);
    for (std::size_t n = 0; n < most; ++n) {
        ITavEventPtr e;
        try {
            e = m_session->DequeueEvent();
        } catch (const std::exception& ex) {
            kpl::Console::WriteLine(ex);
            return;
        }
        if (!e) return;
        try {
            handle_event(*e);
        } catch (const std::exception& ex) {
            kpl::Console::WriteLine(ex);
        }
    }
}

void DriverTav::handle_event(const ITavEvent& e) {
    switch (e.eType()) {
    case tav_event::EType::Completed:
        if (const auto* c = e.eventCompleted()) on_connected(c->eState(), c->data());
        break;
    case tav_event::EType::Error:
        if (const auto* err = e.eventError()) m_onErrorCallback(*this, err->eClientType(), err->eState(), err->data());
        break;
    case tav_event::EType::Frame:
        if (const auto* f = e.eventFrame()) on_frame(f->frame());
        break;
    case tav_event::EType::DownloadConfiguration:
        if (const auto* d = e.eventDownloadConfiguration()) on_download(d->downloadData());
        break;
    case tav_event::EType::Reconnect: m_onReconnectCallback(*this); break;
    default: break;
    }
}

void DriverTav::on_connected(EState eState, const Info& info) {
    if (eState == EState::Opened) QueryRefreshAll();
    m_onConnectedCallback(*this, eState, info);
}

void DriverTav::on_frame(const IFramePtr& iFrame) {
    if (!iFrame) return;
    bool passOn = true;
    try {
        passOn = handle_system_frame(*iFrame);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
        passOn = false;
    }
    if (!passOn) return;
    m_onFrameCallback(*this, *iFrame);
    m_logic->Parse(*iFrame);
}

bool DriverTav::handle_system_frame(const IFrame& iFrame) {
    const bool response = iFrame.scope() == kpl::EProtocolDataFrameScope::Response;
    switch (static_cast<kpl::ETavCommand>(iFrame.parameterID())) {
    case kpl::ETavCommand::CmdSystemReload: m_session->commands().QueryDbMd5(); break;
    case kpl::ETavCommand::CmdQueryDbMd5:
        if (response) check_digest(iFrame.GetAsString());
        break;
    case kpl::ETavCommand::CmdQueryClientLevel:
        if (response) m_eClientLevel = static_cast<kpl::EPriorityLevel>(static_cast<std::int8_t>(iFrame.GetAsUChar()));
        break;
    case kpl::ETavCommand::CmdQueryServerSerial:
        if (response) m_strServerSerial = iFrame.GetAsString();
        break;
    case kpl::ETavCommand::CmdQueryParameterReady:
        // its own failures are logged there; the frame goes on in any case
        OnParameterReady(iFrame.GetAsString());
        break;
    case kpl::ETavCommand::CmdQueryServerTimeStamp:
        if (response) m_strServerTimeStamp = iFrame.GetAsString();
        break;
    case kpl::ETavCommand::CmdQueryServerVersion:
        if (response) m_strServerVersion = iFrame.GetAsString();
        break;
    default: break;
    }
    return true;
}

void DriverTav::OnParameterReady(const std::string& text) {
    try {
        std::string error;
        const auto root = kpl::kplJson::ParseValue(text, &error);
        if (!root) {
            kpl::Console::WriteLine("Parameter ready: no JSON text: " + BoundLogText(error));
            return;
        }
        const auto o = root->asObject();
        if (!o) return;
        const JsonValue* ready = o->find("ready");
        const JsonValue* id = o->find("id");
        const auto readyValue = ready ? ReadU32(*ready) : std::nullopt;
        const auto idValue = id ? ReadU32(*id) : std::nullopt;
        if (!readyValue || !idValue) {
            kpl::Console::WriteLine("Parameter ready: \"ready\" or \"id\" missing or no number in " +
                                    BoundLogText(text));
            return;
        }
        if (*readyValue == 1 && *idValue != 0) m_session->commands().QueryParameterValue(*idValue);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void DriverTav::check_digest(const std::string& md5) {
    m_strServerDbMd5 = md5;
    const auto row = Setting::LoadLocalDbMd5(m_strServerSerial);
    if (!row) {
        query_download();
        return;
    }
    m_strClientDbMd5 = row->MD5();
    if (!SameDigest(m_strClientDbMd5, m_strServerDbMd5)) {
        query_download();
        return;
    }
    const auto db = ProjectDatabaseFiles::DatabaseFile(m_strServerSerial);
    if (!db) return; // an unsafe serial, logged there
    // The recorded digest vouches only for the file it was recorded with.
    const auto stored = ProjectDatabaseFiles::CheckStored(m_strServerSerial, m_strClientDbMd5);
    if (stored != ProjectDatabaseFiles::EStored::Same) {
        if (stored == ProjectDatabaseFiles::EStored::Changed)
            kpl::Console::WriteLine("The stored project database was changed since it was downloaded: it is "
                                    "downloaded again");
        m_strClientDbMd5 = kNoDigest;
        query_download();
        return;
    }
    m_strClientDbMd5 = m_strServerDbMd5;
    if (m_bNextIsARefresh) {
        m_onRefreshCallback(*this);
        return;
    }
    m_onDbReadyCallback(*this, db->string(), m_session->commandUser());
    m_bNextIsARefresh = true;
}

void DriverTav::query_download() {
    m_bNextIsARefresh = false;
    const auto tmp = ProjectDatabaseFiles::TempFile(m_strServerSerial);
    if (!tmp) {
        kpl::Console::WriteLine("The project database is not downloaded: the server's serial is no safe file name");
        return;
    }
    std::error_code ec;
    std::filesystem::remove(*tmp, ec);
    m_session->commands().QueryDownloadConfiguration(tmp->string(), m_strClientDbMd5);
}

void DriverTav::on_download(const IDownloadConfiguration& iDonwload) {
    m_onDonwloadingDbCallback(*this, iDonwload);
    if (!iDonwload.isEnd()) return;
    if (iDonwload.error() != kpl::EError::NoError) {
        kpl::Console::WriteLine(iDonwload.errorInfo());
        return;
    }
    using Download = tcp_client_tav::DownloadConfiguration;
    if (iDonwload.endCode() == static_cast<int>(Download::kCodeSent)) {
        // The verified file takes the old one's place in one rename; its digest is
        // recorded only after that.
        if (ProjectDatabaseFiles::ReplaceDatabase(iDonwload, m_strServerSerial)) {
            Setting::LocalDbMb5 row;
            row.set_SERVER(m_strServerSerial);
            row.set_MD5(iDonwload.clientMd5File());
            Setting::SaveLocalDbMd5(row);
            m_strClientDbMd5 = m_strServerDbMd5;
        } else {
            kpl::Console::WriteLine("The downloaded project database was not stored; the previous one is kept");
        }
    } else {
        // Nothing was sent: the stored copy is the server's.
        kpl::Console::WriteLine(iDonwload.errorInfo());
    }
    report_ready_if_present();
}

void DriverTav::report_ready_if_present() {
    const auto db = ProjectDatabaseFiles::DatabaseFile(m_strServerSerial);
    if (!db || !FileExists(*db)) {
        kpl::Console::WriteLine("No project database of this server is stored");
        return;
    }
    m_onDbReadyCallback(*this, db->string(), m_session->commandUser());
}

} // namespace kpl::Ruvo
