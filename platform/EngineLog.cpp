#include "platform/EngineLog.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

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

struct Listener {
    std::uint64_t id = 0;
    std::function<void(std::string_view)> fn;
    int running = 0; // calls in progress, under g_listenerAccess
};

std::mutex g_listenerAccess; // the list and the running counts; never held while a listener runs
std::condition_variable g_listenerIdle;
std::vector<std::shared_ptr<Listener>> g_listeners;
std::uint64_t g_nextListener = 1;
thread_local int t_inListener = 0;
thread_local const Listener* t_runningListener = nullptr;

void CallListeners(std::string_view line) {
    if (t_inListener > 0) return;
    std::vector<std::shared_ptr<Listener>> listeners;
    {
        std::lock_guard lock(g_listenerAccess);
        if (g_listeners.empty()) return;
        listeners = g_listeners;
        for (auto& l : listeners) ++l->running;
    }
    ++t_inListener;
    for (auto& l : listeners) {
        t_runningListener = l.get();
        try {
            l->fn(line);
        } catch (...) {
            // a failing listener loses its line, never the caller's work
        }
        t_runningListener = nullptr;
        {
            std::lock_guard lock(g_listenerAccess);
            --l->running;
        }
        g_listenerIdle.notify_all();
    }
    --t_inListener;
}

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
    if (echo && !g_quiet.load()) {
        std::lock_guard lock(g_stderrAccess);
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    CallListeners(line);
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

std::uint64_t EngineLog::AddListener(std::function<void(std::string_view)> listener) {
    if (!listener) return 0;
    auto l = std::make_shared<Listener>();
    l->fn = std::move(listener);
    std::lock_guard lock(g_listenerAccess);
    l->id = g_nextListener++;
    g_listeners.push_back(l);
    return l->id;
}

void EngineLog::RemoveListener(std::uint64_t id) {
    std::unique_lock lock(g_listenerAccess);
    std::shared_ptr<Listener> gone;
    for (auto it = g_listeners.begin(); it != g_listeners.end(); ++it)
        if ((*it)->id == id) {
            gone = *it;
            g_listeners.erase(it);
            break;
        }
    if (!gone) return;
    // What the listener uses may be freed once this returns: wait for its calls.
    const int own = t_runningListener == gone.get() ? 1 : 0;
    g_listenerIdle.wait(lock, [&] { return gone->running == own; });
}

} // namespace platform
