#include "services/vnLocationManager.h"

#include "core/Console.h"
#include "platform/NumberFormat.h"

namespace {

std::string Text(float v) { return platform::FormatNumber(v); }

} // namespace

bool vnLocationManager::isGPSAviable() const { return m_locationService && m_locationService->isEnabledByUser(); }

void vnLocationManager::OnStart() { StartRoutine("co_Start", co_Start()); }

engine::Routine vnLocationManager::co_Start() {
    m_locationService = engine::LocationService::Current();
    m_lastPosition.reset();
    auto service = m_locationService;
    if (!service->isEnabledByUser()) {
        kpl::Console::WriteLine("location is disable by user");
        co_return;
    }
    service->Start(kDesiredAccuracyMeters, kUpdateDistanceMeters);
    int maxWait = kWaitLimitSeconds;
    while (service->status() == engine::LocationServiceStatus::Initializing && maxWait > 0) {
        co_await engine::WaitSeconds{1.0f};
        --maxWait;
    }
    if (maxWait < 1) {
        kpl::Console::WriteLine("Timed out");
        co_return;
    }
    if (service->status() == engine::LocationServiceStatus::Failed) {
        kpl::Console::WriteLine("Unable to determine device location");
        co_return;
    }
    const engine::LocationInfo info = service->lastData();
    kpl::Console::WriteLine("Location: " + Text(info.latitude) + " " + Text(info.longitude) + " " +
                            Text(info.altitude) + " " + Text(info.horizontalAccuracy) + " " +
                            platform::FormatNumber(info.timestamp));
}

void vnLocationManager::OnUpdate() {
    if (!m_locationService) return;
    const engine::LocationInfo info = m_locationService->lastData();
    if (m_lastPosition && !(m_lastPosition->HorizontalAccuracy() < info.horizontalAccuracy)) return;
    m_lastPosition.emplace(info.latitude, info.longitude, info.altitude, info.horizontalAccuracy);
    kpl::Console::WriteLine("lat: " + Text(info.latitude) + " long: " + Text(info.longitude) +
                            " alt: " + Text(info.altitude) + " accuracy: " + Text(info.horizontalAccuracy));
}

void vnLocationManager::OnDestroy() {
    if (!m_locationService) return;
    const auto status = m_locationService->status();
    if (status == engine::LocationServiceStatus::Initializing || status == engine::LocationServiceStatus::Running)
        m_locationService->Stop();
}
