/*
 * Plays scripted byte sequences to HTTP clients over loopback sockets, with the network work on
 * one io_context thread. The accept chain makes a Session for a connection; it reads the request
 * head, asks the script for an Answer, then alternates between picking a step and writing it, and
 * at the end closes or parks itself in the held list. Pending handlers own the Session through
 * shared_ptr, so it lives while an operation is outstanding or the list holds it. Script, recorded
 * requests and held list are shared with the callers' threads under m_mutex.
 */
#include "tests/support/FakeCamera.h"

#include <asio/post.hpp>
#include <asio/read_until.hpp>
#include <asio/steady_timer.hpp>
#include <asio/streambuf.hpp>
#include <asio/write.hpp>

namespace tavtest {

// Has to be owned by a shared_ptr before Start is called, because Start and the later steps use
// shared_from_this.
class FakeCamera::Session : public std::enable_shared_from_this<Session> {
public:
    Session(FakeCamera& owner, asio::ip::tcp::socket socket, int index)
        : m_owner(owner), m_socket(std::move(socket)), m_timer(m_socket.get_executor()), m_index(index) {
        // The open count covers the object's lifetime, so it falls when the last shared_ptr goes
        // and not at Close.
        ++m_owner.m_open;
    }
    ~Session() { --m_owner.m_open; }

    void Start() {
        auto self = shared_from_this();
        // The read may take in more than the head; n counts up to and including the empty line,
        // and only that much is recorded. If the client goes before the empty line, nothing is
        // recorded and the session ends with its last reference.
        asio::async_read_until(m_socket, m_request, "\r\n\r\n", [self](const asio::error_code& ec, std::size_t n) {
            if (ec) return;
            const std::string request(asio::buffers_begin(self->m_request.data()),
                                      asio::buffers_begin(self->m_request.data()) + static_cast<std::ptrdiff_t>(n));
            {
                // The lock ends before script() is called, which takes the same non-recursive
                // mutex. The script itself also runs unlocked, so it may call requests() or
                // set_script().
                std::lock_guard lock(self->m_owner.m_mutex);
                self->m_owner.m_requests.push_back(request);
            }
            const Script script = self->m_owner.script();
            self->m_answer = script ? script(self->m_index, request) : FakeCamera::ErrorPage(404);
            self->Next();
        });
    }

    void Close() {
        // Errors are ignored because the client may already have closed its side. Cancelling the
        // timer makes a pending pause finish with an error, so its bytes are not sent.
        asio::error_code ignored;
        m_socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        m_socket.close(ignored);
        m_timer.cancel();
    }

private:
    // Gives the next step, or null at the end. With steps A, loop B C and loopTimes 2 the order is
    // A B C B C. A negative loopTimes repeats until a write fails, while an empty loop ends at
    // once whatever the count. The pointers go into m_answer, which stays unchanged once playing
    // begins.
    const Step* step() {
        if (m_step < m_answer.steps.size()) return &m_answer.steps[m_step++];
        if (m_answer.loop.empty()) return nullptr;
        if (m_loopStep == m_answer.loop.size()) {
            m_loopStep = 0;
            ++m_loops;
        }
        if (m_answer.loopTimes >= 0 && m_loops >= m_answer.loopTimes) return nullptr;
        return &m_answer.loop[m_loopStep++];
    }

    void Next() {
        const Step* s = step();
        if (!s) {
            if (m_answer.hold) {
                // No operation is pending at this point, so the list's reference is what keeps the
                // session, and with it the socket, alive.
                std::lock_guard lock(m_owner.m_mutex);
                m_owner.m_held.push_back(shared_from_this());
            } else {
                Close();
            }
            return;
        }
        if (s->pauseMs > 0) {
            auto self = shared_from_this();
            const Step copy = *s;
            m_timer.expires_after(std::chrono::milliseconds(s->pauseMs));
            m_timer.async_wait([self, copy](const asio::error_code& ec) {
                if (!ec) self->Send(copy);
            });
            return;
        }
        Send(*s);
    }

    void Send(const Step& s) {
        auto self = shared_from_this();
        // async_write does not copy its buffer, so the string is shared with the completion
        // handler to outlive the write.
        auto bytes = std::make_shared<std::string>(s.bytes);
        const bool close = s.close;
        asio::async_write(m_socket, asio::buffer(*bytes),
                          [self, bytes, close](const asio::error_code& ec, std::size_t) {
                              // A failed write ends the chain here, which is also how an endless
                              // loop stops once the client has gone. A step with close set ends
                              // the answer without regard to the loop or hold.
                              if (ec) return;
                              if (close)
                                  self->Close();
                              else
                                  self->Next();
                          });
    }

    FakeCamera& m_owner;
    asio::ip::tcp::socket m_socket;
    asio::steady_timer m_timer;
    int m_index;
    asio::streambuf m_request;
    Answer m_answer;
    std::size_t m_step = 0;
    std::size_t m_loopStep = 0;
    int m_loops = 0;
};

FakeCamera::FakeCamera(Script script, bool ipv6, std::uint16_t port)
    : m_acceptor(m_io), m_ipv6(ipv6), m_script(std::move(script)) {
    const asio::ip::tcp::endpoint endpoint(ipv6 ? asio::ip::address(asio::ip::address_v6::loopback())
                                                : asio::ip::address(asio::ip::address_v4::loopback()),
                                           port);
    m_acceptor.open(endpoint.protocol());
    m_acceptor.set_option(asio::socket_base::reuse_address(true));
    m_acceptor.bind(endpoint);
    m_acceptor.listen();
    // With port 0 the system picks the port at bind, so the real number is read back for Url.
    m_port = m_acceptor.local_endpoint().port();
    // The first accept is queued before the thread starts, since run() returns at once when the
    // io_context has no work.
    accept();
    m_thread = std::thread([this] { m_io.run(); });
}

FakeCamera::~FakeCamera() {
    asio::post(m_io, [this] {
        asio::error_code ignored;
        m_acceptor.close(ignored);
    });
    m_io.stop();
    // After the join the io thread runs nothing more, so the held sockets can be closed directly
    // from this thread.
    if (m_thread.joinable()) m_thread.join();
    std::lock_guard lock(m_mutex);
    for (const auto& s : m_held) s->Close();
    m_held.clear();
}

void FakeCamera::accept() {
    m_acceptor.async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket socket) {
        // An accept error, such as the closed acceptor, ends the chain. Otherwise the next accept
        // is queued while this session is still playing, so connections overlap.
        if (ec) return;
        const int index = m_connections.fetch_add(1);
        std::make_shared<Session>(*this, std::move(socket), index)->Start();
        accept();
    });
}

// Returns a copy, so set_script can replace the script while an earlier one is running.
FakeCamera::Script FakeCamera::script() const {
    std::lock_guard lock(m_mutex);
    return m_script;
}

void FakeCamera::set_script(Script script) {
    std::lock_guard lock(m_mutex);
    m_script = std::move(script);
}

std::string FakeCamera::Url(const std::string& path, const std::string& userInfo) const {
    return "http://" + (userInfo.empty() ? std::string() : userInfo + "@") + (m_ipv6 ? "[::1]:" : "127.0.0.1:") +
           std::to_string(m_port) + path;
}

std::vector<std::string> FakeCamera::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void FakeCamera::ReleaseHeld() {
    std::vector<std::shared_ptr<Session>> held;
    {
        std::lock_guard lock(m_mutex);
        // The swap keeps the lock short. The sockets are closed on the io thread that uses them,
        // and the captured copy keeps the sessions alive until then. A session that reaches its
        // hold after the swap waits for another call.
        held.swap(m_held);
    }
    asio::post(m_io, [held] {
        for (const auto& s : held) s->Close();
    });
}

namespace {
std::string Text(const platform::Bytes& b) { return std::string(b.begin(), b.end()); }
} // namespace

// Without a length the client can find the end of the picture only by the close that follows the
// single step.
FakeCamera::Answer FakeCamera::Snapshot(const platform::Bytes& jpeg, bool withLength, const std::string& lengthName) {
    std::string header = "HTTP/1.0 200 OK\r\nContent-Type: image/jpeg\r\n";
    if (withLength) header += lengthName + ": " + std::to_string(jpeg.size()) + "\r\n";
    header += "\r\n";
    return {{{header + Text(jpeg), 0, true}}, {}, 0, false};
}

FakeCamera::Answer FakeCamera::ErrorPage(int status) {
    const std::string body = "<html><body>error " + std::to_string(status) + "</body></html>";
    return {{{"HTTP/1.0 " + std::to_string(status) + " Error\r\nContent-Type: text/html\r\nContent-Length: " +
                  std::to_string(body.size()) + "\r\n\r\n" + body,
              0, true}},
            {},
            0,
            false};
}

FakeCamera::Answer FakeCamera::EarlyClose() { return {{{"HTTP/1.0 200 OK\r\nContent-Ty", 0, true}}, {}, 0, false}; }

FakeCamera::Answer FakeCamera::SlowBody(const platform::Bytes& jpeg) {
    const std::string header =
        "HTTP/1.0 200 OK\r\nContent-Type: image/jpeg\r\nContent-Length: " + std::to_string(jpeg.size()) + "\r\n\r\n";
    // The full size is announced but half is sent, rounded down: of 5 bytes 2 go out, and the
    // client waits for the other 3 until the connection is released.
    return {{{header + Text(jpeg).substr(0, jpeg.size() / 2), 0, false}}, {}, 0, true};
}

std::string FakeCamera::MjpegPart(const platform::Bytes& picture, const MjpegOptions& o) {
    std::string part = "--" + o.boundary + "\r\nContent-Type: image/jpeg\r\n";
    // The size is widened to a signed type so that a negative delta works: 1000 bytes with a delta
    // of -10 are announced as 990. The CR LF after the picture is not counted.
    if (o.withLength)
        part += "Content-Length: " + std::to_string(static_cast<long long>(picture.size()) + o.lengthDelta) + "\r\n";
    return part + "\r\n" + Text(picture) + "\r\n";
}

FakeCamera::Answer FakeCamera::Mjpeg(const std::vector<platform::Bytes>& pictures, const MjpegOptions& o) {
    Answer a;
    // The response header is a plain step and goes out once; the parts are loop steps, so `repeat`
    // sends the pictures again without it.
    a.steps.push_back(
        {"HTTP/1.0 200 OK\r\nContent-Type: " + o.contentType + "\r\n" + o.extraHeaderLines + "\r\n", 0, false});
    for (const auto& picture : pictures) {
        const std::string part = MjpegPart(picture, o);
        if (o.partWithHeader) {
            a.loop.push_back({part, o.pauseMs, false});
        } else {
            // the part header alone, then the picture
            const std::size_t cut = part.find("\r\n\r\n") + 4;
            // The cut falls just behind the part header's empty line. The pause stands before the
            // header only, so a picture follows its header directly, and the first part is delayed
            // too.
            a.loop.push_back({part.substr(0, cut), o.pauseMs, false});
            a.loop.push_back({part.substr(cut), 0, false});
        }
    }
    a.loopTimes = o.repeat;
    a.hold = o.holdAfter;
    return a;
}

} // namespace tavtest
