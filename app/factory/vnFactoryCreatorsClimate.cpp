// The creators of the week chronothermostat panel, its hour slider and its week-day
// selector, and of the access-control panel.
#include "app/factory/vnFactoryCreators.h"

#include "app/factory/vnFactoryFrame.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "widgets/checkin/kplGui3dTavCheckInPro.h"
#include "widgets/climate/kplGui3dTavChronothermostatPro.h"
#include "widgets/climate/kplGui3dTavChronothermostatSliderPro.h"
#include "widgets/climate/kplGui3dTavDaysPro.h"

namespace {

using F = vnFactoryFrame;

constexpr int kCenter = static_cast<int>(kplAlignUtility::EMode::Center);

} // namespace

kplControllerRef<kplIGui3dTavChronothermostatProController>
vnFactoryCreators::CreateChronothermostat(const std::string& name) {
    auto w = F::New<kplGui3dTavChronothermostatPro>("CreateChronothermostat");
    // The size is spelled out instead of using F::AppArea() so that its third component can be
    // -0.001. The closing false is passed explicitly here and in CreateCheckIn, while the other
    // two creators here leave that argument at its default.
    F::Finish(*w.get(), {F::AppWidth(), F::AppHeight(), -0.001f}, static_cast<int>(F::AppAlignment()), false, name,
              false);
    return w;
}

kplControllerRef<kplIGui3dTavChronothermostatSliderProController> vnFactoryCreators::CreateChronothermostatSlider() {
    auto w = F::New<kplGui3dTavChronothermostatSliderPro>("CreateChronothermostatSlider");
    // The slider is as wide as the app and two thirds of a row high: a row height of 0.3 gives
    // 0.2. It passes F::kUnaligned where the other creators give a screen alignment.
    F::Finish(*w.get(), {F::AppWidth(), F::RowHeight() / 1.5f, 0}, F::kUnaligned, false, "");
    return w;
}

kplControllerRef<kplIGui3dTavDaysProController> vnFactoryCreators::CreateDay() {
    auto w = F::New<kplGui3dTavDaysPro>("CreateDay");
    // Blanks the label before the selector is finished. The text may be absent, in which case the
    // selector is still finished in the same way.
    if (kplIGui3dMeshText* text = w.get()->text()) text->set_text("");
    // Sized to a single row and centred, unlike the panels, which cover the app area and follow
    // the app alignment.
    F::Finish(*w.get(), F::Row(), kCenter, false, "tavDay");
    return w;
}

kplControllerRef<kplIGui3dTavCheckInProController> vnFactoryCreators::CreateCheckIn() {
    auto w = F::New<kplGui3dTavCheckInPro>("CreateCheckIn");
    F::Finish(*w.get(), F::AppArea(), static_cast<int>(F::AppAlignment()), false, "", false);
    return w;
}

// Registers all four creators of this group, the access-control panel included, so that panel
// comes and goes together with the climate widgets.
void vnFactoryCreators::InstallClimate() {
    vnFactory::InstallCreateChronothermostat(&CreateChronothermostat);
    vnFactory::InstallCreateChronothermostatSlider(&CreateChronothermostatSlider);
    vnFactory::InstallCreateDay(&CreateDay);
    vnFactory::InstallCreateCheckIn(&CreateCheckIn);
}

// Mirrors InstallClimate slot by slot, and the two lists have to be changed together.
void vnFactoryCreators::UninstallClimate() {
    vnFactory::InstallCreateChronothermostat({});
    vnFactory::InstallCreateChronothermostatSlider({});
    vnFactory::InstallCreateDay({});
    vnFactory::InstallCreateCheckIn({});
}
