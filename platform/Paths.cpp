#include "platform/Paths.h"

#include <cstdlib>
#include <mutex>
#include <system_error>
#include <unistd.h>

namespace platform {
namespace fs = std::filesystem;
namespace {
std::mutex g_mutex;
fs::path g_dataOverride;
fs::path g_resOverride;

fs::path ExecutableDir() {
    std::error_code ec;
    auto p = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return p.parent_path();
}
} // namespace

fs::path UserDataDir() {
    fs::path dir;
    {
        std::lock_guard lock(g_mutex);
        dir = g_dataOverride;
    }
    if (dir.empty()) {
        if (const char* d = std::getenv("TAV_DATA_DIR"); d && *d)
            dir = d;
        else if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
            dir = fs::path(x) / "tav";
        else if (const char* h = std::getenv("HOME"); h && *h)
            dir = fs::path(h) / ".local" / "share" / "tav";
        else
            dir = fs::temp_directory_path() / "tav";
    }
    std::error_code ec;
    if (!fs::exists(dir, ec)) {
        fs::create_directories(dir, ec);
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
    }
    return dir;
}

fs::path ResourcesDir() {
    {
        std::lock_guard lock(g_mutex);
        if (!g_resOverride.empty()) return g_resOverride;
    }
    if (const char* r = std::getenv("TAV_RESOURCES"); r && *r) return r;
    std::error_code ec;
    auto exe = ExecutableDir();
    if (!exe.empty()) {
        for (auto d = exe; !d.empty() && d != d.root_path(); d = d.parent_path()) {
            if (fs::is_directory(d / "resources", ec)) return d / "resources";
        }
    }
#ifdef TAV_SOURCE_DIR
    return fs::path(TAV_SOURCE_DIR) / "resources";
#else
    return exe / "resources";
#endif
}

void SetUserDataDir(const fs::path& dir) {
    std::lock_guard lock(g_mutex);
    g_dataOverride = dir;
}

void SetResourcesDir(const fs::path& dir) {
    std::lock_guard lock(g_mutex);
    g_resOverride = dir;
}

bool IsSafeFileNameComponent(std::string_view name) {
    if (name.empty() || name.size() > 128 || name == "." || name == "..") return false;
    for (unsigned char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
                  c == '.';
        if (!ok) return false;
    }
    return true;
}

} // namespace platform
