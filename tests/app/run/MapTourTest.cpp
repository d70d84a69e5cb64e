// The tour of the map-style demo user "Live Demo (Map)": the real tav against the test
// server visits both floors of the navigator, every plan of each, the pop-ups, panels,
// pickers and lists the plans' devices open and the edit mode's menu, at 1080 x 1920 and
// at 1280 x 720 (one run each, so ctest runs them side by side), compares every screen with
// its reviewed reference and checks what the server received: opening and closing a pop-up
// without a change writes nothing to a device but what the panel itself must send (listed
// with the expected writes below). The web page and the browser row give their addresses
// to the system browser (a stand-in here), which is all they do on a plan.
#include "tests/app/run/MapTourSupport.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <set>

namespace {

using maptour::MapTourRun;

class ScreenshotMapTourTest : public MapTourRun {
protected:
    bool ServesPages() const override { return true; }
    // A picker or a list a plan's device opens: its screenshot's name, the object tapped,
    // an object of what it opens and what closes it (none: a tap beside it, on the plan's
    // empty part).
    struct Picker {
        const char* name;
        const char* device;
        const char* opened;
        const char* closer = nullptr;
    };
    // A plan of the first floor: its tab, a device to wait for and the devices whose tap
    // opens a pop-up (closed by its back arrow).
    struct Plan {
        const char* tab;
        const char* device;
        std::vector<const char*> popUps;
        std::vector<const char*> panels = {}; // open a panel with a title bar instead
        std::vector<Picker> pickers = {};
        // open their pages in the system browser: the plan stays as it was
        std::vector<const char*> browsers = {};
    };

    // Whether the screenshot `name` shows the media plan with its dashboards tile.
    static bool ShowsThePlansPage(const std::string& name) {
        for (const char* what :
             {"_Media.png", "_Media_Greeting.png", "_Media_Greeting_presets.png", "_Media_browser.png"})
            if (name.size() >= std::strlen(what) &&
                name.compare(name.size() - std::strlen(what), std::string::npos, what) == 0)
                return true;
        return false;
    }
    std::string Name(const std::string& size, const std::string& what) const {
        return "tour_map_" + size + "_" + what + ".png";
    }

    // The script of the tour at `size` (`upright`: a portrait screen) and the screenshots
    // it takes.
    std::vector<std::string> Tour(const std::string& size, tour::Script& t, bool upright) {
        std::vector<std::string> shots;
        auto shot = [&](const std::string& what) {
            shots.push_back(Name(size, what));
            t.Screenshot(Shot(shots.back()), 40);
        };
        t.Wait("Live Demo (Map)").Click("Live Demo (Map)").Wait("Ground floor");
        shot("main");
        t.Click("Ground floor").Wait("Front door");
        shot("ground_plan");
        t.Click("First floor").Wait("Bedroom light");
        shot("first_plan");
        const std::vector<Plan> plans = {
            {"Rooms", "Temperature", {"Bathroom lights", "Bath routine"}, {"Favourites"}},
            {"Heat", "Heating", {"Living room air"}, {"Garden watering"}},
            {"Scenes",
             "All off",
             {},
             {"Kitchen calendar", "Lamp programme"},
             {{"Lights-off delay", "Lights-off delay", "_cancelButton", "_cancelButton"},
              {"Away until", "Away until", "_dateTimePicker", "_cancelButton"}}},
            // the greeting's text entry widens to an edit strip, its presets open a list
            {"Media",
             "Garden camera",
             {"Garden camera", "Porch snapshot", "Music", "TV remote"},
             {},
             {{"Greeting", "Greeting", "_inputText"}, {"Greeting_presets", "_dropDown", "_dropdownList"}},
             {"Weather", "Building manual"}},
            {"Access",
             "Access control",
             {"Access control", "Alarm keypad", "Alarm log"},
             {},
             {{"Seat", "_dropDown", "_dropdownList"}}},
            {"Energy", "Main meter", {}},
        };
        for (const Plan& plan : plans) {
            // Upright the tab bar shows three plans: a drag of 516 pixels to the left brings
            // the next three in, and one of 560 more pulls its end in, to which it springs
            // back. The finger rests a few frames before the release, so that the bar stays
            // where it was left and does not glide on by a distance the frames' times decide.
            if (upright && (plan.tab == std::string("Scenes") || plan.tab == std::string("Access"))) {
                t.Raw(1, "mouse move 1000 1850").Raw(2, "mouse down 0 1000 1850");
                const int end = plan.tab == std::string("Scenes") ? 484 : 440;
                for (int x = 990; x > end; x -= 10) t.Raw(1, "mouse move " + std::to_string(x) + " 1850");
                const std::string at = std::to_string(end) + " 1850";
                t.Raw(1, "mouse move " + at).Raw(4, "mouse up 0 " + at);
                t.Raw(30, "mouse move 500 1000");
            }
            t.Click(plan.tab).Wait(plan.device);
            // the media plan's dashboards tile shows its page through the web view
            if (webView && plan.tab == std::string("Media")) t.Wait("_webPageCamera");
            shot(std::string(plan.tab));
            for (const char* device : plan.popUps) {
                std::string what = std::string(plan.tab) + "_" + device;
                std::replace(what.begin(), what.end(), ' ', '_');
                t.Click(device).Wait("popUp");
                // a camera's picture replaces its loader once the first one has come
                if (plan.tab == std::string("Media")) t.WaitGone("kpl.Stage.Loader");
                // the player's bar shows its track from the player's first state report
                if (device == std::string("Music")) t.WaitText("Blue hour");
                shot(what);
                t.Click("backArrow").WaitGone("popUp");
            }
            for (const char* device : plan.panels) {
                std::string what = std::string(plan.tab) + "_" + device;
                std::replace(what.begin(), what.end(), ' ', '_');
                t.Click(device).Wait("_btnLeft");
                shot(what);
                t.Click("_btnLeft").WaitGone("_btnLeft");
            }
            for (const Picker& picker : plan.pickers) {
                std::string what = std::string(plan.tab) + "_" + picker.name;
                std::replace(what.begin(), what.end(), ' ', '_');
                t.Click(picker.device).Wait(picker.opened);
                shot(what);
                if (picker.closer)
                    t.Click(picker.closer);
                else if (upright)
                    t.ClickAt(700, 500);
                else
                    t.ClickAt(1200, 400);
                t.WaitGone(picker.opened);
            }
            for (const char* device : plan.browsers) t.Click(device, 40);
            if (!plan.browsers.empty()) shot(std::string(plan.tab) + "_browser");
        }
        // the edit mode's menu from a long press on the home button
        t.Press("_homeButton", 40).Release("_homeButton", 100).Wait("_optionTimer");
        shot("edit_mode");
        return shots;
    }

    // The regions of a tour's picture that the wall clock moves: the greeting field's caret
    // after "Hello" blinks, so a picture shows it or not as the clock has it.
    static std::vector<toolkit_test::ScreenMask> ClockMasks(const std::string& name) {
        const char* caret = "the greeting field's caret, which blinks on the wall clock";
        if (name == "tour_map_1280x720_Media_Greeting.png") return {{caret, 892, 268, 908, 316}};
        if (name == "tour_map_1080x1920_Media_Greeting.png") return {{caret, 872, 788, 910, 844}};
        return {};
    }

    // The tour at `size`; `deviceWrites` are
    // the device writes the visits must make, `plugInWrites` the plug-in messages (in any order).
    void RunAt(const std::string& size, bool upright, const std::vector<std::string>& deviceWrites,
               std::vector<std::string> plugInWrites) {
        // With an X server of the test's own the web view shows the dashboards' page; without
        // one the tile shows the null view's notice, and the media plan's own screens (the
        // plan, its pickers and after its browser taps, not its pop-ups) are not compared.
        UseWebView();
        tour::Script t(1); // a step a frame after the one before it, a screenshot 40
        const std::vector<std::string> shots = Tour(size, t, upright);
        const std::string log = RunTour("tour-" + size, t.Quit().text(), size);
        ExpectNoException(log);
        for (const std::string& name : shots) {
            SCOPED_TRACE(name);
            if (!webView && ShowsThePlansPage(name)) {
                std::cout << name << " is not compared: no web view in this run\n";
                continue;
            }
            toolkit_test::ExpectReadableLabelsBeside(Shot(name));
            toolkit_test::CompareWithReference(Shot(name), name, {}, ClockMasks(name));
        }
        // The logic components are only asked (their timers and steps), never set; the
        // plug-ins get the position reports and the pop-ups' requests; a device gets
        // only what a visit must write.
        std::vector<std::string> devices, plugIns;
        for (const std::string& w : Writes()) {
            std::istringstream words(w);
            std::string id, kind, command;
            words >> id >> kind >> command;
            if (kind == "logic")
                EXPECT_TRUE(command == "timer_getall" || command == "remotescenario_get" ||
                            command == "remotescenario_value_get" || command == "ack")
                    << w;
            else if (id == std::to_string(apprun::kTunnel) && kind != "upnp") // the media plug-in's, below
                plugIns.push_back(w);
            else if (id == std::to_string(apprun::kTunnel))
                continue;
            else if (id == "145" && w.size() == 15 + 36) // the timer editor's fresh identifier
                devices.push_back("145 CharString <identifier>");
            else
                devices.push_back(w);
        }
        EXPECT_EQ(devices, deviceWrites);
        std::sort(plugIns.begin(), plugIns.end());
        std::sort(plugInWrites.begin(), plugInWrites.end());
        EXPECT_EQ(plugIns, plugInWrites);
        // the media graph at the start and again from the music pop-up, which asked for both
        // players' state too; the default player's reported volume moved the bar's slider,
        // which passed it on to the ticked player, the default one, once
        const tavtest::TunnelResponder::MediaRequests media = this->tunnel->MediaRequestsReceived();
        EXPECT_EQ(media.commands, (std::vector<std::string>{"upnpgraph", "upnpgraph", "volume"}));
        EXPECT_EQ(media.polled, (std::set<std::string>{tavtest::TunnelResponder::MediaPlayerUdn,
                                                       tavtest::TunnelResponder::MediaSecondPlayerUdn}));
        // the web page's and the browser row's addresses went to the system browser, once each
        const std::vector<std::string> browsed = {PageUrl("weather.html"), PageUrl("manual.html")};
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (LinesOf(Opened()).size() < browsed.size() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(LinesOf(Opened()), browsed);
    }
};

// The position reports: the scene's, and one for each floor and plan opened.
std::vector<std::string> Reports(int n) { return std::vector<std::string>(n, "110 goto response"); }

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What every tour writes. The kitchen calendar, closed unchanged, writes nothing; the
// timer editor "Lamp programme" takes a fresh identifier when it opens, the
// alarm log asks the server for its events (its update request) and the energy plan's
// chart for its day (its pulse). On the tunnel, besides the media plug-in's requests: the
// position reports, the form's opening and its close, the calendar's request of its days
// and the check-in pop-up's of its users, permissions and zones.
const std::vector<std::string> kDeviceWrites = {"145 CharString <identifier>", R"(230 CharString {"update":true})",
                                                "251 UChar 1"};
const std::vector<std::string> kPlugInMessages =
    Join(Reports(9), {"110 form request", "110 form request", "110 timer request", "110 checkin request",
                      "110 checkin request", "110 checkin request"});

TEST_F(ScreenshotMapTourTest, EveryPlanAndPopUpUpright) { RunAt("1080x1920", true, kDeviceWrites, kPlugInMessages); }

TEST_F(ScreenshotMapTourTest, EveryPlanAndPopUpInLandscape) {
    RunAt("1280x720", false, kDeviceWrites, kPlugInMessages);
}

} // namespace
