// The tour of the floor-plan sample in the older client (tav --scene ruvo_main): the real
// app against the test server logs in as each of the sample's users, shows the user's map
// and opens every box the map's widgets offer, at 1080 x 1920 and at 1280 x 720. The
// sample's users have no logout on their dock, so each user and size is a run of its own
// (ctest runs them side by side). Opening and closing a box without a change writes
// nothing: the server receives only the navigator's reports on the shell component and
// what a widget writes when it is merely tapped (a pulse).
#include "tests/app/run/FloorPlanRunFixture.h"
#include "tests/app/run/MapTourSupport.h"

#include <algorithm>
#include <cctype>

namespace {

namespace fs = std::filesystem;

using floorplanrun::kShell;
using floorplanrun::kWeekTimer;

// A box: the widget tapped, an object of the box to wait for, the screenshot's name (none
// for a box whose picture is not stable), what closes it (a tap beside it, in the map's
// bottom right corner, or its back arrow) and whether it covers the whole map, so that its
// picture is stable even where the map moves on its own.
enum class Close { Beside, Corner, BackArrow };
// Upright, the map at the view's full height reaches past the screen's right edge: `pan`
// is how far (pixels) the map stands dragged to the left, from where it opens, when the
// widget is tapped, so that the widget is in view.
struct Box {
    const char* widget;
    const char* opened;
    const char* shot;
    Close close = Close::Beside;
    bool coversMap = false;
    int pan = 0;
};

struct User {
    const char* name;
    const char* password;
    const char* firstWidget; // on the map: shown once the map is built
    std::vector<const char*> values;
    std::vector<Box> boxes;
    std::vector<std::string> writes; // besides the navigator's reports
    // false where the map moves on its own (a scenario's pulse, a camera's loader, the
    // thermostat's ring), so that no frame of it matches a reference: opened, not shot
    bool shots = true;
    // a week-program thermostat served a whole program (comfort 21 °C, eco 17 °C), as a
    // server does, so that its box shows the program and not its waiting title
    std::uint32_t programme = 0;
    // further components for the served project (see FloorPlanRun::Prepare)
    const char* components = "";
};

const std::vector<User>& Users() {
    static const std::vector<User> users = {
        {"paul",
         "Pl2-tour-Vb63",
         "Bell",
         {"7250=0", "7251=1", "7252=0", "7253=1", "7254=0"},
         {{"Gate", "kplGui3dButtonsBox", "pulse_box", Close::Beside, false, 404},
          {"Evening", "kplGui3dButtonsBox", "scenario_box", Close::Beside, false, 858},
          {"Front door", "_textPassword", "lock_code", Close::Beside, false, 1767}},
         // the remote scenario asks the logic engine for its value as the map comes up
         {"7255 logic remotescenario_value_get"},
         false},
        {"sam",
         "Sm3-tour-Kq58",
         "Porch light",
         {"7200=1", "7201=2", "7202=3", "7204=0", "7205=0"},
         {{"Porch light", "kplGui3dButtonsBox", "switch_box"},
          {"Heating mode", "kplGui3dButtonsBox", "choice_list", Close::Beside, false, 661},
          {"Terrace blind", "kplGui3dButtonsBox", "shutter_box", Close::Beside, false, 1418},
          {"Scenes", "kplGui3dButtonsBox", "seeker_box", Close::Beside, false, 2024}},
         {}},
        {"sara",
         "Sr4-tour-Hn27",
         "Fan speed",
         {"7301=float:0.45", "7302=float:21.5", "7304=1", "7305=float:0.6", "7306=uint:4289743516",
          "7307=text:24/05/2030"},
         {{"Fan speed", "kplGui3dSlider", "slider"},
          {"Set point", "kplGui3dTuner", "tuner", Close::Beside, false, 494},
          {"Dining light", "kplGui3dDimmer", "dimmer", Close::Beside, false, 1040},
          // upright the picker spans the map's width, where a tap beside it would pick
          {"Mood light", "kplGui3dColor", "colour", Close::Corner, false, 1585},
          {"Holiday", "_sharedYearCalendarPro", "holiday_calendar", Close::Corner, false, 2130}},
         {}},
        {"theo",
         "Th5-tour-Jd90",
         "Living room",
         {"7350=float:21.5", "7353=float:21.5",
          R"(7354=text:{"timers":[{"tid":"7360","days":[20301014,20301015]},{"tid":"7361","days":[20301020]}]})"},
         {{"Living room", "kplGui3dTuner", "thermostat_tuner"},
          {"Heating program", "kplGui3dTunerWeek", "week_program", Close::Beside, true, 731},
          {"Holidays", "_sharedYearTimerCalendarPro", "year_timer", Close::BackArrow, true, 1942}},
         // the year timer gives its days back as it closes, those of its two week timers
         {R"(7354 CharString {"timers":[{"tid":"7360","days":[20301014,20301015]},{"tid":"7361","days":[20301020]}]})"},
         false,
         7351,
         // the year timer's day types: the project's week timers besides the default one
         R"({"UId": "7360", "type": "weektimer", "name": "Comfort", "gui/default": false},)"
         R"({"UId": "7361", "type": "weektimer", "name": "Away", "gui/default": false})"},
        {"vera",
         "Vr6-tour-Cx14",
         "Seat",
         {"7411=text:65 %",
          R"(7413=text:{"type":"stringlist","data":["11","Front row","12","Back row","13","Balcony"]})",
          R"(7404=text:{"type":"stringlist","data":["1","Eco","2","Comfort","3","Away"]})"},
         {{"Seat", "11|Front row", "seat_menu", Close::Beside, false, 858},
          {"Mode", "1|Eco", "dynamic_menu", Close::Beside, false, 1312}},
         {},
         false},
        {"wanda",
         "Wd7-tour-Rf42",
         "Boiler",
         // 7000 and 7001: the strip's hide and interactive rules, which hold at 1
         {"7000=0", "7001=0", "7101=2", "7102=text:1234.5", "7103=1",
          R"(7105=text:{"y":2026,"ym":3,"md":14,"h":9,"m":30,"s":0})"},
         {},
         {}},
    };
    return users;
}

struct Run {
    const User* user;
    const char* size;
};

void PrintTo(const Run& run, std::ostream* out) { *out << run.user->name << " at " << run.size; }

std::vector<Run> Runs() {
    std::vector<Run> runs;
    for (const User& u : Users())
        for (const char* size : {"1080x1920", "1280x720"}) runs.push_back({&u, size});
    return runs;
}

class ScreenshotFloorPlanTourTest : public floorplanrun::FloorPlanRun<::testing::TestWithParam<Run>> {
protected:
    void SetUp() override {
        const User& user = *GetParam().user;
        Prepare("tav-floorplan-tour-", "Sample", user.name, user.password, user.components);
        if (HasFatalFailure()) return;
        for (const char* v : user.values) {
            const kpl::Ruvo::Frame value = apprun::Value(v);
            server->SetParameterValue(value.parameterID(), value);
        }
        if (user.programme) {
            const kpl::Ruvo::Frame programme = apprun::Programme(user.programme, 21, 17);
            server->SetParameterValue(programme.parameterID(), programme);
        }
        ServeAndStart();
    }

    std::string Name(const std::string& what) const {
        return std::string("tour_floorplan_") + GetParam().size + "_" + GetParam().user->name + "_" + what + ".png";
    }

    // The writes the server received, in order, the navigator's reports on the shell
    // component and the week timers' queries left out.
    std::vector<std::string> Writes() const {
        std::vector<std::string> writes;
        for (const auto& r : server->Received()) {
            if (!apprun::IsWrite(r)) continue;
            const std::uint32_t id = r.frame.parameterID();
            if (id == kShell && r.frame.GetAsString().find("navigator_change") != std::string::npos) continue;
            if (id == kWeekTimer) continue;
            writes.push_back(apprun::Describe(r.frame));
        }
        return writes;
    }
};

TEST_P(ScreenshotFloorPlanTourTest, TheMapAndEveryBox) {
    const User& user = *GetParam().user;
    const std::string size = GetParam().size;
    const int width = std::stoi(size.substr(0, size.find('x')));
    const int height = std::stoi(size.substr(size.find('x') + 1));
    // Taps where no widget and no box lies: the map's bottom right corner and, upright,
    // its right edge above the menus that fill the screen's lower half.
    const std::string corner = "tap " + std::to_string(width - 8) + " 8";
    const std::string beside =
        height > width ? "tap " + std::to_string(width - 8) + " " + std::to_string(height * 3 / 4) : corner;
    const std::string back = "tap 27 " + std::to_string(height - 27);
    std::vector<std::string> shots;
    tour::Script t(1); // a step a frame after the one before it, a screenshot 40
    auto shot = [&](const std::string& what, bool stable) {
        if (!stable) { // the same settling, without the picture
            t.Raw(40, "mouse move 0 0");
            return;
        }
        shots.push_back(Name(what));
        t.Screenshot((dir / shots.back()).string(), 40);
    };
    // The map slides in as it is chosen: its widget stands still once it has arrived.
    t.Wait(user.firstWidget).Wait(std::string("still ") + user.firstWidget);
    shot("map", user.shots);
    // Upright, drags the map to the left until it stands `to` pixels from where it opened:
    // drags of at most 500 pixels from the map's right part, each after a first move
    // that starts the drag.
    int panned = 0;
    auto panTo = [&](int to) {
        if (height <= width) return;
        while (panned != to) {
            const int step = std::clamp(to - panned, -500, 500), x0 = width - 100, y = height / 2;
            const auto at = [&](int x) { return std::to_string(x) + " " + std::to_string(y); };
            t.Raw(1, "mouse move " + at(x0)).Raw(1, "mouse down 0 " + at(x0)).Raw(1, "mouse move " + at(x0 - 60));
            for (int i = 1; i <= 5; ++i) t.Raw(1, "mouse move " + at(x0 - 60 - step * i / 5));
            t.Raw(2, "mouse up 0 " + at(x0 - 60 - step));
            panned += step;
        }
    };
    for (const Box& box : user.boxes) {
        panTo(box.pan);
        t.Raw(1, std::string("tap on ") + box.widget).Wait(box.opened);
        if (box.shot) shot(box.shot, user.shots || box.coversMap);
        t.Raw(box.shot ? 1 : 40, box.close == Close::BackArrow ? back
                                 : box.close == Close::Corner  ? corner
                                                               : beside)
            .WaitGone(box.opened);
    }
    const std::string log = maptour::RunScripted(
        dir, std::string("tour-") + user.name + "-" + size, t.Quit().text(),
        {"--headless", "--frames", "3000", "--clock", apprun::kClock, "--size", size, "--scene", "ruvo_main"},
        {{"TAV_DATA_DIR=" + (dir / "data").string(), apprun::kShownLabels}, {"TAV_DATA_DIR", "TAV_SHOWN_LABELS"}});
    for (const std::string& line : apptest::Lines(log)) {
        std::string lower = line;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(lower.find("exception"), std::string::npos) << line;
        EXPECT_EQ(line.find(user.password), std::string::npos) << "the password in the log: " << line;
    }
    // the regions the wall clock moves: the tuner's "Sample" button, in the screen's bottom
    // right corner, stands in the shade its fade has reached when the picture is taken
    // (every picture that shows it: its labels say so)
    const auto masks = [&](const std::string& name) -> std::vector<toolkit_test::ScreenMask> {
        if (tavtest::ReadText(dir / (name + ".labels")).find("\tSample") == std::string::npos) return {};
        constexpr const char* kSample = "the tuner's Sample button, whose shade fades on the wall clock";
        if (name.starts_with("tour_floorplan_1080x1920_")) return {{kSample, 860, 0, 1080, 52}};
        return {{kSample, 1190, 0, 1280, 30}};
    };
    for (const std::string& name : shots) {
        SCOPED_TRACE(name);
        toolkit_test::ExpectReadableLabelsBeside(dir / name);
        toolkit_test::CompareWithReference(dir / name, name, {}, masks(name));
    }
    EXPECT_EQ(Writes(), user.writes);
}

INSTANTIATE_TEST_SUITE_P(Users, ScreenshotFloorPlanTourTest, ::testing::ValuesIn(Runs()), [](const auto& p) {
    return std::string(p.param.user->name) + "_" + (p.param.size[1] == '0' ? "upright" : "landscape");
});

} // namespace
