#pragma once
// The device's location service as the app sees it: whether the user enabled location
// services, the service's status, its last reading, start and stop. The built-in service
// is the platform's (engine/PlatformLocationService.h on the location module's client,
// GeoClue on a desktop Linux), made at the first Current; without the module location
// services read as disabled by the user and never start. Tests install their own with
// Set. Main thread only.
//
// process-wide: the current service, because the device has one.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

enum class LocationServiceStatus { Stopped = 0, Initializing = 1, Running = 2, Failed = 3 };
std::string ToString(LocationServiceStatus status);

// One reading: degrees, degrees, metres, metres, metres; the time stamp in seconds
// since 1970-01-01 UTC.
struct LocationInfo {
    float latitude = 0;
    float longitude = 0;
    float altitude = 0;
    float horizontalAccuracy = 0;
    float verticalAccuracy = 0;
    double timestamp = 0;
};

class ILocationService {
public:
    virtual ~ILocationService() = default;
    virtual bool isEnabledByUser() const = 0;
    virtual LocationServiceStatus status() const = 0;
    virtual LocationInfo lastData() const = 0;
    // Accuracy wanted and the distance the device must move before a new reading, in metres.
    virtual void Start(float desiredAccuracyInMeters, float updateDistanceInMeters) = 0;
    virtual void Stop() = 0;
};

class LocationService {
public:
    // The current service (the platform's unless Set).
    static std::shared_ptr<ILocationService> Current();
    // The platform service on the client of the location module at `module` (the
    // current one's is beside the executable), or, where it cannot be loaded, the service
    // of no location, with a log line saying why.
    static std::shared_ptr<ILocationService> FromModule(const std::filesystem::path& module);
    // Replaces the current service; null returns to the built-in one.
    static void Set(std::shared_ptr<ILocationService> service);
};

} // namespace engine
