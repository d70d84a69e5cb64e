/*
 * Checks the static GUI state behind System and the kplGui3dSystem properties that read it. The
 * first test resets the shared fields and pins their defaults. The second fills the fields with a
 * fake camera controller, then changes the controller, drops the skin and destroys the camera in
 * turn, reading the properties again after each step. Those steps build on one another, so their
 * order matters.
 */
#include "tests/toolkit/ToolkitTestSupport.h"

#include "toolkit/classic/kplGui3dSystem.h"

using kpl::Stage::Gui::System;

TEST(SystemState, DefaultsBeforeAnyStartUp) {
    // The fields are static and outlive a test, so values left by an earlier one would otherwise
    // show up here as defaults.
    System::ResetFields();
    EXPECT_EQ(System::skin(), nullptr);
    EXPECT_EQ(System::mainCamera(), nullptr);
    EXPECT_EQ(System::transform(), nullptr);
    EXPECT_EQ(System::mainLayerID(), 30);
    EXPECT_EQ(System::mainGuiNoBlurLayerID(), 31);
    EXPECT_EQ(System::perspectiveLayerID(), 25);
    EXPECT_EQ(System::safeAreaLayerID(), 25);
    EXPECT_EQ(System::messageBoxLayerID(), 27);
    EXPECT_EQ(System::overlayLayerID(), 27);
    EXPECT_EQ(System::dropdownLayerID(), 29);
    EXPECT_EQ(System::fields().m_popupLayerID, 28);
    EXPECT_EQ(System::fields().m_selectionAreaDepth, -9.5f);
    EXPECT_EQ(System::fields().m_messageBoxDepth, -90.0f);
    EXPECT_EQ(System::fields().m_dropdownDepth, -10.0f);
    EXPECT_EQ(System::fields().m_eLayout, System::ELayout::View2D);
    EXPECT_EQ(System::pixelTollerance(), engine::Vector2(25, 25));
    EXPECT_EQ(kplGui3dSystem::pixelTollerance(), System::pixelTollerance());
    EXPECT_EQ(kplGui3dSystem::skin(), nullptr);
    // The material comes from the skin; with no skin the property gives null instead of reading
    // through it.
    EXPECT_EQ(kplGui3dSystem::materialRgbaUV(), nullptr);
    EXPECT_EQ(kplGui3dSystem::viewDelta(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(ToString(System::ELayout::View3DOver2D), "View3DOver2D");
    // A value without an enumerator prints as its number.
    EXPECT_EQ(ToString(static_cast<System::ELayout>(7)), "7");
}

namespace {
// Reports a view centred on the origin: min and max are minus and plus half of delta. The test
// writes delta and cam directly to play a screen change.
class FakeMainCamera final : public kplIGui3dOrthogonalCameraProController {
public:
    engine::Camera* camera() const override { return cam; }
    engine::Vector3 worldViewMin() const override { return -delta * 0.5f; }
    engine::Vector3 worldViewMax() const override { return delta * 0.5f; }
    engine::Vector3 worldViewDelta() const override { return delta; }
    engine::Vector2 pixelSize() const override { return {2.0f / 1920, 2.0f / 1920}; }
    kplIGui3dImageProController* background() const override { return nullptr; }
    void Update() override {}
    engine::Vector3 delta{1.125f, 2, 0};
    engine::Camera* cam = nullptr;
};
} // namespace

class SystemStateWorld : public toolkit_test::ToolkitTest {};

TEST_F(SystemStateWorld, ForwardingPropertiesFollowTheStateAtEveryRead) {
    auto* host = engine::SceneObject::Create("host");
    auto* cameraObj = engine::SceneObject::Create("_mainCamera", host);
    auto* cam = cameraObj->AddComponent<engine::Camera>();
    // Not zero, so that a depth read from this camera differs from the 0 given when there is none.
    cam->set_depth(-2);
    FakeMainCamera main;
    main.cam = cam;
    System::fields().m_behaviour = cam;
    // The controller is stored together with the component whose lifetime decides whether it may
    // still be handed out.
    System::fields().m_mainCamera = {&main, cam};
    System::fields().m_pixelTollerance = {12, 14};

    EXPECT_EQ(kplGui3dSystem::skin(), System::skin());
    EXPECT_EQ(kplGui3dSystem::materialRgbaUV(), System::skin()->rgbaUvMaterial());
    EXPECT_EQ(kplGui3dSystem::pixelTollerance(), engine::Vector2(12, 14));
    EXPECT_EQ(kplGui3dSystem::mainCameraDepth(), -2.0f);
    EXPECT_EQ(kplGui3dSystem::viewDelta(), engine::Vector3(1.125f, 2, 0));
    EXPECT_EQ(System::transform(), &cameraObj->transform());

    // a screen change in the camera is seen without any copy step
    main.delta = {2, 1.125f, 0};
    EXPECT_EQ(kplGui3dSystem::viewDelta(), engine::Vector3(2, 1.125f, 0));
    // Half of the new delta: 2 / 2 = 1 and 1.125 / 2 = 0.5625.
    EXPECT_EQ(kplGui3dSystem::viewMax(), engine::Vector3(1, 0.5625f, 0));

    // dropping the skin leaves the camera in place
    System::fields().m_skin.reset();
    EXPECT_EQ(kplGui3dSystem::skin(), nullptr);
    EXPECT_EQ(kplGui3dSystem::materialRgbaUV(), nullptr);
    EXPECT_EQ(System::mainCamera(), &main);

    // the camera's component going away leaves no dangling controller
    host->Destroy();
    // The camera sits on a child of host and goes with it. The checks follow the flush, which
    // completes the destruction. The controller itself is still alive on the stack, so the null
    // below comes from the component being gone.
    world->FlushDestroyed();
    EXPECT_EQ(System::mainCamera(), nullptr);
    EXPECT_EQ(System::transform(), nullptr);
    EXPECT_EQ(kplGui3dSystem::mainCameraDepth(), 0.0f);
}
