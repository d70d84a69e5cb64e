// The camera controllers on real camera tiles, with the stream registrations observed and
// fake picture clients: what Classic and Modal cameras register, the icon, the pop-up with
// its second tile in the zoomable area, the orientation requests it leaves in the screen
// model, map-style cameras, camera images, a node without icons, and addresses in the log.
#include "tests/controllers/actuators/ActuatorTestSupport.h"
#include "tests/services/CameraTestSupport.h"

#include "controllers/editing/vnEditUI.h"
#include "controllers/features/ipCameraImageMVController.h"
#include "controllers/features/ipCameraMVController.h"
#include "engine/Handle.h"
#include "engine/Screen.h"
#include "engine/render/Texture2D.h"
#include "services/MediaStreamManager.h"
#include "services/vnFactory.h"
#include "services/vnISceneController.h"
#include "services/vnScreen.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/containers/kplIGui3dTavZoomableButtonProController.h"
#include "widgets/page/kplGui3dTavIPCameraProController.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace controllers_test;
using Format = MediaStreamManager::EIPCameraFormat;
using Registration = MediaStreamManager::Registration;

namespace {

const std::string kUrl = "http://ann:s3cret@127.0.0.1:8080/cam";
const std::string kStill = "http://127.0.0.1:8080/still.jpg";

using Object = engine::Handle<engine::SceneObject>;
Object ObjectOf(kplIGui3dBaseController* widget) {
    return widget && widget->item() ? Object(widget->item()->gameObject()) : Object();
}
bool Alive(const Object& o) { return o && !o->isDestroyRequested(); }

bool IsUnder(const engine::Transform* t, const engine::Transform* ancestor) {
    for (; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

// The screen model's rotation permissions: portrait, upside down, left, right.
std::vector<bool> Permissions() {
    return {engine::Screen::autorotateToPortrait(), engine::Screen::autorotateToPortraitUpsideDown(),
            engine::Screen::autorotateToLandscapeLeft(), engine::Screen::autorotateToLandscapeRight()};
}
const std::vector<bool> kAll{true, true, true, true};
const std::vector<bool> kTav{true, true, false, false};

class CameraControllersTest : public ActuatorTest {
protected:
    void SetUp() override {
        ActuatorTest::SetUp();
        MediaStreamManager::OnHideRow();
        camera_test::InstallFakeClients();
        observed =
            MediaStreamManager::onAddStreaming().Connect([this](const Registration& r) { registrations.push_back(r); });
        SG::Icon icon;
        icon.srcId = "cameraIcon";
        icon.enableColors = true;
        icon.color = {10, 20, 30, 255};
        icon.textureTransform.size[0] = 0.25f;
        icon.textureTransform.size[1] = 0.5f;
        camera.icons = {icon};
        camera.name = "Gate";
        image.icons = {icon};
        image.name = "Yard";
        image.set_url(kStill);
        engine::Texture2D picture(4, 2);
        const platform::Bytes png = picture.EncodeToPNG();
        ASSERT_NE(nullptr, resources.CreateTexture2D("cameraIcon", png));
        vnScreen::Init(EVnScreenOrientation::Tav, false, false);
    }
    void TearDown() override {
        observed.Reset();
        MediaStreamManager::OnHideRow();
        VideoStreaming::set_clientFactory({});
        resources.DestroyAllResources();
        ActuatorTest::TearDown();
        for (const std::string& line : log.Lines()) {
            EXPECT_EQ(std::string::npos, line.find("ann")) << line;
            EXPECT_EQ(std::string::npos, line.find("s3cret")) << line;
        }
    }
    kplGui3dTavIPCameraProController* Tile() {
        return dynamic_cast<kplGui3dTavIPCameraProController*>(vnFactory::CreateIPCamera("camera").get());
    }
    void Server(const std::string& format = "mjpeg") {
        camera.SetValue(scene_test::MakeTextFrame(24, Scope::Response,
                                                  "<url>" + kUrl + "</url><url_image>" + kStill +
                                                      "</url_image><format>" + format + "</format>"));
    }
    std::vector<Registration> For(const kplIGui3dTavIPCameraProController* tile) const {
        std::vector<Registration> out;
        for (const Registration& r : registrations)
            if (r.item == tile) out.push_back(r);
        return out;
    }
    static engine::Color32 MeshColor(kplIGui3dBaseController& w) { return engine::Color32(w.item()->mesh()->color()); }

    tavtest::LogCapture log;
    SG::IPCamera camera{&scene};
    SG::IPCameraImage image{&scene};
    kpl::Stage::ResourcesManager resources;
    std::vector<Registration> registrations;
    kpl::ScopedConnection observed;
};

} // namespace

TEST_F(CameraControllersTest, AClassicCameraStreamsWithTheNodesFieldsAndBlackensItsTile) {
    Server();
    camera.set_useTCP(false);
    camera.set_buffer(800);
    kplGui3dTavIPCameraProController* tile = Tile();
    ipCameraMVController c(&camera, &tav, tile, &resources, &sceneController);
    const std::vector<Registration> r = For(tile);
    ASSERT_EQ(1u, r.size());
    EXPECT_EQ(kUrl, r[0].url);
    EXPECT_EQ(kStill, r[0].url_image);
    EXPECT_EQ(Format::Mjpeg, r[0].format);
    EXPECT_FALSE(r[0].useTCP);
    EXPECT_EQ(800, r[0].buffer);
    EXPECT_EQ(engine::Color32(0, 0, 0, 255), MeshColor(*tile));
    EXPECT_FALSE(tile->isIcon());

    // a server value logs the address without its user information and registers again
    log.Clear();
    Server("jpeg");
    ASSERT_EQ(2u, For(tile).size());
    EXPECT_EQ(Format::Jpeg, For(tile)[1].format);
    EXPECT_TRUE(log.Contains("http://127.0.0.1:8080/cam")) << "the address is logged";
    EXPECT_EQ(1u, MediaStreamManager::streaming()->size()) << "one stream for the address";

    // app values are sent
    camera.onValueChangeCallback()(&camera, SG::EChanger::Model);
    EXPECT_EQ(1u, tav.nodeValues.size());
}

TEST_F(CameraControllersTest, AModalCameraShowsItsIconAndStreamsOnlyOnAnOpenPopUp) {
    camera.viewMode = SG::EComponentGuiViewMode::Modal;
    kplGui3dTavIPCameraProController* tile = Tile();
    ipCameraMVController c(&camera, &tav, tile, &resources, &sceneController);
    EXPECT_TRUE(tile->isIcon());
    EXPECT_EQ(resources.GetTexture2D("cameraIcon"), tile->cameraTexture());
    EXPECT_EQ(engine::Color32(10, 20, 30, 255), engine::Color32(tile->picture()->imageColor()));
    EXPECT_TRUE(registrations.empty());
    Server();
    EXPECT_TRUE(For(tile).empty()) << "a server value starts no stream on the page tile";

    c.OpenPopUp();
    kplIGui3dTavIPCameraProController* inner = c.popUpTile();
    ASSERT_NE(nullptr, inner);
    ASSERT_EQ(1u, For(inner).size()) << "the pop-up tile streams";
    Server();
    EXPECT_EQ(2u, For(inner).size());
    EXPECT_TRUE(For(tile).empty());
}

TEST_F(CameraControllersTest, ATapOpensThePopUpWithASecondTileOnTheSameStreamAndClosingLeavesThePageTileStreaming) {
    Server();
    kplGui3dTavIPCameraProController* tile = Tile();
    ipCameraMVController c(&camera, &tav, tile, &resources, &sceneController);
    EXPECT_TRUE(tile->isInteractive());
    EXPECT_EQ(kTav, Permissions());

    tile->onClickCamera()(tile);
    kplIGui3dTavPopUpProController* popUp = c.popUp();
    ASSERT_NE(nullptr, popUp);
    EXPECT_EQ("Gate", popUp->title());
    EXPECT_EQ(engine::Color32(10, 20, 30, 255), popUp->iconColor());
    kplIGui3dTavIPCameraProController* inner = c.popUpTile();
    ASSERT_NE(nullptr, inner);
    ASSERT_NE(nullptr, c.zoomable());
    EXPECT_TRUE(IsUnder(inner->item()->transform(), c.zoomable()->item()->transform())) << "inside the zoomable area";
    VideoStreaming* stream = MediaStreamManager::Find(kUrl);
    ASSERT_TRUE(stream);
    EXPECT_EQ(2u, stream->itemsCount()) << "one stream for both tiles";
    EXPECT_EQ(kAll, Permissions()) << "the screen may rotate while it is open";

    const Object innerObject = ObjectOf(inner);
    popUp->ClosePopUp(true);
    Frames(3);
    EXPECT_EQ(nullptr, c.popUp());
    EXPECT_FALSE(Alive(innerObject));
    EXPECT_EQ(kTav, Permissions()) << "back to the app's portrait setting";
    ASSERT_EQ(stream, MediaStreamManager::Find(kUrl));
    EXPECT_EQ(1u, stream->itemsCount()) << "the page tile keeps streaming";
}

TEST_F(CameraControllersTest, AForcedOrientationIsLeftAloneAndDestroyClosesThePopUp) {
    vnScreen::Init(EVnScreenOrientation::Portrait, true, false);
    const std::vector<bool> forced = Permissions();
    const std::size_t reloads = vnISceneController::onReloadScene().Count();
    Server();
    kplGui3dTavIPCameraProController* tile = Tile();
    auto c = std::make_unique<ipCameraMVController>(&camera, &tav, tile, &resources, &sceneController);
    c->OpenPopUp();
    ASSERT_NE(nullptr, c->popUp());
    EXPECT_EQ(forced, Permissions());
    const Object popUpObject = ObjectOf(c->popUp());
    c->Destroy();
    c->Destroy();
    Frames(2);
    EXPECT_FALSE(Alive(popUpObject));
    EXPECT_EQ(forced, Permissions());
    EXPECT_EQ(reloads, vnISceneController::onReloadScene().Count());
    EXPECT_EQ(0u, camera.onValueChangeCallback().Count());
}

TEST_F(CameraControllersTest, AReloadClosesAnOpenPopUpAndRestoresTheOrientation) {
    Server();
    kplGui3dTavIPCameraProController* tile = Tile();
    ipCameraMVController c(&camera, &tav, tile, &resources, &sceneController);
    c.OpenPopUp();
    const Object popUpObject = ObjectOf(c.popUp());
    vnISceneController::onReloadScene()();
    Frames(2);
    EXPECT_FALSE(Alive(popUpObject));
    EXPECT_EQ(nullptr, c.popUp());
    EXPECT_EQ(kTav, Permissions());
}

TEST_F(CameraControllersTest, AClassicCameraOnAMapStylePageTakesNoTaps) {
    scene.isGuiMapStyle = true;
    Server();
    kplGui3dTavIPCameraProController* tile = Tile();
    ipCameraMVController c(&camera, &tav, tile, &resources, &sceneController);
    EXPECT_FALSE(tile->isInteractive());
    EXPECT_FALSE(tile->item()->isInteractive());

    // a Modal one shows its icon and opens
    camera.viewMode = SG::EComponentGuiViewMode::Modal;
    kplGui3dTavIPCameraProController* icon = Tile();
    ipCameraMVController m(&camera, &tav, icon, &resources, &sceneController);
    EXPECT_TRUE(icon->isInteractive());
}

TEST_F(CameraControllersTest, ACameraImageStreamsSnapshotsAndIgnoresServerValues) {
    kplGui3dTavIPCameraProController* tile = Tile();
    ipCameraImageMVController c(&image, &tav, tile, &resources, &sceneController);
    ASSERT_EQ(1u, For(tile).size());
    const Registration r = For(tile)[0];
    EXPECT_EQ(kStill, r.url);
    EXPECT_EQ("", r.url_image);
    EXPECT_EQ(Format::Jpeg, r.format);
    EXPECT_FALSE(r.useTCP);
    EXPECT_EQ(500, r.buffer);

    image.onValueChangeCallback()(&image, SG::EChanger::Tav);
    EXPECT_EQ(1u, registrations.size());
    image.onValueChangeCallback()(&image, SG::EChanger::Model);
    EXPECT_TRUE(tav.nodeValues.empty()) << "app values go out only while the pop-up is open";
    c.OpenPopUp();
    ASSERT_NE(nullptr, c.popUpTile());
    EXPECT_EQ(1u, For(c.popUpTile()).size());
    image.onValueChangeCallback()(&image, SG::EChanger::Model);
    EXPECT_EQ(1u, tav.nodeValues.size());
}

TEST_F(CameraControllersTest, ANodeWithoutIconsFailsAndLeavesNoHandler) {
    camera.icons.clear();
    const std::size_t reloads = vnISceneController::onReloadScene().Count();
    const std::size_t modes = vnUtility::onChangeEditMode().Count();
    kplGui3dTavIPCameraProController* tile = Tile();
    EXPECT_THROW(ipCameraMVController(&camera, &tav, tile, &resources, &sceneController), std::out_of_range);
    EXPECT_EQ(reloads, vnISceneController::onReloadScene().Count());
    EXPECT_EQ(modes, vnUtility::onChangeEditMode().Count());
    EXPECT_EQ(0u, camera.onValueChangeCallback().Count());
    EXPECT_EQ(0u, tile->onClickCamera().Count());
    EXPECT_TRUE(registrations.empty());
}

TEST_F(CameraControllersTest, EditModesPutTheTileInTimerModeAndEditUIOpensTheEditor) {
    std::vector<SG::Base*> opened;
    vnEditUI::InstallOpener(
        [&](SG::Base* n, kplIGui3dBaseController*, bool, vnISceneController*) { opened.push_back(n); });
    kplGui3dTavIPCameraProController* tile = Tile();
    ipCameraMVController c(&camera, &tav, tile, &resources, &sceneController);
    vnUtility::set_editMode(EEditMode::Favorites);
    EXPECT_TRUE(tile->isTimerMode());
    tile->onClickComponentCallback()();
    EXPECT_TRUE(sceneController.added.empty()) << "cameras never become favourites";
    vnUtility::set_editMode(EEditMode::EditUI);
    tile->onClickComponentCallback()();
    EXPECT_EQ(std::vector<SG::Base*>{&camera}, opened);
    vnUtility::set_editMode(EEditMode::Normal);
    EXPECT_FALSE(tile->isTimerMode());
    vnEditUI::InstallOpener({});
}
