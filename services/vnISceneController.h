#pragma once
// vnISceneController: what the model-view controllers use of the scene controller that
// built them: the favourites node being filled while the edit mode is Favorites (set by
// that node's favourites controller), adding a node to it, and rebuilding the shown page after a node was removed from
// the tree. vnSceneController implements it; controllers built inside containers get none. onReloadScene is raised at
// the end of every page clean: whatever still holds a pop-up or panel of the old page closes it there.
//
// process-wide: the reload event, because every screen asks the one scene controller.
#include "platform/Delegate.h"
#include "scene/SceneGraph.h"

using mSceneControllerEvent = kpl::Delegate<void()>;

class vnISceneController {
public:
    virtual ~vnISceneController() = default;

    // The favourites node being filled; none outside Favorites mode.
    virtual kpl::Ruvo::SceneGraph::Favorites* currentFavoriteNode() const = 0;
    // Names the favourites node being filled (none ends the filling); a scene controller
    // that fills no favourites ignores it.
    virtual void set_currentFavoriteNode(kpl::Ruvo::SceneGraph::Favorites*) {}
    // Appends `node` to the favourites node being filled; nothing for an absent node,
    // without a favourites node, or when the node is already in its list.
    virtual void AddFavoriteToCurrentNode(kpl::Ruvo::SceneGraph::Base* node) = 0;
    // Rebuilds what shows the current node after the tree under it changed.
    virtual void RefreshCurrentNode() = 0;
    // Whether the page has no main list shown (none counts as hidden).
    virtual bool isMainListHidden() const { return true; }

    // Raised at the end of every Clean of a scene controller.
    static mSceneControllerEvent& onReloadScene();
    static void set_onReloadScene(mSceneControllerEvent e);
};
