// Where the built-in resources are found: $TAV_RESOURCES, else the build's resources
// folder, else a resources folder beside or above the executable.
#include "platform/Paths.h"
#include "tests/support/testing/SourceDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

namespace {
namespace fs = std::filesystem;

class ResourcesLocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        root = fs::temp_directory_path() / ("tav-resources-" + std::to_string(rd()) + std::to_string(rd()));
        // an installed layout: <root>/opt/tav/bin/tav with <root>/opt/tav/resources
        fs::create_directories(root / "opt/tav/bin");
        fs::create_directories(root / "opt/tav/resources");
        // a flat one: the executable beside its resources
        fs::create_directories(root / "flat/resources");
        // the build's source tree
        fs::create_directories(root / "src/resources");
        fs::create_directories(root / "elsewhere/bin");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
};

TEST_F(ResourcesLocationTest, TheRuleTakesTheFirstPlaceThatApplies) {
    const std::string env = (root / "from-env").string(); // need not exist: it is used as set
    const fs::path configured = root / "src/resources";
    const fs::path gone = root / "src-removed/resources";
    struct Case {
        const char* name;
        const char* environment;
        fs::path configured;
        fs::path exe;
        fs::path dir;
        const char* origin;
    };
    const Case cases[] = {
        {"environment first", env.c_str(), configured, root / "flat", root / "from-env", "TAV_RESOURCES"},
        {"an empty variable counts as unset", "", configured, root / "flat", configured,
         "the build's resources folder"},
        {"the build's folder before the executable's", nullptr, configured, root / "flat", configured,
         "the build's resources folder"},
        {"beside the executable", nullptr, gone, root / "flat", root / "flat/resources", "beside the executable"},
        {"above the executable", nullptr, gone, root / "opt/tav/bin", root / "opt/tav/resources",
         "above the executable"},
        {"nothing compiled in", nullptr, {}, root / "opt/tav/bin", root / "opt/tav/resources", "above the executable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto where = platform::LocateResources(c.environment, c.configured, c.exe);
        EXPECT_EQ(where.dir, c.dir);
        EXPECT_EQ(where.origin, c.origin);
    }
}

TEST_F(ResourcesLocationTest, NoFolderFoundNamesEveryPlaceLookedAt) {
    const fs::path gone = root / "src-removed/resources";
    const auto where = platform::LocateResources(nullptr, gone, root / "elsewhere/bin");
    EXPECT_TRUE(where.dir.empty());
    EXPECT_NE(where.origin.find("TAV_RESOURCES is not set"), std::string::npos) << where.origin;
    EXPECT_NE(where.origin.find(gone.string() + " does not exist"), std::string::npos) << where.origin;
    EXPECT_NE(where.origin.find("beside or above " + (root / "elsewhere/bin").string()), std::string::npos)
        << where.origin;

    const auto unknown = platform::LocateResources(nullptr, {}, {});
    EXPECT_TRUE(unknown.dir.empty());
    EXPECT_NE(unknown.origin.find("unknown"), std::string::npos) << unknown.origin;
}

TEST_F(ResourcesLocationTest, WithoutTheVariableTheBuildsOwnFolderIsFound) {
    // the platform library carries the source tree's resources folder of this build
    const char* saved = std::getenv("TAV_RESOURCES");
    const std::string previous = saved ? saved : "";
    ::unsetenv("TAV_RESOURCES");
    const auto where = platform::LocateResources();
    EXPECT_EQ(fs::weakly_canonical(where.dir), fs::weakly_canonical(fs::path(TAV_SOURCE_DIR) / "resources"));
    EXPECT_EQ(where.origin, "the build's resources folder");

    // a folder set by a test comes before everything; empty restores the rule
    platform::SetResourcesDir(root / "flat/resources");
    EXPECT_EQ(platform::ResourcesDir(), root / "flat/resources");
    platform::SetResourcesDir({});
    EXPECT_EQ(platform::ResourcesDir(), where.dir);
    if (saved) ::setenv("TAV_RESOURCES", previous.c_str(), 1);
}

} // namespace
