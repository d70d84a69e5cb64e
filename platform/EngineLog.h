#pragma once
// The engine's log sink: line based, safe from any thread. Lines go to stderr;
// a hook (tests install one) may read what was logged.
//
// process-wide: the hook and the quiet flag, because every library writes its lines here.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class EngineLog {
public:
    static void Write(std::string_view line);
    // Installs a hook that sees every line (replacing any earlier one); an empty
    // function removes it. `echo` keeps writing to stderr as well.
    static void SetHook(std::function<void(std::string_view)> hook, bool echo = false);
    // Turns stderr output off or on (the hook still sees the lines).
    static void SetQuiet(bool quiet);
};

} // namespace platform
