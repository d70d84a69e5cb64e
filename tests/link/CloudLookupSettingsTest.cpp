// The deployment's cloud lookup settings as tav reads them at start.
#include "link/CloudLookupSettings.h"
#include "protocol/TcpClientTavConnector.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

using kpl::Ruvo::CloudLookupSettings;
using kpl::Ruvo::TcpClientTavConnector;

namespace {

struct Restore {
    ~Restore() { CloudLookupSettings{}.Apply(); }
};

TEST(CloudLookupSettings, ShippedEmptyAndAPlainHttpEndpointOnlyWhereTheSettingsAllowIt) {
    Restore restore;
    const CloudLookupSettings shipped = CloudLookupSettings::Load();
    EXPECT_EQ(shipped.endpoint, "");
    EXPECT_FALSE(shipped.allowPlainHttp);

    tavtest::LogCapture log;
    CloudLookupSettings{"http://127.0.0.1:8080", false}.Apply();
    EXPECT_TRUE(log.Contains("is not used: the cloud endpoint must be an https address"));
    EXPECT_FALSE(TcpClientTavConnector::LookupUrl(TcpClientTavConnector::cloudEndpoint()).has_value());

    CloudLookupSettings{"http://127.0.0.1:8080", true}.Apply();
    EXPECT_TRUE(log.Contains("reached unencrypted"));
    EXPECT_EQ(TcpClientTavConnector::LookupUrl(TcpClientTavConnector::cloudEndpoint()),
              "http://127.0.0.1:8080/info/tav.php");
}

} // namespace
