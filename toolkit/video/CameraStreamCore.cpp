/*
 * Keeps one camera connection going: resolve, connect, send the request, then hand over to
 * begin_answer, which gets its bytes through receive. Connection state is changed on one strand,
 * which public calls enter through run_on_strand. Each connection, stop or retry raises m_run, and
 * a handler that finds another number than the one it captured does nothing. A failure is reported
 * and then retried after a growing delay. Received pictures wait in a queue under its own lock, so
 * other threads can take them.
 */
#include "toolkit/video/CameraStreamCore.h"

#include "core/Console.h"
#include "toolkit/video/CameraIo.h"

#include <asio/bind_executor.hpp>
#include <asio/connect.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>

#include <algorithm>
#include <exception>
#include <future>

namespace kpl::Video {

namespace {
// How often a client waiting for a retry looks at its clock (which a test may move).
constexpr std::chrono::milliseconds kRetryPoll{20};
} // namespace

// Life is shared with every pending handler, so its `alive` flag can still be read after this
// object is gone. It is built from m_strand, which must therefore be initialised first.
CameraStreamCore::CameraStreamCore(const char* className)
    : m_className(className), m_strand(asio::make_strand(CameraIo::context())),
      m_life(std::make_shared<Life>(m_strand)), m_so(m_life->so), m_resolver(m_life->resolver), m_timer(m_life->timer) {
}

CameraStreamCore::~CameraStreamCore() { shutdown(); }

// Ends the client for good. When it returns, handlers still pending find `alive` false and leave
// before they touch this object. A second call, such as the destructor's after an earlier
// shutdown, does nothing.
void CameraStreamCore::shutdown() {
    if (!m_life->alive) return;
    run_on_strand([this] {
        stop_on_strand();
        m_life->alive = false;
    });
}

// Runs `work` and returns when it is done, so the work may refer to the caller's locals. The
// caller must not hold m_safeAccess, which stopping takes as well.
void CameraStreamCore::run_on_strand(const std::function<void()>& work) {
    auto guarded = [this, &work] {
        try {
            // A std::exception is logged here so that the promise below is still fulfilled and the
            // waiting caller released.
            work();
        } catch (const std::exception& e) {
            kpl::Console::WriteLine(m_className + ": " + e.what());
        }
    };
    // Waiting would never end on the worker thread, the only one that could run the posted work,
    // nor after the loop has stopped. In these cases the work runs directly.
    if (m_strand.running_in_this_thread() || CameraIo::onWorkerThread() || !CameraIo::running()) {
        guarded();
        return;
    }
    std::promise<void> done;
    auto future = done.get_future();
    asio::post(m_strand, [&] {
        guarded();
        done.set_value();
    });
    future.wait();
}

// The camera as error texts name it: its URL without user information.
std::string CameraStreamCore::where() const { return CameraUrl::Redacted(m_strSource); }

// Replaces the URL and its prepared request but leaves a connection already made alone; the next
// connect uses them. The result is an error text, empty also for a malformed URL, which is only
// logged here and turned away by start_core.
std::string CameraStreamCore::set_source_core(const std::string& source) {
    std::string error;
    run_on_strand([&] {
        m_strSource = source;
        m_url = CameraUrl::Parse(source);
        m_http_request = m_url.Request();
        switch (m_url.result) {
        case CameraUrl::EResult::Ok: break;
        case CameraUrl::EResult::NoScheme:
            error = "http:// not found in source string " + CameraUrl::Redacted(source);
            break;
        case CameraUrl::EResult::Malformed:
            kpl::Console::WriteLine(m_className + ": cannot read the camera URL " + CameraUrl::Redacted(source));
            break;
        case CameraUrl::EResult::Unsafe:
            error =
                m_className + ": the camera URL holds a control character or a space: " + CameraUrl::Redacted(source);
            break;
        }
    });
    return error;
}

// Stops whatever runs first, so a refused URL leaves the client stopped. An empty result means
// only that connecting has begun; later failures go through fail.
std::string CameraStreamCore::start_core(kpl::Ruvo::AddressFamily family) {
    std::string error;
    run_on_strand([&] {
        stop_on_strand();
        m_retryDelay = std::chrono::milliseconds(0);
        m_retryDelayMs = 0;
        m_addressFamily = family;
        if (!m_url.ok()) {
            error = m_className + ": no camera URL to connect to (" + CameraUrl::Redacted(m_strSource) + ")";
            return;
        }
        // A fresh buffer, because a read of the previous connection may still hold the old one.
        m_buffer = std::make_shared<std::vector<std::uint8_t>>(kBufferSize);
        m_holdsBuffer = true;
        m_running = true;
        connect();
    });
    return error;
}

void CameraStreamCore::stop_core() {
    run_on_strand([this] { stop_on_strand(); });
}

void CameraStreamCore::stop_on_strand() {
    // Raised before the cancels: the cancelled handlers still run later, with an error, and the
    // changed number keeps them from reporting it as a failure.
    ++m_run;
    m_running = false;
    m_timer.cancel();
    m_resolver.cancel();
    close_socket();
    reset_answer();
    delete_all();
    m_buffer.reset();
    m_holdsBuffer = false;
}

void CameraStreamCore::close_socket() {
    if (!m_so.is_open()) return;
    asio::error_code ignored;
    m_so.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    m_so.close(ignored);
}

// Starts a new attempt with the buffer and the queued pictures kept. Every step checks `alive`
// before m_run, since m_run may only be read while this object exists.
void CameraStreamCore::connect() {
    close_socket();
    reset_answer();
    const std::uint64_t run = ++m_run;
    ++m_connections;
    const auto protocol =
        m_addressFamily == kpl::Ruvo::AddressFamily::InterNetworkV6 ? asio::ip::tcp::v6() : asio::ip::tcp::v4();
    auto life = m_life;
    m_resolver.async_resolve(
        protocol, m_url.host, std::to_string(m_url.port),
        asio::bind_executor(m_strand, [this, life, run](const asio::error_code& ec,
                                                        asio::ip::tcp::resolver::results_type results) {
            if (!life->alive || run != m_run) return;
            if (ec) {
                fail(m_className + ": cannot find " + where() + ": " + ec.message());
                return;
            }
            asio::async_connect(
                m_so, results,
                asio::bind_executor(m_strand, [this, life, run](const asio::error_code& cec,
                                                                const asio::ip::tcp::endpoint&) {
                    if (!life->alive || run != m_run) return;
                    if (cec) {
                        fail(m_className + ": cannot connect to " + where() + ": " + cec.message());
                        return;
                    }
                    asio::error_code ignored;
                    // A linger time of zero makes close drop the connection at once, without
                    // leaving it in TIME_WAIT.
                    m_so.set_option(asio::socket_base::linger(true, 0), ignored);
                    // The handler holds this copy, so the bytes outlive the write even if
                    // set_source_core changes m_http_request meanwhile.
                    auto request = std::make_shared<std::string>(m_http_request);
                    asio::async_write(m_so, asio::buffer(*request),
                                      asio::bind_executor(m_strand, [this, life, run, request](
                                                                        const asio::error_code& wec, std::size_t sent) {
                                          if (!life->alive || run != m_run) return;
                                          if (wec || sent == 0) {
                                              fail(m_className + ": " +
                                                   (wec ? "cannot send the request to " + where() + ": " + wec.message()
                                                        : std::string("Socket was closed")));
                                              return;
                                          }
                                          begin_answer();
                                      }));
                }));
        }));
}

// Reads once into the buffer and passes the count to `done`, which may be less than `max`; callers
// ask again for the rest. `done` is not called when the run has changed or the read failed.
void CameraStreamCore::receive(int offset, int max, std::function<void(int n)> done) {
    // Written as a subtraction so that offset + max cannot overflow. The buffer is null after a
    // stop.
    if (!m_buffer || offset < 0 || max <= 0 || offset > kBufferSize - max) {
        fail(m_className + ": a receive would write past the end of the buffer");
        return;
    }
    const std::uint64_t run = m_run;
    auto life = m_life;
    // Keeps the memory alive until the read's handler has run, even if a stop releases m_buffer
    // first.
    auto held = m_buffer;
    m_so.async_read_some(asio::buffer(held->data() + offset, static_cast<std::size_t>(max)),
                         asio::bind_executor(m_strand, [this, life, run, held, done = std::move(done)](
                                                           const asio::error_code& ec, std::size_t n) {
                             if (!life->alive || run != m_run) return;
                             // The camera's orderly close is no failure here: it becomes a count
                             // of 0, which the answer parsers take as the end.
                             if (ec == asio::error::eof) {
                                 done(0);
                                 return;
                             }
                             if (ec) {
                                 fail(m_className + ": the connection to " + where() + " failed: " + ec.message());
                                 return;
                             }
                             done(static_cast<int>(n));
                         }));
}

void CameraStreamCore::enqueue(std::span<const std::uint8_t> picture) {
    // Copied before the lock is taken, so readers of the queue do not wait for the copy.
    platform::Bytes copy(picture.begin(), picture.end());
    std::lock_guard lock(m_safeAccess);
    m_queueFrames.push_back(std::move(copy));
}

std::optional<platform::Bytes> CameraStreamCore::dequeue() {
    std::lock_guard lock(m_safeAccess);
    if (m_queueFrames.empty()) return std::nullopt;
    platform::Bytes front = std::move(m_queueFrames.front());
    m_queueFrames.pop_front();
    return front;
}

// Gives a copy, because the picture stays at the front for the next peek or dequeue.
std::optional<platform::Bytes> CameraStreamCore::peek() {
    std::lock_guard lock(m_safeAccess);
    if (m_queueFrames.empty()) return std::nullopt;
    return m_queueFrames.front();
}

void CameraStreamCore::delete_all() {
    // Declared before the lock, so it is destroyed after it: the pictures' memory is freed with
    // the queue already unlocked.
    std::deque<platform::Bytes> dropped;
    std::lock_guard lock(m_safeAccess);
    dropped.swap(m_queueFrames);
}

std::string CameraStreamCore::dump() const {
    return "[" + m_className + "][" + m_url.host + ":" + std::to_string(m_url.port) + "][" + m_url.user + "][" +
           m_url.path + "]";
}

// The first wait is kFirstRetry, then 2, 4 and 8 times that, up to kMaxRetry. start_core sets the
// delay back to zero.
void CameraStreamCore::next_delay() {
    m_retryDelay = m_retryDelay.count() == 0 ? kFirstRetry : std::min(m_retryDelay * 2, kMaxRetry);
    m_retryDelayMs = m_retryDelay.count();
}

void CameraStreamCore::reconnect_now() {
    if (!m_running) return;
    connect();
}

// Unlike reconnect_now, goes through a full stop, so the queued pictures are dropped and the
// buffer is new. The retry delay is not reset and keeps growing from one delayed restart to the
// next.
void CameraStreamCore::restart(bool afterDelay) {
    const kpl::Ruvo::AddressFamily family = m_addressFamily;
    stop_on_strand();
    m_addressFamily = family;
    m_buffer = std::make_shared<std::vector<std::uint8_t>>(kBufferSize);
    m_holdsBuffer = true;
    // Set before connecting or waiting, since fail ignores everything while the client is not
    // running.
    m_running = true;
    if (!afterDelay) {
        connect();
        return;
    }
    next_delay();
    schedule(m_retryDelay, false);
}

// Reports the failure while m_running is still true, then plans the next attempt. Queue and buffer
// stay as they are.
void CameraStreamCore::fail(const std::string& info) {
    if (!m_running) return;
    const std::uint64_t run = ++m_run; // what is still pending of this connection is over
    close_socket();
    raise_error(info);
    if (!m_life->alive || run != m_run || !m_running) return; // the handler stopped or restarted the client
    next_delay();
    schedule(m_retryDelay, false);
}

// Ends without a retry. The stop comes before the report, so a start made by the error handler is
// not undone.
void CameraStreamCore::stop_with(const std::string& info) {
    stop_on_strand();
    raise_error(info);
}

// The new run number puts an earlier wait out of action, so only one retry is pending at a time.
void CameraStreamCore::schedule(std::chrono::milliseconds delay, bool restartFirst) {
    const std::uint64_t run = ++m_run;
    platform::IClock& clock = m_clock ? *m_clock : platform::DefaultClock();
    m_retryDue = clock.Now() + delay;
    poll_retry(run, restartFirst);
}

void CameraStreamCore::poll_retry(std::uint64_t run, bool restartFirst) {
    platform::IClock& clock = m_clock ? *m_clock : platform::DefaultClock();
    // The due time is tested before any wait, so a zero delay connects at once. A delay of 100 ms
    // takes about five waits of 20 ms.
    if (clock.Now() >= m_retryDue) {
        if (restartFirst)
            restart(false);
        else
            connect();
        return;
    }
    auto life = m_life;
    m_timer.expires_after(kRetryPoll);
    // The error code is not needed: a stop or a new schedule cancels the wait but also changes
    // m_run, which the check below notices.
    m_timer.async_wait(asio::bind_executor(m_strand, [this, life, run, restartFirst](const asio::error_code&) {
        if (!life->alive || run != m_run) return;
        poll_retry(run, restartFirst);
    }));
}

} // namespace kpl::Video
