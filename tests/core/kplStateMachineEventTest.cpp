#include "core/kplStateMachineEvent.h"

#include <gtest/gtest.h>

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
