// The protocol monitor on a fake driver session and a fake clock: the frame lines (one
// table), parameter names from configuration answers, the line limit, the loading bar's
// texts and error flash, the PIN lock and the automatic connection, and a project
// download while monitoring that keeps the driver and the panel.
#include "extras/monitor_main.h"

#include "core/storage/Setting.h"
#include "core/storage/kplAccount.h"
#include "core/storage/kplAccounts.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "floorplan/client/kplRuvoClient.h"
#include "platform/Clock.h"
#include "platform/Culture.h"
#include "platform/DateTime.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "protocol/Frame.h"
#include "services/vnFactory.h"
#include "services/vnPinStore.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "tests/floorplan/FakeDriverSession.h"
#include "tests/support/testing/LogCapture.h"
#include "tests/support/testing/TempFolder.h"
#include "tests/toolkit/ScreenshotSupport.h"
#include "tests/widgets/entry/FakePinKeypad.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/login/kplIGui3dTavLoginLoaderProController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Setting = kpl::Storage::Data::Setting;
using kpl::EValue;
using kpl::Ruvo::Frame;
using EState = monitor_main::EState;

// Gives a frame with id, type and scope but no value yet; the caller sets that with the SetAs
// method that fits the type.
std::shared_ptr<Frame> ValueFrame(std::uint32_t id, EValue type,
                                  kpl::EProtocolDataFrameScope scope = kpl::EProtocolDataFrameScope::Write) {
    auto f = std::make_shared<Frame>();
    f->SetFrameScope(scope);
    f->SetTypeValue(type);
    f->SetParameterID(id);
    return f;
}

class MonitorMainTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = tavtest::NewTempFolder("tav-monitor-");
        platform::SetUserDataDir(dir);
        platform::EngineLog::SetQuiet(true);
        engine::Preferences::Reset();
        vnUtility::ResetStatic();
        vnScreen::ResetStatic();
        engine::Screen::SetSize(1080, 1920);
        // The fake keypads are installed after the creators, so a PIN creator registered here
        // can't replace them.
        monitor_main::InstallCreators();
        keypads = widgets_test::InstallFakePinKeypads();
        session = std::make_shared<floorplan_test::FakeDriverSession::State>();
        // The lambda holds its own shared pointer to the state, and every session made by the
        // factory uses that one state. The starts, stops and commands a test reads are therefore
        // totals over all sessions since SetUp.
        kplRuvoClient::set_sessionFactory(
            [s = session] { return std::make_unique<floorplan_test::FakeDriverSession>(s); });
        // No account for the run, and each monitor line is also written to the echo stream, which
        // Lines reads. Only the stream's address is passed on, so TearDown has to configure it
        // away before the fixture is destroyed.
        monitor_main::Configure({{}, &echo});
        engine::ApplicationOptions options;
        options.headless = true;
        app = std::make_unique<engine::Application>(options, &clock);
        app->SetSleeper([](std::chrono::nanoseconds) {});
        // The path must be set before Create, so that the settings database is made in this test's
        // own folder.
        Setting::set_pathDb((dir / "setting.ruvo").string());
        Setting::Create();
    }
    void TearDown() override {
        // The application goes first because its scene still uses the session factory, the keypads
        // and the echo stream, which are withdrawn below.
        app.reset();
        kpl::Stage::Gui::System::Term();
        vnFactory::InstallCreatePin({});
        kplRuvoClient::set_sessionFactory({});
        monitor_main::Configure({});
        vnUtility::ResetStatic();
        vnScreen::ResetStatic();
        engine::Preferences::Reset();
        Setting::set_pathDb({});
        platform::EngineLog::SetQuiet(false);
        platform::SetUserDataDir({});
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Host, user and password are all derived from the name: "Home" gives Home.lan, u-Home and
    // p-Home. A test can thus tell from a session's start which account was used. Call it before
    // the scene's first frame, where the saved connections are looked at.
    void SaveConnections(const std::vector<std::pair<std::string, bool>>& favorites) {
        kpl::kplAccounts accounts;
        for (const auto& [name, favorite] : favorites) {
            kpl::kplAccount a;
            a.set_name(name);
            a.set_host(name + ".lan");
            a.set_user("u-" + name);
            a.set_password("p-" + name);
            a.set_isFavorite(favorite);
            ASSERT_TRUE(accounts.AddStorage(a));
        }
    }
    // Makes no step, so a test can still act before the scene's first frame and has to call Frames
    // itself. Culture and time are fixed to keep the time column the same on every machine; day 30
    // and hour 14 make a swapped day and month or a wrong 12-hour form show up.
    monitor_main* Make() {
        monitor_main* m = app->world().CreateObject("monitor_main")->AddComponent<monitor_main>();
        m->set_culture(platform::Culture::GetOr("en-US"));
        m->set_clock([] { return *platform::DateTime::FromParts(2026, 12, 30, 14, 5, 9); });
        return m;
    }
    void Frames(int n, int ms = 16) {
        // The clock moves before each step, so 10 frames at the default are 160 ms of the scene's
        // time.
        for (int i = 0; i < n; ++i) {
            clock.AdvanceMs(ms);
            app->world().Step();
        }
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        // Reads the echo from the beginning each time, so counts are totals for the test and not
        // the lines since the last call.
        std::istringstream in(echo.str());
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
    // A monitor shown, as after a login's database ready.
    monitor_main* Monitoring() {
        monitor_main* m = Make();
        Frames(1);
        // Stands in for a login that has finished. The frame before it starts the component, and
        // the one after it lets the panel appear, so callers get a monitor that accepts lines.
        m->OnDbReady();
        Frames(1);
        return m;
    }

    fs::path dir;
    platform::FakeClock clock;
    std::unique_ptr<engine::Application> app;
    std::shared_ptr<floorplan_test::FakeDriverSession::State> session;
    std::shared_ptr<widgets_test::FakePinKeypads> keypads;
    std::ostringstream echo;
};

TEST_F(MonitorMainTest, AFrameLineHasSixTabbedColumnsWithTheValueInItsTypesTextForm) {
    monitor_main* m = Make();
    Frames(1);
    const std::string time = "12/30/2026 2:05:09 PM";
    struct Case {
        std::shared_ptr<Frame> frame;
        const char* culture;
        std::string expected; // after the time column
    };
    // Sets the value and hands the frame back, so that each row of the table can build its frame
    // in place.
    auto with = [](std::shared_ptr<Frame> f, auto set) {
        set(*f);
        return f;
    };
    const std::uint8_t bytes[] = {10, 255};
    // Float shows 7 significant digits and Double 15, with the culture's decimal sign. Binary data
    // is written as two upper-case hex digits per byte, each followed by a space, so {10, 255}
    // becomes "0x0A 0xFF " and no data leaves the last column empty. Id 1010017 appears as its
    // command's name, while 1010099 has none and stays a number. The column after the id is empty,
    // as no configuration has arrived.
    const std::vector<Case> cases = {
        {with(ValueFrame(12, EValue::Bool), [](Frame& f) { f.SetAsBool(true); }), "en-US", "12\t\tWrite\tBool\tTrue"},
        {with(ValueFrame(12, EValue::Char), [](Frame& f) { f.SetAsChar(u'\u00e9'); }), "en-US",
         "12\t\tWrite\tChar\t\u00e9"},
        {with(ValueFrame(12, EValue::Short), [](Frame& f) { f.SetAsShort(-300); }), "en-US",
         "12\t\tWrite\tShort\t-300"},
        {with(ValueFrame(12, EValue::UInt), [](Frame& f) { f.SetAsUInt(4000000000u); }), "en-US",
         "12\t\tWrite\tUInt\t4000000000"},
        {with(ValueFrame(12, EValue::Int, kpl::EProtocolDataFrameScope::Response), [](Frame& f) { f.SetAsInt(-7); }),
         "en-US", "12\t\tResponse\tInt\t-7"},
        {with(ValueFrame(12, EValue::Float), [](Frame& f) { f.SetAsFloat(1.0f / 3); }), "en-US",
         "12\t\tWrite\tFloat\t0.3333333"},
        {with(ValueFrame(12, EValue::Float), [](Frame& f) { f.SetAsFloat(1.0f / 3); }), "de-DE",
         "12\t\tWrite\tFloat\t0,3333333"},
        {with(ValueFrame(12, EValue::Double), [](Frame& f) { f.SetAsDouble(1.0 / 3); }), "en-US",
         "12\t\tWrite\tDouble\t0.333333333333333"},
        {with(ValueFrame(12, EValue::Double), [](Frame& f) { f.SetAsDouble(1.0 / 3); }), "de-DE",
         "12\t\tWrite\tDouble\t0,333333333333333"},
        {with(ValueFrame(12, EValue::CharString), [](Frame& f) { f.SetAsString("Kitchen on"); }), "en-US",
         "12\t\tWrite\tCharString\tKitchen on"},
        {with(ValueFrame(12, EValue::BinaryData), [&](Frame& f) { f.SetAsData(bytes); }), "en-US",
         "12\t\tWrite\tBinaryData\t0x0A 0xFF "},
        {with(ValueFrame(12, EValue::BinaryData), [](Frame& f) { f.SetAsData({}); }), "en-US",
         "12\t\tWrite\tBinaryData\t"},
        {with(ValueFrame(1010017, EValue::CharString, kpl::EProtocolDataFrameScope::Response),
              [](Frame& f) { f.SetAsString("S1"); }),
         "en-US", "CmdQueryServerSerial\t\tResponse\tCharString\tS1"},
        {with(ValueFrame(1010099, EValue::Int, kpl::EProtocolDataFrameScope::Physical),
              [](Frame& f) { f.SetAsInt(1); }),
         "en-US", "1010099\t\tPhysical\tInt\t1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Set anew for each row, because the culture of the row before would otherwise remain in
        // force.
        m->set_culture(platform::Culture::GetOr(c.culture));
        const auto line = m->print_frame(*c.frame);
        ASSERT_TRUE(line.has_value());
        // The culture also decides the form of the time: the same moment is 2:05:09 PM in one and
        // 14:05:09 in the other.
        const std::string expectedTime = std::string(c.culture) == "de-DE" ? "30.12.2026 14:05:09" : time;
        EXPECT_EQ(*line, expectedTime + "\t" + c.expected);
        EXPECT_EQ(std::count(line->begin(), line->end(), '\t'), 5); // six columns, no tab after the last
    }
    // A value type without a text form gives no line.
    EXPECT_FALSE(m->print_frame(*ValueFrame(12, EValue::UnKnown)).has_value());
}

TEST_F(MonitorMainTest, ConfigurationAnswersNameParametersAndAParameterListAsksForEachInOrder) {
    monitor_main* m = Monitoring();
    kpl::Ruvo::DriverTav* d = m->driver();
    ASSERT_NE(d, nullptr);
    auto text = [](std::uint32_t id, const std::string& s) { return floorplan_test::TextFrame(id, s); };

    // Before any configuration the name column is empty.
    auto value = ValueFrame(12, EValue::Bool);
    value->SetAsBool(false);
    m->HandleFrame(*value);
    // The last "name" element (letter case aside) names the parameter.
    m->HandleFrame(*text(1010002, "<parameter id=\"12\"><name>Hall</name><NAME>Kitchen light</NAME></parameter>"));
    m->HandleFrame(*value);
    // A second answer replaces the name.
    m->HandleFrame(*text(1010002, "<parameter id=\"12\"><name>Kitchen lamp</name></parameter>"));
    {
        // Text that isn't XML and a parameter without an id are each logged once. Neither gives a
        // monitor line.
        tavtest::LogCapture log;
        m->HandleFrame(*text(1010002, "not <xml"));
        m->HandleFrame(*text(1010002, "<parameter><name>x</name></parameter>"));
        EXPECT_EQ(log.Count("monitor_main: a parameter configuration"), 2u);
        // An id that is no number is passed over without a word.
        log.Clear();
        m->HandleFrame(*text(1010002, "<parameter id=\"twelve\"><name>x</name></parameter>"));
        EXPECT_EQ(log.Count("monitor_main"), 0u);
    }
    // The name is still the one from the last good answer, so the three rejected ones changed
    // nothing.
    EXPECT_EQ(m->names(), (std::map<std::uint32_t, std::string>{{12, "Kitchen lamp"}}));
    const std::vector<std::string> lines = Lines();
    // Two value lines and two configuration lines. A configuration is shown as id and name in
    // brackets, without a time.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "12/30/2026 2:05:09 PM\t12\t\tWrite\tBool\tFalse");
    EXPECT_EQ(lines[1], "[12][Kitchen light]");
    EXPECT_EQ(lines[2], "12/30/2026 2:05:09 PM\t12\tKitchen light\tWrite\tBool\tFalse");
    EXPECT_EQ(lines[3], "[12][Kitchen lamp]");

    // A reload notice asks for the list; the list empties the names and asks for each
    // parameter's configuration and value, in the list's order; none of the three gives a line.
    session->commands.sent.clear();
    m->HandleFrame(*text(1010003, ""));
    auto list = ValueFrame(1010001, EValue::BinaryData, kpl::EProtocolDataFrameScope::Response);
    // Each id takes four bytes with the lowest first: 7, 0, 0, 0 is 7 and 12, 0, 0, 0 is 12. Eight
    // bytes are thus two parameters.
    const std::uint8_t ids[] = {7, 0, 0, 0, 12, 0, 0, 0};
    list->SetAsData(ids);
    m->HandleFrame(*list);
    // The names must go at once, before any new configuration arrives, or an old name could be
    // shown for a parameter of the changed project.
    EXPECT_TRUE(m->names().empty());
    // The first query is the answer to the notice. The two pairs after it come from the list, one
    // configuration query and one value query for each id.
    EXPECT_EQ(session->commands.Names(),
              (std::vector<std::string>{"QueryParametersUID", "QueryParameterConfiguration", "QueryParameterValue",
                                        "QueryParameterConfiguration", "QueryParameterValue"}));
    EXPECT_EQ(Lines().size(), 4u);
}

TEST_F(MonitorMainTest, ALineOfAtMost16381Utf16UnitsIsShownAndALongerOneIsDroppedWhole) {
    monitor_main* m = Make();
    Frames(1);
    // Without a panel a line is refused and not kept for later, which is why the total at the end
    // is 2 and not 3.
    EXPECT_FALSE(m->AddLine("no panel yet"));
    m->OnDbReady();
    Frames(1);
    ASSERT_NE(m->monitor(), nullptr);
    // The limit itself is still accepted; one unit more is refused, and the line is not cut to
    // fit.
    EXPECT_TRUE(m->AddLine(std::string(16381, 'a')));
    EXPECT_FALSE(m->AddLine(std::string(16382, 'a')));
    // A character outside the basic plane counts two units.
    EXPECT_FALSE(m->AddLine(std::string(16380, 'a') + "\xF0\x9F\x98\x80"));
    // 16379 + 2 = 16381 units just fit, while the line above has 16380 + 2 = 16382. This one is
    // 16383 bytes of UTF-8, so a limit counted in bytes would wrongly refuse it.
    EXPECT_TRUE(m->AddLine(std::string(16379, 'a') + "\xF0\x9F\x98\x80"));
    // A refused line must not reach the echo either, so only the two accepted ones are there.
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(MonitorMainTest, ConnectionStatesGiveTheirBarTextsAndAnErrorFlashesTheBarForASecond) {
    // The states whose text doesn't depend on the host. An empty text means there is nothing to
    // report; further down, OnError with such a state hides the bar.
    const std::vector<std::pair<EState, std::string>> texts = {
        {EState::Closed, ""},
        {EState::Opened, ""},
        {EState::StreamError, ""},
        {EState::CanNotReachTheHost, "Can not reach the host : please check your internet connection"},
        {EState::MaxClientsReached, "Max clients reached"},
        {EState::AuthenticationFailed, "Authentication failed : please check credentials"},
        {EState::ConnectionStartError, "General error : please restart the application"},
    };
    for (const auto& [state, text] : texts) EXPECT_EQ(monitor_main::SetErrorOrInfoString(state, "10.0.0.2"), text);
    EXPECT_EQ(monitor_main::SetErrorOrInfoString(EState::ConnectionError, "10.0.0.2"),
              "Connection error : can not reach the server 10.0.0.2");
    // Without a host the sentence ends after "server", with no space left at the end.
    EXPECT_EQ(monitor_main::SetErrorOrInfoString(EState::ConnectionError, ""),
              "Connection error : can not reach the server");

    monitor_main* m = Make();
    Frames(1);
    kplIGui3dTavLoginLoaderProController* bar = m->loginLoader();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->Slider(), nullptr);
    EXPECT_FALSE(bar->item()->isActive());
    // Read before the error, so the check after the flash compares with the bar's real colour and
    // not with a constant.
    const engine::Color own = bar->Slider()->filledAreaColor();
    m->OnError(EState::AuthenticationFailed);
    Frames(1);
    EXPECT_TRUE(bar->item()->isActive());
    // Compared as bytes, because the bar stores its colour as floats, which need not match 79/255
    // or 100/255 exactly.
    EXPECT_EQ(engine::Color32(bar->Slider()->filledAreaColor()), engine::Color32(255, 79, 0, 100));
    // 70 frames of 16 ms are 1120 ms. The flash runs on the fake clock, so fewer than 1000 ms here
    // would still find the error colour.
    Frames(70); // past the second
    EXPECT_EQ(bar->Slider()->filledAreaColor(), own);
    // A state without a text takes the bar away again, although it arrives through the same method
    // as the errors.
    m->OnError(EState::Opened);
    Frames(1);
    EXPECT_FALSE(bar->item()->isActive());
}

TEST_F(MonitorMainTest, TheAutomaticConnectionNeedsOneFavouriteAndNoPinRule) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, bool>> connections;
        int pinActive;
        bool storedPin;
        std::size_t starts;
    };
    const std::vector<Case> cases = {
        {"one favourite, no lock", {{"Home", true}, {"Office", false}}, 0, false, 1},
        {"two favourites", {{"Home", true}, {"Office", true}}, 0, false, 0},
        {"a lock without a stored PIN", {{"Home", true}}, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Saved connections and preferences would carry over to the next row, so each row gets a
        // fresh fixture. This also replaces the session state and the keypads, so their counters
        // start again at zero.
        TearDown();
        SetUp();
        // Connections and the lock are written before Make, because the scene decides about the
        // automatic connection in its first frames.
        SaveConnections(c.connections);
        engine::Preferences::SetInt("pinActive", c.pinActive);
        monitor_main* m = Make();
        Frames(2);
        // Holds for the locked row too: with the lock on but no PIN stored there is nothing to
        // compare with, so no keypad opens and nothing connects.
        EXPECT_EQ(keypads->made, 0);
        // An ASSERT, because the lines below read starts[0], which has to exist.
        ASSERT_EQ(session->starts.size(), c.starts);
        if (c.starts) {
            EXPECT_EQ(session->starts[0].host, "Home.lan");
            // SaveConnections sets no port, so this is the default.
            EXPECT_EQ(session->starts[0].port, 18000);
            EXPECT_EQ(session->starts[0].user, "u-Home");
            EXPECT_EQ(session->starts[0].password, "p-Home");
            EXPECT_EQ(m->loginLoader()->item()->isActive(), true);
        }
    }
}

TEST_F(MonitorMainTest, AnOlderPinVerifierOpensTheLockOnceIsStoredSaltedAndTheFavouriteConnects) {
    SaveConnections({{"Home", true}});
    // Written straight into the preferences, since the test needs the older form there and not
    // whatever vnPinStore::Store writes.
    engine::Preferences::SetString("pin", "81dc9bdb52d04dc20036dbd8313ed055"); // MD5 of "1234"
    engine::Preferences::SetInt("pinActive", 1);
    // Begins before the scene is made, so that start-up messages are covered by the search at the
    // end.
    tavtest::LogCapture log;
    monitor_main* m = Make();
    Frames(1);
    ASSERT_EQ(keypads->made, 1);
    // The favourite alone would connect at start; the lock has to hold it back until the PIN is
    // entered.
    EXPECT_TRUE(session->starts.empty());
    keypads->Current()->Type("1234");
    keypads->Current()->PressSave();
    Frames(1);
    EXPECT_EQ(m->pin(), nullptr);
    ASSERT_EQ(session->starts.size(), 1u);
    EXPECT_EQ(session->starts[0].host, "Home.lan");
    const std::string stored = engine::Preferences::GetString("pin");
    // The successful entry must have replaced the stored value: it is no longer in the older form,
    // yet the same PIN still verifies against it.
    EXPECT_FALSE(vnPinStore::IsOlderForm(stored));
    EXPECT_TRUE(vnPinStore::Verify(stored, "1234"));
    // Neither the PIN nor its old verifier may appear in the log.
    EXPECT_FALSE(log.Contains("1234"));
    EXPECT_FALSE(log.Contains("81dc9bdb"));

    // Two favourites: the right PIN connects nothing.
    TearDown();
    SetUp();
    SaveConnections({{"Home", true}, {"Office", true}});
    // Here the PIN is stored in the current form, so only the number of favourites differs from a
    // case that would connect.
    ASSERT_TRUE(vnPinStore::Store("2468"));
    engine::Preferences::SetInt("pinActive", 1);
    Make();
    Frames(1);
    keypads->Current()->Type("2468");
    keypads->Current()->PressSave();
    Frames(1);
    EXPECT_TRUE(session->starts.empty());
}

TEST_F(MonitorMainTest, TheAccountOfTheRunConnectsAtStartWithItsStoredPassword) {
    SaveConnections({{"Home", true}, {"Plant", false}});
    // "Plant" is not the favourite, so this shows that the account of the run takes precedence
    // over "Home". It replaces the configuration from SetUp and has to be set before the scene
    // starts.
    monitor_main::Configure({"Plant", &echo});
    Make();
    Frames(2);
    ASSERT_EQ(session->starts.size(), 1u);
    EXPECT_EQ(session->starts[0].host, "Plant.lan");
    EXPECT_EQ(session->starts[0].password, "p-Plant");

    TearDown();
    SetUp();
    // Has to follow SetUp, which configures an empty account. The new folder holds no saved
    // connections, so the name can't be found; the scene must say so in the log and start nothing.
    monitor_main::Configure({"Nowhere", &echo});
    tavtest::LogCapture log;
    Make();
    Frames(2);
    EXPECT_TRUE(session->starts.empty());
    EXPECT_TRUE(log.Contains("no saved connection is named 'Nowhere'"));
}

TEST_F(MonitorMainTest, ADownloadWhileMonitoringKeepsTheDriverAndThePanelAndBackLeadsToANewConnection) {
    SaveConnections({{"Home", true}});
    monitor_main* m = Make();
    Frames(2);
    ASSERT_EQ(session->starts.size(), 1u);
    m->OnDbReady();
    Frames(1);
    kplIGui3dTavPopUpProController* popUp = m->monitorPopUp();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->item()->name(), "_monitorPopUp");
    EXPECT_EQ(m->login(), nullptr);
    // Taken as a baseline, because the check is that the download adds no stop, whatever the count
    // was before.
    const int stops = session->stops;

    // The server's project changes: downloaded again, ready again.
    floorplan_test::DownloadOutcome progress;
    // A download still running at half way, sent while the panel is open. The second OnDbReady
    // then arrives with a monitor already there and must not build another.
    progress.end = false;
    progress.percent = 0.5f;
    m->OnDownload(progress);
    m->OnDbReady();
    Frames(1);
    // The same pointer means that the panel was kept, not rebuilt, so the lines already shown
    // stay.
    EXPECT_EQ(m->monitorPopUp(), popUp);
    EXPECT_EQ(m->login(), nullptr);
    EXPECT_EQ(session->stops, stops);
    // The download's progress must not leave the loading bar lying over the monitor.
    EXPECT_FALSE(m->loginLoader()->item()->isActive());
    EXPECT_TRUE(m->AddLine("still here"));

    // Back: the monitor goes, the driver stops, a new login screen connects the favourite again.
    m->DestroyMonitorUI();
    // The new login screen connects by itself in its first frames, just as at the start of the
    // scene.
    Frames(2);
    EXPECT_EQ(m->monitorPopUp(), nullptr);
    EXPECT_NE(m->login(), nullptr);
    EXPECT_GT(session->stops, stops);
    // One start from the beginning and one after going back. The download in between added none.
    EXPECT_EQ(session->starts.size(), 2u);
}

// ---- screens

struct ScreenSize {
    int width, height;
};

class MonitorScreenshotTest : public MonitorMainTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void TearDown() override {
        // The scene is destroyed while the OpenGL context is still there, so the device stops
        // last.
        MonitorMainTest::TearDown();
        m_device.Stop();
    }
    // Returns the result instead of skipping here, because GTEST_SKIP only leaves the function it
    // stands in. The reason is kept in m_error for the test's own skip message.
    bool StartDevice() {
        std::string error;
        if (!m_device.Start(GetParam().width, GetParam().height, &error)) {
            m_error = error;
            return false;
        }
        // Must come before Make, so that the scene is laid out for the picture's size and not for
        // the one from SetUp.
        engine::Screen::SetSize(GetParam().width, GetParam().height);
        return true;
    }
    std::string Name(const std::string& what) const {
        return what + "_" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png";
    }

    toolkit_test::ScreenDevice m_device;
    std::string m_error;
};

TEST_P(MonitorScreenshotTest, TheMonitorPanelWithLines) {
    if (!StartDevice()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_error;
    SaveConnections({{"Home", true}});
    monitor_main* m = Make();
    Frames(2);
    m->OnDbReady();
    Frames(2);
    // The names are sent before the values, because a line takes the name known when it is printed
    // and is not changed later.
    m->HandleFrame(*floorplan_test::TextFrame(1010002, "<parameter id=\"12\"><name>Kitchen light</name></parameter>"));
    m->HandleFrame(
        *floorplan_test::TextFrame(1010002, "<parameter id=\"31\"><name>Hall temperature</name></parameter>"));
    auto on = ValueFrame(12, EValue::Bool);
    on->SetAsBool(true);
    auto temperature = ValueFrame(31, EValue::Float, kpl::EProtocolDataFrameScope::Response);
    temperature->SetAsFloat(21.5f);
    auto text = floorplan_test::TextFrame(1010022, "Door bell", kpl::EProtocolDataFrameScope::Write);
    // The list needs one common pointer type, hence the casts. The pointers don't own the frames;
    // the shared pointers above keep them alive through the loop.
    for (const kpl::Ruvo::IFrame* f :
         {static_cast<kpl::Ruvo::IFrame*>(on.get()), static_cast<kpl::Ruvo::IFrame*>(temperature.get()), text.get()})
        m->HandleFrame(*f);
    Frames(16);
    toolkit_test::ScreenDevice::Check(Name("monitor_panel"));
}

TEST_P(MonitorScreenshotTest, TheLoginScreenWithTheLoadingBarDuringTheErrorFlash) {
    if (!StartDevice()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_error;
    // No favourite, so nothing connects by itself and the explicit Connect below is the only
    // attempt.
    SaveConnections({{"Home", false}, {"Office", false}});
    monitor_main* m = Make();
    Frames(4);
    m->Connect("home.example", "anna", "pw");
    Frames(2);
    m->OnError(EState::CanNotReachTheHost);
    // 8 frames of 16 ms are 128 ms, so the picture shows the error colour. At 63 frames or more
    // the second would be over and the bar would have its own colour again.
    Frames(8); // well inside the second of the flash
    toolkit_test::ScreenDevice::Check(Name("monitor_login_error"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, MonitorScreenshotTest, ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{1280, 720}),
                         [](const auto& p) {
                             // The name may hold only letters, digits and underscores, so the
                             // sizes read 1080x1920 and 1280x720.
                             return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

} // namespace
