#pragma once
// A piece of behaviour attached to a scene object. Derive from it and override the
// steps you need; the world calls them on the main thread in this order:
//
//   OnCreate       inside AddComponent, before it returns
//   OnActivate     when the component becomes enabled on an object active in the
//                  hierarchy (right after OnCreate when both already hold)
//   OnStart        once, in the first frame in which it is enabled and active,
//                  before its first OnUpdate
//   OnUpdate       every frame while enabled and active
//   (routines)     after every OnUpdate of the frame
//   OnAfterUpdate  every frame while enabled and active, after the routines
//   OnDeactivate   when it stops being enabled and active (also before OnDestroy)
//   OnDestroy      when it is destroyed (at the end of the frame that asked for it)
//
// plus OnFocusChanged / OnPauseChanged / OnQuit, which reach every live component.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class World;

class Component : public Object {
public:
    ~Component() override;

    SceneObject* sceneObject() const { return m_owner; }
    Transform& transform() const;
    // The component shares its object's name.
    const std::string& name() const override;
    void set_name(std::string name) override;

    bool enabled() const { return m_enabled; }
    void set_enabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Components of the same object (and its parents / children).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren() const;

    // Timed routines. The first step runs at once; a routine started on an object that
    // is not active in the hierarchy (or on a component being destroyed) does not run
    // and gives an empty reference.
    RoutineRef StartRoutine(Routine routine);
    RoutineRef StartRoutine(std::string name, Routine routine);
    // Stops every routine of this component started under `name`.
    void StopRoutine(std::string_view name);
    void StopRoutine(RoutineRef ref);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;
    bool IsRoutineRunning(RoutineRef ref) const;

protected:
    Component();

    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnStart() {}
    // The world calls these only for components that override them: the base ones
    // note that they are not (so a component that only draws or holds data costs
    // nothing a frame).
    virtual void OnUpdate() { m_noUpdate = true; }
    virtual void OnAfterUpdate() { m_noAfterUpdate = true; }
    virtual void OnDeactivate() {}
    virtual void OnDestroy() {}
    virtual void OnFocusChanged(bool hasFocus) {}
    virtual void OnPauseChanged(bool paused) {}
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class World;

    // The flags first: they fill the room the base leaves after its own.
    bool m_enabled = true;
    bool m_started = false;
    bool m_activeNotified = false; // OnActivate was called and OnDeactivate not yet
    bool m_noUpdate = false;       // the base OnUpdate ran: the class has none of its own
    bool m_noAfterUpdate = false;  // the same for OnAfterUpdate
    int m_routineCount = 0;
    // places in the world's start queue (kNoSlot while it waits, not started, on an
    // inactive object or disabled), in its lists of those it steps (OnUpdate,
    // OnAfterUpdate) and of those whose place there may have to change; kNoSlot when in
    // none
    static constexpr std::uint32_t kNoSlot = ~std::uint32_t(0);
    std::uint32_t m_startSlot = kNoSlot;
    std::uint32_t m_updateSlot = kNoSlot;
    std::uint32_t m_afterUpdateSlot = kNoSlot;
    std::uint32_t m_updaterChangeSlot = kNoSlot;
    SceneObject* m_owner = nullptr;
    World* m_world = nullptr;
    std::size_t m_registryIndex = 0;
};

} // namespace engine

#include "engine/SceneObject.h"
