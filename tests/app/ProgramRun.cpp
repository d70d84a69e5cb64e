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

RunResult RunProgram(const std::vector<std::string>& args, const Environment& environment,
                     const std::filesystem::path& logFile, std::chrono::seconds limit) {
    RunResult result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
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
        result.log = "posix_spawn failed: " + std::to_string(rc);
        return result;
    }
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
    result.log = tavtest::ReadText(logFile);
    return result;
}

} // namespace apptest
