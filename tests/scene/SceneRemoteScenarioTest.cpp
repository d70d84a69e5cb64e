// The recorded scenario: its state table, the commands it prepares, the scene recorder
// it drives, the server's messages and the step list.
#include "tests/scene/SceneTestSupport.h"

#include "tests/support/testing/LogCapture.h"

using namespace scene_test;
using kpl::Ruvo::ESceneRecorderPlayMode;
using kpl::Ruvo::ESceneRecorderState;
using S = ESceneRecorderState;

namespace {

// Holds two scenario nodes and a switch, a slider and a colour light, all as JSON records that a
// test turns into nodes with Make. Two scenarios are needed because they share the scene's one
// recorder and affect each other through it.
class RemoteScenarioTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        Records(R"([{"UId":"100","type":"remoteScenario"},{"UId":"200","type":"remoteScenario"},
                    {"UId":"11","type":"switch"},
                    {"UId":"12","type":"slider","min":"0","max":"50","step":"1"},
                    {"UId":"13","type":"rgb-light"}])");
    }
    template <class K>
    K* Make(const std::string& reference) {
        // The qualified call reaches the base's Make, which this one hides. A null result is
        // reported here but does not end the test, so a caller that goes on to use the node has to
        // check it with an ASSERT.
        auto* node = RecordsTest::Make<K>(reference);
        EXPECT_NE(node, nullptr) << reference;
        return node;
    }
    // A message of the logic engine for the node.
    static bool Server(SG::RemoteScenario* node, const std::string& command, const std::string& args) {
        // The result is the node's own answer: the tests below expect true even for
        // navigator_change, and false for timer_get.
        return node->SetValue(nullptr, nullptr, command, 100, 1, command, kpl::kplJson::Parse(args));
    }
    kpl::Ruvo::ISceneRecorder& recorder() { return graph.scene()->sceneRecorder(); }
};

// The changers raised on a node, in order ("M" Model, "T" Tav).
struct Trace {
    std::string text;
    void Attach(SG::Base* node) {
        // The handler keeps the address of this Trace, so the Trace has to stay in place and alive
        // while the node can raise a change. Attach it after the node has reached its starting
        // state, or the changers from the setup are in the text as well.
        node->onValueChangeCallback() +=
            [this](SG::Base*, SG::EChanger c) { text += c == SG::EChanger::Tav ? "T" : "M"; };
    }
};

} // namespace

TEST_F(RemoteScenarioTest, InitialStateIsUnknownWithAnEmptyCommandAndTheNodeIsALogicComponent) {
    auto* node = Make<SG::RemoteScenario>("100");
    EXPECT_EQ(node->value(), S::Unknown);
    EXPECT_EQ(node->playMode(), ESceneRecorderPlayMode::Unknown);
    EXPECT_EQ(node->ValueToString(), "-1");
    EXPECT_TRUE(node->isLogicComponent());
    EXPECT_FALSE(node->isListReady());
    EXPECT_EQ(node->logicCommand().ToString(), "[LogicCommand] wantsReturn=False,command=,args=");
    EXPECT_NE(graph.scene()->logicComponents.find("100"), nullptr);
}

TEST_F(RemoteScenarioTest, AppStateTable) {
    struct Row {
        S from;            // reached first (by a server message, or by the app for Recording)
        S to;              // what the app sets
        std::string trace; // changers raised by the app's call
        bool waiting;      // waiting flag afterwards
        const char* command;
        const char* args; // null: the recorder's text
        bool wantsReturn;
        bool recording; // recorder records for this node afterwards
    };
    // "M" with waiting set means the app's change now needs the server's answer. Where Recording
    // is entered or left, the node answers itself, so "MT" comes at once and nothing is waited
    // for. Setting the state the node already has raises nothing, yet Play -> Play still prepares
    // its command.
    const Row rows[] = {
        {S::Stop, S::Play, "M", true, "remotescenario_value_set", R"({"value":"1"})", false, false},
        {S::Play, S::Stop, "M", true, "remotescenario_value_set", R"({"value":"0"})", false, false},
        {S::Play, S::Play, "", false, "remotescenario_value_set", R"({"value":"1"})", false, false},
        {S::Stop, S::StopAndSave, "M", true, "remotescenario_set", nullptr, true, false},
        {S::Stop, S::Recording, "MT", false, "remotescenario_value_set", R"({"value":"0"})", false, true},
        {S::Recording, S::Play, "MT", false, "remotescenario_value_set", R"({"value":"1"})", false, true},
        {S::Recording, S::StopAndSave, "MT", false, "remotescenario_set", nullptr, true, false},
        {S::Recording, S::Recording, "", false, "remotescenario_value_set", R"({"value":"0"})", false, true},
        {S::Play, S::Unknown, "M", true, "remotescenario_value_set", R"({"value":"0"})", false, false},
    };
    for (const Row& row : rows) {
        // Each row sets the graph up anew, with SetUp called by hand to put the records back:
        // Recording -> Play leaves the recorder running, and that must not reach the next row.
        graph.InitWithoutParse();
        SetUp();
        auto* node = Make<SG::RemoteScenario>("100");
        if (row.from == S::Recording) {
            node->SetValue(S::Recording);
        } else {
            Server(node, "remotescenario_value_get", row.from == S::Play ? R"({"value":"1"})" : R"({"value":"0"})");
        }
        ASSERT_EQ(node->value(), row.from);
        Trace trace;
        trace.Attach(node);
        node->SetValue(row.to);
        const std::string label = ToString(row.from) + " -> " + ToString(row.to);
        EXPECT_EQ(node->value(), row.to) << label;
        EXPECT_EQ(trace.text, row.trace) << label;
        EXPECT_EQ(node->isWaitingResponse(), row.waiting) << label;
        if (row.to == S::Unknown) {
            // No command of its own: the one before stays.
            EXPECT_EQ(node->logicCommand().command, "") << label;
            continue;
        }
        EXPECT_EQ(node->logicCommand().command, row.command) << label;
        if (row.args) {
            EXPECT_EQ(node->logicCommand().args, row.args) << label;
        }
        EXPECT_EQ(node->logicCommand().wantsReturn, row.wantsReturn) << label;
        EXPECT_EQ(recorder().isRecording() && recorder().pid() == "100", row.recording) << label;
    }
}

TEST_F(RemoteScenarioTest, RecordingThenStopAndSaveSendsTheRecordingWithoutDurations) {
    tavtest::LogCapture log;
    auto* node = Make<SG::RemoteScenario>("100");
    auto* light = Make<SG::Switch>("11");
    node->SetValue(S::Recording);
    EXPECT_TRUE(log.Contains("RECORDING: 100"));
    EXPECT_TRUE(log.Contains("Tav response Recording for forward compatibilities"));
    ASSERT_TRUE(recorder().isRecording());
    // Nothing here calls the recorder's Add: changing a component while the recorder runs is
    // enough to have it noted.
    light->SetValue(std::uint8_t{1});
    node->SetValue(S::StopAndSave);
    EXPECT_FALSE(recorder().isRecording());
    EXPECT_EQ(node->logicCommand().command, "remotescenario_set");
    EXPECT_TRUE(node->logicCommand().wantsReturn);
    // This path writes 0 for the duration, unlike UpdateRecordedList, which sends the steps' own.
    // The play mode is -1 because none was set.
    EXPECT_EQ(node->logicCommand().args,
              R"({"records":[{"pid":"11","value":"1","ms_duration":"0"},{"playMode":"-1"}]})");
    EXPECT_TRUE(log.Contains("Model send StopAndSave before was Recording"));
}

TEST_F(RemoteScenarioTest, StoppingOrRecordingStopsAnotherRecordingNodeFirstButPlayingDoesNot) {
    auto* a = Make<SG::RemoteScenario>("100");
    auto* b = Make<SG::RemoteScenario>("200");
    a->SetValue(S::Recording);

    b->SetValue(S::Play);
    EXPECT_EQ(a->value(), S::Recording);
    EXPECT_TRUE(recorder().isRecording());

    tavtest::LogCapture log;
    Trace traceA;
    traceA.Attach(a);
    // b's Stop first drives a through a stop of its own: a raises "MT" and prepares value 0, the
    // recorder ends, and b reaches Stop as well. traceA was attached after a began recording, so
    // it shows the forced stop alone.
    b->SetValue(S::Stop);
    EXPECT_EQ(a->value(), S::Stop);
    EXPECT_EQ(traceA.text, "MT");
    EXPECT_EQ(a->logicCommand().args, R"({"value":"0"})");
    EXPECT_TRUE(log.Contains("SET VALUE STOP BEACUSE IS IN RECORDING OF: 200"));
    EXPECT_FALSE(recorder().isRecording());
    EXPECT_EQ(b->value(), S::Stop);

    // Recording on B while A records: A stops, B records.
    a->SetValue(S::Recording);
    // The order matters with one shared recorder: if b started it before a was stopped, a's stop
    // would end b's recording. The pid 200 shows whose recording is left running.
    b->SetValue(S::Recording);
    EXPECT_EQ(a->value(), S::Stop);
    EXPECT_EQ(b->value(), S::Recording);
    EXPECT_EQ(recorder().pid(), "200");
}

TEST_F(RemoteScenarioTest, AnAbortedRecordingSetsTheRecordingNodeToStop) {
    tavtest::LogCapture log;
    auto* a = Make<SG::RemoteScenario>("100");
    auto* b = Make<SG::RemoteScenario>("200");
    a->SetValue(S::Recording);
    Trace trace;
    trace.Attach(a);
    // Abort goes to the recorder, not to a node: a hears the state change through its handler and
    // sets itself to Stop, with the same "MT" and value 0 as when b's Stop forces it.
    recorder().Abort();
    EXPECT_EQ(a->value(), S::Stop);
    EXPECT_EQ(trace.text, "MT");
    EXPECT_EQ(a->logicCommand().args, R"({"value":"0"})");
    EXPECT_TRUE(log.Contains("SET VALUE STOP ON RECORDING STATE CHANGE OF: 100"));
    // Only the node that recorded reacts; a start or a stop of the recorder is ignored.
    EXPECT_EQ(b->value(), S::Unknown);
    recorder().Start("100");
    recorder().Stop();
    EXPECT_EQ(a->value(), S::Stop);
}

TEST_F(RemoteScenarioTest, ARemovedNodeNoLongerHearsTheRecorder) {
    auto* a = Make<SG::RemoteScenario>("100");
    a->SetValue(S::Recording);
    // ReleaseOwned hands the node to the test, so that it can be destroyed while the scene and its
    // recorder, still recording for 100, live on. Abort then raises a real state change, and a
    // handler left behind would run on freed memory.
    auto owned = graph.scene()->ReleaseOwned(a);
    ASSERT_TRUE(owned);
    owned.reset();
    recorder().Abort(); // must not reach the destroyed node
    SUCCEED();
}

TEST_F(RemoteScenarioTest, DroppedCopiesTakeTheirHandlerOffTheRecorder) {
    auto* a = Make<SG::RemoteScenario>("100");
    ASSERT_NE(a, nullptr);
    const std::size_t registered = recorder().onRecordingStateChange().Count();
    // Copies made and dropped again while the scene lives, as the step lists of the
    // server's answers do, leave nothing behind on the recorder.
    for (int i = 0; i < 50; ++i) a->Clone().reset();
    EXPECT_EQ(recorder().onRecordingStateChange().Count(), registered);
    // A second Init replaces the node's handler rather than adding one.
    a->Init();
    EXPECT_EQ(recorder().onRecordingStateChange().Count(), registered);
}

TEST(RemoteScenarioLifetime, ANodeOutlivingItsRecorderLeavesItAlone) {
    auto graph = std::make_unique<SG>();
    graph->InitWithoutParse();
    graph->AddComponentRecord("100",
                              kpl::kplJson::Parse(R"({"UId":"100","type":"remoteScenario","name":"r","icons":[]})"));
    auto* node = dynamic_cast<SG::RemoteScenario*>(graph->parse_global_component("100"));
    ASSERT_NE(node, nullptr);
    // The copy belongs to the test and not to the graph, so it can outlive the recorder that its
    // destructor would otherwise take its handler off. The graph is on the heap for the same
    // reason: the test picks the order of destruction.
    std::unique_ptr<SG::Base> copy = node->Clone();
    graph.reset(); // the scene and its recorder go first
    copy.reset();  // must not touch the destroyed recorder (ASan)
    SUCCEED();
}

TEST_F(RemoteScenarioTest, ServerMessagesTable) {
    struct Row {
        const char* command;
        const char* args;
        S expected;
        bool listReady;
    };
    // "5" reads as Play just as "1" does, "0" as Stop, and a value that is no number or is missing
    // as Unknown. Each message raises exactly one "T", even when the state does not change, as
    // with "x" on a node that is already Unknown.
    const Row rows[] = {
        {"remotescenario_value_get", R"({"value":"5"})", S::Play, false},
        {"remotescenario_value_set", R"({"value":"0"})", S::Stop, false},
        {"remotescenario_value_get", R"({"value":"x"})", S::Unknown, false},
        {"remotescenario_value_set", R"({})", S::Unknown, false},
        {"remotescenario_set", R"({})", S::StopAndSave, false},
        {"remotescenario_get", R"({"scenario":[]})", S::Unknown, true},
        {"navigator_change", R"({"value":"1"})", S::Unknown, false},
    };
    for (const Row& row : rows) {
        graph.InitWithoutParse();
        SetUp();
        auto* node = Make<SG::RemoteScenario>("100");
        Trace trace;
        trace.Attach(node);
        EXPECT_TRUE(Server(node, row.command, row.args)) << row.command << row.args;
        EXPECT_EQ(node->value(), row.expected) << row.command << row.args;
        EXPECT_EQ(node->isListReady(), row.listReady) << row.command << row.args;
        EXPECT_EQ(trace.text, "T") << row.command << row.args;
        EXPECT_FALSE(node->isWaitingResponse()) << row.command;
    }
}

TEST_F(RemoteScenarioTest, SavedListIsNoLongerReadyAndWeekTimerMessagesGoToTheBase) {
    auto* node = Make<SG::RemoteScenario>("100");
    Server(node, "remotescenario_get", R"({"scenario":[]})");
    EXPECT_TRUE(node->isListReady());
    // A list read earlier stops counting as ready once remotescenario_set arrives; it takes
    // another remotescenario_get to make it ready again.
    Server(node, "remotescenario_set", "{}");
    EXPECT_FALSE(node->isListReady());
    EXPECT_EQ(node->value(), S::StopAndSave);

    Trace trace;
    trace.Attach(node);
    EXPECT_FALSE(Server(node, "timer_get", R"({"enable":"1"})"));
    EXPECT_EQ(trace.text, "");
}

TEST_F(RemoteScenarioTest, StepListGivesCopiesWithTheRecordedValuesAndThePlayMode) {
    auto* node = Make<SG::RemoteScenario>("100");
    auto* light = Make<SG::Switch>("11");
    auto* slider = Make<SG::Slider>("12");
    auto* rgb = Make<SG::RGBLight>("13");
    Server(node, "remotescenario_get", R"({"scenario":[
        {"pid":"11","value":"1","ms_duration":"1500"},
        {"pid":"12","value":"12.5","ms_duration":"x"},
        {"pid":"13","value":"nope","ms_duration":"20"},
        {"playMode":"0"}]})");
    // Four entries give three steps: the one with playMode sets the mode and is no step.
    ASSERT_EQ(node->components.size(), 3u);
    auto* copy = dynamic_cast<SG::Switch*>(node->components[0]->component());
    ASSERT_NE(copy, nullptr);
    // The step holds a clone that carries the recorded value. Writing to the node found in the
    // scene would change the light there when a list is merely read.
    EXPECT_NE(copy, light);
    EXPECT_EQ(copy->value(), 1);
    EXPECT_EQ(node->components[0]->duration(), 1500);
    EXPECT_EQ(light->value(), 0); // the looked-up switch is unchanged
    EXPECT_FLOAT_EQ(dynamic_cast<SG::Slider*>(node->components[1]->component())->value(), 12.5f);
    // "x" is no number, so the delay becomes 0 and the step stays in the list.
    EXPECT_EQ(node->components[1]->duration(), 0);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    // A value that does not read for its kind is kept as it came, without a copy.
    EXPECT_EQ(node->components[2]->component(), nullptr);
    EXPECT_TRUE(node->components[2]->isKept());
    EXPECT_EQ(node->components[2]->keptReference(), "13");
    EXPECT_EQ(node->components[2]->keptValue(), "nope");
    EXPECT_EQ(node->components[2]->duration(), 20);
    EXPECT_EQ(rgb->value(), 0u);
    // a delay that does not read cannot go back as it came
    EXPECT_FALSE(node->isListComplete());
    EXPECT_EQ(node->playMode(), ESceneRecorderPlayMode::Cicle);
    // The mode is handed on to the scene's recorder as well, whose text ends with the play mode it
    // holds.
    EXPECT_EQ(recorder().playMode(), ESceneRecorderPlayMode::Cicle);

    Server(node, "remotescenario_get", R"({"scenario":[{"playMode":"1"}]})");
    EXPECT_TRUE(node->components.empty());
    EXPECT_EQ(node->playMode(), ESceneRecorderPlayMode::Normal);
    Server(node, "remotescenario_get", R"({"scenario":[{"playMode":"7"}]})");
    EXPECT_EQ(node->playMode(), ESceneRecorderPlayMode::Unknown);
}

// A scenario is shared by every user of the server: a step for a component this user's
// project does not hold is kept as it came among the steps read, said once in plain words,
// and goes back unchanged with the next save.
TEST_F(RemoteScenarioTest, AStepOfAComponentNotInTheProjectIsKeptAsItCameAndSavedBack) {
    tavtest::LogCapture log;
    auto* node = Make<SG::RemoteScenario>("100");
    Make<SG::Switch>("11");
    Trace trace;
    trace.Attach(node);
    Server(node, "remotescenario_get", R"({"scenario":[
        {"pid":"11","value":"1","ms_duration":"10"},
        {"pid":"211","value":"0.75","ms_duration":"20"},
        {"pid":"212","value":"on","ms_duration":"30"},
        {"pid":"11","value":"0","ms_duration":"40"},{"playMode":"1"}]})");
    // The kept steps hold their places between the two of 11; dropping or moving one would change
    // the shared scenario at the next save.
    ASSERT_EQ(node->components.size(), 4u);
    EXPECT_NE(node->components[0]->component(), nullptr);
    EXPECT_TRUE(node->components[1]->isKept());
    EXPECT_EQ(node->components[2]->keptValue(), "on");
    EXPECT_NE(node->components[3]->component(), nullptr);
    EXPECT_TRUE(node->isListReady());
    EXPECT_TRUE(node->isListComplete());
    EXPECT_EQ(trace.text, "T");
    EXPECT_FALSE(log.Contains("No component"));
    EXPECT_FALSE(log.Contains("ex on reading"));
    EXPECT_EQ(log.Count("kept as they came"), 1u) << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(log.Contains("2 steps this project cannot show, kept as they came (components 211, 212)"));

    const std::string asRead = R"({"records":[{"pid":"11","value":"1","ms_duration":"10"},)"
                               R"({"pid":"211","value":"0.75","ms_duration":"20"},)"
                               R"({"pid":"212","value":"on","ms_duration":"30"},)"
                               R"({"pid":"11","value":"0","ms_duration":"40"},{"playMode":"1"}]})";
    EXPECT_EQ(node->RecordedListText(node->components), asRead);
    // This copies the list but not the steps, which are shared pointers. Erasing the first entry
    // leaves the node's own list alone until UpdateRecordedList takes the edited one over, and the
    // comparison at the end holds because both point at the same steps.
    SG::RemoteScenario::SummaryList edited = node->components;
    edited.erase(edited.begin());
    node->UpdateRecordedList(edited);
    EXPECT_EQ(node->logicCommand().args, R"({"records":[{"pid":"211","value":"0.75","ms_duration":"20"},)"
                                         R"({"pid":"212","value":"on","ms_duration":"30"},)"
                                         R"({"pid":"11","value":"0","ms_duration":"40"},{"playMode":"1"}]})");
    EXPECT_EQ(node->components, edited) << "the saved list is the node's list";
}

// A list this app could not read in full must never be saved over the server's.
TEST_F(RemoteScenarioTest, AListReadOnlyInPartIsMarkedSo) {
    auto* node = Make<SG::RemoteScenario>("100");
    Make<SG::Switch>("11");
    // What counts is whether everything read could go back. A step for 999 is complete because it
    // is kept as it came, but an unreadable or absent delay, an object as value or a bare 7 among
    // the steps makes the list incomplete. An empty list is complete; one that is absent or no
    // array is not.
    const std::pair<const char*, bool> cases[] = {
        {R"({"scenario":[{"pid":"11","value":"1","ms_duration":"10"},{"playMode":"0"}]})", true},
        {R"({"scenario":[{"pid":"999","value":"1","ms_duration":"10"}]})", true},
        {R"({"scenario":[]})", true},
        {R"({"scenario":"none"})", false},
        {R"({})", false},
        {R"({"scenario":[{"pid":"11","value":"1","ms_duration":"10"},7]})", false},
        {R"({"scenario":[{"pid":"11","value":"1"}]})", false},
        {R"({"scenario":[{"pid":"999","value":"1","ms_duration":"soon"}]})", false},
        {R"({"scenario":[{"pid":"11","value":{},"ms_duration":"10"}]})", false},
    };
    for (const auto& [list, complete] : cases) {
        // A good list is read before each case, so a false result comes from the case itself and
        // not from the one before.
        Server(node, "remotescenario_get", R"({"scenario":[{"pid":"11","value":"1","ms_duration":"1"}]})");
        ASSERT_TRUE(node->isListComplete());
        Server(node, "remotescenario_get", list);
        EXPECT_EQ(node->isListComplete(), complete) << list;
        // Ready and complete are separate: ready says that an answer came, even {}, so code about
        // to save a list has to look at complete too.
        EXPECT_TRUE(node->isListReady()) << list;
    }
}

TEST_F(RemoteScenarioTest, UpdateRecordedListWritesTheStepsWithDurationsAndNormalisedSliders) {
    tavtest::LogCapture log;
    auto* node = Make<SG::RemoteScenario>("100");
    auto* light = Make<SG::Switch>("11");
    auto* slider = Make<SG::Slider>("12");
    node->set_playMode(ESceneRecorderPlayMode::Normal);
    auto lightCopy = std::shared_ptr<SG::Base>(light->Clone());
    static_cast<SG::Switch*>(lightCopy.get())->SetValue(std::uint8_t{1});
    auto sliderCopy = std::shared_ptr<SG::Base>(slider->Clone());
    // On the slider's range of 0 to 50 this gives (25 - 0) / (50 - 0) = 0.5, the value expected in
    // the saved text.
    static_cast<SG::Slider*>(sliderCopy.get())->SetValue(25.0f);
    // Four entries, two records: the null pointer and the summary without a component are passed
    // over and leave no gap in the text.
    SG::RemoteScenario::SummaryList list = {
        std::make_shared<SG::RemoteScenarioSummary>(lightCopy, 1500),
        nullptr,
        std::make_shared<SG::RemoteScenarioSummary>(nullptr, 3),
        std::make_shared<SG::RemoteScenarioSummary>(sliderCopy, 200),
    };
    Trace trace;
    trace.Attach(node);
    // The second round starts from StopAndSave. SetValue with the state already held raises
    // nothing, but each save of a list is a new request, so it must raise "M" and wait again.
    for (int round = 0; round < 2; ++round) {
        trace.text.clear();
        node->UpdateRecordedList(list);
        EXPECT_EQ(trace.text, "M") << round; // also when already StopAndSave
        EXPECT_EQ(node->value(), S::StopAndSave);
        EXPECT_TRUE(node->isWaitingResponse());
        EXPECT_EQ(node->logicCommand().command, "remotescenario_set");
        EXPECT_TRUE(node->logicCommand().wantsReturn);
        EXPECT_EQ(node->logicCommand().args, R"({"records":[{"pid":"11","value":"1","ms_duration":"1500"},)"
                                             R"({"pid":"12","value":"0.5","ms_duration":"200"},{"playMode":"1"}]})");
    }
    EXPECT_TRUE(log.Contains("UPDATE RECORDED LIST --> ADD CMP 12"));
    EXPECT_FALSE(recorder().isRecording()); // the node used a recorder of its own

    // Saving a list while recording answers at once.
    node->SetValue(S::Recording);
    trace.text.clear();
    node->UpdateRecordedList(list);
    // Leaving Recording adds "T" at once, as in the state table, so no answer is awaited.
    EXPECT_EQ(trace.text, "MT");
    EXPECT_FALSE(node->isWaitingResponse());
}

TEST_F(RemoteScenarioTest, AStepListReadAgainAndAgainOnOneGraphLinksNoCopies) {
    // The steps are copies of the scene's nodes, not links: a long run of reads never
    // reaches the parse's limit of linked copies.
    auto* node = Make<SG::RemoteScenario>("100");
    // These originals are made before the limit is lowered; with node 100 they are four, which
    // leaves one of the five.
    for (const char* reference : {"11", "12", "13"}) Make<SG::Base>(reference);
    graph.set_maxLinkedCopies(5); // one copy left
    const std::string steps = R"({"scenario":[{"pid":"11","value":"1","ms_duration":"10"},
        {"pid":"12","value":"3","ms_duration":"10"},{"pid":"13","value":"0","ms_duration":"10"}]})";
    // 2000 reads of three steps make 6000 copies. Had they counted as links, the single one left
    // would be gone within the first read.
    for (int read = 0; read < 2000; ++read) {
        Server(node, "remotescenario_get", steps);
        ASSERT_EQ(node->components.size(), 3u) << "read " << read;
    }
    EXPECT_NE(Make<SG::Switch>("11"), nullptr) << "the reads took none of the parse's copies";
}
