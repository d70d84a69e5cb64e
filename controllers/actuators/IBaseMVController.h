#pragma once
// IBaseMVController: the model-view controller of one shown scene node. A plain object
// that binds the node and its widget in both directions; whoever builds a widget list
// creates it right after the widget, asks it to re-lay out on a change of the app area
// and destroys it (Destroy) before the widgets go. Destroy releases every handler the
// controller added and closes the editor panels it opened; it never throws and may be
// called twice.
#include "scene/SceneGraph.h"

#include <string>

class kplIGui3dBaseController;

class IBaseMVController {
public:
    virtual ~IBaseMVController() = default;

    virtual void Destroy() = 0;
    virtual void UpdatePresentation() = 0;
    // The node's server reference; "-1" without a node.
    virtual std::string referenceID() const = 0;
    // The widget, as a toolkit base controller (none without a row).
    virtual kplIGui3dBaseController* baseGfx() const = 0;
    virtual kpl::Ruvo::SceneGraph::Base* nodeBase() const = 0;
};
