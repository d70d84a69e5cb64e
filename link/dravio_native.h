#pragma once
// dravio_native: what the device's network set-up says about the address family to use.
// IsIPv6 looks at the interfaces in the system's order; the first Ethernet or wireless
// interface that is up and has name servers decides: IPv6 when its first name server is
// an IPv6 address. Interfaces without name servers are passed over; none left: IPv4.
//
// On Linux an interface's kind and state come from /sys/class/net/<name> ("type" 1 is
// Ethernet, wireless interfaces have a "wireless" or "phy80211" entry; "operstate" up)
// and the name servers are the resolver's ("nameserver" lines of /etc/resolv.conf),
// which the system uses for every interface.
#include <string>
#include <vector>

class dravio_native {
public:
    struct NetworkInterface {
        std::string name;
        int index = 0;
        bool ethernetOrWireless = false;
        bool up = false;
        std::vector<std::string> dnsServers;
    };

    // The probe of the running system; a failure is logged and gives false.
    static bool IsIPv6();
    // The decision over a list of interfaces in the system's order.
    static bool IsIPv6(const std::vector<NetworkInterface>& interfaces);

    // The interfaces below `sysClassNet`, ordered by their index, each with the name
    // servers of the resolver file `resolvConf`.
    static std::vector<NetworkInterface> Interfaces(const std::string& sysClassNet = "/sys/class/net",
                                                    const std::string& resolvConf = "/etc/resolv.conf");
    // The "nameserver" addresses of a resolver file's text, in order.
    static std::vector<std::string> NameServers(const std::string& resolvConfText);
    // Whether a text is an IPv6 address (a zone after "%" allowed).
    static bool IsIPv6Address(const std::string& text);
};
