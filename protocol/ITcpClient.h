#pragma once
// kpl::Ruvo::ITcpClient: the read-only view of one server connection.
#include "core/AddressFamily.h"

#include <cstdint>
#include <string>
#include <system_error>
#include <variant>

namespace kpl::Ruvo {

namespace tcp_client {
// The role of a connection: a monitor connection only receives, a command
// connection only sends.
enum class EType : std::int32_t { Monitor = 0, Command = 1 };

// The state of a connection and, through the callbacks, the kind of a failure.
enum class EState : std::int32_t {
    Closed = 0,
    Opened = 1,
    CanNotReachTheHost = 2,
    MaxClientsReached = 3,
    AuthenticationFailed = 4,
    ConnectionError = 5,
    StreamError = 6,
    ConnectionStartError = 7,
};

std::string ToString(EType e);
std::string ToString(EState e);

// What a completed or error report carries: the state of a read login answer, the
// platform's error of a failed connect, or an error's message text.
using Info = std::variant<std::monostate, EState, std::error_code, std::string>;
std::string InfoText(const Info& info);
} // namespace tcp_client

class ITcpClient {
public:
    virtual ~ITcpClient() = default;
    virtual tcp_client::EType type() const = 0;
    virtual std::string user() const = 0;
    // Kept for reconnection; never logged.
    virtual std::string password() const = 0;
    virtual std::string host() const = 0;
    virtual std::uint16_t port() const = 0;
    virtual tcp_client::EState state() const = 0;
    virtual std::uint32_t uid() const = 0;
    virtual std::string localAddress() const = 0;
    virtual std::uint16_t localPort() const = 0;
    virtual std::string remoteAddress() const = 0;
    virtual std::uint16_t remotePort() const = 0;
    virtual AddressFamily addressFamily() const = 0;
};

} // namespace kpl::Ruvo
