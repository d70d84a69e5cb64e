// The login screen's connection editor with its real panels over a settings database in
// a temporary folder: the rows of a new and of an existing connection, names made
// unique, saving and deleting, a server picked from the (fake) search, and the QR
// connection codes, applied whole or not at all.
#include "tests/app/factory/ConnectionTestSupport.h"
#include "tests/app/factory/EditorStandIns.h"

#include "core/Utility.h"
#include "core/storage/kplAccount.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Texture2D.h"
#include "platform/Paths.h"
#include "services/vnQRCode.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/video/kplIGui3dCameraSnapshotProController.h"
#include "widgets/entry/kplGui3dTavRGBProController.h"
#include "widgets/login/kplGui3dTavLoginProPanels.h"
#include "widgets/rows/kplGui3dTavCustomRowProController.h"

#include <fstream>
#include <optional>

using namespace connection_test;
using login_test::SavedConnections;

namespace {

class ConnectionEditorTest : public ConnectionTest {
protected:
    static LoginDataModel NewRecord() {
        return LoginDataModel("New account", "", "", "", engine::Color32(0, 0, 0, 0),
                              engine::Color32(255, 255, 255, 255), nullptr, false, true, true, false);
    }
    // Opens the editor for the stored connection `name`.
    static void EditStored(kplGui3dTavLoginProController& screen, const std::string& name) {
        for (auto* row : screen.rows())
            if (row->ID() == name && row->data()) {
                const LoginDataModel record = *row->data();
                screen.createEditLogin("Edit ", record, true);
                return;
            }
        ADD_FAILURE() << "no row " << name;
    }
    // The keyboard's Done on a text row.
    static void Confirm(kplIGui3dTavCustomRowProController* row, const std::string& text) {
        ASSERT_TRUE(row);
        row->setText(text, "", engine::TextAnchor::MiddleCenter);
        row->onTextChange()(row, text);
    }
    static std::string Scrambled(const std::string& json) { return kpl::Utility::CryptMD5String(json); }
};

} // namespace

TEST_F(ConnectionEditorTest, RowsOfANewAndOfANonEditableConnectionOnTheDesktop) {
    auto& screen = NewScreen();
    screen.createEditLogin("New account", NewRecord(), false);
    EXPECT_EQ((Strings{"Title", "AutoSearch", "IpAddress", "Username", "Password", "AutoResolveIP", "ColorText",
                       "Photo", "ColorImage", "QRCodeAccess"}),
              Names(screen));
    EXPECT_EQ(Names(screen), Kinds(screen)) << "each row tagged with its kind";
    EXPECT_TRUE(RowOf(screen, "AutoSearch")->isAutoSearchRow());
    EXPECT_EQ(vnUtility::Translate("No server found"), RowOf(screen, "AutoSearch")->dropDown()->text()->text());
    Back(screen);
    EXPECT_EQ(nullptr, Panels(screen).popUpEdit());

    kpl::kplAccount fixed = SavedConnections::Account("Fixed");
    fixed.set_isEditable("false");
    ASSERT_TRUE(SavedConnections::Save(fixed));
    screen.LoadAccountList(false);
    EditStored(screen, "Fixed");
    EXPECT_EQ((Strings{"Title", "AutoResolveIP", "ColorText", "Photo", "ColorImage", "DeleteLogin"}), Names(screen));
}

// A saved password that cannot be read (a damaged key file) is said in the password
// field, where it is typed again; a connection whose password reads says nothing.
TEST_F(ConnectionEditorTest, ASavedPasswordThatCannotBeReadIsSaidInItsField) {
    ASSERT_TRUE(SavedConnections::Save(SavedConnections::Account("Plant")));
    {
        std::ofstream key(platform::UserDataDir() / "tav.key", std::ios::binary | std::ios::trunc);
        key << "too short";
    }
    auto& screen = NewScreen();
    screen.LoadAccountList(false);
    auto placeholder = [&] {
        auto* row = dynamic_cast<kplGui3dTavCustomRowProController*>(RowOf(screen, "Password"));
        return row && row->textField() ? row->textField()->placeholderValue() : std::string("no field");
    };
    EditStored(screen, "Plant");
    EXPECT_EQ(vnUtility::Translate(kplGui3dTavLoginProPanels::TextPasswordUnreadable), placeholder());
    Back(screen);

    screen.createEditLogin("New account", NewRecord(), false);
    EXPECT_EQ(vnUtility::Translate("Password"), placeholder());
}

TEST_F(ConnectionEditorTest, ConfirmedNamesAreMadeUniqueExceptAnExistingConnectionsOwn) {
    ASSERT_TRUE(SavedConnections::Save(SavedConnections::Account("Home")));
    ASSERT_TRUE(SavedConnections::Save(SavedConnections::Account("Home*")));
    auto& screen = NewScreen();
    screen.createEditLogin("New account", NewRecord(), false);
    Confirm(RowOf(screen, "Title"), "Home");
    EXPECT_EQ("Home**", Panels(screen).loginData().name());
    EXPECT_EQ("Home", RowOf(screen, "Title")->getText()) << "the row keeps the typed text";
    Confirm(RowOf(screen, "Title"), "Office");
    EXPECT_EQ("Office", Panels(screen).loginData().name());
    Back(screen);

    EditStored(screen, "Home");
    Confirm(RowOf(screen, "Title"), "Home");
    EXPECT_EQ("Home", Panels(screen).loginData().name()) << "its own old name stays";
    Confirm(RowOf(screen, "Title"), "Home*");
    EXPECT_EQ("Home**", Panels(screen).loginData().name());
}

TEST_F(ConnectionEditorTest, ANewConnectionIsStoredOnlyWithAddressUserAndPassword) {
    auto& screen = NewScreen();
    tavtest::LogCapture log;
    screen.createEditLogin("New account", NewRecord(), false);
    Confirm(RowOf(screen, "IpAddress"), "10.0.0.5");
    Confirm(RowOf(screen, "Username"), "operator");
    Back(screen);
    EXPECT_TRUE(log.Contains("Host or password or username are empty"));
    EXPECT_EQ((Strings{"save"}), events) << "raised also when nothing was stored";
    EXPECT_FALSE(SavedConnections::Stored("New account"));
    EXPECT_TRUE(screen.rows().empty());

    screen.createEditLogin("New account", NewRecord(), false);
    Confirm(RowOf(screen, "Title"), "Plant");
    Confirm(RowOf(screen, "IpAddress"), "10.0.0.5");
    Confirm(RowOf(screen, "Username"), "operator");
    Confirm(RowOf(screen, "Password"), "s3cret-pw");
    Back(screen);
    const auto stored = SavedConnections::Stored("Plant");
    ASSERT_TRUE(stored);
    EXPECT_EQ("10.0.0.5", stored->host());
    EXPECT_EQ("operator", stored->user());
    EXPECT_EQ("s3cret-pw", stored->password());
    ASSERT_EQ(1u, screen.rows().size()) << "the list is reloaded";
    EXPECT_FALSE(log.Contains("s3cret-pw"));
}

TEST_F(ConnectionEditorTest, AnExistingConnectionStoresWhatItsFieldsHoldAndDeletesUnderItsOldName) {
    ASSERT_TRUE(SavedConnections::Save(SavedConnections::Account("Home")));
    ASSERT_TRUE(SavedConnections::Save(SavedConnections::Account("Office")));
    auto& screen = NewScreen();
    EditStored(screen, "Home");
    Confirm(RowOf(screen, "IpAddress"), "10.9.9.9");
    Confirm(RowOf(screen, "Username"), "");
    Back(screen);
    auto stored = SavedConnections::Stored("Home");
    ASSERT_TRUE(stored);
    EXPECT_EQ("10.9.9.9", stored->host());
    EXPECT_EQ("", stored->user()) << "empty fields are stored too";

    EditStored(screen, "Office");
    Confirm(RowOf(screen, "Title"), "Renamed");
    RowOf(screen, "DeleteLogin")->onClickedComponent()(RowOf(screen, "DeleteLogin"));
    Frames(2);
    EXPECT_FALSE(SavedConnections::Stored("Office"));
    EXPECT_FALSE(SavedConnections::Stored("Renamed"));
    EXPECT_TRUE(SavedConnections::Stored("Home"));
    EXPECT_EQ((Strings{"save", "remove"}), events) << "a delete saves nothing";
    EXPECT_EQ(nullptr, Panels(screen).popUpEdit());
    EXPECT_EQ(1u, screen.rows().size());
}

TEST_F(ConnectionEditorTest, TheLookupAnswerStaysOnlyWhenTheAddressStays) {
    const std::string data = R"({"serial":"SN1","license":"L1","localip":"10.0.0.2","remoteip":"1.2.3.4"})";
    const struct {
        const char* row;
        const char* typed;
        bool kept;
    } cases[] = {
        // the last one types the stored address again
        {"IpAddress", "10.9.9.9", false},  {"IpAddress", "Home.example:18001", false}, {"Username", "guest", true},
        {"Password", "typed-again", true}, {"IpAddress", "Home.example", true},
    };
    auto& screen = NewScreen();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + c.typed);
        ASSERT_TRUE(SavedConnections::Save(SavedConnections::Account("Home")));
        kpl::Storage::Data::Setting::LoginResolve resolve;
        resolve.set_NAME("Home");
        resolve.set_DATA(data);
        ASSERT_TRUE(kpl::Storage::Data::Setting::SaveLoginResolve(resolve));
        screen.LoadAccountList(false);
        EditStored(screen, "Home");
        Confirm(RowOf(screen, c.row), c.typed);
        Back(screen);
        const auto stored = kpl::Storage::Data::Setting::LoadLoginResolve("Home");
        EXPECT_EQ(stored.has_value(), c.kept);
        if (stored) {
            EXPECT_EQ(stored->DATA(), data);
        }
    }
}

TEST_F(ConnectionEditorTest, APickedServerFillsTheAddressAndOnlyEmptyCredentials) {
    auto& screen = NewScreen();
    screen.createEditLogin("New account", NewRecord(), false);
    Frames(1);
    search->Answer("10.0.0.5");
    search->Answer("10.0.0.5");
    search->Answer("10.0.0.6");
    Frames(3);
    auto* autoSearch = RowOf(screen, "AutoSearch");
    ASSERT_EQ(2, autoSearch->dropDown()->countItems());
    EXPECT_EQ("2" + vnUtility::Translate(" server found"), autoSearch->dropDown()->text()->text());
    EXPECT_TRUE(Panels(screen).loginData().host().empty()) << "an answer alone fills in nothing";

    Confirm(RowOf(screen, "Username"), "operator");
    autoSearch->dropDown()->set_selectedItem(1);
    const std::string user = kplGui3dSkinPro::DiscoveredServerUsernameFromSettings().value_or("?");
    const std::string password = kplGui3dSkinPro::DiscoveredServerPasswordFromSettings().value_or("?");
    EXPECT_EQ("admin", user);
    EXPECT_EQ("rivetkon", password);
    EXPECT_EQ("10.0.0.6", RowOf(screen, "IpAddress")->getText());
    EXPECT_EQ("10.0.0.6", Panels(screen).loginData().host());
    EXPECT_EQ("operator", Panels(screen).loginData().username()) << "a typed user name stays";
    EXPECT_EQ(password, Panels(screen).loginData().password());
    EXPECT_EQ(password, RowOf(screen, "Password")->getText());
    EXPECT_TRUE(screen.rows().empty()) << "nothing is stored or logged in until the editor is left";

    autoSearch->dropDown()->set_selectedItem(0);
    EXPECT_EQ("10.0.0.5", Panels(screen).loginData().host()) << "the address is always replaced";
    EXPECT_EQ(password, Panels(screen).loginData().password());
}

TEST_F(ConnectionEditorTest, QRCodesAreAppliedWholeOrNotAtAll) {
    const std::string full = R"({"title":"Plant","ipAddress":"10.0.0.8","username":"op","password":"qr-pw-1")";
    struct Case {
        const char* name;
        std::string code;
        bool applied;
        bool editable;
    };
    const Case cases[] = {
        {"complete, editable when absent", Scrambled(full + "}"), true, true},
        {"isEditable \"FALSE\"", Scrambled(full + R"(,"isEditable":"FALSE"})"), true, false},
        {"isEditable false", Scrambled(full + R"(,"isEditable":false})"), true, false},
        {"isEditable no boolean", Scrambled(full + R"(,"isEditable":"maybe"})"), true, true},
        {"without password", Scrambled(R"({"title":"Plant","ipAddress":"10.0.0.8","username":"op"})"), false, true},
        {"null member", Scrambled(R"({"title":"Plant","ipAddress":null,"username":"op","password":"qr-pw-1"})"), false,
         true},
        {"array, not object", Scrambled(R"(["Plant","10.0.0.8","op","qr-pw-1"])"), false, true},
        {"not JSON", Scrambled("title=Plant;password=qr-pw-1"), false, true},
        {"broken Base64", "@@not*base64@@qr-pw-1", false, true},
        {"empty", "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        auto& screen = NewScreen();
        tavtest::LogCapture log;
        screen.createEditLogin("New account", NewRecord(), false);
        Confirm(RowOf(screen, "Title"), "Typed");
        const LoginDataModel before = Panels(screen).loginData();
        Panels(screen).onQRCodeDecoded(c.code);
        Frames(2);
        EXPECT_FALSE(log.Contains("qr-pw-1")) << "the code's text stays out of the log";
        EXPECT_FALSE(log.Contains("10.0.0.8"));
        const auto stored = SavedConnections::Stored("Plant");
        if (c.applied) {
            ASSERT_TRUE(stored) << "stored at once";
            EXPECT_EQ("10.0.0.8", stored->host());
            EXPECT_EQ("op", stored->user());
            EXPECT_EQ("qr-pw-1", stored->password());
            EXPECT_EQ(nullptr, Panels(screen).popUpEdit()) << "the editor closes";
            EXPECT_EQ((Strings{"save"}), events);
            screen.LoadAccountList(false);
            EditStored(screen, "Plant");
            EXPECT_EQ(c.editable, RowOf(screen, "IpAddress") != nullptr) << "address rows at the next edit";
        } else {
            EXPECT_FALSE(stored);
            ASSERT_NE(nullptr, Panels(screen).popUpEdit()) << "scanning goes on";
            const LoginDataModel& after = Panels(screen).loginData();
            EXPECT_EQ(before.name(), after.name());
            EXPECT_EQ(before.host(), after.host());
            EXPECT_EQ(before.username(), after.username());
            EXPECT_EQ(before.password(), after.password());
            EXPECT_EQ(before.isEditable(), after.isEditable());
            EXPECT_EQ("", RowOf(screen, "IpAddress")->getText());
        }
    }
}

TEST_F(ConnectionEditorTest, WithoutPickerOrCameraATapLogsOneLineAndOpensNothing) {
    vnFactory::InstallCreateColor({});
    vnFactory::InstallCreateCamerasnapshot({});
    auto& screen = NewScreen();
    screen.createEditLogin("New account", NewRecord(), false);
    for (const char* name : {"ColorText", "Photo", "ColorImage", "QRCodeAccess"}) {
        SCOPED_TRACE(name);
        tavtest::LogCapture log;
        RowOf(screen, name)->onClickedComponent()(RowOf(screen, name));
        EXPECT_EQ(1u, log.Lines().size());
        EXPECT_TRUE(log.Contains("is not available"));
        EXPECT_EQ(nullptr, Panels(screen).popUpChild());
    }
}

// ---- the colour pop-ups with the product's picker; the picture and QR-code pop-ups with a
// stand-in for the camera

TEST_F(ConnectionEditorTest, TheColourRowsOpenTheProductsPickerAtTheRecordsColour) {
    auto& screen = NewScreen();
    screen.createEditLogin("New account", NewRecord(), false);
    tavtest::LogCapture log;
    RowOf(screen, "ColorText")->onClickedComponent()(RowOf(screen, "ColorText"));
    EXPECT_FALSE(log.Contains("is not available"));
    ASSERT_NE(nullptr, Panels(screen).popUpChild());
    EXPECT_EQ(vnUtility::Translate("Title color"), Panels(screen).popUpChild()->title());
    auto* picker = dynamic_cast<kplGui3dTavRGBProController*>(Panels(screen).colorPicker());
    ASSERT_NE(nullptr, picker);
    EXPECT_EQ(engine::Color::white(), picker->color()) << "starts at the record's title colour";
    EXPECT_EQ("_colorPicker", picker->item()->name());
    EXPECT_TRUE(picker->item()->isActive());
    Panels(screen).popUpChild()->ClosePopUp(true);
    Frames(2);
    EXPECT_EQ(nullptr, Panels(screen).popUpChild());
}

namespace {

class EditorPopUpsTest : public ConnectionEditorTest {
protected:
    void SetUp() override {
        ConnectionEditorTest::SetUp();
        vnFactory::InstallCreateCamerasnapshot(
            [] { return MakeStandIn<FakeCameraController, kplIGui3dCameraSnapshotProController>("camera"); });
    }
    void TearDown() override {
        vnFactory::InstallCreateCamerasnapshot({});
        ConnectionEditorTest::TearDown();
    }
    static void Tap(kplIGui3dTavCustomRowProController* row) {
        ASSERT_TRUE(row);
        row->onClickedComponent()(row);
    }
    static FakeCameraController& Camera(const kplGui3dTavLoginProController& screen) {
        return dynamic_cast<FakeCameraController&>(*Panels(screen).camera());
    }
};

} // namespace

TEST_F(EditorPopUpsTest, ColourPickersWriteTheirColourIntoTheRecord) {
    auto& screen = NewScreen();
    screen.createEditLogin("New account", NewRecord(), false);
    Tap(RowOf(screen, "ColorText"));
    ASSERT_NE(nullptr, Panels(screen).popUpChild());
    kplIGui3dTavRGBProController& picker = *Panels(screen).colorPicker();
    // a colour set (a drag, a preset) and a release both go into the record
    picker.SetColor(engine::Color(1, 0, 0, 1));
    EXPECT_EQ(engine::Color32(255, 0, 0, 255), Panels(screen).loginData().textColor());
    picker.onMouseUpCallback()(&picker, engine::Color(0, 0, 1, 1));
    EXPECT_EQ(engine::Color32(0, 0, 255, 255), Panels(screen).loginData().textColor());
    Panels(screen).popUpChild()->ClosePopUp(true);
    Frames(2);
    EXPECT_EQ(nullptr, Panels(screen).popUpChild());
    Tap(RowOf(screen, "ColorImage"));
    ASSERT_NE(nullptr, Panels(screen).popUpChild());
    Panels(screen).colorPicker()->SetColor(engine::Color(0, 1, 0, 1));
    EXPECT_EQ(engine::Color32(0, 255, 0, 255), Panels(screen).loginData().imageColor());
    EXPECT_EQ(engine::Color32(0, 0, 255, 255), Panels(screen).loginData().textColor());
}

TEST_F(EditorPopUpsTest, ThePictureIsFrozenFromTheLiveCameraAndDeleteClearsItButNotInTheQRPopUp) {
    auto& screen = NewScreen();
    screen.createEditLogin("New account", NewRecord(), false);
    Tap(RowOf(screen, "Photo"));
    FakeCameraController& camera = Camera(screen);
    EXPECT_EQ(EKplCameraSnapshotMode::Normal, camera.mode);
    EXPECT_NEAR(screen.loginItemSizeY(), camera.area.y, 1e-5f) << "framed like a connection row";
    camera.snapshot(&camera);
    EXPECT_EQ(camera.picture, Panels(screen).loginData().image());
    EXPECT_FALSE(camera.playing) << "frozen";
    camera.snapshot(&camera);
    EXPECT_TRUE(camera.playing) << "live again";
    EXPECT_EQ(camera.picture, Panels(screen).loginData().image()) << "the picture stays";
    camera.snapshot(&camera);
    Panels(screen).popUpChild()->ClosePopUp(true);
    Frames(2);
    ASSERT_TRUE(Panels(screen).loginData().image());

    Tap(RowOf(screen, "QRCodeAccess"));
    FakeCameraController& qr = Camera(screen);
    EXPECT_EQ(EKplCameraSnapshotMode::QrCode, qr.mode);
    EXPECT_EQ(vnUtility::Translate("QR code access"), Panels(screen).popUpChild()->title());
    ASSERT_NE(nullptr, Panels(screen).QRCodeManager());
    EXPECT_EQ(&qr, Panels(screen).QRCodeManager()->camController());
    qr.deleted(&qr);
    Frames(2);
    EXPECT_EQ(nullptr, Panels(screen).popUpChild()) << "delete closes the QR pop-up";
    EXPECT_EQ(nullptr, Panels(screen).QRCodeManager());
    EXPECT_TRUE(Panels(screen).loginData().image()) << "and keeps the picture";
    ASSERT_NE(nullptr, Panels(screen).popUpEdit()) << "the editor stays open";

    Tap(RowOf(screen, "Photo"));
    FakeCameraController& again = Camera(screen);
    again.deleted(&again);
    Frames(2);
    EXPECT_EQ(nullptr, Panels(screen).popUpChild());
    EXPECT_FALSE(Panels(screen).loginData().image()) << "the picture pop-up's delete clears it";
    EXPECT_TRUE(events.empty()) << "closed without saving";
}

TEST_F(EditorPopUpsTest, ADecodedCodeClosesTheQRPopUpAndSavesTheEditor) {
    auto& screen = NewScreen();
    screen.createEditLogin("New account", NewRecord(), false);
    Tap(RowOf(screen, "QRCodeAccess"));
    vnQRCode* reader = Panels(screen).QRCodeManager();
    ASSERT_TRUE(reader);
    reader->onQRCodeDecoded()(Scrambled(R"({"title":"Plant","ipAddress":"10.0.0.8","username":"op","password":"p"})"));
    Frames(2);
    EXPECT_EQ(nullptr, Panels(screen).popUpChild());
    EXPECT_EQ(nullptr, Panels(screen).popUpEdit());
    EXPECT_TRUE(login_test::SavedConnections::Stored("Plant"));
    EXPECT_EQ((Strings{"save"}), events);
}
