// The creators of the feature rows: the seat and power-meter rows of widgets/entry and
// the event-log, irrigation zone, favourite entry and recorded-item rows of widgets/events.
#include "app/factory/vnFactoryCreators.h"

#include "app/factory/vnFactoryFrame.h"
#include "engine/SceneObject.h"
#include "services/vnFactory.h"
#include "widgets/entry/kplGui3dTavPowerMeterPro.h"
#include "widgets/entry/kplGui3dTavSeatPro.h"
#include "widgets/events/kplGui3dFavoriteEventSummaryPro.h"
#include "widgets/events/kplGui3dRemoteScenarioEventSummaryPro.h"
#include "widgets/events/kplGui3dRowEventListPro.h"
#include "widgets/events/kplGui3dRowGardenPro.h"

namespace {

using F = vnFactoryFrame;

// Cast to int because that is the form in which Finish takes the alignment; all six creators below
// use it.
constexpr int kCenter = static_cast<int>(kplAlignUtility::EMode::Center);

} // namespace

// The seat row is one row high, while the power meter below uses the double row; both are centred
// and named by the caller.
kplControllerRef<kplIGui3dTavSeatProController> vnFactoryCreators::CreateSeat(const std::string& name) {
    auto w = F::New<kplGui3dTavSeatPro>("CreateSeat");
    F::Finish(*w.get(), F::Row(), kCenter, true, name);
    return w;
}

kplControllerRef<kplIGui3dTavPowerMeterProController> vnFactoryCreators::CreatePowerMeter(const std::string& name) {
    auto w = F::New<kplGui3dTavPowerMeterPro>("CreatePowerMeter");
    F::Finish(*w.get(), F::DoubleRow(), kCenter, true, name);
    return w;
}

// Makes the row, checks whether its own build succeeded, and only then gives it a size and a name.
// A row that reports a build error is destroyed and the creator fails.
kplControllerRef<kplIGui3dRowEventListProController> vnFactoryCreators::CreateRowEventList(const std::string& name) {
    auto w = F::New<kplGui3dRowEventListPro>("CreateRowEventList");
    // a row whose icon could not be made is not given out
    auto* row = dynamic_cast<kplGui3dRowEventListProController*>(w.get());
    // The error text belongs to the concrete controller and not to the interface, hence the cast.
    // If the cast gives null, the check is skipped and the row is handed out.
    if (row && !row->buildError().empty()) {
        // Copied before the object is destroyed, because the row that holds the text goes with it
        // and the message is still needed for Fail.
        const std::string error = row->buildError();
        if (engine::SceneObject* obj = row->item()->gameObject()) obj->Destroy();
        F::Fail("CreateRowEventList: " + error);
    }
    F::Finish(*w.get(), F::FullWidthRow(), kCenter, false, name);
    return w;
}

// Needs no build check, unlike the event-list row, and goes straight to Finish.
kplControllerRef<kplIGui3dRowGardenProController> vnFactoryCreators::CreateRowGarden(const std::string& name) {
    auto w = F::New<kplGui3dRowGardenPro>("CreateRowGarden");
    F::Finish(*w.get(), F::FullWidthRow(), kCenter, false, name);
    return w;
}

kplControllerRef<kplIGui3dFavoriteEventSummaryProController>
vnFactoryCreators::CreateFavoriteEventSummary(const std::string& name) {
    auto w = F::New<kplGui3dFavoriteEventSummaryPro>("CreateFavoriteEventSummary");
    F::Finish(*w.get(), F::FullWidthRow(), kCenter, false, name);
    return w;
}

// Follows the same path as CreateRowEventList: build, look for an error, destroy and fail, or else
// finish.
kplControllerRef<kplIGui3dRemoteScenarioEventSummaryProController>
vnFactoryCreators::CreateRemoteScenarioEventSummary(const std::string& name) {
    auto w = F::New<kplGui3dRemoteScenarioEventSummaryPro>("CreateRemoteScenarioEventSummary");
    // a row whose option icon could not be made is not given out
    auto* row = dynamic_cast<kplGui3dRemoteScenarioEventSummaryProController*>(w.get());
    if (row && !row->buildError().empty()) {
        const std::string error = row->buildError();
        // The item is tested as well as its object, so a row that failed before it had an item
        // still ends in the Fail below with its own message.
        if (engine::SceneObject* obj = row->item() ? row->item()->gameObject() : nullptr) obj->Destroy();
        F::Fail("CreateRemoteScenarioEventSummary: " + error);
    }
    // Reached only by a row without a reported error, so Finish never works on a row that has just
    // been destroyed.
    F::Finish(*w.get(), F::FullWidthRow(), kCenter, false, name);
    return w;
}

// Fills the slots of all six rows, from both widget folders; UninstallFeatureRows empties the same
// six.
void vnFactoryCreators::InstallFeatureRows() {
    vnFactory::InstallCreateSeat(&CreateSeat);
    vnFactory::InstallCreatePowerMeter(&CreatePowerMeter);
    vnFactory::InstallCreateRowEventList(&CreateRowEventList);
    vnFactory::InstallCreateRowGarden(&CreateRowGarden);
    vnFactory::InstallCreateFavoriteEventSummary(&CreateFavoriteEventSummary);
    vnFactory::InstallCreateRemoteScenarioEventSummary(&CreateRemoteScenarioEventSummary);
}

// Afterwards no slot refers to the creators above, but rows already made are not touched.
void vnFactoryCreators::UninstallFeatureRows() {
    vnFactory::InstallCreateSeat({});
    vnFactory::InstallCreatePowerMeter({});
    vnFactory::InstallCreateRowEventList({});
    vnFactory::InstallCreateRowGarden({});
    vnFactory::InstallCreateFavoriteEventSummary({});
    vnFactory::InstallCreateRemoteScenarioEventSummary({});
}
