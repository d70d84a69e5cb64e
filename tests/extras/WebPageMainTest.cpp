// The web-page kiosk on a recording web view and a fake clock: the custom app data over
// the preferences (frame rate, display scale, effects, text direction), the reload every
// minute and its switch, and the view closed in the background.
#include "extras/web_page_main.h"

#include "core/storage/Setting.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "platform/Clock.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "services/WebPageManager.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "tests/services/RecordingWebView.h"
#include "tests/support/testing/LogCapture.h"
#include "tests/support/testing/TempFolder.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Runs the kiosk component in a headless application whose web views only record what they are
// asked to load, with time moved by a fake clock. A creator hook supplies those views and points
// each at the fixture's list of loads, which therefore outlives any single view. Configuration,
// preferences and the custom file have to be in place before Make, because creating the component
// already applies them and loads the page. Some tests call TearDown and SetUp again midway to
// start afresh, so the pair must reset all the static state it touches.
class WebPageMainTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetUp can run several times within one test, and the list would otherwise still hold the
        // loads of the previous round.
        loads.clear();
        dir = tavtest::NewTempFolder("tav-kiosk-");
        platform::SetUserDataDir(dir);
        platform::EngineLog::SetQuiet(true);
        engine::Preferences::Reset();
        vnUtility::ResetStatic();
        vnScreen::ResetStatic();
        kpl::Stage::kplSystem::ResetStatic();
        kplGui3dMeshText::set_isArabic(false);
        engine::Screen::SetSize(1080, 1920);
        engine::WebView::SetCreator([this](engine::SceneObject& obj) -> engine::WebView* {
            auto* view = obj.AddComponent<web_test::RecordingWebView>();
            view->loads = &loads;
            return view;
        });
        web_page_main::Configure({"https://kiosk.example/board", true});
        engine::ApplicationOptions options;
        options.headless = true;
        app = std::make_unique<engine::Application>(options, &clock);
        // The empty sleeper keeps the application from spending real time between frames.
        app->SetSleeper([](std::chrono::nanoseconds) {});
    }
    void TearDown() override {
        // The application goes first, since its world owns the views that write into the list and
        // the kiosk that uses the static state reset below. The creator is cleared after it
        // because it captures this fixture.
        app.reset();
        kpl::Stage::Gui::System::Term();
        engine::WebView::SetCreator({});
        web_page_main::Configure({});
        kpl::Stage::kplSystem::ResetStatic();
        kplGui3dMeshText::set_isArabic(false);
        vnUtility::ResetStatic();
        vnScreen::ResetStatic();
        engine::Preferences::Reset();
        kpl::Storage::Data::Setting::set_pathDb({});
        platform::EngineLog::SetQuiet(false);
        platform::SetUserDataDir({});
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void WriteCustom(const std::string& text) {
        fs::create_directories(dir / "dravio");
        const fs::path file = dir / "dravio" / "autologin.json";
        // The stream is a temporary that closes at the end of the statement, so the text is
        // written out before the permissions are narrowed to the owner.
        std::ofstream(file) << text;
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    }
    web_page_main* Make() {
        engine::SceneObject* object = app->world().CreateObject("web_page_main");
        // The manager is added first so that it is already on the object when the kiosk component
        // is created.
        object->AddComponent<WebPageManager>();
        return object->AddComponent<web_page_main>();
    }
    void Seconds(float s) {
        // Time moves in steps of half a second, the clock before the world: 59 seconds are 118
        // steps. A remainder still costs a whole step, so 0.3 s advances by 0.5 s.
        for (int ms = 0; ms < static_cast<int>(s * 1000); ms += 500) {
            clock.AdvanceMs(500);
            app->world().Step();
        }
    }

    fs::path dir;
    platform::FakeClock clock;
    std::unique_ptr<engine::Application> app;
    std::vector<std::string> loads;
};

TEST_F(WebPageMainTest, TheCustomAppDataDecidesOverThePreferencesAndTextThatIsNoNumberCountsAsZero) {
    struct Case {
        const char* what;
        std::string file; // empty: none
        int prefPower, prefScale;
        int frameRate;
        float scale;
        bool effects;
    };
    // Power 0, 1 and 2 mean 60, 30 and 15 frames a second, and display scale 0, 1 and 2 mean 1.2,
    // 1.0 and 0.7. In the second case "x" reads as 0 and gives 60, where the preference of 1 alone
    // would give 30, and "big" gives 1.2 in place of 1.0. The value true for the effects is not
    // numeric text either, so they go off.
    const std::vector<Case> cases = {
        {"custom power 2 over a preference of 0", R"({"settings":{"powerconsumption":"2"}})", 0, 1, 15, 1.0f, true},
        {"custom values that are no numbers",
         R"({"settings":{"powerconsumption":"x","displaysize":"big","useeffect":true,"arabic":"yes"}})", 1, 1, 60, 1.2f,
         false},
        {"no settings section: the preferences", R"({"autologin":{"name":"a"}})", 1, 2, 30, 0.7f, true},
        {"a display scale of 5 changes nothing", "", 0, 5, 60, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once, so each case first takes that state down and
        // then builds its own.
        TearDown();
        SetUp();
        if (!c.file.empty()) WriteCustom(c.file);
        engine::Preferences::SetInt("powerconsumption", c.prefPower);
        engine::Preferences::SetInt("displayscale", c.prefScale);
        engine::Preferences::SetInt("isarabic", 1);
        web_page_main* kiosk = Make();
        EXPECT_EQ(kiosk->frameRate(), c.frameRate);
        EXPECT_FLOAT_EQ(vnUtility::scaleFactor(), c.scale);
        EXPECT_EQ(vnUtility::useFX(), c.effects);
        // "yes" counts as 0: left to right; otherwise the preference's right to left.
        EXPECT_EQ(kplGui3dMeshText::isArabic(), c.file.find("\"arabic\"") == std::string::npos);
    }
}

TEST_F(WebPageMainTest, TheKioskTakesOnlyTheSettingsOfTheCustomAppData) {
    WriteCustom(R"({"autologin":{"name":"a","ip":"10.0.0.1","port":"18000","user":"u","password":"secret"},)"
                R"("settings":{"displaysize":"2"}})");
    // The loader is static and needs no kiosk. The file carries a full login section, and the
    // empty fields show that none of the checked ones reach the returned settings.
    const customAppSettings custom = web_page_main::LoadCustomAppData();
    EXPECT_EQ(custom.displaySize(), "2");
    EXPECT_TRUE(custom.password().empty());
    EXPECT_TRUE(custom.user().empty());
    EXPECT_TRUE(custom.ip().empty());
}

TEST_F(WebPageMainTest, ThePageIsLoadedAtStartAndEveryMinuteUnlessReloadingIsOff) {
    {
        tavtest::LogCapture log;
        Make();
        app->world().Step();
        // At creation and again at the routine's first turn, then once a minute.
        EXPECT_EQ(loads.size(), 2u);
        // Only the routine logs "Reload", not the load at creation, so this count stays one below
        // the number of loads.
        EXPECT_EQ(log.Count("Reload"), 1u);
        Seconds(59);
        EXPECT_EQ(loads.size(), 2u);
        // This brings the time to 61 s, just past the first minute, and the next 60 s reach 121 s,
        // past the second.
        Seconds(2);
        EXPECT_EQ(loads.size(), 3u);
        Seconds(60);
        EXPECT_EQ(loads.size(), 4u);
        EXPECT_EQ(loads.back(), "https://kiosk.example/board");
        EXPECT_EQ(log.Count("Reload"), 3u);
    }
    TearDown();
    SetUp();
    // This has to follow SetUp, which switches reloading on, and come before Make. The 121 s below
    // would hold two reloads, so the single load is the one at creation.
    web_page_main::Configure({"https://kiosk.example/board", false});
    Make();
    app->world().Step();
    Seconds(121);
    EXPECT_EQ(loads.size(), 1u);

    // No address: nothing loaded, said once.
    TearDown();
    SetUp();
    web_page_main::Configure({});
    tavtest::LogCapture log;
    Make();
    // Running past a full minute would expose a message that is repeated with each reload.
    Seconds(61);
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(log.Count("no page address"), 1u);
}

TEST_F(WebPageMainTest, TheBackgroundClosesTheViewAndComingBackRunsAtSixtyWithThePageAtTheNextReload) {
    web_page_main* kiosk = Make();
    app->world().Step();
    ASSERT_NE(kiosk->webPage(), nullptr);
    int destroyed = 0;
    kiosk->webPage()->onDestroyWebPage() += [&] { ++destroyed; };
    const std::size_t loaded = loads.size();
    app->SetPaused(true);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(kiosk->webPage()->webPage(), nullptr);
    // A different rate is set while paused, so the 60 read afterwards must come from the resume
    // and cannot be left over from before.
    kpl::Stage::kplSystem::set_frameRate(15);
    app->SetPaused(false);
    EXPECT_EQ(kpl::Stage::kplSystem::frameRate(), 60);
    // Coming back does not load by itself. The view is made again by the reload that falls within
    // the next 61 s.
    EXPECT_EQ(loads.size(), loaded);
    Seconds(61);
    EXPECT_EQ(loads.size(), loaded + 1);
    EXPECT_NE(kiosk->webPage()->webPage(), nullptr);
}

} // namespace

TEST_F(WebPageMainTest, APageThatCannotBeShownLeavesTheScreenToTheNoticeWithTheReason) {
    web_page_main* kiosk = Make();
    app->world().Step();
    EXPECT_EQ(kiosk->notice(), nullptr); // a web view: the page covers the screen
    ASSERT_NE(kiosk->webPage(), nullptr);
    engine::WebView* view = kiosk->webPage()->webPage();
    ASSERT_NE(view, nullptr);
    // The failure is raised by calling the view's callback directly, with no network involved, and
    // the notice is there as soon as the call returns.
    view->onLoadFailed()(view, "HTTP 404 from kiosk.example");
    ASSERT_NE(kiosk->notice(), nullptr);
    EXPECT_EQ(kiosk->notice()->text(), "The page cannot be shown (HTTP 404 from kiosk.example)");
    // the next failure says its own reason on the same line
    view->onLoadFailed()(view, "no answer from kiosk.example within 30 s");
    EXPECT_EQ(kiosk->notice()->text(), "The page cannot be shown (no answer from kiosk.example within 30 s)");
}
