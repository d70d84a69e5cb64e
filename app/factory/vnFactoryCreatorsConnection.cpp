// The creators of the connection editor and the settings page: the connection editor
// panel and the screen-orientation selector, and the login screen's panels (the
// connection editor, the settings page and the debug window) built on them.
#include "app/factory/vnFactoryCreators.h"

#include "app/factory/vnFactoryFrame.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "widgets/login/kplGui3dTavEditLoginPro.h"
#include "widgets/login/kplGui3dTavLoginProController.h"
#include "widgets/login/kplGui3dTavLoginProPanels.h"
#include "widgets/login/kplGui3dTavScreenOrientationSelectorPro.h"

#include <memory>

namespace {

using F = vnFactoryFrame;

int AppAligned() { return static_cast<int>(F::AppAlignment()); }

} // namespace

kplControllerRef<kplIGui3dTavEditLoginProController> vnFactoryCreators::CreateEditLogin() {
    auto w = F::New<kplGui3dTavEditLoginPro>("CreateEditLogin");
    F::Finish(*w.get(), F::AppArea(), AppAligned(), true, "_editLogin");
    return w;
}

kplControllerRef<kplIGui3dTavScreenOrientationSelectorProController>
vnFactoryCreators::CreateScreenOrientationSelector() {
    auto w = F::New<kplGui3dTavScreenOrientationSelectorPro>("CreateScreenOrientationSelector");
    F::Finish(*w.get(), F::AppArea(), AppAligned(), false, "screenOrientationSelector", false);
    F::FontSize(*w.get());
    F::InFrontByPosition(*w.get()->item());
    w.get()->Update();
    return w;
}

void vnFactoryCreators::InstallConnection() {
    vnFactory::InstallCreateEditLogin(&CreateEditLogin);
    vnFactory::InstallCreateScreenOrientationSelector(&CreateScreenOrientationSelector);
    kplGui3dTavLoginProController::InstallPanels(
        [](kplGui3dTavLoginProController& screen) { return std::make_unique<kplGui3dTavLoginProPanels>(screen); });
}

void vnFactoryCreators::UninstallConnection() {
    vnFactory::InstallCreateEditLogin({});
    vnFactory::InstallCreateScreenOrientationSelector({});
    kplGui3dTavLoginProController::InstallPanels({});
}
