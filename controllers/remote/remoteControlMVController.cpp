// remoteControlMVController: construction, edit mode, options, interface behaviour,
// presentation, Clean and Destroy.
#include "controllers/remote/remoteControlMVController.h"
#include "controllers/remote/remoteControlMVControllerParts.h"

#include "controllers/actuators/vnActuatorEditOptions.h"
#include "controllers/editing/editUIMVController.h"
#include "controllers/editing/vnEditUI.h"
#include "controllers/editing/vnEditUIOverlays.h"
#include "core/Console.h"
#include "platform/LogText.h"
#include "scene/SceneGraphAll.h"
#include "services/vnISceneController.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/remote/kplIGui3dTavRemoteControlProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowRemoteControlProController.h"

namespace SGN = kpl::Ruvo;
using SG = kpl::Ruvo::SceneGraph;

// Ties a remote-control node to its launcher row for as long as the controller lives. The
// constructor connects edit mode and reload first, since they need neither node nor row, and then
// the row's taps and the node's behaviour callback. From there the methods run as handlers of
// those connections, until Destroy resets the tokens and sets node, row and client to null. The
// opening and closing of the panel goes through release_open, which Destroy shares with the tap
// handler.
remoteControlMVController::remoteControlMVController(SG::RemoteControl* remoteNode, SGN::ITavClientController* tav,
                                                     kplIGui3dTavRowRemoteControlProController* remoteRowGfx,
                                                     Resources* resources, std::optional<Icon> popUpIcon,
                                                     vnISceneController* vnSceneController)
    : m_remoteNode(remoteNode), m_tav(tav), m_remoteRowGfx(remoteRowGfx), m_tmpIcon(std::move(popUpIcon)),
      m_resources(resources), m_vnSceneController(vnSceneController), m_open(std::make_unique<Subscriptions>()) {
    // Applied once by hand, so the row has its tap mode from the start and does not wait for the
    // next change of mode.
    onChangeEditMode(vnUtility::editMode());
    m_editModeConnection = vnUtility::onChangeEditMode().Connect([this](EEditMode mode) { onChangeEditMode(mode); });
    m_reloadConnection = vnISceneController::onReloadScene().Connect([this] { on_reload(); });
    if (!m_remoteNode || !m_remoteRowGfx || !m_resources) return;
    if (kplGui3dTavRowProController* base = m_remoteRowGfx->baseItemRow()) base->set_boldText(m_remoteNode->boldText);
    m_rowOpenConnection = m_remoteRowGfx->onRemoteControlPopUpClick().Connect(
        [this](kplIGui3dTavRowRemoteControlProController* row) { openRemoteControlPopUp(row); });
    m_rowComponentConnection = m_remoteRowGfx->onClickComponentCallback().Connect([this] { onBuildOptions(); });
    m_outOfView.Bind(m_remoteRowGfx, {.rules = [this] { show_rules(); }});
    m_guiConnection = m_remoteNode->onGuiBehaviourChangeCallback().Connect(
        [this](Node* sender) { onGuiBehaviourChangeCallback(sender); });
    // Runs last on purpose: m_outOfView is bound and the callback connected by now, so a change
    // reported here already finds its way to show_rules.
    m_remoteNode->ComputeGuiBehaviour();
}

remoteControlMVController::~remoteControlMVController() { Destroy(); }

// The destructor calls this again after an explicit Destroy; the second pass finds the tokens
// reset and the pointers null.
void remoteControlMVController::Destroy() {
    // Each release stands alone; none throws.
    m_editModeConnection.Reset();
    m_reloadConnection.Reset();
    m_guiConnection.Reset();
    m_outOfView.Reset();
    m_rowOpenConnection.Reset();
    m_rowComponentConnection.Reset();
    // Comes after the row's tap connection is reset, so no tap can open a new panel meanwhile, and
    // before the references are cleared, because release_open needs them to find the pop-up.
    release_open(true);
    m_popUpGfx = nullptr;
    m_remotePopUpGfx = nullptr;
    m_remoteNode = nullptr;
    m_tav = nullptr;
    m_remoteRowGfx = nullptr;
}

void remoteControlMVController::UpdatePresentation() {
    if (m_remoteRowGfx) m_remoteRowGfx->Update();
}

// "-1" stands for "no node", which is also the answer after Destroy.
std::string remoteControlMVController::referenceID() const { return m_remoteNode ? m_remoteNode->reference : "-1"; }

kplIGui3dBaseController* remoteControlMVController::baseGfx() const { return m_remoteRowGfx; }

remoteControlMVController::Node* remoteControlMVController::nodeBase() const { return m_remoteNode; }

kplIGui3dTavRemoteControlProController* remoteControlMVController::RemotePopUpGfx() const {
    return m_remotePopUpGfx.get();
}

kplIGui3dTavPopUpProController* remoteControlMVController::PopUpGfx() const { return m_popUpGfx.get(); }

void remoteControlMVController::onChangeEditMode(EEditMode mode) {
    if (!m_remoteRowGfx) return;
    // An empty result leaves the row's flag alone: after Timer followed by Zwave the row is still
    // in timer mode.
    if (const std::optional<bool> timerMode = vnActuatorEditOptions::TimerModeFor(mode))
        m_remoteRowGfx->set_isTimerMode(*timerMode);
}

void remoteControlMVController::onBuildOptions() {
    // The component click also arrives in the other timer modes; only EditUI gets past this test.
    if (vnUtility::editMode() != EEditMode::EditUI || !m_remoteNode || !m_remoteRowGfx) return;
    const std::weak_ptr<editUIMVController> opened =
        vnEditUIOverlays::Open(m_remoteNode, m_remoteRowGfx, true, m_vnSceneController);
    const std::shared_ptr<editUIMVController> overlay = opened.lock();
    // The overlay is held weakly, so a failed opening and an overlay already gone both end here.
    if (!overlay) return;
    // The removal handler holds node and scene controller, not this controller: the page
    // refresh it asks for destroys this controller.
    Node* node = m_remoteNode;
    vnISceneController* sceneController = m_vnSceneController;
    // Assigning an empty event first drops the handlers set before, so the handler added next is
    // the only one.
    overlay->set_onRemoveClicked(editorUIMVControllerActionEvent());
    overlay->onRemoveClicked() += [node, sceneController](editUIMVController*) {
        if (node->parent()) {
            // A successful removal ends the handler; a failed one falls through to the refresh
            // below, as does a node without a parent.
            if (vnEditUI::RemoveNode(node, sceneController)) return;
        } else {
            kpl::Console::WriteLine("remote control " + platform::EscapeLogText(node->reference) + " (" +
                                    platform::EscapeLogText(node->name) +
                                    "): no parent to remove it from; the page is refreshed");
        }
        if (sceneController) sceneController->RefreshCurrentNode();
    };
}

// Goes through m_outOfView and not straight to the row, so that a row out of view gets its rules
// when it comes into view.
void remoteControlMVController::onGuiBehaviourChangeCallback(Node*) { m_outOfView.Show(vnRowOutOfView::Rules); }

void remoteControlMVController::show_rules() {
    if (!m_remoteRowGfx || !m_remoteNode) return;
    m_remoteRowGfx->set_isDisable(m_remoteNode->isDisable);
    m_remoteRowGfx->set_isHide(m_remoteNode->isHide);
}

void remoteControlMVController::on_reload() {
    // Destroying the pop-up raises its close handler, which forgets pop-up and panel.
    if (kplIGui3dTavPopUpProController* popUp = m_popUpGfx.get()) remote_parts::DestroyObject(popUp);
}

void remoteControlMVController::Clean() {
    // The list is emptied before the first child is destroyed, so a nested call of Clean finds
    // nothing to destroy twice. The objects themselves are freed when the local vector goes, after
    // the whole loop.
    std::vector<std::unique_ptr<IBaseMVController>> going = std::move(m_mvcList);
    m_mvcList.clear();
    for (const std::unique_ptr<IBaseMVController>& child : going)
        if (child) child->Destroy();
}
