/*
 * Checks the exact JSON texts the message builders write, and how a frame record measures its
 * lifetime, collects status bits and prints itself as a log line. The source name is process-wide
 * and goes into the texts, so the text tests run under a fixed one. Ids are drawn inside the
 * builders and handed back, so expected texts are put together afterwards from the returned ids.
 * Lifetimes and the start stamp are tested on a fake clock that is moved by hand.
 */
#include "protocol/logic/RuvoLogicProtocol.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <set>
#include <string>

#include "core/kplException.h"
#include "core/kplJson.h"
#include "platform/Clock.h"
#include "protocol/logic/RuvoLogicCommands.h"
#include "protocol/logic/RuvoLogicFrame.h"
#include "tests/support/testing/LogCapture.h"

namespace {

using kpl::Ruvo::RuvoLogicFrame;
using kpl::Ruvo::RuvoLogicProtocol;

// Restores the process-wide source name after each test.
class LogicTexts : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = RuvoLogicProtocol::name();
        RuvoLogicProtocol::set_name("alice@tavremote");
    }
    void TearDown() override { RuvoLogicProtocol::set_name(m_saved); }
    std::string m_saved;
};

TEST_F(LogicTexts, CommandReturnAndAcknowledgementHaveExactTexts) {
    std::int32_t fid = 0, mid = 0;
    std::string text;
    // fid and mid are outputs: the call overwrites the zeros with fresh ids. In the text both ids
    // are quoted strings, while the arguments go in as a nested object.
    RuvoLogicProtocol::BuildMessage("timer_get", R"({"pid":"12"})", fid, mid, text);
    EXPECT_EQ(text, "{\"src\":\"alice@tavremote\",\"fid\":\"" + std::to_string(fid) + "\",\"msg\":{\"mid\":\"" +
                        std::to_string(mid) + "\",\"cmd\":\"timer_get\",\"args\":{\"pid\":\"12\"}}}");

    std::int32_t retFid = 0;
    std::string ret;
    // A return repeats the message id it answers, here 4711, and draws a new frame id only.
    RuvoLogicProtocol::BuildMessageReturn("remotescenario_get", "{}", 4711, retFid, ret);
    EXPECT_EQ(ret, "{\"src\":\"alice@tavremote\",\"fid\":\"" + std::to_string(retFid) +
                       "\",\"msg\":{\"mid\":\"4711\",\"cmd\":\"remotescenario_get\",\"args\":{}}}");

    // An acknowledgement has no "msg" part. The id is written as signed decimal, so a negative id
    // from the other side comes back unchanged.
    EXPECT_EQ(RuvoLogicProtocol::BuildMessageAck(-25), R"({"src":"alice@tavremote","fid":"-25"})");
}

TEST_F(LogicTexts, SourceAndCommandAreEscapedAndEmptySourceIsEmptyString) {
    RuvoLogicProtocol::set_name("bo\"b\\@tavremote");
    EXPECT_EQ(RuvoLogicProtocol::BuildMessageAck(1), R"({"src":"bo\"b\\@tavremote","fid":"1"})");
    RuvoLogicProtocol::set_name("");
    EXPECT_EQ(RuvoLogicProtocol::BuildMessageAck(1), R"({"src":"","fid":"1"})");

    std::int32_t fid = 0, mid = 0;
    std::string text;
    RuvoLogicProtocol::BuildMessage("x\"y", "{}", fid, mid, text);
    // Reading the text back shows that the quote in the command neither ends the string early nor
    // gets lost.
    auto root = kpl::kplJson::Parse(text);
    ASSERT_TRUE(root);
    EXPECT_EQ(*(*root)["msg"].asObject()->find("cmd")->asString(), "x\"y");
}

TEST_F(LogicTexts, ArgumentsMustBeOneJsonObject) {
    tavtest::LogCapture log;
    std::int32_t fid = 0, mid = 0;
    std::string text;
    // no arguments: an empty object
    RuvoLogicProtocol::BuildMessage("timer_getall", "", fid, mid, text);
    EXPECT_NE(text.find(R"("args":{}})"), std::string::npos) << text;

    // texts that would add members to the message or are no object are refused
    for (const char* bad : {R"({"a":"1"}},"fid":"7","x":{)", R"("str")", "[1,2]", "{", "12", "{} {}"}) {
        // The first text closes the arguments and the message by itself. Pasted in unchecked, it
        // would still give valid JSON, but with a second "fid" of 7 beside the real one. "{} {}"
        // starts with a good object and is refused for what follows it.
        SCOPED_TRACE(bad);
        EXPECT_THROW(RuvoLogicProtocol::BuildMessage("timer_set", bad, fid, mid, text), kpl::kplException);
    }
}

TEST_F(LogicTexts, IdentifiersAreFreshAndNonNegative) {
    std::set<std::int32_t> seen;
    for (int i = 0; i < 200; ++i) {
        std::int32_t id = RuvoLogicProtocol::GetRandomID();
        EXPECT_GE(id, 0);
        seen.insert(id);
    }
    // More than 190 distinct ids out of 200 lets up to nine repeats pass.
    EXPECT_GT(seen.size(), 190u); // collisions are possible but rare

    RuvoLogicFrame a("timer_get", "{}", true, "read", 25000);
    RuvoLogicFrame b("timer_get", "{}", true, "read", 25000);
    EXPECT_NE(a.fid(), b.fid());
    EXPECT_NE(a.mid(), b.mid());
    // Given a message id first, the constructor builds a return: it keeps that id, draws its own
    // frame id and wants no return itself.
    RuvoLogicFrame r(a.mid(), "timer_get", "{}", "", 25000);
    EXPECT_EQ(r.mid(), a.mid());
    EXPECT_NE(r.fid(), a.fid());
    EXPECT_FALSE(r.wantsReturn());
    EXPECT_EQ(a.source(), "alice@tavremote");
    EXPECT_EQ(a.tag(), "read");
}

TEST(LogicCommandNames, AreTheEngineSpellings) {
    using C = kpl::Ruvo::RuvoLogicCommands;
    EXPECT_EQ(C::TimerGet, "timer_get");
    EXPECT_EQ(C::TimerSet, "timer_set");
    EXPECT_EQ(C::TimerGetAll, "timer_getall");
    EXPECT_EQ(C::NavigatorChange, "navigator_change");
    EXPECT_EQ(C::RemoteScenarioSet, "remotescenario_set");
    EXPECT_EQ(C::RemoteScenarioValueGet, "remotescenario_value_get");
    EXPECT_EQ(C::RemoteScenarioValueSet, "remotescenario_value_set");
}

TEST(LogicFrameRecord, ExpiresOnlyAfterItsLifetime) {
    platform::FakeClock clock;
    RuvoLogicFrame f("timer_get", "{}", false, "", 25000, &clock);
    // A lifetime of -1 means the frame does not expire, however far the clock moves.
    RuvoLogicFrame never("timer_get", "{}", false, "", -1, &clock);
    // The limit itself still counts as alive: at 25000 ms the frame is valid, at 25001 ms it is
    // expired.
    clock.AdvanceMs(25000);
    EXPECT_FALSE(f.isExpired());
    clock.AdvanceMs(1);
    EXPECT_TRUE(f.isExpired());
    clock.AdvanceMs(1000000000);
    EXPECT_FALSE(never.isExpired());
}

TEST(LogicFrameRecord, StatusBitsAndLogLine) {
    platform::FakeClock clock;
    RuvoLogicFrame f("timer_get", R"({"pid":"3"})", true, "read", 25000, &clock);
    EXPECT_EQ(f.statusFlags(), 0);
    EXPECT_FALSE(f.isEnd());
    f.AddStatus(RuvoLogicFrame::EStatus::Echo);
    f.AddStatus(RuvoLogicFrame::EStatus::End);
    EXPECT_TRUE(f.isEnd());
    EXPECT_TRUE(f.HasStatus(static_cast<int>(RuvoLogicFrame::EStatus::Echo) | 8));
    EXPECT_FALSE(f.HasStatus(RuvoLogicFrame::EStatus::Ack));

    std::string line = f.ToString();
    auto root = kpl::kplJson::Parse(line);
    ASSERT_TRUE(root) << line;
    std::vector<std::string> keys;
    for (const auto& [k, v] : *root) keys.push_back(k);
    // Comparing vectors checks the order of the members as well as their names.
    EXPECT_EQ(keys, (std::vector<std::string>{"src", "mid", "fid", "tag", "start", "ms_expiring_time", "is_expired",
                                              "flags", "wants_return", "raw_command"}));
    // The flags print as two hexadecimal digits: 0A is 8 + 2, the Echo and End bits together.
    EXPECT_EQ(*(*root)["flags"].asString(), "0A");
    EXPECT_EQ(*(*root)["is_expired"].asString(), "0");
    EXPECT_EQ(*(*root)["wants_return"].asString(), "1");
    EXPECT_EQ(*(*root)["ms_expiring_time"].asString(), "25000");
    EXPECT_EQ(*(*root)["tag"].asString(), "read");
    EXPECT_TRUE((*root)["raw_command"].isObject());
    // The raw command is put in unquoted as the last member, so only the closing brace follows it.
    EXPECT_NE(line.find("\"raw_command\":" + f.rawCommand() + "}"), std::string::npos);
}

TEST(LogicFrameRecord, StartIsDayMonthYearHourWithoutLeadingZeroMinutesSeconds) {
    // The stamp is compared as fixed text, so the zone is set to UTC; tzset makes the C library
    // take up the new TZ value.
    setenv("TZ", "UTC", 1);
    tzset();
    platform::FakeClock clock; // wall clock at 2024-01-01 00:00:00 UTC
    clock.Advance(std::chrono::hours(9) + std::chrono::minutes(5) + std::chrono::seconds(7));
    RuvoLogicFrame f("timer_get", "{}", false, "", 25000, &clock);
    auto root = kpl::kplJson::Parse(f.ToString());
    ASSERT_TRUE(root);
    // The two literals join to 01012490507: day 01, month 01, year 24, hour 9 without a zero,
    // minute 05, second 07.
    EXPECT_EQ(*(*root)["start"].asString(), "0101249"
                                            "0507");
}

} // namespace
