// The device-camera views with the fake camera: the snapshot view's choice of camera,
// playback and first-picture event, layout in both modes, buttons and snapshot failure;
// the device-camera picture's layout, band copy, Resize and a band taller than the picture.
#include "tests/toolkit/video/CameraViewsTestSupport.h"

#include "tests/support/testing/LogCapture.h"

#include "engine/render/DeviceCameraTexture.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplIGui3dTavCustomButtonProController.h"

using namespace toolkit_test;
using engine::FakeDeviceCamera;
using engine::Vector3;

namespace {

// Drives the snapshot view and the device-camera picture on a started GUI system, with a fake
// camera standing in for the device. A test that needs certain devices or picture sizes writes the
// fake's settings before it makes the view, then plays the view and runs frames so that a picture
// arrives. Expected sizes and positions are worked out by hand from the view's size and the
// delivered picture, with y negative downwards from the item's top left corner. The fake's
// settings are shared static state, which the base fixture resets before and after a test.
class CameraViewsTest : public CameraViewsFixture<PanelsTest> {
protected:
    // The base call comes first: it resets the fake camera and switches it on, so the panels start
    // with the fake already in place.
    void SetUp() override {
        CameraViewsFixture<PanelsTest>::SetUp();
        StartPanels();
    }
    static kplIGui3dButtonProController* Button(kplIGui3dTavCustomButtonProController* b) { return b->button(); }
    static Vector3 Local(kplIGui3dItem* item) { return item->transform()->localPosition(); }
    // Calls the stored callback directly, without pointer input or frames, so a button's disabled
    // state plays no part here.
    static void Click(kplIGui3dTavCustomButtonProController* b) { b->button()->onClickedCallback()(b->button()); }
};

} // namespace

TEST_F(CameraViewsTest, SnapshotViewChoosesTheLastCameraOfEachKind) {
    using D = engine::WebCamDevice;
    // One device list, where the flag beside a name marks a front camera, with the name the view
    // should pick and whether the switch button should work.
    struct Case {
        std::vector<D> devices;
        std::string used;
        bool toggleEnabled;
    };
    // The last camera that is not a front one wins, even between two front ones; a front camera is
    // used only when there is no other. The switch button works as soon as a front camera exists,
    // so a lone back camera and an empty list both leave it disabled.
    const Case cases[] = {
        {{{"back", false}}, "back", false},
        {{{"front", true}}, "front", true},
        {{{"back1", false}, {"back2", false}}, "back2", false},
        {{{"front1", true}, {"back", false}, {"front2", true}}, "back", true},
        {{}, "", false},
    };
    for (const Case& c : cases) {
        // Must precede MakeSnapshot: the name is checked without any Play, so the choice is made
        // when the view is created.
        FakeDeviceCamera::settings().devices = c.devices;
        auto& view = MakeSnapshot();
        EXPECT_EQ(c.used, view.deviceName()) << c.used;
        EXPECT_EQ(!c.toggleEnabled, Button(view.switchButton())->disable()) << c.used;
    }
}

TEST_F(CameraViewsTest, SwitchingWithOnlyAFrontCameraOpensItThenTheDefault) {
    FakeDeviceCamera::settings().devices = {{"front", true}};
    auto& view = MakeSnapshot();
    view.Play();
    kplIGui3dButtonProController* toggle = Button(view.switchButton());
    // The selected state is set by hand because the callback is called directly. Selected asks for
    // the front camera, unselected for the default one.
    toggle->set_selected(true);
    toggle->onClickedCallback()(toggle);
    EXPECT_EQ("front", view.deviceName());
    EXPECT_TRUE(view.isInPlay());
    toggle->set_selected(false);
    toggle->onClickedCallback()(toggle);
    // There is no back camera to return to, so the name becomes empty, yet playback goes on.
    EXPECT_EQ("", view.deviceName());
    EXPECT_EQ("", view.cameraTexture()->deviceName());
    EXPECT_TRUE(view.isInPlay()) << "an empty name opens the first camera";
}

TEST_F(CameraViewsTest, PlayOpensOneTextureAndReportsTheFirstPictureOncePerStart) {
    auto& view = MakeSnapshot();
    EXPECT_FALSE(view.isInPlay());
    EXPECT_EQ(0, view.width());
    int first = 0;
    // Counts the first-picture event. It is expected once for each start that follows a Stop or
    // Pause, not once per picture.
    view.onImageWebCamChangeSize() += [&](kplIGui3dCameraSnapshotProController*) { ++first; };
    view.Play();
    engine::DeviceCameraTexture* texture = view.cameraTexture();
    // A second Play while already playing must neither replace the texture nor open the camera
    // again.
    view.Play();
    EXPECT_EQ(texture, view.cameraTexture());
    EXPECT_EQ(1, FakeDeviceCamera::openCount());
    Frames(3);
    EXPECT_EQ(1, first);
    EXPECT_EQ(640, view.width());
    view.Stop();
    EXPECT_FALSE(view.isInPlay());
    // Frames that run while stopped must not raise the event.
    Frames(2);
    EXPECT_EQ(1, first);
    view.Play();
    EXPECT_EQ(texture, view.cameraTexture()) << "Stop keeps the texture";
    Frames(2);
    EXPECT_EQ(2, first);
    // Resuming from Pause counts as a start too, so the count goes from 2 to 3.
    view.Pause();
    view.Play();
    Frames(1);
    EXPECT_EQ(3, first);
}

TEST_F(CameraViewsTest, NormalLayoutLeavesABandBetweenTheBordersAndARowOfButtons) {
    auto& view = MakeSnapshot();
    const float rowH = kplGui3dPanelParts::RowHeight();
    // The numbers below rest on a row height of 0.2, so the test ends here if that differs.
    ASSERT_FLOAT_EQ(0.2f, rowH);
    view.item()->set_size({1.2f, 1, 0});
    view.Update();
    // The view is 1 high and the button row takes 0.2, which leaves 0.8 for the image. The two
    // borders of 0.2 leave a band of 0.4, and the lower border starts at -(0.8 - 0.2) = -0.6.
    EXPECT_NEAR(0.8f, view.image()->item()->size().y, 1e-5f);
    EXPECT_NEAR(0.2f, view.upBorder()->size().y, 1e-5f);
    EXPECT_NEAR(0.2f, view.downBorder()->size().y, 1e-5f);
    EXPECT_NEAR(-0.6f, view.downBorder()->gameObject()->transform().localPosition().y, 1e-5f);
    EXPECT_FALSE(view.regionOfInterest()->item()->isActive());
    const float E = -(1 - rowH);
    // Three buttons share the width of 1.2, so each is 0.4 wide and they start at 0, 0.4 and 0.8.
    // Their tops lie at -0.8, the lower edge of the image.
    const float xs[] = {0, 0.4f, 0.8f};
    kplIGui3dTavCustomButtonProController* buttons[] = {view.switchButton(), view.snapshotButton(),
                                                        view.deleteButton()};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(xs[i], Local(buttons[i]->item()).x, 1e-5f) << i;
        EXPECT_NEAR(E, Local(buttons[i]->item()).y, 1e-5f) << i;
        EXPECT_NEAR(0.4f, buttons[i]->item()->size().x, 1e-5f) << i;
    }
    // a band as tall as the picture leaves the borders no height and draws none
    view.setVisibleArea({1.2f, 2});
    // Half of what remains would be (0.8 - 2) / 2 = -0.6; the height must stop at zero instead of
    // going negative.
    EXPECT_EQ(0, view.upBorder()->size().y);
    EXPECT_TRUE(view.upBorder()->isEmpty());
    EXPECT_TRUE(view.downBorder()->isEmpty());
    // The borders must come back once the band is smaller than the image again.
    view.setVisibleArea({1.2f, 0.4f});
    EXPECT_FALSE(view.upBorder()->isEmpty());
}

TEST_F(CameraViewsTest, QrModeShowsTheSquareAndPutsTwoButtonsUnderThePicture) {
    FakeDeviceCamera::settings().width = 320;
    FakeDeviceCamera::settings().height = 240;
    auto& view = MakeSnapshot();
    view.item()->set_size({1.6f, 2, 0});
    view.Play();
    // The letter box is computed from the delivered picture, so frames have to run before its size
    // is read.
    Frames(2);
    view.set_snapshotMode(EKplCameraSnapshotMode::QrCode);
    const Vector3 lb = view.image()->imageLetterBoxSize();
    ASSERT_NEAR(1.6f, lb.x, 1e-4f); // 320 x 240 letter-boxed into 1.6 x 2
    ASSERT_NEAR(1.2f, lb.y, 1e-4f);
    kplIGui3dItem* square = view.regionOfInterest()->item();
    EXPECT_TRUE(square->isActive());
    // The square's side is the shown picture's shorter side divided by 1.5, here 1.2 / 1.5 = 0.8.
    // Centred in the 1.6 x 2 view, its top left corner is at (0.4, -0.6).
    EXPECT_NEAR(1.2f / 1.5f, square->size().x, 1e-5f);
    EXPECT_NEAR((1.6f - 0.8f) / 2, Local(square).x, 1e-5f);
    EXPECT_NEAR(-(2 - 0.8f) / 2, Local(square).y, 1e-5f);
    EXPECT_FALSE(view.snapshotButton()->item()->isActive());
    // No button row is set aside in this mode, so the image takes the full height of 2.
    EXPECT_NEAR(2.0f, view.image()->item()->size().y, 1e-5f);
    // B = 0.8 below the shown picture; a 0.2 button fits in B / 2: its top B / 4 above the bottom
    for (auto* b : {view.switchButton(), view.deleteButton()}) {
        EXPECT_NEAR(0.2f, b->item()->size().x, 1e-5f);
        EXPECT_NEAR(-(2 - 0.2f), Local(b->item()).y, 1e-5f);
    }
    // With a width of 0.2, the buttons have their centres at 0.6 and 1.0, evenly placed about the
    // view's middle at 0.8.
    EXPECT_NEAR(0.9f, Local(view.switchButton()->item()).x, 1e-5f);
    EXPECT_NEAR(0.5f, Local(view.deleteButton()->item()).x, 1e-5f);
    // the delete button shows the back arrow at its next state change
    kplIGui3dButtonProController* del = Button(view.deleteButton());
    del->Update();
    kplIGui3dMesh* icon = view.deleteButton()->icon()->item()->mesh();
    const auto atlas = Skin().icons();
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->texture(), icon->texture());
    // Icons in an atlas share one texture, so the offset is needed to tell which icon is shown.
    EXPECT_EQ(atlas->Get("arrow_left").x, icon->textureSize().x);

    view.set_snapshotMode(EKplCameraSnapshotMode::Normal);
    del->Update();
    EXPECT_TRUE(view.snapshotButton()->item()->isActive());
    EXPECT_FALSE(square->isActive());
    EXPECT_EQ(Skin().trashTexture(), icon->texture());
    for (auto* b : {view.switchButton(), view.snapshotButton(), view.deleteButton()})
        EXPECT_NEAR(-(2 - 0.2f), Local(b->item()).y, 1e-5f);
}

TEST_F(CameraViewsTest, TakeNeedsACameraDeleteAlwaysRaises) {
    auto& view = MakeSnapshot();
    int taken = 0, deleted = 0;
    view.onSnapshotCallback() += [&](kplIGui3dCameraSnapshotProController*) { ++taken; };
    view.onDeleteSnapshotCallback() += [&](kplIGui3dCameraSnapshotProController*) { ++deleted; };
    // Before Play there is no camera picture to take, so only the delete event may be raised.
    Click(view.snapshotButton());
    Click(view.deleteButton());
    EXPECT_EQ(0, taken);
    EXPECT_EQ(1, deleted);
    view.Play();
    Click(view.snapshotButton());
    EXPECT_EQ(1, taken);
}

TEST_F(CameraViewsTest, CopiesOfThePictureAndAFailedScreenSnapshot) {
    FakeDeviceCamera::settings().width = 320;
    FakeDeviceCamera::settings().height = 240;
    auto& view = MakeSnapshot();
    // Without a picture the copy is null rather than an empty texture.
    EXPECT_FALSE(view.CreateTexture2D(0.5f, kplImageUtility::ImageFilterMode::Average));
    view.Play();
    Frames(1);
    auto half = view.CreateTexture2D(0.5f, kplImageUtility::ImageFilterMode::Nearest);
    ASSERT_TRUE(half);
    EXPECT_EQ(160, half->width());
    EXPECT_EQ(120, half->height());
    // no drawing device here: the capture fails, says so once, and gives nothing
    tavtest::LogCapture log;
    // The log capture has to exist before this call, or the message would be missed.
    EXPECT_FALSE(view.GetSnapshot(true));
    EXPECT_EQ(1u, log.Count("no snapshot"));
}

// ---- the device-camera picture

TEST_F(CameraViewsTest, PictureFillsTheWidthAndItsBarsFrameTheBand) {
    FakeDeviceCamera::settings().width = 320;
    FakeDeviceCamera::settings().height = 240;
    auto& picture = MakePicture();
    picture.item()->set_size({2, 1, 0});
    picture.Resize(320, 240, 30);
    picture.set_visibleArea({0, 0.2f});
    picture.Play();
    Frames(1);
    kplIGui3dItem* image = picture.picture()->item();
    EXPECT_EQ(picture.cameraTexture(), image->mesh()->textureWebCam().get());
    // The width of 2 sets the scale, so the 4:3 picture is 1.5 high and overhangs the item's
    // height of 1. Half the excess, 0.25, lies above the top edge.
    EXPECT_NEAR(2, image->size().x, 1e-5f);
    EXPECT_NEAR(1.5f, image->size().y, 1e-5f);
    EXPECT_NEAR(0.25f, image->transform()->localPosition().y, 1e-5f);
    kplIGui3dItem* top = picture.topBar()->item();
    kplIGui3dItem* bottom = picture.bottomBar()->item();
    // Each bar covers (1.5 - 0.2) / 2 = 0.65. The lower one starts below the top bar and the band,
    // at 0.25 - 0.65 - 0.2 = -0.6.
    EXPECT_NEAR(0.65f, top->size().y, 1e-5f);
    EXPECT_NEAR(0.25f, top->transform()->localPosition().y, 1e-5f);
    EXPECT_NEAR(-0.6f, bottom->transform()->localPosition().y, 1e-5f);
    EXPECT_NEAR(0.65f, bottom->size().y, 1e-5f);

    // the band's copy: 32 rows from row 104 (from the bottom) at the camera's resolution
    const auto frame = picture.cameraTexture()->GetPixels32();
    auto band = picture.CreateTexture2D(true);
    ASSERT_TRUE(band);
    EXPECT_EQ(320, band->width());
    EXPECT_EQ(32, band->height());
    EXPECT_EQ(engine::TextureFormat::RGB24, band->format());
    const auto px = band->GetPixels32();
    for (int row : {0, 31})
        for (int x : {0, 100, 319}) {
            // Pixels are stored row by row. For row 31 and x 319 this compares frame[43519] with
            // px[10239], the last pixel of the 320 x 32 copy.
            const engine::Color32 want = frame[(104 + row) * 320 + x], got = px[row * 320 + x];
            EXPECT_EQ(want.r, got.r) << row << "," << x;
            EXPECT_EQ(want.g, got.g) << row << "," << x;
            EXPECT_EQ(want.b, got.b) << row << "," << x;
        }

    // a band taller than the picture: no bars, no negative size
    picture.set_visibleArea({0, 2});
    picture.Update();
    EXPECT_FALSE(top->isActive());
    EXPECT_FALSE(bottom->isActive());
    // The band of 2 exceeds the height of 1.5, so an unclamped bar would be (1.5 - 2) / 2 = -0.25
    // high.
    EXPECT_GE(top->size().y, 0);
    EXPECT_GE(bottom->size().y, 0);
    EXPECT_GE(top->mesh()->size().y, 0);
}

TEST_F(CameraViewsTest, PictureResizeKeepsThePlayStateAndCopiesTheDeliveredSize) {
    FakeDeviceCamera::settings().width = 320;
    FakeDeviceCamera::settings().height = 240;
    auto& picture = MakePicture();
    EXPECT_FALSE(picture.CreateTexture2D(false));
    picture.Play(); // nothing to start yet
    EXPECT_FALSE(picture.isPlaying());
    // Resize creates the texture but does not start it, because the picture was not playing
    // before.
    picture.Resize(100, 100, 30);
    EXPECT_FALSE(picture.isPlaying());
    picture.Play();
    EXPECT_TRUE(picture.isPlaying());
    picture.Resize(64, 48, 15);
    EXPECT_EQ(64, picture.cameraTexture()->requestedWidth()) << "a new texture at the new size";
    EXPECT_TRUE(picture.isPlaying()) << "a playing camera plays again at once";
    Frames(1);
    auto whole = picture.CreateTexture2D(false);
    ASSERT_TRUE(whole);
    // The copy follows the 320 x 240 that the camera delivers, not the 64 x 48 that was requested.
    EXPECT_EQ(320, whole->width());
    EXPECT_EQ(240, whole->height());
    picture.Stop();
    // The other half of the rule: a stopped picture stays stopped through a Resize.
    picture.Resize(64, 48, 15);
    EXPECT_FALSE(picture.isPlaying());
    picture.set_colorBars({0, 0, 0, 0.9f});
    EXPECT_FLOAT_EQ(0.9f, picture.colorBars().a);
}
