// The run helpers' own rules.
#include "tests/app/ProgramRun.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <iterator>
#include <string>

namespace {

// A code the logs must not hold is found as a number of its own, never inside a port or
// an address the run was given.
TEST(ProgramRunTest, HoldsNumberFindsACodeOnlyAsANumberOfItsOwn) {
    struct Case {
        const char* text;
        bool holds;
    };
    const Case cases[] = {
        {"code 1815 typed", true},  {"1815", true},      {"[1815]", true},           {"target 127.4.9.2:41815", false},
        {"port 18150 free", false}, {"18151815", false}, {"41815 then 1815.", true}, {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(apptest::HoldsNumber(c.text, "1815"), c.holds) << c.text;
    EXPECT_FALSE(apptest::HoldsNumber("1815", ""));
}

} // namespace

namespace {

// A stand-in for a program that runs for `steps` tenths of a second, a step each, then
// ends with status 0: its progress is a line logged per step, or a frame counted in the
// progress file (the engine's count), or nothing after the first line.
struct FakeRun {
    const char* what;
    const char* body;
    bool finished;
};
constexpr const char* kStepsByLine = "i=0; while [ $i -lt 20 ]; do i=$((i+1)); echo step $i; sleep 0.1; done";
constexpr const char* kStepsByFrame =
    "echo start; i=0; while [ $i -lt 20 ]; do i=$((i+1)); printf %s $i > \"$TAV_PROGRESS_FILE\"; sleep 0.1; done";
constexpr const char* kStalls = "echo start; echo step 1; exec sleep 60";

std::filesystem::path TempFolder(const std::string& name) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace

// Each run takes twice the stall window in all, in steps of a tenth of it: one that logs a
// line or counts a frame every step ends by itself; one that does nothing more after its
// first lines is killed once a window has passed without either, and its log says why.
TEST(ProgramRunTest, ARunIsBoundByItsProgressNotByTheWallClock) {
    const std::filesystem::path dir = TempFolder("tav-program-run");
    const FakeRun runs[] = {
        {"lines", kStepsByLine, true},
        {"frames", kStepsByFrame, true},
        {"stalls", kStalls, false},
    };
    apptest::RunningProgram programs[std::size(runs)];
    for (std::size_t i = 0; i < std::size(runs); ++i) {
        std::string error;
        ASSERT_TRUE(
            programs[i].Start({"/bin/sh", "-c", runs[i].body}, {}, dir / (std::string(runs[i].what) + ".log"), &error))
            << error;
    }
    for (std::size_t i = 0; i < std::size(runs); ++i) {
        SCOPED_TRACE(runs[i].what);
        const auto started = std::chrono::steady_clock::now();
        const apptest::RunResult run = programs[i].Wait(std::chrono::seconds(1));
        EXPECT_EQ(run.finished, runs[i].finished) << run.log;
        if (runs[i].finished) {
            EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.log;
        } else {
            EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL) << run.status;
            EXPECT_NE(run.log.find("step 1\n\n[test run] killed: no frame done and nothing logged for 1 s"),
                      std::string::npos)
                << run.log;
            // killed well before its sleep ends
            EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
        }
    }
    std::filesystem::remove_all(dir);
}

// A wait for something the program does follows its progress the same way: it answers
// true once the thing is done, and false for a program that stalls or ends without it,
// which it leaves running for Wait.
TEST(ProgramRunTest, AWaitWhileTheProgramRunsFollowsItsProgress) {
    const std::filesystem::path dir = TempFolder("tav-program-wait");
    const std::filesystem::path made = dir / "made";
    const struct {
        const char* what;
        std::string body;
        bool done;
    } cases[] = {
        {"made after steps", std::string(kStepsByLine) + "; touch " + made.string() + "; exec sleep 60", true},
        {"stalls", kStalls, false},
        {"ends", "echo start", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(made);
        apptest::RunningProgram program;
        std::string error;
        ASSERT_TRUE(program.Start({"/bin/sh", "-c", c.body}, {}, dir / "wait.log", &error)) << error;
        EXPECT_EQ(program.WaitUntil([&] { return std::filesystem::exists(made); }, std::chrono::seconds(1)), c.done);
        EXPECT_TRUE(program.Signal(SIGTERM) || std::string(c.what) == "ends");
        const apptest::RunResult run = program.Wait(std::chrono::seconds(10));
        EXPECT_TRUE(run.finished) << run.log;
    }
    std::filesystem::remove_all(dir);
}
