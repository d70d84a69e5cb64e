// The remote track-pad client against loopback gateways: a UDP listener (one frame per
// datagram) and a TCP acceptor (frames one after another on the stream).
#include "protocol/TcpClientDeviceInput.h"

#include "protocol/EVirtualKey.h"
#include "tests/protocol/LinkTestSupport.h"
#include "tests/support/testing/Bounded.h"
#include "tests/support/testing/LogCapture.h"
#include "tests/support/testing/RefusedAddress.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using asio::ip::tcp;
using asio::ip::udp;
using kpl::Ruvo::EDeviceInputAction;
using kpl::Ruvo::EVirtualKey;
using kpl::Ruvo::TcpClientDeviceInput;
using link_test::Eventually;
using Bytes = std::vector<std::uint8_t>;

const asio::ip::address_v4 kLoopback = asio::ip::make_address_v4("127.0.0.1");

// The port is known only after the constructor has bound the socket, so a client is pointed at
// port() once the gateway exists.
class UdpGateway {
public:
    // Port 0 takes any free port, which lets tests run side by side. Non-blocking mode is what
    // allows TryReceive to report that nothing has arrived.
    UdpGateway() {
        socket.open(udp::v4());
        socket.bind(udp::endpoint(kLoopback, 0));
        socket.non_blocking(true);
    }
    std::uint16_t port() const { return socket.local_endpoint().port(); }
    // The buffer holds any datagram whole and is then shrunk to the received length, so comparing
    // the result with the expected bytes also checks the length.
    std::optional<Bytes> TryReceive() {
        Bytes buf(65536);
        std::error_code ec;
        const std::size_t n = socket.receive(asio::buffer(buf), 0, ec);
        if (ec) return std::nullopt;
        buf.resize(n);
        return buf;
    }
    // Empty after a timeout, so the caller must test the result before using it.
    std::optional<Bytes> Receive() {
        std::optional<Bytes> d;
        Eventually([&] { return (d = TryReceive()).has_value(); });
        return d;
    }

    asio::io_context io;
    // Needs the io_context above it at construction, so the order of these two members matters.
    udp::socket socket{io};
};

TEST(TcpClientDeviceInput, DefaultsAreTcpOnPort19000WithSensitivityOne) {
    TcpClientDeviceInput client;
    EXPECT_EQ(client.host(), "");
    EXPECT_EQ(client.port(), 19000);
    EXPECT_EQ(client.type(), "tcp");
    EXPECT_EQ(client.sensitivity(), 1.0f);
    EXPECT_FALSE(client.isStarted());
}

// A frame is a two-byte length with the low byte first, an action byte, and the action's data. The
// length does not count itself: a move carries 1 action byte and two 4-byte floats, so it says 9
// and the frame takes 11 bytes.
TEST(TcpClientDeviceInput, BuildsEachFrameAsOneDatagram) {
    struct Case {
        const char* name;
        std::function<void(TcpClientDeviceInput&)> send;
        Bytes expected;
    };
    // With sensitivity 2 the move 1.5, -2.0 goes out as 3.0 and -4.0, whose floats end in 40 40
    // and 80 C0, while the scroll of 1.0 stays 1.0. Text adds its own two-byte count of UTF-8
    // bytes: "a" plus a two-byte character gives 3, and the frame length is 1 + 2 + 3 = 6.
    const std::vector<Case> cases = {
        {"move scaled by the sensitivity",
         [](auto& c) { c.SendMouseMove(1.5f, -2.0f); },
         {0x09, 0x00, 0x06, 0x00, 0x00, 0x40, 0x40, 0x00, 0x00, 0x80, 0xC0}},
        {"scroll not scaled",
         [](auto& c) { c.SendMouseScroll(0.0f, 1.0f); },
         {0x09, 0x00, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F}},
        {"right click", [](auto& c) { c.SendMouseAction(EDeviceInputAction::MouseRightClick); }, {0x01, 0x00, 0x01}},
        {"left down", [](auto& c) { c.SendMouseAction(EDeviceInputAction::MouseLeftDown); }, {0x01, 0x00, 0x02}},
        {"double click",
         [](auto& c) { c.SendMouseAction(EDeviceInputAction::MouseLeftDoubleClick); },
         {0x01, 0x00, 0x05}},
        {"any action value",
         [](auto& c) { c.SendMouseAction(static_cast<EDeviceInputAction>(200)); },
         {0x01, 0x00, 0xC8}},
        {"empty text", [](auto& c) { c.SendKeyboardText(""); }, {0x03, 0x00, 0x08, 0x00, 0x00}},
        {"text in UTF-8",
         [](auto& c) { c.SendKeyboardText("a\xC3\xA9"); },
         {0x06, 0x00, 0x08, 0x03, 0x00, 'a', 0xC3, 0xA9}},
        {"invalid text byte as U+FFFD",
         [](auto& c) { c.SendKeyboardText("\xFF"); },
         {0x06, 0x00, 0x08, 0x03, 0x00, 0xEF, 0xBF, 0xBD}},
        {"return key", [](auto& c) { c.SendKeyboardVirtualKey(13); }, {0x03, 0x00, 0x09, 0x0D, 0x00}},
        {"delete key",
         [](auto& c) { c.SendKeyboardVirtualKey(static_cast<std::uint32_t>(EVirtualKey::Delete)); },
         {0x03, 0x00, 0x09, 0x2E, 0x00}},
        {"key code keeps its low 16 bits",
         [](auto& c) { c.SendKeyboardVirtualKey(0x0012ABCDu); },
         {0x03, 0x00, 0x09, 0xCD, 0xAB}},
    };

    UdpGateway gateway;
    TcpClientDeviceInput client;
    // Any factor other than 1 would do. It makes the scaled move and the unscaled scroll tell
    // apart.
    client.set_sensitivity(2.0f);
    client.SetGateway("127.0.0.1", gateway.port(), "udp");
    tavtest::LogCapture log;
    client.Start();
    ASSERT_TRUE(client.isStarted());
    // All cases share one client and one gateway, and each datagram is taken before the next send.
    // A case that sent a surplus datagram would therefore show up as a wrong frame in the case
    // after it.
    for (const auto& c : cases) {
        c.send(client);
        auto got = gateway.Receive();
        ASSERT_TRUE(got) << c.name;
        EXPECT_EQ(*got, c.expected) << c.name;
    }
    // Sends that succeed write nothing to the log.
    EXPECT_TRUE(log.Lines().empty());
}

// A full cut at the byte limit would put half of the last character into each frame, and neither
// half is valid UTF-8. The client must cut one byte early instead and send the character whole in
// a second frame.
TEST(TcpClientDeviceInput, LongTextGoesOutInFramesCutBetweenCharacters) {
    UdpGateway gateway;
    TcpClientDeviceInput client;
    client.SetGateway("127.0.0.1", gateway.port(), "udp");
    client.Start();
    // One byte short of a full frame, then a two-byte character that must not be split.
    const std::string head(TcpClientDeviceInput::kMaxTextFrameBytes - 1, 'a');
    client.SendKeyboardText(head + "\xC3\xA9");

    auto first = gateway.Receive();
    auto second = gateway.Receive();
    ASSERT_TRUE(first && second);
    // The first frame carries only the head, so every size below follows from n.
    const std::size_t n = head.size();
    // Five bytes precede the text: two for the frame length, one for the action and two for the
    // text count.
    ASSERT_EQ(first->size(), n + 5);
    // The frame length leaves out its own two bytes, hence n + 3 and not n + 5.
    EXPECT_EQ((*first)[0] | ((*first)[1] << 8), static_cast<int>(n + 3));
    EXPECT_EQ((*first)[2], 0x08);
    EXPECT_EQ((*first)[3] | ((*first)[4] << 8), static_cast<int>(n));
    EXPECT_EQ(std::string(first->begin() + 5, first->end()), head);
    // The remaining character is two bytes long, so its count is 2 and its frame length 1 + 2 + 2
    // = 5.
    EXPECT_EQ(*second, (Bytes{0x05, 0x00, 0x08, 0x02, 0x00, 0xC3, 0xA9}));
}

TEST(TcpClientDeviceInput, OnlyLowerCaseTcpSelectsTcp) {
    UdpGateway gateway;
    TcpClientDeviceInput client;
    // "TCP" in capitals is not "tcp": datagrams. The port keeps its low 16 bits.
    client.SetGateway("127.0.0.1", 0x10000u + gateway.port(), "TCP");
    // 0x10000 plus the real port needs 17 bits. Dropping the top one gives the real port back, so
    // the datagram below still reaches the gateway.
    EXPECT_EQ(client.port(), gateway.port());
    client.Start();
    client.SendKeyboardVirtualKey(static_cast<std::uint32_t>(EVirtualKey::Escape));
    auto got = gateway.Receive();
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, (Bytes{0x03, 0x00, 0x09, 0x1B, 0x00}));
    // The frame has arrived, yet isConnected() stays false, because with datagrams there is no
    // connection to report.
    EXPECT_FALSE(client.isConnected());
}

TEST(TcpClientDeviceInput, TcpSendsFramesBackToBackAndStopEndsTheConnection) {
    asio::io_context io;
    tcp::acceptor acceptor(io, tcp::endpoint(kLoopback, 0));
    // Lets the accept below be retried by Eventually while the client is still connecting.
    acceptor.non_blocking(true);
    TcpClientDeviceInput client;
    client.SetGateway("localhost", acceptor.local_endpoint().port(), "tcp"); // a name is resolved
    client.Start();

    tcp::socket peer(io);
    ASSERT_TRUE(Eventually([&] {
        std::error_code ec;
        acceptor.accept(peer, ec);
        return !ec;
    }));
    // The acceptor can see the connection before the client has noted it. Frames sent without a
    // connection are dropped, so sending must wait for the client's own view.
    ASSERT_TRUE(Eventually([&] { return client.isConnected(); }));

    client.SendMouseAction(EDeviceInputAction::MouseLeftDown);
    client.SendMouseMove(1.0f, 0.5f);
    client.SendMouseAction(EDeviceInputAction::MouseLeftUp);
    client.SendKeyboardText("ok");
    client.SendKeyboardVirtualKey(static_cast<std::uint32_t>(EVirtualKey::Back));
    // The five frames stand one after another with nothing between them, so only the length at the
    // head of each marks where the next begins. The sensitivity is left at 1, so the move keeps
    // 1.0 and 0.5.
    const Bytes expected = {0x01, 0x00, 0x02,                                                 //
                            0x09, 0x00, 0x06, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x3F, //
                            0x01, 0x00, 0x03,                                                 //
                            0x05, 0x00, 0x08, 0x02, 0x00, 'o',  'k',                          //
                            0x03, 0x00, 0x09, 0x08, 0x00};

    peer.non_blocking(true);
    Bytes got;
    // TCP keeps no frame borders, so a read may return part of a frame or several at once. The
    // pieces are collected until enough bytes are there; a read that finds nothing returns 0 and
    // adds nothing.
    ASSERT_TRUE(Eventually([&] {
        std::uint8_t buf[256];
        std::error_code ec;
        const std::size_t n = peer.read_some(asio::buffer(buf), ec);
        got.insert(got.end(), buf, buf + n);
        return got.size() >= expected.size();
    }));
    EXPECT_EQ(got, expected);

    client.Stop();
    EXPECT_FALSE(client.isStarted());
    std::error_code readError;
    // An error for no data yet only means that the end has not arrived, so polling goes on until
    // some other error shows up. The variable lives outside the lambda so that the last one can be
    // examined.
    ASSERT_TRUE(Eventually([&] {
        std::uint8_t buf[16];
        peer.read_some(asio::buffer(buf), readError);
        return readError && readError != asio::error::would_block;
    }));
    // Shut down, then closed without lingering: the end of the stream or a reset.
    EXPECT_TRUE(readError == asio::error::eof || readError == asio::error::connection_reset) << readError.message();
}

// A gateway that stops reading never holds the sender up: frames wait in a bounded
// queue where the oldest pointer moves give way, and every button and key frame
// arrives, in order, once the gateway reads again.
TEST(TcpClientDeviceInput, AGatewayThatStopsReadingNeverBlocksTheSender) {
    using namespace std::chrono_literals;
    asio::io_context io;
    tcp::acceptor acceptor(io);
    acceptor.open(tcp::v4());
    // Set on the acceptor before it listens, because accepted connections take their buffer size
    // from it. A small buffer fills sooner, so fewer moves are needed before frames begin to wait.
    acceptor.set_option(asio::socket_base::receive_buffer_size(4096)); // a small window
    acceptor.bind(tcp::endpoint(kLoopback, 0));
    acceptor.listen();
    acceptor.non_blocking(true);
    TcpClientDeviceInput client;
    client.SetGateway("127.0.0.1", acceptor.local_endpoint().port(), "tcp");
    client.Start();
    tcp::socket peer(io);
    ASSERT_TRUE(Eventually([&] {
        std::error_code ec;
        acceptor.accept(peer, ec);
        return !ec;
    }));
    ASSERT_TRUE(Eventually([&] { return client.isConnected(); }));

    // Counts every move and scroll sent, to be compared with the number that arrives.
    std::size_t moves = 0;
    // The sends run under a time limit, so a client that blocked would fail the test and not hang
    // it.
    tavtest::FinishesWithin(
        [&] {
            // Until the connection is full and frames wait, then past the queue's bound.
            while (client.queuedBytes() == 0 && moves < 10'000'000) {
                // Nothing is read on the other side, so these moves fill the connection until one
                // has to queue. The cap on the count ends the loop even if that never happens.
                client.SendMouseMove(1, 1);
                ++moves;
            }
            client.SendMouseAction(EDeviceInputAction::MouseLeftDown);
            for (int i = 0; i < 20000; ++i, ++moves) client.SendMouseMove(2, 2);
            client.SendKeyboardVirtualKey(static_cast<std::uint32_t>(EVirtualKey::Return));
            for (int i = 0; i < 20000; ++i, ++moves) client.SendMouseScroll(0, 1);
            client.SendMouseAction(EDeviceInputAction::MouseLeftUp);
        },
        60s, "sending to a gateway that reads nothing");
    // The allowance above the bound is the size of the three frames that must not be dropped: 3
    // bytes for the button down, 5 for the key and 3 for the button up.
    EXPECT_LE(client.queuedBytes(), TcpClientDeviceInput::kMaxQueuedBytes + 3 + 5 + 3);

    // The gateway reads again.
    peer.non_blocking(true);
    Bytes stream;
    std::vector<std::uint8_t> actions; // every frame's action, in order
    std::size_t parsed = 0;
    ASSERT_TRUE(Eventually([&] {
        std::uint8_t buf[65536];
        std::error_code ec;
        const std::size_t n = peer.read_some(asio::buffer(buf), ec);
        stream.insert(stream.end(), buf, buf + n);
        // Three bytes are the length and the action, the least needed to look at a frame.
        while (stream.size() - parsed >= 3) {
            const std::size_t length = stream[parsed] | (stream[parsed + 1] << 8);
            // The rest of this frame has not been read yet. It stays in the stream and is parsed
            // from its start after the next read.
            if (stream.size() - parsed < 2 + length) break;
            actions.push_back(stream[parsed + 2]);
            parsed += 2 + length;
        }
        // The button up was sent last, so its arrival means that everything still queued before it
        // has come through.
        return !actions.empty() && actions.back() == static_cast<std::uint8_t>(EDeviceInputAction::MouseLeftUp);
    }));
    // No stray bytes are left behind the last frame. A move dropped in part would have shifted the
    // lengths of all frames after it.
    EXPECT_EQ(parsed, stream.size());
    std::vector<std::uint8_t> others;
    std::size_t movesIn = 0;
    // Scrolls count with the moves, since both may be dropped while waiting. What remains must be
    // exactly the button and key frames in the order sent.
    for (auto a : actions) {
        if (a == static_cast<std::uint8_t>(EDeviceInputAction::MouseMove) ||
            a == static_cast<std::uint8_t>(EDeviceInputAction::MouseScroll))
            ++movesIn;
        else
            others.push_back(a);
    }
    EXPECT_EQ(others, (std::vector<std::uint8_t>{static_cast<std::uint8_t>(EDeviceInputAction::MouseLeftDown),
                                                 static_cast<std::uint8_t>(EDeviceInputAction::KeyboardVirtualKey),
                                                 static_cast<std::uint8_t>(EDeviceInputAction::MouseLeftUp)}));
    EXPECT_LT(movesIn, moves); // the oldest waiting moves gave way
    EXPECT_GT(movesIn, 0u);
    client.Stop();
}

// Covers a send before Start, sends while the connection is refused, a second Stop and a send
// after Stop. None of them may log or fail.
TEST(TcpClientDeviceInput, FramesWithoutAConnectionAreDroppedSilently) {
    const tavtest::RefusedAddress refused; // bound, never listening
    ASSERT_TRUE(refused.ok());
    tavtest::LogCapture log;
    TcpClientDeviceInput client;
    client.SendMouseMove(1, 1); // never started
    client.SetGateway("127.0.0.1", refused.port(), "tcp");
    client.Start();
    client.SendMouseAction(EDeviceInputAction::MouseLeftClick);
    client.SendKeyboardText("lost");
    client.Stop();
    client.Stop();
    client.SendKeyboardVirtualKey(13); // stopped
    EXPECT_FALSE(client.isConnected());
    // The streamed message is evaluated only if the assertion fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

// Names under .invalid are reserved and never resolve. In contrast to the TCP client without a
// connection, which stays silent, a UDP client without a usable address logs at Start and once
// more for each send.
TEST(TcpClientDeviceInput, UdpHostThatIsNoAddressLogsStartAndEverySend) {
    tavtest::LogCapture log;
    TcpClientDeviceInput client;
    client.SetGateway("gateway.invalid", 19000, "udp");
    client.Start();
    EXPECT_TRUE(log.Contains("TcpClientDeviceInput Start"));
    client.SendMouseMove(1, 1);
    client.SendKeyboardVirtualKey(13);
    EXPECT_EQ(log.Count("SendMouseMove"), 1u);
    EXPECT_EQ(log.Count("SendKeyboardVirtualKey"), 1u);
    client.Stop();
}

} // namespace
