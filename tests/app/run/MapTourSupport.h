#pragma once
// The house as ./run serves it, for the scripted tours of the real tav: the demo project,
// the edition's two demo accounts, the devices' values, the logic engine's week timers and
// recorded scenario, the chart, media and check-in plug-ins and the fake camera, all on
// loopback (the server on a host of the test's own, port 18000). A tour is one run of tav
// at one screen size, bounded by --frames and a time limit; its screenshots stay in the
// test's folder until they are compared, and every write the server received is listed.
#include "core/kplJson.h"
#include "platform/Crypto.h"
#include "protocol/EProtocolDataFrameScope.h"
#include "protocol/EValue.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/ChartResponder.h"
#include "tests/support/DownloadService.h"
#include "tests/support/FakeCamera.h"
#include "tests/support/LogicResponder.h"
#include "tests/support/SampleProject.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestServerArguments.h"
#include "tests/support/TunnelResponder.h"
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

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace maptour {

namespace fs = std::filesystem;

constexpr std::uint16_t kLoginPort = 18000; // the login screen always logs in on it
constexpr std::uint32_t kTunnel = 110;      // the logic data tunnel (media and check-in plug-ins)
constexpr std::chrono::seconds kTourLimit{300};
// The wall clock of the tours, so that calendars and dates draw the same: a Wednesday morning.
constexpr const char* kClock = "2030-10-02T08:00:00";

inline kpl::Ruvo::Frame Value(const std::string& text) {
    tavtest::TestServerArguments::Value v;
    std::string error;
    EXPECT_TRUE(tavtest::TestServerArguments::ParseValue(text, v, error)) << error;
    return v.frame;
}

// The devices' values as ./run gives them (the cameras' addresses follow the fake camera).
inline std::vector<std::string> HouseValues() {
    return {
        "100=0",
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
        "291=1",
        "292=text:12.5",
        "200=uint:41215",
        "201=uint:6574145",
        "202=1",
        "204=float:0.7",
        "206=1",
        "207=float:0.6",
        "208=uint:3186943",
        "211=0",
        "212=float:0",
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
        "141=text:<url>https://example.org/weather</url>",
        "143=float:20",
        "144=float:21",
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
        R"(300=text:[{"id":"100"},{"id":"112"}])",
        R"(301=text:[{"id":"115"},{"id":"120"}])",
        "232=0",
        "233=1",
        "191=1",
        "192=float:0.4",
        "194=1",
        "195=float:0.5",
        "196=uint:41215",
        "197=0",
        "198=1",
        "255=text:850",
        "259=text:12.4"};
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

// A write as "<parameter> <type> <value>"; a plug-in message on the tunnel as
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

// Runs tav with `arguments` and the input script `script` (kept in `dir` as
// <name>.script, its log as <name>.log); it must end by the script's quit, with status 0,
// within the limit, having found every object the script waits for. The wall time is
// printed; the log is returned.
inline std::string RunScripted(const fs::path& dir, const std::string& name, const std::string& script,
                               std::vector<std::string> arguments, const apptest::Environment& environment) {
    const fs::path file = dir / (name + ".script");
    std::ofstream(file) << script;
    arguments.insert(arguments.begin(), TAV_EXECUTABLE);
    arguments.insert(arguments.end(), {"--input", file.string()});
    apptest::RunningProgram program;
    std::string error;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(program.Start(arguments, environment, dir / (name + ".log"), &error)) << error;
    const apptest::RunResult run = program.Wait(kTourLimit);
    const auto seconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count() /
        1000.0;
    std::cout << "the tour " << name << " took " << seconds << " s" << std::endl;
    EXPECT_TRUE(run.finished) << "tav did not end in time\n" << run.log;
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.log;
    EXPECT_NE(run.log.find("input script: quit in frame"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("input script: no "), std::string::npos) << run.log;
    return run.log;
}

// An input script written step by step: each step after a wait counts its frame from the
// frame the wait ended in; a screenshot comes `settle` frames after the step before it, so
// that the step's animation has ended.
class TourScript {
public:
    TourScript& Wait(const std::string& name) { return Line(0, "wait " + name, true); }
    TourScript& WaitGone(const std::string& name) { return Line(0, "wait gone " + name, true); }
    TourScript& Click(const std::string& name) { return Line(1, "click on " + name); }
    TourScript& Shot(const std::string& file, int settle = 40) { return Line(settle, "screenshot " + file); }
    TourScript& Raw(int after, const std::string& step) { return Line(after, step); }
    std::string Quit() {
        Line(1, "quit");
        return m_text;
    }

private:
    TourScript& Line(int after, const std::string& step, bool wait = false) {
        m_frame = wait ? 0 : m_frame + after;
        m_text += std::to_string(wait ? 0 : m_frame) + " " + step + "\n";
        return *this;
    }
    std::string m_text;
    int m_frame = 0;
};

// One tour's house: the folder, the project, the resources whose demo connections go to
// the test's host, the server with its plug-ins and the fake camera.
class MapTourRun : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("tav-tour-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir / "data");
        project = (dir / "demo.ruvo").string();
        std::string error;
        ASSERT_TRUE(tavtest::WriteProject(tavtest::SampleDescription("demo.json"), project, &error)) << error;
        host = tavtest::TestLoopbackHost();
        CopyResources();
        // The server search asks a port of the test's own, where nothing answers.
        searchListener = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(searchListener, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        ASSERT_EQ(1, inet_pton(AF_INET, host.c_str(), &a.sin_addr));
        socklen_t n = sizeof a;
        ASSERT_EQ(0, ::bind(searchListener, reinterpret_cast<sockaddr*>(&a), sizeof a));
        ASSERT_EQ(0, ::getsockname(searchListener, reinterpret_cast<sockaddr*>(&a), &n));
        discoveryTarget = host + ":" + std::to_string(ntohs(a.sin_port));
        StartServer();
    }
    void TearDown() override {
        download.reset();
        if (server) server->Stop();
        if (searchListener >= 0) ::close(searchListener);
        if (HasFailure()) {
            std::cerr << "the tour's files are in " << dir << "\n";
            return;
        }
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    void CopyResources() {
        resources = dir / "resources";
        fs::copy(fs::path(TAV_SOURCE_DIR) / "resources", resources, fs::copy_options::recursive);
        const fs::path edition = resources / "kpl" / "settings" / "edition.json";
        std::string text = tavtest::ReadText(edition);
        const std::string loopback = R"("host": "127.0.0.1")", own = R"("host": ")" + host + '"';
        std::size_t replaced = 0;
        for (std::size_t at = text.find(loopback); at != std::string::npos; at = text.find(loopback, at + own.size())) {
            text.replace(at, loopback.size(), own);
            ++replaced;
        }
        ASSERT_GE(replaced, 2u) << "the demo connections' host in " << edition;
        std::ofstream(edition, std::ios::trunc) << text;
    }

    void StartServer() {
        tavtest::ServerOptions o;
        o.bindAddress = host;
        o.port = kLoginPort;
        o.accounts = DemoAccounts();
        ASSERT_EQ(o.accounts.size(), 2u);
        o.databaseFile = project;
        server = std::make_unique<tavtest::TestServer>(o);
        for (const std::string& v : HouseValues()) {
            const kpl::Ruvo::Frame value = Value(v);
            server->SetParameterValue(value.parameterID(), value);
        }
        server->SetParameterValue(214, Value("214=text:" + Base64Logo()));
        // The cameras: the garden's MJPEG stream and the porch's snapshots.
        picture = tavtest::EncodeJpeg(320, 240, [](int x, int y) -> engine::Color32 {
            static const engine::Color32 kBars[] = {{230, 210, 40, 255}, {40, 200, 210, 255}, {40, 190, 60, 255},
                                                    {200, 50, 190, 255}, {210, 40, 40, 255},  {40, 60, 210, 255}};
            const auto grey = static_cast<std::uint8_t>(x * 255 / 320);
            return y >= 180 ? engine::Color32{grey, grey, grey, 255} : kBars[x * 6 / 320];
        });
        tavtest::FakeCamera::MjpegOptions endless;
        endless.repeat = -1;
        endless.pauseMs = 40;
        camera = std::make_unique<tavtest::FakeCamera>([this, endless](int, const std::string& request) {
            if (request.rfind("GET /snap.jpg", 0) == 0) return tavtest::FakeCamera::Snapshot(picture);
            return tavtest::FakeCamera::Mjpeg({picture}, endless);
        });
        server->SetParameterValue(
            180, Value("180=text:<url>" + camera->Url("/video.mjpg") + "</url><format>mjpeg</format>"));
        server->SetParameterValue(181,
                                  Value("181=text:<url>" + camera->Url("/snap.jpg") + "</url><format>jpeg</format>"));
        server->SetParameterValue(140,
                                  Value("140=text:<url>" + camera->Url("/camera.jpg") + "</url><format>jpeg</format>"));
        // The logic engine's week timers and the recorded scenario "Evening".
        logic = std::make_unique<tavtest::LogicResponder>(*server);
        for (
            const auto& [tid, json] : std::vector<std::pair<std::uint32_t, std::string>>{
                {130,
                 R"({"tid":"130","name":"Kitchen week","enable":"1","pid":"112","events":[{"time":"063000FF","value":"1","mode":"0"},{"time":"221500FF","value":"0","mode":"0"}]})"},
                {150,
                 R"({"tid":"150","name":"Heating day","enable":"1","pid":"143","events":[{"time":"070000FF","value":"21.5","mode":"0"},{"time":"223000FF","value":"18","mode":"0"}]})"},
                {151,
                 R"({"tid":"151","name":"Heating night","enable":"1","pid":"143","events":[{"time":"0100009F","value":"16","mode":"0"}]})"},
                {153,
                 R"({"tid":"153","name":"Lamp week","enable":"1","pid":"100","events":[{"time":"180000FF","value":"1","mode":"0"},{"time":"233000FF","value":"0","mode":"0"}]})"}}) {
            logic->SetTimer(tid, json);
            logic->Serve(tid);
        }
        tavtest::TestServerArguments::Scenario evening;
        std::string error;
        EXPECT_TRUE(tavtest::TestServerArguments::ParseScenario(
            R"(210=[{"pid":"211","value":"1","ms_duration":"1500"},{"pid":"212","value":"0.5","ms_duration":"0"},{"playMode":"1"}])",
            evening, error))
            << error;
        logic->SetScenario(evening.pid, evening.steps, evening.playMode);
        logic->Serve(210);
        // The energy page's charts, the media plug-in and the check-in plug-in.
        charts = std::make_unique<tavtest::ChartResponder>(*server);
        charts->Serve(250, 251, tavtest::ChartResponder::DayDocument(), 252, 253);
        charts->Serve(256, 257, tavtest::ChartResponder::DayDocument(), 258);
        tunnel = std::make_unique<tavtest::TunnelResponder>(*server);
        tunnel->PlayMedia(true);
        tunnel->SetCheckIn(
            "240",
            R"([{"id":"u1","name":"Ada","surname":"Lovelace","phone":"555 0100","email":"ada@example.org","accessCodes":["1815"]},{"id":"u2","name":"Bob","surname":"Marley","phone":"","email":"","accessCodes":[]}])",
            R"([{"id":"p1","user":{"id":"u1","name":"Ada","surname":"Lovelace","phone":"555 0100","email":"ada@example.org","accessCodes":[]},"start":"01/05/2026 07:00","end":"12/23/2026 19:00","dayMask":"31","isDailyInterval":"True","gates":[{"id":"","tav_id":"gate-front","name":"242"}]}])",
            R"([{"id":"1","tav_id":"zone-ground","name":"Ground floor","gates":[{"id":"","tav_id":"gate-front","name":"Front door"},{"id":"","tav_id":"gate-garage","name":"Garage door"}]},{"id":"2","tav_id":"zone-offices","name":"Offices","gates":[{"id":"","tav_id":"gate-office","name":"Office door"}]}])");
        tunnel->Serve(kTunnel);
        tavtest::DownloadScript script;
        script.data = tavtest::DownloadService::ReadFile(project);
        download = std::make_unique<tavtest::DownloadService>(*server, script);
        ASSERT_TRUE(server->Start(&error)) << host << ":" << kLoginPort << " must be free: " << error;
    }

    static std::string Base64Logo() {
        return platform::Base64Encode(
            tavtest::ReadText(fs::path(TAV_SOURCE_DIR) / "resources" / "dravio" / "current_app" / "logo.png"));
    }

    // Runs tav on a screen of `size` ("WxH") with the input script `script`; it must end
    // by the script's quit, with status 0, within the limit. The wall time is printed.
    std::string RunTour(const std::string& name, const std::string& script, const std::string& size,
                        const std::string& frames = "6000") {
        const apptest::Environment environment{
            {"TAV_DATA_DIR=" + (dir / "data").string(), "TAV_RESOURCES=" + resources.string()},
            {"TAV_DATA_DIR", "TAV_RESOURCES"}};
        return RunScripted(dir, name, script,
                           {"--discovery-target", discoveryTarget, "--headless", "--frames", frames, "--clock", kClock,
                            "--size", size},
                           environment);
    }

    std::string Shot(const std::string& name) const { return (dir / name).string(); }

    // The writes the server received, in order.
    std::vector<std::string> Writes() const {
        std::vector<std::string> writes;
        for (const auto& r : server->Received())
            if (IsWrite(r)) writes.push_back(Describe(r.frame));
        return writes;
    }

    fs::path dir, resources;
    std::string project, host, discoveryTarget;
    int searchListener = -1;
    platform::Bytes picture;
    std::unique_ptr<tavtest::TestServer> server;
    std::unique_ptr<tavtest::FakeCamera> camera;
    std::unique_ptr<tavtest::LogicResponder> logic;
    std::unique_ptr<tavtest::ChartResponder> charts;
    std::unique_ptr<tavtest::TunnelResponder> tunnel;
    std::unique_ptr<tavtest::DownloadService> download;
};

} // namespace maptour
