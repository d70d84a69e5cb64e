// Frame loop cost: 10,000 scene objects with one updating component each.
// Figure: "us_per_object" = microseconds per object per frame.
#include <benchmark/benchmark.h>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "platform/Clock.h"

namespace {

// Times whole engine frames over many objects that each carry one component with little work of
// its own, so the figure is mostly engine overhead. RunFrames builds the scene for a component
// type, steps it past start-up, then times each world step. The three benchmarks differ in
// component and in whether the objects share a parent.
class Spinner : public engine::Component {
protected:
    void OnUpdate() override {
        angle_ += engine::Time::deltaTime() * 90.0f;
        // One subtraction is enough while a step adds under 360 degrees; a 1/60 s frame adds 1.5.
        if (angle_ > 360.0f) angle_ -= 360.0f;
    }

private:
    float angle_ = 0.0f;
};

class Mover : public engine::Component {
protected:
    void OnUpdate() override {
        transform().set_localPosition(transform().localPosition() + engine::Vector3(engine::Time::deltaTime(), 0, 0));
    }
};

class Waiter : public engine::Component {
public:
    engine::Routine Loop() {
        // At about 16.7 ms a frame the wait spans about three frames, so in most frames the
        // routine is only waiting.
        for (;;) co_await engine::WaitSeconds{0.05f};
    }

protected:
    void OnStart() override { StartRoutine("loop", Loop()); }
};

template <class C>
void RunFrames(benchmark::State& state, bool nested) {
    const int objects = static_cast<int>(state.range(0));
    // Declared before the world, which keeps running on its address, so it is destroyed after it.
    platform::FakeClock clock;
    engine::World world(&clock);
    engine::SceneObject* parent = nested ? engine::SceneObject::Create("root") : nullptr;
    for (int i = 0; i < objects; ++i) engine::SceneObject::Create("o", parent)->AddComponent<C>();
    world.StepFrames(2, clock, 1.0 / 60); // past the starts
    platform::RealClock real;
    std::chrono::nanoseconds spent{0};
    for (auto _ : state) {
        clock.Advance(std::chrono::microseconds(16667));
        // Real time is read around the step alone; the fake clock's advance stays outside.
        const auto t0 = real.Now();
        world.Step();
        spent += std::chrono::duration_cast<std::chrono::nanoseconds>(real.Now() - t0);
    }
    const double frames = static_cast<double>(state.iterations());
    // 20 ms spent over 10 frames of 10,000 objects gives 0.2; the shared parent is not counted.
    state.counters["us_per_object"] = frames > 0 ? spent.count() / 1e3 / frames / objects : 0.0;
    state.counters["objects"] = objects;
}

void BM_FrameUpdatingComponents(benchmark::State& state) { RunFrames<Spinner>(state, false); }
void BM_FrameMovingTransforms(benchmark::State& state) { RunFrames<Mover>(state, true); }
void BM_FrameWaitingRoutines(benchmark::State& state) { RunFrames<Waiter>(state, false); }

} // namespace

BENCHMARK(BM_FrameUpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameMovingTransforms)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);
