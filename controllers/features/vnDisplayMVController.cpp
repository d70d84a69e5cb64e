/*
 * Connects one scene node and one widget to the app's edit mode, the node's events, the widget's
 * option event and the scene reload. The construction steps open those connections; afterwards
 * each event enters through a handler here, which checks the pointers, applies the shared rule and
 * calls virtual hooks for the part that differs by widget. Value and rule changes of the node
 * itself pass through m_outOfView, which decides when the hooks run. Destroy cuts the connections
 * and clears the pointers the event handlers test before acting.
 */
#include "controllers/features/vnDisplayMVController.h"

#include "controllers/editing/vnEditUI.h"
#include "core/Console.h"
#include "link/ITavClientController.h"
#include "scene/SceneGraphAll.h"
#include "services/vnISceneController.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

// One step of a teardown on its own: an exception is logged and the next step runs.
template <class F>
void Step(const char* what, F&& step) noexcept {
    try {
        step();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("display controller: ") + what + ": " + e.what());
    } catch (...) {
        kpl::Console::WriteLine(std::string("display controller: ") + what + " failed");
    }
}

} // namespace

// An empty result means leave the widget alone, unlike false, which switches timer mode off. For
// example, EditUI gives true for Marking and TimerOnly but nothing for NormalOnly, and Zwave gives
// nothing for any variant.
std::optional<bool> vnDisplayMVController::TimerModeFor(EEditModeVariant variant, EEditMode mode) {
    if (variant == EEditModeVariant::NotFollowed) return std::nullopt;
    switch (mode) {
    case EEditMode::Info:
    case EEditMode::Normal:
    case EEditMode::Recording: return false;
    case EEditMode::Timer:
    case EEditMode::EditUI:
    case EEditMode::ForceTimer:
    case EEditMode::Favorites:
    case EEditMode::TimerCalendar:
        if (variant == EEditModeVariant::NormalOnly) return std::nullopt;
        return true;
    case EEditMode::Zwave: break;
    }
    return std::nullopt;
}

// Matches by reference, not by pointer, so a different Node object with the same reference counts
// too; null entries in the list are skipped.
bool vnDisplayMVController::IsInFavourites(const vnISceneController* sceneController, const Node& node) {
    const kpl::Ruvo::SceneGraph::Favorites* favorites =
        sceneController ? sceneController->currentFavoriteNode() : nullptr;
    if (!favorites) return false;
    return std::any_of(favorites->favoriteList.begin(), favorites->favoriteList.end(),
                       [&](const Node* n) { return n && n->reference == node.reference; });
}

vnDisplayMVController::vnDisplayMVController(Variant variant, Node* node, kpl::Ruvo::ITavClientController* tav,
                                             kplIGui3dBaseController* gfx, vnISceneController* sceneController)
    : m_node(node), m_tav(tav), m_gfx(gfx), m_sceneController(sceneController), m_variant(variant) {}

vnDisplayMVController::~vnDisplayMVController() = default;

// ---- construction steps

void vnDisplayMVController::follow_edit_mode() {
    // Run once by hand so the widget starts in the current mode. The handler calls virtual hooks,
    // so this step belongs in the member's own constructor: from the base constructor the member's
    // overrides would not be reached.
    onChangeEditMode(vnUtility::editMode());
    m_editModeConnection = vnUtility::onChangeEditMode().Connect([this](EEditMode mode) { onChangeEditMode(mode); });
}

void vnDisplayMVController::follow_behaviour() {
    if (!m_node) return;
    bind_out_of_view();
    m_behaviourConnection =
        m_node->onGuiBehaviourChangeCallback().Connect([this](Node* sender) { onGuiBehaviourChangeCallback(sender); });
}

void vnDisplayMVController::follow_value() {
    if (!m_node) return;
    bind_out_of_view();
    m_valueConnection = m_node->onValueChangeCallback().Connect(
        [this](Node* sender, EChanger changer) { onValueChangeCallback(sender, changer); });
}

void vnDisplayMVController::show_waiting() {
    if (m_node) set_feedback_bar(m_node->isWaitingResponse());
}

void vnDisplayMVController::compute_behaviour() {
    if (m_node) m_node->ComputeGuiBehaviour();
}

void vnDisplayMVController::follow_options(kplGui3dTavRowChildComponentProEvent& event) {
    m_optionsConnection = event.Connect([this] { onBuildOptions(); });
}

void vnDisplayMVController::follow_reload(std::function<void()> close) {
    // The same closure serves the reload event and Destroy, so it must cope with being called when
    // nothing is open.
    m_close = std::move(close);
    m_reloadConnection = vnISceneController::onReloadScene().Connect([this] {
        if (m_close) m_close();
    });
}

// ---- handlers

void vnDisplayMVController::onChangeEditMode(EEditMode mode) {
    if (!m_gfx) return;
    // The order matters for Marking. Entering Favorites with a listed node gives bar off, timer
    // mode on, bar on; going back to Normal gives bar off, timer mode off.
    if (m_variant.editMode == EEditModeVariant::Marking) set_confirm_bar(false);
    if (const std::optional<bool> timerMode = TimerModeFor(m_variant.editMode, mode)) set_timer_mode(*timerMode);
    if (m_variant.editMode == EEditModeVariant::Marking && mode == EEditMode::Favorites && m_node &&
        IsInFavourites(m_sceneController, *m_node))
        set_confirm_bar(true);
    after_edit_mode(mode);
}

void vnDisplayMVController::onValueChangeCallback(Node* sender, EChanger changer) {
    if (!isValid() || !sender || !is_kind(*sender)) return;
    if (changer == EChanger::Tav) {
        // Only the controller's own node goes through the out-of-view holder; another sender shows
        // its answer at once.
        if (sender == m_node)
            m_outOfView.Show(vnRowOutOfView::Value);
        else
            show_answer();
    } else if (changer == EChanger::Model) {
        // The bar is switched on here without asking the node; show_answer later sets it from
        // isWaitingResponse.
        m_tav->DispatchNodeValue(sender);
        set_feedback_bar(true);
    }
    after_value(changer);
}

void vnDisplayMVController::show_answer() {
    // Checked again because a held step can run well after the event that caused it.
    if (!isValid()) return;
    show_value();
    set_feedback_bar(m_node->isWaitingResponse());
}

void vnDisplayMVController::onGuiBehaviourChangeCallback(Node* sender) {
    if (!m_gfx || !sender) return;
    if (sender == m_node)
        m_outOfView.Show(vnRowOutOfView::Rules);
    else
        apply_behaviour(*sender);
}

void vnDisplayMVController::bind_out_of_view() {
    // follow_behaviour and follow_value both call this; the flag keeps it to a single Bind
    // whichever runs first.
    if (m_outOfViewBound) return;
    m_outOfViewBound = true;
    vnRowOutOfView::Steps steps;
    steps.value = [this] { show_answer(); };
    steps.rules = [this] {
        if (m_gfx && m_node) apply_behaviour(*m_node);
    };
    m_outOfView.Bind(m_gfx, std::move(steps));
}

void vnDisplayMVController::onBuildOptions() {
    if (m_variant.options == EOptionsVariant::None || !m_node) return;
    switch (vnUtility::editMode()) {
    case EEditMode::Favorites:
        if (m_variant.options != EOptionsVariant::FavouriteAndEdit || !m_sceneController) return;
        m_sceneController->AddFavoriteToCurrentNode(m_node);
        if (confirm_on_favourite()) set_confirm_bar(true);
        break;
    case EEditMode::EditUI: vnEditUI::Open(m_node, m_gfx, remove_button_active(), m_sceneController); break;
    default: break;
    }
}

void vnDisplayMVController::onRemove() { vnEditUI::RemoveNode(m_node, m_sceneController); }

// ---- the rest of the contract

void vnDisplayMVController::Destroy() {
    // Event sources are cut before the references are dropped, so node and mode changes no longer
    // arrive during the later steps.
    Step("edit mode", [&] { m_editModeConnection.Reset(); });
    Step("node", [&] {
        m_valueConnection.Reset();
        m_behaviourConnection.Reset();
        m_outOfView.Reset();
    });
    Step("widget", [&] { m_optionsConnection.Reset(); });
    Step("pop-up", [&] {
        // A live reload connection marks that closing is still due; it is reset next, so a second
        // Destroy does not close again.
        if (m_reloadConnection && m_close) m_close();
    });
    Step("reload", [&] { m_reloadConnection.Reset(); });
    // Runs while m_node, m_tav and m_gfx are still set, so an override may use them; a second
    // Destroy runs it again with them null.
    Step("member", [&] { on_destroy(); });
    m_close = nullptr;
    m_node = nullptr;
    m_tav = nullptr;
    m_gfx = nullptr;
}

void vnDisplayMVController::UpdatePresentation() {
    if (m_gfx) m_gfx->Update();
}

std::string vnDisplayMVController::referenceID() const { return m_node ? m_node->reference : "-1"; }
