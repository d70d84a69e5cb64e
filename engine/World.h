#pragma once
// The set of live scene objects and the frame loop that drives their components.
//
// One world is "current" at a time: the newest one alive (an application owns one; a
// test makes its own, on a fake clock, and steps frames by hand). A frame (Step) runs:
//   1. time: frame count, delta and frame-start time from the clock, then the work other
//      threads posted to the main-thread queue
//   2. hooks of EFrameStage::BeforeUpdate (input, screen and other polling)
//   3. OnStart of components that have not started, then OnUpdate of every component
//   4. timed routines whose wait is over
//   5. OnAfterUpdate of every component
//   6. hooks of EFrameStage::Render (drawing)
//   7. destruction of what was destroyed during the frame (or between frames)
//   8. hooks of EFrameStage::EndOfFrame
// Everything runs on the thread that calls Step; the main-thread queue is the one part
// another thread may call. An exception from a component step, a routine or a hook is
// written to the engine log; the frame goes on.
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/MainThreadQueue.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "platform/Clock.h"
#include "platform/Delegate.h"

namespace engine {

class Collider;

enum class EFrameStage { BeforeUpdate = 0, Render = 1, EndOfFrame = 2 };

class World {
public:
    // Reads time from `clock` (the process default clock when null); the clock must
    // outlive the world. The new world becomes the current one.
    explicit World(platform::IClock* clock = nullptr);
    // Destroys every object (OnDeactivate / OnDestroy run); the previous world becomes
    // current again.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The current world; when none is alive, a fallback world is made, which stays below
    // the worlds made later and is destroyed with its objects when the process ends.
    // process-wide: the list of live worlds and the fallback, because one world is current.
    static World& current();
    static bool hasCurrent();

    // Runs one frame.
    void Step();
    // Runs `frames` frames, advancing a fake clock by `dt` seconds before each one.
    void StepFrames(int frames, platform::FakeClock& clock, double dt);

    SceneObject* CreateObject(std::string name = "Object", SceneObject* parent = nullptr);
    // Active-in-hierarchy object by name or by '/' path from a root, or none.
    SceneObject* Find(std::string_view nameOrPath) const;
    // Every live object, roots and children, in creation order.
    std::vector<SceneObject*> objects() const;
    std::vector<SceneObject*> rootObjects() const;
    std::size_t objectCount() const { return m_liveObjects; }
    // Live components of type T (or derived), in the order they were added.
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const;
    // The colliders that are enabled on active objects, in no particular order.
    const std::vector<Collider*>& activeColliders() const { return m_activeColliders; }

    // Stage hooks (renderer, input): one delegate per frame stage. Its handlers run in
    // the order added, on a snapshot, each on its own (an exception is logged and the
    // next one runs). `-=` with the token of `+=` removes one; a subscriber that goes
    // first holds the kpl::ScopedConnection of `Connect` instead.
    kpl::Delegate<void()>& onFrameStage(EFrameStage stage) { return m_stageHooks[static_cast<std::size_t>(stage)]; }

    // The queue through which other threads hand work to this world's frames (run at
    // the start of each frame). A thread keeps the pointer, never the world: the queue
    // is closed when the world goes. Post is the same as mainThreadQueue()->Post.
    const std::shared_ptr<MainThreadQueue>& mainThreadQueue() const { return m_mainThreadQueue; }
    bool Post(MainThreadQueue::Work work) { return m_mainThreadQueue->Post(std::move(work)); }

    // Application notifications to every live component.
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);
    void NotifyQuit();

    // Destroys at once what was destroyed so far (otherwise done at the end of a frame).
    // Called from inside a frame it does nothing: the frame's end does it.
    void FlushDestroyed();

    platform::IClock& clock() const { return *m_clock; }

    // Time state, read through engine::Time.
    struct TimeState {
        std::int64_t frameCount = 0;
        std::int64_t deltaNs = 0; // scaled
        std::int64_t unscaledDeltaNs = 0;
        std::int64_t timeNs = 0;         // scaled, at frame start
        std::int64_t unscaledTimeNs = 0; // at frame start
        double timeScale = 1.0;
        int targetFrameRate = -1;
        bool inFrame = false;
        std::chrono::steady_clock::time_point created;
        std::chrono::steady_clock::time_point firstFrame;
        std::chrono::steady_clock::time_point lastFrame;
    };
    TimeState& time() { return m_time; }
    const TimeState& time() const { return m_time; }

    // Routine scheduler (used by Component).
    RoutineRef StartRoutine(Component& owner, std::string name, Routine routine);
    // Stops the owner's routines: all of them (no name, id 0), those of `name`, or one by id.
    void StopRoutines(Component& owner, const std::string* name, std::uint64_t id, bool ownerGone = false);
    bool IsRoutineRunning(const Component& owner, std::string_view name, std::uint64_t id) const;
    // Runs one step of a routine (its first one, or after its wait).
    void RunRoutineStep(RoutineState& st);

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;
    friend void Destroy(Object* object);
    friend class Collider;

    void register_component(Component* c);
    void queue_start(Component& c);
    void sync_active(Component& c);
    void refresh_active(SceneObject& o);
    void stop_object_routines(SceneObject& o);
    void destroy_subtree(SceneObject& o);
    template <class F>
    void Guarded(const char* what, const Object* who, F&& f);
    static void report_failure(const char* what, const Object* who, const char* message);
    void request_destroy(SceneObject& o);
    void request_destroy(Component& c);
    void destroy_now(SceneObject& o); // subtree, then removal
    void destroy_component_now(Component& c);
    void compact_components();
    // Takes a component that goes out of the start queue.
    void unqueue_start(Component& c);
    // The started, active components with an OnUpdate (OnAfterUpdate) of their own, in
    // the order added: a step calls these instead of visiting every component. A start,
    // an activation or a deactivation notes the component; before a pass the noted ones
    // are put in or taken out, so the cost follows what changed, not what lives. A
    // component that leaves leaves a gap (constant time, also just before it is freed);
    // the gaps close when new ones are merged in or once they are half of a list.
    void note_updater_change(Component& c);
    void leave_updaters(Component& c);
    // Says which lists were made again (their places moved, their gaps gone).
    struct Rebuilt {
        bool updaters = false, afterUpdaters = false;
    };
    Rebuilt apply_updater_changes();
    static std::size_t registry_index(const Component* c);
    void run_updates(bool after);
    void compact_routines();
    void resume_routines();
    void run_hooks(EFrameStage stage);
    void end_routine(RoutineState& st);

    platform::IClock* m_clock;
    World* m_previous;
    std::vector<std::unique_ptr<SceneObject>> m_objects; // null once destroyed
    std::size_t m_liveObjects = 0;
    bool m_objectsDirty = false;
    std::vector<Component*> m_components; // in order added; null once destroyed
    bool m_componentsDirty = false;
    // Components not started yet that were added or became active and enabled since the
    // queue was last looked at, in that order (a component's m_startSlot is its place;
    // null once it went). One found inactive leaves it and comes back when it becomes
    // active: a page of hidden rows leaves thousands waiting, and a frame looks only at
    // those that may start.
    std::vector<Component*> m_startQueue;
    std::vector<Collider*> m_activeColliders;
    std::vector<Component*> m_updaters;      // by registry index; null where one left
    std::vector<Component*> m_afterUpdaters; // the same
    std::size_t m_updaterGaps = 0, m_afterUpdaterGaps = 0;
    std::vector<Component*> m_updaterChanges; // null where one went
    std::uint64_t m_activations = 0;          // components that became active, counted
    std::vector<Handle<SceneObject>> m_pendingObjects;
    std::vector<Handle<Component>> m_pendingComponents;
    std::vector<std::unique_ptr<RoutineState>> m_routines;
    bool m_routinesDirty = false;
    std::uint64_t m_nextRoutineId = 1;
    int m_routineStageDepth = 0;
    int m_runningSteps = 0;
    bool m_flushing = false;
    bool m_inStep = false;
    // by EFrameStage
    std::array<kpl::Delegate<void()>, 3> m_stageHooks;
    std::shared_ptr<MainThreadQueue> m_mainThreadQueue = std::make_shared<MainThreadQueue>();
    bool m_destroying = false;
    TimeState m_time;
};

template <class F>
void World::Guarded(const char* what, const Object* who, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        report_failure(what, who, e.what());
    } catch (...) {
        report_failure(what, who, "unknown exception");
    }
}

template <class T>
std::vector<T*> World::FindComponents(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : m_components) {
        if (!c || c->isDestroyRequested()) continue;
        if (!includeInactive && !c->isActiveAndEnabled()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

} // namespace engine
