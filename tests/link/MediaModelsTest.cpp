// The media answers the tunnel turns into models.
#include "core/kplJson.h"
#include "link/LogicDataTunnelProtocol.h"
#include "link/UPnPFolderItem.h"
#include "link/UPnPGraph.h"
#include "link/UPnPPlayerInfo.h"
#include "link/vnRadioModel.h"
#include "link/vnServiceModel.h"
#include "link/vnUPnPMessage.h"
#include "platform/Crypto.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// Base64 of a text, as the plug-in wraps nested texts.
std::string B64(const std::string& s) { return platform::Base64Encode(s); }

TEST(MediaModels, ReadersGiveEmptyResultsForEmptyOrNonArrayTexts) {
    for (const char* text : {"", "{}", "oops"}) {
        EXPECT_TRUE(UPnPFolderItem::GetFolderItems(text).empty()) << text;
        EXPECT_TRUE(vnServiceModel::GetServiceModel(text).empty()) << text;
        EXPECT_TRUE(vnRadioModel::GetRadioModel(text).empty()) << text;
        const auto info = UPnPPlayerInfo::GetPlayerInfo(text, "u");
        EXPECT_EQ(info.UDN(), *text ? "u" : "") << text;
        EXPECT_FLOAT_EQ(info.Volume(), -1) << text;
        EXPECT_EQ(info.PlayerState(), ERemotePlayerCurrentState::Unknown) << text;
    }
    EXPECT_EQ(UPnPPlayerInfo::GetPlayerInfo("[{\"trackName\":\"A\"}]", "").TrackName(), "");
}

// Each reader with one good entry and one broken one (a required key missing): the
// good one is read field by field, the broken one is skipped.
TEST(MediaModels, GoodEntriesAreReadFieldByFieldAndBrokenOnesSkipped) {
    const std::string details =
        R"({"item_folder_type":"AUDIO","artist":"Ann","genre":"Jazz","album":"Live",)"
        R"("duration":"0:03:25","item_uri":"http://nas/1.mp3","album_art_uri":"http://nas/1.jpg",)"
        R"("uri_metadata":")" +
        B64("<DIDL-Lite/>") + R"("})";
    const std::string browse =
        "[" + kpl::JsonWriter::Quote("") +
        ",{\"name\":\"Song\",\"id\":\"7\",\"parent_id\":\"3\",\"item_type\":\"Item\","
        "\"folder_data\":" +
        kpl::JsonWriter::Quote(details) +
        "},"
        "{\"name\":\"No type\",\"id\":\"8\",\"parent_id\":\"3\",\"folder_data\":\"\"},"
        "{\"name\":\"Albums\",\"id\":\"9\",\"parent_id\":\"0\",\"item_type\":\"folder\",\"folder_data\":\"\"}]";
    const auto items = UPnPFolderItem::GetFolderItems(browse);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Name(), "Song");
    EXPECT_EQ(items[0].Id(), "7");
    EXPECT_EQ(items[0].Parent_id(), "3");
    EXPECT_EQ(items[0].Type(), EUPnPItemType::Item);
    ASSERT_TRUE(items[0].FoldersInfo());
    const UPnPItemModel& song = *items[0].FoldersInfo();
    EXPECT_EQ(song.Title(), "Song");
    EXPECT_EQ(song.Creator(), "");
    EXPECT_EQ(song.Artist(), "Ann");
    EXPECT_EQ(song.Genre(), "Jazz");
    EXPECT_EQ(song.AlbumName(), "Live");
    EXPECT_EQ(song.Duration(), "0:03:25");
    EXPECT_EQ(song.ItemURL(), "http://nas/1.mp3");
    EXPECT_EQ(song.ImageUrl(), "http://nas/1.jpg");
    EXPECT_EQ(song.Type(), EUPnPItemFolderType::Audio);
    EXPECT_EQ(song.UriMetadata(), "<DIDL-Lite/>");
    EXPECT_EQ(items[1].Type(), EUPnPItemType::Folder);
    EXPECT_FALSE(items[1].FoldersInfo());

    // details lacking a member, or no object at all, leave the entry without details
    for (const std::string& data : {std::string(R"({"artist":"Ann"})"), std::string("[1]"), std::string("{")}) {
        const auto one =
            UPnPFolderItem::GetFolderItems(R"([{"name":"a","id":"1","parent_id":"0","item_type":"x","folder_data":)" +
                                           kpl::JsonWriter::Quote(data) + "}]");
        ASSERT_EQ(one.size(), 1u) << data;
        EXPECT_EQ(one[0].Type(), EUPnPItemType::Unknown);
        EXPECT_FALSE(one[0].FoldersInfo()) << data;
    }

    auto services = vnServiceModel::GetServiceModel(
        "[{\"name\":\"A\",\"type\":\"t\",\"iconURL\":\"i\"},{\"name\":\"B\",\"type\":\"t\"}]");
    ASSERT_EQ(services.size(), 1u);
    EXPECT_EQ(services[0].name, "A");
    auto radios = vnRadioModel::GetRadioModel("[{\"name\":\"R\",\"url\":\"u\",\"iconURL\":\"i\",\"isStreamingURL\":"
                                              "\"True\"},{\"name\":\"S\",\"url\":\"u\"}]");
    ASSERT_EQ(radios.size(), 1u);
    EXPECT_TRUE(radios[0].isStreamingURL);

    UPnPGraph graph;
    const std::string model = B64(R"({"name":"Box","number":"2","webURL":"http://box"})");
    graph.Init(R"([null,{"name":"Hall","ip":"10.0.0.5","udn":"uuid:p1","icons":[],"model":")" + model +
               R"(","device_type":"PLAYER","methods":[{"name":"play"},{"name":"Play"},{"name":"dance"},)"
               R"({"name":"playmodeshufflerepeatone"},{"name":"browse"}]},)"
               R"({"name":"NoMethods","ip":"10.0.0.6","udn":"uuid:s1","icons":[],"model":"","device_type":"server"}])");
    const auto devices = graph.devices();
    ASSERT_EQ(devices.size(), 1u);
    const UPnPGraph::UPnPDevice& hall = *devices[0];
    EXPECT_EQ(hall.eType(), EUPnPType::Device);
    EXPECT_EQ(hall.name(), "Hall");
    EXPECT_EQ(hall.ip(), "10.0.0.5");
    EXPECT_EQ(hall.udn(), "uuid:p1");
    EXPECT_EQ(hall.deviceType(), UPnPGraph::EUPnPDeviceType::Player);
    ASSERT_TRUE(hall.model());
    EXPECT_EQ(hall.model()->name(), "Box");
    EXPECT_EQ(hall.model()->number(), "2");
    EXPECT_EQ(hall.model()->webURL(), "http://box");
    std::vector<EUPnPType> kinds;
    for (const auto& m : hall.methods()) {
        kinds.push_back(m->eType());
        EXPECT_EQ(m->parentDevice(), &hall);
    }
    EXPECT_EQ(kinds, (std::vector<EUPnPType>{EUPnPType::Play, EUPnPType::Play, EUPnPType::PlayModeShuffleRepeatOne,
                                             EUPnPType::Browse}));
    EXPECT_EQ(static_cast<int>(EUPnPType::PlayModeShuffleRepeatOne), 38);
    EXPECT_NE(dynamic_cast<const UPnPGraph::UPnPPlayModeShuffleRepeatOne*>(hall.methods()[2].get()), nullptr);
}

TEST(MediaModels, PlayerStateReadsTheFirstKnownMemberOfEachElementUntilABrokenOne) {
    const auto info = UPnPPlayerInfo::GetPlayerInfo(
        R"([{"trackPosition":"0:03:25"},{"trackDuration":"3:25"},{"playMode":"ShuffleRepeat"},)"
        R"({"playState":"TRANSITIONING","trackName":"ignored"},{"muteValue":true},{"trackName":"Blue"},)"
        R"({"artistName":"Ann"},{"albumArtURI":"http://art"},{"volumeValue":"45.5"},7,{"trackName":"after"}])",
        "uuid:p");
    EXPECT_EQ(info.UDN(), "uuid:p");
    EXPECT_EQ(info.Position(), std::chrono::seconds(205));
    EXPECT_EQ(info.Duration(), std::chrono::hours(3) + std::chrono::minutes(25));
    EXPECT_EQ(info.PlayerMode(), ERemotePlayerCurrentMode::ShuffleRepeat);
    EXPECT_EQ(info.PlayerState(), ERemotePlayerCurrentState::Play);
    EXPECT_TRUE(info.Mute());
    EXPECT_EQ(info.TrackName(), "Blue"); // the element that is no number ends the reading
    EXPECT_EQ(info.ArtistName(), "Ann");
    EXPECT_EQ(info.AlbumArtURI(), "http://art");
    EXPECT_FLOAT_EQ(info.Volume(), 45.5f);

    const auto odd = UPnPPlayerInfo::GetPlayerInfo(
        R"([{"volumeValue":"loud"},{"muteValue":"maybe"},{"playState":"dancing"},{"playMode":"x"},)"
        R"({"trackName":null},{"artistName":"never"}])",
        "uuid:q");
    EXPECT_FLOAT_EQ(odd.Volume(), 0);
    EXPECT_FALSE(odd.Mute());
    EXPECT_EQ(odd.PlayerState(), ERemotePlayerCurrentState::Unknown);
    EXPECT_EQ(odd.PlayerMode(), ERemotePlayerCurrentMode::Unknown);
    EXPECT_EQ(odd.ArtistName(), "");

    using TS = UPnPPlayerInfo::TimeSpan;
    const struct {
        const char* text;
        TS value;
    } spans[] = {
        {"0:03:25", std::chrono::seconds(205)},
        {"3:25", std::chrono::hours(3) + std::chrono::minutes(25)},
        {"2", std::chrono::hours(48)},
        {"-1.02:03:04.5", -(std::chrono::hours(26) + std::chrono::minutes(3) + std::chrono::milliseconds(4500))},
        {" 0:00:00.0000001 ", TS(1)},
        {"24:00", TS(0)},
        {"1:60", TS(0)},
        {"1:2:3:4", TS(0)},
        {"abc", TS(0)},
        {"", TS(0)},
    };
    for (const auto& c : spans) EXPECT_EQ(UPnPPlayerInfo::ParseTimeSpan(c.text), c.value) << c.text;
}

TEST(MediaModels, GraphKeepsItsTreeOnAnEmptyOrUnreadableText) {
    UPnPGraph graph;
    EXPECT_TRUE(graph.devices().empty());
    const std::string one =
        R"([{"name":"A","ip":"1","udn":"u","icons":[],"model":"","device_type":"server","methods":[]}])";
    graph.Init(one);
    ASSERT_EQ(graph.devices().size(), 1u);
    EXPECT_FALSE(graph.devices()[0]->model());
    graph.Init("");
    graph.Init("not json");
    EXPECT_EQ(graph.devices().size(), 1u);
    graph.Init("{}"); // no array: no devices
    EXPECT_TRUE(graph.devices().empty());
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
