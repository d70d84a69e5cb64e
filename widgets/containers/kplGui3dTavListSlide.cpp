/*
 * Wraps three optional step functions in the callbacks of a timing-only clip, and builds a
 * straight-line move that can serve as one of them. The callbacks must be attached before Start,
 * because the start steps already run inside that call. StopAll destroys every empty clip on the
 * object, whoever added it.
 */
#include "widgets/containers/kplGui3dTavListSlide.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/core/kplAnimationClipEmpty.h"
#include "toolkit/core/kplIGui3dItem.h"

#include <memory>

kplIAnimationClip* kplGui3dTavListSlide::Run(engine::SceneObject& obj, Steps steps) {
    auto* clip = obj.AddComponent<kplAnimationClipEmpty>()->kplAnimationClip();
    clip->set_duration(kSeconds);
    clip->set_easeType(kplAnimatorEase::EType::OutLinear);
    // The three callbacks share one Steps, which lives as long as any of them holds it.
    auto shared = std::make_shared<Steps>(std::move(steps));
    clip->onStartCallback() += [shared](kplIAnimationClip*, float) {
        if (shared->started) shared->started();
        if (shared->apply) shared->apply(0);
    };
    clip->onUpdateCallback() += [shared](kplIAnimationClip*, float t) {
        if (shared->apply) shared->apply(t);
    };
    clip->onEndCallback() += [shared](kplIAnimationClip*, float) {
        if (shared->apply) shared->apply(1);
        if (shared->ended) shared->ended();
    };
    clip->Start(0);
    return clip;
}

void kplGui3dTavListSlide::StopAll(engine::SceneObject& obj) {
    for (kplAnimationClipEmpty* clip : obj.GetComponents<kplAnimationClipEmpty>()) clip->kplAnimationClip()->Destroy();
}

std::function<void(float t)> kplGui3dTavListSlide::Move(kplIGui3dItem& item, engine::Vector3 target) {
    engine::Transform* t = item.transform();
    const engine::Vector3 from = t->localPosition();
    // From x 2 to 6, w 0.25 gives 3; from w 1 on, the exact target is set, free of rounding.
    return [t, from, target](float w) { t->set_localPosition(w >= 1 ? target : from + (target - from) * w); };
}
