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

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

LogCapture::LogCapture(bool echo) : m_state(new State) {
    State* s = m_state;
    EngineLog::SetHook([s](std::string_view line) {
        std::lock_guard lock(s->mutex);
        s->lines.emplace_back(line);
    }, echo);
}

LogCapture::~LogCapture() {
    EngineLog::SetHook({});
    delete m_state;
}

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->lines;
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

std::size_t LogCapture::Count(std::string_view fragment) const {
    std::lock_guard lock(m_state->mutex);
    std::size_t n = 0;
    for (const auto& l : m_state->lines)
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(m_state->mutex);
    m_state->lines.clear();
}

} // namespace platform
