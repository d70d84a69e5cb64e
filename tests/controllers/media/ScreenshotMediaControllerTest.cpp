// Headless screens of what the media controller shows, on the factory's own row, pop-up
// and media player panel, filled from the test server's media answers: the browse list of
// the server's "Songs" folder, and the player view after a track was started and the
// default player reported its state; upright and on a landscape screen.
#include "tests/controllers/actuators/ActuatorTestSupport.h"
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "controllers/media/mediaControllerMVController.h"
#include "engine/Screen.h"
#include "link/LogicDataTunnelManager.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "tests/support/RecordingTavClientController.h"
#include "tests/support/TunnelResponder.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "widgets/media/kplIGui3dTavRemotePlayerProController.h"
#include "widgets/rows/kplIGui3dTavRowRemoteControlProController.h"

#include <gtest/gtest.h>

#include <memory>

using namespace widgets_test;
using SG = kpl::Ruvo::SceneGraph;
using Responder = tavtest::TunnelResponder;

namespace {

// Drives a real media controller through its own row and panel, and passes the rendered frames to
// Check under a name that carries the screen size. Start has to succeed before OpenSongs or any
// panel callback, because it builds the tunnel, the row, the controller and the open pop-up. After
// that each step is a click on the panel followed by the answer that the click waits for. The bool
// parameter selects the landscape screen.
class ScreenshotMediaControllerTest : public WidgetsScreenTest, public ::testing::WithParamInterface<bool> {
protected:
    // The controller goes first because it holds plain pointers to the node, the client, the row
    // and the resources. The model is cleared before the manager is released, since main.tunnel
    // points at that manager. The null check is needed because Start can give up before a
    // controller exists.
    void TearDown() override {
        if (controller) controller->Destroy();
        controller.reset();
        vnUtility::set_tav_model(nullptr);
        manager.reset();
        vnFactoryCreators::Uninstall();
        WidgetsScreenTest::TearDown();
    }
    // Returns true only when the tap on the row has produced a media panel, so the tests may use
    // RemotePopUpGfx without checking it again.
    bool Start() {
        const bool landscape = GetParam();
        const int width = landscape ? 1280 : 1080, height = landscape ? 720 : 1920;
        std::string error;
        if (!m_device.Start(width, height, &error)) {
            m_skipReason = error;
            return false;
        }
        engine::Screen::SetSize(width, height);
        StartPanels(true, 0);
        vnFactoryCreators::Install();
        // The app size is set from the main camera's view extents, not from the pixel size used
        // above.
        const engine::Vector2 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        scene.logicDataTunnel = &tunnel;
        tunnel.reference = "900";
        manager = std::make_unique<kpl::Ruvo::LogicDataTunnelManager>(&tunnel, main.appID);
        // The model gets its tunnel before it is published, so nobody can fetch a model that has
        // none.
        main.tunnel = manager.get();
        vnUtility::set_tav_model(&main);
        node.reference = "260";
        node.name = "Music";
        // The state answers later carry this same udn, which makes them reports of the node's
        // default player.
        node.udnDefaultDevice = Responder::MediaPlayerUdn;
        row = vnFactory::CreateRemoteControlRow("Music").get();
        if (!row) return false;
        controller = std::make_unique<mediaControllerMVController>(&node, &tav, row, &resources, std::nullopt, nullptr);
        Answer({{"upnpGraph", Responder::MediaGraph()}});
        row->onRemoteControlPopUpClick()(row);
        return controller->RemotePopUpGfx() != nullptr;
    }
    // Wraps the parameters in a response frame and sets it as the tunnel's value. The 900 and the
    // 260 must equal tunnel.reference and node.reference as Start sets them.
    void Answer(const Responder::Parameters& p) {
        tunnel.SetValue(
            scene_test::MakeTextFrame(900, kpl::EProtocolDataFrameScope::Response,
                                      Responder::ResponseText("upnp", main.appID, "260", "03/15/2024 08:00:00", p)));
    }
    // The server's row, then its "Songs" folder.
    void OpenSongs() {
        // Both clicks use index 0 but mean different rows: the first picks from the opening list,
        // the second from the list that the answer for "0" brought. Swapping a click and an answer
        // would open something else.
        kplIGui3dTavRemotePlayerProController* panel = controller->RemotePopUpGfx();
        panel->onBrowseRowClicked()(0);
        Answer({{"browse", Responder::MediaBrowse("0")}});
        panel->onBrowseRowClicked()(0);
        Answer({{"browse", Responder::MediaBrowse("1")}});
    }
    // For false and "browse" this gives media_controller_browse_1080x1920.png, so the two
    // orientations never share a file.
    std::string Name(const char* what) const {
        return std::string("media_controller_") + what + (GetParam() ? "_1280x720" : "_1080x1920") + ".png";
    }

    // The scene is declared before the tunnel and the node, which are built with its address and
    // therefore must be destroyed before it.
    SG::Scene scene;
    SG::LogicDataTunnel tunnel{&scene};
    SG::MediaController node{&scene};
    std::unique_ptr<kpl::Ruvo::LogicDataTunnelManager> manager;
    controllers_test::FakeMainController main;
    tavtest::RecordingTavClientController tav;
    kpl::Stage::ResourcesManager resources;
    kplIGui3dTavRowRemoteControlProController* row = nullptr;
    std::unique_ptr<mediaControllerMVController> controller;
};

} // namespace

TEST_P(ScreenshotMediaControllerTest, BrowseListOfAFolder) {
    if (!Start()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    OpenSongs();
    // the default player's state report: the track it plays, in the bar
    Answer({{"playerInfo", Responder::MediaPlayerState(Responder::MediaPlayerUdn, Responder::PlayingAtStart)},
            {"udn", Responder::MediaPlayerUdn}});
    Frames(12);
    Check(Name("browse"));
}

TEST_P(ScreenshotMediaControllerTest, PlayerViewOfAStartedTrack) {
    if (!Start()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    OpenSongs();
    // "Evening tide", the second entry of the sorted folder
    controller->RemotePopUpGfx()->onBrowseRowClicked()(1);
    // Frames run between the click and the report, so the panel has handled the click before the
    // player answers.
    Frames(6);
    Answer({{"playerInfo", Responder::MediaPlayerState(Responder::MediaPlayerUdn, "http://127.0.0.1/media/12.mp3")},
            {"udn", Responder::MediaPlayerUdn}});
    Frames(12);
    Check(Name("player"));
}

// Each test runs twice, upright for false and landscape for true.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotMediaControllerTest, ::testing::Values(false, true));
