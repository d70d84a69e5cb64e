#pragma once
// The device-input pad's controller: a touch area that turns finger gestures into
// mouse events for a remote computer (pointer moves, left down and up, left and right
// clicks, drags and scrolls), each with the screen position and the movement in
// pixels. It only raises the events. The pad of the panels implements it.
#include "engine/Vector2.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <string>

class kplIGui3dDeviceInputProController;

// Raised with the pad, the position and the movement since the previous frame, both in
// screen pixels.
using kplGui3dDeviceInputProEvent = kpl::Delegate<void(
    kplIGui3dDeviceInputProController* sender, engine::Vector2 pixelPosition, engine::Vector2 pixelDeltaPosition)>;

// Which recogniser runs: one finger moves and two press (Standard), or a laptop-like
// track pad (TrackPad).
enum class kplGui3dDeviceInputProControllerEMode { Standard = 0, TrackPad = 1 };
std::string ToString(kplGui3dDeviceInputProControllerEMode mode);

class kplIGui3dDeviceInputProController : public virtual kplIGui3dBaseController {
public:
    using EMode = kplGui3dDeviceInputProControllerEMode;

    // Takes effect from the next frame.
    virtual EMode eMode() const = 0;
    virtual void set_eMode(EMode mode) = 0;
    // Stored only; no recogniser reads it.
    virtual double doubleClickTime() const = 0;
    virtual void set_doubleClickTime(double time) = 0;
    virtual kplGui3dDeviceInputProEvent& onMouseUpCallback() = 0;
    virtual kplGui3dDeviceInputProEvent& onMouseDownCallback() = 0;
    virtual kplGui3dDeviceInputProEvent& onMouseLeftClickCallback() = 0;
    virtual kplGui3dDeviceInputProEvent& onMouseRightClickCallback() = 0;
    virtual kplGui3dDeviceInputProEvent& onMouseMoveCallback() = 0;
    virtual kplGui3dDeviceInputProEvent& onMouseDragCallback() = 0;
    virtual kplGui3dDeviceInputProEvent& onMouseScrollCallback() = 0;
};
