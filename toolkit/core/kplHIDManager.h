#pragma once
// kplHIDManager: merges touches and the mouse into one pointer. Each frame it publishes,
// as static state, how many touches are down, the phase and position of the first touch
// (or of the mouse, which stands for the finger in touch mode on a device without a touch
// screen), its movement, speed and tap count, the wheel zoom and the finger
// identifiers of all touches; and it reports when nobody touched the screen for a while
// (idle) and when input comes back.
#include "engine/Component.h"
#include "engine/Vector2.h"
#include "platform/Delegate.h"

#include <array>
#include <string>

// process-wide: the merged pointer, because every widget reads the one pointer of the frame.
class kplHIDManager : public engine::Component {
public:
    // Pointer phases (the platform's touch phases).
    enum class EPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Cancelled = 4 };
    using kplOnIdleCallback = kpl::Delegate<void(kplHIDManager* sender, bool isIdle)>;
    static constexpr int kTouchCountMax = 10;
    using FingerIds = std::array<int, kTouchCountMax>;

    static bool multiTouchEnabled();
    static int touchCount();
    static const FingerIds& touchIDs();
    static const FingerIds& lastTouchIDs();
    static int tapCount();
    static engine::Vector2 position();
    static engine::Vector2 deltaPosition();
    static float deltaTime();
    static float deltaZoom();
    static engine::Vector2 speed();
    static EPhase phase();
    static float idleTime();
    static float idleThreshold();
    static void set_idleThreshold(float seconds);
    static kplOnIdleCallback& onIdleCallback();

    // Back to the values before any component was created (tests).
    static void ResetStatic();

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

std::string ToString(kplHIDManager::EPhase phase);
