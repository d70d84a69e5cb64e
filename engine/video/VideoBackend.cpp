#include "engine/video/VideoBackend.h"

#include "engine/ModuleFile.h"
#include "platform/Paths.h"

#include <dlfcn.h>

#include <mutex>

// The backend of a program that links it (engine/video/ffmpeg/Entry.cpp); the tav
// executable does not, so there it is null.
extern "C" __attribute__((weak)) const engine::VideoBackend::Api* tav_video_backend();

namespace engine::VideoBackend {
namespace {

using Entry = const Api* (*)();

std::mutex g_mutex;
// kept for the rest of the process once loaded: decoder threads run its code
const Api* g_loaded = nullptr;

} // namespace

std::filesystem::path Path() { return platform::ExecutableDir() / TAV_VIDEO_MODULE; }

const Api* LoadFrom(const std::filesystem::path& path, std::string* reason) {
    std::lock_guard lock(g_mutex);
    if (g_loaded) return g_loaded;
    void* module = OpenModule(path, "video", reason);
    if (!module) return nullptr;
    const auto entry = reinterpret_cast<Entry>(ModuleSymbol(module, "tav_video_backend"));
    g_loaded = entry ? entry() : nullptr;
    if (!g_loaded) {
        ::dlclose(module);
        if (reason) *reason = "the video module has no entry point (" + path.string() + ")";
    }
    return g_loaded;
}

const Api* Get(std::string* reason) {
    if (tav_video_backend) return tav_video_backend();
    return LoadFrom(Path(), reason);
}

} // namespace engine::VideoBackend
