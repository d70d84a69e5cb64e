// The login screen's debug window with its real panels: log forwarding to a loopback
// UDP listener set by the address field's Done (the port optional, 10000 without one),
// the addresses that forward nothing, the cancelled keyboard, the remembered address in
// the next window's placeholder, and the device id a long press puts in the field and
// on the clipboard.
#include "tests/app/factory/ConnectionTestSupport.h"

#include "core/Console.h"
#include "engine/Device.h"
#include "engine/input/Input.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/core/kplIKeyboardManagerController.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>

using namespace connection_test;
using Action = kplKeyboardManagerControllerEKeybordAction;
using engine::Preferences;

namespace {

// A UDP socket on 127.0.0.1 (port 0: a free one).
class Listener {
public:
    // Binds to the loopback address only, so nothing from outside the machine can arrive. If a
    // step fails, port() stays 0, and the tests take that as "not listening".
    explicit Listener(std::uint16_t port = 0) {
        m_fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(port);
        if (m_fd < 0 || bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return;
        // With port 0 the system picks a free port, and getsockname is the way to learn which one;
        // ntohs turns it back from network byte order.
        socklen_t len = sizeof a;
        if (getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len) == 0) m_port = ntohs(a.sin_port);
    }
    ~Listener() {
        // The descriptor may be open even when bind failed, so this asks for the descriptor and
        // not for the port.
        if (m_fd >= 0) close(m_fd);
    }
    std::uint16_t port() const { return m_port; }
    // The next datagram, none within `ms`.
    std::optional<std::string> Receive(int ms = 5000) const {
        pollfd p{m_fd, POLLIN, 0};
        // Waiting in poll keeps recv from blocking forever when nothing is sent. A timeout (0) and
        // an error (-1) both end as "no datagram".
        if (poll(&p, 1, ms) != 1) return std::nullopt;
        // Larger than any UDP payload can be, so a datagram is never cut short.
        char buf[65536];
        const ssize_t n = recv(m_fd, buf, sizeof buf, 0);
        // Only a negative count is a failure: an empty datagram gives an empty string, which
        // differs from no datagram at all.
        return n < 0 ? std::nullopt : std::optional<std::string>(std::string(buf, static_cast<std::size_t>(n)));
    }

private:
    int m_fd = -1;
    std::uint16_t m_port = 0;
};

class DebugWindowTest : public ConnectionTest {
protected:
    // Forwarding is state of the static console, not of a screen, so it is reset here before it
    // can reach the next test.
    void TearDown() override {
        kpl::Console::ForwardTo("", 0);
        ConnectionTest::TearDown();
    }
    // Opening again works on the same panels object of the screen, so a reference from the first
    // call can still be used after the second.
    kplGui3dTavLoginProPanels& Open(kplGui3dTavLoginProController& screen) {
        screen.CreateDebugWindow();
        return Panels(screen);
    }
    // The keyboard ends an edit of the address field.
    static void Keyboard(kplGui3dTavLoginProPanels& panels, const std::string& text, Action action) {
        kplIGui3dTextProController* field = panels.debugIpValue();
        // A failed ASSERT returns from this helper only; the calling test runs on.
        ASSERT_TRUE(field);
        // The text goes in before the callback, which is handed the field and no keyboard (a null
        // pointer).
        field->set_textValue(text);
        (*field->onKeyboardCallback())(nullptr, action, field);
    }
};

} // namespace

TEST_F(DebugWindowTest, DoneForwardsEveryNextLineAsOneDatagramAndRemembersTheAddress) {
    Listener listener;
    ASSERT_NE(0, listener.port());
    auto& screen = NewScreen();
    auto& panels = Open(screen);
    ASSERT_TRUE(panels.debugButton());
    EXPECT_EQ("_debugButton", panels.debugButton()->item()->name());
    EXPECT_EQ("insert ip for debug", panels.debugIpValue()->placeholderValue());
    EXPECT_EQ("NOTIFICATION ERROR", panels.debugNotificationID()->textValue()) << "no main controller runs";
    const std::string address = "127.0.0.1:" + std::to_string(listener.port());
    Keyboard(panels, address, Action::Done);
    // A null debugButton is how these tests recognise a closed window.
    EXPECT_EQ(nullptr, panels.debugButton()) << "the window closes";
    // The connect message is itself the first datagram. It has to be taken out here, or the next
    // Receive would return it instead of the line.
    EXPECT_EQ("Connected to ip --> 127.0.0.1 and port --> " + std::to_string(listener.port()), listener.Receive());
    // Several characters here take more than one byte in UTF-8, so a wrong encoding or a length
    // counted in characters would change what arrives.
    const std::string line = "Grüße from the debug window ✓";
    kpl::Console::WriteLine(line);
    EXPECT_EQ(line, listener.Receive()) << "exactly the line's UTF-8 bytes";
    // Address and port are stored under separate keys, and the next window joins them again as
    // address:port for its placeholder.
    EXPECT_EQ("127.0.0.1", Preferences::GetString("debugIP"));
    EXPECT_EQ(listener.port(), Preferences::GetInt("debugPort", -1));

    Open(screen);
    EXPECT_EQ(address, panels.debugIpValue()->placeholderValue());
}

// This port is fixed and may be in use by another program. The checks of the console and the
// preferences come before the skip, so they run even when the listener could not bind.
TEST_F(DebugWindowTest, AnAddressWithoutPortForwardsToPort10000) {
    Listener listener(kplGui3dTavLoginProPanels::kDefaultDebugPort);
    auto& screen = NewScreen();
    Keyboard(Open(screen), "127.0.0.1", Action::Done);
    EXPECT_EQ(kplGui3dTavLoginProPanels::kDefaultDebugPort, kpl::Console::udpPort());
    EXPECT_EQ(10000, Preferences::GetInt("debugPort", -1));
    if (listener.port() == 0) GTEST_SKIP() << "port 10000 is taken on this machine";
    EXPECT_EQ("Connected to ip --> 127.0.0.1 and port --> 10000", listener.Receive());
}

// The list covers a host name, an empty text, the port just above 65535, port 0, a port that is no
// number, an IPv6 address and a colon with nothing after it. Leaving out the port is allowed only
// together with its colon.
TEST_F(DebugWindowTest, AnythingButAnIPv4AddressAndAPortFrom1To65535ForwardsNothing) {
    auto& screen = NewScreen();
    for (const char* text :
         {"myhost:9999", "", "127.0.0.1:65536", "127.0.0.1:0", "127.0.0.1:abc", "fe80::1:9999", "10.1.2.3:"}) {
        SCOPED_TRACE(text);
        // Made anew in each round, so an error line from an earlier text cannot satisfy the check
        // for this one.
        tavtest::LogCapture log;
        Keyboard(Open(screen), text, Action::Done);
        EXPECT_FALSE(kpl::Console::isForwarding());
        EXPECT_TRUE(log.Contains("Error on connect to debug --> "));
        EXPECT_FALSE(Preferences::HasKey("debugIP"));
        EXPECT_FALSE(Preferences::HasKey("debugPort"));
    }
}

// The address would be accepted with Done, so it is the Cancel action alone that prevents the
// forwarding.
TEST_F(DebugWindowTest, ACancelledKeyboardChangesNothing) {
    auto& screen = NewScreen();
    auto& panels = Open(screen);
    Keyboard(panels, "127.0.0.1:9999", Action::Cancel);
    EXPECT_NE(nullptr, panels.debugButton()) << "the window stays open";
    EXPECT_FALSE(kpl::Console::isForwarding());
    EXPECT_FALSE(Preferences::HasKey("debugIP"));
}

TEST_F(DebugWindowTest, ALongPressPutsTheDeviceIdInTheFieldAndOnTheClipboard) {
    engine::Device::set_uniqueIdentifier("dev-7f3a-0042");
    auto& screen = NewScreen();
    auto& panels = Open(screen);
    // The press is scripted in screen coordinates, so the position is taken from the field as it
    // is laid out now.
    const std::string at = Px(*panels.debugIpValue()->item());
    Script(login_test::FromNow("2 mouse down 0 " + at + "\n10 mouse up 0 " + at + "\n"));
    // Runs on past the release at 10, so the whole press has been played before the field is read.
    Frames(12);
    ASSERT_TRUE(panels.debugIpValue());
    EXPECT_EQ("dev-7f3a-0042", panels.debugIpValue()->textValue());
    EXPECT_EQ("dev-7f3a-0042", engine::Clipboard::text());
}
