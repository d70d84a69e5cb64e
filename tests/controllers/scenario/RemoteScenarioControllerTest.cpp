// The recorded-scenario controller on the factory's own recorded-scenario row and list
// panel, with the real command encoders writing to a recording logic channel: what each
// gesture sends in each state, the recording mode, the list with its item rows and its
// save on close, the snapshot request, and the option editors with the stand-in panels.
#include "tests/controllers/actuators/ActuatorTestSupport.h"

#include "controllers/scenario/remoteScenarioMVController.h"
#include "core/kplJson.h"
#include "link/RuvoTavClient.h"
#include "services/ForceTimerModel.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/time/kplIGui3dTimingSchedulerProController.h"
#include "widgets/events/kplGui3dRemoteScenarioEventSummaryProController.h"
#include "widgets/rows/kplGui3dTavRowRemoteScenarioPro.h"
#include "widgets/rows/kplGui3dTavRowRemoteScenarioProController.h"

#include <gtest/gtest.h>

using namespace controllers_test;
using Params = tavtest::TunnelResponder::Parameters;
using S = kpl::Ruvo::ESceneRecorderState;
using Item = kplIGui3dRemoteScenarioEventSummaryProController;

namespace {

// A switch whose copies cannot be made: a save must not lose its step.
class UncopyableSwitch final : public kpl::Ruvo::SceneGraph::Switch {
public:
    using Switch::Switch;
    std::unique_ptr<Base> Clone() const override { throw kpl::kplException(kpl::EError::Failed, "no copy"); }
};

class RemoteScenarioControllerTest : public ActuatorTest {
protected:
    void SetUp() override {
        ActuatorTest::SetUp();
        graph.InitWithoutParse();
        Records(R"([{"UId":"100","type":"remoteScenario","name":"Evening"},
                    {"UId":"11","type":"switch","name":"Lamp"},
                    {"UId":"12","type":"switch","name":"Fan"},
                    {"UId":"14","type":"slider","name":"Dimmer","min":"0","max":"100","step":"1"}])");
        node = dynamic_cast<SG::RemoteScenario*>(graph.parse_global_component("100"));
        ASSERT_NE(node, nullptr);
        for (const char* ref : {"11", "12", "14"})
            if (SG::Base* device = graph.parse_global_component(ref)) device->icons.resize(2);
        // a colour preset: a step without a device row
        auto* preset = graph.scene()->Adopt(std::make_unique<SG::ColorPreset>(graph.scene()));
        preset->Init();
        preset->reference = "13";
        preset->name = "Warm";
        graph.scene()->components["13"].push_back(preset);
        graph.scene()->logicDataTunnel = &tunnel;
        tav.sceneRoot = graph.scene();
        tav.onDispatch = [this](SG::Base* n) { kpl::Ruvo::TavClient::DispatchNodeValue(&commands, &logic, n); };
        tav.onQueryLogic = [this](SG::Base* n) { kpl::Ruvo::TavClient::QueryLogicParameter(&logic, n); };
        row = dynamic_cast<kplGui3dTavRowRemoteScenarioProController*>(
            NewRowOf<kplGui3dTavRowRemoteScenarioPro>("recorded"));
        ASSERT_NE(row, nullptr);
    }
    void TearDown() override {
        controller.reset();
        vnUtility::CloseMessageBox();
        vnUtility::set_editMode(EEditMode::Normal);
        ActuatorTest::TearDown();
    }
    void Records(const std::string& json) {
        const auto list = kpl::kplJson::ParseAsArray(json);
        ASSERT_TRUE(list);
        for (const auto& entry : *list) {
            auto record = std::make_shared<kpl::JsonObject>(*entry.asObject());
            record->set("reversed", "false");
            record->set("icons", kpl::JsonValue(std::make_shared<kpl::JsonArray>()));
            graph.AddComponentRecord(*(*record)["UId"].TextForm(), record);
        }
    }
    remoteScenarioMVController& Make() {
        controller = std::make_unique<remoteScenarioMVController>(node, &tav, row, nullptr, &sceneController);
        return *controller;
    }
    // A message of the logic engine for the node.
    void Answer(const std::string& command, const std::string& args) {
        node->SetValue(nullptr, nullptr, command, 100, 1, command, kpl::kplJson::Parse(args));
        Frames(1);
    }
    void Stopped() { Answer("remotescenario_value_get", R"({"value":"0"})"); }
    // What the row raises for a gesture: it takes the state and tells its owner.
    void Gesture(S state) {
        row->SetValue(state);
        row->onValueChangeCallback()(row, state);
    }
    void TapRow() {
        Frames(1);
        Script(At(1) + " click " + Px(*row->commandRow().buttonItem()) + "\n");
        Frames(3);
    }
    // The long press while not recording: the row opens its list and tells its owner.
    kplIGui3dTimingSchedulerProController* OpenList() {
        row->OpenTimingScheduler();
        row->onListButtonClickedCallback()(row);
        Frames(1);
        return row->timingScheduler();
    }
    void Back() {
        if (kplIGui3dTimingSchedulerProController* p = row->timingScheduler()) p->onBackCallback()(p);
        Frames(1);
    }
    void Record() {
        if (kplIGui3dTimingSchedulerProController* p = row->timingScheduler()) p->onOptionBarButtonClickedCallback()(p);
        Frames(1);
    }
    std::vector<Item*> Items() const {
        std::vector<Item*> out;
        for (kplIGui3dBaseController* c : row->GetItems().value_or(std::vector<kplIGui3dBaseController*>{}))
            if (auto* item = dynamic_cast<Item*>(c)) out.push_back(item);
        return out;
    }
    // "command args" of each logic message sent.
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        for (const auto& m : logic.messages) out.push_back(m.command + " " + m.args);
        return out;
    }
    static std::string TwoSteps() {
        return R"({"scenario":[{"pid":"11","value":"1","ms_duration":"1500"},
                               {"pid":"12","value":"0","ms_duration":"90000"},{"playMode":"1"}]})";
    }
    FakeForceTimerPanelController* OpenForce(EEditMode mode) {
        vnUtility::set_editMode(mode);
        row->onClickComponentCallback()();
        return dynamic_cast<FakeForceTimerPanelController*>(controller->options().forceTimerPanel());
    }

    SG graph;
    SG::RemoteScenario* node = nullptr;
    tavtest::RecordingTavCommands commands;
    tavtest::RecordingRuvoLogic logic;
    kplGui3dTavRowRemoteScenarioProController* row = nullptr;
    std::unique_ptr<remoteScenarioMVController> controller;
};

} // namespace

// ---- gestures, states and the recording mode

TEST_F(RemoteScenarioControllerTest, WhatEachGestureSendsInEachState) {
    Make();
    // not yet known: a tap and a closed list send nothing
    TapRow();
    OpenList();
    Back();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"remotescenario_value_get {}", "remotescenario_get {}"}));
    logic.messages.clear();

    Stopped();
    EXPECT_EQ(row->GetValue(), S::Stop);
    TapRow();
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"(remotescenario_value_set {"value":"1"})"}));
    EXPECT_TRUE(row->isFeedbackBarVisible());
    logic.messages.clear();

    // starting a recording sends nothing and puts app and home button in Recording
    Stopped();
    OpenList();
    logic.messages.clear();
    Record();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(node->value(), S::Recording);
    EXPECT_EQ(vnUtility::editMode(), EEditMode::Recording);
    EXPECT_TRUE(main.homeBlinking);
    EXPECT_EQ(row->timingScheduler(), nullptr) << "the panel closes without a save";

    // a tap discards it: only the Stop goes out, and the app is Normal again
    TapRow();
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"(remotescenario_value_set {"value":"0"})"}));
    EXPECT_EQ(vnUtility::editMode(), EEditMode::Normal);
    EXPECT_FALSE(main.homeBlinking);
    logic.messages.clear();

    // a long press while recording: the Stop, then the save with every delay "0"
    Gesture(S::Recording);
    graph.scene()->sceneRecorder().Add("11", "1", false, 2500);
    graph.scene()->sceneRecorder().Add("12", "0", false, 400);
    EXPECT_TRUE(Sent().empty());
    Gesture(S::StopAndSave);
    ASSERT_EQ(logic.messages.size(), 2u);
    EXPECT_EQ(Sent()[0], R"(remotescenario_value_set {"value":"0"})");
    EXPECT_EQ(logic.messages[1].command, "remotescenario_set");
    EXPECT_TRUE(logic.messages[1].wantsReturn);
    const std::string& saved = logic.messages[1].args;
    EXPECT_NE(saved.find(R"("pid":"11")"), std::string::npos) << saved;
    EXPECT_EQ(saved.find(R"("ms_duration":"2500")"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"("ms_duration":"0")"), std::string::npos) << saved;
    Answer("remotescenario_set", "{}");
    EXPECT_EQ(vnUtility::editMode(), EEditMode::Normal);
}

TEST_F(RemoteScenarioControllerTest, NormalModeStopsARowShowingRecordingWithoutACommand) {
    Make();
    Stopped();
    row->SetValue(S::Recording);
    vnUtility::set_editMode(EEditMode::Info);
    EXPECT_EQ(row->GetValue(), S::Recording);
    vnUtility::set_editMode(EEditMode::Normal);
    EXPECT_EQ(row->GetValue(), S::Stop);
    EXPECT_TRUE(Sent().empty());

    // the editing modes put the row in timer mode, Recording and Normal take it out
    for (auto [mode, timer] : {std::pair{EEditMode::Timer, true},
                               {EEditMode::Favorites, true},
                               {EEditMode::Recording, false},
                               {EEditMode::EditUI, true},
                               {EEditMode::Normal, false}}) {
        vnUtility::set_editMode(mode);
        EXPECT_EQ(row->isTimerMode(), timer) << ToString(mode);
    }
}

// The home button's long press ends a recording wherever the user is: its save goes out
// exactly once, from the row's controller while the page shows it, and from the call once
// the page is gone (the user left it to record), so no recording is lost.
TEST_F(RemoteScenarioControllerTest, EndingARecordingAwayFromItsRowSavesItOnceWithOrWithoutThePage) {
    for (const bool pageShown : {true, false}) {
        SCOPED_TRACE(pageShown ? "page shown" : "page gone");
        Make();
        Stopped();
        OpenList();
        Record();
        ASSERT_EQ(node->value(), S::Recording);
        if (!pageShown) controller.reset();
        EXPECT_EQ(remoteScenarioMVController::IsShown(node), pageShown);
        graph.scene()->sceneRecorder().Add("11", "1", false, 2500);
        logic.messages.clear();
        EXPECT_TRUE(remoteScenarioMVController::StopAndSaveRecording(*graph.scene(), &tav));
        ASSERT_EQ(logic.messages.size(), 1u) << ::testing::PrintToString(Sent());
        EXPECT_EQ(logic.messages[0].command, "remotescenario_set");
        EXPECT_NE(logic.messages[0].args.find(R"("pid":"11")"), std::string::npos) << logic.messages[0].args;
        EXPECT_FALSE(graph.scene()->sceneRecorder().isRecording());
        Answer("remotescenario_set", "{}");
        controller.reset();
    }
    // nothing records: nothing goes out
    tavtest::LogCapture log;
    logic.messages.clear();
    EXPECT_FALSE(remoteScenarioMVController::StopAndSaveRecording(*graph.scene(), &tav));
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(log.Contains("the recording is not saved"));
}

TEST_F(RemoteScenarioControllerTest, TheSnapshotButtonSendsOneTunnelRequestWithOnlySnapshotTrue) {
    Make();
    Stopped();
    kplIGui3dTimingSchedulerProController* panel = OpenList();
    ASSERT_NE(panel, nullptr);
    panel->onCommandsButtonClickedCallback()(panel);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].plugin, "remotescenario");
    EXPECT_EQ(written[0].componentReference, "100");
    EXPECT_EQ(written[0].parameters, (Params{{"snapshot", "true"}}));
}

// ---- the list

TEST_F(RemoteScenarioControllerTest, TheListFillsWhenTheServersListArrivesAndEachAnswerRebuildsIt) {
    Make();
    Stopped();
    OpenList();
    EXPECT_TRUE(Items().empty());
    Answer("remotescenario_get", TwoSteps());
    std::vector<Item*> items = Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->id(), "11");
    EXPECT_EQ(items[0]->GetValue(), "1");
    EXPECT_EQ(items[0]->getOffset(), platform::TimeSpan(15'000'000));
    EXPECT_EQ(items[1]->componentLabel(), "Fan");
    EXPECT_EQ(row->playMode(), kpl::Ruvo::ESceneRecorderPlayMode::Normal);

    Answer("remotescenario_get", R"({"scenario":[{"pid":"12","value":"1","ms_duration":"5"},{"playMode":"0"}]})");
    items = Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->id(), "12");
    EXPECT_EQ(row->playMode(), kpl::Ruvo::ESceneRecorderPlayMode::Cicle);
}

TEST_F(RemoteScenarioControllerTest, SavingOnCloseKeepsEveryStepNotShownAndDropsOnlyRemovedOnes) {
    Make();
    Stopped();
    // a colour preset between two switch steps has no item row
    Answer("remotescenario_get", R"({"scenario":[{"pid":"11","value":"1","ms_duration":"100"},
        {"pid":"13","value":"7","ms_duration":"200"},{"pid":"12","value":"0","ms_duration":"300"},
        {"pid":"11","value":"0","ms_duration":"400"},{"playMode":"1"}]})");
    OpenList();
    std::vector<Item*> items = Items();
    ASSERT_EQ(items.size(), 3u);
    logic.messages.clear();
    // a play mode changed and set back is no change
    row->onPlayModeCallback()(row, kpl::Ruvo::ESceneRecorderPlayMode::Cicle);
    row->onPlayModeCallback()(row, kpl::Ruvo::ESceneRecorderPlayMode::Normal);
    Back();
    EXPECT_TRUE(logic.messages.empty()) << "unchanged";

    // another play mode is a change: the list goes back as it came with it
    Answer("remotescenario_get", R"({"scenario":[{"pid":"11","value":"1","ms_duration":"100"},
        {"pid":"13","value":"7","ms_duration":"200"},{"pid":"12","value":"0","ms_duration":"300"},
        {"pid":"11","value":"0","ms_duration":"400"},{"playMode":"1"}]})");
    OpenList();
    row->onPlayModeCallback()(row, kpl::Ruvo::ESceneRecorderPlayMode::Cicle);
    logic.messages.clear();
    Back();
    ASSERT_EQ(logic.messages.size(), 1u);
    EXPECT_EQ(
        logic.messages[0].args,
        R"({"records":[{"pid":"11","value":"1","ms_duration":"100"},{"pid":"13","value":"7","ms_duration":"200"},)"
        R"({"pid":"12","value":"0","ms_duration":"300"},{"pid":"11","value":"0","ms_duration":"400"},)"
        R"({"playMode":"0"}]})");

    // an edited delay of 1.9 s is 1900 ms; two items of one device keep their own
    // values; a removed item's step is gone
    Answer("remotescenario_get", R"({"scenario":[{"pid":"11","value":"1","ms_duration":"100"},
        {"pid":"13","value":"7","ms_duration":"200"},{"pid":"12","value":"0","ms_duration":"300"},
        {"pid":"11","value":"0","ms_duration":"400"},{"playMode":"1"}]})");
    OpenList();
    items = Items();
    ASSERT_EQ(items.size(), 3u);
    items[0]->setOffset(platform::TimeSpan(19'000'000));
    items[1]->onOptionClicked()(items[1]);
    Frames(1);
    EXPECT_EQ(Items().size(), 2u);
    logic.messages.clear();
    Back();
    ASSERT_EQ(logic.messages.size(), 1u);
    EXPECT_EQ(
        logic.messages[0].args,
        R"({"records":[{"pid":"11","value":"1","ms_duration":"1900"},{"pid":"13","value":"7","ms_duration":"200"},)"
        R"({"pid":"11","value":"0","ms_duration":"400"},{"playMode":"1"}]})");
}

// A scenario is shared by every user of the server: this user's project may lack the
// components of some of its steps. Those steps are not shown, the others are; closing
// the list unchanged sends nothing, and a change sends the kept steps back as they came.
// A list that never arrived, or was read only in part, is never saved over the server's.
TEST_F(RemoteScenarioControllerTest, OnlyAChangedListReadInFullIsSavedAndItKeepsTheStepsThisUserCannotShow) {
    // a slider's step holds its value normalised into its range
    const std::string evening = R"({"scenario":[{"pid":"211","value":"1","ms_duration":"100"},
        {"pid":"11","value":"1","ms_duration":"200"},{"pid":"212","value":"0","ms_duration":"300"},
        {"pid":"14","value":"0.5","ms_duration":"400"},{"playMode":"1"}]})";
    const std::string partial = R"({"scenario":[{"pid":"211","value":"1","ms_duration":"100"},
        {"pid":"11","value":"1","ms_duration":"200"},"odd",{"playMode":"1"}]})";
    struct Case {
        const char* what;
        const std::string* list; // null: the server's list never arrives
        bool edit;               // the user moves the shown step's delay to 1.5 s
        const char* sent;        // null: nothing goes out
    };
    const Case cases[] = {
        {"never arrived", nullptr, false, nullptr}, // first: the node has had no list yet
        {"unchanged", &evening, false, nullptr},
        {"changed", &evening, true,
         R"({"records":[{"pid":"211","value":"1","ms_duration":"100"},{"pid":"11","value":"1","ms_duration":"1500"},)"
         R"({"pid":"212","value":"0","ms_duration":"300"},{"pid":"14","value":"0.5","ms_duration":"400"},)"
         R"({"playMode":"1"}]})"},
        {"read in part, changed", &partial, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make();
        Stopped();
        OpenList();
        if (c.list) Answer("remotescenario_get", *c.list);
        const std::vector<Item*> items = Items();
        ASSERT_EQ(items.size(), c.list == &evening ? 2u : c.list ? 1u : 0u);
        if (c.edit) items[0]->setOffset(platform::TimeSpan(15'000'000));
        logic.messages.clear();
        Back();
        if (!c.sent) {
            EXPECT_TRUE(logic.messages.empty()) << ::testing::PrintToString(Sent());
        } else {
            ASSERT_EQ(logic.messages.size(), 1u);
            EXPECT_EQ(logic.messages[0].command, "remotescenario_set");
            EXPECT_EQ(logic.messages[0].args, c.sent);
        }
        controller.reset();
    }
}

TEST_F(RemoteScenarioControllerTest, ASaveThatFailsIsLoggedAndToldToTheUser) {
    auto* odd = graph.scene()->Adopt(std::make_unique<UncopyableSwitch>(graph.scene()));
    odd->reference = "11";
    odd->name = "Lamp";
    odd->icons.resize(2);
    Make();
    Stopped();
    Answer("remotescenario_get", R"({"scenario":[{"pid":"11","value":"1","ms_duration":"10"}]})");
    node->components = {
        std::make_shared<SG::RemoteScenarioSummary>(std::shared_ptr<SG::Base>(std::shared_ptr<SG::Base>{}, odd), 10)};
    OpenList();
    ASSERT_EQ(Items().size(), 1u);
    tavtest::LogCapture log;
    logic.messages.clear();
    Back();
    EXPECT_TRUE(logic.messages.empty());
    EXPECT_TRUE(log.Contains("the recorded list was not saved: no copy"));
    EXPECT_NE(vnUtility::oMessageBox(), nullptr);
}

// ---- options

TEST_F(RemoteScenarioControllerTest, WeekTimerEventsAndForcedTimersAllPlayTheScenario) {
    kpl::Ruvo::SceneWeekTimerCollection timers;
    timers.AddTimerWeek("Evening", 5, true);
    node->SetTimers(&timers);
    Make();
    vnUtility::set_editMode(EEditMode::Timer);
    row->onClickComponentCallback()();
    auto* panel = dynamic_cast<FakeTimerPanelController*>(controller->options().timerPanel());
    ASSERT_NE(panel, nullptr);
    FakeEventLine& line = panel->NewLine(0x05, 7, 45);
    ASSERT_EQ(tav.timers.size(), 1u);
    ASSERT_EQ(tav.timers[0]->GetEvent(7, 45, 0, 0x85, 0).size(), 1u);
    EXPECT_EQ(tav.timers[0]->GetEvent(7, 45, 0, 0x85, 0)[0]->value(), "1");
    panel->EditState(line, true);
    ASSERT_EQ(tav.timers.size(), 2u);
    ASSERT_EQ(tav.timers[1]->GetEvent(7, 45, 0, 0x05, 0).size(), 1u);
    EXPECT_EQ(tav.timers[1]->GetEvent(7, 45, 0, 0x05, 0)[0]->value(), "1");
    panel->PressBack();

    // forced timers: back before a reply sends nothing; after one and a change, every
    // entry with "1"
    FakeForceTimerPanelController* force = OpenForce(EEditMode::ForceTimer);
    ASSERT_NE(force, nullptr);
    const std::size_t opened = written.size();
    force->PressBack();
    EXPECT_EQ(written.size(), opened);
    force = OpenForce(EEditMode::ForceTimer);
    ASSERT_NE(force, nullptr);
    const auto day = [](int h) { return platform::DateTime::FromParts(2024, 3, 15, h, 0).value(); };
    const std::vector<ForceTimerModel> entries = {{day(8), day(10), "0", "77"}};
    Reply("ForceTimer", "100", {{"get", ForceTimerModel::ToJSON(entries)}}, "app-2");
    Reply("ForceTimer", "101", {{"get", ForceTimerModel::ToJSON(entries)}});
    Reply("Timer", "100", {{"get", ForceTimerModel::ToJSON(entries)}});
    EXPECT_TRUE(force->rows.empty()) << "another app, component or plug-in";
    Reply("ForceTimer", "100", {{"get", ForceTimerModel::ToJSON(entries)}});
    ASSERT_EQ(force->rows.size(), 1u);
    ASSERT_NE(force->rows[0]->copy.remoteScenarioRow, nullptr);
    EXPECT_EQ(force->rows[0]->copy.remoteScenarioRow->GetValue(), S::Stop);
    force->rows[0]->end = day(11);
    force->PressBack();
    const std::vector<ForceTimerModel> expected = {{day(8), day(11), "1", "100"}};
    EXPECT_EQ(written.back().parameters, (Params{{"set", ForceTimerModel::ToJSON(expected)}}));

    // Favorites opens nothing
    vnUtility::set_editMode(EEditMode::Favorites);
    row->onClickComponentCallback()();
    EXPECT_TRUE(sceneController.added.empty());
}

TEST_F(RemoteScenarioControllerTest, DestroyLeavesNoHandlerOnTheNodeTheRowOrTheTunnel) {
    const std::size_t tunnelHandlers = tunnel.onValueChangeCallback().Count();
    const std::size_t editModeHandlers = vnUtility::onChangeEditMode().Count();
    Make();
    Stopped();
    OpenForce(EEditMode::TimerCalendar);
    controller->Destroy();
    EXPECT_EQ(tunnel.onValueChangeCallback().Count(), tunnelHandlers);
    EXPECT_EQ(vnUtility::onChangeEditMode().Count(), editModeHandlers);
    EXPECT_EQ(node->onValueChangeCallback().Count(), 0u);
    EXPECT_EQ(node->onTimerChangeCallback().Count(), 0u);
    EXPECT_EQ(row->onValueChangeCallback().Count() + row->onCloseListCallback().Count() +
                  row->onListButtonClickedCallback().Count() + row->onSnapshotClickedCallback().Count(),
              0u);
    controller->Destroy();
    vnUtility::set_editMode(EEditMode::Normal);
    TapRow();
    EXPECT_TRUE(Sent().empty());
}
