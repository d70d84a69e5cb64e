#pragma once
// tabBarMVController: a tab-bar node's icon. It starts hidden or disabled from the
// node's flags and follows its hide and disable rules.
#include "controllers/features/vnIconBarMVController.h"

class tabBarMVController final : public vnEditableIconBarMVController {
public:
    tabBarMVController(kpl::Ruvo::SceneGraph::TabBar* node, kpl::Ruvo::ITavClientController* tav,
                       kplIGui3dTavIconProController* icon, vnISceneController* sceneController);
    ~tabBarMVController() override;

    kpl::Ruvo::SceneGraph::TabBar* TabBarNode() const;
    kplIGui3dTavIconProController* TabBarGfx() const { return m_icon; }

private:
    void apply_behaviour(const Node& sender) override { apply_hide_disable(sender); }
};
