#include "tests/support/testing/XvfbDisplay.h"

#include "tests/support/testing/TempFolder.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <linux/close_range.h>
#include <sstream>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tavtest {

namespace {

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

} // namespace

const XvfbDisplay& XvfbDisplay::Get() {
    static XvfbDisplay server;
    return server;
}

XvfbDisplay::XvfbDisplay() {
    if (!OnPath("Xvfb")) {
        m_why = "Xvfb is not installed";
        return;
    }
    // The number of each test program's server is locked (the lock goes with the server:
    // it holds it until it has ended), so that no other program's server takes a number
    // whose server is still ending: a server frees its name for other servers before it
    // removes its socket file, and the one that took the number would lose its own file,
    // the only way a sandboxed page process reaches it.
    std::string number;
    for (int n = kFirstNumber; n < kFirstNumber + kNumbers && number.empty(); ++n) {
        const std::string lock = "/tmp/.tav-display-" + std::to_string(n) + ".lock";
        const int held = open(lock.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0444);
        if (held < 0) continue;
        if (flock(held, LOCK_EX | LOCK_NB) == 0) number = Start(n, held);
        close(held);
    }
    if (number.empty()) {
        if (m_why.empty()) m_why = "Xvfb did not start";
        return;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    // what the toolkit and the web engine keep in a home folder goes to a scratch one
    m_home = NewTempFolder("xvfbhome");
    setenv("HOME", m_home.c_str(), 1);
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        unsetenv(folder);
    m_ok = true;
}

std::string XvfbDisplay::Start(int n, int lock) {
    int fds[2];
    if (pipe(fds) != 0) {
        m_why = "no pipe";
        return "";
    }
    const std::string fd = std::to_string(fds[1]);
    // no -terminate: the server stays between the programs a test runs on it one after
    // another; no reset when its last client goes either: a client that came meanwhile
    // (the next program's, its page process's) would be turned away
    std::vector<std::string> args = {
        "Xvfb",      ":" + std::to_string(n), "-displayfd", fd, "-nolisten", "tcp", "-noreset", "-screen", "0",
        "640x480x24"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        // The server ends with the program (with the thread that started it: the first
        // Get's, the main thread), however the program ends; it holds none of the
        // program's files but the number's pipe and lock, and its output goes nowhere, so
        // that nothing waits for the pipes it would hold.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) _exit(1);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
        fcntl(fds[1], F_SETFD, 0);
        fcntl(lock, F_SETFD, 0);
        execvp("Xvfb", argv.data());
        _exit(127);
    }
    if (null >= 0) close(null);
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        m_why = "Xvfb could not be started";
        return "";
    }
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) {
        // the number is another server's (one that takes no lock)
        waitpid(pid, nullptr, 0);
        return "";
    }
    m_pid = pid;
    return number;
}

XvfbDisplay::~XvfbDisplay() {
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    std::error_code ec;
    if (!m_home.empty()) std::filesystem::remove_all(m_home, ec);
}

} // namespace tavtest
