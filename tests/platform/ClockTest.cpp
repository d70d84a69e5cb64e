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

TEST(ManualResetEvent, StaysSetUntilResetAndTimesOut) {
    kpl::ManualResetEvent e;
    EXPECT_FALSE(e.WaitOne(std::chrono::milliseconds(1)));
    std::thread t([&] { e.Set(); });
    e.WaitOne();
    t.join();
    EXPECT_TRUE(e.WaitOne(std::chrono::milliseconds(0)));
    e.Reset();
    EXPECT_FALSE(e.IsSet());
}
