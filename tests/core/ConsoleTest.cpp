/*
 * Checks that console lines go to the log and, while a target is set, to a UDP address as plain
 * UTF-8 datagrams. A real socket on the loopback address receives what the console sends, so the
 * tests compare actual bytes. The forwarding target is shared by the whole process, which is why
 * tests that set one also hold a guard that switches it off again. The last test covers word
 * building, error names and the exception type.
 */
#include "core/Console.h"
#include "core/Globals.h"
#include "core/kplException.h"

#include "platform/EngineLog.h"
#include "tests/support/testing/LogCapture.h"

#include <SQLiteCpp/Exception.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <optional>
#include <stdexcept>
#include <thread>

namespace {

// A UDP socket on 127.0.0.1 with a free port.
class LoopbackListener {
public:
    LoopbackListener() {
        m_fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free one. getsockname then reads back which it was, so
        // parallel runs do not collide.
        a.sin_port = 0;
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len);
        m_port = ntohs(a.sin_port);
    }
    ~LoopbackListener() { ::close(m_fd); }
    std::uint16_t port() const { return m_port; }
    // The next datagram, or nullopt when none arrives within the wait.
    std::optional<std::string> Receive(int waitMs = 2000) {
        pollfd p{m_fd, POLLIN, 0};
        // poll gives 0 on a timeout and -1 on an error, and both end as nullopt.
        if (::poll(&p, 1, waitMs) != 1) return std::nullopt;
        // Larger than the biggest UDP payload over IPv4, 65507 bytes, so a datagram is never cut
        // short.
        char buf[70000];
        ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
        if (n < 0) return std::nullopt;
        // Built with the received length, so a stray terminator or zero byte would show up in the
        // comparison.
        return std::string(buf, static_cast<std::size_t>(n));
    }

private:
    int m_fd = -1;
    std::uint16_t m_port = 0;
};

// Switches forwarding off in its destructor, so this also happens when a failed ASSERT leaves the
// test early.
struct ForwardOff {
    ~ForwardOff() { kpl::Console::ForwardTo("", 0); }
};

} // namespace

// Runs first in its own process under CTest: the process-wide defaults.
TEST(Console, DefaultsBeforeAnyForwardTarget) {
    EXPECT_EQ(kpl::Console::udpHost(), "127.0.0.1");
    EXPECT_EQ(kpl::Console::udpPort(), 10000);
    EXPECT_FALSE(kpl::Console::isForwarding());
}

TEST(Console, ForwardsEachLineAsExactlyItsUtf8Bytes) {
    ForwardOff off;
    LoopbackListener listener;
    tavtest::LogCapture log;
    kpl::Console::ForwardTo("127.0.0.1", listener.port());
    ASSERT_TRUE(kpl::Console::isForwarding());
    EXPECT_EQ(kpl::Console::udpPort(), listener.port());

    kpl::Console::WriteLine("abc");
    EXPECT_EQ(listener.Receive(), "abc");
    const std::string text = "temp\xC3\xA9rature \xE4\xB8\xAD 21\xC2\xB0";
    kpl::Console::WriteLine(text);
    EXPECT_EQ(listener.Receive(), text); // no byte-order mark, no terminator
    kpl::Console::Write(std::string("x"));
    EXPECT_EQ(listener.Receive(), "x");
    kpl::Console::WriteLine(42);
    EXPECT_EQ(listener.Receive(), "42");
    kpl::Console::WriteLine(true);
    // Booleans are written as a capitalised word, not as 1 or "true".
    EXPECT_EQ(listener.Receive(), "True");
    kpl::Console::WriteLine(0.1);
    EXPECT_EQ(listener.Receive(), "0.1");
    // The byte FF can never occur in UTF-8. It is replaced by U+FFFD, whose bytes are EF BF BD, so
    // the receiver still gets valid text.
    kpl::Console::WriteLine(std::string_view("bad \xFF byte"));
    EXPECT_EQ(listener.Receive(), "bad \xEF\xBF\xBD byte");
    kpl::Console::WriteLine(kpl::kplException(kpl::EError::Failed, "boom"));
    auto ex = listener.Receive();
    ASSERT_TRUE(ex);
    EXPECT_NE(ex->find("boom"), std::string::npos);
    // Forwarding comes on top of the log and does not replace it.
    EXPECT_TRUE(log.Contains("abc"));
    EXPECT_TRUE(log.Contains(text));
}

// An exception reaches the log as its own message, one line: never as a compiler's name
// for its type.
TEST(Console, AnExceptionIsWrittenAsItsOwnMessage) {
    const std::runtime_error runtime("disk I/O error");
    const SQLite::Exception sqlite("no such table: LOGIN", SQLITE_ERROR);
    // The line feed has to come out as the four visible characters \x0A, which keeps one exception
    // on one log line.
    const std::out_of_range twoLines("first\nsecond");
    const kpl::kplException failed(kpl::EError::Failed, "boom");
    const std::pair<const std::exception*, std::string> cases[] = {
        {&runtime, "disk I/O error"},
        {&sqlite, "no such table: LOGIN"},
        {&twoLines, "first\\x0Asecond"},
        {&failed, "kpl.kplException (Failed): boom"},
    };
    for (const auto& [e, text] : cases) EXPECT_EQ(kpl::Console::ExceptionText(*e), text);
}

TEST(Console, NullAndOversizedLinesNeverReachTheNetworkOrThrow) {
    ForwardOff off;
    LoopbackListener listener;
    tavtest::LogCapture log;
    kpl::Console::ForwardTo("127.0.0.1", listener.port());
    kpl::Console::WriteLine(static_cast<const char*>(nullptr));
    EXPECT_NO_THROW(kpl::Console::WriteLine(std::string(70000, 'x'))); // too large for one datagram
    // 70000 bytes exceed what a datagram can hold. The failed send is reported in the log and not
    // thrown, and the next line still goes out.
    EXPECT_TRUE(log.Contains("Console forward failed"));
    kpl::Console::WriteLine("after");
    EXPECT_EQ(listener.Receive(), "after"); // the first datagram to arrive
}

TEST(Console, EmptyHostOrHostNameLeavesForwardingOff) {
    ForwardOff off;
    LoopbackListener listener;
    kpl::Console::ForwardTo("127.0.0.1", listener.port());
    kpl::Console::ForwardTo("", 1234);
    EXPECT_FALSE(kpl::Console::isForwarding());
    EXPECT_EQ(kpl::Console::udpHost(), "127.0.0.1"); // keeps the last host
    EXPECT_EQ(kpl::Console::udpPort(), listener.port());
    kpl::Console::WriteLine("not sent");
    // A short wait is enough here, since the full one would be spent each time nothing arrives.
    EXPECT_FALSE(listener.Receive(50));

    tavtest::LogCapture log;
    // Only a numeric address is accepted. A refused target leaves the earlier host and port
    // readable but does not resume sending.
    kpl::Console::ForwardTo("localhost", 5555); // no name lookup
    EXPECT_FALSE(kpl::Console::isForwarding());
    EXPECT_EQ(kpl::Console::udpHost(), "127.0.0.1");
    EXPECT_EQ(kpl::Console::udpPort(), listener.port());
    EXPECT_TRUE(log.Contains("ForwardTo failed"));
    kpl::Console::ForwardTo("::1", 5555); // IPv4 only
    EXPECT_FALSE(kpl::Console::isForwarding());
}

// Four threads write while the target flips between two sockets 200 times. The datagrams are not
// read: the test only asks that the process survives and ends with forwarding off.
TEST(Console, SendsOverlappingATargetChangeDoNotCrash) {
    ForwardOff off;
    LoopbackListener a, b;
    // Keeps the writers' lines from flooding the log. The setting is static, so it is undone at
    // the end.
    platform::EngineLog::SetQuiet(true);
    std::atomic<bool> stop{false};
    std::vector<std::thread> writers;
    for (int i = 0; i < 4; ++i)
        writers.emplace_back([&] {
            while (!stop.load()) kpl::Console::WriteLine("line");
        });
    for (int i = 0; i < 200; ++i) kpl::Console::ForwardTo("127.0.0.1", (i % 2) ? a.port() : b.port());
    kpl::Console::ForwardTo("", 0);
    // Set only after forwarding is switched off, so the writers also run across that last change.
    stop = true;
    for (auto& t : writers) t.join();
    platform::EngineLog::SetQuiet(false);
    EXPECT_FALSE(kpl::Console::isForwarding());
}

TEST(Globals, ConstantsAndWords) {
    EXPECT_EQ(kpl::Globals::version(), "3.2.0");
    struct W {
        std::uint8_t l, h;
        std::uint16_t w;
    };
    // The low byte comes first: 2 and 1 give 1 * 256 + 2 = 258.
    for (auto c : {W{2, 1, 258}, W{0, 0, 0}, W{0xFF, 0xFF, 0xFFFF}, W{0, 0x80, 0x8000}})
        EXPECT_EQ(kpl::Globals::MakeWord(c.l, c.h), c.w);
    struct D {
        std::uint16_t l, h;
        std::uint32_t d;
    };
    // Same order with 16-bit halves: 5 and 1 give 65536 + 5. The last case sets the top bit, which
    // must stay an unsigned value.
    for (auto c : {D{5, 1, 65536u + 5u}, D{0xFFFF, 0xFFFF, 0xFFFFFFFFu}, D{0, 0x8000, 0x80000000u}})
        EXPECT_EQ(kpl::Globals::MakeDWord(c.l, c.h), c.d);
    EXPECT_EQ(kpl::Globals::DirectorySeparatorChar(), '/');
    EXPECT_EQ(kpl::ToString(kpl::EError::SocketError), "SocketError");
    // A value without a name falls back to its number.
    EXPECT_EQ(kpl::ToString(static_cast<kpl::EError>(42)), "42");
    kpl::kplException e(kpl::EError::OutOfRange, "index");
    EXPECT_EQ(e.errorNumber(), kpl::EError::OutOfRange);
    // what() is the bare message, while the console's ExceptionText puts the type and the error
    // name in front.
    EXPECT_STREQ(e.what(), "index");
}
