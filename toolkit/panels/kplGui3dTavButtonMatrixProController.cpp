/*
 * Gives the shared button grid the function that creates its cells and the starting picture share.
 */
#include "toolkit/panels/kplGui3dTavButtonMatrixProController.h"

#include "toolkit/panels/kplGui3dAppCreators.h"

kplGui3dTavButtonMatrixProController::kplGui3dTavButtonMatrixProController()
    : kplGui3dButtonGridProController(&kplGui3dAppCreators::CreateButtonPreset, 0.9f) {}
kplGui3dTavButtonMatrixProController::~kplGui3dTavButtonMatrixProController() = default;
