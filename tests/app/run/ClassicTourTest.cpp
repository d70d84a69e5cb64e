// The scripted tour of the list-style demo user "Live Demo (Classic)": the real tav against
// the test server, one run per screen size, visits every floor of the home menu and every
// room of each floor, opens the pop-ups and panels of the rows there, takes a screenshot of
// each and compares it with its reviewed reference (tour_classic_*), and checks that the
// server received the writes the visits make and nothing else.
#include "tests/app/ProgramRun.h"
#include "tests/app/run/AppRunFixture.h"
#include "tests/app/run/TourSupport.h"
#include "tests/support/ChartResponder.h"
#include "tests/support/FakeCamera.h"
#include "tests/support/HttpStub.h"
#include "tests/support/LogicResponder.h"
#include "tests/support/TunnelResponder.h"
#include "tests/support/testing/XvfbDisplay.h"

#include <set>

namespace {

using namespace apprun;

// The kitchen calendar's marked days, in the calendar's own form (with no value, or another
// form, its back arrow writes the marks it shows even when none was changed).
const char* const kTourOwnValues[] = {R"(131=text:{"timers":[{"tid":"130","days":[20301006,20301013]}]})"};
// The check-in store's one user.
constexpr const char* kCheckInUsers =
    R"([{"id":"u1","name":"Ada","surname":"Lovelace","phone":"","email":"","accessCodes":["1815"]}])";
// The hall's alarm log and the document the server answers its request for events with.
constexpr std::uint32_t kAlarmLog = 230;
constexpr const char* kAlarmEvents =
    R"(230=text:{"icons":[],"rows":[{"timestamp":"03/03/2025 09:12:44","user":"admin","description":"Front door opened","iconID":0},)"
    R"({"timestamp":"03/03/2025 09:30:02","user":"system","description":"Smoke alarm in the kitchen","iconID":0}]})";
// How long a tour run (every room of the demo in one run) may go without progress: as
// long as any run (kRunLimit), however long the tour takes in all.
constexpr std::chrono::seconds kTourLimit = kRunLimit;

class ScreenshotClassicTourTest : public AppRunTest {
protected:
    // The server with the demo's values, the logic engine's timers and scenario, the
    // tunnel's media library and check-in store, the charts' documents, the cameras on
    // the fake camera (the porch snapshot's address in the project goes to it too) and the
    // demo's web pages on a page server of the test's own.
    void StartTour() {
        const platform::Bytes porch = CameraPicture(), garden = GardenCameraPicture(),
                              driveway = DrivewayCameraPicture();
        tavtest::FakeCamera::MjpegOptions endless;
        endless.repeat = -1;
        endless.pauseMs = 40;
        camera = std::make_unique<tavtest::FakeCamera>([=](int, const std::string& request) {
            if (request.find(" /video.mjpg") != std::string::npos) return tavtest::FakeCamera::Mjpeg({garden}, endless);
            if (request.find(" /driveway.jpg") != std::string::npos) return tavtest::FakeCamera::Snapshot(driveway);
            return tavtest::FakeCamera::Snapshot(porch);
        });
        pages = std::make_unique<tavtest::HttpStub>();
        for (const char* page : {"energy.html", "weather.html"})
            pages->Answer(std::string("/") + page, 200,
                          tavtest::ReadText(fs::path(TAV_SOURCE_DIR) / "tests" / "fixtures" / "pages" / page),
                          "text/html");
        MoveAddresses({{"http://127.0.0.1:18081/snap.jpg", camera->Url("/snap.jpg")},
                       {"http://127.0.0.1:18002/", pages->Url("/")}});
        if (HasFatalFailure()) return;
        StartServer();
        SetValues(kTourValues);
        SetValues(kTourOwnValues);
        for (const auto& [id, path] : {std::pair{140, "/entrance.jpg"}, {180, "/video.mjpg"}, {181, "/driveway.jpg"}}) {
            const std::string format = id == 180 ? "mjpeg" : "jpeg";
            const kpl::Ruvo::Frame value =
                Value(std::to_string(id) + "=text:<url>" + camera->Url(path) + "</url><format>" + format + "</format>");
            server->SetParameterValue(value.parameterID(), value);
        }
        server->SetParameterValue(214, LogoValue());
    }

    // A screenshot of the tour, tour_classic_<name>_<screen>.png, once per run.
    void Shot(tour::Script& s, const std::string& name) {
        const std::string file = "tour_classic_" + name + "_" + screen.name + ".png";
        EXPECT_EQ(std::count(shots.begin(), shots.end(), file), 0) << file << " is taken twice";
        s.Screenshot(AppRunTest::Shot(file));
        shots.push_back(file);
    }
    // Where the room list of a floor is: at its top, moved up by a third of the screen, or
    // at its end.
    enum class Rooms { Top, Third, End };
    // From the home menu's floor `floor` to its room `room`, waiting for the row `row`, with
    // the room list at `place` (it keeps its place from floor to floor).
    void ToRoom(tour::Script& s, const std::string& floor, const std::string& room, const std::string& row,
                Rooms place = Rooms::Top) {
        s.Click(floor).Wait(room);
        const int x = screen.width * 6 / 10, low = screen.height / 5, high = screen.height * 4 / 5;
        if (place != rooms && rooms != Rooms::Top) s.Drag(x, high, low); // flung back to the top
        if (place == Rooms::Third && rooms != Rooms::Third) s.Drag(x, low, low + screen.height / 3, 20, 20);
        // To the end by two held drags, which move the list as far as the pointer whatever
        // the frame rate (a quick one's fling falls short on a slow machine, leaving the
        // last rooms under the screen's end).
        if (place == Rooms::End && rooms != Rooms::End)
            for (int drag = 0; drag < 2; ++drag) s.Drag(x, low, high, 20, 20);
        rooms = place;
        // tapped once the list is still
        s.Wait(room).WaitStill(room).Click(room).Wait(row);
    }
    // A quick drag up by 60 % of the screen's height on the page's rows.
    void DragUp(tour::Script& s) const { s.Drag(screen.width * 6 / 10, screen.height / 5, screen.height * 4 / 5); }
    // Opens a pop-up by a tap on `button`, waits for `shown`, takes its screenshot `name`,
    // closes it by a tap on `close` and waits until `shown` is gone.
    void PopUp(tour::Script& s, const std::string& button, const std::string& shown, const std::string& name,
               const std::string& close = "backArrow") {
        s.Click(button).Wait(shown);
        Shot(s, name);
        s.Click(close).WaitGone(shown);
    }
    // The part `part` of the shown page's row `row`.
    static std::string Row(const std::string& row, const std::string& part) {
        return "tavSelector/rowList/list/_driver/" + row + "/" + part;
    }
    std::string TourScript() {
        tour::Script s;
        s.Wait("Live Demo (Classic)");
        Shot(s, "login");
        s.Click("Live Demo (Classic)").Wait("Ground floor");
        Shot(s, "home");
        ToRoom(s, "Ground floor", "Living room", "TV remote");
        Shot(s, "living_room");
        // the player's bar with the track the living room's player plays (its first state
        // report comes a few seconds after the pop-up opens)
        s.Click("_mediaButton").Wait("Home media").WaitText("Blue hour");
        Shot(s, "music");
        s.Click("backArrow").WaitGone("Home media");
        PopUp(s, "_remoteButton", "remoteControl", "remote");
        ToRoom(s, "Ground floor", "Kitchen", "Logo");
        Shot(s, "kitchen");
        ToRoom(s, "Ground floor", "Hall", "Alarm log");
        Shot(s, "hall");
        if (screen.upright()) { // the hall's last rows are under the upright screen's end
            DragUp(s);
            Shot(s, "hall_end");
        }
        PopUp(s, "_listViewButton", "row_1", "events");
        PopUp(s, "_irrigationButton", "_gardenRow", "watering", "_btnLeft");
        ToRoom(s, "Ground floor", "Lights", "Reading");
        Shot(s, "lights");
        PopUp(s, "_color", "_preset11", "colour");
        ToRoom(s, "Ground floor", "Inputs", "Seat");
        // a seat chosen from the server's list (the field shows none until one is picked)
        s.Click(Row("Seat", "_dropDown")).Wait("_dropdownList").Click("kpl.Stage.DropDownItem");
        s.WaitGone("_dropdownList");
        Shot(s, "inputs");
        // the presets' list (its rows have no names of their own), closed by a tap beside it
        s.Click("_dropDown", 60);
        Shot(s, "presets");
        s.Click("Greeting");
        ToRoom(s, "Ground floor", "Climate", "Living room air", Rooms::Third);
        Shot(s, "climate");
        PopUp(s, "_chronothermostatButton", "_containerSwitch", "programme", "bar");
        PopUp(s, "_climaButton", "_switchOnOff", "climate_unit", "bar");
        s.Click("First floor").Wait("Bedroom");
        // the floor's rooms from their first (the list keeps the climate visit's place)
        if (rooms != Rooms::Top) s.Drag(screen.width * 6 / 10, screen.height * 4 / 5, screen.height / 5);
        rooms = Rooms::Top;
        Shot(s, "first_floor");
        ToRoom(s, "First floor", "Bedroom", "Away until");
        Shot(s, "bedroom");
        PopUp(s, Row("Away until", "_textValue"), "_dateTimePicker", "date", "_cancelButton");
        PopUp(s, Row("Lights-off delay", "_textValue"), "_timeIntervalPicker", "interval", "_cancelButton");
        ToRoom(s, "First floor", "Bathroom", "Bath routine");
        Shot(s, "bathroom");
        PopUp(s, "_listViewButton", "popUp", "bathroom_lights");
        PopUp(s, "_formButton", "_button1", "bath_routine", "backArrow");
        // the guest room's template centred over the page, closed by a tap on it (in its
        // middle, on the temperature, which takes no tap of its own)
        PopUp(s, "_mapTemplateButton", "popUp", "guest_room", "popUp");
        if (!screen.upright()) { // the favourites are under the landscape screen's end
            DragUp(s);
            Shot(s, "bathroom_end");
        }
        PopUp(s, "_favoritesButton", "event_summary_Kitchen light", "favourites", "_btnLeft");
        ToRoom(s, "First floor", "Study", "Lamp programme");
        Shot(s, "study");
        PopUp(s, "_weekButton", "_yearCalendar", "calendar", "_btnLeft");
        PopUp(s, "_pinPadButton", "_pinPadPopUp", "pin_pad", "backArrow");
        ToRoom(s, "First floor", "Entrance", "Access control");
        Shot(s, "entrance");
        PopUp(s, "_checkInButton", "Users", "check_in", "bar");
        ToRoom(s, "First floor", "Cameras", "Driveway snapshots", Rooms::Third);
        s.WaitGone("kpl.Stage.Loader");
        Shot(s, "cameras");
        // the scenes room a third of the way down the list (at its end the upright screen
        // shows only its top)
        ToRoom(s, "First floor", "Scenes", "Terrace lights", Rooms::Third);
        Shot(s, "scenes");
        s.Press("_remoteScenarioButton").Release("_remoteScenarioButton", 120).Wait("_componentName");
        Shot(s, "evening");
        s.Click("_btnLeft").WaitGone("_timingScheduler");
        ToRoom(s, "First floor", "Energy", "Main meter", Rooms::End);
        Shot(s, "energy");
        PopUp(s, "_chartButton", "_timeLineButton", "chart");
        ToRoom(s, "First floor", "Lounge", "Lounge lamps", Rooms::End);
        Shot(s, "lounge");
        ToRoom(s, "First floor", "Security", "Hall window", Rooms::End);
        Shot(s, "security");
        ToRoom(s, "First floor", "Media", "Dashboards", Rooms::End);
        if (webView) s.Wait("_webPageCamera"); // the dashboards' page in the web view
        Shot(s, "media_room");
        // the edit mode's menu from a long press on the home button
        s.Press("_homeButton").Release("_homeButton", 100).Wait("_optionTimer");
        Shot(s, "edit_mode");
        s.Quit();
        return s.text();
    }

    // The tour on `on`: one run, every screenshot compared with its reference, and the
    // writes the visits make: the alarm log's request for its events, the chart's pulse on
    // opening and on closing; on the tunnel the form's opening and closing messages, the
    // check-in's three list requests, the media library's two graph requests and its
    // players' state requests, and the position reports; on the logic engine the recorded scenario's list saved as it
    // stood by its back arrow. Every other pop-up is opened and closed without a change and writes nothing.
    void Tour(const tour::Screen& on) {
        screen = on;
        StartTour();
        if (HasFatalFailure()) return;
        tavtest::LogicResponder logic(*server);
        tavtest::TunnelResponder tunnel(*server);
        tunnel.PlayMedia();
        tunnel.SetCheckIn("240", kCheckInUsers, "[]", "[]");
        tunnel.Serve(kTunnel);
        for (const auto& [tid, timer] : kWeekTimers) {
            logic.SetTimer(tid, timer);
            logic.Serve(tid);
        }
        logic.SetScenario(kEvening, kEveningSteps, "1");
        logic.Serve(kEvening);
        tavtest::ChartResponder charts(*server);
        charts.Serve(250, 251, tavtest::ChartResponder::DayDocument(), 252, 253, false);
        AnswerEventRequests(kAlarmLog, kAlarmEvents);

        // With an X server of the test's own the web view shows the dashboards' page;
        // without one the row shows the null view's notice, and its screens are not compared.
        webView = tavtest::XvfbDisplay::Get().ok();
        const auto started = std::chrono::steady_clock::now();
        apptest::RunningProgram program;
        {
            const fs::path file = dir / ("tour-" + screen.name + ".script");
            std::ofstream(file) << TourScript();
            std::vector<std::string> args = {TAV_EXECUTABLE, "--headless", "--size", screen.name, "--input",
                                             file.string(),  "--clock",    kClock,   "--frames",  "12000"};
            apptest::Environment environment = RunEnvironment();
            if (webView) {
                args.push_back("--web-view");
                apptest::AddWebEngineSuppressions(environment, TAV_WEB_SUPPRESSIONS);
            }
            std::string error;
            ASSERT_TRUE(Launch(program, args, environment, dir / ("tour-" + screen.name + ".log"), &error)) << error;
        }
        const apptest::RunResult run = program.Wait(kTourLimit);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::cout << "the tour at " << screen.name << " took " << seconds << " s\n";
        RecordProperty("seconds", std::to_string(static_cast<int>(seconds)));
        ASSERT_TRUE(run.finished) << "tav did not end in time\n" << run.log;
        EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.log;
        ASSERT_NE(run.log.find("input script: quit in frame"), std::string::npos) << run.log;
        ExpectNoException(run.log);
        EXPECT_EQ(run.log.find("input script: no "), std::string::npos) << run.log;
        if (webView && run.log.find("web view: the web engine did not start") != std::string::npos) webView = false;
        for (const std::string& file : shots) {
            SCOPED_TRACE(file);
            // the media room and the edit mode's menu over it show the dashboards' page
            if (!webView &&
                (file.rfind("tour_classic_media_room_", 0) == 0 || file.rfind("tour_classic_edit_mode_", 0) == 0)) {
                std::cout << file << " is not compared: no web view in this run\n";
                continue;
            }
            toolkit_test::ExpectReadableLabelsBeside(dir / file);
            toolkit_test::CompareWithReference(dir / file, file);
        }
        if (webView) {
            EXPECT_FALSE(pages->requests().empty());
        }

        EXPECT_EQ(Writes(false), (std::vector<std::string>{std::string("230 CharString ") + R"({"update":true})",
                                                           "251 UChar 1", "251 UChar 0"}));
        std::vector<std::string> messages;
        std::size_t positions = 0;
        for (const std::string& m : Writes(true)) {
            if (m == "110 goto response")
                ++positions;
            else if (m != "110 upnp request") // the media plug-in's, below
                messages.push_back(m);
        }
        std::sort(messages.begin(), messages.end());
        EXPECT_EQ(messages, (std::vector<std::string>{"110 checkin request", "110 checkin request",
                                                      "110 checkin request", "110 form request", "110 form request"}));
        EXPECT_GT(positions, 0u);
        // the music pop-up asked for the graph (as the page did) and for both players' state;
        // the default player's reported volume moved the bar's slider, which passed it on to
        // the ticked player, the default one, once
        const tavtest::TunnelResponder::MediaRequests media = tunnel.MediaRequestsReceived();
        EXPECT_EQ(media.commands, (std::vector<std::string>{"upnpgraph", "upnpgraph", "volume"}));
        EXPECT_EQ(media.polled, (std::set<std::string>{tavtest::TunnelResponder::MediaPlayerUdn,
                                                       tavtest::TunnelResponder::MediaSecondPlayerUdn}));
        std::vector<std::string> commands;
        for (const auto& m : logic.Received())
            if (!m.command.empty() && m.command.find("_get") == std::string::npos) commands.push_back(m.command);
        EXPECT_EQ(commands, std::vector<std::string>{}) << "the Evening's list closed unchanged";
        EXPECT_EQ(StepsOf(logic.ScenarioSteps(kEvening)), (std::vector<std::string>{"211=1@1500", "212=0.5@0"}));
    }

    std::unique_ptr<tavtest::FakeCamera> camera;
    std::unique_ptr<tavtest::HttpStub> pages;
    bool webView = false; // the run shows web pages through the web view
    tour::Screen screen;
    std::vector<std::string> shots;
    Rooms rooms = Rooms::Top; // where the room list is
};

TEST_F(ScreenshotClassicTourTest, Upright) { Tour(tour::kUpright); }

TEST_F(ScreenshotClassicTourTest, Landscape) { Tour(tour::kLandscape); }

} // namespace
