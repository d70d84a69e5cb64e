// The dashboard controller on a fake session and a stand-in server column: what logs in
// at the start (favourites, the PIN lock), the column's width and the narrowed app area,
// switching servers, a failed login, the list-style refusal, the chooser's modes without
// blink or wizard, the twelve information rows, and the refresh after a reconnection,
// the idle lock and the password of a protected page.
#include "tests/app/main/FakeDashboardLogin.h"
#include "tests/app/main/MainTestSupport.h"
#include "tests/widgets/entry/FakePinKeypad.h"

#include "app/main/DravioSettingData.h"
#include "app/main/multiTAV.h"
#include "app/scene/vnSceneController.h"
#include "core/storage/kplAccount.h"
#include "core/storage/kplAccounts.h"
#include "engine/Time.h"
#include "scene/SceneGraphAll.h"
#include "services/vnPinStore.h"
#include "tests/support/SampleProject.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dMessageBoxProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/containers/kplIGui3dTavSafeButtonProController.h"
#include "widgets/editing/kplIGui3dTavEditModeProController.h"
#include "widgets/entry/kplIGui3dTavPinButtonMatrixProController.h"
#include "widgets/entry/kplIGui3dTavSystemInfoProController.h"
#include "widgets/login/kplIGui3dTavLoginLoaderProController.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace main_test;
using kpl::Ruvo::SceneGraph;
using kpl::Ruvo::tcp_client::EState;

namespace {

// Fixture that runs a multiTAV against fakes: tests act through Column() and the session, then
// read the controller's state and the session's recorded starts, stops and queries. Several tests
// tear it down and set it up again midway, so SetUp must leave nothing over from an earlier round.
class DashboardTest : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        // The fakes go in before Start, so the column that the controller makes is the one
        // recorded in columns->last. The base SetUp comes first because Project writes below dir.
        columns = InstallFakeDashboardLogin();
        keypads = widgets_test::InstallFakePinKeypads();
        Project(map, "map-office.json", "office");
        Project(list, "list-home.json", "family");
    }
    // Both factory slots are emptied before the base tears down. The column's slot holds a lambda
    // that shares ownership of the columns record, so clearing it lets that record go.
    void TearDown() override {
        vnFactory::InstallCreatePin({});
        vnFactory::InstallCreateTavDashboardLogin({});
        MainTest::TearDown();
    }
    // Writes the sample description to a database and parses it for one user, so "map-office.json"
    // becomes map-office.json.ruvo below dir. A failed ASSERT returns from this helper only; the
    // caller carries on.
    void Project(SceneGraph& graph, const std::string& name, const std::string& user) {
        std::string error;
        const std::string db = (dir / (name + ".ruvo")).string();
        ASSERT_TRUE(tavtest::WriteProject(tavtest::SampleDescription(name), db, &error)) << error;
        ASSERT_TRUE(graph.ParseFromDb(db, user, "3.2.1"));
    }
    // Saved connections (name, favourite) in the settings database before the start.
    void SaveConnections(const std::vector<std::pair<std::string, bool>>& connections) {
        // The path must be set before Create, and all of this must come before Start, because the
        // login at the start depends on what is saved.
        kpl::Storage::Data::Setting::set_pathDb((dir / "setting.ruvo").string());
        kpl::Storage::Data::Setting::Create();
        kpl::kplAccounts accounts;
        int n = 0;
        for (const auto& [name, favorite] : connections) {
            kpl::kplAccount a;
            a.set_name(name);
            a.set_host("127.0.0." + std::to_string(++n));
            a.set_user("u-" + name);
            a.set_password("p-" + name);
            a.set_isFavorite(favorite);
            ASSERT_TRUE(accounts.AddStorage(a));
        }
    }
    // Saved connections, PIN, preferences and the custom file have to be in place before this
    // call. The one frame lets the new component do its start-up work.
    multiTAV* Start() {
        multiTAV* m = app->world().CreateObject("tav")->AddComponent<multiTAV>();
        Frames(1);
        return m;
    }
    // Null until a column has been made; after a fresh SetUp it refers to the new record, not to
    // the earlier column.
    FakeDashboardLoginController* Column() const { return columns->last; }
    // The session delivers `graph`'s scene.
    void Ready(multiTAV& m, SceneGraph& graph, const std::string& user) {
        // The scene root and the user are set first because onSceneReady receives only the session
        // and must find them there. The handler is called directly, then a frame runs.
        session->sceneRoot = graph.scene();
        session->user = user;
        m.onSceneReady(*session);
        Frames(1);
    }
    static float R() { return vnUtility::CalculateHeightRow(0); }
    static kplIGui3dOrthogonalCameraProController& Camera() { return *kpl::Stage::Gui::System::mainCamera(); }

    // Shared with the lambda in the factory slot, which updates made and last whenever a column is
    // created.
    std::shared_ptr<FakeDashboardLogins> columns;
    std::shared_ptr<widgets_test::FakePinKeypads> keypads;
    // Members rather than locals, so the scene that Ready hands to the session lasts as long as
    // the fixture.
    SceneGraph map, list;
};

TEST_F(DashboardTest, OnlyASingleFavouriteLogsInAtTheStartAndTheDemoConnectionsNeverShow) {
    struct Case {
        std::vector<std::pair<std::string, bool>> saved;
        std::size_t starts;
    };
    // No connection and two favourites both give no login; only the third case, with b as its
    // single favourite, gives one. Since b is saved second, the host expected below is 127.0.0.2.
    const Case cases[] = {{{}, 0}, {{{"a", true}, {"b", true}}, 0}, {{{"a", false}, {"b", true}}, 1}};
    for (const Case& c : cases) {
        // GoogleTest has already run SetUp once, so each case first ends the round before it. The
        // last round is ended by GoogleTest's own TearDown.
        TearDown();
        SetUp();
        SaveConnections(c.saved);
        multiTAV* m = Start();
        ASSERT_EQ(session->starts.size(), c.starts) << c.saved.size();
        // Only what was saved: the edition's demo connections are never added.
        EXPECT_EQ(m->accounts()->allAccounts().size(), c.saved.size());
        ASSERT_NE(Column(), nullptr);
        EXPECT_EQ(Column()->item()->name(), "_servers");
        // The fake's version starts as an empty string, so this text can only have come through
        // set_appVersion.
        EXPECT_EQ(Column()->appVersion(), "2018.10.15");
        if (c.starts == 1) {
            EXPECT_EQ(session->starts[0].host, "127.0.0.2");
            EXPECT_EQ(session->starts[0].port, 18000);
            EXPECT_EQ(session->starts[0].user, "u-b");
            EXPECT_EQ(session->starts[0].password, "p-b");
            EXPECT_NE(m->loader(), nullptr);
        } else {
            EXPECT_EQ(m->loader(), nullptr);
        }
    }
}

TEST_F(DashboardTest, WithAnActivePinTheFavouriteLogsInOnlyAfterTheRightPinOnAPadOverTheWholeView) {
    SaveConnections({{"a", true}});
    // Both the stored PIN and the active flag are set before Start, so the lock is already up when
    // the favourite would log in.
    ASSERT_TRUE(vnPinStore::Store("2468"));
    engine::Preferences::SetInt("pinActive", 1);
    multiTAV* m = Start();
    EXPECT_TRUE(session->starts.empty());
    ASSERT_NE(keypads->Current(), nullptr);
    // The pad is as wide as the whole camera view, not just the app area, so it covers the server
    // column too.
    EXPECT_NEAR(m->pin()->item()->size().x, Camera().worldViewDelta().x, 1e-4f);
    // Saving a wrong PIN starts no session. The typed digits are removed with PressDelete before
    // the right PIN is entered.
    keypads->Current()->Type("1111");
    keypads->Current()->PressSave();
    Frames(1);
    EXPECT_TRUE(session->starts.empty());
    keypads->Current()->PressDelete();
    keypads->Current()->Type("2468");
    keypads->Current()->PressSave();
    Frames(1);
    ASSERT_EQ(session->starts.size(), 1u);
    EXPECT_EQ(session->starts[0].user, "u-a");
    EXPECT_EQ(m->pin(), nullptr);

    // A PIN change verified from the settings page closes the column's PIN pop-up on close.
    Column()->ChangePin();
    ASSERT_NE(m->pin(), nullptr);
    // Nothing has been typed on this pad, and pressing delete closes it. The fake column counts
    // ClosePinPopUp calls from 0, so 1 means exactly one call.
    keypads->Current()->PressDelete();
    Frames(1);
    EXPECT_EQ(Column()->closePinPopUps, 1);
}

TEST_F(DashboardTest, TheColumnKeepsThreeRowsOfWidthAndTheAppAreaIsTheRestAfterAScreenChange) {
    Start();
    // From the start the app area and the column are as tall as the screen.
    EXPECT_NEAR(vnScreen::AppHeight(), Camera().worldViewDelta().y, 1e-4f);
    EXPECT_NEAR(Column()->item()->size().y, Camera().worldViewDelta().y, 1e-4f);
    // One portrait and one landscape size. R() is read afresh after each change, so the checks
    // follow the new row height: with a view 2.0 wide and rows of 0.1, the column would be 0.3 and
    // the app area 1.7.
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1280, 720}}) {
        engine::Screen::SetSize(w, h);
        Frames(2);
        kplIGui3dItem* column = Column()->item();
        EXPECT_NEAR(column->size().x, 3 * R(), 1e-4f) << w;
        EXPECT_NEAR(vnScreen::AppWidth(), Camera().worldViewDelta().x - 3 * R(), 1e-4f) << w;
        // The column is anchored at the view's left edge and top edge, so both coordinates move
        // with the screen size.
        const engine::Vector3 at = column->transform()->localPosition();
        EXPECT_NEAR(at.x, Camera().worldViewMin().x, 1e-4f);
        EXPECT_NEAR(at.y, Camera().worldViewMax().y, 1e-4f);
        EXPECT_FLOAT_EQ(at.z, -98.0f);
    }
}

TEST_F(DashboardTest, TappingAnotherServerCleansThePageStopsTheSessionAndStartsTheChosenOne) {
    multiTAV* m = Start();
    // Nothing was saved, so the start logs in nowhere and the single session start counted next
    // belongs to this tap.
    Column()->Tap("A", "127.0.0.1", "office", "pa");
    ASSERT_EQ(session->starts.size(), 1u);
    ASSERT_NE(m->loader(), nullptr);
    EXPECT_TRUE(m->loader()->haveBlur());
    Ready(*m, map, "office");
    ASSERT_NE(m->sceneController(), nullptr);
    EXPECT_NE(m->sceneController()->CurrentNode(), nullptr);
    EXPECT_EQ(m->loader(), nullptr) << "the overlay goes once the page is built";
    EXPECT_EQ(session->allQueries, 1);

    // Stops may already have happened during the first login, so the later checks compare with
    // this count instead of a fixed number.
    const int stopsBefore = session->stops;
    Column()->Tap("B", "127.0.0.2", "office", "pb");
    // Checked without running a frame: the old page must be gone by the time the tap's handler
    // returns.
    EXPECT_EQ(m->sceneController(), nullptr);
    EXPECT_GT(session->stops, stopsBefore);
    ASSERT_EQ(session->starts.size(), 2u);
    EXPECT_GT(session->starts[1].stopsBefore, stopsBefore) << "A's session stops before B's starts";
    EXPECT_EQ(session->starts[1].host, "127.0.0.2");
    EXPECT_EQ(session->starts[1].password, "pb");
    EXPECT_NE(m->loader(), nullptr);
    Ready(*m, map, "office");
    EXPECT_NE(m->sceneController(), nullptr);
    EXPECT_EQ(m->loader(), nullptr);
}

TEST_F(DashboardTest, AFailedLoginKeepsTheOverlayWithItsTextUntilAnotherServerOrTheEditor) {
    multiTAV* m = Start();
    Column()->Tap("A", "127.0.0.1", "office", "wrong");
    // The error is raised by hand on the handler that the controller registered. The text shown
    // follows from the state AuthenticationFailed, not from the "denied" message passed along.
    session->onErrorCallback()(*session, EState::AuthenticationFailed, "denied");
    Frames(1);
    ASSERT_NE(m->loader(), nullptr);
    ASSERT_NE(m->loginLoader(), nullptr);
    EXPECT_TRUE(m->loginLoader()->item()->isActive());
    ASSERT_NE(m->loginLoader()->text(), nullptr);
    EXPECT_EQ(m->loginLoader()->text()->text(), "Authentication failed : please check credentials");

    Column()->Tap("B", "127.0.0.2", "office", "pb");
    EXPECT_NE(m->loader(), nullptr);
    EXPECT_EQ(session->starts.size(), 2u);
    // The fake passes a null connection here, so the handler has to cope without details. The
    // login loader object survives and is only deactivated, which is why it can still be read
    // below.
    Column()->OpenEditor();
    EXPECT_EQ(m->loader(), nullptr);
    EXPECT_FALSE(m->loginLoader()->item()->isActive());

    // A setting changed in the settings page takes effect at the next start.
    Column()->EditSetting();
    ASSERT_NE(vnUtility::oMessageBox(), nullptr);
    EXPECT_EQ(vnUtility::oMessageBox()->message(), "Restart the application to apply new settings");
}

TEST_F(DashboardTest, AListStyleSceneIsRefusedWithAMessageAndAnotherServerCanBePicked) {
    multiTAV* m = Start();
    Column()->Tap("L", "127.0.0.1", "family", "p");
    Ready(*m, list, "family");
    EXPECT_EQ(m->sceneController(), nullptr);
    EXPECT_EQ(m->loader(), nullptr);
    kplIGui3dMessageBoxProController* box = vnUtility::oMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->message(), "List style it's not supported yet");
    kplIGui3dButtonProController* ok = box->GetButton(0);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->label(), "Ok");
    // The second button exists but is inactive, so the box offers Ok alone.
    EXPECT_FALSE(box->GetButton(1)->item()->isActive());
    ok->onClickedCallback()(ok);
    Frames(1);
    EXPECT_EQ(vnUtility::oMessageBox(), nullptr);

    // Logging in again after the refusal shows that it left no state behind that blocks the next
    // page.
    Column()->Tap("M", "127.0.0.2", "office", "p");
    Ready(*m, map, "office");
    EXPECT_NE(m->sceneController(), nullptr);
}

TEST_F(DashboardTest, TheChooserSetsTimerCalendarAndZwaveWithoutBlinkOrWizard) {
    multiTAV* m = Start();
    Column()->Tap("A", "127.0.0.1", "office", "p");
    Ready(*m, map, "office");
    for (EEditMode mode : {EEditMode::TimerCalendar, EEditMode::Zwave}) {
        // Reset on each pass, so the mode found afterwards was set by this choice and not left by
        // the previous one.
        vnUtility::set_editMode(EEditMode::Normal);
        const engine::Color32 before = m->homeButtonColorB();
        m->CreateEditMode();
        ASSERT_NE(m->editModeUI(), nullptr);
        // Raises the chooser's close handler with the chosen mode, as if the user had picked it.
        // An unchanged home button colour and no running co_BlinkHome routine then show that no
        // blinking began.
        m->editModeUI()->onCloseCallback()(m->editModeUI(), mode);
        Frames(2);
        EXPECT_EQ(vnUtility::editMode(), mode);
        EXPECT_EQ(m->editModeUI(), nullptr);
        EXPECT_EQ(m->homeButtonColorB(), before) << ToString(mode);
        EXPECT_FALSE(m->IsRoutineRunning("co_BlinkHome"));
        EXPECT_EQ(m->infoPopUp(), nullptr);
    }
}

TEST_F(DashboardTest, TheInformationPopUpListsTwelveRowsAndTheEditionLabel) {
    multiTAV* m = Start();
    Column()->Tap("A", "127.0.0.1", "office", "p");
    Ready(*m, map, "office");
    m->Info();
    ASSERT_NE(m->infoPopUp(), nullptr);
    // The list hands out base controllers, so the cast also proves that the pop-up's first child
    // is the information panel.
    auto* panel = dynamic_cast<kplIGui3dTavSystemInfoProController*>(m->infoPopUp()->list()->children().front());
    ASSERT_NE(panel, nullptr);
    const auto rows = panel->list()->children();
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows.front()->item()->name(), ToString(ETavSystemInfoEnum::TavRemoteVersion));
    // With twelve rows, index 10 and the last one, index 11, pin the order of width before height.
    EXPECT_EQ(rows[10]->item()->name(), ToString(ETavSystemInfoEnum::ScreenWidth));
    EXPECT_EQ(rows.back()->item()->name(), ToString(ETavSystemInfoEnum::ScreenHeight));
    EXPECT_EQ(m->TavSystemInfo(ETavSystemInfoEnum::TavRemoteVersion).value, "2018.10.15");
    for (ETavSystemInfoEnum none :
         {ETavSystemInfoEnum::TavServerName, ETavSystemInfoEnum::LogicVersion, ETavSystemInfoEnum::LogicStatus})
        EXPECT_TRUE(m->TavSystemInfo(none).label.empty());
    EXPECT_STREQ(multiTAV::RemoteVersionLabelKey(kplEGui3dSkinPro::Nabrisk), "Nabrisk");
    EXPECT_STREQ(multiTAV::RemoteVersionLabelKey(kplEGui3dSkinPro::TidalArc), "Tav v.");
}

TEST_F(DashboardTest, AReconnectionRefreshesTheValuesShown) {
    multiTAV* m = Start();
    Column()->Tap("A", "127.0.0.1", "office", "p");
    Ready(*m, map, "office");
    // Ready has already caused a query for all values, so the reconnection must add exactly one to
    // this baseline, for example from 1 to 2.
    const int queries = session->allQueries;
    session->onReconnectCallback()(*session);
    EXPECT_EQ(session->allQueries, queries + 1);
    EXPECT_FALSE(session->queries.empty());
}

TEST_F(DashboardTest, IdlingOpensThePinLockOnTheFakeClock) {
    SaveConnections({{"a", true}});
    ASSERT_TRUE(vnPinStore::Store("2468"));
    engine::Preferences::SetInt("pinActive", 1);
    engine::Preferences::SetInt("idleTime", 1);
    engine::Preferences::SetInt("idleTimeValue", 1);
    multiTAV* m = Start();
    // The lock shown at the start is opened first; otherwise a pad found after idling could be the
    // old one. The count of 2 at the end confirms that a second pad was made.
    keypads->Current()->Type("2468");
    keypads->Current()->PressSave();
    Frames(1);
    ASSERT_EQ(m->pin(), nullptr);
    ASSERT_EQ(session->starts.size(), 1u);
    Frames(62, 1000);
    EXPECT_TRUE(m->isInIdle());
    ASSERT_NE(m->pin(), nullptr);
    EXPECT_EQ(keypads->made, 2);
}

TEST_F(DashboardTest, AProtectedPageAsksForItsPassword) {
    multiTAV* m = Start();
    Column()->Tap("A", "127.0.0.1", "office", "p");
    Ready(*m, map, "office");
    // These nodes belong to the same graph that Ready delivered, so a password set now is seen by
    // the next build. Positions in BuildAtIndex count from 1, so child 0 is position 1.
    auto* main = dynamic_cast<SceneGraph::Base*>(map.scene()->GetChildByIndex(0));
    ASSERT_NE(main, nullptr);
    auto* tab = dynamic_cast<SceneGraph::Base*>(main->GetChildByIndex(0));
    ASSERT_NE(tab, nullptr);
    tab->accessPassword = "open sesame";
    m->BuildAtIndex(1, 1);
    EXPECT_NE(m->passwordMessageBox(), nullptr);
    // A position below 1 does nothing.
    const int stops = session->stops;
    m->BuildAtIndex(0, 1);
    EXPECT_EQ(session->stops, stops);
}

} // namespace

namespace {

TEST_F(DashboardTest, TheCustomAppDataComesFromTheUserDataFolderWithItsOwnerChecksAndNeverLogsIn) {
    // The numbers are given as strings. Display size "2" leads to a scale of 0.7 and power
    // consumption "2" to 15 frames per second.
    const std::string custom = R"({"settings": {"displaysize": "2", "powerconsumption": "2"},
        "autologin": {"name": "Site", "ip": "127.0.0.9", "port": "18000", "user": "u", "password": "pw"}})";
    // The user's own file: its display settings apply; its connection is not used.
    WriteCustom(custom);
    multiTAV* m = Start();
    EXPECT_FLOAT_EQ(vnUtility::scaleFactor(), 0.7f);
    EXPECT_EQ(engine::Time::targetFrameRate(), 15);
    // The address is read from the file, yet no session starts: the autologin entry is loaded but
    // does not cause a login.
    EXPECT_EQ(m->appSettings().ip(), "127.0.0.9");
    EXPECT_TRUE(session->starts.empty());

    // A file others may write is refused.
    TearDown();
    SetUp();
    WriteCustom(custom, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write);
    // The earlier pointer belongs to the round just torn down, so m has to be taken again.
    m = Start();
    // The group write bit alone makes the whole file count for nothing: scale stays 1.0 and no
    // address is loaded.
    EXPECT_FLOAT_EQ(vnUtility::scaleFactor(), 1.0f);
    EXPECT_TRUE(m->appSettings().ip().empty());
}

} // namespace
