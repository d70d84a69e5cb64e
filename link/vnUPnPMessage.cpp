/*
 * Builds the text of UPnP requests and of the ack response, and maps received command names and
 * parameters back. A Create...Parameters method gathers raw inputs in a text map, GetParameters
 * picks the command's encoder and turns that map into one entry of JSON text, and Envelope wraps
 * the entry in a tunnel message. Map builders and encoders are tied together by key spelling
 * alone: an encoder that does not find its key leaves the member out or falls back to an empty
 * object, without an error. The shared state is the instance id, read each time an envelope is
 * built.
 */
#include "link/vnUPnPMessage.h"

#include "core/kplJson.h"
#include "link/LogicDataTunnelProtocol.h"
#include "link/UPnPDevice.h"
#include "link/vnMediaJson.h"
#include "platform/Crypto.h"
#include "platform/InvariantNumber.h"
#include "platform/NumberFormat.h"
#include "platform/StringCompare.h"

#include <initializer_list>
#include <memory>

// Starts empty, so an envelope built before set_InstanceID runs carries an empty sender id. It is
// a plain string without a lock: setting it must not overlap with building messages on another
// thread.
std::string vnUPnPMessage::m_instanceID;

namespace {

using TextMap = vnUPnPMessage::TextMap;
using kpl::Ruvo::LogicDataTunnelProtocol;

// The pointer refers into the map and is good only while that entry stays there. Null means the
// key is absent; an empty value still gives a non-null pointer, so the encoders count it as
// present.
const std::string* Find(const TextMap& p, const char* key) {
    auto it = p.find(key);
    return it == p.end() ? nullptr : &it->second;
}

// An object of the members present in `p`, in the order given.
std::string Members(const TextMap& p, std::initializer_list<const char*> keys) {
    kpl::JsonWriter w;
    w.BeginObject();
    // Walks the key list, not the map, so the caller fixes the member order and inputs that are
    // not listed are dropped. With keys udn and playerMode and a map holding only udn=a, the
    // result is {"udn":"a"}.
    for (const char* key : keys)
        if (const std::string* v = Find(p, key)) w.Member(key, *v);
    w.EndObject();
    return w.Take();
}

// An object of all the members, or "{}" when one is missing.
std::string AllOrNothing(const TextMap& p, std::initializer_list<const char*> keys) {
    // Checks every key before anything is written, so a half-filled object never leaves here.
    // Volume inputs with udn but no value give "{}", where Members alone would still write the
    // udn.
    for (const char* key : keys)
        if (!Find(p, key)) return "{}";
    return Members(p, keys);
}

std::string UdnOnly(const TextMap& p) { return Members(p, {"udn"}); }

// These are capitalised words held as text, not JSON literals. They reach the wire as written
// unless an encoder converts them, as EncodeAckCommand can.
std::string FlagText(bool v) { return v ? "True" : "False"; }

// G7 keeps up to seven significant digits, and the invariant culture keeps the decimal separator a
// point: 0.5 is "0.5" even where the user's locale would write a comma.
std::string FloatText(float v) { return platform::FormatNumber(v, "G7", platform::Culture::Invariant()); }

TextMap Udn(const std::string& udn) { return {{"udn", udn}}; }

// The plug-in type and the broadcast component reference are fixed here; only the command type,
// receiver and parameters vary. The sender id is read at this moment, so a later set_InstanceID
// does not alter text already built.
std::string Envelope(kpl::Ruvo::ELogicDataTunnelCommandType command, const std::string& receiver,
                     const TextMap& parameters) {
    // Copies the entries into a list of their own, which is then handed to the message, so the
    // caller's map may be a temporary.
    auto list = std::make_shared<LogicDataTunnelProtocol::Parameters>(parameters.begin(), parameters.end());
    LogicDataTunnelProtocol message(kpl::Ruvo::ELogicDataTunnelPluginType::UPnP, command, vnUPnPMessage::InstanceID(),
                                    receiver, LogicDataTunnelProtocol::TAV_BROADCAST_ID, std::move(list));
    return message.ToString();
}

// Takes the raw input map, not an encoded one, because GetParameters runs here. An already encoded
// map would lack the keys the encoder looks for. Messages with another receiver or command type
// call Envelope directly.
std::string Request(EvnUPnPCommand command, const TextMap& inputs) {
    return Envelope(kpl::Ruvo::ELogicDataTunnelCommandType::Request, LogicDataTunnelProtocol::TAV_BROADCAST_ID,
                    vnUPnPMessage::GetParameters(command, inputs));
}

} // namespace

// WireName lower-cases these names to form the parameter keys, so changing a string here changes
// both what is sent and what StringToEvnUPnPCommand recognises.
std::string ToString(EvnUPnPCommand command) {
    switch (command) {
    case EvnUPnPCommand::Play: return "Play";
    case EvnUPnPCommand::Pause: return "Pause";
    case EvnUPnPCommand::Stop: return "Stop";
    case EvnUPnPCommand::NextTrack: return "NextTrack";
    case EvnUPnPCommand::PreviousTrack: return "PreviousTrack";
    case EvnUPnPCommand::Volume: return "Volume";
    case EvnUPnPCommand::Mute: return "Mute";
    case EvnUPnPCommand::PlayModeNormal: return "PlayModeNormal";
    case EvnUPnPCommand::PlayModeRepeatAll: return "PlayModeRepeatAll";
    case EvnUPnPCommand::PlayModeRepeatOne: return "PlayModeRepeatOne";
    case EvnUPnPCommand::PlayModeShuffleNoRepeat: return "PlayModeShuffleNoRepeat";
    case EvnUPnPCommand::PlayModeShuffle: return "PlayModeShuffle";
    case EvnUPnPCommand::PlayModeShuffleRepeatOne: return "PlayModeShuffleRepeatOne";
    case EvnUPnPCommand::PlayUrl: return "PlayUrl";
    case EvnUPnPCommand::Browse: return "Browse";
    case EvnUPnPCommand::DevicesList: return "DevicesList";
    case EvnUPnPCommand::Ack: return "Ack";
    case EvnUPnPCommand::UPnPGraph: return "UPnPGraph";
    case EvnUPnPCommand::PlayerInfo: return "PlayerInfo";
    case EvnUPnPCommand::PlayerMode: return "PlayerMode";
    case EvnUPnPCommand::SearchRadio: return "SearchRadio";
    case EvnUPnPCommand::Services: return "Services";
    case EvnUPnPCommand::Unknown: return "Unknown";
    }
    // Reached for a value that has no enumerator; the text is then its decimal number rather than
    // an empty string.
    return std::to_string(static_cast<int>(command));
}

std::string WireName(EvnUPnPCommand command) {
    const int v = static_cast<int>(command);
    // Relies on the sendable commands being numbered from 0 with Services as the highest. Anything
    // outside that range, Unknown included, has no wire name and gives an empty string.
    if (v < 0 || v > static_cast<int>(EvnUPnPCommand::Services)) return {};
    // Invariant lower-casing keeps the key the same under every locale, for example PlayUrl
    // becomes "playurl".
    return platform::ToLowerInvariant(ToString(command));
}

vnUPnPMessage::TextMap vnUPnPMessage::GetParameters(EvnUPnPCommand command, const TextMap& parameters) {
    // The encoders are static and share one signature, so a plain function pointer can hold the
    // chosen one. A new command needs a case here, a name in ToString and a place within the range
    // WireName accepts.
    std::string (*encode)(const TextMap&) = nullptr;
    switch (command) {
    case EvnUPnPCommand::Play: encode = &EncodePlayCommand; break;
    case EvnUPnPCommand::Pause: encode = &EncodePauseCommand; break;
    case EvnUPnPCommand::Stop: encode = &EncodeStopCommand; break;
    case EvnUPnPCommand::NextTrack: encode = &EncodeNextTrackCommand; break;
    case EvnUPnPCommand::PreviousTrack: encode = &EncodePreviousTrackCommand; break;
    case EvnUPnPCommand::Volume: encode = &EncodeVolumeCommand; break;
    case EvnUPnPCommand::Mute: encode = &EncodeMuteCommand; break;
    case EvnUPnPCommand::PlayModeNormal: encode = &EncodePlayModeNormalCommand; break;
    case EvnUPnPCommand::PlayModeRepeatAll: encode = &EncodePlayModeRepeatAllCommand; break;
    case EvnUPnPCommand::PlayModeRepeatOne: encode = &EncodePlayModeRepeatOneCommand; break;
    case EvnUPnPCommand::PlayModeShuffleNoRepeat: encode = &EncodePlayModeShuffleNoRepeatCommand; break;
    case EvnUPnPCommand::PlayModeShuffle: encode = &EncodePlayModeShuffleCommand; break;
    case EvnUPnPCommand::PlayModeShuffleRepeatOne: encode = &EncodePlayModeShuffleRepeatOneCommand; break;
    case EvnUPnPCommand::PlayUrl: encode = &EncodePlayURLCommand; break;
    case EvnUPnPCommand::Browse: encode = &EncodeBrowseCommand; break;
    case EvnUPnPCommand::DevicesList: encode = &EncodeUPnPDevicesListCommand; break;
    case EvnUPnPCommand::Ack: encode = &EncodeAckCommand; break;
    case EvnUPnPCommand::UPnPGraph: encode = &EncodeUPnPGraphCommand; break;
    case EvnUPnPCommand::PlayerInfo: encode = &EncodePlayerInfoCommand; break;
    case EvnUPnPCommand::PlayerMode: encode = &EncodePlayerModeCommand; break;
    case EvnUPnPCommand::SearchRadio: encode = &EncodeSearchRadioCommand; break;
    case EvnUPnPCommand::Services: encode = &EncodeServicesCommand; break;
    // Leaves before the call below, so encode is never null when it is used.
    default: return {};
    }
    // Volume with udn=a and value=45 gives the key "volume" with the text
    // {"udn":"a","value":"45"}. Missing inputs do not remove the entry: the key is still there,
    // with the encoder's fallback text as its value.
    return {{WireName(command), encode(parameters)}};
}

// The commands that need nothing but a device share this form. A missing udn is not reported: the
// text is then "{}" and the request is still built.
std::string vnUPnPMessage::EncodePlayCommand(const TextMap& p) { return UdnOnly(p); }
std::string vnUPnPMessage::EncodePauseCommand(const TextMap& p) { return UdnOnly(p); }
std::string vnUPnPMessage::EncodeStopCommand(const TextMap& p) { return UdnOnly(p); }
std::string vnUPnPMessage::EncodeNextTrackCommand(const TextMap& p) { return UdnOnly(p); }
std::string vnUPnPMessage::EncodePreviousTrackCommand(const TextMap& p) { return UdnOnly(p); }
std::string vnUPnPMessage::EncodePlayerInfoCommand(const TextMap& p) { return UdnOnly(p); }
std::string vnUPnPMessage::EncodePlayModeNormalCommand(const TextMap& p) { return UdnOnly(p); }
std::string vnUPnPMessage::EncodePlayModeRepeatAllCommand(const TextMap& p) { return UdnOnly(p); }
std::string vnUPnPMessage::EncodePlayModeRepeatOneCommand(const TextMap& p) { return UdnOnly(p); }
std::string vnUPnPMessage::EncodePlayModeShuffleNoRepeatCommand(const TextMap& p) { return UdnOnly(p); }
std::string vnUPnPMessage::EncodePlayModeShuffleCommand(const TextMap& p) { return UdnOnly(p); }
std::string vnUPnPMessage::EncodePlayModeShuffleRepeatOneCommand(const TextMap& p) { return UdnOnly(p); }
// Both members are required, and the number travels as a JSON string, "45" rather than 45.
std::string vnUPnPMessage::EncodeVolumeCommand(const TextMap& p) { return AllOrNothing(p, {"udn", "value"}); }
std::string vnUPnPMessage::EncodeMuteCommand(const TextMap& p) { return AllOrNothing(p, {"udn", "value"}); }
std::string vnUPnPMessage::EncodeBrowseCommand(const TextMap& p) { return AllOrNothing(p, {"udn", "id"}); }
// Unlike volume and mute, this writes whichever members are present, so a missing playerMode still
// leaves an object naming the device.
std::string vnUPnPMessage::EncodePlayerModeCommand(const TextMap& p) { return Members(p, {"udn", "playerMode"}); }
// No Create method of this class fills radioURL, so a caller has to put in the key with exactly
// this spelling. A udn in the map is ignored.
std::string vnUPnPMessage::EncodeSearchRadioCommand(const TextMap& p) { return Members(p, {"radioURL"}); }
// Ignores its inputs. The "upnpgraph" key seen in the request comes from WireName, not from the
// map passed in.
std::string vnUPnPMessage::EncodeUPnPGraphCommand(const TextMap&) { return "{}"; }
std::string vnUPnPMessage::EncodeServicesCommand(const TextMap&) { return "{}"; }

std::string vnUPnPMessage::EncodePlayURLCommand(const TextMap& p) {
    // Members cannot serve here, because the input key uriMetadata is written out as uri_metadata
    // and its value is transformed.
    const std::string *url = Find(p, "url"), *udn = Find(p, "udn"), *autostart = Find(p, "autostart"),
                      *metadata = Find(p, "uriMetadata");
    // Empty metadata passes this test, but an absent key does not, so callers without metadata
    // must still supply an empty entry.
    if (!url || !udn || !autostart || !metadata) return "{}";
    kpl::JsonWriter w;
    // Metadata is sent as Base64, for example abc becomes YWJj. Empty metadata stays an empty
    // string and its member is still written.
    w.BeginObject()
        .Member("url", *url)
        .Member("udn", *udn)
        .Member("autostart", *autostart)
        .Member("uri_metadata", metadata->empty() ? std::string() : platform::Base64Encode(*metadata))
        .EndObject();
    return w.Take();
}

// The devices text is returned untouched, neither escaped nor parsed, so it must already be a JSON
// array, as CreateDevicesListParameters makes it.
std::string vnUPnPMessage::EncodeUPnPDevicesListCommand(const TextMap& p) {
    const std::string* devices = Find(p, "devices");
    return devices ? *devices : "[]";
}

// The input is text, and its content decides which JSON type is written: boolean, number or
// string.
std::string vnUPnPMessage::EncodeAckCommand(const TextMap& p) {
    const std::string* value = Find(p, "value");
    if (!value) return "{}";
    kpl::JsonWriter w;
    w.BeginObject().Key("value");
    double number = 0;
    // The order matters: flags first, then numbers, then quoted text as the last resort. A raw
    // number has to pass both tests. The JSON parser alone would also let [1] through, and +5 is
    // not valid JSON, so it must not be written raw. 12.5 goes out as {"value":12.5}, while abc
    // becomes {"value":"abc"}.
    if (std::optional<bool> flag = vnMediaJson::Flag(*value))
        w.Bool(*flag);
    else if (platform::ParseInvariantReal(*value, number) && kpl::kplJson::ParseValue(*value))
        w.Raw(*value);
    else
        w.String(*value); // never text that would break the object
    w.EndObject();
    return w.Take();
}

// ---- input maps

vnUPnPMessage::TextMap vnUPnPMessage::CreatePlayParameters(const std::string& udn) { return Udn(udn); }
vnUPnPMessage::TextMap vnUPnPMessage::CreatePauseParameters(const std::string& udn) { return Udn(udn); }
vnUPnPMessage::TextMap vnUPnPMessage::CreateStopParameters(const std::string& udn) { return Udn(udn); }
vnUPnPMessage::TextMap vnUPnPMessage::CreateNextTrackParameters(const std::string& udn) { return Udn(udn); }
vnUPnPMessage::TextMap vnUPnPMessage::CreatePreviousTrackParameters(const std::string& udn) { return Udn(udn); }
vnUPnPMessage::TextMap vnUPnPMessage::CreatePlayerInfoParameters(const std::string& udn) { return Udn(udn); }
vnUPnPMessage::TextMap vnUPnPMessage::CreatePlayModeNormalParameters(const std::string& udn) { return Udn(udn); }
vnUPnPMessage::TextMap vnUPnPMessage::CreatePlayModeRepeatAllParameters(const std::string& udn) { return Udn(udn); }
vnUPnPMessage::TextMap vnUPnPMessage::CreatePlayModeRepeatOneParameters(const std::string& udn) { return Udn(udn); }
vnUPnPMessage::TextMap vnUPnPMessage::CreatePlayModeShuffleNoRepeatParameters(const std::string& udn) {
    return Udn(udn);
}
vnUPnPMessage::TextMap vnUPnPMessage::CreatePlayModeShuffleParameters(const std::string& udn) { return Udn(udn); }
vnUPnPMessage::TextMap vnUPnPMessage::CreatePlayModeShuffleRepeatOneParameters(const std::string& udn) {
    return Udn(udn);
}
vnUPnPMessage::TextMap vnUPnPMessage::CreateVolumeParameters(const std::string& udn, float value) {
    // The number is formatted as given, without clamping, so the caller must keep it in the range
    // the device expects.
    return {{"udn", udn}, {"value", FloatText(value)}};
}
vnUPnPMessage::TextMap vnUPnPMessage::CreateMuteParameters(const std::string& udn, bool value) {
    // EncodeMuteCommand copies this text as a string, so the wire carries "True" in quotes, unlike
    // the ack value.
    return {{"udn", udn}, {"value", FlagText(value)}};
}
vnUPnPMessage::TextMap vnUPnPMessage::CreateBrowseParameters(const std::string& udn, const std::string& id) {
    return {{"udn", udn}, {"id", id}};
}
vnUPnPMessage::TextMap vnUPnPMessage::CreatePlayerModeParameters(const std::string& udn,
                                                                 const std::string& playerMode) {
    return {{"udn", udn}, {"playerMode", playerMode}};
}
vnUPnPMessage::TextMap vnUPnPMessage::CreatePlayURLParameters(const std::string& url, const std::string& udn,
                                                              bool autostart, const std::string& uriMetadata) {
    // The url comes before the udn here, while CreatePlayUrlLogicDataProtocolRequest takes the udn
    // first; both are strings, so a swap compiles silently. Pass the metadata unencoded, since
    // EncodePlayURLCommand applies the Base64.
    return {{"url", url}, {"udn", udn}, {"autostart", FlagText(autostart)}, {"uriMetadata", uriMetadata}};
}
vnUPnPMessage::TextMap vnUPnPMessage::CreateUPnPGraphRequestParameters() { return {{"upnpgraph", ""}}; }
vnUPnPMessage::TextMap vnUPnPMessage::CreateAckParameters(bool value) { return {{"value", FlagText(value)}}; }
vnUPnPMessage::TextMap vnUPnPMessage::CreateBrowseResponseParameters(const std::string& jsonFolders) {
    // The folder text is stored as given. This map is not input for EncodeBrowseCommand, which
    // looks for udn and id.
    return {{"folders", jsonFolders}};
}
vnUPnPMessage::TextMap vnUPnPMessage::CreateUPnPGraphParameters(const std::vector<UPnPDevice>& list) {
    // The array text is already complete here; passing this map through GetParameters would give
    // "{}", because the graph encoder ignores its inputs.
    return {{"upnpGraph", UPnPDevice::UPnPDeviceListToJSON(list)}};
}
vnUPnPMessage::TextMap vnUPnPMessage::CreateDevicesListParameters(const std::vector<UPnPDevice>& list) {
    return {{"devices", UPnPDevice::UPnPDeviceListToJSON(list)}};
}

// ---- envelopes

std::string vnUPnPMessage::CreateGetUPnPGraphLogicDataProtocolRequest() {
    // Goes to Envelope directly because Request fixes the receiver to broadcast, while this
    // message is addressed to the logic id.
    return Envelope(kpl::Ruvo::ELogicDataTunnelCommandType::Request, LogicDataTunnelProtocol::TAV_LOGIC_ID,
                    GetParameters(EvnUPnPCommand::UPnPGraph, CreateUPnPGraphRequestParameters()));
}

std::string vnUPnPMessage::CreatePlayLogicDataProtocolRequest(const std::string& udn) {
    // The receiver is broadcast, so the udn inside the parameter text is what singles out the
    // device. For udn=a the message carries "play" with {"udn":"a"}.
    return Request(EvnUPnPCommand::Play, CreatePlayParameters(udn));
}
std::string vnUPnPMessage::CreatePauseLogicDataProtocolRequest(const std::string& udn) {
    return Request(EvnUPnPCommand::Pause, CreatePauseParameters(udn));
}
std::string vnUPnPMessage::CreateStopLogicDataProtocolRequest(const std::string& udn) {
    return Request(EvnUPnPCommand::Stop, CreateStopParameters(udn));
}
std::string vnUPnPMessage::CreateNextTrackLogicDataProtocolRequest(const std::string& udn) {
    return Request(EvnUPnPCommand::NextTrack, CreateNextTrackParameters(udn));
}
std::string vnUPnPMessage::CreatePreviousTrackLogicDataProtocolRequest(const std::string& udn) {
    return Request(EvnUPnPCommand::PreviousTrack, CreatePreviousTrackParameters(udn));
}
std::string vnUPnPMessage::CreatePlayerInfoLogicDataProtocolRequest(const std::string& udn) {
    return Request(EvnUPnPCommand::PlayerInfo, CreatePlayerInfoParameters(udn));
}
std::string vnUPnPMessage::CreatePlayModeNormalLogicDataProtocolRequest(const std::string& udn) {
    return Request(EvnUPnPCommand::PlayModeNormal, CreatePlayModeNormalParameters(udn));
}
std::string vnUPnPMessage::CreatePlayModeRepeatAllLogicDataProtocolRequest(const std::string& udn) {
    return Request(EvnUPnPCommand::PlayModeRepeatAll, CreatePlayModeRepeatAllParameters(udn));
}
std::string vnUPnPMessage::CreatePlayModeRepeatOneLogicDataProtocolRequest(const std::string& udn) {
    return Request(EvnUPnPCommand::PlayModeRepeatOne, CreatePlayModeRepeatOneParameters(udn));
}
std::string vnUPnPMessage::CreatePlayModeShuffleNoRepeatLogicDataProtocolRequest(const std::string& udn) {
    return Request(EvnUPnPCommand::PlayModeShuffleNoRepeat, CreatePlayModeShuffleNoRepeatParameters(udn));
}
std::string vnUPnPMessage::CreatePlayModeShuffleLogicDataProtocolRequest(const std::string& udn) {
    return Request(EvnUPnPCommand::PlayModeShuffle, CreatePlayModeShuffleParameters(udn));
}
std::string vnUPnPMessage::CreatePlayModeShuffleRepeatOneLogicDataProtocolRequest(const std::string& udn) {
    return Request(EvnUPnPCommand::PlayModeShuffleRepeatOne, CreatePlayModeShuffleRepeatOneParameters(udn));
}
std::string vnUPnPMessage::CreateVolumeLogicDataProtocolRequest(const std::string& udn, float value) {
    return Request(EvnUPnPCommand::Volume, CreateVolumeParameters(udn, value));
}
std::string vnUPnPMessage::CreateMuteLogicDataProtocolRequest(const std::string& udn, bool value) {
    return Request(EvnUPnPCommand::Mute, CreateMuteParameters(udn, value));
}
std::string vnUPnPMessage::CreatePlayerModeRequest(const std::string& udn, const std::string& playerMode) {
    return Request(EvnUPnPCommand::PlayerMode, CreatePlayerModeParameters(udn, playerMode));
}
std::string vnUPnPMessage::CreatePlayUrlLogicDataProtocolRequest(const std::string& udn, const std::string& url,
                                                                 bool autostart) {
    // The empty metadata argument is needed: without that entry the encoder would answer "{}" and
    // lose the url as well.
    return Request(EvnUPnPCommand::PlayUrl, CreatePlayURLParameters(url, udn, autostart, ""));
}
std::string vnUPnPMessage::CreateAckLogicDataProtocolResponse(bool ackValue) {
    // The parameters hold just the flag; nothing in them names the command being acknowledged.
    return Envelope(kpl::Ruvo::ELogicDataTunnelCommandType::Response, LogicDataTunnelProtocol::TAV_BROADCAST_ID,
                    GetParameters(EvnUPnPCommand::Ack, CreateAckParameters(ackValue)));
}
std::string vnUPnPMessage::CreateBrowseLogicDataProtocolRequest() { return {}; }
std::string vnUPnPMessage::CreateDevicesListLogicDataProtocolRequest() { return {}; }
std::string vnUPnPMessage::CreateGetUPnPGraphLogicDataProtocolResponse() { return {}; }

EvnUPnPCommand vnUPnPMessage::StringToEvnUPnPCommand(const std::string& text) {
    // Lower-casing the input makes the match ignore case, so "PLAY" and "play" both give Play.
    const std::string lower = platform::ToLowerInvariant(text);
    // This bound is separate from the one in WireName: a command that can be sent is recognised
    // here only if its number is no higher than UPnPGraph. Empty text matches nothing, because
    // each name in this range is non-empty.
    for (int v = 0; v <= static_cast<int>(EvnUPnPCommand::UPnPGraph); ++v)
        if (WireName(static_cast<EvnUPnPCommand>(v)) == lower) return static_cast<EvnUPnPCommand>(v);
    return EvnUPnPCommand::Unknown;
}

vnUPnPMessage::TextMap vnUPnPMessage::DecodeMessageParameters(const TextMap& parameters) {
    TextMap out;
    // Keys are kept as they are. A value that fails to decode throws out of the loop, so the
    // caller never gets a partly decoded map. The second argument names the parameter concerned.
    for (const auto& [key, value] : parameters)
        out[key] = vnMediaJson::DecodeBase64(value, "parameter \"" + key + "\"");
    return out;
}
