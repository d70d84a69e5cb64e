#pragma once
// Work handed to the main thread: any thread posts a piece of work, the world's frame
// runs what was posted at its start, before the components' updates.
//
//   auto queue = world.mainThreadQueue();          // taken on the main thread
//   std::thread([queue] { queue->Post([] { ... }); }); // runs at the next frame
//
// A thread keeps the queue (a shared pointer), never the world: once the world is gone
// the queue is closed, a post returns false and its work is dropped.
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

class MainThreadQueue {
public:
    using Work = std::function<void()>;

    MainThreadQueue() = default;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // Any thread. Appends the work; false (the work dropped) once the queue is closed or
    // for an empty function.
    bool Post(Work work);

    // Main thread. Runs, in the order posted, the work that was there when the call
    // began; work posted meanwhile waits for the next call. Each piece runs on its own:
    // an exception is written to the engine log and the next one runs.
    void RunPending();

    // Drops what is pending; later posts are refused. Done by the world when it goes.
    void Close();

    std::size_t pendingCount() const;
    bool isClosed() const;

private:
    mutable std::mutex m_mutex;
    std::deque<Work> m_pending;
    bool m_closed = false;
};

} // namespace engine
