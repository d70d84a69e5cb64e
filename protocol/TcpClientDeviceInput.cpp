#include "protocol/TcpClientDeviceInput.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "platform/Utf8.h"

#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/address_v4.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>

#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

namespace kpl::Ruvo {

namespace {

using asio::ip::tcp;
using asio::ip::udp;
using Bytes = std::vector<std::uint8_t>;

void LogError(const char* heading, const std::string& message) {
    kpl::Console::WriteLine(heading);
    kpl::Console::WriteLine(message);
}

void PutU16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutFloat(Bytes& b, float f) {
    std::uint32_t bits;
    static_assert(sizeof bits == sizeof f);
    std::memcpy(&bits, &f, sizeof bits);
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

// A frame whose payload is `payloadBytes` long, its header written.
Bytes FrameHeader(EDeviceInputAction action, std::size_t payloadBytes) {
    Bytes b;
    b.reserve(3 + payloadBytes);
    PutU16(b, static_cast<std::uint16_t>(payloadBytes + 1));
    b.push_back(static_cast<std::uint8_t>(action));
    return b;
}

Bytes TwoFloatsFrame(EDeviceInputAction action, float x, float y) {
    Bytes b = FrameHeader(action, 8);
    PutFloat(b, x);
    PutFloat(b, y);
    return b;
}

} // namespace

// The open socket of one Start, with what it was started for.
struct TcpClientDeviceInput::Socket {
    explicit Socket(bool isTcp) : tcp(isTcp) {}
    const bool tcp;
    asio::io_context context; // declared first: the sockets go before it
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work; // keeps the worker for writes
    std::optional<tcp::socket> stream;
    std::optional<tcp::resolver> resolver;
    std::optional<udp::socket> datagram;
    std::optional<udp::endpoint> m_endPoint;
    std::thread m_connectAsyncResult; // the worker: completes the TCP connect, then writes
    std::atomic<bool> connected{false};

    // TCP frames waiting for the gateway, shared by the sender and the worker.
    struct Pending {
        const char* operation;
        Bytes bytes;
        bool droppable;
    };
    mutable std::mutex queueAccess;
    std::deque<Pending> queue;
    std::size_t queuedBytes = 0;
    bool writing = false; // the worker has a write under way or posted
    Bytes inFlight;       // worker only: the frame being written

    // Worker: writes the oldest waiting frame, then the next, until none is left.
    void WriteNext() {
        const char* operation = nullptr;
        {
            std::lock_guard l(queueAccess);
            if (queue.empty()) {
                writing = false;
                return;
            }
            Pending next = std::move(queue.front());
            queue.pop_front();
            queuedBytes -= next.bytes.size();
            inFlight = std::move(next.bytes);
            operation = next.operation;
        }
        asio::async_write(*stream, asio::buffer(inFlight), [this, operation](const std::error_code& ec, std::size_t) {
            if (ec == asio::error::operation_aborted) return; // stopped
            if (ec) LogError(operation, ec.message());        // the frame is lost
            WriteNext();
        });
    }
};

TcpClientDeviceInput::TcpClientDeviceInput() = default;

TcpClientDeviceInput::~TcpClientDeviceInput() { Stop(); }

bool TcpClientDeviceInput::isConnected() const { return m_so && m_so->connected.load(std::memory_order_acquire); }

std::size_t TcpClientDeviceInput::queuedBytes() const {
    if (!m_so) return 0;
    std::lock_guard l(m_so->queueAccess);
    return m_so->queuedBytes;
}

void TcpClientDeviceInput::SetGateway(const std::string& strHost, std::uint32_t port, const std::string& strType) {
    m_host = strHost;
    m_port = static_cast<std::uint16_t>(port & 0xFFFF);
    m_type = strType;
}

void TcpClientDeviceInput::Start() {
    Stop();
    try {
        if (m_type == "tcp") {
            m_so = std::make_unique<Socket>(true);
            Socket& so = *m_so;
            so.stream.emplace(so.context);
            so.stream->open(tcp::v4());
            so.resolver.emplace(so.context);
            so.resolver->async_resolve(
                tcp::v4(), m_host, std::to_string(m_port), tcp::resolver::numeric_service,
                [&so](const std::error_code& ec, tcp::resolver::results_type results) {
                    if (ec) return; // a failed connect is dropped
                    asio::async_connect(*so.stream, results, [&so](const std::error_code& ec2, const tcp::endpoint&) {
                        if (ec2) return;
                        std::error_code ignored;
                        // Closing resets the connection at once.
                        so.stream->set_option(asio::socket_base::linger(true, 0), ignored);
                        so.connected.store(true, std::memory_order_release);
                    });
                });
            so.work.emplace(so.context.get_executor());
            so.m_connectAsyncResult = std::thread([&so] {
                try {
                    so.context.run();
                } catch (const std::exception& e) {
                    LogError("TcpClientDeviceInput connect", kpl::Console::ExceptionText(e));
                }
            });
        } else {
            m_so = std::make_unique<Socket>(false);
            Socket& so = *m_so;
            so.datagram.emplace(so.context);
            so.datagram->open(udp::v4());
            so.m_endPoint = udp::endpoint(asio::ip::make_address_v4(m_host), m_port);
        }
    } catch (const std::exception& e) {
        // A UDP host that is no address leaves the socket without a target: later
        // sends fail and are logged.
        LogError("TcpClientDeviceInput Start", kpl::Console::ExceptionText(e));
    }
}

void TcpClientDeviceInput::Stop() {
    if (!m_so) return;
    try {
        Socket& so = *m_so;
        // End a pending connect first, so that nothing else uses the socket.
        so.context.stop();
        if (so.m_connectAsyncResult.joinable()) so.m_connectAsyncResult.join();
        std::error_code ignored;
        if (so.stream && so.stream->is_open()) {
            so.stream->shutdown(tcp::socket::shutdown_both, ignored);
            so.stream->close(ignored);
        }
        if (so.datagram && so.datagram->is_open()) {
            so.datagram->shutdown(udp::socket::shutdown_both, ignored);
            so.datagram->close(ignored);
        }
    } catch (const std::exception& e) {
        LogError("TcpClientDeviceInput Stop", kpl::Console::ExceptionText(e));
    }
    m_so.reset();
}

void TcpClientDeviceInput::send(const char* operation, Bytes frame, bool droppable) {
    try {
        if (!m_so) return;
        Socket& so = *m_so;
        if (so.tcp) {
            if (!so.connected.load(std::memory_order_acquire)) return; // not connected yet: dropped
            bool post = false;
            {
                std::lock_guard l(so.queueAccess);
                so.queuedBytes += frame.size();
                so.queue.push_back({operation, std::move(frame), droppable});
                // Over the bound the oldest pointer moves go first; key and button
                // frames are never dropped.
                for (auto it = so.queue.begin(); so.queuedBytes > kMaxQueuedBytes && it != so.queue.end();) {
                    if (it->droppable) {
                        so.queuedBytes -= it->bytes.size();
                        it = so.queue.erase(it);
                    } else {
                        ++it;
                    }
                }
                if (!so.writing && !so.queue.empty()) {
                    so.writing = true;
                    post = true;
                }
            }
            if (post) asio::post(so.context, [&so] { so.WriteNext(); });
        } else {
            if (!so.datagram || !so.m_endPoint)
                throw kpl::kplException(kpl::EError::SocketError, "The gateway has no valid IPv4 address");
            so.datagram->send_to(asio::buffer(frame), *so.m_endPoint);
        }
    } catch (const std::exception& e) {
        LogError(operation, kpl::Console::ExceptionText(e));
    }
}

void TcpClientDeviceInput::SendMouseAction(EDeviceInputAction eAction) {
    send("SendMouseAction", FrameHeader(eAction, 0));
}

void TcpClientDeviceInput::SendMouseMove(float delta_x, float delta_y) {
    send("SendMouseMove",
         TwoFloatsFrame(EDeviceInputAction::MouseMove, delta_x * m_sensitivity, delta_y * m_sensitivity), true);
}

void TcpClientDeviceInput::SendMouseScroll(float delta_x, float delta_y) {
    send("SendMouseScroll", TwoFloatsFrame(EDeviceInputAction::MouseScroll, delta_x, delta_y), true);
}

void TcpClientDeviceInput::SendKeyboardText(const std::string& text) {
    const std::string utf8 = platform::RepairUtf8(text);
    std::string_view rest(utf8);
    do {
        std::size_t n = platform::CutBytesAtBoundary(rest, kMaxTextFrameBytes);
        if (n == 0) n = std::min(rest.size(), kMaxTextFrameBytes); // never stalls on odd bytes
        Bytes b = FrameHeader(EDeviceInputAction::KeyboardString, 2 + n);
        PutU16(b, static_cast<std::uint16_t>(n));
        b.insert(b.end(), rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(n));
        rest.remove_prefix(n);
        send("SendKeyboardText", std::move(b));
    } while (!rest.empty());
}

void TcpClientDeviceInput::SendKeyboardVirtualKey(std::uint32_t vk) {
    Bytes b = FrameHeader(EDeviceInputAction::KeyboardVirtualKey, 2);
    PutU16(b, static_cast<std::uint16_t>(vk & 0xFFFF));
    send("SendKeyboardVirtualKey", std::move(b));
}

} // namespace kpl::Ruvo
