// Headless screens of the forced-timer panel made by the widget factory: three forced
// timers (a switch, a slider and a colour light) with start and end, and a timer-calendar
// panel of start dates, upright and on a landscape screen; a shutter's editor open on
// its veil.
#include "tests/toolkit/TimeControlsTestSupport.h"
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "engine/Screen.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/events/kplGui3dTavForceTimerProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/timers/kplGui3dTavRowForceTimerProController.h"
#include "widgets/values/kplIGui3dTavRowRGBProController.h"
#include "widgets/values/kplIGui3dTavRowShutterProController.h"
#include "widgets/values/kplIGui3dTavRowSliderProController.h"

#include <gtest/gtest.h>

using namespace widgets_test;
using EStyle = kplGui3dItemEVisualStyle;
using toolkit_test::Local;
using Row = kplGui3dTavRowForceTimerProController;

namespace {

class ScreenshotForceTimerTest : public WidgetsScreenTest {
protected:
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        WidgetsScreenTest::TearDown();
        m_hooks.Uninstall();
    }
    bool Start(int width, int height) {
        std::string error;
        if (!m_device.Start(width, height, &error)) {
            m_skipReason = error;
            return false;
        }
        engine::Screen::SetSize(width, height);
        toolkit_test::SetNow(clock, Local(2024, 5, 14, 9, 41)); // a Tuesday
        m_hooks.Install(clock);
        StartPanels(true, 0);
        vnFactoryCreators::Install();
        const engine::Vector2 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        return true;
    }
    static IconModel Icon(const char* normal, const char* selected) {
        const kplIGui3dSkinPro& skin = Skin();
        const auto atlas = skin.icons();
        const engine::Vector4 a = atlas->Get(normal), b = atlas->Get(selected);
        IconModel icon;
        icon.set_Icon(atlas->texture());
        icon.set_IconTextureSize({a.x, a.y, 0});
        icon.set_IconTextureOffset({a.z, a.w, 0});
        icon.set_IconTextureColor(engine::Color32(255, 255, 255, 255));
        icon.set_IconSelected(atlas->texture());
        icon.set_IconSelectedTextureSize({b.x, b.y, 0});
        icon.set_IconSelectedTextureOffset({b.z, b.w, 0});
        icon.set_IconSelectedTextureColor(engine::Color32(skin.tavSelectionColor()));
        return icon;
    }
    static IconModel SheetIcon(const char* name) {
        const kplIGui3dSkinPro& skin = Skin();
        const engine::Vector4 cell = skin.tavIcons()->Get(name);
        IconModel icon;
        icon.set_Icon(skin.tavIcons()->texture());
        icon.set_IconSelected(skin.tavIcons()->texture());
        icon.set_IconTextureSize({cell.x, cell.y, 0});
        icon.set_IconTextureOffset({cell.z, cell.w, 0});
        icon.set_IconTextureColor(engine::Color32(255, 255, 255, 255));
        icon.set_IconSelectedTextureSize({cell.x, cell.y, 0});
        icon.set_IconSelectedTextureOffset({cell.z, cell.w, 0});
        icon.set_IconSelectedTextureColor(engine::Color32(skin.tavSelectionColor()));
        return icon;
    }
    // A row copy as the controllers make it: labelled, no background, summary style.
    template <class R>
    static R* AsCopy(R* row, const char* label) {
        row->baseItemRow()->set_label(label);
        row->baseItemRow()->set_withoutBackground(true);
        row->item()->set_eVisualStyle(EStyle::SummaryStyle);
        return row;
    }
    // The panel over the app area as its owners place it, titled `label`.
    kplGui3dTavForceTimerProController& Panel(const char* name, const char* label) {
        auto* p = dynamic_cast<kplGui3dTavForceTimerProController*>(vnFactory::CreateForceTimer(name).get());
        p->item()->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
        p->item()->AlignToScreen(vnScreen::AlignmentMode());
        p->set_label(label);
        p->Update();
        return *p;
    }
    static Row& Entry(kplGui3dTavForceTimerProController& p, EForceTimerRowStyle style, int day, int hour, int endDay,
                      int endHour) {
        auto& row = dynamic_cast<Row&>(*p.addEvent(style));
        row.set_startDateTime(Local(2024, 5, day, hour, 0));
        row.set_endDateTime(Local(2024, 5, endDay, endHour, 30));
        return row;
    }
    void LayForcedTimers() {
        auto& p = Panel("_forceTimer", "Living room");
        const auto SE = EForceTimerRowStyle::StartEndDate;
        Row& a = Entry(p, SE, 14, 18, 14, 23);
        auto* s = AsCopy(vnFactory::CreateSwitch("Hall light").get(), "Hall light");
        s->SetIcon(Icon("switch_off", "switch_on"), Icon("switch_on", "switch_on"));
        s->SetValue(true);
        a.AddComponent(s);
        a.Update();
        Row& b = Entry(p, SE, 15, 6, 15, 8);
        auto* d = AsCopy(vnFactory::CreateSlider("Dimmer").get(), "Dimmer");
        d->set_max(100);
        d->set_suffix(" %");
        d->SetValue(60);
        b.AddComponent(d);
        b.Update();
        Row& c = Entry(p, SE, 20, 21, 21, 1);
        auto* rgb = AsCopy(vnFactory::CreateRGBRow("Lamp").get(), "Lamp");
        rgb->setColor(engine::Color32(255, 120, 0, 255), true);
        c.AddComponent(rgb, {}, "Lamp");
        c.Update();
        p.Update();
        Frames(12);
    }
    void LayTimerCalendar() {
        auto& p = Panel("_timerCalendar", "Garden irrigation");
        const auto SD = EForceTimerRowStyle::StartDate;
        for (int day : {16, 23}) {
            Row& r = Entry(p, SD, day, 7, day, 7);
            auto* s = AsCopy(vnFactory::CreateSwitch("Irrigation").get(), "Irrigation");
            s->SetIcon(Icon("switch_off", "switch_on"), Icon("switch_on", "switch_on"));
            s->SetValue(day == 16);
            r.AddComponent(s);
            r.set_uiStyle(SD);
            r.Update();
        }
        p.Update();
        Frames(12);
    }
    // One forced timer of a shutter whose editor the user opened.
    void OpenShutterEditor() {
        auto& p = Panel("_forceTimer", "Blinds");
        Row& r = Entry(p, EForceTimerRowStyle::StartEndDate, 14, 20, 15, 7);
        auto* sh = AsCopy(vnFactory::CreateShutter("Blinds").get(), "Blinds");
        sh->SetIcons(SheetIcon("arrow"), SheetIcon("hand"), SheetIcon("arrow"), EShutterState::right);
        sh->SetValue(3);
        r.AddComponent(sh);
        r.Update();
        p.Update();
        Frames(12);
        const engine::Vector3 cell = r.cell()->item()->bounds().center();
        Frames(1);
        Script(std::to_string(static_cast<long>(world->time().frameCount) + 1) + " click " + Px(cell) + "\n");
        Frames(4);
        ASSERT_NE(r.editCopy(), nullptr);
    }

    toolkit_test::TimeControlsHooks m_hooks;
};

} // namespace

TEST_F(ScreenshotForceTimerTest, ForcedTimersUpright) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    LayForcedTimers();
    Check("force_timer_panel_1080x1920.png");
}

TEST_F(ScreenshotForceTimerTest, ForcedTimersLandscape) {
    if (!Start(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    LayForcedTimers();
    Check("force_timer_panel_1280x720.png");
}

TEST_F(ScreenshotForceTimerTest, TimerCalendarUpright) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    LayTimerCalendar();
    Check("timer_calendar_panel_1080x1920.png");
}

TEST_F(ScreenshotForceTimerTest, TimerCalendarLandscape) {
    if (!Start(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    LayTimerCalendar();
    Check("timer_calendar_panel_1280x720.png");
}

TEST_F(ScreenshotForceTimerTest, ShutterEditorOnItsVeilUpright) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    OpenShutterEditor();
    Check("force_timer_shutter_editor_1080x1920.png");
}

TEST_F(ScreenshotForceTimerTest, ShutterEditorOnItsVeilLandscape) {
    if (!Start(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    OpenShutterEditor();
    Check("force_timer_shutter_editor_1280x720.png");
}
