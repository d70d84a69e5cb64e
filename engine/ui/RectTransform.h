#pragma once
// The rectangle of an interface element, laid out inside the rectangle of its parent:
// the anchors (0..1 of the parent's rectangle, lower-left and upper-right) span the
// area it is tied to, the size delta is added to that area's size, the pivot (0..1 of
// itself) is the point that sits at the anchored position, an offset from the point
// between the anchors that the pivot picks. Units are those of the parent's local
// space; x to the right, y up.
//
// A rectangle whose parent has none (a canvas on an ordinary object) is sized by its
// size delta alone and keeps its pivot at its object's origin, wherever the object
// was put. The canvas's layout moves every other rectangle's object to its pivot
// point (x and y of the local position; z stays).
#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

#include <array>

namespace engine {

class RectTransform final : public Component {
public:
    Vector2 anchorMin() const { return m_anchorMin; }
    void set_anchorMin(const Vector2& v) { m_anchorMin = v; }
    Vector2 anchorMax() const { return m_anchorMax; }
    void set_anchorMax(const Vector2& v) { m_anchorMax = v; }
    Vector2 pivot() const { return m_pivot; }
    void set_pivot(const Vector2& v) { m_pivot = v; }
    Vector2 sizeDelta() const { return m_sizeDelta; }
    void set_sizeDelta(const Vector2& v) { m_sizeDelta = v; }
    // The pivot's position relative to the anchors' reference point (the local position).
    Vector2 anchoredPosition() const { return m_anchoredPosition; }
    void set_anchoredPosition(const Vector2& v) { m_anchoredPosition = v; }
    // The lower-left corner's offset from the lower-left anchor, and the upper-right
    // corner's from the upper-right anchor; setting one keeps the other corner.
    Vector2 offsetMin() const { return m_anchoredPosition - m_sizeDelta * m_pivot; }
    void set_offsetMin(const Vector2& v);
    Vector2 offsetMax() const { return m_anchoredPosition + m_sizeDelta * (Vector2::one() - m_pivot); }
    void set_offsetMax(const Vector2& v);
    // Anchors (0, 0)..(1, 1) with both offsets zero: the parent's whole rectangle.
    void StretchOverParent();

    // The parent object's rectangle, or none.
    RectTransform* parentRect() const;
    // The rectangle in the object's own local space (the pivot at its origin).
    Rect rect() const;
    // Where the pivot belongs in the parent's local space.
    Vector2 pivotPositionInParent() const;
    // Puts the object at its pivot position when it has a parent rectangle.
    void ApplyLayout();
    // The rectangle's corners in world space: lower-left, upper-left, upper-right,
    // lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;

private:
    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{0, 0};
    Vector2 m_anchoredPosition{0, 0};
};

} // namespace engine
