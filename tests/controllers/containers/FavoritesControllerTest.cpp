// The favourites controller on the factory's real favourites row, timing scheduler,
// favourite entries and child rows, with a recording server client: the favourites text
// and its escaping, an unchanged list sending nothing, deleting an entry, nodes without an
// entry form kept, the Favorites edit mode for one node and another, the wait for the
// server, the interface editor, stored values that do not parse, and Destroy with the
// pop-up open. Then the entry table: sizes, first states, a failed block and the lock's
// code.
#include "tests/controllers/containers/ContainerTestSupport.h"
#include "tests/support/testing/LogCapture.h"

#include "controllers/containers/favoritesMVController.h"
#include "services/vnFactory.h"
#include "widgets/events/kplGui3dFavoriteEventSummaryProController.h"
#include "widgets/page/kplGui3dTavFavoritesRowProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorTextProController.h"
#include "widgets/rows/kplIGui3dTavRowLockProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/values/kplIGui3dTavRowShutterProController.h"
#include "widgets/values/kplIGui3dTavRowSliderProController.h"
#include "widgets/values/kplIGui3dTavRowTunerProController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace controllers_test;

namespace {

using Row = kplGui3dTavFavoritesRowProController;
using EntryRow = kplGui3dFavoriteEventSummaryProController;

// Runs the controller against real rows while the tests play the server: ServerValue hands a
// favourites node its text, tav records what the controller writes, and Answer returns the last
// write as the server's new value. A write alone leaves the node's list as it was, so a test that
// needs the new list has to call Answer.
class FavoritesControllerTest : public ContainerTest {
protected:
    void SetUp() override {
        ContainerTest::SetUp();
        row = NewFavourites(node, "300", "Favourites");
    }
    void TearDown() override {
        controllers.clear();
        ContainerTest::TearDown();
    }
    Row* NewFavourites(SG::Favorites& favourites, const std::string& reference, const std::string& name) {
        favourites.reference = reference;
        favourites.name = name;
        // Registered under its reference so that the scene can find it. The node gets no parent
        // here; a test that needs one adds it to a page itself.
        scene.components[reference].push_back(&favourites);
        auto* made = dynamic_cast<Row*>(vnFactory::CreateFavoritesRow(name).get());
        EXPECT_NE(made, nullptr);
        if (made) {
            // Each further row goes one row height below the last, so several favourites rows do
            // not cover each other.
            Place(*made->item(), -0.5f, 0.5f - RowH() * static_cast<float>(rowsPlaced++), 1.0f, RowH());
            made->Update();
        }
        return made;
    }
    favoritesMVController& Make(SG::Favorites& favourites, Row* on) {
        // The vector holds pointers, so a reference returned earlier stays valid when another
        // controller is added.
        controllers.push_back(
            std::make_unique<favoritesMVController>(&favourites, &tav, on, &resources, std::nullopt, &sceneController));
        return *controllers.back();
    }
    favoritesMVController& Make() { return Make(node, row); }
    // A node of class `Kind` that the scene finds by its reference.
    template <class Kind>
    Kind& Listed(const std::string& reference, const std::string& name, int icons = 2) {
        // The fixture's nodes vector owns the node; the scene gets a plain pointer, through which
        // references in a favourites text are resolved. Two icons are the default because the
        // entry of a switch with a single icon fails.
        Kind& n = Add<Kind>(reference, name, icons);
        scene.components[reference].push_back(&n);
        return n;
    }
    void Switches() {
        for (const char* reference : {"7", "12", "30"})
            Listed<SG::Switch>(reference, std::string("Switch ") + reference);
    }
    // The favourites text as the server sends it.
    void ServerValue(SG::Favorites& favourites, const std::string& text) {
        // The frame carries a numeric parameter, so the favourites node itself needs a number as
        // its reference. The nodes it lists may have any text.
        favourites.SetValue(scene_test::MakeTextFrame(static_cast<std::uint32_t>(std::stoul(favourites.reference)),
                                                      Scope::Response, text));
    }
    void ServerValue(const std::string& text) { ServerValue(node, text); }
    // The server takes the last write back.
    void Answer() {
        // Needs an earlier write. The writes are not used up by this, so Sent goes on growing
        // through a test unless the test clears them.
        ASSERT_FALSE(tav.nodeValues.empty());
        ServerValue(tav.nodeValues.back().text);
    }
    // Calls the button's click handlers directly, without the input system, so what happens to a
    // tap in each mode is decided by the handlers.
    void Open(Row* on) { on->button()->onClickedCallback()(on->button()); }
    void Open() { Open(row); }
    void Back(Row* on) {
        kplIGui3dTimingSchedulerProController* panel = on->timingScheduler();
        // The pop-up must be open: closing goes through the panel's own back callback, which is
        // where a changed list gets written.
        ASSERT_NE(panel, nullptr);
        panel->onBackCallback()(panel);
    }
    void Back() { Back(row); }
    void Record() {
        kplIGui3dTimingSchedulerProController* panel = row->timingScheduler();
        ASSERT_NE(panel, nullptr);
        panel->onOptionBarButtonClickedCallback()(panel);
    }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        // The row may have no children list, which gives an empty result. Children of other kinds
        // are passed over, and the ids keep the order of the entries on screen.
        if (const auto items = row->children())
            for (kplIGui3dBaseController* item : *items)
                if (auto* entry = dynamic_cast<kplIGui3dFavoriteEventSummaryProController*>(item))
                    ids.push_back(entry->id());
        return ids;
    }
    static EntryRow& AsEntry(kplIGui3dBaseController* item) {
        auto* entry = dynamic_cast<EntryRow*>(item);
        EXPECT_NE(entry, nullptr);
        return *entry;
    }
    // The swipe-out delete of the row an entry holds.
    static void Delete(kplIGui3dBaseController* item) {
        kplIGui3dBaseController* held = AsEntry(item).heldWidget();
        ASSERT_NE(held, nullptr);
        // Works for entries that hold a switch only, so the tests choose an entry of a switch to
        // delete.
        auto* sw = dynamic_cast<kplIGui3dTavRowSwitchProController*>(held);
        ASSERT_NE(sw, nullptr);
        kplGui3dTavRowProController* base = sw->baseItemRow();
        base->onOptionElementClicked()(base, EEditMode::Normal);
    }
    std::vector<std::string> Sent() const {
        std::vector<std::string> texts;
        for (const auto& v : tav.nodeValues) texts.push_back(v.text);
        return texts;
    }

    SG::Favorites node{&scene};
    Row* row = nullptr;
    int rowsPlaced = 0;
    std::vector<std::unique_ptr<favoritesMVController>> controllers;
};

using Texts = std::vector<std::string>;

// The text is compared character by character because it is what the server stores. A quote or
// backslash in a reference must be escaped, or the text could not be read back to the same nodes.
TEST_F(FavoritesControllerTest, TheFavouritesTextHasItsExactFormAndAQuotedReferenceIsEscapedAndReadBack) {
    auto& c = Make();
    {
        tavtest::LogCapture log;
        EXPECT_EQ("[]", c.SaveData());
        EXPECT_TRUE(log.Contains("Saved: []"));
    }
    Switches();
    const std::string three = R"([{"id":"7"},{"id":"12"},{"id":"30"}])";
    ServerValue(three);
    ASSERT_EQ(3u, node.favoriteList.size());
    {
        tavtest::LogCapture log;
        EXPECT_EQ(three, c.SaveData());
        EXPECT_TRUE(log.Contains("Saved: " + three));
    }

    SG::Switch& quoted = Listed<SG::Switch>("4\"2", "Quoted");
    SG::Switch& slashed = Listed<SG::Switch>("4\\2", "Slashed");
    // Set past the server, so the list differs from the three ids last received. That difference
    // is what makes closing the pop-up write.
    node.favoriteList = {&quoted, &slashed};
    Open();
    Back();
    ASSERT_EQ(Texts{R"([{"id":"4\"2"},{"id":"4\\2"}])"}, Sent());
    Answer();
    EXPECT_EQ((std::vector<SG::Base*>{&quoted, &slashed}), node.favoriteList) << "the node reads its own text back";
}

// Follows one deletion through its stages: the entry and its controller go at once, the text is
// written on closing, and the node's own list changes only with the server's answer.
TEST_F(FavoritesControllerTest, AnUnchangedListSendsNothingAndDeletingAnEntryWritesTheOthersOnClosing) {
    Switches();
    ServerValue(R"([{"id":"7"},{"id":"12"},{"id":"30"}])");
    auto& c = Make();
    Open();
    EXPECT_EQ(Texts({"7", "12", "30"}), Ids());
    EXPECT_EQ(3u, c.mvcList().size());
    Back();
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(row->isDisable());
    EXPECT_FALSE(row->isFeedbackBarVisible());
    EXPECT_TRUE(c.mvcList().empty());

    SG::Base& second = *node.favoriteList[1];
    // Taken as a baseline, since the node may have handlers of its own. An open pop-up adds
    // exactly one for the entry's child controller, and both closing and deleting must take it
    // away again.
    const std::size_t handlers = second.onValueChangeCallback().Count();
    Open();
    EXPECT_EQ(handlers + 1, second.onValueChangeCallback().Count());
    Delete((*row->children())[1]);
    // the child controller goes at once, the entry with it
    EXPECT_EQ(handlers, second.onValueChangeCallback().Count());
    EXPECT_EQ(2u, c.mvcList().size());
    EXPECT_EQ(Texts({"7", "30"}), Ids());
    EXPECT_TRUE(Sent().empty()) << "the text changes only when the pop-up closes";
    Back();
    EXPECT_EQ(Texts{R"([{"id":"7"},{"id":"30"}])"}, Sent());
    EXPECT_EQ(3u, node.favoriteList.size()) << "the list follows the server's value only";
    // waiting for the server: disabled with the feedback bar, and the tap opens nothing
    EXPECT_TRUE(row->isDisable());
    EXPECT_TRUE(row->isFeedbackBarVisible());
    // The handler is reached although the row is disabled, so the controller itself has to refuse
    // while it waits for the answer.
    Open();
    EXPECT_EQ(nullptr, row->timingScheduler());
    Answer();
    EXPECT_FALSE(row->isDisable());
    EXPECT_FALSE(row->isFeedbackBarVisible());
    EXPECT_EQ(2u, node.favoriteList.size());
}

// A node whose kind has no entry is in the list but not in the pop-up. Saving must therefore start
// from the list and take out what was deleted; built from the visible entries, the text would lose
// the lamp.
TEST_F(FavoritesControllerTest, ANodeWithoutAnEntryFormStaysInTheSavedList) {
    Listed<SG::Switch>("7", "Hall");
    SG::HUELight& hue = Listed<SG::HUELight>("40", "Lamp");
    Listed<SG::Switch>("12", "Porch");
    ServerValue(R"([{"id":"7"},{"id":"40"},{"id":"12"}])");
    auto& c = Make();
    // added in Favorites mode and saved when the mode ends
    node.favoriteList.pop_back();
    // Puts the server's list back to 7 alone, so that the lamp pushed below is a real change and
    // ending the mode writes it.
    ServerValue(R"([{"id":"7"}])");
    sceneController.favorites = &node;
    node.favoriteList.push_back(&hue);
    vnUtility::set_editMode(EEditMode::Favorites);
    // In Favorites mode a tap on the row whose node is the current favourites ends the mode and
    // saves, instead of opening the pop-up.
    Open();
    ASSERT_EQ(Texts{R"([{"id":"7"},{"id":"40"}])"}, Sent());
    Answer();
    // opened and closed: the lamp had no entry and is kept
    Open();
    EXPECT_EQ(Texts{"7"}, Ids());
    EXPECT_EQ(1u, c.mvcList().size());
    Back();
    EXPECT_EQ(1u, Sent().size()) << "nothing changed, nothing sent";
    // deleting the switch keeps the lamp
    Open();
    Delete((*row->children())[0]);
    Back();
    // Only 7 had an entry to delete. The lamp was never shown and still has to be in the text.
    EXPECT_EQ(R"([{"id":"40"}])", Sent().back());
}

TEST_F(FavoritesControllerTest, TheRecordButtonEntersTheModeOtherFavouritesAreInertAndThisRowEndsItAndSaves) {
    Switches();
    ServerValue(R"([{"id":"7"}])");
    SG::Favorites other(&scene);
    Row* otherRow = NewFavourites(other, "301", "Other");
    auto& c = Make();
    Make(other, otherRow);
    ASSERT_NE(otherRow, nullptr);
    Open();
    ASSERT_EQ(1u, c.mvcList().size());
    // Recording closes the pop-up first, which releases its child controllers and writes nothing
    // as the list is unchanged. Then the mode starts with this node as the current favourites; its
    // row keeps the normal look while the other favourites row goes into timer mode.
    Record();
    EXPECT_EQ(&node, sceneController.currentFavoriteNode());
    EXPECT_EQ(EEditMode::Favorites, vnUtility::editMode());
    EXPECT_TRUE(main.homeBlinking);
    EXPECT_EQ(nullptr, row->timingScheduler());
    EXPECT_TRUE(c.mvcList().empty());
    EXPECT_TRUE(Sent().empty()) << "the pop-up closed unchanged";
    EXPECT_FALSE(row->isTimerMode());
    EXPECT_TRUE(otherRow->isTimerMode());

    // the other favourites row does nothing
    Open(otherRow);
    EXPECT_EQ(nullptr, otherRow->timingScheduler());
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(EEditMode::Favorites, vnUtility::editMode());

    // what the device controllers add in the mode
    sceneController.favorites->favoriteList.push_back(scene.GetComponentByReference("30"));
    // The list now holds 7 and 30 against the 7 received, so ending the mode writes both. The
    // change back to Normal also reaches the other controller, which takes its row out of timer
    // mode.
    Open();
    EXPECT_EQ(nullptr, row->timingScheduler()) << "the tap ends the mode and opens nothing";
    EXPECT_EQ(EEditMode::Normal, vnUtility::editMode());
    EXPECT_EQ(nullptr, sceneController.currentFavoriteNode());
    EXPECT_FALSE(main.homeBlinking);
    EXPECT_EQ(Texts{R"([{"id":"7"},{"id":"30"}])"}, Sent());
    EXPECT_FALSE(otherRow->isTimerMode());
}

TEST_F(FavoritesControllerTest, EditModesPutTheRowInTimerModeAndEditUIOpensTheEditorWhoseRemoveTakesTheNodeOut) {
    SG::Group page(&scene);
    // The page owns this node, because removal is checked by the node losing its parent, and the
    // fixture's own node has none.
    auto owned = std::make_unique<SG::Favorites>(&scene);
    SG::Favorites& listed = *owned;
    page.AddChild(std::move(owned));
    Row* onPage = NewFavourites(listed, "302", "On page");
    auto& c = Make(listed, onPage);
    for (EEditMode mode : {EEditMode::Timer, EEditMode::ForceTimer, EEditMode::TimerCalendar, EEditMode::EditUI}) {
        vnUtility::set_editMode(mode);
        EXPECT_TRUE(onPage->isTimerMode()) << ToString(mode);
    }
    // The order matters: Zwave changes nothing, so the row still has the timer look from EditUI.
    // Coming from Normal it would stay normal.
    vnUtility::set_editMode(EEditMode::Zwave);
    EXPECT_TRUE(onPage->isTimerMode()) << "Zwave keeps the look";
    vnUtility::set_editMode(EEditMode::Normal);
    EXPECT_FALSE(onPage->isTimerMode());
    vnUtility::set_editMode(EEditMode::Timer);
    Open(onPage);
    EXPECT_TRUE(opened.empty());
    // Only this mode sends the tap to the interface editor. The opener installed by ContainerTest
    // records the node instead of opening anything.
    vnUtility::set_editMode(EEditMode::EditUI);
    Open(onPage);
    EXPECT_EQ(nullptr, onPage->timingScheduler());
    ASSERT_EQ(std::vector<SG::Base*>{&listed}, opened);
    // The node is read after its removal, so it must be detached from the page but still exist.
    // The scene controller is asked for one refresh.
    c.onRemove();
    EXPECT_EQ(nullptr, listed.parent());
    EXPECT_EQ(1, sceneController.refreshes);
}

TEST_F(FavoritesControllerTest, AStoredValueThatDoesNotParseLeavesTheListEmptyOrAsFarAsItWasRead) {
    Switches();
    auto& c = Make();
    struct Case {
        const char* text;
        std::size_t listed;
        const char* logged;
    } cases[] = {
        {"not json", 0, ""},
        {R"({"id":"7"})", 0, ""},
        {R"([{"id":"7"},5,{"id":"12"}])", 1, "error on parsing favorites json: "},
        {R"([{"id":"7"},{"name":"x"},{"id":"99"},null,{"id":"30"}])", 2, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        // Gives the list an entry before each case, so that a result of 0 proves that the bad text
        // emptied it and not that it was empty all along.
        ServerValue(R"([{"id":"12"}])");
        tavtest::LogCapture log;
        ServerValue(k.text);
        EXPECT_EQ(k.listed, node.favoriteList.size());
        if (*k.logged) {
            EXPECT_TRUE(log.Contains(k.logged));
        }
        // The pop-up has to open on whatever was read, with one child controller for each node in
        // the list.
        Open();
        EXPECT_EQ(k.listed, c.mvcList().size());
        Back();
    }
}

// The favourites text replaces the server's whole list, which other users' projects
// share: a favourite this project does not hold keeps its place, and a list that never
// arrived or did not read in full, or that is unchanged, is never written.
TEST_F(FavoritesControllerTest, OnlyAChangedListReadInFullIsSavedAndItKeepsTheFavouritesThisProjectLacks) {
    Switches();
    // never arrived (the row stays disabled, but the mode may end elsewhere): what the
    // Favorites mode added is not saved over the server's list
    auto& c = Make();
    sceneController.favorites = &node;
    // The change is made with no server value ever received. Ending the mode must still return to
    // Normal, but there is no list to compare with, and writing 30 alone would replace everything
    // the server holds.
    node.favoriteList.push_back(scene.GetComponentByReference("30"));
    vnUtility::set_editMode(EEditMode::Favorites);
    c.onEndRecordingMode();
    EXPECT_EQ(EEditMode::Normal, vnUtility::editMode());
    EXPECT_TRUE(Sent().empty());

    // 99 is another project's node: kept in its place when 7 is deleted
    ServerValue(R"([{"id":"7"},{"id":"99"},{"id":"12"}])");
    // The list has the two nodes that were found, while 99 is remembered only for the text.
    // Deleting 7 from 7, 99, 12 therefore writes 99, 12, with 99 still ahead of 12.
    ASSERT_EQ(2u, node.favoriteList.size());
    Open();
    ASSERT_NE(row->timingScheduler(), nullptr);
    EXPECT_EQ(Texts({"7", "12"}), Ids());
    Back();
    EXPECT_TRUE(Sent().empty()) << "unchanged";
    Open();
    ASSERT_NE(row->timingScheduler(), nullptr);
    Delete((*row->children())[0]);
    Back();
    EXPECT_EQ(Texts{R"([{"id":"99"},{"id":"12"}])"}, Sent());
    Answer();
    EXPECT_EQ(1u, node.favoriteList.size()) << "12; 99 is not in this project";

    // the same list in another spelling is unchanged; a text read in part is never saved
    tav.nodeValues.clear();
    // The first text differs in spaces only, so the comparison has to be by content. In the second
    // the reading stops at 5, and 12 would be lost by a save. The third has a member besides id,
    // which the written form has no room for, so even a deletion is not saved.
    const struct {
        const char* text;
        bool deleteFirst;
    } cases[] = {
        {R"([ {"id": "7"}, {"id": "12"} ])", false},
        {R"([{"id":"7"},5,{"id":"12"}])", true},
        {R"([{"id":"7","name":"Hall"},{"id":"12"}])", true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        // Each text replaces the list, so a deletion from the round before does not carry over.
        ServerValue(k.text);
        Open();
        // Makes sure the pop-up did open with entries. Otherwise the missing write could come from
        // an empty list and not from the refusal to save.
        ASSERT_FALSE(c.mvcList().empty());
        if (k.deleteFirst) Delete((*row->children())[0]);
        Back();
        EXPECT_TRUE(Sent().empty());
    }
}

TEST_F(FavoritesControllerTest, DestroyWithThePopUpOpenReleasesEveryHandlerAndMayRunTwice) {
    Switches();
    ServerValue(R"([{"id":"7"},{"id":"12"}])");
    SG::Base& first = *node.favoriteList[0];
    // Both counts are taken before the controller exists and are what Destroy has to restore, for
    // the listed node as well as for the favourites node.
    const std::size_t handlers = first.onValueChangeCallback().Count();
    const std::size_t own = node.onValueChangeCallback().Count();
    auto& c = Make();
    Open();
    ASSERT_EQ(2u, c.mvcList().size());
    // Kept across Destroy on purpose: the pop-up and its entries stay on screen, and their delete
    // and back events are fired afterwards to show that no handler is left to answer.
    kplIGui3dBaseController* entry = (*row->children())[0];
    c.Destroy();
    c.Destroy();
    EXPECT_TRUE(c.mvcList().empty());
    EXPECT_EQ(handlers, first.onValueChangeCallback().Count());
    EXPECT_EQ(own, node.onValueChangeCallback().Count());
    // the row's events and the entries' delete reach nothing
    Delete(entry);
    Back();
    EXPECT_TRUE(Sent().empty());
    // The mode is changed last to show that the shared edit-mode callback was released too; a
    // controller still listening would switch the row to timer mode.
    vnUtility::set_editMode(EEditMode::Timer);
    EXPECT_FALSE(row->isTimerMode());
}

// ---- the entry table

class FavoriteEntriesTest : public FavoritesControllerTest {
protected:
    // The entry of `n` made with the pop-up closed, and the row it holds.
    template <class RowKind>
    RowKind* Entry(SG::Base& n, EntryRow** entryOut = nullptr) {
        // When creation fails both results are null: the cast of a null pointer gives null, and
        // entryOut is set before the early return. A row of another class than RowKind also gives
        // null, though the entry itself exists.
        kplIGui3dFavoriteEventSummaryProController* made = c().CreateGfxComponent(&n, &resources);
        auto* entry = dynamic_cast<EntryRow*>(made);
        if (entryOut) *entryOut = entry;
        if (!entry) return nullptr;
        entry->Update();
        return dynamic_cast<RowKind*>(entry->heldWidget());
    }
    favoritesMVController& c() {
        // Made on first use, so a test can set up its nodes first or call Make itself beforehand;
        // front is then that same controller.
        if (controllers.empty()) Make();
        return *controllers.front();
    }
};

TEST_F(FavoriteEntriesTest, AnRGBLightEntryIsTwoRowsHighTheOthersOneAndTheRowTakesTheEntrysSize) {
    const float R = vnUtility::CalculateHeightRow(0);
    struct Case {
        SG::Base* node;
        // The second number is the height in rows: the colour light's entry must measure 2 * R,
        // the others R.
        float rows;
    } cases[] = {
        {&Listed<SG::RGBLight>("50", "Colour"), 2},
        {&Listed<SG::Switch>("51", "Hall"), 1},
        {&Listed<SG::Thermostat>("52", "Heating", 4), 1},
        {&Listed<SG::Scenario>("53", "Evening", 1), 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.node->name);
        EntryRow* entry = nullptr;
        // Asking for the base class accepts whatever row the entry holds, so one loop covers all
        // four kinds.
        kplIGui3dBaseController* held = Entry<kplIGui3dBaseController>(*k.node, &entry);
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(held, nullptr);
        EXPECT_EQ("event_summary_" + k.node->name, entry->item()->name());
        EXPECT_EQ(k.node->reference, entry->id());
        EXPECT_NEAR(k.rows * R, entry->item()->size().y, 1e-5f);
        EXPECT_NEAR(entry->item()->size().x, held->item()->size().x, 1e-5f);
        EXPECT_NEAR(entry->item()->size().y, held->item()->size().y, 1e-5f);
        EXPECT_EQ(kplGui3dItemEVisualStyle::RowStyle, held->item()->eVisualStyle());
        EXPECT_EQ(k.node->name, held->text()->text());
    }
    // CreateGfxComponent adds the child controller to the list itself, even with the pop-up
    // closed.
    EXPECT_EQ(4u, c().mvcList().size());
}

TEST_F(FavoriteEntriesTest, TheBlocksGiveTheRowsTheNodesFirstState) {
    // shutter: Stop shows the hand, Open the right arrow
    SG::Shutter& stopped = Listed<SG::Shutter>("60", "Blind", 3);
    // The values are set before the entry is made, so what the row shows comes from the entry's
    // creation and not from a later change. Stop gives the centre state and 2, Open the right
    // state and 3.
    stopped.SetValue(SG::EShutterValue::Stop);
    auto* s = Entry<kplIGui3dTavRowShutterProController>(stopped);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(EShutterState::center, s->GetValueAsEnum());
    EXPECT_EQ(2, s->GetValue());
    SG::Shutter& awning = Listed<SG::Shutter>("61", "Awning", 3);
    awning.SetValue(SG::EShutterValue::Open);
    s = Entry<kplIGui3dTavRowShutterProController>(awning);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(EShutterState::right, s->GetValueAsEnum());
    EXPECT_EQ(3, s->GetValue());

    // slider: a fraction of the span
    SG::Slider& dimmer = Listed<SG::Slider>("62", "Dimmer", 1);
    dimmer.min = 10;
    dimmer.max = 30;
    // The node holds a fraction and the row shows 10 + 0.5 * (30 - 10) = 20.
    dimmer.SetValue(0.5f);
    auto* slider = Entry<kplIGui3dTavRowSliderProController>(dimmer);
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(20.0f, slider->value());

    // thermostat: °C and one decimal without formats, the formats otherwise
    SG::Thermostat& heating = Listed<SG::Thermostat>("63", "Heating", 4);
    heating.min = 5;
    heating.max = 40;
    heating.step = 0.5f;
    // Brought to the nearest step: 21.3 lies between 21.0 and 21.5, and 21.5 is closer.
    heating.SetValue(21.3f);
    auto* tuner = Entry<kplIGui3dTavRowTunerProController>(heating);
    ASSERT_NE(tuner, nullptr);
    EXPECT_EQ("°C", tuner->measurementUnit());
    EXPECT_NEAR(21.5, tuner->GetValue(), 1e-6);
    EXPECT_EQ(1, tuner->numberOfDigit());
    EXPECT_TRUE(tuner->TextFormat().empty());
    SG::Thermostat& formatted = Listed<SG::Thermostat>("64", "Floor", 4);
    // With a format on the node the row receives the format list, and the default unit must not be
    // set beside it.
    SG::TextFormat format;
    format.suffix = " deg";
    formatted.set_TextFormat({format});
    tuner = Entry<kplIGui3dTavRowTunerProController>(formatted);
    ASSERT_NE(tuner, nullptr);
    ASSERT_EQ(1u, tuner->TextFormat().size());
    EXPECT_NE("°C", tuner->measurementUnit());

    // info text at 2: neither colour nor text
    SG::InfoText& state = Listed<SG::InfoText>("65", "State", 2);
    state.text0 = "Closed";
    state.text1 = "Open";
    // The explicit type passes the state as a byte. The two texts stand for states 0 and 1, so 2
    // must select neither of them.
    state.SetValue(std::uint8_t{2});
    auto* info = Entry<kplIGui3dTavRowInfoColorTextProController>(state);
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->infoText(), nullptr);
    EXPECT_NE("Closed", info->infoText()->textValue());
    EXPECT_NE("Open", info->infoText()->textValue());
}

TEST_F(FavoriteEntriesTest, AFailedBlockLeavesNoEntryRowOrControllerAndIsLogged) {
    // A single icon makes the switch block fail after its row has been created, so there is
    // something to undo: the row, the entry, the controller and its handler on the node.
    SG::Switch& single = Listed<SG::Switch>("70", "Single", 1);
    const std::size_t handlers = single.onValueChangeCallback().Count();
    tavtest::LogCapture log;
    EntryRow* entry = nullptr;
    EXPECT_EQ(nullptr, Entry<kplIGui3dBaseController>(single, &entry));
    EXPECT_EQ(nullptr, entry);
    EXPECT_TRUE(log.Contains("exception on CreateGfxComponent [Switch]: "));
    EXPECT_TRUE(c().mvcList().empty());
    EXPECT_EQ(handlers, single.onValueChangeCallback().Count());
    // One frame runs before the search, so that a removal which waits for the frame has taken
    // place.
    Frames(1);
    EXPECT_EQ(nullptr, world->Find("event_summary_Single"));
    EXPECT_EQ(nullptr, world->Find("Single")) << "the row made before the failure goes too";

    // kinds without an entry form: nothing, not even a line
    tavtest::LogCapture quiet;
    // The controller already exists by now, so the quiet capture holds nothing from its
    // construction. An unsupported kind and a null node both return null without being treated as
    // an error.
    EXPECT_EQ(nullptr, c().CreateGfxComponent(&Listed<SG::HUELight>("71", "Lamp"), &resources));
    EXPECT_EQ(nullptr, c().CreateGfxComponent(nullptr, &resources));
    EXPECT_TRUE(quiet.Lines().empty());
}

TEST_F(FavoriteEntriesTest, ALockEntryHoldsTheDigestOfTheNodesCodeAndTheLogHoldsNeither) {
    SG::Lock& door = Listed<SG::Lock>("80", "Front door");
    door.password = "5150";
    door.passwordRequest = SG::ELockPasswordRequest::Always;
    ServerValue(R"([{"id":"80"}])");
    Make();
    // Capturing starts before the pop-up opens and the lines are checked after it closes, so
    // creating the lock's entry, showing it and releasing it are all covered.
    tavtest::LogCapture log;
    Open();
    ASSERT_EQ(1u, row->children()->size());
    auto* lock = dynamic_cast<kplIGui3dTavRowLockProController*>(AsEntry((*row->children())[0]).heldWidget());
    ASSERT_NE(lock, nullptr);
    // the lock row's own check (constant time against this digest) decides a typed code
    EXPECT_EQ(vnUtility::CalculateMD5Hash("5150"), lock->password());
    // A neighbouring code must give another digest, which shows that the stored value depends on
    // the node's code.
    EXPECT_NE(vnUtility::CalculateMD5Hash("5151"), lock->password());
    Back();
    // Looks through every captured line for both the plain code and its digest, so a log message
    // added anywhere on this path that prints either one fails the test.
    for (const std::string& line : log.Lines())
        for (const std::string& secret : {std::string("5150"), vnUtility::CalculateMD5Hash("5150")})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

} // namespace
