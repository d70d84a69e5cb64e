/*
 * Works out from system files whether the network set-up calls for IPv6. IsIPv6() has Interfaces
 * gather the list, in which each entry gets a copy of the same name servers, and passes it to the
 * overload that picks the deciding interface and tests its first server with IsIPv6Address.
 * Nothing is cached, so each call reads the files again.
 */
#include "link/dravio_native.h"

#include "core/Console.h"

#include <arpa/inet.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// A file that can't be read gives an empty line, so comparisons with "1" or "up" simply fail. The
// trimming keeps trailing blanks from spoiling those exact comparisons.
std::string ReadFirstLine(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    return line;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

bool dravio_native::IsIPv6Address(const std::string& text) {
    // inet_pton takes no zone, so "::1%lo" is tested as "::1". Without a "%" find gives npos and
    // substr keeps the whole text.
    const std::string address = text.substr(0, text.find('%'));
    in6_addr out{};
    return !address.empty() && inet_pton(AF_INET6, address.c_str(), &out) == 1;
}

std::vector<std::string> dravio_native::NameServers(const std::string& resolvConfText) {
    std::vector<std::string> servers;
    std::istringstream lines(resolvConfText);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string keyword, address;
        // Splitting at white space ignores indentation, and the whole word must match, so
        // "#nameserver" is passed over.
        if (!(words >> keyword) || keyword != "nameserver") continue;
        // A comment sign right after the keyword means that the line names no server.
        if (words >> address && address[0] != '#' && address[0] != ';') servers.push_back(address);
    }
    return servers;
}

std::vector<dravio_native::NetworkInterface> dravio_native::Interfaces(const std::string& sysClassNet,
                                                                       const std::string& resolvConf) {
    namespace fs = std::filesystem;
    const std::vector<std::string> servers = NameServers(ReadText(resolvConf));
    std::vector<NetworkInterface> list;
    std::error_code ec;
    // With the error code, a directory that can't be opened yields an empty loop instead of an
    // exception. Advancing the iterator can still throw, which IsIPv6() catches.
    for (const auto& entry : fs::directory_iterator(sysClassNet, ec)) {
        const fs::path dir = entry.path();
        NetworkInterface i;
        i.name = dir.filename().string();
        try {
            i.index = std::stoi(ReadFirstLine(dir / "ifindex"));
        } catch (const std::exception&) {
            // stoi throws on an empty or non-numeric text; the 0 then sorts ahead of positive
            // indexes.
            i.index = 0;
        }
        std::error_code e2;
        const bool wireless = fs::exists(dir / "wireless", e2) || fs::exists(dir / "phy80211", e2);
        i.ethernetOrWireless = ReadFirstLine(dir / "type") == "1" || wireless;
        i.up = ReadFirstLine(dir / "operstate") == "up";
        i.dnsServers = servers;
        list.push_back(std::move(i));
    }
    // Directory iteration has no defined order, yet the first fitting interface decides, so the
    // list is sorted; the name settles equal indexes.
    std::stable_sort(list.begin(), list.end(), [](const NetworkInterface& a, const NetworkInterface& b) {
        return a.index != b.index ? a.index < b.index : a.name < b.name;
    });
    return list;
}

bool dravio_native::IsIPv6(const std::vector<NetworkInterface>& interfaces) {
    for (const auto& i : interfaces) {
        if (!i.ethernetOrWireless || !i.up || i.dnsServers.empty()) continue;
        // The first fitting interface settles the answer either way: an IPv4 server in front of an
        // IPv6 one gives false.
        return IsIPv6Address(i.dnsServers.front());
    }
    return false;
}

bool dravio_native::IsIPv6() {
    try {
        return IsIPv6(Interfaces());
    } catch (const std::exception& e) {
        kpl::Console::WriteLine("dravio_native::IsIPv6");
        kpl::Console::WriteLine(e);
    }
    return false;
}
