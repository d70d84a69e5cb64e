#pragma once
// kplAnimatorPosition: slides a transform's world position from `start` to `end` with
// the OutExpo ease, one step per Update. It never snaps to `end`: its last position is
// at least 99.9 % of the way; the end callback comes in the frame after the last move.
#include "toolkit/core/kplIAnimatorPosition.h"

class kplAnimatorPosition final : public kplIAnimatorPosition {
public:
    kplAnimatorPosition() = default;

    ::kplIAnimatorPosition* kplIAnimatorPosition() override { return this; }
    kplOnAnimatorStart& onStartCallback() override { return m_onStartCallback; }
    kplOnAnimatorUpdate& onUpdateCallback() override { return m_onUpdateCallback; }
    kplOnAnimatorEnd& onEndCallback() override { return m_onEndCallback; }
    kplAnimatorEase::EType easeType() const override { return m_eType; }
    void set_easeType(kplAnimatorEase::EType type) override { m_eType = type; }
    engine::Transform* transform() const override { return m_t; }
    void set_transform(engine::Transform* t) override { m_t = t; }
    float duration() const override { return m_duration; }
    void set_duration(float seconds) override { m_duration = seconds; }
    float delta() const override { return m_delta; }
    engine::Vector3 start() const override { return _start; }
    void set_start(const engine::Vector3& p) override { _start = p; }
    engine::Vector3 end() const override { return m_end; }
    void set_end(const engine::Vector3& p) override { m_end = p; }
    void Start() override;
    void Stop() override;
    // Advances the running animation by one step (once per frame).
    void Update();

private:
    // The step sequence: false once it has ended.
    bool Step();

    kplAnimatorEase::EType m_eType = kplAnimatorEase::EType::OutExpo;
    engine::Transform* m_t = nullptr;
    float m_duration = 1.0f;
    float m_delta = 0.0f;
    struct Sequence {
        bool held = false;
        bool begun = false;
        bool ended = false;
    } m_coroutine;
    kplOnAnimatorStart m_onStartCallback;
    kplOnAnimatorUpdate m_onUpdateCallback;
    kplOnAnimatorEnd m_onEndCallback;
    engine::Vector3 _start;
    engine::Vector3 m_end;
};
