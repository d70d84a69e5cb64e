// The pointer tolerance rectangle and the per-frame duration timer.
#include "tests/toolkit/ToolkitTestSupport.h"

#include "engine/Screen.h"
#include "toolkit/core/kplPixelTolerance.h"
#include "toolkit/core/kplStateMachineTimer.h"

using engine::Vector2;

namespace {
class PixelToleranceTest : public toolkit_test::ToolkitTest {};
} // namespace

TEST_F(PixelToleranceTest, RecordsTheFirstExitPerAxisAndItsTimeOnce) {
    world->Step();
    world->StepFrames(1, clock, 1.0); // engine time 1 s
    kplPixelTolerance t;
    t.Init({100, 100});
    EXPECT_EQ(t.pixelToleranceRange(), Vector2(25, 25));
    // Until the pointer leaves the range this holds the engine time of Init. The exit replaces it
    // with the time elapsed since then, here 1.5 - 1.0 = 0.5.
    EXPECT_FLOAT_EQ(t.toleranceExitTime(), 1.0f);

    world->StepFrames(1, clock, 0.5);
    t.Update({124, 100});
    // Both moves are 24 away on one axis, one short of the range. Reaching 25 exactly already
    // counts as an exit.
    t.Update({100, 76});
    EXPECT_EQ(t.toleranceExit(), 0);
    t.Update({125, 100});
    EXPECT_EQ(t.toleranceExit(), 1);
    EXPECT_FLOAT_EQ(t.toleranceExitTime(), 0.5f);
    world->StepFrames(1, clock, 0.5);
    t.Update({100, 200}); // later moves change nothing
    EXPECT_EQ(t.toleranceExit(), 1);
    EXPECT_FLOAT_EQ(t.toleranceExitTime(), 0.5f);

    // Init also clears the recorded exit, so one object can serve one press after another.
    t.Init({100, 100});
    world->StepFrames(1, clock, 0.25);
    t.Update({130, 70});
    // The exit is a set of bits, 1 for x and 2 for y. Both axes are 30 away here, so 1 + 2 = 3.
    EXPECT_EQ(t.toleranceExit(), 3); // both axes in one move
    EXPECT_FLOAT_EQ(t.toleranceExitTime(), 0.25f);
}

TEST_F(PixelToleranceTest, TakesItsRangeFromTheGuiSystemAtEveryInit) {
    kpl::Stage::Gui::System::fields().m_pixelTollerance = {8, 12};
    kplPixelTolerance t;
    t.set_pixelToleranceRange({1, 1});
    t.Init({0, 0});
    // Init overwrites the range set by hand, so a custom range must be set after it.
    EXPECT_EQ(t.pixelToleranceRange(), Vector2(8, 12));
    t.Update({7, -11});
    EXPECT_EQ(t.toleranceExit(), 0);
    t.Update({0, -12});
    EXPECT_EQ(t.toleranceExit(), 2);
}

TEST(StateMachineTimer, RunsForItsDurationAndReportsTheClampingFrame) {
    kplStateMachineTimer timer;
    timer.set_duration(0.25f);
    EXPECT_FALSE(timer.Update(0.1f)); // idle
    timer.Start();
    EXPECT_TRUE(timer.isActive());
    EXPECT_TRUE(timer.Update(0.1f));
    EXPECT_FLOAT_EQ(timer.GetNormalizedTime(), 0.4f);
    EXPECT_TRUE(timer.Update(0.1f));
    // The update that reaches the end still returns true, so the caller gets one frame with the
    // normalized time at exactly 1.
    EXPECT_TRUE(timer.Update(0.1f)); // clamps to 0.25 and goes idle
    EXPECT_FALSE(timer.isActive());
    EXPECT_FLOAT_EQ(timer.GetNormalizedTime(), 1.0f);
    EXPECT_FALSE(timer.Update(0.1f));

    timer.Start(); // starts again from 0
    EXPECT_FLOAT_EQ(timer.GetNormalizedTime(), 0.0f);
    timer.Stop();
    EXPECT_FALSE(timer.Update(0.1f));

    kplStateMachineTimer zero; // a zero duration ends at its first update
    zero.Start();
    EXPECT_TRUE(zero.Update(0.0f));
    EXPECT_FALSE(zero.isActive());
    // A zero duration reads as finished instead of dividing 0 by 0.
    EXPECT_FLOAT_EQ(zero.GetNormalizedTime(), 1.0f);
}
