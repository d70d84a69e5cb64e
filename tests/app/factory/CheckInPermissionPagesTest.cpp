// The access-control panel's permission, zone and gate pages, the gates pop-up with its
// "Add gates" selector and the participants pop-up, driven through their builders with
// the recording host.
#include "tests/app/factory/CheckInTestSupport.h"
#include "tests/support/testing/LogCapture.h"

#include "services/vnUtility.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

#include <gtest/gtest.h>

using namespace checkin_test;

namespace {

using S = ECheckInState;
using Edits = std::vector<std::string>;
using CRow = kplIGui3dTavCustomRowProController;

// A permission whose gate list is absent gives the same empty result as one with an empty list, so
// the checks below don't tell the two apart. value_or returns a copy that lives as long as the
// loop, which is why the ids are copied out.
std::vector<std::string> TavIds(const CheckInPermission& p) {
    std::vector<std::string> out;
    for (const CheckInGate& g : p.Gates().value_or(std::vector<CheckInGate>{})) out.push_back(g.tav_id());
    return out;
}

// Does what a tap does in two steps: the mark is set first and the callback raised after it, so a
// handler sees the same value whether it reads the row or its argument.
void Tick(CRow* row, bool value) {
    row->setFlagValue(value);
    row->onFlagValueChange()(row, value);
}

// Expected dates are formatted with the locale in force, so the comparisons with row texts hold
// whatever language the tests run in.
std::string DateText(platform::DateTime d) {
    return vnUtility::ToStringWithCulture(d, kplGui3dMeshText::locale(), vnUtility::EDateTimeCultureType::tav);
}

class CheckInPagesTest : public CheckInTest {
protected:
    static std::vector<std::string> RowNames(kplIGui3dTavPopUpProController* popUp) {
        std::vector<std::string> out;
        for (CRow* row : PopUpRows<CRow>(popUp)) out.push_back(row->item()->name());
        return out;
    }

    // Returns the first row of that name, or null if there is none. Names can repeat: a gate
    // listed by two zones has two rows in the selector, and this finds the upper one.
    static CRow* PopUpRow(kplIGui3dTavPopUpProController* popUp, const std::string& name) {
        for (CRow* row : PopUpRows<CRow>(popUp))
            if (row->item()->name() == name) return row;
        return nullptr;
    }

    // The settings page of permission `index`, reached from the permissions page.
    kplGui3dTavCheckInProController& OnSettings(std::size_t index) {
        // NewPanel() sets up the lists again, so a test must read its permission from the list
        // after this call. Rows follow the list order, which lets one index serve for both, and
        // the final Clear drops the events raised on the way to the page.
        auto& panel = NewPanel();
        panel.ShowPermissions(permissions);
        Click(panel.rows()[index]);
        host.Clear();
        return panel;
    }
};

TEST_F(CheckInPagesTest, ThePermissionsPageListsEveryPermissionByIdOrSaysNoPermissions) {
    auto& panel = NewPanel();
    panel.ShowPermissions(permissions);
    EXPECT_EQ(S::PermissionsPage, panel.state());
    EXPECT_EQ((std::vector<std::string>{"permission_row_p1", "permission_row_p2", "permission_row_p3"}), Names(panel));
    EXPECT_EQ("p2", panel.rows()[1]->text()->text());
    EXPECT_EQ(Edits{"enablePermission"}, host.heard);
    // a row or its arrow opens the permission's settings
    for (const bool arrow : {false, true}) {
        panel.ShowPermissions(permissions);
        host.Clear();
        arrow ? ClickComponent(panel.rows()[2]) : Click(panel.rows()[2]);
        EXPECT_EQ(S::PermissionSettingsPage, panel.state());
        EXPECT_EQ((*permissions)[2], panel.currentPermission());
        // Opening a listed permission must not mark it as new, since Back treats a new permission
        // differently and reports it with addPermission.
        EXPECT_EQ(nullptr, panel.newPermission());
        EXPECT_EQ(Edits{"disablePermission"}, host.heard);
    }

    (*permissions)[0]->set_ID("");
    // The page has to be shown again because rows take their name and text when they are built. An
    // empty ID still gets a row, named by the bare prefix and with no text.
    panel.ShowPermissions(permissions);
    EXPECT_EQ("permission_row_", Names(panel)[0]);
    EXPECT_EQ("", panel.rows()[0]->text()->text());

    permissions->clear();
    host.Clear();
    // With nothing to list the page shows a label in place of rows, yet it counts as the
    // permissions page and raises the same event as a filled one.
    panel.ShowPermissions(permissions);
    EXPECT_TRUE(panel.rows().empty());
    EXPECT_EQ("No permissions", panel.text()->text());
    EXPECT_EQ(kpl::Stage::Gui::System::skin()->textDisabledColor(), panel.text()->color());
    EXPECT_EQ(engine::TextAnchor::MiddleCenter, panel.text()->anchor());
    EXPECT_EQ(S::PermissionsPage, panel.state());
    EXPECT_EQ(Edits{"enablePermission"}, host.heard);
    // The loop above left p3 as the current permission; going back to the list must end that edit.
    EXPECT_EQ(nullptr, panel.currentPermission());
}

TEST_F(CheckInPagesTest, APermissionsSettingsShowRoomsFromAndToWithTheRequiredBarOnlyWhenNew) {
    auto& panel = OnSettings(0);
    EXPECT_EQ((std::vector<std::string>{"_userGates", "_permissionStart", "_permissionEnd"}), Names(panel));
    EXPECT_EQ("Rooms", panel.rows()[0]->text()->text());
    EXPECT_EQ(DateText((*permissions)[0]->Start()), panel.rows()[1]->getText());
    EXPECT_EQ(DateText((*permissions)[0]->End()), panel.rows()[2]->getText());
    // The same three rows serve listed and new permissions. The required bar appears only on the
    // two dates of a new one, and the rooms row stays without it in both cases.
    for (CRow* row : panel.rows()) EXPECT_FALSE(row->isRequiredField()) << row->item()->name();

    panel.ShowPermissions(permissions);
    panel.AddNewPermission();
    ASSERT_EQ(S::PermissionSettingsPage, panel.state());
    ASSERT_NE(nullptr, panel.newPermission());
    EXPECT_FALSE(Row(panel, "_userGates")->isRequiredField());
    EXPECT_TRUE(Row(panel, "_permissionStart")->isRequiredField());
    EXPECT_TRUE(Row(panel, "_permissionEnd")->isRequiredField());
}

TEST_F(CheckInPagesTest, AChosenDateStandsOnlyWhenTheWindowStaysOpenAndThePickerAlwaysCloses) {
    const platform::DateTime start = toolkit_test::Local(2024, 5, 15, 8, 0);
    const platform::DateTime end = toolkit_test::Local(2024, 5, 15, 18, 0);
    const platform::DateTime noon = toolkit_test::Local(2024, 5, 15, 12, 0);
    // Each case gives the row tapped, the date chosen and the window expected afterwards. The
    // start must lie strictly before the end: with 8:00 to 18:00, a From of 18:00 or of the next
    // day and a To of 8:00 are dropped, while 12:00 is taken on either side.
    const struct {
        const char* row;
        platform::DateTime chosen;
        platform::DateTime start, end;
    } cases[] = {
        {"_permissionStart", end, start, end},                                    // a From at the end
        {"_permissionStart", toolkit_test::Local(2024, 5, 16, 8, 0), start, end}, // after the end
        {"_permissionEnd", start, start, end},                                    // a To at the start
        {"_permissionStart", noon, noon, end},
        {"_permissionEnd", noon, start, noon},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + DateText(c.chosen));
        // Each case starts from the 8:00 to 18:00 window again. The fourth moves the start to
        // noon, yet the fifth expects 8:00, so the permission must be read anew after this call.
        auto& panel = OnSettings(0);
        const std::shared_ptr<CheckInPermission> p = (*permissions)[0];
        Click(Row(panel, c.row));
        auto* picker = dynamic_cast<FakePickerController*>(panel.dateTimePicker());
        ASSERT_NE(nullptr, picker);
        // The value goes in before OK is raised because the panel reads the chosen date from the
        // picker inside that callback. The callback also closes the picker, so the pointer is not
        // used after it.
        picker->value = c.chosen;
        picker->onOkCallback()(picker);
        EXPECT_EQ(nullptr, panel.dateTimePicker());
        EXPECT_EQ(c.start, p->Start());
        EXPECT_EQ(c.end, p->End());
        // the rows show the dates at once, the page is not rebuilt
        EXPECT_EQ(DateText(c.start), Row(panel, "_permissionStart")->getText());
        EXPECT_EQ(DateText(c.end), Row(panel, "_permissionEnd")->getText());
        EXPECT_EQ(S::PermissionSettingsPage, panel.state());
        // Choosing a date changes the record and the rows, but the host hears no edit at this
        // point.
        EXPECT_TRUE(host.Edits().empty());
    }
}

TEST_F(CheckInPagesTest, AnEmptyZoneListSaysNoZonesAndRaisesNothing) {
    auto& panel = NewPanel();
    // The list is emptied after NewPanel(), which would otherwise fill it again.
    zones->clear();
    panel.ShowZones(zones);
    EXPECT_TRUE(panel.rows().empty());
    EXPECT_EQ("No zones", panel.text()->text());
    EXPECT_EQ(S::ZonesPage, panel.state());
    // Unlike the users and permissions pages, the zones page raises no enable event when shown.
    EXPECT_TRUE(host.heard.empty());
}

TEST_F(CheckInPagesTest, AZoneMarkFollowsTheServersCopiesByTavIdAndTicksAddEachGateOnce) {
    tavtest::LogCapture log;
    auto& panel = NewPanel();
    // both of Ada's permissions hold the North gates as the server's own records
    (*permissions)[0]->set_Gates(std::vector<CheckInGate>{CheckInGate("g1", "Front copy"), CheckInGate("g2", "x")});
    (*permissions)[1]->set_Gates(std::vector<CheckInGate>{CheckInGate("g2", "y")});
    // Opening Ada's settings makes her the current user; the marks on the zones page and the
    // changes made by ticks concern her permissions p1 and p2.
    OpenSettings(panel, ada);
    panel.ShowZones(zones);
    ASSERT_EQ((std::vector<std::string>{"zone_row_North", "zone_row_Empty"}), Names(panel));
    CRow* north = Row(panel, "zone_row_North");
    // A zone is marked when each of the user's permissions holds all of its gates. p1 has g1 and
    // g2, but p2 has only g2, so North stays clear until p2 gets g1 as well.
    EXPECT_FALSE(north->flagValue()) << "p2 lacks g1";
    EXPECT_FALSE(Row(panel, "zone_row_Empty")->flagValue()) << "a zone without gates";
    (*permissions)[1]->set_Gates(std::vector<CheckInGate>{CheckInGate("g2", "y"), CheckInGate("g1", "z")});
    panel.ShowZones(zones);
    // Showing the zones again rebuilds the rows, so the row is looked up anew before it is used.
    north = Row(panel, "zone_row_North");
    EXPECT_TRUE(north->flagValue());

    Tick(north, false);
    EXPECT_TRUE(TavIds(*(*permissions)[0]).empty());
    EXPECT_TRUE(TavIds(*(*permissions)[1]).empty());
    // The second tick finds both gates already held and must add nothing; otherwise the lists
    // would read g1, g2, g1, g2.
    for (int i = 0; i < 2; ++i) Tick(north, true);
    EXPECT_EQ((std::vector<std::string>{"g1", "g2"}), TavIds(*(*permissions)[0]));
    EXPECT_EQ((std::vector<std::string>{"g1", "g2"}), TavIds(*(*permissions)[1]));
    EXPECT_TRUE(TavIds(*(*permissions)[2]).empty()) << "Bob's permission";
    EXPECT_EQ(S::ZonesPage, panel.state());
    EXPECT_TRUE(host.Edits().empty());

    EXPECT_TRUE(log.Contains("ADD GATE g1  TO USER PERMISSIONS"));
    EXPECT_TRUE(log.Contains("REMOVE GATE g2  TO USER PERMISSIONS"));
    // These are Ada's access codes. The log lines that describe permissions must not carry them.
    EXPECT_EQ(0u, log.Count("1111"));
    EXPECT_EQ(0u, log.Count("2222"));
    // There were three marks, one off and two on, and each logs the whole list, so Bob's p3 turns
    // up at least three times although it never changed.
    EXPECT_GE(log.Count("\"id\":\"p3\""), 3u) << "every permission is logged after each mark";

    // Back from the zones page returns to the current user's settings
    panel.Back();
    EXPECT_EQ(S::UserSettingsPage, panel.state());
    EXPECT_EQ(ada, panel.currentUser());
}

TEST_F(CheckInPagesTest, AZonesGatesPageMarksAndChangesOneGateAndBackShowsTheZones) {
    auto& panel = NewPanel();
    OpenSettings(panel, ada);
    panel.ShowZones(zones);
    Click(Row(panel, "zone_row_Empty"));
    EXPECT_EQ(S::UserGatesPage, panel.state());
    EXPECT_TRUE(panel.rows().empty());
    EXPECT_EQ("No gates", panel.text()->text());
    EXPECT_EQ(kpl::Stage::Gui::System::skin()->textDisabledColor(), panel.text()->color());
    EXPECT_EQ(engine::TextAnchor::MiddleCenter, panel.text()->anchor());

    panel.Back();
    EXPECT_EQ(S::ZonesPage, panel.state());
    ClickComponent(Row(panel, "zone_row_North"));
    ASSERT_EQ((std::vector<std::string>{"gate_row_Front", "gate_row_Back"}), Names(panel));
    (*permissions)[1]->set_Gates(std::vector<CheckInGate>{CheckInGate("g1", "copy")});
    // The page is shown again so that the marks are worked out from the gates just given to p2.
    // North has a gate list, which the dereference relies on.
    panel.ShowUserGates(*(*zones)[0].gates());
    // p1 and p2 both hold a copy of g1, none g2
    EXPECT_TRUE(Row(panel, "gate_row_Front")->flagValue());
    EXPECT_FALSE(Row(panel, "gate_row_Back")->flagValue());
    // Clearing Front takes g1 out of p1 and p2, then marking Back puts g2 into both, so each ends
    // with g2 alone. The copies go by their tav id, though the zone holds other records.
    Tick(Row(panel, "gate_row_Front"), false);
    Tick(Row(panel, "gate_row_Back"), true);
    EXPECT_EQ(std::vector<std::string>{"g2"}, TavIds(*(*permissions)[0]));
    EXPECT_EQ(std::vector<std::string>{"g2"}, TavIds(*(*permissions)[1]));
    EXPECT_TRUE(TavIds(*(*permissions)[2]).empty());

    // without a current user no record changes
    panel.ShowUsersPage(users);
    // Going to the users page has ended Ada's edit. The gate rows can still be shown and ticked,
    // but the tick on Front finds nobody to change and p1 keeps just g2.
    panel.ShowUserGates(*(*zones)[0].gates());
    Tick(panel.rows()[0], true);
    EXPECT_EQ(std::vector<std::string>{"g2"}, TavIds(*(*permissions)[0]));
}

TEST_F(CheckInPagesTest, TheGatesPopUpAndItsSelectorAddAndDeleteGatesOfThePermission) {
    auto& panel = OnSettings(1); // p2, no gates
    // a third zone, so the selector has rows to stripe
    zones->emplace_back("z3", "South", std::vector<CheckInGate>{CheckInGate("g3", "Garage"), CheckInGate("g1", "F")});
    const std::shared_ptr<CheckInPermission> p = (*permissions)[1];
    Click(Row(panel, "_userGates"));
    // The gates pop-up lives in the same slot as the participants pop-up, so this accessor returns
    // whichever of the two is open.
    kplIGui3dTavPopUpProController* gates = panel.partecipantsPopUp();
    ASSERT_NE(nullptr, gates);
    EXPECT_EQ("Gates", gates->title());
    EXPECT_TRUE(RowNames(gates).empty());
    EXPECT_EQ(S::PermissionSettingsPage, panel.state());

    gates->onClickOptionButton()(gates);
    kplIGui3dTavPopUpProController* selector = panel.userSelector();
    ASSERT_NE(nullptr, selector);
    EXPECT_EQ("_userSelector", selector->item()->name());
    EXPECT_EQ("Add gates", selector->title());
    // zone by zone; a gate two zones list is offered twice
    EXPECT_EQ((std::vector<std::string>{"partecipant_row_g1", "partecipant_row_g2", "partecipant_row_g3",
                                        "partecipant_row_g1"}),
              RowNames(selector));
    const kplIGui3dSkinPro& skin = Skin();
    const std::vector<CRow*> offered = PopUpRows<CRow>(selector);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(RowH(), offered[i]->item()->size().y) << i;
        EXPECT_EQ(engine::Color32(i % 2 ? skin.tavBackgroundColorB() : skin.tavBackgroundColorA()),
                  engine::Color32(offered[i]->item()->mesh()->color()))
            << i;
    }
    // "Back" is the name of gate g2 here, not a button of the pop-up.
    EXPECT_EQ("Back", offered[1]->text()->text());

    for (const char* chosen : {"partecipant_row_g2", "partecipant_row_g3"}) {
        // The selector is still open in the first pass. Choosing a gate closes it, so the second
        // pass has to open it again.
        if (!panel.userSelector()) gates->onClickOptionButton()(gates);
        ASSERT_NE(nullptr, PopUpRow(panel.userSelector(), chosen));
        ClickComponent(PopUpRow(panel.userSelector(), chosen));
        EXPECT_EQ(nullptr, panel.userSelector());
        // The pop-up is read from the panel again after a choice and the earlier pointer is not
        // relied on.
        gates = panel.partecipantsPopUp();
        ASSERT_NE(nullptr, gates);
    }
    EXPECT_EQ((std::vector<std::string>{"g2", "g3"}), TavIds(*p));
    // The two windows name their rows differently: by gate name in the gates pop-up, by tav id in
    // the selector. A lookup has to use the form of the window it searches.
    EXPECT_EQ((std::vector<std::string>{"partecipant_row_Back", "partecipant_row_Garage"}), RowNames(gates));
    for (CRow* row : PopUpRows<CRow>(gates)) EXPECT_FLOAT_EQ(2 * RowH(), row->item()->size().y);
    // the selector offers only what the permission lacks
    gates->onClickOptionButton()(gates);
    EXPECT_EQ((std::vector<std::string>{"partecipant_row_g1", "partecipant_row_g1"}), RowNames(panel.userSelector()));
    // One tap on the upper g1 row is enough to take both g1 offers away, because the selector
    // leaves out gates by tav id and not row by row.
    ClickComponent(PopUpRow(panel.userSelector(), "partecipant_row_g1"));
    gates = panel.partecipantsPopUp();
    gates->onClickOptionButton()(gates);
    EXPECT_TRUE(RowNames(panel.userSelector()).empty()) << "every gate is held";
    panel.userSelector()->ClosePopUp(false);

    // deleting every gate leaves the pop-up open and empty
    while (!PopUpRows<CRow>(gates).empty()) ClickComponent(PopUpRows<CRow>(gates).back());
    EXPECT_EQ(gates, panel.partecipantsPopUp());
    EXPECT_TRUE(TavIds(*p).empty());
    EXPECT_TRUE(host.Edits().empty());

    gates->onClickBack()(gates);
    EXPECT_EQ(nullptr, panel.partecipantsPopUp());
}

TEST_F(CheckInPagesTest, ASelectorTapWithNothingBeingEditedOnlyClosesItAndTheWindowsCloseIt) {
    auto& panel = OnSettings(1);
    const std::shared_ptr<CheckInPermission> p = (*permissions)[1];
    Click(Row(panel, "_userGates"));
    kplIGui3dTavPopUpProController* gates = panel.partecipantsPopUp();
    gates->onClickOptionButton()(gates);
    ASSERT_NE(nullptr, panel.userSelector());
    // the permissions page ends the edit but leaves the windows
    panel.ShowPermissions(permissions);
    // With no current permission the open selector has nothing to add to. The tap must then close
    // it and leave p2 and the rest of the list as they were.
    ASSERT_EQ(nullptr, panel.currentPermission());
    ClickComponent(PopUpRows<CRow>(panel.userSelector())[0]);
    EXPECT_EQ(nullptr, panel.userSelector());
    EXPECT_TRUE(TavIds(*p).empty());
    // p1 is passed over because it holds a gate from the start, so an empty list can't be expected
    // of it.
    for (const auto& q : *permissions) EXPECT_TRUE(q == (*permissions)[0] || TavIds(*q).empty());

    // new lists close the gates pop-up and its selector
    Click(panel.rows()[1]);
    Click(Row(panel, "_userGates"));
    panel.partecipantsPopUp()->onClickOptionButton()(panel.partecipantsPopUp());
    kplIGui3dTavPopUpProController* selector = panel.userSelector();
    ASSERT_NE(nullptr, selector);
    // The handle watches the object without keeping it alive and turns false once it is gone. A
    // raw pointer could not be tested after the frames that carry out the destruction.
    const engine::Handle<engine::SceneObject> object(selector->item()->gameObject());
    panel.SetPermissions(permissions);
    EXPECT_EQ(nullptr, panel.userSelector());
    EXPECT_EQ(nullptr, panel.partecipantsPopUp());
    Frames(2);
    EXPECT_FALSE(object);
}

TEST_F(CheckInPagesTest, ParticipantsJoinAndLeaveTheHandedListAsShown) {
    auto& panel = NewPanel();
    auto list = std::make_shared<CheckInUserList>();
    panel.ShowPartecipants(list);
    kplIGui3dTavPopUpProController* popUp = panel.partecipantsPopUp();
    ASSERT_NE(nullptr, popUp);
    EXPECT_EQ("Partecipants", popUp->title());
    EXPECT_TRUE(RowNames(popUp).empty());

    auto ann = User("u9", "Ann", "O'Neil", std::nullopt);
    ann->set_email("");
    // Ann joins the shared users list after the panel was made, and the selector offers her, so it
    // reads that list when it opens.
    users->push_back(ann);
    list->push_back(ada);
    // The list was changed from outside, so the pop-up is shown again to build a row for Ada.
    panel.ShowPartecipants(list);
    popUp = panel.partecipantsPopUp();
    ASSERT_EQ(std::vector<std::string>{"partecipant_row_Ada"}, RowNames(popUp));
    EXPECT_EQ("Ada Lovelace (Ada@example.org)", PopUpRows<CRow>(popUp)[0]->text()->text());

    popUp->onClickOptionButton()(popUp);
    kplIGui3dTavPopUpProController* selector = panel.userSelector();
    ASSERT_NE(nullptr, selector);
    EXPECT_EQ("Add partecipant", selector->title());
    // The selector offers the users who are not in the handed list, in the order of the users
    // list; Ada is therefore left out.
    EXPECT_EQ((std::vector<std::string>{"partecipant_row_Bob", "partecipant_row_Cy", "partecipant_row_Ann"}),
              RowNames(selector));
    EXPECT_EQ("Ann O'Neil ()", PopUpRows<CRow>(selector)[2]->text()->text()) << "the brackets stay without an e-mail";
    ClickComponent(PopUpRow(selector, "partecipant_row_Ann"));
    EXPECT_EQ(nullptr, panel.userSelector());
    popUp = panel.partecipantsPopUp();
    ASSERT_NE(nullptr, popUp);
    EXPECT_EQ((std::vector<std::string>{"partecipant_row_Ada", "partecipant_row_Ann"}), RowNames(popUp));
    // The elements are shared pointers, so this compares identity: the panel adds the user's own
    // record, not a copy, and does so in the list it was handed.
    EXPECT_EQ((CheckInUserList{ada, ann}), *list);

    ClickComponent(PopUpRow(popUp, "partecipant_row_Ada"));
    EXPECT_EQ(std::vector<std::string>{"partecipant_row_Ann"}, RowNames(popUp));
    EXPECT_EQ(CheckInUserList{ann}, *list);
    // Participants belong to the caller's list alone: adding and removing them raises no host
    // event and leaves the panel on its page.
    EXPECT_TRUE(host.heard.empty());
    EXPECT_EQ(S::FirstPage, panel.state());
}

} // namespace
