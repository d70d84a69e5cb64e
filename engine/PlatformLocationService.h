#pragma once
// engine::PlatformLocationService: the device's location service on a platform client
// (engine::ILocationClient; on a desktop Linux the GeoClue client of engine/location).
// The client answers on a thread of its own: whether the service is there and lets the
// app locate (isEnabledByUser waits for that first answer, at most accessWait, and reads
// false without one), then each reading or failure after Start. Readings and failures
// reach the main thread through the world's main-thread queue: status() and lastData()
// change there, at the start of a frame. A refusal after Start is a failure, and
// location then reads as not enabled.
//
// Main thread, apart from the listener calls, which come on the client's thread; the
// state they share is guarded by a lock.
#include "engine/LocationService.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

class MainThreadQueue;

class ILocationClient {
public:
    enum class Access { Available, Missing, Refused };
    // Called on the client's thread (or the caller's), never after the client is gone.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnAccess(Access access, const std::string& reason) = 0;
        virtual void OnReading(const LocationInfo& reading) = 0;
        virtual void OnFailure(const std::string& reason) = 0;
    };
    virtual ~ILocationClient() = default;
    // Asks whether the service is there and lets the app locate; answered by OnAccess.
    virtual void Open(Listener& listener) = 0;
    virtual void Start(float desiredAccuracyInMeters, float updateDistanceInMeters) = 0;
    virtual void Stop() = 0;
};

class PlatformLocationService final : public ILocationService {
public:
    PlatformLocationService(std::unique_ptr<ILocationClient> client, std::shared_ptr<MainThreadQueue> queue,
                            std::chrono::milliseconds accessWait = std::chrono::seconds(5));
    ~PlatformLocationService() override;
    PlatformLocationService(const PlatformLocationService&) = delete;
    PlatformLocationService& operator=(const PlatformLocationService&) = delete;

    bool isEnabledByUser() const override;
    LocationServiceStatus status() const override;
    LocationInfo lastData() const override;
    void Start(float desiredAccuracyInMeters, float updateDistanceInMeters) override;
    void Stop() override;

    struct State;

private:
    std::shared_ptr<State> m_state;
    std::unique_ptr<ILocationClient::Listener> m_listener;
    std::unique_ptr<ILocationClient> m_client;
    std::chrono::milliseconds m_accessWait;
};

} // namespace engine
