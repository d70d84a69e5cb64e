#pragma once
// goToMVController: a go-to node's icon. It follows the node's hide and disable rules
// and only ever takes the icon out of timer mode.
#include "controllers/features/vnIconBarMVController.h"

class goToMVController final : public vnIconBarMVController {
public:
    goToMVController(kpl::Ruvo::SceneGraph::GoTo* node, kpl::Ruvo::ITavClientController* tav,
                     kplIGui3dTavIconProController* icon, vnISceneController* sceneController);
    ~goToMVController() override;

    kpl::Ruvo::SceneGraph::GoTo* GoToNode() const;
    kplIGui3dTavIconProController* GoToGfx() const { return m_icon; }

private:
    void apply_behaviour(const Node& sender) override { apply_hide_disable(sender); }
};
