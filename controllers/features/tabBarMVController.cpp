/*
 * Ties a tab-bar node to an icon widget, leaving the icon handling and the hide and disable work
 * to its base class.
 */
#include "controllers/features/tabBarMVController.h"

#include "scene/SceneGraphAll.h"
#include "widgets/page/kplIGui3dTavIconProController.h"

namespace R = kpl::Ruvo;

tabBarMVController::tabBarMVController(R::SceneGraph::TabBar* node, R::ITavClientController* tav,
                                       kplIGui3dTavIconProController* icon, vnISceneController* sceneController)
    : vnEditableIconBarMVController({EEditModeVariant::TimerOnly, EOptionsVariant::EditOnly}, node, tav, icon,
                                    sceneController) {
    follow_edit_mode();
    if (!has_node_and_widget()) return;
    follow_icon();
    follow_behaviour();
    // Applies the flags the node has now; apply_behaviour passes later ones to the same function.
    // It dereferences m_node, so it must stay below the has_node_and_widget check.
    apply_hide_disable(*m_node);
}

tabBarMVController::~tabBarMVController() { Destroy(); }

R::SceneGraph::TabBar* tabBarMVController::TabBarNode() const { return static_cast<R::SceneGraph::TabBar*>(m_node); }
