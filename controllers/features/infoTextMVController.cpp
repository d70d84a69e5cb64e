#include "controllers/features/infoTextMVController.h"

#include "scene/SceneGraphAll.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorTextProController.h"

namespace {

using InfoText = kpl::Ruvo::SceneGraph::InfoText;

constexpr vnDisplayMVController::Variant kVariant{vnDisplayMVController::EEditModeVariant::Marking,
                                                  vnDisplayMVController::EOptionsVariant::FavouriteAndEdit};

engine::Color FromBytes(const kpl::Ruvo::SceneGraph::ColorByte& c) {
    return engine::Color(engine::Color32(c.r, c.g, c.b, c.a));
}

} // namespace

engine::Color infoTextMVController::StateColor(const Node& node, const kpl::Ruvo::SceneGraph::ColorByte& color0,
                                               const kpl::Ruvo::SceneGraph::ColorByte& color1, int state) {
    const auto index = static_cast<std::size_t>(state);
    if (state >= 0 && index < node.icons.size() && node.icons[index].enableColors)
        return FromBytes(node.icons[index].color);
    return FromBytes(state == 1 ? color1 : color0);
}

infoTextMVController::infoTextMVController(Node* infoTextNode, kpl::Ruvo::ITavClientController* tav,
                                           kplIGui3dTavRowInfoColorTextProController* infoTextGfx,
                                           vnISceneController* sceneController, bool isInMapTemplate)
    : vnDisplayMVController(kVariant, dynamic_cast<InfoText*>(infoTextNode), tav, infoTextGfx, sceneController),
      m_row(infoTextGfx) {
    follow_edit_mode();
    if (!has_node_and_widget()) return;
    show_waiting();
    if (kplGui3dTavRowProController* base = m_row->baseItemRow()) base->set_boldText(m_node->boldText);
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

infoTextMVController::~infoTextMVController() { Destroy(); }

void infoTextMVController::set_timer_mode(bool on) {
    if (m_row) m_row->set_isTimerMode(on);
}

void infoTextMVController::set_confirm_bar(bool on) {
    if (kplGui3dTavRowProController* base = m_row ? m_row->baseItemRow() : nullptr)
        base->set_isConfirmActionBarVisible(on);
}

void infoTextMVController::set_feedback_bar(bool on) {
    if (m_row) m_row->set_isFeedbackBarVisible(on);
}

void infoTextMVController::apply_behaviour(const Node& sender) {
    if (!m_row) return;
    m_row->set_IsHide(sender.isHide);
    m_row->set_IsDisable(sender.isDisable);
    m_row->set_isBlinking(sender.isBlinking);
}

void infoTextMVController::show_value() {
    const auto* node = dynamic_cast<const InfoText*>(m_node);
    if (!m_row || !node) return;
    const int state = node->value();
    if (state != 0 && state != 1) return;
    m_row->SetColor(StateColor(*node, node->color0, node->color1, state));
    m_row->SetText(state == 1 ? node->text1 : node->text0, -1);
}

bool infoTextMVController::is_kind(const Node& node) const { return dynamic_cast<const InfoText*>(&node) != nullptr; }

bool infoTextMVController::confirm_on_favourite() const {
    const kplIGui3dItem* item = m_row ? m_row->item() : nullptr;
    return !item || item->eVisualStyle() != kplGui3dItemEVisualStyle::IconStyle;
}
