// The beacon test scene run as tav does it: headless, its screenshot against the
// reviewed reference (an empty full-screen list without border).
#include "tests/app/ProgramRun.h"
#include "tests/toolkit/ScreenshotSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <random>

namespace {

namespace fs = std::filesystem;

TEST(BeaconSceneRunTest, ShowsAnEmptyFullScreenListWithoutBorder) {
    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() / ("tav-beacons-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir / "data");
    for (const auto& [size, name] :
         {std::pair{"1080x1920", "ibeacon_main_1080x1920.png"}, {"1280x720", "ibeacon_main_1280x720.png"}}) {
        SCOPED_TRACE(size);
        const fs::path shot = dir / name;
        const apptest::Environment environment{{"TAV_DATA_DIR=" + (dir / "data").string()}, {"TAV_DATA_DIR"}};
        const auto run = apptest::RunProgram({TAV_EXECUTABLE, "--scene", "iBeaconMain", "--headless", "--frames", "5",
                                              "--size", size, "--screenshot", shot.string()},
                                             environment, dir / "run.log", std::chrono::seconds(120));
        ASSERT_TRUE(run.finished) << run.log;
        ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.log;
        EXPECT_EQ(run.log.find("no list"), std::string::npos) << run.log;
        toolkit_test::CompareWithReference(shot, name);
    }
    fs::remove_all(dir);
}

} // namespace
