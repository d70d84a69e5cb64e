#pragma once
// Runs work that must not hang (a handler calling back into the object that raised
// it, say) on a thread of its own and waits for it at most `limit`. Work that does not
// finish in time is a deadlock: the test process ends with a message instead of
// hanging, since a deadlocked thread can be neither joined nor left behind.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

namespace tavtest {

inline void FinishesWithin(const std::function<void()>& work, std::chrono::milliseconds limit,
                           const char* what = "the work") {
    std::mutex mutex;
    std::condition_variable cv;
    bool done = false;
    std::thread runner([&] {
        work();
        std::lock_guard l(mutex);
        done = true;
        cv.notify_all();
    });
    bool finished;
    {
        std::unique_lock l(mutex);
        finished = cv.wait_for(l, limit, [&] { return done; });
    }
    if (!finished) {
        std::fprintf(stderr, "%s did not finish within %lld ms: deadlocked\n", what,
                     static_cast<long long>(limit.count()));
        std::fflush(stderr);
        std::_Exit(3);
    }
    runner.join();
}

} // namespace tavtest
