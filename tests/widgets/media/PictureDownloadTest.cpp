// Album pictures fetched for the media player panel against a loopback server: a PNG, a
// JPEG and a redirect to one arrive on the main-thread queue; a 404, a non-web address
// (also behind a redirect), too many redirects, an oversized answer and a picture beyond
// 4096 x 4096 fail with one log line that keeps the address's query and user
// information out; a slow answer that is cancelled never completes.
#include "engine/MainThreadQueue.h"
#include "engine/render/ImageCodec.h"
#include "platform/Files.h"
#include "tests/support/HttpStub.h"
#include "tests/support/testing/LogCapture.h"
#include "tests/support/testing/SourceDir.h"
#include "widgets/media/kplGui3dTavPictureDownload.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

std::string Png(int w, int h) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w * h * 3), 0x80);
    const auto png = engine::ImageCodec::EncodePng(pixels.data(), w, h, 3);
    return {png.begin(), png.end()};
}

std::uint32_t Crc(const std::string& bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// A small PNG whose header claims `side` x `side` pixels (with a right checksum).
std::string HugePngHeader(std::uint32_t side) {
    std::string png = Png(2, 2);
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<char>((side >> (24 - 8 * i)) & 0xFF);
        png[20 + i] = static_cast<char>((side >> (24 - 8 * i)) & 0xFF);
    }
    const std::uint32_t crc = Crc(png.substr(12, 17));
    for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<char>((crc >> (24 - 8 * i)) & 0xFF);
    return png;
}

class PictureDownloadTest : public ::testing::Test {
protected:
    // Runs the queue until the fetch completes (bounded, so a fault fails instead of hanging).
    bool Complete(const kplGui3dTavPictureDownload& d) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!d.done() && std::chrono::steady_clock::now() < until) {
            queue->RunPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return d.done();
    }
    std::shared_ptr<engine::MainThreadQueue> queue = std::make_shared<engine::MainThreadQueue>();
    tavtest::HttpStub stub;
};

} // namespace

TEST_F(PictureDownloadTest, PicturesArriveOnTheMainThreadQueueAlsoBehindARedirect) {
    const std::string png = Png(3, 2);
    const auto jpeg = platform::ReadAllBytes(std::string(TAV_SOURCE_DIR) + "/tests/fixtures/render/red_blue_16x8.jpg");
    ASSERT_TRUE(jpeg);
    stub.Answer("/a.png", 200, png);
    stub.Answer("/b.jpg", 200, std::string(jpeg->begin(), jpeg->end()));
    stub.Redirect("/moved", 302, stub.Url("/a.png"));
    // the picture comes decoded: its size is the file's, behind the redirect too
    const struct {
        const char* path;
        int width, height;
    } cases[] = {{"/a.png", 3, 2}, {"/b.jpg", 16, 8}, {"/moved", 3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        kplGui3dTavPictureDownload d(stub.Url(c.path), queue);
        ASSERT_TRUE(Complete(d));
        EXPECT_TRUE(d.ok());
        EXPECT_EQ(d.picture().width, c.width);
        EXPECT_EQ(d.picture().height, c.height);
        EXPECT_FALSE(d.picture().pixels.empty());
    }
}

TEST_F(PictureDownloadTest, EverythingOutsideTheBoundsFailsWithOneLineWithoutQueryOrUser) {
    stub.Answer("/missing.png", 404, "no");
    stub.Redirect("/to-file", 302, "file:///etc/hostname");
    stub.Answer("/huge.png", 200, HugePngHeader(5000));
    stub.Answer("/big.png", 200, std::string(kplGui3dTavPictureDownload::kMaxBytes + 1, 'x'));
    stub.Answer("/text", 200, "not a picture");
    for (int i = 0; i < 6; ++i)
        stub.Redirect("/hop" + std::to_string(i), 302, stub.Url("/hop" + std::to_string(i + 1)));
    stub.Answer("/hop6", 200, Png(1, 1));
    const std::string secret = "token=s3cret";
    struct Case {
        std::string address;
        const char* reason;
    } cases[] = {
        {stub.Url("/missing.png?" + secret), "status 404"},
        {"file:///etc/hostname", "not an http or https address"},
        {stub.Url("/to-file?" + secret), "not http or https"},
        {stub.Url("/huge.png?" + secret, "user:pw"), "no usable picture"},
        {stub.Url("/big.png"), "size limit"},
        {stub.Url("/text"), "no usable picture"},
        {stub.Url("/hop0"), "too many redirects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        tavtest::LogCapture log;
        kplGui3dTavPictureDownload d(c.address, queue);
        ASSERT_TRUE(Complete(d));
        EXPECT_FALSE(d.ok());
        EXPECT_TRUE(d.picture().pixels.empty());
        const auto lines = log.Lines();
        ASSERT_EQ(1u, lines.size());
        EXPECT_NE(std::string::npos, lines[0].find(c.reason)) << lines[0];
        EXPECT_EQ(std::string::npos, lines[0].find("s3cret")) << lines[0];
        EXPECT_EQ(std::string::npos, lines[0].find("user:pw")) << lines[0];
    }
    // five redirects are still followed
    kplGui3dTavPictureDownload five(stub.Url("/hop1"), queue);
    ASSERT_TRUE(Complete(five));
    EXPECT_TRUE(five.ok());
}

TEST_F(PictureDownloadTest, ACancelledSlowAnswerNeverCompletes) {
    stub.AnswerSlowly("/slow.png", Png(1, 1));
    tavtest::LogCapture log;
    {
        kplGui3dTavPictureDownload d(stub.Url("/slow.png"), queue);
        d.Cancel();
        stub.Release();
        for (int i = 0; i < 50; ++i) {
            queue->RunPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_FALSE(d.done());
    }
    // a fetch dropped while it waits leaves nothing behind that runs
    stub.AnswerSlowly("/slow2.png", Png(1, 1));
    { kplGui3dTavPictureDownload gone(stub.Url("/slow2.png"), queue); }
    stub.Release();
    queue->RunPending();
    EXPECT_TRUE(log.Lines().empty());
}
