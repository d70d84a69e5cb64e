/*
 * Forwards a component's requests to its owning object and its world, which do the actual work.
 * The component keeps its own enabled flag and a routine count, and the count lets the routine
 * calls return early when there is nothing to find. Most calls tolerate a missing owner or world;
 * transform() needs an owner.
 */
#include "engine/Component.h"

#include "engine/Redraw.h"
#include "engine/World.h"

namespace engine {

namespace {
const std::string& EmptyName() {
    // Static because name() returns a reference, which must outlive the call.
    static const std::string s;
    return s;
}
} // namespace

Component::Component() = default;

Component::~Component() {
    if (m_world && m_routineCount > 0) m_world->StopRoutines(*this, nullptr, 0, true);
}

Transform& Component::transform() const { return m_owner->transform(); }

const std::string& Component::name() const { return m_owner ? m_owner->name() : EmptyName(); }

void Component::set_name(std::string name) {
    if (m_owner) m_owner->set_name(std::move(name));
}

// An unchanged value does nothing. Otherwise the flag changes even without an owner or world, but
// the world is told only while both exist and no destruction was requested.
void Component::set_enabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    Redraw::MarkSceneChanged();
    if (m_owner && m_world && !m_destroyRequested) m_world->sync_active(*this);
}

bool Component::isActiveAndEnabled() const { return m_enabled && m_owner && m_owner->activeInHierarchy(); }

RoutineRef Component::StartRoutine(Routine routine) { return StartRoutine(std::string(), std::move(routine)); }

RoutineRef Component::StartRoutine(std::string name, Routine routine) {
    if (!m_world) return {};
    return m_world->StartRoutine(*this, std::move(name), std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
    if (!m_world || m_routineCount == 0) return;
    // The world takes the name as a pointer to a std::string, so the view is copied first.
    const std::string n(name);
    m_world->StopRoutines(*this, &n, 0);
}

void Component::StopRoutine(RoutineRef ref) {
    if (!m_world || !ref || m_routineCount == 0) return;
    m_world->StopRoutines(*this, nullptr, ref.id);
}

void Component::StopAllRoutines() {
    if (!m_world || m_routineCount == 0) return;
    // A null name with id 0 selects by neither, so all routines of this component stop.
    m_world->StopRoutines(*this, nullptr, 0);
}

bool Component::IsRoutineRunning(std::string_view name) const {
    return m_world && m_routineCount > 0 && m_world->IsRoutineRunning(*this, name, 0);
}

bool Component::IsRoutineRunning(RoutineRef ref) const {
    return m_world && ref && m_routineCount > 0 && m_world->IsRoutineRunning(*this, {}, ref.id);
}

} // namespace engine
