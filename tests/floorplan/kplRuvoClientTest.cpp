// The connection status client: its label for each driver callback, the fixed port,
// and the cloud lookup against a loopback stub, whose answer restarts the driver only
// on a valid address while nothing is connected.
#include "tests/floorplan/FloorPlanTestSupport.h"

#include "engine/SceneObject.h"
#include "floorplan/client/DriverTav.h"
#include "protocol/TcpClientTavConnector.h"
#include "tests/support/HttpStub.h"
#include "tests/support/testing/Contrast.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace floorplan_test;
using kpl::Ruvo::DriverTav;
using Setting = kpl::Storage::Data::Setting;

class kplRuvoClientTest : public FloorPlanTest {
protected:
    void SetUp() override {
        FloorPlanTest::SetUp();
        client = engine::SceneObject::Create("m_client")->AddComponent<kplRuvoClient>();
    }
    void TearDown() override {
        kpl::Ruvo::TcpClientTavConnector::set_allowPlainHttp(false);
        FloorPlanTest::TearDown();
    }
    kplRuvoClientController& c() { return client->controller(); }
    DriverTav& d() { return c().driver(); }
    std::string Text() { return c().view()->text()->text(); }
    engine::Color Color() { return c().view()->item()->mesh()->color(); }

    kplRuvoClient* client = nullptr;
};

TEST_F(kplRuvoClientTest, EachCallbackShowsItsTextAndColour) {
    c().set_logPrefix("Home");
    DownloadOutcome progress;
    progress.end = false;
    progress.percent = 0.379f;
    DownloadOutcome failed;
    failed.err = kpl::EError::Failed;
    failed.info = "Error reading the server configuration file";
    DownloadOutcome done;
    const engine::Color download = c().colorDownload();
    const struct {
        const char* name;
        std::function<void()> raise;
        std::string text;
        engine::Color color;
    } cases[] = {
        {"error",
         [&] {
             d().onErrorCallback()(d(), DriverTav::EType::Monitor, DriverTav::EState::StreamError,
                                   std::string("Keep Alive Timeout"));
         },
         "Home Keep Alive Timeout", c().colorError()},
        {"refused",
         [&] {
             d().onConnectedCallback()(d(), DriverTav::EState::AuthenticationFailed,
                                       std::string("Authentication failed"));
         },
         "Home Authentication failed", c().colorError()},
        {"opened", [&] { d().onConnectedCallback()(d(), DriverTav::EState::Opened, std::string("ok")); }, "Home ",
         c().colorOk()},
        {"reconnect", [&] { d().onReconnectCallback()(d()); }, "Home Reconnect with ", download},
        {"37.9 %", [&] { d().onDonwloadingDbCallback()(d(), progress); }, "Home 37 %",
         engine::Color(download.r, download.g, download.b, 0.3f + (download.a - 0.3f) * 0.379f)},
        {"download failed", [&] { d().onDonwloadingDbCallback()(d(), failed); },
         "Home Error reading the server configuration file", c().colorError()},
        {"download done", [&] { d().onDonwloadingDbCallback()(d(), done); }, "Home ", c().colorOk()},
        {"ready", [&] { d().onDbReadyCallback()(d(), "x.ruvo", "anna"); }, "Home ", c().colorOk()},
        {"refresh", [&] { d().onRefreshCallback()(d()); }, "Home ", c().colorOk()},
        {"stop", [&] { d().onStopCallback()(d()); }, "Home ", c().colorInit()},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        k.raise();
        EXPECT_EQ(Text(), k.text);
        const engine::Color got = Color();
        EXPECT_NEAR(got.r, k.color.r, 1e-4);
        EXPECT_NEAR(got.g, k.color.g, 1e-4);
        EXPECT_NEAR(got.b, k.color.b, 1e-4);
        EXPECT_NEAR(got.a, k.color.a, 1e-4);
        // the text reads on the half-transparent pill over the scene's dark backdrop
        const engine::Color pill(got.r * got.a, got.g * got.a, got.b * got.a, 1);
        EXPECT_GE(tavtest::ContrastRatio(c().view()->text()->color(), pill), 4.5f) << pill.ToString();
    }
    // the alpha rises with the percentage
    float last = -1;
    for (float p : {0.0f, 0.25f, 0.5f, 1.0f}) {
        progress.percent = p;
        d().onDonwloadingDbCallback()(d(), progress);
        EXPECT_GE(Color().a, last);
        last = Color().a;
    }
}

// The label is a box 0.1 wider than its text (a blank one too), its corners round but
// for the bottom-right one, which lies in the screen's bottom-right corner.
TEST_F(kplRuvoClientTest, TheLabelIsABoxWiderThanItsTextInTheScreensCorner) {
    auto* camera = kpl::Stage::Gui::System::mainCamera();
    ASSERT_TRUE(camera);
    const engine::Vector3 low = camera->worldViewMin(), high = camera->worldViewMax();
    for (const std::string& prefix : {std::string(), std::string("Home")}) {
        SCOPED_TRACE("prefix '" + prefix + "'");
        c().set_logPrefix(prefix);
        client->print_client("", c().colorOk());
        kplIGui3dItem& item = *c().view()->item();
        EXPECT_EQ(Text(), prefix + " ");
        EXPECT_NEAR(item.size().x, c().view()->text()->textBounds().size().x + 0.1f, 1e-5);
        EXPECT_FLOAT_EQ(item.mesh()->cornerRadius(), 0.025f);
        EXPECT_EQ(item.mesh()->cornerMask(), 11);
        const engine::Bounds b = item.bounds();
        EXPECT_NEAR(b.max().x, high.x, 1e-4);
        EXPECT_NEAR(b.min().y, low.y, 1e-4);
    }
}

TEST_F(kplRuvoClientTest, LoginStartAlwaysConnectsOn18000) {
    c().LoginStart("server.lan", 4000, "anna", "pw", "Home");
    ASSERT_EQ(session->starts.size(), 1u);
    EXPECT_EQ(session->starts[0].host, "server.lan");
    EXPECT_EQ(session->starts[0].port, 18000);
    EXPECT_EQ(d().connectionName(), "Home");
    c().LoginStop();
    EXPECT_EQ(d().connectionName(), "");
}

class kplRuvoClientLookupTest : public kplRuvoClientTest {
protected:
    void SetUp() override {
        kplRuvoClientTest::SetUp();
        kpl::Ruvo::TcpClientTavConnector::set_allowPlainHttp(true);
        d().set_urlResolveIP("http://127.0.0.1:" + std::to_string(stub.port()));
        Setting::LoginResolve row;
        row.set_NAME("Home");
        row.set_DATA(R"({"serial":"TAV0000001","ip":"192.168.1.20:18000"})");
        Setting::SaveLoginResolve(row);
        c().set_beginAddress("192.168.1.20");
    }
    // Starts the saved connection "Home" and runs the frames of a lookup answered with
    // `answer`; the starts of the driver that followed.
    std::vector<FakeDriverSession::Started> LookUp(const std::string& answer, const std::string& name = "Home") {
        stub.Answer("/info/tav.php", 200, answer);
        c().LoginStart("192.168.1.20", 18000, "anna", "pw", name);
        return RunLookup();
    }
    // Frames until the driver restarts or no lookup runs any more (none started, or its
    // answer used): the driver restarts only at a lookup's end. Bounded, in case the
    // lookup never ends.
    std::vector<FakeDriverSession::Started> RunLookup() {
        lookupLog.reset();
        lookupLog = std::make_unique<tavtest::LogCapture>();
        const std::size_t before = session->starts.size();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (session->starts.size() == before && client->isLookingUp()) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the lookup did not end";
                break;
            }
            Frames(1);
        }
        return {session->starts.begin() + static_cast<std::ptrdiff_t>(before), session->starts.end()};
    }

    tavtest::HttpStub stub;
    std::unique_ptr<tavtest::LogCapture> lookupLog; // what the last lookup logged
};

TEST_F(kplRuvoClientLookupTest, AnAnswerRestartsTheDriverOnTheCloudsAddressOrTheSavedHost) {
    auto starts = LookUp("{'remoteip':'10.0.0.5'}");
    ASSERT_GE(starts.size(), 1u);
    EXPECT_EQ(starts[0].host, "10.0.0.5");
    EXPECT_EQ(starts[0].port, 18000);
    EXPECT_EQ(starts[0].user, "anna");
    EXPECT_EQ(starts[0].password, "pw");
    const auto requests = stub.requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, "data=%7B%22serial%22%3A%22TAV0000001%22%7D");

    // the restart looks up again; an answer equal to the address being tried goes back
    // to the saved host
    starts = RunLookup();
    ASSERT_GE(starts.size(), 1u);
    EXPECT_EQ(starts[0].host, "192.168.1.20");
}

TEST_F(kplRuvoClientLookupTest, NoRowOrAnOpenedConnectionMeansNoRestart) {
    // no LOGINRESOLVE row: no lookup starts, so nothing can restart the driver
    EXPECT_TRUE(LookUp("{'remoteip':'10.0.0.5'}", "Cabin").empty());
    EXPECT_FALSE(client->isLookingUp());
    EXPECT_TRUE(stub.requests().empty());
    // opened: the lookup runs to its end (its answer is logged) and keeps the connection
    session->command = kpl::Ruvo::tcp_client::EState::Opened;
    EXPECT_TRUE(LookUp("{'remoteip':'10.0.0.5'}").empty());
    EXPECT_TRUE(lookupLog->Contains("[10.0.0.5]"));
    EXPECT_FALSE(stub.requests().empty());
}

TEST_F(kplRuvoClientLookupTest, AnAddressThatIsNoHostIsIgnoredWithALogLine) {
    const struct {
        const char* answer;
        bool refused; // an address given, and refused
    } cases[] = {
        {"{'remoteip':'evil host'}", true},
        {"{\"remoteip\":\"10.0.0.5\\r\\nX\"}", true},
        {"{'remoteip':'http://10.0.0.5/'}", true},
        {"not json", false},
        {"{'remoteip':''}", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.answer);
        EXPECT_TRUE(LookUp(k.answer).empty());
        // the lookup ran to its end (its answer is logged), but nothing restarted
        EXPECT_TRUE(lookupLog->Contains("[server]"));
        EXPECT_EQ(lookupLog->Contains("is no host name or IP address"), k.refused);
        c().LoginStop();
    }
}

TEST(kplRuvoClientAddress, OnlyHostNamesAndAddressesAreValid) {
    for (const char* ok : {"10.0.0.5", "server.example", "my-host", "fe80::1", "a.b.c.example."})
        EXPECT_TRUE(kplRuvoClient::IsValidRemoteAddress(ok)) << ok;
    for (const char* bad :
         {"", "evil host", "10.0.0.5\r\nX", "http://x", "a/b", "-a.example", "10.0.0.999", "x..y", "a@b", "[::1]"})
        EXPECT_FALSE(kplRuvoClient::IsValidRemoteAddress(bad)) << bad;
    // a zero byte inside: the address readers would stop there and pass the rest over
    for (const std::string& bad :
         {std::string("10.0.0.5\0evil", 13), std::string("fe80::1\0", 8), std::string("host.example\0x", 14)})
        EXPECT_FALSE(kplRuvoClient::IsValidRemoteAddress(bad));
}

} // namespace
