// The creators of the map-style pages' widgets: the zoomable image container and the
// map navigator.
#include "app/factory/vnFactoryCreators.h"

#include "app/factory/vnFactoryFrame.h"
#include "services/vnFactory.h"
#include "widgets/containers/kplGui3dTavMapNavigatorPro.h"
#include "widgets/containers/kplGui3dTavZoomableButtonPro.h"

namespace {

using F = vnFactoryFrame;

// The alignment comes from vnScreen at run time, so it is read on each call and cannot be a
// constant like a fixed centre mode. The cast is needed because Finish takes an int.
int AppAligned() { return static_cast<int>(F::AppAlignment()); }

} // namespace

// The last argument turns off the refresh in Finish, so Update is not called here.
// InFrontByPosition has to come after Finish: it keeps the x and y left by the alignment and
// replaces only the local z.
kplControllerRef<kplIGui3dTavZoomableButtonProController> vnFactoryCreators::CreateZoomableButton() {
    auto w = F::New<kplGui3dTavZoomableButtonPro>("CreateZoomableButton");
    F::Finish(*w.get(), F::AppArea(), AppAligned(), false, "", false);
    F::InFrontByPosition(*w.get()->item());
    return w;
}

kplControllerRef<kplIGui3dTavMapNavigatorProController> vnFactoryCreators::CreateMapNavigator(const std::string& name) {
    auto w = F::New<kplGui3dTavMapNavigatorPro>("CreateMapNavigator");
    F::Finish(*w.get(), F::AppArea(), AppAligned(), false, name);
    return w;
}

void vnFactoryCreators::InstallMap() {
    vnFactory::InstallCreateZoomableButton(&CreateZoomableButton);
    vnFactory::InstallCreateMapNavigator(&CreateMapNavigator);
}

// Must mirror InstallMap: a slot added there and forgotten here would keep pointing at its
// creator.
void vnFactoryCreators::UninstallMap() {
    vnFactory::InstallCreateZoomableButton({});
    vnFactory::InstallCreateMapNavigator({});
}
