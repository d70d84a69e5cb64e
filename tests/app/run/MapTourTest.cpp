// The tour of the map-style demo user "Live Demo (Map)": the real tav against the test
// server visits both floors of the navigator, every plan of each and the pop-ups the plans'
// devices open, at 1080 x 1920 and at 1280 x 720 (one run each, so ctest runs them side by
// side), compares every screen with its reviewed reference and checks what the server
// received: opening and closing a pop-up without a change writes nothing to a device but
// what the panel itself must send (listed with the expected writes below).
#include "tests/app/run/MapTourSupport.h"

#include <algorithm>
#include <array>

namespace {

using maptour::MapTourRun;

class ScreenshotMapTourTest : public MapTourRun {
protected:
    // A plan of the first floor: its tab, a device to wait for and the devices whose tap
    // opens a pop-up (closed by its back arrow).
    struct Plan {
        const char* tab;
        const char* device;
        std::vector<const char*> popUps;
        std::vector<const char*> panels = {}; // open a panel with a title bar instead
        // open a picker or a list: the device, an object of what it opens, what closes it
        std::vector<std::array<const char*, 3>> pickers = {};
    };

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
             {{{"Lights-off delay", "_cancelButton", "_cancelButton"}}}},
            {"Media", "Garden camera", {"Garden camera", "Music", "TV remote"}},
            {"Access", "Access control", {"Access control", "Alarm keypad", "Alarm log"}},
            {"Energy", "Main meter", {}},
        };
        for (const Plan& plan : plans) {
            // Upright the tab bar shows three plans: a slow drag of 500 pixels to the left
            // brings the next ones in. It slows to a pixel a frame before the release, so
            // that the bar does not glide on by a distance the frames' times decide.
            if (upright && (plan.tab == std::string("Scenes") || plan.tab == std::string("Access"))) {
                t.Raw(1, "mouse move 1000 1850").Raw(2, "mouse down 0 1000 1850");
                for (int x = 990; x > 500; x -= x > 560 ? 10 : x > 520 ? 4 : 1)
                    t.Raw(1, "mouse move " + std::to_string(x) + " 1850");
                t.Raw(1, "mouse move 500 1850").Raw(1, "mouse up 0 500 1850");
                t.Raw(30, "mouse move 500 1000");
            }
            t.Click(plan.tab).Wait(plan.device);
            shot(std::string(plan.tab));
            for (const char* device : plan.popUps) {
                std::string what = std::string(plan.tab) + "_" + device;
                std::replace(what.begin(), what.end(), ' ', '_');
                t.Click(device).Wait("popUp");
                // a camera's picture replaces its loader once the first one has come
                if (plan.tab == std::string("Media")) t.WaitGone("kpl.Stage.Loader");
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
            for (const auto& [device, opened, closer] : plan.pickers) {
                std::string what = std::string(plan.tab) + "_" + device;
                std::replace(what.begin(), what.end(), ' ', '_');
                t.Click(device).Wait(opened);
                shot(what);
                t.Click(closer).WaitGone(opened);
            }
        }
        return shots;
    }

    // The tour at `size`; `deviceWrites` are
    // the device writes the visits must make, `tunnel` the plug-in messages (in any order).
    void RunAt(const std::string& size, bool upright, const std::vector<std::string>& deviceWrites,
               std::vector<std::string> tunnel) {
        tour::Script t(1); // a step a frame after the one before it, a screenshot 40
        const std::vector<std::string> shots = Tour(size, t, upright);
        const std::string log = RunTour("tour-" + size, t.Quit().text(), size);
        ExpectNoException(log);
        for (const std::string& name : shots) {
            SCOPED_TRACE(name);
            toolkit_test::CompareWithReference(Shot(name), name);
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
            else if (id == std::to_string(apprun::kTunnel))
                plugIns.push_back(w);
            else if (id == "145" && w.size() == 15 + 36) // the timer editor's fresh identifier
                devices.push_back("145 CharString <identifier>");
            else
                devices.push_back(w);
        }
        EXPECT_EQ(devices, deviceWrites);
        std::sort(plugIns.begin(), plugIns.end());
        std::sort(tunnel.begin(), tunnel.end());
        EXPECT_EQ(plugIns, tunnel);
    }
};

// The position reports: the scene's, and one for each floor and plan opened.
std::vector<std::string> Reports(int n) { return std::vector<std::string>(n, "110 goto response"); }

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What every tour writes. The kitchen calendar gives its (unchanged) days back when it
// closes, the timer editor "Lamp programme" takes a fresh identifier when it opens, the
// alarm log asks the server for its events (its update request) and the energy plan's
// chart for its day (its pulse). On the tunnel: the position reports, the media graph at
// the start and again from the music pop-up, the form's opening and its close, the
// calendar's request of its days and the check-in pop-up's of its users, permissions and
// zones.
const std::vector<std::string> kDeviceWrites = {R"(131 CharString {"timers":[{"tid":"130","days":[]}]})",
                                                "145 CharString <identifier>", R"(230 CharString {"update":true})",
                                                "251 UChar 1"};
const std::vector<std::string> kPlugInMessages =
    Join(Reports(9), {"110 upnp request", "110 form request", "110 form request", "110 timer request",
                      "110 upnp request", "110 checkin request", "110 checkin request", "110 checkin request"});

TEST_F(ScreenshotMapTourTest, EveryPlanAndPopUpUpright) { RunAt("1080x1920", true, kDeviceWrites, kPlugInMessages); }

TEST_F(ScreenshotMapTourTest, EveryPlanAndPopUpInLandscape) {
    RunAt("1280x720", false, kDeviceWrites, kPlugInMessages);
}

} // namespace
