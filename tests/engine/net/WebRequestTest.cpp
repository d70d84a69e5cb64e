// The engine's web request against the loopback HTTP stub, stepped by the frame loop: a
// GET with its status and bytes, a form POST with custom headers, Basic credentials,
// failures, the time-out on the world's clock, abandoning a request, bad requests.
#include "engine/net/WebRequest.h"

#include "engine/World.h"
#include "platform/Clock.h"
#include "platform/Crypto.h"
#include "tests/support/HttpStub.h"
#include "tests/support/testing/RefusedAddress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Each test gets a fresh fixture, so the stub's answers and recorded requests start empty every
// time.
class WebRequestTest : public ::testing::Test {
protected:
    // Frames until the request is done; false after 10 s.
    bool FramesUntilDone(const engine::WebRequest& request) {
        // Two clocks run here. The deadline uses real time, so a request that never finishes fails
        // the test instead of hanging it, while the world sees only the fake clock's 1/60 s steps.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!request.isDone()) {
            if (std::chrono::steady_clock::now() > end) return false;
            world.StepFrames(1, clock, 1.0 / 60);
            // The pause gives the loopback exchange real time between frames. Without it the
            // world's clock would race ahead: a 10 s time-out is 600 of these frames, which the
            // pause stretches to at least 0.6 s of real time.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Names are compared exactly, case included, and the first match wins. A missing header gives
    // an empty string, the same as a header with an empty value.
    std::string Header(const tavtest::HttpStub::Request& r, const std::string& name) {
        for (const auto& [k, v] : r.headers)
            if (k == name) return v;
        return {};
    }

    platform::FakeClock clock;
    // The world is given the clock's address, so the clock must be declared first: it is then
    // built before the world and destroyed after it.
    engine::World world{&clock};
    tavtest::HttpStub stub;
};

} // namespace

TEST_F(WebRequestTest, AGetGivesStatusHeadersAndBytesThroughTheFrameLoop) {
    stub.Answer("/snap.jpg", 200, "jpeg bytes", "image/jpeg");
    stub.Answer("/missing", 404, "no such page");
    // Both requests are created before any frame is stepped, so they may overlap and reach the
    // stub in either order.
    auto ok = engine::WebRequest::Get(stub.Url("/snap.jpg"), {{"X-Camera", "front"}});
    auto missing = engine::WebRequest::Get(stub.Url("/missing"));
    ASSERT_TRUE(FramesUntilDone(*ok));
    ASSERT_TRUE(FramesUntilDone(*missing));
    EXPECT_EQ(ok->responseCode(), 200);
    EXPECT_TRUE(ok->succeeded());
    EXPECT_EQ(std::string(ok->bytes().begin(), ok->bytes().end()), "jpeg bytes");
    EXPECT_EQ(ok->responseHeader("content-type"), "image/jpeg");
    EXPECT_TRUE(ok->error().empty());
    // A 404 is a complete answer: the code is reported as received, but the request does not count
    // as succeeded. Compare the code 0 expected when no answer arrives at all.
    EXPECT_EQ(missing->responseCode(), 404);
    EXPECT_FALSE(missing->succeeded());
    const auto requests = stub.requests();
    ASSERT_EQ(requests.size(), 2u);
    // Since arrival order is not fixed, the GET for the picture is looked for at index 0 and
    // otherwise taken from index 1.
    EXPECT_EQ(
        Header(requests[0].method == "GET" && requests[0].path == "/snap.jpg" ? requests[0] : requests[1], "X-Camera"),
        "front");
}

TEST_F(WebRequestTest, AFormPostCarriesItsFieldsHeadersAndBasicCredentials) {
    stub.Answer("/form", 200, "done");
    engine::HttpRequestSettings settings;
    settings.url = stub.Url("/form");
    settings.method = "POST";
    settings.contentType = "application/x-www-form-urlencoded";
    // The second pair shows the escaping: the space in "a b" becomes "+", and the "&" in "c&d"
    // becomes "%26", as a bare "&" would start another field.
    const std::string body = engine::WebRequest::FormEncode({{"dummy", "field"}, {"a b", "c&d"}});
    EXPECT_EQ(body, "dummy=field&a+b=c%26d");
    settings.body.assign(body.begin(), body.end());
    settings.headers = {{"X-Test", "1"}};
    settings.user = "viewer";
    settings.password = "hunter2";
    engine::WebRequest request(std::move(settings));
    ASSERT_TRUE(FramesUntilDone(request));
    EXPECT_EQ(request.responseCode(), 200);
    const auto r = stub.requests().at(0);
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.body, "dummy=field&a+b=c%26d");
    EXPECT_EQ(Header(r, "X-Test"), "1");
    EXPECT_EQ(Header(r, "Authorization"), "Basic " + platform::Base64Encode("viewer:hunter2"));
}

TEST_F(WebRequestTest, FailuresTimeOutsAndAbandonedRequestsEndWithAReason) {
    tavtest::RefusedAddress refused;
    auto unreachable = engine::WebRequest::Get("http://" + refused.text() + "/snap.jpg");
    ASSERT_TRUE(FramesUntilDone(*unreachable));
    EXPECT_EQ(unreachable->responseCode(), 0);
    EXPECT_NE(unreachable->error().find("The request failed"), std::string::npos) << unreachable->error();

    stub.AnswerSlowly("/slow", "late");
    engine::HttpRequestSettings settings;
    settings.url = stub.Url("/slow");
    // The limit is 10 s of world time. Five frames of 1 s leave the request pending at 5 s, and
    // six more bring it to 11 s, so the test need not wait 10 real seconds.
    engine::WebRequest slow(std::move(settings), std::chrono::milliseconds(10000));
    world.StepFrames(5, clock, 1.0);
    EXPECT_FALSE(slow.isDone());
    world.StepFrames(6, clock, 1.0);
    ASSERT_TRUE(slow.isDone()) << "10 s on the world's clock";
    EXPECT_NE(slow.error().find("timed out"), std::string::npos);

    auto abandoned = engine::WebRequest::Get(stub.Url("/slow"));
    abandoned->Abandon();
    // No frame is stepped between abandoning and this check, so the request has to be done as soon
    // as Abandon returns.
    EXPECT_TRUE(abandoned->isDone());
    EXPECT_EQ(abandoned->error(), "abandoned");
    // Frames go on running while the abandoned request object still exists.
    world.StepFrames(2, clock, 0.1);
    stub.Release();
}

TEST_F(WebRequestTest, RequestsThatWouldChangeTheirLinesAreRefused) {
    struct Case {
        const char* name;
        std::function<void(engine::HttpRequestSettings&)> change;
    };
    // Each row spoils one thing in a plain request for an address, so the refusal can have only
    // that cause. The password row expects a refusal even though credentials travel
    // Base64-encoded.
    const Case cases[] = {
        {"line break in a header",
         [](auto& s) {
             // Written out unchanged, this value would end its own line and add a second header,
             // "X-B: 2".
             s.headers = {{"X-A", "1\r\nX-B: 2"}};
         }},
        {"bad header name",
         [](auto& s) {
             s.headers = {{"X A", "1"}};
         }},
        {"bad method", [](auto& s) { s.method = "GET /x"; }},
        {"line break in the address", [](auto& s) { s.url += "\r\nX: y"; }},
        {"line break in the password", [](auto& s) { s.user = "u", s.password = "p\nq"; }},
        {"a body on a GET",
         [](auto& s) {
             s.body = {1, 2};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::HttpRequestSettings settings;
        settings.url = stub.Url("/x");
        // The change comes after the address is set because one row appends to that address.
        c.change(settings);
        // The constructor itself has to throw, so no frame is stepped for these requests.
        EXPECT_THROW(engine::WebRequest request(std::move(settings)), engine::HttpRequestError);
    }
    // Checked once after all six rows: none of them may have reached the stub.
    EXPECT_TRUE(stub.requests().empty());
}
