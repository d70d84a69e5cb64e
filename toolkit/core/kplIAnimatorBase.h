#pragma once
// kplIAnimatorBase: a reusable animator that slides a transform, stepped once per frame.
#include "platform/Delegate.h"
#include "toolkit/core/kplAnimatorEase.h"

namespace engine {
class Transform;
}

class kplIAnimatorBase;
class kplIAnimatorPosition;

using kplOnAnimatorStart = kpl::Delegate<void(kplIAnimatorBase* sender)>;
using kplOnAnimatorUpdate = kpl::Delegate<void(kplIAnimatorBase* sender)>;
using kplOnAnimatorEnd = kpl::Delegate<void(kplIAnimatorBase* sender)>;

class kplIAnimatorBase {
public:
    virtual ~kplIAnimatorBase() = default;

    virtual ::kplIAnimatorPosition* kplIAnimatorPosition() = 0;
    virtual kplOnAnimatorStart& onStartCallback() = 0;
    virtual kplOnAnimatorUpdate& onUpdateCallback() = 0;
    virtual kplOnAnimatorEnd& onEndCallback() = 0;
    virtual kplAnimatorEase::EType easeType() const = 0;
    virtual void set_easeType(kplAnimatorEase::EType type) = 0;
    virtual engine::Transform* transform() const = 0;
    virtual void set_transform(engine::Transform* t) = 0;
    virtual float duration() const = 0;
    virtual void set_duration(float seconds) = 0;
    virtual float delta() const = 0;
    // Begins again from delta 0 (its first move happens inside the call, before the
    // start callback); a running animation is replaced without an end callback.
    virtual void Start() = 0;
    // Drops the running animation; no callback.
    virtual void Stop() = 0;
};
