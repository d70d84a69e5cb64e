#include "engine/WebViewModule.h"

#include "engine/ModuleFile.h"
#include "platform/Paths.h"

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
        // kept loaded for the rest of the process: the views it makes live in it
        void* module = OpenModule(path, "web view", reason);
        if (!module) return false;
        g_loaded = true;
        if (auto entry = reinterpret_cast<Entry>(ModuleSymbol(module, "tav_web_view_install")))
            g_ok = entry(&g_reason);
        else
            g_reason = "the web view module has no entry point (" + path.string() + ")";
    }
    if (reason && !g_ok) *reason = g_reason;
    return g_ok;
}

bool Install(std::string* reason) { return InstallFrom(Path(), reason); }

} // namespace engine::WebViewModule
