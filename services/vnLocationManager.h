#pragma once
// vnLocationManager: starts the device's location service when it starts, waits for it
// (at most kWaitLimitSeconds), and from then on reads the service's last reading every
// frame: the first reading is kept, later ones only when their horizontal accuracy
// figure is larger than the kept one's; each kept position is logged. The service is
// read every frame whatever the start found (disabled, timed out, failed). At
// destruction it stops the service when the service is starting or running.
#include "engine/Component.h"
#include "engine/LocationService.h"
#include "engine/Routine.h"
#include "services/vnPosition.h"

#include <memory>
#include <optional>

class vnLocationManager final : public engine::Component {
public:
    static constexpr int kWaitLimitSeconds = 20;
    static constexpr float kDesiredAccuracyMeters = 10.0f;
    static constexpr float kUpdateDistanceMeters = 10.0f;

    // False without a service, else whether the user enabled location services.
    bool isGPSAviable() const;
    // The position kept, or none before the first reading.
    const std::optional<vnPosition>& lastPosition() const { return m_lastPosition; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine co_Start();

    std::shared_ptr<engine::ILocationService> m_locationService;
    std::optional<vnPosition> m_lastPosition;
};
