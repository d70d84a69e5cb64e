// The LAN search against a loopback listener that plays the servers: the search's
// target is always 127.0.0.1 here, its local port a free one, its clock a FakeClock.
#include "protocol/TavSearch.h"

#include "platform/Clock.h"
#include "protocol/TavEvent.h"
#include "tests/protocol/LinkTestSupport.h"
#include "tests/support/testing/LogCapture.h"

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using asio::ip::udp;
using kpl::Ruvo::TavEventFound;
using kpl::Ruvo::TavSearch;
using link_test::Eventually;

// The sender's endpoint is kept beside the bytes because the tests tell one search's questions
// from another's by the source port.
struct Datagram {
    std::string bytes;
    udp::endpoint from;
};

// TavSearch is used through static calls alone, so its settings and its running search outlast a
// single test. The fixture therefore configures it anew before each test and stops it afterwards.
class TavSearchTest : public ::testing::Test {
protected:
    // Binding to port 0 lets the system pick a free port. The bind must come before Configure,
    // because LoopbackSettings reads the listener's port to make it the search's target. Without
    // the non-blocking mode, TryReceive would hang whenever no datagram is waiting.
    void SetUp() override {
        listener.open(udp::v4());
        listener.bind(udp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0));
        listener.non_blocking(true);
        TavSearch::Configure(LoopbackSettings());
    }
    // Stop comes first so that the settings are replaced while no search runs. The clock pointer
    // is cleared because the FakeClock is a member of this fixture and dies with it, while the
    // static settings live on.
    void TearDown() override {
        TavSearch::Stop();
        // Still loopback, without the fixture's clock.
        TavSearch::Settings s = LoopbackSettings();
        s.clock = nullptr;
        TavSearch::Configure(s);
    }

    // The local port 0 asks for any free port, so a test learns the real one from
    // TavSearch::localPort() after Start. Tests that need a faulty setting take this result and
    // change one field.
    TavSearch::Settings LoopbackSettings() {
        TavSearch::Settings s;
        s.targetAddress = "127.0.0.1";
        s.targetPort = listener.local_endpoint().port();
        s.localAddress = "127.0.0.1";
        s.localPort = 0;
        s.clock = &clock;
        return s;
    }

    // Returns at once. Any receive error, including the one for nothing waiting, becomes nullopt,
    // whereas an empty datagram is a Datagram with empty bytes. The buffer of 65536 bytes is
    // larger than any UDP payload, so nothing is cut off.
    std::optional<Datagram> TryReceive() {
        std::vector<char> buf(65536);
        Datagram d;
        std::error_code ec;
        const std::size_t n = listener.receive_from(asio::buffer(buf), d.from, 0, ec);
        if (ec) return std::nullopt;
        d.bytes.assign(buf.data(), n);
        return d;
    }
    // Polls TryReceive until a datagram arrives or Eventually gives up. The outcome of Eventually
    // is not reported separately: after a timeout the result is empty, so callers must check it
    // before they dereference it.
    std::optional<Datagram> Receive() {
        std::optional<Datagram> d;
        Eventually([&] { return (d = TryReceive()).has_value(); });
        return d;
    }
    // Answers to the running search's socket, as a server answers the question.
    void Answer(const std::string& text) {
        listener.send_to(asio::buffer(text.data(), text.size()),
                         udp::endpoint(asio::ip::make_address_v4("127.0.0.1"), TavSearch::localPort()));
    }
    // Waits until the sender has gone to sleep again after `before` sleeps.
    static void WaitForSenderSleep(std::uint64_t before) {
        // A fatal assertion returns only from this helper, not from the test that called it, so
        // the test goes on after a timeout with the failure recorded.
        ASSERT_TRUE(Eventually([&] { return TavSearch::senderWaits() > before; }));
    }
    // The time moves before the threads are woken, so a woken thread finds the new time. In the
    // other order it could still see the old time and go back to sleep, and nothing would wake it
    // for the step.
    void StepClock(std::int64_t ms) {
        clock.AdvanceMs(ms);
        TavSearch::WakeThreads();
    }

    platform::FakeClock clock;
    asio::io_context io;
    // Declared after the io_context it is built on, so it is also destroyed before it.
    udp::socket listener{io};
};

// Checks the interval from both sides: at 4999 ms there must be no second question, and one more
// millisecond, 4999 + 1 = 5000, must bring it. Both questions must come from the same local port.
TEST_F(TavSearchTest, SendsTheNineteenByteQuestionEveryFiveSeconds) {
    TavSearch::Start();
    ASSERT_TRUE(TavSearch::isRunning());
    const std::uint16_t port = TavSearch::localPort();
    // Port 0 was asked for, so any other value shows that localPort() reports the port really
    // bound and not the setting.
    ASSERT_NE(port, 0);

    auto q1 = Receive();
    ASSERT_TRUE(q1);
    EXPECT_EQ(q1->bytes, "tav-wa-doko-desu-ka");
    EXPECT_EQ(q1->bytes.size(), 19u);
    EXPECT_EQ(q1->from.port(), port);
    EXPECT_EQ(q1->from.address().to_string(), "127.0.0.1");

    // The clock may move only once the sender sleeps. If it moved earlier, the sender could start
    // its interval from the advanced time, and the steps below would no longer add up to a due
    // question.
    WaitForSenderSleep(0);
    // Read before the step, so that the wait after it can only be met by a sleep that began later.
    const auto waits = TavSearch::senderWaits();
    StepClock(4999);
    // The sender has woken at 4999 ms and gone back to sleep. Only now does an empty listener
    // prove something; checked earlier, it might just mean that the sender had not run yet.
    WaitForSenderSleep(waits);
    EXPECT_FALSE(TryReceive()) << "a question before 5000 ms";
    EXPECT_EQ(TavSearch::questionsSent(), 1u);

    StepClock(1);
    auto q2 = Receive();
    ASSERT_TRUE(q2);
    EXPECT_EQ(q2->bytes, "tav-wa-doko-desu-ka");
    EXPECT_EQ(q2->from.port(), port);
    // the sender counts a question once it has gone out, so the count may follow the datagram
    EXPECT_TRUE(Eventually([] { return TavSearch::questionsSent() == 2u; })) << TavSearch::questionsSent();
}

TEST_F(TavSearchTest, TakesOneDatagramASecondAndQueuesOnlyValidAnswers) {
    TavSearch::Start();
    ASSERT_TRUE(TavSearch::isRunning());
    // Only the first and the last of these eight are valid answers. The valid one at the end shows
    // that the six rejected ones, among them an empty and an oversized datagram, do not end the
    // receiver.
    const std::vector<std::string> datagrams = {
        "tav-kore-wa-desu|TAV-S|LIC-0001|Villa",
        "tav-kore-wa-desu|TAV-S|LIC-0001|Villa|extra",               // five fields
        "",                                                          // empty
        "TAV-KORE-WA-DESU|TAV-S|LIC-0001|Villa",                     // first field in other letter case
        "tav-kore-wa-desu|TAV-S|LIC-0001",                           // three fields
        "tav-kore-wa-desu|TAV-S|LIC-0001|" + std::string(2000, 'n'), // oversized
        "tav-wa-doko-desu-ka",                                       // another client's question
        "tav-kore-wa-desu|TAV-M|LIC-0002|B\xC3\xBCro",
    };
    // All at once: they wait in the socket's buffer and are taken one per second.
    for (const auto& d : datagrams) Answer(d);

    std::vector<kpl::Ruvo::ITavEventPtr> events;
    std::uint64_t pauses = TavSearch::receiverWaits();
    for (std::size_t i = 0; i < datagrams.size(); ++i) {
        // The counter includes rejected datagrams, so it must stand at i + 1 in every round,
        // whether or not an event was queued.
        ASSERT_TRUE(Eventually([&] { return TavSearch::datagramsTaken() == i + 1; })) << "datagram " << i;
        // The receiver pauses after each datagram, whatever it held.
        ASSERT_TRUE(Eventually([&] { return TavSearch::receiverWaits() > pauses; }));
        EXPECT_EQ(TavSearch::datagramsTaken(), i + 1) << "a second datagram within the same second";
        while (auto e = TavSearch::DequeueEvent()) events.push_back(e);
        // Taken before the clock moves, so the next round waits for a pause that belongs to the
        // next datagram.
        pauses = TavSearch::receiverWaits();
        StepClock(TavSearch::kReceivePauseMs);
    }

    // Eight datagrams were taken, but only the two valid ones became events, and they come out in
    // the order in which they were sent.
    ASSERT_EQ(events.size(), 2u);
    const TavEventFound* first = events[0]->eventFound();
    const TavEventFound* second = events[1]->eventFound();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(events[0]->eType(), kpl::Ruvo::tav_event::EType::Found);
    EXPECT_EQ(first->address(), "127.0.0.1");
    EXPECT_EQ(first->type(), "TAV-S");
    EXPECT_EQ(first->licenseID(), "LIC-0001");
    EXPECT_EQ(first->serverName(), "Villa");
    EXPECT_EQ(second->type(), "TAV-M");
    EXPECT_EQ(second->licenseID(), "LIC-0002");
    // The bytes C3 BC are one valid UTF-8 character, so the name comes through unchanged.
    EXPECT_EQ(second->serverName(), "B\xC3\xBCro");
    EXPECT_EQ(TavSearch::DequeueEvent(), nullptr);
}

// Stops the search while both of its threads are waiting and an event is still queued, then checks
// that nothing is left: no port, no event, no thread and no open socket.
TEST_F(TavSearchTest, StopReturnsAtOnceAndReleasesSocketAndQueue) {
    tavtest::LogCapture log;
    TavSearch::Start();
    ASSERT_TRUE(Receive());
    WaitForSenderSleep(0); // the sender sleeps its 5000 ms, the receiver waits for a datagram
    Answer("tav-kore-wa-desu|TAV-S|LIC-0001|Villa");
    ASSERT_TRUE(Eventually([] { return TavSearch::datagramsTaken() == 1; })); // now pausing, one event queued
    const std::uint16_t port = TavSearch::localPort();

    // The clock never moves here: only Stop's waking of the waits gets out of them (a Stop
    // that waited for the clock would never return).
    TavSearch::Stop();
    EXPECT_FALSE(TavSearch::isRunning());
    EXPECT_EQ(TavSearch::localPort(), 0);
    EXPECT_EQ(TavSearch::DequeueEvent(), nullptr) << "queued events end with the search";
    // Looked up right after Stop without polling, so both threads must have written their last
    // line before Stop returned.
    EXPECT_TRUE(log.Contains("thread_sender  stopped"));
    EXPECT_TRUE(log.Contains("thread_receive  stopped"));

    // Binding a second socket to the same address and port, without any reuse option, fails as
    // long as the first one is open. Success therefore proves that Stop closed the search's
    // socket.
    udp::socket again(io);
    again.open(udp::v4());
    std::error_code ec;
    again.bind(udp::endpoint(asio::ip::make_address_v4("127.0.0.1"), port), ec);
    EXPECT_FALSE(ec) << "the search's socket is still open: " << ec.message();
    TavSearch::Stop(); // twice is fine
}

// Calls Start on a running search and checks that the old search leaves neither events nor a
// second sender behind.
TEST_F(TavSearchTest, RestartRunsOneSenderWithAFreshQueue) {
    TavSearch::Start();
    Answer("tav-kore-wa-desu|TAV-S|LIC-0001|Villa");
    ASSERT_TRUE(Eventually([] { return TavSearch::datagramsTaken() == 1; }));

    TavSearch::Start(); // a restart while running
    ASSERT_TRUE(TavSearch::isRunning());
    EXPECT_EQ(TavSearch::DequeueEvent(), nullptr) << "the old search's events are gone";
    const std::uint16_t port = TavSearch::localPort();
    // Questions of the first search may still be waiting; take up to the new one's.
    std::optional<Datagram> q;
    // Questions of the old search carry its own source port, so the loop discards them until one
    // comes from the port of the new search.
    ASSERT_TRUE(Eventually([&] {
        q = TryReceive();
        return q && q->from.port() == port;
    }));
    WaitForSenderSleep(0);
    const auto waits = TavSearch::senderWaits();
    StepClock(TavSearch::kSendIntervalMs);
    ASSERT_TRUE(Receive());
    // Exactly one question may follow one interval. Waiting until the sender sleeps again gives
    // its round time to finish, so a further datagram at the listener would have to come from
    // another sender.
    WaitForSenderSleep(waits);
    EXPECT_FALSE(TryReceive()) << "more than one sender is running";

    Answer("tav-kore-wa-desu|TAV-L|LIC-0003|Lager");
    // The first search had already taken one datagram. Reaching 1 again, and not 2, shows that the
    // counter began anew with the restart.
    ASSERT_TRUE(Eventually([] { return TavSearch::datagramsTaken() == 1; }));
    auto e = TavSearch::DequeueEvent();
    ASSERT_TRUE(e && e->eventFound());
    EXPECT_EQ(e->eventFound()->serverName(), "Lager");
}

// Runs the whole cycle twice. Each run leaves an unread event behind on purpose, so the second run
// would find it if the queue outlived its search.
TEST_F(TavSearchTest, StartsAndStopsTwiceEachRunWithItsOwnSocketQueueAndCounters) {
    tavtest::LogCapture log;
    for (int run = 0; run < 2; ++run) {
        TavSearch::Start();
        ASSERT_TRUE(TavSearch::isRunning()) << "run " << run;
        const std::uint16_t port = TavSearch::localPort();
        ASSERT_NE(port, 0);
        // The first question of this run, from this run's socket, counted from 0.
        std::optional<Datagram> q;
        ASSERT_TRUE(Eventually([&] {
            q = TryReceive();
            return q && q->from.port() == port;
        })) << "run "
            << run;
        // Waiting for more than 0 sleeps works in both runs because the counters restart with each
        // search. Once the sender sleeps, it has also finished counting its question, so the count
        // can be compared without polling.
        WaitForSenderSleep(0);
        EXPECT_EQ(TavSearch::questionsSent(), 1u) << "run " << run;
        EXPECT_EQ(TavSearch::DequeueEvent(), nullptr) << "run " << run << " starts with an empty queue";

        Answer("tav-kore-wa-desu|TAV-S|LIC-000" + std::to_string(run) + "|Villa");
        ASSERT_TRUE(Eventually([] { return TavSearch::datagramsTaken() == 1; })) << "run " << run;
        auto e = TavSearch::DequeueEvent();
        ASSERT_TRUE(e && e->eventFound()) << "run " << run;
        EXPECT_EQ(e->eventFound()->licenseID(), "LIC-000" + std::to_string(run));
        // This answer is never dequeued by the test, so that Stop has something to discard.
        Answer("tav-kore-wa-desu|TAV-S|LIC-0009|Left in the queue");
        ASSERT_TRUE(Eventually([] { return TavSearch::receiverWaits() > 0; })); // pausing after the first
        // The receiver pauses after the first answer and takes the second only when the pause is
        // over, so the clock has to be moved by its length.
        StepClock(TavSearch::kReceivePauseMs);
        ASSERT_TRUE(Eventually([] { return TavSearch::datagramsTaken() == 2; })) << "run " << run;

        TavSearch::Stop();
        EXPECT_FALSE(TavSearch::isRunning()) << "run " << run;
        EXPECT_EQ(TavSearch::localPort(), 0);
        EXPECT_EQ(TavSearch::DequeueEvent(), nullptr) << "run " << run << ": the queue ended with the search";
        // The capture spans both runs, so the count is 1 after run 0 and 2 after run 1: each run
        // ended exactly one sender and one receiver.
        EXPECT_EQ(log.Count("thread_sender  stopped"), static_cast<std::size_t>(run + 1));
        EXPECT_EQ(log.Count("thread_receive  stopped"), static_cast<std::size_t>(run + 1));

        udp::socket again(io);
        again.open(udp::v4());
        std::error_code ec;
        again.bind(udp::endpoint(asio::ip::make_address_v4("127.0.0.1"), port), ec);
        EXPECT_FALSE(ec) << "run " << run << ": the search's socket is still open: " << ec.message();
        // Questions of this run still waiting at the listener are not the next run's.
        while (TryReceive()) {}
    }
}

// Exit code 2 separates a child whose search never got going from one that ended properly, and
// std::_Exit leaves without the normal exit handling under test. The pattern lists both orders
// because either thread may log its end first.
TEST_F(TavSearchTest, ASearchStillRunningWhenTheProcessEndsIsEndedFirst) {
    // In this style the test binary is run again for the child, which goes through SetUp itself.
    // It thus has its own listener and does not inherit threads from the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process starts the search and ends without Stop: the search's threads
    // are stopped and joined on the way out, and the process exits normally.
    EXPECT_EXIT(
        {
            TavSearch::Configure(LoopbackSettings());
            TavSearch::Start();
            if (!TavSearch::isRunning() || !Receive()) std::_Exit(2);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0),
        "thread_sender  stopped(.|\n)*thread_receive  stopped|"
        "thread_receive  stopped(.|\n)*thread_sender  stopped");
}

// Start reports failure through isRunning() and the log, not by a return value, so these are what
// each case checks.
TEST_F(TavSearchTest, StartThatCannotBindLeavesTheSearchStopped) {
    // Holds a port open for the whole test, so that the search cannot bind it.
    udp::socket taken(io);
    taken.open(udp::v4());
    taken.bind(udp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0));

    struct Case {
        const char* name;
        TavSearch::Settings settings;
    };
    TavSearch::Settings portInUse = LoopbackSettings();
    portInUse.localPort = taken.local_endpoint().port();
    TavSearch::Settings badTarget = LoopbackSettings();
    badTarget.targetAddress = "not-an-address";
    for (const Case& c : {Case{"port in use", portInUse}, Case{"bad target", badTarget}}) {
        tavtest::LogCapture log;
        TavSearch::Configure(c.settings);
        TavSearch::Start();
        EXPECT_FALSE(TavSearch::isRunning()) << c.name;
        EXPECT_EQ(TavSearch::DequeueEvent(), nullptr) << c.name;
        EXPECT_TRUE(log.Contains("TavSearch Start")) << c.name;
    }
    // The first case still had the listener as its target, so a question sent in spite of the
    // failed bind would be waiting here.
    EXPECT_FALSE(TryReceive());
}

// Calls the parser directly, without socket or threads. A null result means that the datagram is
// refused.
TEST(TavSearchAnswer, ParsesExactlyFourFieldsBehindTheTag) {
    struct Case {
        std::string datagram;
        bool valid;
        std::string type, licence, name;
    };
    // The prefix has 21 bytes, 16 for the tag and 5 for "|k|l|", so the whole datagram is exactly
    // kMaxAnswerBytes long. One more byte in the cases below must tip it over the limit.
    const std::string atLimit = "tav-kore-wa-desu|k|l|" + std::string(TavSearch::kMaxAnswerBytes - 21, 'n');
    // Empty fields count as fields, so three bare separators are valid, while a fourth separator
    // makes a fifth field and is refused even with nothing behind it. The case with a zero byte
    // gives its length, 16 + 7 = 23, because a plain literal would end at that byte.
    const std::vector<Case> cases = {
        {"tav-kore-wa-desu|TAV-S|LIC-0001|Villa", true, "TAV-S", "LIC-0001", "Villa"},
        {"tav-kore-wa-desu|||", true, "", "", ""},
        {"tav-kore-wa-desu|k|l|Caf\xFF", true, "k", "l", "Caf\xEF\xBF\xBD"}, // invalid byte decoded as U+FFFD
        {atLimit, true, "k", "l", std::string(TavSearch::kMaxAnswerBytes - 21, 'n')},
        {atLimit + "n", false, "", "", ""},
        {"", false, "", "", ""},
        {"tav-kore-wa-desu", false, "", "", ""},
        {"tav-kore-wa-desu|k|l|n|", false, "", "", ""},
        {"tav-kore-wa-desu|k|l|n|x", false, "", "", ""},
        {" tav-kore-wa-desu|k|l|n", false, "", "", ""},
        {"tav-kore-wa-desu |k|l|n", false, "", "", ""},
        {"Tav-kore-wa-desu|k|l|n", false, "", "", ""},
        {std::string("tav-kore-wa-desu|k\0|l|n", 23), true, std::string("k\0", 2), "l", "n"},
    };
    for (const auto& c : cases) {
        // The address is passed in by the caller and not read from the datagram, so it must come
        // back unchanged in each valid case.
        const auto found = TavSearch::ParseAnswer(c.datagram, "192.0.2.7");
        ASSERT_EQ(found != nullptr, c.valid) << c.datagram;
        if (!found) continue;
        EXPECT_EQ(found->address(), "192.0.2.7");
        EXPECT_EQ(found->type(), c.type) << c.datagram;
        EXPECT_EQ(found->licenseID(), c.licence) << c.datagram;
        EXPECT_EQ(found->serverName(), c.name) << c.datagram;
    }
}

} // namespace
