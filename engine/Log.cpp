/*
 * Writes each message as one line with its level in brackets, and reads that mark back when lines
 * are reported to subscribers. Write and KindOf must agree on the format, since the sink carries
 * only text. A subscription owns a listener id, with 0 meaning none.
 */
#include "engine/Log.h"

#include <string>
#include <utility>

#include "platform/EngineLog.h"

namespace engine {
namespace {
void Write(std::string_view level, std::string_view message) {
    std::string line;
    // The 3 covers two brackets and a space: "[info] hi" takes 4 + 2 + 3 = 9.
    line.reserve(level.size() + message.size() + 3);
    line.append("[").append(level).append("] ").append(message);
    platform::EngineLog::Write(line);
}
} // namespace

std::string ToString(LogType type) {
    switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
    }
    return std::to_string(static_cast<int>(type));
}

void Log::Info(std::string_view message) { Write("info", message); }
void Log::Warning(std::string_view message) { Write("warning", message); }
void Log::Error(std::string_view message) { Write("error", message); }

// "[warning] low" gives Warning and "low"; a line without a known mark is returned whole as Log.
// The message is a view into `line`, valid only as long as its text.
LogType Log::KindOf(std::string_view line, std::string_view* message) {
    // These marks must match the levels passed to Write, including the space after the bracket.
    static constexpr std::pair<std::string_view, LogType> kMarks[] = {
        {"[error] ", LogType::Error}, {"[warning] ", LogType::Warning}, {"[info] ", LogType::Log}};
    for (const auto& [mark, type] : kMarks)
        if (line.substr(0, mark.size()) == mark) {
            if (message) *message = line.substr(mark.size());
            return type;
        }
    if (message) *message = line;
    return LogType::Log;
}

Log::Subscription& Log::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // The handler held so far is removed before the other's id is taken over; otherwise its id
        // would be lost and it would stay registered.
        Reset();
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

void Log::Subscription::Reset() {
    // The id is cleared as it is handed over, so a second Reset does nothing.
    if (m_id) platform::EngineLog::RemoveListener(std::exchange(m_id, 0));
}

Log::Subscription Log::MessageReceivedThreaded(MessageHandler handler) {
    if (!handler) return {};
    // The handler gets a view into the line and must copy the text to keep it.
    return Subscription(platform::EngineLog::AddListener([handler = std::move(handler)](std::string_view line) {
        std::string_view message;
        const LogType type = KindOf(line, &message);
        handler(message, {}, type);
    }));
}

} // namespace engine
