// The camera tile: waiting, live, black-tinted, "unavailable" after the spinner's 60 s on
// the world's clock, the icon look and its press tint, hidden and disabled parts, where a
// click goes, the caption's band, and the camera streams driving real tiles with fake
// picture clients.
#include "tests/services/CameraTestSupport.h"
#include "tests/widgets/rows/CommandRowTestSupport.h"

#include "engine/render/Texture2D.h"
#include "services/MediaStreamManager.h"
#include "tests/support/VideoFixtures.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dLoaderProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/page/kplGui3dTavIPCameraPro.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace widgets_test;
using EStyle = kplGui3dItemEVisualStyle;
using Format = VideoStreaming::EIPCameraFormat;

namespace {

const engine::Color32 kWhite(255, 255, 255, 255);
const engine::Color32 kBlack(0, 0, 0, 255);

class IPCameraTileTest : public CommandRowFixture<WidgetsTest> {
protected:
    void SetUp() override {
        CommandRowFixture<WidgetsTest>::SetUp();
        StartPanels();
    }
    void TearDown() override {
        MediaStreamManager::OnHideRow();
        VideoStreaming::set_clientFactory({});
        CommandRowFixture<WidgetsTest>::TearDown();
    }
    kplGui3dTavIPCameraProController& NewTile(float W = 1.0f, float H = 0.5f, EStyle style = EStyle::RowStyle) {
        m_shell = &MakeRow<kplGui3dTavIPCameraPro>("camera", W, H, style, -0.5f, 0.5f);
        auto& tile = m_shell->controller();
        tile.onClickCamera() += [this](kplIGui3dTavIPCameraProController*) { events.push_back("camera"); };
        tile.onClickComponentCallback() += [this] { events.push_back("component"); };
        return tile;
    }
    static engine::Color32 Tint(kplGui3dTavIPCameraProController& tile) {
        return engine::Color32(tile.picture()->imageColor());
    }
    static kplIGui3dMeshText& ErrorText(kplGui3dTavIPCameraProController& tile) { return *tile.picture()->text(); }
    static float PictureT(kplGui3dTavIPCameraProController& tile) { return tile.picture()->item()->transparency(); }
    static float SpinnerT(kplGui3dTavIPCameraProController& tile) { return tile.spinner()->item()->transparency(); }
    // Seconds on the world's clock, a second a frame.
    void Seconds(int n) { Frames(n, 1.0); }
    void Tap(kplGui3dTavIPCameraProController& tile) {
        Frames(1);
        Script(At(1) + " click " + Px(*tile.item()) + "\n");
        Frames(3);
    }

    kplGui3dTavIPCameraPro* m_shell = nullptr;
    std::vector<std::string> events;
};

} // namespace

TEST_F(IPCameraTileTest, ANewTileWaitsWithItsSpinnerAndTurnsUnavailableSixtySecondsLater) {
    auto& tile = NewTile();
    EXPECT_TRUE(tile.spinnerActive());
    EXPECT_FALSE(tile.loaderIsHide());
    EXPECT_EQ(kBlack, Tint(tile)) << "the placeholder is blacked out";
    EXPECT_FLOAT_EQ(-0.003f, tile.zHeight());
    EXPECT_EQ("_image", tile.picture()->item()->name());

    Seconds(58);
    EXPECT_FALSE(tile.errorOnLoadCamera());
    Seconds(3);
    EXPECT_TRUE(tile.errorOnLoadCamera());
    EXPECT_EQ("unavailable", ErrorText(tile).text());
    EXPECT_EQ(engine::Color32(255, 255, 255, 255), engine::Color32(ErrorText(tile).color()));
    EXPECT_FALSE(tile.spinnerActive());
    EXPECT_EQ(kBlack, Tint(tile));
}

TEST_F(IPCameraTileTest, FramesShowWhiteTintedAndNoFrameBlacksOutWithoutAnError) {
    auto& tile = NewTile();
    auto frame = std::make_shared<engine::Texture2D>(64, 48);
    tile.setImage(frame);
    tile.HideLoader();
    EXPECT_EQ(frame, tile.cameraTexture());
    EXPECT_EQ(kWhite, Tint(tile));
    EXPECT_TRUE(tile.loaderIsHide());
    EXPECT_FALSE(tile.spinnerActive());

    tile.setImage(nullptr);
    EXPECT_EQ(kBlack, Tint(tile));
    EXPECT_FALSE(tile.errorOnLoadCamera());

    // The spinner turns again, but its one time-out was cancelled for good.
    tile.ShowLoader();
    EXPECT_TRUE(tile.spinnerActive());
    EXPECT_FALSE(tile.loaderIsHide());
    Seconds(90);
    EXPECT_FALSE(tile.errorOnLoadCamera());

    // An error that a new frame clears; HideError leaves the tint to the next frame.
    tile.ShowError();
    EXPECT_TRUE(tile.errorOnLoadCamera());
    tile.HideError();
    EXPECT_FALSE(tile.errorOnLoadCamera());
    EXPECT_EQ("", ErrorText(tile).text());
    EXPECT_EQ(kBlack, Tint(tile));
}

TEST_F(IPCameraTileTest, HideErrorWithoutAnErrorOnlyEmptiesTheTextAndStopsTheSpinner) {
    auto& tile = NewTile();
    tile.setImage(std::make_shared<engine::Texture2D>(8, 8));
    const engine::Color32 tint = Tint(tile);
    tile.HideError();
    EXPECT_FALSE(tile.errorOnLoadCamera());
    EXPECT_EQ("", ErrorText(tile).text());
    EXPECT_FALSE(tile.spinnerActive());
    EXPECT_EQ(tint, Tint(tile));
    Seconds(70);
    EXPECT_FALSE(tile.errorOnLoadCamera()) << "the time-out went with the spinner";
}

TEST_F(IPCameraTileTest, TheErrorFontIsAFifthOfTheWidthCappedAtThreeTenthsOfARowAndLeavesTheEdgesFree) {
    struct Case {
        float rows; // tile width in row heights
        float font; // in row heights; 0: smaller than a fifth of the width, to fit
    } cases[] = {{10, 0.3f}, {4, 0.3f}, {1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        auto& tile = NewTile(c.rows * RowH(), RowH());
        tile.ShowError();
        kplIGui3dMeshText& text = ErrorText(tile);
        if (c.font > 0)
            EXPECT_NEAR(c.font * RowH(), text.fontSize(), 1e-5f);
        else
            EXPECT_LT(text.fontSize(), 0.2f * c.rows * RowH());
        // the word spans at most four fifths of the tile
        const float scale = std::fabs(text.transform()->lossyScale().x);
        EXPECT_LE(text.MeasureText("unavailable").x, 0.8f * c.rows * RowH() * scale * 1.001f);
        m_shell->sceneObject()->Destroy();
        Frames(1);
    }
}

TEST_F(IPCameraTileTest, HiddenAndDisabledPartsAndTheLayout) {
    auto& tile = NewTile(1.0f, 0.5f);
    EXPECT_EQ(engine::Vector3(1.0f, 0.5f, 0), tile.picture()->item()->size());
    EXPECT_EQ(engine::Vector3(0.5f, 0.25f, 0), tile.spinner()->item()->size());
    const engine::Vector3 at = tile.spinner()->item()->transform()->localPosition();
    EXPECT_NEAR(0.25f, at.x, 1e-6f);
    EXPECT_NEAR(-0.125f, at.y, 1e-6f);
    EXPECT_NEAR(-0.01f, at.z, 1e-6f);

    const float factor = kplGui3dPanelParts::skin()->disableFactor();
    struct Case {
        bool hide, disable;
        float t;
    } cases[] = {{false, false, 0}, {true, false, 1}, {false, true, 1 - factor}, {true, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hide) + " " + std::to_string(c.disable));
        tile.set_IsHide(c.hide);
        tile.set_IsDisable(c.disable);
        EXPECT_NEAR(c.t, PictureT(tile), 1e-6f);
        EXPECT_NEAR(c.t, SpinnerT(tile), 1e-6f);
    }
    tile.set_IsHide(false);
    tile.set_IsDisable(false);
}

TEST_F(IPCameraTileTest, ACaptionTakesABandUnderThePictureAndGoesWithTheTile) {
    const float R = RowH();
    const float W = 8 * R, H = 5 * R;
    auto& tile = NewTile(W, H);
    kplIGui3dMeshText& caption = *tile.captionText();
    engine::SceneObject& holder = *tile.captionHolder();
    EXPECT_FALSE(holder.active()) << "no caption, no band";

    tile.set_caption("Garden camera");
    EXPECT_EQ("Garden camera", tile.caption());
    ASSERT_TRUE(holder.active());
    EXPECT_EQ("_caption", holder.name());
    const float band = kplGui3dTavIPCameraProController::kCaptionRows * R;
    const float gap = kplGui3dTavIPCameraProController::kGapRows * R;
    ASSERT_GT(gap, 0);
    // the picture keeps the rest of the tile below a gap at its top (off the header or the
    // name above it), the spinner stays in the picture's middle
    const float picture = H - band - gap;
    EXPECT_NEAR(picture, tile.picture()->item()->size().y, 1e-5f);
    EXPECT_NEAR(W, tile.picture()->item()->size().x, 1e-5f);
    EXPECT_NEAR(-gap, tile.picture()->item()->transform()->localPosition().y, 1e-5f);
    const engine::Vector3 spinner = tile.spinner()->item()->transform()->localPosition();
    EXPECT_NEAR(-gap - picture * 0.25f, spinner.y, 1e-5f);
    // the band under it, the name whole on one line at the rows' font
    EXPECT_NEAR(band, caption.containerSize().y, 1e-5f);
    EXPECT_NEAR(-(H - band), holder.transform().localPosition().y, 1e-5f);
    EXPECT_NEAR(0.3f * R, caption.fontSize(), 1e-5f);
    EXPECT_EQ("Garden camera", caption.OverflowText());
    EXPECT_EQ(engine::Color32(kplGui3dPanelParts::skin()->textColor()), engine::Color32(caption.color()));

    // a long name shrinks only down to what still reads, then is cut inside the tile
    tile.set_caption(std::string(200, 'w'));
    EXPECT_NEAR(kplGui3dTavIPCameraProController::kCaptionSmallestRows * R, caption.fontSize(), 1e-5f);
    EXPECT_LT(caption.OverflowText().size(), 200u);
    EXPECT_EQ("...", caption.OverflowText().substr(caption.OverflowText().size() - 3));

    // hidden and disabled as the picture
    const float factor = kplGui3dPanelParts::skin()->disableFactor();
    tile.set_IsDisable(true);
    EXPECT_NEAR(1 - factor, caption.transparency(), 1e-6f);
    tile.set_IsHide(true);
    EXPECT_NEAR(1, caption.transparency(), 1e-6f);
    tile.set_IsHide(false);
    tile.set_IsDisable(false);
    EXPECT_NEAR(0, caption.transparency(), 1e-6f);

    // a tile of one row keeps half of itself for the caption and most of the rest for the
    // picture
    tile.item()->set_size({W, R, 0});
    EXPECT_NEAR(0.375f * R, tile.picture()->item()->size().y, 1e-5f);

    // an icon keeps its square shape above the caption, centred
    tile.item()->set_size({W, H, 0});
    tile.setIcon(IconModel::InfoIcon());
    tile.Update();
    EXPECT_NEAR(picture, tile.picture()->item()->size().x, 1e-5f);
    EXPECT_NEAR(picture, tile.picture()->item()->size().y, 1e-5f);
    EXPECT_NEAR((W - picture) * 0.5f, tile.picture()->item()->transform()->localPosition().x, 1e-5f);
    tile.item()->set_size({W, R, 0});

    // no caption again: the picture takes the whole tile
    tile.set_caption("");
    EXPECT_FALSE(holder.active());
    EXPECT_NEAR(R, tile.picture()->item()->size().y, 1e-5f);
}

TEST_F(IPCameraTileTest, TheNameStartsUnderThePictureItBelongsTo) {
    // a 4 : 3 frame letter-boxed into a wide tile (a landscape page) sits in its middle:
    // the name starts at its left edge, not at the tile's far margin; a frame that fills
    // the tile's width keeps the rows' margin
    const float R = RowH();
    const float H = 5 * R;
    const float picture =
        H - (kplGui3dTavIPCameraProController::kCaptionRows + kplGui3dTavIPCameraProController::kGapRows) * R;
    struct Case {
        float W;
        float captionX;
    } cases[] = {{3 * picture, (3 * picture - picture * 4 / 3) * 0.5f}, {picture * 4 / 3, 0.4f * R}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.W);
        auto& tile = NewTile(c.W, H);
        tile.set_caption("Garden camera");
        tile.setImage(std::make_shared<engine::Texture2D>(64, 48));
        tile.HideLoader();
        EXPECT_NEAR(c.captionX, tile.captionText()->offset().x, 1e-4f);
        EXPECT_NEAR(0.3f * R, tile.captionText()->fontSize(), 1e-5f);
    }
    // a name longer than the room right of the picture moves left, whole and at the rows'
    // font, rather than shrinking
    auto& tile = NewTile(cases[0].W, H);
    const std::string name(50, 'n');
    tile.set_caption(name);
    tile.setImage(std::make_shared<engine::Texture2D>(64, 48));
    tile.HideLoader();
    kplIGui3dMeshText& caption = *tile.captionText();
    EXPECT_LT(caption.offset().x, cases[0].captionX - 0.1f * R);
    EXPECT_GE(caption.offset().x, 0.4f * R - 1e-5f);
    EXPECT_NEAR(0.3f * R, caption.fontSize(), 1e-5f);
    EXPECT_EQ(name, caption.OverflowText());
}

TEST_F(IPCameraTileTest, ClicksGoToTheCameraOrInTimerModeToTheComponentAndNeverWhileDisabled) {
    auto& tile = NewTile();
    Tap(tile);
    EXPECT_EQ(std::vector<std::string>{"camera"}, events);

    events.clear();
    tile.set_isTimerMode(true);
    Tap(tile);
    EXPECT_EQ(std::vector<std::string>{"component"}, events);
    tile.set_isTimerMode(false);

    // disabled: no click whatever isInteractive says; enabling gives isInteractive back
    events.clear();
    tile.set_IsDisable(true);
    tile.set_isInteractive(true);
    tile.Update();
    Tap(tile);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(tile.item()->isInteractive());
    tile.set_IsDisable(false);
    EXPECT_TRUE(tile.item()->isInteractive());
    Tap(tile);
    EXPECT_EQ(std::vector<std::string>{"camera"}, events);

    events.clear();
    tile.set_isInteractive(false);
    tile.Update();
    Tap(tile);
    EXPECT_TRUE(events.empty()) << "a tile on a floor plan takes no taps";
}

TEST_F(IPCameraTileTest, AnIconTileTintsTheIconWithItsSelectedColourWhilePressed) {
    auto& tile = NewTile(RowH(), RowH(), EStyle::IconStyle);
    IconModel icon = TwoLooks();
    icon.set_Icon(std::make_shared<engine::Texture2D>(4, 4));
    tile.setIcon(icon);
    EXPECT_TRUE(tile.isIcon());
    EXPECT_FALSE(tile.spinnerActive());
    EXPECT_EQ(engine::Color32(200, 0, 0, 255), Tint(tile));
    EXPECT_EQ(icon.Icon(), tile.cameraTexture());
    EXPECT_FALSE(tile.picture()->letterBox());
    EXPECT_EQ(0.5f, tile.picture()->imageTextureOffset().y);

    Frames(1);
    Script(At(1) + " mouse down 0 " + Px(*tile.item()) + "\n");
    Frames(2);
    EXPECT_EQ(engine::Color32(0, 200, 0, 255), Tint(tile));
    Script(At(1) + " mouse up 0 " + Px(*tile.item()) + "\n");
    Frames(2);
    EXPECT_EQ(engine::Color32(200, 0, 0, 255), Tint(tile));
    Seconds(70);
    EXPECT_FALSE(tile.errorOnLoadCamera()) << "an icon never times out";

    // a camera tile shows nothing on a press
    auto& camera = NewTile(RowH(), RowH());
    Frames(1);
    Script(At(1) + " mouse down 0 " + Px(*camera.item()) + "\n");
    Frames(2);
    EXPECT_EQ(kBlack, Tint(camera));
    Script(At(1) + " mouse up 0 " + Px(*camera.item()) + "\n");
    Frames(2);
}

// The camera streams with real tiles: the shared picture, the loader and the error they
// drive, and a destroyed tile leaving its stream.
TEST_F(IPCameraTileTest, TheStreamsDriveRealTilesAndLetThemGoWhenDestroyed) {
    auto* clients = camera_test::InstallFakeClients();
    engine::SceneObject* streamHost = engine::SceneObject::Create("main");
    streamHost->AddComponent<MediaStreamManager>();
    const std::string url = "http://ann:s3cret@127.0.0.1:1/video.mjpg";
    auto& row = NewTile();
    kplGui3dTavIPCameraPro* rowShell = m_shell;
    auto& popup = NewTile();
    kplGui3dTavIPCameraPro* popupShell = m_shell;
    MediaStreamManager::AddStreaming(url, "", Format::Mjpeg, &row, true, 500);
    MediaStreamManager::AddStreaming(url, "", Format::Mjpeg, &popup, true, 500);
    VideoStreaming* stream = MediaStreamManager::Find(url);
    ASSERT_TRUE(stream);
    Frames(1);
    ASSERT_EQ(1u, clients->size());

    popup.ShowError();
    clients->at(0)->Queue(tavtest::EncodeJpeg(64, 48, engine::Color32(230, 30, 30, 255)));
    Frames(1);
    ASSERT_TRUE(stream->Texture());
    for (kplGui3dTavIPCameraProController* tile : {&row, &popup}) {
        EXPECT_EQ(stream->Texture(), tile->cameraTexture());
        EXPECT_TRUE(tile->loaderIsHide());
        EXPECT_FALSE(tile->errorOnLoadCamera()) << "a frame clears the error";
        EXPECT_EQ(kWhite, Tint(*tile));
    }

    popupShell->sceneObject()->Destroy();
    Frames(2);
    EXPECT_EQ(stream, MediaStreamManager::Find(url));
    EXPECT_EQ(1u, stream->itemsCount());
    rowShell->sceneObject()->Destroy();
    Frames(2);
    EXPECT_FALSE(MediaStreamManager::Find(url)) << "the last tile took its stream along";
    streamHost->Destroy();
}
