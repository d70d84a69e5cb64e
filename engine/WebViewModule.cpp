#include "engine/WebViewModule.h"

#include "platform/Paths.h"

#include <dlfcn.h>

namespace engine::WebViewModule {
namespace {

using Entry = bool (*)(std::string*);

// Once the module is loaded its entry's answer stands for the process (the engine starts
// once); a module that could not be found or loaded is looked for again at the next call.
bool g_loaded = false;
bool g_ok = false;
std::string g_reason;

} // namespace

std::filesystem::path Path() { return platform::ExecutableDir() / TAV_WEB_VIEW_MODULE; }

bool InstallFrom(const std::filesystem::path& path, std::string* reason) {
    if (!g_loaded) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            if (reason) *reason = "the web view module is missing (" + path.string() + ")";
            return false;
        }
        // kept loaded for the rest of the process: the views it makes live in it
        void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            const char* error = ::dlerror();
            if (reason)
                *reason = std::string("the web view module cannot be loaded: ") + (error ? error : path.string());
            return false;
        }
        g_loaded = true;
        if (auto entry = reinterpret_cast<Entry>(::dlsym(module, "tav_web_view_install")))
            g_ok = entry(&g_reason);
        else
            g_reason = "the web view module has no entry point (" + path.string() + ")";
    }
    if (reason && !g_ok) *reason = g_reason;
    return g_ok;
}

bool Install(std::string* reason) { return InstallFrom(Path(), reason); }

} // namespace engine::WebViewModule
