// Headless screens of the value-entry controllers on the factory's real widgets,
// compared with their reviewed references, upright (1080 x 1920) and landscape
// (1280 x 720): the year timer calendar a week-timer calendar row opened over the app
// area, the scene's PIN pad a PIN-pad row opened in its pop-up over a page, and a page with
// a date picker and a time interval showing their nodes' values, the interval waiting for
// the server's answer to the user's value, and the pickers those rows open on their nodes'
// values.
#include "tests/controllers/ControllersScreenTestSupport.h"
#include "tests/controllers/actuators/ActuatorTestSupport.h"
#include "tests/toolkit/TimeControlsTestSupport.h"

#include "controllers/features/datePickerMVController.h"
#include "controllers/features/pinPadMVController.h"
#include "controllers/features/timeIntervalMVController.h"
#include "controllers/features/weekTimerCalendarMVController.h"
#include "services/TimeIntervalModel.h"
#include "services/vnScreen.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "widgets/events/kplIGui3dTavDateTimePickerProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowPinPadProController.h"
#include "widgets/rows/kplIGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowWeekTimerCalendarProController.h"
#include "widgets/timers/kplGui3dTavRowDatePickerProController.h"
#include "widgets/timers/kplGui3dTavRowTimeIntervalProController.h"
#include "widgets/timers/kplIGui3dTavRowDatePickerProController.h"
#include "widgets/timers/kplIGui3dTavRowTimeIntervalProController.h"
#include "widgets/timers/kplIGui3dTavTimeIntervalPickerProController.h"

#include <initializer_list>
#include <memory>
#include <string>

using namespace controllers_test;

namespace {

// A fixture run once for each screen size. A test gives its nodes their values, gets rows from
// vnFactory, lays them out with Page and only then builds a controller on them. It fires the row's
// callbacks by hand, lets frames pass and has Check compare the picture. The fixture keeps the
// controllers, so that TearDown can call Destroy on them.
class ScreenshotValueEntryControllersTest : public ControllersScreenTest {
protected:
    void SetUp() override {
        ControllersScreenTest::SetUp();
        // The clock is pinned to 3 March 2025, 09:41, so that what depends on today looks the same
        // on each run. The calendar test's days lie in this same month.
        toolkit_test::SetNow(clock, toolkit_test::Local(2025, 3, 3, 9, 41));
        m_hooks.Install(clock);
        m_started = StartScreen(GetParam().width, GetParam().height);
        // Without a screen the factory is never installed. Each test therefore looks at m_started
        // first and skips itself before it asks for a row.
        if (!m_started) return;
        vnFactoryCreators::Install();
        // The locale is kept in two places, the text meshes and vnUtility, and both are set before
        // a test creates its rows.
        kplGui3dMeshText::set_locale(toolkit_test::kScreensLocale);
        vnUtility::set_textMeshesLocale(toolkit_test::kScreensLocale);
        FitAppToCamera();
        tav.sceneRoot = &scene;
    }
    // The controllers are destroyed while the factory and the hooks are still in place. Uninstall
    // of the factory depends on m_started because SetUp returns before installing it when no
    // screen starts; the hooks were installed before that return, so they are removed in either
    // case.
    void TearDown() override {
        if (controller) controller->Destroy();
        controller.reset();
        if (second) second->Destroy();
        second.reset();
        if (m_started) vnFactoryCreators::Uninstall();
        CommandRowFixture::TearDown();
        m_hooks.Uninstall();
    }
    // One widget seen two ways: row is used for placing and updating, base for writing the label.
    // A null base means that no label is written.
    struct PageRow {
        kplIGui3dBaseController* row;
        kplGui3dTavRowProController* base;
        const char* label;
    };
    // A page of rows: the rows under test between two plain rows.
    void Page(std::initializer_list<PageRow> rows) {
        // Each row starts R + 0.02 below the one before: the first at top - 0.1, the second at top
        // - 0.12 - R, the third at top - 0.14 - 2R.
        const float R = RowH();
        float y = top - 0.1f;
        auto place = [&](kplIGui3dBaseController& r, kplGui3dTavRowProController* base, const char* text) {
            Place(*r.item(), left + 0.05f, y, view.x - 0.1f, R);
            if (base) base->set_label(text);
            r.Update();
            y -= R + 0.02f;
        };
        // Plain rows around them: a switch without its project's pictures would show an
        // empty tile.
        kplIGui3dTavRowProController* hall = vnFactory::CreateRow("hall").get();
        // The plain rows write their text directly, so they go to place with a null base and the
        // empty label is ignored.
        hall->text()->set_text("Hall");
        place(*hall, nullptr, "");
        for (const PageRow& r : rows) place(*r.row, r.base, r.label);
        kplIGui3dTavRowProController* garden = vnFactory::CreateRow("garden").get();
        garden->text()->set_text("Garden");
        place(*garden, nullptr, "");
        // One frame runs with the bare rows; the tests attach their controllers after it.
        Frames(1);
    }
    // Shorthand for a page with a single row under test. The inner call has one braced argument,
    // so it picks the list overload and not this template again.
    template <class Row>
    void Page(Row* row, const char* label) {
        Page({{row, row->baseItemRow(), label}});
    }

    toolkit_test::TimeControlsHooks m_hooks;
    SG::Scene scene;
    tavtest::RecordingTavClientController tav;
    // Most pages need one controller; second is for the pages with both a date and an interval
    // row. TearDown accepts either being empty.
    std::unique_ptr<vnDisplayMVController> controller;
    std::unique_ptr<vnDisplayMVController> second;
};

} // namespace

TEST_P(ScreenshotValueEntryControllersTest, TheOpenWeekTimerCalendar) {
    if (!m_started) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    SG::WeekTimerCalendar node{&scene};
    node.reference = "131";
    node.name = "Kitchen calendar";
    // The ids 7 and 9 are the ones the frame's "tid" entries name, which ties each list of days to
    // a timer's name.
    node.timersCalendar().AddTimer(7, "Work days");
    node.timersCalendar().AddTimer(9, "Holidays");
    // The days are written as year, month, day: 20250303 is the clock's own today. Timer 7 gets
    // the Mondays and Tuesdays of two weeks, timer 9 two Fridays. The frame carries 131, the
    // node's reference.
    node.SetValue(scene_test::MakeTextFrame(
        131, kpl::EProtocolDataFrameScope::Response,
        R"({"timers":[{"tid":"7","days":[20250303,20250304,20250310,20250311]},{"tid":"9","days":[20250314,20250321]}]})"));
    kplIGui3dTavRowWeekTimerCalendarProController* row = vnFactory::CreateWeekTimerCalendarRow("calendar").get();
    Page(row, "Kitchen calendar");
    controller = std::make_unique<weekTimerCalendarMVController>(&node, &tav, row, nullptr, nullptr);
    // The row's callback is called directly, with no simulated touch, once the controller has been
    // built on the row.
    row->onYearTimerCalendarPopUpClick()(row);
    Frames(8); // the calendar's opening animation
    // The size's suffix is part of the file name, so upright and landscape each have a reference
    // of their own.
    Check(std::string("controllers_week_timer_calendar_") + GetParam().suffix + ".png");
}

TEST_P(ScreenshotValueEntryControllersTest, ThePinPadOverAPage) {
    if (!m_started) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    SG::PinPad node{&scene};
    node.reference = "132";
    node.name = "Alarm keypad";
    kplIGui3dTavRowPinPadProController* row = vnFactory::CreatePinPadRow("pin").get();
    Page(row, "Alarm keypad");
    // The pad's node gets no value: the picture shows the pad as it opens, before a digit is
    // entered.
    controller = std::make_unique<pinPadMVController>(&node, &tav, row, std::nullopt, nullptr, nullptr);
    row->onPopUpClick()(row);
    Frames(8);
    Check(std::string("controllers_pin_pad_") + GetParam().suffix + ".png");
}

TEST_P(ScreenshotValueEntryControllersTest, TheDateAndIntervalRowsWithTheIntervalWaiting) {
    if (!m_started) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    SG::DatePicker date{&scene};
    date.reference = "160";
    date.set_dateOnly(true);
    date.SetValue(scene_test::MakeTextFrame(160, kpl::EProtocolDataFrameScope::Response, "15/08/2025 00:00:00"));
    SG::TimeInterval interval{&scene};
    interval.reference = "161";
    // The server's value is 1 day, 2 hours and 30 minutes, so the 15 minutes entered below are a
    // real change.
    interval.SetValue(
        scene_test::MakeTextFrame(161, kpl::EProtocolDataFrameScope::Response,
                                  R"({"years":"0","months":"0","days":"1","hours":"2","minutes":"30","seconds":"0"})"));
    kplIGui3dTavRowDatePickerProController* dateRow = vnFactory::CreateDatePickerRow("date").get();
    kplIGui3dTavRowTimeIntervalProController* intervalRow = vnFactory::CreateTimeIntervalRow("interval").get();
    Page({{dateRow, dateRow->baseItemRow(), "Away until"},
          {intervalRow, intervalRow->baseItemRow(), "Lights-off delay"}});
    controller = std::make_unique<datePickerMVController>(&date, &tav, dateRow, nullptr);
    second = std::make_unique<timeIntervalMVController>(&interval, &tav, intervalRow, nullptr);
    // The user's new interval waits for the server: disabled, with the feedback bar.
    TimeIntervalModel quarter;
    quarter.set_Minutes(15);
    // The row gets its own copy of the model. Setting the value and then calling onValueChange
    // stands for the user's edit; no response frame follows, so the interval is still waiting when
    // the picture is taken.
    intervalRow->set_Value(std::make_shared<TimeIntervalModel>(quarter));
    intervalRow->onValueChange()(intervalRow);
    Frames(4);
    Check(std::string("controllers_date_interval_rows_") + GetParam().suffix + ".png");
}

// A tap on each row's value button opens its picker on the node's value: the calendar
// alone for the date-only node, the interval's six numbers for the other.
TEST_P(ScreenshotValueEntryControllersTest, ThePickersOpenOnTheNodesValues) {
    if (!m_started) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    SG::DatePicker date{&scene};
    date.reference = "160";
    date.set_dateOnly(true);
    // The date lies in the clock's month but not on its day, so today (the 3rd) and the node's
    // value (the 15th) are different days of one month.
    date.SetValue(scene_test::MakeTextFrame(160, kpl::EProtocolDataFrameScope::Response, "15/03/2025 00:00:00"));
    SG::TimeInterval interval{&scene};
    interval.reference = "161";
    interval.SetValue(
        scene_test::MakeTextFrame(161, kpl::EProtocolDataFrameScope::Response,
                                  R"({"years":"0","months":"0","days":"1","hours":"2","minutes":"30","seconds":"0"})"));
    // The test uses valueButton() and picker() through the concrete row types. A failed cast gives
    // null, and the asserts stop the test before Page uses the pointers.
    auto* dateRow = dynamic_cast<kplGui3dTavRowDatePickerProController*>(vnFactory::CreateDatePickerRow("date").get());
    auto* intervalRow =
        dynamic_cast<kplGui3dTavRowTimeIntervalProController*>(vnFactory::CreateTimeIntervalRow("interval").get());
    ASSERT_NE(dateRow, nullptr);
    ASSERT_NE(intervalRow, nullptr);
    Page({{dateRow, dateRow->baseItemRow(), "Away until"},
          {intervalRow, intervalRow->baseItemRow(), "Lights-off delay"}});
    controller = std::make_unique<datePickerMVController>(&date, &tav, dateRow, nullptr);
    second = std::make_unique<timeIntervalMVController>(&interval, &tav, intervalRow, nullptr);

    dateRow->valueButton()->onClickedCallback()(dateRow->valueButton());
    // The picker is checked only after the tap that opens it, and before the lines below use it.
    ASSERT_NE(dateRow->picker(), nullptr);
    Frames(8);
    Check(std::string("controllers_date_picker_open_") + GetParam().suffix + ".png");
    // The date picker is cancelled and given two frames to go, so that the second picture shows
    // the interval's picker without it.
    dateRow->picker()->onCancelCallback()(dateRow->picker());
    Frames(2);

    intervalRow->valueButton()->onClickedCallback()(intervalRow->valueButton());
    ASSERT_NE(intervalRow->picker(), nullptr);
    Frames(8);
    Check(std::string("controllers_time_interval_open_") + GetParam().suffix + ".png");
}

INSTANTIATE_TEST_SUITE_P(Screenshot, ScreenshotValueEntryControllersTest, ::testing::ValuesIn(kSizes), SizeName);
