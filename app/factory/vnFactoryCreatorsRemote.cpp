// The creators of the remote-control panel and its parts: the panel and the navigator
// over the app area, app-aligned; the source button one row high, centred; the key grid
// under the caller's transform.
#include "app/factory/vnFactoryCreators.h"

#include "app/factory/vnFactoryFrame.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "services/RemoteControllerModel.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplAlignUtility.h"
#include "widgets/remote/kplGui3dTavRemoteControlButtonMatrixPro.h"
#include "widgets/remote/kplGui3dTavRemoteControlButtonPro.h"
#include "widgets/remote/kplGui3dTavRemoteControlPro.h"
#include "widgets/remote/kplGui3dTavRemoteNavigatorPro.h"

namespace {

using F = vnFactoryFrame;

int AppAligned() { return static_cast<int>(F::AppAlignment()); }
// Centre is a fixed mode and can be a compile-time constant, whereas the app alignment above has
// to be asked for at each creation.
constexpr int kCenter = static_cast<int>(kplAlignUtility::EMode::Center);

} // namespace

// Order matters here. Finish sizes and aligns the panel with its refresh turned off, Init then
// hands over the remote's model, and only after that does Update run, so the first refresh already
// has the model. The name is set last, as Finish would do it.
kplControllerRef<kplIGui3dTavRemoteControlProController>
vnFactoryCreators::CreateRemoteControl(const RemoteControllerModel& remote) {
    auto w = F::New<kplGui3dTavRemoteControlPro>("CreateRemoteControl");
    F::Finish(*w.get(), F::AppArea(), AppAligned(), false, "", false);
    w->Init(remote);
    w->Update();
    w->item()->set_name("remoteControl");
    return w;
}

kplControllerRef<kplIGui3dTavRemoteNavigatorProController> vnFactoryCreators::CreateRemoteNavigator() {
    auto w = F::New<kplGui3dTavRemoteNavigatorPro>("CreateRemoteNavigator");
    F::Finish(*w.get(), F::AppArea(), AppAligned(), false, "remoteNavigator");
    return w;
}

// Sized as a Row, so its width is W - 0.75 R: 9.25 for W = 10 and R = 1. The widget must have a
// text, because row text is requested.
kplControllerRef<kplIGui3dTavRemoteControlButtonProController> vnFactoryCreators::CreateRemoteControlButton() {
    auto w = F::New<kplGui3dTavRemoteControlButtonPro>("CreateRemoteControlButton");
    F::Finish(*w.get(), F::Row(), kCenter, true, "");
    return w;
}

// Builds the object by hand instead of calling New, because the parent and the layer are the
// caller's choice and New fixes both. A null parent falls back to the GUI host, and Host throws
// while the GUI system is not started.
kplControllerRef<kplIGui3dTavRemoteControlButtonMatrixProController>
vnFactoryCreators::CreateButtonMatrixRemoteControl(engine::Transform* parent, int layerID) {
    engine::SceneObject* obj = engine::SceneObject::Create("kpl.Stage.ButtonMatrixRemote");
    obj->transform().SetParent(parent ? parent : F::Host(), false);
    // The same flat 1 x 1 x 0 collider that New's widgets have.
    obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
    auto* shell = obj->AddComponent<kplGui3dTavRemoteControlButtonMatrixPro>();
    kplIGui3dTavRemoteControlButtonMatrixProController* grid = shell->kplController();
    if (!grid || !grid->item()) {
        // Destroy has to come before Fail, which throws and does not return; otherwise the
        // half-made object would stay in the scene. Past this block both the grid and its item are
        // non-null.
        obj->Destroy();
        F::Fail("CreateButtonMatrixRemoteControl: the widget has no controller or no item");
    }
    grid->item()->set_layer(layerID);
    // Controller first, then the component that owns it, in the same order as New.
    return {grid, shell};
}

void vnFactoryCreators::InstallRemote() {
    vnFactory::InstallCreateRemoteControl(&CreateRemoteControl);
    vnFactory::InstallCreateRemoteNavigator(&CreateRemoteNavigator);
    vnFactory::InstallCreateRemoteControlButton(&CreateRemoteControlButton);
    vnFactory::InstallCreateButtonMatrixRemoteControl(&CreateButtonMatrixRemoteControl);
}

void vnFactoryCreators::UninstallRemote() {
    vnFactory::InstallCreateRemoteControl({});
    vnFactory::InstallCreateRemoteNavigator({});
    vnFactory::InstallCreateRemoteControlButton({});
    vnFactory::InstallCreateButtonMatrixRemoteControl({});
}
