#include "platform/EngineLog.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>

namespace platform {
namespace {
std::mutex g_mutex;
std::function<void(std::string_view)> g_hook;
bool g_echo = true;
std::atomic<bool> g_quiet{false};
} // namespace

void EngineLog::Write(std::string_view line) {
    std::lock_guard lock(g_mutex);
    if (g_hook) {
        g_hook(line);
        if (!g_echo) return;
    }
    if (g_quiet.load()) return;
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

void EngineLog::SetHook(std::function<void(std::string_view)> hook, bool echo) {
    std::lock_guard lock(g_mutex);
    g_hook = std::move(hook);
    g_echo = g_hook ? echo : true;
}

void EngineLog::SetQuiet(bool quiet) { g_quiet.store(quiet); }

} // namespace platform
