// The actuator, set-point, climate, light and display kinds: their keys, values,
// typed setters, caches and change callbacks.
#include "tests/scene/SceneTestSupport.h"

#include "core/BoundedLog.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

using namespace scene_test;
using kpl::EProtocolDataFrameScope;
using EChanger = SG::EChanger;
using Scope = EProtocolDataFrameScope;

namespace {

// The value types matter to the nodes: a kind that expects a float does not take a byte, so each
// helper here goes through the setter of one type.
kpl::Ruvo::Frame FloatFrame(std::uint32_t parameter, Scope scope, float value) {
    kpl::Ruvo::Frame f;
    f.SetFrameScope(scope);
    f.SetParameterID(parameter);
    f.SetAsFloat(value);
    return f;
}

kpl::Ruvo::Frame UIntFrame(std::uint32_t parameter, Scope scope, std::uint32_t value) {
    kpl::Ruvo::Frame f;
    f.SetFrameScope(scope);
    f.SetParameterID(parameter);
    f.SetAsUInt(value);
    return f;
}

// Takes bytes of any length, an empty buffer included, which the tests of short and overlong weeks
// rely on.
kpl::Ruvo::Frame DataFrame(std::uint32_t parameter, Scope scope, const kpl::Bytes& bytes) {
    kpl::Ruvo::Frame f;
    f.SetFrameScope(scope);
    f.SetParameterID(parameter);
    f.SetAsData(bytes);
    return f;
}

// A frame of type 14, which no version of the protocol defines, with a payload byte.
kpl::Ruvo::Frame UndefinedTypeFrame(std::uint32_t parameter) {
    kpl::Ruvo::Frame f;
    f.SetAsData(kpl::Bytes{1});
    // The type is overwritten after the payload was set, so that 14 is what the finished frame
    // carries.
    f.SetTypeValue(std::uint8_t{14});
    f.SetFrameScope(Scope::Response);
    f.SetParameterID(parameter);
    return f;
}

// Counts the value callbacks of a node by changer.
struct Changes {
    int tav = 0;
    int model = 0;
    // Counting starts here, so what a test sets up before Watch is left out. The handler holds a
    // pointer to this object, which therefore must outlive the node's last change.
    void Watch(SG::Base* node) {
        node->onValueChangeCallback() += [this](SG::Base*, EChanger c) { ++(c == EChanger::Tav ? tav : model); };
    }
};

// Counts the steps recorded so far by looking for the "pid" key in the recorder's text. The count
// is a running total since Start, so later checks in a test include the earlier steps.
int RecordedSteps(SG::Scene* scene) {
    const std::string text = scene->sceneRecorder().ToLogicString(false);
    int n = 0;
    // The search goes on one character after the last hit, so the same key is not found again.
    for (std::size_t at = text.find("\"pid\""); at != std::string::npos; at = text.find("\"pid\"", at + 1)) ++n;
    return n;
}

// Works without a project: the graph gets an empty scene, and each test makes the nodes it needs
// from single records.
class SceneKinds : public ::testing::Test {
protected:
    void SetUp() override {
        graph.InitWithoutParse();
        scene = graph.scene();
    }
    // A node made from a component record and registered under `reference`, as the
    // interface parse does.
    template <class T>
    T* Make(const std::string& type, const std::string& recordJson, const std::string& reference) {
        // The parsed record lives until Make returns, and parse_component gets a plain pointer
        // into it. The tests use the node after that, when the record is gone.
        auto record = kpl::kplJson::Parse(recordJson);
        EXPECT_TRUE(record) << recordJson;
        SG::Base* node = graph.parse_component(type, record.get());
        // ASSERT_NE cannot be used in a function that returns a value, so the failure is noted
        // here and the next line returns null.
        EXPECT_NE(node, nullptr) << type;
        if (!node) return nullptr;
        node->reference = reference;
        // The registration makes scene->SetValue find the node by a frame's parameter number.
        // Without it a frame for "100" would not reach the node made for "100".
        graph.scene_update_component_reference(reference, node);
        // A null result means that the node is of another kind than the test asked for, which
        // fails the test at once.
        auto* typed = dynamic_cast<T*>(node);
        EXPECT_NE(typed, nullptr) << type;
        return typed;
    }
    SG graph;
    SG::Scene* scene = nullptr;
};

} // namespace

TEST_F(SceneKinds, SwitchKeysSetterAndTextComparison) {
    auto* sw = Make<SG::Switch>("switch", R"({"reversed":"TRUE","gui/mode":"off"})", "100");
    ASSERT_NE(sw, nullptr);
    // The flag is read without regard to case, but the mode is not: "On" below falls back to
    // Normal, while "on" and "off" are recognised.
    EXPECT_TRUE(sw->reversed);
    EXPECT_EQ(sw->switchMode, SG::ESwitchMode::SendOnlyOff);
    EXPECT_EQ(Make<SG::Switch>("switch", R"({"reversed":"false","gui/mode":"On"})", "101")->switchMode,
              SG::ESwitchMode::Normal);
    EXPECT_EQ(Make<SG::Switch>("switch", R"({"reversed":"false","gui/mode":"on"})", "102")->switchMode,
              SG::ESwitchMode::SendOnlyOn);
    tavtest::LogCapture log;
    // The record has no "reversed", which a switch requires, so no node is made.
    EXPECT_EQ(graph.parse_component("switch", kpl::kplJson::Parse(R"({"gui/mode":"on"})").get()), nullptr);

    Changes changes;
    changes.Watch(sw);
    scene->sceneRecorder().Start("9");
    sw->SetValue(std::uint8_t{1});
    sw->SetValue(std::uint8_t{1}); // unchanged: nothing
    EXPECT_EQ(changes.model, 1);
    sw->withoutCache = true;
    sw->SetValue(std::uint8_t{1}); // withoutCache takes the same value again
    EXPECT_EQ(changes.model, 2);
    // Three settings gave two steps: what the cache swallowed is neither signalled nor recorded.
    EXPECT_EQ(RecordedSteps(scene), 2);
    EXPECT_TRUE(sw->isWaitingResponse());

    const std::pair<int, const char*> texts[] = {{1, "ON"}, {1, "true"}, {1, "1"}, {0, "Off"}, {0, "FALSE"}, {0, "0"}};
    for (const auto& [state, text] : texts) {
        // A fresh switch for each text keeps the rows independent, as the loop leaves the previous
        // one at 2.
        SG::Switch s(scene);
        s.Init();
        s.SetValue(static_cast<std::uint8_t>(state));
        EXPECT_TRUE(s.HasValueEqualTo(text)) << text;
        // 1 - state is the opposite state, so each text must match its own state and not the
        // other.
        s.SetValue(static_cast<std::uint8_t>(1 - state));
        EXPECT_FALSE(s.HasValueEqualTo(text)) << text;
        // 2 is neither on nor off, so no text may match it, "0" and "false" included.
        s.SetValue(std::uint8_t{2});
        EXPECT_FALSE(s.HasValueEqualTo(text)) << text;
    }
}

TEST_F(SceneKinds, ShutterTakesAnUnchangedCommandOnlyWithoutCache) {
    auto* shutter = Make<SG::Shutter>("shutter", "{}", "110");
    ASSERT_NE(shutter, nullptr);
    EXPECT_EQ(static_cast<int>(shutter->value()), 0); // Init leaves no command
    Changes changes;
    changes.Watch(shutter);
    shutter->SetValue(SG::EShutterValue::Open);
    shutter->SetValue(SG::EShutterValue::Open);
    EXPECT_EQ(changes.model, 1);
    shutter->withoutCache = true;
    shutter->SetValue(SG::EShutterValue::Open);
    EXPECT_EQ(changes.model, 2);
    // The text form is the number of the command, and Open is 3.
    EXPECT_EQ(shutter->ValueToString(), "3");
}

// A server value that the kind cannot take or show is said in a log line of its own,
// bounded: a switch's value sent as text (not taken), a slider's or a set-point's that is
// no finite number, a shutter command out of its three. A read carries no value, a frame
// of an undefined type is the connection controller's to tell, and a text kind takes any
// other answer as the bare answer that ends its wait: none of these is told here.
TEST_F(SceneKinds, ValuesOfTheWrongTypeOrOutOfRangeAreSaidInBoundedLines) {
    // The bounded log is shared by the whole process. Without the reset, lines told by earlier
    // tests could use up the allowance and hide the ones expected here.
    kpl::BoundedLog::Shared().Reset();
    auto* sw = Make<SG::Switch>("switch", R"({"reversed":"false"})", "100");
    auto* slider = Make<SG::Slider>("slider", R"({"min":"0","max":"100"})", "101");
    auto* shutter = Make<SG::Shutter>("shutter", "{}", "102");
    auto* thermostat = Make<SG::Thermostat>("thermostat", "{}", "104");
    ASSERT_TRUE(sw && slider && shutter && thermostat &&
                Make<SG::Info>("info", R"({"gateway":"knx","textFormat":{"format":[]}})", "103"));
    // The switch starts at 1, so that a wrongly taken "0" from one of the refused frames would
    // show in the check after the loop.
    scene->SetValue(MakeFrame(100, Scope::Response, 1));
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // Pairs a frame with a piece of the line it must cause. The frames are sent in this order to
    // the same nodes, so the state at the end is that of the last accepted ones.
    const struct {
        kpl::Ruvo::Frame frame;
        std::string said; // empty: nothing
    } cases[] = {
        {MakeTextFrame(100, Scope::Response, "0"),
         "The server sent Switch 100 a value of type CharString, where its value is a UChar: it is not taken"},
        {FloatFrame(100, Scope::Write, 0.0f), "Switch 100 a value of type Float"},
        {FloatFrame(101, Scope::Write, nan), "The server sent Slider 101 the value "},
        {FloatFrame(101, Scope::Write, -inf), ", which is no finite number"},
        {FloatFrame(104, Scope::Response, inf), "The server sent Thermostat 104 the value "},
        {MakeFrame(102, Scope::Response, 200),
         "The server sent Shutter 102 the value 200, which is no shutter command (1 close, 2 stop, 3 open)"},
        {MakeTextFrame(100, Scope::Read, "0"), ""},
        {UndefinedTypeFrame(100), ""}, // the connection controller says it
        {MakeFrame(103, Scope::Response, 0), ""},
        {MakeFrame(102, Scope::Response, 3), ""},
        {FloatFrame(101, Scope::Write, 0.5f), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame.Dump(8));
        // A new capture for each row, so that the count of one line belongs to this frame alone.
        tavtest::LogCapture log;
        scene->SetValue(c.frame);
        if (c.said.empty()) {
            EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
        } else {
            // ASSERT stops here when the count is wrong, since the next check reads the first
            // line.
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_NE(log.Lines()[0].find(c.said), std::string::npos) << log.Lines()[0];
        }
    }
    EXPECT_EQ(sw->value(), 1) << "a value of the wrong type changes nothing";
    // The refused 200 came before the valid 3 in the table, and the shutter ends at the valid one.
    EXPECT_EQ(static_cast<int>(shutter->value()), 3);

    // A server that keeps sending them fills no log; the other kind of line still shows.
    kpl::BoundedLog::Shared().Reset();
    tavtest::LogCapture log;
    // A thousand equal complaints may give no more than kBurst lines. The shutter's complaint
    // afterwards is of another sort and must still get through.
    for (int i = 0; i < 1000; ++i) scene->SetValue(MakeTextFrame(100, Scope::Response, "1"));
    scene->SetValue(MakeFrame(102, Scope::Response, 200));
    EXPECT_EQ(log.Count("a value of type CharString"), kpl::BoundedLog::kBurst);
    EXPECT_EQ(log.Count("no shutter command"), 1u);
    EXPECT_EQ(sw->value(), 1);
    // Leaves the shared log as a later test would want to find it, since the burst above has used
    // up the switch's allowance.
    kpl::BoundedLog::Shared().Reset();
}

TEST_F(SceneKinds, PulseRecordsOnlyThePressAndLockRecordsEveryChange) {
    auto* pulse = Make<SG::Pulse>("pulse", R"({"reversed":"false"})", "120");
    auto* lock =
        Make<SG::Lock>("lock", R"({"reversed":"true","password":"4321","gui/passwordrequest":"ACTIVATION"})", "121");
    ASSERT_NE(pulse, nullptr);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->password, "4321");
    EXPECT_EQ(lock->passwordRequest, SG::ELockPasswordRequest::Activation);
    // The password is held in clear in its field, so the text form of the node must leave it out.
    EXPECT_EQ(lock->ToString().find("4321"), std::string::npos);
    scene->sceneRecorder().Start("9");
    pulse->SetValue(std::uint8_t{1});
    pulse->SetValue(std::uint8_t{0});
    // A press and its release make one step: the 0 that ends the press is not recorded.
    EXPECT_EQ(RecordedSteps(scene), 1);
    lock->SetValue(std::uint8_t{1});
    lock->SetValue(std::uint8_t{0});
    // One step from the pulse and two from the lock, whose return to 0 is a change of its own.
    EXPECT_EQ(RecordedSteps(scene), 3);
    EXPECT_TRUE(lock->HasValueEqualTo("off"));
    // State 0 is reported as a present value of 0, which differs from an empty optional, the
    // answer of a node without a state.
    EXPECT_EQ(lock->GuiBehaviourState(), std::optional<std::uint8_t>(0));
}

TEST_F(SceneKinds, LockCodeEntryParameterIsKeptOutOfFrameDumps) {
    auto* lock = Make<SG::Lock>("lock", R"({"reversed":"false","password":"","gui/textentry":"4242"})", "122");
    ASSERT_NE(lock, nullptr);
    // Parsing the lock was enough to mark its text-entry parameter as secret. No frame has been
    // sent yet.
    EXPECT_TRUE(kpl::Ruvo::Frame::IsSecretParameter(4242));
    kpl::Ruvo::Frame f = MakeTextFrame(4242, Scope::Write, "9876");
    EXPECT_EQ(f.Dump(100).find("9876"), std::string::npos);
    // The secret parameters are kept by the Frame class, not by this graph, so the entry has to be
    // taken out by hand or it would still stand in later tests.
    kpl::Ruvo::Frame::RemoveSecretParameter(4242);
    auto* none = Make<SG::Lock>("lock", R"({"reversed":"false","password":"x","gui/textentry":"NONE"})", "123");
    EXPECT_EQ(none->dynamicPassword, nullptr);
}

TEST_F(SceneKinds, SliderRangesKeysAndNormalisedValue) {
    auto* slider =
        Make<SG::Slider>("slider",
                         R"({"min":"10","max":"30","step":"0.5","digits":"x","gui/rightside":"maybe","suffix":"%",)"
                         R"("values":[{"to":"25"},{"to":"75"},{"to":"100"}]})",
                         "130");
    ASSERT_NE(slider, nullptr);
    // Each "to" is a percentage that ends one range and starts the next, stored as pairs of
    // fractions: 25, 75 and 100 give 0 to 0.25, 0.25 to 0.75 and 0.75 to 1.
    EXPECT_EQ(slider->ranges, (std::vector<float>{0.0f, 0.25f, 0.25f, 0.75f, 0.75f, 1.0f}));
    // Unreadable display keys fall back, "x" to 0 digits and "maybe" to false. An unreadable "min"
    // is not forgiven: the last check of this test gets no node.
    EXPECT_EQ(slider->digits, 0);
    EXPECT_FALSE(slider->rightSide);
    EXPECT_EQ(slider->suffix, "%");
    slider->SetValue(20.0f);
    // The position within the range: (20 - 10) / (30 - 10) = 0.5.
    EXPECT_FLOAT_EQ(slider->GetValueNormalized(), 0.5f);
    tavtest::LogCapture log;
    EXPECT_EQ(graph.parse_component("slider", kpl::kplJson::Parse(R"({"min":"abc"})").get()), nullptr);
}

TEST_F(SceneKinds, SeekerIsRegisteredOnBothScenarioParametersAndTellsWhichRuns) {
    auto* seeker = Make<SG::Seeker>("seeker", R"({"widget/components":["501","502"]})", "500");
    ASSERT_NE(seeker, nullptr);
    EXPECT_EQ(seeker->prev()->reference, "501");
    EXPECT_EQ(seeker->next()->reference, "502");
    for (const char* ref : {"501", "502"}) {
        const auto* list = scene->GetComponentsByReference(ref);
        ASSERT_NE(list, nullptr) << ref;
        // Exactly one entry: registered twice, the seeker would handle each frame twice and raise
        // two changes.
        EXPECT_EQ(std::count(list->begin(), list->end(), seeker), 1) << ref;
        EXPECT_EQ(list->size(), 2u) << ref; // the scenario node and the seeker
    }
    // With two nodes under one reference, the lookup of a single node must still give the scenario
    // and not the seeker.
    EXPECT_EQ(scene->GetComponentByReference("501"), seeker->prev());
    Changes changes;
    changes.Watch(seeker);
    const struct {
        std::uint32_t parameter;
        std::uint8_t value;
        SG::ESeekerValue expected;
    } frames[] = {{502, 1, SG::ESeekerValue::NextPlay},
                  {501, 0, SG::ESeekerValue::PrevStop},
                  {501, 7, SG::ESeekerValue::PrevPlay},
                  {502, 0, SG::ESeekerValue::NextStop}};
    for (const auto& f : frames) {
        scene->SetValue(MakeFrame(f.parameter, Scope::Response, f.value));
        EXPECT_EQ(seeker->value(), f.expected) << f.parameter << "/" << int(f.value);
    }
    EXPECT_EQ(changes.tav, 4);
    auto copy = seeker->Clone();
    auto* seekerCopy = dynamic_cast<SG::Seeker*>(copy.get());
    ASSERT_NE(seekerCopy, nullptr);
    // The copy has scenario nodes of its own with the same references, and it keeps the value at
    // the time of copying.
    EXPECT_NE(seekerCopy->prev(), seeker->prev());
    EXPECT_EQ(seekerCopy->prev()->reference, "501");
    EXPECT_EQ(seekerCopy->value(), SG::ESeekerValue::NextStop);

    auto* lone = Make<SG::Seeker>("seeker", R"({"widget/components":["601"]})", "600");
    // With one component instead of two the seeker takes neither: the previous node has no
    // reference, and 601 is not registered in the scene.
    EXPECT_EQ(lone->prev()->reference, "");
    EXPECT_EQ(scene->GetComponentsByReference("601"), nullptr);
}

TEST_F(SceneKinds, ComboEntriesAndReadOnlyText) {
    auto* combo = Make<SG::Combo>(
        "combo",
        R"({"read-only":"True","values":[{"description":"A"},{"description":"B","hideInApp":"TRUE"},{"hideInApp":"x"}]})",
        "140");
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->onlyView);
    // The third entry has no description and adds none, yet it adds a flag below. The lists can
    // thus differ in length, two and three here, so an index valid for one need not be valid for
    // the other.
    EXPECT_EQ(combo->descriptions, (std::vector<std::string>{"A", "B"}));
    // Only a readable true hides an entry: "TRUE" does, "x" does not, and an absent key leaves the
    // entry enabled.
    EXPECT_EQ(combo->descriptionsEnabled, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(Make<SG::Combo>("combo", R"({"read-only":"yes","values":[]})", "141")->onlyView);
}

TEST_F(SceneKinds, ThermostatDefaultsAndTunerFallbacks) {
    auto* thermostat = Make<SG::Thermostat>("thermostat", "{}", "150");
    ASSERT_NE(thermostat, nullptr);
    // The limits used when the record names none. A single key replaces its own limit alone, as
    // the timed thermostat with "max" 28 shows.
    EXPECT_EQ(thermostat->min, 5.0f);
    EXPECT_EQ(thermostat->max, 40.0f);
    EXPECT_EQ(thermostat->step, 0.5f);
    auto* timed = Make<SG::TimedThermostat>("timed-thermostat", R"({"max":"28"})", "151");
    EXPECT_EQ(timed->min, 5.0f);
    EXPECT_EQ(timed->max, 28.0f);
    EXPECT_EQ(timed->step, 0.5f);
    auto* tuner = Make<SG::Tuner>("tuner", R"({"min":"abc","nolabel":"x"})", "152");
    ASSERT_NE(tuner, nullptr);
    // The tuner turns an unreadable or absent limit into 0 and is still made, while both
    // thermostats refuse the record for the same mistake.
    EXPECT_EQ(tuner->min, 0.0f);
    EXPECT_EQ(tuner->max, 0.0f);
    EXPECT_EQ(tuner->step, 0.0f);
    EXPECT_FALSE(tuner->noLabel);
    tavtest::LogCapture log;
    EXPECT_EQ(graph.parse_component("thermostat", kpl::kplJson::Parse(R"({"min":"abc"})").get()), nullptr);
    EXPECT_EQ(graph.parse_component("timed-thermostat", kpl::kplJson::Parse(R"({"step":"x"})").get()), nullptr);

    auto* formatted =
        Make<SG::Thermostat>("thermostat",
                             R"({"textFormat":{"format":[{"decimals":"0","digits":"0","div":"1","suffix":"W"},)"
                             R"({"decimals":"1","digits":"4","div":"1000","suffix":"kW"}]}})",
                             "153");
    ASSERT_EQ(formatted->TextFormat().size(), 2u);
    EXPECT_EQ(formatted->TextFormat()[1].suffix, "kW");
    // The divisor scales the shown value: with 1000 and the suffix kW, 1500 would stand for 1.5
    // kW.
    EXPECT_EQ(formatted->TextFormat()[1].divisor, 1000.0);
    // A text in the place of the format object is accepted and gives an empty list.
    EXPECT_EQ(Make<SG::Tuner>("tuner", R"({"textFormat":"none"})", "154")->TextFormat().size(), 0u);

    Changes changes;
    changes.Watch(thermostat);
    thermostat->SetValue(21.5f);
    thermostat->SetValue(21.5f);
    // The second setting equals the stored set-point and is dropped.
    EXPECT_EQ(changes.model, 1);
    EXPECT_EQ(thermostat->ValueToString(), "21.5");
}

TEST_F(SceneKinds, ChronothermostatTakesAWholeWeekTheModeAndTheSetters) {
    auto* timed = Make<SG::TimedThermostat>("timed-thermostat", "{}", "160");
    ASSERT_NE(timed, nullptr);
    Changes changes;
    changes.Watch(timed);
    // A whole week is one mode byte and 168 hourly set-points (7 * 24) of four bytes each: 1 + 168
    // * 4 = 673.
    kpl::Bytes week(673);
    week[0] = 1;
    for (int i = 0; i < 168; ++i) {
        // The shifts write the lowest byte first on any machine: 15.0 is 0x41700000 and goes out
        // as 00 00 70 41.
        const auto raw = std::bit_cast<std::uint32_t>(15.0f + i * 0.5f);
        for (int b = 0; b < 4; ++b) week[1 + 4 * i + b] = static_cast<std::uint8_t>(raw >> (8 * b));
    }
    scene->SetValue(DataFrame(160, Scope::Response, week));
    EXPECT_EQ(timed->mode(), 1);
    EXPECT_EQ(timed->temperatures()[0], 15.0f);
    EXPECT_EQ(timed->temperatures()[167], 15.0f + 167 * 0.5f);
    EXPECT_EQ(changes.tav, 1);
    EXPECT_FALSE(timed->isWaitingResponse());
    // What ToBinary gives is byte for byte what came in, so a programme that is read and sent back
    // unchanged stays the same.
    EXPECT_EQ(timed->ToBinary(), week);

    EXPECT_EQ(changes.tav, 1);
    scene->SetValue(MakeFrame(160, Scope::Write, 0)); // a byte is the mode alone
    EXPECT_EQ(timed->mode(), 0);
    EXPECT_EQ(changes.tav, 2);

    timed->SetValue(2, 7, 21.5);
    // Set-points are stored day after day: day 2, hour 7 is index 2 * 24 + 7 = 55. The neighbour
    // at 54 shows that no other hour was touched.
    EXPECT_EQ(timed->temperatures()[55], 21.5f);
    EXPECT_EQ(timed->temperatures()[54], 15.0f + 54 * 0.5f);
    EXPECT_EQ(changes.model, 1);
    timed->SetValue(2, 7, 21.5);
    EXPECT_EQ(changes.model, 1);
    {
        tavtest::LogCapture log;
        // Days run from 0 to 6 and hours from 0, so both calls are out of range. Each is told in a
        // line and must neither write to the table nor raise a change.
        timed->SetValue(7, 0, 20.0f);
        timed->SetValue(0, -1, 20.0f);
        EXPECT_EQ(log.Lines().size(), 2u);
        EXPECT_EQ(changes.model, 1);
    }
    scene->SetValue(MakeFrame(160, Scope::Response, 0)); // clears the waiting flag
    SG::TimedThermostat::Temperatures same = timed->temperatures();
    // An equal table is no change, so nothing is signalled and the node does not start to wait.
    // The waiting flag had to be cleared first for this to be visible.
    timed->SetValue(same);
    EXPECT_EQ(changes.model, 1);
    EXPECT_FALSE(timed->isWaitingResponse());
    // One differing hour out of 168 is enough to make the table count as changed.
    same[3] = 30.0f;
    timed->SetValue(same);
    EXPECT_EQ(changes.model, 2);
    EXPECT_TRUE(timed->isWaitingResponse());
}

// A week frame shorter than the whole one sets the mode and the first hours, as far as
// whole set-points came; the bytes of a set-point cut short change nothing. An empty frame
// or one longer than a week changes nothing at all. Each of those is said in one bounded line.
TEST_F(SceneKinds, ChronothermostatTakesTheWholeSetPointsOfAShortWeek) {
    // the frame's set-point i is 30 + i
    auto week = [](std::size_t size) {
        kpl::Bytes out(size);
        if (size > 0) out[0] = 2;
        // Byte i belongs to set-point (i - 1) / 4 and is its byte (i - 1) % 4, as the mode takes
        // byte 0. Byte 6, for example, is the second byte of set-point 1, which is 31.
        for (std::size_t i = 1; i < size; ++i)
            out[i] = std::bit_cast<std::array<std::uint8_t, 4>>(30.0f + static_cast<float>((i - 1) / 4))[(i - 1) % 4];
        return out;
    };
    // The leftover follows from the size: 7 bytes are the mode and 6 more, one set-point and 2
    // bytes; 672 are the mode and 671 more, 167 set-points and 3 bytes.
    const struct {
        std::size_t size;
        bool taken;       // the mode and the callback
        int setPoints;    // set-points replaced from the start
        const char* said; // empty: nothing
    } cases[] = {
        {673, true, 168, ""},
        {1, true, 0, ""},
        {5, true, 1, ""},
        {7, true, 1, "a week of 7 bytes: the 2 bytes after its 1 whole set-points are not taken"},
        {672, true, 167, "a week of 672 bytes: the 3 bytes after its 167 whole set-points are not taken"},
        {0, false, 0, "a week of 0 bytes (at most 673 with the mode byte first): it is not taken"},
        {674, false, 0, "a week of 674 bytes"},
        {2000, false, 0, "a week of 2000 bytes"},
    };
    std::uint32_t reference = 170;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        // Reset for each row, so that the lines of the earlier sizes do not use up the allowance
        // of this one.
        kpl::BoundedLog::Shared().Reset();
        // Each row gets a reference of its own, starting at 171, so a frame reaches the node of
        // its row and not those made before.
        const std::string name = std::to_string(++reference);
        auto* timed = Make<SG::TimedThermostat>("timed-thermostat", "{}", name);
        ASSERT_NE(timed, nullptr);
        SG::TimedThermostat::Temperatures before;
        before.fill(20.0f);
        // The 20 lies below every value the frames carry, so a replaced hour can be told from an
        // untouched one. It is set before the watch starts and is not counted.
        timed->SetValue(before);
        Changes changes;
        changes.Watch(timed);
        tavtest::LogCapture log;
        scene->SetValue(DataFrame(reference, Scope::Response, week(c.size)));
        // A new node is in mode 0 and the frame carries 2, so a rejected frame leaves 0.
        EXPECT_EQ(timed->mode(), c.taken ? 2 : 0);
        EXPECT_EQ(changes.tav, c.taken ? 1 : 0);
        for (int i = 0; i < 168; ++i)
            ASSERT_EQ(timed->temperatures()[i], i < c.setPoints ? 30.0f + static_cast<float>(i) : 20.0f) << i;
        // only a whole week is the server's programme; the rest stays the app's
        EXPECT_EQ(timed->hasProgramme(), c.size == 673);
        if (*c.said == '\0') {
            EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
        } else {
            ASSERT_EQ(log.Lines().size(), 1u);
            // The line must name the kind and the reference, so that the log tells which
            // thermostat was sent the odd week.
            EXPECT_NE(log.Lines()[0].find("TimedThermostat " + name + " " + c.said), std::string::npos)
                << log.Lines()[0];
        }
    }
    kpl::BoundedLog::Shared().Reset();
}

TEST_F(SceneKinds, DimmerCachesAndSetters) {
    auto* power = Make<SG::Switch>("switch", R"({"reversed":"false"})", "301");
    auto* level = Make<SG::Slider>("slider", "{}", "302");
    SG::Dimmer dimmer(scene);
    dimmer.Init();
    // A new dimmer without parts: unknown power, no intensity.
    EXPECT_EQ(dimmer.GetPowerValue(), 255);
    EXPECT_EQ(dimmer.GetIntensityValue(), 0.0f);
    dimmer.power = power;
    dimmer.intensity = level;
    level->SetValue(30.0f);
    // The "unknown" marker is no value: the slider's is read and kept.
    EXPECT_EQ(dimmer.GetIntensityValue(), 30.0f);
    level->SetValue(40.0f);
    // After the first reading the dimmer answers from its own cache and does not follow a slider
    // that is set directly.
    EXPECT_EQ(dimmer.GetIntensityValue(), 30.0f);
    power->SetValue(std::uint8_t{1});
    EXPECT_EQ(dimmer.GetPowerValue(), 1);

    Changes dimmerChanges, sliderChanges;
    dimmerChanges.Watch(&dimmer);
    sliderChanges.Watch(level);
    scene->sceneRecorder().Start("9");
    dimmer.SetPowerValue(1); // the cache holds 1 already
    EXPECT_EQ(dimmerChanges.model, 0);
    dimmer.SetPowerValue(0);
    // The last changer names the part that was set, so a listener of the dimmer can tell power
    // from intensity.
    EXPECT_EQ(dimmer.lastChanger, power);
    EXPECT_EQ(power->value(), 1); // the switch node itself is not changed
    dimmer.SetIntensityValue(55.0f);
    EXPECT_EQ(dimmer.lastChanger, level);
    // The intensity goes through to the slider, whereas the power setter left the switch as it
    // was.
    EXPECT_EQ(level->value(), 55.0f);
    EXPECT_EQ(dimmerChanges.model, 2);
    EXPECT_EQ(sliderChanges.model, 1);
    // Setting the power gives one step. Setting the intensity gives two, one from the slider and
    // one from the dimmer. The first call, which changed nothing, gives none.
    EXPECT_EQ(RecordedSteps(scene), 3); // power, slider and dimmer steps

    auto copy = dimmer.Clone();
    auto* dimmerCopy = dynamic_cast<SG::Dimmer*>(copy.get());
    ASSERT_NE(dimmerCopy, nullptr);
    EXPECT_NE(dimmerCopy->power, power);
    // The copy takes over the cached power, 0, and does not read it anew: the switch itself still
    // holds 1.
    EXPECT_EQ(dimmerCopy->GetPowerValue(), 0);
    EXPECT_EQ(dimmerCopy->GetIntensityValue(), 55.0f);
}

TEST_F(SceneKinds, ColourLightHslBytesAndPresets) {
    auto* light = Make<SG::RGBLight>("rgb-light", R"({"gui/hsb":"maybe"})", "400");
    ASSERT_NE(light, nullptr);
    EXPECT_FALSE(light->UseHSL());
    // The colour is packed as hue, saturation and light from bit 16 down, with hue * 180 and the
    // other two * 100. In the last row 0.2 gives 36, 0.294 gives 29 and 0.305 gives 31. Parts out
    // of range are limited: a hue of 2 would be 360 and becomes 255, a saturation of -1 becomes 0.
    const struct {
        double h, s, l;
        std::uint32_t hue, sat, light;
    } cases[] = {{1, 1, 1, 180, 100, 100},
                 {0.5, 0.8, 0.4, 90, 80, 40},
                 {0, 0, 0, 0, 0, 0},
                 {2, -1, 0.999, 255, 0, 100},
                 {0.2, 0.294, 0.305, 36, 29, 31}}; // each part rounded
    for (const auto& c : cases) {
        light->SetHSLValue(c.h, c.s, c.l, true);
        EXPECT_EQ((light->value() >> 16) & 0xFF, c.hue) << c.h;
        EXPECT_EQ((light->value() >> 8) & 0xFF, c.sat) << c.s;
        EXPECT_EQ(light->value() & 0xFF, c.light) << c.l;
        EXPECT_EQ(light->value() >> 24, 0u);
    }
    light->SetHSLValue(0.5, 0.8, 0.4, false);
    double h = 0, s = 0, l = 0;
    // Starts as true, so that the false expected below can only have been written by GetHSLValue.
    bool on = true;
    light->GetHSLValue(h, s, l, on);
    EXPECT_FLOAT_EQ(static_cast<float>(h), 0.5f);
    EXPECT_FLOAT_EQ(static_cast<float>(s), 0.8f);
    EXPECT_FLOAT_EQ(static_cast<float>(l), 0.4f);
    EXPECT_FALSE(on);

    // Every byte read back and written again stays what it was (a truncation would step
    // saturation 29, read as 0.28999999, down to 28).
    double h2 = 0, s2 = 0, l2 = 0;
    for (std::uint32_t byte = 0; byte <= 100; ++byte) {
        // The factors place the parts at bits 16 and 8. For byte 29 the hue is 14, and the packed
        // value is 14 * 65536 + 29 * 256 + 29 = 924957.
        const std::uint32_t packed = (byte / 2) * 65536u + byte * 256u + byte;
        light->SetValue(packed);
        light->GetHSLValue(h2, s2, l2, on);
        light->SetHSLValue(h2, s2, l2, false);
        EXPECT_EQ(light->value(), packed) << byte;
    }

    SG::ColorPreset preset(scene);
    preset.Init();
    preset.reference = "900001";
    Changes changes;
    changes.Watch(&preset);
    scene->sceneRecorder().Start("9");
    preset.SetHSLValue(0.5, 0.8, 0.4);
    preset.SetHSLValue(0.5, 0.8, 0.4); // stored again without comparing
    EXPECT_EQ(changes.model, 2);
    // The recorder is running, yet a preset leaves no step: picking a colour for a preset does not
    // change a light. The light's own setter right after it does leave one.
    EXPECT_EQ(RecordedSteps(scene), 0);
    light->SetHSLValue(0.5, 0.8, 0.4, false);
    EXPECT_EQ(RecordedSteps(scene), 1);
}

TEST_F(SceneKinds, ColourTextsOfIndicatorsAndBarGraphs) {
    // Eight digits are read as red, green, blue and alpha, so 80 at the end is the alpha 128. Six
    // digits get the alpha 255. A '#' is ignored wherever it stands, as "12#3456" shows, and five
    // digits or letters beyond F are refused.
    const struct {
        const char* text;
        bool ok;
        int r, g, b, a;
    } cases[] = {{"#FF102080", true, 255, 16, 32, 128}, {"00FF00", true, 0, 255, 0, 255},
                 {"#12345", false, 0, 0, 0, 0},         {"12#3456", true, 0x12, 0x34, 0x56, 255},
                 {"GG0000", false, 0, 0, 0, 0},         {"", false, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        tavtest::LogCapture log;
        const std::string record = std::string(R"({"color-0":")") + c.text + R"(","color-1":"000000"})";
        SG::Base* node = graph.parse_component("info-color", kpl::kplJson::Parse(record).get());
        // A colour that cannot be read refuses the whole component and is not replaced by a
        // default colour.
        ASSERT_EQ(node != nullptr, c.ok);
        if (!c.ok) continue;
        const auto& color = static_cast<SG::InfoColor*>(node)->color0;
        EXPECT_EQ(color.r, c.r);
        EXPECT_EQ(color.g, c.g);
        EXPECT_EQ(color.b, c.b);
        EXPECT_EQ(color.a, c.a);
    }
    auto* text = Make<SG::InfoText>(
        "info-text", R"({"color-0":"000000","color-1":"#FFFFFF","text-0":"Closed","text-1":"Open"})", "410");
    EXPECT_EQ(text->text1, "Open");
    // A new node holds 0, which counts as off. The value 2 set next matches neither text.
    EXPECT_TRUE(text->HasValueEqualTo("OFF"));
    text->SetValue(std::uint8_t{2});
    EXPECT_FALSE(text->HasValueEqualTo("on"));
    EXPECT_FALSE(text->HasValueEqualTo("off"));
}

TEST_F(SceneKinds, InformationTextsAndFormats) {
    auto* info = Make<SG::Info>(
        "info",
        R"({"gateway":"knx","textFormat":{"format":[{"decimals":"1","digits":"0","div":"1","suffix":"C"},{"decimals":"0","digits":"3","div":"1","suffix":"C"}]}})",
        "420");
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->TextFormat().size(), 2u);
    EXPECT_EQ(info->TextFormat()[1].digits, 3);
    auto* label = graph.parse_component(
        "info",
        kpl::kplJson::Parse(
            R"({"gateway":"TAV-GUI","textFormat":{"format":[{"decimals":"1","digits":"0","div":"1","suffix":"C"}]}})")
            .get());
    // The gateway decides the class: the type "info" with TAV-GUI makes a Label, with knx an Info.
    ASSERT_NE(dynamic_cast<SG::Label*>(label), nullptr);
    EXPECT_EQ(static_cast<SG::Label*>(label)->TextFormat().size(), 1u);
    {
        tavtest::LogCapture log;
        // One bad format entry refuses the whole component: here an entry that is no object, below
        // one that lacks required keys. An empty list is accepted.
        EXPECT_EQ(graph.parse_component(
                      "info", kpl::kplJson::Parse(R"({"gateway":"knx","textFormat":{"format":["x"]}})").get()),
                  nullptr);
        EXPECT_EQ(
            graph.parse_component(
                "info", kpl::kplJson::Parse(R"({"gateway":"knx","textFormat":{"format":[{"digits":"1"}]}})").get()),
            nullptr);
    }
    EXPECT_EQ(Make<SG::Info>("info", R"({"gateway":"knx","textFormat":{"format":[]}})", "421")->TextFormat().size(),
              0u);

    Changes changes;
    changes.Watch(info);
    scene->SetValue(MakeTextFrame(420, Scope::Response, "Abc"));
    EXPECT_EQ(info->value(), "Abc");
    // The text asked for is lowered before the comparison and the stored one is not: a stored
    // "Abc" never matches, while a stored "abc" matches "ABC" below.
    EXPECT_FALSE(info->HasValueEqualTo("Abc"));
    scene->SetValue(MakeTextFrame(420, Scope::Response, "abc"));
    EXPECT_TRUE(info->HasValueEqualTo("ABC"));
    scene->SetValue(MakeFrame(420, Scope::Response, 1)); // another type: the text stays
    EXPECT_EQ(info->value(), "abc");
    // The two text frames count. The byte in between neither replaced the text nor raised a
    // change.
    EXPECT_EQ(changes.tav, 2);
    info->SetValue(std::string("abc"));
    EXPECT_EQ(changes.model, 0);

    auto* events = Make<SG::EventList>("eventlist", "{}", "422");
    Changes eventChanges;
    eventChanges.Watch(events);
    events->SetValue(std::string("x"));
    events->SetValue(std::string("x"));
    // An event list signals the same text again, where an information text drops it.
    EXPECT_EQ(eventChanges.model, 2);
}

TEST_F(SceneKinds, ChartAndPowerMeterKeys) {
    auto* chart = Make<SG::Chart>(
        "chart_energy", R"({"gui/view":"None","gui/remoterefreshtime":"30","gui/defaultView":"Month"})", "430");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->viewSelector, nullptr);
    // The record asks for 30, but this chart has no view selector and stays at 0. Chart 529 of the
    // project, which has its linked nodes, does get its 30.
    EXPECT_EQ(chart->refreshTime, 0);
    EXPECT_EQ(chart->defaultView, SG::EChartViewType::Month);
    EXPECT_EQ(Make<SG::Chart>("chart", "{}", "431")->defaultView, SG::EChartViewType::Unknown);
    auto* meter = Make<SG::PowerMeter>("powermeter", R"({"gui/maxpower":"abc"})", "432");
    EXPECT_EQ(meter->maxPower, 0.0f);
    tavtest::LogCapture log;
    // A null is refused, whereas the unreadable text "abc" above was taken as 0.
    EXPECT_EQ(graph.parse_component("powermeter", kpl::kplJson::Parse(R"({"gui/maxpower":null})").get()), nullptr);
}

TEST_F(SceneKinds, ImagesOfOneSourceShareTheirPicture) {
    auto* first = Make<SG::Image>("image", R"({"gui/src":"../img/plan.png"})", "440");
    auto* second = Make<SG::Image>("image", R"({"gui/src":"../img/plan.png"})", "441");
    ASSERT_NE(first->image, nullptr);
    // The pointers are compared: a source is held once, however many image nodes show it.
    EXPECT_EQ(first->image, second->image);
    EXPECT_EQ(first->image->path, "/img/plan.png");
    EXPECT_EQ(Make<SG::Image>("image", R"({"gui/src":""})", "442")->image, nullptr);
    auto white = first->GetColor();
    EXPECT_EQ(white.r + white.g + white.b + white.a, 4 * 255);
}

namespace {

// Runs on a whole project, built from devices.json and parsed as one, so references between
// components are resolved by the parse and not set by the tests.
class SceneDevices : public ::testing::Test {
protected:
    void SetUp() override {
        // Takes up the lines told while the project is parsed and ends with SetUp, so a test that
        // captures the log itself starts after them.
        tavtest::LogCapture log;
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests can
        // rely on a parsed scene.
        ASSERT_TRUE(graph.ParseFromDb(BuildFixture(folder, "devices.json"), "dora", "3.2.0"));
        scene = graph.scene();
    }
    // The project component of that reference (in the components folder).
    template <class T = SG::Base>
    T* Component(const std::string& reference) {
        // Looks at the direct children of the components folder and stops at the first with that
        // reference. Null means either that there is none or that it is of another kind than T.
        for (kpl::Tree* child : scene->componentsFolder->children()) {
            auto* node = static_cast<SG::Base*>(child);
            if (node->reference == reference) return dynamic_cast<T*>(node);
        }
        return nullptr;
    }
    // Members are destroyed in reverse order, so the graph goes before the folder that holds its
    // project.
    TempFolder folder;
    SG graph;
    SG::Scene* scene = nullptr;
};

} // namespace

TEST_F(SceneDevices, EveryKindIsParsedFromTheProject) {
    using E = SG::EType;
    const std::pair<const char*, E> kinds[] = {
        {"500", E::Switch},     {"503", E::Seeker},          {"504", E::Pulse},     {"505", E::Lock},
        {"507", E::Shutter},    {"508", E::Slider},          {"509", E::Combo},     {"510", E::Tuner},
        {"511", E::Thermostat}, {"512", E::TimedThermostat}, {"513", E::Clima},     {"514", E::WidgetThermostat},
        {"515", E::Dimmer},     {"518", E::WidgetDimmer},    {"519", E::RGBLight},  {"520", E::Info},
        {"521", E::HUELight},   {"522", E::HUEGroup},        {"523", E::InfoColor}, {"524", E::InfoText},
        {"525", E::Image},      {"526", E::BarGraph},        {"527", E::Time},      {"528", E::EventList},
        {"529", E::Chart},      {"530", E::PowerMeter},
    };
    for (const auto& [reference, kind] : kinds) {
        auto* node = Component(reference);
        ASSERT_NE(node, nullptr) << reference;
        EXPECT_EQ(node->eType(), kind) << reference;
    }
    // A part stays null when its reference is "None" or names a node of an unsuitable kind. The
    // climate node itself is made all the same, so its users must check each part.
    auto* clima = Component<SG::Clima>("513");
    EXPECT_NE(clima->temperature, nullptr);
    EXPECT_NE(clima->setPoint, nullptr);
    EXPECT_EQ(clima->mode, nullptr); // "None"
    EXPECT_NE(clima->season, nullptr);
    EXPECT_EQ(clima->workingStatus, nullptr); // 509 is a choice list, no switch
    EXPECT_NE(clima->timedThermostat, nullptr);
    EXPECT_NE(clima->onOffSwitch, nullptr);
    // The widget refers to other components, and its accessors give the nodes under the references
    // of those components.
    EXPECT_EQ(Component<SG::WidgetThermostat>("514")->temperature()->reference, "520");
    auto* widget = Component<SG::WidgetDimmer>("518");
    EXPECT_EQ(widget->power()->reference, "516");
    EXPECT_EQ(widget->power()->name, "Dining power");
    EXPECT_EQ(widget->intensity()->name, "Dining level");
    auto* hue = Component<SG::HUELight>("521");
    EXPECT_EQ(hue->lightType, SG::HUELightType::White);
    EXPECT_NE(hue->color, nullptr);
    EXPECT_NE(Component<SG::HUEGroup>("522")->intensity, nullptr);
    EXPECT_TRUE(Component<SG::RGBLight>("519")->UseHSL());
    EXPECT_NE(Component<SG::RGBLight>("519")->virtualPower, nullptr);
    auto* chart = Component<SG::Chart>("529");
    EXPECT_NE(chart->viewSelector, nullptr);
    EXPECT_NE(chart->enableDataReceive, nullptr);
    EXPECT_EQ(chart->refreshTime, 30);
    EXPECT_EQ(chart->dateSelector, nullptr);
    auto* meter = Component<SG::PowerMeter>("530");
    EXPECT_NE(meter->powerChart, nullptr);
    EXPECT_EQ(meter->energyChart, nullptr); // 500 is a switch
    EXPECT_EQ(meter->maxPower, 3000.0f);
    auto* bar = Component<SG::BarGraph>("526");
    EXPECT_FALSE(bar->hide_text);
    EXPECT_EQ(bar->bars, 10);
    EXPECT_EQ(bar->color1.r, 255);
    EXPECT_EQ(bar->color2.a, 0); // an empty colour text leaves the colour
}

TEST_F(SceneDevices, DimmerOnTwoParametersTakesBothPartsFrames) {
    auto* dimmer = Component<SG::Dimmer>("515");
    ASSERT_NE(dimmer, nullptr);
    ASSERT_NE(dimmer->power, nullptr);
    ASSERT_NE(dimmer->intensity, nullptr);
    // The power switch is resolved by several kinds; the dimmer's own is the one it took.
    EXPECT_EQ(dimmer->intensity->reference, "517");
    const auto* list = scene->GetComponentsByReference("517");
    ASSERT_NE(list, nullptr);
    // The dimmer is listed once under its slider's parameter, next to the slider itself, which
    // remains the node a single lookup returns.
    EXPECT_EQ(std::count(list->begin(), list->end(), dimmer), 1);
    EXPECT_EQ(scene->GetComponentByReference("517")->eType(), SG::EType::Slider);
    Changes changes;
    changes.Watch(dimmer);
    // One frame has to reach two nodes: the slider stores the value, and the dimmer updates its
    // cache from the same frame.
    scene->SetValue(FloatFrame(517, Scope::Response, 42.5f));
    EXPECT_EQ(dimmer->GetIntensityValue(), 42.5f);
    EXPECT_EQ(dimmer->intensity->value(), 42.5f);
    scene->SetValue(MakeFrame(516, Scope::Response, 1));
    EXPECT_EQ(dimmer->GetPowerValue(), 1);
    // One change for each of the two parts' frames. A second registration under either parameter
    // would double its count.
    EXPECT_EQ(changes.tav, 2);
    EXPECT_FALSE(dimmer->isWaitingResponse());
}

TEST_F(SceneDevices, BarGraphShowsTheLeadingNumberOfItsDataNode) {
    auto* bar = Component<SG::BarGraph>("526");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->data(), nullptr);
    EXPECT_EQ(bar->data()->reference, "520");
    Changes changes;
    changes.Watch(bar);
    // The number at the start is read and the rest ignored: "  12.5 %" gives 12.5 after its spaces
    // are skipped, "23.5 kW" gives 23.5, and "n/a", which has no number, gives 0.
    const std::pair<const char*, float> texts[] = {
        {"  12.5 %", 12.5f}, {"12.5", 12.5f}, {"n/a", 0.0f}, {"23.5 kW", 23.5f}};
    for (const auto& [text, value] : texts) {
        scene->SetValue(MakeTextFrame(520, Scope::Write, text));
        EXPECT_EQ(bar->value(), value) << text;
    }
    // The values run 12.5, 12.5, 0 and 23.5. The bar compares numbers and not texts, so the second
    // is no change and three remain.
    EXPECT_EQ(changes.tav, 3); // "12.5" after "  12.5 %" is no change
    EXPECT_EQ(changes.model, 0);
}

// A server value of each kind's type, routed through the scene root, raises one Tav
// change on the node.
TEST_F(SceneDevices, AServerValueRaisesOneTavChangeOnEveryKind) {
    kpl::Bytes week(673, 0);
    const struct {
        const char* reference;
        // Builds the frame with the value type this kind takes. A frame of another type could be
        // refused and would raise no change.
        std::function<kpl::Ruvo::Frame(std::uint32_t)> frame;
    } cases[] = {
        {"500", [](std::uint32_t p) { return MakeFrame(p, Scope::Write, 1); }},
        {"504", [](std::uint32_t p) { return MakeFrame(p, Scope::Write, 1); }},
        {"505", [](std::uint32_t p) { return MakeFrame(p, Scope::Write, 1); }},
        {"507", [](std::uint32_t p) { return MakeFrame(p, Scope::Write, 3); }},
        {"508", [](std::uint32_t p) { return FloatFrame(p, Scope::Write, 50.0f); }},
        {"509", [](std::uint32_t p) { return MakeFrame(p, Scope::Write, 1); }},
        {"510", [](std::uint32_t p) { return FloatFrame(p, Scope::Write, 12.0f); }},
        {"511", [](std::uint32_t p) { return FloatFrame(p, Scope::Write, 21.0f); }},
        {"512", [&](std::uint32_t p) { return DataFrame(p, Scope::Write, week); }},
        {"513", [](std::uint32_t p) { return MakeFrame(p, Scope::Write, 1); }},
        {"519", [](std::uint32_t p) { return UIntFrame(p, Scope::Write, 0x102030); }},
        {"520", [](std::uint32_t p) { return MakeTextFrame(p, Scope::Write, "21.5"); }},
        {"523", [](std::uint32_t p) { return MakeFrame(p, Scope::Write, 1); }},
        {"524", [](std::uint32_t p) { return MakeFrame(p, Scope::Write, 1); }},
        {"528", [](std::uint32_t p) { return MakeTextFrame(p, Scope::Write, "[]"); }},
        {"529", [](std::uint32_t p) { return MakeTextFrame(p, Scope::Write, "{}"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        auto* node = Component(c.reference);
        ASSERT_NE(node, nullptr);
        // Placed by the interface: registered under its own reference.
        graph.scene_update_component_reference(node->reference, node);
        Changes changes;
        changes.Watch(node);
        // The reference is the parameter number written in decimal, which is how a frame and a
        // node are matched.
        const auto parameter = static_cast<std::uint32_t>(std::stoul(c.reference));
        scene->SetValue(c.frame(parameter));
        // Exactly one, although some of these nodes are also parts of others: a value must not
        // come back to the node by a second way.
        EXPECT_EQ(changes.tav, 1);
        EXPECT_EQ(changes.model, 0);
    }
    // The seeker and the dimmer take their parts' parameters.
    auto* seeker = Component("503");
    Changes seekerChanges;
    seekerChanges.Watch(seeker);
    scene->SetValue(MakeFrame(502, Scope::Write, 1));
    EXPECT_EQ(seekerChanges.tav, 1);
    // Kinds without a value of their own raise none.
    for (const char* reference : {"514", "518", "521", "522", "525", "526", "527", "530"}) {
        auto* node = Component(reference);
        graph.scene_update_component_reference(node->reference, node);
        Changes changes;
        changes.Watch(node);
        scene->SetValue(MakeFrame(static_cast<std::uint32_t>(std::stoul(reference)), Scope::Response, 1));
        EXPECT_EQ(changes.tav, 0) << reference;
        EXPECT_FALSE(node->isWaitingResponse()) << reference;
    }
}

TEST_F(SceneKinds, IndicatorsLocksAndPushButtonsDecideOtherNodesRules) {
    const struct {
        const char* type;
        const char* record;
    } sources[] = {{"info-color", R"({"color-0":"000000","color-1":"FFFFFF"})"},
                   {"info-text", R"({"color-0":"000000","color-1":"FFFFFF","text-0":"a","text-1":"b"})"},
                   {"lock", R"({"reversed":"false","password":""})"},
                   {"pulse", R"({"reversed":"false"})"},
                   {"slider", "{}"}};
    for (const auto& source : sources) {
        SCOPED_TRACE(source.type);
        SG::Base* node = Make<SG::Base>(source.type, source.record, "700");
        // The scene takes ownership of the row, and the reference stays valid through the rest of
        // this pass.
        auto& row = *scene->Adopt(std::make_unique<SG::Unknown>(scene));
        row.Init();
        row.reference = "701";
        // The rule of the row: hide while node 700 has the value "1". The link set below lets a
        // change of that node reach the row.
        row.hideIcon = "700";
        row.hideIconValue = "1";
        row.SetLinkWith(node);
        // The slider is the counterexample: it is sent 1.0, but a float is no state that can
        // decide a rule, so the row stays visible.
        const bool hasState = std::string(source.type) != "slider";
        if (hasState)
            scene->SetValue(MakeFrame(700, Scope::Write, 1));
        else
            scene->SetValue(FloatFrame(700, Scope::Write, 1.0f));
        EXPECT_EQ(row.isHide, hasState);
        // Every source is made under the reference 700. Without the clearing, the nodes of the
        // earlier passes would still be listed there and get the next frame too.
        scene->components.clear();
    }
}

TEST_F(SceneKinds, WeekTimerCalendarRebuildsItsDaysFromEveryTextAndSendsOnlyAChangedOne) {
    using namespace std::chrono;
    auto* node = Make<SG::WeekTimerCalendar>("weektimercalendar", R"({"name":"Cal"})", "440");
    ASSERT_NE(node, nullptr);
    // The timers are numbered in the order they are added: 7 has index 0 and 9 has index 1. The
    // texts name them by their id, the calls below by their index.
    node->timersCalendar().AddTimer(7, "Work");
    node->timersCalendar().AddTimer(9, "Holiday");
    Changes changes;
    changes.Watch(node);

    scene->SetValue(MakeTextFrame(440, Scope::Response, R"({"timers":[{"tid":"9","days":[20250305]}]})"));
    EXPECT_EQ(changes.tav, 1);
    // Timer 7 does not occur in the text, so it has no days. The days are those of the last text,
    // not added up.
    EXPECT_TRUE(node->timersCalendar().GetTimerDaysByIndex(0).empty());
    ASSERT_EQ(node->timersCalendar().GetTimerDaysByIndex(1).size(), 1u);
    // A day is written as one number, year, month and day: 20250305 is 5 March 2025.
    EXPECT_EQ(node->timersCalendar().GetTimerDaysByIndex(1)[0], year{2025} / March / 5);
    EXPECT_FALSE(node->isWaitingResponse());

    // The calendar's own text again: nothing happens.
    node->SetValue(std::string(node->value()));
    EXPECT_EQ(changes.model, 0);

    // 5 March moves to the first timer: stored, rebuilt, waiting, one Model change.
    kpl::Ruvo::SceneWeekTimerCollectionCalendar moved(node->timersCalendar());
    moved.RemoveAllDays();
    moved.SetTimerDayByIndex(0, year{2025} / March / 5);
    node->SetValue(moved);
    EXPECT_EQ(changes.model, 1);
    EXPECT_EQ(node->value(), moved.ToString());
    EXPECT_TRUE(node->isWaitingResponse());
    EXPECT_EQ(node->timersCalendar().GetTimerDaysByIndex(0).size(), 1u);
    EXPECT_TRUE(node->timersCalendar().GetTimerDaysByIndex(1).empty());
    // The same calendar again equals what the node now holds, so it is not sent a second time.
    node->SetValue(moved);
    EXPECT_EQ(changes.model, 1);

    // Another value type leaves text and days.
    scene->SetValue(MakeFrame(440, Scope::Response, 1));
    EXPECT_EQ(node->value(), moved.ToString());
    EXPECT_EQ(changes.tav, 1);
}
