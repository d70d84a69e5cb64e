#include "protocol/TcpClientTavConnector.h"

#include "platform/EngineLog.h"
#include "tests/protocol/CloudStub.h"
#include "tests/support/TestServer.h"
#include "tests/support/testing/Bounded.h"
#include "tests/support/testing/LogCapture.h"
#include "tests/support/testing/RefusedAddress.h"

#include <gtest/gtest.h>

#include <deque>
#include <httplib.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using kpl::Ruvo::AddressFamily;
using kpl::Ruvo::TcpClientTavConnector;

using link_test::CloudStub;

// Points the connector's static endpoint at a local stub for the length of a test. The stub is a
// member, so it outlives the connectors, which are locals of the test bodies.
class CloudLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::EngineLog::SetQuiet(true);
        TcpClientTavConnector::set_allowPlainHttp(true);
        TcpClientTavConnector::set_cloudEndpoint(stub.endpoint());
    }
    // Undoes each setting of SetUp, since the endpoint, the permission and the quiet log would
    // otherwise carry over to tests outside this fixture.
    void TearDown() override {
        TcpClientTavConnector::set_cloudEndpoint({});
        TcpClientTavConnector::set_allowPlainHttp(false);
        platform::EngineLog::SetQuiet(false);
    }
    // Runs one lookup to its end and takes its queued answer.
    std::unique_ptr<TcpClientTavConnector::ICloudTavInfo> Lookup(TcpClientTavConnector& c, const std::string& key) {
        c.QueryCloudTavInfoAsync(key);
        // A fatal assertion cannot be used in a function that returns a value, so a timeout is
        // only recorded here and the test checks the pointer itself.
        EXPECT_TRUE(c.WaitCloudTavInfoResponse(10000));
        return c.DequeueCloudEvent();
    }
    CloudStub stub;
};

// Checks how an endpoint becomes the full lookup URL and that a refusal comes with a reason.
TEST(CloudEndpoint, OnlyHttpsOrPlainHttpWhereAllowedIsAccepted) {
    struct Case {
        std::string endpoint;
        bool allowHttp;
        std::string url; // empty: refused
    };
    // The permission for plain http covers any host, not just loopback ones. A trailing slash does
    // not double the one before the path, and the scheme is accepted in capitals and kept as
    // written. User data or a path of its own rules an endpoint out even with https.
    const std::vector<Case> cases = {
        {"https://cloud.example.net", false, "https://cloud.example.net/info/tav.php"},
        {"https://cloud.example.net/", false, "https://cloud.example.net/info/tav.php"},
        {"HTTPS://cloud.example.net:8443", false, "HTTPS://cloud.example.net:8443/info/tav.php"},
        {"http://127.0.0.1:8080", true, "http://127.0.0.1:8080/info/tav.php"},
        {"http://[::1]:8080", true, "http://[::1]:8080/info/tav.php"},
        {"http://localhost", true, "http://localhost/info/tav.php"},
        {"http://127.0.0.1:8080", false, ""},
        {"http://cloud.example.net", true, "http://cloud.example.net/info/tav.php"},
        {"http://cloud.example.net", false, ""},
        {"ftp://cloud.example.net", true, ""},
        {"cloud.example.net", true, ""},
        {"https://user:pw@cloud.example.net", false, ""},
        {"https://cloud.example.net/other/path", false, ""},
        {"", false, ""},
    };
    for (const auto& k : cases) {
        TcpClientTavConnector::set_allowPlainHttp(k.allowHttp);
        std::string reason;
        const auto url = TcpClientTavConnector::LookupUrl(k.endpoint, &reason);
        // A refusal has no value and is turned into "", the mark for refused endpoints in the
        // table.
        EXPECT_EQ(url.value_or(""), k.url) << k.endpoint;
        if (k.url.empty()) {
            EXPECT_FALSE(reason.empty()) << k.endpoint;
        }
    }
    // This test has no fixture to restore the permission, so it does so itself.
    TcpClientTavConnector::set_allowPlainHttp(false);
}

// The key is escaped twice, first as a JSON string and then for the form. A quote in the key thus
// becomes a backslash and a quote, and then %5C%22.
TEST(CloudEndpoint, FormCarriesTheKeyAsAJsonStringFormEncoded) {
    EXPECT_EQ(TcpClientTavConnector::LookupForm("S1"), "data=%7B%22serial%22%3A%22S1%22%7D");
    // Quotes, ampersands and blanks in the key stay inside the one JSON string.
    EXPECT_EQ(TcpClientTavConnector::LookupForm("a\"b&c d"), "data=%7B%22serial%22%3A%22a%5C%22b%26c+d%22%7D");
    // The accented letter is two bytes in UTF-8 and each is escaped on its own. The tilde is
    // escaped too, while hyphen, dot, underscore and asterisk stay as they are.
    EXPECT_EQ(TcpClientTavConnector::FormEncode("Az09-._*~/é"), "Az09-._*%7E%2F%C3%A9");
}

TEST_F(CloudLookupTest, PostsTheFormWithBothHeadersAndFillsTheRecord) {
    TcpClientTavConnector c(true);
    // The extra member "other" must not disturb the reading of the three known ones.
    stub.Answer(R"({"localip":"192.168.1.20","remoteip":"203.0.113.7","license":"LIC42","other":1})");
    auto answer = Lookup(c, "S1");
    ASSERT_NE(answer, nullptr);
    EXPECT_FALSE(answer->error().has_value());
    EXPECT_EQ(answer->localIP(), "192.168.1.20");
    EXPECT_EQ(answer->remoteIP(), "203.0.113.7");
    EXPECT_EQ(answer->licenseID(), "LIC42");
    // Taking the answer from the queue does not clear the connector's own record, which can still
    // be read.
    EXPECT_EQ(c.cloudTavInfoResponse()->remoteIP(), "203.0.113.7");
    // One lookup queues one answer, and Lookup has already taken it.
    EXPECT_EQ(c.DequeueCloudEvent(), nullptr);

    const auto requests = stub.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/info/tav.php");
    // The body is compared as sent, and data below as the stub decoded it, so a mistake made alike
    // in encoding and decoding cannot hide.
    EXPECT_EQ(requests[0].body, "data=%7B%22serial%22%3A%22S1%22%7D");
    EXPECT_EQ(requests[0].data, R"({"serial":"S1"})");
    EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].userAgent, TcpClientTavConnector::UserAgent());
}

// The second answer names only one address. The other two fields must come back empty and not keep
// the values of the first lookup on the same connector.
TEST_F(CloudLookupTest, EachLookupStartsFromAnEmptyRecord) {
    TcpClientTavConnector c(true);
    stub.Answer(R"({"localip":"192.168.1.20","remoteip":"203.0.113.7","license":"LIC42"})");
    ASSERT_NE(Lookup(c, "S1"), nullptr);
    stub.Answer(R"({"localip":"10.0.0.5"})");
    auto answer = Lookup(c, "S2");
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->localIP(), "10.0.0.5");
    EXPECT_EQ(answer->remoteIP(), "");
    EXPECT_EQ(answer->licenseID(), "");
}

// A failed lookup still ends the wait and queues an answer, so a caller learns of the failure the
// same way as of a success.
TEST_F(CloudLookupTest, FailuresAreAnswersWithAnError) {
    struct Case {
        std::string body;
        int status;
        std::string errorFragment;
    };
    // An array is valid JSON but not an object, so it is refused like plain text. The last body
    // would be a good answer, which shows that the status alone makes the lookup fail.
    const std::vector<Case> cases = {
        {"<html>not found</html>", 200, "no JSON object"},
        {R"(["192.168.1.20"])", 200, "no JSON object"},
        {"", 200, "no JSON object"},
        {R"({"localip":"1.2.3.4"})", 500, "HTTP status 500"},
    };
    for (const auto& k : cases) {
        TcpClientTavConnector c(true);
        // An earlier good answer must not leak into the failed one.
        stub.Answer(R"({"localip":"192.168.1.20","remoteip":"203.0.113.7","license":"LIC42"})");
        ASSERT_NE(Lookup(c, "S1"), nullptr);
        stub.Answer(k.body, k.status);
        auto answer = Lookup(c, "S1");
        ASSERT_NE(answer, nullptr) << k.body;
        ASSERT_TRUE(answer->error().has_value()) << k.body;
        EXPECT_NE(answer->error()->find(k.errorFragment), std::string::npos) << *answer->error();
        EXPECT_EQ(answer->localIP(), "") << k.body;
        EXPECT_EQ(answer->remoteIP(), "") << k.body;
        EXPECT_EQ(answer->licenseID(), "") << k.body;
    }
}

// Two failures of different kinds: a connection that is turned down, and an endpoint refused by
// the rules before any connection is tried.
TEST_F(CloudLookupTest, RefusedEndpointAndRefusedSchemeGiveAnError) {
    TcpClientTavConnector c(true);
    // held for the whole program: what was given this address may still try it after the test
    static const tavtest::RefusedAddress refusing;
    ASSERT_TRUE(refusing.ok());
    TcpClientTavConnector::set_cloudEndpoint("http://" + refusing.text());
    auto refused = Lookup(c, "S1");
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(refused->error().has_value());

    // Plain http without the settings' permission is refused before anything is sent.
    TcpClientTavConnector::set_allowPlainHttp(false);
    TcpClientTavConnector::set_cloudEndpoint("http://cloud.example.net");
    auto plain = Lookup(c, "S1");
    ASSERT_NE(plain, nullptr);
    ASSERT_TRUE(plain->error().has_value());
    // The reason must mention https, so it is the scheme rule that stopped the lookup and not a
    // failed connection.
    EXPECT_NE(plain->error()->find("https"), std::string::npos);
    EXPECT_TRUE(stub.requests().empty());
}

TEST_F(CloudLookupTest, ASecondLookupCancelsTheFirst) {
    TcpClientTavConnector c(true);
    std::vector<std::string> raised;
    // The callback may run on a thread of the lookup while the test reads the list, so both sides
    // take this mutex.
    std::mutex m;
    c.onCloudTavInfoCallback() +=
        [&](kpl::Ruvo::ITcpClientTavConnector&, const TcpClientTavConnector::ICloudTavInfo& d) {
            std::lock_guard lock(m);
            raised.push_back(d.localIP());
        };
    stub.Answer(R"({"localip":"10.0.0.9"})");
    c.QueryCloudTavInfoAsync("SLOW");
    // Waits until the first request has reached the stub. Otherwise the second lookup might cancel
    // one that had not yet sent anything, and the count of two requests below would not hold.
    ASSERT_TRUE(stub.WaitRequests(1));
    // A limit of 0 only asks for the present state: the first lookup has no answer yet.
    EXPECT_FALSE(c.WaitCloudTavInfoResponse(0));
    // The slow request is still held by the stub; the new lookup must not wait for it.
    c.QueryCloudTavInfoAsync("FAST");
    ASSERT_TRUE(c.WaitCloudTavInfoResponse(10000));
    auto answer = c.DequeueCloudEvent();
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->localIP(), "10.0.0.9");
    EXPECT_EQ(c.DequeueCloudEvent(), nullptr);
    stub.Release();
    // Called before the mutex is taken, because a callback still running would need that mutex to
    // finish.
    c.CancelAsync();
    std::lock_guard lock(m);
    // The cancelled lookup raises nothing, even though the stub lets its request go afterwards.
    EXPECT_EQ(raised.size(), 1u);
    const auto requests = stub.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].data, R"({"serial":"FAST"})");
}

// The copy is made through the interface type, so it must carry over all four fields by means of
// the interface. A missing error is printed as an empty text.
TEST(CloudTavInfo, TextAndCopies) {
    TcpClientTavConnector::CloudTavInfo a;
    a.SetLicenseID("L");
    a.SetLocalIP("1.1.1.1");
    a.SetRemoteIP("2.2.2.2");
    EXPECT_EQ(a.ToString(), "[ResponseData: licenseID=L, localIP=1.1.1.1, remoteIP=2.2.2.2, error=]");
    a.SetError("boom");
    const TcpClientTavConnector::ICloudTavInfo& i = a;
    TcpClientTavConnector::CloudTavInfo b(i);
    EXPECT_EQ(b.ToString(), "[ResponseData: licenseID=L, localIP=1.1.1.1, remoteIP=2.2.2.2, error=boom]");
}

// ---------------------------------------------------------------------------
// address race

class AddressRaceTest : public ::testing::Test {
protected:
    void SetUp() override { platform::EngineLog::SetQuiet(true); }
    void TearDown() override { platform::EngineLog::SetQuiet(false); }

    // Starts a server that accepts the user and password which Race sends. With refuseLogin, its
    // command login is scripted to answer with result 2, which makes it a candidate that can be
    // reached but not won.
    std::unique_ptr<tavtest::TestServer> Server(const std::string& licence, bool refuseLogin = false) {
        tavtest::ServerOptions o;
        o.user = "anna";
        o.password = "pw";
        o.licenseId = licence;
        auto s = std::make_unique<tavtest::TestServer>(o);
        std::string error;
        EXPECT_TRUE(s->Start(&error)) << error;
        if (refuseLogin) s->ScriptLogin(tavtest::Role::Command, tavtest::LoginScript::Result(2), 10);
        return s;
    }
    // Gives the address in the same form as the race's result, so the two can be compared
    // directly.
    static std::string At(const tavtest::TestServer& s) { return "127.0.0.1:" + std::to_string(s.port()); }
    // A loopback address that refuses connects for the whole test.
    std::string Refused() {
        // Each entry holds its port until the fixture is gone. A deque adds elements at the end
        // without moving those already there.
        refusedPorts.emplace_back();
        EXPECT_TRUE(refusedPorts.back().ok());
        return refusedPorts.back().text();
    }
    std::deque<tavtest::RefusedAddress> refusedPorts;
    std::string Race(TcpClientTavConnector& c, const std::vector<std::string>& addresses, const std::string& licence,
                     std::uint16_t port = 18000) {
        c.QueryTavConnectionAddressAsync("anna", "pw", port, addresses, AddressFamily::InterNetwork, licence);
        if (!c.WaitTavConnectionAddressResponse(10000)) return "undecided";
        return c.tavConnectionResponse();
    }
};

TEST_F(AddressRaceTest, OneRefusedAddressGivesNoAddress) {
    TcpClientTavConnector c(true);
    EXPECT_EQ(Race(c, {Refused()}, ""), "0.0.0.0");
    EXPECT_EQ(c.DequeueTavConnectionEvent().value_or(""), "0.0.0.0");
    EXPECT_FALSE(c.DequeueTavConnectionEvent().has_value());
}

TEST_F(AddressRaceTest, TheFirstOpenedCandidateWinsWithoutLicence) {
    auto server = Server("LIC1");
    TcpClientTavConnector c(true);
    // The port argument is used for a bare address; a host text with a port overrides it.
    EXPECT_EQ(Race(c, {"127.0.0.1", Refused()}, "", server->port()), At(*server));
    EXPECT_EQ(c.DequeueTavConnectionEvent().value_or(""), At(*server));
    EXPECT_FALSE(c.DequeueTavConnectionEvent().has_value());
}

TEST_F(AddressRaceTest, FailuresThatEndTheRace) {
    // Each of these candidates fails; the last failure decides "0.0.0.0".
    auto wrong = Server("LIC-OTHER");
    auto refusing = Server("LIC1", true);
    struct Case {
        const char* name;
        std::vector<std::string> addresses;
        std::string licence;
        const char* logFragment;
    };
    // The last two cases leave nothing to connect to, since blank addresses are no candidates, yet
    // the race must still be decided. A null fragment means that the log is not checked.
    const std::vector<Case> cases = {
        {"wrong licence", {At(*wrong)}, "LIC1", "Sorry mate, you requested LIC1 but returned is LIC-OTHER"},
        {"login refused", {At(*refusing)}, "", "Info "},
        {"empty address and a refused one", {"", Refused()}, "", nullptr},
        {"only empty addresses", {"", " "}, "", nullptr},
        {"no addresses", {}, "", nullptr},
    };
    for (const auto& k : cases) {
        tavtest::LogCapture log;
        TcpClientTavConnector c(true);
        EXPECT_EQ(Race(c, k.addresses, k.licence), "0.0.0.0") << k.name;
        if (k.logFragment) {
            EXPECT_TRUE(log.Contains(k.logFragment)) << k.name;
        }
        EXPECT_EQ(c.DequeueTavConnectionEvent().value_or(""), "0.0.0.0") << k.name;
    }
}

TEST_F(AddressRaceTest, OnlyTheServerWithTheRequestedLicenceWins) {
    auto wrong = Server("LIC-OTHER");
    auto right = Server("LIC1");
    tavtest::LogCapture log;
    TcpClientTavConnector c(true);
    // Both servers accept the login, so only the licence they return can tell them apart.
    EXPECT_EQ(Race(c, {At(*wrong), At(*right)}, "LIC1"), At(*right));
    // The wrong server may answer before or after the decision; it never wins.
    EXPECT_EQ(c.DequeueTavConnectionEvent().value_or(""), At(*right));
    EXPECT_FALSE(c.DequeueTavConnectionEvent().has_value());
}

TEST_F(AddressRaceTest, TakingTheResultClosesEveryCandidate) {
    auto a = Server("LIC1");
    auto b = Server("LIC1");
    TcpClientTavConnector c(true);
    // Both servers qualify and either may be first, so the test asks only that the race was
    // decided.
    ASSERT_NE(Race(c, {At(*a), At(*b)}, "LIC1"), "undecided");
    // The decision alone does not close anything: winner and loser are both still held until the
    // result is taken.
    EXPECT_EQ(c.raceConnections(), 2u);
    ASSERT_TRUE(c.DequeueTavConnectionEvent().has_value());
    EXPECT_EQ(c.raceConnections(), 0u);
    for (auto* s : {a.get(), b.get()}) {
        // The connector drops its side at once, but a server notices the closing a little later,
        // so the counts have to be waited for.
        EXPECT_TRUE(s->WaitFor([&] {
            return s->OpenConnections(tavtest::Role::Command) == 0 && s->OpenConnections(tavtest::Role::Monitor) == 0;
        }));
    }
    // The decision stays readable after the connections are gone.
    EXPECT_TRUE(c.WaitTavConnectionAddressResponse(0));
}

TEST_F(AddressRaceTest, ANewRaceCancelsTheOldOneAndItsQueuedResult) {
    auto server = Server("LIC1");
    TcpClientTavConnector c(true);
    EXPECT_EQ(Race(c, {Refused()}, ""), "0.0.0.0");
    EXPECT_EQ(Race(c, {At(*server)}, ""), At(*server));
    EXPECT_EQ(c.DequeueTavConnectionEvent().value_or(""), At(*server));
    EXPECT_FALSE(c.DequeueTavConnectionEvent().has_value());
    c.CancelAsync();
    // Cancelling also takes back the decision, unlike taking the result, after which it stays
    // readable.
    EXPECT_FALSE(c.WaitTavConnectionAddressResponse(0));
}

TEST_F(AddressRaceTest, WithoutQueuesTheOwnersHandlerIsRaisedOnce) {
    auto a = Server("LIC1");
    auto b = Server("LIC1");
    // With false there are no queues: the result reaches the owner through the callback, though
    // waiting for it still works.
    TcpClientTavConnector c(false);
    std::mutex m;
    std::vector<std::string> results;
    c.onTavConnectionCallback() += [&](kpl::Ruvo::ITcpClientTavConnector&, const std::string& r) {
        std::lock_guard lock(m);
        results.push_back(r);
    };
    ASSERT_NE(Race(c, {At(*a), At(*b)}, ""), "undecided");
    EXPECT_FALSE(c.DequeueTavConnectionEvent().has_value());
    c.CancelAsync(); // waits for both candidates' threads
    // Taken only after CancelAsync has waited for the threads. Held earlier, it could block a
    // callback that the cancel is waiting for. By now the second candidate can no longer add a
    // result either.
    std::lock_guard lock(m);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0] == At(*a) || results[0] == At(*b)) << results[0];
}

// A race decided while it starts (nothing to try) is raised on the caller's thread once
// the race's locks are released: its handler may start the next race there, which
// would deadlock under the race's lock.
TEST_F(AddressRaceTest, AResultReachedWhileTheRaceStartsMayStartTheNextOne) {
    auto server = Server("LIC1");
    // Two ways to have nothing to try: no address at all, and only blank ones.
    const std::vector<std::vector<std::string>> cases = {{}, {"", " "}};
    for (const auto& addresses : cases) {
        SCOPED_TRACE(addresses.size());
        TcpClientTavConnector c(false);
        // Set inside the function below, since the helper with the time limit may run it on a
        // thread of its own.
        std::thread::id owner; // the thread that starts the first race
        std::mutex m;
        std::vector<std::string> results;
        c.onTavConnectionCallback() += [&](kpl::Ruvo::ITcpClientTavConnector&, const std::string& r) {
            {
                // The inner block frees the mutex before the next race starts, because that race
                // raises this same handler and needs it again.
                std::lock_guard lock(m);
                results.push_back(r);
            }
            if (r == "0.0.0.0" && std::this_thread::get_id() == owner) {
                c.QueryTavConnectionAddressAsync("anna", "pw", 18000, {At(*server)}, AddressFamily::InterNetwork, "");
            }
        };
        // A deadlock in the nested start would show up as a failure after ten seconds and not as a
        // hanging test.
        tavtest::FinishesWithin(
            [&] {
                owner = std::this_thread::get_id();
                c.QueryTavConnectionAddressAsync("anna", "pw", 18000, addresses, AddressFamily::InterNetwork, "");
            },
            std::chrono::seconds(10), "a race started from a result's handler");
        // The nested race began inside the first call, so this already waits for the second race
        // and its server.
        ASSERT_TRUE(c.WaitTavConnectionAddressResponse(10000));
        EXPECT_EQ(c.tavConnectionResponse(), At(*server));
        c.CancelAsync();
        std::lock_guard lock(m);
        // Each race raised its handler once, the empty one first and then the one started from
        // within it.
        ASSERT_EQ(results.size(), 2u);
        EXPECT_EQ(results[0], "0.0.0.0");
        EXPECT_EQ(results[1], At(*server));
    }
}

} // namespace
