/*
 * Plays the server side of plug-ins whose JSON messages travel as text frames on parameters. Serve
 * puts Handle on a parameter; Handle reads the message, records it, and looks for an answer first
 * in the media plug-in when that is on, otherwise in the replies set by SetReply and then in the
 * lists held by Keep. The echo and the answer go out after the choice is made. All served
 * parameters share one State behind one mutex, which the setters and getters also take, so tests
 * can change or inspect it while the server runs.
 */
#include "tests/support/TunnelResponder.h"

#include "core/kplJson.h"
#include "platform/Crypto.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <map>
#include <optional>

namespace tavtest {

using kpl::JsonObjectPtr;
using kpl::JsonWriter;
using kpl::Ruvo::Frame;

namespace {

std::string Lower(std::string s) {
    // std::tolower is undefined for negative values, so the character is taken as unsigned char
    // before the call.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A value that isn't a string reads as an empty text instead of failing, so a message with a
// number for its "plugin" gets an empty plugin name.
std::string Text(const kpl::JsonValue& v) {
    const std::string* s = v.asString();
    return s ? *s : std::string();
}

std::string Decoded(const std::string& base64) {
    auto bytes = platform::Base64Decode(base64);
    // A value that doesn't decode is kept as it came, so a plain text parameter still gets
    // through.
    if (!bytes) return base64;
    return std::string(bytes->begin(), bytes->end());
}

// Returns a pointer into `p`, valid only while that list lives unchanged. With a repeated key the
// first one counts.
const std::string* Find(const TunnelResponder::Parameters& p, const std::string& key) {
    for (const auto& [k, v] : p)
        if (k == key) return &v;
    return nullptr;
}

} // namespace

// ---- the media plug-in

namespace {

// One row of a flat table: the tree exists only through `parent`, which repeats the id of the
// folder holding the item. Folders have an empty artist.
struct MediaItem {
    const char* id;
    const char* parent;
    const char* name;
    bool folder;
    const char* artist;
};

// The server's tree: the top "0" holds two folders; "Songs" holds three tracks and a
// folder; "Pictures" is empty.
constexpr MediaItem kMediaTree[] = {
    {"1", "0", "Songs", true, ""},
    {"2", "0", "Pictures", true, ""},
    {"11", "1", "Morning light", false, "The Quartet"},
    {"12", "1", "Evening tide", false, "Ann Ray"},
    {"13", "1", "Jazz", true, ""},
    {"14", "1", "Autumn road", false, "The Quartet"},
    {"131", "13", "Blue hour", false, "Miles Trio"},
};

// PlayerInfoAnswer recognises a playing track by comparing against this same text, so a player has
// to be given the URL exactly as a browse answer lists it. The last part comes from the id: track
// 11 ends in "11.mp3".
std::string MediaUrl(const MediaItem& item) { return std::string("http://127.0.0.1/media/") + item.id + ".mp3"; }

// Lists the direct children of a folder in table order: "1" gives 11, 12, 13 and 14, but not 131,
// which lies in 13. An empty or unknown folder gives "[]".
std::string BrowseAnswer(const std::string& folder) {
    JsonWriter w;
    w.BeginArray();
    for (const MediaItem& item : kMediaTree) {
        if (folder != item.parent) continue;
        std::string data;
        // The details of a track are a JSON document of their own, stored as text inside
        // "folder_data"; a reader has to parse twice. A folder leaves that text empty.
        if (!item.folder) {
            JsonWriter d;
            d.BeginObject()
                .Member("item_folder_type", "audio")
                .Member("artist", item.artist)
                .Member("genre", "Jazz")
                .Member("album", "Home recordings")
                .Member("duration", "0:03:25")
                .Member("item_uri", MediaUrl(item))
                .Member("album_art_uri", "")
                .Member("uri_metadata", platform::Base64Encode(std::string("<item id=\"") + item.id + "\"/>"))
                .EndObject();
            data = d.Take();
        }
        w.BeginObject()
            .Member("name", item.name)
            .Member("id", item.id)
            .Member("parent_id", item.parent)
            .Member("item_type", item.folder ? "folder" : "item")
            .Member("folder_data", data)
            .EndObject();
    }
    w.EndArray();
    return w.Take();
}

// Describes a player from the URL it was last given. The answer is an array of objects with one
// member each, not one object with all of them.
std::string PlayerInfoAnswer(const std::string& udn, const std::string& playing) {
    const MediaItem* track = nullptr;
    for (const MediaItem& item : kMediaTree)
        if (!item.folder && MediaUrl(item) == playing) track = &item;
    JsonWriter w;
    w.BeginArray();
    auto one = [&w](const char* key, const std::string& value) { w.BeginObject().Member(key, value).EndObject(); };
    one("trackPosition", track ? "0:01:10" : "0:00:00");
    one("trackDuration", track ? "0:03:25" : "0:00:00");
    one("playMode", "Normal");
    one("playState", track ? "PLAYING" : "STOPPED");
    // The volume depends only on which player is asked; volume requests don't change it.
    one("volumeValue", udn == TunnelResponder::MediaPlayerUdn ? "40" : "25");
    one("muteValue", "False");
    one("trackName", track ? track->name : "");
    one("artistName", track ? track->artist : "");
    one("albumArtURI", "");
    w.EndArray();
    return w.Take();
}

// Two levels of stations: an empty URL gives the top list, where "City jazz" isn't a stream yet.
// Any other URL gives the one streaming entry, whichever station was asked for.
std::string RadiosAnswer(const std::string& radioURL) {
    JsonWriter w;
    w.BeginArray();
    auto station = [&w](const char* name, const char* url, bool streaming) {
        w.BeginObject()
            .Member("name", name)
            .Member("url", url)
            .Member("iconURL", "")
            .Member("isStreamingURL", streaming ? "True" : "False")
            .EndObject();
    };
    if (radioURL.empty()) {
        station("City jazz", "http://127.0.0.1/radio/city", false);
        station("Night lounge", "http://127.0.0.1/radio/lounge.mp3", true);
    } else {
        station("City jazz", "http://127.0.0.1/radio/city.mp3", true);
    }
    w.EndArray();
    return w.Take();
}

std::string ParameterText(const std::string& text, const char* key) {
    JsonObjectPtr o = kpl::kplJson::Parse(text);
    // A text that doesn't parse, a missing key and a value that isn't a string all give an empty
    // text, which the callers treat as not given.
    if (!o || !o->contains(key)) return {};
    return Text((*o)[key]);
}

} // namespace

// The same text MediaAnswer puts in its browse reply, available without sending a request.
std::string TunnelResponder::MediaBrowse(const std::string& folder) { return BrowseAnswer(folder); }

// The state text a player would report while playing `url`; an empty `url` gives the stopped
// player.
std::string TunnelResponder::MediaPlayerState(const std::string& udn, const std::string& url) {
    return PlayerInfoAnswer(udn, url);
}

// Builds the device list that answers "upnpgraph": two players with the same methods and one
// server that offers only "browse". The udn values are the ones MediaAnswer and PlayerInfoAnswer
// compare with.
std::string TunnelResponder::MediaGraph() {
    auto device = [](JsonWriter& w, const char* name, const char* udn, const char* type,
                     std::initializer_list<const char*> methods) {
        // The model is a JSON document carried as Base64 text, so it is finished in its own writer
        // before the device object takes it.
        JsonWriter model;
        model.BeginObject().Member("name", "Test box").Member("number", "1").Member("webURL", "").EndObject();
        w.BeginObject().Member("name", name).Member("ip", "127.0.0.1").Member("udn", udn);
        w.Key("icons").BeginArray().EndArray();
        w.Member("model", platform::Base64Encode(model.str())).Member("device_type", type);
        w.Key("methods").BeginArray();
        for (const char* m : methods) w.BeginObject().Member("name", m).EndObject();
        w.EndArray().EndObject();
    };
    // The list only refers to an array that lives as long as this variable, so `player` must stay
    // in scope for the calls below.
    const std::initializer_list<const char*> player = {"play",   "pause", "stop",    "nexttrack",  "previoustrack",
                                                       "volume", "mute",  "playurl", "playerinfo", "playermode"};
    JsonWriter w;
    w.BeginArray();
    device(w, "Living room player", MediaPlayerUdn, "player", player);
    device(w, "Kitchen speaker", MediaSecondPlayerUdn, "player", player);
    device(w, "Home media", MediaServerUdn, "server", {"browse"});
    w.EndArray();
    return w.Take();
}

namespace {

// The media plug-in's answer to a request, none for a request it only records.
std::optional<TunnelResponder::Parameters> MediaAnswer(const TunnelResponder::Message& in,
                                                       std::map<std::string, std::string>& playing) {
    // The key of the first parameter names the method and its value is a JSON text with the
    // arguments; further parameters are ignored.
    if (Lower(in.plugin) != "upnp" || in.command != "request" || in.parameters.empty()) return std::nullopt;
    const auto& [key, text] = in.parameters.front();
    if (key == "upnpgraph") return TunnelResponder::Parameters{{"upnpGraph", TunnelResponder::MediaGraph()}};
    if (key == "browse") {
        // Only the media server can be browsed; a request naming another device gets no answer.
        if (ParameterText(text, "udn") != TunnelResponder::MediaServerUdn) return std::nullopt;
        return TunnelResponder::Parameters{{"browse", BrowseAnswer(ParameterText(text, "id"))}};
    }
    if (key == "playurl") {
        // Changes state without answering. The next "playerinfo" for this udn reports the new
        // track.
        playing[ParameterText(text, "udn")] = ParameterText(text, "url");
        return std::nullopt;
    }
    if (key == "playerinfo") {
        const std::string udn = ParameterText(text, "udn");
        if (udn.empty()) return std::nullopt;
        // A udn not seen before gets an empty entry here and so reports STOPPED. The udn goes back
        // with the answer, which tells the receiver which player it describes.
        return TunnelResponder::Parameters{{"playerInfo", PlayerInfoAnswer(udn, playing[udn])}, {"udn", udn}};
    }
    if (key == "services")
        return TunnelResponder::Parameters{{"services", R"([{"name":"Radio","type":"radio","iconURL":""}])"}};
    if (key == "searchradio")
        return TunnelResponder::Parameters{{"radios", RadiosAnswer(ParameterText(text, "radioURL"))}};
    // Other methods, such as "pause", "stop" and "volume", change nothing here: a player goes on
    // reporting the track of its last "playurl".
    return std::nullopt;
}

} // namespace

// What the responder and the handlers on the server share. It is held by shared_ptr, so it lives
// until the last of them is gone.
struct TunnelResponder::State {
    // Guards all the fields below. It isn't recursive, so code that holds it must not call the
    // public getters or setters, which lock it themselves.
    mutable std::mutex mutex;
    bool echo = true;
    bool media = false;
    std::map<std::string, std::string> playing;                        // player udn -> the url it plays
    std::map<std::pair<std::string, std::string>, Parameters> replies; // (plugin, command) -> reply
    // Text messages in order of arrival, those that couldn't be read included.
    std::vector<Message> received;
    // Answers in the order they were chosen. A text is added before its frame is sent.
    std::vector<std::string> sent;
    // (plugin, component reference) -> the text kept: calendar days under "timer", the
    // check-in lists under "checkin/" and the answer key.
    std::map<std::pair<std::string, std::string>, std::string> kept;

    // The answer of the kept state to a request, none when it keeps nothing for it.
    std::optional<Parameters> Keep(const Message& in);
};

// Stores or returns the list for a plug-in and component. The caller must already hold the mutex.
// Plug-ins other than "checkin", "timer", "forcetimer" and "timercalendar" get none.
std::optional<TunnelResponder::Parameters> TunnelResponder::State::Keep(const Message& in) {
    const std::string plugin = Lower(in.plugin);
    std::string get, set;
    if (plugin == "checkin") {
        for (const char* key : {"get_users", "get_permissions", "get_zones"}) {
            // One list is returned per request: with several of these keys in the message, the
            // first in the order users, permissions, zones wins.
            if (!Find(in.parameters, key)) continue;
            auto it = kept.find({plugin + "/" + key, in.componentReference});
            // Nothing kept is answered as an empty list rather than by silence, so the asker still
            // gets a reply.
            return Parameters{{key, it == kept.end() ? std::string("[]") : it->second}};
        }
        return std::nullopt;
    }
    if (plugin == "timer") {
        get = "days_get";
        set = "days_set";
    } else if (plugin == "forcetimer" || plugin == "timercalendar") {
        get = "get";
        set = "set";
    } else {
        return std::nullopt;
    }
    const auto key = std::make_pair(plugin, in.componentReference);
    // Storing is tried before reading, so a message with both keys is stored and gets no answer.
    // For "timer", a "days_set" of "[1]" makes the next "days_get" for the same component return
    // "[1]".
    if (const std::string* value = Find(in.parameters, set)) {
        kept[key] = *value;
        return std::nullopt;
    }
    if (!Find(in.parameters, get)) return std::nullopt;
    auto it = kept.find(key);
    return Parameters{{get, it == kept.end() ? std::string("[]") : it->second}};
}

// Keeps a reference to the server, which must outlive the responder's use of it.
TunnelResponder::TunnelResponder(TestServer& server) : m_server(server), m_state(std::make_shared<State>()) {}

void TunnelResponder::Serve(std::uint32_t parameterId) {
    // The handler holds its own share of the state and not `this`, so it goes on working after the
    // responder is destroyed. Parameters served by one responder see the same lists, replies and
    // players.
    m_server.SetHandler(parameterId,
                        [state = m_state](TestServer& server, const ConnectionInfo& from, const Frame& frame) {
                            return Handle(*state, server, from, frame);
                        });
}

void TunnelResponder::PlayMedia(bool on) {
    std::lock_guard l(m_state->mutex);
    m_state->media = on;
    // as a house's player is found: already playing a track of the library
    if (on && m_state->playing.empty()) m_state->playing[MediaPlayerUdn] = PlayingAtStart;
}

// Handle reads the flag once per message, so a change counts from the next message it locks for.
void TunnelResponder::set_echo(bool echo) {
    std::lock_guard l(m_state->mutex);
    m_state->echo = echo;
}

void TunnelResponder::SetReply(const std::string& plugin, const std::string& command, Parameters reply) {
    std::lock_guard l(m_state->mutex);
    // The plug-in name matches in any case, the command only as written. An empty command serves
    // as the answer for commands without a reply of their own, and a second call for the same pair
    // replaces the first.
    m_state->replies[{Lower(plugin), command}] = std::move(reply);
}

// Drops only the replies set by SetReply. Requests they covered then fall back to the kept lists,
// which stay, as do the records and players.
void TunnelResponder::ClearReplies() {
    std::lock_guard l(m_state->mutex);
    m_state->replies.clear();
}

std::string TunnelResponder::CalendarDays(const std::string& componentReference) const {
    // "timer" is the name Keep files these days under, so this reads what the last "days_set"
    // stored.
    return List("timer", componentReference);
}

void TunnelResponder::SetCalendarDays(const std::string& componentReference, std::string days) {
    SetList("timer", componentReference, std::move(days));
}

std::string TunnelResponder::List(const std::string& plugin, const std::string& componentReference) const {
    std::lock_guard l(m_state->mutex);
    // Looks up with find, so asking for a list that isn't there gives "[]" without creating an
    // entry.
    auto it = m_state->kept.find({Lower(plugin), componentReference});
    return it == m_state->kept.end() ? std::string("[]") : it->second;
}

void TunnelResponder::SetList(const std::string& plugin, const std::string& componentReference, std::string list) {
    std::lock_guard l(m_state->mutex);
    // Lower-cases the plug-in name as Keep does; without that, a list set for "ForceTimer" would
    // not be found by a request.
    m_state->kept[{Lower(plugin), componentReference}] = std::move(list);
}

void TunnelResponder::SetCheckIn(const std::string& componentReference, std::string users, std::string permissions,
                                 std::string zones) {
    std::lock_guard l(m_state->mutex);
    // The three keys must match what Keep builds from the plug-in name, a slash and the requested
    // key, here "checkin/get_users".
    m_state->kept[{"checkin/get_users", componentReference}] = std::move(users);
    m_state->kept[{"checkin/get_permissions", componentReference}] = std::move(permissions);
    m_state->kept[{"checkin/get_zones", componentReference}] = std::move(zones);
}

std::vector<TunnelResponder::Message> TunnelResponder::Received() const {
    std::lock_guard l(m_state->mutex);
    // Returns a copy made under the lock, so a caller can go through it while new messages arrive.
    return m_state->received;
}

// Filters the record by the plug-in "form", whatever the command. A message gives one entry for
// each parameter named "form", so possibly none or several.
std::vector<TunnelResponder::FormMessage> TunnelResponder::FormMessages() const {
    std::vector<FormMessage> out;
    // Received takes the lock itself, so it must not be held here.
    for (const Message& message : Received()) {
        if (Lower(message.plugin) != "form") continue;
        for (const auto& [key, value] : message.parameters)
            if (key == "form") out.push_back({message.componentReference, value});
    }
    return out;
}

// Sorts the recorded media requests by their first key. Polls go to `polled` by udn and the rest
// to `commands` in order: "upnpgraph", "playerinfo", "playurl" leave "upnpgraph" and "playurl" in
// `commands`.
TunnelResponder::MediaRequests TunnelResponder::MediaRequestsReceived() const {
    MediaRequests out;
    for (const Message& message : Received()) {
        if (Lower(message.plugin) != "upnp" || message.command != "request" || message.parameters.empty()) continue;
        const auto& [key, text] = message.parameters.front();
        if (key == "playerinfo")
            out.polled.insert(ParameterText(text, "udn"));
        else
            out.commands.push_back(key);
    }
    return out;
}

std::vector<std::string> TunnelResponder::Sent() const {
    std::lock_guard l(m_state->mutex);
    return m_state->sent;
}

// Writes a response that Read can take apart again. Callers pass the request's sender as the
// receiver and its timestamp and component reference unchanged, which ties the answer to the
// request.
std::string TunnelResponder::ResponseText(const std::string& plugin, const std::string& receiver,
                                          const std::string& componentReference, const std::string& timestamp,
                                          const Parameters& parameters) {
    JsonWriter w;
    w.BeginObject()
        .Member("plugin", Lower(plugin))
        .Member("command", "response")
        .Member("sender", EngineName)
        .Member("receiver", receiver)
        .Member("timestamp", timestamp)
        .Member("componentreference", componentReference);
    // Without parameters the member is left out altogether. Otherwise keys go out as plain text
    // and values as Base64, the form Read decodes.
    if (!parameters.empty()) {
        w.Key("parameters").BeginArray();
        for (const auto& [k, v] : parameters)
            w.BeginObject().Member("key", k).Member("value", platform::Base64Encode(v)).EndObject();
        w.EndArray();
    }
    w.EndObject();
    return w.Take();
}

// Takes a message apart without failing: the text is kept in any case, and `readable` is set only
// once everything needed has been found.
TunnelResponder::Message TunnelResponder::Read(const std::string& text) {
    Message m;
    m.text = text;
    JsonObjectPtr root = kpl::kplJson::Parse(text);
    if (!root) return m;
    const auto& o = *root;
    // All six members must be present, though they may be empty. One missing leaves the fields
    // unfilled.
    for (const char* member : {"plugin", "command", "sender", "receiver", "timestamp", "componentreference"})
        if (!o.contains(member)) return m;
    m.plugin = Text(o["plugin"]);
    m.command = Text(o["command"]);
    m.sender = Text(o["sender"]);
    m.receiver = Text(o["receiver"]);
    m.timestamp = Text(o["timestamp"]);
    m.componentReference = Text(o["componentreference"]);
    if (o.contains("parameters")) {
        auto items = o["parameters"].asArray();
        // "parameters" may be absent, but if it is there it must be an array. Otherwise the
        // message stays unreadable although its other fields are filled.
        if (!items) return m;
        for (const auto& item : *items) {
            JsonObjectPtr p = item.asObject();
            // An entry without a key or a value is skipped and doesn't make the message
            // unreadable.
            if (!p || !p->contains("key") || !p->contains("value")) continue;
            m.parameters.emplace_back(Text((*p)["key"]), Decoded(Text((*p)["value"])));
        }
    }
    m.readable = true;
    return m;
}

// Runs for each frame on a served parameter. False means the frame was no text, or neither a Write
// nor a Physical one, and left no trace; true means it was recorded, even if no answer followed.
bool TunnelResponder::Handle(State& state, TestServer& server, const ConnectionInfo& from, const Frame& frame) {
    if (frame.typeValue() != kpl::EValue::CharString) return false;
    if (frame.scope() != kpl::EProtocolDataFrameScope::Write && frame.scope() != kpl::EProtocolDataFrameScope::Physical)
        return false;
    Message in = Read(frame.GetAsString());
    in.parameterId = frame.parameterID();

    std::optional<std::string> reply;
    bool echo = true;
    {
        // Held while the answer is chosen and released before the sends below, so a test reading
        // the state doesn't wait for the server to send. The flag and the reply are copied out for
        // that reason.
        std::lock_guard l(state.mutex);
        echo = state.echo;
        state.received.push_back(in);
        // With media on, this branch takes over "upnp" messages entirely: replies set by SetReply
        // aren't consulted, even when MediaAnswer has none. It is also the only branch that
        // accepts a broadcast receiver.
        const bool toMedia = in.readable && state.media && Lower(in.plugin) == "upnp" &&
                             (in.receiver == EngineName || in.receiver == "TAV_Broadcast");
        if (toMedia) {
            if (std::optional<Parameters> answer = MediaAnswer(in, state.playing))
                reply = ResponseText(in.plugin, in.sender, in.componentReference, in.timestamp, *answer);
            if (reply) state.sent.push_back(*reply);
        } else if (in.readable && in.command == "request" && in.receiver == EngineName) {
            // a media request's command is its one parameter's key
            const std::string* command = Find(in.parameters, "command");
            // So a reply set for "upnp" and "browse" matches a request whose first parameter is
            // "browse".
            if (!command && Lower(in.plugin) == "upnp" && !in.parameters.empty())
                command = &in.parameters.front().first;
            auto it = state.replies.find({Lower(in.plugin), command ? *command : std::string()});
            // No reply for this exact command: try the one set with an empty command, which covers
            // the whole plug-in.
            if (it == state.replies.end()) it = state.replies.find({Lower(in.plugin), std::string()});
            // A set reply comes before the kept lists and bypasses Keep. While one matches a
            // "timer" request, a "days_set" in that request is not stored.
            if (it != state.replies.end()) {
                reply = ResponseText(in.plugin, in.sender, in.componentReference, in.timestamp, it->second);
            } else if (std::optional<Parameters> kept = state.Keep(in)) {
                reply = ResponseText(in.plugin, in.sender, in.componentReference, in.timestamp, *kept);
            }
            if (reply) state.sent.push_back(*reply);
        }
    }
    // The echo goes to the monitors before any answer, and for unreadable messages as well. It is
    // the same frame with its scope turned to Response.
    if (echo) {
        Frame e = frame;
        e.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        server.SendToMonitors(e);
    }
    if (reply) {
        Frame f;
        f.SetAsString(*reply);
        f.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        // The answer goes to the asking connection on the parameter the request came in on.
        f.SetParameterID(in.parameterId);
        server.AnswerTo(from, f);
    }
    return true;
}

} // namespace tavtest
