// The backup upload against the loopback HTTP stub, and the platform calls that fail
// outside Android.
#include "core/kplException.h"
#include "core/storage/Setting.h"
#include "engine/Application.h"
#include "engine/Device.h"
#include "platform/Crypto.h"
#include "platform/Paths.h"
#include "services/AccountsAPI.h"
#include "services/AndroidUtility.h"
#include "services/UploadFileUtils.h"
#include "services/vnThread.h"
#include "services/vnUtility.h"
#include "tests/support/HttpStub.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Gives each test an empty data directory, a stub that answers 200 on the backup path and an
// uploader pointed at that stub. Progress reports are collected in states under m_mutex, because
// they may arrive on a worker thread while the test reads them.
class BackupUploadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side apart; a directory left by an
        // earlier process with the same id is deleted first.
        m_dir = fs::temp_directory_path() / ("tav_backup_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        platform::SetUserDataDir(m_dir);
        engine::Device::set_uniqueIdentifier("0123456789abcdef0123456789abcdef");
        engine::Application::set_identifier("com.example.tav");
        stub.Answer(BackupPath(), 200, "saved");
        // The second setting allows plain http, without which the stub's address would be refused.
        upload.set_settings({"http://127.0.0.1:" + std::to_string(stub.port()), true});
        upload.onFileUploadStateChange() += [this](int status, bool done) {
            std::lock_guard lock(m_mutex);
            states.emplace_back(status, done);
        };
    }
    void TearDown() override {
        // Workers must be done before the fixture goes: the handler above writes to states and
        // m_mutex, which are destroyed before upload. A timeout ends TearDown here, so the
        // directory is not deleted under a running upload.
        ASSERT_TRUE(vnThread::WaitForWorkers(10s));
        platform::SetUserDataDir({});
        fs::remove_all(m_dir);
    }

    // Worked out here without the uploader's own CreateMD5, so that the two can be compared. The
    // literal must stay the same as the identifier set in SetUp, or the stub has no answer for the
    // requested path.
    static std::string DeviceKey() { return platform::ToHexLower(platform::Md5("0123456789abcdef0123456789abcdef")); }
    static std::string BackupPath() { return "/api/backup/" + DeviceKey(); }

    std::string Write(const std::string& name, const std::string& content) {
        // Binary mode keeps line ends and zero bytes as given. The stream is a temporary, so the
        // file is written and closed before the path is returned.
        std::ofstream(m_dir / name, std::ios::binary) << content;
        return (m_dir / name).string();
    }
    // Runs the upload to its end; the handle, or none when it did not start.
    std::shared_ptr<UploadFileHandle> Run(const std::vector<std::string>& files) {
        auto handle = upload.UploadFile(files);
        if (handle) {
            // Once the wait succeeds, a test can look at the last state and the stub's requests.
            EXPECT_TRUE(handle->Wait(10s));
        }
        return handle;
    }
    std::vector<std::pair<int, bool>> States() {
        std::lock_guard lock(m_mutex);
        return states;
    }

    fs::path m_dir;
    tavtest::HttpStub stub;
    UploadFileUtils upload;
    std::mutex m_mutex;
    std::vector<std::pair<int, bool>> states;
    tavtest::LogCapture log;
};

TEST_F(BackupUploadTest, PostsOnePlainTextPartPerFileButNeverTheKeyFileAccountFilesOrTemporaryFiles) {
    // The length 18 is needed because of the zero byte: 15 characters, the zero and two more
    // bytes. Without it the string would end after 15. The tail is one letter short of the
    // delimiter --ABoundary and must go through unchanged.
    const std::string settings = Write("setting.ruvo", std::string("SQLite format 3\0\x01\x02", 18) + "--ABoundar");
    const std::string project = Write("A1B2C3.ruvo", "project\r\nbytes\r\n");
    const std::string key = Write("tav.key", std::string(32, 'k'));
    const std::string partial = Write("A1B2C3.tmp", "half a download");
    const std::string ids = Write("device-id", "0123");
    const std::string account = Write("tav_main.account", "host = 127.0.0.1\npassword = secret\n");
    // The files to be left out stand between the others, so the three expected parts also show
    // that the given order is kept.
    ASSERT_TRUE(Run({settings, key, project, partial, account, ids}));

    ASSERT_EQ(stub.requestCount(), 1u);
    const auto request = stub.requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, BackupPath() + "?appName=com_example_tav");
    EXPECT_EQ(request.Header("Content-Type"), "multipart/form-data; boundary=ABoundary");
    EXPECT_TRUE(request.multipartRead);
    // Ends the test on a wrong count, since the loop below indexes the parts.
    ASSERT_EQ(request.parts.size(), 3u);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"setting.ruvo", std::string("SQLite format 3\0\x01\x02", 18) + "--ABoundar"},
        {"A1B2C3.ruvo", "project\r\nbytes\r\n"},
        {"device-id", "0123"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(request.parts[i].name, expected[i].first);
        // Both fields hold the bare file name, although the uploader was given full paths.
        EXPECT_EQ(request.parts[i].filename, expected[i].first);
        EXPECT_EQ(request.parts[i].contentType, "text/plain");
        EXPECT_EQ(request.parts[i].content, expected[i].second);
    }
    const auto seen = States();
    ASSERT_GE(seen.size(), 2u) << "no progress report before the end";
    EXPECT_EQ(seen.back(), (std::pair{100, true}));
    // The reports before the last one must not claim to be done, and their percentage stays within
    // 0 to 100.
    for (std::size_t i = 0; i + 1 < seen.size(); ++i) {
        EXPECT_FALSE(seen[i].second);
        EXPECT_GE(seen[i].first, 0);
        EXPECT_LE(seen[i].first, 100);
    }
    EXPECT_EQ(DeviceKey(), UploadFileUtils::CreateMD5(engine::Device::uniqueIdentifier()));
}

TEST_F(BackupUploadTest, AnEmptyListPostsAFormWithoutParts) {
    ASSERT_TRUE(Run({}));
    ASSERT_EQ(stub.requestCount(), 1u);
    const auto request = stub.requests().front();
    EXPECT_EQ(request.Header("Content-Type"), "multipart/form-data; boundary=ABoundary");
    EXPECT_TRUE(request.parts.empty());
    EXPECT_EQ(States().back(), (std::pair{100, true}));
}

TEST_F(BackupUploadTest, EveryDotOfTheIdentifierBecomesAnUnderscore) {
    // Replaces the identifier from SetUp, which sets it again for the next test. The hyphen and
    // the existing underscore must come through unchanged.
    engine::Application::set_identifier("org.tav-app.client.v2_beta");
    ASSERT_TRUE(Run({}));
    EXPECT_EQ(stub.requests().front().target, BackupPath() + "?appName=org_tav-app_client_v2_beta");
}

TEST_F(BackupUploadTest, AnswersOtherThan200ReportFailure) {
    // 201 is in the success range of HTTP and still counts as a failure here.
    for (int status : {404, 500, 201}) {
        SCOPED_TRACE(status);
        stub.Answer(BackupPath(), status);
        {
            // Drops the reports of the previous status, so that the last state below belongs to
            // this round.
            std::lock_guard lock(m_mutex);
            states.clear();
        }
        ASSERT_TRUE(Run({Write("setting.ruvo", "x")}));
        // A failure ends with -1 and done still false, so code that waits for done to become true
        // would miss it.
        EXPECT_EQ(States().back(), (std::pair{-1, false}));
    }
    EXPECT_TRUE(log.Contains("NotFound"));
    EXPECT_TRUE(log.Contains("InternalServerError"));
}

TEST_F(BackupUploadTest, NothingIsSentWhenAFileFailsOrTheAddressIsRefused) {
    struct Case {
        const char* name;
        std::vector<std::string> files;
        UploadFileUtils::Settings settings;
        const char* line;
    };
    const std::string http = "http://127.0.0.1:" + std::to_string(stub.port());
    const std::string good = Write("setting.ruvo", "fine");
    // Two cases put a good file first to show that it is not sent alone when a later one fails. A
    // delimiter counts after a line break and also at the very start of a file, because a part's
    // content begins on a new line. The ftp case shows that allowing plain http does not admit
    // other schemes.
    const Case cases[] = {
        {"unreadable file", {good, (m_dir / "missing.ruvo").string()}, {http, true}, "cannot read"},
        {"a folder", {good, m_dir.string() + "/"}, {http, true}, "cannot be sent"},
        {"delimiter line", {Write("evil.ruvo", "a\r\n--ABoundary\r\nContent-Type: x\r\n")}, {http, true}, "delimiter"},
        {"delimiter at the start", {Write("evil2.ruvo", "--ABoundary--")}, {http, true}, "delimiter"},
        {"plain http not allowed", {good}, {http, false}, "plain http"},
        {"no address", {good}, {"", false}, "no https address"},
        {"another scheme", {good}, {"ftp://127.0.0.1/", true}, "no https address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise a line logged by an earlier case could satisfy this one; "delimiter" is
        // expected twice.
        log.Clear();
        upload.set_settings(c.settings);
        // No handle means that the upload was refused before it started. The caller learns of it
        // from the result, as no state is reported.
        EXPECT_EQ(upload.UploadFile(c.files), nullptr);
        EXPECT_TRUE(log.Contains(c.line));
    }
    EXPECT_EQ(stub.requestCount(), 0u);
    EXPECT_TRUE(States().empty());
}

TEST_F(BackupUploadTest, PlainHttpWhenAllowedIsUsedWithAWarning) {
    ASSERT_TRUE(Run({}));
    EXPECT_TRUE(log.Contains("unencrypted"));
    EXPECT_EQ(stub.requestCount(), 1u);
}

TEST_F(BackupUploadTest, TheShippedSettingsAskForHttps) {
    const UploadFileUtils::Settings shipped = UploadFileUtils::LoadSettings();
    // With position 0, rfind can match at the start alone, so this checks that the address begins
    // with https.
    EXPECT_EQ(shipped.baseAddress.rfind("https://", 0), 0u) << shipped.baseAddress;
    EXPECT_FALSE(shipped.allowPlainHttp);
}

TEST_F(BackupUploadTest, AFailedExchangeReportsFailure) {
    // The address is acceptable, so the upload starts and Run gets a handle; the stub does not
    // speak TLS, and the failure arrives as a state report.
    upload.set_settings({"https://127.0.0.1:" + std::to_string(stub.port()), false}); // no TLS there
    ASSERT_TRUE(Run({}));
    EXPECT_EQ(States().back(), (std::pair{-1, false}));
}

TEST(PlatformCallsTest, AndroidCallsFailOutsideAndroidAndTheCloudSaveOnlyLogs) {
    EXPECT_THROW(AndroidUtility::CurrentSDCardPath(), kpl::kplException);
    EXPECT_THROW(AndroidUtility::CurrentPkgName(), kpl::kplException);
    EXPECT_THROW(AndroidUtility::Activity(), kpl::kplException);
    // This call returns normally where the three above throw.
    EXPECT_EQ(vnUtility::GetAndroidSDCardPath(), "");

    tavtest::LogCapture log;
    // The path is static state, so it is set back at the end and does not carry over into other
    // tests.
    kpl::Storage::Data::Setting::set_pathDb("/data/tav/setting.ruvo");
    EXPECT_FALSE(AccountsAPI::SaveAccountsToCloud());
    EXPECT_TRUE(log.Contains("/data/tav/setting.ruvo"));
    kpl::Storage::Data::Setting::set_pathDb("");
}

} // namespace
