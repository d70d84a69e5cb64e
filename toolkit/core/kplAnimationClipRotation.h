#pragma once
// kplAnimationClipRotation: moves the world rotation of the item in `userData` from `start` to `end`
// (quaternions).
#include "toolkit/core/kplAnimationClip.h"

class kplIGui3dItem;

class kplAnimationClipRotation final : public kplAnimationClipBehaviour {
protected:
    void Prepare() override;
    void ApplyStart() override;
    void ApplyWeight(float weight) override;
    void ApplyEnd() override;

private:
    kplIGui3dItem* m_item = nullptr;
    engine::Quaternion m_from{};
    engine::Quaternion m_to{};
};
