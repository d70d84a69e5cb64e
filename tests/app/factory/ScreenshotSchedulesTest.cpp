// Headless screens of the schedule row (days and the daily-interval flag, on and off), the
// time-interval picker, the date-picker row in row and icon style, and the time line with
// a range in the widget factory's gallery, upright and on a landscape screen, in the text locale
// of the demo project (day first, 24-hour clock).
#include "tests/app/factory/GalleryTestSupport.h"
#include "tests/app/factory/TimerScreensSupport.h"

#include "app/factory/vnFactoryGallery.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "services/TimeIntervalModel.h"
#include "services/vnFactory.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/timers/kplGui3dTavRowDatePickerProController.h"
#include "widgets/timers/kplGui3dTavRowSchedulerProController.h"
#include "widgets/timers/kplGui3dTavTimeIntervalPickerProController.h"
#include "widgets/timers/kplGui3dTavTimeLinePro.h"

#include <gtest/gtest.h>

#include <memory>

using namespace widgets_test;
using EStyle = kplGui3dItemEVisualStyle;
using engine::Vector3;
using toolkit_test::Local;

namespace {

// Lays out factory-made schedule widgets and hands the finished screen to Check, which is given
// one picture name per test. Each test calls Start, then one laying method, then Check; the laying
// methods measure in row heights and app widths, so the same code serves the upright and the
// landscape size. Three of them place widgets straight on the stage, while the time line is
// reached by tapping through the gallery. Laying needs a successful Start first, because positions
// are worked out from the main camera's view.
class ScreenshotSchedulesTest : public widgets_test::GalleryTaps<timer_screens::TimerScreensTest> {
protected:
    static float Top() { return kpl::Stage::Gui::System::mainCamera()->worldViewMax().y; }
    // Two schedules one under the other from the top of the view, as the check-in panel
    // lists them.
    void LaySchedules() {
        struct Entry {
            int startDay, startHour, endDay, endHour, mask;
            bool daily;
        };
        // The first mask, 0x1F, sets bits 0 to 4 and the second, 0x60, bits 5 and 6, so the two
        // rows share no day and together show all seven day marks in both states. The second entry
        // runs from 22:00 to 06:30 the next morning, which covers an end time that is earlier in
        // the day than its start.
        const Entry entries[] = {{13, 8, 31, 18, 0x1F, true}, {18, 22, 19, 6, 0x60, false}};
        float top = Top();
        for (const Entry& e : entries) {
            auto* row = vnFactory::CreateRowScheduler("_scheduler_row").get();
            row->item()->set_size({vnScreen::AppWidth(), 2 * RowH(), 0});
            // Starting at minus half the app width, a row of the full app width is centred on x =
            // 0. Each row is two row heights tall and top drops by the same amount, so the second
            // begins exactly where the first ends.
            row->item()->transform()->set_position({-vnScreen::AppWidth() / 2, top, 0});
            row->set_startDateTime(Local(2024, 5, e.startDay, e.startHour, 0));
            row->set_endDateTime(Local(2024, 5, e.endDay, e.endHour, 30));
            row->set_dayMask(e.mask);
            row->set_isDailyInterval(e.daily);
            row->SetOptionIcon(std::make_shared<IconModel>(IconModel::ZoneIcon()));
            row->Update();
            top -= 2 * RowH();
        }
        Frames(8);
    }
    void LayIntervalPicker() {
        auto* picker = vnFactory::CreateTimeIntervalPicker("_timeIntervalPicker").get();
        TimeIntervalModel v;
        // The five fields get five different numbers, so two columns shown in each other's place
        // would change the picture.
        v.set_Years(1);
        v.set_Months(2);
        v.set_Days(12);
        v.set_Hours(4);
        v.set_Minutes(30);
        picker->set_Value(v);
        picker->Update();
        Frames(8);
    }
    // A date-picker row and a date-only row in row style, and an icon tile.
    void LayDateRows() {
        // Measured from the upper edge, the tops fall at 0.25, 1.5 and 2.75 row heights: the start
        // offset, then a step of 1.25 for each of the two rows, and last the tile.
        float top = Top() - 0.25f * RowH();
        const struct {
            const char* label;
            bool dateOnly;
        } rows[] = {{"Holiday start", false}, {"Collection day", true}};
        for (const auto& r : rows) {
            auto* row = vnFactory::CreateDatePickerRow("date").get();
            row->baseItemRow()->set_label(r.label);
            row->item()->set_eVisualStyle(EStyle::RowStyle);
            row->set_dateOnly(r.dateOnly);
            // Both rows get the same moment, 14:07 on 5 March, so the date-only flag and the label
            // are what set them apart.
            row->set_Value(Local(2024, 3, 5, 14, 7));
            row->item()->transform()->set_position({row->item()->transform()->position().x, top, 0});
            row->Update();
            top -= 1.25f * RowH();
        }
        auto* tile = vnFactory::CreateDatePickerRow("dateTile").get();
        tile->baseItemRow()->set_label("");
        tile->item()->set_eVisualStyle(EStyle::IconStyle);
        tile->item()->set_size({3 * RowH(), RowH(), 0});
        tile->set_Value(Local(2024, 3, 5, 14, 7));
        // Half of the tile's width of three row heights is 1.5, which puts the tile's middle on x
        // = 0.
        tile->item()->transform()->set_position({-1.5f * RowH(), top, 0});
        tile->Update();
        Frames(8);
    }
    // The gallery's schedules pop-up with the time line's handles at 6:00 and 18:00.
    void OpenGalleryTimeLine() {
        // The method has to return void, because a failing ASSERT leaves it with a plain return.
        ASSERT_NE(nullptr, vnFactoryGallery::Build());
        Frames(2);
        TapRow("timers");
        TapRow("schedules");
        engine::SceneObject* obj = Active("_timeline");
        ASSERT_NE(nullptr, obj);
        auto& line = obj->GetComponent<kplGui3dTavTimeLinePro>()->controller();
        const float range = line.item()->size().x - line.minResizer()->item()->size().x;
        const struct {
            kplIGui3dButtonProController* handle;
            float at;
        } drops[] = {{line.minResizer(), 0.25f}, {line.maxResizer(), 0.75f}};
        for (const auto& d : drops) {
            // Starting from the current local position keeps the handle's y and z; only x moves
            // along the line.
            Vector3 p = d.handle->item()->transform()->localPosition();
            p.x = d.at * range;
            d.handle->item()->transform()->set_localPosition(p);
            // the drop, then the still pointer's report that shows the snapped time
            for (int i = 0; i < 2; ++i)
                d.handle == line.minResizer() ? line.onMinResizerDrag() : line.onMaxResizerDrag();
        }
        ASSERT_EQ(line.rangeText(), "from: 6:00 to: 18:00"); // the text locale's 24-hour clock
        Frames(8);
    }
};

} // namespace

TEST_F(ScreenshotSchedulesTest, ScheduleRowsUpright) {
    // GTEST_SKIP returns from the function it stands in, so it is written in the test body; inside
    // a helper it would leave the helper and the test would run on.
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    LaySchedules();
    Check("schedule_rows_1080x1920.png");
}

TEST_F(ScreenshotSchedulesTest, ScheduleRowsLandscape) {
    if (!Start(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    LaySchedules();
    Check("schedule_rows_1280x720.png");
}

TEST_F(ScreenshotSchedulesTest, TimeIntervalPickerUpright) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    LayIntervalPicker();
    Check("time_interval_picker_1080x1920.png");
}

TEST_F(ScreenshotSchedulesTest, TimeIntervalPickerLandscape) {
    if (!Start(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    LayIntervalPicker();
    Check("time_interval_picker_1280x720.png");
}

TEST_F(ScreenshotSchedulesTest, DatePickerRowsUpright) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    LayDateRows();
    Check("date_picker_rows_1080x1920.png");
}

TEST_F(ScreenshotSchedulesTest, DatePickerRowsLandscape) {
    if (!Start(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    LayDateRows();
    Check("date_picker_rows_1280x720.png");
}

TEST_F(ScreenshotSchedulesTest, TimeLineInTheGalleryUpright) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    OpenGalleryTimeLine();
    Check("time_line_gallery_1080x1920.png");
}

TEST_F(ScreenshotSchedulesTest, TimeLineInTheGalleryLandscape) {
    if (!Start(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    OpenGalleryTimeLine();
    Check("time_line_gallery_1280x720.png");
}
