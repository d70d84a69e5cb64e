/*
 * Opens, feeds and closes a launcher row's timing scheduler. raise_pop_up opens the panel and then
 * raises the click event; the panel's own buttons come back through handlers bound in open_panel,
 * which close it or pass on the add-row request. The garden-row methods work on whichever panel
 * m_timingScheduler holds at that moment, so nothing added to one panel carries over to the next.
 */
#include "widgets/page/kplGui3dTavIrrigationRowProController.h"

#include "engine/Transform.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "widgets/events/kplIGui3dRowGardenProController.h"

#include <string>
#include <utility>

kplGui3dTavIrrigationRowProController::kplGui3dTavIrrigationRowProController()
    : kplGui3dTavRowLauncherBase(Traits{.looksOnAwake = true,
                                        .baseRowLast = true,
                                        .componentInSummaryStyle = true,
                                        .buttonName = "_irrigationButton"}) {}

kplGui3dTavIrrigationRowProController::~kplGui3dTavIrrigationRowProController() = default;

void kplGui3dTavIrrigationRowProController::onDestroy() {
    // Closing with false keeps handlers from being called with a row that is being destroyed.
    close_panel(false);
    kplGui3dTavRowLauncherBase::onDestroy();
}

void kplGui3dTavIrrigationRowProController::SetIcon(std::optional<IconModel> icon) {
    // No icon means no change: an icon set earlier stays and cannot be removed through this call.
    if (!icon) return;
    set_launcher_icon(std::move(icon));
    if (kplIGui3dButtonProController* b = button()) {
        b->set_label("");
        if (kplIGui3dMeshText* label = b->text()) label->Update();
    }
}

// The event follows a successful open, so its handlers can fill the panel at once with
// AddNewGardenRow, which drops rows while no panel is held.
void kplGui3dTavIrrigationRowProController::raise_pop_up() {
    if (open_panel()) m_onIrrigationPopUpClick(this);
}

bool kplGui3dTavIrrigationRowProController::open_panel() {
    // The old panel goes before the new one is made, so when Open fails the row is left closed.
    close_panel(true);
    kplIGui3dTimingSchedulerProController* panel = m_timingScheduler.Open(item(), baseItemRow(), "irrigation row");
    if (!panel) return false;
    panel->set_enableDays(false);
    // Each handler checks that its panel is still the open one: a replaced panel's
    // buttons do nothing more.
    panel->onBackCallback() += [this](kplIGui3dTimingSchedulerProController* sender) {
        if (!sender || sender != m_timingScheduler.get()) return;
        close_panel(true);
    };
    panel->onOptionBarButtonClickedCallback() += [this](kplIGui3dTimingSchedulerProController* sender) {
        if (!sender || sender != m_timingScheduler.get()) return;
        m_onAddRowClickedCallback();
    };
    // Open leaves the new panel's size and position unset; only place_more sets them.
    Update();
    return true;
}

void kplGui3dTavIrrigationRowProController::close_panel(bool notify) {
    // The lambda runs only with a panel open, and before it is released, so a close handler can
    // still read the entries through GetData.
    m_timingScheduler.Close([this, notify] {
        if (notify) m_onIrrigationPopUpClose(this);
    });
}

void kplGui3dTavIrrigationRowProController::place_more() {
    kplIGui3dItem* row = item();
    if (!row) return;
    const kplGui3dTavRowProController* base = baseItemRow();
    // Smaller z is nearer: a row at world depth 5 puts its panel at 4. A missing base row is
    // treated like one that is not map style.
    m_timingScheduler.Place(base && base->isMapStyle() ? -1.0f : row->transform()->position().z - 1.0f);
}

void kplGui3dTavIrrigationRowProController::AddNewGardenRow(kplIGui3dRowGardenProController* item) {
    if (kplIGui3dTimingSchedulerProController* panel = m_timingScheduler.get(); panel && item) panel->addItem(item);
}

void kplGui3dTavIrrigationRowProController::RemoveGardenRow(kplIGui3dRowGardenProController* item) {
    if (kplIGui3dTimingSchedulerProController* panel = m_timingScheduler.get(); panel && item) panel->removeItem(item);
}

std::optional<std::vector<kplIGui3dBaseController*>> kplGui3dTavIrrigationRowProController::garderRows() const {
    return m_timingScheduler.Items();
}

// A closed panel and an open one without garden rows both give an empty list here; garderRows
// tells the two apart.
std::vector<GardenModel> kplGui3dTavIrrigationRowProController::GetData() const {
    std::vector<GardenModel> programs;
    kplIGui3dTimingSchedulerProController* panel = m_timingScheduler.get();
    if (!panel) return programs;
    // Widgets of other kinds are skipped, so an index in the result need not match the one in
    // garderRows.
    for (kplIGui3dBaseController* item : panel->GetItems())
        if (auto* garden = dynamic_cast<kplIGui3dRowGardenProController*>(item)) programs.push_back(garden->GetData());
    return programs;
}
