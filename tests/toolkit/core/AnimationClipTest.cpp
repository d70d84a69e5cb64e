// Animation clips frame by frame on the fake clock, the ease functions and the position
// animator.
#include "tests/toolkit/ToolkitTestSupport.h"

#include "engine/Transform.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplAnimationClipEmpty.h"
#include "toolkit/core/kplAnimationClipPosition.h"
#include "toolkit/core/kplAnimationClipRotation.h"
#include "toolkit/core/kplAnimationClipScale.h"
#include "toolkit/core/kplAnimationClipTransparency.h"
#include "toolkit/core/kplAnimator.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

using engine::Quaternion;
using engine::Vector3;
using toolkit_test::TestWidget;

namespace {

// Drives animation clips and the position animator through a fake clock and checks which callbacks
// run, in which order, with what weight and what value on the item. The clip tests build a
// component on a widget, set its item, duration and end points, call Start, then step frames of
// 0.125 s, so each frame adds 0.125 / duration to the clip's delta. The fixture's log is shared by
// Record and the tests, which clear it between phases. The ease functions are checked on their
// own, without a world.
class AnimationClipTest : public toolkit_test::ToolkitTest {
protected:
    // Frames of 1/8 s (exact in binary), the first one to start the clock.
    void SetUp() override {
        ToolkitTest::SetUp();
        world->Step();
        // Leaves 0.125 s as the current frame time. Start runs its first update at once with that
        // time, so a clip of 0.5 s begins at 0.125 / 0.5 = 0.25. Without this frame the first
        // weights expected below would not hold.
        Frame();
    }
    void Frame() { world->StepFrames(1, clock, 0.125); }

    // Records every callback of `clip` as "start 0", "update 0.25", "end 1" with the
    // item's x position (or its transparency) after "@".
    void Record(kplIAnimationClip* clip, std::function<float()> probe) {
        // Builds one callback per event name. The clip keeps the callbacks after Record returns,
        // so the probe and the name are captured by value; the name points to a string literal,
        // which lives as long as the program. What the probe itself captures by reference has to
        // outlive the clip's last callback.
        auto add = [this, probe](const char* what) {
            return [this, probe, what](kplIAnimationClip*, float e) {
                log.push_back(fmt::format("{} {:g} @{:g}", what, e, probe()));
            };
        };
        clip->onStartCallback() += add("start");
        clip->onUpdateCallback() += add("update");
        clip->onEndCallback() += add("end");
    }

    // Grows in call order across callbacks and frames, so comparing the whole vector checks the
    // order and the count together.
    std::vector<std::string> log;
};

} // namespace

// With 0.5 s and frames of 0.125 s the delta runs 0.25, 0.5, 0.75, 1, 1.25. The clip goes on
// updating at delta 1 and ends only in the frame after delta has passed 1, which is why weight 1
// appears twice before the end.
TEST_F(AnimationClipTest, PositionClipStartsAtZeroUpdatesEachFrameAndEndsExactlyOneFrameLater) {
    TestWidget w;
    auto* component = w.obj->AddComponent<kplAnimationClipPosition>();
    kplIAnimationClip* clip = component->kplAnimationClip();
    EXPECT_EQ(clip->gameObject(), w.obj);
    clip->set_userData(static_cast<kplIGui3dItem*>(&w.it()));
    clip->set_easeType(kplAnimatorEase::EType::OutLinear);
    clip->set_duration(0.5f);
    clip->set_start(Vector3(0, 0, 0));
    clip->set_end(Vector3(4, 0, 0));
    // Puts the item away from the start value, so "start 0 @0" proves that the start value is
    // applied before the start callback runs.
    w.obj->transform().set_position({9, 9, 0});
    auto x = [&] { return w.obj->transform().position().x; };
    Record(clip, x);

    clip->Start(0);
    // Start, the start value and the first update all happen inside Start.
    EXPECT_EQ(log, (std::vector<std::string>{"start 0 @0", "update 0.25 @1"}));
    EXPECT_TRUE(clip->isRunning());
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"start 0 @0", "update 0.25 @1", "update 0.5 @2", "update 0.75 @3",
                                             "update 1 @4", "update 1 @4"}));
    // The delta itself is not clamped: it stands at 1.25 while the linear weight stays at 1.
    EXPECT_FLOAT_EQ(clip->delta(), 1.25f);
    log.clear();
    Frame(); // delta passed 1 in the last update: the end, exactly at the end value
    EXPECT_EQ(log, (std::vector<std::string>{"end 1 @4"}));
    EXPECT_EQ(w.obj->transform().position(), Vector3(4, 0, 0));
    EXPECT_EQ(w.obj->GetComponent<kplAnimationClipPosition>(), nullptr); // removed itself
    log.clear();
    // One more frame after the end: the clip has removed itself, so its callbacks must stay
    // silent.
    Frame();
    EXPECT_TRUE(log.empty());
}

// No ease type is set, so the clip uses its default, which the expected values show to be OutExpo.
// Each frame adds 0.125 / 0.25 = 0.5 to the delta.
TEST_F(AnimationClipTest, OutExpoUpdatesNeverPassOneAndTheEndSetsTheExactValue) {
    TestWidget w;
    auto* clip = w.obj->AddComponent<kplAnimationClipScale>()->kplAnimationClip();
    clip->set_userData(static_cast<kplIGui3dItem*>(&w.it()));
    clip->set_duration(0.25f);
    clip->set_start(Vector3(1, 1, 1));
    clip->set_end(Vector3(3, 1, 1));
    std::vector<float> updates;
    float endWeight = -1;
    clip->onUpdateCallback() += [&](kplIAnimationClip*, float e) { updates.push_back(e); };
    clip->onEndCallback() += [&](kplIAnimationClip*, float e) { endWeight = e; };
    clip->Start(0);
    for (int i = 0; i < 4; ++i) Frame();
    // Start makes the update at 0.5, the first two frames those at 1 and 1.5, the third frame ends
    // the clip and the fourth adds nothing.
    ASSERT_EQ(updates.size(), 3u); // delta 0.5, 1, 1.5
    EXPECT_FLOAT_EQ(updates[0], kplAnimatorEase::OutExpo(0, 1, 0.5f));
    EXPECT_FLOAT_EQ(updates[2], kplAnimatorEase::OutExpo(0, 1, 1.5f));
    for (float e : updates) EXPECT_LE(e, 1.0f);
    // OutExpo only comes near 1: at delta 1.5 it gives 1 - 2^-15. The exact 1 and the exact scale
    // below therefore come from the end step, not from the last update.
    EXPECT_EQ(endWeight, 1.0f);
    EXPECT_EQ(w.obj->transform().localScale(), Vector3(3, 1, 1));
}

TEST_F(AnimationClipTest, StopDuringTheDelayRaisesNothingMoreAndAStartBeginsAgain) {
    TestWidget w;
    // Differs from the start value 1, so the value logged at Start shows that the clip has written
    // it.
    w.it().set_transparency(0.4f);
    auto* clip = w.obj->AddComponent<kplAnimationClipTransparency>()->kplAnimationClip();
    clip->set_userData(static_cast<kplIGui3dItem*>(&w.it()));
    clip->set_easeType(kplAnimatorEase::EType::OutLinear);
    clip->set_duration(0.25f);
    clip->set_start(1.0f);
    clip->set_end(0.0f);
    auto t = [&] { return w.it().transparency(); };
    Record(clip, t);

    clip->Start(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"start 0 @1"})); // start value at once
    // Two frames make 0.25 s, half of the 0.5 s delay, so Stop comes while the clip is still
    // waiting.
    Frame();
    Frame();
    EXPECT_EQ(log.size(), 1u); // nothing during the delay
    EXPECT_FLOAT_EQ(w.it().transparency(), 1.0f);
    clip->Stop();
    EXPECT_FALSE(clip->isRunning());
    // 8 frames are 1 s, more than the rest of the delay and the duration together, so a clip still
    // running would have logged an update or its end by now.
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_EQ(log.size(), 1u);                                               // no update, no end
    EXPECT_NE(w.obj->GetComponent<kplAnimationClipTransparency>(), nullptr); // the component stays

    w.it().set_transparency(0.4f);
    log.clear();
    // The second Start takes no delay and nothing over from the first run: the start value is
    // written again and the first update is at 0.125 / 0.25 = 0.5.
    clip->Start(0);
    EXPECT_EQ(log, (std::vector<std::string>{"start 0 @1", "update 0.5 @0.5"}));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(log,
              (std::vector<std::string>{"start 0 @1", "update 0.5 @0.5", "update 1 @0", "update 1 @0", "end 1 @0"}));
}

TEST_F(AnimationClipTest, TheDelayHoldsTheStartValueUntilItIsOver) {
    TestWidget w;
    auto* clip = w.obj->AddComponent<kplAnimationClipTransparency>()->kplAnimationClip();
    clip->set_userData(static_cast<kplIGui3dItem*>(&w.it()));
    clip->set_easeType(kplAnimatorEase::EType::OutLinear);
    clip->set_duration(0.25f);
    clip->set_start(1.0f);
    clip->set_end(0.0f);
    Record(clip, [&] { return w.it().transparency(); });
    clip->Start(0.25f);
    Frame(); // 0.125 s of the delay
    EXPECT_EQ(log.size(), 1u);
    // The time of this frame completes the delay and also counts for the first update: 0.125 /
    // 0.25 = 0.5, not 0.
    Frame(); // the delay is over: delta 0 and the first update in this frame
    EXPECT_EQ(log, (std::vector<std::string>{"start 0 @1", "update 0.5 @0.5"}));
}

TEST_F(AnimationClipTest, DestroyEndsTheClipWithoutItsEndCallbackAndRemovesTheComponent) {
    TestWidget w;
    auto* clip = w.obj->AddComponent<kplAnimationClipRotation>()->kplAnimationClip();
    clip->set_userData(static_cast<kplIGui3dItem*>(&w.it()));
    clip->set_start(Quaternion::identity());
    clip->set_end(Quaternion::Euler(0, 0, 90));
    int ends = 0;
    clip->onEndCallback() += [&](kplIAnimationClip*, float) { ++ends; };
    clip->Start(0);
    Frame();
    clip->Destroy();
    // 20 frames are 2.5 s. They give the removal time to happen and would show a clip that went on
    // turning the item.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(w.obj->GetComponent<kplAnimationClipRotation>(), nullptr);
    EXPECT_NE(w.obj->transform().rotation(), Quaternion::Euler(0, 0, 90)); // stopped on the way
}

TEST_F(AnimationClipTest, EmptyClipIsATimerForItsCallbacks) {
    TestWidget w;
    auto* clip = w.obj->AddComponent<kplAnimationClipEmpty>()->kplAnimationClip();
    // No item is set here: unlike the position clip, the empty clip runs without one, because it
    // has nothing to move.
    clip->set_easeType(kplAnimatorEase::EType::OutLinear);
    clip->set_duration(0.5f);
    clip->set_start(Vector3(1, 2, 3)); // the caller's own values, read back in its callbacks
    std::vector<float> weights;
    clip->onStartCallback() += [&](kplIAnimationClip* c, float e) {
        // The clip value is a variant, so the type asked for must be the one that was set; another
        // type would throw here.
        EXPECT_EQ(std::get<Vector3>(c->start()), Vector3(1, 2, 3));
        weights.push_back(e);
    };
    clip->onUpdateCallback() += [&](kplIAnimationClip*, float e) { weights.push_back(e); };
    // The end weight is stored negated to tell it from the two updates at weight 1 before it.
    clip->onEndCallback() += [&](kplIAnimationClip*, float e) { weights.push_back(-e); };
    clip->Start(0);
    // The fifth frame raises the end and the sixth must add nothing, so exactly one -1 closes the
    // list.
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(weights, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1, 1, -1}));
    EXPECT_EQ(w.obj->GetComponent<kplAnimationClipEmpty>(), nullptr);
}

// Each case gets a fresh component on the same object. A refused Start must raise no callback,
// leave the clip not running and keep the position at (5, 5, 0), which none of the cases uses as a
// value.
TEST_F(AnimationClipTest, AClipWithTheWrongValuesDoesNothingAndSaysWhy) {
    tavtest::LogCapture capture;
    TestWidget w;
    w.obj->transform().set_position({5, 5, 0});
    struct Case {
        bool withItem;
        kplAnimationClipValue start, end;
    } cases[] = {
        {true, 0, 0},                                // the default integers
        {true, Vector3(1, 0, 0), 2.0f},              // mixed types
        {false, Vector3(1, 0, 0), Vector3(2, 0, 0)}, // no item
    };
    for (const auto& c : cases) {
        auto* component = w.obj->AddComponent<kplAnimationClipPosition>();
        auto* clip = component->kplAnimationClip();
        if (c.withItem) clip->set_userData(static_cast<kplIGui3dItem*>(&w.it()));
        clip->set_start(c.start);
        clip->set_end(c.end);
        int calls = 0;
        clip->onStartCallback() += [&](kplIAnimationClip*, float) { ++calls; };
        clip->onUpdateCallback() += [&](kplIAnimationClip*, float) { ++calls; };
        clip->Start(0);
        Frame();
        EXPECT_EQ(calls, 0);
        EXPECT_FALSE(clip->isRunning());
        EXPECT_EQ(w.obj->transform().position(), Vector3(5, 5, 0));
        // A clip that never ran does not remove itself, so the test destroys the component and
        // steps a frame before the next case adds its own.
        engine::Destroy(component);
        Frame();
    }
    // At least one line for each of the three cases on average; the wording is left open.
    EXPECT_GE(capture.Lines().size(), 3u);
}

TEST_F(AnimationClipTest, AZeroDurationGivesOneEndWeightUpdateThenTheEnd) {
    TestWidget w;
    auto* clip = w.obj->AddComponent<kplAnimationClipEmpty>()->kplAnimationClip();
    // With no duration there is no fraction of a frame to work out: the update inside Start
    // already has weight 1 and the next frame ends the clip. Other durations reach weight 1 by
    // steps.
    clip->set_duration(0);
    std::vector<float> weights;
    clip->onUpdateCallback() += [&](kplIAnimationClip*, float e) { weights.push_back(e); };
    clip->onEndCallback() += [&](kplIAnimationClip*, float e) { weights.push_back(-e); };
    clip->Start(0);
    Frame();
    EXPECT_EQ(weights, (std::vector<float>{1, -1}));
}

TEST(AnimatorEase, EaseFunctions) {
    // The curve is 1 - 2^(-10 t), so at t = 1 it is 1 - 1/1024 and does not reach the end value.
    EXPECT_FLOAT_EQ(kplAnimatorEase::OutExpo(0, 1, 1), 0.9990234375f);
    EXPECT_FLOAT_EQ(kplAnimatorEase::OutExpo(0, 1, 0), 0.0f);
    // Start and end are values, not start and length: 2 + (4 - 2) * (1 - 2^-5) = 3.9375.
    EXPECT_FLOAT_EQ(kplAnimatorEase::OutExpo(2, 4, 0.5f), 2 + 2 * (1 - 1 / 32.0f));
    EXPECT_FLOAT_EQ(kplAnimatorEase::OutLinear(0, 10, 0.3f), 3.0f);
    // The linear ease clamps t to 0..1, so 1.5 gives the end value and -1 the start value.
    EXPECT_FLOAT_EQ(kplAnimatorEase::OutLinear(0, 10, 1.5f), 10.0f);
    EXPECT_FLOAT_EQ(kplAnimatorEase::OutLinear(0, 10, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(kplAnimatorEase::GetEaseDelta(kplAnimatorEase::EType::OutLinear, 0, 1, 0.5f), 0.5f);
    // The type value 2 gives 0 at t = 0.5, where the linear type gives 0.5.
    EXPECT_FLOAT_EQ(kplAnimatorEase::GetEaseDelta(static_cast<kplAnimatorEase::EType>(2), 0, 1, 0.5f), 0.0f);
}

// The animator differs from the clips in two ways that callers can notice: its first update comes
// before the start callback, and its end leaves the last eased position instead of setting the end
// value.
TEST_F(AnimationClipTest, AnimatorMovesFirstThenCallsStartAndEndsNearButNeverAtTheEnd) {
    auto* obj = engine::SceneObject::Create("slider");
    auto* animator = obj->AddComponent<kplAnimator>()->kplIAnimatorPosition();
    animator->set_transform(&obj->transform());
    animator->set_duration(1);
    animator->set_start({0, 0, 0});
    animator->set_end({10, 0, 0});
    std::vector<std::string> events;
    auto x = [&] { return obj->transform().position().x; };
    animator->onStartCallback() += [&](kplIAnimatorBase*) { events.push_back(fmt::format("start @{:.3f}", x())); };
    animator->onUpdateCallback() += [&](kplIAnimatorBase*) { events.push_back("update"); };
    animator->onEndCallback() += [&](kplIAnimatorBase*) { events.push_back(fmt::format("end @{:.3f}", x())); };
    // Sets the frame time to 0.25 s before Start, which moves at once: delta 0.25 gives x = 10 *
    // (1 - 2^-2.5), about 8.232, already in place when the start callback reads it.
    world->StepFrames(1, clock, 0.25);
    animator->Start();
    EXPECT_EQ(events, (std::vector<std::string>{
                          "update", fmt::format("start @{:.3f}", 10 * kplAnimatorEase::OutExpo(0, 1, 0.25f))}));
    for (int i = 0; i < 6; ++i) world->StepFrames(1, clock, 0.25);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "end @9.998"); // delta 1.25: 10 * (1 - 2^-12.5)
    // One update inside Start and four in frames, at deltas 0.25, 0.5, 0.75, 1 and 1.25.
    EXPECT_EQ(std::count(events.begin(), events.end(), "update"), 5);
    EXPECT_LT(x(), 10.0f);

    events.clear();
    animator->Start();
    world->StepFrames(1, clock, 0.25);
    animator->Stop();
    for (int i = 0; i < 6; ++i) world->StepFrames(1, clock, 0.25);
    EXPECT_EQ(events.size(), 3u); // update (in Start), start, update: no end after Stop

    events.clear();
    animator->set_easeType(kplAnimatorEase::EType::OutLinear); // ends at once without moving
    // x = 1 is neither the start nor a point the earlier runs left behind, so an unchanged 1.000
    // in both events proves that nothing was moved.
    obj->transform().set_position({1, 0, 0});
    animator->Start();
    EXPECT_EQ(events, (std::vector<std::string>{"start @1.000"}));
    world->StepFrames(1, clock, 0.25);
    EXPECT_EQ(events.back(), "end @1.000");
}
