// The main controller's login flow, scene ready, tunnel handler and logout on a fake
// session: the overlay's texts and error tint, automatic login from the only favourite,
// frame pacing, the background with logout, the first page of the sample project, the
// position report, the go-to and message filters, the one edit-mode subscription and
// the logout steps.
#include "tests/app/main/MainTestSupport.h"

#include "core/BoundedLog.h"
#include "core/kplJson.h"
#include "core/storage/kplAccount.h"
#include "core/storage/kplAccounts.h"
#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "link/LogicDataTunnelProtocol.h"
#include "protocol/DownloadConfiguration.h"
#include "protocol/Frame.h"
#include "scene/SceneGraphAll.h"
#include "tests/support/SampleProject.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "widgets/containers/kplIGui3dTavMainListProController.h"
#include "widgets/containers/kplIGui3dTavMapNavigatorProController.h"
#include "widgets/containers/kplIGui3dTavRowListProController.h"
#include "widgets/login/kplGui3dTavLoginLoaderProController.h"
#include "widgets/login/kplIGui3dTavLoginLoaderProController.h"
#include "widgets/login/kplIGui3dTavLoginProController.h"

#include <algorithm>
#include <fstream>

using namespace main_test;
using kpl::Ruvo::ELogicDataTunnelCommandType;
using kpl::Ruvo::ELogicDataTunnelPluginType;
using kpl::Ruvo::LogicDataTunnelProtocol;
using kpl::Ruvo::SceneGraph;
using kpl::Ruvo::tcp_client::EState;

namespace {

class FlowTest : public MainTest {
protected:
    // Saved connections in the settings database before the controller starts.
    void SaveConnections(const std::vector<std::pair<std::string, bool>>& favorites,
                         std::optional<bool> autoResolve = std::nullopt) {
        kpl::Storage::Data::Setting::set_pathDb((dir / "setting.ruvo").string());
        kpl::Storage::Data::Setting::Create();
        kpl::kplAccounts accounts;
        for (const auto& [name, favorite] : favorites) {
            kpl::kplAccount a;
            a.set_name(name);
            a.set_host("127.0.0.1");
            a.set_user("u-" + name);
            a.set_password("p");
            a.set_isFavorite(favorite);
            a.set_autoResolveIP(autoResolve);
            ASSERT_TRUE(accounts.AddStorage(a));
        }
    }
    // The sample project parsed for "family", handed out by the fake session.
    SceneGraph::Scene* LoadScene() {
        std::string error;
        const std::string db = (dir / "list-home.ruvo").string();
        EXPECT_TRUE(tavtest::WriteProject(tavtest::SampleDescription("list-home.json"), db, &error)) << error;
        EXPECT_TRUE(graph.ParseFromDb(db, "family", "3.2.1"));
        session->sceneRoot = graph.scene();
        session->user = "family";
        return graph.scene();
    }
    // A message of the server's logic to this app, as the tunnel node receives it.
    void Receive(tav_model& model, ELogicDataTunnelPluginType plugin, const std::string& key, const std::string& value,
                 const std::string& sender = LogicDataTunnelProtocol::TAV_LOGIC_ID) {
        auto parameters = std::make_shared<LogicDataTunnelProtocol::Parameters>();
        parameters->emplace_back(key, value);
        const LogicDataTunnelProtocol message(plugin, ELogicDataTunnelCommandType::Response, sender, model.InstanceID(),
                                              "ref", parameters);
        Server(message.ToString());
    }
    // The tunnel node's value as the server sends it.
    void Server(const std::string& text) {
        SceneGraph::LogicDataTunnel* tunnel = graph.scene()->logicDataTunnel;
        kpl::Ruvo::Frame frame;
        frame.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        frame.SetParameterID(static_cast<std::uint32_t>(std::stoul(tunnel->reference)));
        frame.SetAsString(text);
        tunnel->SetValue(frame);
    }

    SceneGraph graph;
};

TEST_F(FlowTest, EachStateGivesItsOverlayText) {
    const struct {
        EState state;
        std::string address;
        std::string text;
    } cases[] = {
        {EState::Closed, "", ""},
        {EState::Opened, "", ""},
        {EState::CanNotReachTheHost, "", "Can not reach the host : please check your internet connection"},
        {EState::MaxClientsReached, "", "Max clients reached"},
        {EState::AuthenticationFailed, "", "Authentication failed : please check credentials"},
        {EState::ConnectionError, "10.0.0.2", "Connection error : can not reach the server 10.0.0.2"},
        {EState::ConnectionError, "", "Connection error : can not reach the server"},
        {EState::StreamError, "", "Connection error : lost connection"},
        {EState::ConnectionStartError, "", "Network unreachable"},
        {static_cast<EState>(42), "", "General error : please restart the application"},
    };
    for (const auto& c : cases) EXPECT_EQ(tav_model::SetErrorOrInfoString(c.state, c.address), c.text);
}

TEST_F(FlowTest, AnErrorShowsTheOverlayWithTheTintForOneSecond) {
    tav_model* model = Make();
    Frames(1);
    kplIGui3dTavLoginLoaderProController* loader = model->loginLoader();
    ASSERT_NE(loader, nullptr);
    ASSERT_FALSE(loader->item()->isActive());
    kplIGui3dSliderProController* slider = loader->Slider();
    ASSERT_NE(slider, nullptr);
    const engine::Color kept = slider->filledAreaColor();
    model->onError(*session, EState::AuthenticationFailed, "refused");
    EXPECT_TRUE(loader->item()->isActive());
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(slider->filledAreaColor(), engine::Color(engine::Color32(255, 79, 0, 100)));
    Frames(50, 16);
    EXPECT_EQ(slider->filledAreaColor(), engine::Color(engine::Color32(255, 79, 0, 100)));
    Frames(20, 16);
    EXPECT_EQ(slider->filledAreaColor(), kept);
    // Opened hides the overlay.
    model->onInfo(*session, EState::Opened, "");
    EXPECT_FALSE(loader->item()->isActive());
}

TEST_F(FlowTest, OnlyOneFavouriteLogsInAtOnce) {
    SaveConnections({{"a", true}, {"b", true}});
    Make();
    Frames(1);
    EXPECT_TRUE(session->starts.empty());

    // The favourite's own auto-resolve flag goes with its login.
    for (const bool autoResolve : {true, false}) {
        SCOPED_TRACE(autoResolve);
        TearDown();
        SetUp();
        SaveConnections({{"a", true}, {"b", false}}, autoResolve);
        tav_model* model = Make();
        Frames(1);
        ASSERT_EQ(session->starts.size(), 1u);
        EXPECT_EQ(session->starts[0].host, "127.0.0.1");
        EXPECT_EQ(session->starts[0].port, 18000);
        EXPECT_EQ(session->starts[0].user, "u-a");
        EXPECT_EQ(session->starts[0].autoResolveIp, autoResolve);
        EXPECT_NE(model->login(), nullptr); // under the overlay until the scene is ready
        EXPECT_TRUE(model->loginLoader()->item()->isActive());
    }

    // A stored active PIN keeps it off.
    TearDown();
    SetUp();
    SaveConnections({{"a", true}});
    engine::Preferences::SetInt("pinActive", 1);
    Make();
    Frames(1);
    EXPECT_TRUE(session->starts.empty());
}

// A damaged key file (of the wrong size) opens no saved password: the favourite does not
// log in with an empty one, and no login ever sends an empty password.
TEST_F(FlowTest, ASavedPasswordThatCannotBeReadIsNeverSentEmpty) {
    SaveConnections({{"a", true}});
    { std::ofstream(dir / "tav.key", std::ios::binary | std::ios::trunc) << "too short"; }
    tavtest::LogCapture log;
    tav_model* model = Make();
    Frames(1);
    EXPECT_TRUE(session->starts.empty());
    EXPECT_EQ(log.Count("tav_model: no login without a password (a)"), 1u);
    model->Login("127.0.0.1", 18000, "u-a", "", "a");
    EXPECT_TRUE(session->starts.empty());
    model->Login("127.0.0.1", 18000, "u-a", "typed", "a");
    ASSERT_EQ(session->starts.size(), 1u);
    EXPECT_EQ(session->starts[0].password, "typed");
}

// The project of the server cannot be read, even as a fresh download: the login screen
// stays, with the reason on its overlay in the error tint.
TEST_F(FlowTest, AProjectThatCannotBeReadIsSaidOnTheOverlayAndTheLoginScreenStays) {
    tav_model* model = Make();
    Frames(1);
    kplIGui3dTavLoginLoaderProController* loader = model->loginLoader();
    ASSERT_NE(loader, nullptr);
    session->onProjectFailedCallback()(*session, "file is not a database");
    EXPECT_TRUE(loader->item()->isActive());
    auto* strip = dynamic_cast<kplGui3dTavLoginLoaderProController*>(loader);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->label(), "Project error : the project of this server can not be read");
    EXPECT_EQ(loader->Slider()->filledAreaColor(), engine::Color(engine::Color32(255, 79, 0, 100)));
    EXPECT_NE(model->login(), nullptr);
}

// A download of the project fails: its reason stays on the overlay, the bar in the error
// tint, through the connection's later reports (the session still open, a reconnection, a
// cut) and past the one-second tint, until the next download's progress.
TEST_F(FlowTest, AFailedDownloadStaysOnTheOverlayUntilTheNextDownloadBegins) {
    tav_model* model = Make();
    Frames(1);
    kplIGui3dTavLoginLoaderProController* loader = model->loginLoader();
    ASSERT_NE(loader, nullptr);
    auto* strip = dynamic_cast<kplGui3dTavLoginLoaderProController*>(loader);
    ASSERT_NE(strip, nullptr);
    kplIGui3dSliderProController* slider = loader->Slider();
    ASSERT_NE(slider, nullptr);
    const engine::Color tint(engine::Color32(255, 79, 0, 100));
    const std::string why = "The server sent more than the announced 1000 bytes";
    const std::string line = "Project error : the project of this server can not be downloaded : " + why;
    // As the session reports it: the error (with the session still open), then the failure.
    session->onErrorCallback()(*session, EState::Opened, why);
    session->onDownloadFailedCallback()(*session, why);
    auto said = [&] {
        return loader->item()->isActive() && strip->label() == line && slider->filledAreaColor() == tint;
    };
    EXPECT_TRUE(said());
    Frames(100, 16);
    EXPECT_TRUE(said());
    model->onError(*session, EState::StreamError, "Socket was closed");
    EXPECT_TRUE(said());
    model->onInfo(*session, EState::Closed, "");
    model->onInfo(*session, EState::Opened, "Connection OK");
    EXPECT_TRUE(said());
    Frames(100, 16);
    EXPECT_TRUE(said());

    // The next download begins: its progress, in its own colour.
    kpl::Ruvo::tcp_client_tav::DownloadConfiguration progress;
    session->onSceneLoadingCallback()(*session, progress);
    EXPECT_TRUE(loader->item()->isActive());
    EXPECT_EQ(strip->label(), "Optimizing your experience ...");
    EXPECT_EQ(slider->filledAreaColor(), kpl::Stage::Gui::System::skin()->tavSelectionColor());
    model->onInfo(*session, EState::Opened, "Connection OK");
    EXPECT_FALSE(loader->item()->isActive());

    // A cut during the download says so; a new login starts without it.
    session->onDownloadFailedCallback()(*session, "The connection was lost during the download");
    EXPECT_EQ(strip->label(), "Project error : the project of this server can not be downloaded : The connection "
                              "was lost during the download");
    model->Login("127.0.0.1", 18000, "u", "p", "a");
    model->onInfo(*session, EState::Opened, "Connection OK");
    EXPECT_FALSE(loader->item()->isActive());
}

// A server that takes every connection and drops it: each attempt's failure (its state
// and reason, one line) is said the first few times, then once a minute with the count of
// those held back; an hour of attempts every 2.5 s costs about one line a minute.
TEST_F(FlowTest, AServerThatCannotBeReachedRepeatsItsLinesOnlyAFewTimesAMinute) {
    platform::SetDefaultClock(&clock);
    kpl::BoundedLog::Shared().Reset();
    tav_model* model = Make();
    Frames(1);
    tavtest::LogCapture log;
    auto count = [&](const std::string& line) {
        const auto lines = log.Lines();
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
    };
    for (int attempt = 0; attempt < 30; ++attempt) {
        model->onError(*session, EState::StreamError, "Socket was closed");
        clock.AdvanceMs(1500);
    }
    EXPECT_EQ(count("StreamError: Socket was closed"), kpl::BoundedLog::kBurst);
    EXPECT_EQ(log.Lines().size(), kpl::BoundedLog::kBurst);
    clock.AdvanceMs(30000);
    model->onError(*session, EState::StreamError, "Socket was closed");
    EXPECT_EQ(count("StreamError: Socket was closed (25 more like it were not logged)"), 1u);
    // Another state is said on its own.
    model->onError(*session, EState::AuthenticationFailed, "refused");
    EXPECT_EQ(count("AuthenticationFailed: refused"), 1u);

    // An hour of attempts, each a failure and a new login.
    log.Clear();
    for (int attempt = 0; attempt < 1440; ++attempt) {
        model->onError(*session, EState::ConnectionError, "Connection refused");
        model->onInfo(*session, EState::Opened, "Connection OK");
        clock.AdvanceMs(2500);
    }
    EXPECT_LE(log.Lines().size(), 2 * (kpl::BoundedLog::kBurst + 60));
    kpl::BoundedLog::Shared().Reset();
    platform::SetDefaultClock(nullptr);
}

TEST_F(FlowTest, ThePowerSettingPacesEveryFrame) {
    engine::Preferences::SetInt("powerconsumption", 1);
    Make();
    Frames(3);
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
    ASSERT_EQ(sleeps.size(), 3u);
    for (auto d : sleeps) EXPECT_EQ(d, std::chrono::milliseconds(25));
}

TEST_F(FlowTest, TheBackgroundLogsOutAndTheReturnLogsInAgain) {
    engine::Preferences::SetInt("autoLogout", 1);
    SaveConnections({{"a", true}});
    LoadScene();
    tav_model* model = Make();
    Frames(1);
    ASSERT_EQ(session->starts.size(), 1u);
    model->onSceneReady(*session);
    ASSERT_TRUE(model->isLogged());
    const int stops = session->stops;
    app->SetPaused(true);
    EXPECT_FALSE(model->isLogged());
    EXPECT_NE(model->login(), nullptr);
    EXPECT_GT(session->stops, stops);
    app->SetPaused(false);
    ASSERT_EQ(session->starts.size(), 2u);
    EXPECT_EQ(session->starts[1].port, 18000);
    EXPECT_EQ(session->starts[1].user, "u-a");
}

TEST_F(FlowTest, SceneReadyBuildsTheFirstPageAndReportsThePosition) {
    SceneGraph::Scene* scene = LoadScene();
    scene->defaultLocaltion.x = 2;
    scene->defaultLocaltion.y = 3;
    // Two icon sheets under one texture key: the second fails, the page is still built.
    auto copy = std::make_shared<SceneGraph::SourceImage>(*scene->images.begin()->second);
    copy->isIcons = true;
    std::string duplicateKey;
    for (const auto& [key, image] : scene->images)
        if (image && image->isIcons && image->data) {
            *copy = *image;
            duplicateKey = image->id;
            break;
        }
    ASSERT_FALSE(duplicateKey.empty());
    scene->images.add("duplicate", copy);
    tav_model* model = Make();
    Frames(1);
    // What the app writes into the tunnel node.
    std::vector<std::string> written;
    kpl::ScopedConnection writes =
        scene->logicDataTunnel->onValueChangeCallback().Connect([&](SceneGraph::Base*, SceneGraph::EChanger changer) {
            if (changer == SceneGraph::EChanger::Model) written.push_back(scene->logicDataTunnel->value());
        });
    tavtest::LogCapture log;
    model->onSceneReady(*session);

    EXPECT_TRUE(model->isLogged());
    EXPECT_EQ(model->login(), nullptr);
    EXPECT_TRUE(model->homeButton()->item()->isActive());
    EXPECT_TRUE(model->logoutButton()->item()->isActive());
    EXPECT_NE(model->sceneController().MainList(), nullptr);
    EXPECT_EQ(model->sceneController().CurrentNode(), scene);
    EXPECT_EQ(log.Count("Texture2D with associated key " + duplicateKey + " already exist"), 1u);
    EXPECT_EQ(session->allQueries, 1);
    EXPECT_EQ(model->InstanceID().size(), 32u);
    EXPECT_EQ(model->InstanceID().find_first_not_of("0123456789abcdef"), std::string::npos);

    // The report and the media graph request went out through the tunnel node.
    ASSERT_EQ(written.size(), 2u);
    ASSERT_EQ(session->nodeValues.size(), 2u);
    EXPECT_EQ(session->nodeValues[0].node, scene->logicDataTunnel);
    auto report = LogicDataTunnelProtocol::ToLogicDataTunnelProtocol(kpl::kplJson::Parse(written[0]), "TAVLogic");
    ASSERT_TRUE(report);
    EXPECT_EQ(report->plugin(), ELogicDataTunnelPluginType::GoTo);
    EXPECT_EQ(report->command(), ELogicDataTunnelCommandType::Response);
    EXPECT_EQ(report->senderID(), model->InstanceID());
    EXPECT_EQ(report->componentReference(), "TAVBroadcastMessage");
    ASSERT_TRUE(report->FindParameter("actualPosition"));
    EXPECT_EQ(LogicDataTunnelProtocol::DecodeBase64(*report->FindParameter("actualPosition")), "[2,3]");
    EXPECT_EQ(LogicDataTunnelProtocol::DecodeBase64(*report->FindParameter("user")), "family");

    // The instance identifier stays for the run; a second scene ready replaces the main
    // controller's edit-mode subscription instead of adding one (the page's own controllers
    // subscribe too, and the same page is built again).
    const std::string id = model->InstanceID();
    const std::size_t subscribers = vnUtility::onChangeEditMode().Count();
    model->onSceneReady(*session);
    EXPECT_EQ(model->InstanceID(), id);
    EXPECT_EQ(vnUtility::onChangeEditMode().Count(), subscribers);
}

TEST_F(FlowTest, SceneReadyKeepsTheLocalNamesOnlyUnderASafeSerial) {
    LoadScene();
    tav_model* model = Make();
    Frames(1);
    session->serial = "SN-7";
    model->onSceneReady(*session);
    EXPECT_TRUE(fs::is_regular_file(dir / "SN-7_localUI.ruvo"));

    // A serial that would leave the data folder names no file; the page is built still.
    fs::create_directories(dir / "inner");
    platform::SetUserDataDir(dir / "inner");
    session->serial = "../escape";
    tavtest::LogCapture log;
    model->onSceneReady(*session);
    EXPECT_FALSE(fs::exists(dir / "escape_localUI.ruvo"));
    EXPECT_EQ(log.Count("LocalUI refused the server serial"), 1u);
    EXPECT_TRUE(model->isLogged());
    platform::SetUserDataDir(dir);
}

TEST_F(FlowTest, GoToCommandsAreTakenOnlyFromTheLogicForThisUser) {
    SceneGraph::Scene* scene = LoadScene();
    tav_model* model = Make();
    Frames(1);
    model->onSceneReady(*session);
    auto* main = dynamic_cast<SceneGraph::Base*>(scene->GetChildByIndex(0));
    ASSERT_NE(main, nullptr);
    ASSERT_GT(main->ChildCount(), 0u);
    auto* tab = dynamic_cast<SceneGraph::Base*>(main->GetChildByIndex(0));
    const struct {
        const char* what;
        std::string response;
        std::string sender;
        bool goes;
    } cases[] = {
        {"another user", R"({"x": "1", "y": "1", "users": ["someone"]})", LogicDataTunnelProtocol::TAV_LOGIC_ID, false},
        {"x 0", R"({"x": "0", "y": "1", "users": ["family"]})", LogicDataTunnelProtocol::TAV_LOGIC_ID, false},
        {"no users list", R"({"x": "1", "y": "1", "users": "family"})", LogicDataTunnelProtocol::TAV_LOGIC_ID, false},
        {"not JSON", "{", LogicDataTunnelProtocol::TAV_LOGIC_ID, false},
        {"another sender", R"({"x": "1", "y": "1", "users": ["family"]})", "someone-else", false},
        {"the logic, for this user", R"({"x": "1", "y": "1", "users": ["family"]})",
         LogicDataTunnelProtocol::TAV_LOGIC_ID, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        model->Build(scene, false, false, false, -1, -1);
        ASSERT_EQ(model->sceneController().CurrentNode(), scene);
        Receive(*model, ELogicDataTunnelPluginType::GoTo, "response", c.response, c.sender);
        EXPECT_TRUE(model->isLogged());
        EXPECT_EQ(model->sceneController().CurrentNode() == tab, c.goes);
    }
    // A message that is no Base64 is logged, nothing else happens.
    tavtest::LogCapture log;
    auto parameters = std::make_shared<LogicDataTunnelProtocol::Parameters>();
    parameters->emplace_back("message", "x");
    const LogicDataTunnelProtocol bad(ELogicDataTunnelPluginType::Message, ELogicDataTunnelCommandType::Response,
                                      LogicDataTunnelProtocol::TAV_LOGIC_ID, model->InstanceID(), "ref", parameters);
    std::string text = bad.ToString();
    const auto at = text.find(LogicDataTunnelProtocol::EncodeBase64("x"));
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 4, "%%%");
    Server(text);
    EXPECT_EQ(log.Count("Error on BuildAtIndex: "), 1u);
}

TEST_F(FlowTest, ASubPageSlidesTheBackBarInAndHomeGoesBack) {
    SceneGraph::Scene* scene = LoadScene();
    tav_model* model = Make();
    Frames(1);
    model->onSceneReady(*session);
    Frames(30);
    EXPECT_FALSE(model->backIsVisible());
    EXPECT_FALSE(model->isMainBarHide());
    auto* main = dynamic_cast<SceneGraph::Base*>(scene->GetChildByIndex(0));
    ASSERT_NE(main, nullptr);
    model->Build(main, true, false, true, -1, -1);
    Frames(30);
    EXPECT_TRUE(model->backIsVisible());
    EXPECT_TRUE(model->isMainBarHide());
    EXPECT_FALSE(model->logoutButton()->item()->isActive());
    EXPECT_EQ(model->sceneController().CurrentNode(), main);

    // The row list's back from a tab goes up to its main bar; home goes back to the menu.
    auto* tab = dynamic_cast<SceneGraph::Base*>(main->GetChildByIndex(0));
    ASSERT_NE(tab, nullptr);
    model->Build(tab, true, false, true, -1, -1);
    EXPECT_EQ(model->sceneController().CurrentNode(), tab);
    model->BackRow();
    EXPECT_EQ(model->sceneController().CurrentNode(), main);
    model->Back();
    Frames(30);
    EXPECT_FALSE(model->backIsVisible());
    EXPECT_FALSE(model->isMainBarHide());
    EXPECT_TRUE(model->logoutButton()->item()->isActive());

    // The home button blinks while asked to, and takes the skin's colour again after.
    const engine::Color normal = model->homeButton()->imageColor();
    model->set_homeButtonColorB(engine::Color32(255, 0, 0, 255));
    model->coManagerHomeButton(true, 1.0f);
    Frames(30);
    EXPECT_NE(model->homeButton()->imageColor(), normal);
    model->coManagerHomeButton(false, 1.0f);
    Frames(2);
    EXPECT_EQ(model->homeButton()->imageColor(), normal);
}

TEST_F(FlowTest, TheMapStyleTurnsToAutoRotationAndHidesHomeAndTheBackBar) {
    // The demo sample's map user: its first page turns the screen to auto-rotation and
    // hides the home button and the back bar (a list page keeps home: see above).
    std::string error;
    const std::string db = (dir / "demo.ruvo").string();
    ASSERT_TRUE(tavtest::WriteProject(tavtest::SampleDescription("demo.json"), db, &error)) << error;
    ASSERT_TRUE(graph.ParseFromDb(db, "demo_map", "3.2.1"));
    ASSERT_TRUE(graph.scene()->isGuiMapStyle);
    session->sceneRoot = graph.scene();
    session->user = "demo_map";
    tav_model* model = Make();
    Frames(1);
    // The app's own orientation: portrait either way up, never landscape.
    ASSERT_FALSE(vnScreen::IsMapStyle());
    ASSERT_FALSE(engine::Screen::autorotateToLandscapeLeft() || engine::Screen::autorotateToLandscapeRight());
    model->onSceneReady(*session);
    Frames(2);
    EXPECT_TRUE(vnScreen::IsMapStyle());
    EXPECT_EQ(engine::Screen::requestedOrientation(), engine::EScreenOrientation::AutoRotation);
    EXPECT_TRUE(engine::Screen::autorotateToPortrait() && engine::Screen::autorotateToPortraitUpsideDown() &&
                engine::Screen::autorotateToLandscapeLeft() && engine::Screen::autorotateToLandscapeRight());
    EXPECT_FALSE(model->homeButton()->item()->isActive());
    EXPECT_FALSE(model->backBackground()->item()->isActive());
    EXPECT_TRUE(model->logoutButton()->item()->isActive());
}

TEST_F(FlowTest, ABackTapDuringTheRowListsSlideInLeavesTheMenuShown) {
    SceneGraph::Scene* scene = LoadScene();
    tav_model* model = Make();
    Frames(1);
    model->onSceneReady(*session);
    Frames(30);
    auto* main = dynamic_cast<SceneGraph::Base*>(scene->GetChildByIndex(0));
    ASSERT_NE(main, nullptr);
    model->Build(main, true, false, true, -1, -1);
    Frames(30);
    auto* tab = dynamic_cast<SceneGraph::Base*>(main->GetChildByIndex(0));
    ASSERT_NE(tab, nullptr);
    model->Build(tab, true, false, true, -1, -1);
    kplIGui3dTavRowListProController* rows = model->sceneController().RowList();
    ASSERT_NE(rows, nullptr);
    Frames(5, 20); // a tenth of a second into the quarter-second slide
    ASSERT_TRUE(rows->isHide());
    model->Back();
    Frames(30);
    EXPECT_TRUE(rows->isHide());
    EXPECT_GE(rows->item()->transform()->position().x, kpl::Stage::Gui::System::mainCamera()->worldViewMax().x - 1e-4f)
        << "out of view";
    kplIGui3dTavMainListProController* menu = model->sceneController().MainList();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->isHide());
    EXPECT_EQ(model->sceneController().SafeButton(), nullptr) << "the page takes taps again";
}

TEST_F(FlowTest, AnEditModeBlinksTheHomeButtonOfTheStyleShown) {
    // List style blinks the header's home button; map style hides it, so the map
    // navigator's own home button blinks instead and the header's keeps its colour.
    const struct {
        const char* project;
        const char* user;
        bool map;
    } cases[] = {{"list-home.json", "family", false}, {"demo.json", "demo_map", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        SceneGraph project;
        std::string error;
        const std::string db = (dir / (std::string(c.user) + ".ruvo")).string();
        ASSERT_TRUE(tavtest::WriteProject(tavtest::SampleDescription(c.project), db, &error)) << error;
        ASSERT_TRUE(project.ParseFromDb(db, c.user, "3.2.1"));
        ASSERT_EQ(project.scene()->isGuiMapStyle, c.map);
        session->sceneRoot = project.scene();
        session->user = c.user;
        tav_model* model = Make();
        Frames(1);
        model->onSceneReady(*session);
        Frames(2, 100);
        kplIGui3dImageProController* header = model->homeButton();
        kplIGui3dImageProController* blinking = header;
        if (c.map) {
            kplIGui3dTavMapNavigatorProController* navigator = model->sceneController().MapNavigator();
            ASSERT_NE(navigator, nullptr);
            blinking = navigator->homeButton();
        }
        ASSERT_NE(blinking, nullptr);
        const engine::Color a = kpl::Stage::Gui::System::skin()->tavHomeButtonColor();
        const engine::Color headerBefore = header->imageColor();

        // EditUI blinks with a cycle of two seconds: on frames of 0.1 s the colour is B at
        // half the cycle (the first step runs at once) and A again at its end.
        vnUtility::set_editMode(EEditMode::EditUI);
        vnUtility::SetHomeState(EEditMode::EditUI);
        auto near = [](const engine::Color& x, const engine::Color& y) {
            return std::abs(x.r - y.r) < 0.01f && std::abs(x.g - y.g) < 0.01f && std::abs(x.b - y.b) < 0.01f;
        };
        const engine::Color b = vnUtility::color32ToColor(model->homeButtonColorB());
        ASSERT_FALSE(near(a, b));
        Frames(9, 100);
        EXPECT_TRUE(near(blinking->imageColor(), b));
        Frames(10, 100);
        EXPECT_TRUE(near(blinking->imageColor(), a));
        if (c.map) {
            EXPECT_EQ(header->imageColor(), headerBefore);
        }

        vnUtility::set_editMode(EEditMode::Normal);
        vnUtility::SetHomeState(EEditMode::Normal);
        Frames(5, 100);
        EXPECT_TRUE(near(blinking->imageColor(), a));
        EXPECT_FALSE(model->IsRoutineRunning("co_BlinkHome"));
        model->Logout();
        model->sceneObject()->Destroy();
        Frames(1);
    }
}

TEST_F(FlowTest, TheMapStyleLogoutButtonStaysInsideTheSafeArea) {
    SceneGraph::Scene scene;
    scene.isGuiMapStyle = true;
    scene.canvas.w = scene.canvas.h = 1000;
    scene.mainBarWidth = 100;
    scene.tabBarHeight = 0; // square: w by w
    session->sceneRoot = &scene;
    tav_model* model = Make();
    kplIGui3dItem* button = model->logoutButton()->item();
    const struct {
        bool mainFlipped, tabFlipped;
        float dx, dy; // the move by the safe area, in deltas
    } cases[] = {{false, false, 1, 1}, {true, false, -1, 1}, {false, true, 1, -1}, {true, true, -1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mainFlipped) + std::to_string(c.tabFlipped));
        scene.isMainBarFlipped = c.mainFlipped;
        scene.isTabBarFlipped = c.tabFlipped;
        engine::Screen::set_safeArea({});
        model->setLogoutIcon();
        const engine::Vector3 whole = button->transform()->localPosition();
        EXPECT_FLOAT_EQ(button->size().x, button->size().y);
        engine::Screen::set_safeArea(engine::Rect(40, 60, 1000, 1800));
        const float dW = vnScreen::SafeAreaDeltaWidth();
        const float dH = vnScreen::SafeAreaDeltaHeight();
        ASSERT_GT(dW, 0.0f);
        ASSERT_GT(dH, 0.0f);
        model->setLogoutIcon();
        const engine::Vector3 inside = button->transform()->localPosition();
        EXPECT_NEAR(inside.x - whole.x, c.dx * dW, 1e-5f);
        EXPECT_NEAR(inside.y - whole.y, c.dy * dH, 1e-5f);
    }
    engine::Screen::set_safeArea({});
}

TEST_F(FlowTest, LogoutEndsTheSessionAndShowsANewLoginScreen) {
    LoadScene();
    tav_model* model = Make();
    Frames(1);
    model->onSceneReady(*session);
    vnUtility::set_editMode(EEditMode::EditUI);
    ASSERT_GT(model->Resources()->count(), 0u);
    const int stops = session->stops;
    model->Logout();
    EXPECT_FALSE(model->isLogged());
    EXPECT_EQ(session->stops, stops + 1);
    EXPECT_EQ(model->Resources()->count(), 0u);
    EXPECT_EQ(vnUtility::editMode(), EEditMode::Normal);
    EXPECT_EQ(vnUtility::onChangeEditMode().Count(), 0u);
    EXPECT_FALSE(model->homeButton()->item()->isActive());
    EXPECT_FALSE(model->logoutButton()->item()->isActive());
    EXPECT_EQ(model->sceneController().MainList(), nullptr);
    kplIGui3dTavLoginProController* screen = model->login();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(model->loginLoader()->item()->isActive());

    model->Logout();
    EXPECT_EQ(session->stops, stops + 1);
    EXPECT_EQ(model->login(), screen);
}

} // namespace
