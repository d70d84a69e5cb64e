#include "controllers/features/infoMVController.h"

#include "scene/SceneGraphAll.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoProController.h"

namespace {

using Info = kpl::Ruvo::SceneGraph::Info;

constexpr vnDisplayMVController::Variant kVariant{vnDisplayMVController::EEditModeVariant::Marking,
                                                  vnDisplayMVController::EOptionsVariant::FavouriteAndEdit};

} // namespace

std::string infoMVController::ShownText(const Node& node) {
    const auto* info = dynamic_cast<const Info*>(&node);
    if (!info) return {};
    if (info->TextFormat().empty()) return info->value();
    return vnUtility::AsTextFormatString(info->value(), vnUtility::AsVNTextFormat(info->TextFormat()));
}

infoMVController::infoMVController(Node* node, kpl::Ruvo::ITavClientController* tav,
                                   kplIGui3dTavRowInfoProController* row, vnISceneController* sceneController,
                                   bool isInMapTemplate)
    : vnDisplayMVController(kVariant, dynamic_cast<Info*>(node), tav, row, sceneController), m_row(row) {
    follow_edit_mode();
    if (!has_node_and_widget()) return;
    if (kplGui3dTavRowProController* base = m_row->baseItemRow()) base->set_boldText(m_node->boldText);
    follow_behaviour();
    follow_value();
    follow_options(m_row->onClickComponentCallback());
    show_waiting();
    if (!isInMapTemplate) {
        if (const kpl::Ruvo::SceneGraph::Scene* scene = m_node->scene())
            m_row->set_mapHSize(static_cast<float>(scene->canvas.h));
        m_row->set_textScaleFactor(m_node->scaleFactor);
    }
    const kpl::Ruvo::SceneGraph::ColorByte c = static_cast<const Info*>(m_node)->GetColor();
    m_row->set_textColor(engine::Color32(c.r, c.g, c.b, c.a));
    m_row->SetValue(ShownText(*m_node));
    compute_behaviour();
}

infoMVController::~infoMVController() { Destroy(); }

void infoMVController::set_timer_mode(bool on) {
    if (m_row) m_row->set_isTimerMode(on);
}

void infoMVController::set_confirm_bar(bool on) {
    if (kplGui3dTavRowProController* base = m_row ? m_row->baseItemRow() : nullptr)
        base->set_isConfirmActionBarVisible(on);
}

void infoMVController::set_feedback_bar(bool on) {
    if (kplGui3dTavRowProController* base = m_row ? m_row->baseItemRow() : nullptr) base->set_isFeedbackBarVisible(on);
}

void infoMVController::apply_behaviour(const Node& sender) {
    if (!m_row) return;
    m_row->set_IsHide(sender.isHide);
    m_row->set_IsDisable(sender.isDisable);
    m_row->set_isBlinking(sender.isBlinking);
}

void infoMVController::show_value() {
    if (m_row && m_node) m_row->SetValue(ShownText(*m_node));
}

bool infoMVController::is_kind(const Node& node) const { return dynamic_cast<const Info*>(&node) != nullptr; }

bool infoMVController::confirm_on_favourite() const {
    const kplIGui3dItem* item = m_row ? m_row->item() : nullptr;
    return !item || item->eVisualStyle() != kplGui3dItemEVisualStyle::IconStyle;
}
