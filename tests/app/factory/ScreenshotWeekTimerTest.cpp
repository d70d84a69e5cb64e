// Headless screens of the week-timer panel made by the widget factory: two timers and
// event lines holding a switch, a slider, a shutter and a colour light, one line disabled
// and one with the mode drop-down, upright and on a landscape screen; the slider's
// editor open on its veil; the date calendar.
#include "tests/toolkit/TimeControlsTestSupport.h"
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "engine/Screen.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dEventProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/events/kplGui3dTavEventSummaryProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/timers/kplGui3dTavTimerProController.h"
#include "widgets/values/kplIGui3dTavRowRGBProController.h"
#include "widgets/values/kplIGui3dTavRowShutterProController.h"
#include "widgets/values/kplIGui3dTavRowSliderProController.h"

#include <gtest/gtest.h>

using namespace widgets_test;
using EStyle = kplGui3dItemEVisualStyle;
using Line = kplGui3dTavEventSummaryProController;

namespace {

class ScreenshotWeekTimerTest : public WidgetsScreenTest {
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
        toolkit_test::SetNow(clock, toolkit_test::Local(2024, 5, 14, 9, 41)); // a Tuesday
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
    // Prepares a row copy as the controllers do: labelled, no background, summary style.
    template <class Row>
    static Row* AsCopy(Row* row, const char* label) {
        row->baseItemRow()->set_label(label);
        row->baseItemRow()->set_withoutBackground(true);
        row->item()->set_eVisualStyle(EStyle::SummaryStyle);
        return row;
    }
    // The panel over the app area with two timers and four lines of Tuesday.
    kplGui3dTavTimerProController& Lay() {
        auto* p = dynamic_cast<kplGui3dTavTimerProController*>(vnFactory::CreateTimer("_timer_Hall").get());
        p->item()->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
        p->item()->AlignToScreen(vnScreen::AlignmentMode());
        // the owner's layer (the factory leaves the panel where it was made)
        p->item()->set_layer(kpl::Stage::Gui::System::mainLayerID());
        p->set_label("Hall light");
        p->AddTimer("Morning");
        p->AddTimer("Evening");
        p->set_currentTimer(0);
        kplIGui3dEventProController* editor = kpl::Stage::Gui::System::CreateEventRef().get();
        editor->item()->set_isActive(false);
        p->SetEventController(editor);
        p->SelectToday();
        p->RemoveAllEvents();

        Line* sw = dynamic_cast<Line*>(p->AddEvent(0x80 | 0x1F, 6, 30, 0, false));
        auto* s = AsCopy(vnFactory::CreateSwitch("Hall light").get(), "Hall light");
        s->SetIcon(Icon("switch_off", "switch_on"), Icon("switch_on", "switch_on"));
        s->SetValue(true);
        sw->AddComponent(s);

        Line* slider = dynamic_cast<Line*>(p->AddEvent(0x80 | 0x02, 7, 45, 0, false));
        auto* d = AsCopy(vnFactory::CreateSlider("Dimmer").get(), "Dimmer");
        d->set_max(100);
        d->set_suffix(" %");
        d->SetValue(60);
        slider->AddComponent(d);

        Line* shutter = dynamic_cast<Line*>(p->AddEvent(0x02 | 0x40, 8, 0, 0, true));
        auto* sh = AsCopy(vnFactory::CreateShutter("Blinds").get(), "Blinds");
        sh->SetIcons(SheetIcon("arrow"), SheetIcon("hand"), SheetIcon("arrow"), EShutterState::right);
        sh->SetValue(3);
        shutter->AddComponent(sh);

        Line* colour = dynamic_cast<Line*>(p->AddEvent(0x80 | 0x7F, 0, 0, 3, false));
        colour->set_isModeEnable(true);
        auto* rgb = AsCopy(vnFactory::CreateRGBRow("Lamp").get(), "Lamp");
        rgb->setColor(engine::Color32(255, 120, 0, 255), true);
        colour->AddComponent(rgb, {}, "Lamp");
        m_slider = slider;
        p->Update();
        Frames(12);
        return *p;
    }

    toolkit_test::TimeControlsHooks m_hooks;
    Line* m_slider = nullptr;
};

} // namespace

TEST_F(ScreenshotWeekTimerTest, PanelUpright) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Lay();
    Check("week_timer_panel_1080x1920.png");
}

TEST_F(ScreenshotWeekTimerTest, PanelLandscape) {
    if (!Start(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Lay();
    Check("week_timer_panel_1280x720.png");
}

TEST_F(ScreenshotWeekTimerTest, SliderEditorOnItsVeil) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Lay();
    const engine::Vector3 cell = m_slider->cell()->item()->bounds().center();
    Frames(1);
    Script(std::to_string(static_cast<long>(world->time().frameCount) + 1) + " click " + Px(cell) + "\n");
    Frames(4);
    ASSERT_NE(m_slider->editCopy(), nullptr);
    Check("week_timer_slider_editor_1080x1920.png");
}

TEST_F(ScreenshotWeekTimerTest, DateCalendar) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    kplGui3dTavTimerProController& p = Lay();
    p.set_selectedDateInCalendar({toolkit_test::Local(2024, 5, 20), toolkit_test::Local(2024, 5, 24)});
    p.OpenYearCalendar();
    Frames(2);
    Check("week_timer_calendar_1080x1920.png");
}
