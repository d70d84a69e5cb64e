// The login screen made by the app's widget factory over a settings database in a
// temporary folder: the order of the saved connections and of a starred one, the empty
// list, the two row styles and the editions that change them, the records its rows
// carry, and scripted taps, swipes and presses on the fake clock that raise its
// callbacks and open its panels (a recording stand-in here).
#include "tests/support/testing/LogCapture.h"
#include "tests/widgets/login/LoginTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "core/storage/kplAccount.h"
#include "engine/Transform.h"
#include "services/LoginDataModel.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/login/kplGui3dTavLoginProController.h"
#include "widgets/login/kplGui3dTavLoginRowProController.h"
#include "widgets/login/kplIGui3dTavLoginLoaderProController.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace widgets_test;
using namespace login_test;
using engine::Vector3;
using E = kplEGui3dSkinPro;
using Strings = std::vector<std::string>;

namespace {

// Records what the screen asks of its panels.
class RecordingPanels final : public kplIGui3dTavLoginProPanels {
public:
    // Keeps a reference, not a copy, so the panel requests land in the fixture's own list, in call
    // order among the entries its callbacks add. The list has to outlive this object.
    explicit RecordingPanels(Strings& calls) : m_calls(calls) {}
    // The title is written in quotes so that a trailing space in it shows in the comparison: title
    // "Edit " with record Villa in edit mode gives: editor "Edit " Villa edit.
    void createEditLogin(const std::string& title, const LoginDataModel& data, bool isEditMode) override {
        m_calls.push_back("editor \"" + title + "\" " + data.name() + (isEditMode ? " edit" : " new"));
    }
    void createSettingLogin() override { m_calls.push_back("settings"); }
    void CreateDebugWindow() override { m_calls.push_back("debug window"); }
    void ClosePinPopUp() override { m_calls.push_back("close pin"); }
    // From here on the overrides leave no entry, so layout, blur, layer and transparency requests
    // don't disturb the tests that compare the whole list of calls.
    void LayoutDebugWindow() override {}
    void LayoutNumericPad() override {}
    void setBlur() override {}
    void onLayerChanged(int) override {}
    void onTransparencyChanged(float) override {}

private:
    Strings& m_calls;
};

class LoginScreenTest : public WidgetsTest {
protected:
    // Also runs in the middle of a test through Restart, on the same fixture object, which is why
    // the recorded calls and records are cleared here and not left to the constructor. The widget
    // factory and the panels' maker have to be in place before NewScreen.
    void SetUp() override {
        WidgetsTest::SetUp();
        connections = std::make_unique<SavedConnections>();
        calls.clear();
        connected.reset();
        edited.reset();
        StartPanels();
        UseCameraAppArea();
        vnFactoryCreators::Install();
        // The maker captures this fixture, so it may not stay installed longer than the fixture
        // lives; TearDown replaces it with an empty one.
        kplGui3dTavLoginProController::InstallPanels(
            [this](kplGui3dTavLoginProController&) { return std::make_unique<RecordingPanels>(calls); });
    }
    void TearDown() override {
        kplGui3dTavLoginProController::InstallPanels({});
        vnFactoryCreators::Uninstall();
        WidgetsTest::TearDown();
        // The store goes after the base's TearDown, so it is still there while the base takes its
        // part down.
        connections.reset();
        // These two colours are static and outlive the fixture. Writing them back keeps a value
        // set under one edition from reaching the next case or test.
        kpl::kplAccount::set_COLOR("FFFFFFFF");
        kpl::kplAccount::set_COLORNAME("FFFFFFFF");
    }
    // Makes the screen over what is stored at that moment, so the tests save their connections
    // before calling it. The handlers are attached once the factory has returned: a callback
    // raised during creation would not be recorded, while a request to the panels would be, as
    // their maker is installed in SetUp.
    kplGui3dTavLoginProController& NewScreen() {
        screenRef = vnFactory::CreateTavLogin();
        auto* screen = dynamic_cast<kplGui3dTavLoginProController*>(screenRef.get());
        EXPECT_NE(nullptr, screen);
        screen->onConnectLoginCallback() += [this](kplIGui3dTavLoginProController*, const LoginDataModel* d) {
            calls.push_back("connect " + (d ? d->name() : std::string("(none)")));
            // The record is copied so that the checks made after the frames don't depend on how
            // long the callback's pointer stays valid. A null record adds "(none)" to the calls
            // and leaves the earlier copy in place.
            if (d) connected = std::make_unique<LoginDataModel>(*d);
        };
        screen->onEnterInEditMode() += [this](kplIGui3dTavLoginProController*, const LoginDataModel* d) {
            calls.push_back("edit mode " + (d ? d->name() : std::string("(none)")));
            if (d) edited = std::make_unique<LoginDataModel>(*d);
        };
        return *screen;
    }
    // Gives the row IDs in the order of the screen's row list; the tests compare them with the
    // saved connections' names.
    static Strings Names(const kplGui3dTavLoginProController& screen) {
        Strings names;
        for (auto* row : screen.rows()) names.push_back(row->ID());
        return names;
    }
    // A bad index or a row of another type throws here, so a test stops at the lookup instead of
    // going on with a null row.
    static kplGui3dTavLoginRowProController& Row(const kplGui3dTavLoginProController& screen, std::size_t i) {
        return dynamic_cast<kplGui3dTavLoginRowProController&>(*screen.rows().at(i));
    }
    // Gives the next pass of a loop a new store, empty records and newly installed factories.
    // References to the earlier screen and its rows are not to be used after it, and each pass
    // selects its edition and makes its screen again.
    void Restart() {
        TearDown();
        SetUp();
    }

    std::unique_ptr<SavedConnections> connections;
    // Holds the controller for the rest of the test, as NewScreen hands out a plain reference.
    kplControllerRef<kplIGui3dTavLoginProController> screenRef;
    Strings calls;
    // Null until a callback brings a record, so a null connected also proves that no connection
    // with a record was asked for.
    std::unique_ptr<LoginDataModel> connected, edited;
};

} // namespace

TEST_F(LoginScreenTest, FavouritesComeFirstAndAStarredRowKeepsItsPlaceUntilTheNextRebuild) {
    // Saved as b, a, c, so the expected a, b, c can't come from the order of saving.
    ASSERT_TRUE(SavedConnections::Save(SavedConnections::Account("b")));
    ASSERT_TRUE(SavedConnections::Save(SavedConnections::Account("a", true)));
    ASSERT_TRUE(SavedConnections::Save(SavedConnections::Account("c")));
    auto& screen = NewScreen();
    ASSERT_EQ((Strings{"a", "b", "c"}), Names(screen));

    Script(FromNow("2 click " + Px(*Row(screen, 2).star()->item()) + "\n"));
    Frames(5);
    // Read from the store and not from the row, and asserted first because the next line
    // dereferences the result.
    ASSERT_TRUE(SavedConnections::Stored("c"));
    EXPECT_TRUE(SavedConnections::Stored("c")->isFavorite()) << "stored at once";
    EXPECT_EQ((Strings{"a", "b", "c"}), Names(screen));
    EXPECT_TRUE(calls.empty()) << "a star neither connects nor opens anything";

    // The rebuild applies the new star: c joins a among the favourites and passes b. In this
    // second order the favourites differ from a plain sort by name, which would give a, b, c
    // again.
    screen.LoadAccountList(false);
    EXPECT_EQ((Strings{"a", "c", "b"}), Names(screen));
}

TEST_F(LoginScreenTest, WithoutSavedConnectionsTheBarShowsItsThreeControlsOverAnEmptyList) {
    auto& screen = NewScreen();
    EXPECT_EQ(0, screen.list()->count());
    const float R = RowH();
    const Vector3 size = screen.item()->size();
    EXPECT_NEAR(vnScreen::AppWidth(), size.x, 1e-5f);
    EXPECT_EQ("login", screen.item()->name());
    // An assertion and not an expectation, since the table below dereferences all of these.
    ASSERT_TRUE(screen.bar() && screen.editButton() && screen.logoButton() && screen.settingButton());
    EXPECT_NEAR(R, screen.bar()->item()->size().y, 1e-5f);
    struct Part {
        kplIGui3dItem* item;
        const char* name;
        float x, width;
    };
    // Each x is the left edge measured from the bar's left end: a square one row height wide at
    // either end and the logo over the middle third. With a width of 1.2 and R of 0.1 the left
    // edges are 0, 0.4 and 1.1.
    for (const Part& p : {Part{screen.settingButton()->item(), "_settingButton", 0, R},
                          Part{screen.logoButton()->item(), "_logoButton", size.x / 3, size.x / 3},
                          Part{screen.editButton()->item(), "_editButton", size.x - R, R}}) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.name, p.item->name());
        EXPECT_TRUE(p.item->isActiveInHierarchy());
        EXPECT_NEAR(p.x, p.item->transform()->localPosition().x, 1e-5f);
        EXPECT_NEAR(p.width, p.item->size().x, 1e-5f);
        EXPECT_NEAR(R, p.item->size().y, 1e-5f);
    }
    EXPECT_EQ(Skin().logoTexture(), screen.logoButton()->image());
    // Needed beside the comparison above, which would also hold if both textures were null.
    EXPECT_TRUE(Skin().logoTexture()) << "the skin draws the logo";
    EXPECT_EQ(Skin().tavProfileTexture(), screen.editButton()->item()->mesh()->texture());
    EXPECT_TRUE(Skin().tavProfileTexture());
    const kplIGui3dItem& list = *screen.list()->item();
    // Local y falls downwards, so the list starts one bar height below the screen's top and takes
    // the remaining height: R plus size.y - R is the whole screen.
    EXPECT_NEAR(-R, list.transform()->localPosition().y, 1e-5f);
    EXPECT_NEAR(size.y - R, list.size().y, 1e-5f);
}

TEST_F(LoginScreenTest, RowStylesFollowTheSkinAndTheEdition) {
    struct Case {
        E edition;
        bool small;
        float heightInRows; // 0: 0.4 world units
    };
    for (const Case& c : {Case{E::Tav, false, 2}, Case{E::Sorel, true, 0}, Case{E::Morlanda, true, 1.3f},
                          Case{E::Morlanda_Quintel, true, 0}, Case{E::dunaLoft, true, 0}}) {
        SCOPED_TRACE(ToString(c.edition));
        UseEdition(c.edition);
        // Confirms the style the skin picks before any measuring, because the small flag selects
        // the expected width and placement below.
        ASSERT_EQ(c.small ? ELoginRowStyle::Small : ELoginRowStyle::Normal, Skin().loginStyle());
        for (const char* n : {"one", "two", "three"}) ASSERT_TRUE(SavedConnections::Save(SavedConnections::Account(n)));
        auto& screen = NewScreen();
        const float R = RowH();
        const kplIGui3dItem& list = *screen.list()->item();
        const engine::Bounds box = list.bounds();
        // A table height of 0 stands for a fixed 0.4 that doesn't scale with the row height; the
        // others are multiples of R. Small rows are narrower than the list by a factor of 1.3, so
        // a list 1.3 wide gets rows 1.0 wide.
        const float expectedH = c.heightInRows > 0 ? c.heightInRows * R : 0.4f;
        const float expectedW = c.small ? list.size().x / 1.3f : list.size().x;
        ASSERT_EQ(3u, screen.rows().size());
        // The top of the first row is kept for the checks after the loop. On entry to each later
        // pass, bottom still holds the lower edge of the row before, from which the gap is
        // measured.
        float top = 0, bottom = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const kplIGui3dItem& row = *Row(screen, i).item();
            EXPECT_NEAR(expectedH, row.size().y, 1e-5f) << i;
            EXPECT_NEAR(expectedW, row.size().x, 1e-5f) << i;
            const engine::Bounds b = row.bounds();
            EXPECT_NEAR(box.center().x, b.center().x, 1e-4f) << "centred across the list";
            if (i == 0) top = b.max().y;
            if (i > 0 && c.small) {
                EXPECT_NEAR(0.2f * R, bottom - b.max().y, 1e-4f) << "0.2 row heights below the row before";
            }
            if (i > 0 && !c.small) {
                EXPECT_NEAR(bottom, b.max().y, 1e-4f) << "stacked";
            }
            bottom = b.min().y;
        }
        if (c.small) {
            EXPECT_NEAR(box.max().y, top, 1e-4f) << "the first row at the list's top";
        } else {
            // (within a few pixels: the list measures its content with the rows' parts)
            EXPECT_NEAR(box.center().y, (top + bottom) / 2, 0.005f) << "the stack sits in the list's middle";
            // Rules out a stack as tall as the list, which would pass the centre check while
            // starting at the list's top.
            EXPECT_LT(top, box.max().y - 0.1f);
        }
        Restart();
    }
}

TEST_F(LoginScreenTest, TheRowsCarryTheStoredRecordsAndATapOnAFaceConnectsWithIt) {
    kpl::kplAccount full = SavedConnections::Account("Plant", true);
    full.set_host("plant.example");
    full.set_user("maintenance");
    full.set_password("s3cret");
    // The colour strings hold two hex digits per channel with alpha last: 11223344 becomes 0x11,
    // 0x22, 0x33, 0x44 further down, and 000000FF is opaque black.
    full.set_color("11223344");
    full.set_colorName("000000FF");
    full.set_image(PngOf(engine::Color::green()));
    full.set_notification("false");
    full.set_isEditable("false");
    full.set_autoResolveIP(true);
    ASSERT_TRUE(SavedConnections::Save(full));
    struct Flags {
        const char* name;
        const char* notification;
        bool enabled;
    };
    // Of these texts the word "false" turns notifications off, in lower or upper case, while "0"
    // and the empty text leave them on.
    const Flags flags[] = {
        {"n-zero", "0", true}, {"n-empty", "", true}, {"n-false", "false", false}, {"n-upper", "FALSE", false}};
    for (const Flags& f : flags) {
        kpl::kplAccount a = SavedConnections::Account(f.name);
        a.set_notification(f.notification);
        ASSERT_TRUE(SavedConnections::Save(a));
    }
    // Capturing starts before the screen is made, so the line logged for the unreadable picture is
    // counted.
    tavtest::LogCapture log;
    kpl::kplAccount broken = SavedConnections::Account("p-broken");
    broken.set_image(std::vector<std::uint8_t>{'n', 'o', 't', ' ', 'p', 'n', 'g'});
    ASSERT_TRUE(SavedConnections::Save(broken));

    auto& screen = NewScreen();
    // The favourite leads and the others follow by name, which fixes the indexes used below: 0 is
    // Plant, 1 to 4 are the flag cases and 5 is the broken picture.
    ASSERT_EQ((Strings{"Plant", "n-empty", "n-false", "n-upper", "n-zero", "p-broken"}), Names(screen));
    for (std::size_t i = 0; i < 4; ++i) {
        // The table's order differs from that of the rows, so the case is found by the row's ID.
        // The name check above guarantees a match, which makes dereferencing the result valid.
        const Flags& f = *std::find_if(std::begin(flags), std::end(flags),
                                       [&](const Flags& x) { return Row(screen, i + 1).ID() == x.name; });
        EXPECT_EQ(f.enabled, Row(screen, i + 1).data()->notificationEnabled()) << f.name;
    }
    // bytes that are no picture: the default picture and one log line
    auto& brokenRow = Row(screen, 5);
    EXPECT_EQ(nullptr, brokenRow.data()->image());
    EXPECT_EQ(Skin().tavBackgroundgButtonLogin(), brokenRow.shownImage());
    EXPECT_EQ(1u, log.Count("no picture"));
    EXPECT_EQ(0u, log.Count("pw-")) << "no password reaches the log";

    auto& plant = Row(screen, 0);
    ASSERT_TRUE(plant.data()->image());
    EXPECT_EQ(8, plant.data()->image()->width());
    Script(FromNow("2 click " +
                   Px(Vector3{plant.item()->bounds().center().x - 0.1f, plant.item()->bounds().center().y, 0}) + "\n"));
    Frames(5);
    // Comparing the whole list also shows that this tap opened no editor and entered no edit mode.
    EXPECT_EQ(Strings{"connect Plant"}, calls);
    ASSERT_TRUE(connected);
    EXPECT_EQ("Plant", connected->name());
    EXPECT_EQ("plant.example", connected->host());
    EXPECT_EQ("maintenance", connected->username());
    EXPECT_EQ("s3cret", connected->password());
    EXPECT_EQ(engine::Color32(0x11, 0x22, 0x33, 0x44), connected->imageColor());
    EXPECT_EQ(engine::Color32(0, 0, 0, 255), connected->textColor());
    // Compares pointers: the record passed to the callback shares the row's picture instead of
    // carrying a second one.
    EXPECT_EQ(plant.data()->image(), connected->image());
    EXPECT_TRUE(connected->isFavorite());
    EXPECT_FALSE(connected->notificationEnabled());
    EXPECT_FALSE(connected->isEditable());
    EXPECT_TRUE(connected->autoResolveIP());
    EXPECT_EQ(0u, log.Count("s3cret"));
}

// A damaged key file (of the wrong size) opens no saved password: a tap on the row asks
// for the password in the connection editor and never connects with an empty one.
TEST_F(LoginScreenTest, ARowWhosePasswordCannotBeReadOpensTheEditorInsteadOfConnecting) {
    // The order matters: the password is stored first, then the key is overwritten, and then the
    // screen reads the record.
    ASSERT_TRUE(SavedConnections::Save(SavedConnections::Account("Plant")));
    {
        // The inner block closes the stream, which flushes the short content to disk before the
        // screen is made.
        std::ofstream key(platform::UserDataDir() / "tav.key", std::ios::binary | std::ios::trunc);
        key << "too short";
    }
    tavtest::LogCapture log;
    auto& screen = NewScreen();
    auto& plant = Row(screen, 0);
    EXPECT_EQ("", plant.data()->password());
    Script(FromNow("2 click " +
                   Px(Vector3{plant.item()->bounds().center().x - 0.1f, plant.item()->bounds().center().y, 0}) + "\n"));
    Frames(5);
    // Edit mode is raised before the editor opens, with the same record, and no connect entry
    // appears.
    EXPECT_EQ((Strings{"edit mode Plant", "editor \"Edit \" Plant edit"}), calls);
    EXPECT_FALSE(connected);
    EXPECT_EQ(1u, log.Count("The saved connection has no readable password: the editor asks for it"));
}

TEST_F(LoginScreenTest, ALeftSwipeOnOneRowHidesTheEditButtonAnotherRowShows) {
    for (const char* n : {"first", "second"}) ASSERT_TRUE(SavedConnections::Save(SavedConnections::Account(n)));
    auto& screen = NewScreen();
    auto& first = Row(screen, 0);
    auto& second = Row(screen, 1);
    Script(FromNow(Swipe(2, Px(*first.item()), -25)));
    Frames(20, 0.01);
    // Without this the later check that the first row is hidden would also pass if its button had
    // never been shown.
    ASSERT_FALSE(first.isHide());
    Script(FromNow(Swipe(2, Px(*second.item()), -25)));
    Frames(20, 0.01);
    EXPECT_FALSE(second.isHide());
    EXPECT_TRUE(first.isHide());
    // The closed state is the slide item back at local x 0 with the edit button's transparency at
    // 1.
    EXPECT_NEAR(0, first.slideItem()->item()->transform()->localPosition().x, 1e-5f);
    EXPECT_FLOAT_EQ(1, first.editButton()->item()->transparency());
}

TEST_F(LoginScreenTest, TheLogoTintsWhilePressedAndAHoldOpensTheDebugWindow) {
    for (E edition : {E::Tav, E::Morlanda}) {
        SCOPED_TRACE(ToString(edition));
        UseEdition(edition);
        auto& screen = NewScreen();
        kplIGui3dImageProController& logo = *screen.logoButton();
        const std::string at = Px(*logo.item());
        // The press and the release are one frame apart, so the first two frames end while the
        // logo is held and the next two run past the release.
        Script(FromNow("2 mouse down 0 " + at + "\n3 mouse up 0 " + at + "\n"));
        Frames(2);
        // Morlanda keeps the logo white during the press; Tav tints it with the skin's selection
        // colour.
        EXPECT_EQ(edition == E::Morlanda ? engine::Color::white() : Skin().tavSelectionColor(), logo.imageColor());
        Frames(2);
        EXPECT_EQ(engine::Color::white(), logo.imageColor());
        EXPECT_TRUE(calls.empty()) << "a short press opens nothing";

        // Down at 2 and up at 12 are ten frames apart, which at 0.125 s a frame makes the 1.25 s;
        // the short press above lasted a tenth of that.
        Script(FromNow("2 mouse down 0 " + at + "\n12 mouse up 0 " + at + "\n"));
        Frames(12); // held 1.25 s
        EXPECT_EQ(Strings{"debug window"}, calls);
        Restart();
    }
}

TEST_F(LoginScreenTest, TheBarAndEditButtonsRaiseEditModeAndOpenTheirPanels) {
    for (E edition : {E::Tav, E::dunaLoft}) {
        SCOPED_TRACE(ToString(edition));
        UseEdition(edition);
        ASSERT_TRUE(SavedConnections::Save(SavedConnections::Account("Villa")));
        auto& screen = NewScreen();
        // Calls the button's handler directly, so no scripted input or frames are needed and the
        // results can be checked at once.
        screen.editButton()->onClickedCallback()(screen.editButton());
        ASSERT_TRUE(edited);
        EXPECT_EQ("New account", edited->name());
        EXPECT_EQ("", edited->host());
        EXPECT_EQ("", edited->password());
        // The starting image colour of a new account depends on the edition: fully transparent for
        // dunaLoft, opaque white for Tav.
        EXPECT_EQ(edition == E::dunaLoft ? engine::Color32(0, 0, 0, 0) : engine::Color32(255, 255, 255, 255),
                  edited->imageColor());
        EXPECT_EQ(nullptr, edited->image());
        EXPECT_FALSE(edited->isFavorite());
        EXPECT_TRUE(edited->notificationEnabled());
        EXPECT_TRUE(edited->isEditable());
        EXPECT_FALSE(edited->autoResolveIP());

        screen.settingButton()->onClickedCallback()(screen.settingButton());
        auto& row = Row(screen, 0);
        row.editButton()->onClickedCallback()(row.editButton());
        // Three pairs, each raising edit mode before its panel opens. The settings button has no
        // record to pass, hence "(none)". The title for a new account is translated, while its
        // record keeps the untranslated name.
        EXPECT_EQ(
            (Strings{"edit mode New account", "editor \"" + vnUtility::Translate("New account") + "\" New account new",
                     "edit mode (none)", "settings", "edit mode Villa", "editor \"Edit \" Villa edit"}),
            calls);
        screen.ClosePinPopUp();
        EXPECT_EQ("close pin", calls.back());
        Restart();
    }
}

TEST_F(LoginScreenTest, TheFactoryMakesTheRowAndTheOverlayAtTheirSizes) {
    const float R = RowH(), W = vnScreen::AppWidth();
    // Made by the factory alone, without a screen or a saved connection, so these are the sizes a
    // row has before a list lays it out.
    auto row = vnFactory::CreateLoginItem("Home");
    ASSERT_TRUE(row);
    EXPECT_EQ("Home", row->item()->name());
    EXPECT_NEAR(W, row->item()->size().x, 1e-5f);
    EXPECT_NEAR(2 * R, row->item()->size().y, 1e-5f);
    EXPECT_NEAR(0.3f * R, row->text()->fontSize(), 1e-5f);
    auto loader = vnFactory::CreateLoginLoader("_loginLoader");
    ASSERT_TRUE(loader);
    EXPECT_EQ("_loginLoader", loader->item()->name());
    EXPECT_NEAR(W, loader->item()->size().x, 1e-5f);
    EXPECT_NEAR(R, loader->item()->size().y, 1e-5f);
    // The overlay is expected on the main layer, whose ID is asked of the system rather than
    // written as a number.
    EXPECT_EQ(kpl::Stage::Gui::System::mainLayerID(), loader->item()->layer());
}
