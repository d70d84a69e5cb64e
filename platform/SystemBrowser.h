#pragma once
// SystemBrowser: opens a web address in the desktop's own browser. Only http and https
// addresses are opened (the scheme compared without regard to letter case, the address
// otherwise passed byte for byte); any other scheme, an address without one and the
// empty address open nothing and log one line without the address's user information.
//
// On Linux the address goes to `xdg-open` as its single argument, started with
// posix_spawnp (no shell, so nothing in the address is interpreted); the call does not
// wait for it, and a failed start is logged. Children that have ended are reaped on the
// next call. Tests install an opener of their own that records the argument vector.
//
// process-wide: the opener, because the desktop has one browser.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SystemBrowser {
public:
    // Starts a program with the argument vector (argv[0] is the program); true when it
    // started.
    using Opener = std::function<bool(const std::vector<std::string>& argv)>;

    // Whether `url` has the scheme http or https (any letter case) and something after
    // "://".
    static bool IsWebAddress(std::string_view url);
    // Opens `url` (see above); true when the opener started.
    static bool Open(const std::string& url);
    // Replaces the opener; none restores the built-in one.
    static void SetOpener(Opener opener);
};

} // namespace platform
