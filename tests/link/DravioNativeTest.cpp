#include "link/dravio_native.h"

#include "tests/protocol/LinkTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using Interface = dravio_native::NetworkInterface;

Interface If(const char* name, bool ether, bool up, std::vector<std::string> dns) {
    Interface i;
    i.name = name;
    i.ethernetOrWireless = ether;
    i.up = up;
    i.dnsServers = std::move(dns);
    return i;
}

TEST(AddressFamilyProbe, TheFirstUpEthernetOrWirelessInterfaceWithNameServersDecides) {
    struct Case {
        const char* name;
        std::vector<Interface> interfaces;
        bool v6;
    };
    const std::vector<Case> cases = {
        {"no interfaces", {}, false},
        {"IPv4 name server", {If("eth0", true, true, {"192.168.1.1"})}, false},
        {"IPv6 name server", {If("eth0", true, true, {"2001:db8::53"})}, true},
        {"only the first name server counts", {If("eth0", true, true, {"192.168.1.1", "2001:db8::53"})}, false},
        {"an IPv6 server with its zone", {If("wlan0", true, true, {"fe80::1%wlan0", "10.0.0.1"})}, true},
        {"a down interface is passed over",
         {If("eth0", true, false, {"2001:db8::53"}), If("eth1", true, true, {"10.0.0.1"})},
         false},
        {"loopback and tunnels are passed over",
         {If("lo", false, true, {"::1"}), If("eth0", true, true, {"10.0.0.1"})},
         false},
        {"an interface without name servers is passed over",
         {If("eth0", true, true, {}), If("wlan0", true, true, {"2001:db8::53"})},
         true},
        {"the earlier interface wins",
         {If("eth0", true, true, {"2001:db8::53"}), If("wlan0", true, true, {"10.0.0.1"})},
         true},
        {"nothing usable", {If("eth0", true, false, {"::1"}), If("tun0", false, true, {"::1"})}, false},
    };
    for (const auto& k : cases) EXPECT_EQ(dravio_native::IsIPv6(k.interfaces), k.v6) << k.name;
}

TEST(AddressFamilyProbe, NameServersOfTheResolverFile) {
    const std::string text = "# comment\n"
                             "search example.org\n"
                             "nameserver 10.0.0.53\n"
                             "  nameserver\t2001:db8::53   # second\n"
                             ";nameserver 1.1.1.1\n"
                             "nameserver\n"
                             "options edns0\n"
                             "nameserver fe80::1%eth0\r\n";
    EXPECT_EQ(dravio_native::NameServers(text),
              (std::vector<std::string>{"10.0.0.53", "2001:db8::53", "fe80::1%eth0"}));
    EXPECT_TRUE(dravio_native::NameServers("").empty());
    for (const auto& [text6, v6] : std::vector<std::pair<std::string, bool>>{{"::1", true},
                                                                             {"2001:db8::53", true},
                                                                             {"fe80::1%eth0", true},
                                                                             {"10.0.0.1", false},
                                                                             {"", false},
                                                                             {"%eth0", false},
                                                                             {"not an address", false},
                                                                             {"::ffff:10.0.0.1", true}})
        EXPECT_EQ(dravio_native::IsIPv6Address(text6), v6) << text6;
}

class AddressFamilyProbeFiles : public link_test::TempDataDir {
protected:
    void Write(const std::string& rel, const std::string& text) {
        const auto p = dir / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    void Device(const std::string& name, int index, const std::string& type, const std::string& state,
                bool wireless = false) {
        Write("net/" + name + "/ifindex", std::to_string(index) + "\n");
        Write("net/" + name + "/type", type + "\n");
        Write("net/" + name + "/operstate", state + "\n");
        if (wireless) std::filesystem::create_directories(dir / "net" / name / "wireless");
    }
};

TEST_F(AddressFamilyProbeFiles, InterfacesAreReadInIndexOrderWithTheResolversServers) {
    Device("wlan0", 3, "1", "up", true);
    Device("lo", 1, "772", "unknown");
    Device("eth0", 2, "1", "down");
    Device("tun0", 4, "65534", "up");
    Write("resolv.conf", "nameserver 2001:db8::53\nnameserver 10.0.0.53\n");
    const auto list = dravio_native::Interfaces(Path("net"), Path("resolv.conf"));
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].name, "lo");
    EXPECT_FALSE(list[0].ethernetOrWireless);
    EXPECT_EQ(list[1].name, "eth0");
    EXPECT_TRUE(list[1].ethernetOrWireless);
    EXPECT_FALSE(list[1].up);
    EXPECT_EQ(list[2].name, "wlan0");
    EXPECT_TRUE(list[2].ethernetOrWireless);
    EXPECT_TRUE(list[2].up);
    EXPECT_EQ(list[2].dnsServers, (std::vector<std::string>{"2001:db8::53", "10.0.0.53"}));
    EXPECT_FALSE(list[3].ethernetOrWireless);
    EXPECT_TRUE(dravio_native::IsIPv6(list)); // wlan0 is the first usable one

    // No resolver file, or no interface folder: nothing to go by, IPv4.
    EXPECT_FALSE(dravio_native::IsIPv6(dravio_native::Interfaces(Path("net"), Path("missing.conf"))));
    EXPECT_TRUE(dravio_native::Interfaces(Path("no-such-folder"), Path("resolv.conf")).empty());
}

} // namespace
