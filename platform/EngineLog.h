#pragma once
// The engine's log sink: line based, safe from any thread. Lines go to stderr;
// tests may install a capture hook to read what was logged.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class EngineLog {
public:
    static void Write(std::string_view line);
    // Installs a hook that sees every line (replacing any earlier one); an empty
    // function removes it. `echo` keeps writing to stderr as well.
    static void SetHook(std::function<void(std::string_view)> hook, bool echo = false);
    // Turns stderr output off or on (the hook still sees the lines).
    static void SetQuiet(bool quiet);
};

// Captures log lines for the lifetime of the object (tests).
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    bool Contains(std::string_view fragment) const;
    std::size_t Count(std::string_view fragment) const;
    void Clear();

private:
    struct State;
    State* m_state;
};

} // namespace platform
