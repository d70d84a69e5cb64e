#include "platform/TimeSpan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

using platform::TimeSpan;

namespace {
constexpr std::int64_t kSecond = TimeSpan::TicksPerSecond;
constexpr std::int64_t kMinute = TimeSpan::TicksPerMinute;
constexpr std::int64_t kHour = TimeSpan::TicksPerHour;
constexpr std::int64_t kDay = TimeSpan::TicksPerDay;
} // namespace

TEST(TimeSpan, WritesTheConstantForm) {
    const struct {
        std::int64_t ticks;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},
        {90 * kMinute, "01:30:00"},
        {26 * kHour, "1.02:00:00"},
        {5 * kDay, "5.00:00:00"},
        {kSecond + 5, "00:00:01.0000005"},
        {kMinute / 2 + kSecond / 4, "00:00:30.2500000"},
        {-(90 * kMinute), "-01:30:00"},
        {-(kDay + 1), "-1.00:00:00.0000001"},
        {std::numeric_limits<std::int64_t>::max(), "10675199.02:48:05.4775807"},
        {std::numeric_limits<std::int64_t>::min(), "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeSpan(c.ticks).ToString(), c.text) << c.ticks;
}

TEST(TimeSpan, ReadsTheConstantFormAndItsShortVariants) {
    const struct {
        const char* text;
        std::optional<std::int64_t> ticks;
    } cases[] = {
        {"00:30:00", 30 * kMinute},
        {"1.02:00:00", 26 * kHour},
        {"5", 5 * kDay},
        {"  -5 ", -5 * kDay},
        {"1:2", kHour + 2 * kMinute},
        {"7:05:09", 7 * kHour + 5 * kMinute + 9 * kSecond},
        {"00:00:01.5", kSecond + kSecond / 2},
        {"00:00:01.0000005", kSecond + 5},
        {"-1.00:00:00.0000001", -(kDay + 1)},
        {"10675199.02:48:05.4775807", std::numeric_limits<std::int64_t>::max()},
        // refused: ranges, shapes, digits, overflow
        {"24:00:00", std::nullopt},
        {"00:60:00", std::nullopt},
        {"00:00:60", std::nullopt},
        {"001:00:00", std::nullopt},
        {"00:00:00.12345678", std::nullopt},
        {"00:00:00.", std::nullopt},
        {"1.", std::nullopt},
        {"1.02", std::nullopt},
        {"10:", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+5", std::nullopt},
        {"5 days", std::nullopt},
        {"10675200", std::nullopt},
        {"10675199.02:48:05.4775808", std::nullopt},
        {"10675199.23:59:59.9999999", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto span = TimeSpan::Parse(c.text);
        ASSERT_EQ(span.has_value(), c.ticks.has_value()) << c.text;
        if (span) {
            EXPECT_EQ(span->Ticks(), *c.ticks) << c.text;
        }
    }
    // what is written reads back the same
    for (std::int64_t t : {std::int64_t{0}, 3 * kDay + 4 * kHour + 17, -(59 * kSecond), kMinute * 61})
        EXPECT_EQ(TimeSpan::Parse(TimeSpan(t).ToString()), TimeSpan(t)) << t;
}
