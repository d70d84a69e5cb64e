/*
 * Folds finger touches and the mouse into one static pointer record, which OnUpdate refreshes and
 * the static getters hand out. An update first picks the source, then takes position, phase and
 * tap count from it, derives the speed and lastly advances the idle timer. State carries over
 * between updates, because movement, press handling and the choice of source all depend on what
 * the previous frame left behind.
 */
#include "toolkit/core/kplHIDManager.h"

#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "toolkit/core/kplSystem.h"

#include <algorithm>

namespace {

struct State {
    kplHIDManager::FingerIds lastFingersID{};
    kplHIDManager::FingerIds fingersID{};
    int touchCount = -1;
    kplHIDManager::EPhase phase = kplHIDManager::EPhase::Cancelled;
    engine::Vector2 lastPosition, position, deltaPosition, speed;
    float deltaTime = 0;
    float deltaZoom = 0;
    int tapCount = 0;
    float clickTime = 0, clickTimeDown = 0, clickTimeUp = 0;
    float multipleClicksTime = 0;
    float multipleClicksThresholdTime = 0.5f;
    bool idleCalled = false;
    bool mouseAsFinger = false; // the mouse stood for the finger in the last frame
    float idleTime = 0;
    float idleThreshold = 15;
    kplHIDManager::kplOnIdleCallback onIdle;
};

// Built on first use and shared by all instances, so two live components would both advance the
// same idle timer in one frame.
State& S() {
    static State s;
    return s;
}

} // namespace

bool kplHIDManager::multiTouchEnabled() { return engine::Input::multiTouchEnabled(); }
int kplHIDManager::touchCount() { return S().touchCount; }
const kplHIDManager::FingerIds& kplHIDManager::touchIDs() { return S().fingersID; }
const kplHIDManager::FingerIds& kplHIDManager::lastTouchIDs() { return S().lastFingersID; }
int kplHIDManager::tapCount() { return S().tapCount; }
engine::Vector2 kplHIDManager::position() { return S().position; }
engine::Vector2 kplHIDManager::deltaPosition() { return S().deltaPosition; }
float kplHIDManager::deltaTime() { return S().deltaTime; }
float kplHIDManager::deltaZoom() { return S().deltaZoom; }
engine::Vector2 kplHIDManager::speed() { return S().speed; }
kplHIDManager::EPhase kplHIDManager::phase() { return S().phase; }
float kplHIDManager::idleTime() { return S().idleTime; }
float kplHIDManager::idleThreshold() { return S().idleThreshold; }
void kplHIDManager::set_idleThreshold(float seconds) { S().idleThreshold = seconds; }
kplHIDManager::kplOnIdleCallback& kplHIDManager::onIdleCallback() { return S().onIdle; }

// Replaces the whole record, so the idle handler is dropped as well, the threshold returns to 15
// and touchCount to -1.
void kplHIDManager::ResetStatic() { S() = State{}; }

void kplHIDManager::OnCreate() {
    auto& s = S();
    s.lastFingersID.fill(0);
    s.fingersID.fill(0);
    // A mouse press begins only at count 0; left at the initial -1, the first press would be
    // ignored.
    s.touchCount = 0;
    s.phase = EPhase::Stationary;
}

void kplHIDManager::OnUpdate() {
    using engine::Input;
    auto& s = S();
    s.deltaTime = engine::Time::deltaTime();
    bool noTouches = false;
    // Touch input reads the fingers; on a device that has no touch screen (it never
    // reported a finger) the mouse stands for the one finger while no finger is down and
    // a finger's press is over, so that a scene in touch mode still takes the desktop's
    // pointer.
    const bool touchMode = kpl::Stage::kplSystem::isTouch();
    // The remembered flag keeps the mouse in charge during its own press, when touchCount is
    // already 1. After a real finger lifts, the flag is false and the count still 1, so the touch
    // branch runs once more to clear it before the mouse may take over.
    const bool mouseAsFinger =
        touchMode && !Input::touchSupported() && Input::touchCount() == 0 && (s.mouseAsFinger || s.touchCount <= 0);
    s.mouseAsFinger = mouseAsFinger;
    if (touchMode && !mouseAsFinger) {
        s.touchCount = Input::touchCount();
        if (s.touchCount <= 0) {
            // The lifted fingers' identifiers stay readable for one frame: the next frame without
            // touches copies the zeros written below.
            s.lastFingersID = s.fingersID;
            s.fingersID.fill(0);
            noTouches = true;
        } else {
            // The clamp must precede the loop, which indexes a fixed array: 12 touches fill 10
            // slots. Slots past the count keep older identifiers, so read only the first
            // touchCount.
            s.touchCount = std::min(s.touchCount, kTouchCountMax);
            for (int i = 0; i < s.touchCount; ++i)
                s.fingersID[static_cast<std::size_t>(i)] = Input::GetTouch(i).fingerId;
            const engine::Touch t = Input::GetTouch(0);
            // The cast relies on EPhase having the same numeric values as the engine's touch
            // phases.
            s.phase = static_cast<EPhase>(static_cast<int>(t.phase));
            s.tapCount = t.tapCount;
            // The touch's own interval replaces the frame time, so that the speed divides the
            // movement by the time it belongs to.
            s.deltaTime = t.deltaTime;
            s.position = t.position;
            s.deltaPosition = t.deltaPosition;
        }
    } else {
        // Saved before position is overwritten below; otherwise the movement would come out as
        // zero.
        s.lastPosition = s.position;
        s.deltaZoom = Input::mouseScrollDelta().y * static_cast<float>(engine::Screen::width());
        if (s.multipleClicksTime >= s.multipleClicksThresholdTime) {
            s.multipleClicksTime = 0;
            s.tapCount = 1;
        }
        const float now = engine::Time::time();
        const engine::Vector3 mouse = Input::mousePosition();
        bool handled = false;
        if (Input::GetMouseButtonDown(0)) {
            s.clickTimeDown = now;
            if (s.touchCount == 0) {
                s.touchCount = 1;
                s.phase = EPhase::Began;
                handled = true;
            }
        }
        if (!handled && Input::GetMouseButtonUp(0)) {
            s.clickTimeUp = now;
            s.clickTime = s.clickTimeUp - s.clickTimeDown;
            s.multipleClicksTime += s.clickTime;
            s.tapCount += 1;
            s.touchCount = 0;
            s.phase = EPhase::Ended;
            handled = true;
        }
        if (!handled) {
            if (s.multipleClicksTime != 0) s.multipleClicksTime += engine::Time::deltaTime();
            // Compares with the previous frame's position, so it has to run before the assignment
            // below. Moved is also reported while the mouse hovers with touchCount 0.
            s.phase = (mouse.x != s.position.x || mouse.y != s.position.y) ? EPhase::Moved : EPhase::Stationary;
        }
        s.position = {mouse.x, mouse.y};
        s.deltaPosition = s.position - s.lastPosition;
    }
    // A movement of (10, 0) over 0.02 s gives a speed of (500, 0); a zero interval gives zero.
    // Without touches the last speed stays.
    if (!noTouches)
        s.speed = s.deltaTime != 0 ? engine::Vector2{s.deltaPosition.x / s.deltaTime, s.deltaPosition.y / s.deltaTime}
                                   : engine::Vector2{};

    // Idle step.
    if (s.touchCount < 1) {
        s.idleTime += s.deltaTime;
        // The flag limits the report to one per idle period, and input below announces a return
        // only if idle was reported.
        if (s.idleTime >= s.idleThreshold && !s.idleCalled) {
            s.idleCalled = true;
            s.onIdle(this, true);
        }
    } else {
        s.idleTime = 0;
        if (s.idleCalled) {
            s.idleCalled = false;
            s.onIdle(this, false);
        }
    }
}

std::string ToString(kplHIDManager::EPhase phase) {
    using E = kplHIDManager::EPhase;
    switch (phase) {
    case E::Began: return "Began";
    case E::Moved: return "Moved";
    case E::Stationary: return "Stationary";
    case E::Ended: return "Ended";
    case E::Cancelled: return "Cancelled";
    }
    return std::to_string(static_cast<int>(phase));
}
