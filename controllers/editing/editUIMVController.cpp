/*
 * Opens a full-screen editing panel for one node and keeps it tied to screen changes, scene
 * reloads and its own delete button. The constructor makes the panel and connects its events;
 * every later way out goes through close, which disconnects, drops the panel and reports once to
 * the closed listeners. The m_open flag tells whether the panel is live and guards against closing
 * twice.
 */
#include "controllers/editing/editUIMVController.h"

#include "controllers/editing/vnEditUIHandlers.h"
#include "core/Console.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "scene/SceneGraphBase.h"
#include "services/vnFactory.h"
#include "services/vnISceneController.h"
#include "services/vnScreen.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "widgets/editing/kplIGui3dTavEditUIProController.h"

#include <exception>

namespace {

constexpr float kPanelDepth = -9.0f;

} // namespace

editUIMVController::editUIMVController(Node* node, kplIGui3dBaseController* itemGfx, bool isRemoveButtonActive)
    : m_node(node), m_itemGfx(itemGfx) {
    // Leaves m_open false, so the object stays inert: editUIGfx gives null and close stops after
    // disconnecting.
    if (!m_node || !m_itemGfx) return;
    m_reload = vnISceneController::onReloadScene().Connect([this] { onSceneReload(); });
    try {
        m_panel = vnFactory::CreateEditUI();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("interface editor: ") + e.what());
    }
    kplIGui3dTavEditUIProController* panel = m_panel.get();
    if (!panel || !panel->item()) {
        m_reload.Disconnect();
        m_panel = {};
        return;
    }
    // Must be set before place_panel, which gets the panel through editUIGfx and would find null
    // while the flag is off.
    m_open = true;
    kplIGui3dItem* item = panel->item();
    item->set_name("_editor_" + m_node->name);
    place_panel();
    m_screenChanged = item->onScreenChangedCallback().Connect([this](float, float) { place_panel(); });
    // The panel is already being destroyed when this fires, so close is told not to destroy it
    // again.
    m_panelGone = panel->onDestroyPanel().Connect([this](kplIGui3dTavEditUIProController*) { close(false); });
    panel->SetText(m_node->name);
    panel->set_disableRemoveButton(!isRemoveButtonActive);
    kplGui3dTavEditUIActionProEvent onDelete;
    onDelete += [this](kplIGui3dTavEditUIProController*) { on_delete(); };
    panel->set_onDeleteClicked(std::move(onDelete));
    panel->SetIcons(m_node->icons);
    vnEditUIHandlers::Bind(*panel, *this);
}

editUIMVController::~editUIMVController() { close(true); }

void editUIMVController::Destroy() { close(true); }

// Without a node the text "-1" stands in for the reference.
std::string editUIMVController::referenceID() const { return m_node ? m_node->reference : std::string("-1"); }

kplIGui3dTavEditUIProController* editUIMVController::editUIGfx() const { return m_open ? m_panel.get() : nullptr; }

kplIGui3dBaseController* editUIMVController::baseGfx() const { return editUIGfx(); }

void editUIMVController::StoreName() {
    if (!m_node) return;
    kpl::Ruvo::SceneGraph::EditUIModel model;
    model.set_Name(m_node->name);
    m_node->SetEditUI(&model);
}

void editUIMVController::place_panel() {
    kplIGui3dTavEditUIProController* panel = editUIGfx();
    kplIGui3dItem* item = panel ? panel->item() : nullptr;
    if (!item) return;
    item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    item->AlignToScreen(vnScreen::AlignmentMode());
    // Read after AlignToScreen, so the aligned x and y are kept and only the depth is replaced.
    const engine::Vector3 p = item->transform()->localPosition();
    item->transform()->set_localPosition({p.x, p.y, kPanelDepth});
}

void editUIMVController::on_delete() {
    // the listener may close the overlay (a page clean) and drop its last owner
    const std::shared_ptr<editUIMVController> self = weak_from_this().lock();
    if (!m_onRemoveClicked.Empty()) m_onRemoveClicked(this);
    // If the listener has already closed the overlay, m_open is false and this raises no second
    // closed event.
    Destroy();
}

void editUIMVController::close(bool destroyPanel) {
    // Holds the object until the end of the method, since a closed listener may release the last
    // owner. In the destructor the lock gives null, which is harmless because the pointer is never
    // read.
    const std::shared_ptr<editUIMVController> self = weak_from_this().lock();
    m_reload.Disconnect();
    if (!m_open) return;
    // Cleared before anything is torn down, so a nested call to close returns early.
    m_open = false;
    m_screenChanged.Disconnect();
    m_panelGone.Disconnect();
    if (kplIGui3dTavEditUIProController* panel = m_panel.get(); panel && destroyPanel) {
        // the panel goes at the end of the frame: nothing it raises meanwhile reaches here
        panel->set_onChangeIcon({});
        panel->set_onTextChange({});
        panel->set_onDeleteClicked({});
        if (kplIGui3dItem* item = panel->item()) item->gameObject()->Destroy();
    }
    m_panel = {};
    editorUIMVControllerActionEvent closed;
    // The listeners move to a local event and the member is emptied before the call, so they are
    // told at most once, and a listener that changes m_onClosed does not disturb the running call.
    closed += m_onClosed;
    m_onClosed.Clear();
    closed(this);
}
