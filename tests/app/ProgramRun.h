#pragma once
// Running one of the project's executables from a test: its output to a file, a
// bound on how long it may go without progress, and the environment changed for it alone.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace apptest {

struct RunResult {
    bool finished = false; // ended by itself, without stalling
    int status = -1;       // the wait status
    std::string log;       // stdout and stderr together
};

// The environment a program is run with: this one's without the variables named in
// `drop`, plus `add` ("NAME=value"; drop a variable to replace it).
struct Environment {
    std::vector<std::string> add;
    std::vector<std::string> drop;
};

// For a run with the web view under the sanitizers: the leak and undefined-behaviour
// suppressions of `folder` (what the web engine keeps for the whole process is no leak),
// after the options the test itself runs with.
inline void AddWebEngineSuppressions(Environment& environment, const std::string& folder) {
    for (const char* variable : {"LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        const std::string file = std::string(variable) == "LSAN_OPTIONS" ? "lsan" : "ubsan";
        const char* given = std::getenv(variable);
        environment.add.push_back(std::string(variable) + "=" + (given && *given ? std::string(given) + ":" : "") +
                                  "suppressions=" + folder + "/" + file + "-suppressions.txt");
        environment.drop.push_back(variable);
    }
}

// A program started in the background, so a test can act while it runs. Its bound
// follows its progress, not the wall clock, so that a slow machine makes a run slow
// rather than failed: while it does frames (the engine's loop counts them in the file
// that TAV_PROGRESS_FILE names, which Start sets to the log's name plus ".frames") or
// writes to its log, it may take as long as it needs; it is killed once it has done
// neither for the `stall` a wait is given, and the log then ends with a line saying so.
// Wait() ends the run; a program never waited for is killed when this goes.
class RunningProgram {
public:
    RunningProgram() = default;
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // Starts `args` with `environment`, its stdout and stderr going to `logFile`; false
    // with the reason in `error`.
    bool Start(const std::vector<std::string>& args, const Environment& environment,
               const std::filesystem::path& logFile, std::string* error = nullptr);
    // Waits for the program's end; kills it once it has stalled for `stall`.
    RunResult Wait(std::chrono::seconds stall);
    // Waits while the program runs until `done` answers true (asked every 20 ms); false
    // once the program has ended without it, or has stalled for `stall`. The program is
    // left running either way.
    bool WaitUntil(const std::function<bool()>& done, std::chrono::seconds stall);
    // Sends `signal` to the running program; false when it is not running.
    bool Signal(int signal);

private:
    // How far the program has come: its log's size and the frames it has done.
    struct Progress {
        std::uintmax_t logBytes = 0;
        std::int64_t frames = -1; // none counted yet
        bool operator==(const Progress&) const = default;
    };
    Progress progress() const;
    // The line the log of a program killed for stalling ends with.
    std::string stalledLine(std::chrono::seconds stall) const;

    int m_pid = -1;
    std::filesystem::path m_logFile, m_progressFile;
};

// Runs a program with `args` and `environment`, its output going to `logFile`; kills it
// once it has stalled for `stall` (see RunningProgram).
RunResult RunProgram(const std::vector<std::string>& args, const Environment& environment,
                     const std::filesystem::path& logFile, std::chrono::seconds stall);

std::vector<std::string> Lines(const std::string& text);

// Whether `digits` stands in `text` as a number of its own (not inside a longer run of
// digits, such as a port or an address the run was given).
bool HoldsNumber(std::string_view text, std::string_view digits);

} // namespace apptest
