#include "engine/Log.h"

#include <string>

#include "platform/EngineLog.h"

namespace engine {
namespace {
void Write(std::string_view level, std::string_view message) {
    std::string line;
    line.reserve(level.size() + message.size() + 3);
    line.append("[").append(level).append("] ").append(message);
    platform::EngineLog::Write(line);
}
} // namespace

void Log::Info(std::string_view message) { Write("info", message); }
void Log::Warning(std::string_view message) { Write("warning", message); }
void Log::Error(std::string_view message) { Write("error", message); }

} // namespace engine
