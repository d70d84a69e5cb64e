#include "platform/EngineLog.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>

namespace platform {
namespace {

struct Hook {
    std::function<void(std::string_view)> fn;
    bool echo = false;
    int running = 0; // calls in progress, under g_hookAccess
};

std::mutex g_hookAccess; // the hook and its count of running calls; never held while it runs
std::condition_variable g_hookIdle;
std::shared_ptr<Hook> g_hook;
std::mutex g_stderrAccess; // one whole line at a time on stderr
std::atomic<bool> g_quiet{false};
thread_local const Hook* t_runningHook = nullptr;

// Counts one call of the hook while it runs on this thread.
class HookCall {
public:
    explicit HookCall(std::shared_ptr<Hook> hook) : m_hook(std::move(hook)) { t_runningHook = m_hook.get(); }
    ~HookCall() {
        t_runningHook = nullptr;
        {
            std::lock_guard lock(g_hookAccess);
            --m_hook->running;
        }
        g_hookIdle.notify_all();
    }
    HookCall(const HookCall&) = delete;
    HookCall& operator=(const HookCall&) = delete;

private:
    std::shared_ptr<Hook> m_hook;
};

} // namespace

void EngineLog::Write(std::string_view line) {
    bool echo = true;
    if (!t_runningHook) {
        std::shared_ptr<Hook> hook;
        {
            std::lock_guard lock(g_hookAccess);
            hook = g_hook;
            if (hook) ++hook->running;
        }
        if (hook) {
            echo = hook->echo;
            HookCall call(hook);
            try {
                hook->fn(line);
            } catch (...) {
                // a failing hook loses its line, never the caller's work
            }
        }
    }
    if (!echo || g_quiet.load()) return;
    std::lock_guard lock(g_stderrAccess);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

void EngineLog::SetHook(std::function<void(std::string_view)> hook, bool echo) {
    std::unique_lock lock(g_hookAccess);
    std::shared_ptr<Hook> old = std::move(g_hook);
    g_hook.reset();
    if (hook) {
        g_hook = std::make_shared<Hook>();
        g_hook->fn = std::move(hook);
        g_hook->echo = echo;
    }
    if (!old) return;
    // What the old hook uses may be freed once this returns: wait for its calls.
    const int own = t_runningHook == old.get() ? 1 : 0;
    g_hookIdle.wait(lock, [&] { return old->running == own; });
}

void EngineLog::SetQuiet(bool quiet) { g_quiet.store(quiet); }

} // namespace platform
