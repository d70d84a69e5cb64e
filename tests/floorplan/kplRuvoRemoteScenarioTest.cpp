// The remote scenario widget against the test server's logic engine on loopback (the
// floor-plan driver's own session), on the fake clock: the waiting look until the
// engine answers, the value it sends and takes, one pulse however often 1 comes,
// recording with a lock and a pulse that hold the recorder, aborted and orphaned
// recordings, and the Modal box.
#include "tests/floorplan/FakeRuvoClient.h"
#include "tests/floorplan/FloorPlanChoiceSupport.h"

#include "floorplan/client/DriverTav.h"
#include "floorplan/client/kplIRuvoClientController.h"
#include "floorplan/client/kplRuvoScenePlant.h"
#include "floorplan/widgets/kplRuvoLock.h"
#include "floorplan/widgets/kplRuvoPulse.h"
#include "floorplan/widgets/kplRuvoRemoteScenario.h"
#include "scene/kplRecorder.h"
#include "tests/support/LogicResponder.h"
#include "tests/support/TestServer.h"
#include "tests/support/testing/FakeTouchScreenKeyboard.h"
#include "toolkit/core/kplIGui3dLoaderProController.h"
#include "toolkit/core/kplSelectionCallbacks.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace {

using namespace floorplan_test;

// The floor-plan driver over its real session.
class ServerClient final : public DriverOnlyClient {
public:
    kpl::Ruvo::DriverTav& driver() override { return m_driver; }

private:
    kpl::Ruvo::DriverTav m_driver{true, true};
};

// The first two ids live on the test server, reached through remote. The lock and the pulse keep
// the fixture's fake client, so their writes turn up in Written and not in Commands.
constexpr std::uint32_t kScenario = 900, kOther = 901, kLock = 101, kPulse = 102;

// Two clocks are at work here: Frames and Play advance the fake clock that drives widgets and
// recorder, while Until waits in real time for the network. Waiting for the server therefore adds
// nothing to animations or recorded durations.
class RemoteScenarioTest : public ChoiceWidgetTest {
protected:
    RemoteScenarioTest() { desktop = false; }
    void SetUp() override {
        ChoiceWidgetTest::SetUp();
        keyboards = tavtest::FakeTouchScreenKeyboard::Install();
        plant = engine::SceneObject::Create("m_scene_paul")->AddComponent<kplRuvoScenePlant>();
        ASSERT_TRUE(server.Start());
        // Both ids have a stored value before the driver connects, so the first read of either
        // finds one to answer with.
        for (std::uint32_t id : {kScenario, kOther}) {
            responder.Serve(id);
            responder.SetScenarioValue(id, "0");
        }
        remote.driver().Start("127.0.0.1", server.port(), "user", "password");
        // The driver gets ready only while its event queue is pumped, which Until does. A failed
        // ASSERT in SetUp makes the test body be skipped.
        ASSERT_TRUE(Until([&] { return remote.driver().isReady(); }));
    }
    void TearDown() override {
        remote.driver().Stop();
        // TearDown also runs after a SetUp that failed, so plant may still be null.
        if (plant) plant->controller().Term();
        ChoiceWidgetTest::TearDown();
    }
    // Pumps the driver until `done` holds (false: it never did).
    bool Until(const std::function<bool()>& done) {
        // 5000 rounds with a pause of 2 ms give up after at least 10 s. The condition is checked
        // after each pump, so events already queued are seen without any pause.
        for (int i = 0; i < 5000; ++i) {
            remote.driver().UpdateQueueEvents();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    // A remote scenario set up as the component factory does, answered with `value`.
    kplRuvoRemoteScenario& Scenario(std::uint32_t id = kScenario, ViewMode mode = ViewMode::Classic,
                                    const char* value = "0", bool readOnly = false) {
        Placement p;
        p.viewMode = mode;
        p.readOnly = readOnly;
        p.circle = false;
        p.uid = id;
        p.icons = {Icon{}, Icon{}};
        auto& w = Add<kplRuvoRemoteScenario>(p);
        if (kplSelectionCallbacks* c = Item(w).selectionCallbacks()) {
            // LongPress depends on this: the widget's long-press reaction is reached through these
            // callbacks, with the toolkit's own threshold.
            c->set_enableLongDown(true);
            c->set_downThresholdTime(kplGui3dSystem::downThresholdTime());
        }
        w.set_kplIRecorder(&recorder);
        // Puts the real session in place of the client the widget was added with; from here on its
        // values go to the server.
        w.kplIRuvoParameterController()->set_ruvoDriver(&remote);
        // Registered before ReadGeneral, since the answer reaches the widget through these
        // callbacks.
        remote.driver().logic().AddReference(id, id, w.logicGeneralCallbacks());
        Frames(1);
        // Stored before the read is sent, so the first answer already carries the wanted value.
        responder.SetScenarioValue(id, value);
        remote.driver().logic().ReadGeneral(); // the scene's refresh
        // An ASSERT cannot be used in a function that returns a value, so a missing answer is only
        // noted and the test goes on.
        EXPECT_TRUE(Until([&] { return !w.waitingState(); })) << "the first read is answered";
        return w;
    }
    // The logic commands the client wrote to `id`, with their arguments.
    std::vector<std::string> Commands(std::uint32_t id) const {
        // Built from what the server received, so a command counts only once it has arrived.
        // Messages without a command are left out.
        std::vector<std::string> out;
        for (const auto& m : responder.Received())
            if (m.parameterId == id && !m.command.empty()) out.push_back(m.command);
        return out;
    }
    void LongPress(const kplIGui3dItem& item) {
        // The finger stays down for six frames, 0.75 s on the fake clock, which has to be longer
        // than the threshold set in Scenario. The frames after the release let it be handled.
        Play("1 touch began 0 " + At(item) + "\n7 touch ended 0 " + At(item) + "\n", 9);
    }
    const kplRuvoScenePlantController& scene() const { return plant->controller(); }
    static bool RecBadgeShown() {
        kplIGui3dLoaderProController* loader = kplGui3dSystem::sharedLoaderPro();
        // A loader that does not exist yet counts as no badge, so this can be asked before the
        // first recording.
        return loader && loader->item() && loader->item()->gameObject()->activeInHierarchy() &&
               loader->item()->isActive();
    }
    static bool Red(kplRuvoWidgetFrame& w) {
        // Alpha is left out because the waiting look changes it independently of the recording
        // colour.
        const engine::Color c = Mesh(w).color();
        return c.r == 1 && c.g == 0 && c.b == 0;
    }

    // Members are destroyed in reverse order, so remote and responder go before the server they
    // work with. The responder also takes the server in its initialiser and must be declared after
    // it.
    tavtest::TestServer server;
    tavtest::LogicResponder responder{server};
    ServerClient remote;
    // Runs on the fixture's fake clock, which makes the recorded milliseconds exact multiples of
    // the frame time.
    kpl::kplRecorder recorder{clock};
    kplRuvoScenePlant* plant = nullptr;
    std::shared_ptr<tavtest::FakeTouchScreenKeyboard::Recorder> keyboards;
};

TEST_F(RemoteScenarioTest, ANewWidgetWaitsForItsFirstReadAndOneStartsThePulse) {
    // Set up by hand because Scenario returns only after the first answer, and the state before it
    // is what is tested here.
    Placement p;
    p.uid = kScenario;
    p.circle = false;
    auto& w = Add<kplRuvoRemoteScenario>(p);
    w.kplIRuvoParameterController()->set_ruvoDriver(&remote);
    remote.driver().logic().AddReference(kScenario, kScenario, w.logicGeneralCallbacks());
    Frames(1);
    EXPECT_TRUE(w.waitingState());
    EXPECT_NEAR(Mesh(w).color().a, kplRuvoWidgetFrame::kWaitingAlpha, 1e-5);
    // With the answer held back, the time between request and answer can be looked at for as long
    // as needed.
    responder.HoldAnswers("remotescenario_value_get");
    responder.SetScenarioValue(kScenario, "1");
    remote.driver().logic().ReadGeneral();
    ASSERT_TRUE(Until([&] { return responder.heldAnswers() > 0; }));
    EXPECT_EQ(Commands(kScenario), (std::vector<std::string>{"remotescenario_value_get"}));
    Frames(2);
    EXPECT_NEAR(Mesh(w).color().a, kplRuvoWidgetFrame::kWaitingAlpha, 1e-5) << "still waiting";
    responder.ReleaseAnswers();
    ASSERT_TRUE(Until([&] { return !w.waitingState(); }));
    EXPECT_EQ(w.value(), 1);
    EXPECT_TRUE(w.pulse());
}

TEST_F(RemoteScenarioTest, AClickSendsTheToggledValueAndWaitsForTheEngine) {
    auto& w = Scenario();
    Tap(Item(w));
    ASSERT_TRUE(Until([&] { return responder.ScenarioValue(kScenario) == "1"; }));
    const auto received = responder.Received();
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.back().command, "remotescenario_value_set");
    EXPECT_NE(received.back().text.find(R"({"value":"1"})"), std::string::npos) << received.back().text;
    // That the server has stored the value is no answer to the widget; it waits until the engine
    // sends the value back.
    EXPECT_TRUE(w.waitingState());
    Frames(1);
    EXPECT_NEAR(Mesh(w).color().a, kplRuvoWidgetFrame::kWaitingAlpha, 1e-5);
    // the engine reports the new value
    responder.SendCommand(kScenario, "remotescenario_value_set", R"({"value":"1"})");
    ASSERT_TRUE(Until([&] { return !w.waitingState(); }));
    EXPECT_TRUE(w.pulse());
    // a value that is no byte clears the wait and changes nothing else
    Tap(Item(w));
    ASSERT_TRUE(Until([&] { return responder.ScenarioValue(kScenario) == "0"; }));
    responder.SendCommand(kScenario, "remotescenario_value_set", R"({"value":"300"})");
    ASSERT_TRUE(Until([&] { return !w.waitingState(); }));
    // The click had already turned 1 into 0, and the 300 is discarded. Cut down to a byte it would
    // have shown up as 44.
    EXPECT_EQ(w.value(), 0);
}

TEST_F(RemoteScenarioTest, RepeatedOnesRunOnePulseAndZeroStopsIt) {
    auto& w = Scenario(kScenario, ViewMode::Classic, "1");
    const engine::RoutineRef pulse = w.pulse();
    ASSERT_TRUE(pulse);
    for (int i = 0; i < 2; ++i) {
        // A repeated 1 changes nothing visible to wait for, so the acknowledgement is used as the
        // sign that the command has come through.
        const std::size_t before = responder.Acknowledgements().size();
        responder.SendCommand(kScenario, "remotescenario_value_get", R"({"value":"1"})");
        ASSERT_TRUE(Until([&] { return responder.Acknowledgements().size() > before; }));
        Frames(1);
    }
    EXPECT_TRUE(w.pulse() == pulse) << "one pulse for three ones";
    responder.SendCommand(kScenario, "remotescenario_value_set", R"({"value":"0"})");
    ASSERT_TRUE(Until([&] { return w.value() == 0; }));
    EXPECT_FALSE(w.pulse());
}

TEST_F(RemoteScenarioTest, ARecordingSendsTheValuesSetMeanwhileWithTheirTiming) {
    auto& w = Scenario();
    Placement p;
    p.uid = kLock;
    p.icons = {Icon{}, Icon{}};
    auto& lock = Add<kplRuvoLock>(p);
    lock.set_kplPassword("1");
    // All three widgets share one recorder: the scenario starts and ends the recording, and the
    // lock and the pulse add their values to it.
    lock.set_kplIRecorder(&recorder);
    p.uid = kPulse;
    auto& pulse = Add<kplRuvoPulse>(p);
    pulse.set_kplIRecorder(&recorder);
    Frames(1);

    LongPress(Item(w));
    ASSERT_TRUE(recorder.isRecording());
    EXPECT_EQ(recorder.pid(), kScenario);
    EXPECT_TRUE(w.isRecording());
    EXPECT_TRUE(Red(w));
    EXPECT_EQ(scene().state(), "record");
    EXPECT_TRUE(RecBadgeShown());

    Tap(Item(lock));
    ASSERT_TRUE(keyboards->last());
    keyboards->last()->Type("1");
    keyboards->last()->PressDone();
    Frames(8); // 1 s
    Press(Item(pulse));
    Release(Item(pulse));
    // Lock, press and release are all written at once during the recording, although press and
    // release leave just one step in it.
    EXPECT_EQ(Written(), (std::vector<int>{1, 1, 0}));

    // The second long press on the same widget ends the recording and sends it, whereas one on
    // another widget would abort it.
    LongPress(Item(w));
    ASSERT_TRUE(Until([&] { return responder.ScenarioSteps(kScenario).value_or("[]") != "[]"; }));
    const std::vector<std::string> commands = Commands(kScenario);
    // The steps must go out once, not once for each recorded value.
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "remotescenario_set"), 1);
    // in order, each with the milliseconds since the one before (or the start) on the
    // fake clock: the lock a second after the long press, the pulse's release (which
    // replaces its press) a second after the lock
    EXPECT_EQ(*responder.ScenarioSteps(kScenario),
              R"([{"pid":"101","value":"1","ms_duration":"1000"},{"pid":"102","value":"0","ms_duration":"1000"}])");
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_FALSE(w.isRecording());
    EXPECT_FALSE(Red(w));
    EXPECT_EQ(scene().state(), "normal");
    EXPECT_FALSE(RecBadgeShown());
}

TEST_F(RemoteScenarioTest, AClickOrALongPressElsewhereAbortsTheRecordingWithoutSending) {
    auto& first = Scenario();
    auto& second = Scenario(kOther);
    // The first reads are commands too, so the check at the end compares with this count and not
    // with zero.
    const std::size_t before = Commands(kScenario).size() + Commands(kOther).size();

    // a long press on the other widget
    LongPress(Item(first));
    ASSERT_TRUE(first.isRecording());
    LongPress(Item(second));
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_EQ(scene().state(), "normal");
    // The long press is used up by the abort and does not start a recording of its own.
    EXPECT_FALSE(second.isRecording());
    EXPECT_FALSE(first.isRecording()) << "the widget whose recording went loses its look";
    EXPECT_FALSE(Red(first));

    // a click on any remote scenario
    LongPress(Item(first));
    ASSERT_TRUE(recorder.isRecording());
    Tap(Item(second));
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_EQ(scene().state(), "normal");
    EXPECT_FALSE(first.isRecording());
    EXPECT_FALSE(Red(first));
    Frames(2);
    EXPECT_EQ(Commands(kScenario).size() + Commands(kOther).size(), before) << "nothing sent";
    // The click that aborts does not toggle the clicked widget either.
    EXPECT_EQ(second.value(), 0);
}

TEST_F(RemoteScenarioTest, DestroyingTheRecordingWidgetEndsTheRecording) {
    auto& w = Scenario();
    LongPress(Item(w));
    ASSERT_TRUE(recorder.isRecording());
    ASSERT_EQ(scene().state(), "record");
    // The recorder and the scene outlive the widget, so it has to hand both back as it goes;
    // otherwise the scene would stay in its record state with nobody to end it.
    w.sceneObject()->Destroy();
    Frames(1);
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_EQ(scene().state(), "normal");
    EXPECT_FALSE(RecBadgeShown());
}

TEST_F(RemoteScenarioTest, AReadOnlyWidgetIgnoresClicksAndLongPresses) {
    auto& w = Scenario(kScenario, ViewMode::Classic, "0", true);
    // Counted after the first read, which a read-only widget still makes.
    const std::size_t before = Commands(kScenario).size();
    LongPress(Item(w));
    Tap(Item(w));
    Frames(2);
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_EQ(Commands(kScenario).size(), before);
}

TEST_F(RemoteScenarioTest, ABoxChoiceTogglesAndFadesTheChosenButton) {
    auto& w = Scenario(kScenario, ViewMode::Modal);
    Tap(Item(w));
    auto& box = *w.choiceBox();
    ASSERT_TRUE(Open(box));
    const auto buttons = Buttons(box);
    ASSERT_EQ(buttons.size(), 2u);
    // Unlike the boxes of the lock and the pulse, this one does not mark the current value.
    EXPECT_EQ(box.GetSelectButton(), nullptr) << "no button is selected";
    Tap(*buttons[0]->item());
    // A choice toggles the value whichever button is used: button 0 sends 1 here, where its index
    // would have been 0.
    ASSERT_TRUE(Until([&] { return responder.ScenarioValue(kScenario) == "1"; }));
    EXPECT_GT(Highlight(*buttons[0]), 0.0f);
    Frames(1);
    EXPECT_LE(Highlight(*buttons[0]), 0.0f) << "faded in three frames of 1/8 s";
    EXPECT_TRUE(Open(box));
    EXPECT_FALSE(w.pulse()) << "waiting: no look of the value yet";
    ClickOutside();
    EXPECT_FALSE(Open(box));
    // The responder stores the new value but the test sends no report of it, so the wait lasts to
    // the end.
    EXPECT_TRUE(w.waitingState());
    EXPECT_TRUE(w.pulse()) << "closing draws the value's look, also while waiting";
}

} // namespace

namespace {

TEST(RemoteScenarioValue, OnlyAWholeNumberFromZeroTo255IsAValue) {
    struct Case {
        const char* args;
        // Empty where the text must be refused. Quoted and bare numbers both count, and 256 and -1
        // lie just outside the two ends of the range.
        std::optional<int> value;
    } cases[] = {
        {R"({"value":"1"})", 1},    {R"({"value":255})", 255}, {R"({"value":"0"})", 0},
        {R"({"value":"256"})", {}}, {R"({"value":"-1"})", {}}, {R"({"value":"1.5"})", {}},
        {R"({"value":"on"})", {}},  {R"({"value":null})", {}}, {R"({"other":"1"})", {}},
    };
    for (const Case& c : cases) {
        const kpl::JsonObjectPtr args = kpl::kplJson::Parse(c.args);
        // Makes sure the sample itself is valid JSON, so that an empty result below comes from
        // ScenarioValue and not from the parser.
        ASSERT_TRUE(args) << c.args;
        const std::optional<std::uint8_t> v = kplRuvoRemoteScenario::ScenarioValue(*args);
        EXPECT_EQ(v.has_value(), c.value.has_value()) << c.args;
        if (v && c.value) {
            EXPECT_EQ(*v, *c.value) << c.args;
        }
    }
}

} // namespace
