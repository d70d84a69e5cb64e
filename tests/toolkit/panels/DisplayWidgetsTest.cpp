// The image widget, the line border, the canvas widget and the 360-degree image on a
// started GUI system with the real skin: letter-boxing at the anchors, content sizes,
// rotation, taps on the picture, the border's outline and colour, the canvas's
// rectangle and the sphere's life.
#include "tests/toolkit/PanelsTestSupport.h"

#include "engine/render/DeviceCameraTexture.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "toolkit/charts/kplGui3dMeshChart.h"
#include "toolkit/core/kplGui3dMeshCanvas.h"
#include "toolkit/core/kplGui3dMeshOctahedron.h"
#include "toolkit/panels/kplGui3dCanvasPro.h"
#include "toolkit/panels/kplGui3dImage360Pro.h"
#include "toolkit/panels/kplGui3dImagePro.h"
#include "toolkit/panels/kplGui3dLineBorderPro.h"

#include <cmath>
#include <functional>
#include <string>

using namespace toolkit_test;
using engine::Color;
using engine::Vector3;
using Anchor = EImageLetterBoxAnchor;

namespace {

// Checks the widgets that display a picture, an outline, a hosted canvas or a sphere by setting
// their properties, calling Update and reading back the parts they made. The image tests share one
// frame convention: the top-left corner is the local origin and y points up, so places inside a
// frame have x from 0 to the width and y from 0 down to minus the height. Layout and geometry are
// read after Update, while the colours, canvas size and layers tested here must follow their
// setters directly. The fixture starts the GUI before each test, because the widgets take their
// default look from its skin.
class DisplayWidgetsTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        StartPanels();
    }
    // A frame of w x h with its top-left corner at the world origin.
    kplGui3dImageProController& NewImage(float w, float h) {
        auto& image = Make<kplGui3dImagePro>("image");
        Place(*image.item(), 0, 0, w, h);
        // Update is left to the caller, so a test can set content, anchor or rotation before the
        // first layout it checks.
        return image;
    }
    // The picture item's controller is itself a button, which gives a test the events a tap on the
    // picture would raise. The picture must exist; the caller runs Update first.
    static kplIGui3dButtonProController& PictureButton(kplIGui3dImageProController& image) {
        return *dynamic_cast<kplIGui3dButtonProController*>(image.letterBoxImage()->controller());
    }
};

// Compares each component on its own with a non-fatal check, so one call reports every component
// that is off, labelled with what.
void ExpectNear(const Vector3& expected, const Vector3& actual, const char* what) {
    EXPECT_NEAR(expected.x, actual.x, 1e-4) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-4) << what;
    EXPECT_NEAR(expected.z, actual.z, 1e-4) << what;
}

} // namespace

TEST_F(DisplayWidgetsTest, ANewImageShowsTheSkinsBackgroundPictureOverItsFrame) {
    kplGui3dImageProController& image = NewImage(1, 0.5f);
    image.Update();
    EXPECT_EQ("Image", image.text()->text());
    EXPECT_FLOAT_EQ(-0.001f, image.text()->transform()->localPosition().z);
    kplIGui3dItem* picture = image.letterBoxImage();
    ASSERT_NE(nullptr, picture);
    EXPECT_EQ("_image", picture->name());
    EXPECT_EQ(image.item()->gameObject(), picture->gameObject()->parent());
    ExpectNear({0, 0, -0.008f}, picture->transform()->localPosition(), "picture place");
    // Letter-boxing has not been turned on here, so the picture fills the whole 1 x 0.5 frame
    // whatever the aspect of its texture.
    EXPECT_EQ(image.item()->size(), picture->size());
    EXPECT_FLOAT_EQ(-0.008f, image.zHeight());
    EXPECT_EQ(Skin().backgroundTexture(), image.image());
    EXPECT_EQ(Color::white(), image.imageColor());
    EXPECT_EQ(Skin().backgroundColor(), image.backgroundColor());
    EXPECT_EQ(30, picture->layer());
}

TEST_F(DisplayWidgetsTest, LetterBoxingKeepsTheContentsAspectAtEachAnchor) {
    const auto wide = engine::Texture2D::Create(200, 100);
    const auto tiny = engine::Texture2D::Create(2, 1);
    const auto camera = std::make_shared<engine::DeviceCameraTexture>("camera", 640, 480);
    // One layout in a 4 x 4 frame. The content is set by a function because some cases need two
    // setters; size and place are the picture's expected extent and top-left corner, and the z of
    // place is not used.
    struct Case {
        const char* name;
        std::function<void(kplIGui3dImageProController&)> setUp;
        Anchor anchor;
        Vector3 size, place;
    };
    // The content is scaled by the smaller of the two frame ratios, but never above 1, and the
    // anchor shares out what is left. For 200 x 100 that is min(4/200, 4/100) = 0.02, giving 4 x 2
    // with 2 of height to spare: y is 0 at the top, -1 in the middle and -2 at the bottom. The 2 x
    // 1 texture stays as it is, leaving 2 across and 3 down, so lower centre puts it at (1, -3).
    const Case cases[] = {
        {"200 x 100, middle", [&](auto& i) { i.set_image(wide); }, Anchor::MiddleCenter, {4, 2, 0}, {0, -1, 0}},
        {"200 x 100, lower right", [&](auto& i) { i.set_image(wide); }, Anchor::LowerRight, {4, 2, 0}, {0, -2, 0}},
        {"200 x 100, upper left", [&](auto& i) { i.set_image(wide); }, Anchor::UpperLeft, {4, 2, 0}, {0, 0, 0}},
        {"content 16 x 9 wins over the texture",
         [&](auto& i) {
             i.set_image(wide);
             // 16 x 9 is scaled by 0.25 to 4 x 2.25; half of the remaining 1.75 gives y = -0.875.
             // The texture alone would have given 4 x 2.
             i.set_letterBoxContentSize({16, 9});
         },
         Anchor::MiddleCenter,
         {4, 2.25f, 0},
         {0, -0.875f, 0}},
        {"a content smaller than the frame keeps its size",
         [&](auto& i) { i.set_image(tiny); },
         Anchor::LowerCenter,
         {2, 1, 0},
         {1, -3, 0}},
        {"a camera picture alone gives the size",
         [&](auto& i) {
             // A new image starts with the skin's background texture, so it is cleared to leave
             // the camera as the only source of a size: 640 x 480 scaled by 1/160 is 4 x 3.
             i.set_image(nullptr);
             i.set_imageWebCam(camera);
         },
         Anchor::MiddleCenter,
         {4, 3, 0},
         {0, -0.5f, 0}},
        {"no picture at all is 1 x 1",
         [&](auto& i) { i.set_image(nullptr); },
         Anchor::MiddleRight,
         {1, 1, 0},
         {3, -1.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh image for each case, destroyed at its end, keeps one case's content size or
        // camera from reaching the next.
        kplGui3dImageProController& image = NewImage(4, 4);
        c.setUp(image);
        image.set_letterBox(true);
        image.set_letterBoxAnchor(c.anchor);
        image.Update();
        ExpectNear(c.size, image.imageLetterBoxSize(), "size");
        const Vector3 p = image.imageTrasform()->localPosition();
        ExpectNear({c.place.x, c.place.y, -0.008f}, p, "place");
        engine::Destroy(image.item()->gameObject());
    }
}

TEST_F(DisplayWidgetsTest, RotationTurnsAboutTheFrameCentreAndEachLayoutStartsAgain) {
    kplGui3dImageProController& image = NewImage(4, 2);
    // Positive angles turn clockwise. The corner lies at (-2, 1) from the centre; a quarter turn
    // takes that to (1, 2), and adding the centre (2, -1) gives (3, 1).
    image.set_imageRotation(90);
    image.Update();
    engine::Transform* t = image.imageTrasform();
    // the top-left corner (0, 0) turned clockwise about the centre (2, -1)
    ExpectNear({3, 1, -0.008f}, t->localPosition(), "turned");
    ExpectNear({0, -1, 0}, t->TransformDirection({1, 0, 0}), "x axis turned clockwise");
    // If a layout built on the previous one, this Update would start from the turned place and
    // rotation; the exact identity below shows that nothing is carried over.
    image.set_imageRotation(0);
    image.Update();
    ExpectNear({0, 0, -0.008f}, t->localPosition(), "back");
    EXPECT_EQ(engine::Quaternion::identity(), t->localRotation());
}

TEST_F(DisplayWidgetsTest, ATapOnThePictureRaisesNothingAndChangesNoLook) {
    kplGui3dImageProController& image = NewImage(0.6f, 0.4f);
    // Puts the centre of the 0.6 x 0.4 frame on the world origin, so the tap lands well inside the
    // picture.
    image.item()->transform()->set_position({-0.3f, 0.2f, 0});
    image.Update();
    kplIGui3dButtonProController& picture = PictureButton(image);
    int events = 0;
    for (auto* e : {&picture.onDownCallback(), &picture.onUpCallback(), &picture.onClickedCallback(),
                    &picture.onLostClickCallback()})
        *e += [&](kplIGui3dButtonProController*) { ++events; };
    // A tint unlike the default white, set after the layout: a button that recoloured itself on
    // press or release would overwrite it, and the last check would see that.
    const Color tint(0.5f, 0.8f, 1, 1);
    image.set_imageColor(tint);
    // The leading number is the frame on which the click is played, so frames must be run before
    // the events are counted.
    Script("2 click " + Px(*image.letterBoxImage()) + "\n");
    Frames(4);
    EXPECT_EQ(0, events);
    EXPECT_EQ(tint, image.imageColor());
}

TEST_F(DisplayWidgetsTest, LineBorderDrawsTheClosedRoundedOutlineOfItsItem) {
    auto& border = Make<kplGui3dLineBorderPro>("border");
    Place(*border.item(), -1, 0.5f, 2, 1);
    border.Update();
    const auto& points = *border.linesPoints();
    // Four points for each of the four rounded corners make 16, and the first point is repeated at
    // the end to close the line.
    ASSERT_EQ(17u, points.size());
    EXPECT_EQ(points.front(), points.back());
    // every point lies on the rectangle or on a corner arc of radius 0.03
    const float r = 0.03f;
    for (const Vector3& p : points) {
        // Clamping into the rectangle shrunk by r finds the centre of the nearest corner arc. For
        // a point at (2, -0.03) it gives (1.97, -0.03), which is 0.03 away, as an arc point must
        // be.
        const float cx = std::clamp(p.x, r, 2 - r), cy = std::clamp(p.y, -1 + r, -r);
        const float d = std::hypot(p.x - cx, p.y - cy);
        const bool onEdge = p.x == 0 || p.x == 2 || p.y == 0 || p.y == -1;
        EXPECT_TRUE(onEdge || std::fabs(d - r) < 1e-4) << p.x << ", " << p.y;
        EXPECT_TRUE(p.x >= 0 && p.x <= 2 && p.y <= 0 && p.y >= -1);
    }
    // the line mesh, turned by its object, draws each point where it lies in the item
    kplGui3dMeshChart* lines = border.lines();
    EXPECT_EQ("_lines", lines->gameObject()->name());
    const auto vertices = lines->mesh()->vertices();
    ASSERT_EQ(points.size(), vertices.size());
    // Points and vertices are compared index by index, so the mesh must keep their order as well
    // as their number. Both go to world space first, since the line object has a rotation of its
    // own; depth is not compared.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3 drawn = lines->transform()->TransformPoint(vertices[i]);
        const Vector3 meant = border.item()->transform()->TransformPoint(points[i]);
        EXPECT_NEAR(meant.x, drawn.x, 1e-5);
        EXPECT_NEAR(meant.y, drawn.y, 1e-5);
    }
    EXPECT_EQ(Skin().lineColor(), lines->color());
    EXPECT_FLOAT_EQ(0, border.zHeight());
    EXPECT_FALSE(border.item()->isInteractive());
    // The item has no face of its own and takes no input, so the outline is all the widget draws.
    EXPECT_TRUE(border.item()->mesh()->isEmpty());

    // a new radius or mask waits for Update; the colour is applied at once
    border.set_cornersMask(0);
    border.set_radius(0.1f);
    EXPECT_EQ(17u, border.linesPoints()->size());
    // Changing the colour must not rebuild the outline: the pending mask and radius are still
    // unapplied afterwards, as the 17 points show.
    border.set_lineColor(engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(Color::red(), lines->color());
    EXPECT_EQ(17u, border.linesPoints()->size());
    border.Update();
    // With no corner in the mask each corner gives a single point, whatever the radius: four
    // corners and the closing point.
    EXPECT_EQ(5u, border.linesPoints()->size());
    EXPECT_EQ(Vector3(2, -1, 0), (*border.linesPoints())[2]); // a sharp corner is its one point
    EXPECT_EQ(engine::Color32(255, 0, 0, 255), border.lineColor());
}

TEST_F(DisplayWidgetsTest, CanvasRectangleFollowsTheItemAndPartsFollowItsLayer) {
    auto& canvas = Make<kplGui3dCanvasPro>("canvas");
    EXPECT_EQ("Canvas", canvas.text()->text());
    EXPECT_FLOAT_EQ(-0.002f, canvas.zHeight());
    kplGui3dMeshCanvas* hosted = canvas.meshCanvas();
    ASSERT_NE(nullptr, hosted);
    EXPECT_EQ("_canvasParent", hosted->gameObject()->name());
    EXPECT_EQ(canvas.item()->gameObject(), hosted->gameObject()->parent());
    // No Update follows: a new item size must reach the hosted rectangle by itself, and so must
    // the layer set below.
    canvas.item()->set_size({0.8f, 0.3f, 0});
    EXPECT_EQ(engine::Vector2(0.8f, 0.3f), hosted->rectTransform()->sizeDelta());
    canvas.item()->set_layer(28);
    EXPECT_EQ(28, hosted->gameObject()->layer());
    EXPECT_EQ(28, canvas.text()->gameObject()->layer());
    EXPECT_TRUE(canvas.item()->mesh()->isEmpty());
}

TEST_F(DisplayWidgetsTest, Image360BuildsItsSphereOnItsOwnObjectAndReleasesIt) {
    const auto ref = kpl::Stage::Gui::System::CreateImage360Ref();
    kplIGui3dImage360ProController* image = ref.get();
    ASSERT_NE(nullptr, image);
    kplGui3dMeshOctahedron* sphere = image->mesh();
    ASSERT_NE(nullptr, sphere);
    EXPECT_FLOAT_EQ(1, sphere->radius());
    EXPECT_EQ(4, sphere->subdivisions());
    engine::SceneObject* obj = sphere->gameObject();
    EXPECT_EQ("kpl.Stage.Image360", obj->name());
    EXPECT_EQ(nullptr, obj->GetComponent<engine::BoxCollider>());
    EXPECT_EQ(30, obj->layer());
    // Radius and subdivisions are set before the Update that builds the geometry. A negative
    // radius still places the vertices 20 from the centre; the length taken below drops the sign,
    // so it checks the distance only.
    sphere->set_radius(-20);
    sphere->set_subdivisions(2);
    image->Update();
    ASSERT_NE(nullptr, sphere->mesh());
    EXPECT_FALSE(sphere->mesh()->vertices().empty());
    EXPECT_NEAR(20, sphere->mesh()->vertices()[0].magnitude(), 1e-3);

    // its release drops the sphere
    auto& controller = obj->GetComponent<kplGui3dImage360Pro>()->controller();
    // Run by hand while the object still exists, so that the controller can be asked afterwards
    // whether it let go of the sphere.
    controller.onDestroy();
    EXPECT_EQ(nullptr, controller.mesh());
    obj->Destroy();
    // Destroy only marks the object; the flush removes it. The reference must then read null, so
    // it follows the widget's life and does not prolong it.
    world->FlushDestroyed();
    EXPECT_EQ(nullptr, ref.get());
}
