#pragma once
// Where the app keeps its files.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// $TAV_DATA_DIR, else $XDG_DATA_HOME/tav, else ~/.local/share/tav. Created (owner
// only) on first use.
std::filesystem::path UserDataDir();
// Built-in resources: $TAV_RESOURCES, else a "resources" folder next to the
// executable, else the one in the source tree the build came from.
std::filesystem::path ResourcesDir();
// Overrides for tests (an empty path restores the environment rule).
void SetUserDataDir(const std::filesystem::path& dir);
void SetResourcesDir(const std::filesystem::path& dir);

// True when `name` can be used as one file-name component: non-empty, at most 128
// bytes, only ASCII letters, digits, '-', '_' and '.', and not "." or "..".
bool IsSafeFileNameComponent(std::string_view name);

} // namespace platform
