// Headless screens of the time controls on a started GUI system with the real Tav skin,
// upright (1080 x 1920) and landscape (1280 x 720), compared with their reviewed
// references: three days strips in en-US, zh-CN and he-IL; the time picker over the view
// with its days strip and the second hour digit being typed; the event editor; a
// calendar month with today, two selected days and the days before today disabled.
#include "tests/toolkit/TimeControlsTestSupport.h"

#include "toolkit/core/IconModel.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dNumericPadProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/time/kplGui3dEventProController.h"
#include "toolkit/time/kplGui3dEventSummaryProController.h"
#include "toolkit/time/kplGui3dTimePickerPro.h"
#include "toolkit/time/kplGui3dTimerProController.h"
#include "toolkit/time/kplGui3dTimingSchedulerPro.h"
#include "toolkit/time/kplGui3dYearCalendarProController.h"
#include "toolkit/time/kplGui3dYearTimerCalendarProController.h"

#include <string>
#include <vector>

using namespace toolkit_test;

namespace {

// One screen the tests are run on: its size in pixels, what is added to the reference picture's
// file name, and the name shown for the test instance.
struct ScreenSize {
    int width, height;
    const char* suffix;
    const char* name;
};
const ScreenSize kSizes[] = {{1080, 1920, "", "Upright"}, {1280, 720, "_landscape", "Landscape"}};

class ScreenshotTimeControlsTest : public PanelsScreenTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        PanelsScreenTest::SetUp();
        // The clock is fixed and the hooks are installed before the GUI starts, so that controls
        // which read the current time show the same moment on every run and the pictures can be
        // compared.
        SetNow(clock, Local(2024, 5, 15, 9, 41)); // a Wednesday
        m_hooks.Install(clock);
        if (!StartScreen(GetParam().width, GetParam().height))
            GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    }
    // The reverse of SetUp: the screen goes first and the hooks last, so they stay in place as
    // long as the controls exist. It also runs after a skip in SetUp, since GoogleTest still calls
    // TearDown then.
    void TearDown() override {
        PanelsScreenTest::TearDown();
        m_hooks.Uninstall();
    }
    // Gives each orientation its own reference, for example time_picker_landscape.png for
    // "time_picker" on the landscape screen.
    static std::string Name(const char* base) { return std::string(base) + GetParam().suffix + ".png"; }
    // Sizes an item to the whole view and puts it at the view's top-left corner.
    static void FillView(kplIGui3dItem& item) {
        const kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
        const engine::Vector3 min = camera->worldViewMin(), delta = camera->worldViewDelta();
        // Place wants the top edge while the camera gives the lowest corner, so the view's height
        // is added to min.y.
        Place(item, min.x, min.y + delta.y, delta.x, delta.y);
    }
    void Type(kplIGui3dNumericPadProController& pad, int digit) {
        // The click is scripted for the frame after the current one, and Frames(3) then plays that
        // frame and two more, so that the tap has been handled before the caller checks the
        // result.
        const long f = static_cast<long>(world->time().frameCount) + 1;
        Script(std::to_string(f) + " click " + Px(*pad.numbers()[static_cast<std::size_t>(digit)]->item()) + "\n");
        Frames(3);
    }

    // The event's value painted on the line's value button as the switch widgets do: the
    // switch's on or off picture, the button's selection its state.
    static void PaintValue(kplIGui3dEventSummaryProController& line, bool on) {
        kplIGui3dButtonProController* value = line.valueController();
        // Added before set_selected, so that the change of selection does not paint the button's
        // own state look over the switch picture set below.
        value->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
        value->set_selected(on);
        kplIGui3dMesh* mesh = value->item()->mesh();
        const engine::Vector4 cell = Skin().icons()->Get(on ? "switch_on" : "switch_off");
        mesh->set_texture(Skin().icons()->texture());
        // The cell's x and y are the picture's size in the icon sheet and z and w its offset; both
        // are needed to cut one switch out of the sheet.
        mesh->set_textureSize({cell.x, cell.y});
        mesh->set_textureOffset({cell.z, cell.w});
        // The colour follows the line's state at this moment, so set_disable must come before
        // PaintValue; a later change would not repaint the switch from here.
        mesh->set_color(line.disable() ? Skin().textDisabledColor() : Skin().tavDefaultIconColor());
        mesh->Update();
    }

    TimeControlsHooks m_hooks;
};

} // namespace

TEST_P(ScreenshotTimeControlsTest, DaysStripsInThreeLocales) {
    const engine::Vector3 min = kpl::Stage::Gui::System::mainCamera()->worldViewMin();
    const engine::Vector3 delta = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
    const float width = 0.9f * delta.x, height = 0.16f;
    // The strips' tops stand at 0.75, 0.5 and 0.25 of the view's height, one per locale. Tying
    // them to the view keeps all three on both the upright and the landscape screen.
    float top = min.y + 0.75f * delta.y;
    for (const char* locale : {"en-US", "zh-CN", "he-IL"}) {
        // The locale is a static setting of the text class, so it is set before the strip is
        // created and filled.
        kplGui3dMeshText::set_locale(locale);
        kplIGui3dDaysProController* days = kpl::Stage::Gui::System::CreateDays();
        ASSERT_NE(nullptr, days);
        Place(*days->item(), min.x + 0.05f * delta.x, top, width, height);
        days->set_toggle(true);
        days->set_maskDays(0x15); // Monday, Wednesday, Friday
        days->Update();
        top -= 0.25f * delta.y;
    }
    // Put back because the setting is shared by later texts. The picture is taken after this, so
    // the strips must keep what they were given under their own locale.
    kplGui3dMeshText::set_locale("en-US");
    Check(Name("time_days_locales"));
}

TEST_P(ScreenshotTimeControlsTest, TimePickerWithItsDaysStripWhileTypingTheHours) {
    auto& picker = Make<kplGui3dTimePickerPro>("_timePicker");
    FillView(*picker.item());
    picker.set_useDaysSelector(true);
    picker.set_daysMask(0x1F); // Monday to Friday
    picker.Update();
    Type(*picker.numericPad(), 1); // 19:41, the second hour digit next
    // Makes sure the tap arrived: from 09 : 41, the 1 gives 19 : 41 and lights the second hour
    // digit. A missed tap then fails here and not as an unexplained difference between pictures.
    ASSERT_EQ(2, picker.editPosition());
    Check(Name("time_picker"));
}

TEST_P(ScreenshotTimeControlsTest, EventEditor) {
    auto* editor = dynamic_cast<kplGui3dEventProController*>(kpl::Stage::Gui::System::CreateEvent());
    ASSERT_NE(nullptr, editor);
    FillView(*editor->item());
    editor->set_maskDays(0x21); // Monday and Saturday
    editor->set_hours(7);
    editor->set_minutes(30);
    editor->Update();
    Check(Name("time_event_editor"));
}

TEST_P(ScreenshotTimeControlsTest, CalendarMonthWithTodaySelectedAndDisabledDays) {
    auto* calendar = dynamic_cast<kplGui3dYearCalendarProController*>(kpl::Stage::Gui::System::CreateYearCalendar());
    ASSERT_NE(nullptr, calendar);
    // as the weekly timer's calendar: from today, the days before it disabled
    calendar->set_min(Local(2024, 5, 15));
    std::vector<platform::DateTime> before;
    // Days 1 to 14, which stops just short of today, the 15th; the two selected days lie after it,
    // so no day is both disabled and selected.
    for (int d = 1; d < 15; ++d) before.push_back(Local(2024, 5, d));
    calendar->DisableDays(before);
    calendar->SelectDays({Local(2024, 5, 17), Local(2024, 5, 24)});
    FillView(*calendar->item());
    Check(Name("time_year_calendar"));
}

// The screens' comparison tells a change of one character from the renderer's noise: the
// month drawn again with its first day written "1" instead of "01" is not within the noise
// of the month as drawn, while the same month drawn twice is.
TEST_P(ScreenshotTimeControlsTest, ADayWrittenWithOneDigitLessIsNoRenderingNoise) {
    auto* calendar = dynamic_cast<kplGui3dYearCalendarProController*>(kpl::Stage::Gui::System::CreateYearCalendar());
    ASSERT_NE(nullptr, calendar);
    calendar->SelectDays({Local(2024, 5, 17)});
    FillView(*calendar->item());
    // Every call draws the screen anew, so comparing a second call with the first measures the
    // renderer's noise alone.
    const auto screen = [] { return DrawnScreen(); };
    const auto [before, width] = screen();
    EXPECT_TRUE(WithinNoise(Difference(screen().first, before, width), before.size()));
    engine::TextMesh* first = nullptr;
    // Inactive texts are passed over, because changing one would leave the picture as it was and
    // the test would then say nothing about the comparison.
    for (engine::TextMesh* text : engine::World::current().FindComponents<engine::TextMesh>())
        if (!first && text->text() == "01" && text->sceneObject()->activeInHierarchy()) first = text;
    ASSERT_NE(nullptr, first) << "no day \"01\" shown";
    // Written straight into the text mesh, past the calendar, so that a single character is the
    // whole difference between the two pictures.
    first->set_text("1");
    const PictureDifference changed = Difference(screen().first, before, width);
    EXPECT_FALSE(WithinNoise(changed, before.size()))
        << changed.off << " pixels off, " << changed.worstTile << " in the worst tile";
}

TEST_P(ScreenshotTimeControlsTest, EventSummaryLinesEnabledAndDisabled) {
    const engine::Vector3 min = kpl::Stage::Gui::System::mainCamera()->worldViewMin();
    const engine::Vector3 delta = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
    const float h = 0.2f;
    // The first line's top is at 0.6 of the view's height and the next is two line heights lower,
    // which leaves a gap of one line between them.
    float top = min.y + 0.6f * delta.y;
    for (bool disabled : {false, true}) {
        kplIGui3dEventSummaryProController* line = kpl::Stage::Gui::System::CreateEventSummary();
        ASSERT_NE(nullptr, line);
        Place(*line->item(), min.x + 0.05f * delta.x, top, 0.9f * delta.x, h);
        line->set_hours(disabled ? 22 : 7);
        line->set_minutes(disabled ? 15 : 30);
        line->set_maskDays(disabled ? 0x60 : 0x1F); // the weekend; Monday to Friday
        line->set_disable(disabled);
        line->Update();
        // Comes after set_disable, which decides the switch's colour: the enabled line gets the
        // "on" picture, the disabled one "off" in the disabled text colour.
        PaintValue(*line, !disabled);
        top -= 2 * h;
    }
    Check(Name("time_event_summary"));
}

TEST_P(ScreenshotTimeControlsTest, WeeklyTimerPanelWithTwoTimersAndThreeLines) {
    auto* panel = dynamic_cast<kplGui3dTimerProController*>(kpl::Stage::Gui::System::CreateTimer());
    ASSERT_NE(nullptr, panel);
    panel->set_label("Living room");
    panel->AddTimer("Comfort");
    panel->AddTimer("Holiday");
    // The first timer is made current before the events are added, so the three lines are added
    // with "Comfort" chosen and not "Holiday", which was added last.
    panel->set_currentTimer(0);
    FillView(*panel->item());
    panel->Update();
    // AddEvent returns the new line, which is painted at once. The masks stand for Monday to
    // Friday, Wednesday alone and the whole week.
    PaintValue(*panel->AddEvent(0x1F, 6, 30, false), true);
    PaintValue(*panel->AddEvent(0x04, 12, 0, false), false);
    PaintValue(*panel->AddEvent(0x7F, 22, 45, true), true);
    Check(Name("time_weekly_timer"));
}

TEST_P(ScreenshotTimeControlsTest, TimingSchedulerWithThreeRowsAndBothOptionIcons) {
    auto& panel = Make<kplGui3dTimingSchedulerPro>("_timingScheduler");
    // Comes before the rows are made, because they take their width from the panel's size.
    FillView(*panel.item());
    panel.set_label("Evening scene");
    panel.setOptionIcon(IconModel::Rec());
    panel.setOptionsIcon({IconModel::SwitchOnIcon(), IconModel::RepeatIcon()});
    panel.setCommandIcon(IconModel::Camera());
    panel.set_enableDays(false);
    const float r = kplGui3dPanelParts::RowHeight();
    // The two escapes are the degree sign in UTF-8. The C has a literal of its own because a hex
    // escape takes in every hex digit that follows, and C is one.
    for (const char* step : {"Lights on", "Blinds down",
                             "Heating 21 \xC2\xB0"
                             "C"}) {
        kplIGui3dButtonProController* row = kpl::Stage::Gui::System::CreateButton();
        ASSERT_NE(nullptr, row);
        row->set_label(step);
        row->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
        row->item()->set_size({panel.item()->size().x, r, 0});
        panel.addItem(row);
    }
    panel.set_optionsSelected(1);
    panel.Update();
    // the name stands between the back arrow and the camera, whole or cut with "...", and
    // no button overlaps the next
    kplIGui3dTitleBarProController* bar = panel.titleBar();
    auto* title = dynamic_cast<kplGui3dMeshText*>(bar->text());
    ASSERT_NE(nullptr, title);
    const std::string shown = title->shownText();
    if (shown != "Evening scene") {
        // Guards the substr calls below, whose start would wrap round for a text under three
        // characters, and asks for at least one letter of the name before the dots.
        ASSERT_GT(shown.size(), 3u);
        EXPECT_EQ("...", shown.substr(shown.size() - 3)) << shown;
        // find gives 0 when the part before the dots is the beginning of the name, as "Evening"
        // would be for "Evening...".
        EXPECT_EQ(0u, std::string("Evening scene").find(shown.substr(0, shown.size() - 3))) << shown;
    }
    auto x = [](kplIGui3dButtonProController* b) { return b->item()->transform()->localPosition().x; };
    auto w = [](kplIGui3dButtonProController* b) { return b->item()->size().x; };
    // The free width between the back button's right edge and the camera button's left edge; an
    // item's x is its left edge, so adding the width gives the right one.
    const float room = x(bar->buttonCommand()) - (x(bar->buttonLeft()) + w(bar->buttonLeft()));
    // The room is in the bar's local units while the text's bounds are scaled, so the title's
    // scale brings them to the same units.
    EXPECT_LE(title->textBounds().size().x, room * title->transform()->lossyScale().x + 1e-4f);
    // Together with the next two checks this fixes the order from left to right: camera, option,
    // right button, end of the bar. The small tolerance lets neighbours touch despite rounding.
    EXPECT_LE(x(bar->buttonCommand()) + w(bar->buttonCommand()), x(bar->buttonOption()) + 1e-5f);
    EXPECT_LE(x(bar->buttonOption()) + w(bar->buttonOption()), x(bar->buttonRight()) + 1e-5f);
    EXPECT_LE(x(bar->buttonRight()) + w(bar->buttonRight()), bar->item()->size().x + 1e-5f);
    Check(Name("time_timing_scheduler"));
}

TEST_P(ScreenshotTimeControlsTest, YearTimerCalendarWithThreeProgrammes) {
    auto* calendar =
        dynamic_cast<kplGui3dYearTimerCalendarProController*>(kpl::Stage::Gui::System::CreateYearTimerCalendar());
    ASSERT_NE(nullptr, calendar);
    calendar->set_label("Garden");
    // The timers are numbered in the order they are added, so 0, 1 and 2 below mean Summer, Winter
    // and Away.
    for (const char* name : {"Summer", "Winter", "Away"}) calendar->AddTimer(name);
    // All the days lie in the clock's month and no day goes to two programmes, so no outcome
    // depends on which programme would win. Today, the 15th, belongs to the third one.
    for (int d : {3, 4, 10, 11, 17}) calendar->SetTimerDay(0, 2024, 5, static_cast<std::uint8_t>(d));
    for (int d : {20, 21, 22}) calendar->SetTimerDay(1, 2024, 5, static_cast<std::uint8_t>(d));
    for (int d : {15, 28}) calendar->SetTimerDay(2, 2024, 5, static_cast<std::uint8_t>(d));
    calendar->set_currentTimer(0);
    FillView(*calendar->item());
    calendar->Update();
    Check(Name("time_year_timer_calendar"));
}

// Runs every test of the fixture on both screens. The generator ends the test names in Upright or
// Landscape instead of an index; GoogleTest needs these names to be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(Screenshot, ScreenshotTimeControlsTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<ScreenSize>& size) { return std::string(size.param.name); });
