/*
 * Runs a procedure on a tracked thread and lets it sleep in WaitForExit until it is told to end.
 * The object, the thread and the handle given to the procedure meet in one shared State, so the
 * thread can outlive the object. Two events work together there: m_exitThread carries the decision
 * to end, while m_wake just interrupts a sleep so that the loop looks again. Threads() holds the
 * registry through which JoinAll signals and joins the workers at exit.
 */
#include "services/vnThread.h"

#include "core/Console.h"
#include "platform/TrackedThreads.h"

#include <cstdlib>
#include <exception>
#include <string>
#include <utility>

struct vnThread::State {
    PrtProcedure m_threadProcedure;
    platform::IClock* m_clock;
    kpl::ManualResetEvent m_exitThread; // set by Stop, never reset
    kpl::ManualResetEvent m_wake;       // makes a wait read its clock again
    std::atomic<bool> m_started{false};
    std::atomic<std::uint64_t> m_waits{0};

    // Exit is set before wake, so a waiter released by m_wake finds it on its next check. In the
    // other order the waiter could reset m_wake, miss the exit and sleep through another slice.
    void RequestExit() {
        m_exitThread.Set();
        m_wake.Set();
    }
};

namespace {

void Log(const std::string& text) { kpl::Console::WriteLine("vnThread " + text); }

constexpr std::chrono::milliseconds kExitJoinBound{2000};

// process-wide: the tracked threads, never freed, because a thread still running at exit may yet mark itself ended.
platform::TrackedThreads& Threads() {
    // The static's initialiser runs once, so the exit handler is registered a single time, with
    // the first tracked thread or query.
    static platform::TrackedThreads* registry = [] {
        auto* r = new platform::TrackedThreads;
        std::atexit([] { vnThread::JoinAll(kExitJoinBound); });
        return r;
    }();
    return *registry;
}

} // namespace

vnThread::vnThread(PrtProcedure procedure, platform::IClock* clock)
    : m_state(std::make_shared<State>()), m_owner(true) {
    m_state->m_threadProcedure = std::move(procedure);
    m_state->m_clock = clock ? clock : &platform::DefaultClock();
}

vnThread::vnThread(std::shared_ptr<State> state, bool owner) : m_state(std::move(state)), m_owner(owner) {}

vnThread::~vnThread() {
    if (m_owner) m_state->RequestExit();
}

void vnThread::Start() {
    try {
        // The exchange lets one caller through even if two threads call Start together. The flag
        // is not taken back when starting fails.
        if (m_state->m_started.exchange(true)) return;
        // The stop callback holds a weak handle, so being tracked does not keep the state alive;
        // the thread body holds the strong one.
        std::weak_ptr<State> weak = m_state;
        Threads().Start(
            [weak] {
                if (auto state = weak.lock()) state->RequestExit();
            },
            [state = m_state] {
                // A handle that is not the owner: its destructor leaves the exit event alone.
                vnThread self(state, false);
                try {
                    if (state->m_threadProcedure) state->m_threadProcedure(self);
                } catch (const std::exception& e) {
                    Log("procedure failed: " + kpl::Console::ExceptionText(e));
                } catch (...) {
                    Log("procedure failed: unknown exception");
                }
            });
    } catch (const std::exception& e) {
        Log("Start failed: " + kpl::Console::ExceptionText(e));
    }
}

void vnThread::Stop() { m_state->RequestExit(); }

bool vnThread::WaitForExit(int milliseconds) {
    State& s = *m_state;
    if (milliseconds == 0 || milliseconds < -1) return s.m_exitThread.IsSet();
    const bool unlimited = milliseconds == -1;
    const auto deadline = s.m_clock->Now() + std::chrono::milliseconds(milliseconds);
    while (true) {
        // Counted before the clock is read: a test that sees the count move after it
        // advanced the clock knows the new time is being looked at.
        s.m_waits.fetch_add(1);
        if (s.m_exitThread.IsSet()) return true;
        std::chrono::milliseconds slice(60'000);
        if (!unlimited) {
            const auto remaining = deadline - s.m_clock->Now();
            if (remaining <= std::chrono::steady_clock::duration::zero()) return false;
            // Rounded up: 0.4 ms left becomes a 1 ms wait. Rounding down would give waits of 0 ms
            // and a busy loop until the deadline.
            slice = std::chrono::ceil<std::chrono::milliseconds>(remaining);
        }
        s.m_wake.WaitOne(slice);
        // Reset comes before the next exit check, so a Stop arriving around this point is still
        // seen there.
        s.m_wake.Reset();
    }
}

void vnThread::Wake() { m_state->m_wake.Set(); }

std::uint64_t vnThread::waits() const { return m_state->m_waits.load(); }

void vnThread::RunInBackground(std::function<void()> action) {
    try {
        // The stop callback is empty: JoinAll can wait for an action but has no way to signal it.
        Threads().Start({}, [action = std::move(action)] {
            try {
                if (action) action();
            } catch (const std::exception& e) {
                Log("background action failed: " + kpl::Console::ExceptionText(e));
            } catch (...) {
                Log("background action failed: unknown exception");
            }
        });
    } catch (const std::exception& e) {
        Log("RunInBackground failed: " + kpl::Console::ExceptionText(e));
    }
}

std::size_t vnThread::runningCount() { return Threads().Running(); }

bool vnThread::WaitForWorkers(std::chrono::milliseconds timeout) { return Threads().WaitAll(timeout); }

bool vnThread::JoinAll(std::chrono::milliseconds timeout) {
    const auto result = Threads().StopAll(timeout);
    if (result.left > 0)
        Log(std::to_string(result.left) + " worker thread(s) still running at exit are left to end with the process");
    return result.allEnded;
}
