#pragma once
// The house as ./run serves it, for the scripted tours of the real tav: the demo project,
// the edition's two demo accounts, the devices' values, the logic engine's week timers and
// recorded scenario, the chart, media and check-in plug-ins and the fake camera, all on
// loopback (the server on a host of the test's own, port 18000). A tour is one run of tav
// at one screen size, bounded by --frames and a time limit; its screenshots stay in the
// test's folder until they are compared, and every write the server received is listed.
#include "tests/app/ProgramRun.h"
#include "tests/app/run/AppRunFixture.h"
#include "tests/app/run/TourSupport.h"
#include "tests/support/ChartResponder.h"
#include "tests/support/FakeCamera.h"
#include "tests/support/HttpStub.h"
#include "tests/support/LogicResponder.h"
#include "tests/support/TunnelResponder.h"
#include "tests/support/testing/XvfbDisplay.h"

namespace maptour {

using namespace apprun;

// How long a tour run may go without progress (a frame or a log line), as any run.
constexpr std::chrono::seconds kTourLimit = kRunLimit;

// The map tour's own values: the weather page's address.
inline const char* const kMapValues[] = {"141=text:<url>http://127.0.0.1:18002/weather.html</url>"};

// Runs tav with `arguments` and the input script `script` (kept in `dir` as
// <name>.script, its log as <name>.log); it must end by the script's quit, with status 0,
// without stalling, having found every object the script waits for. The wall time is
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

// One tour's house: the app-run fixture's folder, project, resources and server with the
// tours' values, its plug-ins and the fake camera.
class MapTourRun : public AppRunTest {
protected:
    void SetUp() override {
        AppRunTest::SetUp();
        if (HasFatalFailure()) return;
        StartMapServer();
    }

    void StartMapServer() {
        // The cameras: the garden's MJPEG stream, the driveway's and the porch's snapshots.
        picture = CameraPicture();
        garden = GardenCameraPicture();
        driveway = DrivewayCameraPicture();
        tavtest::FakeCamera::MjpegOptions endless;
        endless.repeat = -1;
        endless.pauseMs = 40;
        camera = std::make_unique<tavtest::FakeCamera>([this, endless](int, const std::string& request) {
            if (request.rfind("GET /driveway.jpg", 0) == 0) return tavtest::FakeCamera::Snapshot(driveway);
            if (request.rfind("GET /video.mjpg", 0) == 0) return tavtest::FakeCamera::Mjpeg({garden}, endless);
            return tavtest::FakeCamera::Snapshot(picture);
        });
        // The porch snapshot's fixed address in the demo goes to the fake camera too; a tour
        // that serves the demo's web pages moves their addresses to its page server.
        if (ServesPages()) {
            pages = std::make_unique<tavtest::HttpStub>();
            for (const char* page : {"energy.html", "weather.html", "manual.html"})
                pages->Answer(std::string("/") + page, 200,
                              tavtest::ReadText(fs::path(TAV_SOURCE_DIR) / "tests" / "fixtures" / "pages" / page),
                              "text/html");
            MoveAddresses({{"http://127.0.0.1:18081/snap.jpg", camera->Url("/snap.jpg")},
                           {"http://127.0.0.1:18002/", pages->Url("/")}});
        } else {
            MovePorchCamera(camera->Url("/snap.jpg"));
        }
        if (HasFatalFailure()) return;
        MakeServer();
        SetValues(kTourValues);
        SetValues(kMapValues);
        if (pages) server->SetParameterValue(141, Value("141=text:<url>" + PageUrl("weather.html") + "</url>"));
        server->SetParameterValue(214, LogoValue());
        server->SetParameterValue(
            180, Value("180=text:<url>" + camera->Url("/video.mjpg") + "</url><format>mjpeg</format>"));
        server->SetParameterValue(
            181, Value("181=text:<url>" + camera->Url("/driveway.jpg") + "</url><format>jpeg</format>"));
        server->SetParameterValue(140,
                                  Value("140=text:<url>" + camera->Url("/camera.jpg") + "</url><format>jpeg</format>"));
        // The logic engine's week timers and the recorded scenario "Evening".
        logic = std::make_unique<tavtest::LogicResponder>(*server);
        for (const auto& [tid, json] : kWeekTimers) {
            logic->SetTimer(tid, json);
            logic->Serve(tid);
        }
        tavtest::TestServerArguments::Scenario evening;
        std::string error;
        EXPECT_TRUE(
            tavtest::TestServerArguments::ParseScenario(std::to_string(kEvening) + "=" + kEveningSteps, evening, error))
            << error;
        logic->SetScenario(evening.pid, evening.steps, evening.playMode);
        logic->Serve(kEvening);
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
        ServeProject();
    }

    // Runs tav on a screen of `size` ("WxH") with the input script `script`; it must end
    // by the script's quit, with status 0, within the limit. The wall time is printed.
    // The pages it opens in the system browser go to the stand-in's list (Opened).
    std::string RunTour(const std::string& name, const std::string& script, const std::string& size,
                        const std::string& frames = "6000") {
        apptest::Environment environment = RunEnvironment();
        environment.add.push_back("PATH=" + BrowserStandIn(Opened()));
        environment.drop.push_back("PATH");
        std::vector<std::string> arguments = {
            "--discovery-target", discoveryTarget, "--headless", "--frames", frames, "--clock", kClock, "--size", size};
        if (webView) {
            arguments.push_back("--web-view");
            apptest::AddWebEngineSuppressions(environment, TAV_WEB_SUPPRESSIONS);
        }
        const std::string log = RunScripted(dir, name, script, arguments, environment);
        if (log.find("web view: the web engine did not start") != std::string::npos) webView = false;
        return log;
    }
    // Whether the tour serves the demo's web pages on loopback (its web view can then show
    // them when an X server of the test's own runs: UseWebView).
    virtual bool ServesPages() const { return false; }
    // The web view for the run, when an X server of the test's own runs; false without.
    bool UseWebView() {
        webView = pages && tavtest::XvfbDisplay::Get().ok();
        return webView;
    }
    // The address of a served page.
    std::string PageUrl(const std::string& page) const {
        return pages ? pages->Url("/" + page) : "http://127.0.0.1:18002/" + page;
    }

    // The system browser stand-in's list of the pages it was given, in order.
    fs::path Opened() const { return dir / "opened.txt"; }

    // The writes the server received, in order.
    std::vector<std::string> Writes() const {
        std::vector<std::string> writes;
        for (const auto& r : server->Received())
            if (IsWrite(r)) writes.push_back(Describe(r.frame));
        return writes;
    }

    platform::Bytes picture, garden, driveway; // the porch's, the garden's and the driveway's pictures
    std::unique_ptr<tavtest::FakeCamera> camera;
    std::unique_ptr<tavtest::LogicResponder> logic;
    std::unique_ptr<tavtest::ChartResponder> charts;
    std::unique_ptr<tavtest::TunnelResponder> tunnel;
    std::unique_ptr<tavtest::HttpStub> pages;
    bool webView = false; // the run shows web pages through the web view
};

} // namespace maptour
