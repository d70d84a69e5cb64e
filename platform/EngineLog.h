#pragma once
// The engine's log sink: line based, safe from any thread. Lines go to stderr;
// a hook (tests install one) may read what was logged.
//
// The hook runs outside the sink's locks, so it may log itself: a line logged from
// inside the hook goes to stderr only (the hook never sees it, so it cannot loop).
// Hooks may run on several threads at once.
//
// Listeners (AddListener) see every line too, on the thread that logs it, several at
// once when threads log together. A line a listener logs on its own thread while it
// runs reaches no listener (it still goes to the hook and stderr), so a listener that
// logs cannot loop.
//
// process-wide: the hook, the listeners and the quiet flag, because every library writes its lines here.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class EngineLog {
public:
    static void Write(std::string_view line);
    // Installs a hook that sees every line (replacing any earlier one); an empty
    // function removes it. `echo` keeps writing to stderr as well. When SetHook
    // returns, no call of the earlier hook is running any more (other than the
    // caller's own, when a hook replaces itself).
    static void SetHook(std::function<void(std::string_view)> hook, bool echo = false);
    // Turns stderr output off or on (the hook still sees the lines).
    static void SetQuiet(bool quiet);

    // Adds a listener of every line; the id removes it. When RemoveListener returns, no
    // call of that listener is running any more (other than the caller's own).
    static std::uint64_t AddListener(std::function<void(std::string_view)> listener);
    static void RemoveListener(std::uint64_t id);
};

} // namespace platform
