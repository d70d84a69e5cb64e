// The tav executable with the tav_main entry scene against the test server on
// loopback: a generated project is served, tav runs headless for a bounded number of
// frames, and its log and what the server received are checked.
#include "core/Tree.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "protocol/EProtocolDataFrameScope.h"
#include "scene/SceneGraph.h"
#include "scene/SceneGraphScene.h"
#include "tests/support/DownloadService.h"
#include "tests/support/SampleProject.h"
#include "tests/support/TestServer.h"
#include "tools/make-project/ProjectBuilder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kUser = "anna";
constexpr const char* kPassword = "Kq7-pass-Zt31";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream s(text);
    for (std::string line; std::getline(s, line);) lines.push_back(line);
    return lines;
}

struct RunResult {
    bool finished = false; // ended by itself within the time allowed
    int status = -1;       // the wait status
    std::string log;       // stdout and stderr together
};

// Runs a program with `args` and the environment plus `extraEnv`, its output going
// to `logFile`; kills it when it has not ended after `limit`.
RunResult RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
                     const fs::path& logFile, std::chrono::seconds limit) {
    RunResult result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    for (const auto& e : extraEnv) env.push_back(e);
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

class TavMainRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("tav-app-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir / "data");
        platform::SetUserDataDir(dir / "parse");
        platform::EngineLog::SetQuiet(true);

        std::string error;
        project = (dir / "served.db").string();
        ASSERT_TRUE(tavtest::WriteProject(tavtest::SampleDescription("list-home.json"), project, &error)) << error;

        tavtest::ServerOptions o;
        o.user = kUser;
        o.password = kPassword;
        server = std::make_unique<tavtest::TestServer>(o);
        tavtest::DownloadScript script;
        script.data = tavtest::DownloadService::ReadFile(project);
        download = std::make_unique<tavtest::DownloadService>(*server, script);
        ASSERT_TRUE(server->Start(&error)) << error;
    }
    void TearDown() override {
        server->Stop();
        platform::EngineLog::SetQuiet(false);
        platform::SetUserDataDir({});
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Runs tav_main headless against the server with the password given in the
    // account file, for `frames` frames.
    RunResult RunTav(const std::string& password, int frames) {
        const fs::path account = dir / "tav_main.account";
        {
            std::ofstream out(account, std::ios::trunc);
            out << "# the fixed account of the test build\nuser = admin\npassword = " << password << "\n";
        }
        fs::permissions(account, fs::perms::owner_read | fs::perms::owner_write);
        const std::vector<std::string> args = {TAV_EXECUTABLE, "--scene",
                                               "tav_main",     "--headless",
                                               "--frames",     std::to_string(frames),
                                               "--account",    account.string(),
                                               "--host",       "127.0.0.1",
                                               "--port",       std::to_string(server->port()),
                                               "--user",       kUser};
        return RunProgram(args, {"TAV_DATA_DIR=" + (dir / "data").string()}, dir / "tav.log",
                          std::chrono::seconds(240));
    }

    fs::path dir;
    std::string project;
    std::unique_ptr<tavtest::TestServer> server;
    std::unique_ptr<tavtest::DownloadService> download;
};

// What the same project gives when parsed here: the dump and the component keys.
struct Expected {
    std::vector<std::string> dump;
    std::vector<std::string> keys;
};

Expected ParseHere(const std::string& project) {
    Expected e;
    kpl::Ruvo::SceneGraph graph;
    const auto result = graph.ParseFromDb(project, kUser, "3.2.0");
    EXPECT_TRUE(static_cast<bool>(result)) << result.error;
    if (auto* scene = graph.scene()) {
        e.dump = Lines(kpl::Tree::TraverseText(scene, 0));
        for (const auto& [key, nodes] : scene->components) e.keys.push_back(key);
    }
    return e;
}

std::size_t Find(const std::vector<std::string>& lines, const std::string& text, std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return i;
    return std::string::npos;
}

TEST_F(TavMainRunTest, LogsInDownloadsLogsTheSceneAndAsksForEveryValue) {
    const RunResult run = RunTav(kPassword, 1200); // 20 s at the 60 frames a second of the scene
    ASSERT_TRUE(run.finished) << run.log;
    ASSERT_TRUE(WIFEXITED(run.status)) << run.log;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.log;
    const auto lines = Lines(run.log);

    EXPECT_NE(Find(lines, "Info:Connection OK"), std::string::npos) << run.log;
    EXPECT_NE(Find(lines, "Loading 100 %"), std::string::npos) << run.log;
    const std::size_t begin = Find(lines, "[Profile][Build Scene]");
    ASSERT_NE(begin, std::string::npos) << run.log;
    const std::size_t end = Find(lines, "[Profile][Build Scene : ", begin);
    ASSERT_NE(end, std::string::npos) << run.log;
    EXPECT_NE(Find(lines, "List Interface", begin), std::string::npos);

    // The tree dump, line by line as the same project gives it here, then one line per
    // component key, all inside the block.
    const Expected expected = ParseHere(project);
    ASSERT_FALSE(expected.dump.empty());
    ASSERT_FALSE(expected.keys.empty());
    std::size_t at = Find(lines, expected.dump.front(), begin);
    ASSERT_NE(at, std::string::npos) << run.log;
    for (const auto& line : expected.dump) {
        ASSERT_LT(at, end) << "missing dump line: " << line << "\n" << run.log;
        EXPECT_NE(lines[at].find(line), std::string::npos) << "dump line " << line << " vs " << lines[at];
        ++at;
    }
    while (at < end && lines[at].empty()) ++at; // the dump is one entry ending in a line break
    for (const auto& key : expected.keys) {
        ASSERT_LT(at, end) << "missing key line: " << key << "\n" << run.log;
        EXPECT_NE(lines[at].find(key), std::string::npos) << "key " << key << " vs " << lines[at];
        ++at;
    }

    // The server was asked for the value of every numeric component key but the
    // broadcast-message parameter, which only the server sends. (The reads may still be
    // on their way through the server's thread when tav has ended.)
    std::set<std::uint32_t> wanted;
    for (const auto& key : expected.keys) {
        if (key.empty() || key.find_first_not_of("0123456789") != std::string::npos || key.size() > 9 ||
            key == "1010022")
            continue;
        wanted.insert(static_cast<std::uint32_t>(std::stoul(key)));
    }
    EXPECT_FALSE(wanted.empty());
    auto asked = [&] {
        std::set<std::uint32_t> ids;
        for (const auto& r : server->Received())
            if (r.frame.scope() == kpl::EProtocolDataFrameScope::Read && wanted.count(r.frame.parameterID()))
                ids.insert(r.frame.parameterID());
        return ids;
    };
    server->WaitFor([&] { return asked().size() == wanted.size(); }, std::chrono::seconds(30));
    const auto seen = asked();
    for (const auto id : wanted) EXPECT_TRUE(seen.count(id)) << "no read of " << id;

    // The password never reaches the log.
    EXPECT_EQ(run.log.find(kPassword), std::string::npos);
}

TEST_F(TavMainRunTest, AWrongPasswordLogsAnErrorAndTheRunEndsCleanly) {
    const RunResult run = RunTav("not-the-password", 480);
    ASSERT_TRUE(run.finished) << run.log;
    ASSERT_TRUE(WIFEXITED(run.status)) << run.log;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.log;
    const auto lines = Lines(run.log);
    EXPECT_NE(Find(lines, "Error:"), std::string::npos) << run.log;
    EXPECT_EQ(Find(lines, "Loading "), std::string::npos) << run.log;
    EXPECT_EQ(Find(lines, "[Profile][Build Scene"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("not-the-password"), std::string::npos);
    EXPECT_EQ(download->requests(), 0u);
}

} // namespace
