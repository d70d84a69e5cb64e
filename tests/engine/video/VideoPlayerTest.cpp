// The video player against short MPEG-4 streams that the test encodes and serves from the
// loopback HTTP stub; its stall time-out on the world's fake clock.
#include "engine/video/VideoPlayer.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "platform/Clock.h"
#include "tests/support/HttpStub.h"
#include "tests/support/VideoFixtures.h"
#include "tests/support/testing/LogCapture.h"
#include "tests/support/testing/RefusedAddress.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Color32;
using engine::VideoPlayer;
using namespace std::chrono_literals;

// Plays small streams of plain colours through a real decoder and compares the order of the
// player's events, its state and the colour on its texture. Handlers set up by the fixture write
// the events into lists, while the test steps the world until an expected one appears. Decoding
// and HTTP run in real time on other threads, so waits are bounded by the steady clock; the fake
// clock moves only where a test advances it. At the end the server is let go first, then the
// world, then the decoders, and only then is the log searched for credentials.
const Color32 kRed{230, 30, 30, 255};
const Color32 kGreen{30, 200, 60, 255};
const Color32 kBlue{40, 60, 220, 255};

// These go into the camera addresses; TearDown() fails a test if either turns up in a log line.
const std::string kUser = "camuser";
const std::string kPassword = "campass";

// Spells runs out into one colour per frame: {red, 10}, {green, 10}, {blue, 10} gives 30 entries,
// the first ten red.
std::vector<Color32> Frames(std::initializer_list<std::pair<Color32, int>> runs) {
    std::vector<Color32> out;
    for (const auto& [color, count] : runs) out.insert(out.end(), static_cast<std::size_t>(count), color);
    return out;
}

// For 64 x 48 this is pixel 24 * 64 + 32 = 1568. Tests compare it with Near() because MPEG-4 is
// lossy and does not return the exact colour.
Color32 Centre(const engine::Texture2D& t) { return t.GetPixels32()[(t.height() / 2) * t.width() + t.width() / 2]; }

class VideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The world comes first: SceneObject::Create() is given none and the objects below are
        // made for this one.
        world = std::make_unique<engine::World>(&clock);
        player = engine::SceneObject::Create("host")->AddComponent<VideoPlayer>();
        target = engine::SceneObject::Create("target");
        target->AddComponent<engine::MeshFilter>();
        auto* renderer = target->AddComponent<engine::MeshRenderer>();
        material = engine::Material::Load("kpl/materials/kpl_cg_rgba_uv");
        ASSERT_TRUE(material);
        renderer->set_material(material);

        player->onPrepared() += [this] { events.push_back("prepared"); };
        player->onBuffering() += [this] { events.push_back("buffering"); };
        player->onTimeChanged() += [this](std::int64_t ms) {
            // Consecutive time reports become one entry, so the event list does not depend on how
            // many frames were shown; each value still goes into times.
            if (events.empty() || events.back() != "time") events.push_back("time");
            times.push_back(ms);
        };
        player->onEndReached() += [this] { events.push_back("end"); };
        player->onError() += [this](const std::string& message) {
            events.push_back("error");
            errors.push_back(message);
        };
    }

    void TearDown() override {
        // Must come first: a handler held in ServeAndStall() would otherwise wait out its 30 s.
        ReleaseStub();
        world.reset();
        // The log is read only after the decoders have ended, so that their last lines are
        // searched too.
        EXPECT_TRUE(VideoPlayer::WaitForDecoders(10s)) << "a decoder thread did not end";
        for (const auto& line : log.Lines()) {
            EXPECT_EQ(line.find(kUser), std::string::npos) << line;
            EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
        }
    }

    // Steps frames until `condition` holds; false when a generous bound passed first.
    bool StepUntil(const std::function<bool()>& condition) {
        // Real time, because the decoder threads run in it. The loop does not advance the fake
        // clock itself, so waiting here does not bring the stall time-out closer.
        const auto end = std::chrono::steady_clock::now() + 20s;
        // Checked before the first step: a condition that already holds costs no frame.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            world->Step();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    bool Has(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }

    std::string CameraUrl(const std::string& path) const { return stub.Url(path, kUser + ":" + kPassword); }

    // Serves `bytes` at `path`: the first `sent` bytes at once, the rest never (the
    // answer is held until ReleaseStub).
    void ServeAndStall(const std::string& path, platform::Bytes bytes, std::size_t sent) {
        // Shared, because the content provider runs after the handler has returned and each
        // request's copy needs the bytes.
        auto shared = std::make_shared<const platform::Bytes>(std::move(bytes));
        stub.Handle(path, [this, shared, sent](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider(
                "video/mp2t", [this, shared, sent](std::size_t offset, httplib::DataSink& sink) {
                    // The offset counts the bytes written so far, so only the first call sends
                    // data. `sent` must be at least 1, or the offset stays 0, and at most the size
                    // of the bytes.
                    if (offset == 0) return sink.write(reinterpret_cast<const char*>(shared->data()), sent);
                    std::unique_lock lock(m_holdMutex);
                    // The predicate lets a release that came before the wait count as well. After
                    // it the answer ends without the remaining bytes.
                    m_hold.wait_for(lock, 30s, [this] { return m_released; });
                    sink.done();
                    return true;
                });
        });
    }
    void ReleaseStub() {
        {
            // Setting the flag under the mutex keeps a waiter from missing the notification
            // between its check and its sleep. The flag is not cleared again, so later waits pass
            // at once.
            std::lock_guard lock(m_holdMutex);
            m_released = true;
        }
        m_hold.notify_all();
        stub.Release();
    }

    tavtest::LogCapture log;
    platform::FakeClock clock;
    tavtest::HttpStub stub;
    std::unique_ptr<engine::World> world;
    // Plain pointers into the world's scene, not to be used once TearDown() has reset the world.
    VideoPlayer* player = nullptr;
    engine::SceneObject* target = nullptr;
    std::shared_ptr<engine::Material> material;
    std::vector<std::string> events;
    std::vector<std::int64_t> times;
    std::vector<std::string> errors;

private:
    std::mutex m_holdMutex;
    std::condition_variable m_hold;
    bool m_released = false;
};

TEST_F(VideoPlayerTest, PlaysTheFramesOntoItsTargetsAndPlaysAgainAfterTheEnd) {
    const auto video = tavtest::EncodeMpeg4Stream(64, 48, Frames({{kRed, 10}, {kGreen, 10}, {kBlue, 10}}));
    ASSERT_FALSE(video.empty());
    stub.Answer("/cam.ts", 200, std::string(video.begin(), video.end()), "video/mp2t");
    player->set_path(CameraUrl("/cam.ts"));
    player->set_mute(true);
    // Added after the fixture's handler, which records "prepared"; this one then starts playback
    // from within the event.
    player->onPrepared() += [this] { player->Play(); };
    player->set_renderTargets({target});
    player->Prepare();
    EXPECT_EQ(player->state(), VideoPlayer::EState::Preparing);
    EXPECT_FALSE(player->isPlaying());

    ASSERT_TRUE(StepUntil([&] { return Has("end") || Has("error"); })) << "no end of the stream";
    ASSERT_FALSE(Has("error")) << errors.front();
    const std::vector<std::string> expected = {"prepared", "buffering", "time", "end"};
    EXPECT_EQ(events, expected);
    // Checked before the replay: times is not cleared, and the second run starts from the
    // beginning again.
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
    // 29 * 40 = 1160 ms, with 1 ms allowed for rounding.
    EXPECT_LE(times.back(), 29 * 40 + 1) << "the last frame is 29 frames of 40 ms after the first";
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(player->isReady());

    // The last frame is what the targets show.
    ASSERT_TRUE(player->texture());
    EXPECT_EQ(player->texture()->width(), 64);
    EXPECT_EQ(player->texture()->height(), 48);
    EXPECT_EQ(material->mainTexture(), player->texture());
    EXPECT_TRUE(tavtest::Near(Centre(*player->texture()), kBlue)) << Centre(*player->texture()).ToString();

    // Playing again opens the stream anew and shows its frames again.
    const std::size_t firstRequests = stub.requestCount();
    // Otherwise the "end" of the first run would satisfy the wait below at once.
    events.clear();
    player->Play();
    ASSERT_TRUE(StepUntil([&] { return Has("end") || Has("error"); }));
    EXPECT_EQ(events, expected);
    EXPECT_GT(stub.requestCount(), firstRequests) << "the stream was not asked for again";
    for (const auto& r : stub.requests()) EXPECT_EQ(r.target, "/cam.ts");
}

TEST_F(VideoPlayerTest, APlayerThatIsOnlyPreparedWaitsAndStopEndsItsThread) {
    const auto video = tavtest::EncodeMpeg4Stream(32, 32, Frames({{kGreen, 30}}));
    stub.Answer("/cam.ts", 200, std::string(video.begin(), video.end()), "video/mp2t");
    player->set_path(CameraUrl("/cam.ts"));
    player->Prepare();
    ASSERT_TRUE(StepUntil([&] { return Has("prepared") || Has("error"); }));
    // 5 * 0.02 s is 100 ms, longer than two frames of the stream, so a player that had started by
    // itself would show a picture.
    world->StepFrames(5, clock, 0.02);
    EXPECT_EQ(events, std::vector<std::string>{"prepared"});
    EXPECT_EQ(player->state(), VideoPlayer::EState::Prepared);
    EXPECT_FALSE(player->texture());

    player->Stop();
    EXPECT_EQ(player->state(), VideoPlayer::EState::Idle);
    // Waiting before the next steps means that whatever the decoder still reported on its way out
    // has been handed over and would be raised by them.
    EXPECT_TRUE(VideoPlayer::WaitForDecoders(10s));
    world->StepFrames(3, clock, 0.02);
    EXPECT_EQ(events, std::vector<std::string>{"prepared"}) << "nothing of a stopped playback is raised";
}

TEST_F(VideoPlayerTest, OnlyNetworkProtocolsAreOpened) {
    // A local file holding a good stream, reached directly and through a playlist.
    const auto video = tavtest::EncodeMpeg4Stream(32, 32, Frames({{kRed, 30}}));
    // The process number keeps test programs running side by side from sharing the file.
    const auto file = std::filesystem::temp_directory_path() / ("tav-video-" + std::to_string(::getpid()) + ".ts");
    {
        // The block closes the stream, so the file is completely written before anything could
        // open it.
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(video.data()), static_cast<std::streamsize>(video.size()));
    }
    // The playlist itself comes over HTTP, but its one segment is the local file, so the refusal
    // has to reach addresses found inside a stream. Its 1.2 s are 30 frames of 40 ms.
    stub.Answer("/list.m3u8", 200,
                "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:1.2,\nfile://" + file.string() + "\n#EXT-X-ENDLIST\n",
                "application/vnd.apple.mpegurl");

    struct Case {
        std::string url;
        // False where the address alone is enough to refuse it; the playlist has to be fetched
        // first.
        bool startsDecoder;
    };
    const std::vector<Case> cases = {
        {"file://" + file.string(), false},
        {file.string(), false},
        {"ftp://" + kUser + ":" + kPassword + "@127.0.0.1/cam.ts", false},
        {"concat:" + file.string(), false},
        {"", false},
        {stub.Url("/list.m3u8"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        events.clear();
        player->set_path(c.url);
        player->Play();
        if (!c.startsDecoder) {
            // Asked right after Play(), before any frame is stepped: the refusal must not start a
            // decoder even briefly.
            EXPECT_EQ(VideoPlayer::runningDecoders(), 0u) << "nothing may be opened";
        }
        ASSERT_TRUE(StepUntil([&] { return Has("error"); }));
        EXPECT_FALSE(Has("prepared"));
        EXPECT_FALSE(player->texture());
        EXPECT_EQ(player->state(), VideoPlayer::EState::Error);
        player->Stop();
        // The count of running decoders covers all players, so each case has to leave none behind
        // for the next.
        ASSERT_TRUE(VideoPlayer::WaitForDecoders(10s));
    }
    std::filesystem::remove(file);
}

TEST_F(VideoPlayerTest, AnUnreachableCameraRaisesAnErrorWithoutItsCredentials) {
    const tavtest::RefusedAddress refusing;
    player->set_path("rtsp://" + kUser + ":" + kPassword + "@127.0.0.1:" + std::to_string(refusing.port()) + "/live");
    player->onPrepared() += [this] { player->Play(); };
    player->Prepare();
    ASSERT_TRUE(StepUntil([&] { return Has("error"); }));
    // Exactly one event: the failure is reported once, and "prepared", which would have started
    // playback, never comes.
    EXPECT_EQ(events, std::vector<std::string>{"error"});
    EXPECT_NE(errors.front().find("rtsp://127.0.0.1:" + std::to_string(refusing.port()) + "/live"), std::string::npos)
        << errors.front();
    EXPECT_TRUE(log.Contains("video: could not open rtsp://127.0.0.1:")) << "the failure is logged";
}

TEST_F(VideoPlayerTest, ACameraThatSendsNothingFailsAfterTheStallTime) {
    stub.AnswerSlowly("/cam.ts", "");
    player->set_path(CameraUrl("/cam.ts"));
    player->Prepare();
    // The request has gone out: the silence is measured from before it.
    ASSERT_TRUE(stub.WaitRequests(1));
    // 60 ms of silence on the fake clock, far below the limit, must not count as a stall.
    world->StepFrames(3, clock, 0.02);
    EXPECT_TRUE(events.empty());

    // Jumps over the whole limit without waiting for it in real time.
    clock.Advance(VideoPlayer::kStallTimeout);
    ASSERT_TRUE(StepUntil([&] { return Has("error"); }));
    // The expected address is built without the credentials that the player was given.
    EXPECT_EQ(errors.front(), "no data from " + stub.Url("/cam.ts") + " for 10 s");
}

TEST_F(VideoPlayerTest, ReleaseDuringAStalledReadReturnsAtOnce) {
    const auto video = tavtest::EncodeMpeg4Stream(64, 48, Frames({{kGreen, 200}}));
    // Half of the 200 frames is enough to show a picture, after which the read has nothing more to
    // return. All frames are green, so it does not matter which one is on the texture.
    ServeAndStall("/cam.ts", video, video.size() / 2);
    player->set_path(CameraUrl("/cam.ts"));
    player->set_renderTargets({target});
    player->Play();
    ASSERT_TRUE(StepUntil([&] { return player->isReady() || Has("error"); }));
    ASSERT_FALSE(Has("error")) << errors.front();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(tavtest::Near(Centre(*player->texture()), kGreen));

    // The stream is stalled: the decoder waits in its read.
    const auto before = std::chrono::steady_clock::now();
    player->Release();
    // Release() may not wait for the decoder thread, whose read the server could hold for up to 30
    // s.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 500ms);
    EXPECT_FALSE(player->texture());
    EXPECT_TRUE(player->renderTargets().empty());
    // The 10 s here are shorter than the server's 30 s hold, so the thread can end in time only if
    // its read is broken off.
    EXPECT_TRUE(VideoPlayer::WaitForDecoders(10s)) << "the read was not interrupted";
    // Gives a late error from the interrupted read the frames in which it would be raised.
    world->StepFrames(3, clock, 0.02);
    EXPECT_FALSE(Has("error")) << "a released player reports nothing";
}

} // namespace
