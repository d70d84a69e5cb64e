// The item's fades, timed moves and animator, run by animation clips on the fake clock.
#include "tests/toolkit/ToolkitTestSupport.h"

#include "engine/Transform.h"
#include "toolkit/core/kplAnimationClipPosition.h"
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

// The test skin fades in 0.25 s; frames of 1/8 s.
class ItemAnimationTest : public toolkit_test::ToolkitTest {
protected:
    // The extra frame matters to the tests below. It leaves a frame time of 0.125 s behind, which
    // a clip started later already uses for its first step.
    void SetUp() override {
        ToolkitTest::SetUp();
        world->Step();
        Frame();
    }
    // Two of these frames fill the 0.25 s fade, so loops of three or four frames run past its end.
    void Frame() { world->StepFrames(1, clock, 0.125); }
    // The lambdas keep a pointer to the fixture, which outlives the widgets local to a test. The
    // {:g} format drops trailing zeros, so the values log as "t 1" or "t 0.03125".
    void Record(kplGui3dItem& item) {
        item.onShowStartCallback() += [this](bool b) { log.push_back(fmt::format("showStart {}", b)); };
        item.onShowEndCallback() += [this](bool b) { log.push_back(fmt::format("showEnd {}", b)); };
        item.onTransparencyCallback() += [this](float t) { log.push_back(fmt::format("t {:g}", t)); };
    }
    std::vector<std::string> log;
};

} // namespace

TEST_F(ItemAnimationTest, AnimatedShowFadesInOverTheSkinsFadeTime) {
    TestWidget w;
    kplGui3dItem& item = w.it();
    item.set_isActive(false);
    Record(item);
    // The arguments are show, animated, delay in seconds and disable at the end.
    item.Show(true, true, 0, false);
    EXPECT_TRUE(item.isActive());
    // All three lines come from inside Show, before another frame runs. The item is first made
    // fully transparent, then the start is announced, then the clip takes a step of 0.125 / 0.25 =
    // 0.5. OutExpo(0.5) is 1 - 2^-5 = 0.96875, which leaves 0.03125.
    EXPECT_EQ(log, (std::vector<std::string>{"t 1", "showStart true", "t 0.03125"})); // 1 - OutExpo(0.5)
    log.clear();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(log.back(), "showEnd true");
    EXPECT_EQ(item.transparency(), 0.0f);
    // The finished clip's removal is deferred, so the flush has to come before the lookup.
    world->FlushDestroyed();
    EXPECT_EQ(w.obj->GetComponent<kplAnimationClipTransparency>(), nullptr);
}

TEST_F(ItemAnimationTest, AnimatedHideDisablesOnEndOnlyWhenAsked) {
    TestWidget w;
    kplGui3dItem& item = w.it();
    item.Show(false, true, 0, true);
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_FALSE(item.isActive());
    EXPECT_EQ(item.transparency(), 1.0f);

    TestWidget v("v");
    v.it().Show(false, true, 0, false);
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_TRUE(v.it().isActive()); // active and fully transparent
    EXPECT_EQ(v.it().transparency(), 1.0f);
}

TEST_F(ItemAnimationTest, AHideDuringAShowReusesTheClipFromZeroWithoutTheShowEnd) {
    TestWidget w;
    kplGui3dItem& item = w.it();
    item.set_isActive(false);
    Record(item);
    // The delay lasts four frames and one passes below, so the fade itself has not begun when the
    // hide arrives.
    item.Show(true, true, 0.5f, false); // still in its delay
    Frame();
    auto* component = w.obj->GetComponent<kplAnimationClipTransparency>();
    log.clear();
    item.Show(false, true, 0, true);
    EXPECT_EQ(w.obj->GetComponent<kplAnimationClipTransparency>(), component); // the same clip
    EXPECT_EQ(log.front(), "t 0");                                             // restarted from transparency 0
    // Six frames are 0.75 s. The first show, with 0.5 s of delay and 0.25 s of fade, would have
    // ended within them, so a count of zero proves that it was replaced.
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "showEnd true"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "showEnd false"), 1);
    EXPECT_FALSE(item.isActive());
}

TEST_F(ItemAnimationTest, NonAnimatedShowDropsARunningFade) {
    TestWidget w;
    kplGui3dItem& item = w.it();
    item.set_isActive(false);
    item.Show(true, true, 0, false);
    // Recording starts after the first Show, so the log holds the second call's events alone. It
    // has no transparency line, because a non-animated show does not fade.
    Record(item);
    item.Show(false, false, 0, false);
    EXPECT_EQ(log, (std::vector<std::string>{"showStart false", "showEnd false"}));
    EXPECT_FALSE(item.isActive());
    world->FlushDestroyed();
    EXPECT_EQ(w.obj->GetComponent<kplAnimationClipTransparency>(), nullptr);
}

TEST_F(ItemAnimationTest, TimedMovesReachTheirTargetsAndZeroSecondsSetsAtOnce) {
    TestWidget w;
    kplGui3dItem& item = w.it();
    item.TranslateInTime({2, 0, 0}, 0.25f);
    item.ScaleInTime({3, 3, 1}, 0.25f);
    item.RotateInTime(Quaternion::Euler(0, 0, 90), 0.25f);
    // No frame has run since the calls, yet the item has left 0. Like the fade, a move takes its
    // first step at once.
    EXPECT_GT(w.obj->transform().position().x, 0.0f);
    EXPECT_LT(w.obj->transform().position().x, 2.0f);
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(w.obj->transform().position(), Vector3(2, 0, 0));
    EXPECT_EQ(w.obj->transform().localScale(), Vector3(3, 3, 1));
    // Rotations are compared by the angle between them, which leaves room for rounding.
    EXPECT_NEAR(Quaternion::Angle(w.obj->transform().rotation(), Quaternion::Euler(0, 0, 90)), 0, 0.01f);

    item.TranslateInTime({5, 0, 0}, 1);
    Frame();
    item.TranslateInTime({-1, -1, 0}, 0); // stops the running clip and places the item
    EXPECT_EQ(w.obj->transform().position(), Vector3(-1, -1, 0));
    // Ten frames are 1.25 s, longer than the 1 s move that was stopped. A clip still running would
    // have carried the item to x = 5 by now.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(w.obj->transform().position(), Vector3(-1, -1, 0));
}

TEST_F(ItemAnimationTest, StopAllAnimationsRemovesEveryRunningClip) {
    TestWidget w;
    kplGui3dItem& item = w.it();
    // The item has to start inactive, since an animated show of an active item sets the
    // transparency without starting a fade.
    item.set_isActive(false);
    item.Show(true, true, 0, false);
    item.TranslateInTime({2, 0, 0}, 1);
    item.StopAllAnimations();
    world->FlushDestroyed();
    EXPECT_EQ(w.obj->GetComponent<kplAnimationClipTransparency>(), nullptr);
    EXPECT_EQ(w.obj->GetComponent<kplAnimationClipPosition>(), nullptr);
    // The position is read here and not assumed to be the origin, because the move had already
    // taken a step before it was stopped.
    const Vector3 at = w.obj->transform().position();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(w.obj->transform().position(), at);
}

TEST_F(ItemAnimationTest, TheAnimatorIsAddedOnceAndMovesTheItem) {
    TestWidget w;
    kplAnimator* a = w.it().animator();
    ASSERT_NE(a, nullptr);
    // The first call adds the component and later calls return the same one, so callers may ask
    // for it repeatedly.
    EXPECT_EQ(w.it().animator(), a);
    EXPECT_EQ(a->kplIAnimatorPosition()->transform(), &w.obj->transform());
    EXPECT_EQ(a->kplIAnimatorPosition()->duration(), 1.0f);
    a->kplIAnimatorPosition()->set_end({1, 0, 0});
    a->kplIAnimatorPosition()->Start();
    // Ten frames are 1.25 s and cover the default duration of 1 s checked above.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_NEAR(w.obj->transform().position().x, 1.0f, 0.01f);
}
