// The widget factory's creators of the value rows, the numeric pad, the time picker, the
// timing scheduler, the year timer calendar, the colour picker and the climate panel.
#include "app/factory/vnFactoryCreators.h"
#include "app/factory/vnFactoryFrame.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/time/kplGui3dTimePickerPro.h"
#include "toolkit/time/kplGui3dTimingSchedulerPro.h"
#include "widgets/climate/kplGui3dTavClimaPro.h"
#include "widgets/entry/kplGui3dTavNumericPadPro.h"
#include "widgets/entry/kplGui3dTavRGBPro.h"
#include "widgets/timers/kplGui3dTavYearTimerCalendarPro.h"
#include "widgets/values/kplGui3dTavChronothermostatRowPro.h"
#include "widgets/values/kplGui3dTavRowShutterPro.h"
#include "widgets/values/kplGui3dTavRowSliderPro.h"
#include "widgets/values/kplGui3dTavRowTunerPro.h"
#include "widgets/values/kplGui3dTavRowWidgetDimmerPro.h"

namespace {

using F = vnFactoryFrame;
constexpr int kCenter = static_cast<int>(kplAlignUtility::EMode::Center);

// The two-unit band: the app width by 2 world units.
engine::Vector3 Band() { return {F::AppWidth(), 2, 0}; }

// Local to this file and not a member of vnFactoryCreators, so the factory slot set in
// InstallValues is the way for other files to reach it. The band's height stays at 2 whatever the
// row height is.
kplControllerRef<kplIGui3dTimingSchedulerProController> CreateTimingScheduler(const std::string& name) {
    auto w = F::New<kplGui3dTimingSchedulerPro>("CreateTimingScheduler");
    F::Finish(*w.get(), Band(), kCenter, false, name);
    return w;
}

kplControllerRef<kplIGui3dTavYearTimerCalendarProController> CreateYearTimerCalendar(const std::string& name) {
    auto w = F::New<kplGui3dTavYearTimerCalendarPro>("CreateYearTimerCalendar");
    F::Finish(*w.get(), Band(), kCenter, false, name);
    // Shown only after Finish has sized, aligned, refreshed and named it; the timing scheduler
    // above gets no such call here.
    w.get()->item()->Show(true, true, 0, true);
    return w;
}

} // namespace

kplControllerRef<kplIGui3dTavRowTunerProController> vnFactoryCreators::CreateTuner(const std::string& name) {
    auto w = F::New<kplGui3dTavRowTunerPro>("CreateTuner");
    // Set before Finish, so that the refresh at its end already runs with the feedback bar hidden.
    w.get()->set_isFeedbackBarVisible(false);
    F::Finish(*w.get(), F::Row(), kCenter, true, name);
    return w;
}

// The ranged form of the tuner. The limits, step, digit count and unit are passed on as given,
// with no check here that minValue is below maxValue. All are set before Finish, so its single
// Update sees the complete configuration.
kplControllerRef<kplIGui3dTavRowTunerProController> vnFactoryCreators::CreateTuner(const std::string& name,
                                                                                   float minValue, float maxValue,
                                                                                   float increment, int numberOfDigit,
                                                                                   const std::string& measurementUnit) {
    auto w = F::New<kplGui3dTavRowTunerPro>("CreateTuner");
    kplIGui3dTavRowTunerProController* tuner = w.get();
    tuner->set_isFeedbackBarVisible(false);
    tuner->set_minValue(minValue);
    tuner->set_maxValue(maxValue);
    tuner->set_increment(increment);
    tuner->set_numberOfDigit(numberOfDigit);
    tuner->set_measurementUnit(measurementUnit);
    F::Finish(*tuner, F::Row(), kCenter, true, name);
    return w;
}

kplControllerRef<kplIGui3dTavRowSliderProController> vnFactoryCreators::CreateSlider(const std::string& name) {
    auto w = F::New<kplGui3dTavRowSliderPro>("CreateSlider");
    w.get()->set_isFeedbackBarVisible(false);
    F::Finish(*w.get(), F::Row(), kCenter, true, name);
    return w;
}

kplControllerRef<kplIGui3dTavRowShutterProController> vnFactoryCreators::CreateShutter(const std::string& name) {
    auto w = F::New<kplGui3dTavRowShutterPro>("CreateShutter");
    // The starting value goes in ahead of Finish for the same reason as the bar's visibility: the
    // first refresh should already use it.
    w.get()->SetValue(1);
    w.get()->set_isFeedbackBarVisible(false);
    F::Finish(*w.get(), F::Row(), kCenter, true, name);
    return w;
}

kplControllerRef<kplIGui3dTavNumericPadProController> vnFactoryCreators::CreateTavNumericPad(const std::string& name) {
    auto w = F::New<kplGui3dTavNumericPadPro>("CreateTavNumericPad");
    // Only the font size is set, with no text offset, so Finish is called with row text off.
    // FontSize throws when the pad has no text.
    F::FontSize(*w.get());
    F::Finish(*w.get(), F::AppArea(), static_cast<int>(F::AppAlignment()), false, name);
    return w;
}

kplControllerRef<kplIGui3dTimePickerProController> vnFactoryCreators::CreateTimePicker(const std::string& name) {
    auto w = F::New<kplGui3dTimePickerPro>("CreateTimePicker");
    F::Finish(*w.get(), F::AppArea(), static_cast<int>(F::AppAlignment()), false, name);
    return w;
}

kplControllerRef<kplIGui3dTavRowWidgetDimmerProController>
vnFactoryCreators::CreateRowWidgetDimmer(const std::string& name) {
    auto w = F::New<kplGui3dTavRowWidgetDimmerPro>("CreateRowWidgetDimmer");
    w.get()->set_isFeedbackBarVisible(false);
    // Same width as a Row but twice as high: W = 10 and R = 1 give 9.25 x 2. The font size still
    // follows the single row height, 0.3 here, because RowText does not look at the widget's size.
    F::Finish(*w.get(), F::DoubleRow(), kCenter, true, name);
    return w;
}

kplControllerRef<kplIGui3dTavRowChronothermostatProController>
vnFactoryCreators::CreateChronotermostatRow(const std::string& name) {
    // The empty angle brackets select the template's default arguments. Unlike the slider, shutter
    // and dimmer, this row leaves the feedback bar as the widget sets it.
    auto w = F::New<kplGui3dTavChronothermostatRowPro<>>("CreateChronotermostatRow");
    F::Finish(*w.get(), F::Row(), kCenter, true, name);
    return w;
}

// The position in the array is the preset id that CreateColor passes on, so reordering entries
// moves colours between presets. For example, the fourth entry, {255, 127, 0, 255}, becomes preset
// 3.
const std::array<engine::Color32, 12>& vnFactoryCreators::DefaultPresetColors() {
    // A function-local static is built once, on the first call, and lives until the program ends,
    // so the returned reference stays valid for callers.
    static const std::array<engine::Color32, 12> presets{{
        {0, 255, 115, 255},
        {0, 254, 252, 255},
        {248, 3, 81, 255},
        {255, 127, 0, 255},
        {255, 204, 0, 255},
        {255, 0, 68, 255},
        {127, 0, 255, 255},
        {1, 11, 255, 255},
        {0, 151, 254, 255},
        {0, 150, 255, 255},
        {0, 255, 208, 255},
        {28, 255, 0, 255},
    }};
    return presets;
}

// Finish runs with its refresh turned off because the presets and the current colour are set after
// it; the one Update at the end then shows them together.
kplControllerRef<kplIGui3dTavRGBProController> vnFactoryCreators::CreateColor(const std::string& name) {
    auto w = F::New<kplGui3dTavRGBPro>("CreateColor");
    kplIGui3dTavRGBProController* picker = w.get();
    F::FontSize(*picker);
    // The item may have no mesh, and then this step is skipped. Otherwise the mesh loses its
    // texture and gets a colour with zero alpha, so it draws no background of its own, and it
    // needs its own Update.
    if (kplIGui3dMesh* mesh = picker->item()->mesh()) {
        mesh->set_texture(nullptr);
        mesh->set_color({0, 0, 0, 0});
        mesh->Update();
    }
    F::Finish(*picker, F::AppArea(), static_cast<int>(F::AppAlignment()), false, name, false);
    const auto& presets = DefaultPresetColors();
    // Walks ids 0 to 11 and follows the array's size, so a longer or shorter preset list needs no
    // change here.
    for (int id = 0; id < static_cast<int>(presets.size()); ++id)
        picker->SetPresetColor(id, engine::Color(presets[static_cast<std::size_t>(id)]));
    // The starting colour is an opaque mid grey, set after the presets and before the refresh.
    picker->SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1));
    picker->Update();
    return w;
}

kplControllerRef<kplIGui3dTavClimaProController> vnFactoryCreators::CreateClima() {
    auto w = F::New<kplGui3dTavClimaPro>("CreateClima");
    F::Finish(*w.get(), F::AppArea(), static_cast<int>(F::AppAlignment()), false, "");
    return w;
}

void vnFactoryCreators::InstallValues() {
    // CreateTuner is overloaded, so its bare address would not say which form is meant. The lambda
    // picks the one-argument form by the call it makes, and the next one picks the ranged form.
    vnFactory::InstallCreateTuner([](const std::string& name) { return CreateTuner(name); });
    vnFactory::InstallCreateTunerRange(
        [](const std::string& name, float minValue, float maxValue, float increment, int numberOfDigit,
           const std::string& unit) { return CreateTuner(name, minValue, maxValue, increment, numberOfDigit, unit); });
    vnFactory::InstallCreateSlider(&CreateSlider);
    vnFactory::InstallCreateShutter(&CreateShutter);
    vnFactory::InstallCreateTavNumericPad(&CreateTavNumericPad);
    vnFactory::InstallCreateTimePicker(&CreateTimePicker);
    // This and the year calendar resolve to the file-local functions above. A member of the same
    // name added to vnFactoryCreators would hide them here.
    vnFactory::InstallCreateTimingScheduler(&CreateTimingScheduler);
    vnFactory::InstallCreateYearTimerCalendar(&CreateYearTimerCalendar);
    vnFactory::InstallCreateRowWidgetDimmer(&CreateRowWidgetDimmer);
    vnFactory::InstallCreateChronotermostatRow(&CreateChronotermostatRow);
    vnFactory::InstallCreateColor(&CreateColor);
    vnFactory::InstallCreateClima(&CreateClima);
}

// The two tuner forms have separate slots, and both have to be emptied.
void vnFactoryCreators::UninstallValues() {
    vnFactory::InstallCreateTuner({});
    vnFactory::InstallCreateTunerRange({});
    vnFactory::InstallCreateSlider({});
    vnFactory::InstallCreateShutter({});
    vnFactory::InstallCreateTavNumericPad({});
    vnFactory::InstallCreateTimePicker({});
    vnFactory::InstallCreateTimingScheduler({});
    vnFactory::InstallCreateYearTimerCalendar({});
    vnFactory::InstallCreateRowWidgetDimmer({});
    vnFactory::InstallCreateChronotermostatRow({});
    vnFactory::InstallCreateColor({});
    vnFactory::InstallCreateClima({});
}
