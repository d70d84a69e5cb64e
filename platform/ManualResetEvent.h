#pragma once
// A wait event that stays signalled until reset, with timed waits.
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace kpl {

class ManualResetEvent {
public:
    explicit ManualResetEvent(bool initialState = false) : m_set(initialState) {}

    void Set() {
        {
            std::lock_guard lock(m_mutex);
            m_set = true;
        }
        m_cv.notify_all();
    }
    void Reset() {
        std::lock_guard lock(m_mutex);
        m_set = false;
    }
    bool IsSet() const {
        std::lock_guard lock(m_mutex);
        return m_set;
    }
    void WaitOne() {
        std::unique_lock lock(m_mutex);
        m_cv.wait(lock, [this] { return m_set; });
    }
    // True when the event was set within the timeout.
    bool WaitOne(std::chrono::milliseconds timeout) {
        std::unique_lock lock(m_mutex);
        return m_cv.wait_for(lock, timeout, [this] { return m_set; });
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_set;
};

} // namespace kpl
