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
    : vnInfoRowMVController(kVariant, dynamic_cast<Info*>(node), tav, row, sceneController) {
    follow_edit_mode();
    if (!has_node_and_widget()) return;
    if (kplGui3dTavRowProController* base = m_row->baseItemRow()) base->set_boldText(m_node->boldText);
    follow_behaviour();
    follow_value();
    follow_options(m_row->onClickComponentCallback());
    show_waiting();
    follow_page_scale(isInMapTemplate);
    const kpl::Ruvo::SceneGraph::ColorByte c = static_cast<const Info*>(m_node)->GetColor();
    m_row->set_textColor(engine::Color32(c.r, c.g, c.b, c.a));
    m_row->SetValue(ShownText(*m_node));
    compute_behaviour();
}

infoMVController::~infoMVController() { Destroy(); }

void infoMVController::show_value() {
    if (m_row && m_node) m_row->SetValue(ShownText(*m_node));
}

bool infoMVController::is_kind(const Node& node) const { return dynamic_cast<const Info*>(&node) != nullptr; }

bool infoMVController::confirm_on_favourite() const {
    const kplIGui3dItem* item = m_row ? m_row->item() : nullptr;
    return !item || item->eVisualStyle() != kplGui3dItemEVisualStyle::IconStyle;
}
