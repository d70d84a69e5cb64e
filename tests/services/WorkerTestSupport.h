#pragma once
// Helpers of the worker, timer and poller tests: waiting on a condition that another thread makes
// true, and letting a worker that waits on a fake clock look at the clock again.
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

namespace worker_test {

// Polls `condition` until it holds or a generous bound has passed.
inline bool Eventually(const std::function<bool()>& condition,
                       std::chrono::milliseconds bound = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// For a worker whose wait counts before it reads its clock (vnThread, vnTimer, vnJPEG): wakes it
// and waits until it has counted again, twice, so that it has read the clock as it is
// now and, where it did not stop waiting, gone back to wait.
template <class Worker>
bool Settle(Worker& worker) {
    for (int i = 0; i < 2; ++i) {
        const std::uint64_t before = worker.waits();
        worker.Wake();
        if (!Eventually([&] { return worker.waits() > before; })) return false;
    }
    return true;
}

} // namespace worker_test
