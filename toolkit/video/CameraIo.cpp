#include "toolkit/video/CameraIo.h"

#include <asio/executor_work_guard.hpp>

#include <atomic>
#include <thread>

namespace kpl::Video {

namespace {

std::atomic<std::thread::id> g_workerId{};
std::atomic<bool> g_running{false};

struct Loop {
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    std::thread worker;

    Loop() {
        g_running = true;
        worker = std::thread([this] {
            g_workerId = std::this_thread::get_id();
            for (;;) {
                try {
                    io.run();
                    break;
                } catch (...) {
                    // a handler's exception must not end the loop of every camera
                }
            }
        });
    }
    ~Loop() {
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
