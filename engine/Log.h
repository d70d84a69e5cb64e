#pragma once
// The engine's own log (not the app console): one line per message, through the
// platform's engine log sink. Safe from any thread.
#include <string_view>

namespace engine {

class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
};

} // namespace engine
