#pragma once
// kplGui3dTavListSlide: one animation of a list container (the main list's collapse and
// expansion, the tab list's and the row list's slides): a pure-timing clip of a quarter
// of a second with linear easing, added to the container's own object and run on the
// engine's clock. The caller's steps run in this order: `started` (inside Run), `apply`
// with 0, then `apply` once per frame with the eased progress, then `apply` with 1 and
// `ended`. The clip removes itself after its end; a second slide started while one runs
// does not stop it (each applies its steps; the one started last applies last).
#include "engine/Vector3.h"

#include <functional>

namespace engine {
class SceneObject;
}

class kplIAnimationClip;
class kplIGui3dItem;

class kplGui3dTavListSlide {
public:
    kplGui3dTavListSlide() = delete;

    static constexpr float kSeconds = 0.25f;

    struct Steps {
        std::function<void()> started;
        std::function<void(float t)> apply;
        std::function<void()> ended;
    };
    // Adds and starts the clip on `obj`; the clip (none when it could not start).
    static kplIAnimationClip* Run(engine::SceneObject& obj, Steps steps);

    // Ends every slide running on `obj` without its end steps (a container that goes
    // before its object calls it, so no step reaches it afterwards).
    static void StopAll(engine::SceneObject& obj);

    // An `apply` step that moves the item's local position in a straight line from where
    // it is now to `target`.
    static std::function<void(float t)> Move(kplIGui3dItem& item, engine::Vector3 target);
};
