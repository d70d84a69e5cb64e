// The creators of the media widgets: the album-art slideshow and the media player panel,
// each over the app area, app-aligned, on the main layer.
#include "app/factory/vnFactoryCreators.h"

#include "app/factory/vnFactoryFrame.h"
#include "services/vnFactory.h"
#include "widgets/media/kplGui3dTavRemotePlayerPro.h"
#include "widgets/media/kplGui3dTavSlideshowPro.h"

namespace {

using F = vnFactoryFrame;

int AppAligned() { return static_cast<int>(F::AppAlignment()); }

} // namespace

kplControllerRef<kplIGui3dTavSlideshowProController> vnFactoryCreators::CreateSlideshow(const std::string& name) {
    auto w = F::New<kplGui3dTavSlideshowPro>("CreateSlideshow");
    F::Finish(*w.get(), F::AppArea(), AppAligned(), false, name);
    return w;
}

kplControllerRef<kplIGui3dTavRemotePlayerProController> vnFactoryCreators::CreateRemotePlayer(const std::string& name) {
    auto w = F::New<kplGui3dTavRemotePlayerPro>("CreateRemotePlayer");
    F::Finish(*w.get(), F::AppArea(), AppAligned(), false, name);
    return w;
}

void vnFactoryCreators::InstallMedia() {
    vnFactory::InstallCreateSlideshow(&CreateSlideshow);
    vnFactory::InstallCreateRemotePlayer(&CreateRemotePlayer);
}

void vnFactoryCreators::UninstallMedia() {
    vnFactory::InstallCreateSlideshow({});
    vnFactory::InstallCreateRemotePlayer({});
}
