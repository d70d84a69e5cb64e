#pragma once
// kplAnimationClipPosition: moves the world position of the item in `userData` from `start` to `end`
// (3D vectors).
#include "toolkit/core/kplAnimationClip.h"

class kplIGui3dItem;

class kplAnimationClipPosition final : public kplAnimationClipBehaviour {
protected:
    void Prepare() override;
    void ApplyStart() override;
    void ApplyWeight(float weight) override;
    void ApplyEnd() override;

private:
    kplIGui3dItem* m_item = nullptr;
    engine::Vector3 m_from{};
    engine::Vector3 m_to{};
};
