#include "protocol/TcpClientTavConnector.h"

#include "core/Console.h"
#include "core/kplJson.h"
#include "platform/LogText.h"
#include "platform/StringCompare.h"
#include "protocol/ETavCommand.h"
#include "protocol/Frame.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

namespace kpl::Ruvo {

namespace {

std::mutex g_settings;
std::string g_cloudEndpoint;
bool g_allowPlainHttp = false;

void Log(const std::string& text) { kpl::Console::WriteLine("TcpClientTavConnector " + text); }

// Decisions reached on a thread while it starts a race (holding the race lifecycle
// lock): raised once it let the lock go, so a handler may cancel or start a race.
struct DeferredDecisions {
    const void* connector = nullptr;
    std::vector<std::string> decisions;
    std::uint64_t epoch = 0; // the decision resets when the race began
};
thread_local DeferredDecisions* t_deferred = nullptr;

void EnsureCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The answer bodies the lookup keeps at most; a cloud answer is a few hundred bytes.
constexpr std::size_t kMaxBody = 64 * 1024;

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    const size_t n = size * count;
    if (body->size() + n > kMaxBody) return 0; // too large: the transfer fails
    body->append(data, n);
    return n;
}

} // namespace

// ---------------------------------------------------------------------------
// answer record

TcpClientTavConnector::CloudTavInfo::CloudTavInfo(const ICloudTavInfo& other)
    : m_licenseID(other.licenseID()), m_localIP(other.localIP()), m_remoteIP(other.remoteIP()), m_error(other.error()) {
}

std::string TcpClientTavConnector::CloudTavInfo::ToString() const {
    return "[ResponseData: licenseID=" + m_licenseID + ", localIP=" + m_localIP + ", remoteIP=" + m_remoteIP +
           ", error=" + m_error.value_or(std::string()) + "]";
}

// ---------------------------------------------------------------------------
// settings and the request's form

const std::string& TcpClientTavConnector::UserAgent() {
    static const std::string ua = "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:40.0) Gecko/20100101 Firefox/40.1";
    return ua;
}

std::string TcpClientTavConnector::cloudEndpoint() {
    std::lock_guard lock(g_settings);
    return g_cloudEndpoint;
}

void TcpClientTavConnector::set_cloudEndpoint(std::string url) {
    std::lock_guard lock(g_settings);
    g_cloudEndpoint = std::move(url);
}

bool TcpClientTavConnector::allowPlainHttp() {
    std::lock_guard lock(g_settings);
    return g_allowPlainHttp;
}

void TcpClientTavConnector::set_allowPlainHttp(bool allow) {
    std::lock_guard lock(g_settings);
    g_allowPlainHttp = allow;
}

std::optional<std::string> TcpClientTavConnector::LookupUrl(const std::string& endpoint, std::string* reason) {
    auto fail = [&](const std::string& why) -> std::optional<std::string> {
        if (reason) *reason = why;
        return std::nullopt;
    };
    std::string e = endpoint;
    while (!e.empty() && e.back() == '/') e.pop_back();
    if (e.empty()) return fail("no cloud endpoint is set");
    const std::string lower = platform::ToLowerAscii(e);
    std::string rest;
    bool plain = false;
    if (lower.rfind("https://", 0) == 0) {
        rest = e.substr(8);
    } else if (lower.rfind("http://", 0) == 0) {
        rest = e.substr(7);
        plain = true;
    } else {
        return fail("the cloud endpoint must be an https address");
    }
    if (rest.empty() || rest.find_first_of("/?#@ \t\r\n") != std::string::npos)
        return fail("the cloud endpoint must name only a host (and port)");
    if (plain && !allowPlainHttp()) return fail("the cloud endpoint must be an https address");
    return e + kCloudPath;
}

std::string TcpClientTavConnector::FormEncode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '*' || c == '-' || c == '.' || c == '_') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

std::string TcpClientTavConnector::LookupForm(const std::string& serial) {
    kpl::JsonWriter w;
    w.BeginObject().Member("serial", serial).EndObject();
    return "data=" + FormEncode(w.str());
}

// ---------------------------------------------------------------------------
// life

struct TcpClientTavConnector::Lookup {
    std::thread thread;
    std::atomic<bool> cancelled{false};
    CURLM* multi = nullptr;
    std::optional<std::string> url;
    std::string urlError;
    std::string form;
};

TcpClientTavConnector::TcpClientTavConnector(bool useQueueEvents) : m_useQueueEvents(useQueueEvents) {
    if (m_useQueueEvents) {
        m_queueCloudEvents = std::make_unique<std::deque<CloudTavInfo>>();
        m_queueTavConnectionEvents = std::make_unique<std::deque<std::string>>();
        m_onCloudTavInfoCallback += kpl::Bind(this, &TcpClientTavConnector::on_cloud_queued);
        m_onTavConnectionCallback += kpl::Bind(this, &TcpClientTavConnector::on_connection_queued);
    }
}

TcpClientTavConnector::~TcpClientTavConnector() {
    try {
        CancelAsync();
    } catch (const std::exception& e) {
        Log(std::string("CancelAsync ") + e.what());
    }
}

std::unique_ptr<TcpClientTavConnector::ICloudTavInfo> TcpClientTavConnector::cloudTavInfoResponse() const {
    std::lock_guard lock(m_recordAccess);
    return std::make_unique<CloudTavInfo>(m_cloudTavInfoResponse);
}

std::string TcpClientTavConnector::tavConnectionResponse() const {
    std::lock_guard lock(m_safeAccess);
    return m_tavConnectionResponse;
}

void TcpClientTavConnector::CancelAsync() {
    CancelCloudTavInfoAsync();
    CancelTavConnectionAddressAsync();
}

void TcpClientTavConnector::on_cloud_queued(ITcpClientTavConnector&, const ICloudTavInfo& data) {
    std::lock_guard lock(m_safeAccess);
    if (m_queueCloudEvents) m_queueCloudEvents->emplace_back(data);
}

void TcpClientTavConnector::on_connection_queued(ITcpClientTavConnector&, const std::string& data) {
    std::lock_guard lock(m_safeAccess);
    if (m_queueTavConnectionEvents) m_queueTavConnectionEvents->push_back(data);
}

// ---------------------------------------------------------------------------
// cloud lookup

void TcpClientTavConnector::QueryCloudTavInfoAsync(const std::string& serial) {
    try {
        CancelCloudTavInfoAsync();
        {
            // Every lookup starts from an empty record: nothing of an earlier answer
            // (possibly another server's) is carried over.
            std::lock_guard lock(m_recordAccess);
            m_cloudTavInfoResponse = CloudTavInfo();
        }
        EnsureCurl();
        auto lookup = std::make_unique<Lookup>();
        lookup->url = LookupUrl(cloudEndpoint(), &lookup->urlError);
        lookup->form = LookupForm(serial);
        Lookup* raw = lookup.get();
        m_webClient = std::move(lookup);
        if (!raw->url && m_useQueueEvents) {
            // Nothing can be asked (no endpoint, or one refused): the error answer is
            // queued at once, as the lookup's thread would queue it, without a thread.
            complete_lookup(*raw, "Cloud lookup: " + raw->urlError, {});
            return;
        }
        raw->multi = curl_multi_init();
        raw->thread = std::thread([this, raw] { run_lookup(*raw); });
    } catch (const std::exception& e) {
        Log(std::string("QueryCloudTavInfoAsync ") + e.what());
    }
}

void TcpClientTavConnector::run_lookup(Lookup& lookup) {
    try {
        if (!lookup.url) {
            complete_lookup(lookup, "Cloud lookup: " + lookup.urlError, {});
            return;
        }
        if (!lookup.multi) {
            complete_lookup(lookup, "Cloud lookup: the web client could not be created", {});
            return;
        }
        CURL* easy = curl_easy_init();
        if (!easy) {
            complete_lookup(lookup, "Cloud lookup: the web client could not be created", {});
            return;
        }
        std::string body;
        char errorBuffer[CURL_ERROR_SIZE] = {};
        const std::string userAgent = "user-agent: " + UserAgent();
        curl_slist* headers = nullptr;
        headers = curl_slist_append(headers, userAgent.c_str());
        headers = curl_slist_append(headers, "Content-Type: application/x-www-form-urlencoded");
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_URL, lookup.url->c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, lookup.form.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(lookup.form.size()));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 30L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, 60L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_multi_add_handle(lookup.multi, easy);

        CURLcode result = CURLE_OK;
        bool done = false;
        while (!done && !lookup.cancelled.load()) {
            int running = 0;
            if (curl_multi_perform(lookup.multi, &running) != CURLM_OK) {
                result = CURLE_FAILED_INIT;
                break;
            }
            int queued = 0;
            while (CURLMsg* msg = curl_multi_info_read(lookup.multi, &queued)) {
                if (msg->msg == CURLMSG_DONE) {
                    result = msg->data.result;
                    done = true;
                }
            }
            if (done || running == 0) {
                done = true;
                break;
            }
            curl_multi_poll(lookup.multi, nullptr, 0, 1000, nullptr);
        }
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        curl_multi_remove_handle(lookup.multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);

        if (lookup.cancelled.load()) return; // a cancelled request ends here
        if (result != CURLE_OK) {
            const std::string detail =
                errorBuffer[0] ? std::string(errorBuffer) : std::string(curl_easy_strerror(result));
            complete_lookup(lookup, "Cloud lookup failed: " + detail, {});
        } else if (status < 200 || status >= 300) {
            complete_lookup(lookup, "Cloud lookup failed: HTTP status " + std::to_string(status), {});
        } else {
            complete_lookup(lookup, std::nullopt, body);
        }
    } catch (const std::exception& e) {
        Log(std::string("Cloud lookup ") + e.what());
    }
}

TcpClientTavConnector::CloudTavInfo TcpClientTavConnector::ParseCloudAnswer(const std::string& body) {
    CloudTavInfo answer;
    std::string parseError;
    const auto value = kpl::kplJson::ParseValue(body, &parseError);
    const auto object = value ? value->asObject() : nullptr;
    if (!object) {
        // An answer that is no JSON object carries no addresses: an error, never a merge
        // with an earlier answer.
        answer.SetError("Cloud lookup: the answer is no JSON object");
        return answer;
    }
    auto text = [&](const char* key) -> std::string {
        const JsonValue* v = object->find(key);
        if (!v) return {};
        return v->TextForm().value_or(std::string());
    };
    answer.SetLocalIP(text("localip"));
    answer.SetRemoteIP(text("remoteip"));
    answer.SetLicenseID(text("license"));
    return answer;
}

void TcpClientTavConnector::complete_lookup(Lookup& lookup, std::optional<std::string> error, const std::string& body) {
    if (lookup.cancelled.load()) return;
    CloudTavInfo answer;
    if (error)
        answer.SetError(error);
    else
        answer = ParseCloudAnswer(body);
    {
        std::lock_guard lock(m_recordAccess);
        m_cloudTavInfoResponse = answer;
    }
    // The answer is queued before the end is signalled, so a waiter finds it.
    try {
        m_onCloudTavInfoCallback(*this, answer);
    } catch (const std::exception& e) {
        Log(std::string("onCloudTavInfoCallback ") + e.what());
    }
    m_eventWebClient.Set();
}

bool TcpClientTavConnector::WaitCloudTavInfoResponse(int ms) {
    return m_eventWebClient.WaitOne(std::chrono::milliseconds(std::max(ms, 0)));
}

void TcpClientTavConnector::CancelCloudTavInfoAsync() {
    try {
        if (m_webClient) {
            std::unique_ptr<Lookup> lookup = std::move(m_webClient);
            lookup->cancelled.store(true);
            if (lookup->multi) curl_multi_wakeup(lookup->multi);
            if (lookup->thread.joinable()) lookup->thread.join();
            if (lookup->multi) curl_multi_cleanup(lookup->multi);
            if (m_useQueueEvents) {
                std::lock_guard lock(m_safeAccess);
                if (m_queueCloudEvents) m_queueCloudEvents->clear();
            }
        }
        m_eventWebClient.Reset();
    } catch (const std::exception& e) {
        Log(std::string("CancelCloudTavInfoAsync ") + e.what());
    }
}

std::unique_ptr<TcpClientTavConnector::ICloudTavInfo> TcpClientTavConnector::DequeueCloudEvent() {
    std::lock_guard lock(m_safeAccess);
    if (!m_queueCloudEvents || m_queueCloudEvents->empty()) return nullptr;
    auto out = std::make_unique<CloudTavInfo>(m_queueCloudEvents->front());
    m_queueCloudEvents->pop_front();
    return out;
}

// ---------------------------------------------------------------------------
// address race

void TcpClientTavConnector::QueryTavConnectionAddressAsync(const std::string& user, const std::string& password,
                                                           std::uint16_t port,
                                                           const std::vector<std::string>& addressess,
                                                           AddressFamily family, const std::string& licenseID) {
    DeferredDecisions deferred{this, {}};
    try {
        CancelTavConnectionAddressAsync();
        std::lock_guard life(m_raceLifecycle);
        struct Defer {
            DeferredDecisions* previous;
            explicit Defer(DeferredDecisions* d) : previous(std::exchange(t_deferred, d)) {}
            ~Defer() { t_deferred = previous; }
        } defer(&deferred);
        std::vector<std::size_t> toStart;
        std::uint64_t race = 0;
        std::optional<std::string> decided;
        {
            std::lock_guard lock(m_safeAccess);
            race = ++m_race;
            deferred.epoch = m_decisionResets;
            m_tavConnectionResponse.clear();
            m_remainingAddress = static_cast<std::uint32_t>(addressess.size());
            m_licenseID = licenseID;
            m_user = user;
            m_password = password;
            m_family = family;
            m_tavMapClients.clear();
            for (std::size_t i = 0; i < addressess.size(); ++i) {
                Candidate c;
                c.command = std::make_unique<TcpClient>(TcpClient::EType::Command);
                c.monitor = std::make_unique<TcpClient>(TcpClient::EType::Monitor);
                c.command->onCompletedCallback() +=
                    [this, race, i](ITcpClient&, const tcp_client::Info& info) { on_candidate(race, i, info); };
                m_tavMapClients.push_back(std::move(c));
            }
            for (std::size_t i = 0; i < addressess.size(); ++i) {
                if (addressess[i].find_first_not_of(" \t") == std::string::npos) {
                    // An empty address is never tried: it counts as a failed candidate.
                    fail_candidate_locked(i, decided);
                } else {
                    toStart.push_back(i);
                }
            }
            if (addressess.empty()) decide_locked(kNoAddress, decided);
        }
        raise_decision(decided);
        for (const std::size_t i : toStart) {
            TcpClient* command = nullptr;
            {
                std::lock_guard lock(m_safeAccess);
                if (m_race != race || i >= m_tavMapClients.size()) break;
                command = m_tavMapClients[i].command.get();
            }
            command->Start(addressess[i], port, user, password, family);
        }
    } catch (const std::exception& e) {
        Log(std::string("QueryTavConnectionAddressAsync ") + e.what());
    }
    for (const auto& d : deferred.decisions) raise_decision(d, deferred.epoch);
}

void TcpClientTavConnector::decide_locked(const std::string& result, std::optional<std::string>& decided) {
    if (m_decided) return;
    m_decided = true;
    m_tavConnectionResponse = result;
    decided = result;
}

void TcpClientTavConnector::fail_candidate_locked(std::size_t index, std::optional<std::string>& decided) {
    if (index >= m_tavMapClients.size() || m_tavMapClients[index].finished) return;
    m_tavMapClients[index].finished = true;
    if (m_remainingAddress > 0) --m_remainingAddress;
    if (m_remainingAddress == 0) decide_locked(kNoAddress, decided);
}

void TcpClientTavConnector::raise_decision(const std::optional<std::string>& decided,
                                           std::optional<std::uint64_t> epoch) {
    if (!decided) return;
    if (t_deferred && t_deferred->connector == this) {
        t_deferred->decisions.push_back(*decided);
        return;
    }
    if (!epoch) {
        std::lock_guard lock(m_safeAccess);
        epoch = m_decisionResets;
    }
    try {
        m_onTavConnectionCallback(*this, *decided);
    } catch (const std::exception& e) {
        Log(std::string("onTavConnectionCallback ") + e.what());
    }
    // Signalled once the result is queued, so a waiter finds it; not for a race that a
    // handler cancelled or replaced meanwhile.
    std::lock_guard lock(m_safeAccess);
    if (*epoch == m_decisionResets) m_eventTavConnection.Set();
}

void TcpClientTavConnector::on_candidate(std::uint64_t race, std::size_t index, const tcp_client::Info& info) {
    std::optional<std::string> decided;
    std::optional<std::string> failure; // logged once the lock is released
    TcpClient* monitor = nullptr;
    std::string host;
    std::uint16_t port = 0;
    std::string user, password;
    AddressFamily family = AddressFamily::InterNetwork;
    {
        std::lock_guard lock(m_safeAccess);
        if (race != m_race || index >= m_tavMapClients.size()) return;
        Candidate& c = m_tavMapClients[index];
        if (c.finished) return;
        const auto state = c.command->state();
        if (state != TcpClient::EState::Opened) {
            if (state != TcpClient::EState::ConnectionStartError) failure = "Info " + tcp_client::InfoText(info);
            fail_candidate_locked(index, decided);
        } else if (m_licenseID.empty()) {
            c.finished = true;
            if (m_remainingAddress > 0) --m_remainingAddress;
            decide_locked(TcpClient::JoinHost(c.command->remoteAddress(), c.command->remotePort()), decided);
        } else {
            monitor = c.monitor.get();
            host = c.command->host();
            port = c.command->port();
            user = m_user;
            password = m_password;
            family = m_family;
            monitor->onCompletedCallback() +=
                [this, race, index](ITcpClient&, const tcp_client::Info& i) { on_monitor_completed(race, index, i); };
            monitor->onErrorCallback() += [this, race, index](ITcpClient&, const tcp_client::Info& i) {
                std::optional<std::string> d;
                {
                    std::lock_guard l(m_safeAccess);
                    if (race != m_race) return;
                    fail_candidate_locked(index, d);
                }
                kpl::Console::WriteLine("Info " + tcp_client::InfoText(i));
                raise_decision(d);
            };
            monitor->onFrameCallback() +=
                [this, race, index](ITcpClient&, const IFramePtr& f) { on_monitor_frame(race, index, f); };
        }
    }
    if (failure) kpl::Console::WriteLine(*failure);
    raise_decision(decided);
    if (monitor) monitor->Start(host, port, user, password, family);
}

void TcpClientTavConnector::on_monitor_completed(std::uint64_t race, std::size_t index, const tcp_client::Info& info) {
    std::optional<std::string> decided;
    bool failed = false;
    TcpClient* command = nullptr;
    {
        std::lock_guard lock(m_safeAccess);
        if (race != m_race || index >= m_tavMapClients.size()) return;
        Candidate& c = m_tavMapClients[index];
        if (c.finished) return;
        if (c.monitor->state() == TcpClient::EState::Opened) {
            command = c.command.get();
        } else {
            // A monitor login that fails is a failed candidate, not a silent one.
            failed = true;
            fail_candidate_locked(index, decided);
        }
    }
    if (failed) kpl::Console::WriteLine("Info " + tcp_client::InfoText(info));
    raise_decision(decided);
    if (command) {
        auto frame = std::make_shared<Frame>();
        frame->SetFrameScope(kpl::EProtocolDataFrameScope::Read);
        frame->SetParameterID(kpl::ETavCommand::CmdQueryServerLicenseID);
        frame->SetAsUChar(0);
        command->AddFrameToQueue(frame);
    }
}

void TcpClientTavConnector::on_monitor_frame(std::uint64_t race, std::size_t index, const IFramePtr& frame) {
    if (!frame || frame->parameterID() != static_cast<std::uint32_t>(kpl::ETavCommand::CmdQueryServerLicenseID)) return;
    const std::string received = frame->GetAsString();
    std::optional<std::string> decided;
    std::optional<std::string> wrongServer; // logged once the lock is released
    {
        std::lock_guard lock(m_safeAccess);
        if (race != m_race || index >= m_tavMapClients.size()) return;
        Candidate& c = m_tavMapClients[index];
        if (c.finished) return;
        if (received != m_licenseID) {
            wrongServer = "Sorry mate, you requested " + platform::EscapeLogText(m_licenseID) + " but returned is " +
                          platform::EscapeLogText(received);
            // The wrong server: a failed candidate, so the race still ends.
            fail_candidate_locked(index, decided);
        } else {
            c.finished = true;
            if (m_remainingAddress > 0) --m_remainingAddress;
            if (m_tavConnectionResponse.empty())
                decide_locked(TcpClient::JoinHost(c.monitor->remoteAddress(), c.monitor->remotePort()), decided);
        }
    }
    if (wrongServer) kpl::Console::WriteLine(*wrongServer);
    raise_decision(decided);
}

bool TcpClientTavConnector::WaitTavConnectionAddressResponse(int ms) {
    return m_eventTavConnection.WaitOne(std::chrono::milliseconds(std::max(ms, 0)));
}

void TcpClientTavConnector::end_race(bool resetDecision) {
    std::lock_guard life(m_raceLifecycle);
    std::vector<Candidate> candidates;
    {
        std::lock_guard lock(m_safeAccess);
        ++m_race; // handlers still running for these connections do nothing now
        candidates.swap(m_tavMapClients);
    }
    // Commands first: a command's completion handler may start its monitor, so the
    // monitor is stopped only once that handler can no longer run.
    for (auto& c : candidates) {
        try {
            c.command->Stop();
        } catch (const std::exception& e) {
            Log(std::string("Stop ") + e.what());
        }
    }
    for (auto& c : candidates) {
        try {
            c.monitor->Stop();
        } catch (const std::exception& e) {
            Log(std::string("Stop ") + e.what());
        }
    }
    // Every candidate's threads have ended: no decision of this race can still arrive.
    if (resetDecision) {
        std::lock_guard lock(m_safeAccess);
        if (m_queueTavConnectionEvents) m_queueTavConnectionEvents->clear();
        m_eventTavConnection.Reset();
        m_decided = false;
        ++m_decisionResets;
        m_remainingAddress = 0;
    }
}

void TcpClientTavConnector::CancelTavConnectionAddressAsync() {
    try {
        end_race(true);
    } catch (const std::exception& e) {
        Log(std::string("CancelTavConnectionAddressAsync ") + e.what());
    }
}

std::optional<std::string> TcpClientTavConnector::DequeueTavConnectionEvent() {
    std::optional<std::string> out;
    {
        std::lock_guard lock(m_safeAccess);
        if (!m_queueTavConnectionEvents || m_queueTavConnectionEvents->empty()) return std::nullopt;
        out = m_queueTavConnectionEvents->front();
        m_queueTavConnectionEvents->pop_front();
    }
    // The result is taken: the candidates' connections (the winner's too: the session
    // opens its own) are closed so they hold no client slots on the servers.
    try {
        end_race(false);
    } catch (const std::exception& e) {
        Log(std::string("DequeueTavConnectionEvent ") + e.what());
    }
    return out;
}

std::size_t TcpClientTavConnector::raceConnections() const {
    std::lock_guard lock(m_safeAccess);
    return m_tavMapClients.size();
}

} // namespace kpl::Ruvo
