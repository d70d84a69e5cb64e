// What the outgoing encoders send for each node kind, through a recording session.
#include "link/RuvoTavClient.h"

#include "platform/DateTime.h"
#include "protocol/Frame.h"
#include "scene/SceneGraphAll.h"
#include "scene/SceneGraphFeatureKinds.h"
#include "scene/SceneWeekTimer.h"
#include "tests/support/RecordingTavCommands.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

using SG = kpl::Ruvo::SceneGraph;
using kpl::Ruvo::TavClient;

namespace {

class Dispatch : public ::testing::Test {
protected:
    void SetUp() override {
        graph.InitWithoutParse();
        scene = graph.scene();
    }
    template <class T>
    T* Node(const std::string& reference) {
        auto* node = scene->Adopt(std::make_unique<T>(scene));
        node->Init();
        node->reference = reference;
        return node;
    }
    static kpl::Ruvo::Frame ByteFrame(std::uint32_t id, std::uint8_t v) {
        kpl::Ruvo::Frame f;
        f.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        f.SetParameterID(id);
        f.SetAsUChar(v);
        return f;
    }
    SG graph;
    SG::Scene* scene = nullptr;
    tavtest::RecordingTavCommands tav;
    tavtest::RecordingRuvoLogic logic;
};

TEST_F(Dispatch, SwitchSendsOneByteWriteOnlyWhenItsReferenceIsANumber) {
    tavtest::LogCapture log;
    auto* good = Node<SG::Switch>("123");
    good->SetValue(ByteFrame(123, 1));
    TavClient::DispatchNodeValue(&tav, &logic, good);
    ASSERT_EQ(tav.sent.size(), 1u);
    EXPECT_EQ(tav.sent[0].operation, "Byte");
    EXPECT_EQ(tav.sent[0].uid, 123u);
    EXPECT_EQ(tav.sent[0].byteValue, 1);
    EXPECT_FALSE(tav.sent[0].physical);

    for (const char* bad : {"abc", "", "-1", "12a", "4294967296", " 12"}) {
        auto* node = Node<SG::Switch>(bad);
        TavClient::DispatchNodeValue(&tav, &logic, node);
    }
    EXPECT_EQ(tav.sent.size(), 1u);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(TavClient::ParameterID("4294967295"), 4294967295u);
}

TEST_F(Dispatch, KindsThatDoNotSendAreRefusedWithTheirName) {
    tavtest::LogCapture log;
    for (auto* node : std::initializer_list<SG::Base*>{Node<SG::TextEntry>("5"), Node<SG::Label>("6"),
                                                       Node<SG::InfoColor>("7"), Node<SG::WeekTimer>("8")}) {
        log.Clear();
        TavClient::DispatchNodeValue(&tav, &logic, node);
        EXPECT_TRUE(log.Contains("Node " + kpl::Ruvo::ToString(node->eType()) + " not suppoerted!"))
            << node->ToString();
    }
    EXPECT_TRUE(tav.sent.empty());
    EXPECT_TRUE(logic.messages.empty());
}

TEST_F(Dispatch, WeekTimerIsSavedThroughTheLogicChannelWithoutAReturn) {
    kpl::Ruvo::SceneWeekTimer timer("Heating", 5, true);
    TavClient::DispatchTimer(&logic, &timer);
    ASSERT_EQ(logic.messages.size(), 1u);
    EXPECT_EQ(logic.messages[0].id, 5u);
    EXPECT_EQ(logic.messages[0].command, "timer_set");
    EXPECT_EQ(logic.messages[0].args, timer.ToString());
    EXPECT_FALSE(logic.messages[0].wantsReturn);
    EXPECT_EQ(logic.messages[0].tag, "");
    EXPECT_EQ(logic.messages[0].lifetime, 0);
    TavClient::DispatchTimer(nullptr, &timer); // logged, nothing thrown
}

TEST_F(Dispatch, LogicQueriesOfRemoteScenariosAndWeekTimers) {
    TavClient::QueryLogicParameter(&logic, Node<SG::RemoteScenario>("40"));
    TavClient::QueryLogicParameter(&logic, Node<SG::WeekTimer>("41"));
    TavClient::QueryLogicParameter(&logic, Node<SG::WeekTimer>("x41"));
    TavClient::QueryLogicParameter(&logic, Node<SG::Switch>("42"));
    ASSERT_EQ(logic.messages.size(), 3u);
    EXPECT_EQ(logic.messages[0].command, "remotescenario_value_get");
    EXPECT_EQ(logic.messages[1].command, "remotescenario_get");
    EXPECT_TRUE(logic.messages[0].wantsReturn && logic.messages[1].wantsReturn);
    EXPECT_EQ(logic.messages[1].args, "{}");
    EXPECT_EQ(logic.messages[2].command, "timer_getall");
    EXPECT_EQ(logic.messages[2].id, 41u);
    EXPECT_FALSE(logic.messages[2].wantsReturn);
}

} // namespace

namespace {

TEST_F(Dispatch, EachKindWritesItsValueTypeWithScopeWrite) {
    auto* shutter = Node<SG::Shutter>("1");
    shutter->SetValue(SG::EShutterValue::Close);
    shutter->SetValue(SG::EShutterValue::Stop);
    auto* slider = Node<SG::Slider>("2");
    slider->SetValue(42.5f);
    auto* rgb = Node<SG::RGBLight>("3");
    rgb->SetValue(0x11223344u);
    auto* info = Node<SG::Info>("4");
    info->SetValue(std::string("h\xc3\xa9llo"));
    auto* combo = Node<SG::Combo>("5");
    combo->SetValue(std::uint8_t{3});
    auto* thermostat = Node<SG::Thermostat>("6");
    thermostat->SetValue(21.5f);
    for (SG::Base* n : std::initializer_list<SG::Base*>{shutter, slider, rgb, info, combo, thermostat})
        TavClient::DispatchNodeValue(&tav, &logic, n);
    ASSERT_EQ(tav.sent.size(), 6u);
    EXPECT_EQ(tav.sent[0].operation, "Byte");
    EXPECT_EQ(tav.sent[0].byteValue, 2);
    EXPECT_EQ(tav.sent[1].operation, "Float");
    EXPECT_EQ(tav.sent[1].floatValue, 42.5f);
    EXPECT_EQ(tav.sent[2].operation, "Uint");
    EXPECT_EQ(tav.sent[2].uintValue, 0x11223344u);
    EXPECT_EQ(tav.sent[3].operation, "String");
    EXPECT_EQ(tav.sent[3].text, "h\xc3\xa9llo");
    EXPECT_EQ(tav.sent[4].byteValue, 3);
    EXPECT_EQ(tav.sent[5].floatValue, 21.5f);
    for (std::size_t i = 0; i < tav.sent.size(); ++i) {
        EXPECT_EQ(tav.sent[i].uid, i + 1);
        EXPECT_FALSE(tav.sent[i].physical);
    }
}

TEST_F(Dispatch, ChronothermostatSendsModeAnd168LittleEndianFloats) {
    auto* chrono = Node<SG::TimedThermostat>("77");
    SG::TimedThermostat::Temperatures week{};
    for (int i = 0; i < SG::TimedThermostat::kSetPoints; ++i)
        week[static_cast<std::size_t>(i)] = 15.0f + 0.5f * static_cast<float>(i % 12);
    week[167] = -2.25f;
    chrono->SetValue(week);
    chrono->SetValue(std::uint8_t{2});
    TavClient::DispatchNodeValue(&tav, &logic, chrono);
    ASSERT_EQ(tav.sent.size(), 1u);
    const auto& bytes = tav.sent[0].bytes;
    EXPECT_EQ(tav.sent[0].operation, "Array");
    ASSERT_EQ(bytes.size(), 673u);
    EXPECT_EQ(bytes[0], 2);
    // 15.0f is 0x41700000; -2.25f is 0xC0100000.
    EXPECT_EQ((std::vector<std::uint8_t>(bytes.begin() + 1, bytes.begin() + 5)),
              (std::vector<std::uint8_t>{0x00, 0x00, 0x70, 0x41}));
    EXPECT_EQ((std::vector<std::uint8_t>(bytes.end() - 4, bytes.end())),
              (std::vector<std::uint8_t>{0x00, 0x00, 0x10, 0xC0}));
}

TEST_F(Dispatch, DimmerSendsOnlyThePartOfItsLastChanger) {
    tavtest::LogCapture log;
    auto* power = Node<SG::Switch>("10");
    power->SetValue(ByteFrame(10, 1));
    auto* level = Node<SG::Slider>("11");
    level->SetValue(60.0f);
    auto* dimmer = Node<SG::Dimmer>("12");
    dimmer->power = power;
    dimmer->intensity = level;

    dimmer->lastChanger = nullptr;
    TavClient::DispatchNodeValue(&tav, &logic, dimmer);
    EXPECT_TRUE(tav.sent.empty());

    dimmer->lastChanger = level;
    TavClient::DispatchNodeValue(&tav, &logic, dimmer);
    ASSERT_EQ(tav.sent.size(), 1u);
    EXPECT_EQ(tav.sent[0].operation, "Float");
    EXPECT_EQ(tav.sent[0].uid, 11u);
    EXPECT_EQ(tav.sent[0].floatValue, dimmer->GetIntensityValue());

    dimmer->lastChanger = power;
    TavClient::DispatchNodeValue(&tav, &logic, dimmer);
    ASSERT_EQ(tav.sent.size(), 2u);
    EXPECT_EQ(tav.sent[1].operation, "Byte");
    EXPECT_EQ(tav.sent[1].uid, 10u);
    EXPECT_EQ(tav.sent[1].byteValue, dimmer->GetPowerValue());

    // Without its power switch the dimmer fails on that part, logged, nothing sent.
    auto* broken = Node<SG::Dimmer>("13");
    broken->intensity = level;
    broken->lastChanger = level;
    TavClient::DispatchNodeValue(&tav, &logic, broken);
    EXPECT_EQ(tav.sent.size(), 2u);
    EXPECT_TRUE(log.Contains("no power switch"));
}

TEST_F(Dispatch, SeekerWritesToItsScenarioByItsValue) {
    auto* seeker = Node<SG::Seeker>("20");
    ASSERT_TRUE(seeker->prev() && seeker->next());
    seeker->prev()->reference = "21";
    seeker->next()->reference = "22";
    TavClient::DispatchNodeValue(&tav, &logic, seeker); // Idle: nothing
    EXPECT_TRUE(tav.sent.empty());
    const std::pair<SG::ESeekerValue, std::pair<std::uint32_t, std::uint8_t>> cases[] = {
        {SG::ESeekerValue::PrevPlay, {21, 1}},
        {SG::ESeekerValue::PrevStop, {21, 0}},
        {SG::ESeekerValue::NextPlay, {22, 1}},
        {SG::ESeekerValue::NextStop, {22, 0}}};
    for (const auto& [value, expected] : cases) {
        tav.sent.clear();
        seeker->SetValue(value);
        TavClient::DispatchNodeValue(&tav, &logic, seeker);
        ASSERT_EQ(tav.sent.size(), 1u);
        EXPECT_EQ(tav.sent[0].uid, expected.first);
        EXPECT_EQ(tav.sent[0].byteValue, expected.second);
    }
}

} // namespace

namespace {

TEST_F(Dispatch, DatePickerWritesTheInvariantDayMonthYearForm) {
    auto* picker = Node<SG::DatePicker>("30");
    picker->SetValue(*platform::DateTime::FromParts(2021, 3, 5, 14, 7, 9));
    picker->set_dateOnly(false);
    TavClient::DispatchNodeValue(&tav, &logic, picker);
    picker->set_dateOnly(true);
    TavClient::DispatchNodeValue(&tav, &logic, picker);
    ASSERT_EQ(tav.sent.size(), 2u);
    EXPECT_EQ(tav.sent[0].operation, "String");
    EXPECT_EQ(tav.sent[0].text, "05/03/2021 14:07:09");
    EXPECT_EQ(tav.sent[1].text, "05/03/2021");
}

TEST_F(Dispatch, TextKindsWriteTheirValueAsCharString) {
    auto* interval = Node<SG::TimeInterval>("31");
    interval->SetValue(std::string("10:00-12:00"));
    auto* pad = Node<SG::PinPad>("32");
    pad->SetValue(std::string("1234"));
    TavClient::DispatchNodeValue(&tav, &logic, interval);
    TavClient::DispatchNodeValue(&tav, &logic, pad);
    ASSERT_EQ(tav.sent.size(), 2u);
    EXPECT_EQ(tav.sent[0].text, "10:00-12:00");
    EXPECT_EQ(tav.sent[1].uid, 32u);
    EXPECT_EQ(tav.sent[1].text, "1234");
}

} // namespace

namespace {

TEST_F(Dispatch, FavoritesWriteTheirStoredTextAndNothingElse) {
    auto* favorites = Node<SG::Favorites>("59");
    favorites->SetValue(std::string(R"([{"id":"10"},{"id":"12"}])"));
    TavClient::DispatchNodeValue(&tav, &logic, favorites);
    favorites->SetValue(std::string("[]"));
    TavClient::DispatchNodeValue(&tav, &logic, favorites);
    ASSERT_EQ(tav.sent.size(), 2u);
    EXPECT_EQ(tav.sent[0].operation, "String");
    EXPECT_EQ(tav.sent[0].uid, 59u);
    EXPECT_EQ(tav.sent[0].text, R"([{"id":"10"},{"id":"12"}])");
    EXPECT_FALSE(tav.sent[0].physical);
    EXPECT_EQ(tav.sent[1].text, "[]");
    EXPECT_TRUE(logic.messages.empty());
}

} // namespace

TEST_F(Dispatch, RemoteScenarioSendsItsPreparedCommandOnlyInStopPlayAndStopAndSave) {
    using S = kpl::Ruvo::ESceneRecorderState;
    auto* node = Node<SG::RemoteScenario>("77");
    // Unknown: nothing.
    TavClient::DispatchNodeValue(&tav, &logic, node);
    EXPECT_TRUE(logic.messages.empty());

    const std::tuple<S, const char*, const char*, bool> cases[] = {
        {S::Play, "remotescenario_value_set", R"({"value":"1"})", false},
        {S::Stop, "remotescenario_value_set", R"({"value":"0"})", false},
        {S::StopAndSave, "remotescenario_set", R"({"records":[{"playMode":"-1"}]})", true},
    };
    for (const auto& [state, command, args, wantsReturn] : cases) {
        logic.messages.clear();
        node->SetValue(state);
        TavClient::DispatchNodeValue(&tav, &logic, node);
        ASSERT_EQ(logic.messages.size(), 1u) << kpl::Ruvo::ToString(state);
        const auto& m = logic.messages[0];
        EXPECT_EQ(m.id, 77u);
        EXPECT_EQ(m.command, command);
        EXPECT_EQ(m.args, args);
        EXPECT_EQ(m.wantsReturn, wantsReturn);
        EXPECT_EQ(m.tag, "");
        EXPECT_EQ(m.lifetime, 0);
    }
    // Recording, no logic channel, or a reference that is no number: nothing.
    logic.messages.clear();
    node->SetValue(S::Recording);
    TavClient::DispatchNodeValue(&tav, &logic, node);
    node->SetValue(S::Play);
    TavClient::DispatchNodeValue(&tav, nullptr, node);
    auto* unnamed = Node<SG::RemoteScenario>("x1");
    unnamed->SetValue(S::Play);
    TavClient::DispatchNodeValue(&tav, &logic, unnamed);
    EXPECT_TRUE(logic.messages.empty());
    EXPECT_TRUE(tav.sent.empty()); // never a parameter write
}

TEST_F(Dispatch, PinPadCodeIsSentButItsFrameDumpHidesIt) {
    tavtest::FrameRecordingTavCommands frames;
    auto* pad = Node<SG::PinPad>("4711");
    pad->SetValue(std::string("924613"));
    TavClient::DispatchNodeValue(&frames, &logic, pad);
    ASSERT_EQ(frames.frames.size(), 1u);
    const auto& frame = *frames.frames[0];
    EXPECT_EQ(frame.parameterID(), 4711u);
    EXPECT_EQ(frame.GetAsString(), "924613");
    const std::string dump = frame.Dump(64);
    EXPECT_EQ(dump.find("924613"), std::string::npos) << dump;
    EXPECT_NE(dump.find("bytes>"), std::string::npos) << dump;
    // An ordinary text keeps its value in the dump.
    auto* info = Node<SG::TimeInterval>("4712");
    info->SetValue(std::string("00:10"));
    TavClient::DispatchNodeValue(&frames, &logic, info);
    ASSERT_EQ(frames.frames.size(), 2u);
    EXPECT_NE(frames.frames[1]->Dump(64).find("00:10"), std::string::npos);
}
