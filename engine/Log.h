#pragma once
// The engine's own log (not the app console): one line per message, through the
// platform's engine log sink. Safe from any thread.
//
// The log-message event (MessageReceivedThreaded) reports every line of the sink, from
// every thread, on the thread that logs it: the engine's own messages with their kind
// and without their "[level] " mark, every other line (the console's) as kind Log. A
// line that a handler logs on its own thread while it runs reaches no handler again.
// The engine keeps no stack traces: the trace is empty.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
std::string ToString(LogType type);

class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);

    using MessageHandler = std::function<void(std::string_view message, std::string_view stackTrace, LogType type)>;

    // Holds one handler of the log-message event; destroying it (or Reset) removes the
    // handler and waits until no call of it runs on another thread.
    class Subscription {
    public:
        Subscription() = default;
        ~Subscription() { Reset(); }
        Subscription(Subscription&& other) noexcept : m_id(other.m_id) { other.m_id = 0; }
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        void Reset();
        bool connected() const { return m_id != 0; }

    private:
        friend class Log;
        explicit Subscription(std::uint64_t id) : m_id(id) {}
        std::uint64_t m_id = 0;
    };
    [[nodiscard]] static Subscription MessageReceivedThreaded(MessageHandler handler);

    // The kind and the message of one line of the sink.
    static LogType KindOf(std::string_view line, std::string_view* message = nullptr);
};

} // namespace engine
