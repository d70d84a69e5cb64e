#pragma once
// kplGui3dDeviceInputProController: a touch area that turns finger gestures into mouse
// events for a remote computer. Every frame (from its shell) the recogniser of the
// current mode reads the engine's touch list (touch n is the n-th entry of the frame):
//
// - Standard: one finger moving gives left up and move; two fingers give left down when
//   one lands, else left up when one lifts, and a drag (the mean movement) while one
//   moves; three fingers all moving give a scroll (the summed movement). A click on the
//   pad reported by the item's selection callbacks gives a left click at (0, 0).
// - TrackPad: one finger gives moves, and on lifting a left click, or a left up when it
//   had moved after touching for 400 ms or more (measured on the world's clock); two
//   fingers give one left down when they land, one left up when both lift in the same
//   frame, drags while one moves, and one right click in the frame in which a tap count
//   first reaches 2 (a two-finger double tap); three fingers as in Standard.
// - Four fingers or more give nothing.
//
// A gesture is raised only when the touch it is placed at hits the pad's own collider
// through the GUI system's main camera (nothing in front of it); it writes its
// "[DeviceInput][...]" line to the console log and raises its event with the pad, the
// position and the movement in pixels.
//
// Built by onAwake (from its shell, kplGui3dDeviceInputPro); main thread only.
#include "engine/Handle.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "toolkit/core/kplIGui3dDeviceInputProController.h"

#include <chrono>
#include <memory>
#include <vector>

namespace engine {
class Component;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dDeviceInputProController final : public kplIGui3dDeviceInputProController {
public:
    // Gesture flags of the TrackPad recogniser.
    static constexpr int kLongTouch = 2;
    static constexpr int kTwoFingerDown = 16;
    static constexpr int kRightClickReported = 32;
    // A single touch moving this long after it began is a press, not a tap.
    static constexpr std::chrono::milliseconds kLongTouchTime{400};

    kplGui3dDeviceInputProController();
    ~kplGui3dDeviceInputProController() override;
    kplGui3dDeviceInputProController(const kplGui3dDeviceInputProController&) = delete;
    kplGui3dDeviceInputProController& operator=(const kplGui3dDeviceInputProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Terminates the label, then the item.
    void onDestroy();
    // Runs the recogniser of the current mode on this frame's touches.
    void onUpdate();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override {}

    EMode eMode() const override { return m_eMode; }
    void set_eMode(EMode mode) override { m_eMode = mode; }
    double doubleClickTime() const override { return m_doubleClickTime; }
    void set_doubleClickTime(double time) override { m_doubleClickTime = time; }
    kplGui3dDeviceInputProEvent& onMouseUpCallback() override { return m_onMouseUpCallback; }
    kplGui3dDeviceInputProEvent& onMouseDownCallback() override { return m_onMouseDownCallback; }
    kplGui3dDeviceInputProEvent& onMouseLeftClickCallback() override { return m_onMouseLeftClickCallback; }
    kplGui3dDeviceInputProEvent& onMouseRightClickCallback() override { return m_onMouseRightClickCallback; }
    kplGui3dDeviceInputProEvent& onMouseMoveCallback() override { return m_onMouseMoveCallback; }
    kplGui3dDeviceInputProEvent& onMouseDragCallback() override { return m_onMouseDragCallback; }
    kplGui3dDeviceInputProEvent& onMouseScrollCallback() override { return m_onMouseScrollCallback; }

    int trakState() const { return m_trakState; }

private:
    void update_presentation();
    void standard(const std::vector<engine::Touch>& touches);
    void track_pad(const std::vector<engine::Touch>& touches);
    // The tap reported by the item's selection callbacks.
    void onClick();
    // Raises a gesture when `position` lies over the pad.
    void raise(const char* line, kplGui3dDeviceInputProEvent& event, engine::Vector2 position, engine::Vector2 delta);
    bool hits_pad(engine::Vector2 position);
    std::chrono::steady_clock::time_point now() const;

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    engine::RaycastHit m_hitInfo;
    std::chrono::steady_clock::time_point m_clickBeginTime;
    float m_zHeight = 0;
    EMode m_eMode = EMode::Standard;
    double m_doubleClickTime = 300;
    kplGui3dDeviceInputProEvent m_onMouseUpCallback;
    kplGui3dDeviceInputProEvent m_onMouseDownCallback;
    kplGui3dDeviceInputProEvent m_onMouseLeftClickCallback;
    kplGui3dDeviceInputProEvent m_onMouseRightClickCallback;
    kplGui3dDeviceInputProEvent m_onMouseMoveCallback;
    kplGui3dDeviceInputProEvent m_onMouseDragCallback;
    kplGui3dDeviceInputProEvent m_onMouseScrollCallback;
    int m_trakState = 0;
};
