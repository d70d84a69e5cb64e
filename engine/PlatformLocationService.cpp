/*
 * Carries answers from a client's thread to a service read on the main thread. The client calls
 * Relay, which stores access in the shared State at once and wakes isEnabledByUser, while status
 * and readings go through the main-thread queue. Relay and the queued work hold State weakly, so
 * work that outlives the service does nothing.
 */
#include "engine/PlatformLocationService.h"

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"

#include <utility>

namespace engine {

struct PlatformLocationService::State {
    mutable std::mutex mutex;
    std::condition_variable answered;
    // Empty until the first answer, which keeps "not answered yet" apart from a refusal.
    std::optional<ILocationClient::Access> access;
    LocationServiceStatus status = LocationServiceStatus::Stopped;
    LocationInfo last;
};

namespace {

// Hands the client's answers to the service: access at once (isEnabledByUser waits for
// it), readings and failures through the main-thread queue.
class Relay final : public ILocationClient::Listener {
public:
    Relay(std::weak_ptr<PlatformLocationService::State> state, std::shared_ptr<MainThreadQueue> queue)
        : m_state(std::move(state)), m_queue(std::move(queue)) {}

    void OnAccess(ILocationClient::Access access, const std::string& reason) override {
        if (access != ILocationClient::Access::Available) Log::Info("location service: not enabled (" + reason + ")");
        auto state = m_state.lock();
        if (!state) return;
        bool failStarted = false;
        {
            std::lock_guard lock(state->mutex);
            // Must be read before access is overwritten. A first refusal only answers
            // isEnabledByUser; a refusal after an earlier answer also fails the service.
            const bool first = !state->access;
            state->access = access;
            failStarted = !first && access != ILocationClient::Access::Available;
        }
        // Notified after the lock is released, so the woken thread can take the mutex straight
        // away.
        state->answered.notify_all();
        if (failStarted) Post([](PlatformLocationService::State& s) { s.status = LocationServiceStatus::Failed; });
    }
    void OnReading(const LocationInfo& reading) override {
        Post([reading](PlatformLocationService::State& s) {
            // A reading queued before Stop may run after it; without this check it would turn the
            // status back to Running.
            if (s.status == LocationServiceStatus::Stopped) return;
            s.status = LocationServiceStatus::Running;
            s.last = reading;
        });
    }
    void OnFailure(const std::string& reason) override {
        Log::Info("location service: " + reason);
        Post([](PlatformLocationService::State& s) {
            if (s.status != LocationServiceStatus::Stopped) s.status = LocationServiceStatus::Failed;
        });
    }

private:
    template <typename Change>
    void Post(Change change) {
        if (!m_queue) return;
        // Captures copies and not this, because the Relay may be gone when the queue runs the
        // work.
        m_queue->Post([weak = m_state, change] {
            if (auto state = weak.lock()) {
                std::lock_guard lock(state->mutex);
                change(*state);
            }
        });
    }
    std::weak_ptr<PlatformLocationService::State> m_state;
    std::shared_ptr<MainThreadQueue> m_queue;
};

} // namespace

PlatformLocationService::PlatformLocationService(std::unique_ptr<ILocationClient> client,
                                                 std::shared_ptr<MainThreadQueue> queue,
                                                 std::chrono::milliseconds accessWait)
    : m_state(std::make_shared<State>()), m_listener(std::make_unique<Relay>(m_state, std::move(queue))),
      m_client(std::move(client)), m_accessWait(accessWait) {
    // Opened last, since the client may answer before Open returns and needs the listener and
    // state in place.
    if (m_client) m_client->Open(*m_listener);
}

PlatformLocationService::~PlatformLocationService() {
    // the client first: no answer comes after it is gone
    m_client.reset();
}

bool PlatformLocationService::isEnabledByUser() const {
    std::unique_lock lock(m_state->mutex);
    // Returns at once when an answer is already there; otherwise it blocks the caller, with the
    // mutex released while it waits.
    m_state->answered.wait_for(lock, m_accessWait, [this] { return m_state->access.has_value(); });
    // An empty optional equals no value, so a timeout reads as false.
    return m_state->access == ILocationClient::Access::Available;
}

LocationServiceStatus PlatformLocationService::status() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->status;
}

LocationInfo PlatformLocationService::lastData() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->last;
}

void PlatformLocationService::Start(float desiredAccuracyInMeters, float updateDistanceInMeters) {
    if (!m_client) return;
    {
        // The lock ends before the client is called: an answer given on this same thread takes the
        // mutex in OnAccess and would otherwise block on itself.
        std::lock_guard lock(m_state->mutex);
        m_state->status = LocationServiceStatus::Initializing;
    }
    m_client->Start(desiredAccuracyInMeters, updateDistanceInMeters);
}

void PlatformLocationService::Stop() {
    if (m_client) m_client->Stop();
    std::lock_guard lock(m_state->mutex);
    // Only the status changes; lastData still returns the last reading after a stop.
    m_state->status = LocationServiceStatus::Stopped;
}

} // namespace engine
