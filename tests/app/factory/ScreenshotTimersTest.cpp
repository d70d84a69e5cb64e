// Headless screens of the date-time picker (on its date tab and on its time tab, the tabs
// drawn by the stand-in image widget), the countdown panel at 30 seconds and the week
// scheduler panel, made by the widget factory with "now" on the fake clock (Tuesday
// 5 March 2024, 09:41); upright and on a landscape screen.
#include "tests/toolkit/TimeControlsTestSupport.h"
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "widgets/entry/kplGui3dTavSchedulerPro.h"
#include "widgets/events/kplIGui3dTavDateTimePickerProController.h"
#include "widgets/timers/kplIGui3dTavCountdownProController.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace widgets_test;
using toolkit_test::Local;

namespace {

// Photographs time widgets under a fixed clock, with the screen size as the test parameter. Start
// brings up the device, sets the fake time and the locale, and then builds the panels, so widgets
// made afterwards find them in place. The tests then drive the widgets through setters and
// callbacks instead of pointer input, run a few frames and call Check with a name that Name builds
// from the size.
class ScreenshotTimersTest : public WidgetsScreenTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The clock hooks go last, so widgets torn down by the base class still find them installed.
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        WidgetsScreenTest::TearDown();
        m_hooks.Uninstall();
    }
    bool Start() {
        const auto [width, height] = GetParam();
        std::string error;
        if (!m_device.Start(width, height, &error)) {
            m_skipReason = error;
            return false;
        }
        // The time is set before the hooks and any widget exist; otherwise a picker could take its
        // "today" from another moment and the picture would change from run to run.
        toolkit_test::SetNow(clock, Local(2024, 3, 5, 9, 41));
        m_hooks.Install(clock);
        engine::Screen::SetSize(width, height);
        kplGui3dMeshText::set_locale(toolkit_test::kScreensLocale);
        StartPanels(true, 0);
        vnFactoryCreators::Install();
        const engine::Vector2 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        return true;
    }
    // For the 1280 by 720 run, "countdown_30" becomes "countdown_30_1280x720.png". It can be
    // static because gtest's GetParam is static as well.
    static std::string Name(const char* what) {
        const auto [width, height] = GetParam();
        return std::string(what) + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    }

    toolkit_test::TimeControlsHooks m_hooks;
};

} // namespace

TEST_P(ScreenshotTimersTest, TheDateTimePickerOnItsDateAndTimeTabs) {
    if (!Start()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    kplIGui3dTavDateTimePickerProController* picker = vnFactory::CreateDateTimePicker("_dateTimePicker").get();
    ASSERT_NE(picker, nullptr);
    // The chosen day, the 12th, differs from the fake today, the 5th, so the two can be told apart
    // on the date tab.
    picker->SetValue(Local(2024, 3, 12, 10, 30), true);
    picker->SetMode(EDateTimePickerMode::Date);
    picker->Update();
    Frames(2);
    Check(Name("date_time_picker_date"));
    // The same picker is switched over, so the second picture also depends on the value surviving
    // the change of tab.
    picker->SetMode(EDateTimePickerMode::Time);
    Frames(2);
    Check(Name("date_time_picker_time"));
}

TEST_P(ScreenshotTimersTest, TheCountdownAtThirtySeconds) {
    if (!Start()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    kplIGui3dTavCountdownProController* countdown = vnFactory::CreateCountdown().get();
    ASSERT_NE(countdown, nullptr);
    countdown->set_time(platform::TimeSpan(30 * platform::TimeSpan::TicksPerSecond));
    Frames(2);
    Check(Name("countdown_30"));
}

// The panel keeps no schedule: the test is its owner. The two dates are picked with the
// panel's own calendar buttons and pickers, and each day's container gets the day's
// periods; the picture is taken once both dates show and the pickers are gone.
TEST_P(ScreenshotTimersTest, TheWeekScheduler) {
    if (!Start()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto* panel = dynamic_cast<kplGui3dTavSchedulerProController*>(vnFactory::CreateScheduler().get());
    ASSERT_NE(panel, nullptr);
    const struct {
        kplIGui3dButtonProController* button;
        platform::DateTime date;
    } lines[] = {{panel->fromDateButton(), Local(2024, 3, 4)}, {panel->toDateButton(), Local(2024, 3, 31)}};
    for (const auto& line : lines) {
        // The click callback is what opens the picker, so datePicker is asked for only afterwards;
        // the OK callback then hands the chosen date to the panel.
        line.button->onClickedCallback()(line.button);
        kplIGui3dTavDateTimePickerProController* picker = panel->datePicker();
        ASSERT_NE(picker, nullptr);
        picker->SetValue(line.date, false);
        picker->onOkCallback()(picker);
    }
    // The escapes are the UTF-8 bytes of an en dash. A hex escape swallows every hex digit after
    // it, so the space behind \x93 must stay to keep it apart from the hour.
    const char* weekday = "06:30 \xE2\x80\x93 08:00     17:30 \xE2\x80\x93 22:30";
    const char* weekend = "08:00 \xE2\x80\x93 23:00";
    std::vector<kplControllerRef<kplIGui3dTextProController>> periods;
    for (int day = 0; day < 7; ++day) {
        kplIGui3dItem* row = panel->dayRow(day)->item();
        const kplIGui3dItem* tile = panel->dayButton(day)->item();
        // The text starts a quarter of a tile width beyond the day tile. For a tile at 0.1 that is
        // 0.4 wide, left is 0.6, and a row 3 wide leaves 2.4 for the field.
        const float left = tile->transform()->localPosition().x + tile->size().x * 1.25f;
        periods.push_back(kpl::Stage::Gui::System::CreateTextRef());
        kplIGui3dTextProController* field = periods.back().get();
        ASSERT_NE(field, nullptr);
        // Parenting comes before the local position is set, as that position is meant in the row's
        // coordinates.
        field->item()->transform()->SetParent(row->transform(), false);
        field->item()->set_layer(row->layer());
        field->item()->set_size({row->size().x - left, row->size().y, 0});
        field->item()->transform()->set_localPosition({left, 0, -0.004f});
        if (kplIGui3dMesh* mesh = field->item()->mesh()) mesh->set_isEmpty(true);
        field->set_backgroundColor(engine::Color::clear());
        kplIGui3dMeshText* text = field->text();
        text->set_anchor(engine::TextAnchor::MiddleLeft);
        // as large as the dates: a row high at most
        const float high = std::min(row->size().y, vnUtility::CalculateHeightRow(0));
        text->set_fontSize(vnUtility::CalculateFontSize({row->size().x - left, high}, vnUtility::EFontSize::large, 1));
        text->set_text(day < 5 ? weekday : weekend);
        field->Update();
    }
    // Closing may take some frames, so this waits until no picker is found, but for 20 frames at
    // most; a picker that stays open then fails the assertion below instead of hanging the test.
    for (int frame = 0; frame < 20 && kpl::Stage::Gui::System::transform()->Find("_datePicker"); ++frame) Frames(1);
    ASSERT_EQ(kpl::Stage::Gui::System::transform()->Find("_datePicker"), nullptr) << "a picker is still open";
    ASSERT_EQ(panel->fromDateText()->text()->text(), "04/03/2024");
    ASSERT_EQ(panel->toDateText()->text()->text(), "31/03/2024");
    Frames(2);
    Check(Name("week_scheduler"));
}

// Each test runs once per size, so the three tests make six runs and, with two pictures from the
// date-time picker, eight pictures.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenshotTimersTest, ::testing::Values(std::pair{1080, 1920}, std::pair{1280, 720}));
