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

    // Two command buttons side by side that read as two buttons: at rest each one's face
    // stands out of `behind` (the colour around it) by a step of tone the eye sees on the
    // dark screens, its caption reads on it, and the drawn faces keep a gap between them
    // while each item still covers its whole cell (the taps on the gap reach a button).
    static constexpr float kVisibleStep = 1.2f;
    static void ExpectTwoFaces(const kplIGui3dButtonProController& left, const kplIGui3dButtonProController& right,
                               const engine::Color& behind) {
        for (const kplIGui3dButtonProController* b : {&left, &right}) {
            SCOPED_TRACE(b->label());
            const engine::Color face = b->item()->mesh()->color();
            EXPECT_GE(kplContrast::Ratio(face, behind), kVisibleStep) << face.ToString() << " on " << behind.ToString();
            EXPECT_GE(kplContrast::Ratio(b->text()->color(), face), kplContrast::kText);
        }
        const engine::Bounds l = left.item()->mesh()->bounds(), r = right.item()->mesh()->bounds();
        EXPECT_LT(l.max().x, r.min().x) << "the faces touch";
        EXPECT_NEAR(left.item()->bounds().max().x, right.item()->bounds().min().x, 1e-4f) << "the cells meet";
        EXPECT_GT(r.size().x, 0.9f * right.item()->bounds().size().x) << "the gap is no more than a gap";
    }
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
