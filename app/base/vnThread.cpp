/*
 * Runs procedures and one-off actions on worker threads that are tracked in one process-wide
 * registry. A vnThread object and its worker share a State, so either may go first; the procedure
 * can wait in WaitForExit, and Stop or the owner's destructor sets the exit event that ends the
 * wait. A finished worker marks its entry ended, and the next start or JoinAll joins it. JoinAll
 * also runs at process exit with a bound of two seconds.
 */
#include "app/base/vnThread.h"

#include "core/Console.h"

#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// Held by shared_ptr from the vnThread and from its running procedure, but only weakly by the
// registry, so tracking does not prolong its life.
struct vnThread::State {
    PrtProcedure m_threadProcedure;
    platform::IClock* m_clock;
    kpl::ManualResetEvent m_exitThread; // set by Stop, never reset
    kpl::ManualResetEvent m_wake;       // makes a wait read its clock again
    std::atomic<bool> m_started{false};
    std::atomic<std::uint64_t> m_waits{0};

    // The exit event must be set first. In the other order a waiter could wake, find no exit,
    // reset the wake event and sleep on for up to a full slice.
    void RequestExit() {
        m_exitThread.Set();
        m_wake.Set();
    }
};

namespace {

void Log(const std::string& text) { kpl::Console::WriteLine("vnThread " + text); }

// The threads started so far and not yet joined. A thread marks its entry ended as its
// last step; ended entries are joined by the next start or by JoinAll.
class Registry {
public:
    // Starts `body` on a new thread; `state` (null for a background action) is what
    // JoinAll signals.
    void Start(const std::shared_ptr<vnThread::State>& state, std::function<void()> body) {
        std::vector<std::thread> finished;
        {
            std::lock_guard lock(m_mutex);
            // Ended threads are collected under the lock but joined after it is released, so other
            // callers are not held up by the joins.
            take_finished(finished);
            const std::uint64_t id = m_nextId++;
            auto it = m_threads.insert(m_threads.end(), Entry{state, std::thread(), false, id});
            try {
                // The new thread needs m_mutex to mark itself ended, so it cannot do so before its
                // std::thread is stored in the entry.
                it->thread = std::thread([this, id, body = std::move(body)]() mutable {
                    body();
                    body = nullptr; // what the body captured goes before the thread counts as ended
                    mark_ended(id);
                });
            } catch (...) {
                m_threads.erase(it);
                throw;
            }
        }
        for (auto& t : finished) t.join();
    }

    std::size_t Running() const {
        std::lock_guard lock(m_mutex);
        std::size_t n = 0;
        for (const auto& e : m_threads)
            if (!e.ended) ++n;
        return n;
    }

    // Waits for the ended marks without signalling or joining; with no entries it returns true at
    // once.
    bool WaitAll(std::chrono::milliseconds timeout) {
        std::unique_lock lock(m_mutex);
        return m_cv.wait_for(lock, timeout, [this] { return all_ended(); });
    }

    bool JoinAll(std::chrono::milliseconds timeout) {
        std::list<Entry> entries;
        bool allEnded = false;
        {
            std::unique_lock lock(m_mutex);
            for (auto& e : m_threads)
                if (auto state = e.state.lock()) state->RequestExit();
            allEnded = m_cv.wait_for(lock, timeout, [this] { return all_ended(); });
            // Taking the whole list leaves the registry empty; a worker that ends later finds no
            // entry to mark.
            entries.swap(m_threads);
        }
        std::size_t left = 0;
        for (auto& e : entries) {
            if (!e.thread.joinable()) continue;
            // A thread cannot join itself, and joining one that has not ended could block past the
            // timeout, so such threads are detached.
            if (e.ended && e.thread.get_id() != std::this_thread::get_id()) {
                e.thread.join();
            } else {
                e.thread.detach();
                ++left;
            }
        }
        if (left > 0)
            Log(std::to_string(left) + " worker thread(s) still running at exit are left to end with the process");
        return allEnded;
    }

private:
    struct Entry {
        std::weak_ptr<vnThread::State> state;
        std::thread thread;
        bool ended;
        std::uint64_t id;
    };

    void mark_ended(std::uint64_t id) {
        std::lock_guard lock(m_mutex);
        for (auto& e : m_threads)
            if (e.id == id) e.ended = true;
        m_cv.notify_all();
    }
    bool all_ended() const {
        for (const auto& e : m_threads)
            if (!e.ended) return false;
        return true;
    }
    void take_finished(std::vector<std::thread>& out) {
        for (auto it = m_threads.begin(); it != m_threads.end();) {
            if (it->ended) {
                out.push_back(std::move(it->thread));
                it = m_threads.erase(it);
            } else {
                ++it;
            }
        }
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::list<Entry> m_threads;
    std::uint64_t m_nextId = 1;
};

constexpr std::chrono::milliseconds kExitJoinBound{2000};

// process-wide: the tracked threads, never freed, because a thread still running at exit may yet mark itself ended.
Registry& Threads() {
    // The exit handler is registered on first use of the registry, so it is in place before a
    // worker starts.
    static Registry* registry = [] {
        auto* r = new Registry;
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

// Signals only and does not join. The vnThread made inside the worker is no owner, so its end
// leaves the exit event alone.
vnThread::~vnThread() {
    if (m_owner) m_state->RequestExit();
}

void vnThread::Start() {
    try {
        // The exchange lets only the first call through; later calls do nothing, even after the
        // procedure has ended.
        if (m_state->m_started.exchange(true)) return;
        Threads().Start(m_state, [state = m_state] {
            vnThread self(state, false);
            // An exception leaving a std::thread's function would call std::terminate, so failures
            // are caught and logged here.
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
    // 0 and values below -1 only ask whether exit was requested; -1 waits without limit.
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
            // Rounded up, so that 0.4 ms left gives a 1 ms wait instead of 0 and a busy loop. If
            // 1500 ms were asked and the clock has moved by 600, the slice is 900.
            slice = std::chrono::ceil<std::chrono::milliseconds>(remaining);
        }
        s.m_wake.WaitOne(slice);
        // A wake that arrives just before this reset is not lost, because the loop goes on to read
        // the exit event and the clock again.
        s.m_wake.Reset();
    }
}

void vnThread::Wake() { m_state->m_wake.Set(); }

std::uint64_t vnThread::waits() const { return m_state->m_waits.load(); }

void vnThread::RunInBackground(std::function<void()> action) {
    try {
        Threads().Start(nullptr, [action = std::move(action)] {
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

bool vnThread::JoinAll(std::chrono::milliseconds timeout) { return Threads().JoinAll(timeout); }
