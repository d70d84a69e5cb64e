// The access-control panel made by the widget factory, driven directly with a recording
// host: the first page and Back with the commits of new and existing users and of a new
// permission, the add operations, the host's lists closing the windows, and the queries.
#include "tests/app/factory/CheckInTestSupport.h"

#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

#include <gtest/gtest.h>

using namespace checkin_test;

using S = ECheckInState;
using Edits = std::vector<std::string>;

TEST_F(CheckInTest, TheFirstPageHasOneUsersRowThatOpensTheUsersPageByRowOrArrow) {
    auto& panel = NewPanel();
    EXPECT_EQ(S::FirstPage, panel.state());
    ASSERT_EQ(std::vector<std::string>{"Users"}, Names(panel));
    EXPECT_EQ("Users", panel.rows()[0]->text()->text());
    for (const bool arrow : {false, true}) {
        // The reset at the head of the pass is needed because the pass before ends on the users
        // page, and clearing the host leaves only the events of this one click in heard.
        panel.ShowFirstPage();
        host.Clear();
        arrow ? ClickComponent(panel.rows()[0]) : Click(panel.rows()[0]);
        EXPECT_EQ(S::UsersPage, panel.state()) << arrow;
        EXPECT_EQ((std::vector<std::string>{"user_row_Ada_Lovelace", "user_row_Bob_Marley", "user_row_Cy_Twombly"}),
                  Names(panel));
        EXPECT_EQ(Edits{"enableUser"}, host.heard);
    }
    // rows alternate the two row colours from A, a row height each
    const kplIGui3dSkinPro& skin = Skin();
    // The arrow pass has just left the users page open, so these are its three rows: Ada and Cy
    // take colour A, Bob colour B.
    const std::vector<kplIGui3dTavCustomRowProController*> rows = panel.rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(engine::Color32(i % 2 ? skin.tavBackgroundColorB() : skin.tavBackgroundColorA()),
                  engine::Color32(rows[i]->item()->mesh()->color()))
            << i;
        EXPECT_FLOAT_EQ(RowH(), rows[i]->item()->size().y);
    }
}

// The host hears one "close" and the panel itself stays put, with its page and its single row
// unchanged; closing is left to whoever listens. The quiet panel takes the same call with nobody
// to hear it.
TEST_F(CheckInTest, BackOnTheFirstPageAsksToCloseOnceAndWithoutSubscriberDoesNothing) {
    auto& panel = NewPanel();
    panel.Back();
    EXPECT_EQ(Edits{"close"}, host.heard);
    EXPECT_EQ(S::FirstPage, panel.state());
    EXPECT_EQ(1u, panel.rows().size());

    auto& quiet = NewPanel(false);
    quiet.Back();
    EXPECT_EQ(S::FirstPage, quiet.state());
    EXPECT_EQ(1u, quiet.rows().size());
}

TEST_F(CheckInTest, BackFromANewUsersPageReportsKeepsOrRemovesTheUserByItsNames) {
    // What happens to the new user depends on which names are filled. "Dee"/"Dee" is reported with
    // addUser and stays in the list, "Dee"/"" stays but is not reported, and ""/"" is taken out of
    // the list again without a report.
    const struct {
        const char* name;
        const char* surname;
        Edits heard;
        bool kept;
    } cases[] = {{"Dee", "Dee", {"addUser"}, true}, {"Dee", "", {}, true}, {"", "", {}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.surname);
        auto& panel = NewPanel();
        panel.ShowUsersPage(users);
        panel.AddNewUser();
        ASSERT_EQ(S::UserSettingsPage, panel.state());
        const std::shared_ptr<CheckInUser> added = panel.newUser();
        ASSERT_TRUE(added);
        // The new user joins the shared list as soon as the page opens, before any name is typed.
        // Four is expected in each pass although the first two cases keep their user, so the test
        // relies on NewPanel() starting again from three users.
        ASSERT_EQ(4u, users->size());
        // The ID and the code have no part in the keep-or-remove rule; they are set on the record
        // so that the reported user can be checked for carrying them along with the typed names.
        added->set_ID("n1");
        added->set_accessCodes(std::vector<std::string>{"9999"});
        Done(Row(panel, "_userName"), c.name);
        Done(Row(panel, "_userSurname"), c.surname);
        host.Clear();
        panel.Back();
        EXPECT_EQ(c.heard, host.Edits());
        EXPECT_EQ(S::FirstPage, panel.state());
        // The list holds shared pointers, so the search goes by identity: it looks for this very
        // record and not for another user with equal names.
        EXPECT_EQ(c.kept, std::find(users->begin(), users->end(), added) != users->end());
        EXPECT_EQ(nullptr, panel.newUser()) << "leaving the page ends the new user";
        if (!c.heard.empty()) {
            ASSERT_EQ(1u, host.users.size());
            EXPECT_EQ("n1", host.users[0].ID());
            EXPECT_EQ(std::vector<std::string>{"9999"}, host.users[0].accessCodes());
            EXPECT_EQ("Dee", host.users[0].surname());
        }
    }
}

// Leaving an existing user sends three things in a fixed order: the user, the schedules that
// remain or were added, then the deleted ones. Here p2 is deleted and one schedule added, so the
// update batch is p1 plus a schedule with an empty ID, and the delete batch is p2 alone.
TEST_F(CheckInTest, BackFromAnExistingUserReportsTheUserThenItsPermissionChangesAndEmptiesThem) {
    auto& panel = NewPanel();
    OpenScheduler(panel, ada);
    // a listed schedule deleted, one added
    auto rows = PopUpRows<FakeSchedulerRowController>(panel.schedulerPopUp());
    ASSERT_EQ(2u, rows.size());
    rows[1]->onDeleteCallback()(rows[1]);
    panel.schedulerPopUp()->onClickOptionButton()(panel.schedulerPopUp());
    // The pop-up's own Back closes the scheduler but does not commit; the changes wait in the
    // panel until its Back is called below.
    panel.schedulerPopUp()->onClickBack()(panel.schedulerPopUp());
    Done(Row(panel, "_userEmail"), "ada@example.net");
    host.Clear();
    panel.Back();
    EXPECT_EQ((Edits{"updateUser", "updatePermission", "deletePermission"}), host.Edits());
    ASSERT_EQ(1u, host.users.size());
    EXPECT_EQ("u1", host.users[0].ID());
    EXPECT_EQ("ada@example.net", host.users[0].email());
    ASSERT_EQ(2u, host.permissions.size());
    ASSERT_EQ(2u, host.permissions[0].size()) << "p1 and the added schedule";
    EXPECT_EQ("p1", host.permissions[0][0].ID());
    EXPECT_EQ("", host.permissions[0][1].ID());
    ASSERT_EQ(1u, host.permissions[1].size());
    EXPECT_EQ("p2", host.permissions[1][0].ID());
    // Both lists must be empty after the commit, or the next user left by Back would send Ada's
    // changes a second time.
    EXPECT_TRUE(panel.permissionsToRemove().empty());
    EXPECT_TRUE(panel.newPermissions().empty());
    EXPECT_EQ(S::FirstPage, panel.state());

    // a user without permissions: the user alone
    host.Clear();
    OpenSettings(panel, cy);
    panel.Back();
    EXPECT_EQ(Edits{"updateUser"}, host.Edits());
}

// Dee is kept with a name only, so the panel leaves that page without a report. If it still held
// Dee as the new user, Bob's Back could be treated as the end of a new user's page; it must report
// u2 with updateUser, followed by Bob's own permissions.
TEST_F(CheckInTest, ALeftNewUserDoesNotTakeOverTheNextExistingUsersCommit) {
    auto& panel = NewPanel();
    panel.ShowUsersPage(users);
    panel.AddNewUser();
    Done(Row(panel, "_userName"), "Dee");
    panel.Back(); // only a name: kept, not reported
    OpenSettings(panel, bob);
    host.Clear();
    panel.Back();
    ASSERT_EQ((Edits{"updateUser", "updatePermission"}), host.Edits());
    EXPECT_EQ("u2", host.users[0].ID());
}

TEST_F(CheckInTest, ANewPermissionCommittedByItsOwnBackIsNotHandedOverAgain) {
    auto& panel = NewPanel();
    panel.ShowPermissions(permissions);
    EXPECT_EQ(Edits{"enablePermission"}, host.heard);
    panel.AddNewPermission();
    ASSERT_EQ(S::PermissionSettingsPage, panel.state());
    ASSERT_TRUE(panel.newPermission());
    // A new permission starts out with a valid window of one hour, so it can be committed without
    // touching its dates.
    EXPECT_EQ(panel.newPermission()->Start().AddHours(1), panel.newPermission()->End());
    host.Clear();
    panel.Back();
    EXPECT_EQ(Edits{"addPermission"}, host.Edits());
    EXPECT_EQ(S::PermissionsPage, panel.state());
    EXPECT_EQ(nullptr, panel.newPermission());
    EXPECT_TRUE(panel.newPermissions().empty());

    // Cy has no permissions, so a new permission left over in the panel would show here as an
    // extra updatePermission.
    OpenSettings(panel, cy);
    host.Clear();
    panel.Back();
    EXPECT_EQ(Edits{"updateUser"}, host.Edits());
}

TEST_F(CheckInTest, BackFromTheAccessCodesPageAndAddingACodeOnlyThere) {
    auto& panel = NewPanel();
    OpenSettings(panel, ada);
    // Called on the settings page this must change nothing: Ada keeps her two codes, and only the
    // later call on the codes page appends a third, empty one.
    panel.AddNewAccessCode(); // not on the codes page
    EXPECT_EQ(2u, ada->accessCodes()->size());
    Click(Row(panel, "_userAccessCodes"));
    ASSERT_EQ(S::UserAccessCodes, panel.state());
    panel.AddNewAccessCode();
    EXPECT_EQ((std::vector<std::string>{"1111", "2222", ""}), ada->accessCodes());
    EXPECT_EQ(3u, panel.rows().size());
    EXPECT_EQ("", panel.rows()[2]->getText());
    panel.Back();
    EXPECT_EQ(S::UserSettingsPage, panel.state());
    EXPECT_EQ(ada, panel.currentUser());
    EXPECT_EQ(7u, panel.rows().size()) << "opened as an existing user";

    // a user without a code list gets none
    OpenSettings(panel, bob);
    // Bob's code list is absent, which is not the same as empty. Adding a code must leave it
    // absent and not create a list.
    Click(Row(panel, "_userAccessCodes"));
    panel.AddNewAccessCode();
    EXPECT_FALSE(bob->accessCodes());
}

TEST_F(CheckInTest, SetPermissionsClosesAnOpenSchedulerOrPickerAndShowsTheFirstPage) {
    auto& panel = NewPanel();
    OpenScheduler(panel, ada);
    ASSERT_NE(nullptr, panel.schedulerPopUp());
    panel.SetPermissions(permissions);
    EXPECT_EQ(nullptr, panel.schedulerPopUp());
    EXPECT_EQ(S::FirstPage, panel.state());

    // The picker is opened straight from the first page, so this half shows that new lists close
    // it even with no settings page behind it.
    panel.ShowDateTimePicker(toolkit_test::Local(2024, 3, 15, 12, 0));
    ASSERT_NE(nullptr, panel.dateTimePicker());
    panel.SetPermissions(std::make_shared<CheckInPermissionList>());
    EXPECT_EQ(nullptr, panel.dateTimePicker());
    EXPECT_EQ(S::FirstPage, panel.state());
    Frames(1);
}

TEST_F(CheckInTest, TheQueriesOverTheLists) {
    // The panel is made for the lists that come with it; the queries are static and take their
    // lists as arguments.
    NewPanel();
    using C = kplGui3dTavCheckInProController;
    EXPECT_EQ(2u, C::GetAllUserPermissions(ada, permissions).size());
    // Of Ada's two permissions p1 holds g1 and p2 holds no gate, hence one gate.
    EXPECT_EQ(1u, C::GetAllGatesInUserPermissions(ada, permissions).size());
    // one permission without a user empties the answer
    permissions->push_back(Permission("p4", std::nullopt));
    EXPECT_TRUE(C::GetAllUserPermissions(ada, permissions).empty());
    EXPECT_TRUE(C::GetAllUserPermissions(nullptr, permissions).empty());
    // The gates are in reverse order and carry other names than the zone's own, so a match can
    // rest on the tav id alone.
    const std::vector<CheckInGate> both{CheckInGate("g2", "x"), CheckInGate("g1", "y")};
    EXPECT_TRUE(C::isAllGatesEnabledInAZone((*zones)[0], both));
    EXPECT_FALSE(C::isAllGatesEnabledInAZone((*zones)[0], {CheckInGate("g1", "y")}));
    // A plain "all gates are present" check would be true for a zone with none; the query answers
    // false, which keeps such a zone unmarked.
    EXPECT_FALSE(C::isAllGatesEnabledInAZone((*zones)[1], both)) << "a zone without gates";
}
