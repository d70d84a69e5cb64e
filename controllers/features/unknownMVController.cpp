/*
 * Shows a node on a plain row, setting its bold text once and its hidden and disabled state
 * through apply_behaviour.
 */
#include "controllers/features/unknownMVController.h"

#include "scene/SceneGraphAll.h"
#include "widgets/rows/kplIGui3dTavRowProController.h"

unknownMVController::unknownMVController(Node* node, kpl::Ruvo::ITavClientController* tav,
                                         kplIGui3dTavRowProController* row, vnISceneController* sceneController)
    : vnDisplayMVController({}, node, tav, row, sceneController), m_row(row) {
    if (!has_node_and_widget()) return;
    m_row->set_boldText(m_node->boldText);
    follow_behaviour();
    compute_behaviour();
}

unknownMVController::~unknownMVController() { Destroy(); }

void unknownMVController::apply_behaviour(const Node& sender) {
    // on_destroy clears m_row, so a behaviour change that arrives afterwards is dropped here.
    if (!m_row) return;
    m_row->set_IsHide(sender.isHide);
    m_row->set_IsDisable(sender.isDisable);
}
