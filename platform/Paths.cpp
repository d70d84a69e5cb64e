/*
 * Finds the folders for user data and for resources, and checks names meant for a single path
 * component. In both searches an override set at run time comes first, then environment variables,
 * then default places. The overrides are shared by all threads behind one mutex, held only while a
 * path is copied, so no file system call runs under it. Results are not cached: each call searches
 * again and sees an override set since.
 */
#include "platform/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {
namespace fs = std::filesystem;
namespace {
std::mutex g_mutex;
fs::path g_dataOverride;
fs::path g_resOverride;

} // namespace

// Reads the link Linux keeps for the running process. On failure the path is empty, and the upward
// search in LocateResources then takes no step.
fs::path ExecutableDir() {
    std::error_code ec;
    auto p = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return p.parent_path();
}

fs::path UserDataDir() {
    fs::path dir;
    {
        std::lock_guard lock(g_mutex);
        dir = g_dataOverride;
    }
    // A variable that is set but empty counts as unset, so an empty XDG_DATA_HOME falls through to
    // HOME.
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
    // Only a folder missing until now has its mode replaced; an existing one keeps its own. Errors
    // stay in ec and the path is returned all the same, so PrepareUserDataDir has to test the
    // folder itself.
    if (!fs::exists(dir, ec)) {
        fs::create_directories(dir, ec);
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
    }
    return dir;
}

bool PrepareUserDataDir(std::string* error) {
    const fs::path dir = UserDataDir();
    auto fail = [&](const std::string& why) {
        if (error) *error = "the data folder " + dir.string() + " cannot be used: " + why;
        return false;
    };
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) {
        const int err = errno;
        // UserDataDir has already tried to create the folder, so ENOENT normally means that
        // attempt failed; it is repeated to learn the reason.
        if (err != ENOENT) return fail(std::strerror(err));
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (ec) return fail("it cannot be made (" + ec.message() + ")");
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
        if (::stat(dir.c_str(), &st) != 0) return fail(std::strerror(errno));
    }
    if (!S_ISDIR(st.st_mode)) return fail("it is no folder");
    if (::access(dir.c_str(), R_OK | W_OK | X_OK) != 0)
        return fail("it is not writable (" + std::string(std::strerror(errno)) + ")");
    return true;
}

ResourcesLocation LocateResources(const char* environment, const fs::path& configured, const fs::path& executableDir) {
    if (environment && *environment) return {fs::path(environment), "TAV_RESOURCES"};
    std::error_code ec;
    if (!configured.empty() && fs::is_directory(configured, ec)) return {configured, "the build's resources folder"};
    // From /opt/tav/bin this tries /opt/tav/bin/resources, /opt/tav/resources, /opt/resources and
    // /resources; the nearest wins.
    for (auto d = executableDir; !d.empty(); d = d.parent_path()) {
        if (fs::is_directory(d / "resources", ec))
            return {d / "resources", d == executableDir ? "beside the executable" : "above the executable"};
        // The parent of the root is the root itself, so without this the loop would not end.
        if (d == d.root_path()) break;
    }
    std::string looked = "TAV_RESOURCES is not set";
    if (!configured.empty()) looked += ", " + configured.string() + " does not exist";
    looked += executableDir.empty() ? ", the executable's folder is unknown"
                                    : ", and no resources folder is beside or above " + executableDir.string();
    return {{}, looked};
}

ResourcesLocation LocateResources() {
    {
        std::lock_guard lock(g_mutex);
        if (!g_resOverride.empty()) return {g_resOverride, "set by the program"};
    }
#ifdef TAV_BUILD_RESOURCES_DIR
    const fs::path configured = TAV_BUILD_RESOURCES_DIR;
#else
    const fs::path configured;
#endif
    return LocateResources(std::getenv("TAV_RESOURCES"), configured, ExecutableDir());
}

fs::path ResourcesDir() { return LocateResources().dir; }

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
