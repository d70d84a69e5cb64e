/*
 * Keeps a hand-stepped clock, whose two times share one mutex, and the process-wide clock pointer,
 * which starts at the real clock and can be swapped while other threads read it.
 */
#include "platform/Clock.h"

namespace platform {

FakeClock::FakeClock()
    : m_now(std::chrono::steady_clock::time_point{} + std::chrono::hours(1)),
      m_wall(std::chrono::sys_days{std::chrono::year{2024} / 1 / 1}) {}

std::chrono::steady_clock::time_point FakeClock::Now() const {
    std::lock_guard lock(m_mutex);
    return m_now;
}

std::chrono::system_clock::time_point FakeClock::WallNow() const {
    std::lock_guard lock(m_mutex);
    return m_wall;
}

void FakeClock::Advance(std::chrono::nanoseconds d) {
    std::lock_guard lock(m_mutex);
    m_now += d;
    m_wall += std::chrono::duration_cast<std::chrono::system_clock::duration>(d);
}

void FakeClock::SetWall(std::chrono::system_clock::time_point t) {
    std::lock_guard lock(m_mutex);
    m_wall = t;
}

namespace {
RealClock g_realClock;
std::atomic<IClock*> g_clock{&g_realClock};
} // namespace

IClock& DefaultClock() { return *g_clock.load(std::memory_order_acquire); }

// The release store pairs with the acquire load in DefaultClock, so a thread that sees the new
// pointer also sees the clock's construction.
void SetDefaultClock(IClock* clock) { g_clock.store(clock ? clock : &g_realClock, std::memory_order_release); }

} // namespace platform
