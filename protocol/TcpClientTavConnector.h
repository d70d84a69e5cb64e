#pragma once
// kpl::Ruvo::TcpClientTavConnector: finds the address under which a saved server
// answers. The cloud lookup asks the cloud service for a server's last local and
// remote address (an asynchronous form POST on its own worker thread); the address
// race tries every candidate address at once on the server port and reports the
// first that shows the requested server, or "0.0.0.0" when none does.
//
// process-wide: the one libcurl start, because libcurl starts once, and the endpoint and its
// plain-http switch, because the app has one cloud service.
//
// Results are raised on the threads where they arise; with queues (the connection
// controller's form) they are queued under a lock and taken by the main thread with
// DequeueCloudEvent / DequeueTavConnectionEvent. Every operation logs its own
// failures and returns normally. A result handler (without queues) must not start
// or cancel a lookup or a race from the lookup's or a connection's thread. A race
// decided while it starts (no address to try, or none that could be started) raises
// its result on the caller's thread once the race's locks are released; a handler
// there may start the next race or cancel, and the waiters are then not signalled
// for the old result.
//
// The cloud endpoint (scheme and host; the path is fixed) is a setting
// (link/CloudLookupSettings.h reads it at start). It must be https; plain http is
// accepted only while allowPlainHttp is set.
#include "core/AddressFamily.h"
#include "platform/Delegate.h"
#include "platform/ManualResetEvent.h"
#include "protocol/TcpClient.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kpl::Ruvo {

class ITcpClientTavConnector {
public:
    virtual ~ITcpClientTavConnector() = default;
};

class TcpClientTavConnector final : public ITcpClientTavConnector {
public:
    class ICloudTavInfo {
    public:
        virtual ~ICloudTavInfo() = default;
        virtual std::string licenseID() const = 0;
        virtual std::string localIP() const = 0;
        virtual std::string remoteIP() const = 0;
        // The failure of the request, none when it succeeded.
        virtual std::optional<std::string> error() const = 0;
    };

    class CloudTavInfo final : public ICloudTavInfo {
    public:
        CloudTavInfo() = default;
        CloudTavInfo(const CloudTavInfo&) = default;
        CloudTavInfo& operator=(const CloudTavInfo&) = default;
        explicit CloudTavInfo(const ICloudTavInfo& other);

        std::string licenseID() const override { return m_licenseID; }
        std::string localIP() const override { return m_localIP; }
        std::string remoteIP() const override { return m_remoteIP; }
        std::optional<std::string> error() const override { return m_error; }
        void SetLicenseID(std::string v) { m_licenseID = std::move(v); }
        void SetLocalIP(std::string v) { m_localIP = std::move(v); }
        void SetRemoteIP(std::string v) { m_remoteIP = std::move(v); }
        void SetError(std::optional<std::string> v) { m_error = std::move(v); }
        std::string ToString() const;

    private:
        std::string m_licenseID;
        std::string m_localIP;
        std::string m_remoteIP;
        std::optional<std::string> m_error;
    };

    using PtrOnCloudTavInfoCallback = kpl::Delegate<void(ITcpClientTavConnector& sender, const ICloudTavInfo& data)>;
    using PtrOnTavConnectionCallback = kpl::Delegate<void(ITcpClientTavConnector& sender, const std::string& data)>;

    static constexpr const char* kNoAddress = "0.0.0.0";
    static constexpr const char* kCloudPath = "/info/tav.php";
    static const std::string& UserAgent();

    // The cloud endpoint: scheme and host (and port), without the path. Empty until the
    // app's start-up sets it; a lookup without an endpoint fails with an error answer.
    static std::string cloudEndpoint();
    static void set_cloudEndpoint(std::string url);
    // Whether an http:// endpoint is accepted (off unless the settings allow it).
    static bool allowPlainHttp();
    static void set_allowPlainHttp(bool allow);
    // The full lookup address for an endpoint, or none (and the reason) when the
    // endpoint is not acceptable.
    static std::optional<std::string> LookupUrl(const std::string& endpoint, std::string* reason = nullptr);
    // The form body of a lookup: data={"serial":"<key>"}, form-encoded.
    static std::string LookupForm(const std::string& serial);
    // application/x-www-form-urlencoded encoding of one name or value.
    static std::string FormEncode(std::string_view text);
    // Reads the body of a successful lookup: the addresses and licence of a JSON object
    // (members that are missing read as empty), an error for anything else.
    static CloudTavInfo ParseCloudAnswer(const std::string& body);

    explicit TcpClientTavConnector(bool useQueueEvents);
    ~TcpClientTavConnector() override;
    TcpClientTavConnector(const TcpClientTavConnector&) = delete;
    TcpClientTavConnector& operator=(const TcpClientTavConnector&) = delete;

    // A copy of the latest lookup's answer record.
    std::unique_ptr<ICloudTavInfo> cloudTavInfoResponse() const;
    std::string tavConnectionResponse() const;
    PtrOnCloudTavInfoCallback& onCloudTavInfoCallback() { return m_onCloudTavInfoCallback; }
    PtrOnTavConnectionCallback& onTavConnectionCallback() { return m_onTavConnectionCallback; }

    // Cloud lookup
    void QueryCloudTavInfoAsync(const std::string& serial);
    bool WaitCloudTavInfoResponse(int ms);
    void CancelCloudTavInfoAsync();
    std::unique_ptr<ICloudTavInfo> DequeueCloudEvent();

    // Address race. The candidate connections stay open until the race ends: when its
    // result is dequeued, at the next race, or at CancelTavConnectionAddressAsync.
    void QueryTavConnectionAddressAsync(const std::string& user, const std::string& password, std::uint16_t port,
                                        const std::vector<std::string>& addressess, AddressFamily family,
                                        const std::string& licenseID);
    bool WaitTavConnectionAddressResponse(int ms);
    void CancelTavConnectionAddressAsync();
    // The oldest race result, none when there is none. Taking a result closes every
    // candidate connection of that race.
    std::optional<std::string> DequeueTavConnectionEvent();

    void CancelAsync();

    // Candidates of the current race whose connections are still held (tests).
    std::size_t raceConnections() const;

private:
    struct Lookup;
    struct Candidate {
        std::unique_ptr<TcpClient> command;
        std::unique_ptr<TcpClient> monitor;
        bool finished = false; // failed or decided: counted off m_remainingAddress
    };

    // lookup (worker thread)
    void run_lookup(Lookup& lookup);
    void complete_lookup(Lookup& lookup, std::optional<std::string> error, const std::string& body);
    void on_cloud_queued(ITcpClientTavConnector& sender, const ICloudTavInfo& data);
    void on_connection_queued(ITcpClientTavConnector& sender, const std::string& data);

    // race (connection threads)
    void on_candidate(std::uint64_t race, std::size_t index, const tcp_client::Info& info);
    void on_monitor_completed(std::uint64_t race, std::size_t index, const tcp_client::Info& info);
    void on_monitor_frame(std::uint64_t race, std::size_t index, const IFramePtr& frame);
    // Counts one candidate as failed; decides "0.0.0.0" when it was the last pending
    // one. Call with m_safeAccess held.
    void fail_candidate_locked(std::size_t index, std::optional<std::string>& decided);
    void decide_locked(const std::string& result, std::optional<std::string>& decided);
    // Raises the result handler, then signals the waiters unless the decision was reset
    // meanwhile (a handler that cancelled the race or started the next one). `epoch`:
    // the reset count the decision belongs to (the current one when not given).
    void raise_decision(const std::optional<std::string>& decided, std::optional<std::uint64_t> epoch = {});
    void end_race(bool clearQueue);

    const bool m_useQueueEvents;

    // lookup
    std::unique_ptr<Lookup> m_webClient;
    mutable std::mutex m_recordAccess; // the answer record
    CloudTavInfo m_cloudTavInfoResponse;
    kpl::ManualResetEvent m_eventWebClient;

    // race
    std::string m_tavConnectionResponse;
    kpl::ManualResetEvent m_eventTavConnection; // set once the decision is raised
    bool m_decided = false;                     // the race is decided (under m_safeAccess)
    std::uint64_t m_decisionResets = 0;         // resets of the decision (under m_safeAccess)
    std::vector<Candidate> m_tavMapClients;
    std::uint64_t m_race = 0; // the current race's number; handlers of older races do nothing
    std::string m_licenseID;
    std::string m_user;
    std::string m_password;
    AddressFamily m_family = AddressFamily::InterNetwork;
    std::uint32_t m_remainingAddress = 0;
    std::mutex m_raceLifecycle; // serialises starting and ending races

    mutable std::mutex m_safeAccess; // the queues and the race's decision
    std::unique_ptr<std::deque<CloudTavInfo>> m_queueCloudEvents;
    std::unique_ptr<std::deque<std::string>> m_queueTavConnectionEvents;

    PtrOnCloudTavInfoCallback m_onCloudTavInfoCallback;
    PtrOnTavConnectionCallback m_onTavConnectionCallback;
};

} // namespace kpl::Ruvo
