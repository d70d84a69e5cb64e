// The logic ping on a fake clock: the request it sends and when, the answers it takes
// (version parsing, the activity window, the senders and kinds it ignores, texts that
// are empty or no Base64), one routine and one subscription after a second Init, and
// nothing after Stop.
#include "app/main/vnLogicPing.h"

#include "core/kplJson.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "link/LogicDataTunnelManager.h"
#include "link/LogicDataTunnelProtocol.h"
#include "platform/Clock.h"
#include "platform/EngineLog.h"
#include "protocol/Frame.h"
#include "scene/SceneGraphAll.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using SG = kpl::Ruvo::SceneGraph;
using kpl::Ruvo::ELogicDataTunnelCommandType;
using kpl::Ruvo::ELogicDataTunnelPluginType;
using kpl::Ruvo::LogicDataTunnelProtocol;

// The fixture joins a ping component to a bare tunnel node through a real tunnel manager, all on a
// fake clock. What the ping writes to the node is collected in `requests`, what the server sends
// goes in through Server, and each event of the ping is counted in `events`. Start must come first
// in a test that expects traffic, because it supplies the manager and begins the routine.
class LogicPingTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::EngineLog::SetQuiet(true);
        scene.logicDataTunnel = &tunnel;
        tunnel.reference = "900";
        // "app-1" is this side's identity; Message addresses its answers to the same text.
        manager = std::make_unique<kpl::Ruvo::LogicDataTunnelManager>(&tunnel, "app-1");
        // Only changes made from the model side are recorded, so frames delivered by Server do not
        // count as requests. Connected before any Start, it also catches the request that Init
        // sends at once.
        written = tunnel.onValueChangeCallback().Connect([this](SG::Base*, SG::EChanger changer) {
            if (changer == SG::EChanger::Model) requests.push_back(tunnel.value());
        });
        ping = world.CreateObject("tav")->AddComponent<vnLogicPing>();
        ping->onResponseReceived() += [this] { ++events; };
    }
    void TearDown() override { platform::EngineLog::SetQuiet(false); }

    // The manager is set before Init, which starts nothing without one. The default of 5 seconds
    // replaces the component's own 30.
    void Start(int period = 5) {
        ping->set_logicDataTunnelManager(manager.get());
        ping->set_UpdateTime(period);
        ping->Init();
    }
    // The tunnel node's value as the server sends it.
    void Server(const std::string& text) {
        kpl::Ruvo::Frame frame;
        frame.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        // Must be the number in the tunnel's reference, set to "900" in SetUp.
        frame.SetParameterID(900);
        frame.SetAsString(text);
        tunnel.SetValue(frame);
    }
    // The defaults make a valid answer, and each further argument lets a test spoil exactly one
    // property. ToString writes the parameter value in Base64, so callers pass plain text.
    static std::string Message(const std::string& value,
                               const std::string& sender = LogicDataTunnelProtocol::TAV_LOGIC_ID,
                               ELogicDataTunnelPluginType plugin = ELogicDataTunnelPluginType::LogicPing,
                               ELogicDataTunnelCommandType command = ELogicDataTunnelCommandType::Response,
                               const std::string& key = "pluginVersion") {
        auto parameters = std::make_shared<LogicDataTunnelProtocol::Parameters>();
        parameters->emplace_back(key, value);
        return LogicDataTunnelProtocol(plugin, command, sender, "app-1", "", parameters).ToString();
    }
    // An answer whose "pluginVersion" is `version` (sent in Base64).
    void Answer(const std::string& version) { Server(Message(version)); }
    // Moves the clock without stepping the world: time passes for the activity window, but the
    // routine does not run, so no request and no period event appear. Frames does both.
    void Wait(double seconds) { clock.Advance(std::chrono::nanoseconds(static_cast<long long>(seconds * 1e9))); }
    void Frames(int n, double dt) { world.StepFrames(n, clock, dt); }

    // Declared before the world, which keeps its address, so it is also destroyed after the world.
    platform::FakeClock clock;
    engine::World world{&clock};
    SG::Scene scene;
    SG::LogicDataTunnel tunnel{&scene};
    std::unique_ptr<kpl::Ruvo::LogicDataTunnelManager> manager;
    // Declared after the tunnel so that the connection is destroyed before the node it listens to.
    kpl::ScopedConnection written;
    std::vector<std::string> requests;
    vnLogicPing* ping = nullptr;
    int events = 0;
};

TEST_F(LogicPingTest, ARunningPingSendsItsRequestAtOnceAndThenEveryPeriod) {
    EXPECT_FALSE(ping->IsLogicActive());
    EXPECT_EQ(ping->LogicVersion(), "");
    EXPECT_EQ(ping->UpdateTime(), 30);
    Frames(1, 0.1);
    Start(5);
    // No frame has run since Start, so this first request was sent within Init itself.
    ASSERT_EQ(requests.size(), 1u);
    auto json = kpl::kplJson::Parse(requests[0]);
    ASSERT_TRUE(json);
    // The placeholder keeps a missing key apart from an empty text; "componentreference" has to be
    // present and empty.
    auto text = [&](const char* key) {
        const kpl::JsonValue* v = json->find(key);
        auto t = v ? v->TextForm() : std::nullopt;
        return t ? *t : std::string("<none>");
    };
    EXPECT_EQ(text("plugin"), "logicping");
    EXPECT_EQ(text("command"), "request");
    EXPECT_EQ(text("receiver"), "TAV_Logic");
    EXPECT_EQ(text("componentreference"), "");
    EXPECT_EQ(json->find("parameters"), nullptr);

    // Every 5 seconds one more request, and the event after each period.
    Frames(49, 0.1);
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(events, 0);
    Frames(2, 0.1);
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_EQ(events, 1);
    Frames(50, 0.1);
    EXPECT_EQ(requests.size(), 3u);
    EXPECT_EQ(events, 2);
}

TEST_F(LogicPingTest, AnAnswerCountsForThePeriodAndTenSecondsMore) {
    Start(5);
    Answer("07/05/2023 build 4711");
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(ping->IsLogicActive());
    EXPECT_EQ(ping->LogicVersion(), "2023.5.7");
    // The window is the 5-second period plus 10. At 14.9 seconds the answer still counts, at
    // exactly 15.0 it does not.
    Wait(14.9);
    EXPECT_TRUE(ping->IsLogicActive());
    EXPECT_EQ(ping->LogicVersion(), "2023.5.7");
    Wait(0.1);
    EXPECT_FALSE(ping->IsLogicActive());
    // Read while inactive, the version is forgotten: an answer without a date keeps it empty.
    EXPECT_EQ(ping->LogicVersion(), "");
    // There is no 31 February, so the text gives no version, yet its arrival alone makes the logic
    // active again.
    Answer("31/02/2023");
    EXPECT_TRUE(ping->IsLogicActive());
    EXPECT_EQ(ping->LogicVersion(), "");
    EXPECT_GT(ping->LastPingUpdate(), platform::DateTime{});
}

TEST_F(LogicPingTest, AnswersThatCarryNoDateKeepTheVersionButMarkTheLogicActive) {
    Start(5);
    // `value` is the raw text placed in the message, already encoded in the first four rows. Those
    // decode but hold no accepted date, so the event still comes; the last two fail earlier, which
    // is logged and raises no event.
    const struct {
        const char* what;
        std::string value;
        bool event;
        const char* logged;
    } cases[] = {
        {"no such day", LogicDataTunnelProtocol::EncodeBase64("31/02/2023 x"), true, nullptr},
        {"another form", LogicDataTunnelProtocol::EncodeBase64("2023-05-07"), true, nullptr},
        {"one-digit day", LogicDataTunnelProtocol::EncodeBase64("7/05/2023"), true, nullptr},
        {"a leading blank", LogicDataTunnelProtocol::EncodeBase64(" 08/05/2023"), true, nullptr},
        {"empty", "", false, "ERROR ON PARSING LOGIC PING MESSAGE"},
        {"no Base64", "%%%", false, "LOGIC PING: the plugin version is no Base64"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives every case the same known version to keep, and fails early if the previous case
        // left the ping in a bad state.
        Answer("01/12/2022");
        ASSERT_EQ(ping->LogicVersion(), "2022.12.1");
        Wait(20);
        // Only the activity is asked here. Reading the version while inactive would clear it, and
        // the check at the end of the case would then find it empty.
        ASSERT_FALSE(ping->IsLogicActive());
        // Drops the event raised by the valid answer, leaving only this case's own.
        events = 0;
        tavtest::LogCapture log;
        std::string text = Message("x");
        const std::string encoded = LogicDataTunnelProtocol::EncodeBase64("x");
        // Message would encode any value it is given, so a valid message is built around "x" and
        // its encoded form is swapped for the raw text. That is how "%%%" and an empty value get
        // in unencoded.
        text.replace(text.find(encoded), encoded.size(), c.value);
        // A failure stays in the handler: nothing reaches the caller that delivered it.
        EXPECT_NO_THROW(Server(text));
        EXPECT_TRUE(ping->IsLogicActive());
        EXPECT_EQ(events, c.event ? 1 : 0);
        if (c.logged) {
            EXPECT_EQ(log.Count(c.logged), 1u);
        }
        EXPECT_EQ(ping->LogicVersion(), "2022.12.1");
        // Lets the window run out, so the next case does not begin on this one's activity.
        Wait(20);
    }
}

TEST_F(LogicPingTest, OnlyAnswersOfTheLogicEngineCount) {
    Start(5);
    const std::string version = "07/05/2023";
    // Each message is valid except for the one property it is named after, so a failing row points
    // to the filter that let it through.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"another sender", Message(version, "someone")},
        {"another plug-in", Message(version, LogicDataTunnelProtocol::TAV_LOGIC_ID, ELogicDataTunnelPluginType::GoTo)},
        {"a request", Message(version, LogicDataTunnelProtocol::TAV_LOGIC_ID, ELogicDataTunnelPluginType::LogicPing,
                              ELogicDataTunnelCommandType::Request)},
        {"no pluginVersion",
         Message(version, LogicDataTunnelProtocol::TAV_LOGIC_ID, ELogicDataTunnelPluginType::LogicPing,
                 ELogicDataTunnelCommandType::Response, "version")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Server(c.text);
        EXPECT_FALSE(ping->IsLogicActive());
        // The count needs no reset between rows, since none of them may raise an event.
        EXPECT_EQ(events, 0);
    }
}

TEST_F(LogicPingTest, ASecondInitKeepsOneRoutineAndOneSubscriptionAndStopEndsBoth) {
    Start(5);
    ping->Init();
    // The second Init sends its own request at once, so there are two before any period has
    // passed.
    EXPECT_EQ(requests.size(), 2u);
    Answer("07/05/2023");
    // A doubled subscription would count this one answer twice.
    EXPECT_EQ(events, 1);
    Frames(51, 0.1);
    // One routine adds one request in 5.1 seconds; two running side by side would have brought the
    // total to 4.
    EXPECT_EQ(requests.size(), 3u);
    EXPECT_EQ(events, 2);

    ping->Stop();
    EXPECT_FALSE(ping->isRunning());
    // Stopped, the ping keeps the last answer's version while that answer counts.
    EXPECT_TRUE(ping->IsLogicActive());
    EXPECT_EQ(ping->LogicVersion(), "2023.5.7");
    // Twelve seconds cover two periods, and together with the 5.1 before them put the last answer
    // 17.1 seconds back, outside the window. If the ping is active after the next answer, that
    // answer must have been accepted.
    Frames(120, 0.1);
    EXPECT_EQ(requests.size(), 3u);
    EXPECT_EQ(events, 2);
    Answer("08/05/2023");
    EXPECT_EQ(events, 2);
    EXPECT_FALSE(ping->IsLogicActive());

    // Without a tunnel manager nothing starts.
    ping->set_logicDataTunnelManager(nullptr);
    ping->Init();
    EXPECT_FALSE(ping->isRunning());
    // Six seconds are longer than the period, so a routine started by mistake would have sent
    // something.
    Frames(60, 0.1);
    EXPECT_EQ(requests.size(), 3u);
}

} // namespace
