// Built-in resources a program cannot run without: the reasons the loaders give when
// asked for one, the folder check, and the report that stops a running application.
#include "engine/RequiredResources.h"
#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Builds small resource folders on disk and checks what the loaders and RequiredResources say when
// something in them is absent or malformed. The fixture points the process-wide resource folder at
// a fresh temporary directory, so the tests control which files exist. A loader given an error
// string puts its reason there and logs nothing, while CheckFolder and ReportMissing log a line
// and record the failure. The last test runs a real application in which a component reports from
// inside its update, to see when the loop ends.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The resource folder, the shader cache and the recorded failure outlive a single test, so they
// are reset on both sides of each one.
class RequiredResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // Two random draws go into the name so that test processes running at the same time do not
        // share a folder.
        dir = fs::temp_directory_path() / ("tav-required-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir);
        platform::SetResourcesDir(dir);
        Shader::ClearCache();
        RequiredResources::Reset();
    }
    void TearDown() override {
        RequiredResources::Reset();
        Shader::ClearCache();
        platform::SetResourcesDir({});
        // With an error code remove_all does not throw on a file system error, so a leftover
        // folder cannot fail a test that passed.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

// Reports twice within one update, with different texts, so the test can tell which one is kept.
class Reporter : public Component {
public:
    int updates = 0;

protected:
    void OnUpdate() override {
        // The first update only raises the count to 1; the second makes it 2 and reports, which
        // shows that the loop was running normally before.
        if (++updates == 2) {
            RequiredResources::ReportMissing("material a: gone");
            RequiredResources::ReportMissing("material b: gone too");
        }
    }
};

} // namespace

TEST_F(RequiredResourcesTest, EachLoaderSaysWhatIsMissingAndWhereItLookedWithoutLogging) {
    Write(dir / "shaders/plain.shader", "@vertex\nvoid main(){}\n@fragment\nvoid main(){}\n");
    Write(dir / "mats/no_shader.mat", "shader shaders/gone\n");
    Write(dir / "mats/malformed.mat", "shader shaders/plain\nwobble 1\n");
    Write(dir / "shaders/broken.shader", "@vertex\nvoid main(){}\n");
    const std::string folder = dir.string() + " (set by the program)";
    struct Case {
        const char* name;
        std::function<bool(std::string&)> load; // true when something loaded
        // Each of these must occur somewhere in the error; their order is not checked.
        std::vector<std::string> fragments;
    };
    const Case cases[] = {
        {"missing material",
         [](std::string& e) { return Material::Load("mats/gone", &e) != nullptr; },
         {"material mats/gone", "no file mats/gone.mat in " + folder}},
        {"material naming a missing shader",
         [](std::string& e) { return Material::Load("mats/no_shader", &e) != nullptr; },
         {"material mats/no_shader", "line 1", "shader shaders/gone", "no file shaders/gone.shader in " + folder}},
        {"malformed material",
         [](std::string& e) { return Material::Load("mats/malformed", &e) != nullptr; },
         {"material mats/malformed (" + (dir / "mats/malformed.mat").string() + ")", "line 2: unknown line"}},
        {"malformed shader",
         [](std::string& e) { return Shader::Find("shaders/broken", &e) != nullptr; },
         {"shader shaders/broken (" + (dir / "shaders/broken.shader").string() + ")", "vertex and a fragment"}},
        {"missing picture",
         [](std::string& e) { return Texture2D::Load("pics/gone", &e) != nullptr; },
         {"texture pics/gone", "no file pics/gone.png, .jpg or .jpeg in " + folder}},
        {"unsafe path",
         [](std::string& e) { return Material::Load("../outside", &e) != nullptr; },
         {"\"../outside.mat\" is not a resource path"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture per case, so a line logged by one case is not counted against the next.
        tavtest::LogCapture log;
        std::string error;
        EXPECT_FALSE(c.load(error));
        for (const auto& f : c.fragments) EXPECT_NE(error.find(f), std::string::npos) << error << "\nwanted: " << f;
        // front() is evaluated only when the expectation fails, which means there is a line to
        // show.
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    }
    // without `error` a shader missing behind a material is one log line, the material's
    tavtest::LogCapture log;
    EXPECT_EQ(Material::Load("mats/no_shader"), nullptr);
    // ASSERT rather than EXPECT, since front() below needs a line to exist.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines().front().find("shaders/gone.shader"), std::string::npos) << log.Lines().front();
}

TEST_F(RequiredResourcesTest, AFolderThatIsNotThereIsReportedWithTheRuleThatNamedIt) {
    {
        tavtest::LogCapture log;
        EXPECT_TRUE(RequiredResources::CheckFolder());
        EXPECT_FALSE(RequiredResources::failed());
        EXPECT_TRUE(log.Lines().empty());
    }
    // Never created, so the path is well-formed but names no folder.
    const fs::path gone = dir / "not-there";
    platform::SetResourcesDir(gone);
    std::string error;
    EXPECT_EQ(Material::Load("mats/any", &error), nullptr);
    EXPECT_NE(error.find("no resources folder (set by the program names " + gone.string() + ", which is not a folder)"),
              std::string::npos)
        << error;

    // Started after the load above, so the single line counted is the one from CheckFolder.
    tavtest::LogCapture log;
    EXPECT_FALSE(RequiredResources::CheckFolder());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines().front(), "missing resource: no resources folder (set by the program names " + gone.string() +
                                       ", which is not a folder)");
    // The recorded failure is the whole logged line, prefix included.
    EXPECT_EQ(RequiredResources::failure(), log.Lines().front());
}

TEST_F(RequiredResourcesTest, AReportIsOneLineKeepsTheFirstAndEndsTheRunAfterItsFrame) {
    platform::FakeClock clock;
    ApplicationOptions options;
    options.headless = true;
    Application app(options, &clock);
    auto* reporter = SceneObject::Create("reporter")->AddComponent<Reporter>();
    tavtest::LogCapture log;
    app.Run(); // no frame limit: only the report ends it
    // Exactly 2: the frame that reported was the last, and no third update followed.
    EXPECT_EQ(reporter->updates, 2);
    // Both reports reach the log, though failure() keeps only the first.
    EXPECT_EQ(log.Count("missing resource: "), 2u);
    EXPECT_TRUE(RequiredResources::failed());
    EXPECT_EQ(RequiredResources::failure(), "missing resource: material a: gone");
    RequiredResources::Reset();
    EXPECT_FALSE(RequiredResources::failed());
    EXPECT_EQ(RequiredResources::failure(), "");
}
