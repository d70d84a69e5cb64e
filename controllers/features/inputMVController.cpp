#include "controllers/features/inputMVController.h"

#include "link/ITavClientController.h"
#include "scene/SceneGraphAll.h"
#include "services/vnUtility.h"
#include "widgets/page/kplIGui3dTavInputTextProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

namespace {

using SG = kpl::Ruvo::SceneGraph;

constexpr vnDisplayMVController::Variant kVariant{vnDisplayMVController::EEditModeVariant::TimerOnly,
                                                  vnDisplayMVController::EOptionsVariant::EditOnly};

} // namespace

inputMVController::inputMVController(Node* inputNode, kpl::Ruvo::ITavClientController* tav,
                                     kplIGui3dTavInputTextProController* inputGfx, vnISceneController* sceneController)
    : vnDisplayMVController(kVariant, dynamic_cast<SG::TextEntry*>(inputNode), tav, inputGfx, sceneController),
      m_row(inputGfx) {
    follow_edit_mode();
    if (!has_node_and_widget()) return;
    SG::TextEntry& node = *InputNode();
    if (kplGui3dTavRowProController* base = m_row->baseItemRow()) base->set_boldText(node.boldText);
    follow_behaviour();
    // the node's own value: the app's changes are sent, the server's change nothing here
    m_nodeValueConnection = node.onValueChangeCallback().Connect([this](Node* sender, EChanger changer) {
        if (isValid() && sender && changer == EChanger::Model) m_tav->DispatchNodeValue(sender);
    });
    m_row->set_isAlwaysOpen(node.viewMode == SG::EComponentGuiViewMode::KeepOpened);
    m_row->set_isPassword(node.isMd5Entry());
    if (SG::Info* info = node.infoValue()) {
        m_infoConnection = info->onValueChangeCallback().Connect(
            [this](Node* sender, EChanger changer) { onInfoValueChangeCallback(sender, changer); });
        show_info_text();
    }
    m_commitConnection = m_row->onValueChange().Connect([this](kplIGui3dTavInputTextProController*) { on_commit(); });
    compute_behaviour();
    follow_options(m_row->onClickComponentCallback());
    m_row->Update();
}

inputMVController::~inputMVController() { Destroy(); }

SG::TextEntry* inputMVController::InputNode() const { return static_cast<SG::TextEntry*>(m_node); }

void inputMVController::show_info_text() {
    SG::TextEntry* node = InputNode();
    SG::Info* info = node ? node->infoValue() : nullptr;
    if (!m_row || !info) return;
    m_row->SetValue(node->isMd5Entry() ? std::string() : info->value());
}

void inputMVController::on_commit() {
    SG::TextEntry* node = InputNode();
    SG::Info* info = node ? node->infoValue() : nullptr;
    if (!m_row || !info) return;
    std::string text = m_row->GetValue();
    if (node->isMd5Entry()) {
        // the server compares the digest; the typed text is not kept anywhere
        text = vnUtility::CalculateMD5Hash(text);
        m_row->SetValue(std::string());
    }
    // an unchanged text sends nothing; a new one raises the Model change that sends it
    info->SetValue(text);
}

void inputMVController::onInfoValueChangeCallback(Node* sender, EChanger changer) {
    if (!isValid() || !sender) return;
    if (changer == EChanger::Tav) {
        set_feedback_bar(sender->isWaitingResponse());
        show_info_text();
    } else if (changer == EChanger::Model) {
        m_tav->DispatchNodeValue(sender);
        set_feedback_bar(true);
    }
}

void inputMVController::set_timer_mode(bool on) {
    if (m_row) m_row->set_isTimerMode(on);
}

void inputMVController::set_feedback_bar(bool on) {
    if (m_row) m_row->set_isFeedbackBarVisible(on);
}

void inputMVController::apply_behaviour(const Node& sender) {
    if (!m_row) return;
    m_row->set_IsHide(sender.isHide);
    m_row->set_IsDisable(sender.isDisable);
}

void inputMVController::on_destroy() {
    m_nodeValueConnection.Reset();
    m_infoConnection.Reset();
    m_commitConnection.Reset();
    m_row = nullptr;
}
