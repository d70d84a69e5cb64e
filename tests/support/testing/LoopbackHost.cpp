#include "tests/support/testing/LoopbackHost.h"

#include "tests/support/testing/SourceDir.h"

#include <gtest/gtest.h>

#include <cstdint>

std::string tavtest::TestLoopbackHost(int index) {
    std::string key = std::string(SourceDir()) + '\n';
    std::string name;
    if (const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info())
        name = std::string(test->test_suite_name()) + '.' + test->name();
    key += name + '\n' + std::to_string(index);
    std::uint64_t h = 14695981039346656037ull; // FNV-1a
    for (const unsigned char c : key) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // CTest runs one test with a filter naming exactly it; the whole program runs without
    // one, or with a filter that leaves some tests out (never just this one's name).
    const bool whole = GTEST_FLAG_GET(filter) != name;
    const std::uint64_t second = (whole ? 128 : 1) + h % 127;
    h /= 127;
    const std::uint64_t third = h % 256;
    h /= 256;
    const std::uint64_t fourth = 1 + h % 254;
    return "127." + std::to_string(second) + '.' + std::to_string(third) + '.' + std::to_string(fourth);
}
