#pragma once
// CameraIo: the camera layer's socket loop, one Asio io_context and its worker thread,
// shared by every camera client. The thread starts with the first client and is
// stopped and joined when the process ends.
//
// process-wide: the socket loop and its thread, because every camera client shares one loop.
#include <asio/io_context.hpp>

#include <chrono>

namespace kpl::Video {

class CameraIo {
public:
    CameraIo() = delete;

    static asio::io_context& context();
    // True on the worker thread.
    static bool onWorkerThread();
    // False once the loop was stopped (at the process's end).
    static bool running();
    // CPU time the worker thread has used so far (for benchmarks).
    static std::chrono::nanoseconds workerCpuTime();
};

} // namespace kpl::Video
