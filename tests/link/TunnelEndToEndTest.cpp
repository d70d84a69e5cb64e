// The logic data tunnel over a real session on loopback: the manager's requests go out
// as writes of the tunnel node's parameter, the test server's plug-ins answer, and the
// answers come back as the node's value from the server.
#include "link/LogicDataTunnelManager.h"
#include "link/RuvoTavClient.h"
#include "link/UPnPFolderItem.h"
#include "link/UPnPPlayerInfo.h"
#include "link/vnRadioModel.h"
#include "link/vnServiceModel.h"
#include "link/vnUPnPMessage.h"
#include "platform/EngineLog.h"
#include "protocol/TcpClientTav.h"
#include "tests/support/TestServer.h"
#include "tests/support/TunnelResponder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

using SG = kpl::Ruvo::SceneGraph;
using namespace kpl::Ruvo;
using namespace std::chrono_literals;

namespace {

constexpr std::uint32_t TunnelId = 900;

// The frame callback only queues frames; the node takes them on the test's own thread, inside
// PumpUntil. That is why m_mutex guards m_frames alone, while node, applied and the tests' local
// lists need no lock.
class TunnelEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // The last-message time belongs to the class, not to an object, so it outlives a test. It
        // is set back here and again in TearDown, so a time left by one test can't reach the next.
        LogicDataTunnelProtocol::set_lastMessage(platform::DateTime());
        graph.InitWithoutParse();
        node = graph.scene()->Adopt(std::make_unique<SG::LogicDataTunnel>(graph.scene()));
        node->Init();
        // The reference is the parameter's number as text. The same TunnelId is served by the
        // responder and filtered on in PumpUntil, so all three uses must agree or no answer
        // reaches the node.
        node->reference = std::to_string(TunnelId);
        // What the main controller does with the node's app-side changes.
        node->onValueChangeCallback() += [this](SG::Base* sender, SG::EChanger changer) {
            // Only changes made from the model side are written to the server. Without this test,
            // a change reported with any other changer would be sent out as well.
            if (changer == SG::EChanger::Model) kpl::Ruvo::TavClient::DispatchNodeValue(&session, nullptr, sender);
        };

        // A failed ASSERT leaves SetUp at once and gtest then skips the test body, but still runs
        // TearDown. The port is read further down, once Start has succeeded.
        ASSERT_TRUE(server.Start());
        responder.Serve(TunnelId);
        // Subscribed before the session starts, so that frames arriving during the connection are
        // queued too.
        session.onFrameCallback() += [this](TcpClientTav&, const IFramePtr& f) {
            std::lock_guard l(m_mutex);
            m_frames.push_back(f);
            m_cv.notify_all();
        };
        session.Start("127.0.0.1", server.port(), "user", "password");
        {
            std::unique_lock l(m_mutex);
            // Readiness is looked at again whenever a frame arrives, as that is what notifies
            // m_cv, and a last time when the ten seconds are up. The result is ignored because the
            // ASSERT below asks again.
            m_cv.wait_for(l, 10s, [&] { return session.isReady(); });
        }
        ASSERT_TRUE(session.isReady());
    }
    void TearDown() override {
        // The client side is stopped before the server it is connected to.
        session.Stop();
        server.Stop();
        LogicDataTunnelProtocol::set_lastMessage(platform::DateTime());
    }

    // The per-frame pump: frames of the tunnel's parameter become the node's value (as
    // the connection controller hands them on) until `done` holds or ten seconds passed.
    template <class Pred>
    bool PumpUntil(Pred done) {
        // There is one deadline for the whole call; a new frame does not start the ten seconds
        // again.
        auto deadline = std::chrono::steady_clock::now() + 10s;
        // The condition is asked before any wait, so one that already holds returns without taking
        // a frame. It is asked again only after a whole batch, and a batch may hold several
        // answers; conditions on counts therefore use >= and the exact number is checked
        // afterwards.
        while (!done()) {
            std::deque<IFramePtr> batch;
            {
                std::unique_lock l(m_mutex);
                // After a timeout the condition gets one last look, and its result becomes the
                // return value.
                if (!m_cv.wait_until(l, deadline, [&] { return !m_frames.empty(); })) return done();
                // The queue is emptied under the lock but applied without it. The frame callback
                // can go on adding meanwhile, and handlers run by SetValue don't hold m_mutex.
                batch.swap(m_frames);
            }
            // Frames of other parameters are dropped, not put back. Those of the tunnel count in
            // applied whether they carry an echo or an answer.
            for (const auto& f : batch)
                if (f->parameterID() == TunnelId) {
                    node->SetValue(*f);
                    ++applied;
                }
        }
        return true;
    }

    SG graph;
    // Owned by the graph's scene, which took it through Adopt; this plain pointer is good only as
    // long as graph lives.
    SG::LogicDataTunnel* node = nullptr;
    int applied = 0; // tunnel frames handed to the node
    tavtest::TestServer server;
    // Built on server, so server must stay declared before it: members are initialised in the
    // order of their declaration.
    tavtest::TunnelResponder responder{server};
    TcpClientTav session{false, true};

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<IFramePtr> m_frames;
};

TEST_F(TunnelEndToEnd, GraphRequestIsAnsweredWithTheCannedGraphAndBrowseFollows) {
    // This reply answers the upnpgraph request. The one set next is the fallback, which the browse
    // request further down gets. The plug-in's name is written in two cases here, yet both replies
    // are expected to serve requests that arrive as "upnp".
    responder.SetReply("upnp", "upnpgraph",
                       {{"upnpGraph", R"([{"name":"NAS","ip":"127.0.0.1","udn":"uuid:1","icons":[],"model":"",)"
                                      R"("device_type":"server","methods":[{"name":"browse"}]}])"}});
    responder.SetReply("UPnP", "",
                       {{"browse", R"([{"name":"Music","id":"1","parent_id":"0","item_type":"folder",)"
                                   R"("folder_data":""}])"}});
    LogicDataTunnelManager manager(node, "app-7");
    int refreshed = 0;
    std::vector<LogicDataTunnelProtocolPtr> messages;
    std::vector<std::any> browsed;
    // The handlers are attached before the first request, so no answer can pass unseen.
    manager.onUPnPGraphRefresh() += [&] { ++refreshed; };
    manager.onLogicDataProtocolMessageReceive() += [&](const LogicDataTunnelProtocolPtr& m) { messages.push_back(m); };
    manager.onUPnPBrowseResponse() += [&](const std::any& data) { browsed.push_back(data); };

    manager.RefreshUPnPGraph();
    ASSERT_TRUE(PumpUntil([&] { return refreshed > 0; }));
    ASSERT_TRUE(manager.UpnpGraph());
    // A fatal check, because the next line indexes the list: with no device the test ends here
    // instead of reading past the end.
    ASSERT_EQ(manager.UpnpGraph()->devices().size(), 1u);
    EXPECT_EQ(manager.UpnpGraph()->devices()[0]->udn(), "uuid:1");
    // The request reached the server as written, and only the answer was for this app
    // (the echo of the request is addressed to the engine).
    auto in = responder.Received();
    ASSERT_EQ(in.size(), 1u);
    EXPECT_TRUE(in[0].readable);
    EXPECT_EQ(in[0].plugin, "upnp");
    EXPECT_EQ(in[0].sender, "app-7");
    EXPECT_EQ(in[0].receiver, "TAV_Logic");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]->senderID(), "TAV_Logic");
    EXPECT_EQ(messages[0]->receiverID(), "app-7");
    EXPECT_EQ(messages[0]->componentReference(), "TAV_Broadcast");
    EXPECT_EQ(messages[0]->command(), ELogicDataTunnelCommandType::Response);

    // Any other media request gets the plug-in's fallback reply: a browse answer.
    auto params = std::make_shared<LogicDataTunnelProtocol::Parameters>();
    // The parameters are an ordered list of pairs, not a map. The comparison at the end of the
    // test therefore also checks that command still comes before udn on the server.
    params->emplace_back("command", "browse");
    params->emplace_back("udn", "uuid:1");
    LogicDataTunnelProtocol browse(ELogicDataTunnelPluginType::UPnP, ELogicDataTunnelCommandType::Request, "app-7",
                                   "TAV_Logic", "TAV_Broadcast", params);
    manager.SendMessage(&browse);
    ASSERT_TRUE(PumpUntil([&] { return !browsed.empty(); }));
    // The pointer form of any_cast gives null for another type instead of throwing, so the ASSERT
    // can report it. The pointer leads into browsed[0] and holds only while browsed isn't changed.
    auto items = std::any_cast<std::vector<UPnPFolderItem>>(&browsed[0]);
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->size(), 1u);
    EXPECT_EQ((*items)[0].Name(), "Music");
    ASSERT_EQ(responder.Received().size(), 2u);
    EXPECT_EQ(responder.Received()[1].parameters, *params); // decoded as sent
}

// The media plug-in of the test server: the fixed graph, a folder of its server, the
// players' state before and after one was told to play, the services and the stations,
// and the record of each request with its parameter text.
TEST_F(TunnelEndToEnd, TheMediaPlugInAnswersTheRequestsTheMediaControllerSends) {
    responder.PlayMedia();
    LogicDataTunnelManager manager(node, "app-7");
    // All five kinds of answer write to one log, so the comparison at the end checks their order
    // across kinds as well as their content.
    std::vector<std::string> answers;
    manager.onUPnPGraphRefresh() += [&] { answers.push_back("graph"); };
    manager.onUPnPBrowseResponse() += [&](const std::any& d) {
        std::string line = "browse";
        // This cast returns a copy of the list, which lives until the loop ends. On another type
        // it throws, and gtest reports that as a failure.
        for (const auto& i : std::any_cast<std::vector<UPnPFolderItem>>(d)) line += " " + i.Name();
        answers.push_back(line);
    };
    manager.onUPnPPlayerInfoResponse() += [&](const std::any& d) {
        // Casting to a reference avoids a copy; info stays valid because d outlives the handler's
        // body.
        const auto& info = std::any_cast<const UPnPPlayerInfo&>(d);
        answers.push_back("state " + info.UDN() + " " + info.TrackName());
    };
    manager.onUPnPServicesResponse() += [&](const std::any& d) {
        answers.push_back("services " + std::any_cast<std::vector<vnServiceModel>>(d).at(0).serviceName());
    };
    manager.onUPnPRadiosResponse() += [&](const std::any& d) {
        answers.push_back("radios " + std::to_string(std::any_cast<std::vector<vnRadioModel>>(d).size()));
    };
    manager.RefreshUPnPGraph();
    ASSERT_TRUE(PumpUntil([&] { return !answers.empty(); }));
    ASSERT_TRUE(manager.UpnpGraph());
    const auto players = manager.UpnpGraph()->GetDevicesByType(UPnPGraph::EUPnPDeviceType::Player);
    ASSERT_EQ(players.size(), 2u);
    // The player with MediaPlayerUdn is second in the list. Below, players[1] is therefore the one
    // that shows "Blue hour" first and players[0] the stopped one with no track name.
    EXPECT_EQ(players[1]->udn(), tavtest::TunnelResponder::MediaPlayerUdn);
    const auto* nas = manager.UpnpGraph()->GetDeviceByUDN(tavtest::TunnelResponder::MediaServerUdn);
    ASSERT_TRUE(nas);

    // Turns the map a method's Execute returns into the list a message takes. The message lives on
    // the stack for the length of the SendMessage call.
    auto send = [&](const UPnPTextMap& parameters, const std::string& receiver) {
        auto list = std::make_shared<LogicDataTunnelProtocol::Parameters>(parameters.begin(), parameters.end());
        LogicDataTunnelProtocol m(ELogicDataTunnelPluginType::UPnP, ELogicDataTunnelCommandType::Request, "app-7",
                                  receiver, "839", list);
        manager.SendMessage(&m);
    };
    // From here seven requests go out without waiting in between, and the final list expects their
    // answers in the order of sending.
    send(nas->GetMethodByType(EUPnPType::Browse)->Execute({{"id", "1"}}), "TAV_Logic");
    // before any play: the default player is playing, the other one is stopped
    send(players[1]->GetMethodByType(EUPnPType::PlayerInfo)->Execute({}), "TAV_Logic");
    send(players[0]->GetMethodByType(EUPnPType::PlayerInfo)->Execute({}), "TAV_Logic");
    // Has to stay between the two PlayerInfo requests to the same player: the one before it
    // reports "Blue hour", the one after it "Evening tide".
    send(players[1]->GetMethodByType(EUPnPType::PlayUrl)->Execute({{"url", "http://127.0.0.1/media/12.mp3"}}),
         "TAV_Logic");
    send(players[1]->GetMethodByType(EUPnPType::PlayerInfo)->Execute({}), "TAV_Logic");
    // The last two requests are addressed to TAV_Broadcast instead of TAV_Logic, and the plug-in
    // is expected to answer them all the same.
    send(vnUPnPMessage::GetParameters(EvnUPnPCommand::Services, {}), "TAV_Broadcast");
    send(vnUPnPMessage::GetParameters(EvnUPnPCommand::SearchRadio, {{"radioURL", ""}}), "TAV_Broadcast");
    // Eight requests give seven lines: one for the graph and one for each of the seven sends
    // except PlayUrl, which adds nothing to the log.
    ASSERT_TRUE(PumpUntil([&] { return answers.size() >= 7; }));
    EXPECT_EQ(answers, (std::vector<std::string>{
                           "graph", "browse Autumn road Evening tide Jazz Morning light",
                           std::string("state ") + tavtest::TunnelResponder::MediaPlayerUdn + " Blue hour",
                           std::string("state ") + tavtest::TunnelResponder::MediaSecondPlayerUdn + " ",
                           std::string("state ") + tavtest::TunnelResponder::MediaPlayerUdn + " Evening tide",
                           "services Radio", "radios 2"}));
    const auto in = responder.Received();
    ASSERT_EQ(in.size(), 8u);
    EXPECT_EQ(in[0].parameters, (tavtest::TunnelResponder::Parameters{{"upnpgraph", "{}"}}));
    // Index 4 is the play request, after the graph, the browse and two player queries. The test
    // passed only the url, so udn, autostart and uri_metadata were added by Execute. The value is
    // compared as text, which makes the order of the keys count.
    EXPECT_EQ(in[4].parameters.at(0).first, "playurl");
    EXPECT_EQ(in[4].parameters.at(0).second, std::string(R"({"url":"http://127.0.0.1/media/12.mp3","udn":")") +
                                                 tavtest::TunnelResponder::MediaPlayerUdn +
                                                 R"(","autostart":"True","uri_metadata":""})");
}

TEST_F(TunnelEndToEnd, RequestsWithoutACannedReplyAndOtherAddresseesGetOnlyTheEcho) {
    // This fallback would fit the second request below, so only its receiver, app-8, can be the
    // reason that it gets no answer.
    responder.SetReply("upnp", "", {{"upnpGraph", "{}"}});
    LogicDataTunnelManager manager(node, "app-7");
    std::vector<LogicDataTunnelProtocolPtr> messages;
    manager.onLogicDataProtocolMessageReceive() += [&](const LogicDataTunnelProtocolPtr& m) { messages.push_back(m); };

    // A plug-in without a reply, and a media request addressed to another party.
    LogicDataTunnelProtocol ping(ELogicDataTunnelPluginType::LogicPing, ELogicDataTunnelCommandType::Request, "app-7",
                                 "TAV_Logic", "TAV_Broadcast", nullptr);
    LogicDataTunnelProtocol other(ELogicDataTunnelPluginType::UPnP, ELogicDataTunnelCommandType::Request, "app-7",
                                  "app-8", "TAV_Broadcast", nullptr);
    manager.SendMessage(&ping);
    manager.SendMessage(&other);
    // The checks for emptiness mean something only once the server has recorded both requests and
    // both echoes have gone through the node. Asked earlier, they would hold simply because
    // nothing had happened yet.
    ASSERT_TRUE(server.WaitFor([&] { return responder.Received().size() == 2; }, 10s));
    // Both echoes come back; neither is addressed to this app, so nothing is raised.
    ASSERT_TRUE(PumpUntil([&] { return applied >= 2; }));
    EXPECT_TRUE(responder.Sent().empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(TunnelEndToEnd, TheLogicEngineKeepsCalendarDaysAndForcedTimerListsPerComponent) {
    LogicDataTunnelManager manager(node, "app-7");
    std::vector<LogicDataTunnelProtocolPtr> messages;
    manager.onLogicDataProtocolMessageReceive() += [&](const LogicDataTunnelProtocolPtr& m) { messages.push_back(m); };
    // Each request carries a single key and value. The reference names the component, under which
    // the engine keeps what it is given.
    auto send = [&](ELogicDataTunnelPluginType plugin, const std::string& reference, const std::string& key,
                    const std::string& value) {
        auto parameters = std::make_shared<LogicDataTunnelProtocol::Parameters>();
        parameters->emplace_back(key, value);
        LogicDataTunnelProtocol m(plugin, ELogicDataTunnelCommandType::Request, "app-7", "TAV_Logic", reference,
                                  parameters);
        manager.SendMessage(&m);
    };
    // Both texts are compared character by character later, down to the space after "[{", so the
    // engine must give back the text it got and not write the JSON anew.
    const std::string days = R"(["03/15/2024 00:00:00"])";
    const std::string list =
        R"([{ "startDate":"03/15/2024 08:00:00","endDate":"03/15/2024 10:00:00","value":"1","componentID":"12"}])";
    // The two sets come before the gets that read them. Component 13 and the TimerCalendar plug-in
    // are never set, so their gets show the empty list, and that component 12's data does not leak
    // into them.
    send(ELogicDataTunnelPluginType::Timer, "12", "days_set", days);
    send(ELogicDataTunnelPluginType::ForceTimer, "12", "set", list);
    send(ELogicDataTunnelPluginType::Timer, "12", "days_get", "");
    send(ELogicDataTunnelPluginType::Timer, "13", "days_get", "");
    send(ELogicDataTunnelPluginType::ForceTimer, "12", "get", "");
    send(ELogicDataTunnelPluginType::TimerCalendar, "12", "get", "");
    // Six requests but four answers, as the two sets get none. The first wait watches the server's
    // record, the second the messages raised by the manager.
    ASSERT_TRUE(server.WaitFor([&] { return responder.Received().size() == 6; }, 10s));
    ASSERT_TRUE(PumpUntil([&] { return messages.size() >= 4; }));

    // One row for each get, in the order of sending; the loop pairs rows and messages by index.
    struct Expected {
        ELogicDataTunnelPluginType plugin;
        const char* reference;
        const char* key;
        std::string value;
    };
    const Expected expected[] = {
        {ELogicDataTunnelPluginType::Timer, "12", "days_get", days},
        {ELogicDataTunnelPluginType::Timer, "13", "days_get", "[]"},
        {ELogicDataTunnelPluginType::ForceTimer, "12", "get", list},
        {ELogicDataTunnelPluginType::TimerCalendar, "12", "get", "[]"},
    };
    // Fatal, because the loop reads messages[0] to messages[3].
    ASSERT_EQ(messages.size(), 4u) << "the sets get no answer";
    for (std::size_t i = 0; i < 4; ++i) {
        const LogicDataTunnelProtocol& m = *messages[i];
        EXPECT_EQ(m.plugin(), expected[i].plugin) << i;
        EXPECT_EQ(m.command(), ELogicDataTunnelCommandType::Response) << i;
        EXPECT_EQ(m.senderID(), "TAV_Logic") << i;
        EXPECT_EQ(m.componentReference(), expected[i].reference) << i;
        // A null pointer means the answer lacks the key, so this is checked before the value is
        // read.
        const std::string* value = m.FindParameter(expected[i].key);
        ASSERT_NE(value, nullptr) << i;
        // The manager hands parameter values on as Base64 text, so they are decoded here. The
        // responder's own record, used in the other tests, already holds plain text.
        EXPECT_EQ(LogicDataTunnelProtocol::DecodeBase64(*value), expected[i].value) << i;
    }
    // Reads the engine's stores directly, so what was kept is checked apart from what was sent
    // back.
    EXPECT_EQ(responder.CalendarDays("12"), days);
    EXPECT_EQ(responder.List("forcetimer", "12"), list);
    EXPECT_EQ(responder.List("TimerCalendar", "12"), "[]");
}

} // namespace
