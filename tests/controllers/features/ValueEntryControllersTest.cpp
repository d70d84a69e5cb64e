// The week-timer calendar, PIN-pad, date-picker and time-interval controllers on the
// factory's real rows, pop-up, year timer calendar, PIN pad and pickers, with a recording
// server client and the fake clock: what each sends (in the text the server receives),
// when, and what a reload or Destroy leaves behind.
#include "tests/controllers/actuators/ActuatorTestSupport.h"
#include "tests/support/testing/LogCapture.h"
#include "tests/toolkit/TimeControlsTestSupport.h"

#include "controllers/editing/vnEditUI.h"
#include "controllers/features/datePickerMVController.h"
#include "controllers/features/pinPadMVController.h"
#include "controllers/features/timeIntervalMVController.h"
#include "controllers/features/weekTimerCalendarMVController.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "link/RuvoTavClient.h"
#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "services/TimeIntervalModel.h"
#include "services/vnISceneController.h"
#include "services/vnUtility.h"
#include "tests/support/RecordingTavCommands.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dYearCalendarProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/entry/kplGui3dTavPinPadProController.h"
#include "widgets/events/kplIGui3dTavDateTimePickerProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowPinPadProController.h"
#include "widgets/rows/kplIGui3dTavRowWeekTimerCalendarProController.h"
#include "widgets/timers/kplGui3dTavRowDatePickerProController.h"
#include "widgets/timers/kplGui3dTavRowTimeIntervalProController.h"
#include "widgets/timers/kplIGui3dTavTimeIntervalPickerProController.h"
#include "widgets/timers/kplIGui3dTavYearTimerCalendarProController.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

using namespace controllers_test;
using namespace std::chrono;

namespace {

// A widget's object, read as none once it is destroyed.
using Object = engine::Handle<engine::SceneObject>;
// A null widget, or one without an item, gives an empty handle instead of a crash. Tests take the
// handle while the widget is alive and ask it after the frames that remove the object.
Object ObjectOf(kplIGui3dBaseController* widget) {
    return widget && widget->item() ? Object(widget->item()->gameObject()) : Object();
}
// An object counts as gone as soon as its destruction is requested, even while the handle still
// reaches it.
bool Alive(const Object& o) { return o && !o->isDestroyRequested(); }

// Reads the active flag of the pop-up camera's object. With no pop-up camera set, the layer counts
// as hidden.
bool PopUpLayerShown() {
    engine::Camera* camera = kpl::Stage::Gui::System::fields().m_popupCamera.get();
    return camera && camera->sceneObject()->active();
}

// The id is the timer's position in the calendar, not the server's tid: tid 7, added first, is
// read with 0. The days come back as year, month and day run together, so 5 March 2025 is
// "20250305".
std::vector<std::string> Keys(const kplIGui3dTavYearTimerCalendarProController& c, int id) {
    return c.GetTimerDays(id);
}

// Common ground for the fixtures below: a wall clock fixed at 20 February 2025, 09:30, the time
// controls' hooks on that clock, and an edit opener that only records. The edit mode and the
// opener are global, so whatever a test sets there has to be undone in TearDown.
class ValueEntryControllersTest : public ActuatorTest {
protected:
    void SetUp() override {
        ActuatorTest::SetUp();
        // The date is fixed before any row or calendar is built, because the calendar takes its
        // earliest day from the current time and the tests compare that day with 20.
        clock.SetWall(sys_days{year{2025} / February / 20} + hours{9} + minutes{30});
        m_hooks.Install(clock);
        // Replaces the opener behind vnEditUI, so a tap that asks for the editor leaves its node
        // in `opened`. The lambda holds `this` and must not outlive the fixture.
        vnEditUI::InstallOpener(
            [this](SG::Base* n, kplIGui3dBaseController*, bool, vnISceneController*) { opened.push_back(n); });
    }
    // Returns to Normal mode so that a test ending in EditUI or Favorites does not change how the
    // next one's taps behave, and drops the opener that points at this fixture. The hooks go last,
    // the reverse of SetUp, so they are still in place while the base class tears down.
    void TearDown() override {
        vnUtility::set_editMode(EEditMode::Normal);
        vnEditUI::InstallOpener({});
        ActuatorTest::TearDown();
        m_hooks.Uninstall();
    }

    toolkit_test::TimeControlsHooks m_hooks;
    // Nodes passed to the opener, in call order. The pointers are not owned.
    std::vector<SG::Base*> opened;
};

// The text the server receives for the node's current value.
std::string Wire(SG::Base& node) {
    // A recorder of its own, apart from the fixture's `tav`, so asking for the text does not add
    // to the counts the tests check. The "(nothing)" result keeps a value that was not sent apart
    // from one sent as an empty text.
    tavtest::RecordingTavCommands commands;
    kpl::Ruvo::TavClient::DispatchNodeValue(&commands, nullptr, &node);
    return commands.sent.empty() ? std::string("(nothing)") : commands.sent.back().text;
}

// ---- week-timer calendar

class WeekTimerCalendarTest : public ValueEntryControllersTest {
protected:
    // Timers with tid 7 and 9 are added in this order, which makes them index 0 and 1 in the
    // calendar and in Json.
    void SetUp() override {
        ValueEntryControllersTest::SetUp();
        node.reference = "440";
        node.name = "Heating calendar";
        node.timersCalendar().AddTimer(7, "Work");
        node.timersCalendar().AddTimer(9, "Holiday");
        row = vnFactory::CreateWeekTimerCalendarRow("calendar").get();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use `row`
        // without checking it again.
        ASSERT_NE(row, nullptr);
    }
    // The frame's number 440 matches the node's reference set in SetUp.
    void Server(const std::string& text) { node.SetValue(scene_test::MakeTextFrame(440, Scope::Response, text)); }
    // Raises the pop-up callback of the fixture's `row`, so `row` must be the one the controller
    // under test was given; tests that build another row assign it first. Returns null when the
    // click opened no calendar.
    kplIGui3dTavYearTimerCalendarProController* Open(weekTimerCalendarMVController& c) {
        row->onYearTimerCalendarPopUpClick()(row);
        return c.yearTimerCalendar();
    }
    // The calendar JSON of the node's timers with these days per timer index.
    std::string Json(const std::vector<std::vector<year_month_day>>& days) {
        // Built from the node's collection so that the timers and their order match what the
        // controller writes; the days are then cleared so that only the given ones appear in the
        // text.
        kpl::Ruvo::SceneWeekTimerCollectionCalendar c(node.timersCalendar());
        c.RemoveAllDays();
        // The position in `days` is the timer index: {{10 March}, {5 March, 1 April}} gives the
        // first timer one day and the second two. An empty inner list leaves its timer without
        // days.
        for (std::size_t i = 0; i < days.size(); ++i)
            for (const year_month_day& d : days[i]) c.SetTimerDayByIndex(static_cast<int>(i), d);
        return c.ToString();
    }

    SG::WeekTimerCalendar node{&scene};
    // Not owned here. Open clicks this row.
    kplIGui3dTavRowWeekTimerCalendarProController* row = nullptr;
};

// Follows one whole editing session: the server's value, opening, a changed mark, and back. The
// server's text is set before the controller exists, so the calendar has to take its days from
// what the node already holds.
TEST_F(WeekTimerCalendarTest, OpeningShowsTheTimersInOrderWithTheirDaysAndMovingADaySendsTheMarksOnce) {
    Server(R"({"timers":[{"tid":"7","days":[20250305,20250310]},{"tid":"9","days":[20250401]}]})");
    weekTimerCalendarMVController c(&node, &tav, row, nullptr, &sceneController);
    EXPECT_EQ(row->text() ? row->text()->text() : "", "Heating calendar");
    // The calendar is built by the click, not by the controller's constructor.
    EXPECT_EQ(c.yearTimerCalendar(), nullptr);

    kplIGui3dTavYearTimerCalendarProController* calendar = Open(c);
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->label(), "Heating calendar");
    ASSERT_EQ(calendar->timersCount(), 2);
    EXPECT_EQ(calendar->GetTimerName(0), "Work");
    EXPECT_EQ(calendar->GetTimerName(1), "Holiday");
    EXPECT_EQ(Keys(*calendar, 0), (std::vector<std::string>{"20250305", "20250310"}));
    EXPECT_EQ(Keys(*calendar, 1), (std::vector<std::string>{"20250401"}));
    EXPECT_EQ(calendar->currentTimer(), 0);
    // The earliest selectable day is the fake clock's current time, so the calendar opens at 20
    // February 2025.
    EXPECT_EQ(calendar->calendar()->min(), platform::DateTime::Now());
    EXPECT_EQ(calendar->calendar()->min().Day(), 20);
    EXPECT_EQ(calendar->item()->size().x, vnScreen::AppWidth());
    EXPECT_EQ(calendar->item()->layer(), row->item()->layer());
    EXPECT_TRUE(c.isValid());

    // 5 March moves from the first timer to the second.
    const Object calendarObject = ObjectOf(calendar);
    // A day belongs to one timer at a time, so marking it for index 1 also takes it from index 0.
    // That is why the expected text has 10 March alone for the first timer, and 5 March with 1
    // April for the second.
    calendar->SetTimerDay(1, 2025, 3, 5);
    // Back is the moment of saving: it sends the whole calendar in one text and closes. Setting
    // the mark sent nothing by itself, as the count of one shows.
    calendar->onBackCallback()(calendar);
    ASSERT_EQ(tav.nodeValues.size(), 1u);
    EXPECT_EQ(tav.nodeValues[0].text,
              Json({{year{2025} / March / 10}, {year{2025} / March / 5, year{2025} / April / 1}}));
    // The node holds the sent text at once, without waiting for the server to echo it.
    EXPECT_EQ(node.value(), tav.nodeValues[0].text);
    EXPECT_EQ(c.yearTimerCalendar(), nullptr);
    // The controller lets go of the calendar immediately, but the object is only checked as gone
    // after frames have run.
    Frames(2);
    EXPECT_FALSE(Alive(calendarObject));
    EXPECT_FALSE(c.isValid());
}

// The decision to send rests on the marked days, not on comparing texts. The second case writes
// the day as a string and leaves out tid 9, so its text differs from what the calendar would
// write, yet back must send nothing and leave the node's text as it was.
TEST_F(WeekTimerCalendarTest, BackWithTheMarksUnchangedSendsNothingWhateverTheSpellingOfTheServersText) {
    struct Case {
        const char* what;
        bool ownForm;
    };
    for (const Case& k : {Case{"the calendar's own text", true}, Case{"dates written as strings", false}}) {
        SCOPED_TRACE(k.what);
        tav.nodeValues.clear();
        // Both timers are listed, the second with no days, which is the form the controller itself
        // would write.
        const std::string own = k.ownForm ? Json({{year{2025} / March / 5}, {}})
                                          : std::string(R"({"timers":[{"tid":"7","days":["20250305"]}]})");
        Server(own);
        kplIGui3dTavRowWeekTimerCalendarProController* fresh = vnFactory::CreateWeekTimerCalendarRow("cal").get();
        // Open clicks the member `row`, so it has to point at the row this round's controller
        // listens to.
        row = fresh;
        weekTimerCalendarMVController c(&node, &tav, fresh, nullptr, &sceneController);
        kplIGui3dTavYearTimerCalendarProController* calendar = Open(c);
        ASSERT_NE(calendar, nullptr);
        calendar->onBackCallback()(calendar);
        EXPECT_TRUE(tav.nodeValues.empty());
        EXPECT_EQ(node.value(), own);
    }
}

// The text replaces the server's whole calendar: one that had not arrived, or of which a
// day was not read (a timer this project does not hold, no list), is never written back.
TEST_F(WeekTimerCalendarTest, ACalendarNotReadInFullIsNeverWrittenBack) {
    // The first three cases must send nothing even after a real change. The last one makes the
    // same change on a text that was read in full and sends once, which shows that the mark itself
    // is enough to cause a write.
    struct Case {
        const char* what;
        const char* text; // null: the value never arrived
        std::size_t sent;
    };
    const Case cases[] = {
        {"never arrived", nullptr, 0},
        {"a timer this project lacks", R"({"timers":[{"tid":"7","days":[20250305]},{"tid":"11","days":[20250306]}]})",
         0},
        {"no list", R"({"timers":"none"})", 0},
        {"read in full", R"({"timers":[{"tid":"7","days":[20250305]}]})", 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        tav.nodeValues.clear();
        // Each case needs a new node, because the "never arrived" case depends on a node that has
        // had no value at all.
        SG::WeekTimerCalendar fresh{&scene};
        fresh.reference = "440";
        fresh.timersCalendar().AddTimer(7, "Work");
        fresh.timersCalendar().AddTimer(9, "Holiday");
        if (k.text) fresh.SetValue(scene_test::MakeTextFrame(440, Scope::Response, k.text));
        kplIGui3dTavRowWeekTimerCalendarProController* fresh_row = vnFactory::CreateWeekTimerCalendarRow("cal").get();
        row = fresh_row;
        weekTimerCalendarMVController c(&fresh, &tav, fresh_row, nullptr, &sceneController);
        kplIGui3dTavYearTimerCalendarProController* calendar = Open(c);
        ASSERT_NE(calendar, nullptr);
        // A change the user really made on index 1. Writing it back on top of a partly read
        // calendar would drop what was not understood, such as the day of tid 11.
        calendar->SetTimerDay(1, 2025, 3, 12);
        calendar->onBackCallback()(calendar);
        EXPECT_EQ(tav.nodeValues.size(), k.sent);
    }
}

// A value arriving while the calendar is open is added to the marks rather than replacing them.
// Timer 0 had 5 March and receives 20 March, so it ends with both, and the unsaved 12 March of
// timer 1 stays.
TEST_F(WeekTimerCalendarTest, AServerValueWhileOpenMarksItsDaysKeepsTheMarkedOnesAndSelectsTheFirstTimer) {
    Server(R"({"timers":[{"tid":"7","days":[20250305]}]})");
    weekTimerCalendarMVController c(&node, &tav, row, nullptr, &sceneController);
    kplIGui3dTavYearTimerCalendarProController* calendar = Open(c);
    ASSERT_NE(calendar, nullptr);
    // Moves the selection off the first timer, so that the later check for 0 proves it was reset.
    calendar->set_currentTimer(1);
    calendar->SetTimerDay(1, 2025, 3, 12); // the user's unsaved mark

    // The clock moves on by a day before the value arrives, so the minimum day changing from 20 to
    // 21 shows that the update refreshes it too.
    clock.SetWall(sys_days{year{2025} / February / 21} + hours{8});
    Server(R"({"timers":[{"tid":"7","days":[20250320]}]})");
    EXPECT_EQ(Keys(*calendar, 0), (std::vector<std::string>{"20250305", "20250320"}));
    EXPECT_EQ(Keys(*calendar, 1), (std::vector<std::string>{"20250312"}));
    EXPECT_EQ(calendar->currentTimer(), 0);
    EXPECT_EQ(calendar->calendar()->min().Day(), 21);
    EXPECT_TRUE(tav.nodeValues.empty());

    // Closed, a server value only reaches the node.
    calendar->onBackCallback()(calendar);
    // Drops whatever the back click sent, so the next check covers only the value that arrives
    // after closing.
    tav.nodeValues.clear();
    Server(R"({"timers":[{"tid":"9","days":[20250601]}]})");
    EXPECT_TRUE(tav.nodeValues.empty());
    EXPECT_EQ(c.yearTimerCalendar(), nullptr);
    // Opening again starts from the node's current value. Timer 1 has just 1 June, and the 12
    // March mark of the earlier session is not carried over.
    calendar = Open(c);
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(Keys(*calendar, 1), (std::vector<std::string>{"20250601"}));
}

// Both ways of ending the controller must give the same result: calendar and row removed, the
// handlers taken off, and the unsaved mark dropped instead of sent.
TEST_F(WeekTimerCalendarTest, DestroyOrAReloadWithTheCalendarOpenRemovesCalendarAndRowWithoutAWrite) {
    for (bool byReload : {false, true}) {
        SCOPED_TRACE(byReload ? "reload" : "Destroy");
        kplIGui3dTavRowWeekTimerCalendarProController* r = vnFactory::CreateWeekTimerCalendarRow("cal").get();
        row = r;
        // Counted before the controller is built, so equal numbers afterwards mean it removed
        // exactly what it had added.
        const std::size_t handlers = node.onValueChangeCallback().Count();
        const std::size_t reloads = vnISceneController::onReloadScene().Count();
        auto c = std::make_unique<weekTimerCalendarMVController>(&node, &tav, r, nullptr, &sceneController);
        kplIGui3dTavYearTimerCalendarProController* calendar = Open(*c);
        ASSERT_NE(calendar, nullptr);
        calendar->SetTimerDay(0, 2025, 3, 7);
        // The handles are taken now because both widgets may be gone by the time they are checked.
        const Object calendarObject = ObjectOf(calendar), rowObject = ObjectOf(r);
        // The reload goes through the scene controller's static event, so it reaches the
        // controller only by the handler it registered itself.
        if (byReload)
            vnISceneController::onReloadScene()();
        else
            c->Destroy();
        c->Destroy(); // a second call finds nothing
        Frames(2);
        EXPECT_FALSE(Alive(calendarObject));
        EXPECT_FALSE(Alive(rowObject));
        EXPECT_TRUE(tav.nodeValues.empty());
        EXPECT_EQ(node.onValueChangeCallback().Count(), handlers);
        EXPECT_EQ(vnISceneController::onReloadScene().Count(), reloads);
        c.reset();
    }
}

// In EditUI a tap on the row's component hands the node to the editor. In Favorites the same tap
// must do nothing, so the count stays at one, nothing is added to the scene and no calendar opens.
TEST_F(WeekTimerCalendarTest, EditUiTapOpensTheEditorAndFavoritesTapDoesNothing) {
    weekTimerCalendarMVController c(&node, &tav, row, nullptr, &sceneController);
    vnUtility::set_editMode(EEditMode::EditUI);
    // The row follows the edit mode while it exists: it is in timer mode under EditUI and leaves
    // it when Normal returns.
    EXPECT_TRUE(row->isTimerMode());
    row->onClickComponentCallback()();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], &node);
    vnUtility::set_editMode(EEditMode::Favorites);
    row->onClickComponentCallback()();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(sceneController.added.empty());
    EXPECT_EQ(c.yearTimerCalendar(), nullptr);
    vnUtility::set_editMode(EEditMode::Normal);
    EXPECT_FALSE(row->isTimerMode());
}

// The node has no timers and its answer is an empty text. The calendar still opens, with a count
// of zero, and back has no change to send.
TEST_F(WeekTimerCalendarTest, ACalendarWithoutTimersOpensEmptyAndBackWritesNothing) {
    SG::WeekTimerCalendar bare{&scene};
    bare.reference = "441";
    bare.SetValue(scene_test::MakeTextFrame(441, Scope::Response, ""));
    weekTimerCalendarMVController c(&bare, &tav, row, nullptr, &sceneController);
    kplIGui3dTavYearTimerCalendarProController* calendar = Open(c);
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->timersCount(), 0);
    calendar->onBackCallback()(calendar);
    EXPECT_TRUE(tav.nodeValues.empty());
}

// Each text arrives twice, first with the calendar closed and then with it open. In both states
// nothing may be sent, and the open calendar keeps its two timers.
TEST_F(WeekTimerCalendarTest, BadServerTextsOpenOrClosedNeverWriteAndLeaveTheMarksAlone) {
    Server(R"({"timers":[{"tid":"7","days":[20250305]}]})");
    weekTimerCalendarMVController c(&node, &tav, row, nullptr, &sceneController);
    // The texts cover an empty value, JSON cut short, a date where a calendar belongs, a list of
    // the wrong type, and a proper list with days that are no dates (20251399 would be month 13,
    // day 99) next to an unknown timer without days.
    const char* const texts[] = {"", "{", "31/12/2024 00:00:00", R"({"timers":"x"})",
                                 R"({"timers":[{"tid":"7","days":[20251399,-1,"x",null]},{"tid":"99"}]})"};
    // The node holds the last of these texts when the calendar opens below, so opening is tried on
    // a bad value as well.
    for (const char* text : texts) Server(text); // closed
    kplIGui3dTavYearTimerCalendarProController* calendar = Open(c);
    ASSERT_NE(calendar, nullptr);
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Server(text);
        EXPECT_EQ(calendar->timersCount(), 2);
    }
    EXPECT_TRUE(tav.nodeValues.empty());
}

// ---- PIN pad

class PinPadTest : public ValueEntryControllersTest {
protected:
    void SetUp() override {
        ValueEntryControllersTest::SetUp();
        node.reference = "77";
        node.name = "Front door";
        row = vnFactory::CreatePinPadRow("pin").get();
        ASSERT_NE(row, nullptr);
    }
    // Raises the callback the row uses for its pop-up click. It works on the member `row`, like
    // Open in the calendar tests.
    void Tap() { row->onPopUpClick()(row); }
    bool Feedback() const { return row->baseItemRow()->isFeedbackBarVisible(); }
    // The scene's PIN pad the controller opened, its keys pressed as a tap does.
    static kplGui3dTavPinPadProController* Pad(const pinPadMVController& c) {
        // The cast gives null both when no pad is open and when the pad is of another type, so a
        // null check covers the two.
        return dynamic_cast<kplGui3dTavPinPadProController*>(c.pinPad());
    }
    // Goes through the pad's body one key at a time, each named by its single character, so the
    // pad's own limit on the code length applies.
    static void Press(kplGui3dTavPinPadProController& pad, std::string_view keys) {
        for (char k : keys) pad.body().Press(std::string(1, k));
    }
    static void Save(kplGui3dTavPinPadProController& pad) { pad.body().Press("save"); }

    SG::PinPad node{&scene};
    kplIGui3dTavRowPinPadProController* row = nullptr;
};

// The two rounds use the same code on purpose: the second must be sent although the node already
// had that value. Each round goes through tap, typing, save, closing and the server's answer.
TEST_F(PinPadTest, SaveSendsTheTypedCodeEveryTimeClosesThePopUpAndShowsFeedbackUntilTheServerAnswers) {
    // Starts capturing before the controller is built, so the last check covers its whole life:
    // the typed code must not appear in the log.
    tavtest::LogCapture log;
    pinPadMVController c(&node, &tav, row, std::nullopt, nullptr, &sceneController);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Tap();
        kplIGui3dTavPopUpProController* popUp = c.popUp();
        ASSERT_NE(popUp, nullptr);
        EXPECT_EQ(popUp->title(), "Front door");
        const Object popUpObject = ObjectOf(popUp);
        EXPECT_TRUE(PopUpLayerShown());
        kplGui3dTavPinPadProController* pad = Pad(c);
        ASSERT_NE(pad, nullptr);
        // The node's code length was not set here, so this is the default of four digits.
        EXPECT_EQ(pad->PinDigit(), 4);
        const Object padObject = ObjectOf(pad);
        Press(*pad, "1234");
        Save(*pad);
        ASSERT_EQ(tav.nodeValues.size(), static_cast<std::size_t>(round + 1));
        EXPECT_EQ(tav.nodeValues.back().text, "1234");
        EXPECT_EQ(Wire(node), "1234");
        EXPECT_TRUE(Feedback());
        // The pop-up, the pad and the layer are checked after frames have run, since closing is
        // not finished within the save itself.
        Frames(2);
        EXPECT_EQ(c.popUp(), nullptr);
        EXPECT_FALSE(Alive(popUpObject));
        EXPECT_FALSE(Alive(padObject)); // the typed digits went with it
        EXPECT_FALSE(PopUpLayerShown());
        // The answer does not repeat the code. An empty text is enough to end the waiting and hide
        // the feedback bar.
        node.SetValue(scene_test::MakeTextFrame(77, Scope::Response, ""));
        EXPECT_FALSE(Feedback());
    }
    EXPECT_EQ(log.Count("1234"), 0u);
}

// Each length is tried one key short and one key over. For four digits and "90517", the keys 905
// are pressed and save does nothing; then 1 completes the code, 7 is ignored, and save sends
// "9051".
TEST_F(PinPadTest, ThePadTakesTheNodesCodeLengthAndSendsOnlyAWholeCode) {
    struct Case {
        int digits;
        const char* typed; // more keys than the code has: the pad keeps the first ones
        const char* sent;
    };
    for (const Case& k : {Case{4, "90517", "9051"}, Case{5, "905172", "90517"}, Case{6, "9051724", "905172"}}) {
        SCOPED_TRACE(k.digits);
        tav.nodeValues.clear();
        // Set before the controller is built and the pad opened, so the pad is created with this
        // length.
        node.set_Digits(k.digits);
        kplIGui3dTavRowPinPadProController* fresh = vnFactory::CreatePinPadRow("pin").get();
        row = fresh;
        pinPadMVController c(&node, &tav, fresh, std::nullopt, nullptr, &sceneController);
        Tap();
        kplGui3dTavPinPadProController* pad = Pad(c);
        ASSERT_NE(pad, nullptr);
        EXPECT_EQ(pad->PinDigit(), k.digits);
        Press(*pad, std::string_view(k.typed).substr(0, static_cast<std::size_t>(k.digits - 1)));
        Save(*pad); // one digit short: nothing
        EXPECT_TRUE(tav.nodeValues.empty());
        // A refused save leaves the pop-up open with the digits kept, so typing can go on where it
        // stopped.
        ASSERT_NE(c.popUp(), nullptr);
        Press(*pad, std::string_view(k.typed).substr(static_cast<std::size_t>(k.digits - 1)));
        Save(*pad);
        ASSERT_EQ(tav.nodeValues.size(), 1u);
        EXPECT_EQ(tav.nodeValues[0].text, k.sent);
        Frames(2);
        EXPECT_EQ(c.popUp(), nullptr);
    }
}

// With a text in the linked node, a tap sends that text directly, and again at each further tap.
// The link is read at the tap, not at construction: emptying it later makes the next tap open the
// pad. The code must stay out of the log here too.
TEST_F(PinPadTest, AValueFromTextIsSentAtEveryTapWithoutAPad) {
    tavtest::LogCapture log;
    SG::Info from{&scene};
    from.SetValue(scene_test::MakeTextFrame(78, Scope::Response, "9876"));
    node.set_ValueFrom(&from);
    pinPadMVController c(&node, &tav, row, std::nullopt, nullptr, &sceneController);
    vnUtility::set_editMode(EEditMode::Info);
    Tap();
    Tap();
    ASSERT_EQ(tav.nodeValues.size(), 2u);
    EXPECT_EQ(tav.nodeValues[1].text, "9876");
    EXPECT_EQ(c.popUp(), nullptr);
    // An empty text falls back to the pad.
    from.SetValue(scene_test::MakeTextFrame(78, Scope::Response, ""));
    Tap();
    EXPECT_NE(Pad(c), nullptr);
    EXPECT_EQ(tav.nodeValues.size(), 2u);
    EXPECT_EQ(log.Count("9876"), 0u);
}

// Unlike the calendar row, the PIN row does not enter timer mode or call the editor in EditUI, so
// the pad opens in the three modes tried here.
TEST_F(PinPadTest, BackClosesWithoutSendingAndEveryEditModeStillOpensThePad) {
    pinPadMVController c(&node, &tav, row, std::nullopt, nullptr, &sceneController);
    for (EEditMode mode : {EEditMode::Normal, EEditMode::EditUI, EEditMode::Favorites}) {
        SCOPED_TRACE(ToString(mode));
        vnUtility::set_editMode(mode);
        EXPECT_FALSE(row->isTimerMode());
        Tap();
        kplIGui3dTavPopUpProController* popUp = c.popUp();
        ASSERT_NE(popUp, nullptr);
        ASSERT_NE(Pad(c), nullptr);
        // A partly typed code, so that back has something to discard.
        Press(*Pad(c), "12");
        popUp->ClosePopUp(true); // the back arrow
        Frames(2);
        EXPECT_EQ(c.popUp(), nullptr);
        EXPECT_FALSE(PopUpLayerShown());
    }
    EXPECT_TRUE(tav.nodeValues.empty());
    EXPECT_TRUE(opened.empty());
}

// Destroy closes the pop-up, but the pad's object lasts until the end of the frame. A save with a
// complete code in that gap must find no way to the server any more.
TEST_F(PinPadTest, DestroyWithThePadOpenClosesItAndALaterSaveSendsNothing) {
    const std::size_t reloads = vnISceneController::onReloadScene().Count();
    auto c = std::make_unique<pinPadMVController>(&node, &tav, row, std::nullopt, nullptr, &sceneController);
    Tap();
    const Object popUpObject = ObjectOf(c->popUp());
    kplGui3dTavPinPadProController* pad = Pad(*c);
    ASSERT_NE(pad, nullptr);
    const Object padObject = ObjectOf(pad);
    Press(*pad, "1234");
    c->Destroy();
    // The layer is hidden at once, before any frame has run.
    EXPECT_FALSE(PopUpLayerShown());
    Save(*pad); // before the pop-up's object is gone at the end of the frame
    // The controller is gone before the frames run, so the removal of the pop-up and pad has to
    // finish without it.
    c.reset();
    Frames(2);
    EXPECT_FALSE(Alive(popUpObject));
    EXPECT_FALSE(Alive(padObject));
    EXPECT_TRUE(tav.nodeValues.empty());
    EXPECT_EQ(vnISceneController::onReloadScene().Count(), reloads);
}

// ---- date picker and time interval

using platform::DateTime;
using DateRow = kplGui3dTavRowDatePickerProController;
using IntervalRow = kplGui3dTavRowTimeIntervalProController;

// Takes the result without checking it, so the parts must form a real date. Hour and minute
// default to midnight.
DateTime Day(int y, int mo, int d, int h = 0, int mi = 0) { return *DateTime::FromParts(y, mo, d, h, mi); }

// Years, months and seconds stay as a new model has them, which the expected texts below show as
// "0".
TimeIntervalModel Interval(int days, int hours, int minutes) {
    TimeIntervalModel m;
    m.set_Days(days);
    m.set_Hours(hours);
    m.set_Minutes(minutes);
    return m;
}

// Holds one date node and one interval node, each with a row, and helpers that act as the user
// would through the row's own button and picker. The helpers use the members `dateRow` and
// `intervalRow`, so a test that builds another row must assign it there before picking.
class PickerControllersTest : public ValueEntryControllersTest {
protected:
    void SetUp() override {
        ValueEntryControllersTest::SetUp();
        date.reference = "450";
        date.name = "Holiday until";
        interval.reference = "451";
        interval.name = "Boost";
        // The factory's return type does not offer the value, picker and button the tests need,
        // hence the cast to the concrete row. A row of another type gives null and fails the check
        // below.
        dateRow = dynamic_cast<DateRow*>(vnFactory::CreateDatePickerRow("date").get());
        intervalRow = dynamic_cast<IntervalRow*>(vnFactory::CreateTimeIntervalRow("interval").get());
        ASSERT_NE(dateRow, nullptr);
        ASSERT_NE(intervalRow, nullptr);
    }
    void Server(SG::Base& node, const std::string& text) {
        // The frame number comes from the node's reference, "450" or "451", so the reference has
        // to be numeric.
        node.SetValue(
            scene_test::MakeTextFrame(static_cast<std::uint32_t>(std::stoul(node.reference)), Scope::Response, text));
    }
    // A tap on the row's value button, as the row's own button raises it.
    template <class Row>
    static void TapValue(Row& row) {
        row.valueButton()->onClickedCallback()(row.valueButton());
    }
    // The user picks `value` in the date row's picker and confirms it.
    void PickDate(const DateTime& value) {
        TapValue(*dateRow);
        // Null when the tap opened no picker. The ASSERT then leaves this helper only; the calling
        // test goes on with its next line.
        kplIGui3dTavDateTimePickerProController* picker = dateRow->picker();
        ASSERT_NE(picker, nullptr);
        picker->SetValue(value, false);
        picker->onOkCallback()(picker);
    }
    void PickInterval(const TimeIntervalModel& value) {
        TapValue(*intervalRow);
        kplIGui3dTavTimeIntervalPickerProController* picker = intervalRow->picker();
        ASSERT_NE(picker, nullptr);
        picker->set_Value(value);
        picker->onOkCallback()(picker);
    }
    static bool Feedback(kplGui3dTavRowProController* base) { return base->isFeedbackBarVisible(); }

    SG::DatePicker date{&scene};
    SG::TimeInterval interval{&scene};
    DateRow* dateRow = nullptr;
    IntervalRow* intervalRow = nullptr;
};

// A date-only node sends "01/03/2025", while the server answers with the time added. The answer
// must still be recognised as the picked value, otherwise confirming the same day again would send
// it a second time.
TEST_F(PickerControllersTest, TheDateRowShowsTheServersDateAndSendsTheUsersPickOnceInTheNodesForm) {
    struct Case {
        bool dateOnly;
        DateTime pick;
        const char* sent;
        const char* answer; // the server's text of the picked value
    };
    for (const Case& k : {Case{true, Day(2025, 3, 1), "01/03/2025", "01/03/2025 00:00:00"},
                          Case{false, Day(2025, 3, 1, 14, 5), "01/03/2025 14:05:00", "01/03/2025 14:05:00"}}) {
        SCOPED_TRACE(k.sent);
        tav.nodeValues.clear();
        // Set before the controller is built, since the row's form and its button text are checked
        // right after construction.
        date.set_dateOnly(k.dateOnly);
        Server(date, "31/12/2024 00:00:00");
        DateRow* fresh = dynamic_cast<DateRow*>(vnFactory::CreateDatePickerRow("date").get());
        dateRow = fresh;
        datePickerMVController c(&date, &tav, fresh, &sceneController);
        EXPECT_EQ(fresh->Value(), Day(2024, 12, 31));
        EXPECT_EQ(fresh->dateOnly(), k.dateOnly);
        // The button leaves out the seconds the server sends, and for a date-only node the whole
        // time.
        EXPECT_EQ(fresh->valueButton()->label(), k.dateOnly ? "31/12/2024" : "31/12/2024 00:00");
        EXPECT_FALSE(fresh->IsDisable());

        PickDate(k.pick);
        ASSERT_EQ(tav.nodeValues.size(), 1u);
        EXPECT_EQ(tav.nodeValues[0].node, &date);
        EXPECT_EQ(Wire(date), k.sent);
        // After the server's answer the same value again sends nothing: the node holds it.
        Server(date, k.answer);
        EXPECT_EQ(fresh->Value(), k.pick);
        PickDate(k.pick);
        EXPECT_EQ(tav.nodeValues.size(), 1u);
    }
}

// Texts that do not parse must leave the rows at their last good value and cause no write. The
// last part shows the different rule at construction, where there is no earlier value to keep.
TEST_F(PickerControllersTest, AServerTextInAnotherFormLeavesTheDateAndTheIntervalAsTheyWere) {
    Server(date, "31/12/2024 00:00:00");
    Server(interval, R"({"years":"0","months":"0","days":"1","hours":"2","minutes":"30","seconds":"0"})");
    datePickerMVController dates(&date, &tav, dateRow, &sceneController);
    timeIntervalMVController intervals(&interval, &tav, intervalRow, &sceneController);
    ASSERT_TRUE(intervalRow->Value());
    EXPECT_EQ(*intervalRow->Value(), Interval(1, 2, 30));
    // The label runs years, months, days and then the time, so one day, two hours and thirty
    // minutes reads 00/00/01 02:30:00.
    EXPECT_EQ(intervalRow->valueButton()->label(), "00/00/01 02:30:00");

    // In turn: another order of the parts, no text, a date without its time, and a day that does
    // not exist.
    for (const char* text : {"2024-12-31", "", "31/12/2024", "32/12/2024 00:00:00"}) {
        SCOPED_TRACE(text);
        Server(date, text);
        EXPECT_EQ(dateRow->Value(), Day(2024, 12, 31));
    }
    // The first text has readable days, hours and minutes but no seconds. The row must not take
    // over the 3 days from it: an update counts as a whole or not at all.
    for (const char* text : {R"({"years":"0","months":"0","days":"3","hours":"4","minutes":"5"})", "", "{",
                             R"({"years":"0","months":"0","days":"x","hours":"2","minutes":"30","seconds":"0"})"}) {
        SCOPED_TRACE(text);
        Server(interval, text);
        EXPECT_EQ(*intervalRow->Value(), Interval(1, 2, 30));
    }
    EXPECT_TRUE(tav.nodeValues.empty());

    // At construction a broken text shows the values read before the fault.
    Server(interval, R"({"years":"0","months":"0","days":"4","hours":"x","minutes":"30","seconds":"0"})");
    // A new row has nothing to fall back on, so the reading stops at the hours "x": the 4 days are
    // shown, and the 30 minutes after the fault are not, giving 4, 0, 0.
    IntervalRow* fresh = dynamic_cast<IntervalRow*>(vnFactory::CreateTimeIntervalRow("interval").get());
    timeIntervalMVController late(&interval, &tav, fresh, &sceneController);
    EXPECT_EQ(*fresh->Value(), Interval(4, 0, 0));
}

// For intervals the texts are compared, not the values. The second case holds the same interval
// with its keys in another order, so confirming it unchanged sends once and brings the node into
// the model's own form.
TEST_F(PickerControllersTest, AnUnchangedIntervalIsSentOnlyWhenTheNodesTextIsNotInItsOwnForm) {
    struct Case {
        const char* text;
        std::size_t sent;
    };
    const std::string own = R"({"years":"0","months":"0","days":"1","hours":"2","minutes":"30","seconds":"0"})";
    for (const Case& k :
         {Case{own.c_str(), 0},
          Case{R"({"days":"1","hours":"2","minutes":"30","years":"0","months":"0","seconds":"0"})", 1}}) {
        SCOPED_TRACE(k.text);
        tav.nodeValues.clear();
        Server(interval, k.text);
        IntervalRow* fresh = dynamic_cast<IntervalRow*>(vnFactory::CreateTimeIntervalRow("interval").get());
        intervalRow = fresh;
        timeIntervalMVController c(&interval, &tav, fresh, &sceneController);
        PickInterval(*fresh->Value()); // confirmed unchanged
        ASSERT_EQ(tav.nodeValues.size(), k.sent);
        // Holds in both cases: either the text was already in this form, or the send has put it
        // there.
        EXPECT_EQ(interval.value(), own);
        if (k.sent) {
            EXPECT_EQ(Wire(interval), own);
        }
        // The node now has its own form, so the same confirmation adds no further send in either
        // case.
        PickInterval(*fresh->Value());
        EXPECT_EQ(tav.nodeValues.size(), k.sent);
    }
    // A changed interval goes once in the model's own form.
    tav.nodeValues.clear();
    // `intervalRow` still points at the last row of the loop, whose own controller has ended with
    // its round.
    timeIntervalMVController c(&interval, &tav, intervalRow, &sceneController);
    PickInterval(Interval(0, 0, 45));
    ASSERT_EQ(tav.nodeValues.size(), 1u);
    EXPECT_EQ(Wire(interval), R"({"years":"0","months":"0","days":"0","hours":"0","minutes":"45","seconds":"0"})");
}

// After a pick the row is disabled for two separate reasons, waiting for the answer and the node's
// own rules. The answer ends the first one only, so each row has to combine both.
TEST_F(PickerControllersTest, AUserValueDisablesTheRowWithTheFeedbackBarUntilTheAnswerAndTheNodesRulesStillHold) {
    Server(date, "31/12/2024 10:00:00");
    Server(interval, R"({"years":"0","months":"0","days":"1","hours":"2","minutes":"30","seconds":"0"})");
    datePickerMVController dates(&date, &tav, dateRow, &sceneController);
    timeIntervalMVController intervals(&interval, &tav, intervalRow, &sceneController);
    kplGui3dTavRowProController* dateBase = dateRow->baseItemRow();
    kplGui3dTavRowProController* intervalBase = intervalRow->baseItemRow();
    EXPECT_FALSE(dateRow->IsDisable());
    EXPECT_FALSE(Feedback(dateBase));

    PickDate(Day(2025, 1, 2, 10, 0));
    PickInterval(Interval(2, 0, 0));
    ASSERT_EQ(tav.nodeValues.size(), 2u);
    EXPECT_TRUE(dateRow->IsDisable());
    EXPECT_TRUE(Feedback(dateBase));
    EXPECT_TRUE(intervalRow->IsDisable());
    EXPECT_TRUE(Feedback(intervalBase));
    // A rule evaluation while waiting keeps the row disabled.
    date.ComputeGuiBehaviour();
    interval.ComputeGuiBehaviour();
    EXPECT_TRUE(dateRow->IsDisable());
    EXPECT_TRUE(intervalRow->IsDisable());

    // The answer enables them again, unless the node's rules disable it meanwhile.
    interval.disableIcon = "always";
    Server(date, "02/01/2025 10:00:00");
    // The node's own current value serves as the answer; it does not need to differ to end the
    // waiting.
    Server(interval, interval.value());
    EXPECT_FALSE(dateRow->IsDisable());
    EXPECT_FALSE(Feedback(dateBase));
    EXPECT_TRUE(intervalRow->IsDisable());
    EXPECT_FALSE(Feedback(intervalBase));
}

// The feedback bar tells the two kinds of disabled row apart: a node still waiting for its first
// value shows it, a node disabled by its rules does not.
TEST_F(PickerControllersTest, ANodeDisabledByItsRulesOrStillWaitingIsShownDisabledFromTheStart) {
    // Never answered yet: the node waits for its first value.
    datePickerMVController waiting(&date, &tav, dateRow, &sceneController);
    EXPECT_TRUE(dateRow->IsDisable());
    EXPECT_TRUE(Feedback(dateRow->baseItemRow()));
    // Ends this controller's hold on the node before a second one is built for it on a new row.
    waiting.Destroy();

    Server(date, "31/12/2024 00:00:00");
    Server(interval, R"({"years":"0","months":"0","days":"1","hours":"2","minutes":"30","seconds":"0"})");
    // Set before the controllers are built, with no later event to announce it, so they must read
    // the rules at construction.
    date.disableIcon = interval.disableIcon = "always";
    DateRow* freshDate = dynamic_cast<DateRow*>(vnFactory::CreateDatePickerRow("date").get());
    datePickerMVController dates(&date, &tav, freshDate, &sceneController);
    timeIntervalMVController intervals(&interval, &tav, intervalRow, &sceneController);
    EXPECT_TRUE(freshDate->IsDisable());
    EXPECT_TRUE(intervalRow->IsDisable());
    EXPECT_FALSE(Feedback(freshDate->baseItemRow()));
    EXPECT_FALSE(Feedback(intervalRow->baseItemRow()));
}

// Runs through each listed mode with both rows. A refused tap must have no side effect either: no
// editor, nothing added to the scene, nothing sent.
TEST_F(PickerControllersTest, ATapOpensThePickerOnlyInTheModesThatOperateDevices) {
    Server(date, "31/12/2024 00:00:00");
    Server(interval, R"({"years":"0","months":"0","days":"1","hours":"2","minutes":"30","seconds":"0"})");
    datePickerMVController dates(&date, &tav, dateRow, &sceneController);
    timeIntervalMVController intervals(&interval, &tav, intervalRow, &sceneController);
    struct Case {
        EEditMode mode;
        bool opens;
    };
    const Case cases[] = {{EEditMode::Timer, false},         {EEditMode::EditUI, false},
                          {EEditMode::ForceTimer, false},    {EEditMode::Favorites, false},
                          {EEditMode::TimerCalendar, false}, {EEditMode::Info, true},
                          {EEditMode::Normal, true},         {EEditMode::Recording, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(ToString(k.mode));
        vnUtility::set_editMode(k.mode);
        TapValue(*dateRow);
        TapValue(*intervalRow);
        EXPECT_EQ(dateRow->picker() != nullptr, k.opens);
        EXPECT_EQ(intervalRow->picker() != nullptr, k.opens);
        // Closes the picker without a value, so the next mode starts with none open and a leftover
        // cannot pass for a new one.
        if (dateRow->picker()) dateRow->picker()->onCancelCallback()(dateRow->picker());
        if (intervalRow->picker()) intervalRow->picker()->onCancelCallback()(intervalRow->picker());
        Frames(1);
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(sceneController.added.empty());
    EXPECT_TRUE(tav.nodeValues.empty());
}

// After Destroy the rows still work as widgets, but nothing connects them to the nodes. A pick
// changes the row and is not sent; a server value reaches the node and not the row.
TEST_F(PickerControllersTest, DestroyLeavesNoHandlerOnTheNodesAndLateEventsDoNothing) {
    Server(date, "31/12/2024 00:00:00");
    // Counts from before the controllers exist, to compare with after Destroy. The mode event is
    // shared by the whole program, so a handler left there would outlast the test.
    const std::size_t dateHandlers = date.onValueChangeCallback().Count();
    const std::size_t intervalHandlers = interval.onGuiBehaviourChangeCallback().Count();
    const std::size_t modeHandlers = vnUtility::onChangeEditMode().Count();
    datePickerMVController dates(&date, &tav, dateRow, &sceneController);
    timeIntervalMVController intervals(&interval, &tav, intervalRow, &sceneController);
    dates.Destroy();
    intervals.Destroy();
    // A second call must be harmless and must not remove handlers that belong to others.
    intervals.Destroy();
    EXPECT_EQ(date.onValueChangeCallback().Count(), dateHandlers);
    EXPECT_EQ(interval.onGuiBehaviourChangeCallback().Count(), intervalHandlers);
    EXPECT_EQ(vnUtility::onChangeEditMode().Count(), modeHandlers);
    // A destroyed controller no longer reports the node's "450".
    EXPECT_EQ(dates.referenceID(), "-1");
    PickDate(Day(2025, 5, 5));
    PickInterval(Interval(9, 9, 9));
    Server(date, "01/01/2026 00:00:00");
    // The row keeps the date picked in it, 5 May 2025, although the server has since sent 1
    // January 2026, which the node did take.
    EXPECT_EQ(dateRow->Value(), Day(2025, 5, 5));
    EXPECT_TRUE(tav.nodeValues.empty());
    EXPECT_EQ(date.value(), Day(2026, 1, 1));
}

} // namespace
