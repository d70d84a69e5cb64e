#pragma once
// kpl::Ruvo::TavSearch: finds automation servers on the local network. While it runs,
// a sender thread sends the question "tav-wa-doko-desu-ka" every 5000 ms and a receiver
// thread takes the answers ("tav-kore-wa-desu|kind|licence|name"), at most one per
// second; each valid answer becomes a found event (TavEventFound) in a locked queue
// that the screen showing the search polls once a frame with DequeueEvent.
//
// A static class: there is at most one search in the process. Start, Stop and
// DequeueEvent may be called from any thread other than the search's own. Each Start
// makes a search of its own (socket, queue, counters and both threads) that Stop ends
// and destroys. process-wide: the settings and the running search, because the search
// is one per process; when the process ends with a search running, its threads are
// joined before the search is destroyed.
//
// An answer carries no proof of who sent it: a found event only names an address that
// the user may pick. Nothing here (and nothing that takes the events) logs in by itself.
//
// The target of the question, the local address and port and the clock are settings
// (Configure), so tests send only to a loopback listener and step a FakeClock. The
// defaults are the network's: the limited broadcast address, port 17001, from any
// local address, port 17000.
#include "platform/Clock.h"
#include "protocol/ITavEvent.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kpl::Ruvo {

class TavEventFound;

class TavSearch {
public:
    static constexpr std::string_view kQuestion = "tav-wa-doko-desu-ka";
    static constexpr std::string_view kAnswerTag = "tav-kore-wa-desu";
    static constexpr const char* kBroadcastAddress = "255.255.255.255";
    static constexpr std::uint16_t kLocalPort = 17000;
    static constexpr std::uint16_t kServerPort = 17001;
    static constexpr std::int64_t kSendIntervalMs = 5000;
    static constexpr std::int64_t kReceivePauseMs = 1000;
    // Longer datagrams are no answer and are dropped unread.
    static constexpr std::size_t kMaxAnswerBytes = 1024;

    struct Settings {
        std::string targetAddress{kBroadcastAddress}; // IPv4 address text
        std::uint16_t targetPort = kServerPort;
        std::string localAddress{"0.0.0.0"};  // IPv4 address text
        std::uint16_t localPort = kLocalPort; // 0: any free port
        platform::IClock* clock = nullptr;    // the default clock when null; kept alive by the caller
    };

    TavSearch() = delete;

    // Takes effect at the next Start.
    static void Configure(const Settings& settings);
    static Settings settings();

    // (Re)starts the search and returns at once. When the socket cannot be made or
    // bound (the port in use, no network) the search stays stopped; a line is logged.
    static void Start();
    // Ends the search at once: when it returns both threads have ended, the socket is
    // closed and the queued events are gone.
    static void Stop();
    // The oldest found event; null when there is none or the search is stopped.
    static ITavEventPtr DequeueEvent();

    static bool isRunning();
    // The port the running search is bound to (0 while stopped).
    static std::uint16_t localPort();

    // A found event for a valid answer from `senderAddress`; null for anything else:
    // empty, longer than kMaxAnswerBytes, not exactly four "|"-separated fields, or a
    // first field other than "tav-kore-wa-desu". Invalid UTF-8 is decoded with U+FFFD.
    static std::shared_ptr<const TavEventFound> ParseAnswer(std::string_view datagram,
                                                            const std::string& senderAddress);

    // For tests that drive the clock by hand: WakeThreads makes both threads measure
    // the time again. The counters: questions sent, the times the sender went to
    // sleep, datagrams taken from the socket (valid or not, counted after they were
    // handled) and the times the receiver paused. All restart at 0 with Start.
    static void WakeThreads();
    static std::uint64_t questionsSent();
    static std::uint64_t senderWaits();
    static std::uint64_t datagramsTaken();
    static std::uint64_t receiverWaits();
};

} // namespace kpl::Ruvo
