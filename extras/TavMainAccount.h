#pragma once
// TavMainAccount: the fixed server account of the direct-connection test build, a
// deployment setting. It is read from a small settings file of "key = value" lines
// (host, port, user, password; '#' starts a comment line) and from the command line
// (--account FILE, --host NAME, --port N, --user NAME). The password is taken from the
// file only, so that it never shows in a process list, and it is never logged; a file
// that other users may read or change is refused.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TavMainAccount {
public:
    static constexpr std::uint16_t kDefaultPort = 18000;
    // The file read when no --account is given (in the user data folder), when present.
    static constexpr const char* kDefaultFileName = "tav_main.account";
    // A larger file is no account file.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    std::string host; // none by default: the deployment names it
    std::uint16_t port = kDefaultPort;
    std::string user = "admin";
    std::optional<std::string> password; // none until a file gives a "password" line

    // Reads the settings text; false with the reason (never a value) on the first bad line.
    bool ReadText(std::string_view text, std::string* error = nullptr);
    // Reads a settings file; false with the reason when it cannot be read, when users
    // other than its owner have any access to it (chmod 600 is the hint), or a line is bad.
    bool ReadFile(const std::string& path, std::string* error = nullptr);
    // Applies the account options among `args` (reading --account's file first, then
    // the other options, which win); the default file is read when no --account is
    // given and it exists. False with the reason on a bad option or file.
    bool ApplyArguments(const std::vector<std::string>& args, const std::string& defaultFile,
                        std::string* error = nullptr);
    // False, with what to do, when the account can never log in: no host, or no password
    // (`defaultFile` is named in the hint).
    bool CheckComplete(const std::string& defaultFile, std::string* error = nullptr) const;

    static bool ParsePort(std::string_view text, std::uint16_t& port);
};
