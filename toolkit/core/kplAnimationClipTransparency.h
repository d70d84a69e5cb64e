#pragma once
// kplAnimationClipTransparency: moves the transparency of the item in `userData` from `start` to `end`
// (floats; 0 opaque, 1 invisible).
#include "toolkit/core/kplAnimationClip.h"

class kplIGui3dItem;

class kplAnimationClipTransparency final : public kplAnimationClipBehaviour {
protected:
    void Prepare() override;
    void ApplyStart() override;
    void ApplyWeight(float weight) override;
    void ApplyEnd() override;

private:
    kplIGui3dItem* m_item = nullptr;
    float m_from{};
    float m_to{};
};
