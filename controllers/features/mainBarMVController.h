#pragma once
// mainBarMVController: a main-bar node's icon. The icon blinks while the node's blink
// rule holds (hide and disable are not followed); the editor's remove button is active
// only with a scene controller, in a list-style scene, while the main list is shown.
#include "controllers/features/vnIconBarMVController.h"

class mainBarMVController final : public vnEditableIconBarMVController {
public:
    mainBarMVController(kpl::Ruvo::SceneGraph::MainBar* node, kpl::Ruvo::ITavClientController* tav,
                        kplIGui3dTavIconProController* icon, vnISceneController* sceneController);
    ~mainBarMVController() override;

    kpl::Ruvo::SceneGraph::MainBar* MainBarNode() const;
    kplIGui3dTavIconProController* MainBarGfx() const { return m_icon; }

private:
    void apply_behaviour(const Node& sender) override;
    bool remove_button_active() const override;
};
