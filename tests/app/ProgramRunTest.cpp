// The run helpers' own rules.
#include "tests/app/ProgramRun.h"

#include <gtest/gtest.h>

namespace {

// A code the logs must not hold is found as a number of its own, never inside a port or
// an address the run was given.
TEST(ProgramRunTest, HoldsNumberFindsACodeOnlyAsANumberOfItsOwn) {
    struct Case {
        const char* text;
        bool holds;
    };
    const Case cases[] = {
        {"code 1815 typed", true},  {"1815", true},      {"[1815]", true},           {"target 127.4.9.2:41815", false},
        {"port 18150 free", false}, {"18151815", false}, {"41815 then 1815.", true}, {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(apptest::HoldsNumber(c.text, "1815"), c.holds) << c.text;
    EXPECT_FALSE(apptest::HoldsNumber("1815", ""));
}

} // namespace
