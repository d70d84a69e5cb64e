// The text-input, dynamic list and seat controllers on the factory's real rows, with a
// recording server client: what each sends (in the text the server receives) and when,
// what the rows show, the MD5 entry's digest (never its text), the dynamic list's
// destination and its default index, and the seat row's two writes.
#include "tests/controllers/actuators/ActuatorTestSupport.h"
#include "tests/support/testing/LogCapture.h"

#include "controllers/editing/vnEditUI.h"
#include "controllers/features/dynamicMVController.h"
#include "controllers/features/inputMVController.h"
#include "controllers/features/seatMVController.h"
#include "core/kplException.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "widgets/entry/kplGui3dTavSeatProController.h"
#include "widgets/page/kplGui3dTavDynamicProController.h"
#include "widgets/page/kplGui3dTavInputTextProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <memory>
#include <string>
#include <vector>

using namespace controllers_test;

namespace {

using ViewMode = SG::EComponentGuiViewMode;

// One call of the edit UI opener as the recorder saw it. The sc pointer is null when the
// controller was built without a scene controller.
struct Opened {
    SG::Base* node;
    bool removable;
    vnISceneController* sc;
};

// Shared by the text-input, dynamic list and seat tests. It puts a recorder in place of the edit
// UI opener and reads what was sent from the recording client.
class InputListControllersTest : public ActuatorTest {
protected:
    void SetUp() override {
        ActuatorTest::SetUp();
        // The recorder captures this, so TearDown has to remove it. The base controller argument
        // is dropped because no test looks at it.
        vnEditUI::InstallOpener([this](SG::Base* n, kplIGui3dBaseController*, bool removable, vnISceneController* sc) {
            opened.push_back({n, removable, sc});
        });
    }
    void TearDown() override {
        // The edit mode is static state. Left in EditUI or Zwave it would carry over into the next
        // test, so it is reset before the opener and the world go.
        vnUtility::set_editMode(EEditMode::Normal);
        vnEditUI::InstallOpener({});
        ActuatorTest::TearDown();
    }
    // What was sent, as (reference, text) pairs.
    std::vector<std::pair<std::string, std::string>> Sent() const {
        // Copies only reference and text, in sending order, so tests can compare the whole list
        // and catch both extra and swapped writes.
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& v : tav.nodeValues) out.emplace_back(v.reference, v.text);
        return out;
    }
    // The colour is an uncommon one on purpose of comparison: 200, 10, 20 on a row's item can be
    // told from a default such as white, which shows that the icon was applied.
    static SG::Icon RedIcon() {
        SG::Icon icon;
        icon.srcId = "sheet";
        icon.color = {200, 10, 20, 255};
        icon.textureTransform.size[0] = 0.25f;
        icon.textureTransform.size[1] = 0.5f;
        return icon;
    }

    std::vector<Opened> opened;
    kpl::Stage::ResourcesManager resources;
};

// ---- text input

class InputControllerTest : public InputListControllersTest {
protected:
    // Links the entry (301) to an info node (300). Sent texts are expected under 300, so a write
    // under the entry's own reference would fail the tests.
    void SetUp() override {
        InputListControllersTest::SetUp();
        node.reference = "301";
        node.name = "Greeting";
        info.reference = "300";
        node.set_infoValue(&info);
        // The factory hands out a general type. If it built another kind of row, the cast gives
        // null and the assert stops the set-up here.
        row = dynamic_cast<kplGui3dTavInputTextProController*>(vnFactory::CreateInputText("input").get());
        ASSERT_NE(row, nullptr);
        // Moves the row left by half its width, so a width of 3 gives x = -1.5. Update then runs
        // once before a test clicks on it.
        row->item()->transform()->set_position({-row->item()->size().x / 2, 0.5f, 0});
        row->Update();
    }
    // Feeds the info node, not the entry. The default scope is the server's answer; Scope::Write
    // stands for a write made by someone else.
    void Server(const std::string& text, Scope scope = Scope::Response) {
        info.SetValue(scene_test::MakeTextFrame(300, scope, text));
    }
    // Types `text` on the desktop's keys after the field's text and presses Return.
    void Type(const std::string& text) {
        Frames(1);
        // Script times are absolute frame numbers, so they are counted from the current frame.
        // With now = 10 the click falls on frame 11, the text on 14 and Return on 16, and the 8
        // frames run below reach past all three.
        const long now = static_cast<long>(world->time().frameCount);
        std::string script = std::to_string(now + 1) + " click " + Px(*row->inputText()->item()) + "\n";
        // An empty text adds no typing step, but the click and Return remain, which commits the
        // field unchanged.
        if (!text.empty()) script += std::to_string(now + 4) + " text " + text + "\n";
        Script(script + std::to_string(now + 6) + " key press Return\n");
        Frames(8);
    }

    SG::TextEntry node{&scene};
    SG::Info info{&scene};
    kplGui3dTavInputTextProController* row = nullptr;
};

// Each pass builds a new controller on the same row, so the always-open state has to be set both
// ways: KeepOpened comes first, and the later modes must switch it off again.
TEST_F(InputControllerTest, OnlyAKeepOpenedNodeGivesAnAlwaysOpenRow) {
    for (ViewMode mode : {ViewMode::KeepOpened, ViewMode::Classic, ViewMode::Modal, ViewMode::Widget}) {
        SCOPED_TRACE(ToString(mode));
        node.viewMode = mode;
        inputMVController c(&node, &tav, row, &sceneController);
        EXPECT_EQ(mode == ViewMode::KeepOpened, row->isAlwaysOpen());
    }
}

TEST_F(InputControllerTest, ACommittedTextIsSentOnceAndTheBarWaitsForTheServersAnswer) {
    // Set before the controller is built, so the row's first text must come from the constructor
    // reading the info node, not from a change event.
    Server("hello");
    inputMVController c(&node, &tav, row, &sceneController);
    EXPECT_EQ("hello", row->GetValue());
    EXPECT_FALSE(row->isFeedbackBarVisible());
    Type("21");
    // Typing adds to the text already in the field: "hello" plus "21" is sent as one write of
    // "hello21", not one per key.
    EXPECT_EQ(Sent(), (std::vector<std::pair<std::string, std::string>>{{"300", "hello21"}}));
    EXPECT_TRUE(row->isFeedbackBarVisible());
    Type(""); // the same text: the row raises nothing, the node sends nothing
    EXPECT_EQ(1u, tav.nodeValues.size());
    // someone else's write leaves the node waiting for its answer
    Server("other", Scope::Write);
    EXPECT_TRUE(row->isFeedbackBarVisible());
    // A Response ends the waiting state and replaces the text, even though it differs from what
    // was sent. It must not be sent back, so the count of writes stays at 1.
    Server("21!");
    EXPECT_FALSE(row->isFeedbackBarVisible());
    EXPECT_EQ("21!", row->GetValue());
    EXPECT_EQ(1u, tav.nodeValues.size());
}

// Covers each place where the entered text could show up: the sent value, the row's value, the
// input field and the log.
TEST_F(InputControllerTest, AnMd5EntrySendsTheDigestNeverTheTextAndKeepsNoneOfIt) {
    // Starts before the controller is built, so lines logged during construction are searched as
    // well.
    tavtest::LogCapture log;
    node.set_isMd5Entry(true);
    Server("the server's digest");
    // The flag and a server value are both set by now. The row must come up as a password field
    // and stay empty instead of showing the stored value.
    inputMVController c(&node, &tav, row, &sceneController);
    EXPECT_TRUE(row->isPassword());
    EXPECT_EQ("", row->GetValue());
    Type("1234");
    // The digest expected for the typed 1234, as 32 lowercase hex digits. The text form matters
    // because it is compared exactly as sent.
    const std::string digest = "81dc9bdb52d04dc20036dbd8313ed055";
    EXPECT_EQ(Sent(), (std::vector<std::pair<std::string, std::string>>{{"300", digest}}));
    EXPECT_EQ("", row->GetValue());
    // The row's value and the field inside it are checked separately, since clearing one does not
    // prove the other is empty.
    EXPECT_EQ("", row->inputText()->textValue());
    Type("1234"); // the digest the node holds: nothing more is sent
    EXPECT_EQ(1u, tav.nodeValues.size());
    // A new server value must not fill the field either, unlike on a plain entry, where the answer
    // is shown.
    Server("any text");
    EXPECT_EQ("", row->GetValue());
    for (const auto& v : tav.nodeValues) EXPECT_EQ(std::string::npos, v.text.find("1234"));
    // The digest is searched for too: the log may hold neither the typed text nor what was sent in
    // its place.
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(std::string::npos, line.find("1234")) << line;
        EXPECT_EQ(std::string::npos, line.find(digest)) << line;
    }
}

TEST_F(InputControllerTest, AnEntryWithoutInfoNodeCommitsNothing) {
    // Undoes the link made in SetUp, so a commit has no node to write to and must end without a
    // write.
    node.set_infoValue(nullptr);
    inputMVController c(&node, &tav, row, &sceneController);
    Type("abc");
    EXPECT_TRUE(tav.nodeValues.empty());
    // the entry's own value from the app is sent, the server's changes nothing
    node.onValueChangeCallback()(&node, SG::EChanger::Tav);
    EXPECT_TRUE(tav.nodeValues.empty());
}

TEST_F(InputControllerTest, InEditUiAnAlwaysOpenFieldOpensTheEditorWhoseRemoveFollowsTheOwner) {
    // The entry hangs under a label of its own, so its removal can be seen as the parent's child
    // count going from 1 to 0. AddChild takes the unique_ptr over and gives back a plain pointer.
    auto* parent = scene.AddChild(std::make_unique<SG::Label>(&scene));
    auto* entry = dynamic_cast<SG::TextEntry*>(parent->AddChild(std::make_unique<SG::TextEntry>(&scene)));
    entry->viewMode = ViewMode::KeepOpened;
    row->baseItemRow()->set_isMapStyle(true);
    // from a map template: no scene controller
    inputMVController c(entry, &tav, row, nullptr);
    vnUtility::set_editMode(EEditMode::EditUI);
    EXPECT_TRUE(row->isTimerMode());
    // In EditUI a click on the field must reach the opener with this entry as the node, instead of
    // starting to type.
    Click(*row->inputText()->item());
    ASSERT_EQ(1u, opened.size());
    EXPECT_EQ(entry, opened[0].node);
    EXPECT_EQ(nullptr, opened[0].sc);
    c.onRemove();
    EXPECT_EQ(0, parent->ChildCount());
    // The controller was built without a scene controller, so the removal must work without asking
    // the fixture's one for a refresh.
    EXPECT_EQ(0, sceneController.refreshes);
    // Zwave keeps the timer mode
    vnUtility::set_editMode(EEditMode::Zwave);
    EXPECT_TRUE(row->isTimerMode());
}

// ---- dynamic list

class DynamicControllerTest : public InputListControllersTest {
protected:
    // Two info nodes (610, 620) and a label (630) are entered in the scene's components, where a
    // list document's destination is looked up by reference. The label is there to be found but be
    // of the wrong kind.
    void SetUp() override {
        InputListControllersTest::SetUp();
        node.reference = "500";
        node.icons.push_back(RedIcon());
        dest.reference = "610";
        other.reference = "620";
        label.reference = "630";
        for (auto* d : {&dest, &other}) scene.components[d->reference].push_back(d);
        scene.components[label.reference].push_back(&label);
        row = dynamic_cast<kplGui3dTavDynamicProController*>(vnFactory::CreateDynamic("dynamic").get());
        ASSERT_NE(row, nullptr);
    }
    // Feeds the list document to the dynamic node (500) as the server's answer. The chosen
    // identifier goes to another node, the destination.
    void Server(const std::string& text) { node.SetValue(scene_test::MakeTextFrame(500, Scope::Response, text)); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // Reads the names back from the row itself, in display order, so the test sees what the
        // user would see.
        for (int i = 0; i < row->countItems(); ++i) names.push_back(row->GetItem(i)->name);
        return names;
    }
    // A pick of entry `i` as the open list makes it.
    void Pick(int i) { row->set_selectedItem(i); }

    SG::Dynamic node{&scene};
    SG::Info dest{&scene};
    SG::Info other{&scene};
    SG::Label label{&scene};
    kplGui3dTavDynamicProController* row = nullptr;
};

// Runs one document per case through a new controller and checks the names shown, the selected
// entry and the writes. The data array is flat, an identifier followed by its name:
// "A","first","B","second" shows first and second, and selecting second writes B.
TEST_F(DynamicControllerTest, ListDocumentsFillTheRowAndWriteTheSelectedIdentifier) {
    using Writes = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* name;
        // The document under test. Its defaultIndex may be a number or text: " 1" counts as 1, "x"
        // falls back to 0, and 5 with two entries is pulled back to the last one, 1.
        std::string value;
        // Names only, since identifiers are not shown. For ["A","a",1,"b","C"] just "a" is left:
        // the second pair starts with a number and "C" has no partner.
        std::vector<std::string> shown;
        // Stays at -1 when the row has no entries. A filled list without a defaultIndex selects 0.
        int selected;
        // Empty when the document names no destination, when the destination is not an info node,
        // or when there is nothing to select.
        Writes writes;
    } cases[] = {
        {"formlist, default 1",
         R"({"type":"formlist","data":["A","first","B","second"],"defaultIndex":1,"destinationComponentID":"610"})",
         {"first", "second"},
         1,
         {{"610", "B"}}},
        {"default past the end",
         R"({"type":"formlist","data":["A","first","B","second"],"defaultIndex":5,"destinationComponentID":610})",
         {"first", "second"},
         1,
         {{"610", "B"}}},
        {"default no number",
         R"({"type":"formlist","data":["A","first","B","second"],"defaultIndex":"x","destinationComponentID":"610"})",
         {"first", "second"},
         0,
         {{"610", "A"}}},
        {"default as text",
         R"({"type":"formlist","data":["A","a","B","b"],"defaultIndex":" 1","destinationComponentID":"610"})",
         {"a", "b"},
         1,
         {{"610", "B"}}},
        {"destination no info node",
         R"({"type":"formlist","data":["A","first"],"destinationComponentID":")" + label.reference + R"("})",
         {"first"},
         0,
         {}},
        {"stringlist without destination", R"({"type":"stringlist","data":["A","first"]})", {"first"}, 0, {}},
        {"stringlist, empty data", R"({"type":"stringlist","data":[]})", {}, -1, {}},
        {"odd data, pair not two texts",
         R"({"type":"formlist","data":["A","a",1,"b","C"],"destinationComponentID":"610"})",
         {"a"},
         0,
         {{"610", "A"}}},
        {"another type", R"({"type":"other","data":["A","a"]})", {}, -1, {}},
        {"empty value", "", {}, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case counts its own writes, so those of the case before are dropped.
        tav.nodeValues.clear();
        // Empties the destination, because a value it already holds is not written again. The
        // first two cases both expect B, and without this line the second would send nothing. A
        // Response is used so that the reset is not sent itself.
        dest.SetValue(scene_test::MakeTextFrame(610, Scope::Response, ""));
        // The document is in place before the controller is built, so the constructor has to fill
        // the row, select the default and write it.
        Server(c.value);
        dynamicMVController d(&node, &tav, row, &resources, &sceneController);
        EXPECT_EQ(c.shown, Names());
        EXPECT_EQ(c.selected, row->selectedItem());
        EXPECT_EQ(c.writes, Sent());
        // An empty row has no entry 0 to ask for. Otherwise the entry must carry the colour of the
        // node's icon.
        if (!c.shown.empty()) {
            const auto item = row->GetItem(0);
            EXPECT_EQ(engine::Color32(200, 10, 20, 255), engine::Color32(item->color));
        }
        EXPECT_EQ(c.value, node.value()) << "the node's own value is never written";
    }
}

// Follows the count of writes through a series of picks and server values. A write goes out only
// when the selected identifier differs from what the destination holds.
TEST_F(DynamicControllerTest, PicksWriteOnlyWhatTheDestinationDoesNotHold) {
    const std::string list =
        R"({"type":"formlist","data":["A","first","B","second"],"defaultIndex":1,"destinationComponentID":"610"})";
    Server(list);
    dynamicMVController d(&node, &tav, row, &resources, &sceneController);
    // The first write is the default: index 1 selects second, so B goes to 610 during
    // construction.
    ASSERT_EQ(1u, tav.nodeValues.size());
    Pick(0);
    // The destination held B, so picking entry 0 sends A as the second write.
    EXPECT_EQ(Sent().back(), (std::pair<std::string, std::string>{"610", "A"}));
    Pick(0); // the same entry: no event, nothing
    EXPECT_EQ(2u, tav.nodeValues.size());
    // the same list again selects B, which the destination does not hold: one write
    Server(list);
    EXPECT_EQ(3u, tav.nodeValues.size());
    // and again: the destination holds B
    Server(list);
    EXPECT_EQ(3u, tav.nodeValues.size());
    // the server's change of the destination is not sent back
    dest.SetValue(scene_test::MakeTextFrame(610, Scope::Response, "A"));
    EXPECT_EQ(3u, tav.nodeValues.size());
    // The last list selected entry 1, so this pick is a real change on the row. Nothing is sent
    // because the server has just set the destination to A.
    Pick(0); // the destination holds A now
    EXPECT_EQ(3u, tav.nodeValues.size());
}

// A later list that names no destination keeps the earlier node as its target, but from then on
// values are only set there and not sent to the server.
TEST_F(DynamicControllerTest, AListWithoutDestinationKeepsWritingTheEarlierOneUnsent) {
    Server(R"({"type":"formlist","data":["A","first","B","second"],"destinationComponentID":"610"})");
    dynamicMVController d(&node, &tav, row, &resources, &sceneController);
    // Without a defaultIndex the first entry is selected, so A is the one write that goes out.
    EXPECT_EQ(Sent(), (std::vector<std::pair<std::string, std::string>>{{"610", "A"}}));
    Server(R"({"type":"formlist","data":["C","third","D","fourth"]})");
    EXPECT_EQ(&dest, d.destination());
    EXPECT_EQ("C", dest.value()) << "written";
    EXPECT_EQ(1u, tav.nodeValues.size()) << "but no longer sent";
    // A pick by hand follows the same path as the automatic selection: D lands in the destination
    // and the count of writes stays at 1.
    Pick(1);
    EXPECT_EQ("D", dest.value());
    EXPECT_EQ(1u, tav.nodeValues.size());
}

// The first list has no destination and sends nothing; the second names 620 and sends A. That one
// write is the base against which the bad texts are measured.
TEST_F(DynamicControllerTest, TextThatIsNoListDocumentKeepsTheItemsAndMakesPicksDoNothing) {
    Server(R"({"type":"stringlist","data":["A","first","B","second"]})");
    dynamicMVController d(&node, &tav, row, &resources, &sceneController);
    Server(R"({"type":"formlist","data":["A","first","B","second"],"destinationComponentID":"620"})");
    ASSERT_EQ(1u, tav.nodeValues.size());
    // Four ways to fail: an array instead of an object, no type, broken JSON, and a type without
    // data.
    for (const char* bad : {"[1,2]", R"({"data":["A","x"]})", "{not json", R"({"type":"formlist"})"}) {
        SCOPED_TRACE(bad);
        Server(bad);
        EXPECT_EQ((std::vector<std::string>{"first", "second"}), Names());
        // Switches between entries 0 and 1 (1 - 0 = 1, 1 - 1 = 0), so each pass is a true change
        // of selection. Picking the same entry would raise no event and prove nothing.
        Pick(1 - row->selectedItem());
        EXPECT_EQ(1u, tav.nodeValues.size());
    }
}

TEST_F(DynamicControllerTest, DestroyLeavesNoHandlerOnTheDestinationOrTheRow) {
    Server(R"({"type":"formlist","data":["A","first","B","second"],"destinationComponentID":"610"})");
    {
        dynamicMVController d(&node, &tav, row, &resources, &sceneController);
        // Called by hand and followed at once by the destructor, so the tear-down must also stand
        // being run twice.
        d.Destroy();
    }
    dest.SetValue(std::string("Z")); // a Model change of the destination
    row->set_selectedItem(1);
    // The one write is A from construction. Neither the destination's change nor the new selection
    // adds another, so no handler is left on either.
    EXPECT_EQ(1u, tav.nodeValues.size());
}

// ---- seat

class SeatControllerTest : public InputListControllersTest {
protected:
    // The seat (700) takes its entries from a list node (701) and writes to two info nodes, 702
    // for the identifier and 703 for the name. It is given an icon here because the controller
    // refuses a seat without one.
    void SetUp() override {
        InputListControllersTest::SetUp();
        seat.reference = "700";
        seat.icons.push_back(RedIcon());
        list.reference = "701";
        seatID.reference = "702";
        seatName.reference = "703";
        seat.dynamic = &list;
        seat.seatID = &seatID;
        seat.seatName = &seatName;
        row = dynamic_cast<kplGui3dTavSeatProController*>(vnFactory::CreateSeat("seat").get());
        ASSERT_NE(row, nullptr);
    }
    // Feeds the list node, not the seat, so the row changes only if the controller listens to that
    // second node.
    void List(const std::string& text) { list.SetValue(scene_test::MakeTextFrame(701, Scope::Response, text)); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int i = 0; i < row->countItems(); ++i) names.push_back(row->GetItem(i)->name);
        return names;
    }

    SG::Seat seat{&scene};
    SG::Dynamic list{&scene};
    SG::Info seatID{&scene};
    SG::Info seatName{&scene};
    kplGui3dTavSeatProController* row = nullptr;
};

TEST_F(SeatControllerTest, APickWritesTheSeatsIdentifierThenItsNameOnce) {
    List(R"({"type":"stringlist","data":["12","Front row","13","Back row"]})");
    seatMVController c(&seat, &tav, row, &resources, &sceneController);
    EXPECT_EQ((std::vector<std::string>{"Front row", "Back row"}), Names());
    EXPECT_EQ(engine::Color32(200, 10, 20, 255), engine::Color32(row->GetItem(1)->color));
    // Filling the row writes nothing. Here a write needs a pick, while a dynamic list with a
    // destination sends its default at once.
    EXPECT_TRUE(tav.nodeValues.empty());
    row->set_selectedItem(1);
    // The order counts: the identifier 13 goes out first, then the name. Picking the same entry
    // again below adds neither.
    EXPECT_EQ(Sent(), (std::vector<std::pair<std::string, std::string>>{{"702", "13"}, {"703", "Back row"}}));
    row->set_selectedItem(1);
    EXPECT_EQ(2u, tav.nodeValues.size());
    // the server's seat identifier does not move the selection
    seatID.SetValue(scene_test::MakeTextFrame(702, Scope::Response, "12"));
    // Identifier 12 belongs to entry 0, yet entry 1 stays selected: the link runs from the row to
    // the node and not back.
    EXPECT_EQ(1, row->selectedItem());
    EXPECT_EQ(2u, tav.nodeValues.size());
}

TEST_F(SeatControllerTest, SeatListsAreTakenInPairsAndOtherKindsEmptyTheRow) {
    seatMVController c(&seat, &tav, row, &resources, &sceneController);
    // The 13 at the end has no name after it, so that half pair is left out and one entry remains.
    List(R"({"type":"stringlist","data":["12","Front row","13"]})");
    EXPECT_EQ((std::vector<std::string>{"Front row"}), Names());
    // Text that cannot be read as JSON leaves the last good entries in place.
    List("{broken");
    EXPECT_EQ((std::vector<std::string>{"Front row"}), Names());
    // This one is readable but of another type, so the row is emptied, although its data would
    // make a complete pair.
    List(R"({"type":"formlist","data":["12","Front row"]})");
    EXPECT_TRUE(Names().empty());
    EXPECT_TRUE(tav.nodeValues.empty());
}

TEST_F(SeatControllerTest, ASeatWithoutIconsFailsAndLeavesNoHandler) {
    seat.icons.clear();
    // A good list is ready beforehand, so the empty row checked below comes from the failure and
    // not from missing data.
    List(R"({"type":"stringlist","data":["12","Front row"]})");
    // Edit mode handlers are static and may include some from other objects, such as the row, so
    // the count is compared with its value before the attempt and not with 0.
    const std::size_t editModeHandlers = vnUtility::onChangeEditMode().Count();
    // When a constructor throws, the object's own destructor does not run, so anything it had
    // connected must be released on the way out. The counts below check the edit mode, the seat,
    // the list and the row.
    EXPECT_THROW(seatMVController(&seat, &tav, row, &resources, &sceneController), kpl::kplException);
    EXPECT_EQ(0, row->countItems());
    EXPECT_EQ(editModeHandlers, vnUtility::onChangeEditMode().Count());
    EXPECT_EQ(0u, seat.onValueChangeCallback().Count());
    EXPECT_EQ(0u, list.onValueChangeCallback().Count());
    EXPECT_EQ(0u, row->onSelectionChangedCallback().Count());
}

} // namespace
