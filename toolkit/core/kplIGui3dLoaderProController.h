#pragma once
// The busy indicator's controller: a square picture that turns and pulses in the middle
// of its item, an optional message over it and an optional time-out event. The classic
// GUI system keeps one shared hidden instance; the loader widget of the panels
// (kplGui3dLoaderProController) implements it.
#include "engine/Color.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <string>

class kplIGui3dLoaderProController;

using kplGui3dLoaderProControllerEvent = kpl::Delegate<void(kplIGui3dLoaderProController* sender)>;

class kplIGui3dLoaderProController : public virtual kplIGui3dBaseController {
public:
    // The picture's colour; while the loader turns, each frame's pulse overwrites the
    // alpha, so only red, green and blue last.
    virtual engine::Color color() const = 0;
    virtual void set_color(const engine::Color& color) = 0;
    // The message over the picture; setting it always rebuilds the message.
    virtual std::string message() const = 0;
    virtual void set_message(const std::string& message) = 0;
    // Degrees a second (360: one turn a second).
    virtual float speed() const = 0;
    virtual void set_speed(float degreesPerSecond) = 0;
    // Drops a pending time-out and raises onTimeoutCallback once `seconds` (scaled
    // time) from now, unless the loader is hidden before.
    virtual void SetTimeout(float seconds) = 0;
    virtual kplGui3dLoaderProControllerEvent& onTimeoutCallback() = 0;
};
