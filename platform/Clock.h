#pragma once
// Injectable clocks. Every timer of the system reads time through an IClock so that
// tests can step time by hand instead of sleeping.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>

namespace platform {

class IClock {
public:
    virtual ~IClock() = default;
    // Monotonic time; only differences are meaningful.
    virtual std::chrono::steady_clock::time_point Now() const = 0;
    // Wall-clock time (UTC), for dates shown or sent.
    virtual std::chrono::system_clock::time_point WallNow() const = 0;

    std::int64_t NowMs() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Now().time_since_epoch()).count();
    }
};

class RealClock final : public IClock {
public:
    std::chrono::steady_clock::time_point Now() const override { return std::chrono::steady_clock::now(); }
    std::chrono::system_clock::time_point WallNow() const override { return std::chrono::system_clock::now(); }
};

// Real monotonic time beside a wall clock that stands at one moment: frames, timers and
// time-outs run as usual while every date and time shown or sent is that moment. For
// headless test runs that compare screens. Safe to read from any thread.
class FixedWallClock final : public IClock {
public:
    explicit FixedWallClock(std::chrono::system_clock::time_point wall) : m_wall(wall) {}
    std::chrono::steady_clock::time_point Now() const override { return std::chrono::steady_clock::now(); }
    std::chrono::system_clock::time_point WallNow() const override { return m_wall; }

private:
    const std::chrono::system_clock::time_point m_wall;
};

// A clock that only moves when told to. Safe to read from any thread.
class FakeClock final : public IClock {
public:
    FakeClock();
    std::chrono::steady_clock::time_point Now() const override;
    std::chrono::system_clock::time_point WallNow() const override;
    void Advance(std::chrono::nanoseconds d);
    void AdvanceMs(std::int64_t ms) { Advance(std::chrono::milliseconds(ms)); }
    void SetWall(std::chrono::system_clock::time_point t);

private:
    mutable std::mutex m_mutex;
    std::chrono::steady_clock::time_point m_now;
    std::chrono::system_clock::time_point m_wall;
};

// The process-wide clock: real unless a test installs another one.
IClock& DefaultClock();
// Installs `clock` as the default clock (nullptr restores the real clock). The caller
// keeps the clock alive while it is installed.
void SetDefaultClock(IClock* clock);

} // namespace platform
