/*
 * Checks that kpl::ToString spells the tested levels as their enumerators are written,
 * "Level_UnKnown" included, and turns a value without an enumerator into its signed decimal
 * number, so casts of 10 and -4 give "10" and "-4".
 */
#include "core/EPriorityLevel.h"

#include <gtest/gtest.h>

TEST(EPriorityLevel, LevelsHaveTheirNamesAndUnnamedValuesTheirNumber) {
    using kpl::EPriorityLevel;
    struct Case {
        EPriorityLevel level;
        const char* text;
    } cases[] = {
        {EPriorityLevel::Level_Alert, "Level_Alert"}, {EPriorityLevel::Level_Warning, "Level_Warning"},
        {EPriorityLevel::Level_Info, "Level_Info"},   {EPriorityLevel::Level_UnKnown, "Level_UnKnown"},
        {EPriorityLevel::Level_1, "Level_1"},         {EPriorityLevel::Level_5, "Level_5"},
        {EPriorityLevel::Level_9, "Level_9"},         {static_cast<EPriorityLevel>(10), "10"},
        {static_cast<EPriorityLevel>(-4), "-4"},
    };
    for (const auto& c : cases) EXPECT_EQ(kpl::ToString(c.level), c.text);
}
