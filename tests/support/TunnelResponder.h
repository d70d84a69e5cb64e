#pragma once
// tavtest::TunnelResponder: the server's logic plug-ins behind the logic data tunnel, as
// far as end-to-end tests need them. Plugged into a TestServer for the tunnel node's
// parameter, it takes the tunnel messages the app writes there:
//   - the written text is echoed to every monitor (as the server repeats writes);
//   - a request to the logic engine ("receiver" "TAV_Logic", "command" "request") for a
//     plug-in with a canned reply is answered with that reply: same plug-in, command
//     "response", sender "TAV_Logic", receiver the requester, the request's component
//     reference and time stamp, the reply's parameters Base64-encoded;
//   - every message read is recorded with its parameters decoded.
// A canned reply is chosen by plug-in text (any letter case) and by the request's
// "command" parameter; a reply set for an empty command answers any request to that
// plug-in that has no reply of its own.
// Without a canned reply it keeps, per component reference, what the actuator editors
// exchange: the calendar days of the week timers (Timer "days_set" stores the text,
// "days_get" answers it, "[]" before any) and the forced-timer and timer-calendar lists
// (ForceTimer and TimerCalendar "set" stores the list, "get" answers it, "[]" before
// any). A "set" is stored without an answer.
// With PlayMedia it also plays the server's media plug-in (plug-in "upnp"): a request's
// one parameter key is its command ("upnpgraph", "browse", "playerinfo", "services",
// "searchradio"; the others are recorded only), answered from a fixed device graph of
// two players (MediaPlayerUdn among them) and one server with a small folder tree (see
// TunnelResponder.cpp), with the answer keys the app reads ("upnpGraph", "browse",
// "playerInfo" with "udn", "services", "radios"). The default player plays "Blue hour"
// (PlayingAtStart, in the "Jazz" folder) from the start, 1:10 into its 3:25; the other
// player is stopped. A "playurl" makes the player report the item as its track.
// Answers go to the monitor that belongs with the writing command connection.
// Safe from any thread; the handler runs on the server's thread.
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TestServer.h"

namespace tavtest {

class TunnelResponder {
public:
    static constexpr const char* EngineName = "TAV_Logic";
    using Parameters = std::vector<std::pair<std::string, std::string>>; // plain texts

    struct Message {
        std::uint32_t parameterId = 0;
        std::string text;
        std::string plugin; // as written
        std::string command;
        std::string sender;
        std::string receiver;
        std::string componentReference;
        std::string timestamp;
        Parameters parameters; // decoded; a value that is no Base64 is kept as written
        bool readable = false; // a JSON object with every member a message needs
    };

    // The fixed media graph's devices.
    static constexpr const char* MediaPlayerUdn = "uuid:tav-demo-player";
    static constexpr const char* MediaSecondPlayerUdn = "uuid:tav-kitchen-player";
    static constexpr const char* MediaServerUdn = "uuid:tav-demo-server";
    // The track the default player plays until it is told to play another.
    static constexpr const char* PlayingAtStart = "http://127.0.0.1/media/131.mp3";

    explicit TunnelResponder(TestServer& server);

    // Plays the media plug-in (off at start).
    void PlayMedia(bool on = true);
    // The answers' texts of the fixed media graph: the graph, a folder's entries (empty
    // for an unknown folder) and a player's state while it plays `url` (none: stopped).
    static std::string MediaGraph();
    static std::string MediaBrowse(const std::string& folder);
    static std::string MediaPlayerState(const std::string& udn, const std::string& url);

    // Takes tunnel messages written to `parameterId`.
    void Serve(std::uint32_t parameterId);
    void set_echo(bool echo);

    // The reply to requests to `plugin` whose "command" parameter is `command`.
    void SetReply(const std::string& plugin, const std::string& command, Parameters reply);
    void ClearReplies();

    // The kept state of one component reference; `plugin` is "forcetimer" or
    // "timercalendar" (any letter case).
    std::string CalendarDays(const std::string& componentReference) const;
    void SetCalendarDays(const std::string& componentReference, std::string days);
    std::string List(const std::string& plugin, const std::string& componentReference) const;
    void SetList(const std::string& plugin, const std::string& componentReference, std::string list);

    // The check-in store of one component reference: the JSON arrays of its users,
    // permissions and zones.
    void SetCheckIn(const std::string& componentReference, std::string users, std::string permissions,
                    std::string zones);

    // What the app wrote to served parameters, in order; the replies sent, as texts.
    std::vector<Message> Received() const;
    // The form plug-in's record: the decoded "form" texts of the messages to the Form
    // plug-in (any letter case), in the order they arrived, with their component reference.
    struct FormMessage {
        std::string componentReference;
        std::string form;
    };
    std::vector<FormMessage> FormMessages() const;
    // The media plug-in's requests: their commands in the order they arrived, but for the
    // player-state requests, which an open media pop-up repeats every few seconds, so
    // that only the players they asked are kept.
    struct MediaRequests {
        std::vector<std::string> commands;
        std::set<std::string> polled;
    };
    MediaRequests MediaRequestsReceived() const;
    std::vector<std::string> Sent() const;

    // The tunnel text of a message from the logic engine.
    static std::string ResponseText(const std::string& plugin, const std::string& receiver,
                                    const std::string& componentReference, const std::string& timestamp,
                                    const Parameters& parameters);
    // Reads a tunnel text (parameter values decoded).
    static Message Read(const std::string& text);

private:
    struct State;
    static bool Handle(State& state, TestServer& server, const ConnectionInfo& from, const kpl::Ruvo::Frame& frame);

    TestServer& m_server;
    std::shared_ptr<State> m_state;
};

} // namespace tavtest
