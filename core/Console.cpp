#include "core/Console.h"

#include "core/kplException.h"
#include "platform/EngineLog.h"
#include "platform/InvariantNumber.h"
#include "platform/LogText.h"
#include "platform/Utf8.h"

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>

#include <memory>
#include <mutex>
#include <optional>

namespace kpl {
namespace {

struct ForwardState {
    std::mutex mutex;
    std::string host = "127.0.0.1";
    std::uint16_t port = 10000;
    asio::io_context io;
    std::unique_ptr<asio::ip::udp::socket> socket;
    std::optional<asio::ip::udp::endpoint> endPoint;
};

ForwardState& State() {
    static ForwardState* s = new ForwardState; // lives to the end of the process
    return *s;
}

void Forward(std::string_view text) {
    auto& s = State();
    asio::error_code ec;
    {
        // The target is replaced only under this lock, so a send sees the old or the new one.
        std::lock_guard lock(s.mutex);
        if (!s.socket || !s.endPoint) return;
        if (platform::IsValidUtf8(text)) {
            s.socket->send_to(asio::buffer(text.data(), text.size()), *s.endPoint, 0, ec);
        } else {
            // bytes that are no UTF-8 go out as replacement characters
            std::string fixed = platform::RepairUtf8(text);
            s.socket->send_to(asio::buffer(fixed.data(), fixed.size()), *s.endPoint, 0, ec);
        }
    }
    // Logged once the lock is released: the log's hook may log through the console.
    if (ec) platform::EngineLog::Write("Console forward failed: " + ec.message());
}

} // namespace

void Console::WriteLine(std::string_view text) {
    try {
        platform::EngineLog::Write(text);
        Forward(text);
    } catch (const std::exception& e) {
        try {
            platform::EngineLog::Write(std::string("Console failure: ") + e.what());
        } catch (...) {}
    } catch (...) {}
}

void Console::WriteLine(const char* text) {
    if (!text) {
        platform::EngineLog::Write("Null");
        return;
    }
    WriteLine(std::string_view(text));
}

std::string Console::ExceptionText(const std::exception& e) {
    // Messages often quote what a server or a file sent: one log line, always.
    if (auto* k = dynamic_cast<const kplException*>(&e)) return platform::EscapeLogText(k->ToString());
    // The exception's own message: a compiler's name for its type tells the reader nothing.
    return platform::EscapeLogText(e.what());
}

std::string Console::RealText(double v) { return platform::FormatRoundTrip(v); }

void Console::WriteLine(const std::exception& e) { WriteLine(std::string_view(ExceptionText(e))); }

namespace {

std::string ForwardToLocked(ForwardState& s, std::string_view udpHost, std::uint16_t udpPort) {
    if (s.socket) {
        asio::error_code ignored;
        s.socket->close(ignored);
    }
    s.socket.reset();
    s.endPoint.reset();
    if (udpHost.empty()) return {};
    try {
        auto sock = std::make_unique<asio::ip::udp::socket>(s.io);
        sock->open(asio::ip::udp::v4());
        auto address = asio::ip::make_address_v4(std::string(udpHost));
        s.socket = std::move(sock);
        s.endPoint = asio::ip::udp::endpoint(address, udpPort);
        s.host = std::string(udpHost);
        s.port = udpPort;
    } catch (const std::exception& e) {
        s.socket.reset();
        s.endPoint.reset();
        return e.what();
    }
    return {};
}

} // namespace

void Console::ForwardTo(std::string_view udpHost, std::uint16_t udpPort) {
    auto& s = State();
    std::string failure;
    {
        std::lock_guard lock(s.mutex);
        failure = ForwardToLocked(s, udpHost, udpPort);
    }
    // Logged once the lock is released: the log's hook may log through the console.
    if (!failure.empty()) platform::EngineLog::Write("Console ForwardTo failed: " + failure);
}

std::string Console::udpHost() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.host;
}

std::uint16_t Console::udpPort() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.port;
}

bool Console::isForwarding() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.socket && s.endPoint;
}

} // namespace kpl
