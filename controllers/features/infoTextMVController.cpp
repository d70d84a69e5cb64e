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
    : vnInfoRowMVController(kVariant, dynamic_cast<InfoText*>(infoTextNode), tav, infoTextGfx, sceneController) {
    follow_edit_mode();
    if (!has_node_and_widget()) return;
    show_waiting();
    if (kplGui3dTavRowProController* base = m_row->baseItemRow()) base->set_boldText(m_node->boldText);
    follow_behaviour();
    follow_value();
    follow_options(m_row->onClickComponentCallback());
    follow_page_scale(isInMapTemplate);
    show_value();
    compute_behaviour();
}

infoTextMVController::~infoTextMVController() { Destroy(); }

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
