// The toolkit demo scene run as tav runs it (tav --scene kpl_gui_demo): the start page
// headless against its reviewed references, the page table printed by --page list, a
// page's log line while building, and an unknown page ending the run at once with its
// line and a non-zero status. The discovery asks a loopback port that never answers.
#include "tests/app/ProgramRun.h"
#include "tests/toolkit/ScreenshotSupport.h"

#include "extras/kpl_gui_demo.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class ToolkitDemoRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("tav-demo-run-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir / "data");
        // a loopback port of our own, where no server answers
        m_silent = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        ASSERT_EQ(0, ::bind(m_silent, reinterpret_cast<sockaddr*>(&a), sizeof a));
        ASSERT_EQ(0, ::getsockname(m_silent, reinterpret_cast<sockaddr*>(&a), &n));
        m_target = "127.0.0.1:" + std::to_string(ntohs(a.sin_port));
    }
    void TearDown() override {
        if (m_silent >= 0) ::close(m_silent);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    apptest::RunResult Run(std::vector<std::string> args) {
        args.insert(args.begin(), {TAV_EXECUTABLE, "--scene", "kpl_gui_demo", "--discovery-target", m_target});
        const apptest::Environment environment{{"TAV_DATA_DIR=" + (dir / "data").string()}, {"TAV_DATA_DIR"}};
        return apptest::RunProgram(args, environment, dir / "run.log", std::chrono::seconds(240));
    }
    static int ExitCode(const apptest::RunResult& run) { return WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1; }

    fs::path dir;

private:
    int m_silent = -1;
    std::string m_target;
};

TEST_F(ToolkitDemoRunTest, StartPageShowsThePlaceholderAndTheHandleOnTheFieldsCorner) {
    for (const char* size : {"1080x1920", "1280x720"}) {
        SCOPED_TRACE(size);
        const std::string name = std::string("kpl_gui_demo_start_") + size + ".png";
        const fs::path shot = dir / name;
        const auto run = Run({"--headless", "--frames", "30", "--size", size, "--screenshot", shot.string()});
        ASSERT_TRUE(run.finished) << run.log;
        ASSERT_EQ(0, ExitCode(run)) << run.log;
        EXPECT_EQ(std::string::npos, run.log.find("kpl_gui_demo: no ")) << run.log;
        toolkit_test::CompareWithReference(shot, name);
    }
}

TEST_F(ToolkitDemoRunTest, PageListPrintsExactlyThePageTable) {
    const auto run = Run({"--page", "list"});
    ASSERT_TRUE(run.finished) << run.log;
    EXPECT_EQ(0, ExitCode(run)) << run.log;
    EXPECT_EQ(kpl_gui_demo::PageList(), run.log);
}

TEST_F(ToolkitDemoRunTest, APageLogsWhileBuildingAndAnUnknownOneEndsTheRunNonZero) {
    const auto slider = Run({"--headless", "--frames", "3", "--page", "create_slider"});
    ASSERT_TRUE(slider.finished) << slider.log;
    EXPECT_EQ(0, ExitCode(slider)) << slider.log;
    EXPECT_NE(std::string::npos, slider.log.find("Slider value : -1 position : 0.4\n")) << slider.log;

    // no frame count: the run ends by itself
    const auto unknown = Run({"--headless", "--page", "create_nothing"});
    ASSERT_TRUE(unknown.finished) << unknown.log;
    EXPECT_NE(0, ExitCode(unknown)) << unknown.log;
    EXPECT_NE(std::string::npos, unknown.log.find("Unknown page create_nothing (the pages: create_text, "))
        << unknown.log;
}

} // namespace

TEST_F(ToolkitDemoRunTest, ATestCameraFileOthersMayReadIsRefusedWithoutShowingTheUrl) {
    const fs::path file = dir / "camera.url";
    // a password made for the run, so that no file of the repository holds one
    std::random_device rd;
    const std::string url =
        "http://demo:pw" + std::to_string(rd()) + "@127.0.0.1:9/cgi-bin/mjpg/video.cgi?channel=1&subtype=1";
    {
        std::ofstream out(file);
        out << url << "\n";
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const auto refused =
        Run({"--headless", "--frames", "3", "--page", "create_video_streaming", "--test-camera-file", file.string()});
    ASSERT_TRUE(refused.finished) << refused.log;
    EXPECT_EQ(2, ExitCode(refused)) << refused.log;
    EXPECT_NE(std::string::npos, refused.log.find("chmod 600")) << refused.log;
    EXPECT_EQ(std::string::npos, refused.log.find(url)) << refused.log;

    // the owner's only: the page starts (the camera does not answer) and logs no password
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    const auto run =
        Run({"--headless", "--frames", "3", "--page", "create_video_streaming", "--test-camera-file", file.string()});
    ASSERT_TRUE(run.finished) << run.log;
    EXPECT_EQ(0, ExitCode(run)) << run.log;
    EXPECT_EQ(std::string::npos, run.log.find("demo:pw")) << run.log;
}
