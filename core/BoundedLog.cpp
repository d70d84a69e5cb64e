#include "core/BoundedLog.h"

#include "core/Console.h"
#include "platform/Clock.h"

namespace kpl {

BoundedLog::BoundedLog(std::size_t burst, std::chrono::milliseconds period) : m_burst(burst), m_period(period) {}

bool BoundedLog::WriteLine(std::string_view kind, std::string_view line) {
    const auto now = platform::DefaultClock().Now();
    std::size_t heldBefore = 0;
    {
        std::lock_guard lock(m_mutex);
        auto it = m_kinds.find(kind);
        if (it == m_kinds.end()) it = m_kinds.emplace(std::string(kind), Kind{now, 0, 0}).first;
        Kind& k = it->second;
        if (now - k.start >= m_period) {
            k.start = now;
            k.written = 0;
        }
        if (k.written >= m_burst) {
            ++k.held;
            return false;
        }
        ++k.written;
        heldBefore = k.held;
        k.held = 0;
    }
    Write(line, heldBefore);
    return true;
}

bool BoundedLog::WriteRepeated(std::string_view kind, std::string_view line) {
    const auto now = platform::DefaultClock().Now();
    std::size_t heldBefore = 0;
    {
        std::lock_guard lock(m_mutex);
        auto it = m_repeats.find(kind);
        if (it == m_repeats.end()) it = m_repeats.emplace(std::string(kind), Repeat{now, now, 0, 0}).first;
        Repeat& r = it->second;
        if (now - r.seen >= m_period) r.written = 0; // quiet for a period: said afresh
        r.seen = now;
        if (r.written >= m_burst && now - r.said < m_period) {
            ++r.held;
            return false;
        }
        if (r.written < m_burst) ++r.written;
        r.said = now;
        heldBefore = r.held;
        r.held = 0;
    }
    Write(line, heldBefore);
    return true;
}

void BoundedLog::Write(std::string_view line, std::size_t heldBefore) {
    if (heldBefore == 0) {
        Console::WriteLine(line);
    } else {
        Console::WriteLine(std::string(line) + " (" + std::to_string(heldBefore) + " more like it " +
                           (heldBefore == 1 ? "was" : "were") + " not logged)");
    }
}

BoundedLog& BoundedLog::Shared() {
    static BoundedLog* shared = new BoundedLog; // lives to the end of the process
    return *shared;
}

void BoundedLog::Reset() {
    std::lock_guard lock(m_mutex);
    m_kinds.clear();
    m_repeats.clear();
}

} // namespace kpl
