#pragma once
// An X server of the test program's own (Xvfb on a free display, no TCP), for the tests
// that run the web view: the first call starts it and points DISPLAY at it for the rest
// of the program; the server goes with the program (also one that dies: it is told when
// the thread that started it ends, so the first call comes from the main thread), and stays
// while the programs a test starts on it come and go. It also points HOME at a scratch
// folder of its own (the user folders under it), removed with it: what the toolkit and the
// web engine of the program and of the programs it starts keep there stays out of the
// user's. Without Xvfb, ok() is false and why() says so.
#include <filesystem>
#include <string>

namespace tavtest {

class XvfbDisplay {
public:
    // The program's one server, started at the first call.
    static const XvfbDisplay& Get();

    bool ok() const { return m_ok; }
    const std::string& why() const { return m_why; }

    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

private:
    XvfbDisplay();
    // Starts the server on display `n`, whose `lock` it holds while it runs; its number,
    // or "" where it did not start.
    std::string Start(int n, int lock);
    // the numbers the programs' servers take, clear of those a desktop's or a single
    // server's scripts take
    static constexpr int kFirstNumber = 300, kNumbers = 500;
    bool m_ok = false;
    std::string m_why;
    int m_pid = 0;
    std::filesystem::path m_home;
};

} // namespace tavtest
