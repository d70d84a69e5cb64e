// What the outgoing encoders send for each node kind, through a recording session.
#include "link/RuvoTavClient.h"

#include "link/protocol/Frame.h"
#include "platform/EngineLog.h"
#include "scene/SceneGraphAll.h"
#include "scene/SceneWeekTimer.h"
#include "tests/support/RecordingTavCommands.h"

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
    platform::LogCapture log;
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
    platform::LogCapture log;
    for (auto* node : std::initializer_list<SG::Base*>{Node<SG::TextEntry>("5"), Node<SG::Label>("6"),
                                                       Node<SG::InfoColor>("7"), Node<SG::WeekTimer>("8")}) {
        log.Clear();
        TavClient::DispatchNodeValue(&tav, &logic, node);
        EXPECT_TRUE(log.Contains("Node " + kpl::Ruvo::ToString(node->eType()) + " not suppoerted!")) << node->ToString();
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
