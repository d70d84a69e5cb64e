/*
 * Keeps hold of one timing scheduler panel from its making to its end. Open creates it and copies
 * the row's looks, Place gives it size and position and has to be called again when the screen or
 * the row's depth changes, and Close runs the caller's event before destroying the object. Place
 * and Close do nothing without a panel.
 */
#include "widgets/page/kplGui3dTavRowSchedulerPanel.h"

#include "core/Console.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace {

// Does nothing for a missing widget, or for one without an item or scene object.
void DestroyObject(kplIGui3dBaseController* widget) {
    if (widget && widget->item() && widget->item()->gameObject()) widget->item()->gameObject()->Destroy();
}

} // namespace

kplIGui3dTimingSchedulerProController* kplGui3dTavRowSchedulerPanel::Open(const kplIGui3dItem* row,
                                                                          const kplGui3dTavRowProController* base,
                                                                          const std::string& owner) {
    kplIGui3dTimingSchedulerProController* panel = nullptr;
    try {
        kplControllerRef<kplIGui3dTimingSchedulerProController> made =
            vnFactory::CreateTimingSchedulerRef("_timingScheduler");
        panel = made.get();
        // Thrown so that a panel without an item ends like a failing factory: one log line and a
        // null result.
        if (!panel || !panel->item()) throw std::runtime_error("the timing scheduler has no item");
        // Stored only after the check, so a failed Open leaves m_panel as it was.
        m_panel = std::move(made);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(owner + ": the timing scheduler cannot be opened: " + e.what());
        DestroyObject(panel);
        return nullptr;
    }
    kplIGui3dItem& p = *panel->item();
    p.set_name("_timingScheduler");
    if (row) {
        p.set_transparency(row->transparency());
        kplGui3dPanelParts::MoveToLayer(&p, row->layer());
    }
    if (base) panel->set_label(base->label());
    return panel;
}

void kplGui3dTavRowSchedulerPanel::Close(const std::function<void()>& closeEvent) {
    kplIGui3dTimingSchedulerProController* panel = m_panel.get();
    if (!panel) {
        m_panel = nullptr;
        return;
    }
    // The panel is still held during the event, so the handler can read its entries through Items.
    if (closeEvent) closeEvent();
    // the close handler may have closed it already
    if ((panel = m_panel.get()) == nullptr) return;
    // The reference is cleared before the object is destroyed, so get() already reports a closed
    // panel while the object goes.
    m_panel = nullptr;
    DestroyObject(panel);
}

void kplGui3dTavRowSchedulerPanel::Place(float z) {
    kplIGui3dTimingSchedulerProController* panel = m_panel.get();
    if (!panel || !panel->item()) return;
    kplIGui3dItem& p = *panel->item();
    p.set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    p.AlignToScreen(vnScreen::AlignmentMode());
    // Read after AlignToScreen, so that the aligned x and y are kept and only the depth is
    // replaced.
    const engine::Vector3 at = p.transform()->position();
    p.transform()->set_position({at.x, at.y, z});
}

std::optional<std::vector<kplIGui3dBaseController*>> kplGui3dTavRowSchedulerPanel::Items() const {
    kplIGui3dTimingSchedulerProController* panel = m_panel.get();
    // No value means closed; an open panel without entries gives an empty list instead.
    if (!panel) return std::nullopt;
    return panel->GetItems();
}
