/*
 * Drives a RuvoLogicController through its public calls and checks which holders hear of each
 * engine text. The fixture registers holders under pairs of parameter and reference id, hooks
 * their callbacks into one journal and collects the outgoing frames. A test sends or receives a
 * text, then compares the journal lines, whose order counts, and the frames written. The protocol
 * name is shared by the whole process, so it is set before each test and put back after it.
 */
#include "protocol/logic/RuvoLogicController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "protocol/logic/RuvoLogicGeneralCallback.h"
#include "protocol/logic/RuvoLogicProtocol.h"
#include "protocol/logic/RuvoLogicShellCallback.h"
#include "protocol/logic/RuvoLogicTimersCallback.h"
#include "tests/protocol/logic/LogicFakes.h"
#include "tests/support/testing/LogCapture.h"

namespace {

using namespace logic_test;
using kpl::Ruvo::IRuvoLogicFramePtr;
using kpl::Ruvo::RuvoLogicController;
using kpl::Ruvo::RuvoLogicGeneralCallback;
using kpl::Ruvo::RuvoLogicShellCallback;
using kpl::Ruvo::RuvoLogicTimersCallback;

// Everything a holder was told, as "<holder>:<kind>:<parameter>:<reference>:<command>".
struct Journal {
    std::vector<std::string> lines;

    // Returns the holder it was given, so that creating and hooking fit in one expression. The
    // lambdas keep a raw pointer to this journal, which must therefore stay in place as long as a
    // callback can fire.
    template <class H>
    std::shared_ptr<H> Hook(std::shared_ptr<H> h, const std::string& name) {
        // For the shell type this branch is dropped at compile time, so that type need not have
        // onReadCallback at all, and reads of a shell never show up in the journal.
        if constexpr (!std::is_same_v<H, RuvoLogicShellCallback>)
            h->onReadCallback() += [this, name](std::uint32_t p, std::uint32_t r) {
                lines.push_back(name + ":read:" + std::to_string(p) + ":" + std::to_string(r));
            };
        h->onCommandCallback() += [this, name](const IRuvoLogicFramePtr&, const std::string&, std::uint32_t p,
                                               std::uint32_t r, const std::string& c, const kpl::JsonObjectPtr&) {
            lines.push_back(name + ":command:" + std::to_string(p) + ":" + std::to_string(r) + ":" + c);
        };
        h->onAckCallback() += [this, name](const IRuvoLogicFramePtr&, std::uint32_t p, std::uint32_t r,
                                           const std::string& c, const kpl::JsonObjectPtr&) {
            lines.push_back(name + ":ack:" + std::to_string(p) + ":" + std::to_string(r) + ":" + c);
        };
        return h;
    }
};

using Lines = std::vector<std::string>;

class LogicController : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedName = kpl::Ruvo::RuvoLogicProtocol::name();
        kpl::Ruvo::RuvoLogicProtocol::set_name("bob@tavremote");
        // a switch 31 timed by timers 700 and 701, a recorded scenario 900, the shell 999999
        timer31 = journal.Hook(std::make_shared<RuvoLogicTimersCallback>(), "timer31");
        general31 = journal.Hook(std::make_shared<RuvoLogicGeneralCallback>(), "general31");
        scenario = journal.Hook(std::make_shared<RuvoLogicGeneralCallback>(), "scenario");
        shell = journal.Hook(std::make_shared<RuvoLogicShellCallback>(999999), "shell");
        logic.AddReference(700, 31, timer31);
        logic.AddReference(701, 31, timer31);
        // Parameter 700 now has two holders under reference 31, one for timers and one general.
        // That lets the tests tell routing by kind of holder from routing by id.
        logic.AddReference(700, 31, general31);
        logic.AddReference(900, 900, scenario);
        logic.AddReference(999999, 999999, shell);
    }
    void TearDown() override { kpl::Ruvo::RuvoLogicProtocol::set_name(m_savedName); }

    void Receive(std::uint32_t id, const std::string& text) { logic.Parse(TextFrame(id, text)); }
    // Sends a message and acknowledges it; returns the message's text.
    std::string SendAndAck(std::uint32_t id, const std::string& cmd, const std::string& args, bool wantsReturn) {
        std::size_t before = tav.frames.size();
        logic.SendMessage(id, cmd, args, wantsReturn, "", 0);
        // An unregistered parameter, for example, writes no frame; the result is then empty and no
        // acknowledgement is fed in.
        if (tav.frames.size() != before + 1) return {};
        std::string text = tav.frames.back()->GetAsString();
        auto root = kpl::kplJson::Parse(text);
        // The fid is read out of the text just written, so the acknowledgement fits the pending
        // message whatever number it was given.
        Receive(id, EngineAck(std::stoi(*(*root)["fid"].asString())));
        return text;
    }

    platform::FakeClock clock;
    RecordingTav tav;
    // Takes raw pointers to tav and clock, so both are declared above it: they are built before it
    // and destroyed after it.
    RuvoLogicController logic{&tav, &clock};
    Journal journal;
    std::shared_ptr<RuvoLogicTimersCallback> timer31;
    std::shared_ptr<RuvoLogicGeneralCallback> general31, scenario;
    std::shared_ptr<RuvoLogicShellCallback> shell;

private:
    std::string m_savedName;
};

TEST_F(LogicController, HolderKindsAndNames) {
    EXPECT_EQ(timer31->typeName(), "RuvoLogicTimersCallback");
    EXPECT_EQ(scenario->typeName(), "RuvoLogicGeneralCallback");
    EXPECT_EQ(shell->typeName(), "RuvoLogicShellCallback");
    EXPECT_EQ(shell->uid(), 999999u);
}

TEST_F(LogicController, SendOnlyToRegisteredParameters) {
    logic.SendMessage(123, "timer_getall", "{}", false, "", 0);
    EXPECT_TRUE(tav.frames.empty());
    EXPECT_EQ(logic.framesCount(), 0);
    // Registering the parameter is enough to allow a send; no holder has to be attached to it.
    logic.AddParameter(123);
    logic.SendMessage(123, "timer_getall", "{}", false, "", 0);
    ASSERT_EQ(tav.frames.size(), 1u);
    EXPECT_EQ(tav.frames[0]->parameterID(), 123u);

    logic.ReadTimers(700);
    ASSERT_EQ(tav.frames.size(), 2u);
    auto root = kpl::kplJson::Parse(tav.frames[1]->GetAsString());
    ASSERT_TRUE(root);
    EXPECT_EQ(*(*root)["msg"].asObject()->find("cmd")->asString(), "timer_getall");
    EXPECT_TRUE((*(*root)["msg"].asObject())["args"].asObject()->empty());
    // Neither message has been acknowledged, so both are still pending.
    EXPECT_EQ(logic.framesCount(), 2);
}

TEST_F(LogicController, ReadGeneralCallsGeneralHoldersAndReadCallsAll) {
    logic.ReadGeneral();
    EXPECT_EQ(journal.lines, (Lines{"general31:read:700:31", "scenario:read:900:900"}));
    journal.lines.clear();
    logic.Read();
    // The order goes by parameter and, within one, by time of adding: general31 was added after
    // timer31 got 701, yet its 700 line comes first.
    EXPECT_EQ(journal.lines,
              (Lines{"timer31:read:700:31", "general31:read:700:31", "timer31:read:701:31", "scenario:read:900:900"}));
}

TEST_F(LogicController, EngineTimerCommandReachesTheTimerHoldersOfItsPid) {
    // The pid in the arguments picks reference 31 and the command picks the timer holders, so
    // general31 hears nothing although it sits under the same two ids.
    Receive(700, EngineMessage(1, 2, "timer_set", R"({"pid":"31","enable":"1","events":[]})"));
    EXPECT_EQ(journal.lines, (Lines{"timer31:command:700:31:timer_set"}));
    ASSERT_EQ(tav.frames.size(), 1u); // acknowledged
    // The acknowledgement repeats the fid received, 1, and names the sender set in SetUp. The mid,
    // 2, plays no part in it.
    EXPECT_EQ(tav.frames[0]->GetAsString(), R"({"src":"bob@tavremote","fid":"1"})");

    // the same holder added twice is called twice
    logic.AddReference(701, 31, timer31);
    journal.lines.clear();
    // Here pid is a bare JSON number, where the text above has a string; both lead to reference
    // 31.
    Receive(701, EngineMessage(3, 4, "timer_get", R"({"pid":31})"));
    EXPECT_EQ(journal.lines, (Lines{"timer31:command:701:31:timer_get", "timer31:command:701:31:timer_get"}));
}

TEST_F(LogicController, TimerCommandRoutingFailuresAreLogged) {
    struct Case {
        std::uint32_t id;
        std::string args;
        const char* log; // nullptr: a silent stop
    };
    logic.AddParameter(702);
    // 700 has references but none with id 32, while 702 has none at all, and the two cases log
    // different texts. A pid that is missing, not a number or negative ends the routing without a
    // log line, as do missing arguments.
    const std::vector<Case> cases = {
        {700, R"({"pid":"32"})", "ReferenceID 32 not found"},
        {702, R"({"pid":"31"})", "References not found"},
        {700, R"({"enable":"1"})", nullptr},
        {700, R"({"pid":"x"})", nullptr},
        {700, R"({"pid":"-4"})", nullptr},
        {700, "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        tavtest::LogCapture log;
        // Each case uses fid 5 and mid 6 again and is still acknowledged, so a repeated pair of
        // ids is not dropped as a duplicate.
        Receive(c.id, EngineMessage(5, 6, "timer_set", c.args));
        if (c.log)
            EXPECT_TRUE(log.Contains(c.log));
        else
            EXPECT_TRUE(log.Lines().empty());
    }
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(tav.frames.size(), cases.size()); // every command is still acknowledged
}

TEST_F(LogicController, TimerSetReturnIsNotRoutedButTimerGetReturnIs) {
    logic.SendMessage(700, "timer_set", R"({"tid":"700","pid":"31"})", true, "save", 0);
    auto set = kpl::kplJson::Parse(tav.frames.back()->GetAsString());
    // A return is recognised by the mid of the message it answers, so the test has to take that
    // number from the written text.
    std::int32_t setMid = std::stoi(*(*(*set)["msg"].asObject())["mid"].asString());
    Receive(700, EngineMessage(10, setMid, "timer_set", R"({"pid":"31"})"));
    EXPECT_TRUE(journal.lines.empty());

    logic.SendMessage(700, "timer_get", R"({"pid":"31"})", true, "read", 0);
    auto get = kpl::kplJson::Parse(tav.frames.back()->GetAsString());
    std::int32_t getMid = std::stoi(*(*(*get)["msg"].asObject())["mid"].asString());
    Receive(700, EngineMessage(11, getMid, "timer_get", R"({"pid":"31","enable":"0","events":[]})"));
    // The return of a timer_get arrives through the same callback as a command that the engine
    // starts itself, so a holder handles both in one place.
    EXPECT_EQ(journal.lines, (Lines{"timer31:command:700:31:timer_get"}));
    // Both messages left the queue on their returns alone; no acknowledgement was received for
    // either.
    EXPECT_EQ(logic.framesCount(), 0);
}

TEST_F(LogicController, RemoteScenarioCommandsReachGeneralHoldersOfTheParameter) {
    // The arguments hold no pid, so the holder is found through parameter 900 alone.
    Receive(900, EngineMessage(1, 2, "remotescenario_value_set", R"({"value":"1"})"));
    Receive(900, EngineMessage(3, 4, "remotescenario_value_get", "")); // no arguments: not routed
    Receive(900, EngineMessage(5, 6, "remotescenario_set", "{}"));     // not routed as a command
    EXPECT_EQ(journal.lines, (Lines{"scenario:command:900:900:remotescenario_value_set"}));
    // One acknowledgement for each text: whether a holder takes the command makes no difference to
    // the reply.
    EXPECT_EQ(tav.frames.size(), 3u);
}

TEST_F(LogicController, AcknowledgementsAreRoutedByTheSentCommand) {
    // An acknowledgement holds no more than src and fid, so the command and the pid must come from
    // the message that was sent. The 31 in the first expected line is the pid of this text.
    SendAndAck(700, "timer_set", R"({"tid":"700","name":"Morning","enable":"1","pid":"31","events":[]})", false);
    SendAndAck(900, "remotescenario_set", R"({"records":[]})", true);
    SendAndAck(900, "remotescenario_value_set", R"({"value":"0"})", false);
    SendAndAck(700, "timer_getall", "{}", false);
    SendAndAck(999999, "navigator_change", R"({"1":"2","y":"1","x":"0"})", false);
    // Five acknowledgements give three lines: those for timer_getall and navigator_change reach no
    // holder, though the shell's acknowledgement callback is hooked.
    EXPECT_EQ(journal.lines, (Lines{"timer31:ack:700:31:timer_set", "scenario:ack:900:900:remotescenario_set",
                                    "scenario:ack:900:900:remotescenario_value_set"}));

    tavtest::LogCapture log;
    std::string text = SendAndAck(700, "timer_set", R"({"pid":"55"})", false);
    EXPECT_TRUE(log.Contains("ReferenceID 55 not found"));
    // The log must hold the whole message that was sent, because the acknowledgement itself does
    // not show what it was for.
    EXPECT_TRUE(log.Contains(text));
}

TEST_F(LogicController, RemovingTheLastReferenceKeepsTheParameter) {
    // This was the only reference of 900. Commands on that parameter are still accepted
    // afterwards; they just find nobody to go to.
    logic.RemoveReference(900, 900);
    EXPECT_TRUE(logic.IsRegistered(900));
    EXPECT_FALSE(logic.HasReferences(900));
    tavtest::LogCapture log;
    Receive(900, EngineMessage(1, 2, "remotescenario_value_set", R"({"value":"1"})"));
    EXPECT_TRUE(log.Contains("References not found"));
    EXPECT_EQ(tav.frames.size(), 1u); // still parsed and acknowledged

    logic.RemoveReference(12345, 1); // unknown: nothing happens
    logic.RemoveParameter(900);
    EXPECT_FALSE(logic.IsRegistered(900));
    logic.ClearAllParameters();
    EXPECT_FALSE(logic.IsRegistered(700));
    // With all parameters cleared, the holders are still alive in the fixture but can no longer be
    // reached through the controller.
    logic.Read();
    EXPECT_TRUE(journal.lines.empty());
}

} // namespace
