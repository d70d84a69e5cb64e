#pragma once
// Captures the engine log's lines for the lifetime of the object, so a test can read
// what was logged. Only one capture is active at a time (it installs the log hook).
#include <string>
#include <string_view>
#include <vector>

namespace tavtest {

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

} // namespace tavtest
