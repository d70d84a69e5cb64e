// The camera clients against the fake camera on loopback: the URL and request, the JPEG
// answers, the MJPEG parts, the failures and their retries, Stop.
#include "tests/toolkit/video/CameraClientTestSupport.h"

#include "platform/Clock.h"
#include "tests/support/FakeCamera.h"
#include "tests/support/testing/LogCapture.h"
#include "tests/support/testing/RefusedAddress.h"
#include "toolkit/video/ImageStream.h"
#include "toolkit/video/MjpegStream.h"

#include <gtest/gtest.h>

#include <chrono>

using kpl::Ruvo::AddressFamily;
using kpl::Video::ImageStream;
using kpl::Video::MjpegStream;
using tavtest::FakeCamera;
using toolkit_test::ErrorLog;
using toolkit_test::Eventually;
using toolkit_test::MarkedBytes;

namespace {

template <class Client>
void Record(Client& client, ErrorLog& log) {
    client.onErrorCallback() += [&log](auto*, const std::string& info) { log.Add(info); };
}

} // namespace

// ---- URL and request

TEST(CameraUrlTest, RequestBytesFollowTheUrl) {
    struct Case {
        const char* source;
        const char* request; // "" : none
        const char* host;
        std::uint16_t port;
    };
    const Case cases[] = {
        {"http://cam/snap.jpg",
         "GET /snap.jpg HTTP/1.0\r\nHost: cam:80\r\nConnection: keep-alive\r\nUser-Agent: Mozilla/5.0\r\n\r\n", "cam",
         80},
        {"http://u:p@cam:8080",
         "GET / HTTP/1.0\r\nHost: cam:8080\r\nConnection: keep-alive\r\nUser-Agent: Mozilla/5.0\r\n"
         "Authorization: Basic dTpw\r\n\r\n",
         "cam", 8080},
        {"http://u:@cam/x",
         "GET /x HTTP/1.0\r\nHost: cam:80\r\nConnection: keep-alive\r\nUser-Agent: Mozilla/5.0\r\n\r\n", "cam", 80},
        {"see HTTP://Cam:81/a?b=c",
         "GET /a?b=c HTTP/1.0\r\nHost: Cam:81\r\nConnection: keep-alive\r\nUser-Agent: Mozilla/5.0\r\n\r\n", "Cam", 81},
        {"http://cam:abc/",
         "GET / HTTP/1.0\r\nHost: cam:80\r\nConnection: keep-alive\r\nUser-Agent: Mozilla/5.0\r\n\r\n", "cam", 80},
        {"http://cam:70000/",
         "GET / HTTP/1.0\r\nHost: cam:80\r\nConnection: keep-alive\r\nUser-Agent: Mozilla/5.0\r\n\r\n", "cam", 80},
        {"http://[::1]:8080/v",
         "GET /v HTTP/1.0\r\nHost: [::1]:8080\r\nConnection: keep-alive\r\nUser-Agent: Mozilla/5.0\r\n\r\n", "::1",
         8080},
        {"http://u@cam/x", "", "", 80},       // '@' without ':'
        {"http://cam/a\r\nX: y", "", "", 80}, // a line break in the path
        {"http://cam/a b", "", "", 80},       // a space in the path
        {"http://u:p\nX@cam/", "", "", 80},   // a line break in the password
        {"http://ca\tm/", "", "", 80},        // a control character in the host
        {"rtsp://cam/live", "", "", 80},      // no http://
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const auto url = kpl::Video::CameraUrl::Parse(c.source);
        EXPECT_EQ(url.Request(), c.request);
        EXPECT_EQ(url.host, c.host);
        EXPECT_EQ(url.port, c.port);
    }
}

TEST(CameraUrlTest, ErrorsNameTheSourceWithoutItsPassword) {
    tavtest::LogCapture log;
    ImageStream client;
    ErrorLog errors;
    Record(client, errors);

    client.set_source("rtsp://admin:hunter2@cam/live");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.last(), "http:// not found in source string rtsp://cam/live");
    EXPECT_TRUE(client.host().empty());
    EXPECT_EQ(client.port(), 80);

    client.set_source("admin:hunter2@cam/live");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors.last(), "http:// not found in source string cam/live");

    client.set_source("http://admin:hunter2@cam/a\r\nX: y");
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors.last().find("control character"), std::string::npos);
    EXPECT_EQ(errors.last().find('\r'), std::string::npos);

    client.set_source("http://admin@cam/x"); // logged, no callback
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_TRUE(log.Contains("cannot read the camera URL"));

    client.set_source("http://admin:hunter2@cam:8080/x");
    EXPECT_EQ(client.Dump(), "[kpl.Video.ImageStream][cam:8080][admin][/x]");
    for (const auto& e : errors.errors()) EXPECT_EQ(e.find("hunter2"), std::string::npos) << e;
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
}

// ---- JPEG pictures

TEST(ImageStreamTest, ContentLengthGivesOnePictureOfThatLengthThenReconnects) {
    const platform::Bytes picture = MarkedBytes(5000);
    FakeCamera camera([&](int index, const std::string&) {
        if (index == 0) {
            // the answer goes on past its length, and the camera leaves the connection open
            FakeCamera::Answer a = FakeCamera::Snapshot(picture);
            a.steps[0].bytes += "trailing";
            a.steps[0].close = false;
            a.hold = true;
            return a;
        }
        return FakeCamera::SlowBody(picture);
    });
    ImageStream client;
    ErrorLog errors;
    Record(client, errors);
    client.set_source(camera.Url("/snap.jpg"));
    client.Start(AddressFamily::InterNetwork);
    ASSERT_TRUE(Eventually([&] { return camera.connections() >= 2; }));
    const auto first = client.DequeueFrame();
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, picture);
    EXPECT_FALSE(client.DequeueFrame());
    EXPECT_EQ(errors.size(), 0u) << errors.last();
    EXPECT_EQ(camera.requests().front(), "GET /snap.jpg HTTP/1.0\r\nHost: 127.0.0.1:" + std::to_string(camera.port()) +
                                             "\r\nConnection: keep-alive\r\nUser-Agent: Mozilla/5.0\r\n\r\n");
    client.Stop();
    camera.ReleaseHeld();
}

TEST(ImageStreamTest, LengthHeaderInCapitalsIsRead) {
    const platform::Bytes picture = MarkedBytes(3000);
    FakeCamera camera([&](int, const std::string&) {
        FakeCamera::Answer a = FakeCamera::Snapshot(picture, true, "CONTENT-LENGTH");
        a.steps[0].close = false; // only the length can end this answer
        a.hold = true;
        return a;
    });
    ImageStream client;
    client.set_source(camera.Url("/snap.jpg"));
    client.Start(AddressFamily::InterNetwork);
    ASSERT_TRUE(Eventually([&] { return client.PeekFrame().has_value(); }));
    EXPECT_EQ(*client.PeekFrame(), picture);
    client.Stop();
    camera.ReleaseHeld();
}

TEST(ImageStreamTest, WithoutLengthThePictureEndsWithTheConnectionAndComeOldestFirst) {
    std::vector<platform::Bytes> pictures = {MarkedBytes(1500, 1), MarkedBytes(2500, 2), MarkedBytes(100, 3)};
    FakeCamera camera([&](int index, const std::string&) {
        if (index < 3) return FakeCamera::Snapshot(pictures[static_cast<std::size_t>(index)], false);
        return FakeCamera::SlowBody(pictures[0]);
    });
    ImageStream client;
    ErrorLog errors;
    Record(client, errors);
    client.set_source(camera.Url("/snap.jpg"));
    client.Start(AddressFamily::InterNetwork);
    ASSERT_TRUE(Eventually([&] { return camera.connections() >= 4; }));
    for (const auto& expected : pictures) {
        const auto got = client.DequeueFrame();
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, expected);
    }
    EXPECT_FALSE(client.DequeueFrame());
    EXPECT_EQ(errors.size(), 0u) << errors.last();
    EXPECT_EQ(client.retryDelay().count(), 0); // back to back, no delay
    client.Stop();
    camera.ReleaseHeld();
}

TEST(ImageStreamTest, FailedAnswersQueueNothingAndBackOff) {
    struct Case {
        const char* name;
        FakeCamera::Answer answer;
        const char* error;
    };
    const Case cases[] = {
        {"early close", FakeCamera::EarlyClose(), "before the answer's header ended"},
        {"error page", FakeCamera::ErrorPage(500), "answered HTTP 500"},
        {"empty body", FakeCamera::Snapshot({}, false), "answer was empty"},
        {"short body",
         {{{"HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\nabc", 0, true}}, {}, 0, false},
         "after 3 of 100 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::FakeClock clock;
        FakeCamera camera([&](int, const std::string&) { return c.answer; });
        ImageStream client;
        client.set_clock(&clock);
        ErrorLog errors;
        Record(client, errors);
        client.set_source(camera.Url("/snap.jpg"));
        client.Start(AddressFamily::InterNetwork);
        ASSERT_TRUE(Eventually([&] { return errors.size() == 1; }));
        EXPECT_NE(errors.last().find(c.error), std::string::npos) << errors.last();
        EXPECT_EQ(client.retryDelay(), std::chrono::milliseconds(1000));
        EXPECT_EQ(camera.connections(), 1);
        clock.AdvanceMs(1000);
        ASSERT_TRUE(Eventually([&] { return errors.size() == 2; }));
        EXPECT_EQ(camera.connections(), 2);
        EXPECT_EQ(client.retryDelay(), std::chrono::milliseconds(2000));
        EXPECT_FALSE(client.PeekFrame());
        client.Stop();
    }
}

// An answer larger than the receive buffer is reported once and ends the chain: no retry.
TEST(ImageStreamTest, AnAnswerLargerThanTheBufferIsReportedAndNotRetried) {
    platform::FakeClock clock;
    FakeCamera camera([](int, const std::string&) {
        return FakeCamera::Answer{{{"HTTP/1.0 200 OK\r\nContent-Length: 2000000\r\n\r\nabc", 0, false}}, {}, 0, true};
    });
    ImageStream client;
    client.set_clock(&clock);
    ErrorLog errors;
    Record(client, errors);
    client.set_source(camera.Url("/snap.jpg"));
    client.Start(AddressFamily::InterNetwork);
    ASSERT_TRUE(Eventually([&] { return errors.size() == 1; }));
    EXPECT_NE(errors.last().find("does not fit"), std::string::npos) << errors.last();
    // stopped, with no retry waiting
    EXPECT_FALSE(client.holdsBuffer());
    EXPECT_EQ(client.retryDelay().count(), 0);
    EXPECT_EQ(camera.connections(), 1);
    EXPECT_FALSE(client.PeekFrame());
    client.Stop();
    camera.ReleaseHeld();
}

TEST(ImageStreamTest, RefusedConnectionIsReportedAndRetriedAfterOneTwoAndFourSeconds) {
    tavtest::RefusedAddress refused;
    ASSERT_TRUE(refused.ok());
    platform::FakeClock clock;
    ImageStream client;
    client.set_clock(&clock);
    ErrorLog errors;
    Record(client, errors);
    client.set_source("http://u:hunter2@127.0.0.1:" + std::to_string(refused.port()) + "/snap.jpg");
    client.Start(AddressFamily::InterNetwork);
    const long long expected[] = {1000, 2000, 4000, 8000};
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(Eventually([&] { return errors.size() == i + 1; }));
        EXPECT_EQ(client.connections(), static_cast<int>(i + 1));
        EXPECT_EQ(client.retryDelay().count(), expected[i]);
        EXPECT_NE(errors.last().find("cannot connect"), std::string::npos) << errors.last();
        EXPECT_EQ(errors.last().find("hunter2"), std::string::npos);
        clock.AdvanceMs(expected[i] - 1);
        EXPECT_EQ(client.connections(), static_cast<int>(i + 1));
        clock.AdvanceMs(1);
    }
    client.Stop();
}

TEST(ImageStreamTest, StopDuringAReceiveIsSilentAndLeavesNothing) {
    FakeCamera camera([](int, const std::string&) { return FakeCamera::SlowBody(MarkedBytes(4000)); });
    ImageStream client;
    ErrorLog errors;
    Record(client, errors);
    client.set_source(camera.Url("/snap.jpg"));
    client.Start(AddressFamily::InterNetwork);
    ASSERT_TRUE(Eventually([&] { return camera.requests().size() == 1; }));
    EXPECT_TRUE(client.holdsBuffer());
    client.Stop();
    EXPECT_FALSE(client.holdsBuffer());
    EXPECT_FALSE(client.PeekFrame());
    camera.ReleaseHeld();
    client.Stop(); // twice is harmless
    EXPECT_EQ(errors.size(), 0u) << errors.last();
    EXPECT_EQ(camera.connections(), 1);
}

// ---- MJPEG

namespace {

struct MjpegRun {
    FakeCamera camera;
    MjpegStream client;
    ErrorLog errors;
    platform::FakeClock clock;

    explicit MjpegRun(FakeCamera::Script script, bool ipv6 = false) : camera(std::move(script), ipv6) {
        client.set_clock(&clock);
        Record(client, errors);
        client.set_source(camera.Url("/video.mjpg"));
    }
    ~MjpegRun() {
        client.Stop();
        camera.ReleaseHeld();
    }
    std::vector<platform::Bytes> Take() {
        std::vector<platform::Bytes> out;
        while (auto p = client.DequeueFrame()) out.push_back(std::move(*p));
        return out;
    }
};

std::vector<platform::Bytes> ThreePictures() {
    return {toolkit_test::SolidJpeg(32, 24, {200, 0, 0, 255}), toolkit_test::SolidJpeg(40, 30, {0, 200, 0, 255}),
            toolkit_test::SolidJpeg(48, 36, {0, 0, 200, 255})};
}

} // namespace

TEST(MjpegStreamTest, PartsAreCutAtTheirLengthsForEveryAcceptedContentType) {
    struct Case {
        const char* name;
        std::string contentType;
        std::string extra;
        std::string boundary;
    };
    const Case cases[] = {
        {"plain boundary", "multipart/x-mixed-replace; boundary=frame", "", "frame"},
        {"further header lines", "multipart/x-mixed-replace; boundary=frame", "Cache-Control: no-cache\r\nX-A: b\r\n",
         "frame"},
        {"quoted and padded", "multipart/x-mixed-replace; boundary=  \"myboundary\" ", "", "myboundary"},
        {"octet-stream", "application/octet-stream", "", "anything"},
    };
    const auto pictures = ThreePictures();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeCamera::MjpegOptions o;
        o.contentType = c.contentType;
        o.extraHeaderLines = c.extra;
        o.boundary = c.boundary;
        o.holdAfter = true;
        MjpegRun run([&](int, const std::string&) { return FakeCamera::Mjpeg(pictures, o); });
        run.client.Start(AddressFamily::InterNetwork);
        std::vector<platform::Bytes> got;
        ASSERT_TRUE(Eventually([&] {
            for (auto p = run.client.DequeueFrame(); p; p = run.client.DequeueFrame()) got.push_back(*p);
            return got.size() >= 3;
        }));
        EXPECT_EQ(got, pictures);
        EXPECT_EQ(run.errors.size(), 0u) << run.errors.last();
        EXPECT_EQ(run.camera.connections(), 1);
    }
}

TEST(MjpegStreamTest, ASinglePictureAnswerIsRefusedAfterOneMoreRead) {
    MjpegRun run([](int, const std::string&) {
        FakeCamera::Answer a = FakeCamera::Snapshot(MarkedBytes(3000));
        // the body in two writes, so that one more read finds data
        const std::string all = a.steps[0].bytes;
        a.steps = {{all.substr(0, all.size() - 1000), 0, false}, {all.substr(all.size() - 1000), 30, false}};
        a.hold = true;
        return a;
    });
    run.client.Start(AddressFamily::InterNetwork);
    ASSERT_TRUE(Eventually([&] { return run.errors.size() == 1; }));
    EXPECT_EQ(run.errors.last(), "Invalid content Type");
    EXPECT_FALSE(run.client.PeekFrame());
    EXPECT_FALSE(run.client.holdsBuffer()); // stopped
    EXPECT_EQ(run.camera.connections(), 1);
}

TEST(MjpegStreamTest, APartLargerThanTheBufferIsReportedAndNotRetried) {
    FakeCamera::MjpegOptions o;
    o.lengthDelta = 2000000;
    o.holdAfter = true;
    MjpegRun run([&](int, const std::string&) { return FakeCamera::Mjpeg(ThreePictures(), o); });
    run.client.Start(AddressFamily::InterNetwork);
    ASSERT_TRUE(Eventually([&] { return run.errors.size() == 1; }));
    EXPECT_NE(run.errors.last().find("does not fit"), std::string::npos) << run.errors.last();
    // stopped, with no retry waiting
    EXPECT_FALSE(run.client.holdsBuffer());
    EXPECT_EQ(run.client.retryDelay().count(), 0);
    EXPECT_EQ(run.camera.connections(), 1);
}

TEST(MjpegStreamTest, APartWithoutLengthRestartsTheStream) {
    FakeCamera::MjpegOptions o;
    o.withLength = false;
    o.holdAfter = true;
    MjpegRun run([&](int, const std::string&) { return FakeCamera::Mjpeg(ThreePictures(), o); });
    run.client.Start(AddressFamily::InterNetwork);
    ASSERT_TRUE(Eventually([&] { return run.errors.size() == 1; }));
    EXPECT_EQ(run.errors.last(), "Can not get jpeg size restart stream");
    // no picture came: the restart waits for the first delay
    EXPECT_EQ(run.client.retryDelay().count(), 1000);
    run.clock.AdvanceMs(1000);
    ASSERT_TRUE(Eventually([&] { return run.camera.connections() == 2 && run.errors.size() == 2; }));
    EXPECT_EQ(run.client.retryDelay().count(), 2000);
}

TEST(MjpegStreamTest, ShortLengthsAndTinyPicturesAreWholeAndEndWithTheMarker) {
    const auto jpeg = ThreePictures()[0];
    struct Case {
        const char* name;
        int lengthDelta;
        bool withHeader;
        platform::Bytes picture;
    };
    const Case cases[] = {
        {"two bytes short", -2, false, jpeg},
        {"tiny picture with its part header", 0, true, MarkedBytes(200, 7)},
        {"tiny and short", -5, true, MarkedBytes(200, 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeCamera::MjpegOptions o;
        o.lengthDelta = c.lengthDelta;
        o.partWithHeader = c.withHeader;
        o.holdAfter = true;
        MjpegRun run([&](int, const std::string&) { return FakeCamera::Mjpeg({c.picture, c.picture}, o); });
        run.client.Start(AddressFamily::InterNetwork);
        std::vector<platform::Bytes> got;
        ASSERT_TRUE(Eventually([&] {
            for (auto p = run.client.DequeueFrame(); p; p = run.client.DequeueFrame()) got.push_back(*p);
            return got.size() >= 2;
        }));
        for (const auto& p : got) {
            EXPECT_EQ(p, c.picture);
            ASSERT_GE(p.size(), 2u);
            EXPECT_EQ(p[p.size() - 2], 0xFF);
            EXPECT_EQ(p[p.size() - 1], 0xD9);
        }
        EXPECT_EQ(run.errors.size(), 0u) << run.errors.last();
    }
}

TEST(MjpegStreamTest, AClosedStreamReconnectsWithTheSameFamily) {
    for (const bool ipv6 : {false, true}) {
        SCOPED_TRACE(ipv6 ? "IPv6" : "IPv4");
        FakeCamera::MjpegOptions o; // two pictures, then the camera closes
        MjpegRun run([&](int, const std::string&) { return FakeCamera::Mjpeg({ThreePictures()[1]}, o); }, ipv6);
        run.client.Start(ipv6 ? AddressFamily::InterNetworkV6 : AddressFamily::InterNetwork);
        ASSERT_TRUE(Eventually([&] { return run.camera.connections() >= 3; }));
        EXPECT_EQ(run.errors.size(), 0u) << run.errors.last();
        const auto requests = run.camera.requests();
        ASSERT_GE(requests.size(), 2u);
        EXPECT_EQ(requests[0], requests[1]);
    }
}

TEST(MjpegStreamTest, StopMidPictureRestartsNothing) {
    MjpegRun run([](int, const std::string&) {
        const std::string part = FakeCamera::MjpegPart(MarkedBytes(5000), {});
        FakeCamera::Answer a;
        a.steps = {{"HTTP/1.0 200 OK\r\nContent-Type: multipart/x-mixed-replace; boundary=frame\r\n\r\n", 0, false},
                   {part.substr(0, 2000), 0, false}};
        a.hold = true;
        return a;
    });
    run.client.Start(AddressFamily::InterNetwork);
    ASSERT_TRUE(Eventually([&] { return run.camera.requests().size() == 1; }));
    run.client.Stop();
    run.camera.ReleaseHeld();
    run.clock.AdvanceMs(60000);
    EXPECT_EQ(run.errors.size(), 0u) << run.errors.last();
    EXPECT_FALSE(run.client.PeekFrame());
    EXPECT_FALSE(run.client.holdsBuffer());
    EXPECT_EQ(run.client.connections(), 1);
}

TEST(MjpegStreamTest, ThreePicturesBetweenFramesTheOldestIsTakenTheRestDropped) {
    FakeCamera::MjpegOptions o;
    o.holdAfter = true;
    const auto pictures = ThreePictures();
    MjpegRun run([&](int, const std::string&) { return FakeCamera::Mjpeg(pictures, o); });
    // counting what the stream cut, without taking it from the queue
    std::atomic<int> parts{0};
    run.client.onDataCallback() += [&](kpl::Video::IMjpegStream*, std::span<const std::uint8_t>, int, int) { ++parts; };
    run.client.Start(AddressFamily::InterNetwork);
    ASSERT_TRUE(Eventually([&] { return parts.load() >= 3; }));
    const auto oldest = run.client.DequeueFrame();
    ASSERT_TRUE(oldest);
    EXPECT_EQ(*oldest, pictures[0]);
    run.client.DeleteAllFrames();
    EXPECT_FALSE(run.client.PeekFrame());
}

TEST(MjpegStreamTest, OwnerCallsWhileRestartsRunOnTheWorker) {
    // a camera that closes after every picture keeps the worker restarting
    FakeCamera::MjpegOptions o;
    FakeCamera camera([&](int, const std::string&) { return FakeCamera::Mjpeg({MarkedBytes(600)}, o); });
    MjpegStream client;
    ErrorLog errors;
    Record(client, errors);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int rounds = 0;
    for (; rounds < 3000 && std::chrono::steady_clock::now() < end; ++rounds) {
        switch (rounds % 4) {
        case 0: client.set_source(camera.Url("/video.mjpg")); break;
        case 1: client.Start(AddressFamily::InterNetwork); break;
        case 2: (void)client.DequeueFrame(); break;
        case 3:
            if (rounds % 8 == 3) client.Stop();
            break;
        }
    }
    client.Stop();
    EXPECT_FALSE(client.holdsBuffer());
    EXPECT_GT(camera.connections(), 0);
    for (const auto& e : errors.errors()) EXPECT_EQ(e.find("buffer"), std::string::npos) << e;
}
