// The event-list and irrigation controllers on the factory's real rows, pop-up, event-log
// rows, timing scheduler and garden rows, with a recording server client: the event
// request on every opening, the event document read into rows (names, bands, icons, blink,
// heights), edit modes, the map template's remove and Destroy; the irrigation programs
// written back on close (only when changed, held while the node waits), new programs,
// and the manual buttons following and setting the zone switches by reference.
#include "tests/controllers/actuators/ActuatorTestSupport.h"
#include "tests/support/testing/LogCapture.h"

#include "controllers/editing/vnEditUI.h"
#include "controllers/features/eventListViewMVController.h"
#include "controllers/features/irrigationMVController.h"
#include "engine/Color32.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "platform/Crypto.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplContrast.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/events/kplGui3dRowEventListProController.h"
#include "widgets/events/kplGui3dRowGardenProController.h"
#include "widgets/page/kplGui3dTavEventListViewProController.h"
#include "widgets/page/kplGui3dTavIrrigationRowProController.h"
#include "widgets/page/kplIGui3dTavImageProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <string>
#include <vector>

using namespace controllers_test;

namespace {

using EventRow = kplGui3dRowEventListProController;

// The Base64 text of a PNG of `side` x `side` opaque pixels.
std::string Png(int side) {
    // Four bytes for each pixel, so a side of 3 gives 3 * 3 * 4 = 36 bytes. The tests use
    // different sides to recognise a decoded image by its width.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side * side * 4), 200);
    const std::vector<std::uint8_t> png = engine::ImageCodec::EncodePng(pixels.data(), side, side, 4, true);
    return platform::Base64Encode(png.data(), png.size());
}

// Shared ground of the event-list and irrigation tests: an editor opener that only records nodes,
// and the writes to the server in a form that can be compared.
class FeatureControllersTest : public ActuatorTest {
protected:
    void SetUp() override {
        ActuatorTest::SetUp();
        vnEditUI::InstallOpener(
            [this](SG::Base* n, kplIGui3dBaseController*, bool, vnISceneController*) { opened.push_back(n); });
    }
    void TearDown() override {
        vnUtility::set_editMode(EEditMode::Normal);
        // The opener captures this fixture, so it is replaced by an empty one before the fixture
        // is gone.
        vnEditUI::InstallOpener({});
        ActuatorTest::TearDown();
    }
    // Every write as a pair of reference and text, in order. Comparing the whole list catches a
    // wrong text, an extra write and a wrong order at once.
    std::vector<std::pair<std::string, std::string>> Sent() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& v : tav.nodeValues) out.emplace_back(v.reference, v.text);
        return out;
    }
    // Takes a getter of the skin, so a caller can choose the tone with an expression such as the
    // alternating A and B bands.
    static engine::Color SkinColor(engine::Color (kplIGui3dSkinPro::*color)() const) { return (Skin().*color)(); }

    std::vector<SG::Base*> opened;
    // Controllers get the address of this object; as a fixture member it outlives those that are
    // locals of a test.
    kpl::Stage::ResourcesManager resources;
};

// ---- event list

class EventListControllerTest : public FeatureControllersTest {
protected:
    // Builds the real row from the factory and places it, since the tests open the list by
    // clicking the row's button and not by calling the controller. The reference "420" must agree
    // with the number in Server().
    void SetUp() override {
        FeatureControllersTest::SetUp();
        node.reference = "420";
        node.name = "Alarm log";
        row =
            dynamic_cast<kplGui3dTavEventListViewProController*>(vnFactory::CreateEventListViewRow("Alarm log").get());
        ASSERT_NE(row, nullptr);
        // one unit wide, in the view
        Place(*row->item(), -0.5f, 0.5f, 1.0f, RowH());
        row->Update();
    }
    // Delivers the text as a response frame, so the controller sees it as the server's value and
    // not as a change to send.
    void Server(const std::string& text) { node.SetValue(scene_test::MakeTextFrame(420, Scope::Response, text)); }
    void TapList() { Click(*row->button()->item()); }
    // The pop-up's rows, in list order.
    std::vector<EventRow*> Rows(eventListViewMVController& c) const {
        // Gives an empty list both for a closed pop-up and for an open one without rows, so tests
        // check popUp() separately. A child of another type would appear as a null entry.
        std::vector<EventRow*> rows;
        if (!c.popUp()) return rows;
        for (kplIGui3dBaseController* item : c.popUp()->list()->children())
            rows.push_back(dynamic_cast<EventRow*>(item));
        return rows;
    }
    // The extra text goes in before the closing brace and must bring its own leading comma, as in
    // ,"iconID":0.
    static std::string Event(const std::string& more) {
        return R"({"timestamp":"01/06/2024 10:00:00","user":"admin","description":"Door opened")" + more + "}";
    }

    SG::EventList node{&scene};
    kplGui3dTavEventListViewProController* row = nullptr;
};

TEST_F(EventListControllerTest, EachOpeningAsksAgainAndThePopUpFillsWhenTheAnswerArrives) {
    eventListViewMVController c(&node, &tav, row, &resources, &sceneController);
    Server(R"({"icons":[],"rows":[]})");
    EXPECT_EQ(nullptr, c.popUp()); // a value while closed shows nothing
    TapList();
    using Writes = std::vector<std::pair<std::string, std::string>>;
    // Opening sends a request on the node's own reference, and the pop-up is there at once, still
    // empty. The feedback bar stays on until the answer arrives.
    EXPECT_EQ((Writes{{"420", R"({"update":true})"}}), Sent());
    ASSERT_NE(nullptr, c.popUp());
    EXPECT_EQ("Alarm log", c.popUp()->title());
    EXPECT_TRUE(Rows(c).empty());
    EXPECT_TRUE(row->isFeedbackBarVisible());

    // The icons travel inside the document as Base64 text, and iconID 0 refers to the first of
    // them.
    Server(R"({"icons":[")" + Png(2) + R"("],"rows":[)" + Event(R"(,"iconID":0)") + "]}");
    EXPECT_EQ(1u, Rows(c).size());
    EXPECT_FALSE(row->isFeedbackBarVisible());

    // closed by its back arrow, opened again: the request goes again
    c.popUp()->ClosePopUp(false);
    Frames(2);
    EXPECT_EQ(nullptr, c.popUp());
    TapList();
    // Both requests are listed: the rows from the first answer are not reused in place of a new
    // one.
    EXPECT_EQ((Writes{{"420", R"({"update":true})"}, {"420", R"({"update":true})"}}), Sent());
}

TEST_F(EventListControllerTest, TheDocumentsEventsBecomeRowsWithTheirIconsBlinkAndHeight) {
    eventListViewMVController c(&node, &tav, row, &resources, &sceneController);
    TapList();
    // The sides 2, 3 and 4 make each icon recognisable: width 4 can only be the icon at index 2.
    const std::string icons = "[\"" + Png(2) + "\",\"" + Png(3) + "\",\"" + Png(4) + "\"]";
    const std::string three = "Front door opened while the alarm was armed, the siren sounded for one minute "
                              "and the police were called by the monitoring centre after the second alarm";
    // Eight entries of which five are shown. Skipped are the one without a user, the one whose
    // timestamp is a number and user null, and the plain string. A bad icon or blink value does
    // not cost an event its row.
    Server(R"({"icons":)" + icons + R"(,"rows":[)" +                                         //
           Event(R"(,"iconID":-1,"blink":true)") + "," +                                     // row_0
           R"({"timestamp":"t","description":"no user","iconID":0},)" +                      // skipped
           Event(R"(,"iconID":5,"blink":"false")") + "," +                                   // row_2
           Event(R"(,"iconID":"x")") + "," +                                                 // row_3
           Event(R"(,"iconID":"2","blink":"yes")") + "," +                                   // row_4
           R"({"timestamp":7,"user":null,"description":"null user","iconID":1},)" +          // skipped
           R"("not an event",)" +                                                            // skipped
           R"({"timestamp":"t","user":"u","description":")" + three + R"(","iconID":1}]})"); // row_7
    const std::vector<EventRow*> rows = Rows(c);
    ASSERT_EQ(5u, rows.size());
    // Names follow the position in the document, skipped entries included, while the bands follow
    // the position on screen. So row_2, second on screen, has the second tone although its own
    // number is even.
    const char* names[] = {"row_0", "row_2", "row_3", "row_4", "row_7"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(names[i]);
        ASSERT_NE(nullptr, rows[i]);
        EXPECT_EQ(names[i], rows[i]->item()->name());
        // banded from the first row shown, the skipped events leaving no gap
        EXPECT_EQ(
            SkinColor(i % 2 == 0 ? &kplIGui3dSkinPro::tavBackgroundColorA : &kplIGui3dSkinPro::tavBackgroundColorB),
            rows[i]->item()->mesh()->color());
    }
    EXPECT_EQ("Door opened", rows[0]->Description());
    EXPECT_EQ("01/06/2024 10:00:00", rows[0]->DateTimeLog());
    EXPECT_EQ("admin", rows[0]->User());
    // -1, 5 of three and "x" show the blank icon, "2" the third
    for (EventRow* r : {rows[0], rows[1], rows[2]}) EXPECT_EQ(EventRow::BlankIcon(), r->Icon()->image());
    ASSERT_NE(nullptr, rows[3]->Icon()->image());
    // The iconID came as the string "2" and is still read as an index.
    EXPECT_EQ(4, rows[3]->Icon()->image()->width());
    // Only the JSON value true makes a row blink. The strings "false" and "yes" do not, nor does a
    // missing field.
    EXPECT_TRUE(rows[0]->Blink());
    EXPECT_FALSE(rows[1]->Blink());
    EXPECT_FALSE(rows[2]->Blink());
    EXPECT_FALSE(rows[3]->Blink());

    // a row is its wrapped description plus one and a half rows high
    const float R = RowH();
    // The fixed one and a half row heights are taken off, which leaves the height of the
    // description alone. More than 2.5 times one line means that the long text really wrapped to
    // at least three lines.
    const float oneLine = rows[0]->item()->size().y - 1.5f * R;
    const float wrapped = rows[4]->item()->size().y - 1.5f * R;
    EXPECT_GT(oneLine, 0);
    EXPECT_GT(wrapped, 2.5f * oneLine);
    // The height must match the measure of the text as it was wrapped, or the last lines would be
    // cut off or followed by a gap.
    EXPECT_NEAR(rows[4]->text()->MeasureText(rows[4]->text()->OverflowText()).y, wrapped, 1e-4f);
    // The texture's vertical size equals the row's height counted in standard rows, so the
    // background keeps its scale on taller rows.
    EXPECT_NEAR(rows[4]->item()->size().y / R, rows[4]->item()->mesh()->textureSize().y, 1e-4f);

    // a row is laid out when it is read: for the measure of its wrapped description, and by
    // the list's visibility once the pop-up's update placed it; not for each of its
    // properties, its size and its Update, nor again when it is drawn
    Frames(2);
    for (EventRow* r : rows) EXPECT_LE(r->layoutCount(), 2) << r->item()->name();
}

TEST_F(EventListControllerTest, ValuesThatAreNoEventDocumentLeaveTheListEmptyAndSaySo) {
    eventListViewMVController c(&node, &tav, row, &resources, &sceneController);
    TapList();
    // Looks the pop-up up on every call, so it reads the present text; it needs an open pop-up.
    const auto message = [&c] { return c.popUp()->text()->text(); };
    EXPECT_EQ(eventListViewMVController::kNoEvents, message()) << "before the answer";
    // the message reads on the list's row tones (it was white at a fifth, under 2:1)
    const kplIGui3dSkinPro& skin = *kpl::Stage::Gui::System::skin();
    for (const engine::Color& tone :
         {skin.tavBackgroundColorA(), skin.tavBackgroundColorB(), skin.tavBackgroundColorC()})
        EXPECT_GE(kplContrast::Ratio(engine::Color32(c.popUp()->text()->color()), engine::Color32(tone)),
                  kplContrast::kText);
    // Checked apart from the contrast ratio, because a translucent text would blend with the row
    // behind it and read weaker than its own colour suggests.
    EXPECT_FLOAT_EQ(1, c.popUp()->text()->color().a);
    // The values cover empty text, text that is no JSON, a JSON array, a missing or mistyped icons
    // or rows member, the request itself, and two well-formed documents without a showable event.
    // The last one has an entry with a user but no timestamp or description.
    for (const char* value :
         {"", "not json", "[1,2]", R"({"rows":[]})", R"({"icons":[],"rows":{}})", R"({"icons":"x","rows":[]})",
          R"({"update":true})", R"({"icons":[],"rows":[]})", R"({"icons":[],"rows":[{"user":"x"}]})"}) {
        SCOPED_TRACE(value);
        // Each pass first fills the list with one row. Without that, an empty list after the bad
        // value could be left from the pass before and would prove nothing.
        Server(std::string(R"({"icons":[],"rows":[)") + Event(R"(,"iconID":0)") + "]}");
        ASSERT_EQ(1u, Rows(c).size());
        EXPECT_EQ("", message()) << "a list with a row";
        Server(value);
        EXPECT_TRUE(Rows(c).empty());
        EXPECT_EQ(eventListViewMVController::kNoEvents, message());
    }
}

TEST_F(EventListControllerTest, InEditModesATapOpensNothingAndSendsNothingAndAHiddenRowTakesNoTap) {
    // The node gets a parent in the scene tree so that the removal below has something to detach
    // it from.
    auto* parent = scene.AddChild(std::make_unique<SG::Label>(&scene));
    auto* child = dynamic_cast<SG::EventList*>(parent->AddChild(std::make_unique<SG::EventList>(&scene)));
    child->reference = "421";
    // inside a map template: no scene controller
    eventListViewMVController c(child, &tav, row, &resources, nullptr);
    // The mode stays set between passes and the openings are counted after the loop, so the single
    // one expected there belongs to EditUI and the other four modes add none.
    for (EEditMode mode :
         {EEditMode::Timer, EEditMode::EditUI, EEditMode::ForceTimer, EEditMode::Favorites, EEditMode::TimerCalendar}) {
        SCOPED_TRACE(ToString(mode));
        vnUtility::set_editMode(mode);
        TapList();
        EXPECT_EQ(nullptr, c.popUp());
        EXPECT_TRUE(Sent().empty());
    }
    ASSERT_EQ(1u, opened.size()); // EditUI opens the interface editor
    EXPECT_EQ(child, opened[0]);
    c.onRemove();
    EXPECT_EQ(0, parent->ChildCount());
    // This controller was given no scene controller, so the removal has none to ask for a refresh.
    EXPECT_EQ(0, sceneController.refreshes);

    vnUtility::set_editMode(EEditMode::Normal);
    child->isHide = true;
    c.onGuiBehaviourChangeCallback(child);
    ASSERT_TRUE(row->IsHide());
    TapList();
    EXPECT_EQ(nullptr, c.popUp());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(EventListControllerTest, DestroyAndAReloadCloseAnOpenPopUp) {
    {
        eventListViewMVController c(&node, &tav, row, &resources, &sceneController);
        TapList();
        ASSERT_NE(nullptr, c.popUp());
        // The reload event makes the controller forget its pop-up at once, whereas the object in
        // the world is only looked for after two frames.
        vnISceneController::onReloadScene()();
        EXPECT_EQ(nullptr, c.popUp());
        Frames(2);
        EXPECT_EQ(nullptr, world->Find("popUp"));
        // A reload closes the pop-up but does not end the controller: it can be opened again,
        // which sends the second request.
        TapList();
        ASSERT_NE(nullptr, c.popUp());
        c.Destroy();
        EXPECT_EQ(nullptr, c.popUp());
        // The third Destroy() may come from the destructor at the end of the block, so repeated
        // calls must do nothing.
        c.Destroy();
        Server(R"({"icons":[],"rows":[]})"); // nothing reaches the destroyed controller
    }
    Frames(2);
    // Fired after the controller is gone, to show that no reload handler still points to it.
    vnISceneController::onReloadScene()();
    EXPECT_EQ(2u, Sent().size()); // the two requests, nothing after Destroy
}

// ---- irrigation

class IrrigationControllerTest : public FeatureControllersTest {
protected:
    // Three switches but only two zones: s1 and s2 share the reference "10" and s3 has "11".
    // Programs name a zone by its position among the distinct references, so position 1 means s3
    // and not s2.
    void SetUp() override {
        FeatureControllersTest::SetUp();
        node.reference = "430";
        node.name = "Garden";
        const struct {
            SG::Switch* zone;
            const char *reference, *name;
        } zones[] = {{&s1, "10", "Lawn"}, {&s2, "10", "Lawn again"}, {&s3, "11", "Beds"}};
        for (const auto& z : zones) {
            z.zone->reference = z.reference;
            z.zone->name = z.name;
            node.zonesList.push_back(z.zone);
        }
        row = dynamic_cast<kplGui3dTavIrrigationRowProController*>(vnFactory::CreateIrrigationRow("Garden").get());
        ASSERT_NE(row, nullptr);
        row->baseItemRow()->set_label("Garden");
        // one unit wide, in the view
        Place(*row->item(), -0.5f, 0.5f, 1.0f, RowH());
        row->Update();
    }
    void Server(const std::string& text) { node.SetValue(scene_test::MakeTextFrame(430, Scope::Response, text)); }
    // Sends a switch its value as a server response. The reference is parsed as a number, so it
    // must be numeric text.
    static void Server(SG::Switch& zone, std::uint8_t value) {
        zone.SetValue(
            scene_test::MakeFrame(static_cast<std::uint32_t>(std::stoul(zone.reference)), Scope::Response, value));
    }
    void Open() { Click(*row->button()->item()); }
    // Raises the panel's back event, which closes it and starts the save, then runs one frame. A
    // missing panel fails the test, but the assertion returns only from this helper, not from the
    // test that called it.
    void Back() {
        kplIGui3dTimingSchedulerProController* panel = row->timingScheduler();
        ASSERT_NE(nullptr, panel);
        panel->onBackCallback()(panel);
        Frames(1);
    }
    void Add() {
        kplIGui3dTimingSchedulerProController* panel = row->timingScheduler();
        ASSERT_NE(nullptr, panel);
        panel->onOptionBarButtonClickedCallback()(panel);
    }
    // Read anew from the row on every call, since adding a program changes the list. Without a
    // list of rows the result is empty.
    std::vector<kplGui3dRowGardenProController*> Gardens() const {
        std::vector<kplGui3dRowGardenProController*> out;
        if (const auto rows = row->garderRows())
            for (kplIGui3dBaseController* item : *rows)
                out.push_back(dynamic_cast<kplGui3dRowGardenProController*>(item));
        return out;
    }
    // Raises the button's own click event, so the change takes the same way as a press by the
    // user.
    static void Toggle(kplGui3dRowGardenProController& garden) {
        garden.manualButton()->onClickedCallback()(garden.manualButton());
    }
    // Builds test values with the model's own writer, so a program that is read and not edited can
    // be compared with the text it came from.
    static std::string Programs(const std::vector<GardenModel>& list) { return GardenModel::ToJSON(list); }

    SG::Irrigation node{&scene};
    SG::Switch s1{&scene}, s2{&scene}, s3{&scene};
    kplGui3dTavIrrigationRowProController* row = nullptr;
};

// Written out by hand and compared character by character with what is sent, spaces included. It
// shows the defaults of an added program: zone 0, enabled, no duration.
constexpr const char* kNewProgram =
    R"([{ "zoneSelected":"0","maskDays":"127","enabled":"True","duration":"00:00:00"}])";

TEST_F(IrrigationControllerTest, AnEmptyValueOpensAnEmptyPanelAndANewProgramIsSentOnceOnClose) {
    // An empty value still counts as an answer: it means no programs, and the row can be opened.
    Server("");
    irrigationMVController c(&node, &tav, row, &sceneController);
    Open();
    ASSERT_NE(nullptr, row->timingScheduler());
    EXPECT_TRUE(Gardens().empty());
    Add();
    ASSERT_EQ(1u, Gardens().size());
    // A duration of zero is shown as the placeholder and not as a time.
    EXPECT_EQ("hh:mm", Gardens()[0]->timeText()->textValue());
    // Created just before closing, so it holds only the messages from the save.
    tavtest::LogCapture log;
    Back();
    using Writes = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ((Writes{{"430", kNewProgram}}), Sent());
    EXPECT_EQ(1u, log.Count(std::string("save garden data: ") + kNewProgram));
    EXPECT_TRUE(row->isFeedbackBarVisible());
    // The row is locked while its write is unanswered, so nobody edits programs the server has not
    // confirmed. The answer below unlocks it.
    EXPECT_TRUE(row->isDisable());
    Server(kNewProgram); // the server's answer
    EXPECT_FALSE(row->isFeedbackBarVisible());
    EXPECT_FALSE(row->isDisable());
    // The server's answer carries the same text as the write and must not trigger another one.
    EXPECT_EQ(1u, Sent().size());
}

TEST_F(IrrigationControllerTest, ClosingWithoutAChangeSendsNothingAndSecondsShowTheirPlaceholder) {
    node.set_timingType(SG::EIrrigationTimingType::Seconds);
    // In the Seconds type 90 seconds read as "1:30", and a duration of zero gives the placeholder
    // "mm:ss" in place of "hh:mm".
    const std::string value =
        Programs({GardenModel(1, 31, false, platform::TimeSpan(90 * platform::TimeSpan::TicksPerSecond)),
                  GardenModel(0, 127, true, platform::TimeSpan{})});
    Server(value);
    irrigationMVController c(&node, &tav, row, &sceneController);
    Open();
    ASSERT_EQ(2u, Gardens().size());
    EXPECT_EQ("1:30", Gardens()[0]->timeText()->textValue());
    EXPECT_EQ("mm:ss", Gardens()[1]->timeText()->textValue());
    tavtest::LogCapture log;
    Back();
    EXPECT_TRUE(Sent().empty());
    // The log tells a deliberate skip from a save that never ran, which an empty list of writes
    // alone could not.
    EXPECT_EQ(1u, log.Count("the programs are unchanged; nothing is written"));
    EXPECT_EQ(0u, log.Count("save garden data: "));
    EXPECT_FALSE(row->isFeedbackBarVisible());
    EXPECT_FALSE(row->isDisable());
}

// The write replaces every program: a panel opened on programs of which one did not read
// writes nothing however the user edits it (before the programs arrive the row is
// disabled and opens nothing).
TEST_F(IrrigationControllerTest, OnlyProgramsReadInFullAreWrittenBackAndOnlyWhenChanged) {
    const std::string one = Programs({GardenModel(1, 31, true, platform::TimeSpan{})});
    // Dropping the first character of the other text removes its opening bracket, so both programs
    // end up in one array. The first cannot be read because its zone is "x"; the second is sound.
    const std::string partial =
        R"([{"zoneSelected":"x","maskDays":"127","enabled":"True","duration":"00:00:00"},)" + one.substr(1);
    struct Case {
        const char* what;
        const std::string* value;
        bool add;
        bool written;
    };
    // The partly read value is edited and still not written, because a write would replace the
    // unread program too. The two full cases differ only in the added program, so the change alone
    // decides.
    const Case cases[] = {
        {"read in part, a program added", &partial, true, false},
        {"read in full, unchanged", &one, false, false},
        {"read in full, a program added", &one, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new node for each pass, so neither a waiting flag nor an old value carries over. It is
        // declared outside the inner block and thus outlives the controller.
        SG::Irrigation fresh{&scene};
        fresh.reference = "430";
        fresh.SetValue(scene_test::MakeTextFrame(430, Scope::Response, *c.value));
        // Clears the writes of the pass before, so that the size checked at the end counts this
        // pass alone.
        tav.nodeValues.clear();
        {
            irrigationMVController controller(&fresh, &tav, row, &sceneController);
            Open();
            ASSERT_NE(nullptr, row->timingScheduler());
            if (c.add) Add();
            Back();
        }
        // Checked after the controller's destruction, so a write made while it is torn down would
        // be counted as well.
        EXPECT_EQ(Sent().size(), c.written ? 1u : 0u);
    }
}

TEST_F(IrrigationControllerTest, ManualButtonsFollowAndSetTheZoneSwitchOfTheirReference) {
    // zones by reference: position 0 is 10 (s1, s2), position 1 is 11 (s3)
    Server(Programs({GardenModel(0, 127, true, {}), GardenModel(1, 127, true, {}), GardenModel(0, 1, true, {}),
                     GardenModel(-1, 127, true, {})}));
    // Switched on before the controller exists: the second program must start with its button on,
    // taken from the switch's present value.
    Server(s3, 1);
    irrigationMVController c(&node, &tav, row, &sceneController);
    Open();
    const std::vector<kplGui3dRowGardenProController*> g = Gardens();
    ASSERT_EQ(4u, g.size());
    // Two entries for three switches, as the two with reference "10" count as one zone.
    EXPECT_EQ(2u, g[0]->zones().size());
    EXPECT_FALSE(g[0]->manualState());
    EXPECT_TRUE(g[1]->manualState());  // s3, not s2
    EXPECT_FALSE(g[3]->manualState()); // no zone

    // the server switches the lawn on: every program on it follows
    Server(s1, 1);
    EXPECT_TRUE(g[0]->manualState());
    EXPECT_TRUE(g[2]->manualState());
    EXPECT_TRUE(g[1]->manualState());
    EXPECT_FALSE(g[3]->manualState());

    // by hand: the beds' program opens s3's valve at once; no zone changes nothing
    using Writes = std::vector<std::pair<std::string, std::string>>;
    // The second program's switch was on, so this press turns it from 1 to 0. The switch changes
    // without waiting for the server, and the write goes to the zone's reference "11", not to the
    // irrigation node's "430".
    Toggle(*g[1]);
    EXPECT_EQ(0, s3.value());
    EXPECT_EQ((Writes{{"11", "0"}}), Sent());
    Toggle(*g[3]);
    EXPECT_EQ((Writes{{"11", "0"}}), Sent());
    EXPECT_EQ(1, s1.value());
    // s2 shares s1's reference but was never written, neither by the response to s1 nor by the
    // presses.
    EXPECT_EQ(0, s2.value());
}

TEST_F(IrrigationControllerTest, ASaveThatFindsTheNodeWaitingIsWrittenWhenTheAnswerArrives) {
    Server("");
    irrigationMVController c(&node, &tav, row, &sceneController);
    Open();
    Add();
    // an earlier write is still unanswered when the panel closes
    node.SetValue(std::string("[]"));
    ASSERT_TRUE(node.isWaitingResponse());
    tavtest::LogCapture log;
    Back();
    using Writes = std::vector<std::pair<std::string, std::string>>;
    // Only the earlier write is listed. The save is neither sent over it nor lost: it sits in
    // heldSave().
    EXPECT_EQ((Writes{{"430", "[]"}}), Sent());
    EXPECT_EQ(1u, log.Count("held until the server answers"));
    ASSERT_TRUE(c.heldSave().has_value());
    // The answer to the first write releases the held one. That write needs an answer of its own,
    // so the row stays disabled until the next response arrives and nothing more is sent after it.
    Server("[]");
    EXPECT_EQ((Writes{{"430", "[]"}, {"430", kNewProgram}}), Sent());
    EXPECT_FALSE(c.heldSave().has_value());
    EXPECT_TRUE(row->isDisable());
    Server(kNewProgram);
    EXPECT_EQ(2u, Sent().size());
    EXPECT_FALSE(row->isDisable());
}

TEST_F(IrrigationControllerTest, DestroyReleasesTheZonesAndTheRowsEvents) {
    Server(Programs({GardenModel(0, 127, true, {})}));
    auto c = std::make_unique<irrigationMVController>(&node, &tav, row, &sceneController);
    c->Destroy();
    // A repeated Destroy() must not release the zones or the row's events a second time.
    c->Destroy();
    // The zone changes while the destroyed controller object still exists, so a handler left on
    // the switch would be called here.
    Server(s1, 1);
    Open(); // the panel opens, but nobody fills it
    EXPECT_TRUE(Gardens().empty());
    Back();
    // A change on this side, unlike the response above. The write of "0" to "11" in the
    // manual-button test shows that a live controller sends its zones' changes; after Destroy()
    // nobody may.
    s1.SetValue(std::uint8_t{0});
    EXPECT_TRUE(Sent().empty());
}

} // namespace
