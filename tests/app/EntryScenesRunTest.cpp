// The widget factory's gallery (tav --scene vnFactory) and the direct-connection scene
// (tav --scene kpl.Stage.TavScene) run as tav runs them: headless, their screenshots
// against reviewed references. The direct-connection scene logs in to the test server
// on loopback with the account given as tav_main takes it and shows the menu "tAv" of
// the served project's top-level nodes. The track-pad, camera, chart and keyboard test
// scenes run bounded with the overlays of --overlay, and their bad options are refused;
// the camera scene plays its stream through the video module.
// The web-page kiosk (tav --scene web_page_main) says on its screen that pages cannot be
// shown in a headless run, and shows the page of --url (a building's overview served on
// loopback) under an X server of the test's own with --web-view; there the gallery's
// web-page frame shows its built-in page.
#include "tests/app/ProgramRun.h"
#include "tests/support/DownloadService.h"
#include "tests/support/HttpStub.h"
#include "tests/support/SampleProject.h"
#include "tests/support/SampleWebPages.h"
#include "tests/support/TestServer.h"
#include "tests/support/VideoFixtures.h"
#include "tests/support/testing/RefusedAddress.h"
#include "tests/support/testing/XvfbDisplay.h"
#include "tests/toolkit/ScreenshotSupport.h"
#include "tools/make-project/ProjectBuilder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

class EntryScenesRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("tav-entries-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir / "data");
    }
    void TearDown() override {
        if (server) server->Stop();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    apptest::RunResult Run(std::vector<std::string> args) {
        args.insert(args.begin(), TAV_EXECUTABLE);
        apptest::Environment environment{{"TAV_DATA_DIR=" + (dir / "data").string()}, {"TAV_DATA_DIR"}};
        if (std::find(args.begin(), args.end(), "--web-view") != args.end())
            apptest::AddWebEngineSuppressions(environment, TAV_WEB_SUPPRESSIONS);
        return apptest::RunProgram(args, environment, dir / "run.log", std::chrono::seconds(240));
    }

    fs::path dir;
    std::unique_ptr<tavtest::TestServer> server;
    std::unique_ptr<tavtest::DownloadService> download;
};

const std::pair<const char*, const char*> kSizes[] = {{"1080x1920", "1080x1920"}, {"1280x720", "1280x720"}};

TEST_F(EntryScenesRunTest, FactoryGalleryShowsOneWidgetOfEachSizeClass) {
    for (const auto& [size, suffix] : kSizes) {
        SCOPED_TRACE(size);
        const std::string name = std::string("factory_gallery_") + suffix + ".png";
        const fs::path shot = dir / name;
        const auto run =
            Run({"--scene", "vnFactory", "--headless", "--frames", "5", "--size", size, "--screenshot", shot.string()});
        ASSERT_TRUE(run.finished) << run.log;
        ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.log;
        EXPECT_EQ(run.log.find("vnFactory gallery:"), std::string::npos) << run.log;
        toolkit_test::CompareWithReference(shot, name);
    }
}

// The web-page kiosk in a build without a web view: nothing ever covers the screen, so its
// middle says that web pages cannot be shown.
TEST_F(EntryScenesRunTest, TheKioskWithoutAWebViewSaysThatPagesCannotBeShown) {
    for (const auto& [size, suffix] : kSizes) {
        SCOPED_TRACE(size);
        const std::string name = std::string("web_page_main_notice_") + suffix + ".png";
        const fs::path shot = dir / name;
        const auto run = Run(
            {"--scene", "web_page_main", "--headless", "--frames", "5", "--size", size, "--screenshot", shot.string()});
        ASSERT_TRUE(run.finished) << run.log;
        ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.log;
        toolkit_test::CompareWithReference(shot, name);
    }
}

// The kiosk under an X server of the test's own: the page of --url, a building's overview
// served on loopback, fills the screen through the web view, and the null view's notice
// is gone.
TEST_F(EntryScenesRunTest, TheKioskShowsThePageOfItsAddressThroughTheWebView) {
    const tavtest::XvfbDisplay& display = tavtest::XvfbDisplay::Get();
    if (!display.ok()) GTEST_SKIP() << "no X server for the web engine: " << display.why();
    tavtest::HttpStub pages;
    pages.Answer("/board", 200, tavtest::BuildingDashboardPage(), "text/html");
    const auto BoardRequests = [&pages] {
        const auto requests = pages.requests();
        return static_cast<std::size_t>(
            std::count_if(requests.begin(), requests.end(), [](const auto& r) { return r.path == "/board"; }));
    };
    for (const auto& [size, suffix] : kSizes) {
        SCOPED_TRACE(size);
        const std::string name = std::string("web_page_main_") + suffix + ".png";
        const fs::path shot = dir / name;
        const fs::path script = dir / "kiosk.script";
        {
            std::ofstream out(script, std::ios::trunc);
            out << "1 wait _webPageCamera\n5 screenshot " << shot.string() << "\n6 quit\n";
        }
        const std::size_t asked = BoardRequests();
        const auto run = Run({"--scene", "web_page_main", "--headless", "--web-view", "--url", pages.Url("/board"),
                              "--frames", "6000", "--size", size, "--input", script.string()});
        ASSERT_TRUE(run.finished) << run.log;
        if (run.log.find("web view: the web engine did not start") != std::string::npos)
            GTEST_SKIP() << "no web engine in this build: " << run.log;
        ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.log;
        EXPECT_EQ(run.log.find("Web pages cannot be shown"), std::string::npos) << run.log;
        EXPECT_EQ(run.log.find("not shown"), std::string::npos) << run.log;
        ASSERT_TRUE(fs::exists(shot)) << run.log;
        toolkit_test::CompareWithReference(shot, name);
        // loaded at creation and again by the reload routine's first turn, right after (the
        // web engine may take the second for the first still under way: one or two asks)
        std::size_t reloads = 0;
        for (std::size_t at = run.log.find("Reload"); at != std::string::npos; at = run.log.find("Reload", at + 1))
            ++reloads;
        EXPECT_EQ(reloads, 1u) << run.log;
        EXPECT_GE(BoardRequests(), asked + 1) << run.log;
        EXPECT_LE(BoardRequests(), asked + 2) << run.log;
    }
}

// The gallery under an X server of the test's own: the scene chrome's web-page frame shows
// the built-in page of the app's resources under its bar through the web view.
TEST_F(EntryScenesRunTest, TheGalleryFrameShowsItsBuiltInPageThroughTheWebView) {
    const tavtest::XvfbDisplay& display = tavtest::XvfbDisplay::Get();
    if (!display.ok()) GTEST_SKIP() << "no X server for the web engine: " << display.why();
    for (const auto& [size, suffix] : kSizes) {
        SCOPED_TRACE(size);
        const std::string name = std::string("factory_gallery_web_page_") + suffix + ".png";
        const fs::path shot = dir / name;
        const fs::path script = dir / "gallery.script";
        {
            std::ofstream out(script, std::ios::trunc);
            out << "1 wait still sceneChrome\n2 click on sceneChrome\n0 wait _webPageCamera\n5 screenshot "
                << shot.string() << "\n6 quit\n";
        }
        const auto run = Run({"--scene", "vnFactory", "--headless", "--web-view", "--frames", "6000", "--size", size,
                              "--input", script.string()});
        ASSERT_TRUE(run.finished) << run.log;
        if (run.log.find("web view: the web engine did not start") != std::string::npos)
            GTEST_SKIP() << "no web engine in this build: " << run.log;
        ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.log;
        EXPECT_EQ(run.log.find("not shown"), std::string::npos) << run.log;
        EXPECT_EQ(run.log.find("vnFactory gallery:"), std::string::npos) << run.log;
        ASSERT_TRUE(fs::exists(shot)) << run.log;
        toolkit_test::CompareWithReference(shot, name);
    }
}

TEST_F(EntryScenesRunTest, DirectConnectionSceneLogsInWithTheFixedAccountAndShowsTheMenu) {
    // the office plan: a canvas of 1024 pixels with a left bar of 320, so the menu's unit
    // is 320 / 1024 of a world unit
    const std::string user = "office", password = "Kq7-pass-Zt31";
    std::string error;
    const std::string project = (dir / "served.db").string();
    ASSERT_TRUE(tavtest::WriteProject(tavtest::SampleDescription("map-office.json"), project, &error)) << error;
    tavtest::ServerOptions o;
    o.user = user;
    o.password = password;
    server = std::make_unique<tavtest::TestServer>(o);
    tavtest::DownloadScript script;
    script.data = tavtest::DownloadService::ReadFile(project);
    download = std::make_unique<tavtest::DownloadService>(*server, script);
    ASSERT_TRUE(server->Start(&error)) << error;
    const fs::path account = dir / "tav_main.account";
    {
        std::ofstream out(account, std::ios::trunc);
        out << "password = " << password << "\n";
    }
    fs::permissions(account, fs::perms::owner_read | fs::perms::owner_write);

    for (const auto& [size, suffix] : kSizes) {
        SCOPED_TRACE(size);
        const std::string name = std::string("tav_scene_menu_") + suffix + ".png";
        const fs::path shot = dir / name;
        // the script ends the run a few frames after the menu shows; --frames only bounds it
        const fs::path input = dir / (std::string("menu-") + suffix + ".script");
        std::ofstream(input) << "0 wait kpl.Stage.Menu\n"
                                "10 quit\n";
        const auto run = Run({"--scene", "kpl.Stage.TavScene", "--headless", "--frames", "6000", "--size", size,
                              "--input", input.string(), "--screenshot", shot.string(), "--account", account.string(),
                              "--host", "127.0.0.1", "--port", std::to_string(server->port()), "--user", user});
        ASSERT_TRUE(run.finished) << run.log;
        ASSERT_TRUE(WIFEXITED(run.status)) << run.log;
        ASSERT_EQ(WEXITSTATUS(run.status), 0) << run.log;
        EXPECT_NE(run.log.find("input script: quit in frame"), std::string::npos) << run.log;
        EXPECT_NE(run.log.find("Info:Connection OK"), std::string::npos) << run.log;
        EXPECT_NE(run.log.find("[Profile][Build Scene : "), std::string::npos) << run.log;
        EXPECT_NE(run.log.find("Map Interface"), std::string::npos) << run.log;
        EXPECT_EQ(run.log.find("has no icon"), std::string::npos) << run.log;
        EXPECT_EQ(run.log.find(password), std::string::npos);
        toolkit_test::CompareWithReference(shot, name);
    }

    // Where every connection is refused the run ends with status 5 and says why last.
    const tavtest::RefusedAddress refusing;
    ASSERT_TRUE(refusing.ok());
    const auto run = Run({"--scene", "kpl.Stage.TavScene", "--headless", "--frames", "30", "--account",
                          account.string(), "--host", "127.0.0.1", "--port", std::to_string(refusing.port())});
    ASSERT_TRUE(run.finished) << run.log;
    ASSERT_TRUE(WIFEXITED(run.status)) << run.log;
    EXPECT_EQ(WEXITSTATUS(run.status), 5) << run.log;
    const auto lines = apptest::Lines(run.log);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "tav: no scene was ready when the run ended (the log says why)");
}

// The camera test scene plays its stream: the app decodes video through the video module
// it loads beside the executable (it does not link the decoder), and the picture shows.
TEST_F(EntryScenesRunTest, TheCameraScenePlaysItsStreamThroughTheVideoModule) {
    tavtest::HttpStub camera;
    const auto video = tavtest::EncodeMpeg4Stream(64, 48, std::vector<engine::Color32>(50, {30, 200, 60, 255}));
    ASSERT_FALSE(video.empty());
    camera.Answer("/cam.ts", 200, std::string(video.begin(), video.end()), "video/mp2t");
    const fs::path cameras = dir / "cameras";
    std::ofstream(cameras) << "link1 = " << camera.Url("/cam.ts", "user:secret") << "\n";
    fs::permissions(cameras, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    const fs::path shot = dir / "cameras.png";
    const fs::path script = dir / "cameras.script";
    std::ofstream(script) << "0 wait view1_picture\n1 screenshot " << shot.string() << "\n2 quit\n";
    const auto run = Run({"--scene", "ip_cameras_test", "--headless", "--frames", "6000", "--cameras-file",
                          cameras.string(), "--input", script.string()});
    ASSERT_TRUE(run.finished) << run.log;
    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.log;
    EXPECT_TRUE(fs::exists(shot)) << "the picture never showed: " << run.log;
    EXPECT_EQ(run.log.find("video:"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("secret"), std::string::npos) << run.log;
    EXPECT_FALSE(camera.requests().empty());
}

TEST_F(EntryScenesRunTest, TheTestScenesRunWithTheOverlaysAndTheirBadOptionsAreRefused) {
    const fs::path open = dir / "cameras";
    std::ofstream(open) << "link1 = rtsp://user:secret@127.0.0.1:9/live\n";
    fs::permissions(open, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    const struct {
        const char* what;
        std::vector<std::string> args;
        int status;
        const char* logged; // a fragment of the output
    } cases[] = {
        {"track-pad", {"--scene", "morla_main", "--headless", "--frames", "5", "--gateway", "127.0.0.1"}, 0, ""},
        {"cameras without addresses", {"--scene", "ip_cameras_test", "--headless", "--frames", "5"}, 0, ""},
        {"chart with the frame logger",
         {"--scene", "testChart", "--headless", "--frames", "5", "--overlay", "frameLogger"},
         0,
         " fps) total memory ("},
        {"keyboard with both overlays",
         {"--scene", "testKeyboard", "--headless", "--frames", "5", "--overlay", "FramerateDebugger", "--overlay",
          "frameLogger"},
         0,
         " fps) total memory ("},
        {"unknown overlay",
         {"--scene", "testChart", "--headless", "--overlay", "bogus"},
         2,
         "tav: --overlay needs FramerateDebugger or frameLogger, not 'bogus'"},
        {"a cameras file others may read",
         {"--scene", "ip_cameras_test", "--headless", "--cameras-file", open.string()},
         2,
         "chmod 600"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto run = Run(c.args);
        ASSERT_TRUE(run.finished && WIFEXITED(run.status)) << run.log;
        EXPECT_EQ(WEXITSTATUS(run.status), c.status) << run.log;
        EXPECT_NE(run.log.find(c.logged), std::string::npos) << run.log;
        EXPECT_EQ(run.log.find("secret"), std::string::npos) << run.log;
    }
    const auto help = Run({"--help"});
    for (const char* listed : {"morla_main", "ip_cameras_test", "testChart", "testKeyboard", "--overlay NAME",
                               "--gateway HOST", "--cameras-file FILE"})
        EXPECT_NE(help.log.find(listed), std::string::npos) << listed;
}

} // namespace
