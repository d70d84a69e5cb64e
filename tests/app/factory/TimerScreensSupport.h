#pragma once
// Helpers for the headless screens of the timer panels and rows (forced timers, week
// timers, schedules): the widget factory's creators on the widgets' GUI system at a screen
// size, "now" on the world's fake clock (Tuesday 14 May 2024, 09:41), the app area of the
// main camera's view, icon records from the skin's atlases, and the device-row copies
// those panels embed, made as the app makes them: the actuator and set-point controllers'
// CloneComponent of a row that shows the device.
#include "tests/toolkit/TimeControlsTestSupport.h"
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "controllers/actuators/shutterMVController.h"
#include "controllers/actuators/sliderMVController.h"
#include "controllers/actuators/switchMVController.h"
#include "controllers/setpoints/tunerMVController.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/values/kplIGui3dTavRowRGBProController.h"
#include "widgets/values/kplIGui3dTavRowShutterProController.h"
#include "widgets/values/kplIGui3dTavRowSliderProController.h"
#include "widgets/values/kplIGui3dTavRowTunerProController.h"

#include <string>

namespace timer_screens {

class TimerScreensTest : public widgets_test::WidgetsScreenTest {
private:
    template <class R>
    static R* Labelled(R* row, const char* label) {
        row->baseItemRow()->set_label(label);
        return row;
    }
    template <class Controller, class R>
    static R* Cloned(const Controller& controller, R* row) {
        R* copy = controller.CloneComponent();
        if (engine::SceneObject* obj = row->item()->gameObject()) obj->Destroy();
        return copy;
    }

protected:
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        WidgetsScreenTest::TearDown();
        m_hooks.Uninstall();
    }
    // The headless screen of `width` x `height` with the factory and the app area of the
    // view; false (the reason in m_skipReason) without an OpenGL ES 3 context.
    bool Start(int width, int height) {
        std::string error;
        if (!m_device.Start(width, height, &error)) {
            m_skipReason = error;
            return false;
        }
        engine::Screen::SetSize(width, height);
        toolkit_test::SetNow(clock, toolkit_test::Local(2024, 5, 14, 9, 41)); // a Tuesday
        m_hooks.Install(clock);
        kplGui3dMeshText::set_locale(toolkit_test::kScreensLocale);
        StartPanels(true, 0);
        vnFactoryCreators::Install();
        const engine::Vector2 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        return true;
    }
    // A record of two cells of the skin's icon atlas, the selected one in the Tav
    // selection colour.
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
    // A record of one cell of the skin's Tav icon sheet, selected in the Tav selection
    // colour.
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

    // The copies of a device's row: the device's row labelled `label` as a page shows it,
    // handed to its controller, whose CloneComponent makes the copy; the device's row then
    // goes.
    static kplIGui3dTavRowSwitchProController* SwitchCopy(const char* label, bool on) {
        kplIGui3dTavRowSwitchProController* row = Labelled(vnFactory::CreateSwitch(label).get(), label);
        row->SetIcon(Icon("switch_off", "switch_on"), Icon("switch_on", "switch_on"));
        row->SetValue(on);
        return Cloned(switchMVController(nullptr, nullptr, row, nullptr), row);
    }
    static kplIGui3dTavRowSliderProController* SliderCopy(const char* label, float max, const char* suffix,
                                                          float value) {
        kplIGui3dTavRowSliderProController* row = Labelled(vnFactory::CreateSlider(label).get(), label);
        row->set_max(max);
        row->set_suffix(suffix);
        row->SetValue(value);
        return Cloned(sliderMVController(nullptr, nullptr, row, nullptr, nullptr), row);
    }
    static kplIGui3dTavRowShutterProController* ShutterCopy(const char* label, EShutterState state) {
        kplIGui3dTavRowShutterProController* row = Labelled(vnFactory::CreateShutter(label).get(), label);
        row->SetIcons(SheetIcon("arrow"), SheetIcon("hand"), SheetIcon("arrow"), state);
        row->SetValue(static_cast<int>(state));
        return Cloned(shutterMVController(nullptr, nullptr, row, nullptr), row);
    }
    static kplIGui3dTavRowTunerProController* TunerCopy(const char* label, float min, float max, float step, int digits,
                                                        const char* unit, double value) {
        kplIGui3dTavRowTunerProController* row =
            Labelled(vnFactory::CreateTuner(label, min, max, step, digits, unit).get(), label);
        row->SetValue(value);
        return Cloned(tunerMVController(nullptr, nullptr, row, nullptr), row);
    }
    // The colour light's copy has no controller of its own: the timer editor's copies
    // are labelled summary rows without background.
    static kplIGui3dTavRowRGBProController* ColourCopy(const char* label, const engine::Color32& color) {
        kplIGui3dTavRowRGBProController* row = Labelled(vnFactory::CreateRGBRow(label).get(), label);
        row->baseItemRow()->set_withoutBackground(true);
        row->item()->set_eVisualStyle(kplGui3dItemEVisualStyle::SummaryStyle);
        row->setColor(color, true);
        return row;
    }

    toolkit_test::TimeControlsHooks m_hooks;
};

} // namespace timer_screens
