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
#include "toolkit/core/System.h"
#include "toolkit/core/kplContrast.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/panels/kplIGui3dAppUtility.h"
#include "widgets/page/kplGui3dTavImagePro.h"
#include "widgets/page/kplIGui3dTavImageProController.h"

#include <memory>

namespace widgets_test {

// One of the skin's general icons (`cell` of its icon sheet), white.
inline IconModel SkinIcon(const char* cell) {
    const std::shared_ptr<kplGui3dAtlas> atlas = kpl::Stage::Gui::System::skin()->icons();
    const engine::Vector4 at = atlas->Get(cell);
    IconModel icon;
    icon.set_Icon(atlas->texture());
    icon.set_IconTextureSize({at.x, at.y, 0});
    icon.set_IconTextureOffset({at.z, at.w, 0});
    icon.set_IconTextureColor({255, 255, 255, 255});
    return icon;
}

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

    // A step of tone the eye sees between a face and what is around it on the dark screens.
    static constexpr float kVisibleStep = 1.2f;
    // A press on the button shows on its face, plainly and with its caption readable, and
    // the release gives the resting face back.
    void ExpectPressShows(const kplIGui3dButtonProController& button) {
        SCOPED_TRACE(button.label());
        const kplIGui3dMesh& mesh = *button.item()->mesh();
        const engine::Color rest = mesh.color();
        const std::string at = Px(*button.item());
        Script(std::to_string(world->time().frameCount + 1) + " mouse down 0 " + at + "\n");
        ASSERT_TRUE(FramesUntil([&] { return mesh.color() != rest; })) << "no look of its own while held";
        EXPECT_GE(kplContrast::Ratio(mesh.color(), rest), kVisibleStep) << mesh.color().ToString();
        EXPECT_GE(kplContrast::Ratio(button.text()->color(), mesh.color()), kplContrast::kText);
        Script(std::to_string(world->time().frameCount + 1) + " mouse up 0 " + at + "\n");
        EXPECT_TRUE(FramesUntil([&] { return mesh.color() == rest; })) << mesh.color().ToString();
    }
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
