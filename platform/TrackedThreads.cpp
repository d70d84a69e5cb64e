#include "platform/TrackedThreads.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

void TrackedThreads::Start(std::function<void()> stop, std::function<void()> body) {
    std::vector<std::thread> finished;
    {
        std::lock_guard lock(m_mutex);
        for (auto it = m_threads.begin(); it != m_threads.end();) {
            if (it->ended) {
                finished.push_back(std::move(it->thread));
                it = m_threads.erase(it);
            } else {
                ++it;
            }
        }
        const std::uint64_t id = m_nextId++;
        auto it = m_threads.insert(m_threads.end(), Entry{std::move(stop), std::thread(), false, id});
        try {
            it->thread = std::thread([this, id, body = std::move(body)]() mutable {
                body();
                body = nullptr;
                mark_ended(id);
            });
        } catch (...) {
            m_threads.erase(it);
            throw;
        }
    }
    for (auto& t : finished) t.join();
}

std::size_t TrackedThreads::Running() const {
    std::lock_guard lock(m_mutex);
    return static_cast<std::size_t>(
        std::count_if(m_threads.begin(), m_threads.end(), [](const Entry& e) { return !e.ended; }));
}

bool TrackedThreads::WaitAll(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    return m_cv.wait_for(lock, timeout, [this] { return all_ended(); });
}

TrackedThreads::StopResult TrackedThreads::StopAll(std::chrono::milliseconds timeout) {
    std::vector<std::function<void()>> stops;
    {
        std::lock_guard lock(m_mutex);
        for (const auto& e : m_threads)
            if (!e.ended && e.stop) stops.push_back(e.stop);
    }
    for (const auto& stop : stops) stop();
    std::list<Entry> entries;
    bool allEnded = false;
    {
        std::unique_lock lock(m_mutex);
        allEnded = m_cv.wait_for(lock, timeout, [this] { return all_ended(); });
        entries.swap(m_threads);
    }
    std::size_t left = 0;
    for (auto& e : entries) {
        if (!e.thread.joinable()) continue;
        if (e.ended && e.thread.get_id() != std::this_thread::get_id()) {
            e.thread.join();
        } else {
            e.thread.detach();
            ++left;
        }
    }
    return {allEnded, left};
}

void TrackedThreads::mark_ended(std::uint64_t id) {
    std::lock_guard lock(m_mutex);
    for (auto& e : m_threads)
        if (e.id == id) e.ended = true;
    m_cv.notify_all();
}

bool TrackedThreads::all_ended() const {
    return std::all_of(m_threads.begin(), m_threads.end(), [](const Entry& e) { return e.ended; });
}

} // namespace platform
