/*
 * Owns the scene objects and their components, and drives them and their routines one frame at a
 * time. Step sets the time, then runs starts, updates, routines, late updates, drawing hooks and
 * destruction in a fixed order. Handlers may change the scene at nearly every point, so removals
 * first leave null places in the lists, and destruction asked for during a frame waits in pending
 * queues. The gaps are closed later, in an order-preserving way, because the update lists are
 * sorted by each component's registry index. Routines are kept by state objects whose addresses
 * stay put while the list grows.
 */
#include "engine/World.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Redraw.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {
// The live worlds, newest last, and the owner of the fallback world. Made before any
// code runs (constant initialisation), so every world can find it; at exit it destroys
// the fallback world while the list still stands.
struct Worlds {
    std::vector<World*> stack;
    std::unique_ptr<World> fallback;
    ~Worlds() { fallback.reset(); }
};
constinit Worlds g_worlds;

std::vector<World*>& Stack() { return g_worlds.stack; }

std::int64_t ToNs(std::chrono::steady_clock::duration d) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(d).count();
}

// The parts are views into `path`, so they must not outlive it. Empty parts are kept: "/a/b" gives
// "", "a", "b" and "a/" gives "a", "". Find relies on the empty first part to recognise a leading
// slash.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}
} // namespace

void World::report_failure(const char* what, const Object* who, const char* message) {
    Log::Error(std::string(what) + " of '" + (who ? who->name() : std::string()) + "' failed: " + message);
}

// A null clock selects the platform's default one. The new world goes to the end of the stack and
// so becomes the current one until it is destroyed or a newer one is made.
World::World(platform::IClock* clock) : m_clock(clock ? clock : &platform::DefaultClock()), m_previous(nullptr) {
    m_time.created = m_clock->Now();
    m_time.firstFrame = m_time.lastFrame = m_time.created;
    Stack().push_back(this);
}

World::~World() {
    // The queue is closed before anything is torn down, and m_destroying makes StartRoutine refuse
    // routines that the handlers below try to start.
    m_mainThreadQueue->Close();
    m_destroying = true;
    for (auto& st : m_routines)
        if (!st->ended && !st->running) end_routine(*st);
    // Destroy the roots (and with them everything); OnDestroy may create new objects,
    // so go round until nothing is left (bounded).
    for (int round = 0; round < 16 && m_liveObjects > 0; ++round) {
        std::vector<SceneObject*> roots = rootObjects();
        for (SceneObject* r : roots) {
            Handle<SceneObject> h(r);
            if (h) destroy_now(*r);
        }
    }
    // Second pass over the routines, for those the destruction above left unfinished. It comes
    // before the lists are cleared, since end_routine still writes to the owner's routine count.
    for (auto& st : m_routines)
        if (!st->ended && !st->running) end_routine(*st);
    m_objects.clear();
    m_components.clear();
    m_routines.clear();
    auto& s = Stack();
    // Removed by value rather than popped, so worlds may be destroyed in any order.
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
}

World& World::current() {
    auto& s = Stack();
    if (s.empty()) {
        // A process-wide world for code that runs without an application or test world,
        // destroyed with its objects when the process ends.
        g_worlds.fallback = std::make_unique<World>();
    }
    // The stack is not empty here: the constructor of the fallback world has just put itself on
    // it.
    return *s.back();
}

// Unlike current(), this makes no fallback world.
bool World::hasCurrent() { return !Stack().empty(); }

// ---- objects -------------------------------------------------------------------

SceneObject* World::CreateObject(std::string name, SceneObject* parent) {
    auto obj = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
    SceneObject* raw = obj.get();
    // The index names the object's place in m_objects. destroy_subtree uses it to find the owning
    // pointer without a search, and FlushDestroyed rewrites it when places move.
    raw->m_registryIndex = m_objects.size();
    m_objects.push_back(std::move(obj));
    ++m_liveObjects;
    if (parent) {
        // With a parent from another world the object is still created and returned, but as a root
        // of this one.
        if (&parent->world() != this) {
            Log::Error("CreateObject: parent '" + parent->name() + "' belongs to another world");
        } else {
            raw->transform().SetParent(&parent->transform(), false);
        }
    }
    return raw;
}

// A name without '/' returns the first active match in creation order. A path starts at a root
// with or without the leading slash, so "/A/B" and "A/B" find the same object. Inactive objects
// may stand along the path, but an object that is inactive in the hierarchy is not returned.
SceneObject* World::Find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        auto parts = SplitPath(nameOrPath);
        std::size_t first = 0;
        if (!parts.empty() && parts[0].empty()) first = 1; // leading '/'
        if (first >= parts.size()) return nullptr;
        for (const auto& o : m_objects) {
            if (!o || o->transform().parent() || o->isDestroyRequested() || o->name() != parts[first]) continue;
            Transform* t = &o->transform();
            for (std::size_t i = first + 1; t && i < parts.size(); ++i) {
                Transform* next = nullptr;
                for (std::size_t c = 0; c < t->childCount(); ++c) {
                    Transform* ch = t->GetChild(c);
                    if (ch->sceneObject().name() == parts[i] && !ch->sceneObject().isDestroyRequested()) {
                        next = ch;
                        // The first child with a matching name is taken and its later namesakes
                        // are not tried. Only at the root level does the search go on to another
                        // object of the same name.
                        break;
                    }
                }
                t = next;
            }
            if (t && t->sceneObject().activeInHierarchy()) return &t->sceneObject();
        }
        return nullptr;
    }
    for (const auto& o : m_objects)
        if (o && o->activeInHierarchy() && !o->isDestroyRequested() && o->name() == nameOrPath) return o.get();
    return nullptr;
}

// Objects whose destruction is requested but not yet carried out are still in the result; only the
// emptied places are left out.
std::vector<SceneObject*> World::objects() const {
    std::vector<SceneObject*> out;
    out.reserve(m_liveObjects);
    for (const auto& o : m_objects)
        if (o) out.push_back(o.get());
    return out;
}

std::vector<SceneObject*> World::rootObjects() const {
    std::vector<SceneObject*> out;
    for (const auto& o : m_objects)
        if (o && !o->transform().parent()) out.push_back(o.get());
    return out;
}

// ---- components ----------------------------------------------------------------

void World::register_component(Component* c) {
    // Indices grow in the order of adding, and this is the order in which updates run.
    c->m_registryIndex = m_components.size();
    m_components.push_back(c);
    queue_start(*c);
}

void World::queue_start(Component& c) {
    c.m_startSlot = static_cast<std::uint32_t>(m_startQueue.size());
    m_startQueue.push_back(&c);
}

void World::unqueue_start(Component& c) {
    // The slot can be out of date, because Step moves the queue away before it works through it.
    // The comparison with &c keeps another component's place from being cleared.
    if (!c.m_started && c.m_startSlot < m_startQueue.size() && m_startQueue[c.m_startSlot] == &c)
        m_startQueue[c.m_startSlot] = nullptr;
}

// Brings a component's notified state in line with its enabled flag and its object's activity.
// m_activeNotified is changed before the handler runs, so a nested call finds the state already
// settled and OnActivate and OnDeactivate alternate.
void World::sync_active(Component& c) {
    const bool should = c.m_enabled && c.m_owner->m_activeInHierarchy;
    if (should && !c.m_activeNotified) {
        c.m_activeNotified = true;
        // run_updates compares this counter after each call to learn that a handler activated
        // something.
        ++m_activations;
        // A started component only has to rejoin the update lists. One not yet started is queued
        // for OnStart, unless it still holds a place in the queue.
        if (c.m_started)
            note_updater_change(c);
        else if (c.m_startSlot == Component::kNoSlot)
            queue_start(c);
        Guarded("OnActivate", &c, [&] { c.OnActivate(); });
    } else if (!should && c.m_activeNotified) {
        c.m_activeNotified = false;
        note_updater_change(c);
        Guarded("OnDeactivate", &c, [&] { c.OnDeactivate(); });
    }
}

// Records the component once, however often it changes before the next apply_updater_changes. What
// it should be in is worked out there from its final state, so switching off and on again between
// two applications costs nothing.
void World::note_updater_change(Component& c) {
    if (c.m_updaterChangeSlot != Component::kNoSlot) return;
    c.m_updaterChangeSlot = static_cast<std::uint32_t>(m_updaterChanges.size());
    m_updaterChanges.push_back(&c);
}

// Places are set to null instead of erased, because run_updates may be walking the list by
// position and the other components' slots must stay right.
void World::leave_updaters(Component& c) {
    if (c.m_updateSlot != Component::kNoSlot) {
        m_updaters[c.m_updateSlot] = nullptr;
        c.m_updateSlot = Component::kNoSlot;
        ++m_updaterGaps;
    }
    if (c.m_afterUpdateSlot != Component::kNoSlot) {
        m_afterUpdaters[c.m_afterUpdateSlot] = nullptr;
        c.m_afterUpdateSlot = Component::kNoSlot;
        ++m_afterUpdaterGaps;
    }
    if (c.m_updaterChangeSlot != Component::kNoSlot) {
        m_updaterChanges[c.m_updaterChangeSlot] = nullptr;
        c.m_updaterChangeSlot = Component::kNoSlot;
    }
}

namespace {

// `list` (by registry index, with gaps) with `added` merged in, without its gaps; every
// member's place (`slot`) set again.
void MergeInto(std::vector<Component*>& list, std::vector<Component*>& added, std::size_t& gaps,
               std::uint32_t Component::*slot, std::size_t (*index)(const Component*)) {
    // The merge needs both inputs in registry order. With indices 2, gap, 7 in the list and 5
    // added, the result is 2, 5, 7 with slots 0, 1, 2.
    std::sort(added.begin(), added.end(),
              [index](const Component* a, const Component* b) { return index(a) < index(b); });
    std::vector<Component*> merged;
    merged.reserve(list.size() - gaps + added.size());
    std::size_t a = 0;
    for (Component* c : list) {
        if (!c) continue;
        while (a < added.size() && index(added[a]) < index(c)) merged.push_back(added[a++]);
        merged.push_back(c);
    }
    while (a < added.size()) merged.push_back(added[a++]);
    for (std::size_t i = 0; i < merged.size(); ++i) merged[i]->*slot = static_cast<std::uint32_t>(i);
    list = std::move(merged);
    gaps = 0;
}

} // namespace

std::size_t World::registry_index(const Component* c) { return c->m_registryIndex; }

World::Rebuilt World::apply_updater_changes() {
    std::vector<Component*> updates, afterUpdates;
    for (Component* c : m_updaterChanges) {
        if (!c) continue;
        // Cleared first, so that a later change of this component can be recorded again.
        c->m_updaterChangeSlot = Component::kNoSlot;
        // The full condition for receiving updates. A component that has not started stays out
        // even when it is active, so OnStart comes before its first OnUpdate.
        const bool live = c->m_started && !c->m_destroyRequested && c->m_enabled && c->m_owner->m_activeInHierarchy;
        const bool update = live && !c->m_noUpdate, afterUpdate = live && !c->m_noAfterUpdate;
        if (update && c->m_updateSlot == Component::kNoSlot) updates.push_back(c);
        if (!update && c->m_updateSlot != Component::kNoSlot) {
            m_updaters[c->m_updateSlot] = nullptr;
            c->m_updateSlot = Component::kNoSlot;
            ++m_updaterGaps;
        }
        if (afterUpdate && c->m_afterUpdateSlot == Component::kNoSlot) afterUpdates.push_back(c);
        if (!afterUpdate && c->m_afterUpdateSlot != Component::kNoSlot) {
            m_afterUpdaters[c->m_afterUpdateSlot] = nullptr;
            c->m_afterUpdateSlot = Component::kNoSlot;
            ++m_afterUpdaterGaps;
        }
    }
    m_updaterChanges.clear();
    Rebuilt rebuilt;
    // New members force a rebuild, while gaps alone do so only when they fill more than half of
    // the list: with 10 places, 5 gaps stay and 6 are removed. This avoids a merge for each
    // component that leaves.
    if (!updates.empty() || 2 * m_updaterGaps > m_updaters.size()) {
        MergeInto(m_updaters, updates, m_updaterGaps, &Component::m_updateSlot, &World::registry_index);
        rebuilt.updaters = true;
    }
    if (!afterUpdates.empty() || 2 * m_afterUpdaterGaps > m_afterUpdaters.size()) {
        MergeInto(m_afterUpdaters, afterUpdates, m_afterUpdaterGaps, &Component::m_afterUpdateSlot,
                  &World::registry_index);
        rebuilt.afterUpdaters = true;
    }
    return rebuilt;
}

// Calls OnUpdate (OnAfterUpdate) of the started, enabled and active components in the
// order they were added, each checked when its turn comes, as a visit of every
// component would: one that an earlier one activates in this pass gets its call too.
void World::run_updates(bool after) {
    // Brings in what the starts and earlier stages changed, so a component started in this frame
    // also gets its first OnUpdate in it.
    if (!m_updaterChanges.empty()) apply_updater_changes();
    std::size_t k = 0;
    std::uint64_t activations = m_activations;
    while (true) {
        const std::vector<Component*>& list = after ? m_afterUpdaters : m_updaters;
        if (k >= list.size()) break;
        Component* c = list[k++];
        if (!c) continue;
        // Checked again at its turn, because an earlier handler in this pass may have disabled the
        // component while its place is still in the list.
        if (!c->m_started || c->m_destroyRequested || !c->m_enabled || !c->m_owner->m_activeInHierarchy) continue;
        const std::size_t at = c->m_registryIndex;
        if (after) {
            Guarded("OnAfterUpdate", c, [&] { c->OnAfterUpdate(); });
            // Once the flag is set, the component is recorded as changed and loses its place at
            // the next application, which spares later passes the call.
            if (c->m_noAfterUpdate) note_updater_change(*c);
        } else {
            Guarded("OnUpdate", c, [&] { c->OnUpdate(); });
            if (c->m_noUpdate) note_updater_change(*c);
        }
        if (m_activations != activations) {
            // Something became active: go on after this component in the new list.
            activations = m_activations;
            // Only a list made again moved its places (the other keeps its gaps in place).
            const Rebuilt rebuilt = apply_updater_changes();
            if (after ? rebuilt.afterUpdaters : rebuilt.updaters) {
                const std::vector<Component*>& next = after ? m_afterUpdaters : m_updaters;
                // Finds the first place whose registry index is above that of the component just
                // called. If it had index 12 and the new list holds 3, 8, 12, 15, k becomes 3 and
                // 15 is next; a newly activated 8 waits for the next pass, since its turn has gone
                // by.
                k = static_cast<std::size_t>(
                    std::upper_bound(next.begin(), next.end(), at,
                                     [](std::size_t i, const Component* x) { return i < x->m_registryIndex; }) -
                    next.begin());
            }
        }
    }
}

void World::stop_object_routines(SceneObject& o) {
    for (std::size_t i = 0; i < o.m_components.size(); ++i) {
        Component* c = o.m_components[i].get();
        if (c->m_routineCount > 0) StopRoutines(*c, nullptr, 0);
    }
}

// An object is active in the hierarchy when its own flag is set and its parent, if any, is active
// in the hierarchy. The walk stops where this result does not change, because nothing below can
// change through it either.
void World::refresh_active(SceneObject& o) {
    const Transform* p = o.transform().parent();
    const bool now = o.m_active && (!p || p->sceneObject().m_activeInHierarchy);
    if (now == o.m_activeInHierarchy) return;
    o.m_activeInHierarchy = now;
    // Routines stop before the components hear of the deactivation, and activating the object
    // again does not bring them back.
    if (!now) stop_object_routines(o);
    // Walked by index, because OnActivate and OnDeactivate may add components and so move the
    // vector's storage.
    for (std::size_t i = 0; i < o.m_components.size(); ++i) sync_active(*o.m_components[i]);
    // A copy, since the handlers may move children about. The parent check below skips a child
    // that has meanwhile gone elsewhere.
    std::vector<Transform*> children(o.transform().m_children);
    for (Transform* ch : children) {
        if (ch->parent() == &o.transform()) refresh_active(ch->sceneObject());
    }
}

// ---- destruction ---------------------------------------------------------------

void World::request_destroy(SceneObject& o) {
    if (o.m_destroyRequested) return;
    Redraw::MarkSceneChanged(); // from now on it is not drawn
    // Mark the subtree now: nothing of it updates any more and its routines stop.
    std::vector<SceneObject*> todo{&o};
    while (!todo.empty()) {
        SceneObject* s = todo.back();
        todo.pop_back();
        // Each descendant gets the flag too, so the checks in the update, start and notification
        // loops need not look at its ancestors.
        s->m_destroyRequested = true;
        // whoever keeps it by place under its parent looks again
        if (Transform* p = s->transform().m_parent) ++p->m_childrenRevision;
        for (auto& c : s->m_components) {
            c->m_destroyRequested = true;
            leave_updaters(*c);
        }
        stop_object_routines(*s);
        for (Transform* ch : s->transform().m_children) todo.push_back(&ch->sceneObject());
    }
    // Only the top object is queued; destroy_subtree takes its descendants along.
    m_pendingObjects.emplace_back(&o);
}

void World::request_destroy(Component& c) {
    // The flag also keeps the component from being queued twice. One whose object is already
    // marked needs no entry of its own, as it goes with the object.
    if (c.m_destroyRequested) return;
    Redraw::MarkSceneChanged();
    if (c.m_owner) ++c.m_owner->m_componentsRevision;
    c.m_destroyRequested = true;
    leave_updaters(c);
    if (c.m_routineCount > 0) StopRoutines(c, nullptr, 0);
    m_pendingComponents.emplace_back(&c);
}

void World::destroy_component_now(Component& c) {
    Handle<Component> h(&c);
    c.m_destroyRequested = true;
    leave_updaters(c); // the lists must not keep it
    if (c.m_activeNotified) {
        c.m_activeNotified = false;
        Guarded("OnDeactivate", &c, [&] { c.OnDeactivate(); });
    }
    Guarded("OnDestroy", &c, [&] { c.OnDestroy(); });
    // The handlers may have led to the destruction of this very component. The handle tells, and
    // nothing of `c` may be touched after that.
    if (!h) return;
    // The last argument cuts a routine that is in the middle of a step loose from its owner, which
    // is about to be freed.
    if (c.m_routineCount > 0) StopRoutines(c, nullptr, 0, true);
    c.mark_gone();
    if (c.m_registryIndex < m_components.size() && m_components[c.m_registryIndex] == &c) {
        // Leaves a gap, so loops that walk the registry by index are not disturbed;
        // compact_components closes it later.
        m_components[c.m_registryIndex] = nullptr;
        m_componentsDirty = true;
    }
    unqueue_start(c);
    ++c.m_owner->m_componentsRevision;
    auto& list = c.m_owner->m_components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        // Taken out of the owner's list before it is freed, so code run by its destructor does not
        // meet a half-destroyed entry there.
        std::unique_ptr<Component> dying = std::move(*it);
        list.erase(it);
        dying.reset();
    }
}

// Works from the top down for the handlers: all components of the object get OnDeactivate, then
// all get OnDestroy, and only then do the children follow. The components are freed after the
// children are gone, so a child's handlers can still reach those of its parent.
void World::destroy_subtree(SceneObject& o) {
    o.m_destroyRequested = true;
    // its parent's keepers look again (also while the handlers below run)
    if (Transform* p = o.transform().m_parent) ++p->m_childrenRevision;
    // Deactivate, then tell every component (also ones added meanwhile).
    for (std::size_t i = 0; i < o.m_components.size(); ++i) {
        Component& c = *o.m_components[i];
        c.m_destroyRequested = true;
        leave_updaters(c);
        if (c.m_routineCount > 0) StopRoutines(c, nullptr, 0);
        if (c.m_activeNotified) {
            c.m_activeNotified = false;
            Guarded("OnDeactivate", &c, [&] { c.OnDeactivate(); });
        }
    }
    for (std::size_t i = 0; i < o.m_components.size(); ++i) {
        Component& c = *o.m_components[i];
        Guarded("OnDestroy", &c, [&] { c.OnDestroy(); });
    }
    // Children go with their parent (also ones created by the handlers above).
    for (int round = 0; round < 16 && !o.transform().m_children.empty(); ++round) {
        std::vector<Transform*> children(o.transform().m_children);
        for (Transform* ch : children)
            if (ch->parent() == &o.transform()) destroy_subtree(ch->sceneObject());
    }
    // Free the components, then the object.
    for (auto& c : o.m_components) {
        leave_updaters(*c); // one a handler above added
        if (c->m_routineCount > 0) StopRoutines(*c, nullptr, 0, true);
        c->mark_gone();
        if (c->m_registryIndex < m_components.size() && m_components[c->m_registryIndex] == c.get()) {
            m_components[c->m_registryIndex] = nullptr;
            m_componentsDirty = true;
        }
        unqueue_start(*c);
    }
    // The list is emptied before the components are freed, so their destructors find no components
    // on the object.
    std::vector<std::unique_ptr<Component>> comps = std::move(o.m_components);
    o.m_components.clear();
    comps.clear();
    Transform& t = o.transform();
    if (t.m_parent) t.m_parent->RemoveChild(&t);
    t.m_parent = nullptr;
    for (Transform* ch : t.m_children) ch->m_parent = nullptr; // only if a handler kept adding
    t.m_children.clear();
    o.mark_gone();
    if (o.m_registryIndex < m_objects.size() && m_objects[o.m_registryIndex].get() == &o) {
        // The registry place is already empty when the object's destructor runs. After the reset
        // `o` no longer exists.
        std::unique_ptr<SceneObject> dying = std::move(m_objects[o.m_registryIndex]);
        --m_liveObjects;
        m_objectsDirty = true;
        dying.reset();
    }
}

void World::destroy_now(SceneObject& o) { destroy_subtree(o); }

void World::FlushDestroyed() {
    // Also refused while a routine takes a step, even outside a frame, because freeing objects
    // then could pull the owner from under the running code. A nested call from a handler returns
    // too, and the outer loop picks up its requests.
    if (m_flushing || m_inStep || m_runningSteps > 0) return; // inside a frame: at its end
    m_flushing = true;
    for (int round = 0; round < 64 && (!m_pendingComponents.empty() || !m_pendingObjects.empty()); ++round) {
        // Moved to a local list, because the handlers may request more destruction and append to
        // the member. Those requests are handled in the next round; what remains after 64 rounds
        // stays queued for a later flush.
        auto comps = std::move(m_pendingComponents);
        m_pendingComponents.clear();
        for (auto& h : comps)
            if (Component* c = h.get()) destroy_component_now(*c);
        auto objs = std::move(m_pendingObjects);
        m_pendingObjects.clear();
        for (auto& h : objs)
            if (SceneObject* o = h.get()) destroy_now(*o);
    }
    m_flushing = false;
    compact_components();
    if (m_objectsDirty && m_runningSteps == 0) {
        std::size_t w = 0;
        for (std::size_t r = 0; r < m_objects.size(); ++r) {
            if (!m_objects[r]) continue;
            if (w != r) m_objects[w] = std::move(m_objects[r]);
            // Surviving objects keep their order, so Find still prefers the older of two
            // namesakes.
            m_objects[w]->m_registryIndex = w;
            ++w;
        }
        m_objects.resize(w);
        m_objectsDirty = false;
    }
    compact_routines();
}

void World::compact_components() {
    if (!m_componentsDirty || m_inStep) return;
    std::size_t w = 0;
    for (std::size_t r = 0; r < m_components.size(); ++r) {
        Component* c = m_components[r];
        if (!c) continue;
        // Indices shrink but their order stays the same, so the update lists remain sorted without
        // being rebuilt.
        c->m_registryIndex = w;
        m_components[w++] = c;
    }
    m_components.resize(w);
    m_componentsDirty = false;
}

// ---- frame ---------------------------------------------------------------------

void World::run_hooks(EFrameStage stage) {
    // Each hook gets its own Guarded call instead of one round the whole stage; there is no object
    // to name in a failure.
    onFrameStage(stage).InvokeEach([this](const auto& hook) { Guarded("frame hook", nullptr, hook); });
}

void World::Step() {
    if (m_inStep) {
        Log::Error("World::Step called from inside a frame; ignored");
        return;
    }
    m_inStep = true;
    // 1. time
    const auto now = m_clock->Now();
    // The first frame has no predecessor, so both deltas are 0, however long ago the world was
    // created.
    if (m_time.frameCount == 0) {
        m_time.firstFrame = now;
        m_time.unscaledDeltaNs = 0;
        m_time.deltaNs = 0;
    } else {
        // A clock that goes backwards counts as 0. With 20,000,000 ns passed and a time scale of
        // 0.5, deltaNs becomes 10,000,000.
        m_time.unscaledDeltaNs = std::max<std::int64_t>(0, ToNs(now - m_time.lastFrame));
        m_time.deltaNs =
            static_cast<std::int64_t>(std::llround(static_cast<double>(m_time.unscaledDeltaNs) * m_time.timeScale));
    }
    m_time.lastFrame = now;
    ++m_time.frameCount;
    // Scaled time has to be summed, as the scale may differ from frame to frame. Unscaled time is
    // measured from the first frame directly.
    m_time.timeNs += m_time.deltaNs;
    m_time.unscaledTimeNs = std::max<std::int64_t>(0, ToNs(now - m_time.firstFrame));
    m_time.inFrame = true;
    // Queued work runs after the time is set and before the first hooks, so it sees this frame's
    // times and its effects reach this frame's starts.
    m_mainThreadQueue->RunPending();

    // 2. polling hooks
    run_hooks(EFrameStage::BeforeUpdate);

    // 3. starts, then updates (components added from here on wait for the next frame)
    if (!m_startQueue.empty()) {
        // (nothing is freed inside a frame: the queue's components live through it)
        std::vector<Component*> queue = std::move(m_startQueue);
        m_startQueue.clear();
        for (Component* c : queue) {
            if (!c) continue;
            // Cleared even if the component is then skipped: sync_active queues it again on
            // activation only when it holds no slot.
            c->m_startSlot = Component::kNoSlot;
            if (c->m_started || c->m_destroyRequested) continue;
            // an inactive one is queued again when it becomes active
            if (!c->isActiveAndEnabled()) continue;
            // Set before OnStart, so a handler that switches its own component off and on does not
            // queue a second start.
            c->m_started = true;
            note_updater_change(*c);
            Guarded("OnStart", c, [&] { c->OnStart(); });
        }
        // what the starts added or activated waits for the next frame, without the gaps of
        // those that went meanwhile
        std::size_t w = 0;
        for (Component* c : m_startQueue) {
            if (!c) continue;
            // Closing the gaps moves entries, so each slot is rewritten for unqueue_start to find
            // its component.
            c->m_startSlot = static_cast<std::uint32_t>(w);
            m_startQueue[w++] = c;
        }
        m_startQueue.resize(w);
    }
    run_updates(false);

    // 4. routines
    resume_routines();

    // 5. late updates
    run_updates(true);

    // 5b. the watched renderers' visibility, after every move of the frame
    Guarded("visibility", nullptr, [this] { MeshRenderer::UpdateVisibility(*this); });

    // 6. drawing
    run_hooks(EFrameStage::Render);

    // 7. destruction
    m_inStep = false;
    // FlushDestroyed returns at once while m_inStep is set, so the flag is lifted just for this
    // call and set again for the end-of-frame hooks. Destruction requested by those hooks
    // therefore waits for a later flush.
    FlushDestroyed();
    m_inStep = true;

    // 8.
    run_hooks(EFrameStage::EndOfFrame);
    m_time.inFrame = false;
    m_inStep = false;
}

void World::StepFrames(int frames, platform::FakeClock& clock, double dt) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves before each step: a dt of 0.02 advances it by 20,000,000 ns. The first
        // frame of a new world still has a delta of 0.
        clock.Advance(std::chrono::nanoseconds(static_cast<std::int64_t>(std::llround(dt * 1e9))));
        Step();
    }
}

// ---- notifications -------------------------------------------------------------

void World::NotifyFocus(bool hasFocus) {
    // The count is taken first, so components added by a handler are not told. Inactive ones and
    // those not yet started are.
    const std::size_t n = m_components.size();
    for (std::size_t i = 0; i < n && i < m_components.size(); ++i)
        if (Component* c = m_components[i]; c && !c->m_destroyRequested)
            Guarded("OnFocusChanged", c, [&] { c->OnFocusChanged(hasFocus); });
}

void World::NotifyPause(bool paused) {
    const std::size_t n = m_components.size();
    for (std::size_t i = 0; i < n && i < m_components.size(); ++i)
        if (Component* c = m_components[i]; c && !c->m_destroyRequested)
            Guarded("OnPauseChanged", c, [&] { c->OnPauseChanged(paused); });
}

void World::NotifyQuit() {
    const std::size_t n = m_components.size();
    for (std::size_t i = 0; i < n && i < m_components.size(); ++i)
        if (Component* c = m_components[i]; c && !c->m_destroyRequested) Guarded("OnQuit", c, [&] { c->OnQuit(); });
}

// ---- routines ------------------------------------------------------------------

RoutineRef World::StartRoutine(Component& owner, std::string name, Routine routine) {
    // From here the coroutine frame belongs to this function, so the refusal below has to destroy
    // it itself.
    Routine::handle_type h = routine.release();
    if (!h) return {};
    if (owner.m_destroyRequested || m_destroying || !owner.m_owner || !owner.m_owner->m_activeInHierarchy) {
        Log::Warning("routine '" + name + "' not started: object '" +
                     (owner.m_owner ? owner.m_owner->name() : std::string()) + "' is inactive or being destroyed");
        h.destroy();
        return {};
    }
    auto st = std::make_unique<RoutineState>();
    st->id = m_nextRoutineId++;
    st->world = this;
    st->owner = &owner;
    st->name = std::move(name);
    st->root = st->leaf = h;
    // The coroutine's promise points to the state, which works because the list holds states by
    // pointer and may grow without moving them.
    h.promise().state = st.get();
    RoutineState& ref = *st;
    m_routines.push_back(std::move(st));
    ++owner.m_routineCount;
    // The id is copied before the step, since a short routine can finish inside it. The first step
    // runs at once, within this call and not at the next frame.
    const RoutineRef r{ref.id};
    RunRoutineStep(ref);
    return r;
}

void World::RunRoutineStep(RoutineState& st) {
    // The running check keeps a routine from being resumed from inside its own step.
    if (st.ended || st.running || !st.leaf) return;
    // The wait is reset before resuming, so what the step leaves there is its own request and not
    // the one just met.
    st.wait = RoutineState::EWait::None;
    st.condition = nullptr;
    st.running = true;
    // A routine taking a step is an animation (or may be one): the frame draws.
    Redraw::MarkSceneChanged();
    // A counter and not a flag, because a step may start another routine, whose first step then
    // runs inside it. While it is above 0, neither FlushDestroyed nor compact_routines frees
    // anything.
    ++m_runningSteps;
    st.leaf.resume();
    --m_runningSteps;
    st.running = false;
    // A stop requested during the step takes effect here, when the coroutine is no longer
    // executing.
    if (st.failed || st.stopRequested || !st.root || st.root.done()) end_routine(st);
}

void World::end_routine(RoutineState& st) {
    if (st.ended) return;
    st.ended = true;
    // The handles are cleared and `ended` is set before the frame is destroyed, because
    // destructors of its local variables may call back into the world. The state itself stays in
    // the list until compact_routines.
    Routine::handle_type h = st.root;
    st.root = st.leaf = {};
    st.condition = nullptr;
    if (st.owner) --st.owner->m_routineCount;
    st.owner = nullptr;
    m_routinesDirty = true;
    if (h) h.destroy();
}

// A null name and an id of 0 each mean no restriction, so passing both stops all routines of the
// owner.
void World::StopRoutines(Component& owner, const std::string* name, std::uint64_t id, bool ownerGone) {
    const std::size_t n = m_routines.size();
    for (std::size_t i = 0; i < n && i < m_routines.size(); ++i) {
        RoutineState& st = *m_routines[i];
        if (st.ended || st.owner != &owner) continue;
        if (id != 0 && st.id != id) continue;
        if (name && st.name != *name) continue;
        if (st.running) {
            // A coroutine may be destroyed only while it is suspended, so a running one is just
            // marked and RunRoutineStep ends it afterwards.
            st.stopRequested = true;
            if (ownerGone) {
                // The count is settled now and the pointer dropped, so the later end_routine does
                // not write to a freed owner or count the routine off twice.
                --owner.m_routineCount;
                st.owner = nullptr;
            }
        } else {
            end_routine(st);
        }
    }
}

bool World::IsRoutineRunning(const Component& owner, std::string_view name, std::uint64_t id) const {
    for (const auto& st : m_routines) {
        // A routine that has been told to stop counts as not running, even while its last step
        // goes on.
        if (st->ended || st->stopRequested || st->owner != &owner) continue;
        // A nonzero id decides alone, and the name is then ignored.
        if (id != 0 ? st->id == id : st->name == name) return true;
    }
    return false;
}

void World::resume_routines() {
    const std::int64_t frame = m_time.frameCount;
    const std::int64_t now = m_time.timeNs;
    // Holds back compaction while the loop uses positions and references into the list, as a step
    // or condition may end routines.
    ++m_routineStageDepth;
    // Routines started during this stage lie beyond the count; they have already taken their first
    // step.
    const std::size_t n = m_routines.size();
    for (std::size_t i = 0; i < n && i < m_routines.size(); ++i) {
        RoutineState& st = *m_routines[i];
        // A routine with waitFrame 7 goes on in frame 8 at the earliest, whatever kind of wait it
        // has.
        if (st.ended || st.running || frame <= st.waitFrame) continue;
        bool go = false;
        switch (st.wait) {
        case RoutineState::EWait::None:
        case RoutineState::EWait::NextFrame: go = true; break;
        // Measured in scaled time, so a time scale of 0 holds these waits.
        case RoutineState::EWait::Seconds: go = now >= st.untilNs; break;
        case RoutineState::EWait::Until:
            try {
                // Held outside the state while it runs: the condition may stop its own routine.
                std::function<bool()> cond = std::move(st.condition);
                st.condition = nullptr;
                // An empty condition counts as met.
                go = !cond || cond();
                // Put back for the next frame only if the condition did not end its own routine;
                // end_routine has cleared the state by then.
                if (!go && !st.ended) st.condition = std::move(cond);
            } catch (const std::exception& e) {
                Log::Error("routine '" + st.name + "' wait condition failed: " + e.what());
                st.failed = true;
                end_routine(st);
                continue;
            }
            break;
        }
        // A routine stopped by its own condition can still arrive here with `go` set;
        // RunRoutineStep turns it away because it has ended.
        if (go) RunRoutineStep(st);
    }
    --m_routineStageDepth;
    compact_routines();
}

void World::compact_routines() {
    // Frees ended states only when no resume stage or step is under way, since either may still
    // hold a reference to one of them.
    if (!m_routinesDirty || m_routineStageDepth > 0 || m_runningSteps > 0) return;
    m_routines.erase(std::remove_if(m_routines.begin(), m_routines.end(),
                                    [](const std::unique_ptr<RoutineState>& s) { return s->ended; }),
                     m_routines.end());
    m_routinesDirty = false;
}

} // namespace engine
