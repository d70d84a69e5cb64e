// The main controller's creation and start on a fake session: what the preferences and
// the custom app data file decide, the files that are refused, a fixed connection, the
// idle lock on the fake clock and the edition settings resource.
#include "tests/app/main/MainTestSupport.h"

#include "app/main/multiTAV.h"

#include "app/main/DravioSettingData.h"
#include "app/main/tavSelector.h"
#include "engine/Time.h"
#include "engine/input/ScreenEvents.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/Factory.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplGui3dSkinPro.h"
#include "toolkit/core/kplHIDManager.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "widgets/login/kplIGui3dTavLoginLoaderProController.h"
#include "widgets/login/kplIGui3dTavLoginProController.h"

#include <functional>

using namespace main_test;

namespace {

using Prefs = std::function<void()>;

// Every default here is the value expected with nothing stored and no custom file, so a row in the
// table names just the fields that differ. Designated initialisers must follow the declaration
// order, so moving a member breaks rows that set several, such as the one with arabic,
// sleepTimeout and autoLogout.
struct Expected {
    float scale = 1.0f;
    bool arabic = false;
    bool effects = true;
    int fx = 1; // bit 0 of the effects flag
    std::int32_t frameRate = 60;
    int sleepTimeout = -2; // the system's own
    bool autoLogout = false;
    EVnScreenOrientation orientation = EVnScreenOrientation::Tav;
    bool forced = false;
    std::string language = "en";
};

class StartUpTest : public MainTest {};

// Each row gets its own controller on a freshly set up fixture, and the settings are compared
// before the first frame runs: they must already be in effect when Make returns. The login screen
// and the engine's frame rate are checked after one frame.
TEST_F(StartUpTest, PreferencesAndCustomAppDataDecideTheSettings) {
    using P = engine::Preferences;
    // The rows also pin down precedence and parsing. A custom powerconsumption of 2 beats the
    // stored 0 and gives 15 frames, and the string "1" works as well as a number and gives 30. A
    // custom value that is no integer does not fall back to the default: "big" gives the scale 1.2
    // and "on" turns the effects off, the same results as a stored 0.
    const struct Case {
        const char* what;
        Prefs prefs;
        std::string custom; // autologin.json, none when empty
        Expected expected;
    } cases[] = {
        {"nothing stored", [] {}, "", {}},
        {"displayscale 0", [] { P::SetInt("displayscale", 0); }, "", {.scale = 1.2f}},
        {"displayscale 2", [] { P::SetInt("displayscale", 2); }, "", {.scale = 0.7f}},
        {"displayscale 3", [] { P::SetInt("displayscale", 3); }, "", {.scale = 1.0f}},
        {"powerconsumption 7", [] { P::SetInt("powerconsumption", 7); }, "", {.frameRate = -1}},
        {"useFX 5", [] { P::SetInt("useFX", 5); }, "", {.fx = 0}},
        {"useFX 0", [] { P::SetInt("useFX", 0); }, "", {.effects = false, .fx = 0}},
        {"isarabic 1, alwaysOnScreen 1, autoLogout 1",
         [] {
             P::SetInt("isarabic", 1);
             P::SetInt("alwaysOnScreen", 1);
             P::SetInt("autoLogout", 1);
         },
         "",
         {.arabic = true, .sleepTimeout = -1, .autoLogout = true}},
        {"custom powerconsumption 2 over a stored 0",
         [] { P::SetInt("powerconsumption", 0); },
         R"({"settings": {"powerconsumption": 2}})",
         {.frameRate = 15}},
        {"custom useeffect that is no integer",
         [] {},
         R"({"settings": {"useeffect": "on"}})",
         {.effects = false, .fx = 0}},
        {"custom displaysize that is no integer", [] {}, R"({"settings": {"displaysize": "big"}})", {.scale = 1.2f}},
        {"custom displayOrientation 1",
         [] { P::SetInt("screenOverride", 0); },
         R"({"settings": {"displayOrientation": "1"}})",
         {.orientation = EVnScreenOrientation::LandscapeLeft, .forced = true}},
        {"screenOverride with a stored orientation",
         [] {
             // The switch is stored as an integer but the orientation as a string. Unlike the
             // custom displayOrientation, which forces the screen even with the switch at 0, the
             // stored orientation is tested with the switch on.
             P::SetInt("screenOverride", 1);
             P::SetString("defaultOrientation", "2");
         },
         "",
         {.orientation = EVnScreenOrientation::LandscapeRight, .forced = true}},
        {"language it outside dunaLoft", [] { P::SetString("language", "it"); }, "", {.language = "en"}},
        {"partial autologin, settings still apply",
         [] {},
         R"({"autologin": {"name": "n", "ip": "127.0.0.1", "port": "18001", "user": "u"},
             "settings": {"powerconsumption": "1"}})",
         {.frameRate = 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once before the body, so each round first takes down
        // the previous fixture. The last one is left for the framework's own TearDown.
        TearDown();
        SetUp();
        // Preferences and the custom file have to be in place before Make, because the controller
        // reads them while it is created.
        c.prefs();
        if (!c.custom.empty()) WriteCustom(c.custom);
        tav_model* model = Make();
        const Expected& e = c.expected;
        EXPECT_FLOAT_EQ(vnUtility::scaleFactor(), e.scale);
        EXPECT_EQ(model->isArabic(), e.arabic);
        EXPECT_EQ(kplGui3dMeshText::isArabic(), e.arabic);
        EXPECT_EQ(vnUtility::useFX(), e.effects);
        EXPECT_EQ(model->useVibration(), e.effects);
        // Only bit 0 is compared, so other bits may change freely. A stored useFX of 5 shows that
        // the flag and the switch are separate: effects and vibration stay on while bit 0 is
        // clear.
        EXPECT_EQ(model->FX() & 1, e.fx);
        EXPECT_EQ(model->frameRate(), e.frameRate);
        EXPECT_EQ(engine::Screen::sleepTimeout(), e.sleepTimeout);
        EXPECT_EQ(model->autoLogoutOnReload(), e.autoLogout);
        EXPECT_EQ(vnScreen::orientation(), e.orientation);
        EXPECT_EQ(vnScreen::IsForced(), e.forced);
        EXPECT_EQ(vnUtility::Language(), e.language);
        EXPECT_FALSE(engine::ScreenEvents::fullScreen());
        EXPECT_EQ(model->pinValue(), 0);
        // No fixed connection: nothing logs in at the start, the login screen shows.
        Frames(1);
        // This matters most for the row whose autologin has no password: an incomplete connection
        // must not start a login, though the settings in the same file still apply.
        EXPECT_TRUE(session->starts.empty());
        EXPECT_NE(model->login(), nullptr);
        // A rate other than 15 or 30 is paced as 60.
        EXPECT_EQ(engine::Time::targetFrameRate(), tav_model::TargetFrameRate(e.frameRate));
    }
}

TEST_F(StartUpTest, TheDashboardStyleIsChosenInAnyLetterCase) {
    EXPECT_EQ(tavSelector::StyleOf("DaShBoArD"), AppVisualStyle::Dashboard);
    // Near misses count as Normal: the match ignores case but accepts neither a longer word nor an
    // inner space.
    for (const char* other : {"Normal", "", "dashboards", "Dash board"})
        EXPECT_EQ(tavSelector::StyleOf(other), AppVisualStyle::Normal) << other;
    // A stored dashboard in any letter case attaches the dashboard controller alone.
    engine::Preferences::SetString("AppVisualStyle", "dashBOARD");
    engine::SceneObject* object = app->world().CreateObject("entry");
    // The selector reads the stored style as it is added; the controller is looked up on the same
    // object without a frame in between.
    object->AddComponent<tavSelector>();
    EXPECT_NE(object->GetComponent<multiTAV>(), nullptr);
    EXPECT_EQ(object->GetComponent<tav_model>(), nullptr);
    EXPECT_NE(object->GetComponent<multiTAV>()->webPageManager(), nullptr);
    EXPECT_EQ(tavSelector::DevID(), engine::Device::uniqueIdentifier());
    object->Destroy();
    Frames(1);
    // The style is changed only after the first entry object has been destroyed and a frame has
    // run, so the second selector starts from the new value.
    engine::Preferences::SetString("AppVisualStyle", "Normal");
    engine::SceneObject* normal = app->world().CreateObject("entry");
    normal->AddComponent<tavSelector>();
    EXPECT_NE(normal->GetComponent<tav_model>(), nullptr);
    EXPECT_EQ(normal->GetComponent<multiTAV>(), nullptr);
    // either controller has the web page manager its pages go through
    EXPECT_NE(normal->GetComponent<tav_model>()->webPageManager(), nullptr);
    // the time controls are installed with the panels: the controllers' week-timer panels
    // get the real event editor, the gallery its time picker
    for (const char* creator : {"CreateDays", "CreateEvent", "CreateYearCalendar"})
        EXPECT_TRUE(kpl::Stage::Factory::HasCreator(creator)) << creator;
    EXPECT_TRUE(kplGui3dSystem::HasCreator("Create3dEventPro"));
    EXPECT_TRUE(kplGui3dSystem::HasCreator("Create3dYearCalendarPro"));
}

TEST_F(StartUpTest, CustomAppDataFilesThatAreRefusedOrBroken) {
    {
        tavtest::LogCapture log;
        WriteCustom("{ not json");
        // Broken JSON must not throw out of the loader: it logs one line and returns settings
        // whose members are empty.
        const customAppSettings s = tav_model::LoadCustomAppData();
        EXPECT_EQ(log.Count("Error on read autologin file --> "), 1u);
        EXPECT_TRUE(s.powerConsumption().empty());
    }
    {
        tavtest::LogCapture log;
        // The JSON is valid this time and the group write permission alone causes the refusal. It
        // covers the whole file, so the harmless powerconsumption is dropped together with the
        // connection.
        WriteCustom(R"({"settings": {"powerconsumption": 2},
                       "autologin": {"name": "n", "ip": "h", "port": "1", "user": "u", "password": "secret-pw"}})",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write);
        const customAppSettings s = tav_model::LoadCustomAppData();
        EXPECT_TRUE(s.powerConsumption().empty());
        EXPECT_TRUE(s.password().empty());
        EXPECT_EQ(log.Count("autologin.json is refused"), 1u);
        // The refusal message may name the file but must not quote its content.
        EXPECT_FALSE(log.Contains("secret-pw"));
    }
}

// Port "0" is a number but not a usable port, and "port" is no number at all. Both end the same
// way: no login attempt, one log line and the login screen instead of the overlay.
TEST_F(StartUpTest, AFixedConnectionLogsInOnItsPortOrShowsTheLoginScreen) {
    const struct {
        std::string port;
        bool loggedIn;
    } cases[] = {{"18001", true}, {"0", false}, {"port", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        TearDown();
        SetUp();
        WriteCustom(R"({"autologin": {"name": "Site", "ip": "127.0.0.1", "port": ")" + c.port +
                    R"(", "user": "u", "password": "p"}})");
        // The capture starts before Make so that it also sees what is logged during creation.
        tavtest::LogCapture log;
        tav_model* model = Make();
        Frames(1);
        if (c.loggedIn) {
            ASSERT_EQ(session->starts.size(), 1u);
            EXPECT_EQ(session->starts[0].host, "127.0.0.1");
            EXPECT_EQ(session->starts[0].port, 18001);
            EXPECT_EQ(session->starts[0].name, "Site");
            EXPECT_EQ(model->login(), nullptr);
            ASSERT_NE(model->loginLoader(), nullptr);
            EXPECT_TRUE(model->loginLoader()->item()->isActive());
        } else {
            EXPECT_TRUE(session->starts.empty());
            EXPECT_NE(model->login(), nullptr);
            EXPECT_EQ(log.Count("the fixed connection has no valid port"), 1u);
        }
        // The password is searched for with its quotes, since a bare p would already match the
        // word "port" in the expected message.
        EXPECT_FALSE(log.Contains("\"p\""));
    }
}

// The stored value is in minutes and the threshold in seconds: 3 gives 180. After 179 frames of
// one second the lock is still waiting, and three more carry the clock past the threshold. The
// single "Idle" line shows that the handler is not raised again on the frames that follow.
TEST_F(StartUpTest, TheIdleLockRaisesItsHandlerAfterItsMinutes) {
    engine::Preferences::SetInt("idleTime", 1);
    engine::Preferences::SetInt("idleTimeValue", 3);
    tavtest::LogCapture log;
    tav_model* model = Make();
    EXPECT_FLOAT_EQ(kplHIDManager::idleThreshold(), 180.0f);
    Frames(179, 1000);
    EXPECT_FALSE(model->isInIdle());
    Frames(3, 1000);
    EXPECT_TRUE(model->isInIdle());
    EXPECT_EQ(log.Count("Idle"), 1u);
}

TEST(DravioSettingTest, TheBuiltInRecordAgreesWithTheEditionSettings) {
    const auto data = DravioSettingData::Load();
    ASSERT_TRUE(data);
    const auto selected = data->selected();
    ASSERT_TRUE(selected);
    // The skin is wrapped in an optional because EditionFromSettings may give none, which then
    // fails the comparison.
    EXPECT_EQ(std::optional(selected->skin), kplGui3dSkinPro::EditionFromSettings());
    EXPECT_TRUE(selected->forceInput);
    EXPECT_FALSE(selected->useAndroidNotification);
    // The count is stored beside the list rather than derived from it, so adding a skin means
    // changing both.
    EXPECT_EQ(data->numberOfSkins, static_cast<std::int32_t>(data->appsSkin.size()));
    for (const auto* secrets : {&data->keystorePass, &data->keyaliasPass, &data->appsWSACertPassword})
        for (const auto& s : *secrets) EXPECT_TRUE(s.empty());

    // A record whose index is outside a list, or with a member of the wrong type, gives nothing.
    EXPECT_FALSE(DravioSettingData::FromJson(R"({"appsSkin": ["Tav"], "useForceInput": [true],
        "enabledNotificationAndroid": [false], "selectedApp": 1})")
                     ->selected());
    // These three give no record at all: a string in place of the list, an unknown skin name and
    // an array at the top level. In the case above the record does load, and only selected() is
    // empty, because index 1 lies past lists of one entry.
    EXPECT_FALSE(DravioSettingData::FromJson(R"({"appsSkin": "Tav"})"));
    EXPECT_FALSE(DravioSettingData::FromJson(R"({"appsSkin": ["Nowhere"]})"));
    EXPECT_FALSE(DravioSettingData::FromJson("[]"));
}

} // namespace
