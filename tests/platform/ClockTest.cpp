/*
 * Checks that the fake clock moves both its times only by hand, that the fixed clock holds just
 * its wall time, and that the event stays set until reset.
 */
#include "platform/Clock.h"
#include "platform/ManualResetEvent.h"

#include <gtest/gtest.h>

#include <thread>

TEST(FakeClock, MovesOnlyWhenAdvanced) {
    platform::FakeClock c;
    auto t0 = c.Now();
    auto w0 = c.WallNow();
    EXPECT_EQ(c.Now(), t0);
    c.AdvanceMs(1500);
    EXPECT_EQ(c.Now() - t0, std::chrono::milliseconds(1500));
    EXPECT_EQ(c.WallNow() - w0, std::chrono::milliseconds(1500));
}

TEST(FixedWallClock, KeepsItsWallTimeWhileMonotonicTimeRuns) {
    const auto wall = std::chrono::sys_days{std::chrono::year{2030} / 10 / 2} + std::chrono::hours(8);
    platform::FixedWallClock c(wall);
    const auto before = std::chrono::steady_clock::now();
    const auto t0 = c.Now();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // before was read first, so a clock based on steady_clock can't give less.
    EXPECT_GE(t0, before);
    EXPECT_GT(c.Now(), t0);
    EXPECT_EQ(c.WallNow(), wall);
}

TEST(ManualResetEvent, StaysSetUntilResetAndTimesOut) {
    kpl::ManualResetEvent e;
    EXPECT_FALSE(e.WaitOne(std::chrono::milliseconds(1)));
    std::thread t([&] { e.Set(); });
    e.WaitOne();
    t.join();
    // Passes with no waiting, because the earlier WaitOne did not clear the event.
    EXPECT_TRUE(e.WaitOne(std::chrono::milliseconds(0)));
    e.Reset();
    EXPECT_FALSE(e.IsSet());
}
