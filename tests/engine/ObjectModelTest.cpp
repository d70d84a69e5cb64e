#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "platform/Clock.h"
#include "platform/Delegate.h"
#include "tests/support/testing/LogCapture.h"

using namespace engine;

namespace {

std::vector<std::string>* g_log = nullptr;

void Note(const std::string& s) {
    if (g_log) g_log->push_back(s);
}

class Recorder : public Component {
public:
    explicit Recorder(std::string tag = "r") : m_tag(std::move(tag)) {}
    std::function<void()> onCreate, onStart, onUpdate;

protected:
    void OnCreate() override {
        Note(m_tag + ".create");
        if (onCreate) onCreate();
    }
    void OnActivate() override { Note(m_tag + ".activate"); }
    void OnStart() override {
        Note(m_tag + ".start");
        if (onStart) onStart();
    }
    void OnUpdate() override {
        Note(m_tag + ".update");
        if (onUpdate) onUpdate();
    }
    void OnAfterUpdate() override { Note(m_tag + ".after"); }
    void OnDeactivate() override { Note(m_tag + ".deactivate"); }
    void OnDestroy() override { Note(m_tag + ".destroy"); }
    void OnFocusChanged(bool f) override { Note(m_tag + (f ? ".focus" : ".blur")); }
    void OnPauseChanged(bool p) override { Note(m_tag + (p ? ".pause" : ".resume")); }
    void OnQuit() override { Note(m_tag + ".quit"); }

private:
    std::string m_tag;
};

// Builds its own child object while it is created.
class Builder : public Component {
public:
    SceneObject* built = nullptr;

protected:
    void OnCreate() override { built = SceneObject::Create("built", sceneObject()); }
};

class Other : public Component {};

class EngineTest : public ::testing::Test {
protected:
    EngineTest() : world(&clock) { g_log = &log; }
    ~EngineTest() override { g_log = nullptr; }
    void Frame(double dt = 0.1) { world.StepFrames(1, clock, dt); }
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    platform::FakeClock clock;
    std::vector<std::string> log;
    World world;
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(EngineTest, CreateRunsInsideAddAndWhatItBuildsExistsOnReturn) {
    SceneObject* o = SceneObject::Create("host");
    auto* b = o->AddComponent<Builder>();
    ASSERT_NE(b->built, nullptr);
    EXPECT_EQ(b->built->transform().parent(), &o->transform());
    EXPECT_EQ(o->transform().Find("built"), &b->built->transform());

    o->AddComponent<Recorder>("a");
    EXPECT_EQ(Take(), (Log{"a.create", "a.activate"}));

    // On an inactive object: created at once, activated only when the object is.
    SceneObject* off = SceneObject::Create("off");
    off->set_active(false);
    off->AddComponent<Recorder>("b");
    EXPECT_EQ(Take(), (Log{"b.create"}));
    off->set_active(true);
    EXPECT_EQ(Take(), (Log{"b.activate"}));
}

TEST_F(EngineTest, StartRunsOnceBeforeTheFirstUpdateAndStepsComeInOrder) {
    SceneObject* o = SceneObject::Create("o");
    auto* a = o->AddComponent<Recorder>("a");
    o->AddComponent<Recorder>("b");
    Take();
    Frame();
    EXPECT_EQ(Take(), (Log{"a.start", "b.start", "a.update", "b.update", "a.after", "b.after"}));
    Frame();
    EXPECT_EQ(Take(), (Log{"a.update", "b.update", "a.after", "b.after"}));

    // A component added during an update starts in the next frame.
    bool added = false;
    a->onUpdate = [&] {
        if (!added) {
            added = true;
            o->AddComponent<Recorder>("c");
        }
    };
    Frame();
    EXPECT_EQ(Take(), (Log{"a.update", "c.create", "c.activate", "b.update", "a.after", "b.after"}));
    Frame();
    EXPECT_EQ(Take(), (Log{"c.start", "a.update", "b.update", "c.update", "a.after", "b.after", "c.after"}));

    // A disabled component starts only once it is enabled.
    auto* d = o->AddComponent<Recorder>("d");
    d->set_enabled(false);
    Take();
    Frame();
    for (const auto& l : Take()) EXPECT_EQ(l.rfind("d.", 0), std::string::npos) << l;
    d->set_enabled(true);
    Frame();
    auto l = Take();
    EXPECT_EQ(l.front(), "d.activate");
    EXPECT_EQ(std::count(l.begin(), l.end(), "d.start"), 1);
}

// The frame calls only the components that are started, enabled and active, in the order
// added, each checked when its turn comes: one that an earlier update activates is
// updated in the same pass, one that it deactivates is not; a component without updates
// of its own, or on an inactive object, costs no call.
TEST_F(EngineTest, UpdatesReachExactlyTheComponentsActiveWhenTheirTurnComes) {
    SceneObject* o = SceneObject::Create("o");
    SceneObject* later = SceneObject::Create("later");
    SceneObject* off = SceneObject::Create("off");
    auto* a = o->AddComponent<Recorder>("a");
    later->AddComponent<Recorder>("b");
    off->AddComponent<Recorder>("c");
    for (int i = 0; i < 1000; ++i) SceneObject::Create("plain")->AddComponent<Other>();
    Frame();
    off->set_active(false);
    Frame();
    Take();

    bool flip = false;
    a->onUpdate = [&] {
        later->set_active(flip);
        off->set_active(!flip);
    };
    Frame();
    EXPECT_EQ(Take(), (Log{"a.update", "b.deactivate", "c.activate", "c.update", "a.after", "c.after"}));
    flip = true;
    Frame();
    EXPECT_EQ(Take(), (Log{"a.update", "b.activate", "c.deactivate", "b.update", "a.after", "b.after"}));
    a->onUpdate = nullptr;
    Frame();
    EXPECT_EQ(Take(), (Log{"a.update", "b.update", "a.after", "b.after"}));
}

namespace {
// Notes its number at each OnUpdate and OnAfterUpdate.
class Stepper : public Component {
public:
    Stepper(int id, std::vector<int>& updates, std::vector<int>& afters)
        : m_id(id), m_updates(updates), m_afters(afters) {}

protected:
    void OnUpdate() override { m_updates.push_back(m_id); }
    void OnAfterUpdate() override { m_afters.push_back(m_id); }

private:
    int m_id;
    std::vector<int>& m_updates;
    std::vector<int>& m_afters;
};
} // namespace

// Rows switched on and off, components disabled, destroyed or added between frames in
// a long mixed sequence: each frame steps exactly the live, enabled and active ones, each
// once and in the order added, however the world's lists of them were kept up to date.
TEST_F(EngineTest, EveryFrameStepsExactlyTheLiveActiveComponentsInOrderAddedThroughManyChanges) {
    std::vector<int> updates, afters;
    struct Row {
        SceneObject* object;
        Stepper* stepper;
        int id;
        bool gone = false;
    };
    std::vector<Row> rows;
    SceneObject* list = SceneObject::Create("list");
    int next = 0;
    const auto add = [&] {
        SceneObject* o = SceneObject::Create("row", list);
        o->AddComponent<Other>(); // one without steps of its own beside each
        rows.push_back({o, o->AddComponent<Stepper>(next, updates, afters), next});
        ++next;
    };
    for (int i = 0; i < 200; ++i) add();
    unsigned seed = 12345;
    const auto random = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int frame = 0; frame < 150; ++frame) {
        // a window of rows on, the rest off, as a list scrolled to `first` shows them
        const int first = static_cast<int>(random(160));
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (!rows[i].gone)
                rows[i].object->set_active(static_cast<int>(i) >= first && static_cast<int>(i) < first + 40);
        for (int k = 0; k < 5; ++k) {
            Row& r = rows[random(static_cast<unsigned>(rows.size()))];
            if (r.gone) continue;
            switch (random(4)) {
            case 0: r.stepper->set_enabled(!r.stepper->enabled()); break;
            case 1: r.object->Destroy(), r.gone = true; break;
            case 2: add(); break;
            default: list->set_active(random(8) != 0); break;
            }
        }
        std::vector<int> expected;
        for (const Row& r : rows)
            if (!r.gone && r.stepper->isActiveAndEnabled()) expected.push_back(r.id);
        updates.clear();
        afters.clear();
        Frame();
        ASSERT_EQ(updates, expected) << "frame " << frame;
        ASSERT_EQ(afters, expected) << "frame " << frame;
    }
    // the whole list off and on again
    list->set_active(false);
    updates.clear();
    Frame();
    EXPECT_TRUE(updates.empty());
    list->set_active(true);
    Frame();
    std::vector<int> expected;
    for (const Row& r : rows)
        if (!r.gone && r.stepper->isActiveAndEnabled()) expected.push_back(r.id);
    EXPECT_EQ(updates, expected);
}

namespace {
// Has an OnAfterUpdate of its own and no OnUpdate.
class AfterOnly : public Component {
protected:
    void OnAfterUpdate() override { Note("after-only"); }
};
// Steps silently.
class Busy : public Component {
protected:
    void OnUpdate() override {}
    void OnAfterUpdate() override {}
};
} // namespace

// An update that activates a component stepped only after the updates, while the list of
// updates has gaps (the components that turned out to have no update of their own): the
// pass goes on where it was, and the activated one gets its after-update in the same frame.
TEST_F(EngineTest, AnUpdateActivatingAnAfterOnlyComponentGoesOnWhereItWas) {
    for (int i = 0; i < 4; ++i) SceneObject::Create("plain")->AddComponent<Other>();
    for (int i = 0; i < 8; ++i) SceneObject::Create("busy")->AddComponent<Busy>();
    SceneObject* o = SceneObject::Create("o");
    SceneObject* off = SceneObject::Create("off");
    SceneObject* later = SceneObject::Create("later");
    auto* a = o->AddComponent<Recorder>("a");
    off->AddComponent<AfterOnly>();
    later->AddComponent<Recorder>("b");
    Frame(); // learns who has no update of its own
    off->set_active(false);
    Frame();
    Take();
    a->onUpdate = [&] { off->set_active(true); };
    Frame();
    EXPECT_EQ(Take(), (Log{"a.update", "b.update", "a.after", "after-only", "b.after"}));
}

TEST_F(EngineTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesThenReadNull) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", parent);
    parent->AddComponent<Recorder>("p");
    auto* c = child->AddComponent<Recorder>("c");
    Handle<SceneObject> hp(parent), hc(child);
    Handle<Recorder> hrc(c);
    Handle<Component> base = hrc; // converts to a base handle
    Frame();
    Take();

    parent->Destroy();
    Destroy(parent); // twice: harmless
    Destroy(child);  // already going with its parent
    Destroy(nullptr);
    EXPECT_TRUE(hp && hc && hrc); // still there until the frame ends
    EXPECT_TRUE(parent->isDestroyRequested());
    EXPECT_TRUE(child->isDestroyRequested());
    EXPECT_EQ(child->GetComponent<Recorder>(), nullptr); // no longer found
    EXPECT_EQ(world.Find("parent"), nullptr);

    Frame();
    // Neither updated in the frame after the destroy; deactivated then destroyed, parent first.
    EXPECT_EQ(Take(), (Log{"p.deactivate", "p.destroy", "c.deactivate", "c.destroy"}));
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_TRUE(hrc == nullptr);
    EXPECT_FALSE(base);
    EXPECT_EQ(world.objectCount(), 0u);
    Frame();
    EXPECT_TRUE(Take().empty());
}

namespace {
// Takes its first handle to `other` while the object they share goes (from its own
// destructor, which runs after both were told they go).
class LateHandleTaker : public Component {
public:
    Component* other = nullptr;
    int* seen = nullptr; // 1: the late handle read the other as alive, 0: as gone
    ~LateHandleTaker() override {
        if (other && seen) *seen = Handle<Component>(other) ? 1 : 0;
    }
};
} // namespace

TEST_F(EngineTest, AHandleFirstTakenWhileItsObjectGoesReadsNull) {
    for (const bool earlyHandle : {false, true}) {
        SCOPED_TRACE(earlyHandle ? "a handle taken before the destroy" : "no handle before the destroy");
        SceneObject* o = SceneObject::Create("o");
        auto* taker = o->AddComponent<LateHandleTaker>();
        auto* target = o->AddComponent<Other>();
        Handle<Other> before;
        if (earlyHandle) before = target;
        int seen = -1;
        taker->other = target;
        taker->seen = &seen;
        Frame();
        EXPECT_TRUE(Handle<SceneObject>(o));
        Destroy(o);
        Frame();
        EXPECT_EQ(seen, 0);
        EXPECT_FALSE(before);
        EXPECT_EQ(world.objectCount(), 0u);
    }
}

TEST_F(EngineTest, DestroyingAComponentLeavesTheObject) {
    SceneObject* o = SceneObject::Create("o");
    auto* a = o->AddComponent<Recorder>("a");
    o->AddComponent<Other>();
    Handle<Recorder> ha(a);
    Take();
    Destroy(a);
    Destroy(a);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    Frame();
    EXPECT_EQ(Take(), (Log{"a.deactivate", "a.destroy"}));
    EXPECT_FALSE(ha);
    EXPECT_EQ(o->componentCount(), 1u);
    EXPECT_NE(o->GetComponent<Other>(), nullptr);
}

TEST_F(EngineTest, AComponentDestroyedBeforeItStartedNeverStarts) {
    SceneObject* o = SceneObject::Create("o");
    auto* a = o->AddComponent<Recorder>("a");
    Destroy(a);
    world.FlushDestroyed(); // gone before its first frame
    auto* b = o->AddComponent<Recorder>("b");
    bool once = false;
    b->onUpdate = [&] {
        if (once) return;
        once = true;
        Destroy(o->AddComponent<Recorder>("c")); // added and destroyed within one frame
    };
    Take();
    Frame();
    Frame();
    auto l = Take();
    EXPECT_EQ(std::count(l.begin(), l.end(), "a.start"), 0);
    EXPECT_EQ(std::count(l.begin(), l.end(), "c.start"), 0);
    EXPECT_EQ(std::count(l.begin(), l.end(), "c.destroy"), 1);
}

TEST_F(EngineTest, ComponentsWaitingOnAnInactiveObjectStartInOrderOnceActiveAndTheGoneOnesNever) {
    SceneObject* hidden = SceneObject::Create("hidden");
    hidden->set_active(false);
    SceneObject* other = SceneObject::Create("other");
    other->set_active(false);
    auto* a = hidden->AddComponent<Recorder>("a");
    auto* b = hidden->AddComponent<Recorder>("b");
    other->AddComponent<Recorder>("x");
    hidden->AddComponent<Recorder>("c");
    Frame();
    Frame();
    Destroy(b); // freed while it waits
    Frame();
    Destroy(other); // its object too
    auto* d = hidden->AddComponent<Recorder>("d");
    Frame();
    Destroy(d);
    Frame();
    Take();
    hidden->set_active(true);
    Frame();
    const auto l = Take();
    std::vector<std::string> starts;
    for (const auto& e : l)
        if (e.size() > 6 && e.compare(e.size() - 6, 6, ".start") == 0) starts.push_back(e);
    EXPECT_EQ(starts, (Log{"a.start", "c.start"}));
    EXPECT_NE(Handle<Recorder>(a), nullptr);
}

// A component waiting on an inactive object is looked at again only once it becomes
// active: it starts exactly once, however often it came and went, and before its first
// update. One that a start wakes starts in the same pass when its turn is still to come,
// else in the next frame.
TEST_F(EngineTest, AWaitingComponentStartsOnceWhenItBecomesActive) {
    SceneObject* o = SceneObject::Create("o");
    SceneObject* early = SceneObject::Create("early");
    early->set_active(false);
    early->AddComponent<Recorder>("e");
    Frame(); // e waits
    SceneObject* late = SceneObject::Create("late");
    late->set_active(false);
    auto* a = o->AddComponent<Recorder>("a");
    late->AddComponent<Recorder>("l"); // queued after a
    a->onStart = [&] {
        early->set_active(true);
        late->set_active(true);
    };
    Take();
    Frame();
    EXPECT_EQ(Take(),
              (Log{"a.start", "e.activate", "l.activate", "l.start", "a.update", "l.update", "a.after", "l.after"}));
    Frame();
    EXPECT_EQ(Take(), (Log{"e.start", "e.update", "a.update", "l.update", "e.after", "a.after", "l.after"}));

    // comes and goes before its first frame and while it waits
    SceneObject* h = SceneObject::Create("h");
    h->set_active(false);
    h->AddComponent<Recorder>("h");
    h->set_active(true);
    h->set_active(false);
    Frame();
    h->set_active(true);
    h->set_active(false);
    Frame();
    h->set_active(true);
    h->set_active(false);
    h->set_active(true);
    auto* hr = h->GetComponent<Recorder>();
    hr->set_enabled(false);
    hr->set_enabled(true);
    Take();
    Frame();
    Frame();
    h->set_active(false);
    h->set_active(true);
    Frame();
    const auto l = Take();
    EXPECT_EQ(std::count(l.begin(), l.end(), "h.start"), 1);
    const auto start = std::find(l.begin(), l.end(), "h.start");
    EXPECT_LT(start - l.begin(), std::find(l.begin(), l.end(), "h.update") - l.begin());
    EXPECT_EQ(std::count(l.begin(), l.end(), "h.update"), 3);
}

TEST_F(EngineTest, DestroyBetweenFramesWaitsForTheNextFrameEnd) {
    SceneObject* o = SceneObject::Create("o");
    Handle<SceneObject> h(o);
    o->Destroy();
    EXPECT_TRUE(h);
    Frame();
    EXPECT_FALSE(h);
}

TEST_F(EngineTest, ActivationFollowsTheHierarchy) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* mid = SceneObject::Create("mid", root);
    SceneObject* leaf = SceneObject::Create("leaf", mid);
    leaf->AddComponent<Recorder>("leaf");
    Frame();
    Take();

    root->set_active(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_TRUE(leaf->active());
    EXPECT_EQ(Take(), (Log{"leaf.deactivate"}));
    Frame();
    EXPECT_TRUE(Take().empty()); // no updates while inactive

    mid->set_active(false);
    root->set_active(true); // leaf still under an inactive parent
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(leaf->activeInHierarchy());
    mid->set_active(true);
    EXPECT_EQ(Take(), (Log{"leaf.activate"}));

    // Moving under an inactive parent deactivates as well.
    SceneObject* off = SceneObject::Create("off");
    off->set_active(false);
    leaf->transform().SetParent(&off->transform());
    EXPECT_EQ(Take(), (Log{"leaf.deactivate"}));
    EXPECT_EQ(world.Find("leaf"), nullptr); // find sees active objects only
    leaf->transform().SetParent(nullptr);
    EXPECT_EQ(Take(), (Log{"leaf.activate"}));
    EXPECT_EQ(world.Find("leaf"), leaf);

    // Disabling a component.
    auto* r = leaf->GetComponent<Recorder>();
    r->set_enabled(false);
    r->set_enabled(false);
    EXPECT_EQ(Take(), (Log{"leaf.deactivate"}));
    EXPECT_FALSE(r->isActiveAndEnabled());
}

TEST_F(EngineTest, LayersFindAndComponentLookup) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* child = SceneObject::Create("child", root);
    SceneObject* grandchild = SceneObject::Create("grand", child);
    root->set_layer(30);
    EXPECT_EQ(root->layer(), 30);
    EXPECT_EQ(child->layer(), 0); // children keep theirs
    tavtest::LogCapture cap;
    root->set_layer(32);
    root->set_layer(-1);
    EXPECT_EQ(root->layer(), 30);
    EXPECT_EQ(cap.Count("outside 0..31"), 2u);
    root->set_isStatic(true);
    EXPECT_TRUE(root->isStatic());

    EXPECT_EQ(SceneObject::Find("grand"), grandchild);
    EXPECT_EQ(world.Find("root/child/grand"), grandchild);
    EXPECT_EQ(world.Find("child/grand"), nullptr); // paths start at a root
    EXPECT_EQ(world.Find("nobody"), nullptr);
    EXPECT_EQ(root->transform().Find("child/grand"), &grandchild->transform());

    auto* onRoot = root->AddComponent<Recorder>("x");
    EXPECT_EQ(grandchild->GetComponentInParent<Recorder>(), onRoot);
    EXPECT_EQ(grandchild->GetComponent<Recorder>(), nullptr);
    auto* onGrand = grandchild->AddComponent<Other>();
    EXPECT_EQ(root->GetComponentInChildren<Other>(), onGrand);
    EXPECT_EQ(onRoot->GetComponentInChildren<Other>(), onGrand);
    child->set_active(false);
    EXPECT_EQ(root->GetComponentInChildren<Other>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Other>(true), onGrand);
    EXPECT_EQ(root->GetComponents<Component>().size(), 1u);
    EXPECT_EQ(world.FindComponents<Other>(true).size(), 1u);
    EXPECT_EQ(world.FindComponents<Other>().size(), 0u);

    // Refused: a cycle in the hierarchy.
    root->transform().SetParent(&grandchild->transform());
    EXPECT_EQ(root->transform().parent(), nullptr);
    EXPECT_TRUE(cap.Contains("cannot go under itself"));
}

TEST_F(EngineTest, FailingStepsAreLoggedAndTheFrameGoesOn) {
    SceneObject* o = SceneObject::Create("o");
    auto* bad = o->AddComponent<Recorder>("bad");
    o->AddComponent<Recorder>("good");
    bad->onUpdate = [] { throw std::runtime_error("boom"); };
    Take();
    tavtest::LogCapture cap;
    Frame();
    EXPECT_TRUE(cap.Contains("OnUpdate of 'o' failed: boom"));
    auto l = Take();
    EXPECT_NE(std::find(l.begin(), l.end(), "good.update"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "bad.after"), l.end());

    // OnCreate throwing: logged, the component stays.
    SceneObject* p = SceneObject::Create("p");
    struct Throwing : Component {
        void OnCreate() override { throw std::runtime_error("no"); }
    };
    EXPECT_NE(p->AddComponent<Throwing>(), nullptr);
    EXPECT_TRUE(cap.Contains("OnCreate of 'p' failed: no"));
}

TEST_F(EngineTest, ApplicationNotificationsReachLiveComponents) {
    SceneObject* o = SceneObject::Create("o");
    o->AddComponent<Recorder>("a");
    SceneObject* off = SceneObject::Create("off");
    off->set_active(false);
    off->AddComponent<Recorder>("b");
    Take();
    world.NotifyFocus(false);
    world.NotifyPause(true);
    world.NotifyQuit();
    EXPECT_EQ(Take(), (Log{"a.blur", "b.blur", "a.pause", "b.pause", "a.quit", "b.quit"}));
}

TEST_F(EngineTest, StageHooksRunAroundTheComponentSteps) {
    SceneObject* o = SceneObject::Create("o");
    o->AddComponent<Recorder>("a");
    Frame();
    Take();
    // Added out of stage order; each stage runs its hooks in the order added.
    world.onFrameStage(EFrameStage::EndOfFrame) += [] { Note("end"); };
    auto before = world.onFrameStage(EFrameStage::BeforeUpdate) += [] { Note("input"); };
    world.onFrameStage(EFrameStage::Render) += [] { Note("render"); };
    kpl::ScopedConnection second = world.onFrameStage(EFrameStage::BeforeUpdate).Connect([] { Note("input2"); });
    world.onFrameStage(EFrameStage::Render) += [] { Note("render2"); };
    Frame();
    EXPECT_EQ(Take(), (Log{"input", "input2", "a.update", "a.after", "render", "render2", "end"}));
    world.onFrameStage(EFrameStage::BeforeUpdate) -= before;
    second.Reset();
    Frame();
    EXPECT_EQ(Take(), (Log{"a.update", "a.after", "render", "render2", "end"}));
}

TEST_F(EngineTest, AFailingHookIsLoggedAndTheNextOneRuns) {
    tavtest::LogCapture cap;
    world.onFrameStage(EFrameStage::Render) += [] { throw std::runtime_error("broken hook"); };
    world.onFrameStage(EFrameStage::Render) += [] { Note("render"); };
    world.onFrameStage(EFrameStage::EndOfFrame) += [] { Note("end"); };
    Frame();
    EXPECT_EQ(Take(), (Log{"render", "end"}));
    EXPECT_TRUE(cap.Contains("frame hook"));
    EXPECT_TRUE(cap.Contains("broken hook"));
}

TEST(WorldHooks, AConnectionOutlivingItsWorldDoesNothing) {
    platform::FakeClock clock;
    kpl::ScopedConnection hook;
    {
        World world(&clock);
        hook = world.onFrameStage(EFrameStage::Render).Connect([] {});
    }
    EXPECT_FALSE(hook.connected());
    hook.Reset(); // under ASan: the world's delegate is not touched
}

TEST_F(EngineTest, AtTimeScaleZeroScaledTimeStandsStillWhileFramesAndUnscaledTimeGoOn) {
    world.Step();
    Frame(0.25);
    Time::set_timeScale(0);
    const float scaled = Time::time(), unscaled = Time::unscaledTime();
    const auto frames = Time::frameCount();
    for (int i = 0; i < 4; ++i) Frame(0.5);
    EXPECT_EQ(Time::time(), scaled);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), unscaled + 2.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.5f);
    EXPECT_EQ(Time::frameCount(), frames + 4);
    Time::set_timeScale(1);
    Frame(0.5);
    EXPECT_FLOAT_EQ(Time::time(), scaled + 0.5f);
}

TEST_F(EngineTest, TimeFollowsTheInjectedClock) {
    world.Step();
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_EQ(Time::time(), 0.0f);
    Frame(0.25);
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::time(), 0.25f);
    Time::set_timeScale(0.5f);
    Frame(0.5);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::time(), 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.75f);
    clock.AdvanceMs(100); // real time moves within the frame, frame time does not
    EXPECT_FLOAT_EQ(Time::time(), 0.5f);
    EXPECT_NEAR(Time::realtimeSinceStart(), 0.85f, 1e-5f);
    tavtest::LogCapture cap;
    Time::set_timeScale(-1);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    Time::set_targetFrameRate(0);
    EXPECT_EQ(Time::targetFrameRate(), -1);
    Time::set_targetFrameRate(30);
    EXPECT_EQ(Time::targetFrameRate(), 30);
}

TEST(World, NewestWorldIsCurrentAndDestroyingItRestoresThePrevious) {
    platform::FakeClock clock;
    World outer(&clock);
    EXPECT_EQ(&World::current(), &outer);
    {
        World inner(&clock);
        EXPECT_EQ(&World::current(), &inner);
        SceneObject* o = SceneObject::Create("in inner");
        EXPECT_EQ(&o->world(), &inner);
    }
    EXPECT_EQ(&World::current(), &outer);
    EXPECT_EQ(outer.objectCount(), 0u);
}

namespace {

// Writes a line to stderr when destroyed: what the exit of a child process shows.
class ExitAnnouncer : public Component {
protected:
    void OnDestroy() override { std::fprintf(stderr, "orphan destroyed\n"); }
};

} // namespace

TEST(World, TheFallbackWorldStaysBelowNewerWorldsAndGoesWithItsObjectsAtExit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_FALSE(World::hasCurrent()) << "a test left a world alive";
    // In a child process, so that the fallback world never reaches the other tests.
    EXPECT_EXIT(
        {
            SceneObject* orphan = SceneObject::Create("orphan"); // no world alive: the fallback
            World& fallback = World::current();
            if (&orphan->world() != &fallback) std::_Exit(2);
            orphan->AddComponent<ExitAnnouncer>();
            {
                platform::FakeClock clock;
                World mine(&clock);
                if (&World::current() != &mine) std::_Exit(3);
            }
            if (&World::current() != &fallback || fallback.objectCount() != 1) std::_Exit(4);
            std::exit(0); // the fallback's owner destroys it, and the orphan with it
        },
        ::testing::ExitedWithCode(0), "orphan destroyed");
}

TEST(World, DestroyingTheWorldDestroysEveryObject) {
    std::vector<std::string> log;
    g_log = &log;
    {
        platform::FakeClock clock;
        World w(&clock);
        SceneObject* a = SceneObject::Create("a");
        SceneObject::Create("b", a)->AddComponent<Recorder>("b");
        a->AddComponent<Recorder>("a");
        log.clear();
    }
    g_log = nullptr;
    EXPECT_EQ(log, (std::vector<std::string>{"a.deactivate", "a.destroy", "b.deactivate", "b.destroy"}));
}
