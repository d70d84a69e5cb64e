// The creators of the countdown panel, the date-time picker, the date picker panel and
// the week scheduler panel: each over the app area, app-aligned, on the main layer.
#include "app/factory/vnFactoryCreators.h"

#include "app/factory/vnFactoryFrame.h"
#include "engine/SceneObject.h"
#include "services/vnFactory.h"
#include "widgets/entry/kplGui3dTavSchedulerPro.h"
#include "widgets/events/kplGui3dTavDatePickerPro.h"
#include "widgets/events/kplGui3dTavDateTimePickerPro.h"
#include "widgets/timers/kplGui3dTavCountdownPro.h"

namespace {

using F = vnFactoryFrame;

// Evaluated at each creation, so a panel takes the alignment that vnScreen reports at that moment.
int AppAligned() { return static_cast<int>(F::AppAlignment()); }

} // namespace

kplControllerRef<kplIGui3dTavCountdownProController> vnFactoryCreators::CreateCountdown() {
    auto w = F::New<kplGui3dTavCountdownPro>("CreateCountdown");
    F::Finish(*w.get(), F::AppArea(), AppAligned(), false, "");
    return w;
}

// The picker can fail in its own construction even though New has found a controller and an item,
// so there is a second check between New and Finish. A picker that fails it is destroyed before it
// is sized, refreshed or named.
kplControllerRef<kplIGui3dTavDateTimePickerProController>
vnFactoryCreators::CreateDateTimePicker(const std::string& name) {
    auto w = F::New<kplGui3dTavDateTimePickerPro>("CreateDateTimePicker");
    // a picker whose tabs or time picker could not be made is not given out
    auto* picker = dynamic_cast<kplGui3dTavDateTimePickerProController*>(w.get());
    // buildError exists on the concrete controller, not on the interface New hands back, hence the
    // cast. If the controller is of another class the cast gives null and the check is skipped.
    if (picker && !picker->buildError().empty()) {
        // Copied before the object is destroyed, because the controller that supplies the text
        // belongs to a component of that object.
        const std::string error = picker->buildError();
        // Fail throws, so the clean-up has to happen first.
        if (engine::SceneObject* obj = picker->item()->gameObject()) obj->Destroy();
        F::Fail("CreateDateTimePicker: " + error);
    }
    F::Finish(*w.get(), F::AppArea(), AppAligned(), false, name);
    return w;
}

kplControllerRef<kplIGui3dTavDatePickerProController> vnFactoryCreators::CreateDatePicker(const std::string& name) {
    auto w = F::New<kplGui3dTavDatePickerPro>("CreateDatePicker");
    F::Finish(*w.get(), F::AppArea(), AppAligned(), false, name);
    return w;
}

kplControllerRef<kplIGui3dTavSchedulerProController> vnFactoryCreators::CreateScheduler() {
    auto w = F::New<kplGui3dTavSchedulerPro>("CreateScheduler");
    F::Finish(*w.get(), F::AppArea(), AppAligned(), false, "");
    return w;
}

void vnFactoryCreators::InstallTimers() {
    vnFactory::InstallCreateCountdown(&CreateCountdown);
    vnFactory::InstallCreateDateTimePicker(&CreateDateTimePicker);
    vnFactory::InstallCreateDatePicker(&CreateDatePicker);
    vnFactory::InstallCreateScheduler(&CreateScheduler);
}

// Each slot filled by InstallTimers is emptied here; the two lists have to change together.
void vnFactoryCreators::UninstallTimers() {
    vnFactory::InstallCreateCountdown({});
    vnFactory::InstallCreateDateTimePicker({});
    vnFactory::InstallCreateDatePicker({});
    vnFactory::InstallCreateScheduler({});
}
