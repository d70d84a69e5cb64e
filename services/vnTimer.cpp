/*
 * Raises the timer's event from a vnThread that loops in RunTimer over a shared State. Start,
 * Stop, Term and Wake change that State under its mutex, set a flag and notify the condition
 * variable; the loop then reads its clock and deadline again. Handlers run with the mutex
 * released, so they may call back into the timer. Term is final and waits for a running handler,
 * using the raising flag and the recorded thread id.
 */
#include "services/vnTimer.h"

#include "core/Console.h"
#include "services/vnThread.h"

#include <exception>
#include <string>

namespace Assets::vn::Models::TavTimer {

namespace {

void Log(const std::string& text) { kpl::Console::WriteLine("vnTimer " + text); }

void RunTimer(vnTimer::State& s) {
    std::unique_lock lock(s.mutex);
    while (!s.terminated) {
        // Counted before the clock is read: a test that sees the count move after it
        // advanced the clock knows the new time is being looked at.
        ++s.waits;
        if (s.running) {
            const auto now = s.clock->Now();
            if (now >= s.deadline) {
                // The deadline moves on from its old value, not from now, so small delays don't
                // add up. With a tick of 100 ms and a deadline of 1000, waking at 1030 gives 1100;
                // waking at 1350 gives 1450. It is set before the handlers run, so a Start made by
                // one of them is not overwritten.
                s.deadline += s.tick;
                if (s.deadline <= now) s.deadline = now + s.tick; // fell behind: no burst of elapses
                s.raising = true;
                s.raisingThread = std::this_thread::get_id();
                // Holding the mutex here would deadlock a handler that calls Start, Stop or Term.
                lock.unlock();
                try {
                    s.onTimerElapsed();
                } catch (const std::exception& e) {
                    Log("onTimerElapsed failed: " + kpl::Console::ExceptionText(e));
                } catch (...) {
                    Log("onTimerElapsed failed: unknown exception");
                }
                lock.lock();
                s.raising = false;
                // Releases a Term that is waiting for raising to become false.
                s.cv.notify_all();
                continue;
            }
            // The predicate absorbs spurious wakeups; a time-out simply leads back to the clock
            // check. Rounding up avoids waits of 0 ms just before the deadline.
            s.cv.wait_for(lock, std::chrono::ceil<std::chrono::milliseconds>(s.deadline - now),
                          [&] { return s.wake || s.terminated; });
        } else {
            s.cv.wait(lock, [&] { return s.wake || s.terminated; });
        }
        s.wake = false;
    }
}

} // namespace

vnTimer::vnTimer(std::chrono::milliseconds tick, platform::IClock* clock) : m_state(std::make_shared<State>()) {
    m_state->clock = clock ? clock : &platform::DefaultClock();
    m_state->tick = tick;
    if (tick <= std::chrono::milliseconds::zero())
        Log("interval of " + std::to_string(tick.count()) + " ms: the timer never elapses");
}

vnTimer::~vnTimer() { Term(); }

void vnTimer::Start() {
    try {
        {
            std::lock_guard lock(m_state->mutex);
            if (m_state->terminated || m_state->tick <= std::chrono::milliseconds::zero()) return;
            m_state->running = true;
            m_state->deadline = m_state->clock->Now() + m_state->tick;
            // Without this flag a waiting thread would go back to sleep on its old deadline.
            m_state->wake = true;
        }
        m_state->cv.notify_all();
        // The thread is created by the first Start and kept through Stop, so a later Start just
        // moves the deadline.
        if (!m_timer) {
            m_timer = std::make_unique<vnThread>([state = m_state](vnThread&) { RunTimer(*state); });
            m_timer->Start();
        }
    } catch (const std::exception& e) {
        Log("Start failed: " + kpl::Console::ExceptionText(e));
    }
}

void vnTimer::Stop() {
    {
        std::lock_guard lock(m_state->mutex);
        if (m_state->terminated) return;
        m_state->running = false;
        m_state->wake = true;
    }
    m_state->cv.notify_all();
}

void vnTimer::Term() {
    {
        std::unique_lock lock(m_state->mutex);
        if (m_state->terminated) return;
        m_state->terminated = true;
        m_state->running = false;
        m_state->cv.notify_all();
        // A handler that calls Term runs on the raising thread; waiting there would be waiting for
        // itself.
        if (m_state->raisingThread != std::this_thread::get_id())
            m_state->cv.wait(lock, [this] { return !m_state->raising; });
    }
    // The thread ends on its own now; dropping it never waits.
    m_timer.reset();
}

void vnTimer::Wake() {
    {
        std::lock_guard lock(m_state->mutex);
        m_state->wake = true;
    }
    m_state->cv.notify_all();
}

std::uint64_t vnTimer::waits() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->waits;
}

} // namespace Assets::vn::Models::TavTimer
