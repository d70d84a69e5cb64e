// Digest requests: the answer to a known challenge, the challenge reader, addresses,
// and whole exchanges against the loopback stub.
#include "services/DigestHttpWebRequest.h"

#include "platform/Clock.h"
#include "services/HttpUrl.h"
#include "tests/support/HttpStub.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using tavtest::HttpStub;

std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(DigestHeader, AKnownChallengeGivesTheKnownAnswerWithAuthChosenFromTheOfferedList) {
    DigestHttpWebRequest request("Mufasa", "Circle Of Life");
    request.set_clientNonceSource([] { return std::string("0a4f113b"); });
    request.ReadChallenge("Digest realm=\"testrealm@host.com\", qop=\"auth,auth-int\", "
                          "nonce=\"dcd98b7102dd2f0e8b11d0f600bfb0c093\", opaque=\"5ccc069c403ebaf9f0171e9517f40e41\"");
    EXPECT_EQ(request.qop(), "auth");
    EXPECT_EQ(request.ComputeDigestHeader("http://www.nowhere.org/dir/index.html"),
              "Digest username=\"Mufasa\",realm=\"testrealm@host.com\",nonce=\"dcd98b7102dd2f0e8b11d0f600bfb0c093\","
              "uri=\"/dir/index.html\",cnonce=\"0a4f113b\",nc=00000001,qop=auth,"
              "response=\"6629fae49393a05397450978507c4ef1\",opaque=\"5ccc069c403ebaf9f0171e9517f40e41\"");
    EXPECT_EQ(request.nc(), 1);
    EXPECT_NE(request.ComputeDigestHeader("http://www.nowhere.org/dir/index.html").find(",nc=00000002,"),
              std::string::npos);
}

TEST(DigestHeader, TheClientNonceIsSixteenRandomBytesInHex) {
    DigestHttpWebRequest a("u", "p"), b("u", "p");
    const char* challenge = "Digest realm=\"r\", nonce=\"n\", qop=\"auth\", opaque=\"o\"";
    a.ReadChallenge(challenge);
    b.ReadChallenge(challenge);
    EXPECT_TRUE(std::regex_match(a.cnonce(), std::regex("[0-9a-f]{32}"))) << a.cnonce();
    EXPECT_NE(a.cnonce(), b.cnonce());
}

TEST(DigestHeader, AnAttributeIsTheFirstQuotedValueAfterItsName) {
    struct Case {
        const char* name;
        const char* header;
        std::optional<std::string> value; // none: "Header <name> not found"
    };
    const std::vector<Case> cases = {
        {"realm", "Digest realm=\"cam\", nonce=\"1\"", "cam"},
        {"nonce", "Digest realm=\"r\", nonce=\"\", qop=\"auth\"", ""},
        {"nonce", "Digest cnonce=\"first\", nonce=\"second\"", "first"}, // not anchored to a name
        {"realm", "Digest realm=cam, nonce=\"1\"", std::nullopt},        // unquoted
        {"realm", "Digest Realm=\"cam\"", std::nullopt},                 // letter case counts
        {"opaque", "Digest opaque=\"never closed", std::nullopt},
        {"qop", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        if (c.value) {
            EXPECT_EQ(DigestHttpWebRequest::GetDigestHeaderAttribute(c.name, c.header), *c.value);
        } else {
            EXPECT_EQ(ErrorOf([&] { DigestHttpWebRequest::GetDigestHeaderAttribute(c.name, c.header); }),
                      std::string("Header ") + c.name + " not found");
        }
    }
}

TEST(HttpUrlTest, UserInformationIsKeptApartFromTheAddressThatIsSent) {
    struct Case {
        const char* text;
        const char* user;
        const char* password;
        const char* wire;
        const char* pathAndQuery;
        int port;
    };
    const std::vector<Case> cases = {
        {"http://cam:secret@10.0.0.5/snap.jpg", "cam", "secret", "http://10.0.0.5/snap.jpg", "/snap.jpg", 80},
        {"http://cam:pa:ss@10.0.0.5:8080/a?b=1#top", "cam", "pa:ss", "http://10.0.0.5:8080/a?b=1", "/a?b=1", 8080},
        {"https://u%40x:p%3As@cam.local", "u@x", "p:s", "https://cam.local/", "/", 443},
        {"http://10.0.0.5/x", "", "", "http://10.0.0.5/x", "/x", 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto url = HttpUrl::Parse(c.text);
        ASSERT_TRUE(url);
        EXPECT_EQ(url->user(), c.user);
        EXPECT_EQ(url->password(), c.password);
        EXPECT_EQ(url->wire(), c.wire);
        EXPECT_EQ(url->pathAndQuery(), c.pathAndQuery);
        EXPECT_EQ(url->port(), c.port);
    }
    for (const char* bad : {"", "not a url", "/relative/only", "ftp://host/file", "http://host:99999/"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(HttpUrl::Parse(bad));
    }
    const auto base = HttpUrl::Parse("http://u:p@host:81/dir/a");
    EXPECT_EQ(base->Resolve("b?x")->wire(), "http://host:81/dir/b?x");
    EXPECT_FALSE(base->Resolve("http://other/")->SameOrigin(*base));
    EXPECT_TRUE(base->Resolve("/c")->SameOrigin(*base));
}

// ---------------------------------------------------------------------------
// against the stub

class DigestExchange : public ::testing::Test {
protected:
    HttpStub::Digest Camera(const std::string& password = "secret") {
        HttpStub::Digest d;
        d.user = "cam";
        d.password = password;
        return d;
    }
    static std::string Authorization(const HttpStub::Request& r) { return r.Header("Authorization"); }

    void TearDown() override {
        for (const HttpStub* s : {&stub, &other})
            for (const auto& r : s->requests())
                EXPECT_NE(Authorization(r).rfind("Basic", 0), 0u) << "a Basic header reached the stub";
    }

    platform::FakeClock clock;
    HttpStub stub;
    HttpStub other; // another origin: same host, another port
};

TEST_F(DigestExchange, AnOpenResourceCostsOneExchangeWithoutAuthorization) {
    stub.Answer("/open", 200, "picture");
    DigestHttpWebRequest request("cam", "secret", &clock);
    const HttpWebResponse response = request.GetResponse(stub.Url("/open"));
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(std::string(response.body.begin(), response.body.end()), "picture");
    ASSERT_EQ(stub.requestCount(), 1u);
    EXPECT_FALSE(stub.requests()[0].HasHeader("Authorization"));
    EXPECT_EQ(request.nc(), 0);
}

TEST_F(DigestExchange, AChallengeIsAnsweredOnceAndReusedWithinTheHour) {
    stub.Answer("/snap", 200, "jpeg");
    stub.ProtectWithDigest("/snap", Camera());
    DigestHttpWebRequest request("cam", "secret", &clock);

    EXPECT_EQ(request.GetResponse(stub.Url("/snap")).statusCode, 200);
    auto seen = stub.requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(seen[0].HasHeader("Authorization"));
    EXPECT_NE(Authorization(seen[1]).find(",nc=00000001,"), std::string::npos) << Authorization(seen[1]);
    const std::string firstNonce = request.cnonce();

    clock.Advance(59min);
    EXPECT_EQ(request.GetResponse(stub.Url("/snap")).statusCode, 200);
    seen = stub.requests();
    ASSERT_EQ(seen.size(), 3u) << "within the hour the header goes with the first request";
    EXPECT_NE(Authorization(seen[2]).find(",nc=00000002,"), std::string::npos) << Authorization(seen[2]);

    clock.Advance(2min); // more than an hour after the challenge
    EXPECT_EQ(request.GetResponse(stub.Url("/snap")).statusCode, 200);
    seen = stub.requests();
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_FALSE(seen[3].HasHeader("Authorization"));
    EXPECT_NE(Authorization(seen[4]).find(",nc=00000001,"), std::string::npos);
    EXPECT_NE(request.cnonce(), firstNonce);
}

TEST_F(DigestExchange, AWrongPasswordFailsWithTheSecondChallenge) {
    stub.ProtectWithDigest("/snap", Camera("right"));
    DigestHttpWebRequest request("cam", "wrong", &clock);
    try {
        request.GetResponse(stub.Url("/snap"));
        FAIL() << "no error";
    } catch (const WebException& e) {
        EXPECT_EQ(e.statusCode(), 401);
        EXPECT_EQ(std::string(e.what()).find("wrong"), std::string::npos);
    }
    EXPECT_EQ(stub.requestCount(), 2u);
}

TEST_F(DigestExchange, AChallengeThatCannotBeReadFailsNamingTheFirstMissingAttribute) {
    HttpStub::Digest noOpaque = Camera();
    noOpaque.opaque.reset();
    stub.ProtectWithDigest("/snap", noOpaque);
    DigestHttpWebRequest request("cam", "secret", &clock);
    EXPECT_EQ(ErrorOf([&] { request.GetResponse(stub.Url("/snap")); }), "Header opaque not found");
    EXPECT_EQ(stub.requestCount(), 1u);
}

TEST_F(DigestExchange, RedirectsAreFollowedWithinABoundAndNeedALocation) {
    stub.Redirect("/old", 302, stub.Url("/new"));
    stub.Answer("/new", 200, "moved");
    stub.Redirect("/loop", 301, "/loop");
    stub.Redirect("/nowhere", 302, "");
    DigestHttpWebRequest request("cam", "secret", &clock);

    const HttpWebResponse moved = request.GetResponse(stub.Url("/old"));
    EXPECT_EQ(std::string(moved.body.begin(), moved.body.end()), "moved");
    EXPECT_EQ(stub.requests().back().path, "/new");

    const std::size_t before = stub.requestCount();
    EXPECT_EQ(ErrorOf([&] { request.GetResponse(stub.Url("/loop")); }),
              "Error: Either authentication failed, authorization failed or the resource doesn't exist");
    EXPECT_EQ(stub.requestCount() - before, static_cast<std::size_t>(DigestHttpWebRequest::kMaxPasses));

    const std::size_t beforeNowhere = stub.requestCount();
    EXPECT_EQ(ErrorOf([&] { request.GetResponse(stub.Url("/nowhere")); }),
              "The server answered 302 without a Location header");
    EXPECT_EQ(stub.requestCount() - beforeNowhere, 1u);
}

TEST_F(DigestExchange, CredentialsNeverFollowARedirectToAnotherOrigin) {
    stub.Answer("/snap", 200, "jpeg");
    stub.ProtectWithDigest("/snap", Camera());
    stub.Redirect("/elsewhere", 302, other.Url("/snap"));
    other.ProtectWithDigest("/snap", Camera());
    DigestHttpWebRequest request("cam", "secret", &clock);
    ASSERT_EQ(request.GetResponse(stub.Url("/snap")).statusCode, 200); // a fresh challenge of the first origin

    try {
        request.GetResponse(stub.Url("/elsewhere"));
        FAIL() << "no error";
    } catch (const WebException& e) {
        EXPECT_EQ(e.statusCode(), 401);
    }
    ASSERT_EQ(other.requestCount(), 1u) << "the other origin's challenge is not answered";
    EXPECT_FALSE(other.requests()[0].HasHeader("Authorization"));
}

TEST_F(DigestExchange, AChallengeOfferingSeveralQualitiesIsAnsweredWithAuth) {
    HttpStub::Digest d = Camera();
    d.challenge = "Digest realm=\"" + d.realm + "\", qop=\"auth,auth-int\", nonce=\"" + d.nonce + "\", opaque=\"" +
                  *d.opaque + "\"";
    stub.Answer("/snap", 200, "jpeg");
    stub.ProtectWithDigest("/snap", d);
    DigestHttpWebRequest request("cam", "secret", &clock);
    EXPECT_EQ(request.GetResponse(stub.Url("/snap")).statusCode, 200);
    EXPECT_NE(Authorization(stub.requests().back()).find(",qop=auth,"), std::string::npos);
}

TEST_F(DigestExchange, APostSendsItsBodyOrAContentLengthOfZero) {
    stub.Answer("/api", 202);
    DigestHttpWebRequest request("cam", "secret", &clock);
    request.set_Method("POST");
    EXPECT_EQ(request.GetResponse(stub.Url("/api")).statusCode, 202);
    EXPECT_EQ(stub.requests().back().method, "POST");
    EXPECT_EQ(stub.requests().back().Header("Content-Length"), "0");

    request.set_ContentType("application/json");
    request.set_PostData({'{', '}'});
    request.GetResponse(stub.Url("/api"));
    EXPECT_EQ(stub.requests().back().body, "{}");
    EXPECT_EQ(stub.requests().back().Header("Content-Type"), "application/json");
}

TEST_F(DigestExchange, AnErrorStatusAndAnUnreadableAddressFailWithoutTheAddress) {
    stub.Answer("/missing", 404);
    DigestHttpWebRequest request("cam", "secret", &clock);
    try {
        request.GetResponse(stub.Url("/missing", "cam:secret"));
        FAIL() << "no error";
    } catch (const WebException& e) {
        EXPECT_EQ(e.statusCode(), 404);
    }
    const std::string error = ErrorOf([&] { request.GetResponse("http://cam:secret@/snap"); });
    EXPECT_EQ(error.find("secret"), std::string::npos) << error;
}

} // namespace
