// The floor-plan app end to end, as its user starts it: tav --scene ruvo_main, headless,
// with a fresh data folder holding one favourite connection to the test server on the
// fixed login port 18000 of a loopback host of the test's own.
// The served project is the floor-plan sample; its user "otto" has a switch, a slider, a
// shutter, a lock with a code, an information widget with the W and kW text formats and
// a thermostat on his first map, and a bed lamp on the map of his second dock entry. A
// scripted input file drives the run; its steps wait for named objects.
#include "protocol/EProtocolDataFrameScope.h"
#include "protocol/EValue.h"
#include "protocol/Frame.h"
#include "tests/app/ProgramRun.h"
#include "tests/app/run/FloorPlanRunFixture.h"
#include "tests/app/run/RunChecks.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestServerArguments.h"
#include "tests/toolkit/ScreenshotSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kUser = "otto";
constexpr const char* kPassword = "Zu7-otto-Qe41";
constexpr const char* kLockCode = "5813";
constexpr const char* kSize = "1280x720";
constexpr std::uint32_t kSwitch = 7500, kSlider = 7501, kShutter = 7502, kLock = 7503, kInfo = 7504, kThermostat = 7505,
                        kBedLamp = 7506;
using floorplanrun::kShell;
constexpr std::chrono::seconds kRunLimit{240};

kpl::Ruvo::Frame Value(const std::string& text) {
    tavtest::TestServerArguments::Value v;
    std::string error;
    EXPECT_TRUE(tavtest::TestServerArguments::ParseValue(text, v, error)) << error;
    return v.frame;
}

std::string Describe(const kpl::Ruvo::Frame& f) {
    std::ostringstream out;
    out << f.parameterID() << " ";
    if (f.typeValue() == kpl::EValue::Float)
        out << "float " << f.GetAsFloat();
    else if (kpl::Ruvo::Frame::IsSmall(f.typeValue()))
        out << "byte " << static_cast<int>(f.GetAsUChar());
    else
        out << f.GetAsString();
    return out.str();
}

class AppRunFloorPlanEndToEndTest : public floorplanrun::FloorPlanRun<> {
protected:
    void SetUp() override {
        Prepare("tav-floorplan-e2e-", "Study", kUser, kPassword);
        if (HasFatalFailure()) return;
        // the initial values the value queries are answered with
        for (const char* v :
             {"7500=0", "7501=float:0.5", "7502=2", "7503=0", "7504=float:850", "7505=float:21.5", "7506=0"}) {
            const kpl::Ruvo::Frame value = Value(v);
            server->SetParameterValue(value.parameterID(), value);
        }
        // the switch's write is echoed, then the power it draws is pushed
        server->SetHandler(kSwitch,
                           [](tavtest::TestServer& s, const tavtest::ConnectionInfo&, const kpl::Ruvo::Frame& f) {
                               if (f.scope() == kpl::EProtocolDataFrameScope::Read) return false;
                               const kpl::Ruvo::Frame power = Value("7504=float:1234.5");
                               s.SetParameterValue(power.parameterID(), power);
                               s.SendToMonitors(power);
                               return false; // the built-in handling echoes the write first
                           });
        ServeAndStart();
    }

    void Start(const std::string& name, const std::string& script, apptest::RunningProgram& program) {
        const fs::path file = dir / (name + ".script");
        std::ofstream(file) << script;
        std::string error;
        ASSERT_TRUE(program.Start(
            {TAV_EXECUTABLE, "--headless", "--frames", "6000", "--size", kSize, "--scene", "ruvo_main", "--input",
             file.string()},
            {{"TAV_DATA_DIR=" + (dir / "data").string(), apprun::kShownLabels}, {"TAV_DATA_DIR", "TAV_SHOWN_LABELS"}},
            dir / (name + ".log"), &error))
            << error;
    }
    std::string Finish(apptest::RunningProgram& program) {
        const apptest::RunResult run = program.Wait(kRunLimit);
        EXPECT_TRUE(run.finished) << "tav did not end in time\n" << run.log;
        EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << "status " << run.status << "\n"
                                                                           << run.log;
        EXPECT_NE(run.log.find("input script: quit in frame"), std::string::npos) << run.log;
        ExpectCleanLog(run.log);
        return run.log;
    }
    std::string Run(const std::string& name, const std::string& script) {
        apptest::RunningProgram program;
        Start(name, script, program);
        return Finish(program);
    }
    // No exception, no password and no lock code in the log.
    static void ExpectCleanLog(const std::string& log) {
        for (const std::string& line : apptest::Lines(log)) {
            std::string lower = line;
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            EXPECT_EQ(lower.find("exception"), std::string::npos) << line;
            EXPECT_EQ(line.find(kPassword), std::string::npos) << "the password in the log: " << line;
            EXPECT_FALSE(apptest::HoldsNumber(line, kLockCode)) << "the lock code in the log: " << line;
        }
    }

    std::string Shot(const std::string& name) const { return (dir / name).string(); }
    void Compare(const std::string& name) {
        toolkit_test::ExpectReadableLabelsBeside(dir / name);
        toolkit_test::CompareWithReference(dir / name, "app_run_floorplan_" + name);
    }
    bool WaitForShot(const std::string& name) const { return apprun::WaitForPicture(dir / name, kRunLimit); }

    // The ids the server was asked for (value queries), in order.
    std::vector<std::uint32_t> Reads() const { return apprun::ReadsOf(*server); }
    // The writes the server received, in order: the widgets' values, and the logic
    // messages on the shell component by their command.
    std::vector<std::string> Writes() const {
        std::vector<std::string> writes;
        for (const auto& r : server->Received()) {
            const auto scope = r.frame.scope();
            if (r.frame.parameterID() >= 900000 ||
                (scope != kpl::EProtocolDataFrameScope::Write && scope != kpl::EProtocolDataFrameScope::Physical))
                continue;
            if (r.frame.parameterID() == kShell) {
                const std::string text = r.frame.GetAsString();
                writes.push_back(text.find("navigator_change") != std::string::npos ? "3000 navigator_change"
                                                                                    : "3000 " + text);
            } else {
                writes.push_back(Describe(r.frame));
            }
        }
        return writes;
    }
};

// The whole first run: the first map after the build, the switch, the slider, the
// shutter and the lock; a server message while the map is up; the second dock entry and
// the logout. Then a second start on the same data folder.
TEST_F(AppRunFloorPlanEndToEndTest, TheWidgetsWriteInOrderAndASecondRunDownloadsNothing) {
    // The lock's write is answered by a level -3 message.
    server->SetHandler(kLock, [](tavtest::TestServer& s, const tavtest::ConnectionInfo&, const kpl::Ruvo::Frame& f) {
        if (f.scope() == kpl::EProtocolDataFrameScope::Read) return false;
        s.SendServerMessage(R"(<msg level="-3">The front door was opened.</msg>)");
        return false;
    });
    // Positions are pixels from the bottom left of the 1280 x 720 screen: the slider opens
    // as a bar over its icon, from x 406 to 766 at the icon's height (463); the shutter's
    // box puts its third button at x 945.
    // Each map slides in as it is chosen: its pictures wait until its lamp stands still.
    const std::string script = "1 wait Desk lamp\n"
                               "0 wait still Desk lamp\n"
                               "60 screenshot " +
                               Shot("first_map.png") +
                               "\n"
                               "61 tap on Desk lamp\n"
                               "120 screenshot " +
                               Shot("switch_on.png") +
                               "\n"
                               "121 tap on Blind angle\n"
                               "150 touch began 0 586 463\n"
                               "152 touch moved 0 541 463\n"
                               "154 touch moved 0 496 463\n"
                               "156 touch ended 0 496 463\n"
                               "180 tap 1000 100\n"
                               "210 tap on Study blind\n"
                               "250 tap 945 463\n"
                               "280 screenshot " +
                               Shot("shutter_down.png") +
                               "\n"
                               // a tap beside the shutter's box closes it; then the
                               // lock's code, typed on the keyboard
                               "290 tap 1000 100\n"
                               "320 tap on Study door\n"
                               "0 wait _textPassword\n"
                               "20 text " +
                               std::string(kLockCode) +
                               "\n"
                               "21 key press Return\n"
                               // the server's message stops the scaled time until OK
                               "0 wait kplGui3dMessageBoxPro\n"
                               "30 screenshot " +
                               Shot("message.png") +
                               "\n"
                               "31 tap on 0\n"
                               "0 wait gone kplGui3dMessageBoxPro\n"
                               "10 tap on Bedroom\n"
                               "0 wait Bed lamp\n"
                               "0 wait still Bed lamp\n"
                               "30 screenshot " +
                               Shot("bedroom.png") +
                               "\n"
                               "31 tap on Logout\n"
                               "0 wait gone m_scene_otto\n"
                               "0 wait m_loginView\n"
                               "30 screenshot " +
                               Shot("logout.png") +
                               "\n"
                               "31 quit\n";
    const std::string log = Run("first", script);
    for (const char* name :
         {"first_map.png", "switch_on.png", "shutter_down.png", "message.png", "bedroom.png", "logout.png"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(WaitForShot(name));
        Compare(name);
    }
    // The message stopped the scaled time until its OK.
    const std::size_t stopped = log.find("server message shown: time scale 0 until OK");
    EXPECT_NE(stopped, std::string::npos) << log;
    EXPECT_NE(log.find("server message confirmed: time scale 1", stopped == std::string::npos ? 0 : stopped),
              std::string::npos)
        << log;
    // One value query per registered id, before any write.
    std::vector<std::uint32_t> reads = Reads();
    std::sort(reads.begin(), reads.end());
    EXPECT_EQ(reads, (std::vector<std::uint32_t>{kSwitch, kSlider, kShutter, kLock, kInfo, kThermostat, kBedLamp}));
    // The write record after the queries: the switch on, the slider at a quarter, the
    // shutter's third button and the lock open, with the navigator on the shell component
    // as the first map came up, and as the second entry and then its tab were chosen (the
    // week timers' own query left out).
    std::vector<std::string> writes;
    for (const std::string& w : Writes())
        if (w.rfind("2000 ", 0) != 0) writes.push_back(w);
    EXPECT_EQ(writes,
              (std::vector<std::string>{"3000 navigator_change", "7500 byte 1", "7501 float 0.25", "7502 byte 3",
                                        "7503 byte 1", "3000 navigator_change", "3000 navigator_change"}));
    EXPECT_EQ(download->requests(), 1u);

    // The same data folder again: its copy is current, nothing is downloaded.
    Run("second", "1 wait Desk lamp\n"
                  "0 wait still Desk lamp\n"
                  "60 screenshot " +
                      Shot("again.png") +
                      "\n"
                      "61 quit\n");
    ASSERT_TRUE(WaitForShot("again.png"));
    // the same map, showing the values the server holds now
    Compare("again.png");
    EXPECT_EQ(download->requests(), 1u);
}

} // namespace
