#include "toolkit/core/kplAnimationClip.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"

#include <limits>

engine::SceneObject* kplAnimationClip::gameObject() const { return m_behaviour ? m_behaviour->sceneObject() : nullptr; }

void kplAnimationClip::Start(float delay) {
    if (!m_behaviour || m_behaviour->isDestroyRequested()) return;
    const std::uint64_t run = ++m_run;
    const engine::RoutineRef ref = m_behaviour->StartRoutine("co_clip", m_behaviour->co_clip(delay, run));
    // A clip whose first step failed (or that was stopped inside it) is not running.
    if (run == m_run && m_behaviour->IsRoutineRunning(ref)) m_isRunning = true;
}

void kplAnimationClip::Stop() {
    ++m_run;
    if (m_behaviour) m_behaviour->StopRoutine("co_clip");
    m_isRunning = false;
}

void kplAnimationClip::Destroy() {
    Stop();
    if (m_behaviour) engine::Destroy(m_behaviour);
}

engine::Routine kplAnimationClipBehaviour::co_clip(float delay, std::uint64_t run) {
    ::kplAnimationClip& clip = m_clip;
    // A callback may stop, restart or destroy the clip: this run then ends here.
    auto superseded = [&clip, run] { return clip.m_run != run; };

    Prepare();
    ApplyStart();
    clip.m_onStartCallback(&clip, 0.0f);
    if (superseded()) co_return;
    if (delay > 0) co_await engine::WaitSeconds{delay};
    clip.m_delta = 0.0f;
    for (;;) {
        if (clip.m_delta <= 1.0f) {
            const float dt = engine::Time::deltaTime();
            // A zero (or negative) duration reaches the end at its first update.
            clip.m_delta += clip.m_duration > 0.0f ? dt / clip.m_duration : std::numeric_limits<float>::infinity();
            float e = kplAnimatorEase::GetEaseDelta(clip.m_eType, 0.0f, 1.0f, clip.m_delta);
            e = e < 0.0f ? 0.0f : (e > 1.0f ? 1.0f : e);
            ApplyWeight(e);
            clip.m_onUpdateCallback(&clip, e);
            if (superseded()) co_return;
            co_await engine::NextFrame{};
        } else {
            ApplyEnd();
            clip.m_onEndCallback(&clip, 1.0f);
            if (superseded()) co_return;
            clip.m_isRunning = false;
            ++clip.m_run;
            engine::Destroy(this);
            co_return;
        }
    }
}
