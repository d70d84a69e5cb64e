#include "engine/LocationService.h"

namespace engine {
namespace {

// No location source in this build: location services count as disabled by the user.
class NoLocationService final : public ILocationService {
public:
    bool isEnabledByUser() const override { return false; }
    LocationServiceStatus status() const override { return LocationServiceStatus::Stopped; }
    LocationInfo lastData() const override { return {}; }
    void Start(float, float) override {}
    void Stop() override {}
};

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
    if (!service) service = std::make_shared<NoLocationService>();
    return service;
}

void LocationService::Set(std::shared_ptr<ILocationService> service) { CurrentService() = std::move(service); }

} // namespace engine
