/*
 * Feeds a logic channel with engine texts and checks which callbacks run and what it writes back.
 * A parameter has to be registered, by sending on it or by AddReference, before Parse reads its
 * frames. Sent messages wait in the channel: an acknowledgement finds its message by fid, a return
 * finds it by mid and takes it out, and one whose time has run out is logged and dropped. Incoming
 * commands go to the callbacks and are acknowledged on the same parameter.
 */
#include "protocol/logic/RuvoLogic.h"

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "protocol/logic/RuvoLogicProtocol.h"
#include "tests/protocol/logic/LogicFakes.h"
#include "tests/support/testing/LogCapture.h"

namespace {

using namespace logic_test;
using kpl::EProtocolDataFrameScope;
using kpl::EValue;
using kpl::Ruvo::IRuvoLogicFramePtr;
using kpl::Ruvo::IRuvoLogicParser;
using kpl::Ruvo::RuvoLogic;

// What a callback delivered. For acknowledgements the command stays empty and args null, since
// that callback carries neither.
struct Seen {
    IRuvoLogicFramePtr source;
    std::uint32_t id;
    std::string command;
    kpl::JsonObjectPtr args;
};

class LogicChannel : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedName = kpl::Ruvo::RuvoLogicProtocol::name();
        kpl::Ruvo::RuvoLogicProtocol::set_name("alice@tavremote");
        logic.onAckCallback() +=
            [this](IRuvoLogicParser*, const IRuvoLogicFramePtr& f, std::uint32_t id, std::int32_t) {
                acks.push_back({f, id, {}, {}});
            };
        logic.onCommandCallback() +=
            [this](IRuvoLogicParser*, const IRuvoLogicFramePtr& f, const std::string&, std::uint32_t id, std::int32_t,
                   const std::string& c, const kpl::JsonObjectPtr& a) {
                commands.push_back({f, id, c, a});
            };
    }
    void TearDown() override { kpl::Ruvo::RuvoLogicProtocol::set_name(m_savedName); }

    platform::FakeClock clock;
    RecordingTav tav;
    // The channel gets the addresses of the two members above, so they must be declared before it:
    // members are built in this order and destroyed in reverse.
    RuvoLogic logic{&tav, &clock};
    std::vector<Seen> acks, commands;

private:
    std::string m_savedName;
};

TEST_F(LogicChannel, SendWritesOneCharStringFrameOfScopeWriteAndRegistersTheId) {
    EXPECT_FALSE(logic.IsRegistered(412));
    auto m = logic.SendMessage(412, "remotescenario_get", "{}", true, "", 0);
    ASSERT_TRUE(m);
    EXPECT_TRUE(logic.IsRegistered(412));
    EXPECT_EQ(logic.framesCount(), 1);
    ASSERT_EQ(tav.frames.size(), 1u);
    const auto& f = *tav.frames[0];
    EXPECT_EQ(f.parameterID(), 412u);
    EXPECT_EQ(f.scope(), EProtocolDataFrameScope::Write);
    EXPECT_EQ(f.typeValue(), EValue::CharString);
    // The text read back has no zero byte, though the payload does: n characters travel as n + 1
    // bytes.
    EXPECT_EQ(f.GetAsString(), m->rawCommand());
    // payload: the UTF-8 text and one zero byte
    EXPECT_EQ(f.dataSize(), m->rawCommand().size() + 1);
    EXPECT_EQ(m->msExpiringTime(), 25000);
}

TEST_F(LogicChannel, OnlyRegisteredParametersAreParsed) {
    tavtest::LogCapture log;
    // On an unregistered parameter the frame causes neither a callback nor an acknowledgement.
    logic.Parse(TextFrame(500, EngineMessage(1, 2, "timer_set", R"({"pid":"3"})")));
    EXPECT_TRUE(commands.empty());
    EXPECT_TRUE(tav.frames.empty());

    logic.AddReference(500);
    logic.Parse(TextFrame(500, EngineMessage(1, 2, "timer_set", R"({"pid":"3"})")));
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].command, "timer_set");
    ASSERT_EQ(tav.Texts().size(), 1u);
    // The acknowledgement names the engine's fid 1, not its mid 2, and carries our own source
    // name.
    EXPECT_EQ(tav.Texts()[0], (std::pair<std::uint32_t, std::string>{500, R"({"src":"alice@tavremote","fid":"1"})"}));

    logic.RemoveReference(500);
    logic.Parse(TextFrame(500, EngineMessage(3, 4, "timer_set", R"({"pid":"3"})")));
    EXPECT_EQ(commands.size(), 1u);
    logic.AddReference(500);
    logic.AddReference(501);
    logic.ClearAllParameters();
    EXPECT_FALSE(logic.IsRegistered(500));
    EXPECT_FALSE(logic.IsRegistered(501));
}

TEST_F(LogicChannel, ReadScopeIsIgnoredAndOtherValueTypesAreLogged) {
    logic.AddReference(500);
    logic.Parse(TextFrame(500, EngineMessage(1, 2, "timer_set", "{}"), EProtocolDataFrameScope::Read));
    EXPECT_TRUE(commands.empty());
    // Write and Physical are read like Response
    logic.Parse(TextFrame(500, EngineMessage(1, 2, "timer_set", "{}"), EProtocolDataFrameScope::Physical));
    EXPECT_EQ(commands.size(), 1u);

    tavtest::LogCapture log;
    kpl::Ruvo::Frame bin;
    const std::uint8_t bytes[] = {'{', '}'};
    // The bytes spell a valid empty JSON object and the parameter is registered, so it is the
    // value type alone that gets the frame refused.
    bin.SetAsData(bytes);
    bin.SetParameterID(500);
    logic.Parse(bin);
    EXPECT_TRUE(log.Contains("Invalid frame format"));
    EXPECT_EQ(commands.size(), 1u);
}

TEST_F(LogicChannel, AcknowledgementAndReturnReachTheCallbacks) {
    auto m = logic.SendMessage(412, "remotescenario_value_get", "{}", true, "value", 0);
    logic.Parse(TextFrame(412, EngineAck(m->fid())));
    ASSERT_EQ(acks.size(), 1u);
    // The pointers are compared: the callback gets the very message that SendMessage returned, not
    // an equal copy.
    EXPECT_EQ(acks[0].source, m);
    // 77 is the engine's own frame id; only the mid ties this text to our message.
    logic.Parse(TextFrame(412, EngineMessage(77, m->mid(), "remotescenario_value_get", R"({"value":"1"})")));
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].source, m); // a return carries our own message and its tag
    EXPECT_EQ(commands[0].source->tag(), "value");
    EXPECT_EQ(logic.framesCount(), 0);
    // The return is acknowledged too, with its fid 77. It is the last text because our own message
    // was written first.
    EXPECT_EQ(tav.Texts().back().second, R"({"src":"alice@tavremote","fid":"77"})");
}

TEST_F(LogicChannel, ZombieIsLoggedOnce) {
    logic.SendMessage(412, "timer_getall", "{}", false, "", 0);
    // 30000 ms is past the lifetime of 25000 ms, so the waiting message has expired.
    clock.AdvanceMs(30000);
    tavtest::LogCapture log;
    // Parsing a frame is what clears out expired messages. The first call logs and drops the
    // message, the second finds nothing left, so the log holds one line.
    logic.Parse(TextFrame(412, EngineAck(1)));
    logic.Parse(TextFrame(412, EngineAck(1)));
    EXPECT_EQ(log.Count("[Zombie]{\"src\":\"alice@tavremote\""), 1u);
    EXPECT_EQ(logic.framesCount(), 0);
}

TEST_F(LogicChannel, WithoutAServerClientTextsAreDroppedButMessagesQueue) {
    RuvoLogic alone(nullptr, &clock);
    // The message is still built, returned and queued when there is no server to write to; it
    // stays until it is cleared.
    auto m = alone.SendMessage(9, "timer_getall", "{}", false, "", 0);
    EXPECT_TRUE(m);
    EXPECT_EQ(alone.framesCount(), 1);
    alone.ClearAllMessages();
    EXPECT_EQ(alone.framesCount(), 0);
}

TEST_F(LogicChannel, AThrowingHandlerIsLoggedAndTheAcknowledgementIsStillWritten) {
    logic.onCommandCallback() +=
        [](IRuvoLogicParser*, const IRuvoLogicFramePtr&, const std::string&, std::uint32_t, std::int32_t,
           const std::string&, const kpl::JsonObjectPtr&) { throw std::runtime_error("node failed"); };
    logic.AddReference(500);
    tavtest::LogCapture log;
    // The exception has to be caught inside Parse. If it got out, the acknowledgement checked
    // below would not be written and this test would end here.
    logic.Parse(TextFrame(500, EngineMessage(1, 2, "timer_get", R"({"pid":"3"})")));
    EXPECT_TRUE(log.Contains("node failed"));
    EXPECT_EQ(tav.frames.size(), 1u);
    EXPECT_EQ(RuvoLogic::CmdRemoteScenarioGet, "remotescenario_get");
}

} // namespace
