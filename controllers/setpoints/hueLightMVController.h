#pragma once
// hueLightMVController: the HUE group controller for a HUELight node (one lamp); what
// differs from a group is tabled in hueGroupMVController.h.
#include "controllers/setpoints/hueGroupMVController.h"

class hueLightMVController final : public hueGroupMVController {
public:
    hueLightMVController(kpl::Ruvo::SceneGraph::HUELight* hueLightNode, kpl::Ruvo::ITavClientController* tav,
                         kplIGui3dTavRowHUEProController* hueLightGfx, const kpl::Stage::ResourcesManager* m_resources,
                         std::optional<kpl::Ruvo::SceneGraph::Icon> iconPopUp, bool isListViewCmp,
                         vnISceneController* vnSceneController);

    kpl::Ruvo::SceneGraph::HUELight* HUELightNode() const;
};
