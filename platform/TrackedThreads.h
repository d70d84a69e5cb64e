#pragma once
// Threads started and forgotten by their starter but still tracked: each marks itself
// ended as its last step, ended ones are joined by the next start, and at exit the
// rest are asked to stop and joined within a bound (a thread still running then is
// left to end with the process instead of holding the exit up).
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace platform {

class TrackedThreads {
public:
    // Starts `body` on a new thread; `stop` (may be empty) is what StopAll calls to ask
    // it to end. What `body` captured is released before the thread counts as ended.
    // Throws what std::thread throws when no thread can be made.
    void Start(std::function<void()> stop, std::function<void()> body);

    // Threads started and not yet ended.
    std::size_t Running() const;

    // True when every thread ended within `timeout`.
    bool WaitAll(std::chrono::milliseconds timeout);

    struct StopResult {
        bool allEnded;    // every thread ended within the timeout
        std::size_t left; // threads detached to end with the process
    };
    // Asks every thread to stop (outside the lock), waits up to `timeout`, joins those
    // that ended and detaches the rest (and the calling thread's own entry).
    StopResult StopAll(std::chrono::milliseconds timeout);

private:
    struct Entry {
        std::function<void()> stop;
        std::thread thread;
        bool ended;
        std::uint64_t id;
    };

    void mark_ended(std::uint64_t id);
    bool all_ended() const;

    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::list<Entry> m_threads;
    std::uint64_t m_nextId = 1;
};

} // namespace platform
