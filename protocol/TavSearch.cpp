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

// The one search of the process. Start and Stop run under `lifecycle`; the queue has
// its own lock, taken for each single append or removal.
struct SearchState {
    std::mutex lifecycle;

    mutable std::mutex settingsMutex;
    TavSearch::Settings settings;

    // While running (written by Start/Stop only, under `lifecycle`).
    std::unique_ptr<asio::io_context> io;
    std::unique_ptr<udp::socket> udpClient;
    int wakePipe[2] = {-1, -1}; // Stop writes to [1]; the receiver waits on [0] beside the socket
    std::thread th_receive;
    std::thread th_sender;

    std::atomic<bool> stop{true};
    std::atomic<std::uint16_t> boundPort{0};
    kpl::ManualResetEvent senderWake;
    kpl::ManualResetEvent receiverWake;

    std::mutex queueMutex;
    std::unique_ptr<std::deque<ITavEventPtr>> m_queueEvents;

    std::atomic<std::uint64_t> questionsSent{0};
    std::atomic<std::uint64_t> senderWaits{0};
    std::atomic<std::uint64_t> datagramsTaken{0};
    std::atomic<std::uint64_t> receiverWaits{0};

    ~SearchState() {
        std::lock_guard lock(lifecycle);
        StopLocked();
    }

    void StopLocked();
    void StartLocked();
};

SearchState& State() {
    static SearchState s;
    return s;
}

// Sleeps until `deadline` (clock milliseconds); true when the search is ending.
bool WaitUntil(SearchState& s, kpl::ManualResetEvent& wake, const platform::IClock& clock, std::int64_t deadline,
               std::atomic<std::uint64_t>& waits) {
    while (true) {
        if (s.stop.load()) return true;
        const std::int64_t remaining = deadline - clock.NowMs();
        if (remaining <= 0) return false;
        waits.fetch_add(1);
        wake.WaitOne(std::chrono::milliseconds(remaining));
        wake.Reset();
    }
}

void thread_sender(SearchState& s, udp::socket& socket, udp::endpoint target, const platform::IClock& clock) {
    const asio::const_buffer question(TavSearch::kQuestion.data(), TavSearch::kQuestion.size());
    while (!s.stop.load()) {
        std::error_code ec;
        socket.send_to(question, target, 0, ec); // a failed send is tried again next time
        if (!ec) s.questionsSent.fetch_add(1);
        if (WaitUntil(s, s.senderWake, clock, clock.NowMs() + TavSearch::kSendIntervalMs, s.senderWaits)) break;
    }
    kpl::Console::WriteLine("thread_sender  stopped");
}

void thread_receive(SearchState& s, udp::socket& socket, int wakeFd, const platform::IClock& clock) {
    // One byte more than an answer may have, so that a longer datagram shows as too long.
    std::vector<char> buffer(TavSearch::kMaxAnswerBytes + 1);
    while (!s.stop.load()) {
        pollfd fds[2] = {{socket.native_handle(), POLLIN, 0}, {wakeFd, POLLIN, 0}};
        const int ready = ::poll(fds, 2, -1);
        if (s.stop.load()) break;
        if (ready < 0) {
            if (errno == EINTR) continue;
        } else if (ready > 0 && fds[0].revents != 0) {
            udp::endpoint from;
            std::error_code ec;
            // Never blocks: a datagram that poll announced may still be dropped by the
            // kernel (a bad checksum) before it is read.
            const std::size_t n = socket.receive_from(asio::buffer(buffer), from, MSG_DONTWAIT, ec);
            if (!ec && n > 0) {
                try {
                    if (auto found =
                            TavSearch::ParseAnswer(std::string_view(buffer.data(), n), from.address().to_string())) {
                        std::lock_guard lock(s.queueMutex);
                        if (s.m_queueEvents) s.m_queueEvents->push_back(std::move(found));
                    }
                } catch (const std::exception&) {
                    // an answer that cannot be handled is dropped like any other bad one
                }
            }
            s.datagramsTaken.fetch_add(1);
        }
        if (WaitUntil(s, s.receiverWake, clock, clock.NowMs() + TavSearch::kReceivePauseMs, s.receiverWaits)) break;
    }
    kpl::Console::WriteLine("thread_receive  stopped");
}

void SearchState::StopLocked() {
    stop.store(true);
    senderWake.Set();
    receiverWake.Set();
    if (wakePipe[1] >= 0) {
        const char c = 1;
        [[maybe_unused]] const auto written = ::write(wakePipe[1], &c, 1);
    }
    if (th_receive.joinable()) th_receive.join();
    if (th_sender.joinable()) th_sender.join();
    if (udpClient) {
        std::error_code ec;
        if (udpClient->is_open()) udpClient->close(ec);
        if (ec) LogError("TavSearch Stop", ec.message());
        udpClient.reset();
    }
    io.reset();
    for (int& fd : wakePipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    boundPort.store(0);
    std::lock_guard lock(queueMutex);
    m_queueEvents.reset();
}

void SearchState::StartLocked() {
    StopLocked();
    const TavSearch::Settings cfg = [this] {
        std::lock_guard lock(settingsMutex);
        return settings;
    }();
    const platform::IClock& clock = cfg.clock ? *cfg.clock : platform::DefaultClock();
    questionsSent.store(0);
    senderWaits.store(0);
    datagramsTaken.store(0);
    receiverWaits.store(0);
    senderWake.Reset();
    receiverWake.Reset();
    {
        std::lock_guard lock(queueMutex);
        m_queueEvents = std::make_unique<std::deque<ITavEventPtr>>();
    }
    try {
        const udp::endpoint target(asio::ip::make_address_v4(cfg.targetAddress), cfg.targetPort);
        const udp::endpoint local(asio::ip::make_address_v4(cfg.localAddress), cfg.localPort);
        io = std::make_unique<asio::io_context>();
        udpClient = std::make_unique<udp::socket>(*io);
        udpClient->open(udp::v4());
        udpClient->set_option(asio::socket_base::broadcast(true));
        udpClient->bind(local);
        boundPort.store(udpClient->local_endpoint().port());
        if (::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
            wakePipe[0] = wakePipe[1] = -1;
            throw std::system_error(errno, std::generic_category(), "pipe");
        }
        stop.store(false);
        th_receive = std::thread(thread_receive, std::ref(*this), std::ref(*udpClient), wakePipe[0], std::cref(clock));
        th_sender = std::thread(thread_sender, std::ref(*this), std::ref(*udpClient), target, std::cref(clock));
    } catch (const std::exception& e) {
        LogError("TavSearch Start", kpl::Console::ExceptionText(e));
        StopLocked();
    }
}

} // namespace

void TavSearch::Configure(const Settings& settings) {
    auto& s = State();
    std::lock_guard lock(s.settingsMutex);
    s.settings = settings;
}

TavSearch::Settings TavSearch::settings() {
    auto& s = State();
    std::lock_guard lock(s.settingsMutex);
    return s.settings;
}

void TavSearch::Start() {
    auto& s = State();
    std::lock_guard lock(s.lifecycle);
    s.StartLocked();
}

void TavSearch::Stop() {
    auto& s = State();
    std::lock_guard lock(s.lifecycle);
    s.StopLocked();
}

ITavEventPtr TavSearch::DequeueEvent() {
    auto& s = State();
    std::lock_guard lock(s.queueMutex);
    if (!s.m_queueEvents || s.m_queueEvents->empty()) return nullptr;
    ITavEventPtr e = std::move(s.m_queueEvents->front());
    s.m_queueEvents->pop_front();
    return e;
}

bool TavSearch::isRunning() { return !State().stop.load(); }
std::uint16_t TavSearch::localPort() { return State().boundPort.load(); }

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
    auto& s = State();
    s.senderWake.Set();
    s.receiverWake.Set();
}

std::uint64_t TavSearch::questionsSent() { return State().questionsSent.load(); }
std::uint64_t TavSearch::senderWaits() { return State().senderWaits.load(); }
std::uint64_t TavSearch::datagramsTaken() { return State().datagramsTaken.load(); }
std::uint64_t TavSearch::receiverWaits() { return State().receiverWaits.load(); }

} // namespace kpl::Ruvo
