#include "widgets/page/kplGui3dTavFavoritesRowProController.h"

#include "core/Console.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

void DestroyObject(kplIGui3dBaseController* widget) {
    if (widget && widget->item() && widget->item()->gameObject()) widget->item()->gameObject()->Destroy();
}

} // namespace

kplGui3dTavFavoritesRowProController::kplGui3dTavFavoritesRowProController()
    : kplGui3dTavRowLauncherBase(Traits{.looksOnAwake = true,
                                        .baseRowLast = true,
                                        .componentInSummaryStyle = true,
                                        .buttonName = "_favoritesButton"}) {}

kplGui3dTavFavoritesRowProController::~kplGui3dTavFavoritesRowProController() = default;

void kplGui3dTavFavoritesRowProController::onDestroy() {
    close_panel(false);
    kplGui3dTavRowLauncherBase::onDestroy();
}

void kplGui3dTavFavoritesRowProController::SetIcon(std::optional<IconModel> icon) {
    if (!icon) return;
    set_launcher_icon(std::move(icon));
    if (kplIGui3dButtonProController* b = button()) {
        b->set_label("");
        if (kplIGui3dMeshText* label = b->text()) label->Update();
    }
}

void kplGui3dTavFavoritesRowProController::raise_pop_up() {
    if (launcher_disable()) return;
    if (vnUtility::editMode() == EEditMode::Favorites) {
        m_onEndRecordingModeClick(this);
        return;
    }
    if (OpenTimingScheduler()) m_onFavoritesPopUpClick(this);
}

bool kplGui3dTavFavoritesRowProController::OpenTimingScheduler() {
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
        kpl::Console::WriteLine(std::string("favourites row: the timing scheduler cannot be opened: ") + e.what());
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
    panel->setOptionIcon(IconModel::Rec());
    panel->set_enableDays(false);
    // Each handler checks that its panel is still the open one: a replaced panel's
    // buttons do nothing more.
    panel->onOptionBarButtonClickedCallback() += [this](kplIGui3dTimingSchedulerProController* sender) {
        if (!sender || sender != m_timingScheduler.get()) return;
        m_onStartRecordingModeClick(this);
        close_panel(true);
    };
    panel->onBackCallback() += [this](kplIGui3dTimingSchedulerProController* sender) {
        if (!sender || sender != m_timingScheduler.get()) return;
        close_panel(true);
    };
    Update();
    return true;
}

void kplGui3dTavFavoritesRowProController::close_panel(bool notify) {
    kplIGui3dTimingSchedulerProController* panel = m_timingScheduler.get();
    if (!panel) {
        m_timingScheduler = nullptr;
        return;
    }
    if (notify) m_onFavoritesPopUpClose(this);
    // the close handler may have closed it already
    if ((panel = m_timingScheduler.get()) == nullptr) return;
    m_timingScheduler = nullptr;
    DestroyObject(panel);
}

void kplGui3dTavFavoritesRowProController::place_more() {
    kplIGui3dTimingSchedulerProController* panel = m_timingScheduler.get();
    kplIGui3dItem* row = item();
    if (!panel || !panel->item() || !row) return;
    kplIGui3dItem& p = *panel->item();
    p.set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    p.AlignToScreen(vnScreen::AlignmentMode());
    const engine::Vector3 at = p.transform()->position();
    p.transform()->set_position({at.x, at.y, row->transform()->position().z - 1.0f});
}

void kplGui3dTavFavoritesRowProController::addItemToList(kplIGui3dBaseController* item) {
    if (kplIGui3dTimingSchedulerProController* panel = m_timingScheduler.get(); panel && item) panel->addItem(item);
}

void kplGui3dTavFavoritesRowProController::removeItemToList(kplIGui3dBaseController* item) {
    kplIGui3dTimingSchedulerProController* panel = m_timingScheduler.get();
    if (!panel || !item) return;
    // the list destroys what it removes; a widget it does not hold is left alone
    const std::vector<kplIGui3dBaseController*> items = panel->GetItems();
    if (std::find(items.begin(), items.end(), item) == items.end()) return;
    panel->removeItem(item);
}

std::optional<std::vector<kplIGui3dBaseController*>> kplGui3dTavFavoritesRowProController::children() const {
    kplIGui3dTimingSchedulerProController* panel = m_timingScheduler.get();
    if (!panel) return std::nullopt;
    return panel->GetItems();
}
