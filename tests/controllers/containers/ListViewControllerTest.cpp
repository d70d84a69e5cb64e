// The list view controller on the factory's real launcher row, pop-up, list view and
// child rows, with a recording server client: opening and the empty-list rule, whole
// rebuilds of a filtered list, closing and reopening, the second-tap guard, the edit
// modes, a node without icons, and Destroy with the pop-up open. Then the child table:
// skipped kinds, failed blocks, the colour alternation and the per-kind settings.
#include "tests/controllers/containers/ContainerTestSupport.h"
#include "tests/support/testing/LogCapture.h"

#include "controllers/containers/listViewMVController.h"
#include "controllers/features/unknownMVController.h"
#include "controllers/features/webMVController.h"
#include "core/kplException.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/containers/kplGui3dTavListViewProController.h"
#include "widgets/page/kplIGui3dTavErrorRowProController.h"
#include "widgets/rows/kplGui3dTavRowListViewProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorProController.h"
#include "widgets/rows/kplIGui3dTavRowRemoteScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/values/kplIGui3dTavRowShutterProController.h"
#include "widgets/values/kplIGui3dTavRowTunerProController.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace controllers_test;

namespace {

// The tests here build the controller as a local, so it is destroyed before the node, the row and
// the fixture it points at. ListViewChildrenTest holds its controller in a pointer instead and
// resets it first in TearDown, which gives the same order.
class ListViewControllerTest : public ContainerTest {
protected:
    void SetUp() override {
        ContainerTest::SetUp();
        node.reference = "270";
        node.name = "Lights";
        // One icon is the least a list node can have: with none, the controller's constructor
        // throws.
        node.icons.push_back(TestIcon("list"));
        row = dynamic_cast<kplGui3dTavRowListViewProController*>(vnFactory::CreateRowListView("Lights").get());
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use row
        // without checking it again.
        ASSERT_NE(row, nullptr);
        Place(*row->item(), -0.5f, 0.5f, 1.0f, RowH());
        row->Update();
    }
    // Two switches in the list, both off.
    void TwoSwitches() {
        // Add keeps the node in the fixture's nodes, so a and b only borrow it. They stay null in
        // a test that does not call this.
        a = &Add<SG::Switch>("271", "Hall", 2);
        b = &Add<SG::Switch>("272", "Porch", 2);
        node.AddComponent(a);
        node.AddComponent(b);
    }
    // The click takes the way through the row's button, which the edit modes can stop. A test that
    // wants to pass by the row calls Open() on the controller.
    void Tap() { Click(*row->button()->item()); }
    // The rows of the open list view, in list order.
    std::vector<kplIGui3dBaseController*> Rows(const listViewMVController& c) const {
        // With the pop-up closed, listView() is null and so is the cast, and the result is an
        // empty vector. An open list without rows gives the same, so tests that expect no rows
        // also check popUp().
        auto* view = dynamic_cast<kplGui3dTavListViewProController*>(c.listView());
        return view ? view->list()->children() : std::vector<kplIGui3dBaseController*>{};
    }
    // The addresses show whether a controller is still the same object. The controller under test
    // keeps the ownership, so after a rebuild or a close the saved pointers may be compared but
    // not followed.
    std::vector<IBaseMVController*> Controllers(const listViewMVController& c) const {
        std::vector<IBaseMVController*> out;
        for (const auto& m : c.mvcList()) out.push_back(m.get());
        return out;
    }

    SG::ListView node{&scene};
    SG::Switch* a = nullptr;
    SG::Switch* b = nullptr;
    kplGui3dTavRowListViewProController* row = nullptr;
};

TEST_F(ListViewControllerTest, AnEmptyListOpensNothingAndHidesTheRowUnderTheEmptyListRule) {
    // Both are "270", so the rule names this node, and the node has no components: the row is
    // hidden during construction.
    node.hideIcon = node.reference;
    listViewMVController c(&node, &tav, row, &resources, std::nullopt, &sceneController);
    EXPECT_TRUE(row->IsHide());
    // The row is shown again by hand, so that the missing pop-up comes from the empty list and not
    // from a hidden row.
    row->set_IsHide(false);
    Tap();
    EXPECT_EQ(nullptr, c.popUp());
    EXPECT_TRUE(c.mvcList().empty());
}

// The list has components but none passes the filter. That differs from a list without components:
// here a tap does open a pop-up, only without rows.
TEST_F(ListViewControllerTest, TheEmptyListRuleAppliesOnlyWhenTheHideRuleNamesTheNode) {
    TwoSwitches();
    node.set_filterValue("1"); // matches neither switch
    {
        // "999" is not the node's "270", so the row stays visible although nothing matches. The
        // block ends this controller's life before a second one is attached to the same node and
        // row.
        node.hideIcon = "999";
        listViewMVController c(&node, &tav, row, &resources, std::nullopt, &sceneController);
        EXPECT_FALSE(row->IsHide());
        // the filter matches nothing: an empty pop-up
        Tap();
        ASSERT_NE(nullptr, c.popUp());
        EXPECT_TRUE(Rows(c).empty());
        EXPECT_EQ("Lights", c.popUp()->title());
    }
    node.hideIcon.clear();
    node.reference.clear(); // two empty texts: the rule names the node
    // The rule is a plain comparison of the two texts, without an exception for empty ones, so the
    // same unmatched filter now hides the row.
    listViewMVController c(&node, &tav, row, &resources, std::nullopt, &sceneController);
    EXPECT_TRUE(row->IsHide());
}

TEST_F(ListViewControllerTest, AFilteredListIsRebuiltWholeWhenAComponentLeavesOrJoins) {
    TwoSwitches();
    // Both switches are brought to 1 before the controller exists, so the list starts with two
    // matches for the filter "1".
    ServerSwitch(*a, 1);
    ServerSwitch(*b, 1);
    node.set_filterValue("1");
    // Without the hide rule the row would stay visible when the last match leaves, as in the test
    // above with "999".
    node.hideIcon = node.reference;
    listViewMVController c(&node, &tav, row, &resources, std::nullopt, &sceneController);
    Tap();
    ASSERT_EQ(2u, Rows(c).size());
    // Kept to tell a rebuild from a mere removal: after the change, the controller left over must
    // not be one of these two.
    const std::vector<IBaseMVController*> first = Controllers(c);
    EXPECT_EQ(SkinColor(&kplIGui3dSkinPro::tavBackgroundColorA), MeshColor(Rows(c)[0]));
    EXPECT_EQ(SkinColor(&kplIGui3dSkinPro::tavBackgroundColorB), MeshColor(Rows(c)[1]));

    // the hall light goes off: the list is made anew with the porch alone, colour A first
    ServerSwitch(*a, 0);
    ASSERT_EQ(1u, Rows(c).size());
    ASSERT_EQ(1u, c.mvcList().size());
    EXPECT_EQ(b, c.mvcList()[0]->nodeBase());
    // The saved pointers are compared by address alone, since their controllers need not exist any
    // more.
    EXPECT_EQ(first.end(), std::find(first.begin(), first.end(), c.mvcList()[0].get()));
    // The porch was the second row, in colour B. It has colour A now because the alternation
    // starts anew with each rebuild.
    EXPECT_EQ(SkinColor(&kplIGui3dSkinPro::tavBackgroundColorA), MeshColor(Rows(c)[0]));
    EXPECT_FALSE(row->IsHide());

    // the last match leaves: the row hides, the open pop-up stays with an empty list
    ServerSwitch(*b, 0);
    EXPECT_TRUE(row->IsHide());
    ASSERT_NE(nullptr, c.popUp());
    EXPECT_TRUE(Rows(c).empty());
    EXPECT_TRUE(c.mvcList().empty());

    // one joins again
    ServerSwitch(*b, 1);
    // The row and its child return without a new tap, as the pop-up stayed open while the list was
    // empty.
    EXPECT_EQ(1u, Rows(c).size());
    EXPECT_FALSE(row->IsHide());
    // the old children's handlers are gone: the ListView's own and the new child's remain
    EXPECT_EQ(2u, b->onValueChangeCallback().Count());
    // The hall switch is filtered out and has no row, but the ListView goes on listening to it.
    // Without that handler a node outside the filter could never join again.
    EXPECT_EQ(1u, a->onValueChangeCallback().Count());
}

TEST_F(ListViewControllerTest, WithoutAFilterAValueChangeKeepsTheListAndItsControllers) {
    TwoSwitches();
    listViewMVController c(&node, &tav, row, &resources, std::nullopt, &sceneController);
    Tap();
    ASSERT_EQ(2u, Rows(c).size());
    const std::vector<IBaseMVController*> before = Controllers(c);
    const std::vector<kplIGui3dBaseController*> rows = Rows(c);
    // The same server change makes a filtered list rebuild. Here no filter is set, so membership
    // cannot change and the rows can stay.
    ServerSwitch(*a, 1);
    // Comparing the vectors checks the identity and the order of the objects, so a rebuild that
    // gave equal-looking rows would fail.
    EXPECT_EQ(before, Controllers(c));
    EXPECT_EQ(rows, Rows(c));
}

TEST_F(ListViewControllerTest, ClosingDestroysTheChildrenAndReopeningBuildsNewOnesFromColourA) {
    TwoSwitches();
    // Three rows are needed for the colour check after reopening: an odd number leaves the
    // alternation on the other colour.
    Add<SG::Switch>("273", "Garden", 2);
    node.AddComponent(nodes.back().get());
    listViewMVController c(&node, &tav, row, &resources, std::nullopt, &sceneController);
    Tap();
    ASSERT_EQ(3u, Rows(c).size());
    // a, b and the garden switch each carry the ListView's handler and their row's
    EXPECT_EQ(2u, a->onValueChangeCallback().Count());

    c.popUp()->ClosePopUp(false);
    // The checks wait two frames, so the close does not have to be finished within the call.
    Frames(2);
    EXPECT_EQ(nullptr, c.popUp());
    EXPECT_EQ(nullptr, c.listView());
    EXPECT_TRUE(c.mvcList().empty());
    // The count falls from two to one: the row's handler went with the child controller, while the
    // ListView's own stays as long as the node lists the switch.
    EXPECT_EQ(1u, a->onValueChangeCallback().Count());

    Tap();
    ASSERT_EQ(3u, Rows(c).size());
    // A, B, A was used the first time. Had the alternation carried on from there, this row would
    // be B, so the colour must be set back before the children are built again.
    EXPECT_EQ(SkinColor(&kplIGui3dSkinPro::tavBackgroundColorA), MeshColor(Rows(c)[0]));
    EXPECT_EQ(SkinColor(&kplIGui3dSkinPro::tavBackgroundColorB), MeshColor(Rows(c)[1]));
    EXPECT_EQ(SkinColor(&kplIGui3dSkinPro::tavBackgroundColorA), MeshColor(Rows(c)[2]));
}

TEST_F(ListViewControllerTest, ASecondTapWhileOpenChangesNothing) {
    TwoSwitches();
    listViewMVController c(&node, &tav, row, &resources, std::nullopt, &sceneController);
    Tap();
    kplIGui3dTavPopUpProController* popUp = c.popUp();
    const std::vector<IBaseMVController*> children = Controllers(c);
    ASSERT_NE(nullptr, popUp);
    // Open() is called directly, because the open pop-up could keep a click from reaching the row.
    // The guard therefore has to be in the controller.
    c.Open();
    EXPECT_EQ(popUp, c.popUp());
    EXPECT_EQ(children, Controllers(c));
    // One handler is the ListView's and one the row's. A second set of children would make it
    // three, even if popUp() still gave the first pop-up.
    EXPECT_EQ(2u, a->onValueChangeCallback().Count());
}

TEST_F(ListViewControllerTest, EditModesStopTheTapAndEditUIOpensTheEditorWhoseRemoveTakesTheNodeOut) {
    SG::Group page(&scene);
    auto owned = std::make_unique<SG::ListView>(&scene);
    // The reference is taken before the move into the page, since owned is empty afterwards. The
    // page owns the node from then on.
    SG::ListView& listed = *owned;
    listed.reference = "279";
    listed.icons.push_back(TestIcon("list"));
    page.AddChild(std::move(owned));
    listed.AddComponent(&Add<SG::Switch>("278", "Hall", 2));
    listViewMVController c(&listed, &tav, row, &resources, std::nullopt, &sceneController);
    // Each of these modes gives the row its timer look and swallows the tap: neither the pop-up
    // nor the editor opens.
    for (EEditMode mode : {EEditMode::Timer, EEditMode::ForceTimer, EEditMode::Favorites, EEditMode::TimerCalendar}) {
        vnUtility::set_editMode(mode);
        EXPECT_TRUE(row->isTimerMode()) << ToString(mode);
        Tap();
        EXPECT_EQ(nullptr, c.popUp()) << ToString(mode);
        EXPECT_TRUE(opened.empty()) << ToString(mode);
    }
    vnUtility::set_editMode(EEditMode::Zwave);
    // The loop ended on TimerCalendar, so the look is still on. Zwave neither sets nor clears it,
    // and it takes Normal to clear it.
    EXPECT_TRUE(row->isTimerMode()); // keeps the previous look
    vnUtility::set_editMode(EEditMode::Normal);
    EXPECT_FALSE(row->isTimerMode());
    vnUtility::set_editMode(EEditMode::EditUI);
    Tap();
    EXPECT_EQ(nullptr, c.popUp());
    // In EditUI the tap asks for the editor of this one node, and since opened was empty after the
    // loop, exactly one request was made.
    ASSERT_EQ(std::vector<SG::Base*>{&listed}, opened);
    c.onRemove();
    // The node is read after it was taken out of the page, so the removal may detach it but not
    // delete it at once.
    EXPECT_EQ(nullptr, listed.parent());
    EXPECT_EQ(1, sceneController.refreshes);
    c.Destroy();
}

TEST_F(ListViewControllerTest, ANodeWithoutIconsFailsConstructionAndLeavesNoHandler) {
    node.icons.clear();
    // This event is static and can have other listeners, so the count is compared with its earlier
    // value. The events of the node and the row belong to this test alone and must be at zero.
    const std::size_t modes = vnUtility::onChangeEditMode().Count();
    // When a constructor throws, the destructor of that object does not run. Handlers attached
    // before the icon is read would have to be removed on the way out.
    EXPECT_THROW(listViewMVController(&node, &tav, row, &resources, std::nullopt, &sceneController), kpl::kplException);
    EXPECT_EQ(modes, vnUtility::onChangeEditMode().Count());
    EXPECT_EQ(0u, node.onComponentsChangeCallback().Count());
    EXPECT_EQ(0u, node.onGuiBehaviourChangeCallback().Count());
    EXPECT_EQ(0u, row->onListViewPopUpClick().Count());
}

TEST_F(ListViewControllerTest, DestroyWithThePopUpOpenClosesItAndLaterChangesReachNothing) {
    TwoSwitches();
    // Both switches are off and so match "0", which gives two children for Destroy to take down.
    node.set_filterValue("0");
    SG::Icon popUpIcon = TestIcon("page");
    const std::size_t reloads = vnISceneController::onReloadScene().Count();
    listViewMVController c(&node, &tav, row, &resources, popUpIcon, &sceneController);
    Tap();
    ASSERT_NE(nullptr, c.popUp());
    EXPECT_EQ(nullptr, c.popUp()->iconTexture()); // no such texture in the cache
    EXPECT_EQ(2u, a->onValueChangeCallback().Count());
    c.Destroy();
    Frames(2);
    EXPECT_EQ(nullptr, c.popUp());
    EXPECT_EQ("-1", c.referenceID());
    // The baseline was read before construction, so this shows that the controller took back its
    // own handler and no other.
    EXPECT_EQ(reloads, vnISceneController::onReloadScene().Count());
    EXPECT_EQ(0u, node.onComponentsChangeCallback().Count());
    // This handler belongs to the node and not to the controller, so Destroy has to leave it
    // alone.
    EXPECT_EQ(1u, a->onValueChangeCallback().Count()); // the ListView's own
    // With the filter "0" the hall switch leaves the list here, a change that makes a living
    // controller rebuild. After Destroy nothing may be built.
    ServerSwitch(*a, 1);
    EXPECT_TRUE(c.mvcList().empty());
    // Destroy can be called again on a finished controller, and the destructor still follows at
    // the end of the scope.
    c.Destroy();
}

// ---- the child table

class ListViewChildrenTest : public ListViewControllerTest {
protected:
    void SetUp() override {
        ListViewControllerTest::SetUp();
        // The pop-up is never opened in these tests. The children are made one at a time through
        // CreateGfxComponent, which lists their controllers in mvcList() all the same.
        controller =
            std::make_unique<listViewMVController>(&node, &tav, row, &resources, std::nullopt, &sceneController);
    }
    void TearDown() override {
        // The child controllers point at the widgets, so they go first, then the widgets, and the
        // base fixture with the nodes last.
        controller.reset();
        for (kplIGui3dBaseController* w : made)
            if (w && w->item() && w->item()->gameObject()) w->item()->gameObject()->Destroy();
        ListViewControllerTest::TearDown();
    }
    // No list view takes these widgets, so the fixture notes them for TearDown. A null result is
    // noted too, which makes the index in made the number of the call.
    kplIGui3dBaseController* Make(SG::Base& child) {
        kplIGui3dBaseController* w = controller->CreateGfxComponent(&child, &resources);
        made.push_back(w);
        return w;
    }
    // The combined rows carry a plain row inside and give it out through baseItemRow(). The last
    // cast covers a widget that is the plain row itself, and a null or an unrelated widget gives
    // null.
    static kplGui3dTavRowProController* BaseOf(kplIGui3dBaseController* w) {
        if (auto* r = dynamic_cast<kplIGui3dTavRowTunerProController*>(w)) return r->baseItemRow();
        if (auto* r = dynamic_cast<kplIGui3dTavRowRemoteScenarioProController*>(w)) return r->baseItemRow();
        if (auto* r = dynamic_cast<kplIGui3dTavRowInfoColorProController*>(w)) return r->baseItemRow();
        if (auto* r = dynamic_cast<kplIGui3dTavRowSwitchProController*>(w)) return r->baseItemRow();
        return dynamic_cast<kplGui3dTavRowProController*>(w);
    }

    std::unique_ptr<listViewMVController> controller;
    std::vector<kplIGui3dBaseController*> made;
};

TEST_F(ListViewChildrenTest, KindsTheListDoesNotShowGiveNothingAndChangeNothing) {
    SG::Base* skipped[] = {&Add<SG::Label>("280", "Title", 1), &Add<SG::TimedThermostat>("281", "Chrono", 5),
                           &Add<SG::WidgetDimmer>("282", "Dimmer", 2)};
    for (SG::Base* child : skipped) {
        EXPECT_EQ(nullptr, Make(*child)) << child->name;
        // A skipped kind does not use up a colour, so the next row that is shown still gets A.
        EXPECT_TRUE(controller->bkgColorA());
        EXPECT_TRUE(controller->mvcList().empty());
    }
}

TEST_F(ListViewChildrenTest, AFailedBlockGivesAnErrorRowThatTakesItsTurnAndListsNoController) {
    tavtest::LogCapture log;
    SG::Switch& first = Add<SG::Switch>("283", "Hall", 2);
    // One icon means index 0 only. The Pulse block also reads index 1, and that is the failure the
    // log line names.
    SG::Pulse& broken = Add<SG::Pulse>("284", "Bell", 1);
    SG::Switch& last = Add<SG::Switch>("285", "Porch", 2);
    kplIGui3dBaseController* w1 = Make(first);
    kplIGui3dBaseController* w2 = Make(broken);
    kplIGui3dBaseController* w3 = Make(last);
    ASSERT_NE(nullptr, dynamic_cast<kplIGui3dTavErrorRowProController*>(w2));
    EXPECT_TRUE(log.Contains("exception on CreateGfxComponent [Pulse]: the node has no icon 1"));
    EXPECT_EQ(SkinColor(&kplIGui3dSkinPro::tavBackgroundColorA), MeshColor(w1));
    // The error row takes colour B like any other row, which puts the porch back on A. Only the
    // controllers skip it: three rows, two entries in mvcList().
    EXPECT_EQ(SkinColor(&kplIGui3dSkinPro::tavBackgroundColorB), MeshColor(w2));
    EXPECT_EQ(SkinColor(&kplIGui3dSkinPro::tavBackgroundColorA), MeshColor(w3));
    ASSERT_EQ(2u, controller->mvcList().size());
    EXPECT_EQ(&first, controller->mvcList()[0]->nodeBase());
    EXPECT_EQ(&last, controller->mvcList()[1]->nodeBase());
    // The failure may not leave a handler on the node, as no controller is listed that could
    // remove it later.
    EXPECT_EQ(0u, broken.onValueChangeCallback().Count());
}

TEST_F(ListViewChildrenTest, AShutterNeedsThreeIconsAndIgnoresAFourth) {
    tavtest::LogCapture log;
    // Two icons are indexes 0 and 1, one short of the three the block needs, so the result is an
    // error row.
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dTavErrorRowProController*>(Make(Add<SG::Shutter>("286", "Blind", 2))));
    EXPECT_TRUE(log.Contains("exception on CreateGfxComponent [Shutter]: "));
    kplIGui3dBaseController* w = Make(Add<SG::Shutter>("287", "Blind", 4));
    auto* shutter = dynamic_cast<kplIGui3dTavRowShutterProController*>(w);
    ASSERT_NE(nullptr, shutter);
    // Only the shutter with four icons is counted: the failed one listed no controller.
    EXPECT_EQ(1u, controller->mvcList().size());
}

TEST_F(ListViewChildrenTest, ADimmerWithoutItsSliderIsAPlainRowWithThePlainController) {
    SG::Dimmer& dimmer = Add<SG::Dimmer>("288", "Lamp", 2);
    // The power node alone is not enough for a dimmer row. With the slider unset, the child falls
    // back to the plain row and the plain controller.
    dimmer.power = &Add<SG::Switch>("289", "Lamp power", 2);
    kplIGui3dBaseController* w = Make(dimmer);
    ASSERT_NE(nullptr, dynamic_cast<kplGui3dTavRowProController*>(w));
    EXPECT_EQ("Lamp", w->text()->text());
    ASSERT_EQ(1u, controller->mvcList().size());
    EXPECT_NE(nullptr, dynamic_cast<unknownMVController*>(controller->mvcList()[0].get()));
}

TEST_F(ListViewChildrenTest, MapStyleSettingsFollowTheKindAndAThermostatRowTakesOneDigitAndCelsius) {
    // what a row has before the creator touches it
    auto* fresh = vnFactory::CreateInfoColor("fresh").get();
    ASSERT_NE(nullptr, fresh);
    // The expected values below are written as own or !own, so the test holds whichever default
    // the row has.
    const bool own = fresh->baseItemRow()->withoutBackground();
    // The fresh row takes index 0 of made, which shifts the cases by one: the tuner is made[1] and
    // the thermostat made[2].
    made.push_back(fresh);

    scene.isGuiMapStyle = true;
    struct Case {
        SG::Base* node;
        bool mapStyle;
        std::optional<bool> withoutBackground;
    };
    SG::Tuner& tuner = Add<SG::Tuner>("290", "Level", 0);
    tuner.digits = 2;
    tuner.suffix = "%";
    SG::Thermostat& thermostat = Add<SG::Thermostat>("291", "Heating", 0);
    // The scene is in map style for all five, yet only the InfoColor and the Switch rows take it
    // over. The first two must stay first, since their rows are looked up by index below.
    const Case cases[] = {
        {&tuner, false, own},
        {&thermostat, false, own},
        {&Add<SG::RemoteScenario>("292", "Evening", 1), false, !own},
        // the creator leaves withoutBackground in map style; its controller copies disableCircle
        {&Add<SG::InfoColor>("293", "Air", 1), true, std::nullopt},
        {&Add<SG::Switch>("294", "Hall", 2), true, !own},
    };
    for (const Case& k : cases) {
        // Set to the opposite of the default, so a row that copies the setting can be told from a
        // row that keeps its own.
        k.node->disableCircle = !own;
        kplGui3dTavRowProController* base = BaseOf(Make(*k.node));
        ASSERT_NE(nullptr, base) << k.node->name;
        EXPECT_EQ(k.mapStyle, base->isMapStyle()) << k.node->name;
        if (k.withoutBackground) {
            EXPECT_EQ(*k.withoutBackground, base->withoutBackground()) << k.node->name;
        }
    }
    auto* tunerRow = dynamic_cast<kplIGui3dTavRowTunerProController*>(made[1]);
    auto* thermostatRow = dynamic_cast<kplIGui3dTavRowTunerProController*>(made[2]);
    ASSERT_NE(nullptr, tunerRow);
    ASSERT_NE(nullptr, thermostatRow);
    // The tuner row takes the two digits of its node. The thermostat row gets one digit and its
    // unit from the creator, as nothing was set on that node here.
    EXPECT_EQ(2, tunerRow->numberOfDigit());
    EXPECT_EQ(-1.5f, tunerRow->zHeigthNumericPad());
    EXPECT_EQ(1, thermostatRow->numberOfDigit());
    EXPECT_EQ("°C", thermostatRow->measurementUnit());

    // in list style only the InfoColor row takes disableCircle
    scene.isGuiMapStyle = false;
    // The controller was built in SetUp, before either change of isGuiMapStyle, so the style is
    // read from the scene each time a child is made.
    SG::InfoColor& air = Add<SG::InfoColor>("297", "Air", 1);
    SG::Switch& hall = Add<SG::Switch>("298", "Hall", 2);
    air.disableCircle = hall.disableCircle = !own;
    kplGui3dTavRowProController* airBase = BaseOf(Make(air));
    kplGui3dTavRowProController* hallBase = BaseOf(Make(hall));
    ASSERT_NE(nullptr, airBase);
    ASSERT_NE(nullptr, hallBase);
    EXPECT_EQ(!own, airBase->withoutBackground());
    EXPECT_FALSE(airBase->isMapStyle());
    EXPECT_FALSE(hallBase->isMapStyle());
}

TEST_F(ListViewChildrenTest, OnlyTheWebAndComboChildrenGetTheSceneController) {
    Make(Add<SG::Web>("295", "Camera page", 1));
    Make(Add<SG::Info>("296", "Outside", 0));
    ASSERT_EQ(2u, controller->mvcList().size());
    auto* web = dynamic_cast<vnDisplayMVController*>(controller->mvcList()[0].get());
    auto* info = dynamic_cast<vnDisplayMVController*>(controller->mvcList()[1].get());
    ASSERT_NE(nullptr, web);
    ASSERT_NE(nullptr, info);
    // Both controllers are read through the same base type. The Info row is the counter-check that
    // the scene controller is not simply handed to every child.
    EXPECT_EQ(&sceneController, web->sceneController());
    EXPECT_EQ(nullptr, info->sceneController());
}

} // namespace
