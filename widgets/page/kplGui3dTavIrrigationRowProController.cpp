#include "widgets/page/kplGui3dTavIrrigationRowProController.h"

#include "core/Console.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/events/kplIGui3dRowGardenProController.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

void DestroyObject(kplIGui3dBaseController* widget) {
    if (widget && widget->item() && widget->item()->gameObject()) widget->item()->gameObject()->Destroy();
}

} // namespace

kplGui3dTavIrrigationRowProController::kplGui3dTavIrrigationRowProController()
    : kplGui3dTavRowLauncherBase(Traits{.looksOnAwake = true,
                                        .baseRowLast = true,
                                        .componentInSummaryStyle = true,
                                        .buttonName = "_irrigationButton"}) {}

kplGui3dTavIrrigationRowProController::~kplGui3dTavIrrigationRowProController() = default;

void kplGui3dTavIrrigationRowProController::onDestroy() {
    close_panel(false);
    kplGui3dTavRowLauncherBase::onDestroy();
}

void kplGui3dTavIrrigationRowProController::SetIcon(std::optional<IconModel> icon) {
    if (!icon) return;
    set_launcher_icon(std::move(icon));
    if (kplIGui3dButtonProController* b = button()) {
        b->set_label("");
        if (kplIGui3dMeshText* label = b->text()) label->Update();
    }
}

void kplGui3dTavIrrigationRowProController::raise_pop_up() {
    if (open_panel()) m_onIrrigationPopUpClick(this);
}

bool kplGui3dTavIrrigationRowProController::open_panel() {
    close_panel(true);
    kplIGui3dItem* row = item();
    kplIGui3dTimingSchedulerProController* panel = nullptr;
    try {
        kplControllerRef<kplIGui3dTimingSchedulerProController> made =
            vnFactory::CreateTimingSchedulerRef("_timingScheduler");
        panel = made.get();
        if (!panel || !panel->item()) throw std::runtime_error("the timing scheduler has no item");
        m_timingScheduler = std::move(made);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("irrigation row: the timing scheduler cannot be opened: ") + e.what());
        DestroyObject(panel);
        return false;
    }
    kplIGui3dItem& p = *panel->item();
    p.set_name("_timingScheduler");
    if (row) {
        p.set_transparency(row->transparency());
        kplGui3dPanelParts::MoveToLayer(&p, row->layer());
    }
    if (kplGui3dTavRowProController* base = baseItemRow()) panel->set_label(base->label());
    panel->set_enableDays(false);
    panel->onBackCallback() += [this](kplIGui3dTimingSchedulerProController*) { close_panel(true); };
    panel->onOptionBarButtonClickedCallback() +=
        [this](kplIGui3dTimingSchedulerProController*) { m_onAddRowClickedCallback(); };
    Update();
    return true;
}

void kplGui3dTavIrrigationRowProController::close_panel(bool notify) {
    kplIGui3dTimingSchedulerProController* panel = m_timingScheduler.get();
    if (!panel) {
        m_timingScheduler = nullptr;
        return;
    }
    if (notify) m_onIrrigationPopUpClose(this);
    // the close handler may have closed it already
    if ((panel = m_timingScheduler.get()) == nullptr) return;
    m_timingScheduler = nullptr;
    DestroyObject(panel);
}

void kplGui3dTavIrrigationRowProController::place_more() {
    kplIGui3dTimingSchedulerProController* panel = m_timingScheduler.get();
    kplIGui3dItem* row = item();
    if (!panel || !panel->item() || !row) return;
    kplIGui3dItem& p = *panel->item();
    p.set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    p.AlignToScreen(vnScreen::AlignmentMode());
    const kplGui3dTavRowProController* base = baseItemRow();
    const engine::Vector3 at = p.transform()->position();
    const float z = base && base->isMapStyle() ? -1.0f : row->transform()->position().z - 1.0f;
    p.transform()->set_position({at.x, at.y, z});
}

void kplGui3dTavIrrigationRowProController::AddNewGardenRow(kplIGui3dRowGardenProController* item) {
    if (kplIGui3dTimingSchedulerProController* panel = m_timingScheduler.get(); panel && item) panel->addItem(item);
}

void kplGui3dTavIrrigationRowProController::RemoveGardenRow(kplIGui3dRowGardenProController* item) {
    if (kplIGui3dTimingSchedulerProController* panel = m_timingScheduler.get(); panel && item) panel->removeItem(item);
}

std::optional<std::vector<kplIGui3dBaseController*>> kplGui3dTavIrrigationRowProController::garderRows() const {
    kplIGui3dTimingSchedulerProController* panel = m_timingScheduler.get();
    if (!panel) return std::nullopt;
    return panel->GetItems();
}

std::vector<GardenModel> kplGui3dTavIrrigationRowProController::GetData() const {
    std::vector<GardenModel> programs;
    kplIGui3dTimingSchedulerProController* panel = m_timingScheduler.get();
    if (!panel) return programs;
    for (kplIGui3dBaseController* item : panel->GetItems())
        if (auto* garden = dynamic_cast<kplIGui3dRowGardenProController*>(item)) programs.push_back(garden->GetData());
    return programs;
}
