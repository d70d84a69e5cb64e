// The snapshot poller against the loopback stub, its pauses stepped on a fake clock.
#include "services/vnJPEG.h"

#include "platform/Clock.h"
#include "services/vnThread.h"
#include "tests/services/WorkerTestSupport.h"
#include "tests/support/HttpStub.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace {

using tavtest::HttpStub;
using worker_test::Eventually;
using worker_test::Settle;
using namespace std::chrono_literals;

std::string Text(const platform::Bytes& b) { return std::string(b.begin(), b.end()); }

// Members are destroyed in reverse order, so the poller goes before the stub, clock and log that
// its worker may still use. Keep it declared last.
class PollerTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The poller is stopped first, so an answer let go by the stub reaches a poller that is
        // already stopping. The requests are checked only after the worker has ended, when it can
        // add no more.
        poller.Stop();
        stub.Release();
        EXPECT_TRUE(vnThread::WaitForWorkers(10s));
        // rfind with position 0 matches at the start of the header only, so a Digest header that
        // has "Basic" further on would not fail here.
        for (const auto& r : stub.requests())
            EXPECT_NE(r.Header("Authorization").rfind("Basic", 0), 0u) << "a Basic header reached the stub";
    }

    // Waits until the worker has ended its first round and waits for the next one.
    void WaitPausing() {
        // The pause begins after the round's queuing, so a test may dequeue right after this. A
        // failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(Eventually([&] { return poller.waits() > 0; }));
    }

    HttpStub::Digest Camera(const std::string& password) {
        HttpStub::Digest d;
        d.user = "cam";
        d.password = password;
        return d;
    }

    tavtest::LogCapture log;
    platform::FakeClock clock;
    HttpStub stub;
    vnJPEG poller{&clock};
};

TEST_F(PollerTest, AnEmptyUrlIdlesAndStopEndsTheWorkerAtOnce) {
    poller.Start();
    WaitPausing();
    // A whole pause passes, so the check on requests covers the rounds after the first one too.
    clock.AdvanceMs(vnJPEG::kPauseMs);
    ASSERT_TRUE(Settle(poller));
    EXPECT_EQ(stub.requestCount(), 0u);

    // The clock stands still: only the stop can end the pause.
    const auto stopped = std::chrono::steady_clock::now();
    poller.Stop();
    ASSERT_TRUE(vnThread::WaitForWorkers(10s));
    // Measured in real time, not on the fake clock: the 50 ms cover both the stop and the end of
    // the worker.
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, 50ms);
}

TEST_F(PollerTest, ADigestCameraDeliversAPictureEveryPauseAndItsPasswordStaysOutOfTheLog) {
    // The URL carries "cam:pa:ss:word", which has to be split at its first colon into the user
    // "cam" and the password "pa:ss:word". Any other split fails the digest, and no picture comes.
    const std::string password = "pa:ss:word";
    stub.Answer("/snap.jpg", 200, "JPEG", "image/jpeg");
    stub.ProtectWithDigest("/snap.jpg", Camera(password));
    poller.set_URL(stub.Url("/snap.jpg", "cam:" + password));
    poller.Start();
    // One picture takes two requests: the first is answered with the challenge, the second carries
    // the digest. The count is thus 2 after one round and 4 after two.
    ASSERT_TRUE(Eventually([&] { return stub.requestCount() == 2; }));
    WaitPausing();
    auto first = poller.DequeueFrame();
    ASSERT_TRUE(first) << "the password with its ':' reached the stub whole";
    EXPECT_EQ(Text(*first), "JPEG");

    clock.AdvanceMs(vnJPEG::kPauseMs - 1);
    ASSERT_TRUE(Settle(poller));
    EXPECT_EQ(stub.requestCount(), 2u) << "the next fetch waits for the whole pause";
    clock.AdvanceMs(1);
    poller.Wake();
    ASSERT_TRUE(Eventually([&] { return stub.requestCount() == 4; })) << "a new request object: a new challenge";
    // Polled, because the fourth request is counted when it reaches the stub, and the picture is
    // queued only after its answer has come back.
    ASSERT_TRUE(Eventually([&] { return poller.DequeueFrame().has_value(); }));

    for (const auto& r : stub.requests()) EXPECT_EQ(r.Header("Authorization").find(password), std::string::npos);
    // Looking for the password's last piece also finds a leak that was cut at a colon. It also
    // means that no log line here may contain "word" for another reason.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("word"), std::string::npos) << line;
}

TEST_F(PollerTest, AFailingRoundIsLoggedWithoutCredentialsAndQueuesNothing) {
    stub.ProtectWithDigest("/snap.jpg", Camera("right"));
    struct Case {
        std::string url;
        const char* logged;
    };
    // In order: a wrong password, no credentials at all, and a URL whose host is empty, which
    // fails before any request can be made.
    const std::vector<Case> cases = {
        {stub.Url("/snap.jpg", "cam:wrongsecret"), "Exception in WebServiceCall: The server answered with status 401"},
        {stub.Url("/snap.jpg"), "Exception in WebServiceCall: The server answered with status 401"},
        {"http://cam:wrongsecret@:80/snap.jpg", "Invalid snapshot URL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        // The first two cases wait for the same text, so without the clearing the second would
        // pass on the line left by the first.
        log.Clear();
        poller.set_URL(c.url);
        poller.Start();
        ASSERT_TRUE(Eventually([&] { return log.Contains(c.logged); }));
        poller.Stop();
        // The worker has to be gone before the next case, or its late lines could land in the
        // freshly cleared log.
        ASSERT_TRUE(vnThread::WaitForWorkers(10s));
        EXPECT_FALSE(poller.DequeueFrame());
        for (const auto& line : log.Lines()) EXPECT_EQ(line.find("wrongsecret"), std::string::npos) << line;
    }
}

TEST_F(PollerTest, AnEmptyBodyIsQueuedAsAnEmptyPicture) {
    stub.Answer("/snap.jpg", 200, "");
    poller.set_URL(stub.Url("/snap.jpg"));
    poller.Start();
    WaitPausing();
    const auto picture = poller.DequeueFrame();
    // This tests that a picture is there, the next line that it holds no bytes: an empty body with
    // status 200 counts as a success.
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->empty());
}

TEST_F(PollerTest, StopDuringASlowFetchEndsTheWorkerWithoutQueuingThePicture) {
    stub.AnswerSlowly("/snap.jpg", "late");
    poller.set_URL(stub.Url("/snap.jpg"));
    poller.Start();
    // The stop must come while the fetch is under way. Without this wait it could end the worker
    // before any request was sent.
    ASSERT_TRUE(stub.WaitRequests(1));
    poller.Stop();
    // Waiting before the release shows that the stop itself ends the transfer, since the answer
    // cannot have arrived yet.
    ASSERT_TRUE(vnThread::WaitForWorkers(10s)) << "the stub still holds its answer";
    stub.Release();
    EXPECT_FALSE(poller.DequeueFrame());
}

TEST_F(PollerTest, AnEndlessBodyIsCutAtTheBoundAndQueuesNothing) {
    stub.AnswerEndlessly("/stream");
    poller.set_URL(stub.Url("/stream"));
    poller.Start();
    // 8388608 is 8 * 1024 * 1024. That much has to cross the loopback first, hence the longer
    // limit of 60 s.
    ASSERT_TRUE(Eventually([&] { return log.Contains("larger than 8388608 bytes"); }, 60s));
    ASSERT_TRUE(stub.WaitEndlessClosed(1, 60s)) << "the transfer was ended";
    // The stub sent at least the bound, so the transfer was not cut short of it.
    EXPECT_GE(stub.endlessBytes(), vnJPEG::kMaxPictureBytes);
    EXPECT_FALSE(poller.DequeueFrame());
}

TEST_F(PollerTest, TheQueueKeepsTheNewestPictures) {
    // Atomic, as the stub's handler counts while the test's thread reads.
    std::atomic<int> served{0};
    stub.Handle("/snap.jpg", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::to_string(++served), "image/jpeg");
    });
    poller.set_URL(stub.Url("/snap.jpg"));
    poller.Start();
    ASSERT_TRUE(Eventually([&] { return served == 1 && poller.waits() >= 1; }));
    for (int picture = 2; picture <= 6; ++picture) {
        clock.AdvanceMs(vnJPEG::kPauseMs);
        // Read before the wake-up: a later reading could already include one of the two counts,
        // and the wait for two more would then never be met while the clock stands still.
        const std::uint64_t before = poller.waits();
        poller.Wake();
        // One count as the pause ends, one as the next pause begins, after the queuing.
        ASSERT_TRUE(Eventually([&] { return served == picture && poller.waits() >= before + 2; }));
    }
    // Six pictures were served and none taken, so the queue of four has dropped "1" and "2" and
    // hands out the rest oldest first.
    for (const char* expected : {"3", "4", "5", "6"}) {
        const auto picture = poller.DequeueFrame();
        ASSERT_TRUE(picture);
        EXPECT_EQ(Text(*picture), expected);
    }
    EXPECT_FALSE(poller.DequeueFrame());
}

} // namespace
