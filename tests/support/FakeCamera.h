#pragma once
// tavtest::FakeCamera: a loopback IP camera on Asio for the camera clients' and camera
// views' tests (and the tav-fake-camera tool). It listens on 127.0.0.1 (or ::1) and an
// ephemeral port; for every connection it reads the request up to its empty line,
// records its bytes and plays the answer the script gives for it: steps of bytes, each
// after an optional pause, an optional close, then the loop steps repeated, then a close
// (or a hold until ReleaseHeld, for a slow body).
//
//   tavtest::FakeCamera camera([&](int, const std::string&) {
//       return tavtest::FakeCamera::Snapshot(jpeg);
//   });
//   client.set_source(camera.Url("/snap.jpg"));
//
// Every public method is safe from any thread.
#include "platform/Crypto.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tavtest {

class FakeCamera {
public:
    struct Step {
        std::string bytes;
        int pauseMs = 0;    // real time before the bytes go
        bool close = false; // close after the bytes
    };
    struct Answer {
        std::vector<Step> steps;
        std::vector<Step> loop; // after the steps, `loopTimes` times (-1: until the client goes)
        int loopTimes = 0;
        bool hold = false; // keep the connection open after the last step (until ReleaseHeld)
    };
    // (connection index from 0, request bytes) -> the answer.
    using Script = std::function<Answer(int connection, const std::string& request)>;

    // `port` 0: a free one.
    explicit FakeCamera(Script script, bool ipv6 = false, std::uint16_t port = 0);
    ~FakeCamera();
    FakeCamera(const FakeCamera&) = delete;
    FakeCamera& operator=(const FakeCamera&) = delete;

    std::uint16_t port() const { return m_port; }
    // "http://127.0.0.1:<port><path>" ("http://[::1]:<port><path>" for IPv6); `userInfo`
    // goes before the host ("user:secret").
    std::string Url(const std::string& path, const std::string& userInfo = "") const;
    int connections() const { return m_connections.load(); }
    // Connections the camera still serves.
    int openConnections() const { return m_open.load(); }
    std::vector<std::string> requests() const;
    // Closes every held connection.
    void ReleaseHeld();
    void set_script(Script script);

    // Answers.
    static Answer Snapshot(const platform::Bytes& jpeg, bool withLength = true,
                           const std::string& lengthName = "Content-Length");
    static Answer ErrorPage(int status);
    // The header block cut in the middle, then a close.
    static Answer EarlyClose();
    // The header and half the body, then a hold.
    static Answer SlowBody(const platform::Bytes& jpeg);

    struct MjpegOptions {
        std::string contentType = "multipart/x-mixed-replace; boundary=frame";
        std::string extraHeaderLines;   // each ended by CR LF, after the Content-Type line
        std::string boundary = "frame"; // the parts' boundary line is "--" + boundary
        bool withLength = true;         // the parts carry Content-Length
        int lengthDelta = 0;            // added to every announced length
        bool partWithHeader = false;    // each part goes in one write with its part header
        int pauseMs = 0;                // between parts
        int repeat = 1;                 // how often the pictures are sent (-1: until the client goes)
        bool holdAfter = false;         // keep the connection open after the last part
    };
    static Answer Mjpeg(const std::vector<platform::Bytes>& pictures, const MjpegOptions& options);
    static std::string MjpegPart(const platform::Bytes& picture, const MjpegOptions& options);

private:
    class Session;
    void accept();

    Script script() const;

    asio::io_context m_io;
    asio::ip::tcp::acceptor m_acceptor;
    std::uint16_t m_port = 0;
    bool m_ipv6 = false;
    std::atomic<int> m_connections{0};
    std::atomic<int> m_open{0};
    mutable std::mutex m_mutex;
    Script m_script;
    std::vector<std::string> m_requests;
    std::vector<std::shared_ptr<Session>> m_held;
    std::thread m_thread;
};

} // namespace tavtest
