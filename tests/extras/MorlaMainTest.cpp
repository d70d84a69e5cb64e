// The remote track-pad scene against loopback gateways (a UDP sink that takes one frame a
// datagram, a TCP acceptor), on a fake clock: the start-up values and what is stored, the
// gateway texts stored or refused, the frames of pointer moves and of typed text, the
// sliding options panel and the link across pauses. Screens: the pad with its options
// panel shown (morla_*).
#include "extras/morla_main.h"

#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "platform/Clock.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "tests/support/testing/LogCapture.h"
#include "tests/support/testing/TempFolder.h"
#include "tests/toolkit/ScreenshotSupport.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dDeviceInputProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/core/kplIKeyboardManagerController.h"
#include "toolkit/core/kplSystem.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <asio/read.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

namespace {

namespace fs = std::filesystem;
using asio::ip::tcp;
using asio::ip::udp;
using Bytes = std::vector<std::uint8_t>;
using Action = kplKeyboardManagerControllerEKeybordAction;
using engine::Preferences;

const asio::ip::address_v4 kLoopback = asio::ip::make_address_v4("127.0.0.1");

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A gateway on a loopback UDP port: one frame a datagram.
class UdpSink {
public:
    UdpSink() {
        socket.open(udp::v4());
        socket.bind(udp::endpoint(kLoopback, 0));
        socket.non_blocking(true);
    }
    std::uint16_t port() const { return socket.local_endpoint().port(); }
    std::optional<Bytes> Receive() {
        std::optional<Bytes> d;
        Eventually([&] {
            Bytes buf(65536);
            std::error_code ec;
            const std::size_t n = socket.receive(asio::buffer(buf), 0, ec);
            if (ec) return false;
            buf.resize(n);
            d = std::move(buf);
            return true;
        });
        return d;
    }
    asio::io_context io;
    udp::socket socket{io};
};

const Bytes kBack{0x03, 0x00, 0x09, 0x08, 0x00};
const Bytes kReturn{0x03, 0x00, 0x09, 0x0D, 0x00};
const Bytes kEscape{0x03, 0x00, 0x09, 0x1B, 0x00};
Bytes Text(const std::string& s) {
    Bytes b{static_cast<std::uint8_t>((s.size() + 3) & 0xFF), static_cast<std::uint8_t>((s.size() + 3) >> 8), 0x08,
            static_cast<std::uint8_t>(s.size() & 0xFF), static_cast<std::uint8_t>(s.size() >> 8)};
    // room first: g++ 12 takes the growth from five bytes for a copy past them (a false -Warray-bounds)
    b.reserve(b.size() + s.size());
    b.insert(b.end(), s.begin(), s.end());
    return b;
}

class MorlaMainTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = tavtest::NewTempFolder("tav-morla-");
        platform::SetUserDataDir(dir);
        platform::EngineLog::SetQuiet(true);
        engine::Preferences::Reset();
        vnUtility::ResetStatic();
        vnScreen::ResetStatic();
        kpl::Stage::kplSystem::ResetStatic();
        engine::Screen::SetSize(1080, 1920);
        morla_main::Configure({});
        engine::ApplicationOptions options;
        options.headless = true;
        app = std::make_unique<engine::Application>(options, &clock);
        app->SetSleeper([](std::chrono::nanoseconds) {});
    }
    void TearDown() override {
        app.reset();
        kpl::Stage::Gui::System::Term();
        morla_main::Configure({});
        kpl::Stage::kplSystem::ResetStatic();
        vnUtility::ResetStatic();
        vnScreen::ResetStatic();
        engine::Preferences::Reset();
        platform::EngineLog::SetQuiet(false);
        platform::SetUserDataDir({});
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    morla_main* Make() {
        morla_main* m = app->world().CreateObject("morla_main")->AddComponent<morla_main>();
        Frames(1);
        return m;
    }
    void Frames(int n, int ms = 16) {
        for (int i = 0; i < n; ++i) {
            clock.AdvanceMs(ms);
            app->world().Step();
        }
    }
    // The stored gateway: the UDP sink, with "start" set.
    void StoreSink(bool start = true) {
        Preferences::SetString("gateway", "127.0.0.1");
        Preferences::SetInt("gateway_port", sink.port());
        Preferences::SetString("type", "udp");
        Preferences::SetInt("start", start ? 1 : 0);
    }
    // The field's text changes as the user's keys would change it.
    static void Change(kplIGui3dTextProController* field, const std::string& text, Action a = Action::TextChange) {
        field->set_textValue(text);
        (*field->onKeyboardCallback())(nullptr, a, field);
    }
    // Every datagram up to the marker (Escape), which proves nothing else came first.
    std::vector<Bytes> SentUntilMarker(morla_main& m) {
        m.escButton()->onClickedCallback()(m.escButton());
        std::vector<Bytes> out;
        for (;;) {
            std::optional<Bytes> d = sink.Receive();
            if (!d || *d == kEscape) return out;
            out.push_back(*d);
        }
    }
    std::string Stored() const {
        return Preferences::GetString("gateway") + "|" + std::to_string(Preferences::GetInt("gateway_port")) + "|" +
               Preferences::GetString("type");
    }

    fs::path dir;
    platform::FakeClock clock;
    std::unique_ptr<engine::Application> app;
    UdpSink sink;
};

TEST_F(MorlaMainTest, StartUpShowsTheStoredOrDefaultValuesAndOpensNoLinkUnlessStartIsSet) {
    struct Case {
        const char* what;
        std::function<void()> store;
        std::string gateway;
        float slider;
        bool toggle;
    };
    const std::vector<Case> cases = {
        {"nothing stored", [] {}, "127.0.0.1:19000:udp", 1, false},
        {"a sensitivity below 1 reads as 1", [] { Preferences::SetFloat("sensitivity", 0.5f); }, "127.0.0.1:19000:udp",
         1, false},
        {"stored values; a port whose low 16 bits are 0 reads as 19000",
         [] {
             Preferences::SetString("gateway", "10.0.0.9");
             Preferences::SetInt("gateway_port", 65536);
             Preferences::SetString("type", "tcp");
             Preferences::SetFloat("sensitivity", 3);
         },
         "10.0.0.9:19000:tcp", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.store();
        morla_main* m = Make();
        ASSERT_NE(m->gatewayField(), nullptr);
        EXPECT_EQ(m->gatewayField()->textValue(), c.gateway);
        EXPECT_FLOAT_EQ(m->sensitivitySlider()->value(), c.slider);
        EXPECT_FLOAT_EQ(m->deviceInput().sensitivity(), c.slider);
        EXPECT_EQ(m->startToggle()->selected(), c.toggle);
        EXPECT_FALSE(m->deviceInput().isStarted());
        EXPECT_FALSE(m->show());
        // the first text stored nothing
        EXPECT_FALSE(Preferences::HasKey("type") && std::string(c.what) == "nothing stored");
    }
    // the deployment's default gateway
    TearDown();
    SetUp();
    morla_main::Configure({"192.168.7.7"});
    EXPECT_EQ(Make()->gatewayField()->textValue(), "192.168.7.7:19000:udp");
}

TEST_F(MorlaMainTest, GatewayTextsAreStoredAndThoseWithABadPortAreRefused) {
    morla_main* m = Make();
    struct Case {
        const char* text;
        std::string stored; // after the text; "same" keeps what was there
    };
    const std::vector<Case> cases = {
        {"h:5000", "h|5000|tcp"},
        {"h", "h|19000|tcp"},
        {"10.0.0.2:7000:udp", "10.0.0.2|7000|udp"},
        {"h:65536:udp", "same"},
        {"h:abc", "same"},
        {"h:0:udp", "same"},
        {"h:", "same"},
        {"h:-1", "same"},
        {"a:1:b:c", "|19000|tcp"},
        {"h:65535:udp", "h|65535|udp"},
        {"h: 80", "same"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Preferences::SetString("gateway", "kept");
        Preferences::SetInt("gateway_port", 4242);
        Preferences::SetString("type", "udp");
        tavtest::LogCapture log;
        Change(m->gatewayField(), c.text);
        EXPECT_EQ(Stored(), c.stored == "same" ? "kept|4242|udp" : c.stored);
        EXPECT_EQ(log.Count("Gateway refused"), c.stored == "same" ? 1u : 0u);
    }
    // the end of editing stores too; the link is not touched
    Change(m->gatewayField(), "h:6000", Action::Done);
    EXPECT_EQ(Stored(), "h|6000|tcp");
    EXPECT_FALSE(m->deviceInput().isStarted());
    EXPECT_EQ(m->deviceInput().port(), 19000);
}

TEST_F(MorlaMainTest, PointerEventsBecomeFramesScaledToTheScreen) {
    engine::Screen::SetSize(1000, 500);
    StoreSink();
    Preferences::SetFloat("sensitivity", 2);
    morla_main* m = Make();
    ASSERT_TRUE(m->deviceInput().isStarted());
    kplIGui3dDeviceInputProController* pad = m->pad();
    ASSERT_NE(pad, nullptr);
    pad->onMouseMoveCallback()(pad, {10, 10}, {250, -125});
    pad->onMouseDragCallback()(pad, {10, 10}, {-500, 0});
    pad->onMouseScrollCallback()(pad, {10, 10}, {0, 250});
    pad->onMouseDownCallback()(pad, {}, {});
    pad->onMouseUpCallback()(pad, {}, {});
    pad->onMouseLeftClickCallback()(pad, {}, {});
    pad->onMouseRightClickCallback()(pad, {}, {});
    m->backButton()->onClickedCallback()(m->backButton());
    const std::vector<Bytes> expected = {
        {0x09, 0x00, 0x06, 0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x00, 0x3F}, // (0.25, 0.25) x 2
        {0x09, 0x00, 0x06, 0x00, 0x00, 0x80, 0xBF, 0x00, 0x00, 0x00, 0x80}, // (-0.5, -0) x 2
        {0x09, 0x00, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xBF}, // (0, -0.5), not scaled
        {0x01, 0x00, 0x02},
        {0x01, 0x00, 0x03},
        {0x01, 0x00, 0x04},
        {0x01, 0x00, 0x01},
        kBack,
    };
    EXPECT_EQ(SentUntilMarker(*m), expected);
}

TEST_F(MorlaMainTest, TypedTextIsSentAsTheRemoteTextMustChangeAndNeverLogged) {
    StoreSink();
    morla_main* m = Make();
    kplIGui3dTextProController* field = m->keyboardField();
    ASSERT_NE(field, nullptr);
    tavtest::LogCapture log;

    // typing two letters and ending the edit
    Change(field, "a");
    Change(field, "ab");
    Change(field, "ab", Action::Done);
    EXPECT_EQ(field->textValue(), "");
    EXPECT_EQ(SentUntilMarker(*m), (std::vector<Bytes>{Text("a"), Text("b"), kReturn}));

    struct Step {
        const char* what;
        std::string text;
        std::vector<Bytes> sent;
    };
    const std::vector<Step> steps = {
        {"typing at the end", "hello w\xC3\xB6rld", {Text("hello w\xC3\xB6rld")}},
        {"deleting three characters", "hello w\xC3\xB6", {kBack, kBack, kBack}},
        {"replacing the last character", "hello wo", {kBack, Text("o")}},
        {"the same text", "hello wo", {}},
        {"replacing in the middle", "help wo", {kBack, kBack, kBack, kBack, kBack, Text("p wo")}},
        {"emptying", "", {kBack, kBack, kBack, kBack, kBack, kBack, kBack}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        Change(field, s.text);
        EXPECT_EQ(SentUntilMarker(*m), s.sent);
    }
    EXPECT_GE(log.Count("Text Changed!!!"), steps.size());
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.find("hello"), std::string::npos) << line;
        EXPECT_EQ(line.find("help"), std::string::npos) << line;
    }
}

TEST_F(MorlaMainTest, TheOptionsPanelSlidesInAQuarterSecondAndAScreenChangeHidesIt) {
    morla_main* m = Make();
    engine::Transform* panel = m->optionsPanel()->item()->transform();
    const float hidden = panel->localPosition().x;
    const float tab = m->optionsButton()->item()->transform()->localPosition().x;
    EXPECT_GT(tab, 0);
    const float shown = hidden + tab;

    m->optionsButton()->onClickedCallback()(m->optionsButton());
    EXPECT_TRUE(m->show());
    EXPECT_FLOAT_EQ(panel->localPosition().x, hidden); // the first frame at a = 0
    Frames(1, 125);
    EXPECT_NEAR(panel->localPosition().x, hidden + 0.5f * tab, 1e-4f);
    Frames(2, 125);
    EXPECT_NEAR(panel->localPosition().x, shown, 1e-5f);

    // a screen change hides it without flipping _show: the next press leaves it hidden
    engine::Screen::SetSize(1280, 720);
    Frames(2);
    EXPECT_TRUE(m->show());
    const float hiddenAfter = panel->localPosition().x;
    const float tabAfter = m->optionsButton()->item()->transform()->localPosition().x;
    m->optionsButton()->onClickedCallback()(m->optionsButton());
    Frames(20);
    EXPECT_FALSE(m->show());
    EXPECT_NEAR(panel->localPosition().x, hiddenAfter, 1e-5f);
    m->optionsButton()->onClickedCallback()(m->optionsButton());
    Frames(20);
    EXPECT_NEAR(panel->localPosition().x, hiddenAfter + tabAfter, 1e-5f);
    // hiding again after another screen change keeps the tab on the screen
    engine::Screen::SetSize(1080, 1920);
    Frames(2);
    engine::Screen::SetSize(1280, 720);
    Frames(2);
    EXPECT_NEAR(panel->localPosition().x, hiddenAfter, 1e-5f);
}

TEST_F(MorlaMainTest, ThePadsCaptionStaysAtItsMiddleAndTheButtonsStandClearOfTheEdges) {
    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{1280, 720}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        TearDown();
        SetUp();
        engine::Screen::SetSize(width, height);
        morla_main* m = Make();
        m->optionsButton()->onClickedCallback()(m->optionsButton());
        Frames(20);

        // the open panel moves nothing on the pad: its caption stays at the pad's middle
        const engine::Bounds caption = m->pad()->text()->textBounds();
        const engine::Bounds pad = m->pad()->item()->bounds();
        EXPECT_NEAR(pad.center().x, caption.center().x, 0.01f);
        EXPECT_NEAR(pad.center().y, caption.center().y, 0.01f);

        // the field runs across the whole screen: the buttons stand in from its ends
        const engine::Vector3 field = m->keyboardField()->item()->transform()->position();
        const float right = field.x + m->keyboardField()->item()->size().x;
        EXPECT_GT(m->backButton()->item()->transform()->position().x, field.x + 1e-3f);
        EXPECT_LT(m->escButton()->item()->transform()->position().x + m->escButton()->item()->size().x, right - 1e-3f);
        EXPECT_LT(m->optionsButton()->item()->transform()->position().x + m->optionsButton()->item()->size().x,
                  right - 1e-3f);
    }
}

TEST_F(MorlaMainTest, TheLinkFollowsTheToggleAndPausesOnlyWhenStartWasSetAtStartUp) {
    struct Case {
        const char* what;
        bool startAtStartUp;
        std::optional<bool> toggle; // switched after start-up
        bool openWhilePaused, openAfterResume;
    };
    const std::vector<Case> cases = {
        {"start set", true, std::nullopt, false, true},
        {"start not set", false, std::nullopt, false, false},
        {"start not set, toggle switched on", false, true, true, true},
        {"start set, toggle switched off", true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        StoreSink(c.startAtStartUp);
        morla_main* m = Make();
        EXPECT_EQ(m->deviceInput().isStarted(), c.startAtStartUp);
        if (c.toggle) {
            m->startToggle()->set_selected(*c.toggle);
            EXPECT_EQ(Preferences::GetInt("start"), *c.toggle ? 1 : 0);
            EXPECT_EQ(m->deviceInput().isStarted(), *c.toggle);
        }
        app->SetPaused(true);
        EXPECT_EQ(m->deviceInput().isStarted(), c.openWhilePaused);
        app->SetPaused(false);
        EXPECT_EQ(m->deviceInput().isStarted(), c.openAfterResume);
    }
}

TEST_F(MorlaMainTest, TheToggleOpensTheStoredTcpGatewayAndCloses) {
    asio::io_context io;
    tcp::acceptor acceptor(io, tcp::endpoint(kLoopback, 0));
    morla_main* m = Make();
    Change(m->gatewayField(), "127.0.0.1:" + std::to_string(acceptor.local_endpoint().port()));
    EXPECT_EQ(Preferences::GetString("type"), "tcp");
    m->startToggle()->set_selected(true);
    tcp::socket peer(io);
    acceptor.accept(peer);
    ASSERT_TRUE(Eventually([&] { return m->deviceInput().isConnected(); }));
    m->backButton()->onClickedCallback()(m->backButton());
    Bytes got(kBack.size());
    asio::read(peer, asio::buffer(got));
    EXPECT_EQ(got, kBack);
    m->startToggle()->set_selected(false);
    EXPECT_FALSE(m->deviceInput().isStarted());
    std::error_code ec;
    Bytes more(1);
    peer.read_some(asio::buffer(more), ec);
    EXPECT_TRUE(ec); // closed
}

// ---- screens

struct ScreenSize {
    int width, height;
};

class MorlaScreenshotTest : public MorlaMainTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void TearDown() override {
        MorlaMainTest::TearDown();
        m_device.Stop();
    }
    toolkit_test::ScreenDevice m_device;
};

TEST_P(MorlaScreenshotTest, ThePadWithItsOptionsPanelShown) {
    std::string error;
    if (!m_device.Start(GetParam().width, GetParam().height, &error))
        GTEST_SKIP() << "no headless OpenGL ES 3 context: " << error;
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    morla_main* m = Make();
    m->optionsButton()->onClickedCallback()(m->optionsButton());
    Frames(30);
    toolkit_test::ScreenDevice::Check("morla_" + std::to_string(GetParam().width) + "x" +
                                      std::to_string(GetParam().height) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Sizes, MorlaScreenshotTest, ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{1280, 720}),
                         [](const auto& p) {
                             return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

} // namespace
