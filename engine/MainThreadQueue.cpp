/*
 * Collects work posted under a mutex and runs it in posting order when RunPending is called.
 * Closing drops what is waiting and refuses later posts.
 */
#include "engine/MainThreadQueue.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/Log.h"

namespace engine {

// False means the work was empty or the queue is closed, and it will not run.
bool MainThreadQueue::Post(Work work) {
    if (!work) return false;
    std::lock_guard lock(m_mutex);
    if (m_closed) return false;
    m_pending.push_back(std::move(work));
    return true;
}

void MainThreadQueue::RunPending() {
    {
        // most frames post nothing: no batch is made for them
        std::lock_guard lock(m_mutex);
        if (m_pending.empty()) return;
    }
    std::deque<Work> batch;
    {
        std::lock_guard lock(m_mutex);
        // Taking the whole batch lets work run without the lock, so it may post again; such posts
        // wait for the next RunPending.
        batch.swap(m_pending);
    }
    for (Work& work : batch) {
        // One failing item must not stop the rest of the batch.
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("main-thread work failed: ") + e.what());
        } catch (...) {
            Log::Error("main-thread work failed: unknown exception");
        }
    }
}

void MainThreadQueue::Close() {
    std::deque<Work> dropped;
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
        dropped.swap(m_pending);
    }
    // `dropped` goes here, outside the lock: its captures may post or close again.
}

// Work already taken into a running batch is not counted.
std::size_t MainThreadQueue::pendingCount() const {
    std::lock_guard lock(m_mutex);
    return m_pending.size();
}

bool MainThreadQueue::isClosed() const {
    std::lock_guard lock(m_mutex);
    return m_closed;
}

} // namespace engine
