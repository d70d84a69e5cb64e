#pragma once
// Running one of the project's executables from a test: its output to a file, a
// limit after which it is killed, and the environment changed for it alone.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace apptest {

struct RunResult {
    bool finished = false; // ended by itself within the time allowed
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

// A program started in the background, so a test can act while it runs. Wait() ends the
// run (it kills the program after the limit); a program never waited for is killed
// when this goes.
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
    RunResult Wait(std::chrono::seconds limit);
    // Sends `signal` to the running program; false when it is not running.
    bool Signal(int signal);

private:
    int m_pid = -1;
    std::filesystem::path m_logFile;
};

// Runs a program with `args` and `environment`, its output going to `logFile`; kills it
// when it has not ended after `limit`.
RunResult RunProgram(const std::vector<std::string>& args, const Environment& environment,
                     const std::filesystem::path& logFile, std::chrono::seconds limit);

std::vector<std::string> Lines(const std::string& text);

// Whether `digits` stands in `text` as a number of its own (not inside a longer run of
// digits, such as a port or an address the run was given).
bool HoldsNumber(std::string_view text, std::string_view digits);

} // namespace apptest
