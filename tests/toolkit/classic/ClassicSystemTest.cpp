// The classic GUI system: style defaults and editions, creators through their slots,
// the viewport layer pool with its cameras, screen conversions and the modal region.
#include "tests/toolkit/ToolkitTestSupport.h"

#include "core/kplException.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/classic/kplGui3dCameraBlur.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplGui3dTunerWeek.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dMessageBoxController.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dEventProController.h"
#include "toolkit/core/kplIGui3dLoaderProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dTimerProController.h"
#include "toolkit/core/kplIGui3dYearCalendarProController.h"
#include "toolkit/core/kplIGui3dYearTimerCalendarProController.h"
#include "toolkit/core/kplSystem.h"
#include "toolkit/panels/kplGui3dLoaderPro.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using engine::Color;
using engine::Vector3;

// Drives the static kplGui3dSystem through small test widgets and a fixed 3 x 2 world view, so
// positions, layers and colours can be checked as plain numbers. The fixture resets the system's
// fields and creator slots, makes a host object with a main camera, and calls Init. A test then
// fills the slots it needs with InstallCreator and calls either a creator or BuildSharedResources,
// which makes the shared widgets from those slots. Slots therefore have to be filled before the
// build. Destroyed objects, and the viewport layers they hold, go away when EndFrame flushes the
// world.
enum class kplEGui3dSkinPro : std::int32_t;

namespace {

// A widget component that builds its item on the object it is added to.
class TestClassicWidget final : public engine::Component, public kplIGui3dBaseController {
public:
    // The getter is const but callers need a mutable item, hence the cast. The item is held by
    // value, so the pointer is good for as long as this component lives.
    kplIGui3dItem* item() const override { return const_cast<kplGui3dItem*>(&m_item); }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override {}

protected:
    // The collider is looked up here, not added, so it has to be on the object before this
    // component is for Init to receive it.
    void OnCreate() override {
        m_item.Init(sceneObject(), sceneObject()->GetComponent<engine::BoxCollider>(), this, 0);
    }

private:
    kplGui3dItem m_item;
};

kplGui3dSystem::Widget AddTestWidget(engine::SceneObject& obj) {
    // One object fills both halves of the Widget: the engine component and the controller
    // interface. The two conversions can give different addresses, so neither should be cast to
    // the other by force.
    auto* c = obj.AddComponent<TestClassicWidget>();
    return {c, c};
}

class MainCamera final : public kplIGui3dOrthogonalCameraProController {
public:
    explicit MainCamera(engine::Camera* c) : cam(c) {}
    engine::Camera* camera() const override { return cam; }
    Vector3 worldViewMin() const override { return {-1.5f, -1, 0}; }
    Vector3 worldViewMax() const override { return {1.5f, 1, 0}; }
    // The one part of the view a test can change. The minimum and maximum stay fixed, so after a
    // simulated rotation just this size and pixelSize follow the new screen.
    Vector3 worldViewDelta() const override { return delta; }
    engine::Vector2 pixelSize() const override {
        // The view is 2 units high, so 64 pixels of height give 2 / 64 = 0.03125 units per pixel,
        // or 32 pixels per unit. The height is read on each call, so a later SetSize counts at
        // once.
        const float p = 2.0f / static_cast<float>(engine::Screen::height());
        return {p, p};
    }
    kplIGui3dImageProController* background() const override { return nullptr; }
    void Update() override {}
    engine::Camera* cam;
    Vector3 delta{3, 2, 0};
};

// Shared setup for the tests: a clean classic system, a host object that becomes its parent, and a
// main camera at z -100.
class ClassicSystemTest : public toolkit_test::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // The system's state is static and outlives a test, so it is cleared here as well as in
        // TearDown. Settings, handed-out layers or creators from another test would otherwise
        // change the expected values.
        kplGui3dSystem::ResetFields();
        kplGui3dSystem::ClearCreators();
        // Has to agree with the 3 x 2 view of MainCamera. The pixel conversions and the fitted
        // sizes in the tests are worked out from these two together.
        engine::Screen::SetSize(96, 64);
        host = engine::SceneObject::Create("host");
        hostComponent = host->AddComponent<engine::BoxCollider>();
        auto* camObj = engine::SceneObject::Create("_mainCamera", host);
        // Later depth checks derive from this z: the message box is expected one unit in front at
        // -99, and a blur camera found in the scene is moved to -100.
        camObj->transform().set_position({0, 0, -100});
        mainCam = camObj->AddComponent<engine::Camera>();
        mainCam->set_orthographic(true);
        mainCam->set_orthographicSize(1);
        mainCam->set_depth(-2);
        // Bits 30 and 31 are the classic layers. Bits 29, 28 and 27 are the first three viewport
        // layers, set here on purpose: a test that expects a new viewport camera to clear them
        // would prove nothing if they started at zero.
        mainCam->set_cullingMask((1 << 30) | (1 << 31) | (1 << 29) | (1 << 28) | (1 << 27));
        mainCam->set_tag(engine::Camera::kMainCameraTag);
        main = std::make_unique<MainCamera>(mainCam);
        // The GUI system gets the controller and the engine camera as a pair. The fixture keeps
        // ownership of the controller through its unique_ptr, which outlives TearDown, so the raw
        // pointer is still good while the fields are reset.
        kpl::Stage::Gui::System::fields().m_mainCamera = {main.get(), mainCam};
        // Comes last, once the host and the main camera exist. The component passed in decides the
        // parent: its object, the host, is what parent() returns afterwards.
        kplGui3dSystem::Init(hostComponent);
    }
    // Undoes SetUp in reverse: the classic state goes before the base fixture is torn down, and
    // the screen size is put back last.
    void TearDown() override {
        kplGui3dSystem::ResetFields();
        kplGui3dSystem::ClearCreators();
        ToolkitTest::TearDown();
        engine::Screen::Reset();
    }
    // Destroy takes effect when the world is flushed. A test has to call this between Destroy and
    // a check that an object is gone or its layer is free again.
    void EndFrame() { world->FlushDestroyed(); }

    engine::SceneObject* host = nullptr;
    engine::Component* hostComponent = nullptr;
    engine::Camera* mainCam = nullptr;
    std::unique_ptr<MainCamera> main;
};

// Compares the components one by one with a strict limit. A NaN in either vector makes its
// comparison false, so a broken position fails instead of slipping through.
bool Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}

} // namespace

TEST_F(ClassicSystemTest, StyleDefaultsAndEditions) {
    EXPECT_EQ(kplGui3dSystem::layerID(), 30);
    EXPECT_EQ(kplGui3dSystem::layerNoBlurID(), 31);
    EXPECT_EQ(kplGui3dSystem::parent(), host);
    EXPECT_EQ(kplGui3dSystem::messageBoxAlign(), kplAlignUtility::EMode::Center);
    // Colour checks use exact equality, which works because the expected constants are written
    // with the same literals. The placeholder grey further down is a computed fraction and gets a
    // tolerance.
    EXPECT_EQ(kplGui3dSystem::modalRegionColor(), Color(0, 0, 0, 0.8f));
    EXPECT_EQ(kplGui3dSystem::fontColor(), Color(0, 0, 0, 1));
    EXPECT_EQ(kplGui3dSystem::backgroundColor(), Color(1, 1, 1, 0.8f));
    EXPECT_FLOAT_EQ(kplGui3dSystem::cornerRadiusWidget(), 0.02f);
    EXPECT_EQ(kplGui3dSystem::cornerResolutionWidget(), 6);
    EXPECT_FLOAT_EQ(kplGui3dSystem::fadeTime(), 1);
    EXPECT_FLOAT_EQ(kplGui3dSystem::fontSize(), 0.05f);
    EXPECT_FLOAT_EQ(kplGui3dSystem::fontResolution(), 0.5f);
    EXPECT_EQ(kplGui3dSystem::fontPasswordChar(), U'\u25CF');
    // 0.5882353 is 150 / 255, a byte value scaled to the 0 to 1 range.
    EXPECT_NEAR(kplGui3dSystem::fontColorPlaceholder().r, 0.5882353f, 1e-6f);
    EXPECT_FLOAT_EQ(kplGui3dSystem::blurMaskColorWeight(), 0.1f);
    EXPECT_FLOAT_EQ(kplGui3dSystem::downThresholdTime(), 0.5f);

    // unknown and other editions change nothing
    kplGui3dSystem::set_fontColor(Color::red());
    for (int e : {0, 3, 12, 99}) {
        // The enum is declared with a fixed underlying type, so casting a number such as 99 is
        // well defined even when no enumerator has that value.
        kplGui3dSystem::SetSkin(static_cast<kplEGui3dSkinPro>(e));
        EXPECT_EQ(kplGui3dSystem::messageBoxAlign(), kplAlignUtility::EMode::Center) << e;
        EXPECT_FLOAT_EQ(kplGui3dSystem::blurMaskColorWeight(), 0.1f) << e;
    }
    // Tav: bottom-centred box, no tint, the text colour stays
    kplGui3dSystem::SetSkin(static_cast<kplEGui3dSkinPro>(2));
    EXPECT_EQ(kplGui3dSystem::messageBoxAlign(), kplAlignUtility::EMode::BottomCenter);
    EXPECT_FLOAT_EQ(kplGui3dSystem::blurMaskColorWeight(), 0);
    // Red was set before the loop, so this also shows that none of the SetSkin calls so far, four
    // without effect and one for Tav, touched the text colour.
    EXPECT_EQ(kplGui3dSystem::fontColor(), Color::red());
    // Sorel sets the text colour to black as well
    kplGui3dSystem::SetSkin(static_cast<kplEGui3dSkinPro>(1));
    // The colour was still red one call earlier, so black here can come only from this edition and
    // not from a leftover default.
    EXPECT_EQ(kplGui3dSystem::fontColor(), Color(0, 0, 0, 1));
}

// Covers the creator table and the two ways in: the named functions such as Create3dBackground and
// the lookup by string in Create3d.
TEST_F(ClassicSystemTest, CreatorsGoThroughTheirSlots) {
    // Pins the size of the table. Adding or removing a creator kind has to be matched here.
    EXPECT_EQ(kplGui3dSystem::CreatorKinds().size(), 41u);
    // the four object names that differ from the class name
    struct Name {
        const char* creator;
        const char* object;
    } names[] = {{"Create3dMessageBox", "kplGui3dmessageBox"},
                 {"Create3dChart", "kplGui3dChartController"},
                 {"Create3dNumericPadPro", "kplGui3dNumericPad"},
                 {"Create3dEventSummaryPro", "kplGui3dEventPro"},
                 {"Create3dVideoStream", "kplGui3dVideoStream"}};
    for (const auto& n : names) {
        const auto* kind = kplGui3dSystem::FindCreatorKind(n.creator);
        // Has to be an ASSERT: the next line dereferences the pointer, and an EXPECT would carry
        // on into a null access.
        ASSERT_NE(kind, nullptr) << n.creator;
        EXPECT_STREQ(kind->objectName, n.object);
    }
    // Installing under an unknown name is refused with false; it doesn't open a new slot. That is
    // why the other installs in the tests are wrapped in ASSERT_TRUE: a misspelt name fails on the
    // spot.
    EXPECT_FALSE(kplGui3dSystem::InstallCreator("Create3dNothing", AddTestWidget));

    // an empty slot throws and leaves no object behind
    tavtest::LogCapture log;
    EXPECT_THROW(kplGui3dSystem::Create3dBackground(), kpl::kplException);
    // The flush comes before Find so that an object made for the failed creation and then
    // destroyed has really gone by the time it is looked up.
    EndFrame();
    EXPECT_EQ(engine::SceneObject::Find("kplGui3dBackground"), nullptr);

    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dBackground", AddTestWidget));
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dVideoStream", AddTestWidget));
    auto bg = kplGui3dSystem::Create3dBackground();
    ASSERT_NE(bg.controller, nullptr);
    auto* obj = bg.component->sceneObject();
    EXPECT_EQ(obj->name(), "kplGui3dBackground");
    EXPECT_EQ(obj->parent(), host);
    // The test widget adds no collider and sets no size, so both come from the creation path
    // around it.
    EXPECT_EQ(obj->GetComponent<engine::BoxCollider>()->size(), Vector3(1, 1, 0));
    EXPECT_EQ(bg.controller->item()->layer(), 30);
    EXPECT_EQ(bg.controller->item()->mesh()->color(), Color(1, 1, 1, 0.8f)); // background colour
    auto video = kplGui3dSystem::Create3d("Create3dVideoStream");
    // Both slots hold the same widget class, so the different mesh colours are decided by the
    // creator kind and not by the widget.
    EXPECT_EQ(video.controller->item()->mesh()->color(), Color::white()); // no background colour
}

// Follows the pool of viewport layers, which is handed out from 29 downwards. Orthographic
// cameras, lists and tab lists draw from the same pool, so the numbers below depend on the order
// of the requests.
TEST_F(ClassicSystemTest, ViewportLayersAreHandedOutAndRecycled) {
    auto* a = kplGui3dSystem::Create3dOrthographicCamera();
    auto* b = kplGui3dSystem::Create3dOrthographicCamera();
    auto* c = kplGui3dSystem::Create3dOrthographicCamera();
    ASSERT_TRUE(a && b && c);
    int i = 0;
    for (auto* cam : {a, b, c}) {
        // Gives 29, 28 and 27 for a, b and c, in the order the cameras were made.
        const int layer = 29 - i++;
        EXPECT_EQ(cam->sceneObject()->layer(), layer);
        // The camera draws its own layer and nothing else.
        EXPECT_EQ(cam->cullingMask(), 1 << layer);
        // The main camera has to stop drawing the layer, or whatever lies on it would appear
        // twice: once in the main view and once through the viewport camera.
        EXPECT_FALSE(mainCam->cullingMask() & (1 << layer)) << layer;
        EXPECT_TRUE(cam->orthographic());
        EXPECT_FLOAT_EQ(cam->orthographicSize(), 1);
        EXPECT_EQ(cam->clearFlags(), engine::CameraClearFlags::Depth);
        // Same depth as the fixture gave the main camera, not a default of its own.
        EXPECT_FLOAT_EQ(cam->depth(), -2);
        EXPECT_EQ(cam->sceneObject()->parent(), host);
    }
    EXPECT_TRUE(mainCam->cullingMask() & (1 << 30));

    // a camera that goes gives its layer back; the next request gets it
    b->sceneObject()->Destroy();
    EndFrame();
    auto* d = kplGui3dSystem::Create3dOrthographicCamera();
    ASSERT_NE(d, nullptr);
    // 28 was freed by b and is used again before the untouched 26 and below. With 29, 28 and 27
    // all taken again, the next request gets 26.
    EXPECT_EQ(d->sceneObject()->layer(), 28);
    EXPECT_EQ(kplGui3dSystem::Create3dOrthographicCamera()->sceneObject()->layer(), 26);

    // lists: with a viewport a layer (and for the list a crop camera), without none
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dList", AddTestWidget));
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dTabList", AddTestWidget));
    auto plain = kplGui3dSystem::Create3dList(false);
    EXPECT_EQ(plain.controller->item()->layer(), 30);
    auto cropped = kplGui3dSystem::Create3dList(true);
    // The pool goes on from the cameras: 26 was the last one handed out, so the list gets 25.
    EXPECT_EQ(cropped.controller->item()->layer(), 25);
    auto* cropObject = engine::SceneObject::Find("kplGui3dListCameraCrop");
    // The lookup guards against a missing object, so a failure ends at the ASSERT below and not in
    // a null access here.
    engine::Camera* crop = cropObject ? cropObject->GetComponent<engine::Camera>() : nullptr;
    ASSERT_NE(crop, nullptr);
    EXPECT_EQ(crop->sceneObject()->name(), "kplGui3dListCameraCrop");
    // The crop camera draws exactly the layer its list was given; with a different mask the list's
    // content would vanish or be mixed with others.
    EXPECT_EQ(crop->cullingMask(), 1 << 25);
    auto tabs = kplGui3dSystem::Create3dTabList(true);
    EXPECT_EQ(tabs.controller->item()->layer(), 24);
    // A tab list holds its layer too, and destroying its object is enough to give the layer back
    // once the frame ends.
    tabs.component->sceneObject()->Destroy();
    EndFrame();
    // 24 comes back and not 25, because the cropped list is still alive and keeps its layer.
    EXPECT_EQ(kplGui3dSystem::TakeViewportLayer(), 24);
}

// The pool is finite. When it is used up, requests have to fail without falling through to the
// classic layers 30 and 31 in the main camera's mask.
TEST_F(ClassicSystemTest, RunningOutOfViewportsLogsAndNeverStripsTheMainLayer) {
    std::vector<engine::Camera*> cams;
    // Twenty cameras take the layers 29 down to 10, since 29 - 19 = 10. One more request finds the
    // pool empty.
    for (int i = 0; i < 20; ++i) cams.push_back(kplGui3dSystem::Create3dOrthographicCamera());
    EXPECT_EQ(cams.back()->sceneObject()->layer(), 10);
    tavtest::LogCapture log;
    // Exhaustion is reported by a null result and a log line, so callers of this creator have to
    // check the pointer.
    EXPECT_EQ(kplGui3dSystem::Create3dOrthographicCamera(), nullptr);
    EXPECT_TRUE(log.Contains("no free viewport layer"));
    // Clearing bits 30 or 31 on a failed request would make the whole classic GUI disappear from
    // the main camera.
    EXPECT_TRUE(mainCam->cullingMask() & (1 << 30));
    EXPECT_TRUE(mainCam->cullingMask() & (1 << 31));
    // a list asking for a viewport then stays on the classic layer
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dList", AddTestWidget));
    auto list = kplGui3dSystem::Create3dList(true);
    // A list can still work without its own viewport, so unlike the camera creator it hands out a
    // widget and falls back to layer 30.
    EXPECT_EQ(list.controller->item()->layer(), 30);
    EXPECT_TRUE(mainCam->cullingMask() & (1 << 30));
    // one camera gone, one layer back
    cams[5]->sceneObject()->Destroy();
    EndFrame();
    auto* again = kplGui3dSystem::Create3dOrthographicCamera();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->sceneObject()->layer(), 24);
}

// Converts world bounds to screen pixels and back; the round trip has to end at the starting
// bounds.
TEST_F(ClassicSystemTest, ItemToPixelAndBack) {
    toolkit_test::TestWidget w("item", {0.5f, 0.25f, 0});
    w.obj->transform().set_position({-0.5f, 0.5f, 0});
    // The view's lower left corner (-1.5, -1) is pixel (0, 0). In x the item runs from (-0.5 +
    // 1.5) * 32 = 32 to (0 + 1.5) * 32 = 48, and in y from (0.5 + 1) * 32 = 48 to (0.75 + 1) * 32
    // = 56.
    const engine::Bounds px = kplGui3dSystem::ItemToPixel(w.it());
    // 32 pixels per unit, origin bottom-left
    EXPECT_NEAR(px.min().x, 32, 1e-3f);
    EXPECT_NEAR(px.min().y, 48, 1e-3f);
    EXPECT_NEAR(px.max().x, 48, 1e-3f);
    EXPECT_NEAR(px.max().y, 56, 1e-3f);
    // The inverse divides by 32 and adds the view's minimum: 48 / 32 - 1.5 = 0 for the right edge
    // and 56 / 32 - 1 = 0.75 for the upper one.
    const engine::Bounds back = kplGui3dSystem::PixelToItem(px);
    EXPECT_TRUE(Near(back.min(), {-0.5f, 0.5f, 0}));
    EXPECT_TRUE(Near(back.max(), {0, 0.75f, 0}));
}

// Takes the modal region through its life: made hidden, fitted to the view when shown, refitted on
// a screen change, and hidden again. The blur camera is switched off and on in step with it.
TEST_F(ClassicSystemTest, ModalRegionCoversTheViewBehindTheItemAndRefits) {
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dBackground", AddTestWidget));
    // The name matters: the shared resources look for a scene object called blur_camera and take
    // the blur component from it.
    auto* blurObj = engine::SceneObject::Create("blur_camera");
    blurObj->AddComponent<engine::Camera>();
    auto* blur = blurObj->AddComponent<kplGui3dCameraBlur>();
    // The region is built from the Create3dBackground slot, which is why that slot is filled
    // first; with the slot empty the build goes on without a region.
    kplGui3dSystem::BuildSharedResources();
    EXPECT_EQ(kplGui3dSystem::mainCameraBlur(), blur);
    auto* region = kplGui3dSystem::modalRegion();
    ASSERT_NE(region, nullptr);
    kplIGui3dItem& item = *region->item();
    EXPECT_EQ(item.name(), "_modalRegion");
    EXPECT_FALSE(item.gameObject()->active());
    EXPECT_EQ(item.mesh()->color(), Color(0, 0, 0, 0.8f));
    // Nobody in this test placed the blur camera. The build moved it to the main camera's
    // position, so both look at the scene from the same spot.
    EXPECT_TRUE(Near(blurObj->transform().position(), {0, 0, -100}));

    toolkit_test::TestWidget box("box", {1, 0.5f, 0});
    box.obj->transform().set_position({-0.5f, 0.25f, -2});
    // The first flag is hide-on-focus. It is false here, so the click simulated near the end of
    // this test must leave the region up.
    kplGui3dSystem::ShowModalRegionUnder(box.it(), false, true, nullptr);
    EXPECT_TRUE(item.gameObject()->active());
    EXPECT_TRUE(item.mesh()->isTrasparent());
    EXPECT_FALSE(blurObj->active()); // the blurred picture stops while the region is up
    EXPECT_TRUE(Near(item.size(), {3, 2, 0}));
    // The position is the top left corner of the view. In depth it is -2 + 0.001 = -1.999: just
    // behind the box as seen from the camera at -100, so the box stays in front while what lies
    // further back is covered.
    EXPECT_TRUE(Near(item.transform()->position(), {-1.5f, 1, -1.999f}));

    // a rotation refits it to the new view and keeps its depth
    engine::Screen::SetSize(64, 96);
    // 64 / 96 * 2 = 4/3 units of width at an unchanged height of 2. The new size has to be in
    // place before the callback is raised, because the refit reads it then.
    main->delta = {4.0f / 3, 2, 0};
    // The first pair of parentheses fetches the callback, the second raises it, in place of a real
    // screen change.
    kpl::Stage::kplSystem::onScreenChangedCallback()();
    EXPECT_TRUE(Near(item.size(), {4.0f / 3, 2, 0}));
    // Half of the new width to the left of the centre, 4/3 / 2 = 2/3. The controller's
    // worldViewMin still says -1.5, so the refit isn't allowed to lean on that value.
    EXPECT_NEAR(item.transform()->position().x, -2.0f / 3, 1e-4f);
    // The refit changes size and corner but has to keep the depth from the last show, or the
    // region could end up in front of the box.
    EXPECT_NEAR(item.transform()->position().z, -1.999f, 1e-5f);

    // a click without hide-on-focus keeps it up
    kplGui3dSystem::onFocusModalRegion();
    EXPECT_TRUE(item.gameObject()->active());
    kplGui3dSystem::HideModalRegion();
    EXPECT_FALSE(item.gameObject()->active());
    // The blur camera is switched back on by HideModalRegion; otherwise blurred backgrounds would
    // keep showing an old picture.
    EXPECT_TRUE(blurObj->active());

    // it takes the layer of the item it is shown under: over an item on the layer
    // without blur, which a later camera draws again, it would otherwise not dim what
    // lies on that layer
    for (int layer : {kplGui3dSystem::layerNoBlurID(), kplGui3dSystem::layerID()}) {
        box.it().set_layer(layer);
        kplGui3dSystem::ShowModalRegionUnder(box.it(), true, false, nullptr);
        EXPECT_EQ(item.layer(), layer);
        kplGui3dSystem::HideModalRegion();
    }
}

// Checks that the click callback is one-shot and may itself show the region. This works only if
// the handler hides the region and takes the stored callback out before running it; clearing
// afterwards would wipe out the one set inside.
TEST_F(ClassicSystemTest, ModalRegionClickHidesRaisesOnceAndKeepsACallbackSetInside) {
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dBackground", AddTestWidget));
    kplGui3dSystem::BuildSharedResources();
    kplIGui3dItem& item = *kplGui3dSystem::modalRegion()->item();
    toolkit_test::TestWidget box("box", {1, 0.5f, 0});

    int first = 0, second = 0;
    kplGui3dSystem::ShowModalRegionUnder(box.it(), true, false, [&] {
        ++first;
        // the caller shows the region again from inside its callback
        kplGui3dSystem::ShowModalRegionUnder(box.it(), true, false, [&] { ++second; });
    });
    // the click arrives through the region's selection callbacks
    item.selectionCallbacks()->onClickedCallback()(nullptr);
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(item.gameObject()->active()); // shown again by the callback
    // This click reaches the second callback. The first was used up by the earlier click, so its
    // count stays at 1.
    kplGui3dSystem::onFocusModalRegion();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1); // the callback set inside survived
    EXPECT_FALSE(item.gameObject()->active());
    // The region is already hidden and its callback spent, so another click must not count again.
    kplGui3dSystem::onFocusModalRegion();
    EXPECT_EQ(second, 1); // one-shot
}

// ---------------------------------------------------------------- text style, message box, shared editors, blur

namespace {

// A text mesh that writes down which of its properties were set, in order.
class RecordingText final : public kplGui3dMeshText {
public:
    // Notes the call before passing it on, so the value still reaches the real mesh and can be
    // read back. The tests compare the whole list, which makes both the set of properties and
    // their order part of the check.
    void set_fontSize(float v) override {
        calls.push_back("fontSize");
        kplGui3dMeshText::set_fontSize(v);
    }
    void set_fontResolution(float v) override {
        calls.push_back("fontResolution");
        kplGui3dMeshText::set_fontResolution(v);
    }
    void set_color(const Color& c) override {
        calls.push_back("color");
        kplGui3dMeshText::set_color(c);
    }
    void set_colorPlaceholder(const Color& c) override {
        calls.push_back("colorPlaceholder");
        kplGui3dMeshText::set_colorPlaceholder(c);
    }
    void set_textPlaceholder(std::string v) override {
        calls.push_back("textPlaceholder");
        kplGui3dMeshText::set_textPlaceholder(std::move(v));
    }
    void set_text(std::string v) override {
        calls.push_back("text");
        kplGui3dMeshText::set_text(std::move(v));
    }
    // (the anchor lives on the engine's text mesh, which an uninitialised label lacks)
    void set_anchor(engine::TextAnchor a) override {
        calls.push_back("anchor");
        // The value is kept here because the base setter isn't called; it is the sole place a test
        // can read the anchor from.
        anchorSet = a;
    }
    void set_editable(bool v) override {
        calls.push_back("editable");
        kplGui3dMeshText::set_editable(v);
    }
    void set_password(bool v) override {
        calls.push_back("password");
        kplGui3dMeshText::set_password(v);
    }
    // Records the rebuild without doing one. Seeing Update at the end of a list proves the style
    // was complete before the mesh was asked to rebuild.
    void Update() override { calls.push_back("Update"); }
    std::vector<std::string> calls;
    // Empty until set_anchor is called, so a comparison with an expected anchor also fails when
    // the anchor was never set.
    std::optional<engine::TextAnchor> anchorSet;
};

// A classic widget with a text mesh; `Base` is the controller interface it offers.
template <class Base>
class TextWidget : public engine::Component, public Base {
public:
    kplIGui3dItem* item() const override { return const_cast<kplGui3dItem*>(&m_item); }
    // Hands out the recording label under the plain text interface, so the system styles it like
    // an ordinary one. Tests cast it back to RecordingText to read the calls.
    kplIGui3dMeshText* text() const override { return const_cast<RecordingText*>(&label); }
    float zHeight() const override { return 0; }
    // Counts instead of drawing, so a test can tell how often the system asked for a rebuild.
    void Update() override { ++updates; }
    RecordingText label;
    int updates = 0;

protected:
    void OnCreate() override {
        engine::SceneObject* obj = engine::Component::sceneObject();
        // As in the plain test widget, the collider must already be on the object. The controller
        // pointer comes from Base, so Base has to derive from kplIGui3dBaseController.
        m_item.Init(obj, obj->GetComponent<engine::BoxCollider>(), this, 0);
    }

private:
    kplGui3dItem m_item;
};

class TestButton final : public TextWidget<kplIGui3dButtonController> {
public:
    bool selected() const override { return false; }
    void set_selected(bool) override {}
    std::shared_ptr<engine::Texture2D> texture() const override { return nullptr; }
    void set_texture(std::shared_ptr<engine::Texture2D>) override {}
    std::shared_ptr<engine::Texture2D> textureSelected() const override { return nullptr; }
    void set_textureSelected(std::shared_ptr<engine::Texture2D>) override {}
    // The four getters share one event object, so a handler added through one would also run for
    // the others. That is enough here, as the tests don't raise button events through them.
    kplButtonOnDownCallback& onDownCallback() override { return events; }
    kplButtonOnUpCallback& onUpCallback() override { return events; }
    kplButtonOnLostCallback& onLostCallback() override { return events; }
    kplButtonOnClickedCallback& onClickedCallback() override { return events; }
    kplButtonOnClickedCallback events;
};

// The message box stand-in: three buttons of its own, the mask, the selection and the
// button callback as the classic system drives them.
class TestMessageBox final : public TextWidget<kplIGui3dMessageBoxController> {
public:
    kplIGui3dButtonController* buttonLeft() const override { return left; }
    kplIGui3dButtonController* buttonCenter() const override { return center; }
    kplIGui3dButtonController* buttonRight() const override { return right; }
    std::uint8_t selectedButton() const override { return selected; }
    void set_selectedButton(std::uint8_t id) override { selected = id; }
    int enableButtonsMask() const override { return mask; }
    void set_enableButtonsMask(int m) override { mask = m; }
    kplMessageBoxOnButtonCallback& onButtonCallback() override { return callback; }

    TestButton* left = nullptr;
    TestButton* center = nullptr;
    TestButton* right = nullptr;
    // Neither this value nor the mask below is one the tests expect, so a 0 read after
    // ShowMessageBox shows that the system really wrote it.
    std::uint8_t selected = 7;
    int mask = -1;
    kplMessageBoxOnButtonCallback callback;

protected:
    void OnCreate() override {
        // Sets up the box's own item first, before the buttons are hung below the same object.
        TextWidget::OnCreate();
        // Pointers to the members let the loop fill left, center and right in the same order as
        // the names.
        TestButton** slots[] = {&left, &center, &right};
        const char* names[] = {"_buttonLeft", "_buttonCenter", "_buttonRight"};
        for (int i = 0; i < 3; ++i) {
            auto* obj = engine::SceneObject::Create(names[i], sceneObject());
            // The collider has to come before the button: TestButton looks for it in its own
            // OnCreate and would pass on a null one if the order were swapped.
            obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
            *slots[i] = obj->AddComponent<TestButton>();
        }
    }
};

// Makes a creator for a given widget class; an instance such as AddWidget<TestButton> goes
// straight into a slot. W has to be both a component and a controller for the two conversions to
// compile.
template <class W>
kplGui3dSystem::Widget AddWidget(engine::SceneObject& obj) {
    auto* c = obj.AddComponent<W>();
    return {c, c};
}

// Does nothing beyond being an event editor of the right interface. The tests care about its
// identity: whether it is kept as shared and linked to the timer editor.
class TestEventEditor final : public TextWidget<kplIGui3dEventProController> {
public:
    kplIGui3dTitleBarProController* titleBar() const override { return nullptr; }
    kplIGui3dDaysProController* days() const override { return nullptr; }
    kplIGui3dNumericPadProController* numericPad() const override { return nullptr; }
    int maskDays() const override { return 0; }
    void set_maskDays(int) override {}
    std::uint8_t hours() const override { return 0; }
    void set_hours(std::uint8_t) override {}
    std::uint8_t minutes() const override { return 0; }
    void set_minutes(std::uint8_t) override {}
    void SetNowDateTime() override {}
    void SetDateTime(const platform::DateTime&) override {}
    kplGui3dEventProControllerEvent& onBackCallback() override { return events; }
    kplGui3dEventProControllerEvent& onDeleteCallback() override { return events; }
    float titleBarSizeY() const override { return 0; }
    void set_titleBarSizeY(float) override {}
    kplGui3dEventProControllerEvent events;
};

// Answers with empty dates and ignores its setters; it exists so that the year calendar slot
// yields a widget with the interface the system asks for.
class TestYearCalendar final : public TextWidget<kplIGui3dYearCalendarProController> {
public:
    kplIGui3dTitleBarProController* titleBar() const override { return nullptr; }
    bool bottomTitleBar() const override { return false; }
    void set_bottomTitleBar(bool) override {}
    platform::DateTime min() const override { return {}; }
    void set_min(const platform::DateTime&) override {}
    platform::DateTime max() const override { return {}; }
    void set_max(const platform::DateTime&) override {}
    platform::DateTime currentMonthYear() const override { return {}; }
    platform::DateTime selectedDate() const override { return {}; }
    void SelectMonthYear(const platform::DateTime&) override {}
    void SelectDays(const std::vector<platform::DateTime>&) override {}
    void DisableDays(const std::vector<platform::DateTime>&) override {}
    std::vector<platform::DateTime> GetSelectedDays() const override { return {}; }
    void Draw() override {}
    // Previous, next and month change share one event object. The day and drawing events have
    // types of their own and so need separate members.
    kplGui3dYearCalendarProControllerEvent& onPreviousCallback() override { return months; }
    kplGui3dYearCalendarProControllerEvent& onNextCallback() override { return months; }
    kplGui3dYearCalendarProControllerEvent& onChangeMonthCallback() override { return months; }
    kplGui3dYearCalendarProControllerDaySelectedEvent& onDaySelectedCallback() override { return day; }
    kplGui3dYearCalendarProControllerGfxEvent& onGfxStateCallback() override { return gfx; }
    kplGui3dYearCalendarProControllerEvent months;
    kplGui3dYearCalendarProControllerDaySelectedEvent day;
    kplGui3dYearCalendarProControllerGfxEvent gfx;
};

// Besides filling its interface with neutral answers, it records which event editor it was linked
// to and how often.
class TestTimerEditor final : public TextWidget<kplIGui3dTimerProController> {
public:
    // Stores the pointer without taking ownership. The count tells a link to no editor apart from
    // no link at all, as both leave the pointer null.
    void SetEventController(kplIGui3dEventProController* e) override {
        events = e;
        ++links;
    }
    kplIGui3dEventProController* events = nullptr;
    int links = 0;

    std::string label() const override { return {}; }
    void set_label(const std::string&) override {}
    int currentTimer() const override { return -1; }
    void set_currentTimer(int) override {}
    int currentDay() const override { return 0; }
    void set_currentDay(int) override {}
    int currentDayMask() const override { return 1; }
    void SelectToday() override {}
    kplIGui3dEventSummaryProController* AddEvent(int, std::uint8_t, std::uint8_t, bool) override { return nullptr; }
    void RemoveEvent(kplIGui3dBaseController*) override {}
    void RemoveAllEvents() override {}
    void RemoveAllTimers() override {}
    void AddTimer(const std::string&) override {}
    std::string GetTimerName(int) const override { return {}; }
    void SetEventUserData(kplIGui3dBaseController*, std::any) override {}
    std::any GetEventUserData(kplIGui3dBaseController*) const override { return {}; }
    void DispatchEvents() override {}
    kplGui3dTimerProControllerEvent& onBackCallback() override { return panel; }
    kplGui3dTimerProControllerEvent& onAddCallback() override { return panel; }
    kplGui3dTimerProControllerEvent& onDayCallback() override { return panel; }
    kplGui3dTimerProControllerEvent& onDayRebuildCallback() override { return panel; }
    kplGui3dTimerProControllerEvent& onTimerCallback() override { return panel; }
    kplGui3dTimerProControllerEventChange& onEventAddCallback() override { return change; }
    kplGui3dTimerProControllerEventChange& onEventRemoveCallback() override { return change; }
    kplGui3dTimerProControllerEventEdit& onEventEditCallback() override { return edit; }
    kplGui3dTimerProControllerEventChange& onEventEditValueCallback() override { return change; }
    kplGui3dTimerProControllerEventChange& onEventStateCallback() override { return change; }
    kplGui3dTimerProControllerEvent panel;
    kplGui3dTimerProControllerEventChange change;
    kplGui3dTimerProControllerEventEdit edit;
};

// Neutral like the other editors: no parts, no timers and ignored setters, enough to be accepted
// as the shared year timer calendar.
class TestYearTimerCalendar final : public TextWidget<kplIGui3dYearTimerCalendarProController> {
public:
    kplIGui3dTitleBarProController* titleBar() const override { return nullptr; }
    kplIGui3dYearCalendarProController* calendar() const override { return nullptr; }
    std::string label() const override { return {}; }
    void set_label(const std::string&) override {}
    int currentTimer() const override { return -1; }
    void set_currentTimer(int) override {}
    int timersCount() const override { return 0; }
    void RemoveAllTimers() override {}
    void AddTimer(const std::string&) override {}
    std::string GetTimerName(int) const override { return {}; }
    std::vector<std::string> GetTimerDays(int) const override { return {}; }
    std::vector<platform::DateTime> GetTimerDays2(int) const override { return {}; }
    void SetTimerDay(int, std::uint16_t, std::uint8_t, std::uint8_t) override {}
    void SetTimerDay(int, const platform::DateTime&) override {}
    void SelectMonthYear(const platform::DateTime&) override {}
    kplGui3dYearTimerCalendarProControllerEvent& onBackCallback() override { return events; }
    kplGui3dYearTimerCalendarProControllerEvent& onOptionsCallback() override { return events; }
    kplGui3dYearTimerCalendarProControllerEvent& onTimerCallback() override { return events; }
    kplGui3dYearTimerCalendarProControllerEvent events;
};

// The test skin with an edition.
class EditionSkin final : public kplGui3dSkinPro {
public:
    // The edition is handed in, so a test can pick the style that BuildSharedResources applies.
    // The two materials are loaded once and shared by the getters.
    explicit EditionSkin(kplEGui3dSkinPro e)
        : edition(e), m_plain(engine::Material::Load("kpl/materials/kpl_cg_rgba_uv")),
          m_stencil(engine::Material::Load("kpl/materials/stencil/kpl_cg_rgba_uv_layer_1")) {}
    kplEGui3dSkinPro eSkin() const override { return edition; }
    std::shared_ptr<engine::Material> rgbaUvMaterial() const override { return m_plain; }
    std::shared_ptr<engine::Material> rgbaUvStencil1Material() const override { return m_stencil; }
    kplEGui3dSkinPro edition;

private:
    std::shared_ptr<engine::Material> m_plain, m_stencil;
};

} // namespace

// Checks which style properties a text, a button and a slider get when created, and in which
// order.
TEST_F(ClassicSystemTest, TextAndButtonCreatorsGiveTheClassicTextStyle) {
    // Set before the widgets are made, so the red found on the labels shows that creators read the
    // current text colour and not the default black.
    kplGui3dSystem::set_fontColor(Color::red());
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dText", AddWidget<TextWidget<kplIGui3dBaseController>>));
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dButton", AddWidget<TestButton>));
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dSlider", AddWidget<TextWidget<kplIGui3dBaseController>>));
    struct Case {
        const char* creator;
        std::vector<std::string> calls;
    } cases[] = {
        {"Create3dText",
         {"fontSize", "fontResolution", "color", "colorPlaceholder", "textPlaceholder", "text", "Update"}},
        {"Create3dButton",
         {"anchor", "editable", "password", "fontSize", "fontResolution", "color", "colorPlaceholder",
          "textPlaceholder", "text", "Update"}},
        {"Create3dSlider", {}}, // background colour only
    };
    for (const auto& c : cases) {
        auto w = kplGui3dSystem::Create3d(c.creator);
        // This downcast holds because the slots above were filled with TextWidget classes, whose
        // text() returns a RecordingText. With AddTestWidget in the slot the pointer would be
        // null.
        auto* label = static_cast<RecordingText*>(w.controller->text());
        EXPECT_EQ(label->calls, c.calls) << c.creator;
        EXPECT_EQ(w.controller->item()->layer(), 30) << c.creator;
        EXPECT_EQ(w.controller->item()->mesh()->color(), Color(1, 1, 1, 0.8f)) << c.creator;
        // The slider's empty list was already compared above. Its label was never styled, so the
        // value checks below don't apply to it.
        if (c.calls.empty()) continue;
        EXPECT_FLOAT_EQ(label->fontSize(), 0.05f);
        EXPECT_FLOAT_EQ(label->fontResolution(), 0.5f);
        EXPECT_EQ(label->color(), Color::red());
        EXPECT_NEAR(label->colorPlaceholder().g, 150.0f / 255, 1e-6f);
        EXPECT_EQ(label->text(), "");
        EXPECT_EQ(label->textPlaceholder(), "");
    }
    auto button = kplGui3dSystem::Create3dButton();
    const auto* caption = static_cast<RecordingText*>(button.controller->text());
    // A button's caption is centred and can't be typed into, unlike the plain text, whose list
    // above has no anchor, editable or password call.
    EXPECT_EQ(caption->anchorSet, engine::TextAnchor::MiddleCenter);
    EXPECT_FALSE(caption->editable());
    EXPECT_FALSE(caption->password());

    // a text widget without a text mesh is still made, and the log says why it is plain
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dText", AddTestWidget));
    tavtest::LogCapture log;
    auto plain = kplGui3dSystem::Create3dText();
    ASSERT_NE(plain.controller, nullptr);
    EXPECT_EQ(plain.controller->item()->layer(), 30);
    EXPECT_TRUE(log.Contains("has no text to style"));
}

// Follows the shared message box from the build, through a show with the modal region and one
// without, to both ways of hiding it.
TEST_F(ClassicSystemTest, MessageBoxShowsItsTextAndButtonsAndHidesWithItsRegion) {
    // The skin has to be set before the build, which reads its edition and sets the box alignment
    // from it.
    kpl::Stage::Gui::System::fields().m_skin = std::make_shared<EditionSkin>(static_cast<kplEGui3dSkinPro>(2));
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dBackground", AddTestWidget));
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dMessageBox", AddWidget<TestMessageBox>));
    kplGui3dSystem::BuildSharedResources();
    // the skin's edition (Tav) bottom-centres the box
    EXPECT_EQ(kplGui3dSystem::messageBoxAlign(), kplAlignUtility::EMode::BottomCenter);
    auto* box = dynamic_cast<TestMessageBox*>(kplGui3dSystem::messageBox());
    ASSERT_NE(box, nullptr);
    kplIGui3dItem& item = *box->item();
    EXPECT_EQ(item.name(), "_messageBox");
    EXPECT_EQ(item.gameObject()->parent(), host);
    EXPECT_TRUE(Near(item.transform()->position(), {0, 0, -99})); // the main camera's z + 1
    // One update comes from the build, so the expected 2 after ShowMessageBox means exactly one
    // more rebuild for the new text and layout.
    EXPECT_EQ(box->updates, 1);
    EXPECT_FALSE(item.gameObject()->active());
    kplIGui3dItem& region = *kplGui3dSystem::modalRegion()->item();

    std::vector<int> pressed;
    kplMessageBoxOnButtonCallback onButton;
    onButton += [&](std::uint8_t id) { pressed.push_back(id); };
    kplGui3dSystem::ShowMessageBox("Delete the scene?", true, 5, "Yes", "Maybe", "No", onButton);
    EXPECT_TRUE(item.gameObject()->active());
    // The mask is passed through unchanged; which buttons then show is up to the box.
    EXPECT_EQ(box->mask, 5);
    EXPECT_EQ(box->label.text(), "Delete the scene?");
    // every caption is set, whatever the mask
    EXPECT_EQ(box->left->label.text(), "Yes");
    EXPECT_EQ(box->center->label.text(), "Maybe");
    EXPECT_EQ(box->right->label.text(), "No");
    EXPECT_TRUE(Near(item.size(), {1.5f, 0.3f, 0}));
    // bottom-centre of the 3 x 2 view: top-left at (-0.75, -1 + 0.3)
    EXPECT_TRUE(Near(item.transform()->position(), {-0.75f, -0.7f, -99}));
    // The box started with 7, so 0 means that showing it resets the selection of an earlier
    // message.
    EXPECT_EQ(box->selected, 0);
    EXPECT_EQ(box->updates, 2);
    // Raises the box's own callback as a button press would. The id has to reach the handler given
    // to ShowMessageBox.
    box->callback(2);
    EXPECT_EQ(pressed, std::vector<int>{2});
    // the region swallows clicks just behind the box and stays up on a click
    EXPECT_TRUE(region.gameObject()->active());
    // -99 + 0.001 = -98.999. The tolerance is ten times smaller than that gap, so a region at the
    // box's own depth would fail.
    EXPECT_NEAR(region.transform()->position().z, -98.999f, 1e-4f);
    kplGui3dSystem::onFocusModalRegion();
    EXPECT_TRUE(region.gameObject()->active());

    // With true the region goes together with the box. Its click handler can't do that, since it
    // was shown without hide-on-focus.
    kplGui3dSystem::HideMessageBox(true);
    EXPECT_FALSE(item.gameObject()->active());
    EXPECT_FALSE(region.gameObject()->active());
    // Presses a button after hiding. The list must stay as it was, or the handler of an old
    // message would answer for the next one.
    box->callback(0);
    EXPECT_EQ(pressed, std::vector<int>{2}); // the callback is dropped

    // without the region the widgets behind the box stay reachable; hiding the box
    // alone leaves a region shown by someone else
    toolkit_test::TestWidget other("other", {1, 1, 0});
    kplGui3dSystem::ShowMessageBox("Saved", false, 0, "", "", "", {});
    EXPECT_EQ(box->mask, 0);
    EXPECT_FALSE(region.gameObject()->active());
    kplGui3dSystem::ShowModalRegionUnder(other.it(), false, false, nullptr);
    // With false only the box is hidden, so the region shown for the other widget has to survive.
    kplGui3dSystem::HideMessageBox(false);
    EXPECT_TRUE(region.gameObject()->active());
}

TEST_F(ClassicSystemTest, WithoutAMessageBoxNothingIsShownOrBlocked) {
    // Just the background slot is filled, so the build makes a region but no message box.
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dBackground", AddTestWidget));
    tavtest::LogCapture log;
    kplGui3dSystem::BuildSharedResources();
    EXPECT_TRUE(log.Contains("going without the message box"));
    EXPECT_EQ(kplGui3dSystem::messageBox(), nullptr);
    kplGui3dSystem::ShowMessageBox("Hello", true, 7, "a", "b", "c", {});
    EXPECT_TRUE(log.Contains("no message box; message not shown"));
    // no region left up with nothing to answer it
    EXPECT_FALSE(kplGui3dSystem::modalRegion()->item()->gameObject()->active());
    // There is nothing to hide; the call has to get through without a box.
    kplGui3dSystem::HideMessageBox(true);

    // a widget in the slot that is not a message box is not kept either
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dMessageBox", AddTestWidget));
    // Clears the fields but not the creator slots, so the two installs still count. Init is needed
    // again before the next build, because the parent went with the fields.
    kplGui3dSystem::ResetFields();
    kplGui3dSystem::Init(hostComponent);
    kplGui3dSystem::BuildSharedResources();
    EXPECT_EQ(kplGui3dSystem::messageBox(), nullptr);
    EndFrame();
    // A widget of the wrong kind has to be destroyed as well as dropped. The flush lets that
    // happen before the lookup by its object name.
    EXPECT_EQ(engine::SceneObject::Find("kplGui3dmessageBox"), nullptr);
}

// Fills the editor slots, builds the shared resources and checks that the results are named,
// hidden, on layer 30 and below the host.
TEST_F(ClassicSystemTest, SharedEditorsAreMadeHiddenAndTheTimerUsesTheSharedEventEditor) {
    EXPECT_EQ(kplGui3dSystem::sharedTimerPro(), nullptr);
    // the real weekly tuner (its parts go without the classic buttons and sliders here)
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dTunerWeek", [](engine::SceneObject& obj) {
        auto* c = obj.AddComponent<kplGui3dTunerWeek>();
        return kplGui3dSystem::Widget{c, c->kplController()};
    }));
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dEventPro", AddWidget<TestEventEditor>));
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dTimerPro", AddWidget<TestTimerEditor>));
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dYearCalendarPro", AddWidget<TestYearCalendar>));
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dYearTimerCalendarPro", AddWidget<TestYearTimerCalendar>));
    // the panels' loader
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dLoaderPro", [](engine::SceneObject& obj) {
        auto* c = obj.AddComponent<kplGui3dLoaderPro>();
        return kplGui3dSystem::Widget{c, c->kplController()};
    }));
    tavtest::LogCapture log;
    kplGui3dSystem::BuildSharedResources(); // no background, no message box: both logged, the rest made
    EXPECT_TRUE(log.Contains("going without the modal region"));

    struct Row {
        kplIGui3dBaseController* controller;
        const char* name;
    } rows[] = {{kplGui3dSystem::sharedTunerWeek(), "_sharedTunerWeek"},
                {kplGui3dSystem::sharedEventPro(), "_sharedEventPro"},
                {kplGui3dSystem::sharedTimerPro(), "_sharedTimerPro"},
                {kplGui3dSystem::sharedYearCalendarPro(), "_sharedYearCalendarPro"},
                {kplGui3dSystem::sharedYearTimerCalendarPro(), "_sharedYearTimerCalendarPro"},
                {kplGui3dSystem::sharedLoaderPro(), "_sharedLoaderPro"}};
    for (const auto& r : rows) {
        // Stops at the first missing editor, as the checks below go through its item.
        ASSERT_NE(r.controller, nullptr) << r.name;
        EXPECT_EQ(r.controller->item()->name(), r.name);
        EXPECT_FALSE(r.controller->item()->isActive()) << r.name;
        EXPECT_EQ(r.controller->item()->layer(), 30) << r.name;
        EXPECT_EQ(r.controller->item()->gameObject()->parent(), host) << r.name;
    }
    auto* timer = dynamic_cast<TestTimerEditor*>(kplGui3dSystem::sharedTimerPro());
    ASSERT_NE(timer, nullptr);
    // Linked exactly once, and to the very editor that sharedEventPro returns, not to a second
    // copy made for the timer.
    EXPECT_EQ(timer->links, 1);
    EXPECT_EQ(timer->events, kplGui3dSystem::sharedEventPro());
}

// Each editor is optional: an empty or wrongly filled slot costs that editor and a log line, while
// the rest of the build goes on.
TEST_F(ClassicSystemTest, MissingSharedEditorsAreLoggedAndLeftOut) {
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dTimerPro", AddWidget<TestTimerEditor>));
    // a loader slot filled with a widget of another kind is not kept
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dLoaderPro", AddTestWidget));
    tavtest::LogCapture log;
    kplGui3dSystem::BuildSharedResources();
    EXPECT_TRUE(log.Contains("going without _sharedEventPro"));
    EXPECT_TRUE(log.Contains("going without _sharedTunerWeek"));
    EXPECT_TRUE(log.Contains("going without _sharedLoaderPro"));
    EXPECT_EQ(kplGui3dSystem::sharedEventPro(), nullptr);
    EXPECT_EQ(kplGui3dSystem::sharedLoaderPro(), nullptr);
    auto* timer = dynamic_cast<TestTimerEditor*>(kplGui3dSystem::sharedTimerPro());
    ASSERT_NE(timer, nullptr);
    // links isn't checked here; what counts is that the timer holds no event editor when none was
    // made.
    EXPECT_EQ(timer->events, nullptr); // linked to no editor rather than a stale one
    EndFrame();
    EXPECT_EQ(engine::SceneObject::Find("kplGui3dLoaderPro"), nullptr);
    // a shared editor destroyed by someone else reads as none
    timer->item()->gameObject()->Destroy();
    EndFrame();
    EXPECT_EQ(kplGui3dSystem::sharedTimerPro(), nullptr);
}

// Goes through three cases: a blur camera made on request, one found in the scene, and a scene
// object that has the name but not the component.
TEST_F(ClassicSystemTest, MainCameraBlurIsMadeOnceOrTakenFromTheScene) {
    auto* blur = kplGui3dSystem::CreateMainCameraBlur();
    ASSERT_NE(blur, nullptr);
    // A second request returns the existing camera, so callers can ask without checking first.
    EXPECT_EQ(kplGui3dSystem::CreateMainCameraBlur(), blur);
    auto* cam = blur->sceneObject()->GetComponent<engine::Camera>();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(blur->sceneObject()->parent(), nullptr);
    EXPECT_TRUE(Near(cam->transform().position(), {0, 0, -10}));
    EXPECT_TRUE(cam->orthographic());
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 1);
    EXPECT_EQ(cam->clearFlags(), engine::CameraClearFlags::Depth);
    // Higher than the main camera's -2. Cameras with a higher depth draw later, so this one runs
    // after the main camera.
    EXPECT_FLOAT_EQ(cam->depth(), 1);
    ASSERT_TRUE(blur->kplController()->texture());
    // The camera has to draw into the same texture the controller hands out, or blurred
    // backgrounds would show a picture nobody fills.
    EXPECT_EQ(cam->targetTexture(), blur->kplController()->texture());
    EXPECT_EQ(blur->kplController()->texture()->width(), 128);

    // a scene with its own blur camera: linked by the shared resources, nothing made
    kplGui3dSystem::ResetFields();
    kplGui3dSystem::Init(hostComponent);
    auto* sceneBlur = engine::SceneObject::Create("blur_camera");
    sceneBlur->AddComponent<engine::Camera>();
    auto* linked = sceneBlur->AddComponent<kplGui3dCameraBlur>();
    kplGui3dSystem::BuildSharedResources();
    // The linked camera counts as the existing one, so a request after the build returns it and
    // makes no second.
    EXPECT_EQ(kplGui3dSystem::CreateMainCameraBlur(), linked);
    EXPECT_TRUE(Near(sceneBlur->transform().position(), {0, 0, -100}));

    // a "blur_camera" without the blur component is no blur camera
    kplGui3dSystem::ResetFields();
    sceneBlur->Destroy();
    // The old object shares its name with the one made next. It has to be gone first, or the
    // lookup could still find the one with the component.
    EndFrame();
    engine::SceneObject::Create("blur_camera");
    tavtest::LogCapture log;
    kplGui3dSystem::BuildSharedResources();
    EXPECT_EQ(kplGui3dSystem::mainCameraBlur(), nullptr);
    EXPECT_TRUE(log.Contains("has no kplGui3dCameraBlur"));
}

// Checks both forms of SetBlurredBackground, with the system's mask colour and weight or with
// given ones, first without and then with a blur camera.
TEST_F(ClassicSystemTest, BlurredBackgroundShowsThePictureBehindTheItemOrOnlyTheTint) {
    toolkit_test::TestWidget w("panel", {1.5f, 1, 0}); // the top-right quarter of the 3 x 2 view
    w.obj->transform().set_position({0, 1, 0});
    kplIGui3dMesh& mesh = *w.it().mesh();
    mesh.set_color(Color::blue());
    kplGui3dSystem::set_blurMaskColor(Color::red());
    kplGui3dSystem::set_blurMaskColorWeight(0.25f);

    // without a blur camera only the tint
    kplGui3dSystem::SetBlurredBackground(w.it());
    EXPECT_EQ(mesh.maskColor(), Color::red());
    EXPECT_FLOAT_EQ(mesh.maskColorWeight(), 0.25f);
    // Without a picture the item keeps its own blue. Whitening it here would lose the colour and
    // put nothing in its place.
    EXPECT_EQ(mesh.color(), Color::blue());
    EXPECT_EQ(mesh.textureRender(), nullptr);
    kplGui3dSystem::SetBlurredBackground(w.it(), Color::green(), 0.5f);
    EXPECT_EQ(mesh.maskColor(), Color::green());
    EXPECT_FLOAT_EQ(mesh.maskColorWeight(), 0.5f);
    EXPECT_EQ(mesh.color(), Color::blue());

    // with one: untinted colour, the blur picture, the item's window into it
    auto* blur = kplGui3dSystem::CreateMainCameraBlur();
    kplGui3dSystem::SetBlurredBackground(w.it());
    EXPECT_EQ(mesh.maskColor(), Color::red());
    EXPECT_FLOAT_EQ(mesh.maskColorWeight(), 0.25f);
    EXPECT_EQ(mesh.color(), Color::white());
    EXPECT_EQ(mesh.textureRender(), blur->kplController()->texture());
    // The item covers x 0 to 1.5 and y 0 to 1. As a share of the view it starts at (0 + 1.5) / 3 =
    // 0.5 and (0 + 1) / 2 = 0.5, and spans 1.5 / 3 = 0.5 by 1 / 2 = 0.5.
    EXPECT_NEAR(mesh.textureOffset().x, 0.5f, 1e-4f);
    EXPECT_NEAR(mesh.textureOffset().y, 0.5f, 1e-4f);
    EXPECT_NEAR(mesh.textureSize().x, 0.5f, 1e-4f);
    EXPECT_NEAR(mesh.textureSize().y, 0.5f, 1e-4f);
    // Blue again, so that white afterwards proves the form with explicit colour and weight resets
    // it too, even with a weight of 0.
    mesh.set_color(Color::blue());
    kplGui3dSystem::SetBlurredBackground(w.it(), Color::green(), 0);
    EXPECT_EQ(mesh.maskColor(), Color::green());
    EXPECT_EQ(mesh.color(), Color::white());
}

// Separates the GUI's main camera from the one tagged as main in the scene, which the fixture
// normally makes the same.
TEST_F(ClassicSystemTest, ViewportCamerasTakeTheirLayerOffTheGuiMainCamera) {
    // another camera holds the scene's main-camera tag; the GUI system's main camera
    // is the one that must stop drawing the viewport layers, for both kinds of camera
    mainCam->set_tag("");
    auto* sceneMain = engine::SceneObject::Create("sceneMain")->AddComponent<engine::Camera>();
    sceneMain->set_tag(engine::Camera::kMainCameraTag);
    // -1 sets all mask bits, so a layer wrongly taken from this camera would show up as a cleared
    // bit.
    sceneMain->set_cullingMask(-1);
    // Makes sure the setup worked. If the lookup still returned the GUI camera, the rest of the
    // test would prove nothing.
    ASSERT_EQ(engine::Camera::main(), sceneMain);
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dList", AddTestWidget));

    auto* ortho = kplGui3dSystem::Create3dOrthographicCamera();
    auto list = kplGui3dSystem::Create3dList(true);
    auto* cropObject = engine::SceneObject::Find("kplGui3dListCameraCrop");
    engine::Camera* crop = cropObject ? cropObject->GetComponent<engine::Camera>() : nullptr;
    ASSERT_TRUE(ortho && crop);
    EXPECT_EQ(ortho->sceneObject()->layer(), 29);
    EXPECT_EQ(list.controller->item()->layer(), 28);
    for (int layer : {29, 28}) {
        EXPECT_FALSE(mainCam->cullingMask() & (1 << layer)) << layer;
        // The scene's camera keeps the layer: it isn't the GUI system's camera, so its mask is not
        // the system's to change.
        EXPECT_TRUE(sceneMain->cullingMask() & (1 << layer)) << layer;
    }
    // both cameras alike: at the origin, at the GUI main camera's depth, their layer alone
    for (auto* cam : {ortho, crop}) {
        EXPECT_TRUE(Near(cam->transform().position(), {0, 0, 0}));
        EXPECT_FLOAT_EQ(cam->depth(), -2);
        EXPECT_EQ(cam->cullingMask(), 1 << cam->sceneObject()->layer());
        EXPECT_EQ(cam->sceneObject()->parent(), host);
    }

    // the list's crop camera goes with the list, so the layer handed out again is
    // drawn by its new camera alone
    engine::Handle<engine::Camera> cropHandle(crop);
    list.component->sceneObject()->Destroy();
    EndFrame();
    EXPECT_FALSE(cropHandle);
    auto* next = kplGui3dSystem::Create3dOrthographicCamera();
    ASSERT_NE(next, nullptr);
    // The list's 28 is free again while ortho still holds 29. A surviving crop camera would draw
    // this layer a second time.
    EXPECT_EQ(next->sceneObject()->layer(), 28);

    // before the GUI system has a main camera, the scene's main camera loses the layer
    kpl::Stage::Gui::System::fields().m_mainCamera = {};
    auto* early = kplGui3dSystem::Create3dOrthographicCamera();
    ASSERT_NE(early, nullptr);
    // The layer is read from the new camera and not written as a number, so the check doesn't
    // depend on how many were taken before.
    EXPECT_FALSE(sceneMain->cullingMask() & (1 << early->sceneObject()->layer()));
}
