// The tav executable run as a process: its refusals of bad command lines and
// configurations, and the tav_main entry scene against the test server on loopback (a
// generated project is served, tav runs headless for a bounded number of frames, and
// its exit status, its log and what the server received are checked).
#include "core/Tree.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "protocol/EProtocolDataFrameScope.h"
#include "scene/SceneGraph.h"
#include "scene/SceneGraphScene.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/DownloadService.h"
#include "tests/support/SampleProject.h"
#include "tests/support/TestServer.h"
#include "tests/support/testing/RefusedAddress.h"
#include "tools/make-project/ProjectBuilder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kUser = "anna";
constexpr const char* kPassword = "Kq7-pass-Zt31";

using apptest::Environment;
using apptest::Lines;
using apptest::RunProgram;
using apptest::RunResult;

std::string FirstLine(const std::string& log) { return log.substr(0, log.find('\n')); }

std::string LastLine(const std::string& log) {
    const auto lines = Lines(log);
    return lines.empty() ? std::string() : lines.back();
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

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

    // An account file of user kUser with `password`, in the given mode.
    std::string WriteAccount(const std::string& name, const std::string& password,
                             fs::perms mode = fs::perms::owner_read | fs::perms::owner_write) {
        const fs::path account = dir / name;
        {
            std::ofstream out(account, std::ios::trunc);
            out << "# the fixed account of the test build\nuser = admin\npassword = " << password << "\n";
        }
        fs::permissions(account, mode);
        return account.string();
    }

    // Runs tav with `args`, its data folder an empty one of the test's.
    RunResult Run(std::vector<std::string> args, Environment environment = {},
                  std::chrono::seconds limit = std::chrono::seconds(240)) {
        args.insert(args.begin(), TAV_EXECUTABLE);
        environment.add.push_back("TAV_DATA_DIR=" + (dir / "data").string());
        return RunProgram(args, environment, dir / "tav.log", limit);
    }

    // Runs tav_main headless against the server with the password given in the
    // account file, for `frames` frames.
    RunResult RunTav(const std::string& password, int frames) {
        return Run({"--scene", "tav_main", "--headless", "--frames", std::to_string(frames), "--account",
                    WriteAccount("tav_main.account", password), "--host", "127.0.0.1", "--port",
                    std::to_string(server->port()), "--user", kUser});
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
    // The first login waits for the server's digest: said in words, never as a failure.
    EXPECT_NE(Find(lines, "No stored project of server TAV0000001 yet"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("Server DB Md5 if null"), std::string::npos) << run.log;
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

TEST_F(TavMainRunTest, BadCommandLinesAndConfigurationsAreRefusedAtOnceWithTheirReason) {
    const std::string good = WriteAccount("good.account", kPassword);
    const std::string open = WriteAccount("open.account", kPassword,
                                          fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                              fs::perms::others_read); // 644
    const Environment noDisplay{{}, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}};
    // A FIFO as the account file, given or as the default in the data folder: refused at
    // once (a reader would wait for a writer for ever).
    const std::string fifo = (dir / "fifo.account").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string defaultFifo = (dir / "data" / "tav_main.account").string();
    const struct {
        const char* what;
        std::vector<std::string> args;
        Environment environment;
        int status;
        std::string firstLine; // its beginning
        bool usage;            // the usage follows
    } cases[] = {
        {"unknown option", {"--scene", "tav_main", "--bogus"}, {}, 2, "tav: unknown option '--bogus'", true},
        {"no frame count", {"--frames"}, {}, 2, "tav: --frames needs a number of frames", true},
        {"bad frame count",
         {"--frames", "abc"},
         {},
         2,
         "tav: --frames needs a whole number of frames, not 'abc'",
         true},
        {"port out of range",
         {"--scene", "tav_main", "--port", "99999"},
         {},
         2,
         "tav: --port needs a number from 1 to 65535, not '99999'",
         true},
        {"option without its value", {"--scene", "tav_main", "--host"}, {}, 2, "tav: --host needs a value", true},
        {"account option without a scene",
         {"--headless", "--host", "127.0.0.1"},
         {},
         2,
         "tav: --host belongs to --scene tav_main and kpl.Stage.TavScene",
         false},
        {"unknown scene", {"--scene", "nope"}, {}, 2, "tav: no entry scene 'nope'", true},
        {"no host", {"--scene", "tav_main", "--headless"}, {}, 2, "tav: no server host is set", false},
        {"no password",
         {"--scene", "tav_main", "--headless", "--host", "127.0.0.1"},
         {},
         2,
         "tav: no password is given; put a line password = ...",
         false},
        {"account others can read",
         {"--scene", "tav_main", "--headless", "--host", "127.0.0.1", "--account", open},
         {},
         2,
         "tav: the account file " + open + " can be read or changed by other users",
         false},
        {"no display",
         {"--scene", "tav_main", "--host", "127.0.0.1", "--account", good},
         noDisplay,
         2,
         "tav: no display available; run with --headless",
         false},
        {"unreadable clock",
         {"--headless", "--clock", "2030-13-02T08:00:00"},
         {},
         2,
         "tav: --clock needs a local date and time as yyyy-MM-ddTHH:mm:ss, not '2030-13-02T08:00:00'",
         true},
        {"clock in a window run",
         {"--clock", "2030-10-02T08:00:00"},
         {},
         2,
         "tav: --clock is for headless test runs only",
         false},
        {"kiosk address of another scheme",
         {"--scene", "web_page_main", "--headless", "--url", "javascript:alert(1)"},
         {},
         2,
         "tav: --url needs an http, https or file address, not 'javascript:alert(1)'",
         true},
        {"help", {"--help"}, {}, 0, "usage: tav [--scene NAME]", false},
        {"account file a FIFO",
         {"--scene", "tav_main", "--headless", "--host", "127.0.0.1", "--account", fifo},
         {},
         2,
         "tav: the account file " + fifo + " is no regular file",
         false},
        {"default account file a FIFO",
         {"--scene", "tav_main", "--headless", "--host", "127.0.0.1"},
         {},
         2,
         "tav: the account file " + defaultFifo + " is no regular file",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        fs::remove(defaultFifo, ec);
        if (std::string(c.what) == "default account file a FIFO") {
            ASSERT_EQ(::mkfifo(defaultFifo.c_str(), 0600), 0);
        }
        const RunResult run = Run(c.args, c.environment);
        ASSERT_TRUE(run.finished) << run.log;
        ASSERT_TRUE(WIFEXITED(run.status)) << run.log;
        EXPECT_EQ(WEXITSTATUS(run.status), c.status) << run.log;
        EXPECT_TRUE(StartsWith(FirstLine(run.log), c.firstLine)) << run.log;
        EXPECT_EQ(run.log.find("\nusage: tav") != std::string::npos, c.usage) << run.log;
        // Refused before anything starts: the reason (and the usage) is all there is.
        if (c.status != 0 && !c.usage) {
            EXPECT_EQ(Lines(run.log).size(), 1u) << run.log;
        }
        EXPECT_EQ(run.log.find(kPassword), std::string::npos);
    }
    const RunResult help = Run({"--help"});
    for (const char* listed : {"--scene", "--headless", "--frames", "--size", "--screenshot", "--input", "--account",
                               "--host", "--port", "--user", "--clock", "--url", "--web-view", "TAV_DATA_DIR",
                               "XDG_DATA_HOME", "TAV_RESOURCES", "SDL_VIDEODRIVER"})
        EXPECT_NE(help.log.find(listed), std::string::npos) << listed;
    // The options and entry scenes share one column laid out from the longest: every
    // description starts at the same place, at least two spaces after its name.
    std::size_t column = 0;
    bool listing = false;
    for (const std::string& line : Lines(help.log)) {
        if (line == "options:" || line == "entry scenes:") listing = true;
        if (line == "environment:") listing = false;
        if (!listing || line.rfind("  ", 0) != 0 || line.rfind("  the same as ", 0) == 0) continue;
        const std::size_t end = line.find(' ', 2);
        ASSERT_NE(end, std::string::npos) << line;
        std::size_t name = end;
        // an option's value follows its name after one space
        if (line[2] == '-' && line[end + 1] != ' ') name = line.find(' ', end + 1);
        ASSERT_NE(name, std::string::npos) << line;
        EXPECT_EQ(line.compare(name, 2, "  "), 0) << line;
        const std::size_t text = line.find_first_not_of(' ', name);
        if (column == 0) column = text;
        EXPECT_EQ(text, column) << line;
    }
    EXPECT_GT(column, std::string("  --discovery-target ADDRESS[:PORT]").size());
}

TEST_F(TavMainRunTest, ABoundedRunEndsWithTheStatusOfWhatItReachedAndSaysWhyLast) {
    const tavtest::RefusedAddress refusing;
    ASSERT_TRUE(refusing.ok());
    const std::string good = WriteAccount("good.account", kPassword);
    const std::string wrong = WriteAccount("wrong.account", "not-the-password");
    const std::string port = std::to_string(server->port());
    const std::string closed = std::to_string(refusing.port());
    auto tavMain = [](const std::string& account, const std::string& at, const char* frames, bool headless = true) {
        std::vector<std::string> args = {"--scene", "tav_main",  "--frames", frames, "--account", account,
                                         "--host",  "127.0.0.1", "--port",   at,     "--user",    kUser};
        if (headless) args.push_back("--headless");
        return args;
    };
    const struct {
        const char* what;
        std::vector<std::string> args;
        Environment environment;
        int status;
        std::string lastLine; // its beginning; empty: no closing line of tav's own
    } cases[] = {
        {"good login", tavMain(good, port, "300"), {}, 0, ""},
        {"refused login",
         tavMain(wrong, port, "300"),
         {},
         3,
         "tav: the server 127.0.0.1:" + port + " refused the login of user 'anna' (AuthenticationFailed)"},
        {"refusing port",
         tavMain(good, closed, "300"),
         {},
         4,
         "tav: no connection to the server 127.0.0.1:" + closed + " during the run"},
        // A video driver the user chose is taken as it stands: the run goes on.
        {"chosen video driver",
         tavMain(good, closed, "30", false),
         {{"SDL_VIDEODRIVER=dummy"}, {"DISPLAY", "WAYLAND_DISPLAY"}},
         4,
         "tav: no connection to the server 127.0.0.1:" + closed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t downloadsBefore = download->requests();
        const RunResult run = Run(c.args, c.environment);
        ASSERT_TRUE(run.finished) << run.log;
        ASSERT_TRUE(WIFEXITED(run.status)) << run.log;
        EXPECT_EQ(WEXITSTATUS(run.status), c.status) << run.log;
        const std::string last = LastLine(run.log);
        if (c.lastLine.empty()) {
            EXPECT_FALSE(StartsWith(last, "tav: ")) << run.log;
        } else {
            EXPECT_TRUE(StartsWith(last, c.lastLine)) << run.log;
        }
        const bool loaded = Find(Lines(run.log), "[Profile][Build Scene : ") != std::string::npos;
        EXPECT_EQ(loaded, c.status == 0) << run.log;
        if (c.status == 3) {
            // A refused login downloads nothing.
            EXPECT_EQ(Find(Lines(run.log), "Loading "), std::string::npos) << run.log;
            EXPECT_EQ(download->requests(), downloadsBefore);
        }
        EXPECT_EQ(run.log.find(kPassword), std::string::npos);
        EXPECT_EQ(run.log.find("not-the-password"), std::string::npos);
    }
}

// What cannot be used ends the run with its own status and says why last: the server's
// project that cannot be read even as a fresh download (6), a data folder that is a
// file and a damaged settings database (7, the damaged file kept aside).
TEST_F(TavMainRunTest, AnUnusableProjectDataFolderOrSettingsEndTheRunWithTheirStatus) {
    const std::string account = WriteAccount("good.account", kPassword);
    const std::string port = std::to_string(server->port());
    auto args = [&](const char* frames) {
        return std::vector<std::string>{TAV_EXECUTABLE, "--scene",   "tav_main", "--headless", "--frames",
                                        frames,         "--account", account,    "--host",     "127.0.0.1",
                                        "--port",       port,        "--user",   kUser};
    };
    auto run = [&](const fs::path& data, const char* frames) {
        return RunProgram(args(frames), {{"TAV_DATA_DIR=" + data.string()}, {"TAV_DATA_DIR"}}, dir / "tav.log",
                          std::chrono::seconds(240));
    };

    { std::ofstream(dir / "a-file") << "x"; }
    RunResult r = run(dir / "a-file", "100000"); // ends at once, without waiting for the frames
    ASSERT_TRUE(r.finished) << r.log;
    ASSERT_TRUE(WIFEXITED(r.status)) << r.log;
    EXPECT_EQ(WEXITSTATUS(r.status), 7) << r.log;
    EXPECT_TRUE(StartsWith(LastLine(r.log),
                           "tav: the data folder " + (dir / "a-file").string() + " cannot be used: it is no folder"))
        << r.log;
    EXPECT_EQ(download->requests(), 0u);

    const fs::path damaged = dir / "damaged";
    fs::create_directories(damaged);
    { std::ofstream(damaged / "setting.ruvo", std::ios::binary) << std::string(3000, 'g'); }
    r = run(damaged, "300");
    ASSERT_TRUE(r.finished) << r.log;
    ASSERT_TRUE(WIFEXITED(r.status)) << r.log;
    EXPECT_EQ(WEXITSTATUS(r.status), 7) << r.log;
    EXPECT_NE(LastLine(r.log).find("was damaged (file is not a database): it is kept as " + damaged.string() +
                                   "/setting.ruvo.damaged-"),
              std::string::npos)
        << r.log;
    EXPECT_NE(r.log.find("[Profile][Build Scene : "), std::string::npos) << r.log; // the run itself went on

    // What is kept as it is but cannot be used is said with its cause, and ends the run as
    // a data folder that cannot be used: a read-only settings database (read-only by its
    // mode, and by its header for a run as root) and a folder where the project belongs.
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::string lastLine;
    } kept[] = {
        {"read-only settings",
         [](const fs::path& data) {
             std::fstream f(data / "setting.ruvo", std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(18);
             f.put(3);
             f.close();
             fs::permissions(data / "setting.ruvo", fs::perms::owner_read);
         },
         "cannot be written (the file is read-only: nothing can be saved in it); it is kept as it is"},
        {"a folder where the project belongs",
         [](const fs::path& data) {
             fs::remove(data / "TAV0000001.ruvo");
             fs::create_directories(data / "TAV0000001.ruvo" / "inside");
         },
         "TAV0000001.ruvo is a folder, not a file: no project of that server can be stored until it is moved away"},
    };
    for (const auto& c : kept) {
        SCOPED_TRACE(c.what);
        const fs::path data = dir / (std::string("kept-") + (c.what[0] == 'r' ? "settings" : "project"));
        fs::create_directories(data);
        r = run(data, "60"); // a first start makes the settings database
        ASSERT_TRUE(r.finished) << r.log;
        c.make(data);
        r = run(data, "300");
        ASSERT_TRUE(r.finished) << r.log;
        ASSERT_TRUE(WIFEXITED(r.status)) << r.log;
        EXPECT_EQ(WEXITSTATUS(r.status), 7) << r.log;
        EXPECT_TRUE(StartsWith(LastLine(r.log), "tav: the ")) << r.log;
        EXPECT_NE(LastLine(r.log).find(c.lastLine), std::string::npos) << r.log;
        fs::permissions(data / "setting.ruvo", fs::perms::owner_read | fs::perms::owner_write);
    }

    // A project the server sends damaged: one download, no scene, status 6.
    tavtest::DownloadScript broken;
    broken.data = std::vector<std::uint8_t>(8192, 0x5A);
    download->SetScript(broken);
    const std::size_t before = download->requests();
    r = run(dir / "data", "300");
    ASSERT_TRUE(r.finished) << r.log;
    ASSERT_TRUE(WIFEXITED(r.status)) << r.log;
    EXPECT_EQ(WEXITSTATUS(r.status), 6) << r.log;
    EXPECT_TRUE(StartsWith(LastLine(r.log), "tav: logged in to 127.0.0.1:" + port +
                                                ", but the server's project cannot be used, even as a fresh download"))
        << r.log;
    EXPECT_EQ(download->requests(), before + 1);
    EXPECT_EQ(r.log.find("[Profile][Build Scene : "), std::string::npos) << r.log;
}

// Text from the command line and the account file is bounded in the log: a huge host
// gives short lines, and a NUL in the file's host is refused, not cut at the NUL.
TEST_F(TavMainRunTest, HugeOrOddTextsFromTheCommandLineAndTheFileStayBoundedInTheLog) {
    const tavtest::RefusedAddress refusing;
    ASSERT_TRUE(refusing.ok());
    const std::string account = WriteAccount("good.account", kPassword);
    const std::string huge = std::string(100000, 'h') + "\x01";
    const RunResult r = Run({"--scene", "tav_main", "--headless", "--frames", "60", "--account", account, "--host",
                             huge, "--port", std::to_string(refusing.port()), "--user", kUser});
    ASSERT_TRUE(r.finished) << r.log.substr(0, 2000);
    ASSERT_TRUE(WIFEXITED(r.status));
    EXPECT_EQ(WEXITSTATUS(r.status), 4);
    EXPECT_LT(r.log.size(), 64u * 1024u);
    for (const auto& line : Lines(r.log)) EXPECT_LT(line.size(), 600u) << line.substr(0, 300);
    EXPECT_NE(r.log.find(std::string(160, 'h') + "\xE2\x80\xA6"), std::string::npos);
    EXPECT_EQ(r.log.find('\x01'), std::string::npos);

    const fs::path nul = dir / "nul.account";
    {
        std::ofstream out(nul, std::ios::binary);
        out << "password = " << kPassword << "\n" << std::string("host = 127.0.0.1\0evil\n", 22);
    }
    fs::permissions(nul, fs::perms::owner_read | fs::perms::owner_write);
    const RunResult n = Run({"--scene", "tav_main", "--headless", "--frames", "60", "--account", nul.string()});
    ASSERT_TRUE(n.finished);
    ASSERT_TRUE(WIFEXITED(n.status));
    EXPECT_EQ(WEXITSTATUS(n.status), 2);
    EXPECT_EQ(FirstLine(n.log), "tav: " + nul.string() + ": line 2: the host holds a NUL character");
}

} // namespace
