/*
 * Collects log lines through a hook that writes into a heap-allocated state; the hook and the
 * reading methods lock the same mutex, so lines may arrive from another thread meanwhile.
 */
#include "tests/support/testing/LogCapture.h"

#include "platform/EngineLog.h"

#include <mutex>

namespace tavtest {

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

LogCapture::LogCapture(bool echo) : m_state(new State) {
    State* s = m_state;
    platform::EngineLog::SetHook(
        [s](std::string_view line) {
            std::lock_guard lock(s->mutex);
            s->lines.emplace_back(line);
        },
        echo);
}

LogCapture::~LogCapture() {
    // The hook holds a raw pointer to the state, so it is removed before the state is freed.
    platform::EngineLog::SetHook({});
    delete m_state;
}

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->lines;
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice adds one, and an empty fragment
// matches every line.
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

} // namespace tavtest
