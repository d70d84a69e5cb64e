#include "controllers/features/infoColorMVController.h"

#include "controllers/features/infoTextMVController.h"
#include "scene/SceneGraphAll.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorProController.h"

namespace {

using InfoColor = kpl::Ruvo::SceneGraph::InfoColor;

constexpr vnDisplayMVController::Variant kVariant{vnDisplayMVController::EEditModeVariant::Marking,
                                                  vnDisplayMVController::EOptionsVariant::FavouriteAndEdit};

} // namespace

infoColorMVController::infoColorMVController(Node* infoColorNode, kpl::Ruvo::ITavClientController* tav,
                                             kplIGui3dTavRowInfoColorProController* infoColorGfx,
                                             vnISceneController* sceneController, bool isInMapTemplate)
    : vnDisplayMVController(kVariant, dynamic_cast<InfoColor*>(infoColorNode), tav, infoColorGfx, sceneController),
      m_row(infoColorGfx) {
    follow_edit_mode();
    if (!has_node_and_widget()) return;
    show_waiting();
    if (kplGui3dTavRowProController* base = m_row->baseItemRow()) {
        base->set_boldText(m_node->boldText);
        base->set_withoutBackground(m_node->disableCircle);
    }
    follow_behaviour();
    follow_value();
    follow_options(m_row->onClickComponentCallback());
    if (!isInMapTemplate) {
        if (const kpl::Ruvo::SceneGraph::Scene* scene = m_node->scene())
            m_row->set_mapHSize(static_cast<float>(scene->canvas.h));
        m_row->set_textScaleFactor(m_node->scaleFactor);
    }
    show_value();
    compute_behaviour();
}

infoColorMVController::~infoColorMVController() { Destroy(); }

void infoColorMVController::set_timer_mode(bool on) {
    if (m_row) m_row->set_isTimerMode(on);
}

void infoColorMVController::set_confirm_bar(bool on) {
    if (kplGui3dTavRowProController* base = m_row ? m_row->baseItemRow() : nullptr)
        base->set_isConfirmActionBarVisible(on);
}

void infoColorMVController::set_feedback_bar(bool on) {
    if (m_row) m_row->set_isFeedbackBarVisible(on);
}

void infoColorMVController::apply_behaviour(const Node& sender) {
    if (!m_row) return;
    m_row->set_IsHide(sender.isHide);
    m_row->set_IsDisable(sender.isDisable);
    m_row->set_isBlinking(sender.isBlinking);
}

void infoColorMVController::show_value() {
    const auto* node = dynamic_cast<const InfoColor*>(m_node);
    if (!m_row || !node) return;
    const int state = node->value();
    m_row->SetValue(state);
    if (state == 0 || state == 1)
        m_row->SetColor(infoTextMVController::StateColor(*node, node->color0, node->color1, state));
}

bool infoColorMVController::is_kind(const Node& node) const { return dynamic_cast<const InfoColor*>(&node) != nullptr; }
