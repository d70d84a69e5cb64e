/*
 * Runs a table of edit modes through TimerModeFor and compares the optional results: true or false
 * gives the timer mode, while nullopt, expected for Zwave and the cast number 42, gives none.
 */
#include "controllers/actuators/vnActuatorEditOptions.h"

#include <gtest/gtest.h>

TEST(ActuatorEditMode, TimerModeFollowsTheEditingModesAndZwaveLeavesIt) {
    struct Case {
        EEditMode mode;
        std::optional<bool> timerMode;
    };
    const Case cases[] = {
        {EEditMode::Timer, true},         {EEditMode::Info, false},
        {EEditMode::Normal, false},       {EEditMode::Recording, false},
        {EEditMode::Zwave, std::nullopt}, {EEditMode::EditUI, true},
        {EEditMode::ForceTimer, true},    {EEditMode::Favorites, true},
        {EEditMode::TimerCalendar, true}, {static_cast<EEditMode>(42), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(vnActuatorEditOptions::TimerModeFor(c.mode), c.timerMode) << ToString(c.mode);
}
