#pragma once
// Pieces of the widget tests: the panels' GUI system on a 1080 x 1920 screen (see
// PanelsTestSupport.h) with the app's hooks installed and fresh app state, and the
// stand-in image-button widget (StandInImage.h) in vnFactory's CreateImage slot.
#include "tests/toolkit/PanelsTestSupport.h"
#include "tests/widgets/StandInImage.h"

#include "engine/Device.h"
#include "engine/physics/BoxCollider.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/panels/kplIGui3dAppUtility.h"
#include "widgets/page/kplGui3dTavImagePro.h"
#include "widgets/page/kplIGui3dTavImageProController.h"

#include <memory>

namespace widgets_test {

inline void ResetApp() {
    vnUtility::ResetStatic();
    vnScreen::ResetStatic();
    engine::Device::set_type(engine::EDeviceType::Desktop);
    engine::Device::set_model("");
    engine::Device::set_isMobilePlatform(false);
}

// What the app factory's image creator does: an object with a 1 x 1 box collider under
// the GUI system's root, on the main layer, with the image widget's component.
inline kplControllerRef<kplIGui3dTavImageProController> CreateImageWidget() {
    auto* obj = engine::SceneObject::Create("kpl.Stage.Image");
    obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
    obj->set_layer(kpl::Stage::Gui::System::mainLayerID());
    obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
    auto* c = obj->AddComponent<kplGui3dTavImagePro>();
    return {c->kplController(), c};
}

class WidgetsTest : public toolkit_test::PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        ResetApp();
        vnUtility::InstallToolkitHooks();
        vnFactory::InstallCreateImage(CreateImageWidget);
    }
    void TearDown() override {
        vnFactory::InstallCreateImage({});
        PanelsTest::TearDown();
        ResetApp();
        kplIGui3dAppUtility::Install(nullptr);
        IconModel::InstallFeaturesReader({});
    }
    // The app's row height.
    static float RowH() { return vnUtility::CalculateHeightRow(0); }
};

class WidgetsScreenTest : public toolkit_test::PanelsScreenTest {
protected:
    void SetUp() override {
        PanelsScreenTest::SetUp();
        ResetApp();
        vnUtility::InstallToolkitHooks();
        vnFactory::InstallCreateImage(CreateImageWidget);
    }
    void TearDown() override {
        vnFactory::InstallCreateImage({});
        PanelsScreenTest::TearDown();
        ResetApp();
        kplIGui3dAppUtility::Install(nullptr);
        IconModel::InstallFeaturesReader({});
    }
    static float RowH() { return vnUtility::CalculateHeightRow(0); }
};

} // namespace widgets_test
