/*
 * Joins a browser node to its row: a tap on the row opens the node's url outside the app, and
 * value changes made by the app are passed on to the tav controller. The constructor makes the
 * subscriptions and on_destroy drops them. Their handlers hold a bare this pointer, so no
 * connection may outlive the controller.
 */
#include "controllers/features/browserMVController.h"

#include "link/ITavClientController.h"
#include "platform/SystemBrowser.h"
#include "scene/SceneGraphAll.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowBrowserProController.h"

namespace {

using Browser = kpl::Ruvo::SceneGraph::Browser;

constexpr vnDisplayMVController::Variant kVariant{vnDisplayMVController::EEditModeVariant::Marking,
                                                  vnDisplayMVController::EOptionsVariant::FavouriteAndEdit};

} // namespace

browserMVController::browserMVController(Node* browserNode, kpl::Ruvo::ITavClientController* tav,
                                         kplIGui3dTavRowBrowserProController* browserGfx,
                                         vnISceneController* sceneController)
    : vnDisplayMVController(kVariant, dynamic_cast<Browser*>(browserNode), tav, browserGfx, sceneController),
      m_row(browserGfx) {
    follow_edit_mode();
    // Also stops a node of another kind, which the dynamic_cast above turned into null.
    if (!has_node_and_widget()) return;
    if (kplGui3dTavRowProController* base = m_row->baseItemRow()) base->set_boldText(m_node->boldText);
    m_openConnection = m_row->onOpenBrowserCallback().Connect([this](kplIGui3dTavRowBrowserProController*) { open(); });
    follow_options(m_row->onClickComponentCallback());
    follow_behaviour();
    m_valueConnection =
        m_node->onValueChangeCallback().Connect([this](Node* sender, EChanger changer) { on_value(sender, changer); });
    // Works out the hidden and disabled state once at the end, when everything that follows it is
    // connected.
    compute_behaviour();
}

browserMVController::~browserMVController() { Destroy(); }

Browser* browserMVController::BrowserNode() const { return static_cast<Browser*>(m_node); }

void browserMVController::open() {
    // The url is read at the tap, so the node's present one is used.
    if (m_node) platform::SystemBrowser::Open(BrowserNode()->url);
}

void browserMVController::on_value(Node* sender, EChanger changer) {
    if (!isValid() || !sender) return;
    // Only changes marked Model are sent; passing on the others would return the server's own
    // values to it.
    if (changer == EChanger::Model) m_tav->DispatchNodeValue(sender);
}

void browserMVController::set_timer_mode(bool on) {
    if (m_row) m_row->set_isTimerMode(on);
}

void browserMVController::set_confirm_bar(bool on) {
    // Covers both a missing row and a row without a base row.
    if (kplGui3dTavRowProController* base = m_row ? m_row->baseItemRow() : nullptr)
        base->set_isConfirmActionBarVisible(on);
}

void browserMVController::apply_behaviour(const Node& sender) {
    if (!m_row) return;
    m_row->set_IsHide(sender.isHide);
    m_row->set_IsDisable(sender.isDisable);
}

void browserMVController::on_destroy() {
    m_openConnection.Reset();
    m_valueConnection.Reset();
    m_row = nullptr;
}
