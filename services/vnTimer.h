#pragma once
// Assets::vn::Models::TavTimer::vnTimer: raises onTimerElapsed every interval, on its
// own timer thread (never on the main thread). A handler that touches nodes, widgets or
// controllers posts that work to the main thread (engine::World::mainThreadQueue).
//
// The timer thread measures the interval on the timer's clock. A test that drives a
// platform::FakeClock advances it, reads waits() and calls Wake; once waits() has gone
// past what it read, the thread has looked at the new time.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/Clock.h"
#include "platform/Delegate.h"

class vnThread;

namespace Assets::vn::Models::TavTimer {

// The timer's event, void (). Handlers are added and removed on any thread and raised
// on the timer thread, on a snapshot taken under the event's lock: a handler removed
// while a raise runs may still be called by that raise.
class vnTimerEvent {
public:
    template <class F>
    kpl::DelegateToken operator+=(F&& f) {
        std::lock_guard lock(m_mutex);
        return m_delegate += std::forward<F>(f);
    }
    template <class T>
    void operator-=(T&& handler) {
        std::lock_guard lock(m_mutex);
        m_delegate -= std::forward<T>(handler);
    }
    void Clear() {
        std::lock_guard lock(m_mutex);
        m_delegate.Clear();
    }
    std::size_t Count() const {
        std::lock_guard lock(m_mutex);
        return m_delegate.Count();
    }
    // Raises the handlers outside the lock.
    void operator()() const {
        kpl::Delegate<void()> snapshot;
        {
            std::lock_guard lock(m_mutex);
            snapshot = m_delegate;
        }
        snapshot();
    }

private:
    mutable std::mutex m_mutex;
    kpl::Delegate<void()> m_delegate;
};

class vnTimer {
public:
    // A repeating timer of `tick` (stopped). An interval of zero or less never elapses
    // (logged). The clock (the process default clock when null) must outlive the timer.
    explicit vnTimer(std::chrono::milliseconds tick, platform::IClock* clock = nullptr);
    // Term; never waits for the timer thread to end.
    ~vnTimer();
    vnTimer(const vnTimer&) = delete;
    vnTimer& operator=(const vnTimer&) = delete;

    // (Re)starts: the next elapse comes one full interval after this call.
    void Start();
    void Stop();
    // Stops for good: afterwards Start and Stop do nothing and no elapse comes. An elapse
    // running on the timer thread is waited for, unless Term is called from it.
    void Term();

    vnTimerEvent& onTimerElapsed() { return m_state->onTimerElapsed; }

    // For tests on a fake clock (see the top of this file).
    void Wake();
    std::uint64_t waits() const;

    struct State {
        std::mutex mutex;
        std::condition_variable cv;
        platform::IClock* clock = nullptr;
        std::chrono::milliseconds tick{0};
        bool running = false;
        bool terminated = false;
        bool wake = false;
        bool raising = false;
        std::thread::id raisingThread;
        std::chrono::steady_clock::time_point deadline;
        std::uint64_t waits = 0;
        vnTimerEvent onTimerElapsed;
    };

private:
    std::shared_ptr<State> m_state;
    std::unique_ptr<vnThread> m_timer; // the timer thread, none after Term
};

} // namespace Assets::vn::Models::TavTimer
