// The tunnel message text, its two readers and the receiver rule.
#include "link/LogicDataTunnelProtocol.h"

#include "core/kplException.h"
#include "core/kplJson.h"
#include "platform/Clock.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <regex>

using namespace kpl::Ruvo;

namespace {

class TunnelProtocol : public ::testing::Test {
protected:
    void SetUp() override { LogicDataTunnelProtocol::set_lastMessage(platform::DateTime()); }
    void TearDown() override { LogicDataTunnelProtocol::set_lastMessage(platform::DateTime()); }
};

std::string Received(const std::string& receiver, const std::string& timestamp, const std::string& plugin = "upnp",
                     const std::string& command = "response", const std::string& extra = "") {
    return "{\"plugin\":\"" + plugin + "\",\"command\":\"" + command + "\",\"sender\":\"TAV_Logic\",\"receiver\":\"" +
           receiver + "\",\"timestamp\":\"" + timestamp + "\",\"componentreference\":\"TAV_Broadcast\"" + extra + "}";
}

TEST_F(TunnelProtocol, WritesTheExactTextWithAndWithoutParameters) {
    LogicDataTunnelProtocol bare(ELogicDataTunnelPluginType::LogicPing, ELogicDataTunnelCommandType::Request, "app-1",
                                 "TAV_Logic", "4711", nullptr);
    const std::string text = bare.ToString();
    const std::regex stamp("\"timestamp\":\"(\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d)\"");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, stamp)) << text;
    const std::string ts = m[1];
    EXPECT_EQ(text,
              "{ \"plugin\":\"logicping\",\"command\":\"request\",\"sender\":\"app-1\",\"receiver\":\"TAV_Logic\","
              "\"timestamp\":\"" +
                  ts + "\",\"componentreference\":\"4711\"}");

    auto params = std::make_shared<LogicDataTunnelProtocol::Parameters>();
    params->emplace_back("udn", "uuid:1");
    params->emplace_back("title", "Caf\xc3\xa9");
    LogicDataTunnelProtocol full(ELogicDataTunnelPluginType::TimerCalendar, ELogicDataTunnelCommandType::Response,
                                 "a\"b", "TAV_Broadcast", "X", params);
    const std::string t2 = full.ToString();
    ASSERT_TRUE(std::regex_search(t2, m, stamp));
    EXPECT_EQ(
        t2,
        "{ \"plugin\":\"timercalendar\",\"command\":\"response\",\"sender\":\"a\\\"b\",\"receiver\":\"TAV_Broadcast\","
        "\"timestamp\":\"" +
            std::string(m[1]) +
            "\",\"componentreference\":\"X\",\"parameters\":["
            "{\"key\":\"udn\",\"value\":\"dXVpZDox\"},{\"key\":\"title\",\"value\":\"Q2Fmw6k=\"}]}");
    // The map given is the one kept.
    EXPECT_EQ(full.parameters().get(), params.get());
}

TEST_F(TunnelProtocol, TimestampIsTheLocalTimeInTheInvariantForm) {
    platform::FakeClock clock;
    clock.SetWall(std::chrono::system_clock::time_point(std::chrono::seconds(1614953229))); // 2021-03-05 14:07:09 UTC
    platform::SetDefaultClock(&clock);
    LogicDataTunnelProtocol m(ELogicDataTunnelPluginType::GoTo, ELogicDataTunnelCommandType::Request, "s", "r", "c",
                              nullptr);
    const std::string text = m.ToString();
    platform::SetDefaultClock(nullptr);
    const auto local = platform::DateTime::FromSystemTime(clock.WallNow(), true);
    EXPECT_NE(
        text.find("\"timestamp\":\"" + local.ToString("MM/dd/yyyy HH:mm:ss", platform::Culture::Invariant()) + "\""),
        std::string::npos)
        << text;
}

TEST_F(TunnelProtocol, ReceiverFilterAndRequiredMembers) {
    struct Case {
        std::string text;
        bool accepted;
    } cases[] = {
        {Received("me", "03/05/2021 14:07:09"), true},
        {Received("TAV_Broadcast", "03/05/2021 14:07:09"), true},
        {Received("other", "03/05/2021 14:07:09"), false},
        {Received("ME", "03/05/2021 14:07:09"), false},
        {"{\"plugin\":\"upnp\",\"command\":\"request\",\"sender\":\"s\",\"timestamp\":\"t\",\"componentreference\":"
         "\"c\"}",
         false},
        {"{\"plugin\":\"upnp\",\"command\":\"request\",\"sender\":\"s\",\"receiver\":\"me\",\"componentreference\":"
         "\"c\"}",
         false},
        {"{\"command\":\"request\",\"sender\":\"s\",\"receiver\":\"me\",\"timestamp\":\"t\",\"componentreference\":"
         "\"c\"}",
         false},
    };
    for (const auto& c : cases) {
        auto json = kpl::kplJson::Parse(c.text);
        ASSERT_TRUE(json) << c.text;
        EXPECT_EQ(LogicDataTunnelProtocol::ToLogicDataTunnelProtocol(json, "me") != nullptr, c.accepted) << c.text;
    }
    EXPECT_EQ(LogicDataTunnelProtocol::ToLogicDataTunnelProtocol(kpl::JsonObjectPtr(), "me"), nullptr);
}

TEST_F(TunnelProtocol, PluginInAnyCaseCommandExactlyAsWritten) {
    struct Case {
        const char* plugin;
        const char* command;
        ELogicDataTunnelPluginType p;
        ELogicDataTunnelCommandType c;
    } cases[] = {
        {"UPNP", "response", ELogicDataTunnelPluginType::UPnP, ELogicDataTunnelCommandType::Response},
        {"upnp", "Response", ELogicDataTunnelPluginType::UPnP, ELogicDataTunnelCommandType::Unknown},
        {"RemoteScenario", "request", ELogicDataTunnelPluginType::RemoteScenario, ELogicDataTunnelCommandType::Request},
        {"unknown", "x", ELogicDataTunnelPluginType::Unknown, ELogicDataTunnelCommandType::Unknown},
        {"media", "request", ELogicDataTunnelPluginType::Unknown, ELogicDataTunnelCommandType::Request},
    };
    for (const auto& c : cases) {
        auto m = LogicDataTunnelProtocol::ToLogicDataTunnelProtocol(
            kpl::kplJson::Parse(Received("me", "t", c.plugin, c.command)), "me");
        ASSERT_TRUE(m) << c.plugin;
        EXPECT_EQ(m->plugin(), c.p) << c.plugin;
        EXPECT_EQ(m->command(), c.c) << c.command;
    }
}

TEST_F(TunnelProtocol, ParametersKeepTheirBase64UntilDecoded) {
    auto m = LogicDataTunnelProtocol::ToLogicDataTunnelProtocol(
        kpl::kplJson::Parse(Received("me", "t", "upnp", "response",
                                     ",\"parameters\":[{\"key\":\"browse\",\"value\":\"W10=\"},5,{\"key\":\"x\"}]")),
        "me");
    ASSERT_TRUE(m);
    ASSERT_EQ(m->parameters()->size(), 1u);
    EXPECT_EQ(*m->FindParameter("browse"), "W10=");
    EXPECT_EQ(LogicDataTunnelProtocol::DecodeBase64("W10="), "[]");
    EXPECT_THROW(LogicDataTunnelProtocol::DecodeBase64("not base64!"), kpl::kplException);
}

TEST_F(TunnelProtocol, MalformedParametersAreLoggedAndRefused) {
    tavtest::LogCapture log;
    for (const char* extra :
         {",\"parameters\":{}",
          ",\"parameters\":[{\"key\":\"a\",\"value\":\"QQ==\"},{\"key\":\"a\",\"value\":\"Qg==\"}]"}) {
        log.Clear();
        EXPECT_EQ(LogicDataTunnelProtocol::ToLogicDataTunnelProtocol(
                      kpl::kplJson::Parse(Received("me", "t", "upnp", "response", extra)), "me"),
                  nullptr);
        EXPECT_TRUE(log.Contains("[Error][ToLogicDataTunnelProtocol(string)][")) << extra;
    }
}

TEST_F(TunnelProtocol, TextReaderNeedsATimestampLaterThanTheLastAccepted) {
    // A server clock years behind the device still gets through: only the order of the
    // server's own timestamps counts.
    EXPECT_TRUE(LogicDataTunnelProtocol::ToLogicDataTunnelProtocol(Received("me", "01/02/2001 10:00:00"), "me"));
    EXPECT_FALSE(LogicDataTunnelProtocol::ToLogicDataTunnelProtocol(Received("me", "01/02/2001 10:00:00"), "me"));
    EXPECT_FALSE(LogicDataTunnelProtocol::ToLogicDataTunnelProtocol(Received("me", "01/02/2001 09:59:59"), "me"));
    EXPECT_TRUE(LogicDataTunnelProtocol::ToLogicDataTunnelProtocol(Received("me", "01/02/2001 10:00:01"), "me"));
    // Unreadable timestamps are the minimum date and never later; a refused receiver
    // does not move the mark.
    EXPECT_FALSE(LogicDataTunnelProtocol::ToLogicDataTunnelProtocol(Received("me", "yesterday"), "me"));
    EXPECT_FALSE(LogicDataTunnelProtocol::ToLogicDataTunnelProtocol(Received("other", "12/31/2030 10:00:00"), "me"));
    EXPECT_TRUE(LogicDataTunnelProtocol::ToLogicDataTunnelProtocol(Received("me", "01/03/2001 00:00:00"), "me"));
    EXPECT_FALSE(LogicDataTunnelProtocol::ToLogicDataTunnelProtocol(std::string(), "me"));
    EXPECT_FALSE(LogicDataTunnelProtocol::ToLogicDataTunnelProtocol(std::string("not json"), "me"));
}

TEST_F(TunnelProtocol, WrittenMessageReadsBack) {
    auto params = std::make_shared<LogicDataTunnelProtocol::Parameters>();
    params->emplace_back("k", "v");
    LogicDataTunnelProtocol out(ELogicDataTunnelPluginType::CheckIn, ELogicDataTunnelCommandType::Request, "app", "me",
                                "12", params);
    auto in = LogicDataTunnelProtocol::ToLogicDataTunnelProtocol(out.ToString(), "me");
    ASSERT_TRUE(in);
    EXPECT_EQ(in->plugin(), ELogicDataTunnelPluginType::CheckIn);
    EXPECT_EQ(in->senderID(), "app");
    EXPECT_EQ(in->componentReference(), "12");
    EXPECT_EQ(LogicDataTunnelProtocol::DecodeBase64(*in->FindParameter("k")), "v");
}

} // namespace
