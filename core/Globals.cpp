#include "core/Globals.h"

#include "platform/Paths.h"

namespace kpl {

const std::string& Globals::version() {
    static const std::string v = "3.2.0";
    return v;
}

std::string Globals::DirectoryUserData() { return platform::UserDataDir().string(); }

} // namespace kpl
