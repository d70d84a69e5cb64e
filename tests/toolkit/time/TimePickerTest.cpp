// The time picker on a started GUI system with the real skin: digits typed on its pad
// through the pointer, each step's rich-text time compared exactly, the time written
// and clamped, the days mask it holds and reports, its start from the clock and its
// layout with and without the days strip.
#include "tests/toolkit/TimeControlsTestSupport.h"

#include "engine/Color32.h"
#include "toolkit/core/kplContrast.h"
#include "toolkit/core/kplIGui3dNumericPadProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/time/kplGui3dTimePickerPro.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace toolkit_test;
using engine::Vector3;

namespace {

class TimePickerTest : public TimeControlsTest {
protected:
    // A picker over the whole 1.125 x 2 view, laid out.
    kplGui3dTimePickerProController& NewPicker() {
        auto& picker = Make<kplGui3dTimePickerPro>("_timePicker");
        Place(*picker.item(), -0.5625f, 1, 1.125f, 2);
        picker.Update();
        return picker;
    }
    static std::string Shown(const kplGui3dTimePickerProController& picker) {
        return picker.timeField()->text()->text();
    }
    // Types one digit on the pad.
    void Type(kplGui3dTimePickerProController& picker, int digit) {
        Click(*picker.numericPad()->numbers()[static_cast<std::size_t>(digit)]->item());
    }
    // A digit in the highlight colour, the skin's alert colour as RRGGBBAA.
    static std::string C(const std::string& digit) {
        return "<color=#" + kplMathUtility::ColorToHex(engine::Color32(kplGui3dPanelParts::AlertTextColor(Skin()))) +
               ">" + digit + "</color>";
    }
};

} // namespace

TEST_F(TimePickerTest, StartsAtTheTimeAndDayOfNowOnTheFirstHourDigit) {
    auto& picker = NewPicker();
    EXPECT_EQ(9, picker.hours());
    EXPECT_EQ(41, picker.minutes());
    EXPECT_EQ(0x04, picker.daysMask()) << "Wednesday";
    EXPECT_EQ(C("0") + "9 : 41", Shown(picker));
    EXPECT_EQ(1, picker.editPosition());
    EXPECT_TRUE(picker.useDayTime());
    EXPECT_FALSE(picker.useDaysSelector());
    EXPECT_FALSE(picker.days()->item()->isActive());
    EXPECT_FLOAT_EQ(Skin().titelBarHeight(), picker.titleBarSizeY());
    EXPECT_TRUE(picker.timeField()->text()->richText());
    EXPECT_FALSE(picker.timeField()->editable());
}

// The digit under edit is in the skin's alert colour, which reads (3:1) on every panel tone
// the field stands on.
TEST_F(TimePickerTest, TheDigitUnderEditReadsOnThePanel) {
    const engine::Color digit = kplGui3dPanelParts::AlertTextColor(Skin());
    EXPECT_EQ(Skin().alertColor(), digit);
    for (const engine::Color& panel :
         {Skin().backgroundColor(), Skin().tavBackgroundColorB(), Skin().tavBackgroundColorC()})
        EXPECT_GE(kplContrast::Ratio(engine::Color(engine::Color32(digit)), panel), kplContrast::kText);
    EXPECT_GT(digit.r, 2 * digit.g);
    EXPECT_GT(digit.r, 2 * digit.b);
}

TEST_F(TimePickerTest, DigitsTypedOnThePadMoveThroughTheFourPositions) {
    struct Step {
        int digit;
        std::string shown;
    };
    struct Case {
        const char* name;
        int hours, minutes;
        std::vector<Step> steps;
        int endHours, endMinutes;
    } cases[] = {
        {"a whole time",
         0,
         0,
         {{1, "1" + C("0") + " : 00"},
          {7, "17 : " + C("0") + "0"},
          {3, "17 : 3" + C("0")},
          {0, C("1") + "7 : 30"},
          {2, "2" + C("3") + " : 30"}},
         23,
         30},
        {"a first digit 3 clamps to 23",
         9,
         41,
         {{3, "2" + C("3") + " : 41"}, {5, "2" + C("3") + " : 41"}, {0, "20 : " + C("4") + "1"}},
         20,
         41},
        {"a first digit 2 over a second digit 5", 15, 0, {{2, "2" + C("3") + " : 00"}}, 23, 0},
        {"the first minute digit takes 0 to 5",
         12,
         34,
         {{1, "1" + C("2") + " : 34"},
          {2, "12 : " + C("3") + "4"},
          {6, "12 : " + C("3") + "4"},
          {7, "12 : " + C("3") + "4"},
          {8, "12 : " + C("3") + "4"},
          {9, "12 : " + C("3") + "4"},
          {5, "12 : 5" + C("4")},
          {9, C("1") + "2 : 59"}},
         12,
         59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& picker = NewPicker();
        picker.set_hours(static_cast<std::uint8_t>(c.hours));
        picker.set_minutes(static_cast<std::uint8_t>(c.minutes));
        // writing the time starts entry at the first hour digit
        ASSERT_EQ(1, picker.editPosition());
        for (const Step& s : c.steps) {
            Type(picker, s.digit);
            EXPECT_EQ(s.shown, Shown(picker)) << "after " << s.digit;
        }
        EXPECT_EQ(c.endHours, picker.hours());
        EXPECT_EQ(c.endMinutes, picker.minutes());
        picker.item()->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(TimePickerTest, WritingTheTimeClampsAndRestartsEntryOnlyWhenItChanges) {
    auto& picker = NewPicker();
    picker.set_hours(30);
    EXPECT_EQ(23, picker.hours());
    picker.set_minutes(75);
    EXPECT_EQ(59, picker.minutes());
    EXPECT_EQ(C("2") + "3 : 59", Shown(picker));
    Type(picker, 1);
    EXPECT_EQ(2, picker.editPosition());
    picker.set_hours(picker.hours());
    picker.set_minutes(picker.minutes());
    EXPECT_EQ(2, picker.editPosition()) << "the value held changes nothing";
    picker.SetDateTime(Local(2024, 1, 2, 6, 5));
    EXPECT_EQ(C("0") + "6 : 05", Shown(picker));

    // without day time the hours go up to 99 and every first digit is taken
    picker.set_useDayTime(false);
    picker.set_hours(120);
    EXPECT_EQ(99, picker.hours());
    Type(picker, 7);
    EXPECT_EQ("7" + C("9") + " : 05", Shown(picker));

    // showing the picker again starts entry at the first digit
    picker.item()->set_isActive(false);
    picker.item()->set_isActive(true);
    EXPECT_EQ(1, picker.editPosition());
    EXPECT_EQ(C("7") + "9 : 05", Shown(picker));
}

TEST_F(TimePickerTest, TheDaysMaskIsHeldAsWrittenAndReportedWhenTheSelectorChanges) {
    auto& picker = NewPicker();
    picker.set_useDaysSelector(true);
    picker.Update();
    int raised = 0;
    int seen = -1;
    picker.onDaysMaskChangeCallback() += [&](kplGui3dTimePickerProController* sender) {
        ++raised;
        seen = sender->daysMask();
    };
    picker.set_daysMask(0x84); // the selector already holds Wednesday
    EXPECT_EQ(0, raised);
    EXPECT_EQ(0x84, picker.daysMask());
    picker.set_daysMask(0x8A);
    EXPECT_EQ(1, raised);
    EXPECT_EQ(0x0A, seen);
    EXPECT_EQ(0x0A, picker.daysMask());

    // a tap on a day reports; a tap on the only chosen day keeps it and raises nothing
    const auto buttons = picker.days()->days();
    Click(*buttons[1]->item());
    EXPECT_EQ(0x08, picker.daysMask());
    EXPECT_EQ(2, raised);
    Click(*buttons[3]->item());
    EXPECT_EQ(0x08, picker.daysMask());
    EXPECT_TRUE(buttons[3]->selected());
    EXPECT_EQ(2, raised);
}

TEST_F(TimePickerTest, TheTimeTakesTheUpperHalfLessTheDaysStripWhenShown) {
    auto& picker = NewPicker();
    const float r = 0.2f; // the row height without an app
    kplIGui3dItem* time = picker.timeField()->item();
    kplIGui3dItem* pad = picker.numericPad()->item();
    kplIGui3dItem* days = picker.days()->item();
    EXPECT_EQ(Vector3(1.125f, 1, 0), time->size());
    EXPECT_EQ(Vector3(0, 0, -0.001f), time->transform()->localPosition());
    EXPECT_EQ(Vector3(1.125f, 1, 0), pad->size());
    EXPECT_EQ(Vector3(0, -1, -0.001f), pad->transform()->localPosition());
    EXPECT_NEAR(2 / r, picker.item()->mesh()->textureSize().y, 1e-4f) << "the pattern once per row height";

    picker.set_useDaysSelector(true);
    picker.Update();
    EXPECT_TRUE(days->isActive());
    EXPECT_NEAR(1 - 2 * r, time->size().y, 1e-6f);
    EXPECT_NEAR(2 * r, days->size().y, 1e-6f);
    EXPECT_NEAR(-(1 - 2 * r), days->transform()->localPosition().y, 1e-6f);
    // the day buttons: a square picture of 0.75 of their smaller side, medium letters
    for (kplIGui3dButtonProController* day : picker.days()->days()) {
        const Vector3 s = day->item()->size();
        const float m = std::min(s.x, s.y);
        EXPECT_NEAR(0.75f * m / s.x, day->item()->mesh()->scale().x, 1e-5f);
        EXPECT_NEAR(0.75f * m / s.y, day->item()->mesh()->scale().y, 1e-5f);
        EXPECT_NEAR(m * 0.2f * 1.2f, day->text()->fontSize(), 1e-5f);
    }
    // the strip's own layout on a size change keeps the picker's look
    picker.item()->set_size({1.5f, 2, 0});
    kplIGui3dButtonProController* monday = picker.days()->days()[0];
    const Vector3 s = monday->item()->size();
    EXPECT_NEAR(0.75f * std::min(s.x, s.y) / s.x, monday->item()->mesh()->scale().x, 1e-5f);
}
