// The creators of the scene chrome: the tree navigator, the recording bar, the bare
// loader panel, the web-page frame and the log monitor.
#include "app/factory/vnFactoryCreators.h"

#include "app/factory/vnFactoryFrame.h"
#include "engine/SceneObject.h"
#include "services/vnFactory.h"
#include "widgets/containers/kplGui3dTavLoaderPro.h"
#include "widgets/containers/kplGui3dTavMonitorPro.h"
#include "widgets/containers/kplGui3dTavRecordingBarPro.h"
#include "widgets/containers/kplGui3dTavTreeNavigatorPro.h"
#include "widgets/containers/kplGui3dTavWebPagePro.h"

namespace {

using F = vnFactoryFrame;
constexpr int kBottomCenter = static_cast<int>(kplAlignUtility::EMode::BottomCenter);

int AppAligned() { return static_cast<int>(F::AppAlignment()); }

// Shared by CreateLogBar and CreateSharedLogBar, so both bars get the same layout: full app width
// and half a row high, for example 0.1 for a row height of 0.2.
void FinishLogBar(kplIGui3dTavLogBarProController& bar) {
    F::Finish(bar, {F::AppWidth(), 0.5f * F::RowHeight(), 0}, kBottomCenter, false, "");
}

} // namespace

kplControllerRef<kplIGui3dTavTreeNavigatorProController> vnFactoryCreators::CreateTreeNavigator() {
    auto w = F::New<kplGui3dTavTreeNavigatorPro>("CreateTreeNavigator");
    F::Finish(*w.get(), F::AppArea(), AppAligned(), false, "");
    return w;
}

kplControllerRef<kplIGui3dTavMonitorProController> vnFactoryCreators::CreateMonitor() {
    auto w = F::New<kplGui3dTavMonitorPro>("CreateMonitor");
    F::Finish(*w.get(), F::AppArea(), AppAligned(), false, "");
    return w;
}

kplControllerRef<kplIGui3dTavLoaderProController> vnFactoryCreators::CreateLoader() {
    auto w = F::New<kplGui3dTavLoaderPro>("CreateLoader");
    F::Finish(*w.get(), F::AppArea(), AppAligned(), true, "");
    return w;
}

kplControllerRef<kplIGui3dTavWebPageProController> vnFactoryCreators::CreateWebPage(const std::string& name) {
    auto w = F::New<kplGui3dTavWebPagePro>("CreateWebPage");
    F::Finish(*w.get(), F::AppArea(), AppAligned(), false, name);
    return w;
}

// Returns a controller reference for a bar made through the frame, while CreateSharedLogBar builds
// its own scene object beneath a given parent.
kplControllerRef<kplIGui3dTavLogBarProController> vnFactoryCreators::CreateLogBar() {
    auto w = F::New<kplGui3dTavRecordingBarPro>("CreateLogBar");
    FinishLogBar(*w.get());
    return w;
}

// Assembles the bar by hand: scene object, then widget component, then controller, then layout.
// The result carries plain pointers to both the component and its controller, not a counted
// reference.
kpl::Stage::Factory::Widget vnFactoryCreators::CreateSharedLogBar(engine::Transform* parent) {
    // Checked before anything is created, so there is nothing to undo on this path. The lines
    // below rely on Fail not returning.
    if (!parent) F::Fail("CreateLogBar: no parent");
    engine::SceneObject* obj = kpl::Stage::Factory::CreateObject(parent, kpl::Stage::Gui::System::mainLayerID());
    auto* shell = obj->AddComponent<kplGui3dTavRecordingBarPro>();
    kplIGui3dTavLogBarProController* bar = shell->kplController();
    // Both must exist before FinishLogBar, which takes the controller by reference. The order of
    // the test matters, since the item can be asked for only once the controller is known to be
    // there.
    if (!bar || !bar->item()) {
        // Destroy comes before Fail, so a failed attempt does not leave a half-built object under
        // the parent.
        obj->Destroy();
        F::Fail("CreateLogBar: the widget has no controller or no item");
    }
    FinishLogBar(*bar);
    return {shell, bar};
}

// The log bar is registered in two places with two different creators: CreateLogBar with the
// factory and CreateSharedLogBar with the GUI system.
void vnFactoryCreators::InstallChrome() {
    vnFactory::InstallCreateTreeNavigator(&CreateTreeNavigator);
    vnFactory::InstallCreateLogBar(&CreateLogBar);
    vnFactory::InstallCreateLoader(&CreateLoader);
    vnFactory::InstallCreateWebPage(&CreateWebPage);
    vnFactory::InstallCreateMonitor(&CreateMonitor);
    // This slot needs the variant that accepts a parent transform and hands back a stage widget.
    kpl::Stage::Gui::System::InstallLogBarCreator(&CreateSharedLogBar);
}

// Clears the GUI system's slot as well as the five factory slots. Clearing the factory alone would
// leave CreateSharedLogBar installed.
void vnFactoryCreators::UninstallChrome() {
    vnFactory::InstallCreateTreeNavigator({});
    vnFactory::InstallCreateLogBar({});
    vnFactory::InstallCreateLoader({});
    vnFactory::InstallCreateWebPage({});
    vnFactory::InstallCreateMonitor({});
    kpl::Stage::Gui::System::InstallLogBarCreator({});
}
