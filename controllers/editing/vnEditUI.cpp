/*
 * Passes each open request to one installed opener, and takes a node out of its tree on request.
 * The opener sits in a function-local static that Open reads and InstallOpener replaces.
 * RemoveNode does not use the opener; it needs only a node that has both a parent and a scene.
 */
#include "controllers/editing/vnEditUI.h"

#include "core/Console.h"
#include "scene/SceneGraphBase.h"
#include "scene/SceneGraphScene.h"
#include "services/vnISceneController.h"

#include <memory>
#include <utility>

namespace vnEditUI {

namespace {

Opener& InstalledOpener() {
    static Opener opener;
    return opener;
}

} // namespace

void Open(Node* node, kplIGui3dBaseController* widget, bool isRemoveButtonActive, vnISceneController* sceneController) {
    if (!node) return;
    const Opener opener = InstalledOpener();
    if (!opener) {
        kpl::Console::WriteLine("interface editor: none installed; nothing opens");
        return;
    }
    opener(node, widget, isRemoveButtonActive, sceneController);
}

void InstallOpener(Opener opener) { InstalledOpener() = std::move(opener); }

bool RemoveNode(Node* node, vnISceneController* sceneController) {
    if (!node || !node->parent()) return false;
    kpl::Ruvo::SceneGraph::Scene* scene = node->scene();
    // Checked before the detach, so a node without a scene stays in its parent instead of losing
    // its owner.
    if (!scene) {
        kpl::Console::WriteLine("interface editor: a node of no scene is not removed");
        return false;
    }
    std::unique_ptr<kpl::Tree> detached = node->parent()->RemoveChild(node);
    if (!detached) return false;
    // The scene's tables still point at the node: the scene keeps it until it goes.
    scene->Adopt(std::unique_ptr<Node>(static_cast<Node*>(detached.release())));
    if (sceneController) sceneController->RefreshCurrentNode();
    return true;
}

} // namespace vnEditUI
