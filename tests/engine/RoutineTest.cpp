/*
 * Drives coroutine routines on a component frame by frame with a fake clock and checks when each
 * step runs. Runner's coroutines append to its steps list, often with the frame number, and the
 * tests compare that list after each Frame call. The fixture has already stepped frame 1 at time
 * 0, so a routine started at the top of a test begins in frame 1 and the first Frame call is frame
 * 2. The later tests cover the ways a routine can end: by name, by handle, by deactivation, by
 * destruction, by an exception or from inside itself.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "platform/Clock.h"
#include "tests/support/testing/LogCapture.h"

using namespace engine;

namespace {

class Runner : public Component {
public:
    std::vector<std::string> steps;
    bool flag = false;

    Routine Wait(float seconds) {
        steps.push_back("begin@" + std::to_string(Time::frameCount()));
        co_await WaitSeconds{seconds};
        steps.push_back("resumed@" + std::to_string(Time::frameCount()));
    }
    // The tag is taken by value because the coroutine outlives the call that made it; a reference
    // to the caller's temporary string would dangle after the first suspension.
    Routine Ticker(std::string tag) {
        for (;;) {
            steps.push_back(tag);
            co_await NextFrame{};
        }
    }
    Routine Until() {
        steps.push_back("waiting");
        co_await WaitUntil{[this] { return flag; }};
        steps.push_back("condition@" + std::to_string(Time::frameCount()));
    }
    Routine Child(int n) {
        for (int i = 0; i < n; ++i) {
            steps.push_back("child" + std::to_string(i));
            co_await NextFrame{};
        }
    }
    Routine Parent() {
        steps.push_back("parent-begin");
        co_await Child(2);
        steps.push_back("parent-after-child@" + std::to_string(Time::frameCount()));
        co_await Child(0); // a nested routine that ends at once
        steps.push_back("parent-end");
    }
    Routine Throws() {
        steps.push_back("before");
        co_await NextFrame{};
        throw std::runtime_error("bad step");
    }
    // Stopping does not cut the running step short: the code goes on to the next co_await and is
    // not resumed from there.
    Routine StopsItself() {
        steps.push_back("one");
        StopRoutine("self");
        co_await NextFrame{};
        steps.push_back("never");
    }
    // Destroy is called while this very coroutine is running, so the component and the coroutine's
    // state must both last until the step reaches its co_await.
    Routine DestroysOwnComponent() {
        steps.push_back("last");
        Destroy(this);
        co_await NextFrame{};
        steps.push_back("never");
    }
};

// Its destructor sets the flag, which shows the moment when a coroutine's locals are destroyed.
struct Guard {
    explicit Guard(bool* f) : flag(f) {}
    ~Guard() { *flag = true; }
    bool* flag;
};

class RoutineTest : public ::testing::Test {
protected:
    RoutineTest() : world(&clock) {
        obj = SceneObject::Create("host");
        r = obj->AddComponent<Runner>();
        world.Step(); // frame 1 at time 0
    }
    // The clock moves by dt before the step, so Frame(0.5) right after the fixture's setup runs
    // frame 2 at time 0.5.
    void Frame(double dt) { world.StepFrames(1, clock, dt); }

    // The clock is declared before the world because the world is given its address; members are
    // destroyed in reverse order, so the clock outlives it.
    platform::FakeClock clock;
    World world;
    SceneObject* obj = nullptr;
    Runner* r = nullptr;
};

} // namespace

TEST_F(RoutineTest, FirstStepRunsInsideStart) {
    r->StartRoutine("t", r->Ticker("tick"));
    EXPECT_EQ(r->steps, (std::vector<std::string>{"tick"}));
    EXPECT_TRUE(r->IsRoutineRunning("t"));
    Frame(0.1);
    Frame(0.1);
    EXPECT_EQ(r->steps.size(), 3u);
}

TEST_F(RoutineTest, WaitSecondsResumesOnTheFirstFrameAtOrAfterTheTime) {
    struct Case {
        double dt;
        int frame;
    };
    // Frame 1 is at time 0; the wait begins there.
    const Case cases[] = {{0.1, 6}, {0.25, 3}, {0.3, 3}, {0.5, 2}, {1.0, 2}, {0.49, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dt);
        platform::FakeClock clk;
        World w(&clk);
        // Create is given no world, yet the object has to belong to w, since stepping w is what
        // advances its routine.
        auto* run = SceneObject::Create("h")->AddComponent<Runner>();
        w.Step();
        run->StartRoutine("w", run->Wait(0.5f));
        for (int i = 0; i < 10; ++i) w.StepFrames(1, clk, c.dt);
        ASSERT_EQ(run->steps.size(), 2u);
        EXPECT_EQ(run->steps[0], "begin@1");
        EXPECT_EQ(run->steps[1], "resumed@" + std::to_string(c.frame));
    }
}

TEST_F(RoutineTest, WaitSecondsUsesScaledTime) {
    // At half speed the wait of 0.5 scaled seconds takes 1.0 s of clock time, ten frames of 0.1
    // after frame 1, hence frame 11.
    Time::set_timeScale(0.5f);
    r->StartRoutine(r->Wait(0.5f));
    for (int i = 0; i < 9; ++i) Frame(0.1); // 0.45 s scaled
    EXPECT_EQ(r->steps.size(), 1u);
    Frame(0.1);
    ASSERT_EQ(r->steps.size(), 2u);
    EXPECT_EQ(r->steps[1], "resumed@11");
    // Zero scale freezes waits.
    Time::set_timeScale(0.0f);
    r->StartRoutine(r->Wait(0.1f));
    for (int i = 0; i < 5; ++i) Frame(1.0);
    // The third entry is the "begin" of the new wait; with scaled time standing still its
    // "resumed" never comes, even after 5 s on the clock.
    EXPECT_EQ(r->steps.size(), 3u);
}

TEST_F(RoutineTest, WaitUntilAndNextFrame) {
    r->StartRoutine(r->Until());
    Frame(0.1);
    Frame(0.1);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"waiting"}));
    r->flag = true;
    Frame(0.1);
    EXPECT_EQ(r->steps.back(), "condition@4");
    // Already true: goes on without waiting.
    r->steps.clear();
    r->StartRoutine(r->Until());
    EXPECT_EQ(r->steps, (std::vector<std::string>{"waiting", "condition@4"}));
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndBeforeTheOuterGoesOn) {
    r->StartRoutine("p", r->Parent());
    EXPECT_EQ(r->steps, (std::vector<std::string>{"parent-begin", "child0"}));
    Frame(0.1);
    Frame(0.1);
    // Frame 2 runs child1. In frame 3 the child's loop ends and the parent goes on in that same
    // frame; Child(0) finishes without suspending, so "parent-end" also falls in frame 3.
    EXPECT_EQ(r->steps,
              (std::vector<std::string>{"parent-begin", "child0", "child1", "parent-after-child@3", "parent-end"}));
    EXPECT_FALSE(r->IsRoutineRunning("p"));
    // Stopping the outer one ends the inner one too.
    r->steps.clear();
    r->StartRoutine("p", r->Parent());
    r->StopRoutine("p");
    Frame(0.1);
    Frame(0.1);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"parent-begin", "child0"}));
}

TEST_F(RoutineTest, StopByNameStopsOnlyThatNameAndStopAllStopsEverything) {
    r->StartRoutine("a", r->Ticker("a"));
    // Two routines may be started under one name, and stopping that name has to leave neither
    // running.
    r->StartRoutine("a", r->Ticker("a"));
    auto b = r->StartRoutine("b", r->Ticker("b"));
    r->StopRoutine("a");
    EXPECT_FALSE(r->IsRoutineRunning("a"));
    EXPECT_TRUE(r->IsRoutineRunning(b));
    r->steps.clear();
    Frame(0.1);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"b"}));
    // Stopping a name that is not in use does nothing.
    r->StopRoutine("nothing");
    r->StopRoutine(b);
    EXPECT_FALSE(r->IsRoutineRunning(b));
    r->StartRoutine("c", r->Ticker("c"));
    r->StartRoutine(r->Ticker("d"));
    r->StopAllRoutines();
    r->steps.clear();
    Frame(0.1);
    EXPECT_TRUE(r->steps.empty());
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndTheyDoNotComeBack) {
    r->StartRoutine("t", r->Ticker("t"));
    SceneObject* child = SceneObject::Create("child", obj);
    auto* cr = child->AddComponent<Runner>();
    cr->StartRoutine("t", cr->Ticker("c"));
    obj->set_active(false);
    EXPECT_FALSE(r->IsRoutineRunning("t"));
    EXPECT_FALSE(cr->IsRoutineRunning("t")); // children's routines as well
    obj->set_active(true);
    r->steps.clear();
    cr->steps.clear();
    Frame(0.1);
    EXPECT_TRUE(r->steps.empty());
    EXPECT_TRUE(cr->steps.empty());
    // Starting on an inactive object does nothing (and says so).
    obj->set_active(false);
    tavtest::LogCapture cap;
    EXPECT_FALSE(r->StartRoutine("t", r->Ticker("t")));
    // Ticker("t") was called to make the argument, but the list stays empty: a routine's body does
    // not begin until StartRoutine takes its first step.
    EXPECT_TRUE(r->steps.empty());
    EXPECT_TRUE(cap.Contains("not started"));
}

TEST_F(RoutineTest, DisablingTheComponentDoesNotStopItsRoutines) {
    r->StartRoutine("t", r->Ticker("t"));
    r->set_enabled(false);
    Frame(0.1);
    EXPECT_EQ(r->steps.size(), 2u);
}

TEST_F(RoutineTest, RoutinesEndWhenTheirComponentIsDestroyedAndFreeTheirState) {
    bool released = false;
    // The lambda must stay alive as long as its coroutine, because captures are reached through
    // the lambda object and are not copied into the coroutine's state. Keeping it in a named local
    // does that.
    auto holder = [&]() -> Routine {
        Guard g(&released);
        for (;;) co_await NextFrame{};
    };
    r->StartRoutine("held", holder());
    Handle<Runner> h(r);
    Destroy(r);
    EXPECT_TRUE(released); // stopped at once, its locals destroyed
    Frame(0.1);
    EXPECT_FALSE(h);

    // A routine that destroys its own component finishes its step and goes.
    auto* r2 = obj->AddComponent<Runner>();
    Handle<Runner> h2(r2);
    r2->StartRoutine("x", r2->DestroysOwnComponent());
    // The component can still be read here: destruction asked for during the step has not yet
    // freed it, and the handle turns empty by the end of the next frame.
    EXPECT_EQ(r2->steps, (std::vector<std::string>{"last"}));
    Frame(0.1);
    EXPECT_FALSE(h2);
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
    // The first step runs inside StartRoutine and already calls StopRoutine("self"), so the name
    // has to be registered before that step begins.
    r->StartRoutine("self", r->StopsItself());
    EXPECT_FALSE(r->IsRoutineRunning("self"));
    Frame(0.1);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"one"}));
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithALogLine) {
    tavtest::LogCapture cap;
    r->StartRoutine("bad", r->Throws());
    Frame(0.1);
    EXPECT_TRUE(cap.Contains("routine 'bad' ended by an exception: bad step"));
    EXPECT_FALSE(r->IsRoutineRunning("bad"));
    // One more frame shows that stepping goes on normally after the failed routine is gone.
    Frame(0.1);
}

TEST_F(RoutineTest, RoutinesStartedDuringTheRoutineStageWaitForTheNextFrame) {
    // A routine that starts another one: the new one's first step runs at once, its
    // next step in the following frame.
    auto starter = [this]() -> Routine {
        co_await NextFrame{};
        r->StartRoutine("late", r->Ticker("late"));
    };
    r->StartRoutine(starter());
    Frame(0.1);
    // The new routine is added while the frame's routines are being stepped. A single "late"
    // proves that it was not picked up a second time in the same pass.
    EXPECT_EQ(r->steps, (std::vector<std::string>{"late"}));
    Frame(0.1);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"late", "late"}));
}

TEST_F(RoutineTest, AWaitConditionMayStopItsOwnRoutine) {
    int checks = 0;
    auto waiter = [&]() -> Routine {
        // The condition is first tested inside StartRoutine, which makes checks 1. Frame 2 makes
        // it 2 and stops the routine from within its own test, and frame 3 must not test it again.
        co_await WaitUntil{[&] {
            ++checks;
            if (checks == 2) r->StopRoutine("w");
            return false;
        }};
        r->steps.push_back("never");
    };
    r->StartRoutine("w", waiter());
    Frame(0.1);
    EXPECT_FALSE(r->IsRoutineRunning("w"));
    Frame(0.1);
    EXPECT_EQ(checks, 2);
    EXPECT_TRUE(r->steps.empty());
}
