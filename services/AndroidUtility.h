#pragma once
// AndroidUtility: the Android calls the app makes itself (the current activity, the
// app's package name, the external storage folder). This build does not run on
// Android: every call fails with a kpl::kplException.
#include <optional>
#include <string>

class AndroidUtility {
public:
    // The current activity's handle.
    static void* Activity();
    // The app's package name, cached after the first call.
    static std::string CurrentPkgName();
    // The external storage folder's path, cached after the first call (which writes
    // "m_sdCardPath = <path>" to the engine's log).
    static std::string CurrentSDCardPath();

private:
    static std::optional<std::string> m_pkgName;
    static std::optional<std::string> m_sdCardPath;
};
