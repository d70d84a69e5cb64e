// The media answers the tunnel turns into models.
#include "link/LogicDataTunnelProtocol.h"
#include "link/UPnPFolderItem.h"
#include "link/UPnPGraph.h"
#include "link/UPnPPlayerInfo.h"
#include "link/vnRadioModel.h"
#include "link/vnServiceModel.h"
#include "link/vnUPnPMessage.h"

#include <gtest/gtest.h>

namespace {

TEST(MediaModels, ReadersGiveEmptyResultsForEmptyOrNonArrayTexts) {
    for (const char* text : {"", "{}", "oops"}) {
        EXPECT_TRUE(UPnPFolderItem::GetFolderItems(text).empty()) << text;
        EXPECT_TRUE(vnServiceModel::GetServiceModel(text).empty()) << text;
        EXPECT_TRUE(vnRadioModel::GetRadioModel(text).empty()) << text;
        EXPECT_TRUE(UPnPPlayerInfo::GetPlayerInfo(text, "u").values().empty()) << text;
    }
    EXPECT_TRUE(UPnPPlayerInfo::GetPlayerInfo("[{\"a\":1}]", "").values().empty());
}

TEST(MediaModels, EntriesLackingARequiredKeyAreSkipped) {
    auto services = vnServiceModel::GetServiceModel(
        "[{\"name\":\"A\",\"type\":\"t\",\"iconURL\":\"i\"},{\"name\":\"B\",\"type\":\"t\"}]");
    ASSERT_EQ(services.size(), 1u);
    EXPECT_EQ(services[0].name, "A");
    auto radios = vnRadioModel::GetRadioModel("[{\"name\":\"R\",\"url\":\"u\",\"iconURL\":\"i\",\"isStreamingURL\":"
                                              "\"True\"},{\"name\":\"S\",\"url\":\"u\"}]");
    ASSERT_EQ(radios.size(), 1u);
    EXPECT_TRUE(radios[0].isStreamingURL);
    auto info = UPnPPlayerInfo::GetPlayerInfo("[{\"volume\":\"20\"},{\"state\":\"PLAYING\"}]", "uuid:p");
    EXPECT_EQ(info.udn(), "uuid:p");
    ASSERT_EQ(info.values().size(), 2u);
    EXPECT_EQ(info.values()[1].second, "PLAYING");
}

TEST(MediaModels, GraphKeepsItsTreeOnAnEmptyText) {
    UPnPGraph graph;
    EXPECT_TRUE(graph.root().isNull());
    graph.Init("{\"devices\":[]}");
    EXPECT_TRUE(graph.root().isObject());
    graph.Init("");
    EXPECT_TRUE(graph.root().isObject());
}

TEST(MediaModels, GraphRequestGoesToTheLogicEngine) {
    vnUPnPMessage::set_InstanceID("app-7");
    auto m = kpl::Ruvo::LogicDataTunnelProtocol::ToLogicDataTunnelProtocol(
        kpl::kplJson::Parse(vnUPnPMessage::CreateGetUPnPGraphLogicDataProtocolRequest()), "TAV_Logic");
    vnUPnPMessage::set_InstanceID("");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->plugin(), kpl::Ruvo::ELogicDataTunnelPluginType::UPnP);
    EXPECT_EQ(m->command(), kpl::Ruvo::ELogicDataTunnelCommandType::Request);
    EXPECT_EQ(m->senderID(), "app-7");
    EXPECT_EQ(m->receiverID(), "TAV_Logic");
    EXPECT_EQ(m->componentReference(), "TAV_Broadcast");
}

} // namespace
