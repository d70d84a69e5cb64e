/*
 * Runs the favourites row: a tap either ends recording mode or opens a timing scheduler panel,
 * whose buttons start recording or go back. raise_pop_up picks the case, OpenTimingScheduler
 * builds and wires the panel, and close_panel takes it down with or without the close event. The
 * list methods work on the panel that is open at the time.
 */
#include "widgets/page/kplGui3dTavFavoritesRowProController.h"

#include "engine/Transform.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"

#include <algorithm>
#include <string>
#include <utility>

kplGui3dTavFavoritesRowProController::kplGui3dTavFavoritesRowProController()
    : kplGui3dTavRowLauncherBase(Traits{.looksOnAwake = true,
                                        .baseRowLast = true,
                                        .componentInSummaryStyle = true,
                                        .buttonName = "_favoritesButton"}) {}

kplGui3dTavFavoritesRowProController::~kplGui3dTavFavoritesRowProController() = default;

// The panel goes first, while the row it was opened from still exists, and without the close
// event.
void kplGui3dTavFavoritesRowProController::onDestroy() {
    close_panel(false);
    kplGui3dTavRowLauncherBase::onDestroy();
}

// An empty icon is ignored and the current one stays. Setting an icon also blanks the button's
// label.
void kplGui3dTavFavoritesRowProController::SetIcon(std::optional<IconModel> icon) {
    if (!icon) return;
    set_launcher_icon(std::move(icon));
    if (kplIGui3dButtonProController* b = button()) {
        b->set_label("");
        if (kplIGui3dMeshText* label = b->text()) label->Update();
    }
}

// A disabled row ignores the tap. In favourites edit mode the tap ends recording and opens
// nothing; otherwise the click event follows once the panel is open, so listeners can already fill
// it through addItemToList.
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
    kplIGui3dTimingSchedulerProController* panel = m_timingScheduler.Open(item(), baseItemRow(), "favourites row");
    if (!panel) return false;
    panel->setOptionIcon(IconModel::Rec());
    panel->set_enableDays(false);
    // Each handler checks that its panel is still the open one: a replaced panel's
    // buttons do nothing more.
    panel->onOptionBarButtonClickedCallback() += [this](kplIGui3dTimingSchedulerProController* sender) {
        if (!sender || sender != m_timingScheduler.get()) return;
        // The start event comes before the close, so its listeners can still read the panel's
        // entries through children().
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
    m_timingScheduler.Close([this, notify] {
        if (notify) m_onFavoritesPopUpClose(this);
    });
}

// Smaller z is nearer the viewer: a row at world z 5 puts the panel at 4.
void kplGui3dTavFavoritesRowProController::place_more() {
    if (kplIGui3dItem* row = item()) m_timingScheduler.Place(row->transform()->position().z - 1.0f);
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
    return m_timingScheduler.Items();
}
