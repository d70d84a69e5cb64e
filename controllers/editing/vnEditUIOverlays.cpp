/*
 * Keeps each edit overlay alive in one shared list from the moment it has opened until its closed
 * event fires. Open builds an overlay, wires its remove and closed handlers and only then lists
 * it; the closed handler takes it out again through Forget. CloseAll empties the list before it
 * destroys what was in it.
 */
#include "controllers/editing/vnEditUIOverlays.h"

#include "controllers/editing/editUIMVController.h"
#include "controllers/editing/vnEditUI.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

std::vector<std::shared_ptr<editUIMVController>>& Open() {
    static std::vector<std::shared_ptr<editUIMVController>> open;
    return open;
}

void Forget(editUIMVController* overlay) {
    auto& open = Open();
    const auto at = std::find_if(open.begin(), open.end(), [overlay](const auto& o) { return o.get() == overlay; });
    // A closed event raised while CloseAll is destroying overlays ends here, since the list was
    // emptied first.
    if (at == open.end()) return;
    // the overlay may be inside its own call: it keeps itself alive until that returns
    std::shared_ptr<editUIMVController> going = std::move(*at);
    open.erase(at);
}

} // namespace

std::weak_ptr<editUIMVController> vnEditUIOverlays::Open(kpl::Ruvo::SceneGraph::Base* node,
                                                         kplIGui3dBaseController* widget, bool isRemoveButtonActive,
                                                         vnISceneController* sceneController) {
    auto overlay = std::make_shared<editUIMVController>(node, widget, isRemoveButtonActive);
    // The local pointer is the only owner so far, so an overlay that did not open is freed on
    // return.
    if (!overlay->isOpen()) return {};
    overlay->onRemoveClicked() +=
        [node, sceneController](editUIMVController*) { vnEditUI::RemoveNode(node, sceneController); };
    overlay->onClosed() += [](editUIMVController* closed) { Forget(closed); };
    ::Open().push_back(overlay);
    return overlay;
}

std::size_t vnEditUIOverlays::Count() { return ::Open().size(); }

void vnEditUIOverlays::CloseAll() {
    // The list is moved to a local because a closed event during Destroy reaches Forget, which
    // would otherwise erase from the vector being walked.
    std::vector<std::shared_ptr<editUIMVController>> open = std::move(::Open());
    ::Open().clear();
    for (const auto& overlay : open) overlay->Destroy();
}

void vnEditUIOverlays::Install() {
    vnEditUI::InstallOpener(
        [](kpl::Ruvo::SceneGraph::Base* node, kplIGui3dBaseController* widget, bool removable,
           vnISceneController* sceneController) { Open(node, widget, removable, sceneController); });
}

void vnEditUIOverlays::Uninstall() {
    // The opener goes first, so nothing can open through vnEditUI while the list is being closed.
    vnEditUI::InstallOpener({});
    CloseAll();
}
