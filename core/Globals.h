#pragma once
// kpl::Globals: the app's version, text encoding, path separator and user data folder,
// and the byte helpers that put a word together from its halves.
#include <cstdint>
#include <string>

namespace kpl {

class Globals {
public:
    static const std::string& version(); // "3.2.0"
    // Every text-to-byte conversion is UTF-8 without byte-order mark.
    static const char* encoding() { return "utf-8"; }
    static char DirectorySeparatorChar() { return '/'; }
    // The app's persistent data folder (settings, project databases, local UI databases).
    static std::string DirectoryUserData();

    static std::uint16_t MakeWord(std::uint8_t l, std::uint8_t h) {
        return static_cast<std::uint16_t>((static_cast<std::uint16_t>(h) << 8) | l);
    }
    static std::uint32_t MakeDWord(std::uint16_t l, std::uint16_t h) {
        return (static_cast<std::uint32_t>(h) << 16) | l;
    }
};

} // namespace kpl
