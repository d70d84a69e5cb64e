#pragma once
// kplIAnimationClip: a one-shot eased transition from `start` to `end` over `duration`
// seconds after an optional delay, run by a clip component on a scene object. The
// component removes itself when the clip ends; callers keep the clip only until its end
// callback (or until they destroy it).
#include "engine/Quaternion.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplAnimatorEase.h"

#include <any>
#include <variant>

namespace engine {
class SceneObject;
}

class kplIAnimationClip;

// The clip and its eased progress: 0 on start, the eased value on each update, 1 on end.
using kplOnAnimationClipCallback = kpl::Delegate<void(kplIAnimationClip* sender, float easeDelta)>;

// The start and end values of a clip: a 3D vector (position, scale), a quaternion
// (rotation), a float (transparency); the integer 0 until set.
using kplAnimationClipValue = std::variant<int, float, engine::Vector3, engine::Quaternion>;

class kplIAnimationClip {
public:
    virtual ~kplIAnimationClip() = default;

    virtual bool isRunning() const = 0;
    virtual engine::SceneObject* gameObject() const = 0;
    // The moving kinds animate the kplIGui3dItem* held here; the empty kind never reads it.
    virtual const std::any& userData() const = 0;
    virtual void set_userData(std::any data) = 0;
    virtual kplAnimatorEase::EType easeType() const = 0;
    virtual void set_easeType(kplAnimatorEase::EType type) = 0;
    virtual float duration() const = 0;
    virtual void set_duration(float seconds) = 0;
    // Linear progress: 0 at the start of the transition, past 1 at its end.
    virtual float delta() const = 0;
    virtual void set_delta(float delta) = 0;
    virtual const kplAnimationClipValue& start() const = 0;
    virtual void set_start(const kplAnimationClipValue& value) = 0;
    virtual const kplAnimationClipValue& end() const = 0;
    virtual void set_end(const kplAnimationClipValue& value) = 0;
    // Runs the clip; its first step (start value, start callback, and with no delay the
    // first update) happens inside the call.
    virtual void Start(float delay) = 0;
    // Ends the run without a callback; values applied stay, the clip can start again.
    virtual void Stop() = 0;
    // Stop, then removes the clip's component.
    virtual void Destroy() = 0;
    virtual kplOnAnimationClipCallback& onStartCallback() = 0;
    virtual kplOnAnimationClipCallback& onUpdateCallback() = 0;
    virtual kplOnAnimationClipCallback& onEndCallback() = 0;
};
