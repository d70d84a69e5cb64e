/*
 * Checks how a logic parser builds outgoing messages, keeps them queued until they are
 * acknowledged, answered or expired, and turns received JSON texts into callbacks. The fixture
 * records the callbacks in vectors and runs on a fake clock that the tests advance by hand. A
 * typical test builds a message, feeds Parse a text that carries its fid or mid, then compares the
 * vectors, the status flags and the queue length. fid ties an acknowledgement to a message, mid
 * ties a return to it. The protocol name is shared by the process and is restored after each test.
 */
#include "protocol/logic/RuvoLogicParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kplException.h"
#include "platform/Clock.h"
#include "protocol/logic/RuvoLogicProtocol.h"
#include "tests/support/testing/LogCapture.h"

namespace {

using kpl::Ruvo::IRuvoLogicFramePtr;
using kpl::Ruvo::IRuvoLogicParser;
using kpl::Ruvo::RuvoLogicFrame;
using kpl::Ruvo::RuvoLogicParser;
using kpl::Ruvo::RuvoLogicProtocol;

// One text passed to a send or acknowledgement callback, with the record it belongs to.
struct Written {
    IRuvoLogicFramePtr source;
    std::uint32_t parameterID;
    std::string text;
};

// One command or return as it was raised. args is null when the text had no argument object; for a
// return, source is the message that was waiting for it.
struct Delivered {
    IRuvoLogicFramePtr source;
    std::string sender;
    std::uint32_t parameterID;
    std::int32_t mid;
    std::string command;
    kpl::JsonObjectPtr args;
};

// A parser on a fake clock with every callback recorded.
class LogicParser : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedName = RuvoLogicProtocol::name();
        RuvoLogicProtocol::set_name("alice@tavremote");
        parser.onSendMessageCallback() +=
            [this](IRuvoLogicParser* s, const IRuvoLogicFramePtr& f, std::uint32_t id, const std::string& t) {
                EXPECT_EQ(s, &parser);
                sent.push_back({f, id, t});
            };
        parser.onSendAckMessageCallback() +=
            [this](IRuvoLogicParser*, const IRuvoLogicFramePtr& f, std::uint32_t id, const std::string& t) {
                acksSent.push_back({f, id, t});
            };
        parser.onAckMessageCallback() +=
            [this](IRuvoLogicParser*, const IRuvoLogicFramePtr& f, std::uint32_t id, std::int32_t fid) {
                acked.push_back(f);
                ackedFids.push_back(fid);
                // The tests that get an acknowledgement through all use parameter 77, so the id is
                // checked here once. A new test with another id would fail at this point.
                EXPECT_EQ(id, 77u);
            };
        parser.onCommandReturnCallback() +=
            [this](IRuvoLogicParser*, const IRuvoLogicFramePtr& f, const std::string& snd, std::uint32_t id,
                   std::int32_t mid, const std::string& cmd, const kpl::JsonObjectPtr& a) {
                returns.push_back({f, snd, id, mid, cmd, a});
            };
        parser.onCommandCallback() +=
            [this](IRuvoLogicParser*, const IRuvoLogicFramePtr& f, const std::string& snd, std::uint32_t id,
                   std::int32_t mid, const std::string& cmd, const kpl::JsonObjectPtr& a) {
                commands.push_back({f, snd, id, mid, cmd, a});
            };
        parser.onZombieCallback() += [this](IRuvoLogicParser*, const IRuvoLogicFramePtr& f) {
            zombies.push_back(f);
            // Zombies are noted here for every test, while commands and returns are added only by
            // the test that compares the sequence.
            order.push_back("zombie");
        };
    }
    void TearDown() override { RuvoLogicProtocol::set_name(m_savedName); }

    static std::string Ack(std::int32_t fid) { return R"({"src":"TAV_Logic","fid":")" + std::to_string(fid) + "\"}"; }
    static std::string Message(std::int32_t fid, std::int32_t mid, const std::string& cmd, const std::string& args) {
        return R"({"src":"TAV_Logic","fid":")" + std::to_string(fid) + R"(","msg":{"mid":")" + std::to_string(mid) +
               R"(","cmd":")" + cmd + "\"" + (args.empty() ? "" : ",\"args\":" + args) + "}}";
    }

    platform::FakeClock clock;
    RuvoLogicParser parser{&clock};
    std::vector<Written> sent, acksSent;
    std::vector<IRuvoLogicFramePtr> acked, zombies;
    std::vector<std::int32_t> ackedFids;
    std::vector<Delivered> returns, commands;
    std::vector<std::string> order;

private:
    std::string m_savedName;
};

TEST_F(LogicParser, BuildWritesTheTextAndQueuesTheMessage) {
    EXPECT_EQ(parser.version(), "1.2.5");
    EXPECT_EQ(parser.msExpiringFrameTime(), 25000);
    auto m = parser.BuildMessage(77, "timer_get", R"({"pid":"12"})", true, "read", 0);
    ASSERT_TRUE(m);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].source, m);
    EXPECT_EQ(sent[0].parameterID, 77u);
    // The callback gets the record's own text, which is why other tests can pass rawCommand() back
    // to Parse as an echo.
    EXPECT_EQ(sent[0].text, m->rawCommand());
    EXPECT_EQ(m->msExpiringTime(), 25000); // 0 means the parser's default
    EXPECT_EQ(m->tag(), "read");
    EXPECT_EQ(parser.framesCount(), 1);

    auto r = parser.BuildMessageReturn(77, 99, "timer_get", "{}", "", 1000);
    ASSERT_TRUE(r);
    // The caller chooses the mid of a return, since it must repeat that of the command being
    // answered.
    EXPECT_EQ(r->mid(), 99);
    EXPECT_EQ(r->msExpiringTime(), 1000);
    EXPECT_EQ(parser.framesCount(), 2);

    parser.ClearAllMessages();
    EXPECT_EQ(parser.framesCount(), 0);
    // Clearing drops both messages without reporting them as expired.
    EXPECT_TRUE(zombies.empty());
}

TEST_F(LogicParser, BuildFailuresAreLoggedAndNeverQueued) {
    tavtest::LogCapture log;
    // arguments that are no JSON object: nothing made, nothing written
    EXPECT_FALSE(parser.BuildMessage(77, "timer_set", R"({"a":"1"}},"x":{)", false, "", 0));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(parser.framesCount(), 0);
    EXPECT_TRUE(log.Contains("Invalid logic arguments"));

    // a send callback that throws: the record comes back unqueued
    parser.onSendMessageCallback() +=
        [](IRuvoLogicParser*, const IRuvoLogicFramePtr&, std::uint32_t, const std::string&) {
            throw kpl::kplException(kpl::EError::Failed, "link down");
        };
    auto m = parser.BuildMessage(77, "timer_get", "{}", false, "", 0);
    // The exception does not reach the caller, and the record is returned all the same. A result
    // that is not null is therefore no proof that the message is pending; only the queue tells.
    EXPECT_TRUE(m);
    EXPECT_EQ(parser.framesCount(), 0);
    EXPECT_TRUE(log.Contains("link down"));
}

TEST_F(LogicParser, EchoMarksTheMessageAndNothingElse) {
    auto m = parser.BuildMessage(77, "timer_getall", "{}", false, "", 0);
    parser.Parse(77, m->rawCommand());
    // The first echo sets a flag and the second leaves the flags as they are. The message stays
    // queued because an echo is no acknowledgement.
    EXPECT_EQ(m->statusFlags(), static_cast<int>(RuvoLogicFrame::EStatus::Echo));
    parser.Parse(77, m->rawCommand());
    EXPECT_EQ(m->statusFlags(), static_cast<int>(RuvoLogicFrame::EStatus::Echo));
    EXPECT_EQ(parser.framesCount(), 1);
    EXPECT_TRUE(acksSent.empty());
    EXPECT_TRUE(acked.empty());
    EXPECT_TRUE(commands.empty());
    EXPECT_TRUE(returns.empty());
}

TEST_F(LogicParser, AcknowledgementEndsAMessageThatWantsNoReturn) {
    auto m = parser.BuildMessage(77, "timer_set", R"({"tid":"5"})", false, "", 0);
    parser.Parse(77, Ack(m->fid()));
    // The acknowledgement sets 4 and the end of the message sets 8. With no return to wait for,
    // both come at once and give 12.
    EXPECT_EQ(m->statusFlags(), 4 | 8);
    EXPECT_TRUE(m->isEnd());
    EXPECT_EQ(parser.framesCount(), 0);
    ASSERT_EQ(acked.size(), 1u);
    EXPECT_EQ(acked[0], m);
    EXPECT_EQ(ackedFids[0], m->fid());
    EXPECT_TRUE(acksSent.empty()); // acknowledgements are never acknowledged
}

TEST_F(LogicParser, AcknowledgementKeepsAMessageThatWantsAReturnUntilTheReturn) {
    auto m = parser.BuildMessage(77, "remotescenario_get", "{}", true, "", 0);
    // fid as a JSON number is accepted too
    parser.Parse(77, R"({"fid":)" + std::to_string(m->fid()) + "}");
    // Only 4 is set: the message is acknowledged but not ended, so it stays queued for its return.
    EXPECT_EQ(m->statusFlags(), 4);
    EXPECT_EQ(parser.framesCount(), 1);
    // The repeat raises no second callback and does not end the wait for the return.
    parser.Parse(77, Ack(m->fid())); // repeated acknowledgement
    EXPECT_EQ(acked.size(), 1u);

    // The return comes with a fid of its own, 555, and repeats the mid of our message. The mid
    // finds the pending message, and the fid is what our acknowledgement must name.
    parser.Parse(77, Message(555, m->mid(), "remotescenario_get", R"({"scenario":[{"playMode":"1"}]})"));
    EXPECT_EQ(parser.framesCount(), 0);
    EXPECT_EQ(m->statusFlags(), 4 | 8);
    ASSERT_EQ(acksSent.size(), 1u);
    EXPECT_EQ(acksSent[0].text, R"({"src":"alice@tavremote","fid":"555"})");
    EXPECT_EQ(acksSent[0].parameterID, 77u);
    ASSERT_EQ(returns.size(), 1u);
    EXPECT_EQ(returns[0].source, m);
    EXPECT_EQ(returns[0].sender, "TAV_Logic");
    EXPECT_EQ(returns[0].mid, m->mid());
    EXPECT_EQ(returns[0].command, "remotescenario_get");
    ASSERT_TRUE(returns[0].args);
    EXPECT_TRUE((*returns[0].args)["scenario"].isArray());
    // A text that answers a pending message is raised as a return only, not as a new command as
    // well.
    EXPECT_TRUE(commands.empty());
}

TEST_F(LogicParser, ReturnIsMatchedByMessageIdAmongSeveralPending) {
    auto a = parser.BuildMessage(77, "remotescenario_value_get", "{}", true, "a", 0);
    auto b = parser.BuildMessage(77, "remotescenario_value_get", "{}", true, "b", 0);
    auto c = parser.BuildMessage(77, "timer_getall", "{}", false, "c", 0); // wants no return, still matched by mid
    // a is older and has the same command, so neither the order in the queue nor the name could
    // pick b; the mid does.
    parser.Parse(77, Message(1, b->mid(), "remotescenario_value_get", R"({"value":"1"})"));
    ASSERT_EQ(returns.size(), 1u);
    EXPECT_EQ(returns[0].source, b);
    EXPECT_EQ(returns[0].source->tag(), "b");
    EXPECT_EQ(parser.framesCount(), 2);
    // The command name is not compared: "whatever" still answers c. The text has no arguments, so
    // the return is delivered with null.
    parser.Parse(77, Message(2, c->mid(), "whatever", ""));
    ASSERT_EQ(returns.size(), 2u);
    EXPECT_EQ(returns[1].source, c);
    EXPECT_FALSE(returns[1].args);
    EXPECT_EQ(parser.framesCount(), 1);
    EXPECT_EQ(parser.queue()[0], a);
    EXPECT_EQ(acksSent.size(), 2u);
}

TEST_F(LogicParser, NewCommandFromTheServerIsAcknowledgedAndRaised) {
    parser.BuildMessage(77, "timer_getall", "{}", false, "", 0);
    // Mid 32 belongs to no pending message, so the text counts as a new command and not as a
    // return.
    parser.Parse(77, Message(31, 32, "timer_set", R"({"pid":"12","enable":"1","events":[]})"));
    EXPECT_EQ(parser.framesCount(), 1); // received texts are never queued
    ASSERT_EQ(acksSent.size(), 1u);
    EXPECT_EQ(acksSent[0].text, R"({"src":"alice@tavremote","fid":"31"})");
    ASSERT_EQ(commands.size(), 1u);
    const auto& c = commands[0];
    EXPECT_EQ(c.sender, "TAV_Logic");
    EXPECT_EQ(c.parameterID, 77u);
    EXPECT_EQ(c.mid, 32);
    EXPECT_EQ(c.command, "timer_set");
    ASSERT_TRUE(c.args);
    EXPECT_EQ(*(*c.args)["pid"].asString(), "12");
    // the carrier record: received mid and command, the arguments' text, no tag
    EXPECT_EQ(acksSent[0].source, c.source);
    EXPECT_EQ(c.source->mid(), 32);
    EXPECT_FALSE(c.source->wantsReturn());
    EXPECT_EQ(c.source->tag(), "");
    // The arguments keep the order in which they were received: pid, enable, events.
    EXPECT_NE(c.source->rawCommand().find(R"("cmd":"timer_set","args":{"pid":"12","enable":"1","events":[]})"),
              std::string::npos)
        << c.source->rawCommand();
    EXPECT_TRUE(sent.size() == 1u); // only our own command was written
}

TEST_F(LogicParser, CommandWithoutObjectArgumentsIsDeliveredWithNone) {
    // No arguments, a string and an array: each is delivered as null, and the command is still
    // raised and acknowledged.
    for (const std::string& args : {std::string(), std::string(R"("text")"), std::string("[1]")}) {
        SCOPED_TRACE(args);
        commands.clear();
        acksSent.clear();
        // Parameter 5 will do here, since only the callback for received acknowledgements insists
        // on 77.
        parser.Parse(5, Message(8, 9, "remotescenario_value_set", args));
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_FALSE(commands[0].args);
        EXPECT_EQ(acksSent.size(), 1u);
    }
}

TEST_F(LogicParser, MalformedTextsAreLoggedAndChangeNothing) {
    auto m = parser.BuildMessage(77, "timer_get", "{}", true, "", 0);
    struct Case {
        std::string text;
        const char* log; // nullptr: silent
    };
    // 99999999999 is above the 32-bit limit of 2147483647 and is refused, not cut down. A missing
    // mid is passed over in silence, while an unreadable one is logged; neither text is
    // acknowledged, although its fid can be read. Flipping the lowest bit of the pending fid gives
    // a number sure to differ from it: 6 becomes 7, and 7 becomes 6.
    const std::vector<Case> cases = {
        {"", nullptr},
        {"[1,2]", "Invalid json root [1,2]"},
        {"not json", "Invalid json root not json"},
        {R"({"src":"TAV_Logic"})", "fid variable not found"},
        {R"({"fid":"x1"})", "fid variable not valid"},
        {R"({"fid":"99999999999"})", "fid variable not valid"},
        {R"({"fid":{}})", "fid variable not valid"},
        {R"({"fid":"1","msg":{"cmd":"timer_get"}})", nullptr},
        {R"({"fid":"1","msg":{"mid":"q","cmd":"timer_get"}})", "mid variable not valid"},
        {R"({"fid":"1","msg":{"mid":"5"}})", "cmd variable not found"},
        {Ack(m->fid() ^ 1), nullptr}, // no pending message with that fid
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        tavtest::LogCapture log;
        parser.Parse(77, c.text);
        if (c.log)
            EXPECT_TRUE(log.Contains(c.log));
        else
            EXPECT_TRUE(log.Lines().empty());
    }
    // The pending message must come through all of these texts still queued and with no flag set.
    EXPECT_EQ(parser.framesCount(), 1);
    EXPECT_EQ(m->statusFlags(), 0);
    EXPECT_TRUE(acksSent.empty());
    EXPECT_TRUE(acked.empty());
    EXPECT_TRUE(commands.empty());
    EXPECT_TRUE(returns.empty());
}

TEST_F(LogicParser, ExpiredMessageIsReportedOnceByTheNextParse) {
    auto old = parser.BuildMessage(77, "timer_get", "{}", true, "", 0);
    clock.AdvanceMs(25000);
    auto young = parser.BuildMessage(77, "timer_get", "{}", true, "", 0);
    // old is exactly as old as its limit, and a message expires only when its age is greater.
    // young wants a return, so its acknowledgement leaves it queued and the count stays at 2.
    parser.Parse(77, Ack(young->fid())); // 25000 ms: not yet
    EXPECT_TRUE(zombies.empty());
    EXPECT_EQ(parser.framesCount(), 2);

    clock.AdvanceMs(5000); // old is 30 s, young 5 s
    // an unrelated text: nothing matches, the zombie is still reported
    parser.Parse(77, Ack(123));
    ASSERT_EQ(zombies.size(), 1u);
    EXPECT_EQ(zombies[0], old);
    EXPECT_EQ(parser.framesCount(), 1);
    // The zombie left the queue when it was reported, so further parses have nothing to report
    // again.
    parser.Parse(77, Ack(123));
    parser.Parse(77, Ack(123));
    EXPECT_EQ(zombies.size(), 1u);

    // expiry is only looked at while a text is read
    clock.AdvanceMs(60000);
    EXPECT_EQ(parser.framesCount(), 1);
    // young is now 65 s old and well past its limit, but without a Parse it is neither removed nor
    // reported.
    EXPECT_EQ(zombies.size(), 1u);
}

TEST_F(LogicParser, ZombiesAreReportedBeforeANewCommandAndAfterAMatch) {
    auto old = parser.BuildMessage(77, "timer_get", "{}", true, "", 0);
    clock.AdvanceMs(30000);
    // Callbacks add up: this one runs besides the recorder of the fixture, so commands is still
    // filled.
    parser.onCommandCallback() +=
        [this](IRuvoLogicParser*, const IRuvoLogicFramePtr&, const std::string&, std::uint32_t, std::int32_t,
               const std::string&, const kpl::JsonObjectPtr&) { order.push_back("command"); };
    parser.Parse(77, Message(1, 2, "timer_set", "{}"));
    EXPECT_EQ(order, (std::vector<std::string>{"zombie", "command"}));

    // the echo scan runs to its end first, so a zombie comes before the return too
    order.clear();
    // The limit belongs to each message: 1001 ms put this one past its 1000, while live still has
    // most of the default 25000 left.
    auto expired = parser.BuildMessage(77, "timer_get", "{}", true, "", 1000);
    auto live = parser.BuildMessage(77, "timer_get", "{}", true, "", 0);
    clock.AdvanceMs(1001);
    parser.onCommandReturnCallback() +=
        [this](IRuvoLogicParser*, const IRuvoLogicFramePtr&, const std::string&, std::uint32_t, std::int32_t,
               const std::string&, const kpl::JsonObjectPtr&) { order.push_back("return"); };
    parser.Parse(77, Message(3, live->mid(), "timer_get", "{}"));
    EXPECT_EQ(order, (std::vector<std::string>{"zombie", "return"}));
    ASSERT_EQ(zombies.size(), 2u);
    EXPECT_EQ(zombies[1], expired);
    // live was ended by its return and expired was taken out as a zombie, so one Parse emptied the
    // queue.
    EXPECT_EQ(parser.framesCount(), 0);

    // an expired message ahead of an echoed one is still reported when the parse ends
    auto expired2 = parser.BuildMessage(77, "timer_get", "{}", true, "", 1000);
    auto echoed = parser.BuildMessage(77, "timer_get", "{}", true, "", 0);
    clock.AdvanceMs(1001);
    parser.Parse(77, echoed->rawCommand());
    EXPECT_EQ(echoed->statusFlags(), 2);
    ASSERT_EQ(zombies.size(), 3u);
    EXPECT_EQ(zombies[2], expired2);
    // Only echoed is left, as an echo does not end a message.
    EXPECT_EQ(parser.framesCount(), 1);
}

TEST_F(LogicParser, ExpiredMessageIsNoLongerAnEchoOrAcknowledged) {
    auto m = parser.BuildMessage(77, "timer_set", "{}", false, "", 0);
    clock.AdvanceMs(25001);
    tavtest::LogCapture log;
    // The acknowledgement is 1 ms too late. Its fid is right, yet the message is reported as a
    // zombie and the acknowledgement callback is not called.
    parser.Parse(77, Ack(m->fid()));
    EXPECT_TRUE(acked.empty());
    EXPECT_EQ(zombies.size(), 1u);
}

TEST_F(LogicParser, ThrowingCallbackIsLoggedAndTheParserStaysUsable) {
    // The handler throws a standard exception, not the library's own type as in the send test, and
    // Parse must keep that from its caller too.
    parser.onCommandCallback() +=
        [](IRuvoLogicParser*, const IRuvoLogicFramePtr&, const std::string&, std::uint32_t, std::int32_t,
           const std::string&, const kpl::JsonObjectPtr&) { throw std::runtime_error("handler broke"); };
    tavtest::LogCapture log;
    parser.Parse(77, Message(1, 2, "timer_set", "{}"));
    EXPECT_TRUE(log.Contains("handler broke"));
    // A failing handler does not cost the server its acknowledgement.
    EXPECT_EQ(acksSent.size(), 1u);
    auto m = parser.BuildMessage(77, "timer_get", "{}", false, "", 0);
    // A full round of building and acknowledging works afterwards, so the exception left no state
    // behind that blocks the next text.
    parser.Parse(77, Ack(m->fid()));
    EXPECT_EQ(acked.size(), 1u);
}

TEST(LogicSplit, SplitsAMessageText) {
    std::string sender, command;
    std::int32_t mid = -1;
    kpl::JsonObjectPtr args;
    // The static Parse needs no queue, clock or callback, hence no fixture. The keys come in
    // another order than in the helper texts and mid is a number, and neither may matter.
    RuvoLogicParser::Parse(R"({"fid":"1","msg":{"cmd":"timer_set","args":{"tid":"4"},"mid":42},"src":"me"})", sender,
                           mid, command, args);
    EXPECT_EQ(sender, "me");
    EXPECT_EQ(mid, 42);
    EXPECT_EQ(command, "timer_set");
    ASSERT_TRUE(args);
    EXPECT_EQ(*(*args)["tid"].asString(), "4");

    tavtest::LogCapture log;
    // The outputs still hold the values of the first call. Reading mid 0 and null args proves that
    // Parse resets them when msg is absent, while the sender is filled in even so.
    RuvoLogicParser::Parse(R"({"fid":"1","src":"x"})", sender, mid, command, args);
    EXPECT_TRUE(log.Contains("message not found"));
    EXPECT_EQ(sender, "x");
    EXPECT_EQ(mid, 0);
    EXPECT_FALSE(args);

    log.Clear();
    RuvoLogicParser::Parse(R"({"fid":"1","msg":{"cmd":"c"}})", sender, mid, command, args);
    EXPECT_TRUE(log.Lines().empty());
    // Without a mid the command "c" is not handed out, and nothing is logged. A caller of this
    // overload can tell such a text by its empty command.
    EXPECT_EQ(command, "");
}

} // namespace
