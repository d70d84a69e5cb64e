// The media plug-in's requests and the answers the tunnel turns into models.
#include "core/kplException.h"
#include "core/kplJson.h"
#include "link/LogicDataTunnelProtocol.h"
#include "link/UPnPBrowseModel.h"
#include "link/UPnPDevice.h"
#include "link/UPnPFolderItem.h"
#include "link/UPnPGraph.h"
#include "link/UPnPMethods.h"
#include "link/UPnPPlayerInfo.h"
#include "link/vnMediaJson.h"
#include "link/vnRadioModel.h"
#include "link/vnServiceModel.h"
#include "link/vnUPnPMessage.h"
#include "platform/Crypto.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <tuple>
#include <vector>

namespace {

using M = vnUPnPMessage;
using C = EvnUPnPCommand;
using Map = UPnPTextMap;

// Base64 of a text, as the plug-in wraps nested texts.
std::string B64(const std::string& s) { return platform::Base64Encode(s); }

// The arguments go into the JSON unescaped, so they must hold no quotes or backslashes. The
// methods argument is raw JSON rather than a string, which lets the fault tests pass "{}" or "[7]"
// where a list of method objects belongs.
std::string Device(const std::string& name, const std::string& udn, const std::string& type,
                   const std::string& methods = R"([{"name":"play"}])") {
    return R"({"name":")" + name + R"(","ip":"10.0.0.1","udn":")" + udn + R"(","icons":[],"model":"","device_type":")" +
           type + R"(","methods":)" + methods + "}";
}

// Keeps the order of the given devices, so comparing its result checks sorting as well as
// membership. The pointers are dereferenced unchecked and must not be null.
std::vector<std::string> Names(const std::vector<const UPnPGraph::UPnPDevice*>& devices) {
    std::vector<std::string> out;
    for (const auto* d : devices) out.push_back(d->name());
    return out;
}

// Media texts are held to strict JSON: what the lenient project reader forgives (a
// trailing or missing comma, a leading zero) is refused here, with one log line.
TEST(MediaJson, OnlyStrictJsonIsRead) {
    for (const std::string text : {R"([{"a":1},])", R"([{"a":1} {"b":2}])", R"([01])"}) {
        // A new capture for each text, so the counts below belong to that text alone.
        tavtest::LogCapture log;
        EXPECT_FALSE(vnMediaJson::ParseArrayOrLog(text)) << text;
        EXPECT_EQ(log.Lines().size(), 1u) << text;
        EXPECT_EQ(log.Count("Json Parse no valid JSON"), 1u) << text;
        // Parse reports the same faults by throwing where ParseArrayOrLog returns nothing. It
        // comes after the log counts so that whatever it may log cannot disturb them.
        EXPECT_THROW(vnMediaJson::Parse(text, "list"), kpl::kplException) << text;
    }
    const kpl::JsonArrayPtr array = vnMediaJson::ParseArrayOrLog(R"([{"a":1},{"b":"x"}])");
    ASSERT_TRUE(array);
    EXPECT_EQ(array->size(), 2u);
}

// Each row gives a command, its inputs and the whole expected map: one entry, from the command's
// lower-case name to a JSON text, or no entry for a value that is no usable command. The texts are
// compared character by character, so the order of the members counts too.
TEST(MediaMessages, ParameterTextsPerCommand) {
    // Inputs a command does not use are dropped, as "other" is for Pause. A missing required input
    // gives "{}" rather than a partial object: Volume with a udn but no value, or PlayUrl without
    // the uriMetadata key. An empty uriMetadata does count as given, and "<m/>" goes out as
    // Base64. Ack writes "True" as true and "12" as a bare number, while other text is quoted and
    // escaped.
    const struct {
        C command;
        Map inputs;
        Map expected;
    } cases[] = {
        {C::Play, {}, {{"play", "{}"}}},
        {C::Pause, {{"udn", "u1"}, {"other", "x"}}, {{"pause", R"({"udn":"u1"})"}}},
        {C::PlayModeShuffleRepeatOne, {{"udn", "u"}}, {{"playmodeshufflerepeatone", R"({"udn":"u"})"}}},
        {C::PlayerMode,
         {{"udn", "u"}, {"playerMode", "RepeatOne"}},
         {{"playermode", R"({"udn":"u","playerMode":"RepeatOne"})"}}},
        {C::PlayerMode, {{"playerMode", "Shuffle"}}, {{"playermode", R"({"playerMode":"Shuffle"})"}}},
        {C::Unknown, {{"udn", "u"}}, {}},
        {static_cast<C>(22), {}, {}},
        {static_cast<C>(40), {}, {}},
        {static_cast<C>(-1), {}, {}},
        {C::Volume, {{"udn", "u"}}, {{"volume", "{}"}}},
        {C::Volume, {{"udn", "u"}, {"value", "45"}}, {{"volume", R"({"udn":"u","value":"45"})"}}},
        {C::Mute, {{"value", "True"}}, {{"mute", "{}"}}},
        {C::Browse, {{"udn", "s"}, {"id", "0"}}, {{"browse", R"({"udn":"s","id":"0"})"}}},
        {C::Browse, {{"id", "0"}}, {{"browse", "{}"}}},
        {C::DevicesList, {}, {{"deviceslist", "[]"}}},
        {C::DevicesList, {{"devices", "[1]"}}, {{"deviceslist", "[1]"}}},
        {C::Ack, {{"value", "True"}}, {{"ack", R"({"value":true})"}}},
        {C::Ack, {{"value", "false"}}, {{"ack", R"({"value":false})"}}},
        {C::Ack, {{"value", "12"}}, {{"ack", R"({"value":12})"}}},
        {C::Ack, {{"value", "a\"}"}}, {{"ack", R"({"value":"a\"}"})"}}},
        {C::Ack, {}, {{"ack", "{}"}}},
        {C::PlayUrl,
         {{"url", "http://a"}, {"udn", "u"}, {"autostart", "True"}, {"uriMetadata", ""}},
         {{"playurl", R"({"url":"http://a","udn":"u","autostart":"True","uri_metadata":""})"}}},
        {C::PlayUrl,
         {{"url", "http://a"}, {"udn", "u"}, {"autostart", "True"}, {"uriMetadata", "<m/>"}},
         {{"playurl", R"({"url":"http://a","udn":"u","autostart":"True","uri_metadata":")" + B64("<m/>") + "\"}"}}},
        {C::PlayUrl, {{"url", "http://a"}, {"udn", "u"}, {"autostart", "True"}}, {{"playurl", "{}"}}},
        {C::Play, {{"udn", "a\"b\\c"}}, {{"play", R"({"udn":"a\"b\\c"})"}}},
        {C::SearchRadio, {}, {{"searchradio", "{}"}}},
        {C::SearchRadio, {{"radioURL", ""}}, {{"searchradio", R"({"radioURL":""})"}}},
        {C::Services, {{"udn", "u"}}, {{"services", "{}"}}},
        {C::UPnPGraph, {{"upnpgraph", ""}}, {{"upnpgraph", "{}"}}},
    };
    for (const auto& c : cases) {
        const Map before = c.inputs;
        EXPECT_EQ(M::GetParameters(c.command, c.inputs), c.expected) << ToString(c.command);
        EXPECT_EQ(c.inputs, before);
    }
}

TEST(MediaMessages, InputBuildersAndCommandNames) {
    // A whole number loses its decimals, 45.0f becoming "45", while 12.5f keeps them as "12.5".
    EXPECT_EQ(M::CreateVolumeParameters("u", 45.0f), (Map{{"udn", "u"}, {"value", "45"}}));
    EXPECT_EQ(M::CreateVolumeParameters("u", 12.5f).at("value"), "12.5");
    // Booleans travel as the capitalised words "True" and "False", not as JSON booleans.
    EXPECT_EQ(M::CreateMuteParameters("u", true).at("value"), "True");
    EXPECT_EQ(M::CreatePlayURLParameters("http://x", "u", false, "m"),
              (Map{{"url", "http://x"}, {"udn", "u"}, {"autostart", "False"}, {"uriMetadata", "m"}}));
    EXPECT_EQ(M::CreateUPnPGraphRequestParameters(), (Map{{"upnpgraph", ""}}));
    EXPECT_EQ(M::CreateBrowseResponseParameters("[]"), (Map{{"folders", "[]"}}));

    // The lookup ignores letter case: neither "Browse" nor "UPNPGRAPH" is written as the
    // lower-case key that GetParameters uses.
    EXPECT_EQ(M::StringToEvnUPnPCommand("Browse"), C::Browse);
    EXPECT_EQ(M::StringToEvnUPnPCommand("UPNPGRAPH"), C::UPnPGraph);
    // The lookup is no full inverse of GetParameters: "playermode", "searchradio" and "services"
    // are keys that it writes, yet reading them back gives Unknown, just as an empty or made-up
    // name does.
    for (const char* text : {"PLAYERINFO", "playermode", "searchradio", "services", "", "dance"})
        EXPECT_EQ(M::StringToEvnUPnPCommand(text), C::Unknown) << text;

    // Only the values are Base64; the keys are plain and pass through unchanged.
    EXPECT_EQ(M::DecodeMessageParameters({{"a", B64("x y")}}), (Map{{"a", "x y"}}));
    // "*" is outside the Base64 alphabet. One undecodable value fails the whole call instead of
    // being left out of the map.
    EXPECT_THROW(M::DecodeMessageParameters({{"a", "*"}}), kpl::kplException);
    EXPECT_EQ(M::CreateBrowseLogicDataProtocolRequest(), "");
}

// Builds requests as texts, reads them back through the tunnel protocol and checks the envelope
// first, then the Base64 parameter inside it.
TEST(MediaMessages, EnvelopesOfTheRequests) {
    // The instance id is static state that the builders put in as the sender, so it must be set
    // before the first request is built.
    M::set_InstanceID("0123456789abcdef0123456789abcdef");
    const auto read = [](const std::string& text, const char* receiver = "TAV_Broadcast") {
        return kpl::Ruvo::LogicDataTunnelProtocol::ToLogicDataTunnelProtocol(kpl::kplJson::Parse(text), receiver);
    };
    const auto graph = read(M::CreateGetUPnPGraphLogicDataProtocolRequest(), "TAV_Logic");
    // The udn comes first here and the url second, the reverse of CreatePlayURLParameters. Both
    // are strings, so the compiler does not notice a swap; the decoded text checked below does.
    const auto play = read(M::CreatePlayUrlLogicDataProtocolRequest("u", "http://a", true));
    const auto ack = read(M::CreateAckLogicDataProtocolResponse(true));
    // Reset before the first assertion: a failing ASSERT leaves the test at once and would
    // otherwise carry this id into later tests.
    M::set_InstanceID("");
    ASSERT_TRUE(graph && play && ack);
    EXPECT_EQ(graph->plugin(), kpl::Ruvo::ELogicDataTunnelPluginType::UPnP);
    EXPECT_EQ(graph->command(), kpl::Ruvo::ELogicDataTunnelCommandType::Request);
    EXPECT_EQ(graph->senderID(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(graph->receiverID(), "TAV_Logic");
    EXPECT_EQ(graph->componentReference(), "TAV_Broadcast");
    ASSERT_EQ(graph->parameters()->size(), 1u);
    EXPECT_EQ(graph->parameters()->at(0).first, "upnpgraph");
    // The parameter's value is Base64 around a JSON text. Decoded, it must be an object without
    // members, the "{}" that GetParameters gives for this command.
    const auto decoded =
        kpl::kplJson::Parse(kpl::Ruvo::LogicDataTunnelProtocol::DecodeBase64(graph->parameters()->at(0).second));
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->empty());
    EXPECT_EQ(play->receiverID(), "TAV_Broadcast");
    ASSERT_EQ(play->parameters()->size(), 1u);
    EXPECT_EQ(kpl::Ruvo::LogicDataTunnelProtocol::DecodeBase64(play->parameters()->at(0).second),
              R"({"url":"http://a","udn":"u","autostart":"True","uri_metadata":""})");
    EXPECT_EQ(ack->command(), kpl::Ruvo::ELogicDataTunnelCommandType::Response);
}

// The first graph checks which entries are kept and how they are sorted and found; the second,
// with one device, checks how methods are read and what Execute returns.
TEST(MediaGraph, DevicesOrderLookupsAndMethods) {
    UPnPGraph graph;
    // The null entry and the one named "half", which lacks most members, are passed over without
    // an error. B and Nas share the udn "u1" on purpose, and the two devices named "a" differ only
    // in their udn.
    graph.Init("[null," + Device("B", "u1", "Player") + "," + Device("a", "u2", "player") + "," +
               Device("Nas", "u1", "SERVER") + "," + Device("Tv", "u4", "renderer") + "," +
               Device("a", "u5", "player") + R"(,{"name":"half","udn":"x"}])");
    // Sorting ignores case: by plain character codes "B" would come before "a". The type is
    // matched without regard to case as well, since "Player" and "player" land in the same list.
    EXPECT_EQ(Names(graph.GetDevicesByType(UPnPGraph::EUPnPDeviceType::Player)),
              (std::vector<std::string>{"a", "a", "B"}));
    EXPECT_EQ(graph.GetDevicesByType(UPnPGraph::EUPnPDeviceType::Player)[0]->udn(), "u2"); // stable
    EXPECT_EQ(Names(graph.GetDevicesByType(UPnPGraph::EUPnPDeviceType::Server)), (std::vector<std::string>{"Nas"}));
    // A type that is neither player nor server keeps its device under Unknown. The entry "half" is
    // absent here, which shows that it was dropped and not merely left untyped.
    EXPECT_EQ(Names(graph.GetDevicesByType(UPnPGraph::EUPnPDeviceType::Unknown)), (std::vector<std::string>{"Tv"}));
    ASSERT_TRUE(graph.GetDeviceByUDN("u1"));
    // With two devices of one udn the first in the text wins, here B before Nas. Unlike names and
    // types, a udn is compared with its exact case, so "U1" finds nothing.
    EXPECT_EQ(graph.GetDeviceByUDN("u1")->name(), "B");
    EXPECT_FALSE(graph.GetDeviceByUDN("U1"));

    const std::string model = B64(R"({"name":"Box","number":"2","webURL":"http://box"})");
    // A second Init replaces the devices of the first instead of adding to them, hence the single
    // device expected below.
    graph.Init(R"([{"name":"Hall","ip":"10.0.0.5","udn":"uuid:p1","icons":[],"model":")" + model +
               R"(","device_type":"PLAYER","methods":[{"name":"play"},{"name":"PLAY"},{"name":"dance"},)"
               R"({"name":"playmodeshufflerepeatone"},{"name":"browse"},{"name":"volume"},{"name":"playurl"},)"
               R"({"name":"mute"}]}])");
    ASSERT_EQ(graph.devices().size(), 1u);
    const UPnPGraph::UPnPDevice& hall = *graph.devices()[0];
    ASSERT_TRUE(hall.model());
    EXPECT_EQ(hall.model()->webURL(), "http://box");
    // Eight methods are listed and seven remain: "dance" is no known name and is dropped, while
    // "PLAY" is kept as a second Play.
    ASSERT_EQ(hall.methods().size(), 7u);
    // Among methods of the same type the first listed is returned, so "play" is found and "PLAY"
    // can be reached only through methods().
    EXPECT_EQ(hall.GetMethodByType(EUPnPType::Play), hall.methods()[0].get());
    EXPECT_EQ(hall.methods()[1]->eType(), EUPnPType::Play);
    EXPECT_FALSE(hall.GetMethodByType(EUPnPType::Pause));
    const auto* shuffle = hall.GetMethodByType(EUPnPType::PlayModeShuffleRepeatOne);
    ASSERT_TRUE(shuffle);
    // Pins the enumerator's number, so a change to the enumeration that shifts it fails here.
    EXPECT_EQ(static_cast<int>(shuffle->eType()), 38);
    EXPECT_TRUE(shuffle->Execute({{"udn", "x"}}).empty());

    // Execute: the udn is the device's, inputs are checked
    const auto* volume = hall.GetMethodByType(EUPnPType::Volume);
    const auto* playUrl = hall.GetMethodByType(EUPnPType::PlayUrl);
    const auto* mute = hall.GetMethodByType(EUPnPType::Mute);
    const auto* browse = hall.GetMethodByType(EUPnPType::Browse);
    // The number is parsed and written anew, "45.0" becoming "45", and the caller's udn "other"
    // gives way to the device's own. A value that is no number yields an empty map, so there is
    // nothing to send.
    EXPECT_EQ(volume->Execute({{"value", "45.0"}, {"udn", "other"}}),
              (Map{{"volume", R"({"udn":"uuid:p1","value":"45"})"}}));
    EXPECT_TRUE(volume->Execute({{"value", "x"}}).empty());
    // Mute accepts the words true and false in any case and writes them capitalised. "1" is
    // refused with an empty map rather than taken for true.
    EXPECT_EQ(mute->Execute({{"value", "TRUE"}}), (Map{{"mute", R"({"udn":"uuid:p1","value":"True"})"}}));
    EXPECT_TRUE(mute->Execute({{"value", "1"}}).empty());
    // The input is called "autoplay" but goes out as "autostart". Left out, it counts as True;
    // given but unreadable, like "soon", it becomes False and the request is still made. Only a
    // missing url stops it.
    EXPECT_EQ(playUrl->Execute({{"url", "http://a"}}),
              (Map{{"playurl", R"({"url":"http://a","udn":"uuid:p1","autostart":"True","uri_metadata":""})"}}));
    EXPECT_EQ(playUrl->Execute({{"url", "http://a"}, {"autoplay", "soon"}}).at("playurl"),
              R"({"url":"http://a","udn":"uuid:p1","autostart":"False","uri_metadata":""})");
    EXPECT_TRUE(playUrl->Execute({}).empty());
    EXPECT_EQ(browse->Execute({{"id", "7"}}), (Map{{"browse", R"({"udn":"uuid:p1","id":"7"})"}}));
    EXPECT_TRUE(browse->Execute({}).empty());
    // A method without a device has no udn to send, and answers with an empty map instead of
    // following the null pointer.
    UPnPGraph::UPnPPlay orphan(nullptr);
    EXPECT_TRUE(orphan.Execute({}).empty());
}

// Faults that make the graph unreadable: the error passes on, the devices read before it
// stay; an empty text changes nothing.
TEST(MediaGraph, UnreadableGraphsThrowAndKeepTheDevicesReadBefore) {
    const std::string first = Device("A", "u1", "player");
    // In order: a list cut short, a number as a device, methods that are no list, a number as a
    // method, a method without a name, a null name, a model that is no Base64, a model that
    // decodes to broken JSON, and a root that is no list.
    for (const std::string& bad : {std::string("[") + first + ",", "[" + first + ",7]",
                                   "[" + first + "," + Device("B", "u2", "player", "{}") + "]",
                                   "[" + first + "," + Device("B", "u2", "player", "[7]") + "]",
                                   "[" + first + "," + Device("B", "u2", "player", R"([{"title":"play"}])") + "]",
                                   "[" + first +
                                       R"(,{"name":null,"ip":"","udn":"","icons":[],"model":"",)"
                                       R"("device_type":"","methods":[]}])",
                                   "[" + first +
                                       R"(,{"name":"C","ip":"","udn":"","icons":[],"model":"*",)"
                                       R"("device_type":"","methods":[]}])",
                                   "[" + first + R"(,{"name":"C","ip":"","udn":"","icons":[],"model":")" + B64("{") +
                                       R"(","device_type":"","methods":[]}])",
                                   std::string("{}")}) {
        UPnPGraph graph;
        EXPECT_THROW(graph.Init(bad), kpl::kplException) << bad;
        // The two excluded texts fail as a whole, one being no list and the other, ending in a
        // comma, no complete JSON, so no device is read from them. In the rest device A is read
        // before the faulty entry and must remain.
        if (bad != "{}" && bad.back() != ',') {
            EXPECT_EQ(Names(graph.devices()), (std::vector<std::string>{"A"})) << bad;
        }
    }
    UPnPGraph graph;
    graph.Init("[" + first + "]");
    graph.Init("");
    EXPECT_EQ(graph.devices().size(), 1u);
    // a model that is valid JSON but no descriptor gives none
    graph.Init(R"([{"name":"C","ip":"","udn":"","icons":[],"model":")" + B64("[1]") +
               R"(","device_type":"","methods":[]}])");
    ASSERT_EQ(graph.devices().size(), 1u);
    // "[1]" decodes to valid JSON that is no object, so the device stays without a model; the "{"
    // above is broken JSON and throws.
    EXPECT_FALSE(graph.devices()[0]->model());
}

// Writes two device records as JSON and reads the text with UPnPGraph, so writer and reader must
// agree on member names, escaping, the wrapped model and the method names.
TEST(MediaRecords, DeviceListTextReadsBackAsTheSameGraph) {
    UPnPDevice player;
    player.set_name("Kitchen \"speaker\"");
    player.set_ip("10.0.0.7");
    player.set_udn("uuid:k");
    player.set_deviceType(EUPnPDeviceType::Player);
    // The height comes before the width: 48 and 32 appear below as "height":"48" and "width":"32",
    // both written as strings.
    player.set_icons({UPnPIconModel("http://i", 48, 32, "small")});
    player.set_model(UPnPDeviceModelDescriptor("Box", "2", "http://box"));
    std::vector<C> all;
    // Takes every number from 0 up to Services, whether or not it stands for a method, so that the
    // round trip shows which ones come back. A command added after Services would need a new upper
    // bound here.
    for (int v = 0; v <= static_cast<int>(C::Services); ++v) all.push_back(static_cast<C>(v));
    player.set_methods(all);
    // The ip, icons and model stay unset. The server must still read back, so the writer has to
    // put out every member: the graph drops entries that lack some.
    UPnPDevice server;
    server.set_name("Nas");
    server.set_udn("uuid:n");
    server.set_deviceType(EUPnPDeviceType::Server);
    server.set_methods({C::Browse});

    const std::string text = UPnPDevice::UPnPDeviceListToJSON({player, server});
    EXPECT_EQ(UPnPDevice::UPnPDeviceListToJSON({}), "[]");
    EXPECT_NE(text.find(R"("icons":[{"name":"small","url":"http://i","height":"48","width":"32"}])"),
              std::string::npos);
    // The key has a capital G here, "upnpGraph", while the request for the graph uses "upnpgraph".
    EXPECT_EQ(M::CreateUPnPGraphParameters({server}), (Map{{"upnpGraph", UPnPDevice::UPnPDeviceListToJSON({server})}}));

    UPnPGraph graph;
    graph.Init(text);
    ASSERT_EQ(graph.devices().size(), 2u);
    const auto& k = *graph.devices()[0];
    EXPECT_EQ(k.name(), "Kitchen \"speaker\"");
    EXPECT_EQ(k.udn(), "uuid:k");
    EXPECT_EQ(k.deviceType(), UPnPGraph::EUPnPDeviceType::Player);
    ASSERT_TRUE(k.model());
    EXPECT_EQ(k.model()->number(), "2");
    std::vector<EUPnPType> kinds;
    for (const auto& m : k.methods()) kinds.push_back(m->eType());
    // the commands whose wire names are method names
    EXPECT_EQ(kinds, (std::vector<EUPnPType>{
                         EUPnPType::Play, EUPnPType::Pause, EUPnPType::Stop, EUPnPType::NextTrack,
                         EUPnPType::PreviousTrack, EUPnPType::Volume, EUPnPType::Mute, EUPnPType::PlayModeNormal,
                         EUPnPType::PlayModeRepeatAll, EUPnPType::PlayModeRepeatOne, EUPnPType::PlayModeShuffleNoRepeat,
                         EUPnPType::PlayModeShuffle, EUPnPType::PlayModeShuffleRepeatOne, EUPnPType::PlayUrl,
                         EUPnPType::Browse, EUPnPType::PlayerInfo, EUPnPType::PlayerMode}));
    EXPECT_EQ(graph.devices()[1]->deviceType(), UPnPGraph::EUPnPDeviceType::Server);
    EXPECT_EQ(graph.devices()[1]->methods().at(0)->eType(), EUPnPType::Browse);

    EXPECT_EQ(vnServiceModel("Radio", vnEServiceType::Radio, "http://r").ToString(),
              R"({"name":"Radio","type":"radio","iconURL":"http://r"})");
    EXPECT_EQ(vnRadioModel("One", "http://1", "", true).ToString(),
              R"({"name":"One","url":"http://1","iconURL":"","isStreamingURL":"True"})");
    EXPECT_THROW(UPnPMethods("play", {}).Execute(), kpl::kplException);
    EXPECT_EQ(UPnPBrowseModel("u", {}).ToString(), "");
}

// Covers three outcomes for a browse entry: kept with its details, kept without them, or dropped.
// Faults that make the whole call throw follow at the end.
TEST(MediaReaders, BrowseEntriesAreSortedAndReadFieldByField) {
    const std::string details =
        R"({"item_folder_type":"AUDIO","artist":"Ann","genre":"Jazz","album":"Live",)"
        R"("duration":"0:03:25","item_uri":"http://nas/1.mp3","album_art_uri":"http://nas/1.jpg",)"
        R"("uri_metadata":")" +
        B64("<DIDL-Lite/>") + R"("})";
    // folder_data is a JSON text inside a JSON string, so Quote must escape it; pasted in raw it
    // would become a nested object, which the reader refuses.
    auto entry = [](const std::string& name, const std::string& type, const std::string& data) {
        return R"({"name":")" + name + R"(","id":"id-)" + name + R"(","parent_id":"3","item_type":")" + type +
               R"(","folder_data":)" + kpl::JsonWriter::Quote(data) + "}";
    };
    const auto items = UPnPFolderItem::GetFolderItems(
        "[" + entry("b", "Item", details) + "," + entry("C", "folder", "") + "," + entry("a", "item", details) +
        R"(,{"name":"no type","id":"8","parent_id":"3","folder_data":""},)" +
        entry("z", "link", R"({"artist":"no genre"})") + "," + entry("y", "item", "[1]") + "]");
    std::vector<std::string> names;
    for (const auto& i : items) names.push_back(i.Name());
    // Six entries go in and five come out, sorted by name without regard to case. "no type" is
    // dropped because it lacks item_type.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "C", "y", "z"}));
    const UPnPFolderItem& a = items[0];
    EXPECT_EQ(a.Id(), "id-a");
    EXPECT_EQ(a.Parent_id(), "3");
    EXPECT_EQ(a.Type(), EUPnPItemType::Item);
    ASSERT_TRUE(a.FoldersInfo());
    const UPnPItemModel& song = *a.FoldersInfo();
    // The title is taken from the entry's own name, since the folder data holds none; the creator,
    // found in neither, stays empty.
    EXPECT_EQ(song.Title(), "a");
    EXPECT_EQ(song.Creator(), "");
    EXPECT_EQ(song.Artist(), "Ann");
    EXPECT_EQ(song.Genre(), "Jazz");
    EXPECT_EQ(song.AlbumName(), "Live");
    EXPECT_EQ(song.Duration(), "0:03:25");
    EXPECT_EQ(song.ItemURL(), "http://nas/1.mp3");
    EXPECT_EQ(song.ImageUrl(), "http://nas/1.jpg");
    EXPECT_EQ(song.Type(), EUPnPItemFolderType::Audio);
    EXPECT_EQ(song.UriMetadata(), "<DIDL-Lite/>");
    EXPECT_EQ(items[2].Type(), EUPnPItemType::Folder);
    EXPECT_FALSE(items[2].FoldersInfo()); // an empty folder data text
    EXPECT_FALSE(items[3].FoldersInfo()); // no object
    EXPECT_EQ(items[4].Type(), EUPnPItemType::Unknown);
    EXPECT_FALSE(items[4].FoldersInfo()); // lacks a member

    // An empty text or a root that is no list gives an empty result, not an error. The texts below
    // are broken JSON or are lists with a faulty element, and those throw; a null element throws
    // here too, though the graph reader skips it.
    for (const char* text : {"", "{}", "7"}) EXPECT_TRUE(UPnPFolderItem::GetFolderItems(text).empty()) << text;
    const std::string nested =
        R"([{"name":"a","id":"1","parent_id":"0","item_type":"item","folder_data":{"artist":"x"}}])";
    for (const std::string& bad :
         {std::string("[{]"), std::string("[null]"), std::string("[7]"), nested,
          std::string(R"([{"name":null,"id":"1","parent_id":"0","item_type":"item","folder_data":""}])"),
          "[" + entry("a", "item", "{") + "]",
          "[" +
              entry("a", "item",
                    R"({"item_folder_type":"audio","artist":"","genre":"","album":"","duration":"",)"
                    R"("item_uri":"","album_art_uri":"","uri_metadata":"*"})") +
              "]"})
        EXPECT_THROW(UPnPFolderItem::GetFolderItems(bad), kpl::kplException) << bad;
}

TEST(MediaReaders, PlayerStateReadsTheFirstKnownMemberOfEachElementUntilABrokenOne) {
    // The element with "playState" also holds a "trackName", which is ignored because one member
    // is taken from each element. The 7 then ends the reading, so "after" never replaces "Blue".
    const auto info = UPnPPlayerInfo::GetPlayerInfo(
        R"([{"trackPosition":"0:03:25"},{"trackDuration":"3:25"},{"playMode":"ShuffleRepeat"},)"
        R"({"playState":"TRANSITIONING","trackName":"ignored"},{"muteValue":true},{"trackName":"Blue"},)"
        R"({"artistName":"Ann"},{"albumArtURI":"http://art"},{"volumeValue":"45.5"},7,{"trackName":"after"}])",
        "uuid:p");
    EXPECT_EQ(info.UDN(), "uuid:p");
    EXPECT_EQ(info.Position(), std::chrono::seconds(205));
    // Two parts mean hours and minutes, so "3:25" is three hours and 25 minutes, whereas "0:03:25"
    // above is 205 seconds.
    EXPECT_EQ(info.Duration(), std::chrono::hours(3) + std::chrono::minutes(25));
    EXPECT_EQ(info.PlayerMode(), ERemotePlayerCurrentMode::ShuffleRepeat);
    EXPECT_EQ(info.PlayerState(), ERemotePlayerCurrentState::Play);
    EXPECT_TRUE(info.Mute());
    EXPECT_EQ(info.TrackName(), "Blue"); // the element that is no object ends the reading
    EXPECT_EQ(info.ArtistName(), "Ann");
    EXPECT_EQ(info.AlbumArtURI(), "http://art");
    EXPECT_FLOAT_EQ(info.Volume(), 45.5f);

    // Unreadable texts do not stop the reading, they give zero, false or Unknown. A null trackName
    // does stop it, so the artist after it is not read. An unreadable volume becomes 0, distinct
    // from the -1 of a volume that was never sent.
    const auto odd = UPnPPlayerInfo::GetPlayerInfo(
        R"([{"volumeValue":"loud"},{"muteValue":"maybe"},{"playState":"dancing"},{"playMode":"x"},)"
        R"({"trackName":null},{"artistName":"never"}])",
        "uuid:q");
    EXPECT_FLOAT_EQ(odd.Volume(), 0);
    EXPECT_FALSE(odd.Mute());
    EXPECT_EQ(odd.PlayerState(), ERemotePlayerCurrentState::Unknown);
    EXPECT_EQ(odd.PlayerMode(), ERemotePlayerCurrentMode::Unknown);
    EXPECT_EQ(odd.ArtistName(), "");

    // the defaults: no volume is -1; no udn or no text leaves the udn empty
    for (const auto& [json, udn, expectedUdn] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"", "u", ""}, {R"([{"trackName":"A"}])", "", ""}, {"{}", "u", "u"}, {"[1,", "u", "u"}}) {
        const auto d = UPnPPlayerInfo::GetPlayerInfo(json, udn);
        EXPECT_EQ(d.UDN(), expectedUdn) << json;
        EXPECT_FLOAT_EQ(d.Volume(), -1) << json;
        EXPECT_EQ(d.TrackName(), "") << json;
    }

    using TS = UPnPPlayerInfo::TimeSpan;
    // A lone number counts days, so "2" is 48 hours. "-1.02:03:04.5" is minus one day, 2 hours, 3
    // minutes and 4.5 seconds, that is 26 hours and the rest. The smallest step is one
    // ten-millionth of a second, TS(1). Parts out of range, such as hour 24 or minute 60, give
    // zero, which a caller cannot tell from a real zero.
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

TEST(MediaReaders, ServicesAndRadios) {
    const auto services = vnServiceModel::GetServiceModel(
        R"([null,{"name":"Music","type":"RADIO","iconURL":"i"},{"name":"B","type":"t"},)"
        R"({"name":"Files","type":"dropbox","iconURL":""},{"name":"X","type":"nas","iconURL":""}])");
    // Of five elements three remain: the null and the entry without iconURL are skipped. A type
    // that is not known, "nas", keeps its entry as Unknown.
    ASSERT_EQ(services.size(), 3u);
    EXPECT_EQ(services[0].serviceName(), "Music");
    EXPECT_EQ(services[0].serviceType(), vnEServiceType::Radio);
    EXPECT_EQ(services[0].iconURL(), "i");
    EXPECT_EQ(services[1].serviceType(), vnEServiceType::DropBox);
    EXPECT_EQ(services[2].serviceType(), vnEServiceType::Unknown);

    const auto radios =
        vnRadioModel::GetRadioModel(R"([{"name":"R","url":"u","iconURL":"i","isStreamingURL":"TRUE"},)"
                                    R"({"name":"S","url":"v","iconURL":"","isStreamingURL":"perhaps"},null])");
    ASSERT_EQ(radios.size(), 2u);
    EXPECT_TRUE(radios[0].isStreamingURL());
    // An unreadable flag counts as false and the radio stays, but a radio without the
    // isStreamingURL member is dropped, as the check below shows.
    EXPECT_FALSE(radios[1].isStreamingURL());
    EXPECT_TRUE(vnRadioModel::GetRadioModel(R"([{"name":"R","url":"u","iconURL":"i"}])").empty());

    // Unlike the graph and the browse reader, these two answer broken JSON such as "[1," with an
    // empty list instead of throwing.
    for (const char* text : {"", "{}", "[1,"}) {
        EXPECT_TRUE(vnServiceModel::GetServiceModel(text).empty()) << text;
        EXPECT_TRUE(vnRadioModel::GetRadioModel(text).empty()) << text;
    }
    // Once the list itself can be read, an element that is neither an object nor null throws, and
    // so does a member of the wrong kind, such as a null name or an object as url.
    EXPECT_THROW(vnServiceModel::GetServiceModel("[7]"), kpl::kplException);
    EXPECT_THROW(vnServiceModel::GetServiceModel(R"([{"name":null,"type":"radio","iconURL":""}])"), kpl::kplException);
    EXPECT_THROW(vnRadioModel::GetRadioModel("[7]"), kpl::kplException);
    EXPECT_THROW(vnRadioModel::GetRadioModel(R"([{"name":"R","url":{},"iconURL":"","isStreamingURL":"True"}])"),
                 kpl::kplException);
}

} // namespace
