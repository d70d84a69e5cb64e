#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/WebViewModule.h"
#include "platform/Paths.h"
#include "tests/support/testing/TempFolder.h"

namespace fs = std::filesystem;

// What the module loader says where it cannot load the web view; a module that could not
// be loaded is looked for again, so a later call names its own reason.
TEST(WebViewModule, AMissingOrBrokenModuleLeavesTheNullViewWithItsReason) {
    const fs::path dir = tavtest::NewTempFolder("webmodule");
    std::ofstream(dir / "text.so") << "no shared object";
    fs::create_directories(dir / "folder.so");
    const struct {
        fs::path path;
        std::string reason;
    } cases[] = {
        {dir / "missing.so", "the web view module is missing (" + (dir / "missing.so").string() + ")"},
        {dir / "folder.so", "the web view module is missing (" + (dir / "folder.so").string() + ")"},
        {dir / "text.so", "the web view module cannot be loaded: "},
    };
    for (const auto& c : cases) {
        std::string reason;
        EXPECT_FALSE(engine::WebViewModule::InstallFrom(c.path, &reason)) << c.path;
        EXPECT_EQ(reason.rfind(c.reason, 0), 0u) << reason;
    }
    // looked for beside the executable only
    EXPECT_EQ(engine::WebViewModule::Path().parent_path(), platform::ExecutableDir());
    EXPECT_EQ(engine::WebViewModule::Path().filename(), "libtav-webview.so");
    std::error_code ec;
    fs::remove_all(dir, ec);
}
