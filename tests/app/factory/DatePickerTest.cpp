// The date picker panel made by the widget factory, with "now" on the fake clock: its
// value before and after day clicks, the calendar's own selection beside it, and the
// calendar covering the panel.
#include "tests/app/factory/TimersTestSupport.h"

#include "engine/Transform.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "widgets/events/kplGui3dTavDatePickerPro.h"

using namespace timers_test;
using platform::DateTime;

namespace {

class DatePickerTest : public TimersTest {
protected:
    // Each picker made here adds its back events to the shared counter, after a check that the
    // sender is the picker itself.
    kplGui3dTavDatePickerProController& New() {
        auto* p = dynamic_cast<kplGui3dTavDatePickerProController*>(vnFactory::CreateDatePicker("_dp").get());
        EXPECT_NE(p, nullptr);
        p->onBackCallback() += [this, p](kplIGui3dTavDatePickerProController* sender) {
            EXPECT_EQ(sender, p);
            ++backs;
        };
        return *p;
    }
    int backs = 0;
};

} // namespace

// The time is read just before the picker is made and has to match its value exactly. SetValue
// moves the calendar to April and selects the 9th, but GetValue keeps answering with the
// construction time and no back event is raised.
TEST_F(DatePickerTest, TheValueIsTheConstructionTimeUntilADayIsClicked) {
    const DateTime made = DateTime::Now();
    auto& p = New();
    Frames(2);
    EXPECT_EQ(p.item()->name(), "_dp");
    const engine::Vector3 size = p.item()->size();
    EXPECT_NEAR(p.calendar()->item()->size().x, size.x, 1e-5);
    EXPECT_NEAR(p.calendar()->item()->size().y, size.y, 1e-5);
    EXPECT_NEAR(p.calendar()->item()->transform()->localPosition().y, 0, 1e-5);
    EXPECT_EQ(made.Date(), Local(2024, 3, 5));
    EXPECT_EQ(p.GetValue(), made);
    p.SetValue(Local(2024, 4, 9, 12, 0));
    EXPECT_EQ(p.GetValue(), made);
    EXPECT_EQ(Calendar(p.calendar()).currentMonthYear(), Local(2024, 4, 1));
    EXPECT_TRUE(Day(p.calendar(), 9).selected());
    EXPECT_EQ(backs, 0);
}

// A click stores the clicked day at midnight, so the 12:00 given to SetValue is gone. The calendar
// toggles days on its own: the 9th stays selected beside the 17th, and a second click deselects
// the 17th, yet the value is still the 17th and the event is raised again.
TEST_F(DatePickerTest, EveryDayClickTakesThatDayAlsoWhenItDeselectsIt) {
    auto& p = New();
    p.SetValue(Local(2024, 4, 9, 12, 0));
    Click(Day(p.calendar(), 17));
    EXPECT_EQ(p.GetValue(), Local(2024, 4, 17));
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(Day(p.calendar(), 9).selected());
    EXPECT_TRUE(Day(p.calendar(), 17).selected());

    Click(Day(p.calendar(), 17));
    EXPECT_FALSE(Day(p.calendar(), 17).selected());
    EXPECT_EQ(p.GetValue(), Local(2024, 4, 17));
    EXPECT_EQ(backs, 2);
}
