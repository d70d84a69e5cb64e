#pragma once
// CameraStreamCore: what the two camera clients (ImageStream, MjpegStream) share: the
// camera URL and its request, the connection on the camera layer's socket loop
// (CameraIo), the receive buffer, the picture queue and the retries.
//
// Threads: every step of a client (resolve, connect, send, receive, retry) runs on the
// client's own Asio strand. Start, Stop and setting the source are posted to that
// strand and wait there, so they never overlap a step: Stop closes the socket, cancels
// the pending operation and the retry timer and returns once no step runs; a step that
// completes after it finds its run ended and does nothing, silently. The socket, the
// resolver and the timer live as long as the last operation that uses them: a client
// destroyed right after Stop leaves its cancelled operations something to finish on.
// The queue is the one structure the owner shares with the steps; its mutex guards it.
//
// Failures (the camera unreachable, refusing, resetting or closing the connection
// before a whole answer, an empty or an error answer, an answer too large) are raised
// through the error callback, on the strand, and the client connects again after a
// delay that starts at 1 s and doubles up to 30 s, on the client's clock. A picture
// received resets the delay. Error texts name the camera by its URL without user
// information.
#include "core/AddressFamily.h"
#include "platform/Clock.h"
#include "platform/Crypto.h"
#include "toolkit/video/CameraUrl.h"

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <asio/strand.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>

namespace kpl::Video {

class CameraStreamCore {
public:
    static constexpr int kBufferSize = 1024 * 1024;
    static constexpr std::chrono::milliseconds kFirstRetry{1000};
    static constexpr std::chrono::milliseconds kMaxRetry{30000};

    // The delay before the next connection after the last failure (0: none pending).
    std::chrono::milliseconds retryDelay() const { return std::chrono::milliseconds(m_retryDelayMs.load()); }
    // Connections begun since construction (retries and restarts included).
    int connections() const { return m_connections.load(); }
    // The receive buffer is held (between Start and Stop).
    bool holdsBuffer() const { return m_holdsBuffer.load(); }
    // The clock the retries are timed on (the default clock unless set; set it before Start).
    void set_clock(platform::IClock* clock) { m_clock = clock; }

protected:
    explicit CameraStreamCore(const char* className);
    virtual ~CameraStreamCore();
    CameraStreamCore(const CameraStreamCore&) = delete;
    CameraStreamCore& operator=(const CameraStreamCore&) = delete;

    // ---- the owner's side (any thread)
    // Parses `source`; returns the error text for the owner's callback ("" for none).
    std::string set_source_core(const std::string& source);
    const std::string& source_core() const { return m_strSource; }
    const CameraUrl& parsed() const { return m_url; }
    // Stops, then connects; returns the error text for the owner's callback.
    std::string start_core(kpl::Ruvo::AddressFamily family);
    void stop_core();
    // Stops for good (from the derived destructor, before its members go).
    void shutdown();
    std::optional<platform::Bytes> dequeue();
    std::optional<platform::Bytes> peek();
    void delete_all();
    std::string dump() const;

    // ---- the derived client's side (on the strand)
    // A connection was made and its request sent: begin reading the answer.
    virtual void begin_answer() = 0;
    // The state of the answer reader for a new connection.
    virtual void reset_answer() = 0;
    // Raise the derived client's error callback.
    virtual void raise_error(const std::string& info) = 0;

    // Receives into the buffer at [offset, offset + max) and calls `done(n)` on the strand
    // (n 0: the camera closed the connection); a socket error is a failure.
    void receive(int offset, int max, std::function<void(int n)> done);
    std::span<std::uint8_t> buffer() { return {m_buffer->data(), m_buffer->size()}; }
    void enqueue(std::span<const std::uint8_t> picture);
    // The connection brought what it should: the retry delay is reset.
    void picture_received() { m_retryDelay = std::chrono::milliseconds(0), m_retryDelayMs = 0; }
    // Closes the connection and connects again at once (the buffer and queue remain).
    void reconnect_now();
    // Restarts as Start does (the queue emptied, a new buffer), at once or after the
    // next retry delay.
    void restart(bool afterDelay);
    // Raises `info`, closes the connection and connects again after the next delay.
    void fail(const std::string& info);
    // Raises `info` and stops (no retry).
    void stop_with(const std::string& info);
    const std::string& className() const { return m_className; }
    std::string where() const;

private:
    using Strand = asio::strand<asio::io_context::executor_type>;
    // What the pending operations hold (every handler keeps a reference): the socket,
    // resolver and timer go with the last of them, never under one that is finishing.
    struct Life {
        explicit Life(const Strand& strand) : so(strand), resolver(strand), timer(strand) {}
        bool alive = true;
        asio::ip::tcp::socket so;
        asio::ip::tcp::resolver resolver;
        asio::steady_timer timer;
    };

    void run_on_strand(const std::function<void()>& work);
    void stop_on_strand();
    void close_socket();
    void connect();
    void schedule(std::chrono::milliseconds delay, bool restartFirst);
    void poll_retry(std::uint64_t run, bool restartFirst);
    void next_delay();
    bool current(std::uint64_t run) const { return m_life->alive && run == m_run; }

    std::string m_className;
    Strand m_strand;
    std::shared_ptr<Life> m_life;
    asio::ip::tcp::socket& m_so;
    asio::ip::tcp::resolver& m_resolver;
    asio::steady_timer& m_timer;
    std::uint64_t m_run = 0; // a new value for every Start, Stop and connection
    bool m_running = false;
    kpl::Ruvo::AddressFamily m_addressFamily = kpl::Ruvo::AddressFamily::InterNetwork;
    std::shared_ptr<std::vector<std::uint8_t>> m_buffer;
    std::string m_strSource;
    CameraUrl m_url;
    std::string m_http_request;
    platform::IClock* m_clock = nullptr;
    std::chrono::milliseconds m_retryDelay{0};
    std::chrono::steady_clock::time_point m_retryDue{};
    std::atomic<long long> m_retryDelayMs{0};
    std::atomic<int> m_connections{0};
    std::atomic<bool> m_holdsBuffer{false};

    mutable std::mutex m_safeAccess;
    std::deque<platform::Bytes> m_queueFrames;
};

} // namespace kpl::Video
