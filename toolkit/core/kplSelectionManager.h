#pragma once
// kplSelectionManager: once per frame it takes the merged pointer of the HID manager (or
// a queued synthetic pointer event), finds the object under the pointer by ray casts
// through the registered viewport cameras and its own camera, captures the object a
// press starts on and delivers a selection record to that object's selectable for
// every step of the press: down, drag, stationary hold, release, and the loss of focus
// when another object is pressed.
//
// On a touch screen a further finger that goes down while the first one is held presses
// the object under it on its own: that object gets a down record when the finger goes
// down and an up record when it is lifted (wherever it then is), and nothing between. The
// first finger's press ends when that finger is lifted, even while others stay down; a
// finger that is still held by its own press never starts the manager's own press.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vector2.h"
#include "engine/physics/Physics.h"
#include "platform/Delegate.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class SceneObject;
} // namespace engine

class kplGuiViewport;

// process-wide: the scene-camera test, because the perspective camera's library installs it once.
class kplSelectionManager : public engine::Component {
public:
    // Bit flags of a delivery (delivered: Down, Drag, DragIdle, Up, LostFocus).
    enum class EState {
        Init = 0,
        Up = 4,
        Down = 8,
        Over = 16,
        Move = 32,
        Stationary = 64,
        LostFocus = 128,
        Drag = 40,
        DragIdle = 72
    };

    // One delivery, shared by every receiver (which may keep it).
    struct SelectionData {
        kplSelectionManager* selectionManager = nullptr;
        engine::Camera* camera = nullptr;
        EState eState = EState::Up;
        engine::SceneObject* objectOver = nullptr;
        // The object the press of a further finger captured; none for the press of the
        // manager's own pointer (its captured object is kplCurrentObject).
        engine::SceneObject* pressedObject = nullptr;
    };
    using SelectionDataPtr = std::shared_ptr<const SelectionData>;

    // A queued synthetic pointer event (phase: began 0, moved 1, stationary 2, ended 3,
    // cancelled 4).
    struct DispatchData {
        int touchCount = 0;
        int phase = 2;
        engine::Vector2 pixelPosition;
    };

    using kplOnSelectionManageCallBack = kpl::Delegate<void(const SelectionDataPtr& oData)>;
    using kplOnSelectionManageHitCallBack = kpl::Delegate<void(const engine::RaycastHit& hit)>;

    kplOnSelectionManageCallBack& onSelectionManageCallBack() { return m_onSelectionManageCallBack; }
    kplOnSelectionManageHitCallBack& onHitCallback() { return m_onHitCallback; }
    const engine::RaycastHit& kplHitInfo() const { return m_hitInfo; }
    engine::SceneObject* kplPreviousObject() const { return m_previousObject.get(); }
    engine::SceneObject* kplCurrentObject() const { return m_currObject.get(); }
    bool kplIsUserInteracting() const { return m_userInteracting; }

    void kplRegisterViewport(engine::Camera* camera);
    void kplRegisterViewport(kplGuiViewport* viewport);
    void kplUnRegisterViewport(engine::Camera* camera);
    void kplUnRegisterViewport(kplGuiViewport* viewport);
    // The registered cameras in walk order (highest depth first).
    std::vector<engine::Camera*> registeredViewports() const;

    void kplDispacthStatus(int touchCount, int phase, const engine::Vector2& pixelPosition);
    bool kplGetFirstObjectUnderScreen(const engine::Vector2& pixelPosition, engine::RaycastHit& hitInfo) const;

    // The camera whose object carries this manager.
    engine::Camera* ownCamera() const;

    // Tells whether a camera draws the 3D scene (the perspective scene camera), whose
    // hits yield to GUI objects of this manager's camera in front of them. Installed by
    // the scene camera's library; none: no camera is a scene camera.
    using SceneCameraTest = std::function<bool(const engine::Camera&)>;
    static void SetSceneCameraTest(SceneCameraTest test);

protected:
    void OnUpdate() override;

private:
    bool hit_test(const engine::Vector2& pixel, engine::RaycastHit& hit) const;
    // `polled`: the pointer's state as the frame reads it (not a queued event); an
    // unchanged pointer that is not pressed casts no ray.
    void frame_step(int touchCount, int phase, const engine::Vector2& pixel, bool polled);
    void deliver(EState state);
    // The presses of further fingers (touch screens only, polled frames only).
    void finger_presses_step();
    void deliver_to(engine::SceneObject* target, EState state, engine::SceneObject* over);
    bool held_by_finger_press(int finger) const;

    kplOnSelectionManageCallBack m_onSelectionManageCallBack;
    kplOnSelectionManageHitCallBack m_onHitCallback;
    engine::RaycastHit m_hitInfo;
    engine::Handle<engine::SceneObject> m_previousObject;
    engine::Handle<engine::SceneObject> m_currObject;
    bool m_captured = false; // m_currObject was set (tells a destroyed capture from none)
    // The finger whose press captured m_currObject on a touch screen (-1: the mouse, a
    // queued event, or none).
    int m_primaryFinger = -1;
    struct FingerPress {
        int finger = 0;
        engine::Handle<engine::SceneObject> object;
        engine::Vector2 pixel; // where the finger was last seen
    };
    std::vector<FingerPress> m_fingerPresses;
    engine::Handle<engine::SceneObject> m_overObject;
    bool m_userInteracting = false;
    std::vector<engine::Handle<engine::Camera>> m_listViewport;
    std::deque<DispatchData> m_queueEvents;
    // The pointer as the last polled frame saw it.
    bool m_polled = false;
    int m_lastTouchCount = 0;
    int m_lastPhase = 0;
    engine::Vector2 m_lastPixel;
};

std::string ToString(kplSelectionManager::EState state);
inline bool HasFlag(kplSelectionManager::EState value, kplSelectionManager::EState flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) == static_cast<int>(flag);
}
