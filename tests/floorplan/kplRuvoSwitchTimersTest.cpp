// The switch's week timers over the driver's logic channel, with the logic engine's
// answers (the engine's own texts) fed to the driver as the server would send them,
// and the shared loader and weekly timer panel on the fake clock.
#include "tests/floorplan/WidgetTestSupport.h"

#include "floorplan/widgets/kplRuvoSwitch.h"
#include "protocol/logic/RuvoLogicProtocol.h"
#include "tests/support/LogicResponder.h"
#include "toolkit/core/Factory.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dLoaderProController.h"
#include "toolkit/core/kplIGui3dTimerProController.h"
#include "toolkit/time/kplGui3dTimeControls.h"
#include "toolkit/time/kplGui3dTimerProController.h"
#include "toolkit/time/kplIGui3dEventSummaryProController.h"

#include <string>
#include <vector>

namespace {

using namespace floorplan_test;
using tavtest::LogicResponder;

// A message the switch wrote on the logic channel.
struct Message {
    std::uint32_t id = 0;
    std::int32_t fid = 0, mid = 0;
    std::string command, argsText;
    kpl::JsonObjectPtr args;
};

// Drives a kplRuvoSwitch through the client's driver: a test takes the switch's messages with
// Written, then plays the engine with Ack (the message was received) and Return (the data asked
// for). These two are separate events, and the tests depend on sending them in different orders or
// leaving one out.
class SwitchTimers : public WidgetTest {
protected:
    // The time control creators have to be installed before the shared objects are built, because
    // SetUp expects the shared timer panel to be the concrete kplGui3dTimerProController.
    void BeforeSharedResources() override { kplGui3dTimeControls::InstallCreators(); }
    void SetUp() override {
        WidgetTest::SetUp();
        // The cast gives null if the shared panel is of another type, and the ASSERT then stops
        // the test before its body runs.
        panel = dynamic_cast<kplGui3dTimerProController*>(kplGui3dSystem::sharedTimerPro());
        loader = kplGui3dSystem::sharedLoaderPro();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(loader, nullptr);
        // The mask holds the days in bits 0 to 6, starting at Monday, and "enabled" in bit 7: 0x80
        // | 0x05 has bits 0 and 2 set, so the row is active on Monday and Wednesday.
        timers.AddTimerWeek("Garden", 700, false)->AddEvent(7, 30, 0, 0x80 | 0x05, "1"); // Mon, Wed
        timers.AddTimerWeek("Hall", 701, false);
        // 0x7F sets all seven day bits, so this row is on whichever day the panel shows.
        timers.AddTimerWeek("Porch", 702, false)->AddEvent(22, 0, 0, 0x80 | 0x7F, "42.5"); // a set-point
    }
    void TearDown() override {
        WidgetTest::TearDown();
        // The factory outlives a single test, so an empty creator is put under each of these names
        // once the base class has finished its own teardown.
        for (const char* creator : {"CreateDays", "CreateEvent", "CreateYearCalendar", "CreateEventSummary",
                                    "CreateTimer", "CreateYearTimerCalendar"})
            kpl::Stage::Factory::InstallCreator(creator, {});
    }

    // Builds a switch on the default placement, whose parameter is 100. Each call hands over the
    // same fixture collection, while the edits of a test are looked up in the switch's own copy.
    kplRuvoSwitch& Switch(bool withTimers = true) {
        Placement p;
        p.icons = {Icon{{1, 0, 0, 1}, true}, Icon{{0, 1, 0, 1}, true}};
        auto& sw = Add<kplRuvoSwitch>(p);
        // An empty collection stands for a floor plan without timers; SetUpTimers is still called,
        // so both variants go through the same path.
        kpl::kplTimerWeekCollection none;
        kplRuvoSwitch::SetUpTimers(sw, withTimers ? timers : none, &client.driver().logic());
        Frames(1);
        // Puts the switch in state 1. A new event takes its value from the state shown, so the "1"
        // expected for an added event comes from here.
        Send(p.uid, std::uint8_t{1});
        return sw;
    }

    // The logic messages written since the last call.
    std::vector<Message> Written() {
        // Each call continues at m_seen, so a message is returned once. Call it before an action
        // to drop older traffic, or afterwards to get just what the action wrote.
        std::vector<Message> out;
        auto& sent = client.session->commands.sent;
        for (; m_seen < sent.size(); ++m_seen) {
            // Other write operations are passed over but still counted in m_seen, so they are not
            // looked at again.
            if (sent[m_seen].operation != "String") continue;
            const kpl::JsonObjectPtr root = kpl::kplJson::Parse(sent[m_seen].text);
            if (!root) continue;
            Message m;
            // The uid of the write is the logic id of the timer (700 to 702); Ack and Return send
            // their texts back to that same id.
            m.id = sent[m_seen].uid;
            m.fid = std::stoi(root->find("fid")->TextForm().value_or("0"));
            if (const kpl::JsonValue* msg = root->find("msg"); msg && msg->asObject()) {
                m.mid = std::stoi(msg->asObject()->find("mid")->TextForm().value_or("0"));
                m.command = msg->asObject()->find("cmd")->TextForm().value_or("");
                // The arguments are kept both parsed and as text; the tests compare the text form
                // with what the timer week itself produces.
                m.args = msg->asObject()->find("args")->asObject();
                m.argsText = kpl::Ruvo::RuvoLogicParser::ArgsText(m.args);
            }
            if (!m.command.empty()) out.push_back(m); // the client's acknowledgements aside
        }
        return out;
    }
    // The engine's texts reach the driver.
    void Deliver(std::uint32_t id, const std::string& text) {
        // The queue is drained before returning, so counters such as pendingReads can be checked
        // straight after an Ack, without running a frame.
        client.session->queue.push_back(FrameEvent(TextFrame(id, text)));
        while (!client.session->queue.empty()) client.driver().UpdateQueueEvents();
    }
    // An acknowledgement names the frame id of the message it confirms, whereas an answer carries
    // the message id.
    void Ack(const Message& m) { Deliver(m.id, LogicResponder::AckText(m.fid)); }
    void Return(const Message& m, const std::string& args) {
        // The engine numbers its own frames, from 5001 upwards, which keeps them apart from the
        // small ids of the client. The mid and the command are those of the request, so the answer
        // can be matched to it.
        Deliver(m.id, LogicResponder::CommandText(++m_engineIds + 5000, m.mid, m.command, args));
    }
    // Seconds on the fake clock, in frames of 1/8 s.
    void Seconds(double s) { Frames(static_cast<int>(s * 8 + 0.5)); }

    // Shown: active and not faded out (a delayed show keeps it transparent until then).
    bool LoaderShown() const { return loader->item()->isActive() && loader->item()->transparency() < 0.99f; }
    bool PanelShown() const { return panel->item()->isActive(); }
    // The lines of the panel's current day.
    std::vector<kplIGui3dEventSummaryProController*> Lines() const { return panel->lines(); }
    // Long press, first return (of `tid`), and the editor is open.
    void OpenEditor(kplRuvoSwitch& sw) {
        // A failed ASSERT in this helper leaves only the helper; the calling test goes on.
        sw.kpl_OnLongDown();
        const std::vector<Message> reads = Written();
        ASSERT_EQ(reads.size(), 3u);
        for (const Message& m : reads) Ack(m);
        // The answer is for reads[1], the timer 701 that has no events anyway. "Garden" and
        // "Porch" therefore keep the rows given in SetUp, which later tests edit.
        Return(reads[1], R"({"pid":"100","enable":"1","events":[]})");
        Frames(1);
        ASSERT_TRUE(PanelShown());
    }
    // Looks in the switch's copy and not in the fixture's collection. It needs a switch with
    // timers, since timers() is null without them.
    const kpl::kplTimerWeek& Copy(kplRuvoSwitch& sw, std::uint32_t tid) { return *sw.timers()->GetTimerWeekByID(tid); }

    kpl::kplTimerWeekCollection timers;
    kplGui3dTimerProController* panel = nullptr;
    kplIGui3dLoaderProController* loader = nullptr;

private:
    // Index of the first sent command Written has not looked at yet.
    std::size_t m_seen = 0;
    int m_engineIds = 0;
};

TEST_F(SwitchTimers, TheFirstLongPressReadsEveryTimerAndTheFirstAnswerOpensTheEditor) {
    auto& sw = Switch();
    EXPECT_EQ(Copy(sw, 700).pid(), 100u) << "the copy drives the switch's parameter";
    sw.kpl_OnLongDown();
    const std::vector<Message> reads = Written();
    ASSERT_EQ(reads.size(), 3u);
    for (std::size_t i = 0; i < reads.size(); ++i) {
        // The timers are read in the order they were added, so read i goes to logic id 700 + i.
        EXPECT_EQ(reads[i].id, 700 + i);
        EXPECT_EQ(reads[i].command, "timer_get");
        EXPECT_EQ(reads[i].argsText, R"({"pid":"100"})");
    }
    EXPECT_EQ(sw.pendingReads(), 3);
    EXPECT_EQ(loader->message(), "Waiting data...");
    Frames(1);
    EXPECT_TRUE(LoaderShown());
    EXPECT_FALSE(PanelShown());
    for (const Message& m : reads) Ack(m);
    // All three acknowledgements bring the count to 0, yet the switch goes on waiting: what opens
    // the editor is a returned timer, not an empty count.
    EXPECT_EQ(sw.pendingReads(), 0);
    EXPECT_FALSE(PanelShown()) << "an acknowledgement is no answer";
    // The event text is hour, minute, second and mask in two digits each: 08, 15, 00 and FF. FF is
    // enabled on all seven days, so the line shows on any current day.
    Return(reads[0], R"({"pid":"100","enable":"0","events":[{"time":"081500FF","value":"1"}]})");
    Frames(2);
    EXPECT_TRUE(PanelShown());
    ASSERT_EQ(Lines().size(), 1u) << "the editor shows the answer it opened on";
    EXPECT_EQ(Lines()[0]->hours(), 8);
    EXPECT_FALSE(LoaderShown());
    EXPECT_EQ(panel->label(), "widget");
    EXPECT_EQ(panel->GetTimerName(0), "Garden");
    EXPECT_EQ(panel->GetTimerName(2), "Porch");
    EXPECT_FALSE(Copy(sw, 700).enable());
    EXPECT_EQ(Copy(sw, 700).EventsCount(), 1) << "the answer's data is applied";
    // This arrives with the editor already open. Its mask 7F lacks bit 7, so the event is disabled
    // but still counts as one.
    Return(reads[1], R"({"pid":"100","enable":"1","events":[{"time":"2200007F","value":"0"}]})");
    EXPECT_EQ(Copy(sw, 701).EventsCount(), 1) << "later answers update the copy";
    EXPECT_TRUE(sw.readyForTimers());
    EXPECT_FALSE(sw.waitingRead());
}

TEST_F(SwitchTimers, ALongPressAfterAGoodReadOpensAtOnceAndSendsNothing) {
    auto& sw = Switch();
    OpenEditor(sw);
    panel->onBackCallback()(panel);
    // The three saves are taken and acknowledged here, so the Written() after the second long
    // press can only return what that press sent.
    for (const Message& m : Written()) Ack(m);
    // Gives the panel time to go away before it is checked; the same second is also short of the
    // save loader's delay.
    Seconds(1);
    EXPECT_FALSE(PanelShown());
    sw.kpl_OnLongDown();
    EXPECT_TRUE(Written().empty());
    Frames(1);
    EXPECT_TRUE(PanelShown());
}

TEST_F(SwitchTimers, BackSavesEveryTimerAndTheLoaderShowsOnlyForSlowAcknowledgements) {
    // One pass acknowledges before the loader's delay has run out and the other after it, since
    // hiding a loader that is already visible and cancelling a delayed show are different paths.
    for (bool slow : {false, true}) {
        auto& sw = Switch();
        OpenEditor(sw);
        panel->onBackCallback()(panel);
        const std::vector<Message> saves = Written();
        ASSERT_EQ(saves.size(), 3u);
        for (std::size_t i = 0; i < saves.size(); ++i) {
            EXPECT_EQ(saves[i].command, "timer_set");
            // Every timer is written, changed or not, and its arguments are exactly the text of
            // the switch's copy.
            EXPECT_EQ(saves[i].argsText, sw.timers()->GetTimerWeekByIndex(static_cast<int>(i))->ToString());
        }
        EXPECT_EQ(loader->message(), "Save...");
        // At 8 frames a second, 1 s is 8 frames and stays below the 1.5 s delay, while 2 s is 16
        // frames and passes it.
        Seconds(slow ? 2 : 1);
        EXPECT_EQ(LoaderShown(), slow) << "shown after 1.5 s only";
        Ack(saves[0]);
        Ack(saves[1]);
        EXPECT_EQ(sw.pendingSaves(), 1);
        Frames(1);
        EXPECT_EQ(LoaderShown(), slow);
        Ack(saves[2]);
        // Eight seconds is longer than the seven-second limit, so a wait still running after the
        // last acknowledgement would have turned the message into "Timeout!".
        Seconds(8);
        EXPECT_FALSE(LoaderShown()) << "the third acknowledgement hides it, for good";
        EXPECT_EQ(loader->message(), "Save...");
        // The next pass places a switch on the same parameter, so this one has to be gone first.
        Destroy(sw);
        Frames(1);
    }
}

TEST_F(SwitchTimers, ANewEventTakesTheStateShownAndItsValueButtonTogglesIt) {
    auto& sw = Switch(); // shows state 1
    OpenEditor(sw);
    panel->set_currentTimer(1); // "Hall", no events
    kplIGui3dEventSummaryProController* line = panel->AddEvent(0x02, 6, 45, false);
    // Adding the line to the panel does not yet touch the timer. The callback carries it into the
    // switch's copy, as a press on the add button would.
    panel->onEventAddCallback()(panel, line);
    // Mask 0 filters nothing out: the tests get rows with the masks 0x82, 0x05 and 0x85 through
    // it.
    kpl::kplTimerWeek::EventList events = Copy(sw, 701).GetEventsByDaysMask(0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->value(), "1");
    // The line was added for bit 1, Tuesday, and not disabled, so bit 7 is set too: 0x80 | 0x02 =
    // 0x82.
    EXPECT_EQ(events[0]->daysMask(), 0x82);
    EXPECT_TRUE(line->valueController()->selected());
    line->valueController()->set_selected(false);
    panel->onEventEditValueCallback()(panel, line);
    // The list is fetched again after the edit, and its size shows that the row was changed in
    // place of adding a second one.
    events = Copy(sw, 701).GetEventsByDaysMask(0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->value(), "0");
    EXPECT_EQ(events[0]->hour(), 6);
}

TEST_F(SwitchTimers, RowsShowOnEachOfTheirDaysAndADisabledRowKeepsItsValue) {
    auto& sw = Switch();
    OpenEditor(sw);
    panel->set_currentTimer(0); // "Garden": 07:30 on Monday and Wednesday
    // The index is the bit number in the mask: 0x05 has bits 0 and 2, so only days 0 and 2 have a
    // line.
    const std::size_t expected[7] = {1, 0, 1, 0, 0, 0, 0};
    for (int day = 0; day < 7; ++day) {
        panel->set_currentDay(day);
        EXPECT_EQ(Lines().size(), expected[day]) << "day " << day;
    }
    panel->set_currentDay(2);
    ASSERT_EQ(Lines().size(), 1u);
    kplIGui3dEventSummaryProController* line = Lines()[0];
    EXPECT_TRUE(line->valueController()->selected());
    // set_disable reaches the copy without the test invoking a panel callback, unlike the add and
    // value edits.
    line->set_disable(true);
    kpl::kplTimerWeek::EventList events = Copy(sw, 700).GetEventsByDaysMask(0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->daysMask(), 0x05) << "bit 7 cleared";
    EXPECT_EQ(events[0]->value(), "1");
    line->set_disable(false);
    events = Copy(sw, 700).GetEventsByDaysMask(0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->daysMask(), 0x85);
    EXPECT_EQ(events[0]->value(), "1");
}

TEST_F(SwitchTimers, AValueThatIsNoSwitchStateShowsOffAndIsWrittenBackAsItWas) {
    auto& sw = Switch();
    OpenEditor(sw);
    panel->set_currentTimer(2); // "Porch": a set-point 42.5 every day
    ASSERT_EQ(Lines().size(), 1u);
    kplIGui3dEventSummaryProController* line = Lines()[0];
    EXPECT_FALSE(line->valueController()->selected());
    line->set_disable(true);
    // Disabling and enabling rewrites the row twice. Had either step taken the value from the
    // button, which shows off, "0" would be saved in place of "42.5".
    line->set_disable(false);
    panel->onBackCallback()(panel);
    bool found = false;
    for (const Message& m : Written())
        if (m.id == 702) {
            found = true;
            EXPECT_NE(m.argsText.find(R"("value":"42.5")"), std::string::npos) << m.argsText;
        }
    EXPECT_TRUE(found);
    // Here -1 means "no state". 255 is the largest accepted value and 256 the first beyond a byte;
    // signs, blanks, fractions and "0001" are refused too.
    for (const auto& [text, state] : std::vector<std::pair<std::string, int>>{{"0", 0},
                                                                              {"1", 1},
                                                                              {"255", 255},
                                                                              {"256", -1},
                                                                              {"42.5", -1},
                                                                              {"", -1},
                                                                              {"-1", -1},
                                                                              {" 1", -1},
                                                                              {"0001", -1}}) {
        const std::optional<std::uint8_t> got = kplRuvoSwitch::StateOf(text);
        // The byte is widened to int so that -1 stays distinct from 255 and a failure prints a
        // number, not a character.
        EXPECT_EQ(got ? int{*got} : -1, state) << text;
    }
}

TEST_F(SwitchTimers, AFloorPlanWithoutTimersHasNoLongPress) {
    auto& sw = Switch(/*withTimers=*/false);
    EXPECT_FALSE(Item(sw).selectionCallbacks()->enableLongDown());
    EXPECT_EQ(sw.timers(), nullptr);
    // Calls the handler directly, past the disabled long press, to show that it does nothing by
    // itself either.
    sw.kpl_OnLongDown();
    EXPECT_TRUE(Written().empty());
    Frames(1);
    EXPECT_FALSE(LoaderShown());
    auto& timed = Switch();
    EXPECT_TRUE(Item(timed).selectionCallbacks()->enableLongDown());
}

TEST_F(SwitchTimers, AReadAcknowledgedDuringASaveLetsTheSaveEndCleanly) {
    auto& sw = Switch();
    sw.kpl_OnLongDown();
    const std::vector<Message> reads = Written();
    ASSERT_EQ(reads.size(), 3u);
    // The answer overtakes the acknowledgements, so the editor opens while all three reads still
    // count as pending.
    Return(reads[0], R"({"pid":"100","enable":"1","events":[]})"); // answered, not yet acknowledged
    Frames(1);
    ASSERT_TRUE(PanelShown());
    const std::string before = Copy(sw, 700).ToString();
    panel->onBackCallback()(panel);
    const std::vector<Message> saves = Written();
    ASSERT_EQ(saves.size(), 3u);
    for (const Message& m : reads) Ack(m); // late acknowledgements of the reads
    // The late acknowledgements carry the frame ids of the reads and must not be taken off the
    // saves.
    EXPECT_EQ(sw.pendingSaves(), 3);
    Seconds(2);
    EXPECT_TRUE(LoaderShown());
    for (const Message& m : saves) Ack(m);
    // Long enough for the seven-second limit of the reads or of the save to strike if either were
    // still running.
    Seconds(8);
    EXPECT_FALSE(LoaderShown());
    EXPECT_NE(loader->message(), "Timeout!");
    EXPECT_EQ(Copy(sw, 700).ToString(), before);
}

TEST_F(SwitchTimers, NoAnswerInSevenSecondsTimesOutAndALateAnswerOpensNothing) {
    auto& sw = Switch();
    sw.kpl_OnLongDown();
    const std::vector<Message> reads = Written();
    ASSERT_EQ(reads.size(), 3u);
    // 6.5 s is 52 frames, just inside the limit; the further second makes 60 frames, or 7.5 s,
    // just beyond it.
    Seconds(6.5);
    EXPECT_EQ(loader->message(), "Waiting data...");
    Seconds(1);
    EXPECT_EQ(loader->message(), "Timeout!");
    engine::Color warning = kplGui3dSystem::skin()->warningColor();
    warning.a = loader->color().a; // the turning picture pulses its alpha
    ExpectColor(loader->color(), warning, "warning colour");
    EXPECT_TRUE(LoaderShown());
    EXPECT_FALSE(sw.waitingRead());
    // This makes 10 s since the press; by then the timeout notice has hidden itself.
    Seconds(2.5);
    EXPECT_FALSE(LoaderShown());
    EXPECT_FALSE(PanelShown());
    Return(reads[2], R"({"pid":"100","enable":"1","events":[{"time":"1200007F","value":"0"}]})");
    Seconds(1);
    EXPECT_FALSE(PanelShown()) << "a late answer opens nothing";
    // The late answer counts as a good read, so the next long press can open the editor without
    // asking again.
    EXPECT_TRUE(sw.readyForTimers());
    EXPECT_EQ(Copy(sw, 702).EventsCount(), 1) << "but its data is kept";
}

TEST_F(SwitchTimers, ASwitchThatGoesWhileItsEditorIsOpenLeavesThePanelFree) {
    auto& sw = Switch();
    OpenEditor(sw);
    Destroy(sw);
    Frames(1);
    // The panel is shared and outlives the switch, so a callback left on it would point at a
    // destroyed widget.
    EXPECT_TRUE(panel->onBackCallback().Empty());
    EXPECT_TRUE(panel->onDayCallback().Empty());
    // Invoking an empty callback does nothing, which makes this call valid once the switch has
    // taken its own callbacks away.
    panel->onEventRemoveCallback()(panel, nullptr); // reaches no switch
    panel->DispatchEvents();
    EXPECT_TRUE(Written().empty());
}

} // namespace
