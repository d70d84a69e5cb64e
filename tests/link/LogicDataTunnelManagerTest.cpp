// The tunnel manager: sending through the node, the message event and the media answers.
#include "link/LogicDataTunnelManager.h"

#include "link/UPnPFolderItem.h"
#include "link/UPnPPlayerInfo.h"
#include "link/vnRadioModel.h"
#include "link/vnServiceModel.h"
#include "protocol/Frame.h"

#include <gtest/gtest.h>

using SG = kpl::Ruvo::SceneGraph;
using namespace kpl::Ruvo;

namespace {

class TunnelManager : public ::testing::Test {
protected:
    void SetUp() override {
        graph.InitWithoutParse();
        scene = graph.scene();
        node = scene->Adopt(std::make_unique<SG::LogicDataTunnel>(scene));
        node->Init();
        node->reference = "900";
        LogicDataTunnelProtocol::set_lastMessage(platform::DateTime());
    }
    void Receive(const std::string& text) {
        kpl::Ruvo::Frame f;
        f.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        f.SetParameterID(900);
        f.SetAsString(text);
        node->SetValue(f);
    }
    static std::string Answer(const std::string& receiver, const std::string& params,
                              const std::string& sender = "TAV_Logic") {
        return "{\"plugin\":\"UPNP\",\"command\":\"response\",\"sender\":\"" + sender + "\",\"receiver\":\"" +
               receiver +
               "\",\"timestamp\":\"03/05/2021 14:07:09\",\"componentreference\":\"TAV_Broadcast\",\"parameters\":[" +
               params + "]}";
    }
    static std::string Param(const std::string& key, const std::string& value) {
        return "{\"key\":\"" + key + "\",\"value\":\"" + LogicDataTunnelProtocol::EncodeBase64(value) + "\"}";
    }
    SG graph;
    SG::Scene* scene = nullptr;
    SG::LogicDataTunnel* node = nullptr;
};

TEST_F(TunnelManager, SendWritesTheMessageTextAsTheNodesValueAtOnce) {
    LogicDataTunnelManager manager(node, "app-1");
    std::vector<std::string> written;
    node->onValueChangeCallback() += [&](SG::Base*, SG::EChanger c) {
        if (c == SG::EChanger::Model) written.push_back(node->value());
    };
    LogicDataTunnelProtocol m(ELogicDataTunnelPluginType::LogicPing, ELogicDataTunnelCommandType::Request, "app-1",
                              "TAV_Logic", "900", nullptr);
    manager.SendMessage(&m);
    manager.SendMessage(&m);
    manager.SendMessage(nullptr);
    manager.RefreshUPnPGraph();
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0].rfind("{ \"plugin\":\"logicping\"", 0), 0u);
    EXPECT_NE(
        written[2].find("\"plugin\":\"upnp\",\"command\":\"request\",\"sender\":\"app-1\",\"receiver\":\"TAV_Logic\""),
        std::string::npos);
}

TEST_F(TunnelManager, GraphAnswerReplacesTheGraphEvenWithoutAListener) {
    LogicDataTunnelManager manager(node, "app-1");
    EXPECT_FALSE(manager.UpnpGraph());
    Receive(Answer("app-1", Param("upnpGraph", "[{\"name\":\"Hall\",\"ip\":\"1\",\"udn\":\"u\",\"icons\":[],"
                                               "\"model\":\"\",\"device_type\":\"player\",\"methods\":[]}]")));
    ASSERT_TRUE(manager.UpnpGraph());
    ASSERT_EQ(manager.UpnpGraph()->devices().size(), 1u);
    EXPECT_EQ(manager.UpnpGraph()->devices()[0]->name(), "Hall");
    auto first = manager.UpnpGraph();
    int refreshed = 0;
    manager.onUPnPGraphRefresh() += [&] { ++refreshed; };
    Receive(Answer("TAV_Broadcast", Param("upnpGraph", "[]")));
    EXPECT_NE(manager.UpnpGraph(), first);
    EXPECT_EQ(refreshed, 1);
}

TEST_F(TunnelManager, FirstPresentParameterDecidesAndNeedsAGraph) {
    LogicDataTunnelManager manager(node, "app-1");
    int browse = 0, services = 0;
    manager.onUPnPBrowseResponse() += [&](const std::any& d) {
        ++browse;
        EXPECT_EQ(std::any_cast<std::vector<UPnPFolderItem>>(d).size(), 1u);
    };
    manager.onUPnPServicesResponse() += [&](const std::any&) { ++services; };
    const std::string both = Param("browse", "[{\"name\":\"Music\",\"id\":\"1\",\"parent_id\":\"0\","
                                             "\"item_type\":\"folder\",\"folder_data\":\"\"}]") +
                             "," + Param("services", "[]");
    Receive(Answer("app-1", both)); // no graph yet: nothing
    EXPECT_EQ(browse + services, 0);
    Receive(Answer("app-1", Param("upnpGraph", "[]")));
    Receive(Answer("app-1", both));
    EXPECT_EQ(browse, 1);
    EXPECT_EQ(services, 0);
    // Media answers from anyone but the logic engine, or for another instance, are ignored.
    Receive(Answer("app-1", both, "someone"));
    Receive(Answer("app-2", both));
    EXPECT_EQ(browse, 1);
}

// Each answer key raises its own event, only once a graph arrived; the graph key wins
// over every other.
TEST_F(TunnelManager, AnswersAreRoutedByTheirFirstKnownKeyFromTheFirstGraphOn) {
    LogicDataTunnelManager manager(node, "app-1");
    std::vector<std::string> events;
    manager.onUPnPGraphRefresh() += [&] { events.push_back("graph"); };
    manager.onUPnPBrowseResponse() += [&](const std::any&) { events.push_back("browse"); };
    manager.onUPnPPlayerInfoResponse() += [&](const std::any& d) {
        events.push_back("player " + std::any_cast<UPnPPlayerInfo>(d).UDN() + " " +
                         std::any_cast<UPnPPlayerInfo>(d).TrackName());
    };
    manager.onUPnPServicesResponse() += [&](const std::any& d) {
        events.push_back("services " + std::to_string(std::any_cast<std::vector<vnServiceModel>>(d).size()));
    };
    manager.onUPnPRadiosResponse() += [&](const std::any& d) {
        events.push_back("radios " + std::to_string(std::any_cast<std::vector<vnRadioModel>>(d).size()));
    };
    const std::string state = Param("playerInfo", R"([{"trackName":"Blue"}])") + "," + Param("udn", "uuid:p");
    const std::string services = Param("services", R"([{"name":"Radio","type":"radio","iconURL":""}])");
    const std::string radios = Param("radios", "[]");
    for (const std::string& p : {Param("browse", "[]"), state, services, radios}) Receive(Answer("app-1", p));
    EXPECT_TRUE(events.empty());
    Receive(Answer("app-1", Param("upnpGraph", "[]") + "," + Param("browse", "[]")));
    EXPECT_EQ(events, (std::vector<std::string>{"graph"}));
    ASSERT_TRUE(manager.UpnpGraph());
    EXPECT_TRUE(manager.UpnpGraph()->devices().empty());
    events.clear();
    Receive(Answer("app-1", state + "," + services));
    Receive(Answer("TAV_Broadcast", Param("playerInfo", "[]") + "," + services)); // no udn: on to services
    Receive(Answer("app-1", radios));
    Receive(Answer("app-9", radios));
    EXPECT_EQ(events, (std::vector<std::string>{"player uuid:p Blue", "services 1", "radios 0"}));
}

// An unreadable answer raises nothing; its error names the fault, never the payload,
// and the tunnel's frames are dumped without their text.
TEST_F(TunnelManager, UnreadableAnswersRaiseNothingAndKeepTheirPayloadOutOfTheLog) {
    LogicDataTunnelManager manager(node, "app-1");
    int raised = 0;
    manager.onUPnPGraphRefresh() += [&] { ++raised; };
    manager.onUPnPBrowseResponse() += [&](const std::any&) { ++raised; };
    Receive(Answer("app-1", Param("upnpGraph", "[]")));
    raised = 0;
    const std::string secret = "http://nas/?token=s3cret";
    const std::string nested =
        R"([{"name":"a","id":"1","parent_id":"0","item_type":"item","folder_data":{"u":")" + secret + R"("}}])";
    const std::string badGraph = R"([{"name":")" + secret +
                                 R"(","ip":"","udn":"","icons":[],"model":"*",)"
                                 R"("device_type":"","methods":[]}])";
    for (const std::string& answer :
         {Answer("app-1", Param("browse", nested)), Answer("app-1", R"({"key":"browse","value":"*"})"),
          Answer("app-1", Param("upnpGraph", badGraph))}) {
        try {
            Receive(answer);
            ADD_FAILURE() << "read: " << answer;
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()).find("s3cret"), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(raised, 0);
    // the graph of the faulty answer replaced the old one with what was read before
    ASSERT_TRUE(manager.UpnpGraph());
    EXPECT_TRUE(manager.UpnpGraph()->devices().empty());

    kpl::Ruvo::Frame f;
    f.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    f.SetParameterID(900);
    f.SetAsString(Answer("app-1", Param("browse", nested)));
    const std::string dump = f.Dump(32);
    EXPECT_EQ(dump.find("browse"), std::string::npos) << dump;
    EXPECT_NE(dump.find("bytes>"), std::string::npos) << dump;
}

TEST_F(TunnelManager, MessageEventSeesOwnAndBroadcastMessagesFromTheServerOnly) {
    LogicDataTunnelManager manager(node, "app-1");
    std::vector<std::string> receivers;
    manager.onLogicDataProtocolMessageReceive() +=
        [&](const LogicDataTunnelProtocolPtr& m) { receivers.push_back(m->receiverID()); };
    Receive(Answer("app-1", Param("x", "1")));
    Receive(Answer("app-2", Param("x", "1")));
    Receive(Answer("TAV_Broadcast", Param("x", "1")));
    Receive("not json");
    node->SetValue(Answer("app-1", Param("x", "1"))); // the app's own write
    EXPECT_EQ(receivers, (std::vector<std::string>{"app-1", "TAV_Broadcast"}));
}

TEST_F(TunnelManager, TheLatestManagerOwnsTheClassWideNode) {
    auto first = std::make_unique<LogicDataTunnelManager>(node, "a");
    EXPECT_EQ(LogicDataTunnelManager::logicDataTunnelNode(), node);
    LogicDataTunnelManager none(nullptr, "b");
    EXPECT_EQ(LogicDataTunnelManager::logicDataTunnelNode(), nullptr);
    none.RefreshUPnPGraph(); // nothing to write to
}

} // namespace
