/*
 * Binds a go-to node to its icon: the constructor copies the bold text, follows behaviour and
 * options, and computes the behaviour last. Edit mode is followed even without a node or icon; the
 * steps after the check dereference both.
 */
#include "controllers/features/goToMVController.h"

#include "scene/SceneGraphAll.h"
#include "widgets/page/kplIGui3dTavIconProController.h"

namespace R = kpl::Ruvo;

goToMVController::goToMVController(R::SceneGraph::GoTo* node, R::ITavClientController* tav,
                                   kplIGui3dTavIconProController* icon, vnISceneController* sceneController)
    : vnIconBarMVController({EEditModeVariant::NormalOnly, EOptionsVariant::EditOnly}, node, tav, icon,
                            sceneController) {
    follow_edit_mode();
    if (!has_node_and_widget()) return;
    m_icon->set_boldText(m_node->boldText);
    follow_behaviour();
    follow_options(m_icon->onClickComponentCallback());
    compute_behaviour();
}

goToMVController::~goToMVController() { Destroy(); }

R::SceneGraph::GoTo* goToMVController::GoToNode() const { return static_cast<R::SceneGraph::GoTo*>(m_node); }
