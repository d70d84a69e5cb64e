#pragma once
// engine::WebViewModule: the web view's backend is a module of its own beside the tav
// executable (libtav-webview.so), loaded by the first Install of a process, so that only a
// run that shows pages loads the web engine's libraries. Install loads it and starts the web
// engine (engine/web/OffscreenWebView); false, with the reason, where the module is missing
// or cannot be loaded, or the engine cannot start: the null view then stays. Once the module
// is loaded, every later call answers as that one did. Main thread only.
//
// The module is looked for only beside the executable, never in a folder named by the
// environment or in the working folder.
//
// process-wide: a module is loaded once per process.
#include <filesystem>
#include <string>

namespace engine::WebViewModule {

bool Install(std::string* reason = nullptr);
// Loads the module at `path` and calls its entry; what Install does with the path it finds.
bool InstallFrom(const std::filesystem::path& path, std::string* reason = nullptr);
// Where Install looks for the module.
std::filesystem::path Path();

} // namespace engine::WebViewModule
