// The app as its users start it: the real tav executable without --scene, headless, a
// scripted user (an input script whose steps wait for named objects, never for a frame
// count alone) against the test server on the fixed login port 18000 serving the demo
// sample to the edition's two demo accounts. The server listens on a loopback host of the
// test's own, and the run's resources are a copy whose demo connections go there, so
// these tests run side by side; the server search (the connection editor's) asks a UDP
// port of the test's own there instead of broadcasting. Each run is bounded: the script
// ends it, --frames caps it, and a run that has not ended after its time limit is killed
// and fails.
//
// The screenshots are compared with reviewed references in tests/fixtures/screens/
// (tools/refresh-screens takes them again: the suites are named Screenshot*).
#include "core/Utility.h"
#include "core/kplJson.h"
#include "engine/Preferences.h"
#include "engine/render/Texture2D.h"
#include "protocol/DownloadConfiguration.h"
#include "protocol/EProtocolDataFrameScope.h"
#include "protocol/EValue.h"
#include "services/vnPinStore.h"
#include "tests/app/ProgramRun.h"
#include "tests/app/run/AppRunFixture.h"
#include "tests/app/run/TourSupport.h"
#include "tests/support/ChartResponder.h"
#include "tests/support/DownloadService.h"
#include "tests/support/FakeCamera.h"
#include "tests/support/HttpStub.h"
#include "tests/support/LogicResponder.h"
#include "tests/support/SampleProject.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestServerArguments.h"
#include "tests/support/TestServerValues.h"
#include "tests/support/TunnelResponder.h"
#include "tests/support/VideoFixtures.h"
#include "tests/support/testing/LoopbackHost.h"
#include "tests/support/testing/SourceDir.h"
#include "tests/support/testing/XvfbDisplay.h"
#include "tests/toolkit/ScreenshotSupport.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <SQLiteCpp/Statement.h>
#include <cstring>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace apprun;

// The study's PIN-pad row's button on the fixed screen (kSize), in pixels from the bottom left.
constexpr const char* kPinPadButton = "502 654";
// The bedroom's "Away until" value button, and 20 August and Ok in the picker it opens.
constexpr const char* kAwayUntilValue = "425 567";
constexpr const char* kAugust20 = "270 373";
constexpr const char* kPickerOk = "135 43";
// The entrance's Weather row's button, under the camera tile: found by its path rather than
// by a pixel, which the tile's height moves (a tap on the row's name opens nothing; only
// the button opens the page).
constexpr const char* kWeatherButton = "on tavSelector/rowList/list/_driver/Weather/_browser";
// The second entry of the ground floor's greeting presets, in their open list.
constexpr const char* kSecondPreset = "425 654";

class ScreenshotAppRunTest : public AppRunTest {};

TEST_F(ScreenshotAppRunTest, TheClassicDemoFromTheLoginScreenToItsPageAndItsWrites) {
    StartServer();
    // The lamp's write makes the server push the dimmer at half: its handle sits at pixel
    // (426, 742) from the bottom left, on a track of 146 pixels. A first move starts the
    // drag, the next ones carry the handle by their offset from it (37 pixels to the
    // left: a quarter of the track), then the release. Then the blind's left arrow.
    const std::string script =
        ToThePage(Shot("classic_login.png"), Shot("classic_home.png"), Shot("classic_tabs.png")) + "40 screenshot " +
        Shot("classic_page.png") +
        "\n"
        "41 click on _switch\n"
        "100 screenshot " +
        Shot("classic_lamp_on.png") +
        "\n"
        "101 mouse move 426 742\n"
        "102 mouse down 0 426 742\n"
        "103 mouse move 466 742\n"
        "104 mouse move 448 742\n"
        "105 mouse move 429 742\n"
        "106 mouse up 0 429 742\n"
        "130 click on _arrowLeft\n"
        "190 screenshot " +
        Shot("classic_dimmer_quarter.png") +
        "\n"
        "191 quit\n";
    const std::string log = RunTav("classic", script);
    ExpectNoException(log);
    for (const char* name : {"classic_login.png", "classic_home.png", "classic_tabs.png", "classic_page.png",
                             "classic_lamp_on.png", "classic_dimmer_quarter.png"}) {
        SCOPED_TRACE(name);
        Compare(name);
    }
    // The device writes: the lamp on, the dimmer at a quarter and the blind's left arrow.
    const std::vector<std::string> expected = {"100 UChar 1", "101 Float 0.25", "102 UChar 1"};
    EXPECT_TRUE(server->WaitFor([&] { return Writes(false).size() >= expected.size(); }));
    EXPECT_EQ(Writes(false), expected);
    // On the tunnel node: the three position reports (scene, main bar, tab), the
    // logic's graph request of the scene ready, whose place among them is the logic's,
    // and the media row's own graph request.
    std::vector<std::string> tunnel = Writes(true);
    std::sort(tunnel.begin(), tunnel.end());
    EXPECT_EQ(tunnel, (std::vector<std::string>{"110 goto response", "110 goto response", "110 goto response",
                                                "110 upnp request", "110 upnp request"}));
    // The scene's query of every value asks for each row once, and no row asks again.
    EXPECT_TRUE(ReadEveryRow(true)) << ::testing::PrintToString(Reads());
    EXPECT_EQ(download->requests(), 1u);
}

// The living room's media row against the test server's media plug-in: the pop-up lists
// the server, a tap opens its top folder and one of its folders, and the bar shows the
// track the default player plays from its first state report; with the second player
// ticked beside the default one, a tap on a track opens the player view and plays it on
// both, and the panel then asks every player for its state while the pop-up is open.
TEST_F(ScreenshotAppRunTest, TheMediaRowBrowsesTheServerAndPlaysATrackOnTheTickedPlayers) {
    StartServer();
    tavtest::TunnelResponder tunnel(*server);
    tunnel.PlayMedia();
    tunnel.Serve(kTunnel);
    const std::string script = ToThePage() +
                               "0 wait Music\n"
                               "41 click on _mediaButton\n"
                               "0 wait Home media\n"
                               "41 click on Home media\n"
                               "0 wait Songs\n"
                               "41 click on Songs\n"
                               "0 wait Evening tide\n"
                               "0 wait text Blue hour\n"
                               "40 screenshot " +
                               Shot("media_browse.png") +
                               "\n"
                               "41 click on _playersButton\n"
                               "0 wait Kitchen speaker\n"
                               "41 click on _flag\n"
                               "60 click on _playersButtonConfirm\n"
                               "100 click on Evening tide\n"
                               "0 wait _playerControllerPopUp\n"
                               "400 screenshot " +
                               Shot("media_player.png") +
                               "\n"
                               "401 quit\n";
    const std::string log = RunTav("media", script);
    ExpectNoException(log);
    Compare("media_browse.png");
    Compare("media_player.png");
    // What the plug-in received after the graph requests: the browses, then one "playurl"
    // per ticked player with the track's address, and nothing else but the players' state
    // asked for again and again (the panel asks every two seconds of the clock, so on a busy
    // machine the first asks come before the play) and the default player's reported volume
    // and mute flag passed on to the ticked ones.
    const std::string mediaServer = tavtest::TunnelResponder::MediaServerUdn;
    const std::string player = tavtest::TunnelResponder::MediaPlayerUdn;
    const std::string kitchen = tavtest::TunnelResponder::MediaSecondPlayerUdn;
    const std::vector<std::string> actions = {"browse udn=" + mediaServer + " id=0",
                                              "browse udn=" + mediaServer + " id=1",
                                              "playurl udn=" + player + " url=http://127.0.0.1/media/12.mp3",
                                              "playurl udn=" + kitchen + " url=http://127.0.0.1/media/12.mp3"};
    std::vector<std::string> requests, taken;
    std::map<std::string, int> statesAfterPlay;
    for (const auto& m : tunnel.Received()) {
        if (m.plugin != "upnp" || m.parameters.empty()) continue;
        const auto o = kpl::kplJson::Parse(m.parameters.front().second);
        std::string line = m.parameters.front().first;
        for (const char* key : {"udn", "id", "url"})
            if (o && o->contains(key)) line += std::string(" ") + key + "=" + *(*o)[key].asString();
        if (line == "upnpgraph") continue;
        requests.push_back(line);
        const bool state = line.rfind("playerinfo ", 0) == 0;
        if (state || line.rfind("volume ", 0) == 0 || line.rfind("mute ", 0) == 0) {
            if (state && taken.size() == actions.size()) ++statesAfterPlay[line];
            continue;
        }
        taken.push_back(line);
    }
    EXPECT_EQ(taken, actions) << ::testing::PrintToString(requests);
    EXPECT_GE(statesAfterPlay["playerinfo udn=" + player], 2) << ::testing::PrintToString(requests);
    EXPECT_GE(statesAfterPlay["playerinfo udn=" + kitchen], 2) << ::testing::PrintToString(requests);
}

// The kitchen's display rows: the power use from the server through its format, its bar
// graph and the project's picture; no row's option icons failed and no kind failed.
TEST_F(ScreenshotAppRunTest, TheKitchenShowsItsReadingsAndItsPicture) {
    StartServer();
    const std::string script = "1 wait Live Demo (Classic)\n"
                               "41 click on Live Demo (Classic)\n"
                               "0 wait Ground floor\n"
                               "41 click on Ground floor\n"
                               "0 wait Kitchen\n"
                               "41 click on Kitchen\n"
                               "0 wait Power use\n"
                               "0 wait Power bar\n"
                               "0 wait Logo\n"
                               "60 screenshot " +
                               Shot("kitchen.png") +
                               "\n"
                               "61 quit\n";
    const std::string log = RunTav("kitchen", script);
    ExpectNoException(log);
    EXPECT_EQ(log.find("SetOptions"), std::string::npos) << log;
    Compare("kitchen.png");
    EXPECT_EQ(Writes(false), std::vector<std::string>{});
}

// Two runs of one test at once meet on the test's address: the second's server finds the
// port taken, and then its tav does not start either, or it would log in to the first
// one's server and its taps would count there too (a power request seen twice).
TEST_F(AppRunTest, ARunWhoseServerFoundItsAddressTakenStartsNoTav) {
    StartServer();
    ASSERT_FALSE(HasFatalFailure());
    const std::unique_ptr<tavtest::TestServer> first = std::move(server);
    tavtest::ServerOptions second;
    second.bindAddress = host;
    second.port = kLoginPort;
    second.accounts = accounts;
    server = std::make_unique<tavtest::TestServer>(second);
    std::string error;
    EXPECT_FALSE(StartListening(&error)) << "the first server holds " << host << ":" << kLoginPort;
    apptest::RunningProgram program;
    error.clear();
    EXPECT_FALSE(Launch(program, {TAV_EXECUTABLE, "--headless", "--frames", "10"}, RunEnvironment(), dir / "second.log",
                        &error));
    EXPECT_NE(error.find("did not start"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(dir / "second.log")) << "no tav ran";
    download.reset();
    first->Stop();
}

// The ground floor's inputs: the greeting's text-input row takes " there" typed on the
// desktop keys after the server's "Hello" and Return, which sends the text once; the presets' list
// opens and a pick of its second entry writes that entry's identifier into the greeting's
// text; the seat shows its own row (its field with the seat icon), not a plain row, and
// a seat picked from the server's list (the demo's seat keeps no seat identifier or name
// of the server's, so the pick writes nothing).
TEST_F(AppRunTest, TheInputsTabSendsTheTypedTextAndThePickedPreset) {
    StartServer();
    const std::string script = "1 wait Live Demo (Classic)\n"
                               "41 click on Live Demo (Classic)\n"
                               "0 wait Ground floor\n"
                               "41 click on Ground floor\n"
                               "0 wait Inputs\n"
                               "41 click on Inputs\n"
                               "0 wait Greeting\n"
                               "40 click on tavSelector/rowList/list/_driver/Seat/_dropDown\n"
                               "0 wait _dropdownList\n"
                               "20 click on kpl.Stage.DropDownItem\n"
                               "0 wait gone _dropdownList\n"
                               "20 click on _inputText\n"
                               "22 text \\ there\n"
                               "24 key press Return\n"
                               "40 screenshot " +
                               Shot("inputs.png") +
                               "\n"
                               "41 click on _dropDown\n"
                               "70 screenshot " +
                               Shot("inputs_list.png") +
                               "\n"
                               "71 click " +
                               kSecondPreset +
                               "\n"
                               "110 quit\n";
    const std::string log = RunTav("inputs", script);
    ExpectNoException(log);
    Compare("inputs.png");
    Compare("inputs_list.png");
    EXPECT_TRUE(server->WaitFor([&] { return Writes(false).size() >= 2; }));
    EXPECT_EQ(Writes(false), (std::vector<std::string>{"216 CharString Hello there", "216 CharString Welcome home"}));
    EXPECT_EQ(log.find("exception on CreateGfxComponent"), std::string::npos);
}

// The hall's garden rows: the event list's tap asks the server for its events (the
// server answers the request with its document), and the pop-up lists them; the
// irrigation row's panel shows the server's program (the beds, 20 minutes on weekdays),
// the add button appends one, and its back arrow sends the two programs once.
TEST_F(AppRunTest, TheHallsGardenRowsListTheServersEventsAndWriteOneProgram) {
    constexpr std::uint32_t kAlarmLog = 230, kWatering = 231;
    StartServer();
    const std::string document =
        R"(230=text:{"icons":[],"rows":[{"timestamp":"03/03/2025 09:12:44","user":"admin","description":"Front door opened","iconID":0},)"
        R"({"timestamp":"03/03/2025 09:30:02","user":"system","description":"Smoke alarm in the kitchen","iconID":0,"blink":true}]})";
    AnswerEventRequests(kAlarmLog, document);
    const std::string script = "1 wait Live Demo (Classic)\n"
                               "41 click on Live Demo (Classic)\n"
                               "0 wait Ground floor\n"
                               "41 click on Ground floor\n"
                               "0 wait Hall\n"
                               "41 click on Hall\n"
                               "0 wait Alarm log\n"
                               "40 click on _listViewButton\n"
                               "0 wait row_1\n"
                               "20 screenshot " +
                               Shot("garden_events.png") +
                               "\n"
                               "21 click on backArrow\n"
                               "22 wait gone popUp\n"
                               "20 click on _irrigationButton\n"
                               "0 wait _gardenRow\n"
                               "20 screenshot " +
                               Shot("garden_watering.png") +
                               "\n"
                               "21 click on tavSelector/_timingScheduler/_titleBar/_btnRight\n"
                               "40 click on tavSelector/_timingScheduler/_titleBar/_btnLeft\n"
                               "42 wait gone _timingScheduler\n"
                               "40 quit\n";
    const std::string log = RunTav("garden", script);
    ExpectNoException(log);
    Compare("garden_events.png");
    Compare("garden_watering.png");
    const std::string two = R"([{ "zoneSelected":"1","maskDays":"31","enabled":"True","duration":"00:20:00"},)"
                            R"({ "zoneSelected":"0","maskDays":"127","enabled":"True","duration":"00:00:00"}])";
    EXPECT_TRUE(server->WaitFor([&] { return Writes(false).size() >= 2; }));
    EXPECT_EQ(Writes(false), (std::vector<std::string>{std::to_string(kAlarmLog) + R"( CharString {"update":true})",
                                                       std::to_string(kWatering) + " CharString " + two}));
    EXPECT_EQ(log.find("exception on CreateGfxComponent"), std::string::npos);
}

// The study's PIN-pad row: a tap on its button opens the keypad in its pop-up, four digit
// keys and save send the code once as the node's text, and the code never reaches the log.
TEST_F(AppRunTest, ThePinPadRowSendsTheTypedCodeOnceAndNeverLogsIt) {
    StartServer();
    const std::string script = "1 wait Live Demo (Classic)\n"
                               "41 click on Live Demo (Classic)\n"
                               "0 wait First floor\n"
                               "41 click on First floor\n"
                               "0 wait Study\n"
                               "41 click on Study\n"
                               "0 wait Alarm keypad\n"
                               "40 screenshot " +
                               Shot("study.png") +
                               "\n"
                               "41 click " +
                               kPinPadButton +
                               "\n"
                               "0 wait _pinPadPopUp\n"
                               "40 click on _key1\n"
                               "42 click on _key2\n"
                               "44 click on _key3\n"
                               "46 click on _key4\n"
                               "48 click on _keysave\n"
                               "50 wait gone _pinPadPopUp\n"
                               "20 quit\n";
    const std::string log = RunTav("pin-pad", script);
    ExpectNoException(log);
    EXPECT_TRUE(server->WaitFor([&] { return !Writes(false).empty(); }));
    EXPECT_EQ(Writes(false), std::vector<std::string>{"132 CharString 1234"});
    EXPECT_FALSE(apptest::HoldsNumber(log, "1234"));
}

// The bathroom's favourites (its last row, dragged into view): the pop-up shows live rows
// of the lamp and the kitchen light, and a tap on the lamp's switch sends its write; the
// record button starts the Favorites mode, two taps on the bathroom light's switch add it
// once, and a tap on the favourites row ends the mode and sends the three ids.
TEST_F(AppRunTest, TheBathroomFavouritesOperateTheirDevicesAndTheModeAddsATappedSwitchOnce) {
    const std::string entries = "tavSelector/_timingScheduler/list/_driver/";
    struct Size {
        std::string name;
        int width, height;
    };
    for (const Size& screen : {Size{"1080x1920", 1080, 1920}, Size{"1280x720", 1280, 720}}) {
        const std::string& size = screen.name;
        SCOPED_TRACE(size);
        StartServer();
        // the guest room's light and temperature, which its template on the page shows
        server->SetParameterValue(291, Value("291=0"));
        server->SetParameterValue(292, Value("292=text:12.5"));
        // a drag along the page's list by half the screen's height: up to the favourites
        // row at its end, down to the bathroom light at its start
        const auto drag = [&](int frame, bool up) {
            // (on the rows' titles, clear of the map template's items)
            const int x = screen.width * 6 / 10, from = screen.height * (up ? 45 : 70) / 100;
            const int step = (up ? 1 : -1) * screen.height / 10;
            const auto line = [&](int f, const std::string& what, int y) {
                return std::to_string(frame + f) + " mouse " + what + std::to_string(x) + " " + std::to_string(y) +
                       "\n";
            };
            std::string out = line(0, "move ", from) + line(1, "down 0 ", from);
            for (int i = 1; i <= 5; ++i) out += line(1 + i, "move ", from + i * step);
            return out + line(7, "up 0 ", from + 5 * step);
        };
        const std::string script = "1 wait Live Demo (Classic)\n"
                                   "41 click on Live Demo (Classic)\n"
                                   "0 wait First floor\n"
                                   "41 click on First floor\n"
                                   "0 wait Bathroom\n"
                                   "41 click on Bathroom\n"
                                   "0 wait Bathroom light\n" +
                                   drag(41, true) +
                                   "0 wait Favourites\n"
                                   "60 screenshot " +
                                   Shot("favourites_row_" + size + ".png") +
                                   "\n"
                                   "61 click on _favoritesButton\n"
                                   "0 wait event_summary_Kitchen light\n"
                                   "20 screenshot " +
                                   Shot("favourites_popup_" + size + ".png") +
                                   "\n"
                                   "21 click on " +
                                   entries +
                                   "event_summary_Lamp/Lamp/_switch\n"
                                   "40 click on tavSelector/_timingScheduler/_titleBar/_btnRight\n"
                                   "42 wait gone _timingScheduler\n" +
                                   drag(1, false) +
                                   "60 click on _switch\n"
                                   "80 click on _switch\n" +
                                   drag(81, true) + "140 screenshot " + Shot("favourites_mode_" + size + ".png") +
                                   "\n"
                                   "141 click on _favoritesButton\n"
                                   "190 quit\n";
        const std::string log = RunTavAt("favourites-" + size, script, size);
        ExpectNoException(log);
        EXPECT_EQ(Writes(false), (std::vector<std::string>{
                                     "100 UChar 1", R"(300 CharString [{"id":"100"},{"id":"112"},{"id":"117"}])"}))
            << log;
        Compare("favourites_row_" + size + ".png");
        Compare("favourites_popup_" + size + ".png");
        // the home button, whose colour the favourites mode animates on the wall clock
        const char* home = "the home button, animated while the favourites mode is on";
        Compare("favourites_mode_" + size + ".png", "",
                {screen.height > screen.width ? toolkit_test::ScreenMask{home, 32, 1752, 184, 1872}
                                              : toolkit_test::ScreenMask{home, 4, 660, 64, 716}});
        StopServer();
    }
}

// The bedroom's date and interval rows show the server's values; a tap on the date's value
// opens the picker on that date; another day and Ok send it once in the node's date-only
// form.
TEST_F(AppRunTest, TheBedroomsDateRowShowsTheServersDateAndSendsTheUsersPickOnce) {
    StartServer();
    const std::string script = "1 wait Live Demo (Classic)\n"
                               "41 click on Live Demo (Classic)\n"
                               "0 wait First floor\n"
                               "41 click on First floor\n"
                               "0 wait Bedroom\n"
                               "41 click on Bedroom\n"
                               "0 wait Lights-off delay\n"
                               "40 screenshot " +
                               Shot("bedroom.png") +
                               "\n"
                               "41 click " +
                               kAwayUntilValue +
                               "\n"
                               "0 wait _dateTimePicker\n"
                               "30 screenshot " +
                               Shot("bedroom_picker.png") +
                               "\n"
                               "31 click " +
                               kAugust20 +
                               "\n"
                               "40 click " +
                               kPickerOk +
                               "\n"
                               "0 wait gone _dateTimePicker\n"
                               "30 quit\n";
    const std::string log = RunTav("bedroom", script);
    ExpectNoException(log);
    Compare("bedroom.png");
    Compare("bedroom_picker.png");
    EXPECT_TRUE(server->WaitFor([&] { return !Writes(false).empty(); }));
    EXPECT_EQ(Writes(false), std::vector<std::string>{"160 CharString 20/08/2026"});
}

// The first floor's entrance: the camera shows a camera tile, not a plain row, and the
// log shows its address without the user information; a tap on the Weather row starts
// the system browser (a stand-in "xdg-open" first on the search path, which writes its
// arguments to a file) with the page's address as its one argument.
TEST_F(AppRunTest, TheEntranceCameraShowsATileAndTheWeatherRowOpensTheSystemBrowser) {
    StartServer();
    const std::string camera = "http://ann:s3cret@127.0.0.1:18999/entrance.jpg";
    server->SetParameterValue(140, Value("140=text:<url>" + camera + "</url><format>jpeg</format>"));
    server->SetParameterValue(141, Value("141=text:<url>https://example.org/weather?city=a b</url>"));
    const fs::path opened = dir / "opened.txt";
    const std::string path = BrowserStandIn(opened);
    const std::string script = "1 wait Live Demo (Classic)\n"
                               "41 click on Live Demo (Classic)\n"
                               "0 wait First floor\n"
                               "41 click on First floor\n"
                               "0 wait Entrance\n"
                               "41 click on Entrance\n"
                               "0 wait Entrance camera\n"
                               "0 wait Weather\n"
                               "40 screenshot " +
                               Shot("entrance.png") +
                               "\n"
                               "41 click " +
                               kWeatherButton +
                               "\n"
                               "60 quit\n";
    apptest::RunningProgram program;
    StartTav("entrance", script, program, {}, path);
    const std::string log = FinishTav(program);
    ExpectNoException(log);
    EXPECT_NE(log.find("http://127.0.0.1:18999/entrance.jpg"), std::string::npos) << log;
    EXPECT_EQ(log.find("s3cret"), std::string::npos);
    EXPECT_EQ(log.find("ann:"), std::string::npos);
    EXPECT_EQ(log.find("[IPCamera]"), std::string::npos) << "no kind failed";
    EXPECT_EQ(log.find("[Web]"), std::string::npos) << "no kind failed";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(opened) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(LinesOf(opened), std::vector<std::string>{"https://example.org/weather?city=a b"});
}

// Under an X server of the test's own, with the web view: the first floor's media room
// shows its dashboards row with the demo's page, served on loopback by a server of the
// test's own (with the porch snapshot above it), in the row's value place, upright and in
// landscape.
TEST_F(ScreenshotAppRunTest, TheMediaRoomsDashboardsRowShowsItsPageThroughTheWebView) {
    const tavtest::XvfbDisplay& display = tavtest::XvfbDisplay::Get();
    if (!display.ok()) GTEST_SKIP() << "no X server for the web engine: " << display.why();
    tavtest::HttpStub pages;
    for (const char* page : {"energy.html", "weather.html"})
        pages.Answer(std::string("/") + page, 200,
                     tavtest::ReadText(fs::path(TAV_SOURCE_DIR) / "tests" / "fixtures" / "pages" / page), "text/html");
    pages.Answer(
        "/snap.jpg", 200,
        [] {
            const platform::Bytes picture = CameraPicture();
            return std::string(picture.begin(), picture.end());
        }(),
        "image/jpeg"); // the porch snapshot above the row
    MoveAddresses(
        {{"http://127.0.0.1:18002/", pages.Url("/")}, {"http://127.0.0.1:18081/snap.jpg", pages.Url("/snap.jpg")}});
    if (HasFatalFailure()) return;
    StartServer();
    apptest::Environment environment = RunEnvironment();
    apptest::AddWebEngineSuppressions(environment, TAV_WEB_SUPPRESSIONS);
    for (const tour::Screen& screen : {tour::kUpright, tour::kLandscape}) {
        SCOPED_TRACE(screen.name);
        const std::string name = "dashboards_" + screen.name + ".png";
        tour::Script s;
        s.Wait("Live Demo (Classic)").Click("Live Demo (Classic)").Wait("First floor");
        s.Click("First floor").Wait("Bedroom");
        // To the rooms' end by two held drags, which move the list as far as the pointer
        // whatever the frame rate (the fling of a quick one falls short on a slow machine,
        // and the tap on "Media" then misses it), then a tap once the list is still.
        for (int drag = 0; drag < 2; ++drag)
            s.Drag(screen.width * 6 / 10, screen.height / 5, screen.height * 4 / 5, 20, 20);
        s.Wait("Media").WaitStill("Media").Click("Media").Wait("Dashboards").Wait("_webPageCamera");
        s.Screenshot(Shot(name)).Quit();
        const fs::path file = dir / ("dashboards-" + screen.name + ".script");
        std::ofstream(file) << s.text();
        apptest::RunningProgram program;
        std::string error;
        ASSERT_TRUE(Launch(program,
                           {TAV_EXECUTABLE, "--headless", "--web-view", "--frames", "6000", "--size", screen.name,
                            "--input", file.string()},
                           environment, dir / ("dashboards-" + screen.name + ".log"), &error))
            << error;
        const std::string log = FinishTav(program);
        if (log.find("web view: the web engine did not start") != std::string::npos)
            GTEST_SKIP() << "no web engine in this build: " << log;
        ExpectNoException(log);
        EXPECT_EQ(log.find("Web pages cannot be shown"), std::string::npos) << log;
        EXPECT_EQ(log.find("not shown"), std::string::npos) << log;
        Compare(name);
    }
    EXPECT_FALSE(pages.requests().empty());
}

// The first floor's cameras: an MJPEG camera (with credentials) and a JPEG snapshot camera,
// both the fake camera on loopback, show their pictures in their tiles, upright and in
// landscape; the log names no missing camera client and holds no camera password.
TEST_F(AppRunTest, TheCamerasPageShowsTheMjpegAndTheSnapshotCamerasPictures) {
    StartServer();
    const platform::Bytes garden = GardenCameraPicture(), driveway = DrivewayCameraPicture();
    tavtest::FakeCamera::MjpegOptions endless;
    endless.repeat = -1;
    endless.pauseMs = 40;
    tavtest::FakeCamera camera([&](int, const std::string& request) {
        if (request.rfind("GET /snap.jpg", 0) == 0) return tavtest::FakeCamera::Snapshot(driveway);
        return tavtest::FakeCamera::Mjpeg({garden}, endless);
    });
    server->SetParameterValue(
        180, Value("180=text:<url>" + camera.Url("/video.mjpg", "gardener:h0tp4ss") + "</url><format>mjpeg</format>"));
    server->SetParameterValue(181, Value("181=text:<url>" + camera.Url("/snap.jpg") + "</url><format>jpeg</format>"));
    for (const std::string size : {"1080x1920", "1280x720"}) {
        SCOPED_TRACE(size);
        const std::string script = "1 wait Live Demo (Classic)\n"
                                   "41 click on Live Demo (Classic)\n"
                                   "0 wait First floor\n"
                                   "41 click on First floor\n"
                                   "0 wait Cameras\n"
                                   "41 click on Cameras\n"
                                   "0 wait Garden camera\n"
                                   "0 wait Driveway snapshots\n"
                                   "0 wait gone kpl.Stage.Loader\n"
                                   "30 screenshot " +
                                   Shot("cameras_" + size + ".png") +
                                   "\n"
                                   "31 quit\n";
        const std::string log = RunTavAt("cameras-" + size, script, size);
        ExpectNoException(log);
        EXPECT_EQ(log.find("input script: no "), std::string::npos) << log;
        EXPECT_EQ(log.find("no MJPEG client is available"), std::string::npos) << log;
        EXPECT_EQ(log.find("no snapshot client is available"), std::string::npos) << log;
        EXPECT_EQ(log.find("h0tp4ss"), std::string::npos) << log;
        Compare("cameras_" + size + ".png");
    }
    const auto requests = camera.requests();
    ASSERT_FALSE(requests.empty());
    for (const auto& r : requests) EXPECT_EQ(r.find("h0tp4ss"), std::string::npos);
}

// The living room's TV remote: its row opens the panel of the TV and the disc player; the
// TV navigator's first function button (the "Subtitles" switch) writes 1, the server's
// echo turns it on; the back arrow closes the pop-up, after which a server value of the
// switch reaches no panel (the lamp's write makes the server push it) and the run ends
// cleanly.
TEST_F(ScreenshotAppRunTest, TheTvRemoteOpensItsPanelAndItsSwitchFollowsTheServer) {
    constexpr std::uint32_t kSubtitles = 286;
    StartServer();
    server->SetParameterValue(kSubtitles, Value("286=0"));
    server->SetHandler(kLamp, [](tavtest::TestServer& s, const tavtest::ConnectionInfo&, const kpl::Ruvo::Frame& f) {
        if (f.scope() == kpl::EProtocolDataFrameScope::Read) return false;
        const kpl::Ruvo::Frame value = Value("286=0");
        s.SetParameterValue(value.parameterID(), value);
        s.SendToMonitors(value);
        return false;
    });
    for (const std::string size : {"1080x1920", "1280x720"}) {
        SCOPED_TRACE(size);
        server->SetParameterValue(kSubtitles, Value("286=0"));
        const std::size_t writesBefore = Writes(false).size();
        const std::string script = ToThePage() +
                                   "0 wait _remoteButton\n"
                                   "41 click on _remoteButton\n"
                                   "0 wait remoteControl\n"
                                   "30 screenshot " +
                                   Shot("remote_panel_" + size + ".png") +
                                   "\n"
                                   "31 click on _functionButton0\n"
                                   "90 screenshot " +
                                   Shot("remote_switch_on_" + size + ".png") +
                                   "\n"
                                   "91 click on backArrow\n"
                                   "0 wait gone remoteControl\n"
                                   "20 click on _switch\n"
                                   "80 quit\n";
        const std::string log = RunTavAt("remote-" + size, script, size);
        ExpectNoException(log);
        EXPECT_EQ(log.find("input script: no "), std::string::npos) << log;
        EXPECT_EQ(log.find("CreateGfxComponent"), std::string::npos) << log;
        EXPECT_EQ(log.find("remote control"), std::string::npos) << log;
        Compare("remote_panel_" + size + ".png");
        Compare("remote_switch_on_" + size + ".png");
        const std::vector<std::string> writes = Writes(false);
        ASSERT_GE(writes.size(), writesBefore + 2);
        EXPECT_EQ(writes[writesBefore], "286 UChar 1");
        EXPECT_EQ(writes[writesBefore + 1].rfind("100 UChar ", 0), 0u) << writes[writesBefore + 1];
        EXPECT_EQ(writes.size(), writesBefore + 2) << ::testing::PrintToString(writes);
    }
}

// The kitchen light's week timer "Kitchen week" (the logic engine's timer 130), with an
// event at 06:30 and one at 22:15 on every day, enabled.
const char* const kKitchenWeekJson = R"({"tid":"130","name":"Kitchen week","enable":"1","pid":"112",)"
                                     R"("events":[{"time":"063000FF","value":"1","mode":"0"},)"
                                     R"({"time":"221500FF","value":"0","mode":"0"}]})";

// The events of a timer's JSON text, by their time keys.
std::vector<std::string> EventKeys(const std::string& timerJson) {
    std::vector<std::string> keys;
    const auto timer = kpl::kplJson::Parse(timerJson);
    const auto events = timer ? (*timer)["events"].asArray() : nullptr;
    if (!events) return keys;
    for (const auto& e : *events)
        if (const auto o = e.asObject())
            if (const std::string* key = (*o)["time"].asString()) keys.push_back(*key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The week-timer panel from the edit-mode menu: a long press on the home button opens the
// menu, its Timer option (the first while the project has week timers) turns the timer
// mode on, a tap on the kitchen light's switch opens the light's panel on today with the
// timer's two events, and the add button's editor, closed by its back arrow, adds an event
// at now plus 2 minutes on today: the timer goes back to the server whole, in one
// "timer_set". Upright and on a landscape screen. The panel shows today's date and the
// editor the clock's time, so these screenshots are looked at, not compared with a
// reference.
TEST_F(AppRunTest, TheTimerModeOpensTheKitchenLightsWeekTimerAndAnAddedEventGoesToTheServer) {
    for (const char* size : {"1080x1920", "1280x720"}) {
        SCOPED_TRACE(size);
        StartServer();
        tavtest::LogicResponder logic(*server);
        logic.SetTimer(kKitchenWeek, kKitchenWeekJson);
        logic.Serve(kKitchenWeek);
        const std::string script = "1 wait Live Demo (Classic)\n"
                                   "41 click on Live Demo (Classic)\n"
                                   "0 wait Ground floor\n"
                                   "41 click on Ground floor\n"
                                   "0 wait Kitchen\n"
                                   "41 click on Kitchen\n"
                                   "0 wait _switch\n"
                                   "40 press on _homeButton\n"
                                   "100 release on _homeButton\n"
                                   "0 wait _optionTimer\n"
                                   "40 click on _optionTimer\n"
                                   "0 wait gone _editMode\n"
                                   "40 click on _switch\n"
                                   "0 wait _timer_Kitchen light\n"
                                   "0 wait _eventSummary\n"
                                   "60 screenshot " +
                                   Shot(std::string("timer_panel_") + size + ".png") +
                                   "\n"
                                   "61 click on _addEvent\n"
                                   "0 wait _numericPad\n"
                                   "60 screenshot " +
                                   Shot(std::string("timer_editor_") + size + ".png") +
                                   "\n"
                                   "61 click on _eventBack\n"
                                   "0 wait gone _numericPad\n"
                                   "60 screenshot " +
                                   Shot(std::string("timer_added_") + size + ".png") +
                                   "\n"
                                   "61 quit\n";
        const fs::path file = dir / (std::string("timer-") + size + ".script");
        std::ofstream(file) << script;
        apptest::RunningProgram program;
        std::string error;
        ASSERT_TRUE(Launch(program,
                           {TAV_EXECUTABLE, "--headless", "--frames", "6000", "--size", size, "--input", file.string()},
                           RunEnvironment(), dir / (std::string("timer-") + size + ".log"), &error))
            << error;
        const std::string log = FinishTav(program);
        ExpectNoException(log);
        EXPECT_EQ(log.find("week-timer panel cannot open"), std::string::npos) << log;
        EXPECT_EQ(log.find("input script: no "), std::string::npos) << log;
        for (const char* shot : {"timer_panel_", "timer_editor_", "timer_added_"}) {
            const auto image = toolkit_test::LoadPng(dir / (std::string(shot) + size + ".png"));
            EXPECT_TRUE(image) << shot;
        }

        // One "timer_set" on the timer, carrying the two events and the added one.
        std::vector<tavtest::LogicResponder::Message> sets;
        auto timerSets = [&] {
            sets.clear();
            for (const auto& m : logic.Received())
                if (m.command == "timer_set") sets.push_back(m);
            return sets;
        };
        EXPECT_TRUE(server->WaitFor([&] { return !timerSets().empty(); }));
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(sets[0].parameterId, kKitchenWeek);
        const auto stored = logic.Timer(kKitchenWeek);
        ASSERT_TRUE(stored);
        const auto timer = kpl::kplJson::Parse(*stored);
        ASSERT_TRUE(timer);
        EXPECT_EQ((*timer)["pid"].TextForm().value_or(""), std::to_string(kKitchenLight));
        const std::vector<std::string> keys = EventKeys(*stored);
        ASSERT_EQ(keys.size(), 3u) << *stored;
        EXPECT_EQ(std::count(keys.begin(), keys.end(), "063000FF"), 1) << *stored;
        EXPECT_EQ(std::count(keys.begin(), keys.end(), "221500FF"), 1) << *stored;
        // The added event: on one day (today's, from the app's clock), enabled.
        for (const std::string& key : keys) {
            if (key == "063000FF" || key == "221500FF") continue;
            ASSERT_EQ(key.size(), 8u);
            const int mask = std::stoi(key.substr(6), nullptr, 16);
            EXPECT_EQ(mask & 0x80, 0x80) << key;
            const int days = mask & 0x7F;
            EXPECT_TRUE(days != 0 && (days & (days - 1)) == 0) << key;
        }
        // The timer mode's tap on the light opens its timer: the light itself is not written.
        for (const std::string& write : Writes(false))
            EXPECT_NE(write.rfind(std::to_string(kKitchenLight) + " ", 0), 0u) << write;
        StopServer();
    }
}

// The bathroom's form through the real input road: the row opens it, a tap on its switch
// writes the switch, the first button sends its message marking the switch changed and
// the form closes with its close message, all in this order at the server.
TEST_F(AppRunTest, TheBathroomFormReportsItsOpeningTheChangedSwitchAndItsClose) {
    constexpr std::uint32_t kTowelHeater = 276;
    StartServer();
    tavtest::TunnelResponder tunnel(*server);
    tunnel.Serve(kTunnel);
    // The form's first row's switch on the 540 x 960 screen, from the bottom left. Its
    // click and the button's come in frames of their own: the scripted mouse is at one
    // place at a time, so a second click in the same frame would take the first's place.
    const std::string script = "1 wait Live Demo (Classic)\n"
                               "41 click on Live Demo (Classic)\n"
                               "0 wait First floor\n"
                               "41 click on First floor\n"
                               "0 wait Bathroom\n"
                               "41 click on Bathroom\n"
                               "0 wait _formButton\n"
                               "41 click on _formButton\n"
                               "0 wait _button1\n"
                               "40 click 496 830\n"
                               "60 click on _button1\n"
                               "0 wait gone _button1\n"
                               "40 quit\n";
    const std::string log = RunTav("form", script);
    ExpectNoException(log);
    EXPECT_EQ(log.find("input script: no "), std::string::npos) << log;
    const std::string closeList = R"({ "id":"276","isChanged": "true"},{ "id":"277","isChanged": "false"})";
    const std::vector<std::string> expected = {
        R"(form {"openForm":"true"})",
        "write 276",
        R"(form {"buttonPressed":"1","isResetButton":"false","componentList":[)" + closeList + "]}",
        R"(form {"buttonPressed":"-1","isResetButton":"true","componentList":[)" + closeList + "]}",
    };
    std::vector<std::string> record;
    auto order = [&] {
        record.clear();
        for (const auto& r : server->Received()) {
            if (!IsWrite(r)) continue;
            if (r.frame.parameterID() == kTowelHeater) record.push_back("write 276");
            if (r.frame.parameterID() != kTunnel) continue;
            const tavtest::TunnelResponder::Message m = tavtest::TunnelResponder::Read(r.frame.GetAsString());
            for (const auto& [key, value] : m.parameters)
                if (key == "form") record.push_back("form " + value);
        }
        return record.size() >= expected.size();
    };
    EXPECT_TRUE(server->WaitFor(order));
    EXPECT_EQ(expected, record);
    // the form plug-in's own record holds the same texts for the form's reference
    const auto forms = tunnel.FormMessages();
    ASSERT_EQ(3u, forms.size());
    for (const auto& f : forms) EXPECT_EQ("275", f.componentReference);
}

// The forced-timer mode through the real input road: the engine's entry shows as a row, the
// title bar's add button adds one and its back arrow sends both to the engine and closes.
TEST_F(AppRunTest, TheForceTimerModeShowsTheEnginesEntryAndBackSendsItWithTheAddedRow) {
    const std::string lamp = std::to_string(kLamp);
    for (const char* size : {"1080x1920", "1280x720"}) {
        SCOPED_TRACE(size);
        StartServer();
        tavtest::TunnelResponder tunnel(*server);
        tunnel.SetList("ForceTimer", lamp,
                       R"([{"startDate":"03/10/2030 08:00:00","endDate":"03/10/2030 10:00:00","value":"0",)"
                       R"("componentID":")" +
                           lamp + R"("}])");
        tunnel.Serve(kTunnel);
        const std::string shot = std::string("force_timer_added_") + size + ".png";
        // Offsets count from the last wait.
        const std::string script = "1 wait Live Demo (Classic)\n"
                                   "41 click on Live Demo (Classic)\n"
                                   "0 wait Ground floor\n"
                                   "41 click on Ground floor\n"
                                   "0 wait Living room\n"
                                   "41 click on Living room\n"
                                   "0 wait _switch\n"
                                   "40 press on _homeButton\n"
                                   "100 release on _homeButton\n"
                                   "0 wait _optionForceTimer\n"
                                   "40 click on _optionForceTimer\n"
                                   "0 wait gone _editMode\n"
                                   "40 click on _switch\n"
                                   "0 wait _forceTimer\n"
                                   "0 wait _rowForceTimer\n"
                                   "41 click on _addEvent\n"
                                   "60 screenshot " +
                                   Shot(shot) +
                                   "\n"
                                   "61 click on _forceTimerBack\n"
                                   "0 wait gone _forceTimer\n"
                                   "40 quit\n";
        const fs::path file = dir / (std::string("force-timer-") + size + ".script");
        std::ofstream(file) << script;
        apptest::RunningProgram program;
        std::string error;
        ASSERT_TRUE(Launch(program,
                           {TAV_EXECUTABLE, "--headless", "--frames", "3000", "--size", size, "--input", file.string()},
                           RunEnvironment(), dir / (std::string("force-timer-") + size + ".log"), &error))
            << error;
        const std::string log = FinishTav(program);
        ExpectNoException(log);
        EXPECT_EQ(log.find("input script: no "), std::string::npos) << log;
        EXPECT_EQ(log.find("panel cannot open"), std::string::npos) << log;
        EXPECT_NE(log.find("'_forceTimer' is gone"), std::string::npos) << log;
        EXPECT_TRUE(toolkit_test::LoadPng(dir / shot));

        // Exactly one "set", with the engine's entry kept as it came and the added row,
        // both for the lamp.
        std::vector<std::string> sets;
        auto forceSets = [&] {
            sets.clear();
            for (const auto& m : tunnel.Received()) {
                if (m.plugin != "forcetimer" && m.plugin != "ForceTimer") continue;
                for (const auto& [key, value] : m.parameters)
                    if (key == "set") sets.push_back(value);
            }
            return sets;
        };
        EXPECT_TRUE(server->WaitFor([&] { return !forceSets().empty(); }));
        ASSERT_EQ(sets.size(), 1u);
        const auto entries = kpl::kplJson::ParseAsArray(sets[0]);
        ASSERT_TRUE(entries) << sets[0];
        ASSERT_EQ(entries->size(), 2u) << sets[0];
        int engines = 0;
        for (const auto& e : *entries) {
            const auto entry = e.asObject();
            ASSERT_TRUE(entry) << sets[0];
            auto text = [&](const char* key) { return (*entry)[key].TextForm().value_or(""); };
            EXPECT_EQ(text("componentID"), lamp) << sets[0];
            if (text("startDate") == "03/10/2030 08:00:00" && text("endDate") == "03/10/2030 10:00:00" &&
                text("value") == "0")
                ++engines;
        }
        EXPECT_EQ(engines, 1) << sets[0];
        EXPECT_EQ(tunnel.List("ForceTimer", lamp), sets[0]);
        StopServer();
    }
}

// The entrance's access-control row: a tap opens the panel and asks the check-in plug-in
// for its lists; the users page lists the store's users; a new user "Ann" "O'Neil" with both
// names typed goes to the server, on Back, as one "add_user" holding exactly that user; an
// access code typed for Ada goes with her "update_user", and no code reaches the log.
TEST_F(AppRunTest, TheAccessControlRowAddsAUserAndAnAccessCodeThroughThePlugIn) {
    StartServer();
    tavtest::TunnelResponder tunnel(*server);
    tunnel.SetCheckIn("240",
                      R"([{"id":"u1","name":"Ada","surname":"Lovelace","phone":"","email":"",)"
                      R"("accessCodes":["1815"]}])",
                      "[]", "[]");
    tunnel.Serve(kTunnel);
    const std::string script = "1 wait Live Demo (Classic)\n"
                               "41 click on Live Demo (Classic)\n"
                               "0 wait First floor\n"
                               "41 click on First floor\n"
                               "0 wait Entrance\n"
                               "41 click on Entrance\n"
                               "0 wait _checkInButton\n"
                               "40 click on _checkInButton\n"
                               "0 wait Users\n"
                               // the three answers each show the first page again
                               "90 click on Users\n"
                               "0 wait user_row_Ada_Lovelace\n"
                               "40 click on _optionButton\n"
                               "0 wait _userSurname\n"
                               "40 click on _userName\n"
                               "42 text Ann\n"
                               "44 key press Return\n"
                               "60 click on _userSurname\n"
                               "62 text O'Neil\n"
                               "64 key press Return\n"
                               "80 click on bar\n"
                               "0 wait gone _userSurname\n"
                               "40 click on Users\n"
                               "0 wait user_row_Ada_Lovelace\n"
                               "40 click on user_row_Ada_Lovelace\n"
                               "0 wait _userAccessCodes\n"
                               "40 click on _userAccessCodes\n"
                               "0 wait accessCode_row_0\n"
                               "40 click on _optionButton\n"
                               "0 wait accessCode_row_1\n"
                               "40 click on accessCode_row_1\n"
                               "42 text 4711\n"
                               "44 key press Return\n"
                               "60 click on bar\n"
                               "0 wait _userDelete\n"
                               "40 click on bar\n"
                               "0 wait gone _userDelete\n"
                               "40 quit\n";
    const std::string log = RunTav("access-control", script);
    ExpectNoException(log);
    EXPECT_EQ(log.find("input script: no "), std::string::npos) << log;
    EXPECT_EQ(log.find("[CheckIn]"), std::string::npos) << "the kind was made";
    const auto values = [&](const std::string& key) {
        std::vector<std::string> out;
        for (const auto& m : tunnel.Received())
            for (const auto& [k, v] : m.parameters)
                if (k == key && m.plugin == "checkin" && m.command == "request" && m.componentReference == "240")
                    out.push_back(v);
        return out;
    };
    EXPECT_TRUE(server->WaitFor([&] { return !values("update_user").empty(); }));
    EXPECT_EQ(values("get_users").size(), 1u);
    EXPECT_EQ(values("get_permissions").size(), 1u);
    EXPECT_EQ(values("get_zones").size(), 1u);
    EXPECT_EQ(values("add_user"),
              std::vector<std::string>{
                  R"({"id":"","name":"Ann","surname":"O'Neil","phone":"","email":"","accessCodes":[]})"});
    const std::vector<std::string> updates = values("update_user");
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_NE(updates[0].find(R"("accessCodes":["1815","4711"])"), std::string::npos) << updates[0];
    EXPECT_FALSE(apptest::HoldsNumber(log, "4711"));
    EXPECT_FALSE(apptest::HoldsNumber(log, "1815"));
}

// The study's heating (a tuner with the engine's timers "Heating day" and "Heating
// night") in the timer mode, on the fixed clock of a Wednesday at 08:00: a tap on its
// value opens its week-timer panel on today, and an event added through the editor goes
// back to the server in one "timer_set" carrying value "0"; the panel's feedback bar
// shows until the server's answer (held back here until the bar was seen) and the list
// then shows the new line. In the forced-timer mode its panel shows the engine's entry and
// back, nothing changed, sends nothing. In the normal mode the study's timer editor
// "Lamp programme" writes a fresh identifier and opens the living-room lamp's week timer,
// where an added event reaches the engine too. Every screenshot is compared with its
// reference, upright and on a landscape screen.
TEST_F(ScreenshotAppRunTest, TheHeatingsAndTheTimerEditorsPanelsReachTheEngineOnAFixedClock) {
    constexpr std::uint32_t kHeating = 143, kHeatingDay = 150, kHeatingNight = 151;
    const std::string heating = std::to_string(kHeating);
    const std::string day = R"({"tid":"150","name":"Heating day","enable":"1","pid":"143",)"
                            R"("events":[{"time":"070000FF","value":"21.5","mode":"0"},)"
                            R"({"time":"223000FF","value":"18","mode":"0"}]})";
    const std::string night = R"({"tid":"151","name":"Heating night","enable":"1","pid":"143",)"
                              R"("events":[{"time":"0100009F","value":"16","mode":"0"}]})";
    const std::string lampWeek = R"({"tid":"153","name":"Lamp week","enable":"1","pid":"100",)"
                                 R"("events":[{"time":"180000FF","value":"1","mode":"0"},)"
                                 R"({"time":"233000FF","value":"0","mode":"0"}]})";
    const std::string toTheStudy = "1 wait Live Demo (Classic)\n"
                                   "41 click on Live Demo (Classic)\n"
                                   "0 wait First floor\n"
                                   "41 click on First floor\n"
                                   "0 wait Study\n"
                                   "41 click on Study\n"
                                   "0 wait _textValue\n";
    const std::string timerMode = "40 press on _homeButton\n"
                                  "100 release on _homeButton\n"
                                  "0 wait _optionTimer\n"
                                  "40 click on _optionTimer\n"
                                  "0 wait gone _editMode\n";
    // The stored timer `tid` after one "timer_set": the values of its events but `kept`
    // (each kept one must still be there).
    auto addedValues = [](const tavtest::LogicResponder& logic, std::uint32_t tid,
                          const std::vector<std::string>& kept) {
        std::vector<std::string> values;
        const auto stored = logic.Timer(tid);
        const auto timer = stored ? kpl::kplJson::Parse(*stored) : nullptr;
        const auto events = timer ? (*timer)["events"].asArray() : nullptr;
        if (!events) return std::vector<std::string>{"no events in " + stored.value_or("no timer")};
        std::vector<std::string> keys;
        for (const auto& e : *events) {
            const auto o = e.asObject();
            const std::string key = o ? (*o)["time"].TextForm().value_or("") : "";
            keys.push_back(key);
            if (std::find(kept.begin(), kept.end(), key) == kept.end())
                values.push_back(o ? (*o)["value"].TextForm().value_or("?") : "not an object");
        }
        for (const std::string& key : kept)
            if (std::count(keys.begin(), keys.end(), key) != 1) values.push_back("not kept once: " + key);
        return values;
    };
    // The panel's own feedback bar (the rows behind it have bars of that name too).
    constexpr const char* kPanelBar = "tavSelector/_timer_Heating/_feedbackBar";
    auto timerSets = [](const tavtest::LogicResponder& logic) {
        std::vector<std::uint32_t> ids;
        for (const auto& m : logic.Received())
            if (m.command == "timer_set") ids.push_back(m.parameterId);
        return ids;
    };
    for (const std::string size : {"1080x1920", "1280x720"}) {
        SCOPED_TRACE(size);
        StartServer();
        server->SetParameterValue(kHeating, Value(heating + "=float:20"));
        tavtest::LogicResponder logic(*server);
        logic.SetTimer(kHeatingDay, day);
        logic.SetTimer(kHeatingNight, night);
        logic.SetTimer(kLampWeek, lampWeek);
        for (const std::uint32_t tid : {kHeatingDay, kHeatingNight, kLampWeek}) logic.Serve(tid);
        tavtest::TunnelResponder tunnel(*server);
        tunnel.SetList("ForceTimer", heating,
                       R"([{"startDate":"03/10/2030 08:00:00","endDate":"03/10/2030 10:00:00","value":"19.5"}])");
        tunnel.Serve(kTunnel);
        auto shot = [&](const char* what) { return std::string("heating_") + what + "_" + size + ".png"; };

        // The week timer: the answer to the edit is held until the waiting bar was seen.
        logic.HoldAnswers("timer_set");
        const std::string timerScript = toTheStudy + timerMode +
                                        "40 click on _textValue\n"
                                        "0 wait _timer_Heating\n"
                                        "0 wait _eventSummary\n"
                                        "60 screenshot " +
                                        Shot(shot("panel")) +
                                        "\n"
                                        "61 click on _addEvent\n"
                                        "0 wait _numericPad\n"
                                        "61 click on _eventBack\n"
                                        "0 wait gone _numericPad\n"
                                        "0 wait " +
                                        kPanelBar +
                                        "\n"
                                        "30 screenshot " +
                                        Shot(shot("waiting")) +
                                        "\n"
                                        "0 wait gone " +
                                        kPanelBar +
                                        "\n"
                                        "60 screenshot " +
                                        Shot(shot("added")) +
                                        "\n"
                                        "61 quit\n";
        apptest::RunningProgram program;
        StartTavAt("heating-timer-" + size, timerScript, size, program, {"--clock", kClock});
        ASSERT_TRUE(WaitForShot(program, shot("waiting")));
        // Sent whole at once, on the first timer, its two events kept and the new one at "0".
        EXPECT_TRUE(server->WaitFor([&] { return !timerSets(logic).empty(); }));
        EXPECT_EQ(timerSets(logic), std::vector<std::uint32_t>{kHeatingDay});
        EXPECT_EQ(addedValues(logic, kHeatingDay, {"070000FF", "223000FF"}), std::vector<std::string>{"0"});
        EXPECT_EQ(logic.heldAnswers(), 1u);
        logic.ReleaseAnswers();
        std::string log = FinishTav(program);
        ExpectNoException(log);
        EXPECT_EQ(log.find("input script: no "), std::string::npos) << log;
        EXPECT_EQ(log.find("cannot open"), std::string::npos) << log;
        EXPECT_NE(log.find(std::string("'") + kPanelBar + "' is gone"), std::string::npos) << log;
        for (const char* what : {"panel", "waiting", "added"}) Compare(shot(what));
        for (const std::string& write : Writes(false)) EXPECT_NE(write.rfind(heating + " ", 0), 0u) << write;

        const std::string forceScript = toTheStudy +
                                        "40 press on _homeButton\n"
                                        "100 release on _homeButton\n"
                                        "0 wait _optionForceTimer\n"
                                        "40 click on _optionForceTimer\n"
                                        "0 wait gone _editMode\n"
                                        "40 click on _textValue\n"
                                        "0 wait _forceTimer\n"
                                        "0 wait _rowForceTimer\n"
                                        "60 screenshot " +
                                        Shot(shot("force")) +
                                        "\n"
                                        "61 click on _forceTimerBack\n"
                                        "0 wait gone _forceTimer\n"
                                        "40 quit\n";
        log = RunTavAt("heating-force-" + size, forceScript, size, {"--clock", kClock});
        ExpectNoException(log);
        EXPECT_EQ(log.find("input script: no "), std::string::npos) << log;
        Compare(shot("force"));
        std::vector<std::string> lists;
        auto forceSets = [&] {
            lists.clear();
            for (const auto& m : tunnel.Received()) {
                if (m.plugin != "forcetimer" && m.plugin != "ForceTimer") continue;
                for (const auto& [key, value] : m.parameters)
                    if (key == "set") lists.push_back(value);
            }
            return lists;
        };
        // everything the app sent has been read once its connections are closed
        EXPECT_TRUE(server->WaitFor([&] { return server->OpenConnections(tavtest::Role::Command) == 0; }));
        EXPECT_EQ(forceSets(), std::vector<std::string>{});

        // The timer editor in the normal mode: a fresh identifier, then the lamp's panel.
        const std::string lampShot = "timer_editor_lamp_" + size + ".png";
        const std::string editorScript = toTheStudy +
                                         "0 wait _timerEditorButton\n"
                                         "40 click on _timerEditorButton\n"
                                         "0 wait _timer_Lamp\n"
                                         "0 wait _eventSummary\n"
                                         "60 screenshot " +
                                         Shot(lampShot) +
                                         "\n"
                                         "61 click on _addEvent\n"
                                         "0 wait _numericPad\n"
                                         "61 click on _eventBack\n"
                                         "0 wait gone _numericPad\n"
                                         "60 quit\n";
        log = RunTavAt("timer-editor-" + size, editorScript, size, {"--clock", kClock});
        ExpectNoException(log);
        EXPECT_EQ(log.find("input script: no "), std::string::npos) << log;
        Compare(lampShot);
        std::vector<std::string> identifiers;
        for (const std::string& write : Writes(false))
            if (write.rfind(std::to_string(kLampProgramme) + " ", 0) == 0) identifiers.push_back(write);
        ASSERT_EQ(identifiers.size(), 1u) << ::testing::PrintToString(Writes(false));
        const std::string uuid = identifiers[0].substr(identifiers[0].rfind(' ') + 1);
        EXPECT_EQ(uuid.size(), 36u) << identifiers[0];
        EXPECT_EQ(uuid.size() > 14 ? uuid[14] : '?', '4') << identifiers[0]; // version 4
        EXPECT_TRUE(server->WaitFor([&] { return timerSets(logic).size() == 2; }));
        EXPECT_EQ(timerSets(logic), (std::vector<std::uint32_t>{kHeatingDay, kLampWeek}));
        EXPECT_EQ(addedValues(logic, kLampWeek, {"180000FF", "233000FF"}), std::vector<std::string>{"0"});
        StopServer();
    }
}

// What a run's end tells: its status and its last line.
struct Ending {
    bool byItself = false;
    int status = -1;
    std::string lastLine;
};

Ending EndOf(const apptest::RunResult& run) {
    Ending e;
    e.byItself = run.finished && WIFEXITED(run.status);
    e.status = e.byItself ? WEXITSTATUS(run.status) : -1;
    const auto lines = apptest::Lines(run.log);
    if (!lines.empty()) e.lastLine = lines.back();
    return e;
}

TEST_F(ScreenshotAppRunTest, TheServerComingBackThreeTimesAndASecondRunDownloadNothing) {
    StartServer();
    // After the page: each time the connection is lost the overlay shows; once it has
    // gone the page is taken again.
    std::string script = ToThePage() + "40 screenshot " + Shot("page.png") + "\n";
    for (int round = 1; round <= 3; ++round) {
        const std::string n = std::to_string(round);
        script += "0 wait _loginLoader\n"
                  "1 screenshot " +
                  Shot("lost-" + n + ".png") +
                  "\n"
                  "2 wait gone _loginLoader\n"
                  "40 screenshot " +
                  Shot("back-" + n + ".png") + "\n";
    }
    script += "41 quit\n";
    apptest::RunningProgram program;
    StartTav("reconnecting", script, program);
    ASSERT_TRUE(WaitForShot(program, "page.png"));
    EXPECT_EQ(download->requests(), 1u);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        const std::string n = std::to_string(round);
        StopServer();
        ASSERT_TRUE(WaitForShot(program, "lost-" + n + ".png")); // the app saw the connection go
        // The same project, the lamp switched on the server meanwhile (on, off, on).
        StartServer(round % 2);
        ASSERT_TRUE(WaitForShot(program, "back-" + n + ".png"));
        // Logged in again: the shown rows' values asked for again, nothing downloaded.
        EXPECT_TRUE(server->WaitFor([&] { return ReadEveryRow(); })) << ::testing::PrintToString(Reads());
        EXPECT_EQ(download->requests(), 0u);
        // with the lamp off again the page is the one the run began with
        Compare("back-" + n + ".png", round % 2 ? "reconnected_lamp_on.png" : "classic_page.png");
    }
    ExpectNoException(FinishTav(program));
    Compare("page.png", "classic_page.png");

    // A second run on the same data folder takes the stored project: no download.
    const std::string log = RunTav("second", ToThePage() + "40 screenshot " + Shot("second.png") + "\n41 quit\n");
    ExpectNoException(log);
    EXPECT_EQ(download->requests(), 0u);
    EXPECT_TRUE(ReadEveryRow()) << ::testing::PrintToString(Reads());
    Compare("second.png", "reconnected_lamp_on.png"); // the lamp as the last server left it
}

TEST_F(ScreenshotAppRunTest, AWrongPasswordShowsItOnTheOverlayAndTheLoginScreenStaysUsable) {
    accounts[1].password += "-changed"; // demo_classic's password is no longer the edition's
    StartServer();
    // Then the other saved connection, whose account is still right, logs in.
    const std::string log = RunTav("refused", "1 wait Live Demo (Classic)\n"
                                              "1 click on Live Demo (Classic)\n"
                                              "0 wait _loginLoader\n"
                                              "150 screenshot " +
                                                  Shot("refused.png") +
                                                  "\n"
                                                  "151 click on Live Demo (Map)\n"
                                                  "240 quit\n");
    ExpectNoException(log);
    EXPECT_NE(log.find("AuthenticationFailed"), std::string::npos) << log;
    Compare("refused.png");
    auto loggedIn = [&](const std::string& user) {
        for (const auto& c : server->Connections())
            if (c.user == user && c.loggedIn) return true;
        return false;
    };
    EXPECT_TRUE(server->WaitFor([&] { return loggedIn("demo_map"); }));
    EXPECT_FALSE(loggedIn("demo_classic"));
}

TEST_F(ScreenshotAppRunTest, TheMapDemoOpensItsPlanAndTheMouseZoomsItToTwiceItsSize) {
    StartServer();
    // A landscape screen, as the plan is drawn for one. The main view (the main bar's
    // entries as one centred column) comes first; its "Ground floor"
    // opens its plan "Plan", the drawn floor with its devices at their pixel positions
    // in their rooms. Left and right buttons held together on the plan (below the tab
    // bar's 70 pixels) zoom it: a downward travel of one world unit (455 pixels here) from
    // where the zoom began (the first move past the pointer's tolerance) doubles it.
    const std::string script = "1 wait Live Demo (Map)\n"
                               "1 click on Live Demo (Map)\n"
                               "0 wait Ground floor\n"
                               "59 screenshot " +
                               Shot("map_main_view.png") +
                               "\n"
                               "60 click on Ground floor\n"
                               "0 wait Plan\n"
                               "60 screenshot " +
                               Shot("map_plan.png") +
                               "\n"
                               "61 mouse move 480 465\n"
                               "62 mouse down 0 480 465\n"
                               "63 mouse down 1 480 465\n"
                               "64 mouse move 480 455\n"
                               "65 mouse move 480 300\n"
                               "66 mouse move 480 150\n"
                               "67 mouse move 480 0\n"
                               "68 mouse up 1 480 0\n"
                               "69 mouse up 0 480 0\n"
                               "120 screenshot " +
                               Shot("map_plan_zoomed.png") +
                               "\n"
                               "121 quit\n";
    const fs::path file = dir / "map.script";
    std::ofstream(file) << script;
    apptest::RunningProgram program;
    std::string error;
    ASSERT_TRUE(Launch(
        program, {TAV_EXECUTABLE, "--headless", "--frames", "6000", "--size", "960x540", "--input", file.string()},
        RunEnvironment(), dir / "map.log", &error))
        << error;
    ExpectNoException(FinishTav(program));
    for (const char* name : {"map_main_view.png", "map_plan.png", "map_plan_zoomed.png"}) {
        SCOPED_TRACE(name);
        Compare(name);
    }
    // Looking and zooming write nothing to a device.
    EXPECT_EQ(Writes(false), std::vector<std::string>{});
}

// The guest room's map template (a label, a switch, an info and a scenario): on the first
// floor's plan of "Live Demo (Map)", where it is a trigger whose tap opens its centred
// detail, and in the list's Bathroom tab as a launcher row, whose button opens it
// centred, and as a canvas; the switch's value coming back from the server after a tap
// turns the canvas's switch tile on.
// The guest light's tile on the Bathroom tab's canvas of the guest room, at 1080 x 1920
// (pixels from the bottom-left).
constexpr const char* kGuestLightTile = "389 381";

TEST_F(ScreenshotAppRunTest, TheGuestRoomTemplateShowsOnThePlanAndCentredFromItsListRow) {
    constexpr std::uint32_t kGuestLight = 291;
    StartServer();
    server->SetParameterValue(kGuestLight, Value("291=0"));
    server->SetParameterValue(292, Value("292=text:12.5"));
    // a write of the guest light comes back from the server as its new value
    server->SetHandler(kGuestLight,
                       [](tavtest::TestServer& s, const tavtest::ConnectionInfo&, const kpl::Ruvo::Frame& f) {
                           if (f.scope() == kpl::EProtocolDataFrameScope::Read) return false;
                           const kpl::Ruvo::Frame value = Value("291=1");
                           s.SetParameterValue(value.parameterID(), value);
                           s.SendToMonitors(value);
                           return false; // the built-in handling echoes the write too
                       });
    {
        const std::string script = "1 wait Live Demo (Map)\n"
                                   "1 click on Live Demo (Map)\n"
                                   "0 wait First floor\n"
                                   "60 click on First floor\n"
                                   "0 wait Guest light\n"
                                   "60 screenshot " +
                                   Shot("guest_room_plan.png") +
                                   "\n"
                                   "61 click on _overlayButton\n"
                                   "0 wait Guest room detail\n"
                                   "40 screenshot " +
                                   Shot("guest_room_plan_detail.png") +
                                   "\n"
                                   "41 quit\n";
        const std::string log = RunTavAt("guest-room-map", script, "960x540");
        ExpectNoException(log);
        EXPECT_EQ(log.find("input script: no "), std::string::npos) << log;
        EXPECT_EQ(log.find("CreateGfxComponent"), std::string::npos) << log;
        EXPECT_EQ(log.find("map template"), std::string::npos) << log;
        Compare("guest_room_plan.png");
        Compare("guest_room_plan_detail.png");
    }
    const std::string script = "1 wait Live Demo (Classic)\n"
                               "41 click on Live Demo (Classic)\n"
                               "0 wait First floor\n"
                               "41 click on First floor\n"
                               "0 wait Bathroom\n"
                               "41 click on Bathroom\n"
                               "0 wait _mapTemplateButton\n"
                               "40 screenshot " +
                               Shot("guest_room_rows.png") +
                               "\n"
                               "41 click " +
                               kGuestLightTile +
                               "\n"
                               "80 screenshot " +
                               Shot("guest_room_rows_on.png") +
                               "\n"
                               "81 click on _mapTemplateButton\n"
                               "0 wait Guest room\n"
                               "40 screenshot " +
                               Shot("guest_room_centred.png") +
                               "\n"
                               "41 quit\n";
    const std::string log = RunTavAt("guest-room-list", script, "1080x1920");
    ExpectNoException(log);
    EXPECT_EQ(log.find("input script: no "), std::string::npos) << log;
    EXPECT_EQ(log.find("CreateGfxComponent"), std::string::npos) << log;
    EXPECT_EQ(log.find("map template"), std::string::npos) << log;
    for (const char* name : {"guest_room_rows.png", "guest_room_rows_on.png", "guest_room_centred.png"}) {
        SCOPED_TRACE(name);
        Compare(name);
    }
    const std::vector<std::string> writes = Writes(false);
    EXPECT_NE(std::find(writes.begin(), writes.end(), "291 UChar 1"), writes.end()) << ::testing::PrintToString(writes);
}

// A data folder that cannot be used, and a settings file that is no database, are said on
// the login screen in one line; the damaged file is kept beside the fresh one, and the
// run ends with the status that says so.
TEST_F(ScreenshotAppRunTest, AnUnusableDataFolderOrDamagedSettingsAreSaidOnTheLoginScreen) {
    { std::ofstream(dir / "a-file") << "not a folder"; }
    const fs::path damaged = dir / "damaged";
    fs::create_directories(damaged);
    const std::string garbage(3000, 'g');
    { std::ofstream(damaged / "setting.ruvo", std::ios::binary) << garbage; }
    const struct {
        const char* what;
        fs::path data;
        const char* shot;
        const char* logLine;
    } cases[] = {
        {"the data folder is a file", dir / "a-file", "storage_folder.png", "cannot be used: it is no folder"},
        {"its parent is a file", dir / "a-file" / "tav", nullptr, "cannot be used: Not a directory"},
        {"the settings are garbage", damaged, "storage_settings.png", "was damaged (file is not a database)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = c.shot ? fs::path(c.shot).stem().string() : "storage_parent";
        std::string script = "1 wait _loginLoader\n";
        if (c.shot) script += "30 screenshot " + Shot(c.shot) + "\n";
        script += "31 quit\n";
        apptest::RunningProgram program;
        StartTav(name, script, program, c.data);
        const apptest::RunResult run = program.Wait(kRunLimit);
        const Ending end = EndOf(run);
        ASSERT_TRUE(end.byItself) << run.log;
        EXPECT_EQ(end.status, 7) << run.log;
        EXPECT_EQ(end.lastLine.rfind("tav: the ", 0), 0u) << run.log;
        EXPECT_NE(end.lastLine.find(c.logLine), std::string::npos) << run.log;
        if (c.shot) Compare(c.shot);
    }
    // Nothing was deleted: the garbage is kept aside, and a fresh database took its place.
    EXPECT_TRUE(fs::is_regular_file(dir / "a-file"));
    std::vector<fs::path> aside;
    for (const auto& e : fs::directory_iterator(damaged))
        if (e.path().filename().string().rfind("setting.ruvo.damaged-", 0) == 0) aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(tavtest::ReadText(aside.front()), garbage);
    EXPECT_NE(tavtest::ReadText(damaged / "setting.ruvo").rfind("SQLite format 3", 0), std::string::npos);
}

// A key file that is damaged (of the wrong size) when the app starts: the first save of a
// password keeps it aside and makes a fresh key (said once in the log), so the saved
// connections are stored with their passwords; they log in, and on the next start too.
TEST_F(AppRunTest, ADamagedKeyFileIsKeptAsideAndTheSavedPasswordsLogInOnTheNextStart) {
    StartServer();
    const fs::path data = dir / "data";
    { std::ofstream(data / "tav.key", std::ios::binary) << "too short"; }
    auto logins = [&] {
        std::size_t n = 0;
        for (const auto& c : server->Connections())
            if (c.user == "demo_classic" && c.loggedIn) ++n;
        return n;
    };
    auto aside = [&] {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(data))
            if (e.path().filename().string().rfind("tav.key.damaged-", 0) == 0) found.push_back(e.path());
        return found;
    };
    for (const char* run : {"first", "next"}) {
        SCOPED_TRACE(run);
        const std::size_t before = logins();
        // The page shows only after the saved connection's login was accepted.
        const std::string log = RunTav(std::string("key-") + run, ToThePage() + "1 quit\n");
        ExpectNoException(log);
        EXPECT_GT(logins(), before);
        std::size_t said = 0;
        for (const std::string& line : apptest::Lines(log))
            if (line.find("KeyStore: the key file") != std::string::npos &&
                line.find("has the wrong size: it is kept as") != std::string::npos)
                ++said;
        EXPECT_EQ(said, std::string(run) == "first" ? 1u : 0u) << log;
        EXPECT_EQ(fs::file_size(data / "tav.key"), 32u);
        struct stat st {};
        ASSERT_EQ(::stat((data / "tav.key").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        const auto kept = aside();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(tavtest::ReadText(kept.front()), "too short");
    }
}

// The system stops a logged-in app (kill, Ctrl-C): the frame loop ends at the next frame
// and the orderly stop runs, so the run ends by itself with status 0 and the settings
// database is whole.
TEST_F(AppRunTest, ATermSignalStopsALoggedInAppInOrder) {
    StartServer();
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        apptest::RunningProgram program;
        const std::string shot = "signal-" + std::to_string(signal) + ".png";
        StartTav("signal-" + std::to_string(signal), ToThePage() + "40 screenshot " + Shot(shot) + "\n", program);
        ASSERT_TRUE(WaitForShot(program, shot));
        ASSERT_TRUE(program.Signal(signal));
        const apptest::RunResult run = program.Wait(kRunLimit);
        const Ending end = EndOf(run);
        ASSERT_TRUE(end.byItself) << run.log;
        EXPECT_EQ(end.status, 0) << run.log;
        EXPECT_NE(run.log.find(signal == SIGTERM ? "stopping on SIGTERM" : "stopping on SIGINT"), std::string::npos)
            << run.log;
        ExpectNoException(run.log);
        SQLite::Database db((dir / "data" / "setting.ruvo").string(), SQLite::OPEN_READONLY);
        SQLite::Statement check(db, "PRAGMA integrity_check");
        ASSERT_TRUE(check.executeStep());
        EXPECT_EQ(check.getColumn(0).getString(), "ok");
        EXPECT_FALSE(check.executeStep());
    }
}

// The server's project cannot be read, even as a fresh download: the login screen stays,
// the reason shows on its overlay, and another connection still logs in.
TEST_F(ScreenshotAppRunTest, AProjectThatCannotBeReadIsSaidOnTheOverlayAndTheScreenStaysUsable) {
    StartServer();
    tavtest::DownloadScript broken;
    broken.data = std::vector<std::uint8_t>(8192, 0x5A);
    download->SetScript(broken);
    // The overlay shows from the login on; the failure follows the download at once (the
    // project is 8 KiB), well within the ten seconds before the screenshot.
    // Then the server's project is whole again, and the other connection logs in.
    apptest::RunningProgram program;
    StartTav("project",
             "1 wait Live Demo (Classic)\n"
             "1 click on Live Demo (Classic)\n"
             "0 wait _loginLoader\n"
             "600 screenshot " +
                 Shot("project_failed.png") +
                 "\n"
                 "900 click on Live Demo (Map)\n"
                 "0 wait Ground floor\n"
                 "1 quit\n",
             program);
    ASSERT_TRUE(WaitForShot(program, "project_failed.png"));
    EXPECT_EQ(download->requests(), 1u); // a fresh copy that fails is not downloaded once more
    tavtest::DownloadScript whole;
    whole.data = tavtest::DownloadService::ReadFile(project);
    download->SetScript(whole);
    const std::string log = FinishTav(program);
    // The parse says why in its own lines (an exception text among them).
    EXPECT_NE(log.find("The project of server TAV0000001 cannot be used: No root node found"), std::string::npos)
        << log;
    EXPECT_EQ(download->requests(), 2u);
    Compare("project_failed.png");
}

// The server's project download fails (the server sends more than it announced): the
// overlay says so with the download's own reason, its bar in the error tint, through the
// sessions that follow at the keep-alive's pace (each refused in turn) and long past the
// error's one-second tint (the failure follows the login at once; the screenshot is ten
// seconds of frames later); once the server's project is whole again a try downloads it
// and shows the page.
TEST_F(ScreenshotAppRunTest, AFailedDownloadIsSaidOnTheOverlayUntilTheNextTry) {
    StartServer();
    const std::vector<std::uint8_t> data = tavtest::DownloadService::ReadFile(project);
    tavtest::DownloadScript longer;
    longer.data = data;
    longer.announcedSize = data.size() / 2;
    download->SetScript(longer);
    const std::string why = kpl::Ruvo::tcp_client_tav::DownloadConfiguration::TextTooLong(data.size() / 2);
    apptest::RunningProgram program;
    StartTav("download",
             "1 wait Live Demo (Classic)\n"
             "1 click on Live Demo (Classic)\n"
             "0 wait _loginLoader\n"
             "600 screenshot " +
                 Shot("download_failed.png") +
                 "\n"
                 "0 wait Ground floor\n"
                 "1 quit\n",
             program);
    ASSERT_TRUE(WaitForShot(program, "download_failed.png"));
    const std::size_t refused = download->requests();
    EXPECT_GE(refused, 1u);
    tavtest::DownloadScript whole;
    whole.data = data;
    download->SetScript(whole);
    server->SendReload();
    const std::string log = FinishTav(program);
    ExpectNoException(log);
    EXPECT_NE(log.find("Download failed: " + why), std::string::npos) << log;
    EXPECT_GT(download->requests(), refused);
    Compare("download_failed.png");
}

TEST_F(ScreenshotAppRunTest, TheConnectionEditorsColourRowOpensThePicker) {
    // The login screen's add button opens the editor of a new connection; its "Title
    // color" row opens the colour picker in a pop-up over the editor, upright and on a
    // landscape screen. Nothing logs in.
    for (const char* size : {"1080x1920", "1280x720"}) {
        SCOPED_TRACE(size);
        const std::string name = std::string("login_colour_picker_") + size + ".png";
        const std::string script =
            "1 wait Live Demo (Classic)\n"
            "20 click on _editButton\n"
            "0 wait ColorText\n"
            "20 click on tavSelector/popUp/List/_driver/_editLogin/list/_driver/ColorText/_icon\n"
            "0 wait _colorPicker\n"
            "40 screenshot " +
            Shot(name) +
            "\n"
            "41 quit\n";
        const fs::path file = dir / (std::string("colour-") + size + ".script");
        std::ofstream(file) << script;
        apptest::RunningProgram program;
        std::string error;
        ASSERT_TRUE(Launch(program,
                           {TAV_EXECUTABLE, "--headless", "--frames", "3000", "--size", size, "--input", file.string()},
                           RunEnvironment(), dir / (std::string("colour-") + size + ".log"), &error))
            << error;
        const std::string log = FinishTav(program);
        ExpectNoException(log);
        EXPECT_EQ(log.find("is not available in this build"), std::string::npos) << log;
        Compare(name);
    }
}

TEST_F(AppRunTest, TheConnectionEditorReadsAQrCodeFromTheTestCamera) {
    // The test camera shows a QR picture of a connection code; the new connection's
    // editor opens "QR code access", the code is read and the connection joins the list.
    const std::string code = kpl::Utility::CryptMD5String(
        R"({"title":"Plant by QR","ipAddress":"127.0.0.1","username":"op","password":"qr-run-pw"})");
    const ZXing::BitMatrix bits = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).encode(code, 300, 300);
    engine::Texture2D picture(bits.width(), bits.height());
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(bits.width()) * bits.height());
    for (int y = 0; y < bits.height(); ++y)
        for (int x = 0; x < bits.width(); ++x) {
            const std::uint8_t v = bits.get(x, y) ? 0 : 255; // the matrix's rows come from the top
            pixels[static_cast<std::size_t>(bits.height() - 1 - y) * bits.width() + x] = {v, v, v, 255};
        }
    picture.SetPixels32(pixels);
    const fs::path png = dir / "connection-code.png";
    const auto bytes = picture.EncodeToPNG();
    std::ofstream(png, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const std::string script = "1 wait Live Demo (Classic)\n"
                               "20 click on _editButton\n"
                               "0 wait QRCodeAccess\n"
                               "20 click on tavSelector/popUp/List/_driver/_editLogin/list/_driver/QRCodeAccess/_icon\n"
                               "0 wait _regionOfInterestButton\n"
                               "0 wait Plant by QR\n"
                               "10 quit\n";
    const fs::path file = dir / "qr.script";
    std::ofstream(file) << script;
    apptest::RunningProgram program;
    std::string error;
    ASSERT_TRUE(Launch(program,
                       {TAV_EXECUTABLE, "--headless", "--frames", "3000", "--size", kSize, "--input", file.string(),
                        "--fake-camera-picture", png.string()},
                       RunEnvironment(), dir / "qr.log", &error))
        << error;
    const std::string log = FinishTav(program);
    ExpectNoException(log);
    EXPECT_EQ(log.find("not available in this build"), std::string::npos) << log;
    EXPECT_NE(log.find("the QR code was decoded"), std::string::npos) << log;
    EXPECT_EQ(log.find("qr-run-pw"), std::string::npos) << "the code's password stays out of the log";
}

TEST_F(AppRunTest, TheConnectionEditorsServerSearchAsksTheLoopbackTargetOnly) {
    // The editor starts the server search; its question comes to the test's port from a
    // loopback address and not from the network's port, the one the search binds to
    // broadcast: nothing leaves the machine. The run then stops on SIGTERM.
    apptest::RunningProgram program;
    StartTav("search",
             "1 wait Live Demo (Classic)\n"
             "20 click on _editButton\n"
             "0 wait ColorText\n",
             program);
    pollfd p{searchListener, POLLIN, 0};
    ASSERT_TRUE(program.WaitUntil([&] { return ::poll(&p, 1, 0) == 1; }, kRunLimit))
        << "no question reached " << discoveryTarget;
    char buffer[256];
    sockaddr_in from{};
    socklen_t n = sizeof from;
    const ssize_t got = ::recvfrom(searchListener, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &n);
    ASSERT_GT(got, 0);
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(got)), "tav-wa-doko-desu-ka");
    EXPECT_EQ(ntohl(from.sin_addr.s_addr) >> 24, 127u);
    EXPECT_NE(ntohs(from.sin_port), 17000) << "the search bound the network's port";
    ASSERT_TRUE(program.Signal(SIGTERM));
    const apptest::RunResult run = program.Wait(kRunLimit);
    EXPECT_TRUE(run.finished) << run.log;
    EXPECT_EQ(run.log.find("TavSearch Start"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("the server search failed"), std::string::npos) << run.log;
}

} // namespace

// The PIN lock at the start: with "pinActive" 1 and a stored PIN the keypad "_pin" covers
// the login screen; a wrong PIN keeps it (its four digits stay typed until delete), the
// right one opens the lock and the login screen takes the demo login. Neither PIN nor the
// stored form reaches the log.
TEST_F(ScreenshotAppRunTest, ThePinLockAtTheStartOpensOnlyForTheRightPin) {
    StartServer();
    const std::string stored = vnPinStore::Encode("2580");
    {
        engine::PreferencesStore preferences(dir / "data" / "preferences.dat");
        preferences.SetInt("pinActive", 1);
        preferences.SetString("pin", stored);
        ASSERT_TRUE(preferences.Save());
    }
    std::string script = "1 wait _pin\n"
                         "40 click on _key1\n"
                         "42 click on _key3\n"
                         "44 click on _key6\n"
                         "46 click on _key9\n"
                         "48 click on _keysave\n"
                         "60 screenshot " +
                         Shot("pin_lock.png") +
                         "\n"
                         "61 wait _pin\n"
                         "1 click on _keydelete\n"
                         "3 click on _key2\n"
                         "5 click on _key5\n"
                         "7 click on _key8\n"
                         "9 click on _key0\n"
                         "11 click on _keysave\n"
                         "12 wait gone _pin\n";
    script += ToThePage() + "40 quit\n";
    const std::string log = RunTav("pin-lock", script);
    ExpectNoException(log);
    Compare("pin_lock.png");
    EXPECT_TRUE(ReadEveryRow()) << "the page of the login after the lock";
    for (const std::string& secret : {std::string("2580"), std::string("1369"), stored})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

// The ground floor's climate tab on a fixed Wednesday, its chronothermostat (220) served a
// comfort week (21 °C mornings and evenings, 17 °C otherwise): the row's picture button
// opens the week pop-up showing it; Wednesday's first hour dragged higher and the pop-up
// closed by its bar send the programme once (as two identical 673-byte frames: the mode,
// then the 168 set-points), the served week with that one hour changed; the climate row
// opens the climate pop-up of its unit.
TEST_F(ScreenshotAppRunTest, TheClimateTabsProgrammeAndClimatePopUps) {
    StartServer();
    // the programme the fixture's server serves for 220
    const tavtest::WeekSetPoints served = tavtest::ComfortWeek(21, 17);
    const std::string script = "1 wait Live Demo (Classic)\n"
                               "41 click on Live Demo (Classic)\n"
                               "0 wait Ground floor\n"
                               "41 click on Ground floor\n"
                               "0 wait Climate\n"
                               "41 click on Climate\n"
                               "0 wait _chronothermostatButton\n"
                               "60 screenshot " +
                               Shot("climate.png") +
                               "\n"
                               "61 click on _chronothermostatButton\n"
                               "90 screenshot " +
                               Shot("climate_week.png") +
                               "\n"
                               // the handle of 00:00 stands at 17 °C
                               "91 mouse move 263 800\n"
                               "92 mouse down 0 263 800\n"
                               "93 mouse move 300 800\n"
                               "94 mouse move 340 800\n"
                               "95 mouse move 380 800\n"
                               "96 mouse up 0 380 800\n"
                               "120 screenshot " +
                               Shot("climate_week_changed.png") +
                               "\n"
                               "121 click 60 916\n"
                               "150 click on _climaButton\n"
                               "180 screenshot " +
                               Shot("climate_panel.png") +
                               "\n"
                               "181 quit\n";
    const std::string log = RunTavAt("climate", script, kSize, {"--clock", kClock});
    ExpectNoException(log);
    for (const char* name : {"climate.png", "climate_week.png", "climate_week_changed.png", "climate_panel.png"}) {
        SCOPED_TRACE(name);
        Compare(name);
    }
    // The programme's writes: two identical frames of the whole value.
    const auto programmes = [&] {
        std::vector<kpl::Bytes> out;
        for (const auto& r : server->Received())
            if (IsWrite(r) && r.frame.parameterID() == 220) {
                const kpl::Value boxed = r.frame.GetAsObject();
                if (const auto* bytes = std::get_if<kpl::Bytes>(&boxed)) out.push_back(*bytes);
            }
        return out;
    };
    EXPECT_TRUE(server->WaitFor([&] { return programmes().size() >= 2; }));
    const std::vector<kpl::Bytes> sent = programmes();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], sent[1]);
    ASSERT_EQ(sent[0].size(), 673u);
    EXPECT_EQ(sent[0][0], 1) << "the served mode";
    for (int i = 0; i < 168; ++i) {
        float setPoint = 0;
        std::memcpy(&setPoint, &sent[0][static_cast<std::size_t>(1 + 4 * i)], 4);
        if (i == 48)
            EXPECT_GT(setPoint, served[48]) << "Wednesday's first hour, dragged higher";
        else
            EXPECT_EQ(setPoint, served[static_cast<std::size_t>(i)]) << "every other hour as served: " << i;
    }
}

namespace {

// The ground floor's colour lights as ./run serves them: the sofa in orange, the desk in
// a light blue with its power on, the hall ceiling at 70 %, the reading lamp at 60 %.
const char* const kLightValues[] = {"200=uint:41215", "201=uint:6574145", "202=1",           "204=float:0.7",
                                    "206=1",          "207=float:0.6",    "208=uint:3186943"};

// From the login screen to the first floor's "Scenes" on a screen of `size` ("WxH"): on
// an upright screen the tab list shows five tabs, so a drag up the list by a third of the
// screen, held before its release (a quick one flings the list to its end, where the
// sixth shows only its top), brings the sixth into view first.
std::string ToTheScenes(const std::string& size) {
    const int width = std::stoi(size.substr(0, size.find('x')));
    const int height = std::stoi(size.substr(size.find('x') + 1));
    std::string s = "1 wait Live Demo (Classic)\n"
                    "41 click on Live Demo (Classic)\n"
                    "0 wait First floor\n"
                    "41 click on First floor\n"
                    "0 wait Scenes\n";
    if (height > width) {
        const std::string x = std::to_string(width * 6 / 10);
        s += "40 mouse move " + x + " " + std::to_string(height / 5) + "\n" + "41 mouse down 0 " + x + " " +
             std::to_string(height / 5) + "\n";
        for (int i = 1; i <= 20; ++i)
            s +=
                std::to_string(41 + i) + " mouse move " + x + " " + std::to_string(height / 5 + i * height / 60) + "\n";
        s += "81 mouse up 0 " + x + " " + std::to_string(height / 5 + 20 * height / 60) + "\n";
    }
    return s + "100 click on Scenes\n"
               "0 wait Evening\n";
}

} // namespace

// The ground floor's lights: the sofa's colour button opens the colour pop-up with the
// server's twelve presets (given no value, the test server answers them as ./run serves
// them: orange, yellow, green, red, sky, blue, violet, pink, white, warm white, aqua and
// coral, numbered from 900001); a tap on the fourth (opaque red) moves the picker to red and
// writes it to the light with alpha 0 (255); the pop-up's back arrow closes it and the page takes the
// next tap (the sofa's switch: without a power node, the light's tunnel request). Upright
// and on a landscape screen.
TEST_F(ScreenshotAppRunTest, TheSofasColourPopUpWritesATappedPresetAndThePageTakesTheNextTap) {
    for (const std::string size : {"1080x1920", "1280x720"}) {
        SCOPED_TRACE(size);
        StartServer();
        for (const char* v : kLightValues) {
            const kpl::Ruvo::Frame value = Value(v);
            server->SetParameterValue(value.parameterID(), value);
        }
        const std::string popUp = "colour_popup_" + size + ".png";
        const std::string script = "1 wait Live Demo (Classic)\n"
                                   "41 click on Live Demo (Classic)\n"
                                   "0 wait Ground floor\n"
                                   "41 click on Ground floor\n"
                                   "0 wait Lights\n"
                                   "41 click on Lights\n"
                                   "0 wait _color\n"
                                   "40 click on _color\n"
                                   "0 wait _preset11\n"
                                   "40 click on _preset3\n"
                                   "60 screenshot " +
                                   Shot(popUp) +
                                   "\n"
                                   "61 click on backArrow\n"
                                   "62 wait gone _preset3\n"
                                   "20 click on _switch\n"
                                   "60 quit\n";
        const std::string log = RunTavAt("colour-" + size, script, size);
        ExpectNoException(log);
        EXPECT_EQ(log.find("input script: no "), std::string::npos) << log;
        Compare(popUp);
        EXPECT_TRUE(server->WaitFor([&] { return !Writes(false).empty() && !Writes(true).empty(); }));
        EXPECT_EQ(Writes(false), std::vector<std::string>{"200 UInt 255"});
        const std::vector<std::string> tunnel = Writes(true);
        EXPECT_EQ(std::count(tunnel.begin(), tunnel.end(), "110 rgblight request"), 1)
            << ::testing::PrintToString(tunnel);
        StopServer();
    }
}

// The first floor's recorded scenario "Evening" with the logic engine's two steps: a long
// press on its row opens the list with one item row a step (the porch light on, the
// terrace lights at half 1.5 s later), and its back arrow, nothing changed, sends nothing:
// the engine keeps its steps, in order, with their delays. Upright and on a landscape
// screen.
TEST_F(ScreenshotAppRunTest, TheEveningsListShowsItsTwoStepsAndBackUnchangedSendsNothing) {
    for (const std::string size : {"1080x1920", "1280x720"}) {
        SCOPED_TRACE(size);
        StartServer();
        tavtest::LogicResponder logic(*server);
        logic.SetScenario(kEvening, kEveningSteps, "1");
        logic.Serve(kEvening);
        const std::string list = "evening_list_" + size + ".png";
        const std::string script = ToTheScenes(size) +
                                   "40 press on _remoteScenarioButton\n"
                                   "120 release on _remoteScenarioButton\n"
                                   "0 wait _timingScheduler\n"
                                   "0 wait _componentName\n"
                                   "40 screenshot " +
                                   Shot(list) +
                                   "\n"
                                   "41 click on tavSelector/_timingScheduler/_titleBar/_btnLeft\n"
                                   "42 wait gone _timingScheduler\n"
                                   "20 quit\n";
        const std::string log = RunTavAt("evening-" + size, script, size);
        ExpectNoException(log);
        EXPECT_EQ(log.find("input script: no "), std::string::npos) << log;
        Compare(list);
        std::vector<std::string> sets;
        const auto saves = [&] {
            sets.clear();
            for (const auto& m : logic.Received())
                if (m.command == "remotescenario_set") sets.push_back(m.text);
            return sets.size();
        };
        EXPECT_TRUE(server->WaitFor([&] { return server->OpenConnections(tavtest::Role::Command) == 0; }));
        EXPECT_EQ(saves(), 0u);
        EXPECT_EQ(StepsOf(logic.ScenarioSteps(kEvening)), (std::vector<std::string>{"211=1@1500", "212=0.5@0"}));
        // the list's steps are not device writes
        EXPECT_EQ(Writes(false), std::vector<std::string>{});
        StopServer();
    }
}

// Recording "Evening" from its list: the record button starts it (nothing is sent), a tap
// on the porch light is recorded (and written), and a long press on the row stops it and
// saves the porch light's step. A second recording ended elsewhere: the user leaves the
// scenes for the living room, taps the lamp and long-presses the home button; the
// recording is saved although its row's page is gone, and the app leaves the recording
// mode (the next long press on the home button opens the edit-mode menu).
TEST_F(AppRunTest, RecordingsEndedOnTheirRowOrByTheHomeButtonAwayFromTheirPageAreSaved) {
    StartServer();
    server->SetParameterValue(211, Value("211=0")); // the porch light off
    tavtest::LogicResponder logic(*server);
    logic.SetScenario(kEvening, kEveningSteps, "1");
    logic.Serve(kEvening);
    const std::string record = "40 press on _remoteScenarioButton\n"
                               "120 release on _remoteScenarioButton\n"
                               "0 wait _timingScheduler\n"
                               "40 click on tavSelector/_timingScheduler/_titleBar/_btnRight\n"
                               "42 wait gone _timingScheduler\n";
    const std::string script = ToTheScenes("1280x720") + record +
                               "40 click on _switch\n"
                               "80 press on _remoteScenarioButton\n"
                               "160 release on _remoteScenarioButton\n"
                               "200 screenshot " +
                               Shot("recorded.png") + "\n" + "201 wait Evening\n" + record +
                               "40 click on Ground floor\n"
                               "0 wait Living room\n"
                               "41 click on Living room\n"
                               "0 wait gone Evening\n"
                               "0 wait Dimmer\n"
                               "40 screenshot " +
                               Shot("recording_away.png") +
                               "\n"
                               "41 click on _switch\n"
                               "80 press on _homeButton\n"
                               "160 release on _homeButton\n"
                               "200 screenshot " +
                               Shot("recording_saved.png") +
                               "\n"
                               "201 press on _homeButton\n"
                               "281 release on _homeButton\n"
                               "0 wait _editMode\n"
                               "40 quit\n";
    const std::string log = RunTavAt("recording", script, "1280x720");
    ExpectNoException(log);
    EXPECT_EQ(log.find("input script: no "), std::string::npos) << log;
    // On the scenario: the first recording's Stop (its row's long press discards the
    // running recording first) and save, then the second's save, each with its one step.
    std::vector<std::string> commands;
    const auto sent = [&] {
        commands.clear();
        for (const auto& m : logic.Received()) {
            if (m.command != "remotescenario_set" && m.command != "remotescenario_value_set") continue;
            const auto text = kpl::kplJson::Parse(m.text);
            const auto msg = text ? (*text)["msg"].asObject() : nullptr;
            const auto args = msg ? (*msg)["args"].asObject() : nullptr;
            std::string steps;
            if (const auto records = args ? (*args)["records"].asArray() : nullptr)
                for (const auto& r : *records)
                    if (const auto o = r.asObject(); o && o->contains("pid"))
                        steps +=
                            " " + (*o)["pid"].TextForm().value_or("?") + "=" + (*o)["value"].TextForm().value_or("?");
            if (const auto value = args ? args->find("value") : nullptr) steps += " " + value->TextForm().value_or("?");
            commands.push_back(m.command + steps);
        }
        return commands.size();
    };
    EXPECT_TRUE(server->WaitFor([&] { return sent() >= 3; }));
    EXPECT_EQ(commands, (std::vector<std::string>{"remotescenario_value_set 0", "remotescenario_set 211=1",
                                                  "remotescenario_set 100=1"}));
    // the recorded taps went to their devices too
    EXPECT_TRUE(server->WaitFor([&] { return Writes(false).size() >= 2; }));
    EXPECT_EQ(Writes(false), (std::vector<std::string>{"211 UChar 1", "100 UChar 1"}));
}

// The first floor's energy tab (its seventh, under the tab list's first screen: a drag up
// on the list scrolls it into view): the chart row's tap writes the pulse 1, the server's day
// of readings is drawn in the chart panel with its axes, a drag of the knob shows the legend,
// the week view writes its index 1 and the back arrow writes the pulse 0.
TEST_F(ScreenshotAppRunTest, TheEnergyTabsChartDrawsTheServersDayAndWritesItsPulseAndView) {
    constexpr std::uint32_t kChart = 250, kPulse = 251, kView = 252, kDate = 253;
    StartServer();
    tavtest::ChartResponder charts(*server);
    // the server leaves the pulse at the app's 1, so that the close has a 0 to write
    charts.Serve(kChart, kPulse, tavtest::ChartResponder::DayDocument(), kView, kDate, false);
    const std::string script = "1 wait Live Demo (Classic)\n"
                               "41 click on Live Demo (Classic)\n"
                               "0 wait First floor\n"
                               "41 click on First floor\n"
                               "0 wait Bedroom\n"
                               "30 mouse move 270 200\n"
                               "31 mouse down 0 270 200\n"
                               "33 mouse move 270 300\n"
                               "35 mouse move 270 450\n"
                               "37 mouse move 270 600\n"
                               "39 mouse up 0 270 600\n"
                               "80 click on Energy\n"
                               "0 wait _chartButton\n"
                               "20 click on _chartButton\n"
                               "0 wait _timeLineButton\n"
                               "30 screenshot " +
                               Shot("chart.png") +
                               "\n"
                               "31 press on _timeLineButton\n"
                               "33 mouse move 160 100\n"
                               "35 mouse move 220 100\n"
                               "37 mouse move 280 100\n"
                               "39 mouse move 320 100\n"
                               "41 mouse move 330 100\n"
                               "43 mouse move 332 100\n"
                               "55 screenshot " +
                               Shot("chart_legend.png") +
                               "\n"
                               "56 mouse up 0 332 100\n"
                               // the view selector's list, its second entry: the week
                               "70 click on _viewSelector\n"
                               "90 click 490 310\n"
                               "110 click on backArrow\n"
                               "0 wait gone _timeLineButton\n"
                               "20 quit\n";
    const std::string log = RunTavAt("chart", script, kSize, {"--clock", kClock});
    ExpectNoException(log);
    Compare("chart.png");
    Compare("chart_legend.png");
    const auto writes = [&] {
        std::vector<std::string> out;
        for (const auto& w : charts.Writes()) out.push_back(std::to_string(w.parameterId) + "=" + w.text);
        return out;
    };
    EXPECT_TRUE(server->WaitFor([&] { return writes().size() >= 3; }));
    EXPECT_EQ(writes(), (std::vector<std::string>{"251=1", "252=1", "251=0"}));
}
