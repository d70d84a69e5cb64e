// The camera streams and their registry: stand-in tiles and fake picture clients on the
// fake clock; the video streams against MPEG-4 video and snapshots served by the loopback
// HTTP stub. No log line of any test may show the cameras' user name or password.
#include "services/MediaStreamManager.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoPlayer.h"
#include "services/CameraStreamingClient.h"
#include "services/VideoStreaming.h"
#include "services/vnJPEG.h"
#include "services/vnThread.h"
#include "tests/services/CameraTestSupport.h"
#include "tests/support/FakeCamera.h"
#include "tests/support/HttpStub.h"
#include "tests/support/VideoFixtures.h"
#include "tests/support/testing/LogCapture.h"
#include "tests/support/testing/RefusedAddress.h"
#include "tests/toolkit/ToolkitTestSupport.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace {

using camera_test::ClientState;
using camera_test::StandInTile;
using engine::Color32;
using Format = VideoStreaming::EIPCameraFormat;
using Family = kpl::Ruvo::AddressFamily;
using namespace std::chrono_literals;

const Color32 kRed{230, 30, 30, 255};
const Color32 kGreen{30, 200, 60, 255};
const Color32 kBlue{40, 60, 220, 255};
// TearDown searches every captured log line for these two words, so they must not be parts of any
// path or message the tests use.
const std::string kUser = "camuser";
const std::string kPassword = "campass";
// Where the streams that must not reach a camera point: a loopback port held bound and
// never listening for the whole test program, so a connect is refused.
const std::string& Refused() {
    static const tavtest::RefusedAddress refused;
    static const std::string text = refused.text();
    return text;
}
// Objects of one file are initialised in the order they are written, so the name and the password
// above are ready here. The address comes from a function whose static value is created on first
// call, whatever the order.
const std::string kCamera = "http://" + kUser + ":" + kPassword + "@" + Refused() + "/mjpg/video.mjpg";

// Pixels lie row after row, so the middle one of a 64 x 48 picture has the index 24 * 64 + 32 =
// 1568. The middle is also far from the edges, where JPEG and video compression blur most against
// the surroundings.
Color32 Centre(const engine::Texture2D& t) { return t.GetPixels32()[(t.height() / 2) * t.width() + t.width() / 2]; }

// Serves a video whose answer is held twice: nothing until Open(), then the first part,
// then nothing more until Close() (or the test's end).
class HeldVideo {
public:
    // The handler runs on the server's threads long after this call has returned. The bytes are
    // therefore held by a shared pointer, while this object is captured by address and must
    // outlive the requests. firstPart must not exceed the number of bytes.
    void Serve(tavtest::HttpStub& stub, const std::string& path, platform::Bytes bytes, std::size_t firstPart) {
        auto shared = std::make_shared<const platform::Bytes>(std::move(bytes));
        stub.Handle(path, [this, shared, firstPart](const httplib::Request&, httplib::Response& res) {
            // The provider is called again and again, with the number of bytes already sent as
            // offset; 0 marks the first call.
            res.set_chunked_content_provider(
                "video/mp2t", [this, shared, firstPart](std::size_t offset, httplib::DataSink& sink) {
                    std::unique_lock lock(m_mutex);
                    if (offset == 0) {
                        // The wait also ends on Close, so a test that never opens the video does
                        // not block the server thread for the full 30 seconds.
                        m_cv.wait_for(lock, 30s, [this] { return m_open || m_closed; });
                        if (m_closed) return false;
                        // The lock is released before writing, since a slow connection would
                        // otherwise block Open and Close on the test's thread.
                        lock.unlock();
                        return sink.write(reinterpret_cast<const char*>(shared->data()), firstPart);
                    }
                    // The second call keeps the connection open without sending, so the player has
                    // pictures to show but sees no end of the stream. Returning false afterwards
                    // breaks the answer off.
                    m_cv.wait_for(lock, 30s, [this] { return m_closed; });
                    return false;
                });
        });
    }
    void Open() {
        set([this] { m_open = true; });
    }
    void Close() {
        set([this] { m_closed = true; });
    }

private:
    // The flag changes under the lock. Otherwise a waiting thread could test its condition, miss
    // the change and the notification, and then sleep on until its time limit.
    void set(const std::function<void()>& change) {
        {
            std::lock_guard lock(m_mutex);
            change();
        }
        m_cv.notify_all();
    }
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_open = false;
    bool m_closed = false;
};

class CameraStreamTest : public toolkit_test::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // Registry and address family are static, so whatever an earlier test left behind is
        // dropped before the new manager is created.
        MediaStreamManager::OnHideRow();
        MediaStreamManager::set_AddressFamily(Family::InterNetwork);
        clients = camera_test::InstallFakeClients();
        host = engine::SceneObject::Create("main");
        manager = host->AddComponent<MediaStreamManager>();
    }
    void TearDown() override {
        // The order matters: first the streams end, then the held video is let go so that no
        // server thread waits for it, and then the server is released.
        MediaStreamManager::OnHideRow();
        VideoStreaming::set_clientFactory({});
        MediaStreamManager::set_AddressFamily(Family::InterNetwork);
        held.Close();
        stub.Release();
        ToolkitTest::TearDown();
        // Decoder and worker threads may still write to the log after the world has ended. Only
        // when they are done is the log complete and worth searching.
        EXPECT_TRUE(engine::VideoPlayer::WaitForDecoders(10s));
        EXPECT_TRUE(vnThread::WaitForWorkers(10s));
        for (const auto& line : log.Lines()) {
            EXPECT_EQ(line.find(kUser), std::string::npos) << line;
            EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
        }
    }

    void Step(int frames = 1) { world->StepFrames(frames, clock, 1.0 / 60); }
    // Steps frames until `condition` holds (real threads feed the streams); false when
    // a generous bound passed first.
    bool StepUntil(const std::function<bool()>& condition) {
        // Measured on the real clock, because the fake one moves only with the steps and would say
        // nothing about a thread that hangs.
        const auto end = std::chrono::steady_clock::now() + 20s;
        // The condition is tested before the first step, so one that already holds costs no frame.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step();
            // Gives the decoder and network threads time to work between frames.
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    ClientState& Client(std::size_t i = 0) { return *clients->at(i); }
    camera_test::FakeClient& FakeOf(std::size_t i = 0) {
        // The cast holds only for clients made by the installed fakes, and only while the stream
        // still keeps the client alive.
        return *static_cast<camera_test::FakeClient*>(Client(i).client);
    }
    std::string Credentials() const { return kUser + ":" + kPassword; }

    tavtest::LogCapture log;
    tavtest::HttpStub stub;
    HeldVideo held;
    std::vector<std::shared_ptr<ClientState>>* clients = nullptr;
    engine::SceneObject* host = nullptr;
    MediaStreamManager* manager = nullptr;
};

TEST_F(CameraStreamTest, TilesOfOneUrlShareOneStreamUntilTheLastGoes) {
    StandInTile row("row"), popup("popup");
    int otherSubscriber = 0;
    popup.onDestroyCamera() += [&](kplIGui3dTavIPCameraProController*) { ++otherSubscriber; };
    MediaStreamManager::AddStreaming(kCamera, "", Format::Mjpeg, &row, true, 500);
    // The same URL with another format and a still picture: the tile joins the existing stream,
    // and the differing values are ignored.
    MediaStreamManager::AddStreaming(kCamera, std::string("http://") + Refused() + "/still.jpg", Format::Jpeg, &popup,
                                     false, 500);

    ASSERT_EQ(MediaStreamManager::streaming()->size(), 1u);
    VideoStreaming* stream = MediaStreamManager::Find(kCamera);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->EFormat(), Format::Mjpeg) << "the first registration's format stays";
    EXPECT_EQ(stream->url_image(), "");
    EXPECT_EQ(stream->itemsCount(), 2u);

    // The client is there after the first frame; registering alone is not relied on to create it.
    Step();
    ASSERT_EQ(clients->size(), 1u) << "one client for the URL";
    EXPECT_EQ(Client().source, kCamera);
    EXPECT_EQ(Client().starts, std::vector<Family>{Family::InterNetwork});
    Client().Queue(tavtest::EncodeJpeg(64, 48, kRed));
    Step();
    ASSERT_TRUE(stream->Texture());
    EXPECT_EQ(row.shown(), stream->Texture());
    EXPECT_EQ(popup.shown(), stream->Texture()) << "both tiles show the same texture object";
    EXPECT_TRUE(tavtest::Near(Centre(*stream->Texture()), kRed));
    EXPECT_TRUE(row.loaderIsHide());
    EXPECT_GT(row.updates, 0);

    popup.Destroy();
    EXPECT_EQ(otherSubscriber, 1);
    // Several frames, so that a stream that wrongly ended with one of its tiles would be gone by
    // now.
    Step(3);
    ASSERT_EQ(MediaStreamManager::Find(kCamera), stream) << "the row still shows it";
    EXPECT_EQ(stream->itemsCount(), 1u);
    EXPECT_EQ(Client().stops, 0);

    // With the last tile gone the stream is not removed inside the tile's own callback but in the
    // next frame, which the two checks before and after the step pin down.
    row.Destroy();
    EXPECT_EQ(MediaStreamManager::Find(kCamera), stream) << "the stream ends with the next frame";
    Step();
    EXPECT_FALSE(MediaStreamManager::Find(kCamera));
    EXPECT_EQ(Client().stops, 1);
    EXPECT_FALSE(Client().alive);
    EXPECT_EQ(MediaStreamManager::streaming()->size(), 0u);
}

TEST_F(CameraStreamTest, HidingTheRowsEndsEveryStreamAndKeepsTheTilesOtherSubscribers) {
    StandInTile a("a"), b("b"), twice("twice");
    int others = 0;
    for (StandInTile* tile : {&a, &b, &twice})
        tile->onDestroyCamera() += [&](kplIGui3dTavIPCameraProController*) { ++others; };
    MediaStreamManager::AddStreaming(kCamera, "", Format::Mjpeg, &a, true, 500);
    // The short form without a format registers a snapshot camera, as the format check below
    // shows.
    MediaStreamManager::AddStreaming(std::string("http://") + Refused() + "/snapshot.cgi", "", &b);
    MediaStreamManager::AddStreaming(std::string("http://") + Refused() + "/snapshot.cgi", "", &twice);
    // Registering a tile twice is counted twice: together with "b" the stream has 3 entries, and
    // the tile has 3 subscribers, its own and one for each registration.
    MediaStreamManager::AddStreaming(std::string("http://") + Refused() + "/snapshot.cgi", "", &twice);
    EXPECT_EQ(MediaStreamManager::Find(std::string("http://") + Refused() + "/snapshot.cgi")->EFormat(), Format::Jpeg);
    EXPECT_EQ(MediaStreamManager::Find(std::string("http://") + Refused() + "/snapshot.cgi")->itemsCount(), 3u);
    EXPECT_EQ(twice.onDestroyCamera().Count(), 3u);
    Step();
    ASSERT_EQ(clients->size(), 2u);

    MediaStreamManager::OnHideRow();
    EXPECT_EQ(MediaStreamManager::streaming(), nullptr);
    // The registry must take back exactly its own subscriptions, both of them for the tile
    // registered twice, and leave the one the test added.
    for (StandInTile* tile : {&a, &b, &twice}) EXPECT_EQ(tile->onDestroyCamera().Count(), 1u);
    for (const auto& c : *clients) {
        EXPECT_EQ(c->stops, 1);
        EXPECT_FALSE(c->alive);
    }
    a.Destroy();
    twice.Destroy();
    EXPECT_EQ(others, 2) << "the tiles' own subscribers still hear them go";

    // Nothing registers an empty URL, not even a registry.
    MediaStreamManager::AddStreaming("", "", Format::Mjpeg, &b, true, 500);
    EXPECT_EQ(MediaStreamManager::streaming(), nullptr);
    Step();
    MediaStreamManager::AddStreaming(kCamera, "", Format::Mjpeg, &b, true, 500);
    ASSERT_NE(MediaStreamManager::streaming(), nullptr);
    EXPECT_EQ(MediaStreamManager::streaming()->size(), 1u);
    // Clean also ends with no registry at all, not with an empty one.
    MediaStreamManager::Clean();
    EXPECT_EQ(MediaStreamManager::streaming(), nullptr);
}

TEST_F(CameraStreamTest, OneFrameDecodesOnePictureAndSkipsTheBacklog) {
    StandInTile tile;
    MediaStreamManager::AddStreaming(kCamera, "", Format::Mjpeg, &tile, true, 500);
    Step();
    // Five pictures wait for one frame. One is taken out and decoded, the other four are thrown
    // away, so a slow display does not fall further and further behind the camera.
    for (const Color32& c : {kRed, kGreen, kBlue, kGreen, kBlue}) Client().Queue(tavtest::EncodeJpeg(32, 32, c));
    const int dequeues = Client().dequeues;
    Step();
    EXPECT_EQ(Client().dequeues, dequeues + 1);
    EXPECT_EQ(Client().queued(), 0u) << "the backlog is skipped";
    ASSERT_EQ(tile.images.size(), 1u);
    EXPECT_TRUE(tavtest::Near(Centre(*tile.shown()), kRed)) << "the oldest picture is the one shown";

    // Without a picture the queue is left alone.
    const int clears = Client().clears;
    // The counter must stand still over three idle frames, so the queue is cleared only after a
    // picture was taken from it.
    Step(3);
    EXPECT_EQ(Client().clears, clears);
    EXPECT_EQ(tile.images.size(), 1u);
}

TEST_F(CameraStreamTest, APictureThatIsNotShownMakesTheNextGoodOneArriveInANewTexture) {
    struct Case {
        const char* what;
        platform::Bytes picture;
        Color32 left; // what the first texture holds afterwards
    };
    // The small picture is still decoded into the existing texture, which is why that turns blue,
    // but it is not passed on. Bytes that cannot be decoded leave the old red content as it was.
    const std::vector<Case> cases = {
        {"below 17 x 17", tavtest::EncodeJpeg(16, 16, kBlue), kBlue},
        {"not a picture", platform::Bytes{0xFF, 0xD8, 0xFF, 0x00, 0x42}, kRed},
        {"empty", platform::Bytes{}, kRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Streams first, then the list, so that the clients of the previous case are stopped
        // before their records are dropped and Client() means the new one again.
        MediaStreamManager::OnHideRow();
        clients->clear();
        StandInTile row("row"), popup("popup");
        MediaStreamManager::AddStreaming(kCamera, "", Format::Mjpeg, &row, true, 500);
        MediaStreamManager::AddStreaming(kCamera, "", Format::Mjpeg, &popup, true, 500);
        VideoStreaming* stream = MediaStreamManager::Find(kCamera);
        Step();
        Client().Queue(tavtest::EncodeJpeg(32, 32, kRed));
        Step();
        // This pointer keeps the first texture alive after the stream has let go of it, so its
        // content can be inspected and compared with the new one.
        const auto first = stream->Texture();
        ASSERT_TRUE(first);

        Client().Queue(c.picture);
        Step();
        EXPECT_EQ(row.images.size(), 1u) << "the tiles are given nothing for it";
        // The stream gives up its texture after such a picture, and therefore the next good one
        // has to arrive in a new object that every tile is handed again.
        EXPECT_FALSE(stream->Texture());
        EXPECT_TRUE(tavtest::Near(Centre(*first), c.left));

        Client().Queue(tavtest::EncodeJpeg(32, 32, kGreen));
        Step();
        ASSERT_TRUE(stream->Texture());
        EXPECT_NE(stream->Texture(), first);
        for (StandInTile* tile : {&row, &popup}) {
            ASSERT_EQ(tile->images.size(), 2u);
            EXPECT_EQ(tile->shown(), stream->Texture());
        }
        EXPECT_TRUE(tavtest::Near(Centre(*stream->Texture()), kGreen));
        // The tiles are local to this pass of the loop, so the streams are ended while they still
        // exist.
        MediaStreamManager::OnHideRow();
    }
}

TEST_F(CameraStreamTest, ASnapshotStreamDecodesOnlyPicturesWithBytesAndEmptiesItsQueueEveryFrame) {
    StandInTile tile;
    MediaStreamManager::AddStreaming("http://" + Credentials() + "@" + Refused() + "/snapshot.cgi", "", &tile);
    Step();
    ASSERT_EQ(clients->size(), 1u);
    const int clears = Client().clears;
    // The empty picture stands in front and is the one taken out. The good one behind it is thrown
    // away with the rest of the queue, so the tile gets nothing in this frame.
    Client().Queue({});
    Client().Queue(tavtest::EncodeJpeg(32, 32, kRed));
    Step();
    EXPECT_TRUE(tile.images.empty()) << "an empty picture is skipped";
    EXPECT_EQ(Client().queued(), 0u);
    Step(2);
    // One frame with pictures and two without make three clearings. A motion JPEG stream, by
    // contrast, leaves an idle queue alone.
    EXPECT_EQ(Client().clears, clears + 3) << "emptied in every frame, picture or not";

    Client().Queue(tavtest::EncodeJpeg(32, 32, kRed));
    Step();
    ASSERT_EQ(tile.images.size(), 1u);
    EXPECT_TRUE(tavtest::Near(Centre(*tile.shown()), kRed));
}

TEST_F(CameraStreamTest, ClientErrorsAreLoggedWithoutCredentialsAndKeepTheLastPicture) {
    StandInTile tile;
    MediaStreamManager::AddStreaming(kCamera, "", Format::Mjpeg, &tile, true, 500);
    Step();
    Client().Queue(tavtest::EncodeJpeg(32, 32, kRed));
    Step();
    const auto shown = tile.shown();
    ASSERT_TRUE(shown);

    // The client raises its errors on its own thread.
    std::thread([this] { FakeOf().Fail("Connection to " + kCamera + " refused"); }).join();
    // The thread has been joined, so the error is already waiting when these frames run, and it is
    // reported during them.
    Step(3);
    EXPECT_TRUE(log.Contains(std::string("error: Connection to http://") + Refused() + "/mjpg/video.mjpg refused"));
    // An error neither replaces the picture nor marks the tile as unavailable: the last good one
    // stays until the camera delivers again.
    EXPECT_EQ(tile.shown(), shown);
    EXPECT_EQ(tile.images.size(), 1u);
    EXPECT_FALSE(tile.errorOnLoadCamera());
    EXPECT_TRUE(tavtest::Near(Centre(*shown), kRed));
}

TEST_F(CameraStreamTest, ResumeRestartsTheClientsWithTheStreamsAddressFamily) {
    for (Format format : {Format::Mjpeg, Format::Jpeg}) {
        SCOPED_TRACE(static_cast<int>(format));
        MediaStreamManager::OnHideRow();
        clients->clear();
        StandInTile v4("v4"), v6("v6");
        MediaStreamManager::AddStreaming(std::string("http://") + Refused() + "/a", "", format, &v4, true, 500);
        MediaStreamManager::set_AddressFamily(Family::InterNetworkV6);
        MediaStreamManager::AddStreaming("http://[::1]:1/b", "", format, &v6, true, 500);
        // The family is set back before the first frame. If the second stream read the setting
        // only when its client starts, it would get the wrong one; it has to keep the value from
        // its registration.
        MediaStreamManager::set_AddressFamily(Family::InterNetwork);
        Step();
        ASSERT_EQ(clients->size(), 2u);

        world->NotifyPause(true);
        EXPECT_EQ(Client(0).stops + Client(1).stops, 0) << "nothing happens on the way into the background";
        // Coming back stops and starts each client once, hence two starts and one stop, and the
        // second start uses the same family as the first.
        world->NotifyPause(false);
        EXPECT_EQ(Client(0).starts, (std::vector<Family>{Family::InterNetwork, Family::InterNetwork}));
        EXPECT_EQ(Client(1).starts, (std::vector<Family>{Family::InterNetworkV6, Family::InterNetworkV6}));
        EXPECT_EQ(Client(0).stops, 1);
        EXPECT_EQ(Client(1).stops, 1);
    }
    MediaStreamManager::OnHideRow();
    world->NotifyPause(false); // no registry: nothing
}

TEST_F(CameraStreamTest, WithoutAPictureClientAStreamSaysSoOnceAndShowsNothing) {
    // An empty factory means that no stream can get a client.
    VideoStreaming::set_clientFactory({});
    StandInTile tile;
    MediaStreamManager::AddStreaming(kCamera, "", Format::Mjpeg, &tile, true, 500);
    // The same tile is registered with three streams, one of them of an unknown format.
    MediaStreamManager::AddStreaming(std::string("http://") + Refused() + "/snapshot.cgi", "", &tile);
    MediaStreamManager::AddStreaming(std::string("http://") + Refused() + "/unknown", "", Format::Unknown, &tile, true,
                                     500);
    Step(5);
    EXPECT_EQ(
        log.Count(std::string("no MJPEG client is available; http://") + Refused() + "/mjpg/video.mjpg shows nothing"),
        1u);
    EXPECT_EQ(log.Count("no snapshot client is available"), 1u);
    EXPECT_TRUE(tile.images.empty());
    // 3 streams * 5 frames = 15 updates, so even a stream without a client goes on arranging its
    // tile.
    EXPECT_EQ(tile.updates, 15) << "every stream lays its tiles out each frame";
}

TEST_F(CameraStreamTest, AVideoCameraShowsItsStillPicturesUntilTheVideoPlays) {
    const auto still = tavtest::EncodeJpeg(48, 32, kRed);
    stub.Answer("/still.jpg", 200, std::string(still.begin(), still.end()), "image/jpeg");
    const auto video = tavtest::EncodeMpeg4Stream(64, 48, std::vector<Color32>(200, kGreen));
    // Half of the bytes is enough for frames to appear, while the open connection keeps the video
    // from ending during the test.
    held.Serve(stub, "/cam.ts", video, video.size() / 2);
    const std::string url = stub.Url("/cam.ts", Credentials());

    StandInTile row("row"), popup("popup");
    MediaStreamManager::AddStreaming(url, stub.Url("/still.jpg", Credentials()), Format::Mpeg4, &row, true, 500);
    MediaStreamManager::AddStreaming(url, "", Format::Mpeg4, &popup, true, 500);
    VideoStreaming* stream = MediaStreamManager::Find(url);
    // The player exists right after the registration, before any frame has been stepped.
    ASSERT_TRUE(stream && stream->mediaPlayer());
    EXPECT_EQ(stream->mediaPlayer()->sceneObject(), host) << "the player lives on the manager's object";
    EXPECT_TRUE(stream->mediaPlayer()->mute());
    EXPECT_TRUE(log.Contains("video player attached for " + stub.Url("/cam.ts")));

    // The video is held back: the still picture shows, on both tiles.
    ASSERT_TRUE(StepUntil([&] { return !row.images.empty(); }));
    EXPECT_TRUE(stream->jpeg());
    EXPECT_TRUE(stream->isStreamingCorrect());
    for (StandInTile* tile : {&row, &popup}) {
        EXPECT_EQ(tile->shown(), stream->Texture());
        EXPECT_TRUE(tile->letterBoxImage()->isActive()) << "the letter-box images are switched on";
        // The image's object is named after the URL without user name and password, since object
        // names may turn up in messages.
        EXPECT_EQ(tile->letterBoxImage()->gameObject()->name(), stub.Url("/cam.ts"));
    }
    EXPECT_TRUE(tavtest::Near(Centre(*row.shown()), kRed));
    // Shows that the pictures so far came from the still image and not from the video.
    EXPECT_FALSE(stream->mediaPlayer()->isReady());

    // Once the video plays and shows a frame, the poller stops and the player draws on
    // both letter-box images.
    held.Open();
    // The poller object disappears only when the video has a frame to show, so there is no gap
    // between still picture and video.
    ASSERT_TRUE(StepUntil([&] { return !stream->jpeg(); }));
    engine::VideoPlayer* player = stream->mediaPlayer();
    EXPECT_TRUE(player->isPlaying() && player->isReady());
    for (StandInTile* tile : {&row, &popup}) {
        EXPECT_EQ(tile->letterBoxTexture(), player->texture());
        EXPECT_TRUE(tile->loaderIsHide()) << "playback hides the loader";
    }
    EXPECT_TRUE(tavtest::Near(Centre(*row.letterBoxTexture()), kGreen));
    // The number is remembered after the change to video; if it grew during the next frames, still
    // pictures would be drawn over the video.
    const std::size_t stills = row.images.size();
    Step(3);
    EXPECT_EQ(row.images.size(), stills);

    // The popup goes: the player draws on the row alone.
    popup.Destroy();
    // The player's list of targets must lose the destroyed tile's image, or it would go on drawing
    // on an object that no longer exists.
    EXPECT_EQ(player->renderTargets(), std::vector<engine::SceneObject*>{row.letterBoxImage()->gameObject()});
}

TEST_F(CameraStreamTest, AVideoCameraWithoutAStillPictureShowsNothingUntilItPlays) {
    const auto video = tavtest::EncodeMpeg4Stream(64, 48, std::vector<Color32>(200, kBlue));
    held.Serve(stub, "/cam.ts", video, video.size() / 2);
    StandInTile tile;
    // The format Auto is handled as a video camera here: the stream has a player and no picture
    // client is involved.
    MediaStreamManager::AddStreaming(stub.Url("/cam.ts", Credentials()), "", Format::Auto, &tile, true, 500);
    VideoStreaming* stream = MediaStreamManager::Find(stub.Url("/cam.ts", Credentials()));
    // Once the request has reached the server the player is known to be waiting for the held
    // answer, so the ten frames really test the time before playback.
    ASSERT_TRUE(stub.WaitRequests(1));
    Step(10);
    EXPECT_TRUE(tile.images.empty());
    EXPECT_FALSE(stream->jpeg());
    EXPECT_FALSE(tile.letterBoxTexture());

    held.Open();
    ASSERT_TRUE(StepUntil([&] { return stream->mediaPlayer()->isReady(); }));
    // One more frame after the player is ready, in which its picture can reach the tile.
    Step();
    EXPECT_TRUE(tile.images.empty()) << "the video shows on the letter-box image alone";
    ASSERT_TRUE(tile.letterBoxTexture());
    EXPECT_TRUE(tavtest::Near(Centre(*tile.letterBoxTexture()), kBlue));
}

TEST_F(CameraStreamTest, AVideoThatEndsIsPlayedAgain) {
    // Only 20 pictures, and the answer is sent complete, so the player soon reaches the end of the
    // stream.
    const auto video = tavtest::EncodeMpeg4Stream(64, 48, std::vector<Color32>(20, kGreen));
    stub.Answer("/cam.ts", 200, std::string(video.begin(), video.end()), "video/mp2t");
    StandInTile tile;
    MediaStreamManager::AddStreaming(stub.Url("/cam.ts", Credentials()), "", Format::Mpeg4, &tile, true, 500);
    const std::string logged = "Set streaming: " + stub.Url("/cam.ts") + " to play";
    // Each start of playback writes this line once, so a second one proves the replay. The URL in
    // it is expected without the credentials.
    ASSERT_TRUE(StepUntil([&] { return log.Count(logged) >= 2; })) << "the end is followed by a replay";
    ASSERT_TRUE(tile.letterBoxTexture());
    EXPECT_TRUE(tavtest::Near(Centre(*tile.letterBoxTexture()), kGreen));
}

TEST_F(CameraStreamTest, AnUnreachableVideoCameraShowsUnavailableOnTilesWhoseLoaderIsHidden) {
    // Holds a port of its own where nothing listens, so the player's connection is refused instead
    // of running into a long timeout.
    const tavtest::RefusedAddress refusing;
    const std::string url =
        "rtsp://" + Credentials() + "@127.0.0.1:" + std::to_string(refusing.port()) + "/axis-media/media.amp";
    StandInTile loading("loading"), shown("shown");
    // Both tiles get the same failure; they differ only in this hidden loader, which decides
    // whether the unavailable notice is shown.
    shown.HideLoader();
    MediaStreamManager::AddStreaming(url, "", Format::Mpeg4, &loading, true, 500);
    MediaStreamManager::AddStreaming(url, "", Format::Mpeg4, &shown, true, 500);
    ASSERT_TRUE(StepUntil([&] { return shown.errorOnLoadCamera(); }));
    EXPECT_FALSE(loading.errorOnLoadCamera()) << "a tile still loading keeps its loader";
    EXPECT_EQ(MediaStreamManager::Find(url)->mediaPlayer()->state(), engine::VideoPlayer::EState::Error);
}

} // namespace

TEST_F(CameraStreamTest, TheInstalledCameraClientsShowTheFakeCamerasPictures) {
    InstallCameraClients();
    const auto red = tavtest::EncodeJpeg(64, 48, kRed);
    const auto green = tavtest::EncodeJpeg(64, 48, kGreen);
    tavtest::FakeCamera::MjpegOptions endless;
    // The camera goes on repeating its picture, 20 ms apart, so the stream does not run dry before
    // both tiles have been served.
    endless.repeat = -1;
    endless.pauseMs = 20;
    tavtest::FakeCamera mjpeg([&](int, const std::string&) { return tavtest::FakeCamera::Mjpeg({red}, endless); });
    tavtest::FakeCamera snapshots([&](int, const std::string&) { return tavtest::FakeCamera::Snapshot(green); });
    const std::string mjpegUrl = mjpeg.Url("/video.mjpg", Credentials());
    StandInTile mjpegTile("mjpeg"), jpegTile("jpeg");
    MediaStreamManager::AddStreaming(mjpegUrl, "", Format::Mjpeg, &mjpegTile, true, 500);
    MediaStreamManager::AddStreaming(snapshots.Url("/snap.jpg"), "", Format::Jpeg, &jpegTile, true, 500);

    // Real network threads deliver here, so the number of frames needed is unknown and the test
    // waits for the first picture on each tile.
    ASSERT_TRUE(StepUntil([&] { return !mjpegTile.images.empty() && !jpegTile.images.empty(); }));
    EXPECT_TRUE(tavtest::Near(Centre(*mjpegTile.shown()), kRed));
    EXPECT_TRUE(tavtest::Near(Centre(*jpegTile.shown()), kGreen));
    // The name and password from the URL have to reach the camera as a Basic authorization header.
    EXPECT_NE(mjpeg.requests().front().find("Authorization: Basic "), std::string::npos);
    // This part of the text is common to the messages about a missing motion JPEG client and a
    // missing snapshot client, so one check covers both.
    EXPECT_FALSE(log.Contains("client is available"));
    // The tiles and the two cameras are local to the test, so the streams are ended before those
    // are destroyed.
    MediaStreamManager::OnHideRow();
}
