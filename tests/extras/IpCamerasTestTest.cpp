// The camera test scene with a loopback UDP collector and short MPEG-4 streams served by
// the loopback HTTP stub at addresses that carry a user and a password: every forwarded
// line is JSON that gives the message back, the reload lines, a scene without view 3,
// eight threads logging at once, and no datagram with the streams' credentials. Screens:
// the four tiles, three playing and one without an address (ip_cameras_test_*).
#include "extras/ip_cameras_test.h"

#include "core/Console.h"
#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/video/VideoPlayer.h"
#include "platform/Clock.h"
#include "platform/Crypto.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "tests/support/HttpStub.h"
#include "tests/support/VideoFixtures.h"
#include "tests/support/testing/LogCapture.h"
#include "tests/support/testing/TempFolder.h"
#include "tests/toolkit/ScreenshotSupport.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSystem.h"

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using asio::ip::udp;
using namespace std::chrono_literals;

// Link builds these two into each stream address, and the reload test then searches the datagrams
// and the log for them. They need to be strings that occur in no message for any other reason.
const std::string kUser = "camuser";
const std::string kPassword = "s3cret-pw";

// Polls in real time, because decoder threads and sockets do not follow the fake clock. The
// condition runs before the deadline is looked at, so it is tried at least once and a success on
// the last try still counts. The 1 ms sleep leaves the processor to the threads being waited for.
bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// A collector on the scene's port 10000, on a loopback address of this process's own
// (the whole 127/8 is loopback), so that runs side by side never share it.
class Collector {
public:
    Collector() {
        // The pid is split into three parts, so two pids below 6,250,000 never give the same
        // address. Pid 12345 gives 100 + 45 = 145, then 123 + 1 = 124, then 0 + 1 = 1, which makes
        // 127.145.124.1.
        const auto pid = static_cast<unsigned>(::getpid());
        address = "127." + std::to_string(100 + pid % 100) + "." + std::to_string((pid / 100) % 250 + 1) + "." +
                  std::to_string((pid / 25000) % 250 + 1);
        // Open and bind are the throwing forms, so a port that can't be had ends the test here and
        // not later as a missing datagram. The collector is a fixture member and so is bound
        // before SetUp runs; what the scene sends early waits in the socket's buffer.
        socket.open(udp::v4());
        socket.bind(udp::endpoint(asio::ip::make_address_v4(address), ip_cameras_test::kCollectorPort));
        // With nothing queued, receive must return an error at once. A blocking receive would hold
        // Eventually inside its condition and its time limit would never be checked.
        socket.non_blocking(true);
    }
    std::optional<std::string> Receive() {
        std::optional<std::string> d;
        Eventually([&] {
            // Larger than the biggest UDP payload over IPv4 (65,507 bytes), so no datagram is cut.
            // The string is then shortened to the bytes received.
            std::string buf(65536, '\0');
            std::error_code ec;
            const std::size_t n = socket.receive(asio::buffer(buf), 0, ec);
            // An error, the usual one being that nothing has arrived yet, counts as "try again".
            // The caller gets an empty optional only after Eventually gives up.
            if (ec) return false;
            buf.resize(n);
            d = std::move(buf);
            return true;
        });
        return d;
    }
    // Every datagram up to the one that holds `marker`, the marker's own left out.
    std::vector<std::string> Until(const std::string& marker) {
        // The marker is taken off the socket too, so the next call begins with whatever was sent
        // after it. The match is a plain substring search, so a message under test must not
        // contain the marker's text. On a timeout the datagrams gathered so far are returned along
        // with the failure.
        std::vector<std::string> out;
        for (;;) {
            std::optional<std::string> d = Receive();
            if (!d) {
                ADD_FAILURE() << "no datagram with " << marker;
                return out;
            }
            if (d->find(marker) != std::string::npos) return out;
            out.push_back(*d);
        }
    }
    std::string address;
    // Declared before the socket, which is constructed from it and has to be destroyed first.
    asio::io_context io;
    udp::socket socket{io};
};

// Some tests call TearDown and SetUp themselves to get a second application, so both must work
// repeatedly on one fixture object. The HTTP stub and the collector are members and stay the same
// across such a restart; the application and the temporary folder are new.
class IpCamerasTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = tavtest::NewTempFolder("tav-cameras-");
        platform::SetUserDataDir(dir);
        platform::EngineLog::SetQuiet(true);
        engine::Preferences::Reset();
        vnUtility::ResetStatic();
        vnScreen::ResetStatic();
        kpl::Stage::kplSystem::ResetStatic();
        engine::Screen::SetSize(1080, 1920);
        engine::ApplicationOptions options;
        options.headless = true;
        // The application takes the address of the fake clock, so time moves for it only when a
        // test advances the clock. The empty sleeper below makes a requested pause return at once.
        app = std::make_unique<engine::Application>(options, &clock);
        app->SetSleeper([](std::chrono::nanoseconds) {});
        // One plain colour per stream, so that a tile showing the wrong stream is visible in the
        // screenshot.
        const auto colours = {engine::Color32{230, 30, 30, 255}, engine::Color32{30, 200, 60, 255},
                              engine::Color32{40, 60, 220, 255}, engine::Color32{230, 200, 40, 255}};
        int i = 0;
        for (const engine::Color32& c : colours) {
            const auto video = tavtest::EncodeMpeg4Stream(64, 48, std::vector<engine::Color32>(25, c));
            // The counter is raised before use, so the paths run from /cam1.ts to /cam4.ts, the
            // same numbers that Link takes. The stub is given the bare path; user and password
            // appear only in the address.
            const std::string path = "/cam" + std::to_string(++i) + ".ts";
            stub.Answer(path, 200, std::string(video.begin(), video.end()), "video/mp2t");
        }
    }
    void TearDown() override {
        // The application goes first, and with it the scene and its players. Only then are the
        // statics they use reset, forwarding switched off and the decoder threads waited for;
        // waiting while players still exist could run into the ten seconds.
        app.reset();
        kpl::Stage::Gui::System::Term();
        kpl::Console::ForwardTo("", 0);
        ip_cameras_test::Configure({});
        stub.Release();
        EXPECT_TRUE(engine::VideoPlayer::WaitForDecoders(10s)) << "a decoder thread did not end";
        kpl::Stage::kplSystem::ResetStatic();
        vnUtility::ResetStatic();
        vnScreen::ResetStatic();
        engine::Preferences::Reset();
        platform::EngineLog::SetQuiet(false);
        // The data folder setting is cleared before the folder is deleted, so nothing is pointed
        // at a path that no longer exists. The error_code form keeps a failed deletion from
        // throwing out of TearDown.
        platform::SetUserDataDir({});
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string Link(int n) const { return stub.Url("/cam" + std::to_string(n) + ".ts", kUser + ":" + kPassword); }
    // Links are filled from the front: a count of 3 leaves links[3] empty, which gives a fourth
    // tile without an address, and 0 starts no stream at all. The collector is set in every case.
    ip_cameras_test::Settings Streams(int count = 4) const {
        ip_cameras_test::Settings s;
        for (int n = 1; n <= count; ++n) s.links[static_cast<std::size_t>(n - 1)] = Link(n);
        s.collector = collector.address;
        return s;
    }
    ip_cameras_test* Make(ip_cameras_test::Settings settings) {
        // The settings are static and have to be in place before the component is added. The one
        // step lets the scene build its views and buttons, so callers can use them at once. The
        // world owns the returned scene, so the pointer is dead after TearDown.
        ip_cameras_test::Configure(std::move(settings));
        auto* scene = app->world().CreateObject("ip_cameras_test")->AddComponent<ip_cameras_test>();
        app->world().Step();
        return scene;
    }
    bool StepUntil(const std::function<bool()>& condition) {
        // Each try moves the fake clock by 16 ms and runs one frame, while the limit is
        // Eventually's 30 real seconds. Decoding takes real time, so the number of frames needed
        // differs between runs and no test should count on it.
        return Eventually([&] {
            clock.AdvanceMs(16);
            app->world().Step();
            return condition();
        });
    }
    static nlohmann::json Parse(const std::string& line) {
        try {
            return nlohmann::json::parse(line);
        } catch (const std::exception& e) {
            // Reports the offending line itself, which a bare parser exception would not show in
            // full.
            ADD_FAILURE() << "no JSON: " << line << " (" << e.what() << ")";
            return {};
        }
    }

    fs::path dir;
    // Declared before the application, which keeps a pointer to it.
    platform::FakeClock clock;
    std::unique_ptr<engine::Application> app;
    tavtest::HttpStub stub;
    Collector collector;
    tavtest::LogCapture log;
};

TEST_F(IpCamerasTest, EveryLineIsJsonInTheCollectorsLayoutAndGivesTheMessageBack) {
    Make({{}, collector.address});
    struct Case {
        const char* what;
        std::function<void(const std::string&)> log;
        std::string message;
        const char* kind;
    };
    // One case for each log level, since the kind comes from the level: Info is reported as "Log",
    // not "Info". The texts hold what JSON has to escape (quotes, backslashes, tab, newline) and a
    // multi-byte UTF-8 character that must come through unchanged.
    const std::vector<Case> cases = {
        {"plain", [](const std::string& m) { engine::Log::Info(m); }, "camera ready", "Log"},
        {"quote and backslash", [](const std::string& m) { engine::Log::Warning(m); }, R"(a "quoted" C:\path\ name)",
         "Warning"},
        {"control characters and UTF-8", [](const std::string& m) { engine::Log::Error(m); },
         "line\tone\nline two \xE2\x82\xAC", "Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.log(c.message);
        // The marker travels the same way after the message, so whatever arrives before it belongs
        // to this case. Exactly one line then shows that the message was neither lost nor sent
        // twice.
        engine::Log::Info("marker");
        const std::vector<std::string> lines = collector.Until("marker");
        ASSERT_EQ(lines.size(), 1u);
        // The raw text is compared as well, because a JSON parser accepts any spacing and key
        // order. The layout has no space before "stackTrace" but one before "logType" and
        // "deviceID".
        EXPECT_EQ(lines[0].find("{\"error\":\""), 0u) << lines[0];
        EXPECT_NE(lines[0].find("\",\"stackTrace\":\"\", \"logType\":\""), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("\", \"deviceID\":\""), std::string::npos) << lines[0];
        const nlohmann::json j = Parse(lines[0]);
        // Comparing after parsing proves the escaping: the parser must give back the very message
        // that was logged.
        EXPECT_EQ(j.value("error", ""), c.message);
        EXPECT_EQ(j.value("logType", ""), c.kind);
        EXPECT_EQ(j.value("deviceID", ""), engine::Device::uniqueIdentifier());
    }
    // a console line arrives as it is, and inside the handler's line
    kpl::Console::WriteLine("from the console");
    // One WriteLine gives two datagrams, and their order is part of the check: first the JSON
    // line, then the bare text.
    engine::Log::Info("marker");
    const std::vector<std::string> lines = collector.Until("marker");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Parse(lines[0]).value("error", ""), "from the console");
    EXPECT_EQ(lines[1], "from the console");
}

TEST_F(IpCamerasTest, TheStackTraceIsBase64AndNoCollectorForwardsNothing) {
    // LogLine is called directly, without a scene. The trace has a newline and quotes to show that
    // the text survives encoding and decoding byte for byte.
    const std::string line = ip_cameras_test::LogLine("m", "at f()\n\"g\"", engine::LogType::Exception);
    const nlohmann::json j = Parse(line);
    const auto trace = platform::Base64Decode(j.value("stackTrace", ""));
    ASSERT_TRUE(trace);
    EXPECT_EQ(std::string(trace->begin(), trace->end()), "at f()\n\"g\"");
    EXPECT_EQ(j.value("logType", ""), "Exception");

    // Empty settings have no collector address, so building the scene must leave forwarding off.
    Make({});
    EXPECT_FALSE(kpl::Console::isForwarding());
}

TEST_F(IpCamerasTest, AReloadForwardsItsTwoLinesWithoutTheStreamsCredentials) {
    ip_cameras_test* scene = Make(Streams());
    // Waits until all four play, so that the click below replaces a running player. The null test
    // comes first because isReady can't be asked of a missing player.
    ASSERT_TRUE(StepUntil([&] {
        for (int n = 1; n <= 4; ++n)
            if (!scene->player(n) || !scene->player(n)->isReady()) return false;
        return true;
    })) << "the four streams did not play";
    // Kept only to compare addresses; after the reload it must not be dereferenced.
    engine::VideoPlayer* before = scene->player(1);
    scene->reload(1)->onClickedCallback()(scene->reload(1));
    EXPECT_NE(scene->player(1), before);
    // The new player still gets the full address with user and password. Only the logged form
    // leaves them out.
    EXPECT_EQ(scene->player(1)->path(), Link(1));
    engine::Log::Info("marker");
    std::vector<std::string> reloads;
    // Covers everything forwarded since the scene was made, not just the reload lines, so start-up
    // messages are searched for the credentials as well.
    for (const std::string& d : collector.Until("marker")) {
        EXPECT_EQ(d.find(kUser), std::string::npos) << d;
        EXPECT_EQ(d.find(kPassword), std::string::npos) << d;
        const nlohmann::json j = Parse(d);
        const std::string message = j.value("error", "");
        // With a start position of 0, rfind tests only whether the message begins with the prefix.
        if (message.rfind("Reload_", 0) == 0) {
            EXPECT_EQ(j.value("logType", ""), "Log");
            reloads.push_back(message);
        }
    }
    // The address line comes before the line with the rendering object. The expected address is
    // built without the user argument, so it is the same link minus its credentials.
    EXPECT_EQ(reloads, (std::vector<std::string>{"Reload_1: Url-->" + stub.Url("/cam1.ts"),
                                                 "Reload_1: RenderingObj-->[view1_picture]"}));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
}

TEST_F(IpCamerasTest, ASceneWithoutView3PlaysTheOtherThreeAndReloadsOnlyThose) {
    ip_cameras_test::Settings settings = Streams();
    // The index is one less than the view number. The view is then missing, but its reload button
    // is still there, which is what makes the click below possible.
    settings.views[2] = false;
    ip_cameras_test* scene = Make(settings);
    EXPECT_EQ(scene->view(3), nullptr);
    ASSERT_NE(scene->reload(3), nullptr);
    for (int n : {1, 2, 4}) EXPECT_NE(scene->player(n), nullptr) << n;
    ASSERT_TRUE(StepUntil([&] { return scene->player(4)->isReady(); }));

    // A second capture that begins here, so its counts hold only what the following clicks log.
    tavtest::LogCapture reloadLog;
    scene->reload(3)->onClickedCallback()(scene->reload(3));
    EXPECT_EQ(reloadLog.Count("Reload_"), 0u);
    const std::array<engine::VideoPlayer*, 3> before = {scene->player(1), scene->player(2), scene->player(4)};
    scene->reloadAllButton()->onClickedCallback()(scene->reloadAllButton());
    EXPECT_NE(scene->player(1), before[0]);
    EXPECT_NE(scene->player(2), before[1]);
    EXPECT_NE(scene->player(4), before[2]);
    // "Reload all" must log one address line for each existing view. A count of 2 would mean a
    // player was opened twice.
    for (int n : {1, 2, 4}) EXPECT_EQ(reloadLog.Count("[info] Reload_" + std::to_string(n) + ": Url-->"), 1u) << n;
    EXPECT_EQ(reloadLog.Count("Reload_3"), 0u);
    // a tile without an address plays nothing
    TearDown();
    // After this restart the old scene pointer is dead until Make assigns a new one.
    SetUp();
    scene = Make(Streams(3));
    ASSERT_NE(scene->player(4), nullptr);
    EXPECT_TRUE(scene->player(4)->path().empty());
    // Unlike a missing view, a view without an address does have a player; it just never leaves
    // Idle.
    EXPECT_EQ(scene->player(4)->state(), engine::VideoPlayer::EState::Idle);
}

TEST_F(IpCamerasTest, TheControlsSitInTheMiddleOfATallScreen) {
    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{1280, 720}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        TearDown();
        SetUp();
        // SetUp puts the size back to 1080x1920, so this has to follow it, and it has to come
        // before Make, which lays out the scene.
        engine::Screen::SetSize(width, height);
        ip_cameras_test* scene = Make(Streams(0));
        for (int n = 1; n <= ip_cameras_test::kViews; ++n) ASSERT_NE(scene->reload(n), nullptr);
        ASSERT_NE(scene->reloadAllButton(), nullptr);
        // item origins are their top-left corners, y up: as much room above the first
        // tile as under the last button
        const kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
        ASSERT_NE(camera, nullptr);
        // Both gaps are measured in world units. In a view from 0 to 100, with the first tile's
        // top at 90 and a last button 20 high with its top at 30, above is 100 - 90 = 10 and below
        // is 30 - 20 - 0 = 10.
        const float above = camera->worldViewMax().y - scene->view(1)->item()->transform()->position().y;
        kplIGui3dItem* last = scene->reloadAllButton()->item();
        const float below = last->transform()->position().y - last->size().y - camera->worldViewMin().y;
        // Needed beside the comparison: controls too tall for the screen could stick out equally
        // at both ends, and the gaps would be equal but negative.
        EXPECT_GT(below, 0);
        EXPECT_NEAR(above, below, 1e-3f);
    }
}

TEST_F(IpCamerasTest, EightThreadsLoggingAtOnceGiveOneLineEach) {
    Make({{}, collector.address});
    // few enough that the collector's receive buffer holds them all
    constexpr int kThreads = 8, kEach = 10;
    {
        // The jthreads join when this block closes, so all 80 messages are logged before the
        // marker. Without the block the marker could overtake some of them.
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([t] {
                for (int i = 0; i < kEach; ++i)
                    engine::Log::Info("thread " + std::to_string(t) + " message " + std::to_string(i));
            });
    }
    engine::Log::Info("marker");
    std::map<std::string, int> seen;
    for (const std::string& d : collector.Until("marker")) ++seen[Parse(d).value("error", "")];
    // 80 different messages show that none is missing, and the counts of 1 show that none came
    // twice. Lines mixed into each other would fail in Parse or give an unexpected text.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kThreads * kEach));
    for (const auto& [message, count] : seen) EXPECT_EQ(count, 1) << message;
}

TEST_F(IpCamerasTest, TheCamerasFileIsReadOnlyWhenNoOtherUserCanReachIt) {
    const fs::path file = dir / "cameras";
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // the file is read. It mixes a comment, an empty line and keys with and without spaces around
    // the equals sign.
    std::ofstream(file) << "# test streams\nlink1 = rtsp://u:p@10.0.0.5/live\n\nlink4=http://cam/x\ncollector = "
                           "127.0.0.1\n";
    // A new file's mode depends on the umask, so it is set explicitly to owner read and write.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    ip_cameras_test::Settings s;
    std::string error;
    ASSERT_TRUE(ip_cameras_test::ReadSettingsFile(file.string(), s, error)) << error;
    // Keys count from 1 and the array from 0: link1 lands in links[0] and link4 in links[3]. The
    // keys left out stay empty.
    EXPECT_EQ(s.links[0], "rtsp://u:p@10.0.0.5/live");
    EXPECT_EQ(s.links[1], "");
    EXPECT_EQ(s.links[3], "http://cam/x");
    EXPECT_EQ(s.collector, "127.0.0.1");

    // Read permission for the group alone is enough for a refusal, and the message must tell the
    // user which mode to set.
    fs::permissions(file, fs::perms::group_read, fs::perm_options::add);
    EXPECT_FALSE(ip_cameras_test::ReadSettingsFile(file.string(), s, error));
    EXPECT_NE(error.find("chmod 600"), std::string::npos);
    fs::permissions(file, fs::perms::group_read, fs::perm_options::remove);
    // Rewriting keeps the file's mode, so this refusal comes from the content: there is no fifth
    // link. The error must not quote the address, since it can carry a password.
    std::ofstream(file) << "link5 = rtsp://u:p@host/\n";
    EXPECT_FALSE(ip_cameras_test::ReadSettingsFile(file.string(), s, error));
    EXPECT_EQ(error.find("rtsp://"), std::string::npos) << error;
}

// ---- screens

struct ScreenSize {
    int width, height;
};

class IpCamerasScreenshotTest : public IpCamerasTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void TearDown() override {
        // The scene has to go while the OpenGL context still exists, so the device is stopped
        // last.
        IpCamerasTest::TearDown();
        m_device.Stop();
    }
    toolkit_test::ScreenDevice m_device;
};

TEST_P(IpCamerasScreenshotTest, FourTilesThreePlayingOneEmpty) {
    std::string error;
    if (!m_device.Start(GetParam().width, GetParam().height, &error))
        GTEST_SKIP() << "no headless OpenGL ES 3 context: " << error;
    // Replaces the size from SetUp and must come before Make, so that the scene is laid out for
    // the picture's size.
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    ip_cameras_test* scene = Make(Streams(3));
    ASSERT_TRUE(StepUntil([&] {
        // Only the first three are waited for. The fourth has no address and would never be ready,
        // so including it would run into the time limit.
        for (int n = 1; n <= 3; ++n)
            if (!scene->player(n) || !scene->player(n)->isReady()) return false;
        return true;
    }));
    for (int i = 0; i < 3; ++i) {
        clock.AdvanceMs(16);
        app->world().Step();
    }
    toolkit_test::ScreenDevice::Check("ip_cameras_test_" + std::to_string(GetParam().width) + "x" +
                                      std::to_string(GetParam().height) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Sizes, IpCamerasScreenshotTest,
                         ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{1280, 720}), [](const auto& p) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, hence the "x", as in 1080x1920.
                             return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

} // namespace
