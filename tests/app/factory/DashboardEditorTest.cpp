// The dashboard column's connection editor with its real panels over a settings
// database in a temporary folder: its fixed rows (every connection row also for a
// connection that is not editable), names made unique, saving with address resolution
// on, deleting at once, a server picked from the (fake) search, QR codes that fill the
// rows and store nothing until back, and its secondary pop-ups over the whole view.
#include "tests/app/factory/DashboardTestSupport.h"
#include "tests/app/factory/EditorStandIns.h"

#include "core/Utility.h"
#include "core/storage/kplAccount.h"
#include "services/vnQRCode.h"
#include "toolkit/core/kplGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSystem.h"
#include "widgets/entry/kplIGui3dTavRGBProController.h"
#include "widgets/rows/kplGui3dTavCustomRowProController.h"

using namespace dashboard_test;
using connection_test::FakeCameraController;
using connection_test::MakeStandIn;
using login_test::SavedConnections;

namespace {

// Drives a real column through its own callbacks and compares three views of the result: the text
// in the editor's rows, the login data held by the panels, and what SavedConnections finds in the
// database. A test opens the editor with EditStored or NewConnection, commits text into rows, and
// leaves with Back, which is the step that saves. The recorded events show which callbacks the
// column raised and in what order. Pop-ups close at the end of a frame, so checks on a closed
// pop-up come after Frames or Back.
class DashboardEditorTest : public DashboardTest {
protected:
    void SetUp() override {
        DashboardTest::SetUp();
        vnFactory::InstallCreateCamerasnapshot(
            [] { return MakeStandIn<FakeCameraController, kplIGui3dCameraSnapshotProController>("camera"); });
    }
    void TearDown() override {
        vnFactory::InstallCreateCamerasnapshot({});
        // The callback list is static and outlives the fixture. It is emptied before the base
        // TearDown releases the column, so that no handler added during a test is left for the
        // next one.
        kpl::Stage::kplSystem::onScreenChangedCallback().Clear();
        engine::Screen::Reset();
        DashboardTest::TearDown();
    }
    static void EditStored(kplGui3dTavDashboardLoginProController& column, const std::string& name) {
        for (auto* row : column.rows())
            if (row->ID() == name && row->data()) {
                row->onEditClicked()(row);
                // Leaving right after the callback keeps the loop from going on over
                // column.rows(), which the handler may have changed.
                return;
            }
        ADD_FAILURE() << "no row " << name;
    }
    static void NewConnection(kplGui3dTavDashboardLoginProController& column) {
        column.editButton()->onClickedCallback()(column.editButton());
    }
    static void Tap(kplIGui3dTavCustomRowProController* row) {
        // A failed ASSERT returns from this helper only, not from the calling test, which goes on
        // with its next line.
        ASSERT_TRUE(row);
        row->onClickedComponent()(row);
    }
    // Turns readable JSON into the form in which the tests hand a code to the reader's decoded
    // callback.
    static std::string Scrambled(const std::string& json) { return kpl::Utility::CryptMD5String(json); }
    static std::string Shown(const kplGui3dTavDashboardLoginProController& column, const std::string& name) {
        auto* row = RowOf(column, name);
        // The marker keeps a missing row apart from a row whose text is empty; both occur as
        // distinct outcomes in the comparisons.
        return row ? row->getText() : "(no row)";
    }
};

} // namespace

TEST_F(DashboardEditorTest, FixedRowsWithQRCodeInBothAndAllConnectionRowsForANonEditableConnection) {
    kpl::kplAccount locked = SavedConnections::Account("Locked");
    // The flag is a string, not a bool. Despite it the editor must offer all the rows of a new
    // connection, and DeleteLogin as well.
    locked.set_isEditable("false");
    ASSERT_TRUE(SavedConnections::Save(locked));
    auto& column = NewColumn();
    const Strings newRows{"Title",     "AutoSearch", "IpAddress",  "Username",    "Password",
                          "ColorText", "Photo",      "ColorImage", "QRCodeAccess"};
    NewConnection(column);
    EXPECT_EQ(newRows, Names(column));
    // component() is reached through the concrete row class, hence the cast from the interface
    // that RowOf returns.
    auto* qrRow = dynamic_cast<kplGui3dTavCustomRowProController*>(RowOf(column, "QRCodeAccess"));
    ASSERT_TRUE(qrRow);
    // the QR-code picture, not a second camera beside the Picture row's
    EXPECT_EQ(Skin().tavQRCodeTexture(), qrRow->component()->item()->mesh()->texture());
    Back(column);

    EditStored(column, "Locked");
    // Names are compared in order, so DeleteLogin must come last, after the same nine rows a new
    // connection has.
    Strings editRows = newRows;
    editRows.push_back("DeleteLogin");
    EXPECT_EQ(editRows, Names(column));
    EXPECT_EQ("Locked.example", Shown(column, "IpAddress"));
    EXPECT_EQ("operator", Shown(column, "Username"));
    // The whole title is compared, so it is just the translated key, whose trailing blank is part
    // of it, with no connection name behind it.
    EXPECT_EQ(vnUtility::Translate("Edit "), Panels(column).popUpEdit()->title());
}

TEST_F(DashboardEditorTest, CommittedTitlesKeepTheirOwnNameAndTakeAStarPerStoredDuplicate) {
    for (const char* n : {"Home", "Office", "Office*"})
        ASSERT_TRUE(SavedConnections::Save(SavedConnections::Account(n)));
    auto& column = NewColumn();
    EditStored(column, "Home");
    struct Case {
        const char* typed;
        const char* name;
    };
    // Stars are added until the name is free: "Office" is stored, "Office*" is stored, so
    // "Office**" results. "Home" is stored too but belongs to the connection being edited, so it
    // takes no star. All three titles go into one open editor, and nothing is saved between them.
    for (const Case& c : {Case{"Home", "Home"}, Case{"Office", "Office**"}, Case{"Plant", "Plant"}}) {
        Commit(RowOf(column, "Title"), c.typed);
        EXPECT_EQ(c.name, Panels(column).loginData().name()) << c.typed;
        EXPECT_EQ(c.typed, Shown(column, "Title")) << "the row keeps what was typed";
    }
}

TEST_F(DashboardEditorTest, SavingStoresAddressResolutionOnAndANewConnectionWithoutPasswordNothing) {
    kpl::kplAccount off = SavedConnections::Account("Home");
    // Stored as off first, so that finding it on after Back proves that saving sets it.
    off.set_autoResolveIP(false);
    ASSERT_TRUE(SavedConnections::Save(off));
    auto& column = NewColumn();
    EditStored(column, "Home");
    Commit(RowOf(column, "IpAddress"), "10.0.0.9");
    Back(column);
    ASSERT_TRUE(SavedConnections::Stored("Home"));
    EXPECT_EQ("10.0.0.9", SavedConnections::Stored("Home")->host());
    EXPECT_TRUE(SavedConnections::Stored("Home")->autoResolveIP());
    EXPECT_EQ(nullptr, Panels(column).popUpEdit());

    // Capturing starts after the first save, so the count of one message below belongs to the
    // connection without a password alone.
    tavtest::LogCapture log;
    NewConnection(column);
    Commit(RowOf(column, "Title"), "Plant");
    Commit(RowOf(column, "IpAddress"), "10.0.0.8");
    Commit(RowOf(column, "Username"), "op");
    Back(column);
    EXPECT_FALSE(SavedConnections::Stored("Plant"));
    EXPECT_EQ((Strings{"Home"}), ListNames(column)) << "no row added";
    EXPECT_EQ(1u, log.Count("Host or password or username are empty"));
    // The save event is raised for the refused connection too, so it does not prove that a record
    // was written. "New account" is the name the data carries when the editor opens, before
    // "Plant" is typed.
    EXPECT_EQ((Strings{"edit mode Home", "save", "edit mode New account", "save"}), events);
}

TEST_F(DashboardEditorTest, ANewAddressDropsTheLookupAnswerAndANewTitleOrUserKeepsIt) {
    using Setting = kpl::Storage::Data::Setting;
    const std::string data = R"({"serial":"SN1","license":"L1","localip":"10.0.0.2","remoteip":"1.2.3.4"})";
    ASSERT_TRUE(SavedConnections::Save(SavedConnections::Account("Home")));
    Setting::LoginResolve resolve;
    // The lookup answer is stored under the connection's name, so a renamed connection finds it
    // again only if it is carried over to the new name.
    resolve.set_NAME("Home");
    resolve.set_DATA(data);
    ASSERT_TRUE(Setting::SaveLoginResolve(resolve));
    auto& column = NewColumn();
    EditStored(column, "Home");
    Commit(RowOf(column, "Title"), "Plant");
    Back(column);
    ASSERT_TRUE(Setting::LoadLoginResolve("Plant"));
    EXPECT_EQ(Setting::LoadLoginResolve("Plant")->DATA(), data);
    EditStored(column, "Plant");
    // Renaming back checks the move in the other direction and restores "Home", the name the loop
    // below opens.
    Commit(RowOf(column, "Title"), "Home");
    Back(column);
    ASSERT_TRUE(Setting::LoadLoginResolve("Home"));

    // Each pair holds a row to change and whether the answer survives. The first pass makes the
    // user "other" and keeps the answer; the second makes the host "other" and drops it.
    for (const auto& [row, kept] : {std::pair{"Username", true}, std::pair{"IpAddress", false}}) {
        SCOPED_TRACE(row);
        // Stored anew in each pass, so the outcome depends on that pass's edit and not on what the
        // one before left behind.
        ASSERT_TRUE(Setting::SaveLoginResolve(resolve));
        EditStored(column, "Home");
        Commit(RowOf(column, row), "other");
        Back(column);
        EXPECT_EQ(kept, Setting::LoadLoginResolve("Home").has_value());
    }
    EXPECT_EQ("other", SavedConnections::Stored("Home")->host());
    EXPECT_EQ("other", SavedConnections::Stored("Home")->user());
}

TEST_F(DashboardEditorTest, DeleteRemovesTheConnectionAtOnceAndRaisesRemoveWithItsRecord) {
    for (const char* n : {"Home", "Office"}) ASSERT_TRUE(SavedConnections::Save(SavedConnections::Account(n)));
    auto& column = NewColumn();
    EditStored(column, "Home");
    // The new title is committed but never saved. Delete must still remove the record stored as
    // "Home", while the remove event carries the editor's data and so says "Renamed".
    Commit(RowOf(column, "Title"), "Renamed");
    Tap(RowOf(column, "DeleteLogin"));
    EXPECT_FALSE(SavedConnections::Stored("Home"));
    EXPECT_FALSE(SavedConnections::Stored("Renamed"));
    EXPECT_EQ((Strings{"Office"}), ListNames(column));
    EXPECT_EQ((Strings{"edit mode Home", "remove Renamed"}), events) << "nothing saved, no question asked";
    // The record and its list row are gone at once, but the editor pop-up needs frames to close.
    Frames(2);
    EXPECT_EQ(nullptr, Panels(column).popUpEdit());
}

TEST_F(DashboardEditorTest, APickedServerFillsTheAddressAndOnlyTheEmptyCredentials) {
    // A missing setting gives "?" here, which the last check of the test then reports as a
    // mismatch instead of dereferencing an empty optional.
    const std::string password = kplGui3dSkinPro::DiscoveredServerPasswordFromSettings().value_or("?");
    struct Case {
        const char* typedUser;
        const char* user;
    };
    // With no user typed the pick fills in "admin"; a typed "operator" stays. The password is left
    // empty in both cases, so both times it comes from the settings.
    for (const Case& c : {Case{"", "admin"}, Case{"operator", "operator"}}) {
        SCOPED_TRACE(c.user);
        Restart();
        auto& column = NewColumn();
        NewConnection(column);
        Frames(1);
        search->Answer("10.0.0.5");
        search->Answer("10.0.0.6");
        Frames(3);
        // An empty typedUser skips the commit altogether, which leaves the row untouched instead
        // of committing an empty text.
        if (*c.typedUser) Commit(RowOf(column, "Username"), c.typedUser);
        kplIGui3dDropDownProController* found = RowOf(column, "AutoSearch")->dropDown();
        ASSERT_EQ(2, found->countItems());
        found->set_selectedItem(1);
        EXPECT_EQ("10.0.0.6", Shown(column, "IpAddress"));
        EXPECT_EQ(c.user, Shown(column, "Username"));
        EXPECT_EQ(password, Shown(column, "Password"));
        EXPECT_EQ("10.0.0.6", Panels(column).loginData().host());
        EXPECT_EQ(c.user, Panels(column).loginData().username());
        EXPECT_EQ(password, Panels(column).loginData().password());

        Commit(RowOf(column, "IpAddress"), "typed.example");
        // Index 1 is already selected, so this raises no selection change and the address typed by
        // hand stays.
        found->set_selectedItem(1);
        EXPECT_EQ("typed.example", Panels(column).loginData().host()) << "the selected entry again changes nothing";
        EXPECT_TRUE(column.rows().empty()) << "nothing is stored until back";
    }
    EXPECT_EQ("rivetkon", password);
}

TEST_F(DashboardEditorTest, AQRCodeFillsTheFourRowsAndStoresNothingUntilBack) {
    // Takes the title that the QR code brings, to force a duplicate.
    ASSERT_TRUE(SavedConnections::Save(SavedConnections::Account("Plant")));
    auto& column = NewColumn();
    NewConnection(column);
    tavtest::LogCapture log;
    Tap(RowOf(column, "QRCodeAccess"));
    vnQRCode* reader = Panels(column).QRCodeManager();
    ASSERT_TRUE(reader);
    EXPECT_EQ(Skin().tavQRCodeTexture(), Panels(column).popUpChild()->iconTexture());
    EXPECT_EQ(engine::Vector2(0, 0), Panels(column).popUpChild()->iconTextureOffset());

    reader->onQRCodeDecoded()(Scrambled(R"({"title":"Plant","ipAddress":"10.0.0.8","username":"op"})"));
    // Time for a pop-up to close, if the incomplete code had wrongly closed it; without these
    // frames the next check would prove little.
    Frames(2);
    EXPECT_NE(nullptr, Panels(column).popUpChild()) << "a code without password changes nothing";
    EXPECT_EQ("", Shown(column, "IpAddress"));
    EXPECT_EQ("", Panels(column).loginData().host());

    // The same reader takes a second code, so a refused one must leave it working.
    reader->onQRCodeDecoded()(
        Scrambled(R"({"title":"Plant","ipAddress":"10.0.0.8","username":"op","password":"qr-pw-1"})"));
    Frames(2);
    EXPECT_EQ(nullptr, Panels(column).popUpChild()) << "the QR pop-up closes";
    ASSERT_NE(nullptr, Panels(column).popUpEdit()) << "the editor stays open";
    // Unlike a title typed by hand, where the row keeps the text as entered, a title from a code
    // shows its star in the row as well.
    EXPECT_EQ("Plant*", Shown(column, "Title")) << "a stored title takes a star";
    EXPECT_EQ("10.0.0.8", Shown(column, "IpAddress"));
    EXPECT_EQ("op", Shown(column, "Username"));
    EXPECT_EQ("qr-pw-1", Shown(column, "Password"));
    EXPECT_FALSE(SavedConnections::Stored("Plant*")) << "stored only when the editor is left";
    EXPECT_FALSE(log.Contains("qr-pw-1"));
    Back(column);
    ASSERT_TRUE(SavedConnections::Stored("Plant*"));
    EXPECT_EQ("qr-pw-1", SavedConnections::Stored("Plant*")->password());
    EXPECT_TRUE(SavedConnections::Stored("Plant*")->autoResolveIP());
}

TEST_F(DashboardEditorTest, TheQRPopUpsDeleteOnlyClosesItAndThePicturePopUpsClearsThePicture) {
    auto& column = NewColumn();
    NewConnection(column);
    Tap(RowOf(column, "Photo"));
    auto& camera = dynamic_cast<FakeCameraController&>(*Panels(column).camera());
    camera.snapshot(&camera);
    ASSERT_TRUE(Panels(column).loginData().image());
    Panels(column).popUpChild()->ClosePopUp(true);
    Frames(2);

    Tap(RowOf(column, "QRCodeAccess"));
    auto& qr = dynamic_cast<FakeCameraController&>(*Panels(column).camera());
    qr.deleted(&qr);
    Frames(2);
    EXPECT_EQ(nullptr, Panels(column).popUpChild());
    EXPECT_TRUE(Panels(column).loginData().image()) << "the picture stays";
    EXPECT_NE(nullptr, Panels(column).popUpEdit());

    Tap(RowOf(column, "Photo"));
    auto& again = dynamic_cast<FakeCameraController&>(*Panels(column).camera());
    again.deleted(&again);
    Frames(2);
    EXPECT_FALSE(Panels(column).loginData().image());
}

TEST_F(DashboardEditorTest, SecondaryPopUpsCoverTheViewOnTheEditorsLayerAndFollowARotation) {
    engine::Screen::SetSize(1080, 1920);
    // SetSize is followed by raising the callback by hand, so that handlers find the new size
    // already in place.
    kpl::Stage::kplSystem::onScreenChangedCallback()();
    auto& column = NewColumn();
    // The column becomes three row heights wide and the app gets the rest. Only then do the view,
    // the app and the column differ in width, and a pop-up sized by the wrong one is caught.
    Narrow(column);
    NewConnection(column);
    const float R = RowH();
    const auto check = [&](const char* what) {
        SCOPED_TRACE(what);
        kplIGui3dTavPopUpProController* child = Panels(column).popUpChild();
        ASSERT_TRUE(child);
        EXPECT_TRUE(child->customSize());
        EXPECT_NEAR(View().x, child->item()->size().x, 1e-4f);
        EXPECT_NEAR(View().y, child->item()->size().y, 1e-4f);
        EXPECT_EQ(Panels(column).popUpEdit()->item()->layer(), child->item()->layer());
        // A smaller z lies in front: with the editor at z = 1 the pop-up belongs at 0.97.
        EXPECT_NEAR(Panels(column).popUpEdit()->item()->transform()->localPosition().z - 0.03f,
                    child->item()->transform()->localPosition().z, 1e-5f);
        // Measures the colour picker if there is one and the camera otherwise, so one check serves
        // both pop-ups. The cast gives both branches of the conditional a common type.
        kplIGui3dBaseController* content = Panels(column).colorPicker()
                                               ? static_cast<kplIGui3dBaseController*>(Panels(column).colorPicker())
                                               : Panels(column).camera();
        ASSERT_TRUE(content);
        EXPECT_NEAR(View().x, content->item()->size().x, 1e-4f) << "the pop-up's width, not the app's";
        // The content is one row height shorter than the pop-up that holds it.
        EXPECT_NEAR(View().y - R, content->item()->size().y, 1e-4f);
    };
    Tap(RowOf(column, "ColorText"));
    check("colour, upright");
    engine::Screen::SetSize(1920, 1080);
    kpl::Stage::kplSystem::onScreenChangedCallback()();
    // Makes sure the view really turned; otherwise the second check would only repeat the upright
    // one.
    ASSERT_GT(View().x, View().y);
    check("colour, turned");
    Panels(column).popUpChild()->ClosePopUp(true);
    // The picker has to be gone before the next check, which would otherwise measure it instead of
    // the camera.
    Frames(2);
    Tap(RowOf(column, "Photo"));
    check("picture");
    EXPECT_NEAR(column.loginItemSizeY(), dynamic_cast<FakeCameraController&>(*Panels(column).camera()).area.y, 1e-5f);
    EXPECT_NEAR(View().x, Panels(column).popUpEdit()->item()->size().x, 1e-4f) << "the editor follows too";
}
