#pragma once
// Position, rotation and scale of a scene object, relative to its parent. World values
// are derived from the chain of parents (and kept until something in that chain
// changes). Left-handed: x right, y up, z forward.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Bounds.h"
#include "engine/Matrix4x4.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace engine {

class SceneObject;

enum class ESpace { World = 0, Self = 1 };

class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& sceneObject() const { return *m_object; }

    // Hierarchy
    Transform* parent() const { return m_parent; }
    // Moves this object under `parent` (null: to the root). With `worldPositionStays`
    // the world position, rotation and (as far as it can) scale are kept; otherwise the
    // local values are kept. Parenting to itself or to a descendant is refused.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return m_children.size(); }
    Transform* GetChild(std::size_t index) const { return index < m_children.size() ? m_children[index] : nullptr; }
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view name) const;
    Transform* root();
    bool IsChildOf(const Transform* other) const; // true for itself as well
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();
    // A count that moves whenever a direct child may have left its place under this
    // transform: it went to another parent, was destroyed, or it (or something above it)
    // was asked to be destroyed. Code that keeps children by place (a list keeping its
    // rows) looks at them again only when it moved; a change elsewhere leaves it alone.
    std::uint64_t childrenRevision() const { return m_childrenRevision; }

    // Local values
    Vector3 localPosition() const { return m_localPosition; }
    void set_localPosition(const Vector3& p);
    Quaternion localRotation() const { return m_localRotation; }
    void set_localRotation(const Quaternion& q);
    Vector3 localScale() const { return m_localScale; }
    void set_localScale(const Vector3& s);
    Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void set_localEulerAngles(const Vector3& e) { set_localRotation(Quaternion::Euler(e)); }

    // World values
    Vector3 position() const;
    void set_position(const Vector3& p);
    Quaternion rotation() const;
    void set_rotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void set_eulerAngles(const Vector3& e) { set_rotation(Quaternion::Euler(e)); }
    // The world scale as far as a scale vector can express it (exact without skew).
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    void set_forward(const Vector3& f) { set_rotation(Quaternion::LookRotation(f)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    // Moves by `translation`, read in this object's own axes (Self) or in world axes.
    void Translate(const Vector3& translation, ESpace relativeTo = ESpace::Self);
    void Translate(float x, float y, float z, ESpace relativeTo = ESpace::Self) { Translate({x, y, z}, relativeTo); }
    // Turns by Euler angles (z, then x, then y) about its own or the world axes.
    void Rotate(const Vector3& eulerDegrees, ESpace relativeTo = ESpace::Self);
    void Rotate(const Vector3& axis, float angleDeg, ESpace relativeTo = ESpace::Self);
    // Turns the object about the world axis through `point`, moving and rotating it.
    void RotateAround(const Vector3& point, const Vector3& axis, float angleDeg);
    // Points forward at `target` with up as close to `worldUp` as it can.
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());

    Vector3 TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    // Directions are only rotated; vectors are rotated and scaled.
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }
    // The world-space box holding a box of local space (axis-aligned, so a rotation widens it).
    Bounds TransformBounds(const Bounds& local) const;

private:
    friend class SceneObject;
    friend class World;
    explicit Transform(SceneObject* owner) : m_object(owner) {}
    void mark_changed();
    void RemoveChild(Transform* child);
    void update_world() const;

    SceneObject* m_object;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    std::uint64_t m_childrenRevision = 0;
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::one();
    // World values, worked out when first asked for after a change here or above.
    // A transform out of date has every descendant out of date as well.
    mutable Matrix4x4 m_localToWorld;
    mutable Quaternion m_worldRotation;
    mutable bool m_dirty = true;
};

} // namespace engine
