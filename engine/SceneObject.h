#pragma once
// A node of the scene: a name, an own active flag, a layer, a transform (position in
// the hierarchy) and the components attached to it. Scene objects are owned by their
// world; keep a Handle<SceneObject> where a reference may outlive the object.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class World;

class SceneObject final : public Object {
public:
    // Creates an object in the current world (under `parent` when given), active, on
    // layer 0, at the parent's origin.
    static SceneObject* Create(std::string name = "Object", SceneObject* parent = nullptr);
    // The first object with this name that is active in the hierarchy, or none. A name
    // with '/' is a path from a root object ("root/child/grandchild").
    static SceneObject* Find(std::string_view name);

    ~SceneObject() override;

    const std::string& name() const override { return m_name; }
    void set_name(std::string name) override { m_name = std::move(name); }

    World& world() const { return *m_world; }
    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    SceneObject* parent() const;

    bool active() const { return m_active; }
    void set_active(bool active);
    bool activeInHierarchy() const { return m_activeInHierarchy; }

    // 0..31; a value outside that range is refused with a log line. Children keep theirs.
    int layer() const { return m_layer; }
    void set_layer(int layer);

    // A hint that the object does not move; it has no effect.
    bool isStatic() const { return m_static; }
    void set_isStatic(bool s) { m_static = s; }

    // Adds a component; its OnCreate runs before this returns (and OnActivate when the
    // object is active). Arguments go to T's constructor.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // The first component of type T (or derived from it) not being destroyed.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its parents.
    template <class T>
    T* GetComponentInParent() const;
    // This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // Every such component of this object and its descendants, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    std::size_t componentCount() const { return m_components.size(); }
    Component* componentAt(std::size_t i) const { return m_components[i].get(); }
    // Moves on whenever a component is added, asked to be destroyed or removed, so a
    // component found with GetComponent can be kept until it changes.
    std::uint64_t componentsRevision() const { return m_componentsRevision; }

    // Destroys the object, its children and their components at the end of the frame.
    void Destroy();

private:
    friend class World;
    friend class Transform;
    friend class Component;

    SceneObject(World& world, std::string name);
    void attach_component(std::unique_ptr<Component> c);

    std::string m_name;
    World* m_world;
    Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    int m_layer = 0;
    bool m_active = true;
    bool m_activeInHierarchy = true;
    bool m_static = false;
    std::size_t m_registryIndex = 0;
    std::uint64_t m_componentsRevision = 0;
};

// Destroys a scene object or a component at the end of the frame; null and objects
// already being destroyed are ignored.
void Destroy(Object* object);

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto owned = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
    T* raw = owned.get();
    attach_component(std::move(owned));
    return raw;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : m_components)
        if (!c->isDestroyRequested())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : m_components)
        if (!c->isDestroyRequested())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent())
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (std::size_t i = 0; i < m_transform.childCount(); ++i)
        if (T* t = m_transform.GetChild(i)->sceneObject().template GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !m_activeInHierarchy) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (std::size_t i = 0; i < m_transform.childCount(); ++i)
        for (T* t : m_transform.GetChild(i)->sceneObject().template GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return m_owner->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
    return m_owner->GetComponentInParent<T>();
}
template <class T>
T* Component::GetComponentInChildren() const {
    return m_owner->GetComponentInChildren<T>();
}

} // namespace engine
