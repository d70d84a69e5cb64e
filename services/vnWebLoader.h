#pragma once
// vnWebLoader: the page probe of the dynamic web page. On a worker thread (vnThread) it
// asks its URLs in order with HTTP HEAD requests (5 s each) which is the first that
// answers 200, logs "FirstPageAvailable <index>" (-1 when none answers) and reports that
// index through OnReloadCurrentPage when it differs from the index last reported, or
// after every pass when forceReload is set; then it waits the reload period (at least
// 1000 ms) and probes again, until Stop.
//
// The event is raised on the worker thread: a subscriber hands the index to the main
// thread itself. Stop only signals: a pass under way finishes its requests, raises no
// event and ends the thread. The worker shares its state with the object, so dropping
// the object never blocks or leaves the worker dangling.
#include "platform/Clock.h"
#include "platform/Delegate.h"
#include "services/vnThread.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The probe's event, void (int index). Handlers are added and removed on any thread and
// raised on the worker, on a snapshot taken under the event's lock.
class vnWebLoaderEvent {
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
    explicit operator bool() const { return Count() != 0; }
    // Raises the handlers outside the lock.
    void operator()(int index) const {
        kpl::Delegate<void(int)> snapshot;
        {
            std::lock_guard lock(m_mutex);
            snapshot = m_delegate;
        }
        snapshot(index);
    }

private:
    mutable std::mutex m_mutex;
    kpl::Delegate<void(int)> m_delegate;
};

class vnWebLoader {
public:
    static constexpr int kMinReloadMilliseconds = 1000;
    static constexpr std::chrono::milliseconds kHeadTimeout{5000};

    // The period is `reloadTimeMilliseconds` when it is above 1000, else 1000. The clock
    // (the process default clock when null) must outlive the probe threads.
    vnWebLoader(std::vector<std::string> urls, bool forceReload, int reloadTimeMilliseconds,
                platform::IClock* clock = nullptr);
    ~vnWebLoader();
    vnWebLoader(const vnWebLoader&) = delete;
    vnWebLoader& operator=(const vnWebLoader&) = delete;

    // Stops and drops a running probe, then, with a non-empty list, starts a new one.
    void Start();
    // Signals the probe to end and drops it; returns at once.
    void Stop();

    vnWebLoaderEvent& OnReloadCurrentPage();
    int reloadTimeMilliseconds() const;
    int lastActiveIndex() const;
    bool forceReload() const;
    const std::vector<std::string>& urls() const;
    // The running probe's thread (none when stopped), for tests on a fake clock.
    vnThread* thread() const { return m_thread.get(); }

    // Whether a HEAD request to `url` answers 200 within the time-out.
    static bool IsAvailable(const std::string& url);
    // The index of the first available URL, -1 when none is.
    static int FirstPageAvailable(const std::vector<std::string>& urls);

    struct State;

private:
    std::shared_ptr<State> m_state;
    std::unique_ptr<vnThread> m_thread;
    platform::IClock* m_clock;
};
