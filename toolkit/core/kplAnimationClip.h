#pragma once
// kplAnimationClip: the clip object that a clip component owns and runs, and
// kplAnimationClipBehaviour, the base of the clip components (empty, position,
// rotation, scale, transparency). Add a kind to an item's scene object, configure its
// `kplAnimationClip()` and start it:
//
//   auto* c = item->gameObject()->AddComponent<kplAnimationClipPosition>();
//   auto* clip = c->kplAnimationClip();
//   clip->set_userData(item); clip->set_start(from); clip->set_end(to); clip->Start(0);
#include "engine/Component.h"
#include "engine/Routine.h"
#include "toolkit/core/kplIAnimationClip.h"

#include <cstdint>

class kplAnimationClipBehaviour;

class kplAnimationClip final : public kplIAnimationClip {
public:
    kplAnimationClip() = default;

    // Binds the component that runs this clip.
    void onAwake(kplAnimationClipBehaviour* component) { m_behaviour = component; }

    bool isRunning() const override { return m_isRunning; }
    engine::SceneObject* gameObject() const override;
    const std::any& userData() const override { return m_userData; }
    void set_userData(std::any data) override { m_userData = std::move(data); }
    kplAnimatorEase::EType easeType() const override { return m_eType; }
    void set_easeType(kplAnimatorEase::EType type) override { m_eType = type; }
    float duration() const override { return m_duration; }
    void set_duration(float seconds) override { m_duration = seconds; }
    float delta() const override { return m_delta; }
    void set_delta(float delta) override { m_delta = delta; }
    const kplAnimationClipValue& start() const override { return m_start; }
    void set_start(const kplAnimationClipValue& value) override { m_start = value; }
    const kplAnimationClipValue& end() const override { return m_end; }
    void set_end(const kplAnimationClipValue& value) override { m_end = value; }
    void Start(float delay) override;
    void Stop() override;
    void Destroy() override;
    kplOnAnimationClipCallback& onStartCallback() override { return m_onStartCallback; }
    kplOnAnimationClipCallback& onUpdateCallback() override { return m_onUpdateCallback; }
    kplOnAnimationClipCallback& onEndCallback() override { return m_onEndCallback; }

private:
    friend class kplAnimationClipBehaviour;

    kplAnimationClipBehaviour* m_behaviour = nullptr;
    kplOnAnimationClipCallback m_onStartCallback;
    kplOnAnimationClipCallback m_onUpdateCallback;
    kplOnAnimationClipCallback m_onEndCallback;
    kplAnimatorEase::EType m_eType = kplAnimatorEase::EType::OutExpo;
    float m_duration = 1.0f;
    float m_delta = 0.0f;
    kplAnimationClipValue m_start{0};
    kplAnimationClipValue m_end{0};
    bool m_isRunning = false;
    std::any m_userData;
    std::uint64_t m_run = 0; // changes at every Start and Stop; a routine of an older run ends
};

// The engine component that runs one clip. The kinds say what a step sets.
class kplAnimationClipBehaviour : public engine::Component {
public:
    kplIAnimationClip* kplAnimationClip() { return &m_clip; }
    ::kplAnimationClip m_clip;

protected:
    kplAnimationClipBehaviour() { m_clip.onAwake(this); }

    // Reads the item and the values of the kind (throws a type error when they do not
    // fit); the empty kind reads nothing.
    virtual void Prepare() {}
    // Sets the item's property to the start value, to the interpolation at `weight`
    // (in [0, 1]), or to exactly the end value.
    virtual void ApplyStart() {}
    virtual void ApplyWeight(float weight) { (void)weight; }
    virtual void ApplyEnd() {}

private:
    friend class ::kplAnimationClip;
    engine::Routine co_clip(float delay, std::uint64_t run);
};
