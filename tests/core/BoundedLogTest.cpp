// Bounded log lines on a fake clock: each kind gets its burst a period, the kinds do not
// share it, and the first line after a held-back run says how many were held.
#include "core/BoundedLog.h"

#include "platform/Clock.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class BoundedLogTest : public ::testing::Test {
protected:
    void SetUp() override { platform::SetDefaultClock(&clock); }
    void TearDown() override { platform::SetDefaultClock(nullptr); }
    platform::FakeClock clock;
};

TEST_F(BoundedLogTest, EachKindTakesItsBurstAPeriodAndTheNextLineCountsTheHeldOnes) {
    kpl::BoundedLog bounded(3, std::chrono::seconds(60));
    tavtest::LogCapture log;
    int written = 0;
    for (int i = 0; i < 50; ++i) written += bounded.WriteLine("a", "a " + std::to_string(i));
    EXPECT_TRUE(bounded.WriteLine("b", "b 0")) << "another kind has a burst of its own";
    EXPECT_EQ(written, 3);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"a 0", "a 1", "a 2", "b 0"}));

    log.Clear();
    clock.Advance(std::chrono::seconds(59));
    EXPECT_FALSE(bounded.WriteLine("a", "a 50"));
    clock.Advance(std::chrono::seconds(1));
    EXPECT_TRUE(bounded.WriteLine("a", "a 51"));
    EXPECT_TRUE(bounded.WriteLine("a", "a 52"));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"a 51 (48 more like it were not logged)", "a 52"}));

    log.Clear();
    clock.Advance(std::chrono::seconds(60));
    bounded.WriteLine("b", "b 1");
    bounded.Reset();
    for (int i = 0; i < 4; ++i) bounded.WriteLine("a", "again");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"b 1", "again", "again", "again"}));
}

} // namespace
