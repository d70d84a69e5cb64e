// The main controller with its real session against the test server on loopback, logged
// in by a fixed connection of the custom app data (the server listens on a free port):
// the first page of the sample project with the position report and the value query, a
// second start on the same data folder that downloads nothing, a wrong password on the
// overlay, and the server going away and coming back on the same port three times.
#include "tests/extras/ServedProjectTest.h"

#include "app/factory/vnFactoryCreators.h"
#include "app/main/tav_model.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "scene/SceneGraphAll.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "tests/widgets/containers/ContainersTestSupport.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "widgets/login/kplIGui3dTavLoginLoaderProController.h"

#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

class ServedStartTest : public tavtest::ServedProjectTest {
protected:
    void SetUp() override {
        ServedProjectTest::SetUp();
        if (HasFatalFailure()) return;
        engine::Preferences::Reset();
        vnUtility::ResetStatic();
        vnScreen::ResetStatic();
        engine::Screen::SetSize(1080, 1920);
        kplGui3dPanels::InstallCreators();
        vnFactoryCreators::Install();
        containers_test::InstallTestTiles();
    }
    void TearDown() override {
        world.reset();
        kpl::Stage::Gui::System::Term();
        vnFactoryCreators::Uninstall();
        vnUtility::ResetStatic();
        vnScreen::ResetStatic();
        engine::Preferences::Reset();
        ServedProjectTest::TearDown();
    }
    void FixConnection(const std::string& password) {
        fs::create_directories(dir / "dravio");
        const fs::path file = dir / "dravio" / "autologin.json";
        std::ofstream(file) << R"({"autologin": {"name": "Sample", "ip": "127.0.0.1", "port": ")" << server->port()
                            << R"(", "user": "anna", "password": ")" << password << R"("}})";
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    }
    tav_model* Start() {
        world = std::make_unique<engine::World>();
        return world->CreateObject("tav")->AddComponent<tav_model>();
    }
    static bool PageShown(tav_model* model) {
        return model->isLogged() && model->sceneController().CurrentNode() != nullptr;
    }
    // The writes the app sent that carry a position report.
    std::size_t PositionReports() const {
        std::size_t n = 0;
        for (const auto& r : server->Received())
            if (r.frame.GetAsString().find("\"actualPosition\"") != std::string::npos) ++n;
        return n;
    }

    std::unique_ptr<engine::World> world;
};

TEST_F(ServedStartTest, AFixedConnectionReachesTheFirstPageAndASecondStartDownloadsNothing) {
    FixConnection("pw");
    tav_model* model = Start();
    ASSERT_TRUE(StepUntil(*world, [&] { return PageShown(model); }));
    EXPECT_EQ(model->login(), nullptr);
    EXPECT_EQ(model->sceneController().CurrentNode(), model->session()->scene());
    EXPECT_EQ(download->requests(), 1u);
    EXPECT_TRUE(StepUntil(*world, [&] { return PositionReports() == 1; }));

    // The same data folder again: the cached project is taken as it is.
    world.reset();
    kpl::Stage::Gui::System::Term();
    vnUtility::ResetStatic();
    vnScreen::ResetStatic();
    model = Start();
    ASSERT_TRUE(StepUntil(*world, [&] { return PageShown(model); }));
    EXPECT_EQ(download->requests(), 1u);
}

TEST_F(ServedStartTest, AWrongPasswordIsShownOnTheOverlay) {
    FixConnection("wrong");
    tav_model* model = Start();
    auto overlayText = [&] {
        kplIGui3dTavLoginLoaderProController* loader = model->loginLoader();
        return loader && loader->text() ? loader->text()->text() : std::string();
    };
    ASSERT_TRUE(StepUntil(*world, [&] { return overlayText() == "Authentication failed : please check credentials"; }));
    EXPECT_FALSE(model->isLogged());
    EXPECT_TRUE(model->loginLoader()->item()->isActive());
}

TEST_F(ServedStartTest, TheServerComingBackOnItsPortGivesAReconnectionWithoutADownload) {
    FixConnection("pw");
    tav_model* model = Start();
    ASSERT_TRUE(StepUntil(*world, [&] { return PageShown(model); }));
    int reconnections = 0;
    model->session()->onReconnectCallback() += [&](kpl::Ruvo::ITavClientController&) { ++reconnections; };
    const std::uint16_t port = server->port();
    const std::vector<std::uint8_t> project = tavtest::DownloadService::ReadFile((dir / "served.db").string());
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        download.reset();
        server->Stop();
        tavtest::ServerOptions o;
        o.user = "anna";
        o.password = "pw";
        o.port = port;
        server = std::make_unique<tavtest::TestServer>(o);
        tavtest::DownloadScript script;
        script.data = project;
        download = std::make_unique<tavtest::DownloadService>(*server, script);
        std::string error;
        ASSERT_TRUE(server->Start(&error)) << error;
        ASSERT_TRUE(StepUntil(*world, [&] { return reconnections == round; }));
        // The values are asked for again on the new connection; nothing is downloaded.
        EXPECT_TRUE(StepUntil(*world, [&] { return !server->Received().empty(); }));
        EXPECT_EQ(download->requests(), 0u);
        EXPECT_TRUE(PageShown(model));
    }
}

} // namespace
