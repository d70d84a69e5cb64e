// The cloud lookup in the app: the deployment's kpl/settings/cloud names a stand-in
// lookup service on loopback, and a saved connection whose typed host does not answer
// reaches its server through the lookup's answer and the address race.
#include "core/storage/Setting.h"
#include "platform/Paths.h"
#include "tests/app/ProgramRun.h"
#include "tests/app/run/AppRunFixture.h"
#include "tests/protocol/CloudStub.h"
#include "tests/support/TestServer.h"
#include "tests/support/testing/LoopbackHost.h"
#include "tests/support/testing/RefusedAddress.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace apprun {
namespace {

TEST_F(AppRunTest, TheCloudLookupLeadsASavedConnectionWhoseHostIsSilentToItsServer) {
    using Setting = kpl::Storage::Data::Setting;
    link_test::CloudStub cloud;
    const std::string typed = host;
    const std::string moved = tavtest::TestLoopbackHost(1);
    // The service knows the server's local address as the other loopback host, its remote
    // one as the typed host.
    cloud.Answer(R"({"localip":")" + moved + R"(","remoteip":")" + typed + R"(","license":""})");
    std::ofstream(resources / "kpl" / "settings" / "cloud.json", std::ios::trunc)
        << R"({"endpoint": ")" << cloud.endpoint() << R"(", "allowPlainHttp": true})";
    // A saved connection to the typed host with automatic address resolution, sealed with
    // the key tav finds in the data folder.
    platform::SetUserDataDir(dir / "data");
    Setting::set_pathDb((dir / "data" / "setting.ruvo").string());
    Setting::Create();
    Setting::Login login;
    login.set_NAME("Home");
    login.set_HOST(typed);
    login.set_USER(accounts[1].user);
    login.set_PASSWORD(accounts[1].password);
    login.set_AUTORESOLVEIP("True");
    const bool saved = Setting::SaveLogin(login, false);
    Setting::set_pathDb("");
    platform::SetUserDataDir({});
    ASSERT_TRUE(saved);
    const std::string script = "1 wait Home\n"
                               "41 click on Home\n"
                               "0 wait Ground floor\n"
                               "41 quit\n";

    // The first login reaches the typed host; the server's serial is looked up and the
    // answer stored for the saved connection.
    StartServer();
    const std::string first = RunTav("first", script);
    ASSERT_TRUE(cloud.WaitRequests(1)) << first;
    EXPECT_EQ(cloud.requests()[0].data, R"({"serial":")" + tavtest::ServerOptions{}.serial + R"("})");
    EXPECT_EQ(first.find("No cloud endpoint is set"), std::string::npos) << first;
    StopServer();

    // The server has moved: its typed host refuses, and the lookup's answer is where it
    // is. The race over both reaches it there, and the session asks it for the page's rows.
    const tavtest::RefusedAddress refused(typed, kLoginPort);
    ASSERT_TRUE(refused.ok()) << typed;
    host = moved;
    StartServer();
    const std::string second = RunTav("second", script);
    ASSERT_GE(cloud.requests().size(), 2u) << second;
    EXPECT_EQ(cloud.requests()[1].data, cloud.requests()[0].data);
    EXPECT_NE(second.find("Try to reach " + moved + ":" + std::to_string(kLoginPort)), std::string::npos) << second;
    EXPECT_TRUE(server->WaitFor([&] { return !Reads().empty(); })) << second;
}

} // namespace
} // namespace apprun
