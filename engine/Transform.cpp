/*
 * Keeps scene objects in a tree of transforms and derives world matrices and rotations from the
 * local values on demand. Setters store a local value, then mark the transform and everything
 * below it out of date; world readers rebuild what is stale, starting under the nearest up-to-date
 * ancestor. World setters first convert their input into the parent's space, so the local values
 * stay the one source. Reparenting relinks both sides and then marks the subtree.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/Redraw.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

namespace {
// Exactly the same value (a setter given what is there already changes nothing).
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(const Quaternion& a, const Quaternion& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
} // namespace

// The redraw request comes before the early return, so a second change made before the next world
// read still asks for one.
void Transform::mark_changed() {
    Redraw::MarkSceneChanged();
    if (m_dirty) return; // and so is everything below
    m_dirty = true;
    for (Transform* c : m_children) c->mark_changed();
}

// Climbs only while it meets stale ancestors. The flag is cleared last, once the parent is
// current, so a current transform implies current ancestors.
void Transform::update_world() const {
    if (!m_dirty) return;
    const Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    if (m_parent) {
        m_parent->update_world();
        m_localToWorld = m_parent->m_localToWorld * local;
        m_worldRotation = m_parent->m_worldRotation * m_localRotation;
    } else {
        m_localToWorld = local;
        m_worldRotation = m_localRotation;
    }
    m_dirty = false;
}

// Leaves the child's own parent pointer alone; SetParent overwrites it straight after. The
// remaining siblings keep their order.
void Transform::RemoveChild(Transform* child) {
    ++m_childrenRevision;
    m_children.erase(std::remove(m_children.begin(), m_children.end(), child), m_children.end());
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return t;
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == other) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    // A loop in the tree would keep root() and IsChildOf() walking forever.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent: '" + m_object->name() + "' cannot go under itself or its own child '" +
                   parent->m_object->name() + "'");
        return;
    }
    if (parent && &parent->m_object->world() != &m_object->world()) {
        Log::Error("SetParent: '" + parent->m_object->name() + "' belongs to another world");
        return;
    }
    Vector3 pos, scale;
    Quaternion rot;
    // Read while the old links still stand; after relinking, the pose would come from the new
    // parent.
    if (worldPositionStays) {
        pos = position();
        rot = rotation();
        scale = lossyScale();
    }
    if (m_parent) m_parent->RemoveChild(this);
    m_parent = parent;
    if (parent) parent->m_children.push_back(this);
    // Needed even if the local values stay. A current child under a stale parent would also be
    // missed by later changes above, since marking stops at the stale parent.
    mark_changed();
    if (worldPositionStays) {
        // Keep the world pose; the scale is matched as far as a scale vector can.
        const Quaternion parentRot = m_parent ? m_parent->rotation() : Quaternion::identity();
        m_localRotation = (Quaternion::Inverse(parentRot) * rot).normalized();
        m_localPosition = m_parent ? m_parent->InverseTransformPoint(pos) : pos;
        const Vector3 ps = m_parent ? m_parent->lossyScale() : Vector3::one();
        // A parent axis with practically no scale gives 0 instead of infinity. World scale 3 under
        // parent scale 2 becomes 1.5 locally.
        auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : 0.0f; };
        m_localScale = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
    }
    mark_changed();
    m_object->world().refresh_active(*m_object);
}

// Takes one path part per pass: for "arm/hand" it looks for "arm" here, then for "hand" under it.
// The first match in sibling order wins and there is no going back, so a second "arm" is not tried
// when the first has no "hand". A missing part ends the walk with null.
Transform* Transform::Find(std::string_view name) const {
    const Transform* t = this;
    std::size_t start = 0;
    while (t) {
        std::size_t end = name.find('/', start);
        const std::string_view part =
            name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        const Transform* next = nullptr;
        for (Transform* c : t->m_children)
            if (c->m_object->name() == part && !c->m_object->isDestroyRequested()) {
                next = c;
                break;
            }
        t = next;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return const_cast<Transform*>(t);
}

std::size_t Transform::GetSiblingIndex() const {
    if (!m_parent) {
        const auto roots = m_object->world().rootObjects();
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (roots[i] == m_object) return i;
        return 0;
    }
    const auto& s = m_parent->m_children;
    return static_cast<std::size_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

// The index counts places after removal: in A, B, C, moving A to 2 gives B, C, A. Larger values
// are clamped to the end. World values do not depend on sibling order, so a redraw request is
// enough.
void Transform::SetSiblingIndex(std::size_t index) {
    if (!m_parent) return; // roots keep creation order
    auto& s = m_parent->m_children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(std::min(index, s.size())), this);
    Redraw::MarkSceneChanged();
}

void Transform::SetAsLastSibling() {
    if (m_parent) SetSiblingIndex(m_parent->m_children.size());
}

void Transform::DetachChildren() {
    // A copy, because each SetParent call erases the child from m_children.
    std::vector<Transform*> children(m_children);
    for (Transform* c : children) c->SetParent(nullptr, true);
}

void Transform::set_localPosition(const Vector3& p) {
    // Compared exactly: the tolerant == of Vector3 would swallow steps shorter than 1e-5, and a
    // slow movement would never get going.
    if (Same(p, m_localPosition)) return;
    m_localPosition = p;
    mark_changed();
}

void Transform::set_localRotation(const Quaternion& q) {
    const Quaternion n = q.normalized();
    if (Same(n, m_localRotation)) return;
    m_localRotation = n;
    mark_changed();
}

void Transform::set_localScale(const Vector3& s) {
    if (Same(s, m_localScale)) return;
    m_localScale = s;
    mark_changed();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    update_world();
    return m_localToWorld;
}

Bounds Transform::TransformBounds(const Bounds& local) const {
    const Matrix4x4 m = localToWorldMatrix();
    const Vector3 e = local.extents();
    // Extents of the transformed box: |M| times the local extents.
    Vector3 we;
    // Absolute values keep opposite signs from cancelling. Extents (1, 1, 1) turned 45 degrees
    // about z give about (1.41, 1.41, 1).
    for (int row = 0; row < 3; ++row)
        we[row] = std::fabs(m(row, 0)) * e.x + std::fabs(m(row, 1)) * e.y + std::fabs(m(row, 2)) * e.z;
    Bounds b;
    b.set_center(m.MultiplyPoint3x4(local.center()));
    b.set_extents(we);
    return b;
}

Vector3 Transform::position() const {
    if (!m_parent) return m_localPosition;
    update_world();
    return m_localToWorld.GetPosition();
}

void Transform::set_position(const Vector3& p) {
    const Vector3 local = m_parent ? m_parent->InverseTransformPoint(p) : p;
    if (Same(local, m_localPosition)) return;
    m_localPosition = local;
    mark_changed();
}

Quaternion Transform::rotation() const {
    if (!m_parent) return m_localRotation;
    update_world();
    return m_worldRotation;
}

void Transform::set_rotation(const Quaternion& q) {
    const Quaternion parentRot = m_parent ? m_parent->rotation() : Quaternion::identity();
    // World is parent times local, so the parent's part is undone on the left: world 90 degrees
    // about y under a parent at 30 leaves 60.
    const Quaternion local = (Quaternion::Inverse(parentRot) * q).normalized();
    if (Same(local, m_localRotation)) return;
    m_localRotation = local;
    mark_changed();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    set_position(p);
    set_rotation(q);
}

// Skew would show up off the diagonal and is dropped here. Scale (3, 1, 1) under an unrotated
// parent of scale 2 gives (6, 2, 2).
Vector3 Transform::lossyScale() const {
    if (!m_parent) return m_localScale;
    // Undo the world rotation on the world matrix; the diagonal left is the scale.
    const Matrix4x4 m = Matrix4x4::Rotate(Quaternion::Inverse(rotation())) * localToWorldMatrix();
    return {m(0, 0), m(1, 1), m(2, 2)};
}

void Transform::Translate(const Vector3& translation, ESpace relativeTo) {
    // Neither branch applies the object's scale: (1, 0, 0) moves one world unit even at scale 2.
    if (relativeTo == ESpace::World)
        set_position(position() + translation);
    else
        set_position(position() + TransformDirection(translation));
}

void Transform::Rotate(const Vector3& eulerDegrees, ESpace relativeTo) {
    const Quaternion e = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == ESpace::Self)
        set_localRotation(m_localRotation * e);
    else
        set_rotation(e * rotation());
}

void Transform::Rotate(const Vector3& axis, float angleDeg, ESpace relativeTo) {
    const Quaternion q = Quaternion::AngleAxis(angleDeg, axis);
    if (relativeTo == ESpace::Self)
        set_localRotation(m_localRotation * q);
    else
        set_rotation(q * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angleDeg) {
    const Quaternion q = Quaternion::AngleAxis(angleDeg, axis);
    const Vector3 p = position();
    // Turns the offset from the pivot. Half a turn about y through (1, 0, 0) takes an object at
    // (3, 0, 0) to (-1, 0, 0).
    set_position(point + q * (p - point));
    set_rotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 d = target - position();
    // Closer than about 1e-6 there is no usable direction, so the rotation stays.
    if (d.sqrMagnitude() < 1e-12f) return;
    set_rotation(Quaternion::LookRotation(d, worldUp));
}

} // namespace engine
