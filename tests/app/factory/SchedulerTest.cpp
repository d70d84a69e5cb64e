// The week scheduler panel made by the widget factory, with the stand-in image widget for
// the date-time picker's tabs and "now" on the fake clock: the layout at several heights
// (also too low for its rows), its texts, picking a date for one line, the picker's
// Cancel, a second tap while a picker is open, destroying the panel with a picker open,
// and a picker that cannot be made.
#include "tests/app/factory/TimersTestSupport.h"

#include "engine/Transform.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "widgets/entry/kplGui3dTavSchedulerPro.h"
#include "widgets/events/kplGui3dTavDateTimePickerProController.h"

#include <string>

using namespace timers_test;

namespace {

class SchedulerTest : public TimersTest {
protected:
    kplGui3dTavSchedulerProController& New() {
        auto* s = dynamic_cast<kplGui3dTavSchedulerProController*>(vnFactory::CreateScheduler().get());
        EXPECT_NE(s, nullptr);
        return *s;
    }
    static float Y(const kplIGui3dBaseController* c) { return c->item()->transform()->localPosition().y; }
    static engine::Vector3 Size(const kplIGui3dBaseController* c) { return c->item()->size(); }
    static std::string Text(kplIGui3dTextProController* t) { return t->text()->text(); }
    kplGui3dTavDateTimePickerProController& Picker(kplGui3dTavSchedulerProController& s) {
        auto* p = dynamic_cast<kplGui3dTavDateTimePickerProController*>(s.datePicker());
        EXPECT_NE(p, nullptr);
        return *p;
    }
};

} // namespace

TEST_F(SchedulerTest, TheLayoutFollowsThePanelsHeight) {
    const float r = vnScreen::AppHeight() / 9;
    RowHeight(r);
    auto& s = New();
    const float w = s.item()->size().x;
    struct Case {
        float rows;  // panel height in rows
        float d;     // day row height in rows
        float e;     // calendar button side in rows
        float fromY; // in rows
    } cases[] = {{9, 1, 1, 0}, {16, 2, 1, 0}, {5.5f, 0.5f, 0.5f, -0.25f}, {1, 0, 0, -0.5f}, {0.5f, 0, 0, -0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        s.item()->set_size({w, c.rows * r, 0});
        EXPECT_NEAR(Y(s.fromDateButton()), c.fromY * r, 1e-4);
        EXPECT_NEAR(Y(s.toDateButton()), (c.fromY - 1) * r, 1e-4);
        EXPECT_NEAR(Size(s.fromDateButton()).x, c.e * r, 1e-4);
        EXPECT_NEAR(Size(s.fromDateText()).x, w / 2 - c.e * r, 1e-4);
        EXPECT_NEAR(Size(s.fromDateText()).y, c.e * r, 1e-4);
        EXPECT_NEAR(s.fromDateText()->item()->transform()->localPosition().x, c.e * r, 1e-4);
        EXPECT_NEAR(Size(s.fromToContainer()).y, 2 * r, 1e-4);
        for (int day = 0; day < 7; ++day) {
            SCOPED_TRACE(day);
            EXPECT_NEAR(Y(s.dayRow(day)), -(2 + day * c.d) * r, 1e-4);
            EXPECT_NEAR(Y(s.dayButton(day)), Y(s.dayRow(day)), 1e-4);
            EXPECT_NEAR(Size(s.dayRow(day)).y, c.d * r, 1e-4);
            EXPECT_NEAR(Size(s.dayButton(day)).x, c.d * r, 1e-4);
            EXPECT_NEAR(s.dayButton(day)->item()->transform()->localPosition().x, 0, 1e-5) << "at the left edge";
            EXPECT_NEAR(s.dayButton(day)->item()->transform()->localPosition().z, -0.005f, 1e-6);
            EXPECT_GE(Size(s.dayRow(day)).y, 0);
            EXPECT_NEAR(Size(s.dayRow(day)).x, w, 1e-4);
        }
    }
}

TEST_F(SchedulerTest, TheDaysReadFromMondayAndTheDatesStartEmpty) {
    auto& s = New();
    const char* initials[] = {"M", "T", "W", "T", "F", "S", "S"};
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(s.dayButton(day)->label(), initials[day]) << day;
        EXPECT_EQ(engine::Color32(s.dayRow(day)->item()->mesh()->color()),
                  engine::Color32(day % 2 == 0 ? Skin().tavBackgroundColorA() : Skin().tavBackgroundColorB()));
    }
    EXPECT_EQ(s.dayRow(0)->item()->name(), "_mondaySchedulerContainer");
    EXPECT_EQ(s.dayButton(6)->item()->name(), "_sundayButton");
    EXPECT_EQ(Text(s.fromDateText()), "") << "no date before one is chosen, never the first day of year 1";
    EXPECT_EQ(Text(s.toDateText()), Text(s.fromDateText()));
    EXPECT_NEAR(s.zHeight(), -0.003f, 1e-6);
    EXPECT_EQ(s.text()->text(), "");
}

TEST_F(SchedulerTest, OkWritesOnlyTheLineThatOpenedThePicker) {
    auto& s = New();
    const std::string zero = Text(s.fromDateText());
    Click(*s.toDateButton());
    auto& p = Picker(s);
    EXPECT_EQ(p.item()->name(), "_datePicker");
    EXPECT_EQ(p.mode(), EDateTimePickerMode::OnlyDate);
    EXPECT_NEAR(p.item()->transform()->localPosition().z, -1, 1e-5);
    EXPECT_NEAR(p.item()->size().x, vnScreen::AppWidth(), 1e-5);

    // a second tap while the picker is open does nothing (the picker covers the buttons,
    // so the tap is given to the button itself)
    for (kplIGui3dButtonProController* b : {s.fromDateButton(), s.toDateButton()}) b->onClickedCallback()(b);
    EXPECT_EQ(s.datePicker(), &p);

    Click(Day(p.calendar(), 5));
    Click(*p.okButton());
    EXPECT_EQ(Text(s.toDateText()), "3/5/2024");
    EXPECT_EQ(Text(s.fromDateText()), zero);
    EXPECT_EQ(s.datePicker(), nullptr);
    Frames(1);
    EXPECT_EQ(kpl::Stage::Gui::System::transform()->Find("_datePicker"), nullptr);

    // the from line opens its own picker
    Click(*s.fromDateButton());
    auto& q = Picker(s);
    q.SetValue(Local(2025, 12, 24), false);
    Click(*q.okButton());
    EXPECT_EQ(Text(s.fromDateText()), "12/24/2025");
    EXPECT_EQ(Text(s.toDateText()), "3/5/2024");
}

TEST_F(SchedulerTest, CancelClosesThePickerAndChangesNoText) {
    auto& s = New();
    const std::string zero = Text(s.fromDateText());
    Click(*s.fromDateButton());
    auto& p = Picker(s);
    Click(Day(p.calendar(), 9));
    Click(*p.cancelButton());
    EXPECT_EQ(s.datePicker(), nullptr);
    Frames(1);
    EXPECT_EQ(kpl::Stage::Gui::System::transform()->Find("_datePicker"), nullptr);
    EXPECT_EQ(Text(s.fromDateText()), zero);
    EXPECT_EQ(Text(s.toDateText()), zero);
    // and the lines open pickers again
    Click(*s.toDateButton());
    EXPECT_NE(s.datePicker(), nullptr);
}

TEST_F(SchedulerTest, DestroyingThePanelClosesAnOpenPicker) {
    auto& s = New();
    Click(*s.fromDateButton());
    ASSERT_NE(s.datePicker(), nullptr);
    s.item()->gameObject()->Destroy();
    Frames(2);
    EXPECT_EQ(kpl::Stage::Gui::System::transform()->Find("_datePicker"), nullptr);
}

TEST_F(SchedulerTest, APickerThatCannotBeMadeIsLoggedAndNothingOpens) {
    vnFactory::InstallCreateImage({});
    auto& s = New();
    tavtest::LogCapture log;
    Click(*s.fromDateButton());
    EXPECT_EQ(s.datePicker(), nullptr);
    EXPECT_EQ(log.Count("no date picker: "), 1u);
    EXPECT_EQ(kpl::Stage::Gui::System::transform()->Find("_dateTimePicker"), nullptr);
}
