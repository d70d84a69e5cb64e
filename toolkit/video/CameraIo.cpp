/*
 * Runs one io_context on one worker thread, both made on the first call that needs them and ended
 * by the destructor of a function-local static. Two atomics outside the loop object let callers
 * ask about the thread and the loop's state without creating it.
 */
#include "toolkit/video/CameraIo.h"

#include <asio/executor_work_guard.hpp>

#include <pthread.h>
#include <time.h>

#include <atomic>
#include <thread>

namespace kpl::Video {

namespace {

std::atomic<std::thread::id> g_workerId{};
std::atomic<bool> g_running{false};

struct Loop {
    asio::io_context io;
    // Keeps run() from returning while no operation is pending.
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    std::thread worker;

    Loop() {
        g_running = true;
        worker = std::thread([this] {
            g_workerId = std::this_thread::get_id();
            for (;;) {
                try {
                    // After an exception run() may be called again without a restart; a normal
                    // return means the loop was stopped.
                    io.run();
                    break;
                } catch (...) {
                    // a handler's exception must not end the loop of every camera
                }
            }
        });
    }
    ~Loop() {
        // Cleared before the stop, so that callers see they can no longer wait for posted work.
        g_running = false;
        work.reset();
        io.stop();
        if (worker.joinable()) worker.join();
    }
};

Loop& TheLoop() {
    static Loop loop;
    return loop;
}

} // namespace

asio::io_context& CameraIo::context() { return TheLoop().io; }

bool CameraIo::running() { return g_running.load(); }

bool CameraIo::onWorkerThread() { return g_workerId.load() == std::this_thread::get_id(); }

} // namespace kpl::Video

namespace kpl::Video {

// Starts the loop if there is none yet; gives 0 when the thread's clock cannot be read.
std::chrono::nanoseconds CameraIo::workerCpuTime() {
    clockid_t id{};
    if (pthread_getcpuclockid(TheLoop().worker.native_handle(), &id) != 0) return std::chrono::nanoseconds(0);
    timespec ts{};
    if (clock_gettime(id, &ts) != 0) return std::chrono::nanoseconds(0);
    return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
}

} // namespace kpl::Video
