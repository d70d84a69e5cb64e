/*
 * Registers creators for the time controls in two registries, the toolkit factory and the classic
 * GUI system: InstallCreators passes each shell type with its two slot names to Install, and a
 * control is built only when a registry runs its creator on an object.
 */
#include "toolkit/time/kplGui3dTimeControls.h"

#include "engine/SceneObject.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/Factory.h"
#include "toolkit/time/kplGui3dDaysPro.h"
#include "toolkit/time/kplGui3dEventPro.h"
#include "toolkit/time/kplGui3dEventSummaryPro.h"
#include "toolkit/time/kplGui3dTimerPro.h"
#include "toolkit/time/kplGui3dYearCalendarPro.h"
#include "toolkit/time/kplGui3dYearTimerCalendarPro.h"

namespace {

// Adds the control's shell to the prepared object; the shell builds the control there.
template <class Shell, class Widget>
Widget AddShell(engine::SceneObject& obj) {
    auto* shell = obj.AddComponent<Shell>();
    return {shell, shell->kplController()};
}

template <class Shell>
void Install(const char* creator, const char* classicCreator) {
    // Each registry has its own Widget result type, so AddShell is instantiated once for each;
    // both instances add the same Shell, and a control behaves alike whichever slot made it.
    kpl::Stage::Factory::InstallCreator(creator, AddShell<Shell, kpl::Stage::Factory::Widget>);
    kplGui3dSystem::InstallCreator(classicCreator, AddShell<Shell, kplGui3dSystem::Widget>);
}

} // namespace

void kplGui3dTimeControls::InstallCreators() {
    Install<kplGui3dDaysPro>("CreateDays", "Create3dDaysPro");
    Install<kplGui3dEventPro>("CreateEvent", "Create3dEventPro");
    Install<kplGui3dYearCalendarPro>("CreateYearCalendar", "Create3dYearCalendarPro");
    Install<kplGui3dEventSummaryPro>("CreateEventSummary", "Create3dEventSummaryPro");
    Install<kplGui3dTimerPro>("CreateTimer", "Create3dTimerPro");
    Install<kplGui3dYearTimerCalendarPro>("CreateYearTimerCalendar", "Create3dYearTimerCalendarPro");
}
