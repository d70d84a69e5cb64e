#pragma once
// Where the app keeps its files.
//
// process-wide: the tests' folder overrides, because every library finds its files by the same rule.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// $TAV_DATA_DIR, else $XDG_DATA_HOME/tav, else ~/.local/share/tav. Created (owner
// only) on first use.
std::filesystem::path UserDataDir();
// Makes sure UserDataDir() can be used: a missing folder is created (owner only). False,
// with the reason in `error`, when it cannot be made or is no folder the user may write
// in (a file in its place, or in the place of one of its parents).
bool PrepareUserDataDir(std::string* error = nullptr);
// Where the built-in resources are, the same rule for every executable:
//   1. $TAV_RESOURCES when it is set (used as it stands, even when it is no folder);
//   2. else the "resources" folder of the source tree the build was configured from
//      (its path is compiled in), when it exists;
//   3. else a "resources" folder beside the executable or in a folder above it (an
//      installed layout).
// A test's SetResourcesDir comes before all of them.
struct ResourcesLocation {
    // The folder to read from; empty when the rule found none.
    std::filesystem::path dir;
    // For messages: how the folder was chosen ("TAV_RESOURCES", "the build's resources
    // folder", ...), or, when none was found, every place looked at.
    std::string origin;
};
ResourcesLocation LocateResources();
// The rule on given inputs: the value of $TAV_RESOURCES (null when unset), the folder
// compiled in and the executable's folder (either may be empty).
ResourcesLocation LocateResources(const char* environment, const std::filesystem::path& configured,
                                  const std::filesystem::path& executableDir);
// LocateResources().dir.
std::filesystem::path ResourcesDir();
// The folder of the running executable (empty where it cannot be read).
std::filesystem::path ExecutableDir();
// Overrides for tests (an empty path restores the environment rule).
void SetUserDataDir(const std::filesystem::path& dir);
void SetResourcesDir(const std::filesystem::path& dir);

// True when `name` can be used as one file-name component: non-empty, at most 128
// bytes, only ASCII letters, digits, '-', '_' and '.', and not "." or "..".
bool IsSafeFileNameComponent(std::string_view name);

} // namespace platform
