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
    : vnInfoRowMVController(kVariant, dynamic_cast<InfoColor*>(infoColorNode), tav, infoColorGfx, sceneController) {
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
    follow_page_scale(isInMapTemplate);
    show_value();
    compute_behaviour();
}

infoColorMVController::~infoColorMVController() { Destroy(); }

void infoColorMVController::show_value() {
    const auto* node = dynamic_cast<const InfoColor*>(m_node);
    if (!m_row || !node) return;
    const int state = node->value();
    m_row->SetValue(state);
    if (state == 0 || state == 1)
        m_row->SetColor(infoTextMVController::StateColor(*node, node->color0, node->color1, state));
}

bool infoColorMVController::is_kind(const Node& node) const { return dynamic_cast<const InfoColor*>(&node) != nullptr; }
