#pragma once
// The tree navigator (see kplGui3dTavTreeNavigatorProController): the children of one
// tree node as a list of rows; a branch row opens its node, a leaf row is reported.
#include "platform/Delegate.h"
#include "scene/SceneGraphBase.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dBaseController.h"

namespace kpl {
class Tree;
namespace Stage {
class ResourcesManager;
}
} // namespace kpl

class kplIGui3dTavTreeNavigatorProController;

// The leaf's node; none when the leaf is not a scene node.
using kplIGui3dTavTreeNavigatorProEvent =
    kpl::Delegate<void(kplIGui3dTavTreeNavigatorProController* sender, kpl::Ruvo::SceneGraph::Base* node)>;

class kplIGui3dTavTreeNavigatorProController : public virtual kplIGui3dBaseController {
public:
    // Shows the children of `tree` as rows; a missing or childless node changes nothing.
    virtual void setTree(kpl::Tree* tree, kpl::Stage::ResourcesManager* resources,
                         vnUtility::EInterfaceLayer interfaceLayer) = 0;
    // The node whose children are shown; none before the first setTree that showed any.
    virtual kpl::Tree* currentNode() const = 0;
    // Raised for a tap on an enabled leaf row; setting it replaces the handler.
    virtual kplIGui3dTavTreeNavigatorProEvent& onElementClicked() = 0;
    virtual void set_onElementClicked(const kplIGui3dTavTreeNavigatorProEvent& handler) = 0;
};
