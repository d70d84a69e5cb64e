/*
 * Computes rectangles from anchors, pivot, size delta and anchored position. Nothing is cached:
 * rect asks the parent's rect, which asks its own parent, so a change higher up shows at the next
 * call. Only ApplyLayout writes to the object's transform.
 */
#include "engine/ui/RectTransform.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine {

namespace {

// The anchors' corners in the parent's local space (both at the origin without one).
void AnchorArea(const RectTransform& r, Vector2& lo, Vector2& hi) {
    const RectTransform* parent = r.parentRect();
    if (!parent) {
        lo = hi = Vector2::zero();
        return;
    }
    const Rect p = parent->rect();
    // Anchors count from the parent's lower-left corner, not its pivot: a parent from -100 to 100
    // with an anchor of 0.25 gives -100 + 200 * 0.25 = -50.
    lo = p.min() + Vector2(p.width, p.height) * r.anchorMin();
    hi = p.min() + Vector2(p.width, p.height) * r.anchorMax();
}

} // namespace

void RectTransform::set_offsetMin(const Vector2& v) {
    // Must be read before the fields change, since it is derived from both. With pivot 0.5, size
    // 100 and position 0, setting -30 gives size 80 and position 10, and the upper offset is still
    // 50.
    const Vector2 max = offsetMax();
    m_sizeDelta = max - v;
    m_anchoredPosition = v + m_sizeDelta * m_pivot;
}

void RectTransform::set_offsetMax(const Vector2& v) {
    const Vector2 min = offsetMin();
    m_sizeDelta = v - min;
    m_anchoredPosition = min + m_sizeDelta * m_pivot;
}

void RectTransform::StretchOverParent() {
    m_anchorMin = {0, 0};
    m_anchorMax = {1, 1};
    m_sizeDelta = {0, 0};
    m_anchoredPosition = {0, 0};
}

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = sceneObject()->transform().parent();
    return parent ? parent->sceneObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
    Vector2 lo, hi;
    AnchorArea(*this, lo, hi);
    // An anchor area 100 wide with a size delta of 20 gives a width of 120; with pivot 0.5 the
    // rectangle then runs from -60 to 60. Equal anchors leave the size delta alone.
    const Vector2 size = hi - lo + m_sizeDelta;
    return Rect(-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y);
}

Vector2 RectTransform::pivotPositionInParent() const {
    Vector2 lo, hi;
    AnchorArea(*this, lo, hi);
    return lo + (hi - lo) * m_pivot + m_anchoredPosition;
}

void RectTransform::ApplyLayout() {
    // Without a parent rectangle the object stays where it was put.
    if (!parentRect()) return;
    Transform& t = sceneObject()->transform();
    const Vector2 p = pivotPositionInParent();
    const Vector3 local = t.localPosition();
    // Writes the position only when x or y differs, so a settled layout leaves the transform
    // untouched.
    if (local.x != p.x || local.y != p.y) t.set_localPosition({p.x, p.y, local.z});
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Transform& t = sceneObject()->transform();
    return {t.TransformPoint({r.xMin(), r.yMin(), 0}), t.TransformPoint({r.xMin(), r.yMax(), 0}),
            t.TransformPoint({r.xMax(), r.yMax(), 0}), t.TransformPoint({r.xMax(), r.yMin(), 0})};
}

} // namespace engine
