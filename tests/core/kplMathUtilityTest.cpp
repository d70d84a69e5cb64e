#include "core/kplMathUtility.h"
#include "core/kplStateMachineEvent.h"

#include <gtest/gtest.h>

TEST(kplMathUtility, NormalizesIntoTheRangeAndGivesZeroForAnEmptyRange) {
    EXPECT_FLOAT_EQ(kplMathUtility::NormalizedValueInRange(15.0f, 10.0f, 20.0f), 0.5f);
    EXPECT_FLOAT_EQ(kplMathUtility::NormalizedValueInRange(25.0f, 10.0f, 20.0f), 1.5f); // not clamped
    EXPECT_FLOAT_EQ(kplMathUtility::NormalizedValueInRange(5.0f, 20.0f, 10.0f), 1.5f);
    EXPECT_EQ(kplMathUtility::NormalizedValueInRange(7.0f, 3.0f, 3.0f), 0.0f);
    EXPECT_EQ(kplMathUtility::NormalizedValueInRange(3.0f, 3.0f, 3.0f), 0.0f);
    EXPECT_DOUBLE_EQ(kplMathUtility::NormalizedValueInRange(-1.0, -2.0, 2.0), 0.25);
    EXPECT_EQ(kplMathUtility::NormalizedValueInRange(1.0, 2.0, 2.0), 0.0);
}

TEST(kplStateMachineEvent, ExpiresWhenTheAddedTimeReachesTheExpiration) {
    kplStateMachineEvent e;
    EXPECT_FALSE(e.enable());
    EXPECT_TRUE(e.isExpired()); // 0 <= 0
    e.set_expirationTime(5.0f);
    e.set_enable(true);
    e.AddTime(3.0f);
    EXPECT_FALSE(e.isExpired());
    e.AddTime(2.0f);
    EXPECT_TRUE(e.isExpired());
    EXPECT_FLOAT_EQ(e.currentTime(), 5.0f);
    e.Reset();
    EXPECT_FALSE(e.isExpired());
    EXPECT_TRUE(e.enable());
}
