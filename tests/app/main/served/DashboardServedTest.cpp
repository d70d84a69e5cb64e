// The dashboard controller with its real session and server column (its rows clicked
// through scripted input) against two test servers on the login port 18000 of two
// loopback hosts of the test's own, A and B, both serving the map-style office project
// with their own values: tapping B while A's page is shown ends A's session and shows B's
// page with B's values behind the waiting overlay until it is built; a refused password
// leaves the overlay with its text and picking a server starts over; B going away and
// coming back has its values asked for again; a list-style project is refused.
#include "app/factory/vnFactoryCreators.h"
#include "app/main/multiTAV.h"
#include "app/scene/vnSceneController.h"
#include "core/storage/Setting.h"
#include "core/storage/kplAccount.h"
#include "core/storage/kplAccounts.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "protocol/EProtocolDataFrameScope.h"
#include "scene/SceneGraphAll.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "tests/support/DownloadService.h"
#include "tests/support/SampleProject.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestServerArguments.h"
#include "tests/support/testing/LoopbackHost.h"
#include "tests/widgets/containers/ContainersTestSupport.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dMessageBoxProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "widgets/containers/kplIGui3dTavSafeButtonProController.h"
#include "widgets/login/kplGui3dTavDashboardLoginProController.h"
#include "widgets/login/kplIGui3dTavLoginLoaderProController.h"
#include "widgets/login/kplIGui3dTavLoginRowProController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kpl::Ruvo::SceneGraph;

// Runs the dashboard controller against real test servers, so logins, downloads and values travel
// over loopback sockets while the sessions work on their own threads. A test starts its servers,
// saves the connections, creates the controller and then alternates between Tap, which clicks a
// row of the server column, and StepUntil, which steps the world until a condition holds. The
// connections must be saved before the controller starts. Both servers can serve the same project,
// so serial numbers and one temperature value tell which of them a page belongs to.
constexpr std::uint16_t kLoginPort = 18000;
constexpr std::uint32_t kLobbyTemperature = 706; // an information node on the first map page

// Parses the text form of a parameter value, such as "706=text:21 C", into the frame the server
// serves. Text that does not parse fails the test with the parser's message.
kpl::Ruvo::Frame Value(const std::string& text) {
    tavtest::TestServerArguments::Value v;
    std::string error;
    EXPECT_TRUE(tavtest::TestServerArguments::ParseValue(text, v, error)) << error;
    return v.frame;
}

// One test server on the login port of `address`, serving `project` to `user`.
struct Served {
    // The download service is built on a reference to the server. Members are destroyed in reverse
    // order, so declaring the server first keeps it alive until the service is gone.
    std::unique_ptr<tavtest::TestServer> server;
    std::unique_ptr<tavtest::DownloadService> download;

    bool Start(const std::string& address, const std::string& serial, const std::string& project,
               const std::string& user, const std::string& temperature) {
        tavtest::ServerOptions o;
        o.bindAddress = address;
        o.port = kLoginPort;
        o.user = user;
        o.password = "pw";
        o.serial = serial;
        o.databaseFile = project;
        server = std::make_unique<tavtest::TestServer>(o);
        tavtest::DownloadScript script;
        // Clients are sent the same bytes that the server uses as its database.
        script.data = tavtest::DownloadService::ReadFile(project);
        download = std::make_unique<tavtest::DownloadService>(*server, script);
        // Set before the server starts, so the first client to ask already gets this value. With
        // "21 C" the parsed text is "706=text:21 C".
        server->SetParameterValue(kLobbyTemperature, Value(std::to_string(kLobbyTemperature) + "=text:" + temperature));
        std::string error;
        const bool ok = server->Start(&error);
        // Reports the address and the error here and also returns the result, so that the test can
        // stop with ASSERT_TRUE.
        EXPECT_TRUE(ok) << address << ": " << error;
        return ok;
    }
    void Stop() {
        // The service goes before the server it refers to. The null check lets TearDown call Stop
        // on a server that was not started or was stopped before.
        download.reset();
        if (server) server->Stop();
        server.reset();
    }
    // Looks for a frame of Read scope for the temperature among those the server received; frames
    // of other scopes for the same ID do not count.
    bool ReadTemperature() const {
        for (const auto& r : server->ReceivedWithId(kLobbyTemperature))
            if (r.frame.scope() == kpl::EProtocolDataFrameScope::Read) return true;
        return false;
    }
};

class DashboardServedTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // Two random numbers make the folder's name, so that test processes running side by side
        // do not share data.
        dir = fs::temp_directory_path() / ("tav-dashboard-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir);
        platform::SetUserDataDir(dir);
        platform::EngineLog::SetQuiet(true);
        engine::Preferences::Reset();
        // The utility classes keep static state, so it is cleared both before and after a test.
        vnUtility::ResetStatic();
        vnScreen::ResetStatic();
        engine::Screen::SetSize(1080, 1920);
        // Two different hosts allow both servers to listen on the same port at the same time.
        hostA = tavtest::TestLoopbackHost(0);
        hostB = tavtest::TestLoopbackHost(1);
        kplGui3dPanels::InstallCreators();
        vnFactoryCreators::Install();
        containers_test::InstallTestTiles();
        std::string error;
        office = (dir / "office.db").string();
        // When a project cannot be written the test body does not run, but TearDown still does, so
        // it has to cope with a half-finished set-up.
        ASSERT_TRUE(tavtest::WriteProject(tavtest::SampleDescription("map-office.json"), office, &error)) << error;
        home = (dir / "home.db").string();
        ASSERT_TRUE(tavtest::WriteProject(tavtest::SampleDescription("list-home.json"), home, &error)) << error;
    }
    void TearDown() override {
        // The input script is attached to the world and must be detached while the world still
        // exists. The world is null when a test stopped before Start.
        if (world) engine::InputSystem::Detach(*world);
        world.reset();
        // The servers stop after the world is gone, so the controller does not see them vanish and
        // start to reconnect.
        a.Stop();
        b.Stop();
        kpl::Stage::Gui::System::Term();
        vnFactoryCreators::Uninstall();
        vnUtility::ResetStatic();
        vnScreen::ResetStatic();
        engine::Preferences::Reset();
        kpl::Storage::Data::Setting::set_pathDb({});
        platform::EngineLog::SetQuiet(false);
        platform::SetUserDataDir({});
        std::error_code ec;
        // The error_code form does not throw, so a file that cannot be deleted does not fail the
        // test.
        fs::remove_all(dir, ec);
    }
    // The saved connections the column lists: (name, host, user, password).
    void SaveConnections(const std::vector<std::vector<std::string>>& connections) {
        // The path has to be set before Create, which makes the settings store there.
        kpl::Storage::Data::Setting::set_pathDb((dir / "setting.ruvo").string());
        kpl::Storage::Data::Setting::Create();
        kpl::kplAccounts accounts;
        for (const auto& c : connections) {
            kpl::kplAccount account;
            account.set_name(c.at(0));
            account.set_host(c.at(1));
            account.set_user(c.at(2));
            account.set_password(c.at(3));
            ASSERT_TRUE(accounts.AddStorage(account));
        }
    }
    multiTAV* Start() {
        world = std::make_unique<engine::World>();
        multiTAV* m = world->CreateObject("tav")->AddComponent<multiTAV>();
        // The first step starts the component. Only after it is the server column looked up.
        world->Step();
        if (m->servers())
            m->servers()->onConnectLoginCallback() +=
                [this](kplIGui3dTavDashboardLoginProController*, const LoginDataModel*) { ++m_taps; };
        return m;
    }
    // At most a minute of real time: the sessions work on their own threads.
    bool StepUntil(const std::function<bool()>& done) {
        // The condition is tested before the first step, so one that already holds costs no frame.
        // The steady clock keeps the limit independent of changes to the system time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            world->Step();
            // Gives the session threads a chance to run between frames.
            std::this_thread::yield();
        }
        return true;
    }
    // A click on the face of the column's row of that connection, two frames from now.
    void Tap(multiTAV* m, const std::string& name) {
        auto* column = dynamic_cast<kplGui3dTavDashboardLoginProController*>(m->servers());
        ASSERT_NE(column, nullptr);
        kplIGui3dTavLoginRowProController* row = nullptr;
        // Rows are matched by ID, which is the name of the saved connection, so the names in a
        // test must differ.
        for (kplIGui3dTavLoginRowProController* r : column->rows())
            if (r->ID() == name) row = r;
        ASSERT_NE(row, nullptr) << name;
        const engine::Bounds box = row->item()->bounds();
        // Aims at 30 per cent of the width from the left edge and at half the height: on a row
        // from x = 0 to x = 10 that is x = 3.
        const engine::Vector3 face{box.min().x + 0.3f * box.size().x, box.center().y, box.center().z};
        const engine::Vector3 p = kpl::Stage::Gui::System::mainCamera()->camera()->WorldToScreenPoint(face);
        // The script line holds a frame number, the word click and whole pixels. At frame 100 it
        // begins with "102 click", so the input system is attached before the click is due.
        const std::string script = std::to_string(engine::Time::frameCount() + 2) + " click " +
                                   std::to_string(static_cast<int>(std::lround(p.x))) + " " +
                                   std::to_string(static_cast<int>(std::lround(p.y))) + "\n";
        engine::InputSystem::Attach(*world, std::make_shared<engine::InputScript>(engine::InputScript::Parse(script)));
        const std::size_t before = m_taps;
        // Returns only after the column has reported the tap, so the caller can check at once what
        // the tap changed.
        ASSERT_TRUE(StepUntil([&] { return m_taps > before; })) << "the row of " << name << " took no tap";
    }
    // A page counts as shown when the scene controller has a current node and the overlay is gone.
    // Either one alone can hold while the page is still being built.
    static bool PageShown(multiTAV* m) {
        return m->sceneController() && m->sceneController()->CurrentNode() != nullptr && m->loader() == nullptr;
    }
    // Reads the value from the session's scene and not from the screen. Without a session, a scene
    // or an information node of that ID the result is empty, so the wait loops can call it at
    // every stage.
    static std::string Temperature(multiTAV* m) {
        SceneGraph::Scene* scene = m->session() ? m->session()->scene() : nullptr;
        // The scene finds its nodes by reference text, so the number is turned into "706" first.
        SceneGraph::Base* node = scene ? scene->GetComponentByReference(std::to_string(kLobbyTemperature)) : nullptr;
        return node && node->eType() == SceneGraph::EType::Info ? static_cast<SceneGraph::Info*>(node)->value()
                                                                : std::string();
    }
    // Empty while there is no overlay or it has no text, so it can be polled from the moment of
    // the tap.
    static std::string OverlayText(multiTAV* m) {
        kplIGui3dTavLoginLoaderProController* loader = m->loginLoader();
        return loader && loader->text() ? loader->text()->text() : std::string();
    }

    fs::path dir;
    std::string office, home;
    std::string hostA, hostB; // the servers' hosts
    Served a, b;
    std::size_t m_taps = 0;
    // Declared last and therefore destroyed first, before the servers and the tap counter that its
    // callbacks use.
    std::unique_ptr<engine::World> world;
};

TEST_F(DashboardServedTest, SwitchingServersShowsTheChosenServersPageAndValues) {
    // The servers share project and user. Only the serial and the temperature differ, so these two
    // show whose data is on screen.
    ASSERT_TRUE(a.Start(hostA, "TAVA000001", office, "office", "21 C"));
    ASSERT_TRUE(b.Start(hostB, "TAVB000001", office, "office", "17 C"));
    SaveConnections({{"A", hostA, "office", "pw"}, {"B", hostB, "office", "pw"}});
    multiTAV* m = Start();
    Tap(m, "A");
    // The overlay must be there as soon as the tap is reported, without waiting for the server.
    ASSERT_NE(m->loader(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return PageShown(m) && Temperature(m) == "21 C"; })) << Temperature(m);
    EXPECT_EQ(m->session()->serverSerial(), "TAVA000001");

    // B while A is shown: A's page and session end, the overlay waits for B's page.
    Tap(m, "B");
    // When Tap returns, the page of A is already gone.
    EXPECT_EQ(m->sceneController(), nullptr);
    EXPECT_NE(m->loader(), nullptr);
    // Asks server A itself: its number of monitor logins must fall to 0, so the old session really
    // ended and was not only hidden.
    EXPECT_TRUE(a.server->WaitFor([&] { return a.server->LoggedIn(tavtest::Role::Monitor) == 0; }));
    ASSERT_TRUE(StepUntil([&] {
        // Runs at each step of the wait, so a single frame with neither page nor overlay fails the
        // test.
        if (!m->sceneController()) {
            EXPECT_NE(m->loader(), nullptr) << "the overlay shows until B's page is built";
        }
        return PageShown(m) && Temperature(m) == "17 C";
    })) << Temperature(m);
    EXPECT_EQ(m->session()->serverSerial(), "TAVB000001");

    // B goes away and comes back on its address: the values are asked for again.
    int reconnections = 0;
    m->session()->onReconnectCallback() += [&](kpl::Ruvo::ITavClientController&) { ++reconnections; };
    b.Stop();
    // Same host and serial as before but a new temperature, so "18 C" can only come from a fresh
    // read after the reconnection.
    ASSERT_TRUE(b.Start(hostB, "TAVB000001", office, "office", "18 C"));
    ASSERT_TRUE(StepUntil([&] { return reconnections == 1; }));
    // Checks the request on the server's side; the next line checks that the answer reached the
    // scene.
    EXPECT_TRUE(b.server->WaitFor([&] { return b.ReadTemperature(); }));
    EXPECT_TRUE(StepUntil([&] { return Temperature(m) == "18 C"; })) << Temperature(m);
    // Starting B again made a new download service, so this counts from the restart on: the
    // session comes back without fetching the project a second time.
    EXPECT_EQ(b.download->requests(), 0u);
}

TEST_F(DashboardServedTest, ARefusedPasswordKeepsTheOverlayAndPickingAServerStartsOver) {
    ASSERT_TRUE(a.Start(hostA, "TAVA000001", office, "office", "21 C"));
    // Both connections lead to the same server and differ only in the password.
    SaveConnections({{"Wrong", hostA, "office", "wrong"}, {"A", hostA, "office", "pw"}});
    multiTAV* m = Start();
    Tap(m, "Wrong");
    ASSERT_TRUE(StepUntil([&] { return OverlayText(m) == "Authentication failed : please check credentials"; }));
    EXPECT_NE(m->loader(), nullptr);
    // The overlay has to stay active, since it carries the message.
    EXPECT_TRUE(m->loginLoader()->item()->isActive());
    EXPECT_EQ(m->sceneController(), nullptr);

    // Picked while the overlay with the error is still up, so the refused login must not block the
    // column.
    Tap(m, "A");
    EXPECT_TRUE(StepUntil([&] { return PageShown(m) && Temperature(m) == "21 C"; }));
}

TEST_F(DashboardServedTest, AListStyleProjectIsRefusedAndAnotherServerCanBePicked) {
    ASSERT_TRUE(a.Start(hostA, "TAVA000001", home, "family", "-"));
    ASSERT_TRUE(b.Start(hostB, "TAVB000001", office, "office", "17 C"));
    SaveConnections({{"Home", hostA, "family", "pw"}, {"B", hostB, "office", "pw"}});
    multiTAV* m = Start();
    Tap(m, "Home");
    // The refusal comes after the tap and some steps, because the style is known only once the
    // project has arrived.
    ASSERT_TRUE(StepUntil([&] { return vnUtility::oMessageBox() != nullptr; }));
    EXPECT_EQ(vnUtility::oMessageBox()->message(), multiTAV::kListStyleRefused);
    EXPECT_EQ(m->sceneController(), nullptr);
    // Unlike a refused password, this removes the overlay and leaves the message to the box.
    EXPECT_EQ(m->loader(), nullptr);
    kplIGui3dButtonProController* ok = vnUtility::oMessageBox()->GetButton(0);
    ASSERT_NE(ok, nullptr);
    ok->onClickedCallback()(ok);
    // The box is gone as soon as the handler returns, with no step of the world in between.
    EXPECT_EQ(vnUtility::oMessageBox(), nullptr);

    // The refused session must leave nothing behind that keeps B from opening.
    Tap(m, "B");
    EXPECT_TRUE(StepUntil([&] { return PageShown(m) && Temperature(m) == "17 C"; }));
}

} // namespace
