// The form controller on the factory's real form row, pop-up, form panel and child rows,
// with the scene's tunnel manager: the open, button and close messages byte for byte
// (decoded from the tunnel node), the changed flags and the marking of changed rows, the TimerEditor
// id, reopening, Destroy, escaped references and the edit modes. Then the child table:
// skipped kinds, failed blocks, the alternation across openings, the TimerEditor's arrow,
// and the shared child creation destroying a controller whose block failed after it.
#include "tests/controllers/containers/ContainerTestSupport.h"
#include "tests/support/testing/LogCapture.h"

#include "controllers/actuators/switchMVController.h"
#include "controllers/containers/formMVController.h"
#include "core/kplException.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/page/kplGui3dTavFormProController.h"
#include "widgets/page/kplIGui3dTavErrorRowProController.h"
#include "widgets/rows/kplGui3dTavRowFormProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/rows/kplIGui3dTavRowTimerEditorProController.h"

#include <string>
#include <vector>

using namespace controllers_test;

namespace {

// Fixture that holds one form node and its row but builds no controller. Each test creates its own
// after it has shaped the form, because the child nodes, the icons and the edit mode decide what
// opening or construction does. Messages pile up in `written` for the whole test, so an expected
// list names everything sent since the start.
class FormControllerTest : public ContainerTest {
protected:
    void SetUp() override {
        ContainerTest::SetUp();
        form.reference = "275";
        form.name = "Night";
        form.title = "Night mode";
        form.button1Title = "Apply";
        form.button2Title = "Save";
        form.icons.push_back(TestIcon("form"));
        row = dynamic_cast<kplGui3dTavRowFormProController*>(vnFactory::CreateFormRow("Night").get());
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use `row` without
        // checking it again.
        ASSERT_NE(row, nullptr);
        Place(*row->item(), -0.5f, 0.5f, 1.0f, RowH());
        row->Update();
    }
    // Gives each switch two icons because the switch block reads icon 1; with a single icon the
    // child becomes an error row. The order in `components` is also the order of the elements in
    // the button and close messages.
    void TwoSwitches() {
        a = &Add<SG::Switch>("101", "Hall", 2);
        b = &Add<SG::Switch>("102", "Porch", 2);
        form.components = {a, b};
    }
    // The "form" texts written to the tunnel, in order.
    std::vector<std::string> Forms() const {
        // Checks the envelope of each message on the way, so a wrong receiver or reference fails
        // the calling test even if the texts match. Parameters with other keys are passed over
        // without a failure. Nothing is cleared, so a second call returns the earlier texts again.
        std::vector<std::string> out;
        for (const auto& m : written) {
            EXPECT_EQ("form", m.plugin);
            EXPECT_EQ("TAV_Logic", m.receiver);
            EXPECT_EQ("app-1", m.sender);
            EXPECT_EQ(form.reference, m.componentReference);
            for (const auto& [key, value] : m.parameters)
                if (key == "form") out.push_back(value);
        }
        return out;
    }
    // Calls the panel's button handler directly instead of clicking, then runs two frames before
    // the caller looks at the closed state. The ASSERT only leaves this helper: with no panel the
    // test is marked failed but its body goes on.
    void Press(const formMVController& c, int n) {
        auto* panel = c.formPanel();
        ASSERT_NE(nullptr, panel);
        if (n == 1) panel->onButton1Clicked()(panel);
        if (n == 2) panel->onButton2Clicked()(panel);
        if (n == 3) panel->onButton3Clicked()(panel);
        Frames(2);
    }
    // The odd spacing, after the opening brace and before the flag, is part of the expected bytes.
    // The id is inserted as given, so a caller must pass it already escaped.
    static std::string Element(const std::string& id, bool changed) {
        return std::string("{ \"id\":\"") + id + "\",\"isChanged\": \"" + (changed ? "true" : "false") + "\"}";
    }
    // `elements` goes in unchanged, so the caller joins the elements with a bare comma.
    static std::string Button(int n, const std::string& elements) {
        return "{\"buttonPressed\":\"" + std::to_string(n) + "\",\"isResetButton\":\"false\",\"componentList\":[" +
               elements + "]}";
    }
    // Closing uses the same layout as a button message, told apart by button -1 and the reset flag
    // set to true.
    static std::string Close(const std::string& elements) {
        return "{\"buttonPressed\":\"-1\",\"isResetButton\":\"true\",\"componentList\":[" + elements + "]}";
    }
    static engine::Color TextOf(const IBaseMVController& child) { return child.baseGfx()->text()->color(); }
    // an untouched child's label is dimmed to 0.8 of the text colour, alpha too; a changed
    // one takes the full text colour
    static engine::Color Plain() {
        const engine::Color c = SkinColor(&kplIGui3dSkinPro::textColor);
        return engine::Color(c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, c.a * 0.8f);
    }
    static engine::Color Marked() { return SkinColor(&kplIGui3dSkinPro::textColor); }

    SG::Form form{&scene};
    // Both stay null until TwoSwitches runs; tests that add their own nodes must not use them.
    SG::Switch* a = nullptr;
    SG::Switch* b = nullptr;
    kplGui3dTavRowFormProController* row = nullptr;
    const std::string kOpen = "{\"openForm\":\"true\"}";
};

TEST_F(FormControllerTest, AButtonSendsItsMessageThenTheCloseMessageWithTheSameFlags) {
    TwoSwitches();
    formMVController c(&form, &tav, row, &resources, &sceneController);
    Click(*row->button()->item());
    ASSERT_NE(nullptr, c.popUp());
    EXPECT_EQ("Night mode", c.popUp()->title());
    EXPECT_EQ((std::vector<std::string>{kOpen}), Forms());

    // Changing only the second switch gives the two elements different flags, so swapped or shared
    // flags would show up.
    ServerSwitch(*b, 1);
    Press(c, 2);
    // One string serves both messages: the flags must survive the button message and be cleared
    // only after the close message has been built.
    const std::string elements = Element("101", false) + "," + Element("102", true);
    EXPECT_EQ((std::vector<std::string>{kOpen, Button(2, elements), Close(elements)}), Forms());
    EXPECT_EQ(nullptr, c.popUp());
    EXPECT_TRUE(c.mvcList().empty());
    EXPECT_TRUE(c.changedNodes().empty());
    // the children's rows and change handlers went with the form
    EXPECT_EQ(0u, b->onValueChangeCallback().Count());
}

TEST_F(FormControllerTest, TheBackArrowSendsOnlyTheCloseMessageAndAnEmptyFormOpensNothing) {
    formMVController c(&form, &tav, row, &resources, &sceneController);
    // `components` is still empty here, so Open returns without a pop-up and without the open
    // message.
    c.Open();
    EXPECT_EQ(nullptr, c.popUp());
    EXPECT_TRUE(written.empty());

    // The same controller now opens, so the child nodes have to be read at each opening and not
    // just once at construction.
    TwoSwitches();
    c.Open();
    c.popUp()->ClosePopUp(true);
    Frames(2);
    const std::string elements = Element("101", false) + "," + Element("102", false);
    EXPECT_EQ((std::vector<std::string>{kOpen, Close(elements)}), Forms());
}

TEST_F(FormControllerTest, AChangedChildIsListedOnceAndItsLabelTakesTheFullTextColour) {
    TwoSwitches();
    formMVController c(&form, &tav, row, &resources, &sceneController);
    c.Open();
    ASSERT_EQ(2u, c.mvcList().size());
    EXPECT_EQ(Plain(), TextOf(*c.mvcList()[0]));
    EXPECT_EQ(Plain(), TextOf(*c.mvcList()[1]));

    a->SetValue(static_cast<std::uint8_t>(1)); // the app's change
    ServerSwitch(*a, 0);                       // back to its first value, from the server
    ServerSwitch(*b, 1);
    // The first switch changed twice and ended on its starting value, yet it is listed, and only
    // once. The list records that a change happened, in order of first change, and does not
    // compare values: a, a, b gives {a, b}.
    EXPECT_EQ((std::vector<SG::Base*>{a, b}), c.changedNodes());
    EXPECT_EQ(Marked(), TextOf(*c.mvcList()[0]));
    EXPECT_EQ(Marked(), TextOf(*c.mvcList()[1]));

    // reopened: dimmed again, nothing marked
    c.popUp()->ClosePopUp(false);
    Frames(2);
    ServerSwitch(*a, 1); // while closed: not reported
    c.Open();
    ASSERT_EQ(2u, c.mvcList().size());
    EXPECT_EQ(Plain(), TextOf(*c.mvcList()[0]));
    EXPECT_TRUE(c.changedNodes().empty());
    Press(c, 1);
    const std::string elements = Element("101", false) + "," + Element("102", false);
    // By now five texts were sent: open, close, open, button, close. Size minus 2 is index 3, the
    // button message; its flags are both false although the first switch changed between the
    // openings.
    EXPECT_EQ(Button(1, elements), Forms()[Forms().size() - 2]);
}

TEST_F(FormControllerTest, IdsAreEscapedAndATimerEditorReportsTheNodeItEdits) {
    tavtest::LogCapture log;
    SG::Switch& odd = Add<SG::Switch>("7\"x", "Odd", 2);
    SG::Switch& edited = Add<SG::Switch>("120", "Edited", 2);
    SG::TimerEditor& editor = Add<SG::TimerEditor>("121", "Timers", 1);
    editor.componentToEdit = &edited;
    SG::TimerEditor& lone = Add<SG::TimerEditor>("122", "Alone", 1);
    form.components = {&odd, &editor, &lone};
    // Needs no controller, since the text is built from the form and a list of changed nodes.
    // Editor 121 appears under 120, the node it edits, while 122 edits nothing and falls back to
    // its own id.
    EXPECT_EQ(Close(Element("7\\\"x", false) + "," + Element("120", false) + "," + Element("122", false)),
              formMVController::CloseText(form, {}));
    formMVController c(&form, &tav, row, &resources, &sceneController);
    c.Open();
    // The capture began before CloseText ran, so the count of one covers that call, the
    // construction and the opening together. Building the text must not log the warning again.
    EXPECT_EQ(1u, log.Count("form: the timer editor 122 edits no component"));
    // the editor's own change marks its element
    EXPECT_EQ(Button(3, Element("7\\\"x", false) + "," + Element("120", true) + "," + Element("122", false)),
              formMVController::ButtonText(form, 3, {&editor}));
}

TEST_F(FormControllerTest, DestroySendsTheCloseMessageOnceWhileOpenAndNothingWhileClosed) {
    TwoSwitches();
    {
        formMVController c(&form, &tav, row, &resources, &sceneController);
        c.Destroy();
        EXPECT_TRUE(written.empty());
    }
    // Counted before the second controller exists, so the equal count after Destroy shows that no
    // reload handler of its own is left behind.
    const std::size_t reloads = vnISceneController::onReloadScene().Count();
    formMVController c(&form, &tav, row, &resources, &sceneController);
    c.Open();
    c.Destroy();
    Frames(2);
    // The second call finds the form already closed and must add no further close message to the
    // list checked next.
    c.Destroy();
    EXPECT_EQ((std::vector<std::string>{kOpen, Close(Element("101", false) + "," + Element("102", false))}), Forms());
    EXPECT_EQ(nullptr, c.popUp());
    EXPECT_EQ(reloads, vnISceneController::onReloadScene().Count());
    EXPECT_EQ(0u, a->onValueChangeCallback().Count());
}

TEST_F(FormControllerTest, ASceneReloadClosesTheFormWithItsCloseMessage) {
    TwoSwitches();
    formMVController c(&form, &tav, row, &resources, &sceneController);
    c.Open();
    vnISceneController::onReloadScene()();
    Frames(2);
    EXPECT_EQ(nullptr, c.popUp());
    // Two texts are the open and the close message; a reload counts as no button press.
    EXPECT_EQ(2u, Forms().size());
}

TEST_F(FormControllerTest, EditModesStopTheTapAndAModelChangeOfTheFormGoesToTheServer) {
    TwoSwitches();
    formMVController c(&form, &tav, row, &resources, &sceneController);
    vnUtility::set_editMode(EEditMode::Timer);
    Click(*row->button()->item());
    EXPECT_EQ(nullptr, c.popUp());
    vnUtility::set_editMode(EEditMode::EditUI);
    Click(*row->button()->item());
    // In this mode the tap hands the form node on for editing instead of opening the form, so no
    // open message is written.
    EXPECT_EQ(std::vector<SG::Base*>{&form}, opened);
    EXPECT_TRUE(written.empty());
    form.onValueChangeCallback()(&form, SG::EChanger::Model);
    ASSERT_EQ(1u, tav.nodeValues.size());
}

TEST_F(FormControllerTest, ANodeWithoutIconsFailsConstructionAndLeavesNoHandler) {
    form.icons.clear();
    // C++ does not run the destructor of an object whose constructor threw. Handlers registered
    // before the failure must therefore be released during construction itself, or they would keep
    // pointing at a dead controller.
    const std::size_t modes = vnUtility::onChangeEditMode().Count();
    EXPECT_THROW(formMVController(&form, &tav, row, &resources, &sceneController), kpl::kplException);
    EXPECT_EQ(modes, vnUtility::onChangeEditMode().Count());
    EXPECT_EQ(0u, form.onValueChangeCallback().Count());
    EXPECT_EQ(0u, row->onFormPopUpClick().Count());
}

// ---- the child table

TEST_F(FormControllerTest, SkippedKindsGiveNoRowAndFailedBlocksGiveErrorRowsBesideTheOthers) {
    tavtest::LogCapture log;
    SG::Switch& good = Add<SG::Switch>("130", "Hall", 2);
    // Seven nodes give four rows: label, date picker and bar graph are skipped, the good switch
    // gets its row, and three nodes lack an icon. Icons count from 0, so the switch with one icon
    // fails on icon 1 and the thermostat with four fails on icon 4.
    form.components = {&Add<SG::Label>("131", "Title", 1),
                       &good,
                       &Add<SG::DatePicker>("132", "Day", 1),
                       &Add<SG::Switch>("133", "One icon", 1),
                       &Add<SG::BarGraph>("134", "Power", 1),
                       &Add<SG::Scenario>("135", "No icon", 0),
                       &Add<SG::TimedThermostat>("136", "Four icons", 4)};
    formMVController c(&form, &tav, row, &resources, &sceneController);
    c.Open();
    auto* panel = dynamic_cast<kplGui3dTavFormProController*>(c.formPanel());
    ASSERT_NE(nullptr, panel);
    const std::vector<kplIGui3dBaseController*> rows = panel->list()->children();
    ASSERT_EQ(4u, rows.size());
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dTavRowSwitchProController*>(rows[0]));
    for (std::size_t i = 1; i < 4; ++i) EXPECT_NE(nullptr, dynamic_cast<kplIGui3dTavErrorRowProController*>(rows[i]));
    EXPECT_TRUE(log.Contains("exception on CreateGfxComponent [Switch]: the node has no icon 1"));
    EXPECT_TRUE(log.Contains("exception on CreateGfxComponent [Scenario]: the node has no icon 0"));
    EXPECT_TRUE(log.Contains("exception on CreateGfxComponent [TimedThermostat]: the node has no icon 4"));
    // Error rows have no controller, so this list is shorter than the panel's children and the two
    // can't be matched by index.
    ASSERT_EQ(1u, c.mvcList().size());
    EXPECT_EQ(&good, c.mvcList()[0]->nodeBase());
    // A, B, A, B in creation order, and the next opening goes on from there
    EXPECT_EQ(SkinColor(&kplIGui3dSkinPro::tavBackgroundColorA), MeshColor(rows[0]));
    // The skipped date picker stands between these two nodes and uses up no colour, whereas an
    // error row takes its turn like any other.
    EXPECT_EQ(SkinColor(&kplIGui3dSkinPro::tavBackgroundColorB), MeshColor(rows[1]));
    EXPECT_EQ(SkinColor(&kplIGui3dSkinPro::tavBackgroundColorA), MeshColor(rows[2]));
    c.popUp()->ClosePopUp(false);
    Frames(2);
    form.components = {&good};
    c.Open();
    // Four rows used two full A, B pairs, so the fifth row in the sequence, the first of this
    // opening, gets A.
    EXPECT_EQ(SkinColor(&kplIGui3dSkinPro::tavBackgroundColorA),
              MeshColor(dynamic_cast<kplGui3dTavFormProController*>(c.formPanel())->list()->children()[0]));
}

TEST_F(FormControllerTest, ATimerEditorWithChildNodesShowsTheSubMenuArrow) {
    SG::TimerEditor& editor = Add<SG::TimerEditor>("140", "Timers", 1);
    // The arrow depends on child nodes of the editor; this one has a child but no component to
    // edit.
    editor.AddChild(std::make_unique<SG::Switch>(&scene));
    form.components = {&editor};
    formMVController c(&form, &tav, row, &resources, &sceneController);
    c.Open();
    ASSERT_EQ(1u, c.mvcList().size());
    auto* editorRow = dynamic_cast<kplIGui3dTavRowTimerEditorProController*>(c.mvcList()[0]->baseGfx());
    ASSERT_NE(nullptr, editorRow);
    EXPECT_TRUE(editorRow->baseItemRow()->isArrowSubMenuVisible());
}

TEST_F(FormControllerTest, ABlockFailingAfterItsControllerDestroysItAndListsItNowhere) {
    tavtest::LogCapture log;
    SG::Switch& node = Add<SG::Switch>("150", "Hall", 2);
    // A table with a single entry stands in for the real one, so the failure can be placed exactly
    // after the row and the controller have been made.
    vnContainerChildren::Table table{
        {SG::EType::Switch, {"Switch", [](vnContainerChildren::Block& block) -> kplIGui3dBaseController* {
                                 auto& sw = vnContainerChildren::As<SG::Switch>(block.node);
                                 auto& r =
                                     vnContainerChildren::Made(block, vnFactory::CreateSwitch(sw.name), "CreateSwitch");
                                 // The controller belongs to the block at this point and has not
                                 // reached the `list` callback. When the next statement throws, it
                                 // has to be destroyed from there together with its handlers.
                                 block.controller =
                                     std::make_unique<switchMVController>(&sw, block.context.tav, &r, nullptr);
                                 throw kpl::kplException(kpl::EError::Failed, "late failure");
                             }}}};
    vnContainerChildren::Stripes stripes;
    int listed = 0;
    vnContainerChildren::Context context;
    context.tav = &tav;
    context.stripes = &stripes;
    // Takes ownership of whatever it is given and only counts the calls, so zero means the failed
    // controller was never handed over.
    context.list = [&listed](std::unique_ptr<IBaseMVController>) { ++listed; };
    const std::size_t modes = vnUtility::onChangeEditMode().Count();
    kplIGui3dBaseController* w = vnContainerChildren::Create(table, &node, &resources, context);
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dTavErrorRowProController*>(w));
    EXPECT_TRUE(log.Contains("exception on CreateGfxComponent [Switch]: late failure"));
    EXPECT_EQ(0, listed);
    EXPECT_FALSE(stripes.bkgColorA);
    // The node outlives the controller, so a handler still registered here would be called on a
    // destroyed object at the next value change.
    EXPECT_EQ(0u, node.onValueChangeCallback().Count());
    EXPECT_EQ(0u, node.onGuiBehaviourChangeCallback().Count());
    EXPECT_EQ(modes, vnUtility::onChangeEditMode().Count());
    // This test puts the returned row in no panel, so it destroys the game object itself. The null
    // checks are needed because the EXPECT on the row type does not stop the test.
    if (w && w->item() && w->item()->gameObject()) w->item()->gameObject()->Destroy();
}

} // namespace
