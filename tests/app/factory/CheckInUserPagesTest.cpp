// The access-control panel's user pages: the users, a new and an existing user's
// settings, the deletion after "Sure ?", and the access codes, masked until their row's
// check box is ticked, edited by replacing them and never shown in a log line or an
// object name.
#include "tests/app/factory/CheckInTestSupport.h"

#include "tests/support/testing/LogCapture.h"

#include "engine/World.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dMessageBoxProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "widgets/rows/kplGui3dTavCustomRowProController.h"

#include <gtest/gtest.h>

#include <functional>

using namespace checkin_test;

using S = ECheckInState;
using Edits = std::vector<std::string>;

namespace {

// Needs an open message box. In the "Sure ?" box button 0 is Yes and button 1 is No.
void Press(int button) {
    kplIGui3dButtonProController* b = vnUtility::oMessageBox()->GetButton(button);
    b->onClickedCallback()(b);
}

// The text of a form row's value field.
kplIGui3dMeshText* Field(kplIGui3dTavCustomRowProController* row) {
    // textField() is reached through the concrete row class, so the row must be a real custom row
    // and not another implementation of the interface.
    return dynamic_cast<kplGui3dTavCustomRowProController*>(row)->textField()->text();
}
// Reads the field's mesh text instead of getText(), so the check is on what the field draws.
std::string Shown(kplIGui3dTavCustomRowProController* row) { return Field(row)->text(); }

// Every object name under `root`.
void AllNames(engine::SceneObject& root, std::vector<std::string>& out) {
    out.push_back(root.name());
    for (std::size_t i = 0; i < root.transform().childCount(); ++i)
        AllNames(root.transform().GetChild(i)->sceneObject(), out);
}

} // namespace

TEST_F(CheckInTest, AnEmptyUserListShowsNoUsersFaintlyInTheMiddle) {
    auto& panel = NewPanel();
    // Empties the very list the panel was given in NewPanel, not a copy of it.
    users->clear();
    panel.ShowUsersPage(users);
    EXPECT_TRUE(panel.rows().empty());
    EXPECT_EQ("No users", panel.text()->text());
    EXPECT_EQ(kpl::Stage::Gui::System::skin()->textDisabledColor(), panel.text()->color());
    EXPECT_EQ(engine::TextAnchor::MiddleCenter, panel.text()->anchor());
    EXPECT_EQ(S::UsersPage, panel.state());
    // Adding a user stays possible on an empty page, so the option is still enabled, and nothing
    // else is raised.
    EXPECT_EQ(Edits{"enableUser"}, host.heard);
    // a filled page clears the message
    panel.SetUsers(std::make_shared<CheckInUserList>(CheckInUserList{ada}));
    panel.ShowUsersPage(panel.users());
    EXPECT_EQ("", panel.text()->text());
}

TEST_F(CheckInTest, ANewUsersSettingsHaveFiveRowsWithRequiredNamesAndAnExistingUsersSeven) {
    auto& panel = NewPanel();
    panel.ShowUsersPage(users);
    // Showing the users page enables the new-user option. Without this the list compared below
    // would start with that event.
    host.Clear();
    panel.AddNewUser();
    EXPECT_EQ(Edits{"disableUser"}, host.heard);
    EXPECT_EQ((std::vector<std::string>{"_userName", "_userSurname", "_userEmail", "_userPhone", "_userDelete"}),
              Names(panel));
    for (kplIGui3dTavCustomRowProController* row : panel.rows())
        EXPECT_EQ(row->item()->name() == "_userName" || row->item()->name() == "_userSurname", row->isRequiredField())
            << row->item()->name();

    // Goes straight from the unfinished new user to Ada without Back, so the rows must be rebuilt
    // for an existing user.
    OpenSettings(panel, ada);
    EXPECT_EQ((std::vector<std::string>{"_userName", "_userSurname", "_userEmail", "_userPhone", "_userAccessCodes",
                                        "_userPermissions", "_userDelete"}),
              Names(panel));
    for (kplIGui3dTavCustomRowProController* row : panel.rows()) EXPECT_FALSE(row->isRequiredField());
    EXPECT_EQ("Ada", Row(panel, "_userName")->getText());
    EXPECT_EQ("Ada@example.org", Row(panel, "_userEmail")->getText());

    // typed without Done: the record keeps its value; Done stores it
    kplIGui3dTavCustomRowProController* phone = Row(panel, "_userPhone");
    // Only the row's text changes here. The record follows when onTextChange is raised two steps
    // later.
    phone->setText("555 0199", "Phone", engine::TextAnchor::MiddleCenter);
    EXPECT_EQ("555 0100", ada->phone());
    phone->onTextChange()(phone, "555 0199");
    EXPECT_EQ("555 0199", ada->phone());
}

TEST_F(CheckInTest, DeletingAUserAfterSureYesAndNo) {
    auto& panel = NewPanel();
    OpenSettings(panel, ada);
    ClickComponent(Row(panel, "_userDelete"));
    ASSERT_NE(nullptr, vnUtility::oMessageBox());
    EXPECT_EQ("Sure ?", vnUtility::oMessageBox()->message());
    // Cleared once the box is open, so No has to raise nothing at all, option events included.
    host.Clear();
    Press(1); // No
    EXPECT_EQ(nullptr, vnUtility::oMessageBox());
    EXPECT_TRUE(host.heard.empty());
    EXPECT_EQ(3u, users->size());
    EXPECT_EQ(S::UserSettingsPage, panel.state());
    Frames(1);

    // another box open: the confirmation does nothing
    vnUtility::showGfxMessage("Busy", vnUtility::EMessaggeBoxLogType::Normal, std::nullopt,
                              engine::TextAlignment::Center, false);
    // The open "Busy" box must stay as it is: the confirmation neither replaces it nor waits
    // behind it.
    ClickComponent(Row(panel, "_userDelete"));
    EXPECT_EQ("Busy", vnUtility::oMessageBox()->message());
    vnUtility::CloseMessageBox();
    Frames(1);

    ClickComponent(Row(panel, "_userDelete"));
    Press(0); // Yes
    // Edits() leaves out the option events that a change of page may raise, so only the deletion
    // counts.
    EXPECT_EQ(Edits{"deleteUser"}, host.Edits()) << "the Back that follows reports nothing";
    ASSERT_EQ(1u, host.users.size());
    EXPECT_EQ("u1", host.users[0].ID());
    // The elements are shared pointers, so this checks that the same Bob and Cy objects remain, in
    // their old order.
    EXPECT_EQ((CheckInUserList{bob, cy}), *users);
    EXPECT_EQ(S::FirstPage, panel.state());
    EXPECT_EQ(nullptr, panel.currentUser());
    Frames(1);

    // a user just added goes without any user event
    panel.ShowUsersPage(users);
    panel.AddNewUser();
    // Both required names are filled in before the deletion. The record is cleared after them, so
    // only what the deletion raises is judged.
    Done(Row(panel, "_userName"), "Dee");
    Done(Row(panel, "_userSurname"), "Dee");
    host.Clear();
    ClickComponent(Row(panel, "_userDelete"));
    Press(0);
    EXPECT_TRUE(host.Edits().empty());
    EXPECT_EQ((CheckInUserList{bob, cy}), *users);
    EXPECT_EQ(S::FirstPage, panel.state());
    EXPECT_EQ(nullptr, panel.newUser());
}

TEST_F(CheckInTest, AccessCodesShowMaskedAndAnEditReplacesTheRowsCode) {
    auto& panel = NewPanel();
    OpenSettings(panel, ada);
    host.Clear();
    Click(Row(panel, "_userAccessCodes"));
    EXPECT_EQ(Edits{"enableCodes"}, host.heard);
    ASSERT_EQ((std::vector<std::string>{"accessCode_row_0", "accessCode_row_1"}), Names(panel));
    kplIGui3dTavCustomRowProController* first = panel.rows()[0];
    kplIGui3dTavCustomRowProController* second = panel.rows()[1];
    EXPECT_EQ("Access Code: ", first->text()->text());
    for (auto* row : {first, second}) {
        EXPECT_TRUE(row->isPassword());
        EXPECT_TRUE(row->flag());
    }
    // ticking one row's box reveals that code alone; clearing it masks it again
    first->onFlagValueChange()(first, true);
    // The event is raised by hand, so this tests the panel's handler and not the check box itself.
    EXPECT_FALSE(first->isPassword());
    EXPECT_EQ("1111", Shown(first));
    EXPECT_TRUE(second->isPassword());
    first->onFlagValueChange()(first, false);
    EXPECT_TRUE(first->isPassword());

    // The old code is removed and the new one appended: 1111, 2222 becomes 2222, 4444, although
    // the edited row was the first on the page.
    Done(first, "4444");
    EXPECT_EQ((std::vector<std::string>{"2222", "4444"}), ada->accessCodes()) << "the edited code goes last";
    // The row has to remember its current code. Replacing by row index would now remove 2222,
    // which sits at index 0, whereas the right result drops 4444 and leaves 2222, 5555.
    Done(first, "5555");
    EXPECT_EQ((std::vector<std::string>{"2222", "5555"}), ada->accessCodes()) << "the row's code is replaced again";

    // a user without a code list
    OpenSettings(panel, bob);
    host.Clear();
    Click(Row(panel, "_userAccessCodes"));
    // Bob's codes are nullopt, not an empty list, and the page must cope with that. The option is
    // still enabled, so a first code can be added.
    EXPECT_EQ("No access codes", panel.text()->text());
    EXPECT_TRUE(panel.rows().empty());
    EXPECT_EQ(Edits{"enableCodes"}, host.heard);
}

TEST_F(CheckInTest, TypedCodesReachNeitherTheLogNorAnyObjectName) {
    // Created before the panel, so lines logged while it is being built are captured too.
    tavtest::LogCapture log;
    auto& panel = NewPanel();
    OpenSettings(panel, ada);
    Click(Row(panel, "_userAccessCodes"));
    panel.AddNewAccessCode();
    // Ada has two codes, so the row just added has index 2. The next line edits an existing row,
    // so both ways of entering a code are covered.
    Done(panel.rows()[2], "739164");
    Done(panel.rows()[0], "850273");
    panel.Back();
    // The user is renamed after the codes have changed, so anything that writes out the whole user
    // at this point would show them.
    Done(Row(panel, "_userName"), "Adah");
    Click(Row(panel, "_userPermissions"));
    auto* popUp = panel.schedulerPopUp();
    // The steps from here to the ticked gate open the scheduler and its zone pop-up, so that their
    // objects exist when the names are gathered.
    popUp->onClickOptionButton()(popUp);
    auto rows = PopUpRows<FakeSchedulerRowController>(popUp);
    rows[0]->onOptionButtonCallback()(rows[0]);
    auto gates = PopUpRows<kplIGui3dTavCustomRowProController>(panel.schedulerZonePopUp());
    gates[0]->onFlagValueChange()(gates[0], true);
    Frames(1);
    std::vector<std::string> names;
    // Gathered while the pop-ups are still open, from every root of the world, because going back
    // may remove their objects.
    for (engine::SceneObject* root : world->rootObjects()) AllNames(*root, names);
    panel.schedulerPopUp()->onClickBack()(panel.schedulerPopUp());
    panel.Back();
    // These two checks keep the loop below from passing for nothing: permissions must have reached
    // the host, and there must be names to search.
    ASSERT_FALSE(host.permissions.empty());
    ASSERT_FALSE(names.empty());
    // The first two codes were typed in this test, and 2222 is one Ada had from the start and
    // nobody edited.
    for (const char* code : {"739164", "850273", "2222"}) {
        EXPECT_FALSE(log.Contains(code)) << code;
        for (const std::string& name : names) EXPECT_EQ(std::string::npos, name.find(code)) << name;
    }
}
