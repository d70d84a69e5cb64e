// The video backend: a program that links it gets that one; the module loader names its
// reason where it cannot load the module, and looks for it again at the next call.
#include <gtest/gtest.h>

#include "engine/video/DeviceCamera.h"
#include "engine/video/VideoBackend.h"
#include "platform/Paths.h"
#include "tests/support/testing/TempFolder.h"

#include <dlfcn.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The file of the loaded maths library: a shared object that is no video module.
fs::path MathLibrary() {
    Dl_info info{};
    double (*cosine)(double) = &::cos;
    return ::dladdr(reinterpret_cast<void*>(cosine), &info) && info.dli_fname ? fs::path(info.dli_fname) : fs::path();
}

} // namespace

TEST(VideoBackend, AProgramThatLinksTheBackendUsesItsOwn) {
    std::string reason;
    const engine::VideoBackend::Api* backend = engine::VideoBackend::Get(&reason);
    ASSERT_NE(backend, nullptr) << reason;
    EXPECT_EQ(backend, engine::VideoBackend::Get());
    EXPECT_EQ(&backend->cameras(), &engine::DeviceCamera::platformSource());
    // looked for beside the executable only (the tav executable does not link it)
    EXPECT_EQ(engine::VideoBackend::Path().parent_path(), platform::ExecutableDir());
    EXPECT_EQ(engine::VideoBackend::Path().filename(), "libtav-video.so");
}

TEST(VideoBackend, AMissingOrBrokenModuleGivesNoBackendWithItsReason) {
    const fs::path dir = tavtest::NewTempFolder("videomodule");
    std::ofstream(dir / "text.so") << "no shared object";
    fs::create_directories(dir / "folder.so");
    const struct {
        fs::path path;
        std::string reason;
    } cases[] = {
        {dir / "missing.so", "the video module is missing (" + (dir / "missing.so").string() + ")"},
        {dir / "folder.so", "the video module is missing (" + (dir / "folder.so").string() + ")"},
        {dir / "text.so", "the video module cannot be loaded: "},
        // a shared object without the entry point
        {MathLibrary(), "the video module has no entry point (" + MathLibrary().string() + ")"},
    };
    for (const auto& c : cases) {
        std::string reason;
        EXPECT_EQ(engine::VideoBackend::LoadFrom(c.path, &reason), nullptr) << c.path;
        EXPECT_EQ(reason.rfind(c.reason, 0), 0u) << reason;
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}
