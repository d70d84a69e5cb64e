#include "tests/app/ProgramRun.h"

#include "tests/support/SampleProject.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string_view>
#include <thread>

extern char** environ;

namespace apptest {

namespace {
// How often a wait looks at the program's progress.
constexpr std::chrono::milliseconds kProgressPeriod{250};
} // namespace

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
    // The frame count of an earlier run under the same name is not this one's.
    const std::filesystem::path progressFile = logFile.string() + ".frames";
    std::error_code ec;
    std::filesystem::remove(progressFile, ec);
    std::vector<std::string> drop = environment.drop;
    drop.emplace_back("TAV_PROGRESS_FILE");
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view entry = *e;
        bool dropped = false;
        for (const auto& name : drop)
            dropped = dropped || (entry.size() > name.size() && entry.rfind(name, 0) == 0 && entry[name.size()] == '=');
        if (!dropped) env.emplace_back(entry);
    }
    for (const auto& e : environment.add)
        if (e.rfind("TAV_PROGRESS_FILE=", 0) != 0) env.push_back(e);
    env.push_back("TAV_PROGRESS_FILE=" + progressFile.string());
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
    m_progressFile = progressFile;
    return true;
}

bool RunningProgram::Signal(int signal) { return m_pid > 0 && kill(m_pid, signal) == 0; }

RunningProgram::Progress RunningProgram::progress() const {
    Progress p;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(m_logFile, ec);
    if (!ec) p.logBytes = size;
    std::string count;
    if (std::ifstream in(m_progressFile); in >> count) {
        std::int64_t frames = 0;
        const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), frames);
        if (error == std::errc()) p.frames = frames;
    }
    return p;
}

std::string RunningProgram::stalledLine(std::chrono::seconds stall) const {
    const Progress p = progress();
    return "\n[test run] killed: no frame done and nothing logged for " + std::to_string(stall.count()) + " s (" +
           (p.frames < 0 ? std::string("no frame counted") : std::to_string(p.frames) + " frames done") + ")\n";
}

bool RunningProgram::WaitUntil(const std::function<bool()>& done, std::chrono::seconds stall) {
    if (m_pid <= 0) return done();
    Progress last = progress();
    auto lastMoved = std::chrono::steady_clock::now();
    auto looked = lastMoved;
    for (;;) {
        if (done()) return true;
        // Ended? Asked without reaping it, so that Wait still reads its status.
        siginfo_t info{};
        if (waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0)
            return done();
        const auto now = std::chrono::steady_clock::now();
        if (now - looked >= kProgressPeriod) {
            looked = now;
            if (const Progress p = progress(); p != last) {
                last = p;
                lastMoved = now;
            } else if (now - lastMoved >= stall) {
                return done();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

RunResult RunningProgram::Wait(std::chrono::seconds stall) {
    RunResult result;
    if (m_pid <= 0) {
        result.log = "not running";
        return result;
    }
    const pid_t pid = m_pid;
    m_pid = -1;
    // A waiting thread reports the end; the test waits for that report while the program
    // makes progress.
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
    bool stalled = false;
    {
        Progress last = progress();
        auto lastMoved = std::chrono::steady_clock::now();
        std::unique_lock l(m);
        while (!cv.wait_for(l, kProgressPeriod, [&] { return ended; })) {
            const auto now = std::chrono::steady_clock::now();
            if (const Progress p = progress(); p != last) {
                last = p;
                lastMoved = now;
            } else if (now - lastMoved >= stall) {
                stalled = true;
                break;
            }
        }
        if (stalled) {
            kill(pid, SIGKILL);
            cv.wait(l, [&] { return ended; });
        }
        result.finished = !stalled;
        result.status = status;
    }
    waiter.join();
    result.log = tavtest::ReadText(m_logFile);
    if (stalled) result.log += stalledLine(stall);
    return result;
}

RunResult RunProgram(const std::vector<std::string>& args, const Environment& environment,
                     const std::filesystem::path& logFile, std::chrono::seconds stall) {
    RunningProgram program;
    std::string error;
    if (!program.Start(args, environment, logFile, &error)) {
        RunResult result;
        result.log = error;
        return result;
    }
    return program.Wait(stall);
}

} // namespace apptest
