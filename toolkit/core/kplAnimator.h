#pragma once
// kplAnimator: the engine component that steps an item's position animator each frame.
#include "engine/Component.h"
#include "toolkit/core/kplAnimatorPosition.h"

class kplAnimator final : public engine::Component {
public:
    ::kplIAnimatorPosition* kplIAnimatorPosition() { return &m_animator; }
    kplAnimatorPosition m_animator;

protected:
    void OnUpdate() override { m_animator.Update(); }
};
