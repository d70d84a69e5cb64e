#include "protocol/TavSearch.h"

#include "core/Console.h"
#include "platform/ManualResetEvent.h"
#include "platform/Utf8.h"
#include "protocol/TavEvent.h"

#include <asio/io_context.hpp>
#include <asio/ip/address_v4.hpp>
#include <asio/ip/udp.hpp>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace kpl::Ruvo {

namespace {

using asio::ip::udp;

void LogError(const char* heading, const std::string& message) {
    kpl::Console::WriteLine(heading);
    kpl::Console::WriteLine(message);
}

struct Counters {
    std::uint64_t questionsSent = 0;
    std::uint64_t senderWaits = 0;
    std::uint64_t datagramsTaken = 0;
    std::uint64_t receiverWaits = 0;
};

// One running search: its socket, wake pipe, queue, counters and both threads. Start
// makes it and Stop (or the next Start) ends it; its threads use only this object and
// the clock, and are joined before any of its members go.
class Search {
public:
    Search() = default;
    Search(const Search&) = delete;
    Search& operator=(const Search&) = delete;
    ~Search() { Stop(); }

    // Opens the socket and the pipe and starts both threads; throws when the socket
    // cannot be made or bound (nothing is left running then).
    void Open(const TavSearch::Settings& cfg, const platform::IClock& clock);
    // Sets the flag, wakes both threads and joins them; then closes the socket and the
    // pipe and drops the queue. Returns at once; a second call does nothing more.
    void Stop();

    bool isRunning() const { return !m_stop.load(); }
    std::uint16_t boundPort() const { return m_boundPort.load(); }
    void Wake() {
        m_senderWake.Set();
        m_receiverWake.Set();
    }
    ITavEventPtr Dequeue();
    Counters counters() const {
        return {m_questionsSent.load(), m_senderWaits.load(), m_datagramsTaken.load(), m_receiverWaits.load()};
    }

private:
    // Sleeps until `deadline` (clock milliseconds); true when the search is ending.
    bool wait_until(kpl::ManualResetEvent& wake, std::int64_t deadline, std::atomic<std::uint64_t>& waits);
    void thread_sender(udp::endpoint target);
    void thread_receive();

    const platform::IClock* m_clock = nullptr;
    asio::io_context m_io;
    std::unique_ptr<udp::socket> m_udpClient;
    int m_wakePipe[2] = {-1, -1}; // Stop writes to [1]; the receiver waits on [0] beside the socket
    std::thread m_receiveThread;
    std::thread m_senderThread;

    std::atomic<bool> m_stop{true};
    std::atomic<std::uint16_t> m_boundPort{0};
    kpl::ManualResetEvent m_senderWake;
    kpl::ManualResetEvent m_receiverWake;

    std::mutex m_queueMutex;
    std::unique_ptr<std::deque<ITavEventPtr>> m_queueEvents = std::make_unique<std::deque<ITavEventPtr>>();

    std::atomic<std::uint64_t> m_questionsSent{0};
    std::atomic<std::uint64_t> m_senderWaits{0};
    std::atomic<std::uint64_t> m_datagramsTaken{0};
    std::atomic<std::uint64_t> m_receiverWaits{0};
};

bool Search::wait_until(kpl::ManualResetEvent& wake, std::int64_t deadline, std::atomic<std::uint64_t>& waits) {
    while (true) {
        if (m_stop.load()) return true;
        const std::int64_t remaining = deadline - m_clock->NowMs();
        if (remaining <= 0) return false;
        waits.fetch_add(1);
        wake.WaitOne(std::chrono::milliseconds(remaining));
        wake.Reset();
    }
}

void Search::thread_sender(udp::endpoint target) {
    const asio::const_buffer question(TavSearch::kQuestion.data(), TavSearch::kQuestion.size());
    while (!m_stop.load()) {
        std::error_code ec;
        m_udpClient->send_to(question, target, 0, ec); // a failed send is tried again next time
        if (!ec) m_questionsSent.fetch_add(1);
        if (wait_until(m_senderWake, m_clock->NowMs() + TavSearch::kSendIntervalMs, m_senderWaits)) break;
    }
    kpl::Console::WriteLine("thread_sender  stopped");
}

void Search::thread_receive() {
    // One byte more than an answer may have, so that a longer datagram shows as too long.
    std::vector<char> buffer(TavSearch::kMaxAnswerBytes + 1);
    while (!m_stop.load()) {
        pollfd fds[2] = {{m_udpClient->native_handle(), POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}};
        const int ready = ::poll(fds, 2, -1);
        if (m_stop.load()) break;
        if (ready < 0) {
            if (errno == EINTR) continue;
        } else if (ready > 0 && fds[0].revents != 0) {
            udp::endpoint from;
            std::error_code ec;
            // Never blocks: a datagram that poll announced may still be dropped by the
            // kernel (a bad checksum) before it is read.
            const std::size_t n = m_udpClient->receive_from(asio::buffer(buffer), from, MSG_DONTWAIT, ec);
            if (!ec && n > 0) {
                try {
                    if (auto found =
                            TavSearch::ParseAnswer(std::string_view(buffer.data(), n), from.address().to_string())) {
                        std::lock_guard lock(m_queueMutex);
                        if (m_queueEvents) m_queueEvents->push_back(std::move(found));
                    }
                } catch (const std::exception&) {
                    // an answer that cannot be handled is dropped like any other bad one
                }
            }
            m_datagramsTaken.fetch_add(1);
        }
        if (wait_until(m_receiverWake, m_clock->NowMs() + TavSearch::kReceivePauseMs, m_receiverWaits)) break;
    }
    kpl::Console::WriteLine("thread_receive  stopped");
}

void Search::Open(const TavSearch::Settings& cfg, const platform::IClock& clock) {
    m_clock = &clock;
    try {
        const udp::endpoint target(asio::ip::make_address_v4(cfg.targetAddress), cfg.targetPort);
        const udp::endpoint local(asio::ip::make_address_v4(cfg.localAddress), cfg.localPort);
        m_udpClient = std::make_unique<udp::socket>(m_io);
        m_udpClient->open(udp::v4());
        m_udpClient->set_option(asio::socket_base::broadcast(true));
        m_udpClient->bind(local);
        m_boundPort.store(m_udpClient->local_endpoint().port());
        if (::pipe2(m_wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
            m_wakePipe[0] = m_wakePipe[1] = -1;
            throw std::system_error(errno, std::generic_category(), "pipe");
        }
        m_stop.store(false);
        m_receiveThread = std::thread([this] { thread_receive(); });
        m_senderThread = std::thread([this, target] { thread_sender(target); });
    } catch (...) {
        Stop();
        throw;
    }
}

void Search::Stop() {
    m_stop.store(true);
    m_senderWake.Set();
    m_receiverWake.Set();
    if (m_wakePipe[1] >= 0) {
        const char c = 1;
        [[maybe_unused]] const auto written = ::write(m_wakePipe[1], &c, 1);
    }
    if (m_receiveThread.joinable()) m_receiveThread.join();
    if (m_senderThread.joinable()) m_senderThread.join();
    if (m_udpClient) {
        std::error_code ec;
        if (m_udpClient->is_open()) m_udpClient->close(ec);
        if (ec) LogError("TavSearch Stop", ec.message());
        m_udpClient.reset();
    }
    for (int& fd : m_wakePipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    m_boundPort.store(0);
    std::lock_guard lock(m_queueMutex);
    m_queueEvents.reset();
}

ITavEventPtr Search::Dequeue() {
    std::lock_guard lock(m_queueMutex);
    if (!m_queueEvents || m_queueEvents->empty()) return nullptr;
    ITavEventPtr e = std::move(m_queueEvents->front());
    m_queueEvents->pop_front();
    return e;
}

// The settings and the running search of the process. Start and Stop run under
// `lifecycle`; `runningMutex` guards the pointer to the running search for the readers,
// which never wait for a thread. Destroyed at exit, it ends a search still running, so
// no thread outlives the search it uses.
struct SearchHolder {
    std::mutex lifecycle;

    mutable std::mutex settingsMutex;
    TavSearch::Settings settings;

    mutable std::mutex runningMutex;
    std::unique_ptr<Search> running;
    Counters last; // of the search that ended last, while none runs

    SearchHolder() = default;
    SearchHolder(const SearchHolder&) = delete;
    SearchHolder& operator=(const SearchHolder&) = delete;
    ~SearchHolder() {
        std::lock_guard lock(lifecycle);
        stop_locked();
    }

    // Ends the running search: its threads are joined while it is still reachable,
    // then it is taken away and destroyed (socket, pipe and queue with it).
    void stop_locked() {
        if (!running) return;
        running->Stop();
        std::unique_ptr<Search> ended;
        {
            std::lock_guard lock(runningMutex);
            last = running->counters();
            ended = std::move(running);
        }
    }

    void start_locked() {
        stop_locked();
        const TavSearch::Settings cfg = [this] {
            std::lock_guard lock(settingsMutex);
            return settings;
        }();
        {
            std::lock_guard lock(runningMutex);
            last = {};
        }
        auto search = std::make_unique<Search>();
        try {
            search->Open(cfg, cfg.clock ? *cfg.clock : platform::DefaultClock());
        } catch (const std::exception& e) {
            LogError("TavSearch Start", kpl::Console::ExceptionText(e));
            return;
        }
        std::lock_guard lock(runningMutex);
        running = std::move(search);
    }

    // Calls `f` with the running search (or null) while it cannot go away.
    template <class F>
    auto with_running(F&& f) const {
        std::lock_guard lock(runningMutex);
        return f(running.get());
    }
};

SearchHolder& Holder() {
    static SearchHolder holder;
    return holder;
}

} // namespace

void TavSearch::Configure(const Settings& settings) {
    auto& h = Holder();
    std::lock_guard lock(h.settingsMutex);
    h.settings = settings;
}

TavSearch::Settings TavSearch::settings() {
    auto& h = Holder();
    std::lock_guard lock(h.settingsMutex);
    return h.settings;
}

void TavSearch::Start() {
    auto& h = Holder();
    std::lock_guard lock(h.lifecycle);
    h.start_locked();
}

void TavSearch::Stop() {
    auto& h = Holder();
    std::lock_guard lock(h.lifecycle);
    h.stop_locked();
}

ITavEventPtr TavSearch::DequeueEvent() {
    return Holder().with_running([](Search* s) { return s ? s->Dequeue() : nullptr; });
}

bool TavSearch::isRunning() {
    return Holder().with_running([](Search* s) { return s && s->isRunning(); });
}

std::uint16_t TavSearch::localPort() {
    return Holder().with_running([](Search* s) { return s ? s->boundPort() : std::uint16_t{0}; });
}

std::shared_ptr<const TavEventFound> TavSearch::ParseAnswer(std::string_view datagram,
                                                            const std::string& senderAddress) {
    if (datagram.empty() || datagram.size() > kMaxAnswerBytes) return nullptr;
    const std::string text = platform::RepairUtf8(datagram);
    std::string_view fields[4];
    std::size_t count = 0;
    std::size_t begin = 0;
    while (true) {
        const std::size_t bar = text.find('|', begin);
        if (count == 4) return nullptr; // a fifth field
        fields[count++] =
            std::string_view(text).substr(begin, bar == std::string::npos ? std::string::npos : bar - begin);
        if (bar == std::string::npos) break;
        begin = bar + 1;
    }
    if (count != 4 || fields[0] != kAnswerTag) return nullptr;
    return std::make_shared<const TavEventFound>(senderAddress, std::string(fields[1]), std::string(fields[2]),
                                                 std::string(fields[3]));
}

void TavSearch::WakeThreads() {
    Holder().with_running([](Search* s) {
        if (s) s->Wake();
    });
}

namespace {

Counters CurrentCounters() {
    auto& h = Holder();
    return h.with_running([&h](Search* s) { return s ? s->counters() : h.last; });
}

} // namespace

std::uint64_t TavSearch::questionsSent() { return CurrentCounters().questionsSent; }
std::uint64_t TavSearch::senderWaits() { return CurrentCounters().senderWaits; }
std::uint64_t TavSearch::datagramsTaken() { return CurrentCounters().datagramsTaken; }
std::uint64_t TavSearch::receiverWaits() { return CurrentCounters().receiverWaits; }

} // namespace kpl::Ruvo
