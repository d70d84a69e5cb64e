#pragma once
#include <cstdint>
#include <string>

namespace kpl::Ruvo {

// The address family of a socket: a server connection's, a camera client's.
enum class AddressFamily : std::int32_t {
    InterNetwork = 2,    // IPv4
    InterNetworkV6 = 23, // IPv6
};

inline std::string ToString(AddressFamily f) {
    switch (f) {
    case AddressFamily::InterNetwork: return "InterNetwork";
    case AddressFamily::InterNetworkV6: return "InterNetworkV6";
    }
    return std::to_string(static_cast<std::int32_t>(f));
}

} // namespace kpl::Ruvo
