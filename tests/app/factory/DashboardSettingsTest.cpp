// The dashboard column's settings page with its real panels over preferences in a
// temporary user data folder: its rows on the desktop and on a phone, settings read from
// the preferences only, the power choice, the untranslated choices beside translated
// labels, the quit and visual-style confirmations through the app's quit hook, the
// settings-changed notice, and the PIN and orientation pop-ups over the whole view.
#include "tests/app/factory/DashboardTestSupport.h"

#include "engine/Device.h"
#include "engine/Screen.h"
#include "services/vnPinStore.h"
#include "tests/widgets/entry/FakePinKeypad.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dMessageBoxProController.h"
#include "toolkit/core/kplSystem.h"
#include "widgets/login/kplIGui3dTavScreenOrientationSelectorProController.h"

using namespace dashboard_test;
using engine::Preferences;

namespace {

// Opens the settings page with createSettingLogin and works its rows through their own callbacks,
// then looks for the effect in the preferences, the recorded events and the quit count. Tap may
// bring up the message box, which Press answers; answering Yes ends in the quit hook, which only
// counts, so the process keeps running. Language, screen size, hook and message box are static
// state shared by the tests, and TearDown puts them back.
class DashboardSettingsTest : public DashboardTest {
protected:
    void SetUp() override {
        DashboardTest::SetUp();
        quits = 0;
        // The hook captures this fixture, so TearDown must take it out again before the object
        // goes away.
        vnUtility::SetQuitHook([this] { ++quits; });
    }
    void TearDown() override {
        // A test may end with its confirmation still open, as the one on untranslated choices
        // does.
        vnUtility::CloseMessageBox();
        vnUtility::SetQuitHook({});
        vnUtility::set_Language("en");
        kpl::Stage::kplSystem::onScreenChangedCallback().Clear();
        engine::Screen::Reset();
        DashboardTest::TearDown();
    }
    static std::string Selected(const kplGui3dTavDashboardLoginProController& column, const std::string& name) {
        auto* row = RowOf(column, name);
        // A missing row and a row without a drop-down give the same text, which no entry has, so
        // either shows up as a plain mismatch.
        if (!row || !row->dropDown()) return "no drop-down";
        return row->dropDown()->GetItem(row->dropDown()->selectedItem()).name;
    }
    static Strings Entries(const kplGui3dTavDashboardLoginProController& column, const std::string& name) {
        Strings out;
        if (auto* row = RowOf(column, name); row && row->dropDown())
            for (int i = 0; i < row->dropDown()->countItems(); ++i) out.push_back(row->dropDown()->GetItem(i).name);
        // Stays empty when the row or its drop-down is missing.
        return out;
    }
    static void Tap(kplIGui3dTavCustomRowProController* row) {
        ASSERT_TRUE(row);
        row->onClickedComponent()(row);
    }
    // A button of the open message box: 0 "Yes", 1 "No".
    static void Press(int id) {
        kplIGui3dMessageBoxProController* box = vnUtility::oMessageBox();
        // oMessageBox() is null while no box is open, so a tap that raised no confirmation fails
        // here instead of crashing.
        ASSERT_TRUE(box);
        kplIGui3dButtonProController* button = box->GetButton(id);
        ASSERT_TRUE(button);
        button->onClickedCallback()(button);
    }

    int quits = 0;
};

} // namespace

TEST_F(DashboardSettingsTest, FifteenRowsOnTheDesktopEndingWithNormalViewAndFourteenOnAPhone) {
    auto& column = NewColumn();
    // Set before the page is built, since the AppVersion row takes its text from it.
    column.set_appVersion("7.1.0");
    column.createSettingLogin();
    EXPECT_EQ((Strings{"AppVersion", "Pin", "ScreenOrientation", "AlwaysOnScreen", "AutoLogoutOnUpToBackground",
                       "UseFX", "PowerConsumption", "ScaleSize", "IsArabic", "AutoResolveIP", "IdleTime", "ScreenWidth",
                       "ScreenHeight", "ForceExit", "MultiTAV"}),
              Names(column));
    EXPECT_EQ("7.1.0", RowOf(column, "AppVersion")->getText());
    EXPECT_EQ(vnUtility::Translate("Normal View"), RowOf(column, "MultiTAV")->text()->text());
    EXPECT_EQ(vnUtility::Translate("Display size"), RowOf(column, "ScaleSize")->text()->text());
    EXPECT_EQ(vnUtility::Translate("Auto Resolve IP"), RowOf(column, "AutoResolveIP")->text()->text());
    EXPECT_EQ(vnUtility::Translate("Settings"), Panels(column).popUpEdit()->title());
    Back(column);

    // The page builds its rows when it is opened, so the platform is switched between two visits.
    engine::Device::set_isMobilePlatform(true);
    column.createSettingLogin();
    EXPECT_EQ(14u, Names(column).size());
    // MultiTAV, the last of the fifteen desktop rows, is the one missing, which leaves ForceExit
    // at the end.
    EXPECT_EQ("ForceExit", Names(column).back());
    // TearDown does not restore this flag. The checks above are EXPECTs, which do not leave the
    // test, so this line is reached even if they fail.
    engine::Device::set_isMobilePlatform(false);
}

TEST_F(DashboardSettingsTest, ChoicesStayUntranslatedBesideTranslatedLabelsAndComeFromThePreferences) {
    vnUtility::set_Language("it");
    ASSERT_NE("Basso", std::string("Low"));
    // Without an Italian word for "Low", finding "Low" in the list would not show that the entries
    // are left untranslated.
    ASSERT_EQ("Basso", vnUtility::Translate("Low")) << "the entries have translations";
    // The stored number is the index of the entry: in Large, Medium, Small, 2 selects "Small".
    Preferences::SetInt("displayscale", 2);
    Preferences::SetInt("autoresolveip", 0);
    auto& column = NewColumn();
    column.createSettingLogin();
    EXPECT_EQ("Consumo energetico", RowOf(column, "PowerConsumption")->text()->text());
    EXPECT_EQ((Strings{"High", "Medium", "Low"}), Entries(column, "PowerConsumption"));
    EXPECT_EQ((Strings{"Large", "Medium", "Small"}), Entries(column, "ScaleSize"));
    EXPECT_EQ((Strings{"Left to right", "Right to left"}), Entries(column, "IsArabic"));
    EXPECT_EQ("Small", Selected(column, "ScaleSize"));
    // No power choice is stored in this test, so the page shows entry 0.
    EXPECT_EQ("High", Selected(column, "PowerConsumption"));

    auto* autoResolve = RowOf(column, "AutoResolveIP");
    autoResolve->onFlagValueChange()(autoResolve, true);
    // The fallback of -5 is no value the page stores, so a missing preference cannot pass for a
    // written one.
    EXPECT_EQ(1, Preferences::GetInt("autoresolveip", -5));

    Tap(RowOf(column, "ForceExit"));
    ASSERT_TRUE(vnUtility::oMessageBox());
    EXPECT_EQ("Sure ?", vnUtility::oMessageBox()->message()) << "the confirmation as it stands";
}

TEST_F(DashboardSettingsTest, LowStoresTwoAndFifteenFramesAndChoosingItAgainRaisesNothing) {
    auto& column = NewColumn();
    // Starts away from 15, so the drop caused by choosing Low is visible.
    kpl::Stage::kplSystem::set_frameRate(60);
    column.createSettingLogin();
    kplIGui3dDropDownProController* power = RowOf(column, "PowerConsumption")->dropDown();
    power->set_selectedItem(2);
    EXPECT_EQ(2, Preferences::GetInt("powerconsumption", -5));
    EXPECT_EQ(15, kpl::Stage::kplSystem::frameRate());
    // Raised again by hand: if the repeated choice were handled a second time, the rate would fall
    // back to 15.
    kpl::Stage::kplSystem::set_frameRate(60);
    power->set_selectedItem(2);
    EXPECT_EQ(60, kpl::Stage::kplSystem::frameRate()) << "no second selection change";
    Back(column);
    // There is no "edit setting" here, whereas a new display size does raise it.
    EXPECT_EQ((Strings{"edit mode (none)"}), events) << "power marks nothing changed";
}

TEST_F(DashboardSettingsTest, NormalViewSwitchesTheStoredStyleAndQuitsThroughTheHook) {
    struct Case {
        const char* stored; // nullptr: absent
        const char* after;  // nullptr: absent
    };
    // The stored style is compared without regard to case, so "DASHBOARD" becomes "Normal".
    // "normal" and an absent value both become "Dashboard". An unknown style such as "Fancy" is
    // left alone, yet the app quits all the same.
    for (const Case& c : {Case{"Dashboard", "Normal"}, Case{"DASHBOARD", "Normal"}, Case{"normal", "Dashboard"},
                          Case{nullptr, "Dashboard"}, Case{"Fancy", "Fancy"}}) {
        SCOPED_TRACE(c.stored ? c.stored : "(absent)");
        // The quit count is expected to be 1 in each case, so it has to be back at zero before
        // each pass; SetUp is where it is zeroed.
        Restart();
        if (c.stored) Preferences::SetString("AppVisualStyle", c.stored);
        auto& column = NewColumn();
        column.createSettingLogin();
        Tap(RowOf(column, "MultiTAV"));
        Press(0);
        EXPECT_EQ(c.after, Preferences::GetString("AppVisualStyle", "(absent)"));
        EXPECT_EQ(1, quits);
        EXPECT_EQ(nullptr, vnUtility::oMessageBox());
    }
}

TEST_F(DashboardSettingsTest, NoOnQuitLeavesThePageAsItWasAndYesQuits) {
    Preferences::SetString("AppVisualStyle", "Dashboard");
    auto& column = NewColumn();
    column.createSettingLogin();
    const Strings before = Names(column);
    Tap(RowOf(column, "ForceExit"));
    Press(1);
    EXPECT_EQ(0, quits);
    EXPECT_EQ(nullptr, vnUtility::oMessageBox());
    ASSERT_TRUE(Panels(column).popUpEdit());
    EXPECT_EQ(before, Names(column));
    Tap(RowOf(column, "MultiTAV"));
    // Answers No to the style switch; the style may be written only after Yes.
    Press(1);
    EXPECT_EQ("Dashboard", Preferences::GetString("AppVisualStyle")) << "No stores nothing";
    Tap(RowOf(column, "ForceExit"));
    Press(0);
    EXPECT_EQ(1, quits);
    // ForceExit shares the confirmation and the quit with MultiTAV but leaves the stored style as
    // it is.
    EXPECT_EQ("Dashboard", Preferences::GetString("AppVisualStyle"));
}

TEST_F(DashboardSettingsTest, TheChangedNoticeIsRaisedOncePerChange) {
    auto& column = NewColumn();
    column.createSettingLogin();
    RowOf(column, "ScaleSize")->dropDown()->set_selectedItem(2);
    Back(column);
    // A second visit without edits: the mark left by the first must be cleared by now, or the
    // notice would come twice.
    column.createSettingLogin();
    Back(column);
    EXPECT_EQ((Strings{"edit mode (none)", "edit setting", "edit mode (none)"}), events)
        << "the next visit without changes raises nothing";
}

TEST_F(DashboardSettingsTest, ThePinPopUpCoversTheSettingsPageAndStoresTheSaltedPin) {
    // Replaces the keypad factory before the Pin row is tapped, so that the pop-up holds a fake
    // that can be typed into.
    auto keypads = widgets_test::InstallFakePinKeypads();
    auto& column = NewColumn();
    Narrow(column);
    column.createSettingLogin();
    Tap(RowOf(column, "Pin"));
    kplIGui3dTavPopUpProController* pin = Panels(column).popUpPin();
    kplIGui3dTavPopUpProController* page = Panels(column).popUpEdit();
    ASSERT_TRUE(pin && page);
    EXPECT_TRUE(pin->customSize());
    EXPECT_NEAR(View().x, pin->item()->size().x, 1e-4f);
    EXPECT_EQ(page->item()->layer(), pin->item()->layer());
    // The PIN pop-up lies 0.08 in front of the page, farther than the 0.03 of the editor's colour
    // and picture pop-ups.
    EXPECT_NEAR(page->item()->transform()->localPosition().z - 0.08f, pin->item()->transform()->localPosition().z,
                1e-5f);
    keypads->Current()->Type("2468");
    keypads->Current()->PressSave();
    Frames(1);
    EXPECT_EQ(nullptr, Panels(column).popUpPin());
    // Asks the store to check the PIN rather than reading the preference, whose content is not the
    // plain digits.
    EXPECT_TRUE(vnPinStore::Check("2468"));
    Back(column);
    // Saving a PIN counts as a changed setting: its own event comes first, then the general
    // notice.
    EXPECT_EQ((Strings{"edit mode (none)", "change pin", "edit setting"}), events);
    // The fixture's TearDown does not touch the PIN factory, so the test removes the fake itself.
    vnFactory::InstallCreatePin({});
}

TEST_F(DashboardSettingsTest, TheOrientationPopUpStaysOverTheScreenInFrontOfThePageAfterARotation) {
    engine::Screen::SetSize(1080, 1920);
    kpl::Stage::kplSystem::onScreenChangedCallback()();
    auto& column = NewColumn();
    Narrow(column);
    column.createSettingLogin();
    Tap(RowOf(column, "ScreenOrientation"));
    kplIGui3dTavPopUpProController* popUp = Panels(column).popUpOrientation();
    ASSERT_TRUE(popUp);
    kplIGui3dTavScreenOrientationSelectorProController* selector = Panels(column).orientationSelector();
    ASSERT_TRUE(selector);
    EXPECT_NEAR(View().x, selector->item()->size().x, 1e-4f) << "as wide as the pop-up";
    // Choosing an orientation stores it. The turn of the screen itself is played by the next two
    // lines.
    selector->onChangeRotation()(selector, EVnScreenOrientation::LandscapeLeft);
    engine::Screen::SetSize(1920, 1080);
    kpl::Stage::kplSystem::onScreenChangedCallback()();
    ASSERT_GT(View().x, View().y);
    // popUp is still the pointer taken before the turn, so the open pop-up must be resized in
    // place, not replaced by a new one.
    EXPECT_TRUE(popUp->customSize());
    EXPECT_NEAR(View().x, popUp->item()->size().x, 1e-4f);
    EXPECT_NEAR(View().y, popUp->item()->size().y, 1e-4f);
    EXPECT_EQ(Panels(column).popUpEdit()->item()->layer(), popUp->item()->layer());
    EXPECT_NEAR(Panels(column).popUpEdit()->item()->transform()->localPosition().z - 0.08f,
                popUp->item()->transform()->localPosition().z, 1e-5f);
    // The choice is stored as the enumerator's name, not as a number.
    EXPECT_EQ("LandscapeLeft", Preferences::GetString("defaultOrientation"));
}
