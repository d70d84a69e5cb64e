// Headless screens of the access-control panel made by the widget factory inside a
// pop-up, as its host shows it: the first page, the users, a new and an existing user's
// settings, the access codes masked and with one revealed, the scheduler with two
// schedules and the zone pop-up of the first, the permissions, a permission's settings,
// the zones with one ticked, and the gates pop-up with the "Add gates" selector over it.
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "engine/Transform.h"
#include "platform/Culture.h"
#include "services/vnFactory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/checkin/kplGui3dTavCheckInProController.h"
#include "widgets/rows/kplIGui3dTavCustomRowProController.h"
#include "widgets/timers/kplIGui3dTavRowSchedulerProController.h"

#include <string>

using namespace widgets_test;

namespace {

// Builds a local time in May 2024, so a schedule is written with just day, hour and minute: At(18,
// 9, 30) is 18 May 2024, 09:30. The value() call needs the parts to form a real date; the days and
// hours used below all do.
platform::DateTime At(int day, int hour, int minute) {
    return platform::DateTime::FromParts(2024, 5, day, hour, minute, 0, 0, platform::DateTime::Kind::Local).value();
}

// Each test calls Start, then Show, then drives the panel through its public methods and callbacks
// and ends in one or two Check calls. Start has to succeed before Show, because Show creates its
// widgets through the factory that Start installs.
class ScreenshotCheckInTest : public WidgetsScreenTest {
protected:
    // the schedules' times are drawn in the text locale's culture and the thread's:
    // both pinned, whatever an earlier test of the process left
    struct TextLocale {
        // The member initializer runs before the constructor's body, so this holds the locale
        // found on entry. Reading it after set_locale would save the pinned one, and the
        // destructor would restore nothing.
        std::string previous = kplGui3dMeshText::localeName();
        TextLocale() { kplGui3dMeshText::set_locale(toolkit_test::kScreensLocale); }
        // Runs when the fixture object is destroyed, which is after TearDown, so the locale is
        // still pinned while the widgets are taken down.
        ~TextLocale() { kplGui3dMeshText::set_locale(previous); }
    } m_textLocale;
    // Declared after m_textLocale, so it is set up second and undone first.
    platform::CultureScope m_culture{platform::Culture::GetOr(toolkit_test::kScreensLocale)};

    // The test framework calls this after a skipped test too, so Uninstall also runs when Start
    // returned false before reaching Install. The creators are removed before the base class takes
    // down the rest.
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        WidgetsScreenTest::TearDown();
    }
    // Returns false when the device can't start and leaves the reason in m_skipReason for the
    // caller's skip message; in that case no screen size is set, no panels are started and no
    // creators are installed.
    bool Start(int width, int height) {
        std::string error;
        if (!m_device.Start(width, height, &error)) {
            m_skipReason = error;
            return false;
        }
        engine::Screen::SetSize(width, height);
        StartPanels(true);
        vnFactoryCreators::Install();
        // The app's width and height come from the main camera's view, not from the pixel counts
        // passed in: 1080 and 1920 go to the device and to engine::Screen only. The camera is
        // asked after StartPanels and before any widget is made, so layouts that read vnScreen
        // find the new values.
        const engine::Vector2 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        return true;
    }
    // The panel in its host's pop-up, filled with three users, two zones and Ada's two
    // schedules.
    kplGui3dTavCheckInProController& Show() {
        // Only the raw pointer is kept here. The holder that CreatePopUp returns is gone at the
        // end of the statement, so the pop-up's life must not depend on it; the same goes for the
        // panel below.
        kplIGui3dTavPopUpProController* popUp = vnFactory::CreatePopUp().get();
        popUp->set_title("Main entrance");
        popUp->set_iconColor({0, 0, 0, 0});
        popUp->Update();
        kpl::Stage::Gui::System::ShowLayerPopUp(popUp);
        auto* panel = dynamic_cast<kplGui3dTavCheckInProController*>(vnFactory::CreateCheckIn().get());
        // One row of the pop-up's height is left free above or below the panel: with a pop-up 10
        // high and a row of 1, the panel gets 9. The width is the pop-up's, and the depth stays as
        // the factory made it.
        const float r = vnUtility::CalculateHeightRow(0);
        const engine::Vector3 area = popUp->item()->size();
        panel->item()->set_size({area.x, area.y - r, panel->item()->size().z});
        panel->item()->set_name("_checkInPopUp");
        popUp->list()->AddItem(panel, kpl::Value{}, false);
        // The pop-up is updated first and the panel in it second, both before any data is given.
        popUp->Update();
        panel->Update();

        // Kept in the fixture because tests pass this same object to the user pages. Its ID is set
        // before the permissions below are built from *ada, so they are given a user that already
        // has one.
        ada = std::make_shared<CheckInUser>("Ada", "Lovelace", "555 0100", "ada@example.org",
                                            std::vector<std::string>{"1111", "2468"});
        ada->set_ID("u1");
        // The three users cover the three states of the access codes: Ada has two, Bob has no list
        // at all (nullopt), and Cy has a list that is empty.
        auto bob = std::make_shared<CheckInUser>("Bob", "Marley", "", "bob@example.org", std::nullopt);
        bob->set_ID("u2");
        auto cy = std::make_shared<CheckInUser>("Cy", "Twombly", "", "cy@example.org", std::vector<std::string>{});
        cy->set_ID("u3");
        // Gate IDs run on across the zones, g1 and g2 in the first and g3 in the second. The first
        // permission below holds g1 alone, which leaves g2 and g3 for a selector to offer.
        auto zones = std::make_shared<CheckInZoneList>();
        zones->emplace_back("z1", "North wing",
                            std::vector<CheckInGate>{CheckInGate("g1", "Front door"), CheckInGate("g2", "Garage")});
        zones->emplace_back("z2", "Garden", std::vector<CheckInGate>{CheckInGate("g3", "Gate")});
        // 13 to 17 May 2024 runs from a Monday to a Friday, and the second permission's 18 to 19
        // May is the weekend after it, so the dates agree with the IDs. The two also differ in
        // their flag and in having one gate or none, which puts both variants on one screen.
        auto p1 = std::make_shared<CheckInPermission>(*ada, At(13, 8, 0), At(17, 18, 0), 31, true,
                                                      std::vector<CheckInGate>{CheckInGate("g1", "Front door")});
        p1->set_ID("Ada weekdays");
        auto p2 = std::make_shared<CheckInPermission>(*ada, At(18, 9, 30), At(19, 12, 0), 96, false,
                                                      std::vector<CheckInGate>{});
        p2->set_ID("Ada weekend");
        panel->SetUsers(std::make_shared<CheckInUserList>(CheckInUserList{ada, bob, cy}));
        panel->SetZones(zones);
        panel->SetPermissions(std::make_shared<CheckInPermissionList>(CheckInPermissionList{p1, p2}));
        // The reference is good until TearDown; the fixture does not own the panel.
        return *panel;
    }
    // Looks through the rows the panel holds at the moment of the call and returns the first with
    // that item name, or null. The page with the wanted row must therefore be shown first.
    static kplIGui3dTavCustomRowProController* Row(kplGui3dTavCheckInProController& panel, const std::string& name) {
        for (kplIGui3dTavCustomRowProController* row : panel.rows())
            if (row->item()->name() == name) return row;
        return nullptr;
    }
    // Null until Show fills it, so tests read it only after that call.
    std::shared_ptr<CheckInUser> ada;
};

} // namespace

// No page is asked for, so this is what the panel shows by itself once it has its data.
TEST_F(ScreenshotCheckInTest, FirstPage) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Show();
    Check("checkin_first_page_1080x1920.png");
}

TEST_F(ScreenshotCheckInTest, UsersPage) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& panel = Show();
    panel.ShowUsersPage(panel.users());
    Check("checkin_users_1080x1920.png");
}

TEST_F(ScreenshotCheckInTest, NewUserSettings) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& panel = Show();
    panel.ShowUsersPage(panel.users());
    panel.AddNewUser();
    Check("checkin_new_user_1080x1920.png");
}

TEST_F(ScreenshotCheckInTest, ExistingUserSettings) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& panel = Show();
    panel.ShowUserSettings(ada, false);
    Check("checkin_user_1080x1920.png");
}

// Same steps as the upright test; only the screen size and the image name differ.
TEST_F(ScreenshotCheckInTest, ExistingUserSettingsLandscape) {
    if (!Start(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& panel = Show();
    panel.ShowUserSettings(ada, false);
    Check("checkin_user_1280x720.png");
}

TEST_F(ScreenshotCheckInTest, AccessCodesMaskedAndOneRevealed) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& panel = Show();
    panel.ShowAccessCodes(ada);
    Check("checkin_codes_masked_1080x1920.png");
    // Row names count from 0, so this is the row of Ada's second code, 2468.
    kplIGui3dTavCustomRowProController* second = Row(panel, "accessCode_row_1");
    second->setFlagValue(true);
    // The callback is called by hand after the flag is set, with the same value, so the handler
    // finds the row already in the state it is told about.
    second->onFlagValueChange()(second, true);
    Check("checkin_codes_revealed_1080x1920.png");
}

TEST_F(ScreenshotCheckInTest, SchedulerAndItsZones) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& panel = Show();
    panel.ShowUserSettings(ada, false);
    // ShowScheduler is given no user; the one this test names is the user whose settings were
    // opened just before.
    panel.ShowScheduler();
    Check("checkin_scheduler_1080x1920.png");
    // The cast needs the first child of the pop-up's list to be a schedule row, so nothing else
    // may be put ahead of the schedules.
    auto* first = dynamic_cast<kplIGui3dTavRowSchedulerProController*>(panel.schedulerPopUp()->list()->children()[0]);
    first->onOptionButtonCallback()(first);
    Check("checkin_scheduler_zones_1080x1920.png");
}

TEST_F(ScreenshotCheckInTest, SchedulerLandscape) {
    if (!Start(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& panel = Show();
    panel.ShowUserSettings(ada, false);
    panel.ShowScheduler();
    Check("checkin_scheduler_1280x720.png");
}

TEST_F(ScreenshotCheckInTest, PermissionsPage) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& panel = Show();
    panel.ShowPermissions(panel.permissions());
    Check("checkin_permissions_1080x1920.png");
}

TEST_F(ScreenshotCheckInTest, PermissionSettings) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& panel = Show();
    panel.ShowPermissions(panel.permissions());
    // Index 0 is "Ada weekdays", the first in the list that Show hands over.
    panel.ShowPermissionSettings((*panel.permissions())[0], false);
    Check("checkin_permission_1080x1920.png");
}

TEST_F(ScreenshotCheckInTest, PermissionSettingsLandscape) {
    if (!Start(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& panel = Show();
    panel.ShowPermissions(panel.permissions());
    panel.ShowPermissionSettings((*panel.permissions())[0], false);
    Check("checkin_permission_1280x720.png");
}

TEST_F(ScreenshotCheckInTest, ZonesWithOneTicked) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& panel = Show();
    panel.ShowUserSettings(ada, false);
    panel.ShowZones(panel.zones());
    // The row's name ends in the zone's name, so renaming "Garden" in Show means changing this
    // text as well.
    kplIGui3dTavCustomRowProController* garden = Row(panel, "zone_row_Garden");
    garden->setFlagValue(true);
    garden->onFlagValueChange()(garden, true);
    Check("checkin_zones_1080x1920.png");
}

// The gates pop-up of Ada's first schedule with the selector offering the gates it lacks.
static void OpenGateSelector(kplGui3dTavCheckInProController& panel) {
    panel.ShowPermissions(panel.permissions());
    panel.ShowPermissionSettings((*panel.permissions())[0], false);
    // The gates open through the row's own click handler, as a tap would do it, and not by a
    // direct call to ShowPermissionGates.
    for (kplIGui3dTavCustomRowProController* row : panel.rows())
        if (row->item()->name() == "_userGates") row->onClickedRow()(row);
    // The same accessor serves the gates here and the participants in the last test.
    kplIGui3dTavPopUpProController* gates = panel.partecipantsPopUp();
    // ASSERT_NE leaves the function with a plain return, so this helper has to stay void. It stops
    // here before a null pop-up is used.
    ASSERT_NE(gates, nullptr);
    gates->onClickOptionButton()(gates);
    ASSERT_NE(panel.userSelector(), nullptr);
}

TEST_F(ScreenshotCheckInTest, GatesWithTheSelector) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& panel = Show();
    OpenGateSelector(panel);
    Check("checkin_gates_selector_1080x1920.png");
}

TEST_F(ScreenshotCheckInTest, GatesWithTheSelectorLandscape) {
    if (!Start(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& panel = Show();
    OpenGateSelector(panel);
    Check("checkin_gates_selector_1280x720.png");
}

TEST_F(ScreenshotCheckInTest, GatesPopUp) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& panel = Show();
    // This copies the pointer and not the permission, so set_Gates changes the entry in the
    // panel's own list. The new gates come from two zones, g1 from the first and g3 from the
    // second.
    auto permission = (*panel.permissions())[0];
    permission->set_Gates(std::vector<CheckInGate>{CheckInGate("g1", "Front door"), CheckInGate("g3", "Gate")});
    panel.ShowPermissionSettings(permission, false);
    // Gates() can be dereferenced because set_Gates has just given it a list.
    panel.ShowPermissionGates(*permission->Gates());
    Check("checkin_gates_1080x1920.png");
}

TEST_F(ScreenshotCheckInTest, AZonesGates) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& panel = Show();
    panel.ShowUserSettings(ada, false);
    // Zone 0 is "North wing", so two gates are listed.
    panel.ShowUserGates(*(*panel.zones())[0].gates());
    Check("checkin_zone_gates_1080x1920.png");
}

TEST_F(ScreenshotCheckInTest, ParticipantsAndTheirSelector) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& panel = Show();
    // Only Ada takes part, which leaves Bob and Cy out of the list when the selector opens.
    panel.ShowPartecipants(std::make_shared<CheckInUserList>(CheckInUserList{ada}));
    Check("checkin_partecipants_1080x1920.png");
    kplIGui3dTavPopUpProController* popUp = panel.partecipantsPopUp();
    popUp->onClickOptionButton()(popUp);
    Check("checkin_partecipants_selector_1080x1920.png");
}
