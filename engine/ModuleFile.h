#pragma once
// Opening a module of the program (a shared object built beside the executable, such as
// the web view or the video backend) for the rest of the process: a path that is not a
// regular file is "the <what> module is missing (<path>)", one the loader refuses "the
// <what> module cannot be loaded: <the loader's reason>". The handle is never closed by
// the caller while code of the module may run.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The module's handle, or null with the reason in `reason`.
void* OpenModule(const std::filesystem::path& path, std::string_view what, std::string* reason);
// The address of `symbol` in an open module, or null.
void* ModuleSymbol(void* module, const char* symbol);

} // namespace engine
