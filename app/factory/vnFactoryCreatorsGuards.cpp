// The creators of the app's guards and information screens: the edit-mode chooser.
#include "app/factory/vnFactoryCreators.h"

#include "app/factory/vnFactoryFrame.h"
#include "widgets/editing/kplGui3dTavEditModePro.h"

namespace {

using F = vnFactoryFrame;

} // namespace

kplControllerRef<kplIGui3dTavEditModeProController> vnFactoryCreators::CreateEditMode() {
    auto w = F::New<kplGui3dTavEditModePro>("CreateEditMode");
    F::Finish(*w.get(), F::AppArea(), static_cast<int>(F::AppAlignment()), false, "");
    return w;
}

void vnFactoryCreators::InstallGuards() { vnFactory::InstallCreateEditMode(&CreateEditMode); }

void vnFactoryCreators::UninstallGuards() { vnFactory::InstallCreateEditMode({}); }
