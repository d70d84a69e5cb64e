// The object factory, the orthogonal and perspective GUI cameras and the blur
// cameras.
#include "tests/toolkit/CameraTestSupport.h"

#include "core/kplException.h"
#include "engine/Transform.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "toolkit/classic/kplGui3dCameraBlur.h"
#include "toolkit/core/kplGui3dCameraBlurClearAlpha.h"
#include "toolkit/core/kplGui3dCameraBlurPro.h"
#include "toolkit/core/kplGui3dOrthogonalCameraPro.h"
#include "toolkit/core/kplGui3dPerspectiveCameraPro.h"
#include "toolkit/core/kplIGui3dMesh.h"

#include <cmath>
#include <set>
#include <string>

using engine::Vector2;
using engine::Vector3;
using kpl::Stage::Factory;
using toolkit_test::CameraTest;

namespace {

// Checks how the factory builds cameras, objects and widgets, and how the camera controllers
// follow the screen. Factory tests call a creator and read back parent, layer, culling mask and
// collider. Widget tests first install a creator for a named kind, since CreateWidget needs one.
// Camera tests turn the screen and expect view size, background and blur textures to be worked out
// again; the background exists only if the image creator was installed before the camera was made.
int Bits(std::initializer_list<int> layers) {
    // Unsigned, because layer 31 is the sign bit of an int and shifting a signed 1 that far is not
    // portable. The cast at the end gives the int that cullingMask returns, negative when layer 31
    // is in the set.
    unsigned m = 0;
    for (int l : layers) m |= 1u << l;
    return static_cast<int>(m);
}

// Compares each axis on its own, so a failure names the axis. The default tolerance suits views a
// few units wide; far-plane tests pass a wider one because their sizes grow with the distance.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

} // namespace

// ---- factory: cameras and objects

TEST_F(CameraTest, CameraCreatorsPlaceAndSetUpTheCamera) {
    auto* host = engine::SceneObject::Create("host");
    engine::Camera* o = Factory::CreateOrthographicCamera(&host->transform(), 30, -2);
    EXPECT_EQ(o->sceneObject()->name(), "kpl.Stage.Camera");
    EXPECT_EQ(o->sceneObject()->parent(), host);
    ExpectNear(o->transform().localPosition(), {0, 0, -100});
    EXPECT_TRUE(o->orthographic());
    // The orthographic size is half the view's height, so 1 gives a view 2 units high, the base of
    // the view sizes expected further down.
    EXPECT_FLOAT_EQ(o->orthographicSize(), 1);
    EXPECT_EQ(o->clearFlags(), engine::CameraClearFlags::Depth);
    EXPECT_FLOAT_EQ(o->depth(), -2);
    EXPECT_EQ(o->sceneObject()->layer(), 30);
    // The camera draws only the layer it was created for, and its own object is put on that layer
    // too.
    EXPECT_EQ(o->cullingMask(), Bits({30}));

    engine::Camera* p = Factory::CreatePerspectiveCamera(&host->transform(), 25, -3);
    ExpectNear(p->transform().localPosition(), {0, 0, -10});
    EXPECT_FALSE(p->orthographic());
    EXPECT_EQ(p->cullingMask(), Bits({25}));
}

// A new GUI layer would be drawn twice if the main camera kept it. Creating a camera for layer 28
// takes bit 28 out of the main camera's mask and leaves its bits 30 and 31; another camera that
// has bit 28 keeps it.
TEST_F(CameraTest, NewLayerIsStrippedFromTheMainCameraOnly) {
    auto* mainObj = engine::SceneObject::Create("_mainCamera");
    auto* main = mainObj->AddComponent<engine::Camera>();
    main->set_tag(engine::Camera::kMainCameraTag);
    main->set_cullingMask(Bits({28, 30, 31}));
    auto* other = engine::SceneObject::Create("other")->AddComponent<engine::Camera>();
    other->set_cullingMask(Bits({28, 29}));

    engine::Camera* popup = Factory::CreateOrthographicCamera(nullptr, 28, 2);
    EXPECT_EQ(main->cullingMask(), Bits({30, 31}));
    EXPECT_EQ(other->cullingMask(), Bits({28, 29}));
    EXPECT_EQ(popup->cullingMask(), Bits({28}));

    // No layer (the blur camera): every layer, and the main camera is left alone.
    engine::Camera* blur = Factory::CreateOrthographicCamera(nullptr, -1, 1);
    // -1 has all 32 bits set, so it means every layer. As a layer number -1 stands for none, and
    // the object stays on layer 0.
    EXPECT_EQ(blur->cullingMask(), -1);
    EXPECT_EQ(blur->sceneObject()->layer(), 0);
    EXPECT_EQ(main->cullingMask(), Bits({30, 31}));

    // Layer 31 is the top bit of the mask.
    Factory::CreateOrthographicCamera(nullptr, 31, 1);
    EXPECT_EQ(main->cullingMask(), Bits({30}));
}

TEST_F(CameraTest, CreateObjectHasAUnitFlatColliderOnTheDefaultLayer) {
    auto* host = engine::SceneObject::Create("host");
    // Layer 30 is passed, but the object stays on layer 0, unlike the camera creators, which put
    // their object on the layer given.
    engine::SceneObject* o = Factory::CreateObject(&host->transform(), 30);
    EXPECT_EQ(o->name(), "kpl.Stage.Object");
    EXPECT_EQ(o->parent(), host);
    EXPECT_EQ(o->layer(), 0);
    ASSERT_NE(o->GetComponent<engine::BoxCollider>(), nullptr);
    // Depth 0 makes the collider a flat unit square, so the object's scale alone gives its extent.
    ExpectNear(o->GetComponent<engine::BoxCollider>()->size(), {1, 1, 0});
}

// ---- factory: widgets

TEST_F(CameraTest, WidgetTableNamesEveryCreatorAndItsObject) {
    const auto kinds = Factory::WidgetKinds();
    // Both this count and the size of the set below change when a kind is added to the table.
    ASSERT_EQ(kinds.size(), 32u);
    std::set<std::string> creators;
    for (const auto& k : kinds) {
        creators.insert(k.creator);
        const std::string c = k.creator, name = k.objectName;
        // rfind with position 0 looks only at the beginning of the string, so this is a prefix
        // test.
        ASSERT_EQ(c.rfind("Create", 0), 0u) << c;
        ASSERT_EQ(name.rfind("kpl.Stage.", 0), 0u) << name;
    }
    // A set drops duplicates, so the same count as the table proves that each creator name is used
    // once.
    EXPECT_EQ(creators.size(), 32u);
    struct Row {
        const char* creator;
        const char* object;
        const char* component;
    };
    // The names that differ from the creator's, and a few plain ones.
    const Row rows[] = {
        {"CreateButton", "kpl.Stage.Button", "kplGui3dButtonPro"},
        {"CreateNumbericPad", "kpl.Stage.NumericPad", "kplGui3dNumericPadPro"},
        {"CreateVideoStream", "kpl.Stage.VideoSteram", "kplGui3dVideoStreamPro"},
        {"CreateStencilChart", "kpl.Stage.StencilChart", "kplGui3dCharStencilPro"},
        {"CreateList", "kpl.Stage.List", "kplGui3dList"},
        {"CreateImage", "kpl.Stage.Image", "kplGui3dImagePro"},
        {"CreateCanvas", "kpl.Stage.Canvas", "kplGui3dCanvasPro"},
    };
    // Object and component names cannot be derived from the creator's name, so they are looked up
    // in the table. The key must match its spelling exactly: "CreateNumbericPad" is found and
    // "CreateNumericPad" gives null.
    for (const Row& r : rows) {
        const Factory::WidgetKind* k = Factory::FindWidgetKind(r.creator);
        ASSERT_NE(k, nullptr) << r.creator;
        EXPECT_STREQ(k->objectName, r.object);
        EXPECT_STREQ(k->component, r.component);
    }
    EXPECT_EQ(Factory::FindWidgetKind("CreateNumericPad"), nullptr);
}

TEST_F(CameraTest, WidgetCreatorMakesTheNamedObjectWithItsItemOnTheLayer) {
    auto* host = engine::SceneObject::Create("host");
    int layerSeen = -1;
    // The factory calls this with the object already made. Returning the widget hands its
    // component and controller back to the caller of CreateWidget.
    Factory::InstallCreator("CreateImage", [&](engine::SceneObject& obj) {
        // The collider exists before the component, sized 1 x 1 x 0.
        auto* col = obj.GetComponent<engine::BoxCollider>();
        EXPECT_NE(col, nullptr);
        if (col) ExpectNear(col->size(), {1, 1, 0});
        auto w = toolkit_test::AddTestImage(obj);
        kplIGui3dItem* item = w.controller->item();
        // Registered inside the creator, before the factory sets the layer, so the change is
        // heard. The item is captured by value because the local pointer is gone when the callback
        // runs later; layerSeen belongs to the test and outlives the call.
        item->onLayerChangedCallback() += [&layerSeen, item](engine::SceneObject*, int) { layerSeen = item->layer(); };
        return w;
    });
    const Factory::Widget w = Factory::CreateWidget("CreateImage", &host->transform(), 30);
    ASSERT_NE(w.controller, nullptr);
    kplIGui3dItem* item = w.controller->item();
    EXPECT_EQ(item->gameObject()->name(), "kpl.Stage.Image");
    EXPECT_EQ(item->gameObject()->parent(), host);
    EXPECT_EQ(item->layer(), 30);
    EXPECT_EQ(layerSeen, 30); // a change of layer the widget's parts hear
    // The item's size matches the collider made before it.
    ExpectNear(item->size(), {1, 1, 0});
    EXPECT_EQ(item->gameObject()->GetComponent<toolkit_test::TestImagePro>(), w.component);

    // The GUI system's wrapper: under the host's transform, on the main layer.
    kpl::Stage::Gui::System::fields().m_behaviour = host->AddComponent<engine::Component>();
    kplIGui3dImageProController* image = kpl::Stage::Gui::System::CreateImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->item()->gameObject()->parent(), host);
    EXPECT_EQ(image->item()->layer(), 30);
    EXPECT_EQ(kpl::Stage::Gui::System::CreateObject()->parent(), host);
}

TEST_F(CameraTest, WidgetCreatorWithoutItsComponentThrows) {
    EXPECT_FALSE(Factory::HasCreator("CreateButton"));
    // Two different failures give the same exception: CreateButton is in the table but has no
    // creator installed, while CreateNothing is not in the table at all.
    EXPECT_THROW(Factory::CreateWidget("CreateButton", nullptr, 30), kpl::kplException);
    EXPECT_THROW(Factory::CreateWidget("CreateNothing", nullptr, 30), kpl::kplException);
    // Installing for an unknown kind is refused with false instead of an exception.
    EXPECT_FALSE(Factory::InstallCreator("CreateNothing", toolkit_test::AddTestImage));
    // The system's wrapper turns the failure into null, so its callers must check the result. The
    // check relies on no creator for CreateImage being installed at this point, so one installed
    // by another test must not last into this one.
    EXPECT_EQ(kpl::Stage::Gui::System::CreateImage(), nullptr); // logged, none
}

TEST_F(CameraTest, Image360TakesTheLayerOnItsObjectAndNoCollider) {
    engine::SceneObject* seen = nullptr;
    Factory::InstallCreator("CreateImage360", [&](engine::SceneObject& obj) {
        seen = &obj;
        // The layer is already on the object when the creator runs. For CreateImage it arrives
        // afterwards as a change on the item, but this widget returns no controller, so there is
        // no item to set it on.
        EXPECT_EQ(obj.layer(), 25);
        return Factory::Widget{obj.AddComponent<engine::Component>(), nullptr};
    });
    Factory::CreateWidget("CreateImage360", nullptr, 25);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->name(), "kpl.Stage.Image360");
    EXPECT_EQ(seen->GetComponent<engine::BoxCollider>(), nullptr);
}

// ---- orthogonal camera

TEST_F(CameraTest, PortraitScreenGivesTheViewInWorldUnits) {
    InstallImage();
    auto* cam = Factory::CreateOrthographicCameraPro(nullptr, 30, -2);
    auto* c = cam->kplController();
    // The height is 2 and the width follows the screen: 2 * 1080 / 1920 = 1.125. One pixel is 2 /
    // 1920, about 0.0010417 units, on both axes.
    ExpectNear(c->worldViewDelta(), {1.125f, 2, 0});
    // Minimum and maximum lie around the camera's own position, so z is the camera's -100 and not
    // a depth inside the view.
    ExpectNear(c->worldViewMin(), {-0.5625f, -1, -100});
    ExpectNear(c->worldViewMax(), {0.5625f, 1, -100});
    EXPECT_NEAR(c->pixelSize().x, 0.0010417f, 1e-7f);
    EXPECT_NEAR(c->pixelSize().y, 0.0010417f, 1e-7f);

    // The background: a child of the camera on its layer, covering the view from the
    // top-left corner, one unit in front of the far plane, overlapping by a pixel.
    ASSERT_NE(c->background(), nullptr);
    kplIGui3dItem* bg = c->background()->item();
    EXPECT_EQ(bg->name(), "_background");
    EXPECT_EQ(bg->layer(), 30);
    EXPECT_EQ(bg->transform()->parent(), &c->camera()->transform());
    ExpectNear(bg->size(), {1.125f, 2, 0});
    // The item's position is its top-left corner, hence half the width to the left and y at the
    // top edge.
    EXPECT_NEAR(bg->transform()->position().x, -0.5625f, 1e-4f);
    EXPECT_NEAR(bg->transform()->position().y, 1, 1e-4f);
    EXPECT_NEAR(bg->transform()->localPosition().z, c->camera()->farClipPlane() - 1, 1e-4f);
    // The mesh is scaled by 1 plus one pixel (1 + 0.0010417), so it reaches past the view's edge
    // while the item's size stays exact.
    EXPECT_NEAR(bg->mesh()->scale().x, 1.0010417f, 1e-6f);
    EXPECT_GE(static_cast<toolkit_test::TestImageController*>(c->background())->updates, 1);
}

TEST_F(CameraTest, TurningTheScreenRecomputesTheViewAndTheBackground) {
    InstallImage();
    auto* c = Factory::CreateOrthographicCameraPro(nullptr, 30, -2)->kplController();
    // A turned camera still reports a flat view size.
    c->camera()->transform().set_rotation(engine::Quaternion::Euler(0, 30, 0));
    Turn(1920, 1080);
    EXPECT_FLOAT_EQ(c->worldViewDelta().z, 0);
    // Straightens the camera before the second Turn, because the positions checked below are those
    // of an unrotated view.
    c->camera()->transform().set_rotation(engine::Quaternion());
    Turn(1920, 1080);
    // Landscape changes only the width: 2 * 1920 / 1080, about 3.556, while the height stays 2.
    ExpectNear(c->worldViewDelta(), {2 * 1920.0f / 1080.0f, 2, 0});
    EXPECT_NEAR(c->pixelSize().y, 2.0f / 1080, 1e-7f);
    EXPECT_NEAR(c->pixelSize().x, 2.0f / 1080, 1e-6f);
    kplIGui3dItem* bg = c->background()->item();
    ExpectNear(bg->size(), {2 * 1920.0f / 1080.0f, 2, 0});
    EXPECT_NEAR(bg->transform()->position().x, -1920.0f / 1080.0f, 1e-4f);
    EXPECT_NEAR(bg->transform()->position().y, 1, 1e-4f);
}

// An owner's area for the background (the app area beside a column): the background
// takes that size at that place of the view, keeps it when the screen turns, and covers
// the whole view again when the area is cleared.
TEST_F(CameraTest, TheBackgroundCoversTheAreaAnOwnerSets) {
    InstallImage();
    auto* c = Factory::CreateOrthographicCameraPro(nullptr, 30, -2)->kplController();
    kplIGui3dItem* bg = c->background()->item();
    // A 0 on an axis means the whole view on that axis, so this area is 0.5 wide and 2 high. The
    // mode says which corner of the view it is held to.
    c->SetBackgroundArea({0.5f, 0}, kplAlignUtility::EMode::TopRight);
    ExpectNear(bg->size(), {0.5f, 2, 0});
    EXPECT_NEAR(bg->bounds().max().x, c->worldViewMax().x, 1e-4f);
    EXPECT_NEAR(bg->bounds().min().x, c->worldViewMax().x - 0.5f, 1e-4f);
    EXPECT_NEAR(bg->bounds().max().y, 1, 1e-4f);
    // The area is kept through a turn, but its place is worked out again: the right edge moves
    // with the view's maximum from 0.5625 to about 1.778.
    Turn(1920, 1080);
    ExpectNear(bg->size(), {0.5f, 2, 0});
    EXPECT_NEAR(bg->bounds().max().x, c->worldViewMax().x, 1e-4f);
    // an area larger than the view is cut to it; none is the whole view
    c->SetBackgroundArea({100, 1}, kplAlignUtility::EMode::BottomLeft);
    ExpectNear(bg->size(), {c->worldViewDelta().x, 1, 0});
    EXPECT_NEAR(bg->bounds().min().y, -1, 1e-4f);
    // Zero on both axes clears the area, and the background fills the view again from the top-left
    // corner.
    c->SetBackgroundArea({0, 0}, kplAlignUtility::EMode::TopLeft);
    ExpectNear(bg->size(), {2 * 1920.0f / 1080.0f, 2, 0});
    EXPECT_NEAR(bg->transform()->position().x, -1920.0f / 1080.0f, 1e-4f);
    EXPECT_NEAR(bg->transform()->position().y, 1, 1e-4f);
}

TEST_F(CameraTest, WithoutAnImageWidgetTheViewStillFollowsTheScreen) {
    auto* cam = Factory::CreateOrthographicCameraPro(nullptr, 30, -2);
    auto* c = cam->kplController();
    // No image creator was installed, so the controller has no background. Code that uses
    // background() must allow for null.
    EXPECT_EQ(c->background(), nullptr);
    ExpectNear(c->worldViewDelta(), {1.125f, 2, 0});
    Turn(1920, 1080);
    ExpectNear(c->worldViewDelta(), {2 * 1920.0f / 1080.0f, 2, 0});

    // Once destroyed, the camera no longer listens.
    const auto listeners = kpl::Stage::kplSystem::onScreenChangedCallback().Count();
    engine::Destroy(cam->sceneObject());
    // The count is read only after the destroyed objects are flushed, so that the camera's
    // clean-up has run.
    world->FlushDestroyed();
    EXPECT_LT(kpl::Stage::kplSystem::onScreenChangedCallback().Count(), listeners);
    // Raises the screen callback once more with the camera gone; a listener left behind would run
    // on a destroyed object here.
    Turn(1080, 1920);
}

// ---- perspective camera

TEST_F(CameraTest, PerspectiveBackgroundCoversTheFarPlane) {
    InstallImage();
    auto* c = Factory::CreatePerspectiveCameraPro(nullptr, 25, -3)->kplController();
    engine::Camera* cam = c->camera();
    const float f = cam->farClipPlane();
    // The view's height at distance f is 2 * tan(fov / 2) * f; the factor turns degrees into
    // radians. The width then follows from the screen's aspect, 1080 / 1920.
    const float h = 2 * std::tan(cam->fieldOfView() * 0.017453292f * 0.5f) * f;
    const float w = h * 1080.0f / 1920.0f;
    EXPECT_NEAR(c->aspectRatio(), 0.5625f, 1e-5f);
    kplIGui3dItem* bg = c->background()->item();
    ExpectNear(bg->size(), {w, h, 0}, 1e-2f);
    // The camera stands at z = -10, so its far plane lies at -10 + f. The x and y are again the
    // top-left corner.
    ExpectNear(bg->transform()->position(), {-w / 2, h / 2, -10 + f}, 1e-2f);
    ExpectNear(c->worldViewDelta(), {w, h, 0}, 1e-2f);
    ASSERT_NE(c->manipulatorCallbacks(), nullptr);
    // Input on the free area of the view is taken by the background's object, so the callbacks sit
    // there and not on the camera.
    EXPECT_EQ(c->manipulatorCallbacks()->gameObject(), bg->gameObject());

    Turn(1920, 1080);
    // The field of view is vertical, so a turn keeps h and changes only the width.
    const float w2 = h * 1920.0f / 1080.0f;
    ExpectNear(bg->size(), {w2, h, 0}, 1e-2f);
    ExpectNear(bg->transform()->position(), {-w2 / 2, h / 2, -10 + f}, 1e-2f);
}

// ---- blur cameras

TEST_F(CameraTest, BlurTextureIs128WideAndFollowsTheAspect) {
    struct Case {
        int w, h;
        Vector2 size;
    };
    const Case cases[] = {{1080, 1920, {128, 227}}, {1920, 1080, {128, 72}}, {1000, 1000, {128, 128}}};
    for (const Case& k : cases) {
        engine::Screen::SetSize(k.w, k.h);
        // The width is fixed and the height is 128 * h / w with the fraction dropped: 128 * 1920 /
        // 1080 = 227.56 gives 227, and 128 * 1080 / 1920 is exactly 72.
        EXPECT_EQ(kplGui3dCameraBlurProController::TextureSize(128), k.size) << k.w << " x " << k.h;
    }
}

TEST_F(CameraTest, EffectsBlurCameraDrawsIntoItsTextureAndRemakesItOnTurn) {
    engine::Camera* cam = Factory::CreateOrthographicCamera(nullptr, -1, 1);
    // The component is added to an object that already has a camera; it takes that camera over and
    // points its target at the new texture.
    auto* blur = cam->sceneObject()->AddComponent<kplGui3dCameraBlurPro>();
    auto* c = blur->kplController();
    ASSERT_TRUE(c->texture());
    EXPECT_EQ(c->texture()->width(), 128);
    EXPECT_EQ(c->texture()->height(), 227);
    EXPECT_EQ(c->texture()->depth(), 24);
    EXPECT_EQ(cam->targetTexture(), c->texture());
    EXPECT_EQ(c->camera(), cam);

    // The blur effect and the alpha clearing are not added by the test: the component brings both
    // with it, and these settings are its defaults.
    auto* effect = cam->sceneObject()->GetComponent<engine::BlurEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->enabled());
    EXPECT_TRUE(effect->shader());
    EXPECT_EQ(effect->downsample(), 1);
    EXPECT_FLOAT_EQ(effect->blurSize(), 2.0f);
    EXPECT_EQ(effect->blurIterations(), 1);
    auto* clear = cam->sceneObject()->GetComponent<kplGui3dCameraBlurClearAlpha>();
    ASSERT_NE(clear, nullptr);
    EXPECT_FLOAT_EQ(clear->alpha, 1);

    // Holds on to the old texture so that it can still be asked after the turn whether it was
    // destroyed.
    const auto before = c->texture();
    Turn(1920, 1080);
    ASSERT_TRUE(c->texture());
    EXPECT_NE(c->texture(), before);
    EXPECT_TRUE(before->isDestroyed());
    EXPECT_EQ(c->texture()->height(), 72);
    // The camera must be pointed at the new texture as well; otherwise it would go on drawing into
    // the destroyed one.
    EXPECT_EQ(cam->targetTexture(), c->texture());
    EXPECT_TRUE(cam->enabled());

    const auto listeners = kpl::Stage::kplSystem::onScreenChangedCallback().Count();
    engine::Destroy(cam->sceneObject());
    world->FlushDestroyed();
    // Exactly one listener goes, so the blur component registers once and removes that one when
    // its object is destroyed.
    EXPECT_EQ(kpl::Stage::kplSystem::onScreenChangedCallback().Count(), listeners - 1);
    Turn(1080, 1920);
}

TEST_F(CameraTest, ClassicBlurCameraRemakesItsTextureOnTurn) {
    engine::Camera* cam = Factory::CreateOrthographicCamera(nullptr, -1, 1);
    auto* c = cam->sceneObject()->AddComponent<kplGui3dCameraBlur>()->kplController();
    ASSERT_TRUE(c->texture());
    EXPECT_EQ(c->texture()->height(), 227);
    // The first texture has no depth buffer, while the one made on a turn has 24 bits. The effects
    // version has 24 from the beginning.
    EXPECT_EQ(c->texture()->depth(), 0);
    Turn(1920, 1080);
    EXPECT_EQ(c->texture()->height(), 72);
    EXPECT_EQ(c->texture()->depth(), 24);
    EXPECT_EQ(cam->targetTexture(), c->texture());
}

TEST_F(CameraTest, ItemsWindowIntoTheBlurPicture) {
    InstallImage();
    auto* main = Factory::CreateOrthographicCameraPro(nullptr, 30, -2);
    // The bounds are fractions of the main camera's view, so that camera has to be registered
    // before they are computed.
    kpl::Stage::Gui::System::fields().m_mainCamera = {main->kplController(), main};
    engine::Camera* cam = Factory::CreateOrthographicCamera(nullptr, -1, 1);
    auto* c = cam->sceneObject()->AddComponent<kplGui3dCameraBlurPro>()->kplController();

    // The offset is the item's bottom-left corner as a fraction of the view, and the extent its
    // size as a fraction. Top-left (-w/2, 0) with height 0.5 has its bottom at -0.5, so offset y =
    // (-0.5 + 1) / 2 = 0.25, and extent y = 0.5 / 2 = 0.25.
    struct Case {
        Vector3 topLeft, size;
        Vector2 offset, extent;
    };
    const float w = 1.125f;
    const Case cases[] = {
        {{-w / 2, 1, 0}, {w, 2, 0}, {0, 0}, {1, 1}},            // the whole view
        {{0, 1, 0}, {w / 2, 1, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}}, // the top-right quarter
        {{-w / 2, 0, 0}, {w / 4, 0.5f, 0}, {0, 0.25f}, {0.25f, 0.25f}},
    };
    for (const Case& k : cases) {
        toolkit_test::TestWidget widget("panel", k.size);
        widget.obj->transform().set_position(k.topLeft);
        Vector2 offset, extent;
        c->ComputeTextureBounds(widget.item(), offset, extent);
        EXPECT_NEAR(offset.x, k.offset.x, 1e-4f);
        EXPECT_NEAR(offset.y, k.offset.y, 1e-4f);
        EXPECT_NEAR(extent.x, k.extent.x, 1e-4f);
        EXPECT_NEAR(extent.y, k.extent.y, 1e-4f);
    }
    // Without a main camera: the whole picture.
    kpl::Stage::Gui::System::fields().m_mainCamera = nullptr;
    toolkit_test::TestWidget widget("panel", {0.1f, 0.1f, 0});
    // The offset starts at 9 to prove that the call writes it: without a main camera the answer is
    // offset 0 and extent 1, whatever the size of the item.
    Vector2 offset{9, 9}, extent;
    c->ComputeTextureBounds(widget.item(), offset, extent);
    EXPECT_EQ(offset, Vector2(0, 0));
    EXPECT_EQ(extent, Vector2(1, 1));
}
