#pragma once
// A loopback address where every TCP connect is refused, for as long as the object lives:
// a socket bound to a free port without listening. Holding the port keeps parallel tests
// (and the kernel's choice of local ports) off it, which a port that was merely released
// does not.
#include <cstdint>
#include <string>

namespace tavtest {

class RefusedAddress {
public:
    // `host` is "127.0.0.1" (the default) or another loopback address; `port` 0 (the
    // default) takes a free one. ok() is false when it can not be bound.
    explicit RefusedAddress(const std::string& host = "127.0.0.1", std::uint16_t port = 0);
    ~RefusedAddress();
    RefusedAddress(RefusedAddress&& other) noexcept;
    RefusedAddress& operator=(RefusedAddress&&) = delete;
    RefusedAddress(const RefusedAddress&) = delete;
    RefusedAddress& operator=(const RefusedAddress&) = delete;

    bool ok() const { return m_port != 0; }
    std::uint16_t port() const { return m_port; }
    const std::string& host() const { return m_host; }
    // "127.0.0.1:port" or "[::1]:port".
    std::string text() const;

private:
    std::string m_host;
    int m_socket = -1;
    std::uint16_t m_port = 0;
};

} // namespace tavtest
