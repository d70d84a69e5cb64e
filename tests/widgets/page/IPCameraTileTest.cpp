// The camera tile: waiting, live, black-tinted, "unavailable" after the spinner's 60 s on
// the world's clock, the icon look and its press tint, hidden and disabled parts, where a
// click goes, and the camera streams driving real tiles with fake picture clients.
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

#include <algorithm>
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

TEST_F(IPCameraTileTest, TheErrorFontIsAFifthOfTheWidthCappedAtThreeTenthsOfARow) {
    for (const float rows : {10.0f, 4.0f, 1.0f}) {
        SCOPED_TRACE(rows);
        auto& tile = NewTile(rows * RowH(), RowH());
        tile.ShowError();
        EXPECT_NEAR(std::min(0.2f * rows, 0.3f) * RowH(), ErrorText(tile).fontSize(), 1e-5f);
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
