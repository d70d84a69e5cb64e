// Opening an address in the system browser: which addresses count as web addresses, the
// argument vector the opener gets, and the log lines of a refused address and of an opener
// that could not start, none of them with the address's user information.
#include "platform/SystemBrowser.h"
#include "platform/EngineLog.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace {

class SystemBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::EngineLog::SetHook([this](std::string_view line) {
            std::lock_guard lock(mutex);
            lines.emplace_back(line);
        });
    }
    void TearDown() override {
        platform::EngineLog::SetHook({});
        platform::SystemBrowser::SetOpener({});
    }
    std::vector<std::string> Lines() {
        std::lock_guard lock(mutex);
        return lines;
    }
    std::mutex mutex;
    std::vector<std::string> lines;
};

} // namespace

TEST(SystemBrowserAddress, OnlyHttpAndHttpsInAnyLetterCaseCount) {
    const std::pair<const char*, bool> cases[] = {
        {"http://h", true},     {"https://h/a b", true}, {"HtTpS://h", true},
        {"http://", false},     {"https:/h", false},     {"", false},
        {"file:///etc", false}, {"javascript:x", false}, {" https://h", false},
        {"ftp://h", false},     {"httpx://h", false},    {"//h/x", false},
    };
    for (const auto& [url, web] : cases) EXPECT_EQ(web, platform::SystemBrowser::IsWebAddress(url)) << url;
}

TEST_F(SystemBrowserTest, TheOpenerGetsTheAddressAsItsOneArgumentAndFailuresAreLoggedWithoutSecrets) {
    std::vector<std::vector<std::string>> calls;
    bool starts = true;
    platform::SystemBrowser::SetOpener([&](const std::vector<std::string>& argv) {
        calls.push_back(argv);
        return starts;
    });
    const std::string url = "https://ann:s3cret@example.org/a b;$(id)";
    EXPECT_TRUE(platform::SystemBrowser::Open(url));
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"xdg-open", url}}), calls);
    EXPECT_TRUE(Lines().empty());

    starts = false;
    EXPECT_FALSE(platform::SystemBrowser::Open(url));
    ASSERT_EQ(1u, Lines().size());
    EXPECT_NE(std::string::npos, Lines()[0].find("could not be started"));

    calls.clear();
    EXPECT_FALSE(platform::SystemBrowser::Open("file://ann:s3cret@host/etc/passwd"));
    EXPECT_TRUE(calls.empty());
    ASSERT_EQ(2u, Lines().size());
    for (const std::string& line : Lines()) EXPECT_EQ(std::string::npos, line.find("s3cret")) << line;
}
