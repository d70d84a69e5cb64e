#include "protocol/TavEvent.h"

#include "platform/Clock.h"
#include "tests/protocol/LinkTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <system_error>

namespace {

using namespace kpl::Ruvo;
using EState = tcp_client::EState;
using EClient = tcp_client::EType;

class TavEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 5 March 2021 14:07:09 UTC, shown in UTC.
        const char* tz = std::getenv("TZ");
        if (tz) savedTz = tz;
        hadTz = tz != nullptr;
        setenv("TZ", "UTC", 1);
        tzset();
        clock.SetWall(std::chrono::sys_days{std::chrono::year{2021} / 3 / 5} + std::chrono::hours(14) +
                      std::chrono::minutes(7) + std::chrono::seconds(9));
        platform::SetDefaultClock(&clock);
    }
    void TearDown() override {
        platform::SetDefaultClock(nullptr);
        if (hadTz)
            setenv("TZ", savedTz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    platform::FakeClock clock;
    std::string savedTz;
    bool hadTz = false;
};

TEST_F(TavEventTest, EachKindHasItsAccessorAndText) {
    const std::string when = "[03/05/2021 14:07:09]";
    auto frame = std::make_shared<Frame>(link_test::Md5Frame("ab"));
    tcp_client_tav::DownloadConfiguration download;

    std::vector<std::pair<std::shared_ptr<const ITavEvent>, std::string>> cases = {
        {std::make_shared<TavEventCompleted>(EState::Opened, tcp_client::Info{EState::Opened}),
         when + "[Completed][Opened][Opened]"},
        {std::make_shared<TavEventCompleted>(EState::CanNotReachTheHost,
                                             tcp_client::Info{std::string("Keep Alive Reconnect")}),
         when + "[Completed][CanNotReachTheHost][Keep Alive Reconnect]"},
        {std::make_shared<TavEventError>(EClient::Monitor, EState::StreamError,
                                         tcp_client::Info{std::string("Keep Alive Timeout")}),
         when + "[Error][Monitor][StreamError][Keep Alive Timeout]"},
        {std::make_shared<TavEventFrame>(frame), when + "[Frame]" + frame->Dump(32)},
        {std::make_shared<TavEventDownloadConfiguration>(download),
         when + "[DownloadConfiguration][true][NoError][][0][0][0][][][]"},
        {std::make_shared<TavEventReconnect>(), when + "[Reconnect]"},
        {std::make_shared<TavEventFound>("10.0.0.2", "tav", "LIC1", "Home"),
         when + "[Found][10.0.0.2][tav][LIC1][Home]"},
    };
    for (const auto& [e, text] : cases) {
        EXPECT_EQ(e->ToString(), text);
        const int kinds = (e->eventCompleted() != nullptr) + (e->eventError() != nullptr) +
                          (e->eventFrame() != nullptr) + (e->eventDownloadConfiguration() != nullptr) +
                          (e->eventReconnect() != nullptr) + (e->eventFound() != nullptr);
        EXPECT_EQ(kinds, 1) << text;
    }
    EXPECT_EQ(cases[0].first->eventCompleted(), cases[0].first.get());
    EXPECT_EQ(cases[0].first->eventFrame(), nullptr);
    EXPECT_EQ(cases[3].first->eventFrame()->frame(), frame);
    EXPECT_EQ(cases[2].first->eventError()->eClientType(), EClient::Monitor);
    EXPECT_EQ(cases[6].first->eventFound()->serverName(), "Home");
    EXPECT_EQ(cases[0].first->eType(), tav_event::EType::Completed);
}

TEST_F(TavEventTest, ADownloadEventKeepsTheStateOfItsMoment) {
    const auto path = std::filesystem::temp_directory_path() / "tav-event-download.tmp";
    tcp_client_tav::DownloadConfiguration d;
    d.Begin(path.string(), "");
    d.update_download_configuration(link_test::SizeFrame(4));
    TavEventDownloadConfiguration first(d);
    d.update_download_configuration(link_test::PieceFrame({1, 2, 3}));
    TavEventDownloadConfiguration second(d);
    EXPECT_EQ(first.downloadData().receivedBytes(), 0u);
    EXPECT_EQ(second.downloadData().receivedBytes(), 3u);
    EXPECT_FLOAT_EQ(second.downloadData().percentage(), 0.75f);
    EXPECT_NE(second.ToString().find("[false][NoError][Donwload Data][4][3][0.75][" + path.string() + "][][]"),
              std::string::npos)
        << second.ToString();
    d.Init();
    std::filesystem::remove(path);
}

} // namespace
