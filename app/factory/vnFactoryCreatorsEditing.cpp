// The creators of the interface editor's panels: the component edit panel and the icon
// picker; and the editor itself behind vnEditUI::Open.
#include "app/factory/vnFactoryCreators.h"

#include "app/factory/vnFactoryFrame.h"
#include "controllers/editing/vnEditUIOverlays.h"
#include "widgets/editing/kplGui3dTavEditUIPro.h"
#include "widgets/editing/kplGui3dTavIconsViewerPro.h"

namespace {

using F = vnFactoryFrame;

} // namespace

// The edit panel covers the whole app area, with the alignment read from the frame when the panel
// is made.
kplControllerRef<kplIGui3dTavEditUIProController> vnFactoryCreators::CreateEditUI() {
    auto w = F::New<kplGui3dTavEditUIPro>("CreateEditUI");
    F::Finish(*w.get(), F::AppArea(), static_cast<int>(F::AppAlignment()), false, "");
    return w;
}

kplControllerRef<kplIGui3dTavIconsViewerProController> vnFactoryCreators::CreateIconsViewer() {
    auto w = F::New<kplGui3dTavIconsViewerPro>("CreateIconsViewer");
    F::Finish(*w.get(), F::AppArea(), static_cast<int>(F::AppAlignment()), false, "");
    return w;
}

// The overlays are installed after both creators, so they are never in place while a panel creator
// is still absent.
void vnFactoryCreators::InstallEditing() {
    vnFactory::InstallCreateEditUI(&CreateEditUI);
    vnFactory::InstallCreateIconsViewer(&CreateIconsViewer);
    vnEditUIOverlays::Install();
}

void vnFactoryCreators::UninstallEditing() {
    // Goes in the reverse order of InstallEditing: the overlays are removed while both panel
    // creators can still be reached, and only then are the slots emptied.
    vnEditUIOverlays::Uninstall();
    vnFactory::InstallCreateEditUI({});
    vnFactory::InstallCreateIconsViewer({});
}
