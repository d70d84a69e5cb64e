#pragma once
// vnScenePageContext: what one population of a page was asked for (the scene controller,
// the node and the resources manager). Every handler the population installs on a
// container reads its node and resources from its own context, never from the scene
// controller's fields, so a container keeps the handlers of the call that created it.
// The scene controller owns the contexts until Clean; the handlers hold them weakly, so a
// handler that outlives its page does nothing.
//
// Main thread only.
#include "scene/SceneGraph.h"

#include <memory>

namespace kpl::Stage {
class ResourcesManager;
}
class vnSceneController;

class vnScenePageContext : public std::enable_shared_from_this<vnScenePageContext> {
public:
    vnScenePageContext(vnSceneController& sceneController, kpl::Ruvo::SceneGraph::Base* node,
                       kpl::Stage::ResourcesManager* resources)
        : m_sceneController(sceneController), m_node(node), m_resources(resources) {}

    vnSceneController& sceneController() const { return m_sceneController; }
    kpl::Ruvo::SceneGraph::Base* node() const { return m_node; }
    kpl::Stage::ResourcesManager* resources() const { return m_resources; }

    // ---- the handlers of the containers
    // Row list, start of its slide-in: builds the rows of this context's node.
    void OnRowListStartShow();
    // Row list, end of its slide-out: destroys the rows' controllers, then the rows.
    void OnRowListEndHide();
    // End of a container animation: the safe button goes.
    void OnEndAnimation();
    // Start of a main-list or tab-list animation: the Normal safe button shields the page.
    void OnStartAnimation();
    // Screen change of the tab list's and of the row list's item.
    void OnTabListScreenChanged();
    void OnRowListScreenChanged();
    // The option buttons of the three lists (interface editing): the "Edit" menu.
    void OnMainListOption();
    void OnTabListOption();
    void OnRowListOption();

private:
    vnSceneController& m_sceneController;
    kpl::Ruvo::SceneGraph::Base* m_node;
    kpl::Stage::ResourcesManager* m_resources;
};
