// The widget factory's creators of the value rows, the numeric pad and the time picker.
#include "app/factory/vnFactoryCreators.h"
#include "app/factory/vnFactoryFrame.h"
#include "services/vnFactory.h"
#include "toolkit/time/kplGui3dTimePickerPro.h"
#include "widgets/entry/kplGui3dTavNumericPadPro.h"
#include "widgets/values/kplGui3dTavRowShutterPro.h"
#include "widgets/values/kplGui3dTavRowSliderPro.h"
#include "widgets/values/kplGui3dTavRowTunerPro.h"

namespace {

using F = vnFactoryFrame;
constexpr int kCenter = static_cast<int>(kplAlignUtility::EMode::Center);

} // namespace

kplControllerRef<kplIGui3dTavRowTunerProController> vnFactoryCreators::CreateTuner(const std::string& name) {
    auto w = F::New<kplGui3dTavRowTunerPro>("CreateTuner");
    w.get()->set_isFeedbackBarVisible(false);
    F::Finish(*w.get(), F::Row(), kCenter, true, name);
    return w;
}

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
    w.get()->SetValue(1);
    w.get()->set_isFeedbackBarVisible(false);
    F::Finish(*w.get(), F::Row(), kCenter, true, name);
    return w;
}

kplControllerRef<kplIGui3dTavNumericPadProController> vnFactoryCreators::CreateTavNumericPad(const std::string& name) {
    auto w = F::New<kplGui3dTavNumericPadPro>("CreateTavNumericPad");
    F::FontSize(*w.get());
    F::Finish(*w.get(), F::AppArea(), static_cast<int>(F::AppAlignment()), false, name);
    return w;
}

kplControllerRef<kplIGui3dTimePickerProController> vnFactoryCreators::CreateTimePicker(const std::string& name) {
    auto w = F::New<kplGui3dTimePickerPro>("CreateTimePicker");
    F::Finish(*w.get(), F::AppArea(), static_cast<int>(F::AppAlignment()), false, name);
    return w;
}

void vnFactoryCreators::InstallValues() {
    vnFactory::InstallCreateTuner([](const std::string& name) { return CreateTuner(name); });
    vnFactory::InstallCreateTunerRange(
        [](const std::string& name, float minValue, float maxValue, float increment, int numberOfDigit,
           const std::string& unit) { return CreateTuner(name, minValue, maxValue, increment, numberOfDigit, unit); });
    vnFactory::InstallCreateSlider(&CreateSlider);
    vnFactory::InstallCreateShutter(&CreateShutter);
    vnFactory::InstallCreateTavNumericPad(&CreateTavNumericPad);
    vnFactory::InstallCreateTimePicker(&CreateTimePicker);
}

void vnFactoryCreators::UninstallValues() {
    vnFactory::InstallCreateTuner({});
    vnFactory::InstallCreateTunerRange({});
    vnFactory::InstallCreateSlider({});
    vnFactory::InstallCreateShutter({});
    vnFactory::InstallCreateTavNumericPad({});
    vnFactory::InstallCreateTimePicker({});
}
