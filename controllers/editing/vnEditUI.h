#pragma once
// vnEditUI: how a model-view controller opens the interface editor for its node in the
// EditUI mode, and the remove handler every controller gives it.
//
// Open creates the edit overlay for `node` on `widget` (rename, icons, remove). When the
// user deletes, RemoveNode runs for the node with the same scene controller. The caller
// keeps no reference to the overlay: its lifetime is its own (it closes on delete and at
// the next page clean). Until the editor is installed, Open logs one line and opens
// nothing.
//
// process-wide: the installed opener, because the app installs it once at start-up.
#include "scene/SceneGraph.h"

#include <functional>

class kplIGui3dBaseController;
class vnISceneController;

namespace vnEditUI {

using Node = kpl::Ruvo::SceneGraph::Base;

// Opens the editor; nothing for an absent node.
void Open(Node* node, kplIGui3dBaseController* widget, bool isRemoveButtonActive, vnISceneController* sceneController);

// What Open runs; the interface editor installs it at start-up (none: Open logs).
using Opener = std::function<void(Node* node, kplIGui3dBaseController* widget, bool isRemoveButtonActive,
                                  vnISceneController* sceneController)>;
void InstallOpener(Opener opener);

// Takes `node` out of its parent in memory (the scene keeps the node object, since its
// tables still point at it) and, with a scene controller, rebuilds the current page.
// A removal is not stored: the node is back at the next scene load. False when the node
// is absent or has no parent.
bool RemoveNode(Node* node, vnISceneController* sceneController);

} // namespace vnEditUI
