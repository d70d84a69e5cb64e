/*
 * Creates scene objects through a world and passes activation and destruction on to it. The object
 * itself holds its flags and owns its components, while the world is told of each change that
 * concerns it. Changes to the active flag, the layer or the component list also mark the scene for
 * redrawing.
 */
#include "engine/SceneObject.h"

#include <string>

#include "engine/Log.h"
#include "engine/Redraw.h"
#include "engine/World.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name)
    : m_name(std::move(name)), m_world(&world), m_transform(this) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    // A parent's world wins over the current one, so parent and child share a world.
    World& w = parent ? parent->world() : World::current();
    return w.CreateObject(std::move(name), parent);
}

SceneObject* SceneObject::Find(std::string_view name) { return World::current().Find(name); }

SceneObject* SceneObject::parent() const {
    return m_transform.parent() ? &m_transform.parent()->sceneObject() : nullptr;
}

void SceneObject::set_active(bool active) {
    if (m_active == active) return;
    m_active = active;
    Redraw::MarkSceneChanged();
    m_world->refresh_active(*this);
}

void SceneObject::set_layer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("layer " + std::to_string(layer) + " of '" + name() + "' is outside 0..31; ignored");
        return;
    }
    if (layer == m_layer) return;
    m_layer = layer;
    Redraw::MarkSceneChanged();
}

void SceneObject::attach_component(std::unique_ptr<Component> c) {
    Redraw::MarkSceneChanged();
    ++m_componentsRevision;
    Component* raw = c.get();
    // Owner and world are set before OnCreate, which may already look up sibling components
    // through them; T's constructor cannot.
    raw->m_owner = this;
    raw->m_world = m_world;
    // A component added to an object already being destroyed shares its fate: OnCreate still runs,
    // but the activation step below is skipped.
    if (m_destroyRequested) raw->m_destroyRequested = true;
    m_components.push_back(std::move(c));
    m_world->register_component(raw);
    // OnCreate may get the component deleted, so the handle is tested before raw is read again.
    Handle<Component> h(raw);
    m_world->Guarded("OnCreate", raw, [&] { raw->OnCreate(); });
    if (h && !raw->m_destroyRequested) m_world->sync_active(*raw);
}

void SceneObject::Destroy() { m_world->request_destroy(*this); }

void Destroy(Object* object) {
    if (!object || object->isDestroyRequested()) return;
    if (auto* o = dynamic_cast<SceneObject*>(object)) {
        o->Destroy();
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->sceneObject()) c->sceneObject()->world().request_destroy(*c);
    }
}

} // namespace engine
