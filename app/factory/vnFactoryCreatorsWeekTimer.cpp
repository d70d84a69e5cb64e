// The creators of the week-timer panel and of its event lines, and of the forced-timer
// panel and its rows.
#include "app/factory/vnFactoryCreators.h"

#include "app/factory/vnFactoryFrame.h"
#include "widgets/events/kplGui3dTavEventSummaryPro.h"
#include "widgets/events/kplGui3dTavForceTimerPro.h"
#include "widgets/timers/kplGui3dTavRowForceTimerPro.h"
#include "widgets/timers/kplGui3dTavTimerPro.h"

namespace {

using F = vnFactoryFrame;

} // namespace

// Carries out its own sequence instead of calling Finish, because the day and the timer must be in
// place before the size is set. It also differs in naming the item before the refresh and in
// showing it at the end.
kplControllerRef<kplIGui3dTavTimerProController> vnFactoryCreators::CreateTimer(const std::string& name) {
    auto w = F::New<kplGui3dTavTimerPro>("CreateTimer");
    kplIGui3dTavTimerProController& panel = *w.get();
    // the day and the timer first: the size change lays the panel out with them
    panel.set_currentDay(0);
    panel.set_currentTimer(0);
    // Not checked for null, since New has already thrown if the controller had no item.
    kplIGui3dItem* item = panel.item();
    // The layer is not set in this method; New passes the main layer when it creates the object.
    // The height is a fixed 2, independent of the row height.
    item->set_size({F::AppWidth(), 2, 0});
    item->AlignToScreen(kplAlignUtility::EMode::Center);
    item->set_name(name);
    panel.Update();
    // Comes last, so that the panel is shown only after it has been laid out and refreshed.
    item->Show(true, true, 0, true);
    return w;
}

kplControllerRef<kplIGui3dTavEventSummaryProController> vnFactoryCreators::CreateEventSummary(const std::string& name) {
    auto w = F::New<kplGui3dTavEventSummaryPro>("CreateEventSummary");
    F::Finish(*w.get(), F::FullWidthRow(), F::kUnaligned, false, name);
    return w;
}

// Has the same box and centring as CreateTimer, W x 2, but needs nothing set before the size, so
// the common sequence is enough. It is not shown here.
kplControllerRef<kplIGui3dTavForceTimerProController> vnFactoryCreators::CreateForceTimer(const std::string& name) {
    auto w = F::New<kplGui3dTavForceTimerPro>("CreateForceTimer");
    F::Finish(*w.get(), {F::AppWidth(), 2, 0}, static_cast<int>(kplAlignUtility::EMode::Center), false, name);
    return w;
}

// An unaligned full-width line, like the event summary: 10 x 1 for W = 10 and R = 1.
kplControllerRef<kplIGui3dTavRowForceTimerProController>
vnFactoryCreators::CreateRowForceTimer(const std::string& name) {
    auto w = F::New<kplGui3dTavRowForceTimerPro>("CreateRowForceTimer");
    F::Finish(*w.get(), F::FullWidthRow(), F::kUnaligned, false, name);
    return w;
}

void vnFactoryCreators::InstallWeekTimer() {
    vnFactory::InstallCreateTimer(&CreateTimer);
    vnFactory::InstallCreateEventSummary(&CreateEventSummary);
    vnFactory::InstallCreateForceTimer(&CreateForceTimer);
    vnFactory::InstallCreateRowForceTimer(&CreateRowForceTimer);
}

// Has to stay in step with InstallWeekTimer, slot for slot.
void vnFactoryCreators::UninstallWeekTimer() {
    vnFactory::InstallCreateTimer({});
    vnFactory::InstallCreateEventSummary({});
    vnFactory::InstallCreateForceTimer({});
    vnFactory::InstallCreateRowForceTimer({});
}
