#pragma once
// The app as a child process of a benchmark: started with a data folder of its own and its
// output in a log file, and the CPU it uses read while it runs (user + system, every thread,
// the threads that ended too; with the processes it started, for an app that starts its own;
// or its main thread's alone).
#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace benchsupport {

// Starts `args` (the program first) with this process's environment, TAV_DATA_DIR naming
// `dataDir`, standard output and error into `log`; with `ownGroup` in a process group of
// its own, whose id is the child's (a signal to the group then reaches the processes it
// starts). The child's id, or -1 when it could not be started.
inline pid_t SpawnApp(std::vector<std::string> args, const std::filesystem::path& dataDir,
                      const std::filesystem::path& log, bool ownGroup = false) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("TAV_DATA_DIR=", 0) != 0) env.push_back(v);
    }
    env.push_back("TAV_DATA_DIR=" + dataDir.string());
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (ownGroup) {
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
    }
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

namespace detail {

// The parent and the CPU seconds of a process from its stat line (clock ticks: the
// kernel's accounting in hundredths of a second, for a process whose own clock cannot be
// read). False when it is gone.
inline bool ReadStat(const std::filesystem::path& stat, pid_t& parent, double& seconds) {
    std::ifstream in(stat);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos || close + 2 > text.size()) return false;
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0, ppid = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 4) ppid = std::stol(field);
        if (i == 14) utime = std::stol(field);
        if (i == 15) stime = std::stol(field);
    }
    parent = static_cast<pid_t>(ppid);
    seconds = static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return true;
}

} // namespace detail

// The CPU seconds a process has used so far, to the nanosecond where its CPU clock can be
// read, else in the kernel's clock ticks; 0 when it is gone.
inline double ProcessCpuSeconds(pid_t pid) {
    clockid_t clock{};
    timespec t{};
    if (clock_getcpuclockid(pid, &clock) == 0 && clock_gettime(clock, &t) == 0)
        return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
    pid_t parent = 0;
    double seconds = 0;
    return detail::ReadStat("/proc/" + std::to_string(pid) + "/stat", parent, seconds) ? seconds : 0;
}

// The CPU seconds the main thread of a process (the thread whose id is the process's) has
// used so far: the scheduler's count in nanoseconds where the kernel keeps it, else the
// thread's clock ticks; 0 when it is gone.
inline double MainThreadCpuSeconds(pid_t pid) {
    const std::filesystem::path task = "/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid);
    std::ifstream schedstat(task / "schedstat");
    unsigned long long ns = 0;
    if (schedstat >> ns) return 1e-9 * static_cast<double>(ns);
    pid_t parent = 0;
    double seconds = 0;
    return detail::ReadStat(task / "stat", parent, seconds) ? seconds : 0;
}

// The same for a process and every descendant of it alive now.
inline double TreeCpuSeconds(pid_t root) {
    std::map<pid_t, pid_t> parents;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        pid_t parent = 0;
        double seconds = 0;
        if (detail::ReadStat(entry.path() / "stat", parent, seconds)) parents[std::stoi(name)] = parent;
    }
    double total = 0;
    for (const auto& [pid, parent] : parents) {
        for (pid_t p = pid; p > 1;) {
            if (p == root) {
                total += ProcessCpuSeconds(pid);
                break;
            }
            const auto up = parents.find(p);
            if (up == parents.end()) break;
            p = up->second;
        }
    }
    return total;
}

// Idle CPU in percent of one core: what `cpuSeconds` (ProcessCpuSeconds or TreeCpuSeconds
// of the app) gives over `windowSeconds` from now, taken at the end of that time.
template <class CpuSeconds>
double IdlePercent(CpuSeconds cpuSeconds, double windowSeconds) {
    using Clock = std::chrono::steady_clock;
    const double before = cpuSeconds();
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(windowSeconds));
    const double after = cpuSeconds();
    return 100 * (after - before) / std::chrono::duration<double>(Clock::now() - t0).count();
}

} // namespace benchsupport
