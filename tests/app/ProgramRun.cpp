#include "tests/app/ProgramRun.h"

#include "tests/support/SampleProject.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <string_view>
#include <thread>

extern char** environ;

namespace apptest {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream s(text);
    for (std::string line; std::getline(s, line);) lines.push_back(line);
    return lines;
}

bool HoldsNumber(std::string_view text, std::string_view digits) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (digits.empty()) return false;
    for (std::size_t at = text.find(digits); at != std::string_view::npos; at = text.find(digits, at + 1)) {
        const bool before = at > 0 && isDigit(text[at - 1]);
        const std::size_t end = at + digits.size();
        const bool after = end < text.size() && isDigit(text[end]);
        if (!before && !after) return true;
    }
    return false;
}

RunningProgram::~RunningProgram() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGKILL);
    int st = 0;
    while (waitpid(m_pid, &st, 0) < 0 && errno == EINTR) {}
}

bool RunningProgram::Start(const std::vector<std::string>& args, const Environment& environment,
                           const std::filesystem::path& logFile, std::string* error) {
    if (m_pid > 0 || args.empty()) {
        if (error) *error = m_pid > 0 ? "already running" : "no program";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // Nothing else of this process goes along: a test server's listening socket left
    // open in the program would keep its port taken after the server stopped.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view entry = *e;
        bool dropped = false;
        for (const auto& name : environment.drop)
            dropped = dropped || (entry.size() > name.size() && entry.rfind(name, 0) == 0 && entry[name.size()] == '=');
        if (!dropped) env.emplace_back(entry);
    }
    for (const auto& e : environment.add) env.push_back(e);
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        if (error) *error = "posix_spawn failed: " + std::to_string(rc);
        return false;
    }
    m_pid = pid;
    m_logFile = logFile;
    return true;
}

bool RunningProgram::Signal(int signal) { return m_pid > 0 && kill(m_pid, signal) == 0; }

RunResult RunningProgram::Wait(std::chrono::seconds limit) {
    RunResult result;
    if (m_pid <= 0) {
        result.log = "not running";
        return result;
    }
    const pid_t pid = m_pid;
    m_pid = -1;
    // A waiting thread reports the end; the test waits for that report with a limit.
    std::mutex m;
    std::condition_variable cv;
    bool ended = false;
    int status = 0;
    std::thread waiter([&] {
        int st = 0;
        while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {}
        std::lock_guard l(m);
        ended = true;
        status = st;
        cv.notify_all();
    });
    {
        std::unique_lock l(m);
        result.finished = cv.wait_for(l, limit, [&] { return ended; });
        if (!result.finished) {
            kill(pid, SIGKILL);
            cv.wait(l, [&] { return ended; });
        }
        result.status = status;
    }
    waiter.join();
    result.log = tavtest::ReadText(m_logFile);
    return result;
}

RunResult RunProgram(const std::vector<std::string>& args, const Environment& environment,
                     const std::filesystem::path& logFile, std::chrono::seconds limit) {
    RunningProgram program;
    std::string error;
    if (!program.Start(args, environment, logFile, &error)) {
        RunResult result;
        result.log = error;
        return result;
    }
    return program.Wait(limit);
}

} // namespace apptest
