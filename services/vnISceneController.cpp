/*
 * Keeps the one reload event behind the class's static accessors.
 */
#include "services/vnISceneController.h"

#include <utility>

namespace {

// Built on the first call, so static initialisers elsewhere can already use it.
mSceneControllerEvent& ReloadScene() {
    static mSceneControllerEvent event;
    return event;
}

} // namespace

mSceneControllerEvent& vnISceneController::onReloadScene() { return ReloadScene(); }
void vnISceneController::set_onReloadScene(mSceneControllerEvent e) { ReloadScene() = std::move(e); }
