#include "controllers/features/mainBarMVController.h"

#include "scene/SceneGraphAll.h"
#include "services/vnISceneController.h"
#include "widgets/page/kplIGui3dTavIconProController.h"

namespace R = kpl::Ruvo;

mainBarMVController::mainBarMVController(R::SceneGraph::MainBar* node, R::ITavClientController* tav,
                                         kplIGui3dTavIconProController* icon, vnISceneController* sceneController)
    : vnEditableIconBarMVController({EEditModeVariant::TimerOnly, EOptionsVariant::EditOnly}, node, tav, icon,
                                    sceneController) {
    follow_edit_mode();
    if (!has_node_and_widget()) return;
    follow_icon();
    follow_behaviour();
}

mainBarMVController::~mainBarMVController() { Destroy(); }

R::SceneGraph::MainBar* mainBarMVController::MainBarNode() const {
    return static_cast<R::SceneGraph::MainBar*>(m_node);
}

void mainBarMVController::apply_behaviour(const Node& sender) {
    if (m_icon) m_icon->SetValue(sender.isBlinking);
}

bool mainBarMVController::remove_button_active() const {
    if (!m_sceneController || !m_node) return false;
    const R::SceneGraph::Scene* scene = m_node->scene();
    return scene && !scene->isGuiMapStyle && !m_sceneController->isMainListHidden();
}
