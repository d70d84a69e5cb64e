#include "engine/LocationService.h"

#include "engine/Log.h"
#include "engine/ModuleFile.h"
#include "engine/PlatformLocationService.h"
#include "engine/World.h"
#include "platform/Paths.h"

namespace engine {
namespace {

// No location source: location services count as disabled by the user.
class NoLocationService final : public ILocationService {
public:
    bool isEnabledByUser() const override { return false; }
    LocationServiceStatus status() const override { return LocationServiceStatus::Stopped; }
    LocationInfo lastData() const override { return {}; }
    void Start(float, float) override {}
    void Stop() override {}
};

// The pointer lives in a function so that it exists before its first use, whatever the order of
// static initialisation.
std::shared_ptr<ILocationService>& CurrentService() {
    static std::shared_ptr<ILocationService> service;
    return service;
}

} // namespace

std::string ToString(LocationServiceStatus status) {
    switch (status) {
    case LocationServiceStatus::Stopped: return "Stopped";
    case LocationServiceStatus::Initializing: return "Initializing";
    case LocationServiceStatus::Running: return "Running";
    case LocationServiceStatus::Failed: return "Failed";
    }
    return std::to_string(static_cast<int>(status));
}

std::shared_ptr<ILocationService> LocationService::Current() {
    auto& service = CurrentService();
    if (!service) service = FromModule(platform::ExecutableDir() / TAV_LOCATION_MODULE);
    return service;
}

std::shared_ptr<ILocationService> LocationService::FromModule(const std::filesystem::path& module) {
    using Entry = ILocationClient* (*)(const char* desktopId);
    std::string reason;
    // kept loaded for the rest of the process: the client's code lives in it
    void* handle = OpenModule(module, "location", &reason);
    // The cast is unchecked: the module's function must have exactly the signature of Entry.
    auto entry = handle ? reinterpret_cast<Entry>(ModuleSymbol(handle, "tav_location_client")) : nullptr;
    if (!entry) {
        Log::Info("location service: none (" + (handle ? "the location module has no entry point" : reason) + ")");
        return std::make_shared<NoLocationService>();
    }
    // The service takes ownership of the client the module returns, and is given the queue of the
    // world that is current at this moment.
    return std::make_shared<PlatformLocationService>(std::unique_ptr<ILocationClient>(entry(TAV_APP_IDENTIFIER)),
                                                     World::current().mainThreadQueue());
}

// Callers that still hold the previous service keep it alive; it is not stopped here.
void LocationService::Set(std::shared_ptr<ILocationService> service) { CurrentService() = std::move(service); }

} // namespace engine
