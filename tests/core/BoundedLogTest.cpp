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

// A failure repeated every 2.5 s for an hour: its first few lines, then one a minute that
// counts the held ones; after a quiet minute it is said afresh.
TEST_F(BoundedLogTest, ARepeatedFailureIsSaidAFewTimesThenOnceAMinute) {
    kpl::BoundedLog bounded(3, std::chrono::seconds(60));
    tavtest::LogCapture log;
    for (int i = 0; i < 1440; ++i) {
        bounded.WriteRepeated("cut", "cut");
        clock.Advance(std::chrono::milliseconds(2500));
    }
    const auto lines = log.Lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              (std::vector<std::string>{"cut", "cut", "cut", "cut (23 more like it were not logged)"}));
    EXPECT_EQ(lines.size(), 3u + 59u);
    EXPECT_EQ(lines[5], "cut (23 more like it were not logged)");

    log.Clear();
    clock.Advance(std::chrono::seconds(60));
    for (int i = 0; i < 4; ++i) bounded.WriteRepeated("cut", "cut");
    EXPECT_TRUE(bounded.WriteRepeated("another", "another")) << "another kind is said on its own";
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"cut (21 more like it were not logged)", "cut", "cut", "another"}));
}

} // namespace
