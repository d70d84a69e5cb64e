/*
 * Wraps the dynamic loader: OpenModule checks the path, loads the file and words any failure, and
 * ModuleSymbol looks names up in the handle.
 */
#include "engine/ModuleFile.h"

#include <dlfcn.h>

namespace engine {

void* OpenModule(const std::filesystem::path& path, std::string_view what, std::string* reason) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        if (reason) *reason = "the " + std::string(what) + " module is missing (" + path.string() + ")";
        return nullptr;
    }
    // RTLD_NOW binds functions here, so an unresolved one fails the open, not a later call.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        // dlerror clears its message on return, so it is read once.
        const char* error = ::dlerror();
        if (reason)
            *reason = "the " + std::string(what) + " module cannot be loaded: " + (error ? error : path.string());
        return nullptr;
    }
    return module;
}

void* ModuleSymbol(void* module, const char* symbol) { return module ? ::dlsym(module, symbol) : nullptr; }

} // namespace engine
