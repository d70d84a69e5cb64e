// The main controller's information screens on a fake session: the edit-mode chooser's
// options and what each choice does, the information pop-up's rows and its logic rows
// fed by the logic ping, the system-information labels, and the privacy page's messages.
#include "tests/app/main/MainTestSupport.h"

#include "app/main/vnLogicPing.h"
#include "core/EPriorityLevel.h"
#include "link/LogicDataTunnelManager.h"
#include "link/LogicDataTunnelProtocol.h"
#include "protocol/Frame.h"
#include "scene/SceneGraphAll.h"
#include "services/WebPageManager.h"
#include "tests/support/SampleProject.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMessageBoxProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/panels/kplIGui3dTavButtonMatrixProController.h"
#include "toolkit/panels/kplIGui3dTavButtonPresetProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/editing/kplGui3dTavEditModeProController.h"
#include "widgets/entry/kplIGui3dTavSystemInfoProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorTextProController.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace main_test;
using kpl::Ruvo::ELogicDataTunnelCommandType;
using kpl::Ruvo::ELogicDataTunnelPluginType;
using kpl::Ruvo::LogicDataTunnelProtocol;
using kpl::Ruvo::SceneGraph;

namespace {

// The fixture puts a real parsed sample project behind the fake session, then drives the
// controller through its callbacks instead of simulated touches. LoggedIn parses the project into
// the shared graph, hands its scene to the session and reports the scene as ready. Options and
// Choose work on the edit-mode chooser, while LogicAnswers and Rows feed and read the information
// pop-up. LoggedIn has to run before LogicAnswers, because the tunnel node comes from the parsed
// scene.
class InfoScreensTest : public MainTest {
protected:
    void TearDown() override {
        // The hook is static and the privacy test's hook holds a reference to a local counter, so
        // it is cleared before the base class takes the application down.
        tav_model::SetQuitHook({});
        MainTest::TearDown();
    }
    // The controller started and logged in to the sample project.
    tav_model* LoggedIn() {
        std::string error;
        // The database goes into the scratch folder, so the base TearDown removes it together with
        // that folder.
        const std::string db = (dir / "list-home.ruvo").string();
        // EXPECT is used here because GoogleTest's ASSERT macros return without a value, which a
        // function returning a pointer cannot do.
        EXPECT_TRUE(tavtest::WriteProject(tavtest::SampleDescription("list-home.json"), db, &error)) << error;
        EXPECT_TRUE(graph.ParseFromDb(db, "family", "3.2.1"));
        // The scene and user are set on the session before the controller is made and told that
        // the scene is ready. The session factory hands out this same session object, so the
        // controller finds both there.
        session->sceneRoot = graph.scene();
        session->user = "family";
        tav_model* model = Make();
        Frames(1);
        model->onSceneReady(*session);
        Frames(1);
        return model;
    }
    // The modes of the chooser's options, in order, as a tap on each reports them.
    static std::vector<EEditMode> Options(kplIGui3dTavEditModeProController& chooser) {
        // Swaps the chooser's close callback for one that only records, then clicks each button.
        // The controller's own handler does not run meanwhile, so no mode is applied and the
        // chooser stays open for the caller.
        auto& c = dynamic_cast<kplGui3dTavEditModeProController&>(chooser);
        // A copy, not a reference: the next Set overwrites the callback in place, and the copy is
        // what gets restored.
        const kplGui3dTavEditModeProEvent kept = c.onCloseCallback();
        std::vector<EEditMode> modes;
        c.onCloseCallback().Set(
            [&modes](kplIGui3dTavEditModeProController*, EEditMode mode) { modes.push_back(mode); });
        for (kplIGui3dTavButtonPresetProController* option : c.buttonMatrix()->buttons())
            option->onClickedCallback()(option);
        // Without this the chooser would keep a lambda that refers to the local vector after it is
        // gone, and a later Choose would not reach the controller.
        c.set_onCloseCallback(kept);
        return modes;
    }
    // Raises the close callback directly, without a button. It can therefore also report a mode
    // that no option offers, such as Normal for a tap on the backdrop.
    static void Choose(kplIGui3dTavEditModeProController& chooser, EEditMode mode) {
        chooser.onCloseCallback()(&chooser, mode);
    }
    // The logic's answer to the ping, as the tunnel node receives it.
    void LogicAnswers(tav_model& model, const std::string& version) {
        auto parameters = std::make_shared<LogicDataTunnelProtocol::Parameters>();
        parameters->emplace_back("pluginVersion", version);
        // The answer names the logic as sender and this controller's instance as receiver; the
        // text in between is the empty component reference.
        const LogicDataTunnelProtocol answer(ELogicDataTunnelPluginType::LogicPing,
                                             ELogicDataTunnelCommandType::Response,
                                             LogicDataTunnelProtocol::TAV_LOGIC_ID, model.InstanceID(), "", parameters);
        SceneGraph::LogicDataTunnel* tunnel = graph.scene()->logicDataTunnel;
        kpl::Ruvo::Frame frame;
        frame.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        // The frame is addressed by the node's own reference, so that reference must be numeric
        // text; std::stoul throws on anything else.
        frame.SetParameterID(static_cast<std::uint32_t>(std::stoul(tunnel->reference)));
        frame.SetAsString(answer.ToString());
        tunnel->SetValue(frame);
    }
    // Goes from the pop-up's list to its first child, the system-information panel, and returns
    // that panel's rows. Any missing link gives an empty vector, so a caller's size check fails
    // before it indexes a row.
    static std::vector<kplIGui3dBaseController*> Rows(const tav_model& model) {
        kplIGui3dTavPopUpProController* popUp = model.infoPopUp();
        if (!popUp || !popUp->list() || popUp->list()->children().empty()) return {};
        auto* panel = dynamic_cast<kplIGui3dTavSystemInfoProController*>(popUp->list()->children().front());
        return panel && panel->list() ? panel->list()->children() : std::vector<kplIGui3dBaseController*>{};
    }

    // A member rather than a local of LoggedIn, because the session and the controller go on using
    // its scene after that function returns.
    SceneGraph graph;
};

TEST_F(InfoScreensTest, TheChooserOffersTheScenesModesAndABackdropTapOnlyClosesIt) {
    tav_model* model = LoggedIn();
    // The resting colour is taken before any mode is chosen; both the unchanged and the blinking
    // checks compare with it.
    const engine::Color rest = model->homeButton()->imageColor();
    for (const bool timed : {true, false}) {
        SCOPED_TRACE(timed);
        // Set before the chooser is created in each round, so that the round's options are built
        // under this setting.
        vnUtility::set_isTimed(timed);
        model->CreateEditMode();
        kplIGui3dTavEditModeProController* chooser = model->editModeUI();
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->item()->name(), "_editMode");
        // A second request while the chooser is open must keep the same instance instead of
        // stacking another one on top.
        model->CreateEditMode();
        EXPECT_EQ(model->editModeUI(), chooser);
        std::vector<EEditMode> expected{EEditMode::ForceTimer, EEditMode::TimerCalendar, EEditMode::EditUI,
                                        EEditMode::Info};
        // Timer comes first and only in a timed scene: five options in the first round, four in
        // the second. The comparison covers the order too.
        if (timed) expected.insert(expected.begin(), EEditMode::Timer);
        EXPECT_EQ(Options(*chooser), expected);

        // The backdrop reports the mode in force: the chooser goes, nothing else changes.
        Choose(*chooser, vnUtility::editMode());
        EXPECT_EQ(model->editModeUI(), nullptr);
        EXPECT_EQ(vnUtility::editMode(), EEditMode::Normal);
        // Ten frames of 16 ms give a wrongly started blink 160 ms to show before the colour is
        // compared.
        Frames(10);
        EXPECT_EQ(model->homeButton()->imageColor(), rest);
    }
    // A blinking mode makes the home button blink.
    model->CreateEditMode();
    Choose(*model->editModeUI(), EEditMode::ForceTimer);
    EXPECT_EQ(vnUtility::editMode(), EEditMode::ForceTimer);
    // The colour is read at one single moment, 500 ms after the choice, so the number and length
    // of these frames decide which part of the blink is seen.
    Frames(10, 50);
    EXPECT_NE(model->homeButton()->imageColor(), rest);
}

TEST_F(InfoScreensTest, TheInformationPopUpListsItsRowsAndFollowsTheLogicPing) {
    // The details are filled in before login, so they are already there when the pop-up builds its
    // rows.
    session->details.serverName = "home server";
    session->details.serverVersion = "5.1";
    session->details.clientPriority = kpl::EPriorityLevel::Level_1;
    session->serial = "SER-1";
    tav_model* model = LoggedIn();
    model->CreateEditMode();
    Choose(*model->editModeUI(), EEditMode::Info);
    EXPECT_EQ(vnUtility::editMode(), EEditMode::Info);
    EXPECT_TRUE(model->infoState());
    ASSERT_NE(model->logicPing(), nullptr);
    EXPECT_TRUE(model->logicPing()->isRunning());
    // The pop-up asks for a 5-second period; the ping component itself starts out with 30.
    EXPECT_EQ(model->logicPing()->UpdateTime(), 5);

    const std::vector<kplIGui3dBaseController*> rows = Rows(*model);
    const std::vector<std::string> names{"TavRemoteVersion", "TavServerVersion", "ConnectionName", "TavServerName",
                                         "LicenseID",        "TimeStamp",        "ClientPriority", "HostAddress",
                                         "LocalAddress",     "RemoteAddress",    "CurrentAddress", "ScreenWidth",
                                         "ScreenHeight",     "LogicVersion",     "LogicStatus"};
    // This has to be an ASSERT: the loop below and the fixed indexes 1, 13 and 14 rely on all
    // fifteen rows being there.
    ASSERT_EQ(rows.size(), names.size());
    const kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(rows[i]->item()->name(), names[i]);
        // Backgrounds alternate by position, starting with A: row 0 has A, row 1 has B, row 14 has
        // A again. A row inserted in the middle shifts every colour after it.
        EXPECT_EQ(rows[i]->item()->mesh()->color(),
                  i % 2 == 0 ? skin->tavBackgroundColorA() : skin->tavBackgroundColorB());
    }
    auto* version = dynamic_cast<kplIGui3dTavRowInfoColorTextProController*>(rows[1]);
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->baseItemRow()->label(), "Server v.");
    auto* status = dynamic_cast<kplIGui3dTavRowInfoColorProController*>(rows[14]);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->baseItemRow()->label(), "Logic status");

    // The logic answers: the status turns green and the version row shows the version;
    // 15 seconds without an answer turn them red and empty at the next period.
    auto* logicVersion = dynamic_cast<kplIGui3dTavRowInfoColorTextProController*>(rows[13]);
    ASSERT_NE(logicVersion, nullptr);
    // The placeholder tells a row without a text object from a row whose text is empty; the check
    // after the timeout expects the empty text.
    auto shown = [](kplIGui3dTavRowInfoColorTextProController* row) {
        return row->infoText() ? row->infoText()->textValue() : std::string("<none>");
    };
    LogicAnswers(*model, "07/05/2023 build");
    // Compared as Color32, so the check is made on whole byte channels and not on exact
    // floating-point values.
    EXPECT_EQ(engine::Color32(dynamic_cast<kplIGui3dBaseController*>(status->component())->item()->mesh()->color()),
              engine::Color32(0, 255, 0, 255));
    // the coloured square: the row keeps the skin's square picture, not a ring
    const kplIGui3dMesh* square = dynamic_cast<kplIGui3dBaseController*>(status->component())->item()->mesh();
    EXPECT_EQ(square->texture(), skin->tavIcons()->texture());
    // The picture's place in the icon atlas is in the z and w parts of its entry, which must equal
    // the mesh's texture offset.
    EXPECT_EQ(square->textureOffset(),
              engine::Vector2(skin->tavIcons()->Get("square").z, skin->tavIcons()->Get("square").w));
    // The date is read as day/month/year and shown as year.month.day without leading zeros, so
    // 07/05/2023 becomes 2023.5.7; the word after it is dropped.
    EXPECT_EQ(shown(logicVersion), "2023.5.7");
    // 160 frames of 100 ms make 16 seconds. That passes the 15-second window and the period ending
    // at 15 seconds, whose event refreshes the rows, with a second to spare.
    Frames(16 * 10, 100);
    EXPECT_EQ(engine::Color32(dynamic_cast<kplIGui3dBaseController*>(status->component())->item()->mesh()->color()),
              engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(shown(logicVersion), "");

    // Closing the pop-up returns to Normal and stops the ping.
    model->infoPopUp()->ClosePopUp(false);
    Frames(2);
    EXPECT_FALSE(model->infoState());
    EXPECT_EQ(vnUtility::editMode(), EEditMode::Normal);
    // The ping component outlives the pop-up and is only stopped, so it can still be asked here.
    EXPECT_FALSE(model->logicPing()->isRunning());
    // The rows must also have let go of the ping's event, or a later answer would call into rows
    // that have been closed.
    EXPECT_TRUE(model->logicPing()->onResponseReceived().Empty());
}

TEST_F(InfoScreensTest, TheSystemInformationGivesEachItemsLabelAndValue) {
    session->details.serverName = "home server";
    session->details.clientPriority = kpl::EPriorityLevel::Level_UnKnown;
    session->serial = "SER-1";
    session->address = "127.0.0.1";
    // No project is loaded here: the values come from the session, the screen and constants, so a
    // bare controller is enough.
    tav_model* model = Make();
    Frames(1);
    using E = ETavSystemInfoEnum;
    // A known item without a value keeps its label, as LogicStatus does with no answer received.
    // DeviceModel and the out-of-range 99 give both texts empty. Width and height are the 1080 by
    // 1920 set in the base SetUp.
    const struct {
        E info;
        const char* label;
        std::string value;
    } cases[] = {
        {E::TavServerName, "Server name", "home server"},
        {E::TavRemoteVersion, "Tav Remote v.", tav_model::kClassicVersion},
        {E::TavServerSerial, "Server serial", "SER-1"},
        {E::ClientPriority, "Client priority", "Level_UnKnown"},
        {E::CurrentAddress, "Current address", "127.0.0.1"},
        {E::ScreenWidth, "Screen width", "1080"},
        {E::ScreenHeight, "Screen height", "1920"},
        {E::LogicStatus, "Logic status", ""},
        {E::DeviceModel, "", ""},
        {static_cast<E>(99), "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.info));
        const tav_model::SystemInfoItem item = model->TavSystemInfo(c.info);
        EXPECT_EQ(item.label, c.label);
        EXPECT_EQ(item.value, c.value);
    }
    // The label of the remote's version depends on the skin; the function returns a C string,
    // hence the comparison by content.
    EXPECT_STREQ(tav_model::RemoteVersionLabelKey(kplEGui3dSkinPro::Pendra), "Corvane HUBDECK v.");
    EXPECT_STREQ(tav_model::RemoteVersionLabelKey(kplEGui3dSkinPro::Olvaro), "Tav Remote v.");
    EXPECT_STREQ(tav_model::RemoteVersionLabelKey(kplEGui3dSkinPro::TidalArc), "Tidal Arc v.");
}

TEST_F(InfoScreensTest, ThePrivacyPageHandlesEachOfItsMessages) {
    tav_model* model = Make();
    Frames(1);
    int quits = 0;
    // Stands in for really quitting, so that the test can count the requests and carry on.
    tav_model::SetQuitHook([&quits] { ++quits; });
    model->ShowPrivacyDunaLoft();
    WebPageManager* pages = model->webPageManager();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->actualActivePage(), 1);
    ASSERT_NE(vnUtility::oMessageBox(), nullptr);

    // The rows run against one controller, so the numbers are running totals and the order
    // matters. From one open page, four known names add one each up to 5, the unknown and the
    // empty name change nothing, and "deny" quits without opening a page.
    const struct {
        const char* path;
        int pages;
        int quits;
    } loads[] = {{"ask_deny", 2, 0}, {"full_doc_1", 3, 0}, {"full_doc_2", 4, 0}, {"index", 5, 0},
                 {"unknown", 5, 0},  {"", 5, 0},           {"deny", 5, 1}};
    for (const auto& c : loads) {
        SCOPED_TRACE(c.path);
        model->OnPrivacyMessage(c.path);
        EXPECT_EQ(pages->actualActivePage(), c.pages);
        EXPECT_EQ(quits, c.quits);
        // No message stores the decision, not even "deny"; only the accept button below does.
        EXPECT_FALSE(engine::Preferences::HasKey("show_privacy"));
    }
    // The box's first button accepts: the page and the box close, for good.
    kplIGui3dButtonProController* accept = vnUtility::oMessageBox()->GetButton(0);
    ASSERT_NE(accept, nullptr);
    accept->onClickedCallback()(accept);
    EXPECT_EQ(engine::Preferences::GetString("show_privacy", ""), "false");
    // Accepting closes one page, the topmost, so the count goes from 5 to 4 and not to 0.
    EXPECT_EQ(pages->actualActivePage(), 4);
    EXPECT_EQ(vnUtility::oMessageBox(), nullptr);
    EXPECT_EQ(quits, 1);
}

} // namespace

// This test stands after the unnamed namespace has closed but can still name the fixture, since
// both are in the same translation unit.
TEST_F(InfoScreensTest, ChoosingZwaveOpensTheWizard) {
    tav_model* model = LoggedIn();
    // The flag has to be set before the chooser is created; the base TearDown resets it with the
    // other static state.
    vnUtility::set_isZWave(true);
    model->CreateEditMode();
    ASSERT_NE(model->editModeUI(), nullptr);
    const std::vector<EEditMode> options = Options(*model->editModeUI());
    // Only the presence of the option is checked, so its place in the list can change without
    // breaking this test.
    EXPECT_NE(std::find(options.begin(), options.end(), EEditMode::Zwave), options.end());
    Choose(*model->editModeUI(), EEditMode::Zwave);
    EXPECT_EQ(model->editModeUI(), nullptr);
    ASSERT_NE(model->zWavePopUp(), nullptr);
    // Unlike a tap on the backdrop, this choice leaves its mode in force while the wizard is open.
    EXPECT_EQ(vnUtility::editMode(), EEditMode::Zwave);
}
