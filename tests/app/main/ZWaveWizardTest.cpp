// The Z-Wave wizard's pages on a fake session, with a fake countdown and the device
// descriptions of tests/fixtures/zwave (3.xml is broken, 6.xml is missing, 5.xml has no
// parameters): the main page and the edit mode, the countdown pages and their time-out
// box, the reset confirmation, the device list, renaming, placement in the scene tree
// and the parameter list.
#include "tests/app/main/MainTestSupport.h"
#include "tests/support/testing/SourceDir.h"

#include "app/factory/vnFactoryCreators.h"

#include "scene/SceneGraphAll.h"
#include "tests/app/main/FakeCountdown.h"
#include "tests/support/testing/LogCapture.h"
#include "tests/toolkit/ScreenshotSupport.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMessageBoxProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/containers/kplGui3dTavTreeNavigatorProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavCustomRowProController.h"
#include "widgets/rows/kplIGui3dTavRowUserProController.h"
#include "widgets/timers/kplGui3dTavCountdownProController.h"

#include <memory>
#include <string>
#include <vector>

using namespace main_test;
using SceneGraph = kpl::Ruvo::SceneGraph;
using PopUp = kplIGui3dTavPopUpProController;
using FormRow = kplIGui3dTavCustomRowProController;
using UserRow = kplIGui3dTavRowUserProController;

namespace {

// Opens the wizard on a tav_model and walks its pages by calling the handlers that rows and
// buttons hold, with no input events in between. A tap on one page opens the next, and the test
// reads that page back from the model's pop-up getters: main page, sub page, device page, then
// placement or parameter list, then one parameter. Each level lies 0.01 lower in z than the one
// before, from -0.005 to -0.045. The open message box and the edit mode are static state of
// vnUtility, so they are read there and not from the model. After closing something, the tests
// step a frame before they expect its getter to be null.
const platform::TimeSpan k30s{30 * platform::TimeSpan::TicksPerSecond};

// Base of the other two fixtures here. It puts a countdown in place that a test steps by hand, so
// time-outs need no frames or clock.
class ZWaveWizardTest : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        // The creator belongs to the factory, not to one model, so it has to be set before a
        // countdown page opens. Setting it after the base set-up lets it win over a creator
        // installed there.
        vnFactory::InstallCreateCountdown(&MakeFakeCountdown);
    }
    void TearDown() override {
        // Takes the creator out again so that a later test in the same process does not get the
        // fake.
        vnFactory::InstallCreateCountdown({});
        MainTest::TearDown();
    }
    // A started controller whose wizard reads the fixture descriptions.
    tav_model& Start() {
        // The preference is looked up when the devices page opens, not when the model is made. A
        // test can therefore point it elsewhere after Open and still get the other folder.
        engine::Preferences::SetString("zWaveFolder", (fs::path(TAV_SOURCE_DIR) / "tests/fixtures/zwave").string());
        tav_model* model = Make();
        // Runs one frame before the model is handed out, so that its start-up is behind it when a
        // test calls createZWaveInterface.
        Frames(1);
        return *model;
    }
    // Opens the main page as well. Tests that must change something before the wizard opens call
    // Start and createZWaveInterface themselves.
    tav_model& Open() {
        tav_model& model = Start();
        model.createZWaveInterface();
        return model;
    }

    // Keeps one entry per child of the page's list, so an index here is also the child's index. A
    // child of another type becomes a null entry instead of being left out, and a null page or
    // list gives an empty vector.
    template <class Row>
    static std::vector<Row*> Rows(const PopUp* page) {
        std::vector<Row*> rows;
        if (!page || !page->list()) return rows;
        for (kplIGui3dBaseController* c : page->list()->children()) rows.push_back(dynamic_cast<Row*>(c));
        return rows;
    }
    // Collects the names of the scene items, which are not translated, rather than the labels a
    // user reads.
    static std::vector<std::string> Names(const PopUp* page) {
        std::vector<std::string> names;
        if (!page || !page->list()) return names;
        for (kplIGui3dBaseController* c : page->list()->children()) names.push_back(c->item()->name());
        return names;
    }
    // Both colour helpers convert to Color32, so a row and the skin are compared after the same
    // conversion and not as raw floats.
    static engine::Color32 Color(const kplIGui3dBaseController* row) {
        return engine::Color32(row->item()->mesh()->color());
    }
    static engine::Color32 SkinColor(bool a) {
        const kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
        return engine::Color32(a ? skin->tavBackgroundColorA() : skin->tavBackgroundColorB());
    }
    // Every row of the page alternates from A.
    static void ExpectAlternating(const PopUp* page) {
        const auto rows = Rows<kplIGui3dBaseController>(page);
        // Index 0 must have colour A, 1 colour B, 2 colour A again. An empty page passes without a
        // check, so the tests compare the names or the number of rows separately.
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(Color(rows[i]), SkinColor(i % 2 == 0)) << i;
    }
    // The local z of a page, which tells its level in the stack of pages.
    static float Depth(const PopUp* page) { return page->item()->transform()->localPosition().z; }
    static void TapMain(tav_model& model, int index) {
        // Indices follow the order on the main page: 0 inclusion, 1 exclusion, 2 reset, 3 devices.
        // With a missing row, at() throws and the test fails instead of reading past the end.
        FormRow* row = Rows<FormRow>(model.zWavePopUp()).at(index);
        row->onClickedRow()(row);
    }
    // Calls the row's handler with the row itself as sender, as the handler expects. The row must
    // not be null.
    static void Tap(UserRow* row) { row->onClickedCallback()(row); }
    // Searches the open devices page by item name and gives null when no row matches. Renaming is
    // checked on the row's data and label, so use this on a freshly opened page, where the item
    // name is the product name.
    static UserRow* DeviceRow(tav_model& model, const std::string& name) {
        for (UserRow* row : Rows<UserRow>(model.zWaveSubPopUp()))
            if (row->item()->name() == name) return row;
        return nullptr;
    }
    // The device page of `name`, from the main page.
    void OpenDevice(tav_model& model, const std::string& name) {
        // Entry 3 is the devices page. The ASSERT macros return from the function they stand in,
        // which is why this helper returns void and hands out nothing.
        TapMain(model, 3);
        UserRow* row = DeviceRow(model, name);
        ASSERT_NE(row, nullptr) << name;
        Tap(row);
        ASSERT_NE(model.zWaveDeviceConfigPopUp(), nullptr);
    }
    // A countdown page holds its countdown as the first child of the list. The cast is to a
    // reference, so a different controller there throws std::bad_cast instead of giving null.
    static FakeCountdownController& Countdown(tav_model& model) {
        return dynamic_cast<FakeCountdownController&>(*model.zWaveSubPopUp()->list()->children().at(0));
    }
    // Button 0 is the agreeing one (Yes, Ok) and button 1 the declining one (No, Cancel). A box
    // must be open.
    static void Press(int button) {
        kplIGui3dButtonProController* b = vnUtility::oMessageBox()->GetButton(button);
        b->onClickedCallback()(b);
    }
};

} // namespace

TEST_F(ZWaveWizardTest, TheMainPageListsFourEntriesAndHoldsTheZwaveModeUntilItCloses) {
    tav_model& model = Open();
    PopUp* page = model.zWavePopUp();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->item()->name(), "zWavePopUp");
    EXPECT_EQ(page->title(), "Z-wave wizard");
    EXPECT_FALSE(page->oneItem());
    EXPECT_NE(page->item()->layer(), kpl::Stage::Gui::System::mainLayerID()); // on the pop-up layer
    EXPECT_NEAR(Depth(page), -0.005f, 1e-4);
    EXPECT_EQ(vnUtility::editMode(), EEditMode::Zwave);

    EXPECT_EQ(Names(page),
              (std::vector<std::string>{"ZwaveInclusion", "ZwaveExclusion", "ZwaveReset", "ZwaveDevices"}));
    const std::vector<std::string> texts{"Inclusion", "Exclusion", "Reset", "Devices"};
    // Same order as the names and the texts, so that one index checks the type and the label of a
    // row together.
    const EEditLoginRow types[] = {EEditLoginRow::ZwaveInclusion, EEditLoginRow::ZwaveExclusion,
                                   EEditLoginRow::ZwaveReset, EEditLoginRow::ZwaveDevices};
    const auto rows = Rows<FormRow>(page);
    // The loop runs over the rows found, so a shorter page would simply check less. The comparison
    // of the four names above is what fixes the count.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->rowType(), types[i]);
        EXPECT_EQ(rows[i]->text()->text(), texts[i]);
        EXPECT_TRUE(rows[i]->isArrowSubMenuVisible());
        EXPECT_FALSE(rows[i]->isTextEditable());
        EXPECT_FALSE(rows[i]->isComponentClickable());
        // A row spans the full width of the page and has the height the utility computes for 0.
        EXPECT_NEAR(rows[i]->item()->size().x, page->item()->size().x, 1e-5);
        EXPECT_NEAR(rows[i]->item()->size().y, vnUtility::CalculateHeightRow(0), 1e-5);
    }
    ExpectAlternating(page);

    // The back arrow closes the page: the pop-up layer goes and the mode is Normal again.
    page->ClosePopUp(true);
    // Gives the closed page a frame to go before the getter is read.
    Frames(1);
    EXPECT_EQ(model.zWavePopUp(), nullptr);
    EXPECT_EQ(vnUtility::editMode(), EEditMode::Normal);
    // Opening and closing the page sends nothing to the server. Both counts are unsigned, so the
    // sum is 0 only when each of them is 0.
    EXPECT_EQ(session->sentCount() + session->queries.size(), 0u);

    // The title and the entries are translated.
    vnUtility::set_Language("it");
    // No wizard is open while the language changes. This covers texts chosen when the page is
    // built, not the relabelling of an open page.
    model.createZWaveInterface();
    EXPECT_EQ(model.zWavePopUp()->title(), "Procedura guidata Z-wave");
    std::vector<std::string> italian;
    for (FormRow* row : Rows<FormRow>(model.zWavePopUp())) italian.push_back(row->text()->text());
    EXPECT_EQ(italian, (std::vector<std::string>{"Inclusione", "Esclusione", "Ripristino", "Dispositivi"}));
}

TEST_F(ZWaveWizardTest, WithoutASessionTheWizardDoesNotOpen) {
    // Has to come before Start, because the model made there gets its session from this factory.
    tav_model::SetSessionFactory([](engine::SceneObject&) { return nullptr; });
    tav_model& model = Start();
    model.createZWaveInterface();
    // The call returns without a page and must also leave the edit mode alone; otherwise the
    // application would stay in Zwave mode with no page to close.
    EXPECT_EQ(model.zWavePopUp(), nullptr);
    EXPECT_EQ(vnUtility::editMode(), EEditMode::Normal);
}

TEST_F(ZWaveWizardTest, TheCountdownPagesWaitAt30AndTheTimeOutBoxOffersToTryAgain) {
    // Both pages share one course of events, so the same steps run for main page entry 0 and entry
    // 1 and only the title differs.
    for (const auto& [index, title] : {std::pair{0, "Inclusion"}, std::pair{1, "Exclusion"}}) {
        SCOPED_TRACE(title);
        tav_model& model = Open();
        TapMain(model, index);
        PopUp* page = model.zWaveSubPopUp();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->title(), title);
        EXPECT_TRUE(page->oneItem());
        EXPECT_NEAR(Depth(page), -0.015f, 1e-4);
        // The page stays open under the message boxes below, so this reference holds until the
        // tear-down at the end of the pass.
        FakeCountdownController& countdown = Countdown(model);
        EXPECT_EQ(countdown.item()->name(), "_countDown");
        EXPECT_EQ(countdown.viewMode(), ECountdownType::ss);
        EXPECT_EQ(countdown.time(), k30s);
        EXPECT_EQ(countdown.shown(), "30");
        // Opening the page only shows 30; counting waits for Start.
        EXPECT_FALSE(countdown.running);

        // Thirty steps take the display from 30 to 0 and raise no box. The 31st step is the one
        // that reports the end, which is why the loops further down run 31 times.
        countdown.Start();
        for (int i = 0; i < 30; ++i) countdown.Step();
        EXPECT_EQ(countdown.shown(), "0");
        EXPECT_EQ(vnUtility::oMessageBox(), nullptr);
        countdown.Step(); // one step after zero
        ASSERT_NE(vnUtility::oMessageBox(), nullptr);
        EXPECT_EQ(vnUtility::oMessageBox()->message(), "Time out. Try again ?");
        EXPECT_EQ(vnUtility::oMessageBox()->GetButton(0)->text()->text(), "Yes");
        EXPECT_EQ(vnUtility::oMessageBox()->GetButton(1)->text()->text(), "No");

        // "Yes" counts from 30 again at once and closes the box.
        Press(0);
        // The fake records each request as a time and a flag. The last one must be 30 seconds with
        // the flag true, the request that sets the count running without a click on Start.
        EXPECT_EQ(countdown.calls.back(), std::make_pair(k30s, true));
        EXPECT_EQ(countdown.shown(), "30");
        EXPECT_TRUE(countdown.running);
        Frames(1);
        EXPECT_EQ(vnUtility::oMessageBox(), nullptr);

        // "No" only closes the box: the count stays at zero until Start.
        for (int i = 0; i < 31; ++i) countdown.Step();
        ASSERT_NE(vnUtility::oMessageBox(), nullptr);
        // Remembers the number of requests before "No", so that a restart by mistake would show as
        // one more.
        const auto calls = countdown.calls.size();
        Press(1);
        Frames(1);
        EXPECT_EQ(vnUtility::oMessageBox(), nullptr);
        EXPECT_EQ(countdown.calls.size(), calls);
        EXPECT_EQ(countdown.shown(), "0");
        // Declining leaves the countdown usable: Start takes it from 0 back to 30.
        countdown.Start();
        EXPECT_EQ(countdown.shown(), "30");

        // While another box is open the time-out shows nothing and binds nothing.
        ASSERT_TRUE(vnUtility::showGfxMessage("Busy", vnUtility::EMessaggeBoxLogType::Error, std::nullopt,
                                              engine::TextAlignment::Center, false));
        for (int i = 0; i < 31; ++i) countdown.Step();
        // The end of the count must not replace the text of a box that is already open.
        EXPECT_EQ(vnUtility::oMessageBox()->message(), "Busy");
        // The one additional request is the Start above. The time-out under the busy box adds
        // none.
        EXPECT_EQ(countdown.calls.size(), calls + 1);
        vnUtility::CloseMessageBox();
        Frames(1);
        EXPECT_EQ(session->sentCount() + session->queries.size(), 0u);
        // Each pass needs a fresh world and session. The test framework calls TearDown once more
        // after the body, so SetUp has to follow here to give that call something to tear down.
        TearDown();
        SetUp();
    }
}

namespace {

// The wizard with the product's countdown panel, on engine frames of half a second.
class ZWaveWizardCountdownTest : public ZWaveWizardTest {
protected:
    void SetUp() override {
        ZWaveWizardTest::SetUp();
        // The base set-up has just installed the fake, so this must come after it. The base
        // tear-down takes out whichever creator is in place, so none is needed here.
        vnFactory::InstallCreateCountdown(&vnFactoryCreators::CreateCountdown);
    }
    // Finds the panel at the same place as the fake. The cast throws if the fake was created
    // instead, so a test cannot run on the wrong countdown unnoticed.
    static kplGui3dTavCountdownProController& Panel(tav_model& model) {
        return dynamic_cast<kplGui3dTavCountdownProController&>(*model.zWaveSubPopUp()->list()->children().at(0));
    }
    // Two frames of 500 ms make one second, so Seconds(29) is 58 frames.
    void Seconds(int s) { Frames(2 * s, 500); }
};

} // namespace

TEST_F(ZWaveWizardCountdownTest, TheInclusionPageCountsDownAndOffersToTryAgainOnce) {
    // Starts capturing before the wizard opens, so that a complaint about a missing countdown is
    // caught.
    tavtest::LogCapture log;
    tav_model& model = Open();
    TapMain(model, 0);
    kplGui3dTavCountdownProController& countdown = Panel(model);
    EXPECT_EQ(log.Count("no countdown"), 0u);
    EXPECT_EQ(countdown.item()->name(), "_countDown");
    EXPECT_EQ(countdown.viewMode(), ECountdownType::ss);
    // The ss view shows seconds only, so the hour and minute parts are switched off.
    EXPECT_FALSE(countdown.hh()->item()->isActive());
    EXPECT_FALSE(countdown.mm()->item()->isActive());
    EXPECT_EQ(countdown.ss()->text()->text(), "30");
    int ends = 0;
    // A second handler beside the wizard's own. It counts the end events themselves, which the box
    // alone cannot show, since only one box is open at a time.
    countdown.onEndTime() += [&ends](kplIGui3dTavCountdownProController*) { ++ends; };

    kplIGui3dButtonProController* start = countdown.startButton();
    start->onClickedCallback()(start);
    // The click takes the display from 30 to 29 at once. Another 29 seconds then reach 00 without
    // a box, and one second more ends the count, 30 seconds after the click.
    EXPECT_EQ(countdown.ss()->text()->text(), "29");
    Seconds(29);
    EXPECT_EQ(countdown.ss()->text()->text(), "00");
    EXPECT_EQ(vnUtility::oMessageBox(), nullptr);
    Seconds(1);
    ASSERT_NE(vnUtility::oMessageBox(), nullptr);
    EXPECT_EQ(vnUtility::oMessageBox()->message(), "Time out. Try again ?");
    // Five more seconds with the box open must not raise the end a second time.
    Seconds(5);
    EXPECT_EQ(ends, 1);

    Press(0); // "Yes": the count restarts at once
    // The restart counts at once, so the display already reads 29, as it does after a click on the
    // start button.
    EXPECT_EQ(countdown.ss()->text()->text(), "29");
    EXPECT_TRUE(countdown.isStarted());
    // One half-second frame lets the box go.
    Frames(1, 500);
    EXPECT_EQ(vnUtility::oMessageBox(), nullptr);
    // Together with the half second above, 30.5 seconds have passed since the restart, just enough
    // for the second end and far from a third.
    Seconds(30);
    EXPECT_EQ(ends, 2);
}

TEST_F(ZWaveWizardTest, ConfirmingTheResetOnlyLogsIt) {
    tav_model& model = Open();
    // Cancel goes first to show that declining logs nothing; Ok then has to work on the same main
    // page.
    for (const int button : {1, 0}) { // Cancel, then Ok
        SCOPED_TRACE(button);
        // A new capture in each pass starts its count at zero, so a message from one button is not
        // counted for the other.
        tavtest::LogCapture log;
        TapMain(model, 2);
        ASSERT_NE(vnUtility::oMessageBox(), nullptr);
        EXPECT_EQ(vnUtility::oMessageBox()->message(), "Confirm reset ?");
        Press(button);
        Frames(1);
        EXPECT_EQ(vnUtility::oMessageBox(), nullptr);
        EXPECT_EQ(log.Count("Reset OK clicked"), button == 0 ? 1u : 0u);
    }
    // The reset works with a box alone: no sub page opens and the main page stays, which is what
    // lets the loop tap it twice.
    EXPECT_EQ(model.zWaveSubPopUp(), nullptr);
    EXPECT_NE(model.zWavePopUp(), nullptr);
    EXPECT_EQ(session->sentCount() + session->queries.size(), 0u);
}

TEST_F(ZWaveWizardTest, TheDevicesPageListsTheReadableDescriptionsAndLogsEachOtherOnce) {
    tav_model& model = Open();
    // The descriptions are read when the devices page opens, so capturing from here on is early
    // enough.
    tavtest::LogCapture log;
    TapMain(model, 3);
    PopUp* page = model.zWaveSubPopUp();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->item()->name(), "zWaveSubPopUp");
    EXPECT_EQ(page->title(), "Devices");
    EXPECT_FALSE(page->oneItem());
    EXPECT_NEAR(Depth(page), -0.015f, 1e-4);
    EXPECT_EQ(Names(page), (std::vector<std::string>{"Dimmer 500", "Wall switch", "Door sensor", "Smoke detector",
                                                     "Plug-in relay", "Thermostat head", "Siren", "Motion sensor"}));
    std::vector<std::string> ids;
    for (UserRow* row : Rows<UserRow>(page)) {
        ids.push_back(row->data()->ID());
        EXPECT_EQ(row->data()->name(), row->item()->name());
        EXPECT_EQ(row->baseItemRow()->label(), row->item()->name());
        EXPECT_TRUE(row->baseItemRow()->isArrowSubMenuVisible());
    }
    // The ID is the number in the description's name, not the position of the row. With 3.xml
    // skipped, "Smoke detector" is the fourth row and has ID 4.
    EXPECT_EQ(ids, (std::vector<std::string>{"0", "1", "2", "4", "5", "7", "8", "9"}));
    ExpectAlternating(page);
    EXPECT_EQ(log.Count("Z-wave wizard: skipped the device description 3.xml"), 1u);
    EXPECT_EQ(log.Count("Z-wave wizard: skipped the device description 6.xml"), 1u);
    // Two lines with the common beginning, and one for each of the two numbers above, leave no
    // room for a third skipped description.
    EXPECT_EQ(log.Count("Z-wave wizard: skipped"), 2u);

    // A screen change fits the page to the new app area at its depth.
    engine::Screen::SetSize(1280, 720);
    // Gives the page two frames to notice the new screen size and lay itself out again.
    Frames(2);
    EXPECT_NEAR(page->item()->size().x, vnScreen::AppWidth(), 1e-4);
    EXPECT_NEAR(page->item()->size().y, vnScreen::AppHeight(), 1e-4);
    // At 1280 by 720 the app area must be wider than high. This ties the two size checks above to
    // the new screen.
    EXPECT_GT(vnScreen::AppWidth(), vnScreen::AppHeight());
    EXPECT_NEAR(Depth(page), -0.015f, 1e-4);
}

TEST_F(ZWaveWizardTest, DescriptionsComeFromZwaveInTheUserDataFolderByDefault) {
    tav_model& model = Open();
    // Open has pointed the preference at the fixtures, so it is changed again before the devices
    // page reads it.
    engine::Preferences::SetString("zWaveFolder", "");
    EXPECT_EQ(tav_model::ZWaveDescriptionFolder(), dir / "zwave");
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the page is opened.
    const auto write = [&](int index, const std::string& xml) {
        fs::create_directories(dir / "zwave");
        std::ofstream(dir / "zwave" / (std::to_string(index) + ".xml")) << xml;
    };
    const std::string good =
        "<ZWaveDevice><deviceDescription><productName>Blind motor</productName></deviceDescription></ZWaveDevice>";
    // Number 0 has no product name element and number 1 has one without text. Numbers 3 and 6 to 9
    // are not written at all.
    write(0, "<ZWaveDevice><deviceDescription/></ZWaveDevice>");
    write(1, "<ZWaveDevice><deviceDescription><productName></productName></deviceDescription></ZWaveDevice>");
    write(2, "");
    write(4, good);
    fs::create_directories(dir / "zwave" / "5.xml"); // a folder, not a file
    tavtest::LogCapture log;
    TapMain(model, 3);
    EXPECT_EQ(Names(model.zWaveSubPopUp()), (std::vector<std::string>{"Blind motor"}));
    // The only row still carries ID 4, its number, although it stands at position 0.
    EXPECT_EQ(Rows<UserRow>(model.zWaveSubPopUp()).at(0)->data()->ID(), "4");
    // Ten numbers are tried, 0 to 9, and one is readable, which leaves nine messages.
    EXPECT_EQ(log.Count("Z-wave wizard: skipped"), 9u);
    for (const int i : {0, 1, 2, 3, 5, 6, 7, 8, 9})
        EXPECT_EQ(log.Count("description " + std::to_string(i) + ".xml"), 1u) << i;
}

TEST_F(ZWaveWizardTest, RenamingChangesThePageTitleAndTheRowAtOnceButNotTheDescription) {
    tav_model& model = Open();
    OpenDevice(model, "Dimmer 500");
    PopUp* page = model.zWaveDeviceConfigPopUp();
    EXPECT_EQ(page->item()->name(), "zWaveDeviceConfigPopUp");
    EXPECT_EQ(page->title(), "Dimmer 500");
    EXPECT_NEAR(Depth(page), -0.025f, 1e-4);
    EXPECT_EQ(Names(page), (std::vector<std::string>{"_inputDeviceName", "_addToProjectButton",
                                                     "_configureDeviceButton", "_removeFromProjectButton"}));
    ExpectAlternating(page);
    // The auto makes a copy of the list, so these indices stay put while the name changes: 0 name
    // input, 1 add, 2 configure, 3 remove.
    const auto children = page->list()->children();
    auto* name = dynamic_cast<FormRow*>(children[0]);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text()->text(), "Device name");
    EXPECT_EQ(name->getText(), "Dimmer 500");
    EXPECT_TRUE(name->isTextEditable());
    // The configure row carries the ID of the device, here 0 for "Dimmer 500".
    EXPECT_EQ(dynamic_cast<UserRow*>(children[2])->data()->ID(), "0");
    auto* remove = dynamic_cast<FormRow*>(children[3]);
    EXPECT_EQ(remove->text()->text(), "Remove this device from interface");
    EXPECT_FALSE(remove->isArrowSubMenuVisible());

    // Calls the handler with the new text directly, without typing into the field, so what follows
    // is the work of the handler alone.
    name->onTextChange()(name, "Hall dimmer");
    EXPECT_EQ(page->title(), "Hall dimmer");
    // "Dimmer 500" is the first device, so its row is at 0. The devices page is still open
    // underneath, and the row's data and its label must both follow the new name.
    UserRow* device = Rows<UserRow>(model.zWaveSubPopUp()).at(0);
    EXPECT_EQ(device->data()->name(), "Hall dimmer");
    EXPECT_EQ(device->baseItemRow()->label(), "Hall dimmer");

    // The devices page opened again reads the product names anew.
    model.zWaveSubPopUp()->ClosePopUp(false);
    // Both pages go, the devices page and the device page on top of it, before the main page opens
    // a new list.
    page->ClosePopUp(false);
    Frames(1);
    TapMain(model, 3);
    EXPECT_EQ(Rows<UserRow>(model.zWaveSubPopUp()).at(0)->baseItemRow()->label(), "Dimmer 500");
}

TEST_F(ZWaveWizardTest, ThePlacementBackArrowClimbsOneLevelPerTapAndClosesAtTheRoot) {
    SceneGraph::Scene scene;
    scene.name = "home";
    // Adds a named group and returns a plain pointer to it. The pointer is taken before the move,
    // because the parent owns the node afterwards and the unique_ptr is empty.
    const auto add = [&scene](SceneGraph::Base* parent, const std::string& name) {
        auto node = std::make_unique<SceneGraph::Group>(&scene);
        node->name = name;
        SceneGraph::Base* raw = node.get();
        parent->AddChild(std::move(node));
        return raw;
    };
    SceneGraph::Base* floor = add(&scene, "Floor");
    add(&scene, "Garden");
    SceneGraph::Base* room = add(floor, "Room");
    add(room, "Lamp");
    // The session gets a plain pointer to this local scene. It is set to null again further down,
    // before the scene goes out of scope at the end of the test.
    session->sceneRoot = &scene;

    tav_model& model = Open();
    OpenDevice(model, "Wall switch");
    // Child 1 of the device page is the row that adds the device to the project.
    UserRow* addRow = dynamic_cast<UserRow*>(model.zWaveDeviceConfigPopUp()->list()->children().at(1));
    Tap(addRow);
    PopUp* page = model.treeNavigatorPopUp();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->item()->name(), "treeNavigatorPopUp");
    EXPECT_EQ(page->title(), "Wall switch");
    EXPECT_TRUE(page->oneItem());
    // The page does not close by itself on the back arrow. The handler decides whether a tap
    // climbs or closes.
    EXPECT_FALSE(page->closeOnClick());
    EXPECT_NEAR(Depth(page), -0.035f, 1e-4);
    auto* nav = dynamic_cast<kplGui3dTavTreeNavigatorProController*>(page->list()->children().at(0));
    ASSERT_NE(nav, nullptr);
    EXPECT_EQ(nav->item()->name(), "_navigator");
    EXPECT_EQ(nav->currentNode(), &scene);
    // Looks the row up in the list as it is at that moment, so the nodes have to be tapped from
    // the top down: "Room" can be found only after "Floor" was entered. The failure is reported
    // only when the loop finds no row.
    const auto tapNode = [&](const std::string& name) {
        for (kplIGui3dBaseController* c : nav->list()->children())
            if (c->item()->name() == name) return Tap(dynamic_cast<UserRow*>(c));
        ADD_FAILURE() << "no row " << name;
    };
    tapNode("Floor");
    tapNode("Room");
    EXPECT_EQ(nav->currentNode(), room);

    // The first tap goes from Room to Floor and the second from Floor to the scene. The third,
    // with the navigator at the root, closes the page.
    page->onClickBack()(page);
    EXPECT_EQ(nav->currentNode(), floor);
    page->onClickBack()(page);
    EXPECT_EQ(nav->currentNode(), &scene);
    // Steps a frame before looking, so that a close wrongly started by the second tap would have
    // taken effect.
    Frames(1);
    EXPECT_EQ(model.treeNavigatorPopUp(), page);
    page->onClickBack()(page);
    Frames(1);
    EXPECT_EQ(model.treeNavigatorPopUp(), nullptr);
    EXPECT_NE(model.zWaveDeviceConfigPopUp(), nullptr);

    // Without a scene the navigator lists nothing and the first back closes the page.
    session->sceneRoot = nullptr;
    Tap(dynamic_cast<UserRow*>(model.zWaveDeviceConfigPopUp()->list()->children().at(1)));
    page = model.treeNavigatorPopUp();
    ASSERT_NE(page, nullptr);
    // The earlier navigator went with its page, so the pointer is fetched again from the new one.
    nav = dynamic_cast<kplGui3dTavTreeNavigatorProController*>(page->list()->children().at(0));
    EXPECT_EQ(nav->list()->count(), 0);
    page->onClickBack()(page);
    Frames(1);
    EXPECT_EQ(model.treeNavigatorPopUp(), nullptr);
}

TEST_F(ZWaveWizardTest, TheParameterListShowsEnglishNamesAndAnInfoIconOnlyWithADescription) {
    tav_model& model = Open();
    OpenDevice(model, "Dimmer 500");
    Tap(dynamic_cast<UserRow*>(model.zWaveDeviceConfigPopUp()->list()->children().at(2)));
    // The parameter list comes back from the same getter as the placement page, although it holds
    // plain rows and not a navigator.
    PopUp* page = model.treeNavigatorPopUp();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), "Dimmer 500");
    EXPECT_FALSE(page->oneItem());
    EXPECT_NEAR(Depth(page), -0.035f, 1e-4);
    // Both rows have the same item name, so they are told apart by position and ID.
    EXPECT_EQ(Names(page), (std::vector<std::string>{"_confDevice", "_confDevice"}));
    ExpectAlternating(page);
    const auto rows = Rows<UserRow>(page);
    EXPECT_EQ(rows[0]->baseItemRow()->label(), "Minimum level");
    EXPECT_EQ(rows[1]->baseItemRow()->label(), "Ramp time");
    EXPECT_EQ(rows[0]->data()->ID(), "0");
    EXPECT_EQ(rows[1]->data()->ID(), "1");
    // The data's name holds the description of the parameter; its own name is the label of the
    // row.
    EXPECT_EQ(rows[0]->data()->name(), "The lowest level the dimmer goes to, in per cent.");
    EXPECT_EQ(rows[1]->data()->name(), ""); // a German description only
    EXPECT_TRUE(rows[0]->GetIcon().has_value());
    EXPECT_FALSE(rows[1]->GetIcon().has_value());

    // This callback is the one that shows the description. The row without one goes first, since
    // the check for no box means something only while none is open.
    rows[1]->onValueChangeCallback()(rows[1]);
    EXPECT_EQ(vnUtility::oMessageBox(), nullptr);
    rows[0]->onValueChangeCallback()(rows[0]);
    ASSERT_NE(vnUtility::oMessageBox(), nullptr);
    EXPECT_EQ(vnUtility::oMessageBox()->message(), "The lowest level the dimmer goes to, in per cent.");
    vnUtility::CloseMessageBox();
    Frames(1);

    // A tap on the row itself opens the page of the parameter, whether or not it has a
    // description.
    Tap(rows[1]);
    PopUp* parameter = model.configurationParameterPopUp();
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->item()->name(), "_configurationParameterPopUp");
    EXPECT_EQ(parameter->title(), "");
    EXPECT_NEAR(Depth(parameter), -0.045f, 1e-4);
}

TEST_F(ZWaveWizardTest, ADeviceWithoutParametersShowsNoConfigurationFound) {
    tav_model& model = Open();
    OpenDevice(model, "Plug-in relay");
    Tap(dynamic_cast<UserRow*>(model.zWaveDeviceConfigPopUp()->list()->children().at(2)));
    // With nothing to list, the box takes the place of the page.
    EXPECT_EQ(model.treeNavigatorPopUp(), nullptr);
    ASSERT_NE(vnUtility::oMessageBox(), nullptr);
    EXPECT_EQ(vnUtility::oMessageBox()->message(), "No configuration found");
}

namespace {

// Compares rendered pages with stored pictures. The tests skip when the machine cannot provide a
// headless graphics context.
class ScreenshotZWaveWizardTest : public ZWaveWizardTest {
protected:
    void TearDown() override {
        // The base tear-down goes first, so that what it destroys still has the screen device.
        // Stop also runs after a skipped test, where Start failed.
        ZWaveWizardTest::TearDown();
        m_device.Stop();
    }
    // False when the test must skip (no headless context).
    bool StartScreen(int width, int height) {
        // On failure the reason is kept for the skip message and the screen size is left as it
        // was.
        if (!m_device.Start(width, height, &m_skipReason)) return false;
        engine::Screen::SetSize(width, height);
        return true;
    }

    toolkit_test::ScreenDevice m_device;
    std::string m_skipReason;
};

} // namespace

TEST_F(ScreenshotZWaveWizardTest, TheDevicesPageUpright) {
    // Comes before Open, so that the wizard is built for this screen size from the start. The skip
    // macro returns from the test at once.
    if (!StartScreen(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    TapMain(Open(), 3);
    // Two frames let the page settle before the picture is compared.
    Frames(2);
    toolkit_test::ScreenDevice::Check("zwave_devices_1080x1920.png");
}

TEST_F(ScreenshotZWaveWizardTest, TheDevicesPageOnALandscapeScreen) {
    if (!StartScreen(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    TapMain(Open(), 3);
    Frames(2);
    toolkit_test::ScreenDevice::Check("zwave_devices_1280x720.png");
}

TEST_F(ScreenshotZWaveWizardTest, TheInclusionPageWithItsCountdown) {
    // One pass upright and one landscape. The size goes into the picture's name, for example
    // zwave_inclusion_1280x720.png.
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1280, 720}}) {
        SCOPED_TRACE(w);
        if (!StartScreen(w, h)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
        // Repeated in each pass, because SetUp puts the fake back. It must come before the tap
        // that creates the countdown.
        vnFactory::InstallCreateCountdown(&vnFactoryCreators::CreateCountdown);
        TapMain(Open(), 0);
        Frames(2);
        toolkit_test::ScreenDevice::Check("zwave_inclusion_" + std::to_string(w) + "x" + std::to_string(h) + ".png");
        // Stops the device so that the next pass can start it at the other size. SetUp then
        // prepares that pass, or the final tear-down after the last one.
        TearDown();
        SetUp();
    }
}
