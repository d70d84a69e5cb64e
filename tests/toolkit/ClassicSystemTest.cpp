// The classic GUI system: style defaults and editions, creators through their slots,
// the viewport layer pool with its cameras, screen conversions and the modal region.
#include "ToolkitTestSupport.h"

#include "core/kplException.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "platform/EngineLog.h"
#include "toolkit/core/kplGui3dSystem.h"
#include "toolkit/core/kplSystem.h"

#include <cmath>

using engine::Color;
using engine::Vector3;

// Exercises the static GUI system from a fixture that rebuilds its shared state before every test.
// SetUp clears the static fields and creator slots, builds a host with a main camera, registers
// that camera and then calls Init. Tests that need widgets first install AddTestWidget in a
// creator slot, so a later Create3d call yields a minimal widget whose item, layer and colour can
// be read back. Layer and modal tests also watch the main camera's culling mask and the screen
// size, which the system shares with them. Destroyed objects only count as gone after EndFrame.
enum class kplEGui3dSkinPro : std::int32_t;

namespace {

// A widget component that builds its item on the object it is added to.
class TestClassicWidget final : public engine::Component, public kplIGui3dBaseController {
public:
    // The interface hands out a mutable item from a const method, hence the const_cast on the
    // member.
    kplIGui3dItem* item() const override { return const_cast<kplGui3dItem*>(&m_item); }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override {}

protected:
    void OnCreate() override
    {
        // The collider is looked up on the same object, not created here, so whoever adds this
        // widget has to supply one beforehand.
        m_item.Init(sceneObject(), sceneObject()->GetComponent<engine::BoxCollider>(), this, 0);
    }

private:
    kplGui3dItem m_item;
};

// One object fills both halves of the Widget, because TestClassicWidget is a component and a
// controller at once. That lets the same function serve every slot these tests fill.
kplGui3dSystem::Widget AddTestWidget(engine::SceneObject& obj)
{
    auto* c = obj.AddComponent<TestClassicWidget>();
    return {c, c};
}

// A main camera with a fixed view of 3 x 2 units around the origin. This matches the fixture's
// screen: orthographic size 1 gives a height of 2, and 96 x 64 pixels make the width 2 * 96 / 64 =
// 3.
class MainCamera final : public kplIGui3dOrthogonalCameraProController {
public:
    explicit MainCamera(engine::Camera* c) : cam(c) {}
    engine::Camera* camera() const override { return cam; }
    Vector3 worldViewMin() const override { return {-1.5f, -1, 0}; }
    Vector3 worldViewMax() const override { return {1.5f, 1, 0}; }
    Vector3 worldViewDelta() const override { return delta; }
    engine::Vector2 pixelSize() const override
    {
        // World units per pixel, read from the screen at each call so that it follows SetSize: 2 /
        // 64 = 0.03125 at the fixture's height, which is 32 pixels per unit.
        const float p = 2.0f / static_cast<float>(engine::Screen::height());
        return {p, p};
    }
    kplIGui3dImageProController* background() const override { return nullptr; }
    void Update() override {}
    engine::Camera* cam;
    // Writable so that a test can imitate a rotation. worldViewMin and worldViewMax keep their
    // landscape values when this changes.
    Vector3 delta{3, 2, 0};
};

class ClassicSystemTest : public toolkit_test::ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        // The system lives in statics that outlast a test, so leftovers of an earlier one are
        // dropped before anything is built.
        kplGui3dSystem::ResetFields();
        kplGui3dSystem::ClearCreators();
        engine::Screen::SetSize(96, 64);
        host = engine::SceneObject::Create("host");
        hostComponent = host->AddComponent<engine::BoxCollider>();
        auto* camObj = engine::SceneObject::Create("_mainCamera", host);
        camObj->transform().set_position({0, 0, -100});
        mainCam = camObj->AddComponent<engine::Camera>();
        mainCam->set_orthographic(true);
        mainCam->set_orthographicSize(1);
        mainCam->set_depth(-2);
        // Layers 27 to 31 all start switched on, so the viewport test can see the bits of the
        // first three viewport layers (29, 28, 27) being taken away while 30 stays.
        mainCam->set_cullingMask((1 << 30) | (1 << 31) | (1 << 29) | (1 << 28) | (1 << 27));
        mainCam->set_tag(engine::Camera::kMainCameraTag);
        main = std::make_unique<MainCamera>(mainCam);
        // Only raw pointers are passed here. The fixture keeps ownership of the wrapper in main,
        // which is freed after TearDown has run.
        kpl::Stage::Gui::System::fields()._mainCamera = {main.get(), mainCam};
        kplGui3dSystem::Init(hostComponent);
    }
    void TearDown() override
    {
        kplGui3dSystem::ResetFields();
        kplGui3dSystem::ClearCreators();
        ToolkitTest::TearDown();
        engine::Screen::Reset();
    }
    // Carries out pending Destroy() calls without stepping a whole frame. Tests call it before
    // they expect an object to be gone or its layer to be free.
    void EndFrame() { world->FlushDestroyed(); }

    engine::SceneObject* host = nullptr;
    engine::Component* hostComponent = nullptr;
    engine::Camera* mainCam = nullptr;
    std::unique_ptr<MainCamera> main;
};

// Compares each axis on its own, not the distance; a NaN in either vector makes it false.
bool Near(const Vector3& a, const Vector3& b, float eps = 1e-4f)
{
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}

} // namespace

TEST_F(ClassicSystemTest, StyleDefaultsAndEditions)
{
    EXPECT_EQ(kplGui3dSystem::layerID(), 30);
    EXPECT_EQ(kplGui3dSystem::layerNoBlurID(), 31);
    EXPECT_EQ(kplGui3dSystem::parent(), host);
    EXPECT_EQ(kplGui3dSystem::messageBoxAlign(), kplAlignUtility::EMode::Center);
    EXPECT_EQ(kplGui3dSystem::modalRegionColor(), Color(0, 0, 0, 0.8f));
    EXPECT_EQ(kplGui3dSystem::fontColor(), Color(0, 0, 0, 1));
    EXPECT_EQ(kplGui3dSystem::backgroundColor(), Color(1, 1, 1, 0.8f));
    EXPECT_FLOAT_EQ(kplGui3dSystem::cornerRadiusWidget(), 0.02f);
    EXPECT_EQ(kplGui3dSystem::cornerResolutionWidget(), 6);
    EXPECT_FLOAT_EQ(kplGui3dSystem::fadeTime(), 1);
    EXPECT_FLOAT_EQ(kplGui3dSystem::fontSize(), 0.05f);
    EXPECT_FLOAT_EQ(kplGui3dSystem::fontResolution(), 0.5f);
    EXPECT_EQ(kplGui3dSystem::fontPasswordChar(), U'\u25CF');
    EXPECT_NEAR(kplGui3dSystem::fontColorPlaceholder().r, 0.5882353f, 1e-6f);
    EXPECT_FLOAT_EQ(kplGui3dSystem::blurMaskColorWeight(), 0.1f);
    EXPECT_FLOAT_EQ(kplGui3dSystem::downThresholdTime(), 0.5f);

    // unknown and other editions change nothing
    kplGui3dSystem::set_fontColor(Color::red());
    // The loop does not look at the red text colour set just above, but the check after Tav still
    // finds it, which covers these four values as well.
    for (int e : {0, 3, 12, 99}) {
        // The enum has a fixed underlying type, so casting a number without an enumerator is well
        // defined.
        kplGui3dSystem::SetSkin(static_cast<kplEGui3dSkinPro>(e));
        EXPECT_EQ(kplGui3dSystem::messageBoxAlign(), kplAlignUtility::EMode::Center) << e;
        EXPECT_FLOAT_EQ(kplGui3dSystem::blurMaskColorWeight(), 0.1f) << e;
    }
    // Tav: bottom-centred box, no tint, the text colour stays
    kplGui3dSystem::SetSkin(static_cast<kplEGui3dSkinPro>(2));
    EXPECT_EQ(kplGui3dSystem::messageBoxAlign(), kplAlignUtility::EMode::BottomCenter);
    EXPECT_FLOAT_EQ(kplGui3dSystem::blurMaskColorWeight(), 0);
    // Tav has to be tried before Sorel, which overwrites the red that this line relies on.
    EXPECT_EQ(kplGui3dSystem::fontColor(), Color::red());
    // Sorel sets the text colour to black as well
    kplGui3dSystem::SetSkin(static_cast<kplEGui3dSkinPro>(1));
    EXPECT_EQ(kplGui3dSystem::fontColor(), Color(0, 0, 0, 1));
}

TEST_F(ClassicSystemTest, CreatorsGoThroughTheirSlots)
{
    EXPECT_EQ(kplGui3dSystem::CreatorKinds().size(), 41u);
    // the four object names that differ from the class name
    struct Name {
        const char* creator;
        const char* object;
    } names[] = {{"Create3dMessageBox", "kplGui3dmessageBox"}, {"Create3dChart", "kplGui3dChartController"},
                 {"Create3dNumericPadPro", "kplGui3dNumericPad"}, {"Create3dEventSummaryPro", "kplGui3dEventPro"},
                 {"Create3dVideoStream", "kplGui3dVideoStream"}};
    for (const auto& n : names) {
        const auto* kind = kplGui3dSystem::FindCreatorKind(n.creator);
        ASSERT_NE(kind, nullptr) << n.creator;
        EXPECT_STREQ(kind->objectName, n.object);
    }
    // An unknown creator name is refused with false; no new slot is made for it.
    EXPECT_FALSE(kplGui3dSystem::InstallCreator("Create3dNothing", AddTestWidget));

    // an empty slot throws and leaves no object behind
    platform::LogCapture log;
    // The slot is empty because SetUp cleared the creators and this test has installed nothing
    // yet.
    EXPECT_THROW(kplGui3dSystem::Create3dBackground(), kpl::kplException);
    EndFrame();
    EXPECT_EQ(engine::SceneObject::Find("kplGui3dBackground"), nullptr);

    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dBackground", AddTestWidget));
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dVideoStream", AddTestWidget));
    auto bg = kplGui3dSystem::Create3dBackground();
    ASSERT_NE(bg.controller, nullptr);
    auto* obj = bg.component->sceneObject();
    EXPECT_EQ(obj->name(), "kplGui3dBackground");
    EXPECT_EQ(obj->parent(), host);
    EXPECT_EQ(obj->GetComponent<engine::BoxCollider>()->size(), Vector3(1, 1, 0));
    EXPECT_EQ(bg.controller->item()->layer(), 30);
    EXPECT_EQ(bg.controller->item()->mesh()->color(), Color(1, 1, 1, 0.8f));  // background colour
    // The generic entry takes the creator's name and reaches the same slot that InstallCreator
    // filled.
    auto video = kplGui3dSystem::Create3d("Create3dVideoStream");
    EXPECT_EQ(video.controller->item()->mesh()->color(), Color::white());  // no background colour
}

TEST_F(ClassicSystemTest, ViewportLayersAreHandedOutAndRecycled)
{
    auto* a = kplGui3dSystem::Create3dOrthographicCamera();
    auto* b = kplGui3dSystem::Create3dOrthographicCamera();
    auto* c = kplGui3dSystem::Create3dOrthographicCamera();
    ASSERT_TRUE(a && b && c);
    int i = 0;
    for (auto* cam : {a, b, c}) {
        // Layers are handed out downwards from 29: a gets 29, b 28 and c 27.
        const int layer = 29 - i++;
        EXPECT_EQ(cam->sceneObject()->layer(), layer);
        EXPECT_EQ(cam->cullingMask(), 1 << layer);
        // The layer leaves the main camera's mask, otherwise its content would be drawn by both
        // cameras.
        EXPECT_FALSE(mainCam->cullingMask() & (1 << layer)) << layer;
        EXPECT_TRUE(cam->orthographic());
        EXPECT_FLOAT_EQ(cam->orthographicSize(), 1);
        EXPECT_EQ(cam->clearFlags(), engine::CameraClearFlags::Depth);
        EXPECT_FLOAT_EQ(cam->depth(), -2);
        EXPECT_EQ(cam->sceneObject()->parent(), host);
    }
    EXPECT_TRUE(mainCam->cullingMask() & (1 << 30));

    // a camera that goes gives its layer back; the next request gets it
    b->sceneObject()->Destroy();
    EndFrame();
    auto* d = kplGui3dSystem::Create3dOrthographicCamera();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->sceneObject()->layer(), 28);
    // With 29, 28 and 27 in use again, the next free layer is 26.
    EXPECT_EQ(kplGui3dSystem::Create3dOrthographicCamera()->sceneObject()->layer(), 26);

    // lists: with a viewport a layer (and for the list a crop camera), without none
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dList", AddTestWidget));
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dTabList", AddTestWidget));
    auto plain = kplGui3dSystem::Create3dList(false);
    EXPECT_EQ(plain.controller->item()->layer(), 30);
    kplIGui3dBaseController* attachedTo = nullptr;
    engine::Camera* crop = nullptr;
    // The callback receives the list and its crop camera by reference; their addresses are kept to
    // compare after the call returns.
    auto cropped = kplGui3dSystem::Create3dList(true, [&](kplIGui3dBaseController& list, engine::Camera& cam) {
        attachedTo = &list;
        crop = &cam;
    });
    EXPECT_EQ(cropped.controller->item()->layer(), 25);
    EXPECT_EQ(attachedTo, cropped.controller);
    ASSERT_NE(crop, nullptr);
    EXPECT_EQ(crop->sceneObject()->name(), "kplGui3dListCameraCrop");
    EXPECT_EQ(crop->cullingMask(), 1 << 25);
    auto tabs = kplGui3dSystem::Create3dTabList(true);
    EXPECT_EQ(tabs.controller->item()->layer(), 24);
    tabs.component->sceneObject()->Destroy();
    EndFrame();
    // Layers 29 to 25 are still held, so 24 can only come from the tab list destroyed above.
    EXPECT_EQ(kplGui3dSystem::TakeViewportLayer(), 24);
}

TEST_F(ClassicSystemTest, RunningOutOfViewportsLogsAndNeverStripsTheMainLayer)
{
    std::vector<engine::Camera*> cams;
    for (int i = 0; i < 20; ++i) cams.push_back(kplGui3dSystem::Create3dOrthographicCamera());
    // Twenty cameras use up layers 29 down to 10, since 29 - 19 = 10.
    EXPECT_EQ(cams.back()->sceneObject()->layer(), 10);
    // Capturing starts after the twenty successful requests, so the message must come from the
    // failing one that follows.
    platform::LogCapture log;
    EXPECT_EQ(kplGui3dSystem::Create3dOrthographicCamera(), nullptr);
    EXPECT_TRUE(log.Contains("no free viewport layer"));
    EXPECT_TRUE(mainCam->cullingMask() & (1 << 30));
    EXPECT_TRUE(mainCam->cullingMask() & (1 << 31));
    // a list asking for a viewport then stays on the classic layer
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dList", AddTestWidget));
    auto list = kplGui3dSystem::Create3dList(true);
    EXPECT_EQ(list.controller->item()->layer(), 30);
    EXPECT_TRUE(mainCam->cullingMask() & (1 << 30));
    // one camera gone, one layer back
    cams[5]->sceneObject()->Destroy();
    EndFrame();
    auto* again = kplGui3dSystem::Create3dOrthographicCamera();
    ASSERT_NE(again, nullptr);
    // cams[5] was the sixth camera and held 29 - 5 = 24, the only layer free now.
    EXPECT_EQ(again->sceneObject()->layer(), 24);
}

TEST_F(ClassicSystemTest, ItemToPixelAndBack)
{
    toolkit_test::TestWidget w("item", {0.5f, 0.25f, 0});
    w.obj->transform().set_position({-0.5f, 0.5f, 0});
    const engine::Bounds px = kplGui3dSystem::ItemToPixel(w.it());
    // 32 pixels per unit, origin bottom-left
    EXPECT_NEAR(px.min().x, 32, 1e-3f);
    // The view's lower left corner is (-1.5, -1), so x = (-0.5 + 1.5) * 32 = 32 and y = (0.5 + 1)
    // * 32 = 48. The item's size then adds 16 and 8 pixels for the maximum.
    EXPECT_NEAR(px.min().y, 48, 1e-3f);
    EXPECT_NEAR(px.max().x, 48, 1e-3f);
    EXPECT_NEAR(px.max().y, 56, 1e-3f);
    const engine::Bounds back = kplGui3dSystem::PixelToItem(px);
    EXPECT_TRUE(Near(back.min(), {-0.5f, 0.5f, 0}));
    EXPECT_TRUE(Near(back.max(), {0, 0.75f, 0}));
}

TEST_F(ClassicSystemTest, ModalRegionCoversTheViewBehindTheItemAndRefits)
{
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dBackground", AddTestWidget));
    // Created before BuildSharedResources, which is expected to move it to the main camera's
    // position. The object is optional: the next test builds the resources without it.
    auto* blurObj = engine::SceneObject::Create("blur_camera");
    kplGui3dSystem::BuildSharedResources();
    auto* region = kplGui3dSystem::modalRegion();
    ASSERT_NE(region, nullptr);
    kplIGui3dItem& item = *region->item();
    EXPECT_EQ(item.name(), "_modalRegion");
    EXPECT_FALSE(item.gameObject()->active());
    EXPECT_EQ(item.mesh()->color(), Color(0, 0, 0, 0.8f));
    EXPECT_TRUE(Near(blurObj->transform().position(), {0, 0, -100}));

    toolkit_test::TestWidget box("box", {1, 0.5f, 0});
    box.obj->transform().set_position({-0.5f, 0.25f, -2});
    kplGui3dSystem::ShowModalRegionUnder(box.it(), false, true, nullptr);
    EXPECT_TRUE(item.gameObject()->active());
    EXPECT_TRUE(item.mesh()->isTrasparent());
    EXPECT_FALSE(blurObj->active());  // the blurred picture stops while the region is up
    EXPECT_TRUE(Near(item.size(), {3, 2, 0}));
    // The region's corner lies half the view left of and above the centre. Its depth is 0.001
    // behind the box at z -2, seen from the camera at z -100, so the box stays in front.
    EXPECT_TRUE(Near(item.transform()->position(), {-1.5f, 1, -1.999f}));

    // a rotation refits it to the new view and keeps its depth
    engine::Screen::SetSize(64, 96);
    // The portrait view keeps its height of 2, and its width becomes 2 * 64 / 96 = 4/3.
    main->delta = {4.0f / 3, 2, 0};
    // The test raises the screen change itself, after both the size and the view are updated,
    // because the refit reads the new view.
    kpl::Stage::kplSystem::onScreenChangedCallback()();
    EXPECT_TRUE(Near(item.size(), {4.0f / 3, 2, 0}));
    // Half of the new width, 4/3 / 2 = 2/3, left of the centre.
    EXPECT_NEAR(item.transform()->position().x, -2.0f / 3, 1e-4f);
    EXPECT_NEAR(item.transform()->position().z, -1.999f, 1e-5f);

    // a click without hide-on-focus keeps it up
    kplGui3dSystem::onFocusModalRegion();
    EXPECT_TRUE(item.gameObject()->active());
    kplGui3dSystem::HideModalRegion();
    EXPECT_FALSE(item.gameObject()->active());
    EXPECT_TRUE(blurObj->active());
}

TEST_F(ClassicSystemTest, ModalRegionClickHidesRaisesOnceAndKeepsACallbackSetInside)
{
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dBackground", AddTestWidget));
    kplGui3dSystem::BuildSharedResources();
    kplIGui3dItem& item = *kplGui3dSystem::modalRegion()->item();
    toolkit_test::TestWidget box("box", {1, 0.5f, 0});

    int first = 0, second = 0;
    // The callback installs another one while it is running. The system therefore has to empty its
    // stored callback before the call; clearing it afterwards would throw away the inner one.
    kplGui3dSystem::ShowModalRegionUnder(box.it(), true, false, [&] {
        ++first;
        // the caller shows the region again from inside its callback
        kplGui3dSystem::ShowModalRegionUnder(box.it(), true, false, [&] { ++second; });
    });
    // the click arrives through the region's selection callbacks
    item.selectionCallbacks()->onClickedCallback()(nullptr);
    EXPECT_EQ(first, 1);
    // This also fixes the order of hiding and calling: a hide after the callback would undo the
    // show made inside it.
    EXPECT_TRUE(item.gameObject()->active());  // shown again by the callback
    // The second click calls the handler directly, without going through the item's selection
    // callbacks.
    kplGui3dSystem::onFocusModalRegion();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);  // the callback set inside survived
    EXPECT_FALSE(item.gameObject()->active());
    // A further click with the region already hidden and no callback stored must do nothing.
    kplGui3dSystem::onFocusModalRegion();
    EXPECT_EQ(second, 1);  // one-shot
}
