/*
 * Gives the shared grid its way of making a cell: a plain function that asks the GUI system for
 * one new button.
 */
#include "toolkit/panels/kplGui3dButtonMatrixProController.h"

#include "toolkit/core/System.h"

namespace {

kplControllerRef<kplIGui3dButtonProController> CreateCell() {
    return kpl::Stage::Gui::System::CreateButtonRef(); // none installed: logged by the system
}

} // namespace

kplGui3dButtonMatrixProController::kplGui3dButtonMatrixProController()
    : kplGui3dButtonGridProController(&CreateCell, 1) {}
kplGui3dButtonMatrixProController::~kplGui3dButtonMatrixProController() = default;
