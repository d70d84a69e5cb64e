// The step code of the moving clip kinds.
#include "toolkit/core/kplAnimationClipKinds.h"

#include "engine/Transform.h"
#include "toolkit/core/kplAnimationClipPosition.h"
#include "toolkit/core/kplAnimationClipRotation.h"
#include "toolkit/core/kplAnimationClipScale.h"
#include "toolkit/core/kplAnimationClipTransparency.h"
#include "toolkit/core/kplGui3dItem.h"

namespace kplAnimationClipDetail {

// std::any matches only the exact stored type, so a pointer to the concrete item is not found as
// an interface pointer and needs its own attempt. The pointer form of any_cast yields null on a
// mismatch instead of throwing.
kplIGui3dItem* ItemOf(const kplIAnimationClip& clip) {
    const std::any& data = clip.userData();
    kplIGui3dItem* item = nullptr;
    if (auto* p = std::any_cast<kplIGui3dItem*>(&data))
        item = *p;
    else if (auto* q = std::any_cast<kplGui3dItem*>(&data))
        item = *q;
    // A stored null pointer and an item without a transform are refused too. The step methods rely
    // on this and use the pointer unchecked on later frames, so the item must outlive the run.
    if (!item || !item->transform()) throw std::invalid_argument("The clip's user data is not an item");
    return item;
}

} // namespace kplAnimationClipDetail

using kplAnimationClipDetail::ItemOf;
using kplAnimationClipDetail::ValueOf;

// Runs before ApplyStart, so a throw here leaves the item unmoved. The values are copied, so
// changing the clip's start or end during a run takes effect at the next Start.
void kplAnimationClipPosition::Prepare() {
    m_item = ItemOf(m_clip);
    m_from = ValueOf<engine::Vector3>(m_clip.start(), "position");
    m_to = ValueOf<engine::Vector3>(m_clip.end(), "position");
}
void kplAnimationClipPosition::ApplyStart() { m_item->transform()->set_position(m_from); }
void kplAnimationClipPosition::ApplyWeight(float w) {
    // The weight arrives eased and already clamped to 0 to 1, so the unclamped form cannot
    // overshoot: from x 2 to 10 at 0.25 gives 4.
    m_item->transform()->set_position(engine::Vector3::LerpUnclamped(m_from, m_to, w));
}
void kplAnimationClipPosition::ApplyEnd() { m_item->transform()->set_position(m_to); }

void kplAnimationClipRotation::Prepare() {
    m_item = ItemOf(m_clip);
    m_from = ValueOf<engine::Quaternion>(m_clip.start(), "rotation");
    m_to = ValueOf<engine::Quaternion>(m_clip.end(), "rotation");
}
void kplAnimationClipRotation::ApplyStart() { m_item->transform()->set_rotation(m_from); }
void kplAnimationClipRotation::ApplyWeight(float w) {
    m_item->transform()->set_rotation(engine::Quaternion::Lerp(m_from, m_to, w));
}
void kplAnimationClipRotation::ApplyEnd() { m_item->transform()->set_rotation(m_to); }

void kplAnimationClipScale::Prepare() {
    m_item = ItemOf(m_clip);
    m_from = ValueOf<engine::Vector3>(m_clip.start(), "scale");
    m_to = ValueOf<engine::Vector3>(m_clip.end(), "scale");
}
// Scale is set locally, unlike position and rotation, so a parent's scale still multiplies it.
void kplAnimationClipScale::ApplyStart() { m_item->transform()->set_localScale(m_from); }
void kplAnimationClipScale::ApplyWeight(float w) {
    m_item->transform()->set_localScale(engine::Vector3::LerpUnclamped(m_from, m_to, w));
}
void kplAnimationClipScale::ApplyEnd() { m_item->transform()->set_localScale(m_to); }

void kplAnimationClipTransparency::Prepare() {
    m_item = ItemOf(m_clip);
    m_from = ValueOf<float>(m_clip.start(), "transparency");
    m_to = ValueOf<float>(m_clip.end(), "transparency");
}
void kplAnimationClipTransparency::ApplyStart() { m_item->set_transparency(m_from); }
void kplAnimationClipTransparency::ApplyWeight(float w) { m_item->set_transparency(m_from + (m_to - m_from) * w); }
// Sets the stored end value directly, because the interpolation at weight 1 can miss it by a
// rounding error.
void kplAnimationClipTransparency::ApplyEnd() { m_item->set_transparency(m_to); }
