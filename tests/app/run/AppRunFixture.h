#pragma once
// The fixture of the runs of the real tav executable (AppRunTest.cpp and the tours): the
// demo sample as the test server's project on the fixed login port 18000 of a loopback
// host of the test's own, the edition's demo accounts, a copy of the resources whose demo
// connections go to that host, a server-search port of the test's own there, and the
// writes and reads the server received. Each run is bounded: the script ends it, --frames
// caps it, and a run that has made no progress (no frame, no log line) for kRunLimit is
// killed and fails (apptest::RunningProgram).
#include "core/kplJson.h"
#include "platform/Crypto.h"
#include "protocol/EProtocolDataFrameScope.h"
#include "protocol/EValue.h"
#include "tests/app/ProgramRun.h"
#include "tests/app/run/RunChecks.h"
#include "tests/support/DownloadService.h"
#include "tests/support/SampleProject.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestServerArguments.h"
#include "tests/support/TestServerValues.h"
#include "tests/support/VideoFixtures.h"
#include "tests/support/testing/LoopbackHost.h"
#include "tests/support/testing/SourceDir.h"
#include "tests/toolkit/ScreenshotSupport.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace apprun {

namespace fs = std::filesystem;
constexpr std::uint16_t kLoginPort = 18000; // the login screen always logs in on it
constexpr std::uint32_t kLamp = 100, kDimmer = 101, kBlind = 102, kTemperature = 103, kTunnel = 110;
// The kitchen light and its week timer, whose plug-in messages the timer's own run checks.
constexpr std::uint32_t kKitchenLight = 112, kKitchenWeek = 130;
// The lamp's week timer, which the study's timer editor "Lamp programme" edits.
constexpr std::uint32_t kLampWeek = 153, kLampProgramme = 145;
// The first floor's recorded scenario "Evening", a logic component the app asks for its
// state and list at the start.
constexpr std::uint32_t kEvening = 210;
// The rows of the living room, the page the scripts open.
inline const std::vector<std::uint32_t> kShownRows = {kLamp, kDimmer, kBlind, kTemperature};
// A fixed screen, so the scripted drag of the dimmer's handle lands on it.
constexpr const char* kSize = "540x960";
// How long a run may go without a frame or a log line (a slow machine makes a run slow,
// a hang makes it fail).
constexpr std::chrono::seconds kRunLimit{240};
// The wall clock of the runs whose screens show the date or the time: a Wednesday morning.
constexpr const char* kClock = "2030-10-02T08:00:00";

inline kpl::Ruvo::Frame Value(const std::string& text) {
    tavtest::TestServerArguments::Value v;
    std::string error;
    EXPECT_TRUE(tavtest::TestServerArguments::ParseValue(text, v, error)) << error;
    return v.frame;
}

// The rest of the house as ./run serves it (the lamp's value is the run's own; the energy
// chart's day is that of the runs' fixed clock, kClock).
inline const char* const kHouseValues[] = {
    "101=float:0",
    "102=2",
    "103=text:21.5",
    "104=1",
    "105=0",
    "106=0",
    "109=0",
    "112=1",
    "115=0",
    "116=2",
    "117=0",
    "118=text:48",
    "119=float:0",
    "124=text:850",
    "160=text:15/08/2026 00:00:00",
    R"(161=text:{"years":"0","months":"0","days":"0","hours":"0","minutes":"15","seconds":"0"})",
    "216=text:Hello",
    R"(217=text:{"type":"formlist","data":["Hello","Hello","Welcome home","Welcome home","Good night","Good night"],"defaultIndex":"0","destinationComponentID":"216"})",
    R"(219=text:{"type":"stringlist","data":["12","Front row","13","Back row"]})",
    "222=float:21.5",
    "223=1",
    "224=0",
    "226=1",
    "227=text:21.4",
    R"(231=text:[{ "zoneSelected":"1","maskDays":"31","enabled":"True","duration":"00:20:00"}])",
    "232=0",
    "233=1",
    R"(300=text:[{"id":"100"},{"id":"112"}])",
    R"(301=text:[{"id":"115"},{"id":"120"}])",
    "253=text:02/10/2030 00:00:00"};
// The demo's values the tours show besides those, as ./run serves them: the colour lights
// and the server's twelve colour presets, the lounge's dimmer and HUE group, the security
// tab's lamp and window, the main meter, the study's heating and set-point.
inline const char* const kTourValues[] = {"200=uint:41215",
                                          "201=uint:6574145",
                                          "202=1",
                                          "204=float:0.7",
                                          "206=1",
                                          "207=float:0.6",
                                          "208=uint:3186943",
                                          "211=0",
                                          "212=float:0",
                                          "291=1",
                                          "292=text:12.5",
                                          "900001=uint:4278223103",
                                          "900002=uint:4278246655",
                                          "900003=uint:4283484200",
                                          "900004=uint:4278190335",
                                          "900005=uint:4294952960",
                                          "900006=uint:4294922280",
                                          "900007=uint:4294917270",
                                          "900008=uint:4291312895",
                                          "900009=uint:4294967295",
                                          "900010=uint:4289386239",
                                          "900011=uint:4291362560",
                                          "900012=uint:4282145535",
                                          "191=1",
                                          "192=float:0.4",
                                          "194=1",
                                          "195=float:0.5",
                                          "196=uint:41215",
                                          "197=0",
                                          "198=1",
                                          "255=text:850",
                                          "259=text:12.4",
                                          "143=float:20",
                                          "144=float:21"};
// The logic engine's week timers: the kitchen light's, the study heating's two and the lamp's.
inline const std::pair<std::uint32_t, const char*> kWeekTimers[] = {
    {kKitchenWeek,
     R"({"tid":"130","name":"Kitchen week","enable":"1","pid":"112",)"
     R"("events":[{"time":"063000FF","value":"1","mode":"0"},{"time":"221500FF","value":"0","mode":"0"}]})"},
    {150, R"({"tid":"150","name":"Heating day","enable":"1","pid":"143",)"
          R"("events":[{"time":"070000FF","value":"21.5","mode":"0"},{"time":"223000FF","value":"18","mode":"0"}]})"},
    {151, R"({"tid":"151","name":"Heating night","enable":"1","pid":"143",)"
          R"("events":[{"time":"0100009F","value":"16","mode":"0"}]})"},
    {kLampWeek,
     R"({"tid":"153","name":"Lamp week","enable":"1","pid":"100",)"
     R"("events":[{"time":"180000FF","value":"1","mode":"0"},{"time":"233000FF","value":"0","mode":"0"}]})"}};

// The ground floor's chronothermostats and their week programmes as ./run serves them (mode
// 1, comfort mornings and evenings): the living room's (21 °C comfort, 17 °C eco) and the
// air unit's (22 °C and 18 °C).
constexpr std::uint32_t kLivingRoomProgramme = 220, kAirProgramme = 225;
inline kpl::Ruvo::Frame Programme(std::uint32_t id, float comfort, float eco) {
    return Value(std::to_string(id) +
                 "=hex:" + tavtest::ToHex(tavtest::WeekProgrammeBytes(1, tavtest::ComfortWeek(comfort, eco))));
}

// The edition's demo connections: their users and passwords are the server's accounts.
inline std::vector<tavtest::ServerAccount> DemoAccounts() {
    std::vector<tavtest::ServerAccount> accounts;
    const auto edition = kpl::kplJson::Parse(
        tavtest::ReadText(fs::path(TAV_SOURCE_DIR) / "resources" / "kpl" / "settings" / "edition.json"));
    if (!edition) return accounts;
    const std::string* name = (*edition)["edition"].asString();
    const auto demo = (*edition)["demoConnections"].asObject();
    const auto connections = name && demo ? (*demo)[*name].asArray() : nullptr;
    if (!connections) return accounts;
    for (const auto& c : *connections)
        if (const auto o = c.asObject()) {
            const std::string* user = (*o)["user"].asString();
            const std::string* password = (*o)["password"].asString();
            if (user && password) accounts.push_back({*user, *password});
        }
    return accounts;
}

// A write the server received, as "<parameter> <type> <value>"; a plug-in message on the tunnel as
// "<parameter> <plugin> <command>"; a message to a logic component (a week timer, a
// recorded scenario) as "<parameter> logic <command>", its acknowledgement of the
// engine's answer as "<parameter> logic ack".
inline std::string Describe(const kpl::Ruvo::Frame& f) {
    const std::string id = std::to_string(f.parameterID());
    if (f.typeValue() == kpl::EValue::CharString && f.GetAsString().rfind('{', 0) == 0)
        if (const auto message = kpl::kplJson::Parse(f.GetAsString())) {
            const std::string* plugin = (*message)["plugin"].asString();
            const std::string* command = (*message)["command"].asString();
            if (plugin || command) return id + " " + (plugin ? *plugin : "?") + " " + (command ? *command : "?");
            if ((*message)["src"].asString()) {
                const auto msg = (*message)["msg"].asObject();
                const std::string* cmd = msg ? (*msg)["cmd"].asString() : nullptr;
                return id + " logic " + (msg ? (cmd ? *cmd : "?") : "ack");
            }
        }
    std::ostringstream out;
    out << id << " " << kpl::ToString(f.typeValue()) << " ";
    if (f.typeValue() == kpl::EValue::Float)
        out << f.GetAsFloat();
    else if (kpl::Ruvo::Frame::IsSmall(f.typeValue()))
        out << static_cast<int>(f.GetAsUChar());
    else
        out << f.GetAsString();
    return out.str();
}

inline bool IsWrite(const tavtest::ReceivedFrame& r) {
    const auto scope = r.frame.scope();
    return r.frame.parameterID() < 1000000 &&
           (scope == kpl::EProtocolDataFrameScope::Write || scope == kpl::EProtocolDataFrameScope::Physical);
}

class AppRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("tav-run-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir / "data");
        project = (dir / "demo.ruvo").string();
        std::string error;
        ASSERT_TRUE(tavtest::WriteProject(tavtest::SampleDescription("demo.json"), project, &error)) << error;
        accounts = DemoAccounts();
        ASSERT_EQ(accounts.size(), 2u);
        host = tavtest::TestLoopbackHost();
        CopyResources();
        // The server search of every run asks a port of the test's own on its host.
        searchListener = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(searchListener, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        ASSERT_EQ(1, inet_pton(AF_INET, host.c_str(), &a.sin_addr));
        socklen_t n = sizeof a;
        ASSERT_EQ(0, ::bind(searchListener, reinterpret_cast<sockaddr*>(&a), sizeof a));
        ASSERT_EQ(0, ::getsockname(searchListener, reinterpret_cast<sockaddr*>(&a), &n));
        discoveryTarget = host + ":" + std::to_string(ntohs(a.sin_port));
    }
    // Writes the project again with the porch snapshot's fixed camera address in the demo
    // going to `url` (a camera of the test's own), before the server serves it.
    void MovePorchCamera(const std::string& url) { MoveAddresses({{"http://127.0.0.1:18081/snap.jpg", url}}); }
    // Writes the project again with every address of the demo that starts with the first
    // of a pair starting with its second instead, before the server serves it.
    void MoveAddresses(const std::vector<std::pair<std::string, std::string>>& moves) {
        std::string description = tavtest::SampleDescription("demo.json");
        for (const auto& [from, to] : moves) {
            std::size_t moved = 0;
            for (std::size_t at = description.find(from); at != std::string::npos; at = description.find(from, at)) {
                description.replace(at, from.size(), to);
                at += to.size();
                ++moved;
            }
            ASSERT_GT(moved, 0u) << "no address " << from << " in the demo";
        }
        std::string error;
        ASSERT_TRUE(tavtest::WriteProject(description, project, &error)) << error;
    }
    // A stand-in for the system browser: an "xdg-open" in a folder of the test's own that
    // writes its arguments, one a line, to `opened` (whole, as the file appears). Gives the
    // search path to run tav with, that folder first: no run opens a real browser.
    std::string BrowserStandIn(const fs::path& opened) const {
        const fs::path bin = dir / "bin";
        fs::create_directories(bin);
        {
            std::ofstream opener(bin / "xdg-open");
            opener << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"" << opened.string()
                   << ".part\"\n"
                   << "cp \"" << opened.string() << ".part\" \"" << opened.string() << ".new\"\n"
                   << "mv \"" << opened.string() << ".new\" \"" << opened.string() << "\"\n";
        }
        fs::permissions(bin / "xdg-open", fs::perms::owner_all);
        const char* path = std::getenv("PATH");
        return bin.string() + ":" + (path ? path : "/usr/bin:/bin");
    }
    // The lines of the text file `file` (none while it is missing).
    static std::vector<std::string> LinesOf(const fs::path& file) {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // The built-in resources for the runs, the edition's demo connections going to `host`.
    void CopyResources() {
        const fs::path from = fs::path(TAV_SOURCE_DIR) / "resources";
        resources = dir / "resources";
        fs::copy(from, resources, fs::copy_options::recursive);
        const fs::path edition = resources / "kpl" / "settings" / "edition.json";
        std::string text = tavtest::ReadText(edition);
        const std::string loopback = R"("host": "127.0.0.1")";
        std::size_t replaced = 0;
        for (std::size_t at = text.find(loopback); at != std::string::npos; at = text.find(loopback, at)) {
            const std::string own = R"("host": ")" + host + '"';
            text.replace(at, loopback.size(), own);
            at += own.size();
            ++replaced;
        }
        ASSERT_GE(replaced, 2u) << "the demo connections' host in " << edition;
        std::ofstream(edition, std::ios::trunc) << text;
    }
    // The environment of a run: its data folder (the test's unless given) and resources.
    apptest::Environment RunEnvironment(const fs::path& data = {}) const {
        return {{"TAV_DATA_DIR=" + (data.empty() ? dir / "data" : data).string(), "TAV_RESOURCES=" + resources.string(),
                 kShownLabels},
                {"TAV_DATA_DIR", "TAV_RESOURCES", "TAV_SHOWN_LABELS"}};
    }
    void TearDown() override {
        StopServer();
        if (searchListener >= 0) ::close(searchListener);
        // A failed run keeps its screenshots, scripts and logs for a look.
        if (HasFailure()) {
            std::cerr << "the run's files are in " << dir << "\n";
            return;
        }
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // The server on the test's host, port 18000, with the demo sample and the lamp, the dimmer and
    // the blind at their values. After its first write of the lamp it pushes the dimmer
    // at half and the blind on its right arrow (after the write's echo).
    void StartServer(int lamp = 0) {
        MakeServer(lamp);
        auto pushed = std::make_shared<bool>(false);
        server->SetHandler(kLamp,
                           [pushed](tavtest::TestServer& s, const tavtest::ConnectionInfo&, const kpl::Ruvo::Frame& f) {
                               if (f.scope() == kpl::EProtocolDataFrameScope::Read || *pushed) return false;
                               *pushed = true;
                               for (const char* v : {"101=float:0.5", "102=3"}) {
                                   const kpl::Ruvo::Frame value = Value(v);
                                   s.SetParameterValue(value.parameterID(), value);
                                   s.SendToMonitors(value);
                               }
                               return false; // the built-in handling echoes the write first
                           });
        ServeProject();
    }
    // The server of StartServer with the house's values, not yet started; the parameters
    // without one are answered with the test server's plausible values.
    void MakeServer(int lamp = 0) {
        tavtest::ServerOptions o;
        o.bindAddress = host;
        o.port = kLoginPort;
        o.accounts = accounts;
        o.databaseFile = project;
        server = std::make_unique<tavtest::TestServer>(o);
        server->SetParameterValue(kLamp, Value("100=" + std::to_string(lamp)));
        SetValues(kHouseValues);
        server->SetParameterValue(kLivingRoomProgramme, Programme(kLivingRoomProgramme, 21, 17));
        server->SetParameterValue(kAirProgramme, Programme(kAirProgramme, 22, 18));
    }
    // Gives the server the values "<id>=<value>".
    template <typename Values>
    void SetValues(const Values& values) {
        for (const auto& v : values) {
            const kpl::Ruvo::Frame value = Value(v);
            server->SetParameterValue(value.parameterID(), value);
        }
    }
    // Serves the project's download and starts the server.
    void ServeProject() {
        tavtest::DownloadScript script;
        script.data = tavtest::DownloadService::ReadFile(project);
        download = std::make_unique<tavtest::DownloadService>(*server, script);
        std::string error;
        ASSERT_TRUE(StartListening(&error)) << host << ":" << kLoginPort << " must be free: " << error;
    }
    // Starts the server; a server that cannot take its address (another test's listens
    // there) keeps every later run of this test from starting: its tav would log in to
    // that other test's server and write there.
    bool StartListening(std::string* error) {
        if (server->Start(error)) return true;
        serverFailed = true;
        return false;
    }
    // The event list `id` answers its request for events ({"update":true}) with the server
    // value `document` ("<id>=text:..."), pushed to the app.
    void AnswerEventRequests(std::uint32_t id, const std::string& document) {
        server->SetHandler(
            id, [document](tavtest::TestServer& s, const tavtest::ConnectionInfo&, const kpl::Ruvo::Frame& f) {
                if (f.scope() == kpl::EProtocolDataFrameScope::Read || f.GetAsString() != R"({"update":true})")
                    return false;
                const kpl::Ruvo::Frame answer = Value(document);
                s.SetParameterValue(answer.parameterID(), answer);
                s.SendToMonitors(answer);
                return true;
            });
    }
    void StopServer() {
        download.reset();
        if (server) server->Stop();
        server.reset();
    }

    // Starts tav with `args` (the executable first), its server search asking the test's
    // own port: no run sends a question off the machine.
    bool Launch(apptest::RunningProgram& program, std::vector<std::string> args,
                const apptest::Environment& environment, const fs::path& logFile, std::string* error) const {
        if (serverFailed) {
            if (error) *error = "no run: the test's server did not start on " + host + ":" + std::to_string(kLoginPort);
            return false;
        }
        args.insert(args.begin() + 1, {"--discovery-target", discoveryTarget});
        return program.Start(args, environment, logFile, error);
    }
    // Writes the script and starts tav with it on the test's data folder.
    // `path` (when not empty) replaces the program search path.
    void StartTav(const std::string& name, const std::string& script, apptest::RunningProgram& program,
                  const fs::path& data = {}, const std::string& path = {}) {
        const fs::path file = dir / (name + ".script");
        std::ofstream(file) << script;
        apptest::Environment environment = RunEnvironment(data);
        if (!path.empty()) {
            environment.add.push_back("PATH=" + path);
            environment.drop.push_back("PATH");
        }
        std::string error;
        ASSERT_TRUE(Launch(
            program, {TAV_EXECUTABLE, "--headless", "--frames", "6000", "--size", kSize, "--input", file.string()},
            environment, dir / (name + ".log"), &error))
            << error;
    }
    // Waits for the run's end: it must end by the script's quit, with status 0.
    std::string FinishTav(apptest::RunningProgram& program) {
        const apptest::RunResult run = program.Wait(kRunLimit);
        EXPECT_TRUE(run.finished) << "tav did not end in time\n" << run.log;
        EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.log;
        EXPECT_NE(run.log.find("input script: quit in frame"), std::string::npos) << run.log;
        return run.log;
    }
    std::string RunTav(const std::string& name, const std::string& script) {
        apptest::RunningProgram program;
        StartTav(name, script, program);
        return FinishTav(program);
    }
    // The same on a screen of `size` ("WxH"), with the further arguments `extra`.
    void StartTavAt(const std::string& name, const std::string& script, const std::string& size,
                    apptest::RunningProgram& program, const std::vector<std::string>& extra = {}) {
        const fs::path file = dir / (name + ".script");
        std::ofstream(file) << script;
        std::vector<std::string> args = {TAV_EXECUTABLE, "--headless", "--frames", "6000",
                                         "--size",       size,         "--input",  file.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        std::string error;
        EXPECT_TRUE(Launch(program, args, RunEnvironment(), dir / (name + ".log"), &error)) << error;
    }
    std::string RunTavAt(const std::string& name, const std::string& script, const std::string& size,
                         const std::vector<std::string>& extra = {}) {
        apptest::RunningProgram program;
        StartTavAt(name, script, size, program, extra);
        return FinishTav(program);
    }

    std::string Shot(const std::string& name) const { return (dir / name).string(); }
    // Compares the run's screenshot `name` with the reference app_run_<reference>, its labels
    // legible (toolkit_test::ExpectReadableLabelsBeside), held to the
    // renderer's noise as every screen is, `masks` left out: the run draws on the wall clock,
    // so a region that a fade or a pulse moves stands where the clock has it when the picture
    // is taken (each named where it is given).
    void Compare(const std::string& name, const std::string& reference = "",
                 const std::vector<toolkit_test::ScreenMask>& masks = {}) {
        toolkit_test::ExpectReadableLabelsBeside(dir / name);
        toolkit_test::CompareWithReference(dir / name, "app_run_" + (reference.empty() ? name : reference), {}, masks);
    }
    // Waits while `program` makes progress until it has written the screenshot `name` whole.
    bool WaitForShot(apptest::RunningProgram& program, const std::string& name) const {
        return WaitForPicture(program, dir / name, kRunLimit);
    }

    // The demo's logic components: the week timers (the kitchen's, the study heating's two,
    // the lamp's and the scenes') and the recorded scenario.
    static bool IsWeekTimer(std::uint32_t id) {
        return id == kKitchenWeek || id == 150 || id == 151 || id == kLampWeek || id == 172 || id == kEvening;
    }
    // The writes the server received, in order: those of the tunnel node or the devices'
    // (the logic components' plug-in queries left out: they are theirs, not a device's).
    std::vector<std::string> Writes(bool tunnel) const {
        std::vector<std::string> writes;
        for (const auto& r : server->Received())
            if (IsWrite(r) && !IsWeekTimer(r.frame.parameterID()) && (r.frame.parameterID() == kTunnel) == tunnel)
                writes.push_back(Describe(r.frame));
        return writes;
    }
    // The device parameters the server was asked for, in order.
    std::vector<std::uint32_t> Reads() const { return ReadsOf(*server); }
    // Every shown row asked for: at least once, or with `once` exactly once.
    bool ReadEveryRow(bool once = false) const {
        const std::vector<std::uint32_t> reads = Reads();
        for (std::uint32_t id : kShownRows) {
            const auto n = std::count(reads.begin(), reads.end(), id);
            if (once ? n != 1 : n < 1) return false;
        }
        return true;
    }

    // No exception reached the log (the first download, which waits for the server's
    // digest, says so in a line of its own).
    static void ExpectNoException(const std::string& log) {
        for (const std::string& line : apptest::Lines(log)) {
            std::string lower = line;
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            EXPECT_EQ(lower.find("exception"), std::string::npos) << line;
        }
    }

    // From the login screen to the demo list user's page: the saved connection, the
    // main bar "Ground floor", its tab "Living room" and its rows.
    static std::string ToThePage(const std::string& loginShot = "", const std::string& homeShot = "",
                                 const std::string& tabsShot = "") {
        std::string s = "1 wait Live Demo (Classic)\n";
        if (!loginShot.empty()) s += "40 screenshot " + loginShot + "\n";
        s += "41 click on Live Demo (Classic)\n"
             "0 wait Ground floor\n";
        if (!homeShot.empty()) s += "40 screenshot " + homeShot + "\n";
        s += "41 click on Ground floor\n"
             "0 wait Living room\n";
        if (!tabsShot.empty()) s += "40 screenshot " + tabsShot + "\n";
        s += "41 click on Living room\n"
             "0 wait _switch\n";
        return s;
    }

    fs::path dir, resources;
    std::string project, host, discoveryTarget;
    int searchListener = -1;   // where the runs' server search asks; nothing answers
    bool serverFailed = false; // a server of this test could not start: no run starts
    std::vector<tavtest::ServerAccount> accounts;
    std::unique_ptr<tavtest::TestServer> server;
    std::unique_ptr<tavtest::DownloadService> download;
};

// The fake camera's pictures: the house's porch (its entrance camera and porch snapshot),
// the garden (the garden camera) and the driveway (the driveway snapshots), 1088 x 816 and
// drawn smooth, so that a page as wide as an upright screen shows them without enlarging
// them. Each is made once in a test run.
inline platform::Bytes SmoothCameraJpeg(tavtest::PixelPattern (*draw)(int, int, int)) {
    constexpr int w = 1088, h = 816, fine = 2;
    return tavtest::EncodeJpeg(w, h, tavtest::Smoothed(draw(w * fine, h * fine, 0), fine));
}
inline platform::Bytes CameraPicture() {
    static const platform::Bytes picture = SmoothCameraJpeg(&tavtest::PorchPicture);
    return picture;
}
inline platform::Bytes GardenCameraPicture() {
    static const platform::Bytes picture = SmoothCameraJpeg(&tavtest::GardenPicture);
    return picture;
}
inline platform::Bytes DrivewayCameraPicture() {
    static const platform::Bytes picture = SmoothCameraJpeg(&tavtest::DrivewayPicture);
    return picture;
}

// The server's value 214, the house's logo (the app's own picture).
inline kpl::Ruvo::Frame LogoValue() {
    const std::string logo =
        tavtest::ReadText(fs::path(TAV_SOURCE_DIR) / "resources" / "dravio" / "current_app" / "logo.png");
    return Value("214=text:" + platform::Base64Encode(logo));
}

// The steps of the first floor's recorded scenario "Evening" (210): the porch light (211)
// on, and 1.5 s later the terrace lights (212) at half.
inline constexpr const char* kEveningSteps = R"([{"pid":"211","value":"1","ms_duration":"1500"},)"
                                             R"({"pid":"212","value":"0.5","ms_duration":"0"},{"playMode":"1"}])";

// The steps of a stored scenario (LogicResponder::ScenarioSteps) as "pid=value@ms".
inline std::vector<std::string> StepsOf(const std::optional<std::string>& stored) {
    std::vector<std::string> out;
    const auto steps = stored ? kpl::kplJson::ParseAsArray(*stored) : nullptr;
    if (!steps) return out;
    for (const auto& s : *steps)
        if (const auto o = s.asObject())
            out.push_back((*o)["pid"].TextForm().value_or("?") + "=" + (*o)["value"].TextForm().value_or("?") + "@" +
                          (*o)["ms_duration"].TextForm().value_or("?"));
    return out;
}

} // namespace apprun
