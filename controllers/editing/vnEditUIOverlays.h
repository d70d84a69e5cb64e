#pragma once
// vnEditUIOverlays: the one owner of the edit overlays the app opens. Open makes the
// overlay for a node and its widget, gives it the remove handler (vnEditUI::RemoveNode
// with the same scene controller) and keeps it while it is open; an overlay that closes
// (delete, page clean, its panel gone) is let go at once, so none outlives its panel and
// none is reached after it closed. Install puts Open behind vnEditUI::Open.
//
// process-wide: the open overlays, because a page's taps open them and a page clean
// closes them wherever they were opened. Main thread only.
#include "scene/SceneGraph.h"

#include <cstddef>
#include <memory>

class editUIMVController;
class kplIGui3dBaseController;
class vnISceneController;

class vnEditUIOverlays {
public:
    vnEditUIOverlays() = delete;

    // The new overlay while it is open; none when it could not open (absent node or
    // widget, no panel creator).
    static std::weak_ptr<editUIMVController> Open(kpl::Ruvo::SceneGraph::Base* node, kplIGui3dBaseController* widget,
                                                  bool isRemoveButtonActive, vnISceneController* sceneController);
    // The overlays open now.
    static std::size_t Count();
    // Closes every open overlay.
    static void CloseAll();

    // Installs Open as vnEditUI's opener / removes it (and closes what is open).
    static void Install();
    static void Uninstall();
};
