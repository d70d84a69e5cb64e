/*
 * Binds a TCP socket to a numeric address and keeps it bound until the object is destroyed. The
 * constructor returns early when a step fails; the port is stored last, so it is still 0 then, and
 * ok() reports that. The descriptor has one owner: it moves along with the object, and the
 * destructor closes it.
 */
#include "tests/support/testing/RefusedAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace tavtest {

RefusedAddress::RefusedAddress(const std::string& host, std::uint16_t port) : m_host(host) {
    const bool v6 = host.find(':') != std::string::npos;
    m_socket = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0) return;
    // No SO_REUSEADDR: no other socket may bind the port while this one holds it.
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (v6) {
        auto* a = reinterpret_cast<sockaddr_in6*>(&storage);
        a->sin6_family = AF_INET6;
        a->sin6_port = htons(port);
        if (::inet_pton(AF_INET6, host.c_str(), &a->sin6_addr) != 1) return;
        length = sizeof *a;
    } else {
        auto* a = reinterpret_cast<sockaddr_in*>(&storage);
        a->sin_family = AF_INET;
        a->sin_port = htons(port);
        // Only a dotted numeric address parses here; a name such as "localhost" ends the
        // constructor with port 0.
        if (::inet_pton(AF_INET, host.c_str(), &a->sin_addr) != 1) return;
        length = sizeof *a;
    }
    if (::bind(m_socket, reinterpret_cast<sockaddr*>(&storage), length) != 0) return;
    // When port 0 was asked for, bind lets the kernel pick one, so the real number is read back.
    if (::getsockname(m_socket, reinterpret_cast<sockaddr*>(&storage), &length) != 0) return;
    m_port = ntohs(v6 ? reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port
                      : reinterpret_cast<sockaddr_in*>(&storage)->sin_port);
}

RefusedAddress::~RefusedAddress() {
    if (m_socket >= 0) ::close(m_socket);
}

RefusedAddress::RefusedAddress(RefusedAddress&& other) noexcept
    : m_host(std::move(other.m_host)), m_socket(other.m_socket), m_port(other.m_port) {
    // With -1 here the moved-from object's destructor does not close the socket its successor now
    // holds.
    other.m_socket = -1;
    other.m_port = 0;
}

std::string RefusedAddress::text() const {
    const std::string port = std::to_string(m_port);
    return m_host.find(':') != std::string::npos ? "[" + m_host + "]:" + port : m_host + ":" + port;
}

} // namespace tavtest
