// The login screen's settings page with its real panels, over preferences in a
// temporary user data folder: its rows on the desktop and on a phone, the initial
// state from no preferences, from custom app data and from odd stored values, what a
// change stores and applies at once, the idle-time pad, the orientation panel, and
// the settings-changed notice raised once per change.
#include "tests/app/factory/ConnectionTestSupport.h"

#include "engine/Device.h"
#include "services/customAppSettings.h"
#include "services/vnPinStore.h"
#include "tests/widgets/entry/FakePinKeypad.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSystem.h"
#include "toolkit/panels/kplIGui3dTavButtonPresetProController.h"
#include "widgets/entry/kplGui3dTavPinButtonMatrixProController.h"
#include "widgets/entry/kplIGui3dTavNumericPadProController.h"
#include "widgets/login/kplIGui3dTavScreenOrientationSelectorProController.h"
#include "widgets/rows/kplGui3dTavCustomRowProController.h"

using namespace connection_test;
using engine::Preferences;

namespace {

// Works the settings page row by row and compares what a row shows, what Preferences holds and
// which notices reach events. Flag and Selected read a row back as text, TapFlag changes one
// through a scripted click, and the other changes set a drop-down or call a row's or panel's
// callback directly. Every test makes a screen and opens the page with createSettingLogin. Notices
// are checked after Back, since leaving the page ends a visit, while stored values can be checked
// as soon as a change is made.
class SettingsPageTest : public ConnectionTest {
protected:
    // "on", "off" or "none" (no picture) for a row's check mark.
    std::string Flag(const kplGui3dTavLoginProController& screen, const std::string& name) {
        // A dynamic_cast of a null pointer gives null, so an unknown row name and a row of another
        // type both end in "no flag" and not in a crash.
        auto* row = dynamic_cast<kplGui3dTavCustomRowProController*>(RowOf(screen, name));
        if (!row || !row->flag()) return "no flag";
        const auto texture = row->flagButton()->item()->mesh()->texture();
        if (!texture) return "none";
        // The answer comes from the picture on the button and not from the stored value, so a test
        // can tell when the two differ.
        if (texture == Skin().tavCheckmarkOnTexture()) return "on";
        if (texture == Skin().tavCheckmarkOffTexture()) return "off";
        return "other";
    }
    std::string Selected(const kplGui3dTavLoginProController& screen, const std::string& name) {
        auto* row = RowOf(screen, name);
        if (!row || !row->dropDown()) return "no drop-down";
        return row->dropDown()->GetItem(row->dropDown()->selectedItem()).name;
    }
    void TapFlag(const kplGui3dTavLoginProController& screen, const std::string& name) {
        auto* row = dynamic_cast<kplGui3dTavCustomRowProController*>(RowOf(screen, name));
        ASSERT_TRUE(row);
        // The click is scripted a little ahead of the current frame, and the five frames run past
        // it so that the row has reacted before the caller looks.
        Script(login_test::FromNow("2 click " + Px(*row->flagButton()->item()) + "\n"));
        Frames(5);
    }
};

} // namespace

TEST_F(SettingsPageTest, FourteenRowsOnTheDesktopAndNoFullScreenRowOnAPhone) {
    auto& screen = NewScreen();
    screen.createSettingLogin();
    // The whole sequence is compared, so the order of the rows is checked along with their names.
    EXPECT_EQ((Strings{"AppVersion", "Pin", "ScreenOrientation", "AlwaysOnScreen", "AutoLogoutOnUpToBackground",
                       "UseFX", "PowerConsumption", "ScaleSize", "IsArabic", "IdleTime", "ScreenWidth", "ScreenHeight",
                       "FullScreen", "ForceExit"}),
              Names(screen));
    EXPECT_EQ(vnUtility::Translate("Full screen"), RowOf(screen, "FullScreen")->text()->text());
    Back(screen);

    // The platform is switched between two visits because the page chooses its rows when it is
    // built. Losing the one full-screen row takes 14 down to 13.
    engine::Device::set_isMobilePlatform(true);
    screen.createSettingLogin();
    EXPECT_EQ(13u, Names(screen).size());
    EXPECT_EQ(nullptr, RowOf(screen, "FullScreen"));
}

TEST_F(SettingsPageTest, InitialStateWithoutPreferencesFromCustomDataAndFromOddStoredValues) {
    auto& screen = NewScreen();
    screen.createSettingLogin();
    // A missing preference does not mean the same for every row: these five start off, while the
    // effects and full-screen rows below start on.
    for (const char* off : {"Pin", "ScreenOrientation", "AlwaysOnScreen", "AutoLogoutOnUpToBackground", "IdleTime"})
        EXPECT_EQ("off", Flag(screen, off)) << off;
    EXPECT_EQ("on", Flag(screen, "UseFX"));
    EXPECT_EQ("on", Flag(screen, "FullScreen"));
    EXPECT_EQ(vnUtility::Translate("High"), Selected(screen, "PowerConsumption"));
    EXPECT_EQ(vnUtility::Translate("Medium"), Selected(screen, "ScaleSize"));
    EXPECT_EQ(vnUtility::Translate("Left to right"), Selected(screen, "IsArabic"));
    Back(screen);

    Preferences::SetInt("useFX", 1);
    Preferences::SetInt("autoLogout", 2);
    auto custom = std::make_shared<customAppSettings>();
    // The stored 1 and the custom "0" disagree, so an "off" on the page can only come from the
    // custom value.
    custom->set_useEffect("0");
    screen.set_customAppSettings(custom);
    screen.createSettingLogin();
    EXPECT_EQ("off", Flag(screen, "UseFX")) << "the custom value decides";
    EXPECT_EQ("none", Flag(screen, "AutoLogoutOnUpToBackground")) << "a stored 2 shows no picture";
    // A tap on a value that is neither on nor off leads to on: the stored 2 becomes 1, not 0.
    TapFlag(screen, "AutoLogoutOnUpToBackground");
    EXPECT_EQ("on", Flag(screen, "AutoLogoutOnUpToBackground"));
    // The fallback of -5 is no value the page stores here, so a missing key cannot pass for a
    // stored one.
    EXPECT_EQ(1, Preferences::GetInt("autoLogout", -5));
    // The tap flips the state on show, not the one stored. The row shows off over a stored 1, and
    // 1 is what must be stored afterwards; flipping the stored value would give 0.
    TapFlag(screen, "UseFX");
    EXPECT_EQ(1, Preferences::GetInt("useFX", -5));
}

TEST_F(SettingsPageTest, LowPowerDropsTheFrameRateAtOnceWithoutARestartNotice) {
    auto& screen = NewScreen();
    // The frame rate is global state. Starting from 60 proves that the 15 below comes from the
    // drop-down, and the last line puts 60 back for whatever runs next.
    kpl::Stage::kplSystem::set_frameRate(60);
    screen.createSettingLogin();
    RowOf(screen, "PowerConsumption")->dropDown()->set_selectedItem(2);
    EXPECT_EQ(2, Preferences::GetInt("powerconsumption", -5));
    EXPECT_EQ(15, kpl::Stage::kplSystem::frameRate());
    Back(screen);
    EXPECT_TRUE(events.empty()) << "power consumption marks nothing changed";
    kpl::Stage::kplSystem::set_frameRate(60);
}

TEST_F(SettingsPageTest, OneChangeRaisesTheRestartNoticeOnceAndTheNextVisitNone) {
    auto& screen = NewScreen();
    screen.createSettingLogin();
    RowOf(screen, "ScaleSize")->dropDown()->set_selectedItem(2);
    EXPECT_EQ(2, Preferences::GetInt("displayscale", -5));
    Back(screen);
    EXPECT_EQ((Strings{"edit setting"}), events);
    // Opening the page with the stored 2 and leaving it untouched must not count as a change, so
    // events still holds only the first visit's entry.
    screen.createSettingLogin();
    Back(screen);
    EXPECT_EQ((Strings{"edit setting"}), events) << "no notice after a visit without changes";
}

TEST_F(SettingsPageTest, TheIdleTimePadStoresTheWholeNumberAndClosesEitherWay) {
    auto& screen = NewScreen();
    int pinAsked = 0;
    // The listener only counts and gives no answer, and the pad opens all the same.
    screen.onChangePin() += [&](kplIGui3dTavLoginProController*) { ++pinAsked; };
    screen.createSettingLogin();
    struct Case {
        double typed;
        int stored;
    };
    // The fraction is dropped, not rounded, so 2.9 is stored as 2; a negative number is kept as it
    // is, without a lower limit of 0.
    for (const Case& c : {Case{2.9, 2}, Case{-3, -3}}) {
        SCOPED_TRACE(c.typed);
        RowOf(screen, "IdleTime")->onClickedComponent()(RowOf(screen, "IdleTime"));
        kplIGui3dTavNumericPadProController* pad = Panels(screen).numericPad();
        ASSERT_TRUE(pad);
        pad->SetText(c.typed);
        pad->onSaveNumericPad()(pad);
        // The pad is gone from the page after this frame, so the pointer taken above must not be
        // used again; the next pass fetches a new one.
        Frames(1);
        EXPECT_EQ(c.stored, Preferences::GetInt("idleTimeValue", 99));
        EXPECT_EQ(nullptr, Panels(screen).numericPad());
    }
    EXPECT_EQ(2, pinAsked) << "the PIN is asked before each pad";
    Back(screen);
    EXPECT_TRUE(events.empty()) << "the idle time marks nothing changed";
}

TEST_F(SettingsPageTest, AChosenOrientationIsAppliedAndStoredWhileTheCheckMarkIsOff) {
    auto& screen = NewScreen();
    screen.createSettingLogin();
    RowOf(screen, "ScreenOrientation")->onClickedComponent()(RowOf(screen, "ScreenOrientation"));
    kplIGui3dTavScreenOrientationSelectorProController* selector = Panels(screen).orientationSelector();
    ASSERT_TRUE(selector);
    EXPECT_EQ(vnUtility::Translate("Force orientation"), Panels(screen).popUpOrientation()->title());
    const engine::Vector3 size = engine::Vector3(selector->item()->size());
    EXPECT_NEAR(vnScreen::AppHeight() - RowH(), size.y, 1e-4f);
    selector->onChangeRotation()(selector, EVnScreenOrientation::LandscapeLeft);
    // The orientation is stored by its name, not as a number, and choosing one does not switch on
    // the row's check mark.
    EXPECT_EQ("LandscapeLeft", Preferences::GetString("defaultOrientation"));
    EXPECT_EQ("off", Flag(screen, "ScreenOrientation"));
    EXPECT_NE(nullptr, Panels(screen).popUpOrientation()) << "the panel stays open";
    Back(screen);
    EXPECT_EQ((Strings{"edit setting"}), events);
}

TEST_F(SettingsPageTest, TheSetPinPanelStoresTheSaltedPinAndWithoutAKeypadLogsOneLine) {
    auto& screen = NewScreen();
    int pinAsked = 0;
    screen.onChangePin() += [&](kplIGui3dTavLoginProController*) { ++pinAsked; };
    screen.createSettingLogin();
    auto* pinRow = RowOf(screen, "Pin");
    {
        // a slot left empty: the factory's error, once, and no panel
        vnFactory::InstallCreatePin({});
        // This capture lives only inside the block, so its count of one covers just the attempt
        // without a creator.
        tavtest::LogCapture log;
        pinRow->onClickedComponent()(pinRow);
        EXPECT_EQ(1u, log.Count("no creator installed for CreatePin"));
        EXPECT_EQ(nullptr, Panels(screen).popUpPin());
    }
    // The fake goes in before the second click, because the factory asks its slot for a creator
    // when the panel is opened.
    auto keypads = widgets_test::InstallFakePinKeypads();
    pinRow->onClickedComponent()(pinRow);
    // Two clicks give two requests: the PIN is also asked for on the first one, where no panel
    // could be made.
    EXPECT_EQ(2, pinAsked) << "the PIN is asked before each panel";
    ASSERT_NE(nullptr, Panels(screen).popUpPin());
    EXPECT_EQ(vnUtility::Translate("Set pin"), Panels(screen).popUpPin()->title());
    EXPECT_EQ("_pin", keypads->lastName);
    // Capturing starts before the first digit, so the check for the PIN in the log covers typing
    // as well as saving.
    tavtest::LogCapture log;
    keypads->Current()->Type("2468");
    keypads->Current()->PressSave();
    Frames(1);
    EXPECT_EQ(nullptr, Panels(screen).popUpPin()) << "the panel closes";
    const std::string stored = Preferences::GetString("pin");
    // With a start position of 0, rfind returns 0 only if the text begins with this prefix, so
    // this is a starts-with test.
    EXPECT_EQ(0u, stored.rfind("pbkdf2-sha256$", 0)) << "salted, never MD5";
    EXPECT_TRUE(vnPinStore::Check("2468"));
    EXPECT_FALSE(log.Contains("2468"));
    Back(screen);
    EXPECT_EQ((Strings{"edit setting"}), events);
    // Emptying the slot keeps the fake keypad from serving as creator after this test.
    vnFactory::InstallCreatePin({});
}

TEST_F(SettingsPageTest, TheRealKeypadInTheSetPinPanelStoresWhatIsTypedThroughItsKeys) {
    auto& screen = NewScreen();
    screen.createSettingLogin();
    auto* pinRow = RowOf(screen, "Pin");
    tavtest::LogCapture log;
    pinRow->onClickedComponent()(pinRow);
    kplIGui3dTavPopUpProController* popUp = Panels(screen).popUpPin();
    ASSERT_NE(nullptr, popUp);
    auto* keypad = dynamic_cast<kplGui3dTavPinButtonMatrixProController*>(popUp->list()->children().front());
    ASSERT_NE(nullptr, keypad) << "the product's keypad";
    EXPECT_EQ("_pin", keypad->item()->name());
    // Each key's own callback is called with the key as sender, in the order a user would press
    // them; save comes last because it stores the digits entered so far.
    for (const char* key : {"7", "3", "9", "1", "save"})
        keypad->body().Key(key)->onClickedCallback()(keypad->body().Key(key));
    Frames(1);
    EXPECT_EQ(nullptr, Panels(screen).popUpPin()) << "the panel closes";
    EXPECT_TRUE(vnPinStore::Check("7391"));
    EXPECT_FALSE(log.Contains("7391"));
    // The stored form must stay out of the log too, not only the digits. It is read here, after
    // saving, so that the new value is the one looked for.
    EXPECT_FALSE(log.Contains(Preferences::GetString("pin")));
}
