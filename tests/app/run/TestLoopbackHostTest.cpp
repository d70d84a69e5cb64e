// The loopback hosts the run tests give their servers on the fixed login port.
#include "tests/support/TestServer.h"
#include "tests/support/testing/LoopbackHost.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

// The address as a number, or 0 when it does not read as IPv4.
std::uint32_t Address(const std::string& host) {
    in_addr a{};
    return inet_pton(AF_INET, host.c_str(), &a) == 1 ? ntohl(a.s_addr) : 0;
}

// The host this test gets in a program run with `filter` (CTest's single runs name the
// test; the whole program runs without a filter, "*", or with one leaving some out).
std::string HostWith(const std::string& filter, int index = 0) {
    const std::string kept = GTEST_FLAG_GET(filter);
    GTEST_FLAG_SET(filter, filter);
    const std::string host = tavtest::TestLoopbackHost(index);
    GTEST_FLAG_SET(filter, kept);
    return host;
}

TEST(TestLoopbackHostTest, EachTestAndEachKindOfRunHasItsOwnLoopbackHost) {
    const std::string single = "TestLoopbackHostTest.EachTestAndEachKindOfRunHasItsOwnLoopbackHost";
    const std::string alone = HostWith(single), second = HostWith(single, 1), whole = HostWith("*");
    EXPECT_EQ(HostWith(single), alone) << "the same test, the same host";
    EXPECT_NE(second, alone) << "a second server of the test";
    for (const std::string& h : {alone, second, whole, HostWith("*", 1)}) {
        SCOPED_TRACE(h);
        const std::uint32_t a = Address(h);
        EXPECT_EQ(a >> 24, 127u) << "loopback";
        EXPECT_NE((a >> 16) & 0xFF, 0u) << "127.0.x.x is left to the programs' defaults";
        EXPECT_NE(a & 0xFF, 0u);
        EXPECT_NE(a & 0xFF, 255u);
    }
    EXPECT_LT((Address(alone) >> 16) & 0xFF, 128u) << "a single test's range";
    EXPECT_GE((Address(whole) >> 16) & 0xFF, 128u) << "the whole run's range";
    EXPECT_GE((Address(HostWith("-*Tour*")) >> 16) & 0xFF, 128u) << "a whole run that leaves some tests out";
}

TEST(TestLoopbackHostTest, TwoServersListenOnOnePortOfTwoHosts) {
    std::unique_ptr<tavtest::TestServer> servers[2];
    for (int i = 0; i < 2; ++i) {
        tavtest::ServerOptions o;
        o.bindAddress = tavtest::TestLoopbackHost(i);
        o.port = 18000;
        servers[i] = std::make_unique<tavtest::TestServer>(o);
        std::string error;
        ASSERT_TRUE(servers[i]->Start(&error)) << o.bindAddress << ": " << error;
        EXPECT_EQ(servers[i]->port(), 18000);
    }
    for (auto& s : servers) s->Stop();
}

} // namespace
