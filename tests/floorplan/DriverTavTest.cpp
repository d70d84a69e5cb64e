// The floor-plan session driver over a fake server session: the pump, the system
// parameters, the digest check and its refresh mark, and how a download replaces (or
// keeps) the stored project database.
#include "tests/floorplan/FakeDriverSession.h"

#include "core/storage/Setting.h"
#include "floorplan/client/DriverTav.h"
#include "platform/Crypto.h"
#include "platform/Paths.h"
#include "protocol/ETavCommand.h"
#include "protocol/ProjectDatabaseFiles.h"
#include "protocol/logic/RuvoLogicProtocol.h"
#include "tests/support/testing/LogCapture.h"
#include "tests/support/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace floorplan_test;
using kpl::EProtocolDataFrameScope;
using kpl::Ruvo::DriverTav;
using Setting = kpl::Storage::Data::Setting;

// Both the key of the stored digest row and the stem of the expected file names: A1B2C3D4.ruvo for
// the database, A1B2C3D4.tmp for a download.
constexpr const char* kSerial = "A1B2C3D4";
constexpr const char* kDigest = "890a8eea516878cf17117c3a6e1d1414"; // of "old project"
// A well-formed digest that differs from kDigest, used as the recorded one when the server must
// appear to have another project.
constexpr const char* kOther = "fedcba9876543210fedcba9876543210";
constexpr auto Md5 = static_cast<std::uint32_t>(kpl::ETavCommand::CmdQueryDbMd5);
constexpr auto Serial = static_cast<std::uint32_t>(kpl::ETavCommand::CmdQueryServerSerial);
constexpr auto Ready = static_cast<std::uint32_t>(kpl::ETavCommand::CmdQueryParameterReady);

// Lower-case hex, the same form as kDigest, so results can be compared as plain strings.
std::string Md5Of(const std::string& text) {
    platform::Md5Stream md5;
    md5.Update(text.data(), text.size());
    return platform::ToHexLower(md5.Final());
}

// Every test starts with a started driver that already knows the server's serial. Tests queue
// events in the shared state, pump the driver, then compare `events`, in which the callbacks leave
// one string per call.
class DriverTavTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = tavtest::NewTempFolder("tav-driver-");
        fs::create_directories(dir / "data");
        // Both paths are moved into the temp folder before Setting::Create() and before the driver
        // exists, so stored rows and databases belong to this one test.
        platform::SetUserDataDir(dir / "data");
        Setting::set_pathDb((dir / "data" / "setting.ruvo").string());
        Setting::Create();
        // The driver takes ownership of the session, so the test keeps the state to go on queueing
        // events and reading requests.
        state = std::make_shared<FakeDriverSession::State>();
        driver = std::make_unique<DriverTav>(std::make_unique<FakeDriverSession>(state));
        driver->onDbReadyCallback() += [this](DriverTav&, const std::string& file, const std::string& user) {
            events.push_back("ready " + fs::path(file).filename().string() + " " + user);
        };
        driver->onRefreshCallback() += [this](DriverTav&) { events.push_back("refresh"); };
        driver->onFrameCallback() += [this](DriverTav&, const kpl::Ruvo::IFrame& f) {
            events.push_back("frame " + std::to_string(f.parameterID()));
        };
        driver->Start("server.lan", 18000, "anna", "pw");
        // The serial has to be pumped before any digest, because the file names and the settings
        // row are looked up by it. Clearing `events` afterwards removes what this frame itself
        // reported.
        Push(TextFrame(Serial, kSerial));
        driver->UpdateQueueEvents();
        events.clear();
    }
    // The driver goes first, while its folder and settings path still exist. The replace hook is
    // static and would otherwise act in the next test too. The error_code overload keeps a failed
    // clean-up from throwing.
    void TearDown() override {
        driver.reset();
        kpl::Ruvo::ProjectDatabaseFiles::set_beforeReplaceHook({});
        platform::SetUserDataDir({});
        Setting::set_pathDb("");
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Only queues the frame; nothing is handled until UpdateQueueEvents() runs.
    void Push(kpl::Ruvo::IFramePtr f) { state->queue.push_back(FrameEvent(std::move(f))); }
    void Digest(const std::string& md5, EProtocolDataFrameScope scope = EProtocolDataFrameScope::Response) {
        Push(TextFrame(Md5, md5, scope));
        driver->UpdateQueueEvents();
    }
    // A failed ASSERT_TRUE leaves only this helper, so the calling test is marked as failed but
    // runs on.
    void StoreDigest(const std::string& md5) {
        Setting::LocalDbMb5 row;
        row.set_SERVER(kSerial);
        row.set_MD5(md5);
        ASSERT_TRUE(Setting::SaveLocalDbMd5(row));
    }
    fs::path Db() const { return dir / "data" / (std::string(kSerial) + ".ruvo"); }
    fs::path Tmp() const { return dir / "data" / (std::string(kSerial) + ".tmp"); }
    // Binary mode keeps the bytes equal to `text`, which the digests rely on. The temporary stream
    // closes at the end of the statement, so the file is complete before the driver reads it.
    static void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // A download into the temp file that ended with `text` received and verified.
    void DownloadEnds(const std::string& text, int code = 0) {
        // Code 0 writes the temp file and reports the digest of that same text. With another code
        // no temp file is written, `text` is ignored and the digest stays empty.
        DownloadOutcome d;
        d.code = code;
        d.file = Tmp().string();
        if (code == 0) {
            Write(Tmp(), text);
            d.md5 = Md5Of(text);
        } else {
            d.info = "Database is synced, no need to update it";
        }
        state->queue.push_back(DownloadEvent(d));
        driver->UpdateQueueEvents();
    }

    fs::path dir;
    std::shared_ptr<FakeDriverSession::State> state;
    std::unique_ptr<DriverTav> driver;
    std::vector<std::string> events;
};

// A download is avoided only if the recorded digest equals the server's and the stored file really
// has that digest. The request carries the recorded digest when that one differs, and kNoDigest
// when there is no row or the file can't back it up. In "differing" the file itself hashes to
// kDigest, yet kOther is sent: the row decides, not the file.
TEST_F(DriverTavTest, TheDigestCheckDownloadsOrReportsReady) {
    const struct {
        const char* name;
        const char* stored; // none: no LOCALDBMD5 row
        const char* file;   // the stored file's content; none: no file
        const char* server;
        const char* download; // none: database ready
    } cases[] = {
        {"no row", nullptr, "old project", kDigest, DriverTav::kNoDigest},
        {"letter case only", "890A8EEA516878CF17117C3A6E1D1414", "old project", kDigest, nullptr},
        {"equal, file missing", kDigest, nullptr, kDigest, DriverTav::kNoDigest},
        // another project copied over the stored one: its digest is not the recorded one
        {"equal, file replaced", kDigest, "another project", kDigest, DriverTav::kNoDigest},
        {"differing", kOther, "old project", kDigest, kOther},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Row, database and stamp are all removed first, so that no case inherits a result from
        // the one before.
        Setting::DeleteLocalDbMd5(kSerial);
        if (c.stored) StoreDigest(c.stored);
        std::error_code ec;
        fs::remove(Db(), ec);
        fs::remove(dir / "data" / (std::string(kSerial) + ".ruvo.stamp"), ec);
        if (c.file) Write(Db(), c.file);
        driver->set_connectionName(c.name); // a fresh refresh mark for each case
        state->commands.downloads.clear();
        events.clear();
        Digest(c.server);
        if (c.download) {
            // An ASSERT, since the next lines index the first download.
            ASSERT_EQ(state->commands.downloads.size(), 1u);
            EXPECT_EQ(state->commands.downloads[0].md5, c.download);
            EXPECT_EQ(fs::path(state->commands.downloads[0].file), Tmp());
            // While a download is pending no ready is reported; the digest frame is still passed
            // on.
            EXPECT_EQ(events, std::vector<std::string>{"frame " + std::to_string(Md5)});
        } else {
            EXPECT_TRUE(state->commands.downloads.empty());
            // Ready comes before the frame: the driver acts on the digest first and hands the
            // frame on afterwards.
            EXPECT_EQ(events, (std::vector<std::string>{"ready A1B2C3D4.ruvo anna", "frame " + std::to_string(Md5)}));
        }
    }
}

TEST_F(DriverTavTest, TheRefreshMarkTurnsTheNextReadyIntoARefreshUntilTheNameChanges) {
    // Row, file and server digest agree, so each check ends without a download and the mark alone
    // decides between ready and refresh.
    StoreDigest(kDigest);
    Write(Db(), "old project");
    auto readies = [&] {
        events.clear();
        Digest(kDigest);
        // The first entry is the outcome of the check; the passed-on frame follows it.
        return events.front();
    };
    EXPECT_EQ(readies(), "ready A1B2C3D4.ruvo anna");
    EXPECT_EQ(readies(), "refresh");
    driver->set_connectionName("Home");
    EXPECT_EQ(readies(), "ready A1B2C3D4.ruvo anna");
    driver->set_connectionName("Home"); // the same name keeps the mark
    EXPECT_EQ(readies(), "refresh");

    // after a download: ready once more, then a refresh
    const std::string fresh = Md5Of("new project");
    // The server now reports a digest other than the recorded kDigest, which starts a download.
    Digest(fresh);
    ASSERT_EQ(state->commands.downloads.size(), 1u);
    events.clear();
    DownloadEnds("new project");
    // A download end is no frame, so ready stands alone here.
    EXPECT_EQ(events, std::vector<std::string>{"ready A1B2C3D4.ruvo anna"});
    EXPECT_EQ(Read(Db()), "new project");
    // The row has to move together with the file, or the next check would download the same
    // project again.
    EXPECT_EQ(Setting::LoadLocalDbMd5(kSerial)->MD5(), fresh);
    EXPECT_FALSE(fs::exists(Tmp()));
    // The ready reported by the download end does not set the mark. The first equal digest after
    // it gives ready and sets the mark, and the second gives refresh.
    for (const char* expected : {"ready A1B2C3D4.ruvo anna", "refresh"}) {
        events.clear();
        Digest(fresh);
        EXPECT_EQ(events.front(), expected);
    }
}

// No row or file is stored here, so a digest taken for an answer would show up as a download.
TEST_F(DriverTavTest, ADigestFrameThatIsNoAnswerIsOnlyPassedOn) {
    for (auto scope : {EProtocolDataFrameScope::Read, EProtocolDataFrameScope::Write}) {
        events.clear();
        Digest(kDigest, scope);
        EXPECT_EQ(events, std::vector<std::string>{"frame " + std::to_string(Md5)});
        EXPECT_TRUE(state->commands.downloads.empty());
    }
}

// A zero "ready" or "id" and a JSON value that is no object are skipped silently, while a missing
// or negative id and unreadable JSON are logged. Numbers may come as strings. The id 4000000000 is
// above the signed 32-bit limit of 2147483647 but fits an unsigned one.
TEST_F(DriverTavTest, AParameterReadyNoticeQueriesTheParameterItNames) {
    const struct {
        const char* text;
        std::vector<std::uint32_t> queried;
        bool logged;
    } cases[] = {
        {R"({"ready":1,"id":0})", {}, false},
        {R"({"ready":0,"id":12})", {}, false},
        {R"({"ready":1,"id":12})", {12}, false},
        {R"({"ready":"1","id":"4000000000"})", {4000000000u}, false},
        {R"([1,2])", {}, false},
        {R"({"ready":1})", {}, true},
        {R"({"ready":1,"id":-3})", {}, true},
        {"no json {", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case, so a line logged by an earlier case can't satisfy this one.
        tavtest::LogCapture log;
        state->commands.valueQueries.clear();
        events.clear();
        Push(TextFrame(Ready, c.text, EProtocolDataFrameScope::Write));
        driver->UpdateQueueEvents();
        EXPECT_EQ(state->commands.valueQueries, c.queried);
        EXPECT_EQ(events, std::vector<std::string>{"frame " + std::to_string(Ready)}); // always passed on
        EXPECT_EQ(log.Contains("Parameter ready"), c.logged);
    }
}

TEST_F(DriverTavTest, ThePumpHandlesAtMostMaxMessagePerFrameButAlwaysOne) {
    // Each of these frames leaves exactly one entry, so the size of `events` is the number of
    // frames handled.
    for (int i = 0; i < 12; ++i) Push(TextFrame(100 + i, "v", EProtocolDataFrameScope::Write));
    std::vector<std::size_t> perPump;
    for (int i = 0; i < 4; ++i) {
        events.clear();
        driver->UpdateQueueEvents();
        perPump.push_back(events.size());
    }
    // With the default limit of 5, twelve frames take three pumps (5 + 5 + 2) and the fourth finds
    // the queue empty.
    EXPECT_EQ(perPump, (std::vector<std::size_t>{5, 5, 2, 0}));

    // A limit of 0 still lets one frame through, otherwise the queue would never drain. Frame 201
    // stays queued.
    driver->set_maxMessagePerFrame(0);
    Push(TextFrame(200, "a", EProtocolDataFrameScope::Write));
    Push(TextFrame(201, "b", EProtocolDataFrameScope::Write));
    events.clear();
    driver->UpdateQueueEvents();
    EXPECT_EQ(events, std::vector<std::string>{"frame 200"});
}

TEST_F(DriverTavTest, ResumeDropsWhatWasQueuedDuringThePause) {
    int resumed = 0;
    driver->onResumeCallback() += [&](DriverTav&) { ++resumed; };
    driver->Pause();
    // The fake keeps accepting events while paused, so this frame would be reported by the pump
    // below if Resume() did not drop it.
    Push(TextFrame(100, "stale", EProtocolDataFrameScope::Write));
    driver->Resume();
    driver->UpdateQueueEvents();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(state->pauses, 1);
    EXPECT_EQ(state->resumes, 1);
    EXPECT_EQ(resumed, 1);
}

TEST_F(DriverTavTest, StartNamesTheLogicSourceAfterTheUserAndConnectsOverIPv4) {
    EXPECT_EQ(kpl::Ruvo::RuvoLogicProtocol::name(), "anna@tavremote");
    ASSERT_EQ(state->starts.size(), 1u);
    EXPECT_EQ(state->starts[0].host, "server.lan");
    // No digest row has been stored yet for this serial.
    EXPECT_EQ(driver->clientDbMd5(), DriverTav::kNoDigest);
    // an opened connection queries serial, digest, client level, version and time stamp
    state->queue.push_back(
        std::make_shared<kpl::Ruvo::TavEventCompleted>(kpl::Ruvo::tcp_client::EState::Opened, std::string("ok")));
    // Drops the requests made during SetUp. The queued event has not been handled yet, so its own
    // requests are all still to come.
    state->commands.sent.clear();
    driver->UpdateQueueEvents();
    EXPECT_EQ(state->commands.Names(), (std::vector<std::string>{"QueryServerSerial", "QueryDbMd5", "QueryClientLevel",
                                                                 "QueryServerVersion", "QueryServerTimeStamp"}));
}

// End code 1 without an error means the server had nothing newer: no file is replaced, and the row
// keeps kOther instead of taking over the server's kDigest.
TEST_F(DriverTavTest, ASyncedEndKeepsTheStoredDatabaseAndReportsItReady) {
    StoreDigest(kOther);
    Write(Db(), "old project");
    Digest(kDigest);
    ASSERT_EQ(state->commands.downloads.size(), 1u);
    events.clear();
    DownloadEnds("", 1);
    EXPECT_EQ(events, std::vector<std::string>{"ready A1B2C3D4.ruvo anna"});
    EXPECT_EQ(Read(Db()), "old project");
    EXPECT_EQ(Setting::LoadLocalDbMd5(kSerial)->MD5(), kOther);
}

TEST_F(DriverTavTest, AFailedRenameLeavesTheOldDatabaseAndItsDigest) {
    StoreDigest(kOther);
    Write(Db(), "old project");
    Digest(kDigest);
    // the rename fails: the temp file is gone when it comes
    kpl::Ruvo::ProjectDatabaseFiles::set_beforeReplaceHook(
        [](const fs::path& temp, const fs::path&) { fs::remove(temp); });
    tavtest::LogCapture log;
    // The download itself succeeds and its digest fits; the hook then deletes the temp file just
    // before the replacement, so only that last step fails.
    DownloadEnds("new project");
    EXPECT_EQ(Read(Db()), "old project");
    // A row updated before the rename would claim a project that was never put in place.
    EXPECT_EQ(Setting::LoadLocalDbMd5(kSerial)->MD5(), kOther);
    EXPECT_TRUE(log.Contains("the previous one is kept"));

    // an end with an error changes nothing and reports nothing
    events.clear();
    // The end code stays 0 as for a success, so the error value alone has to stop the replacement.
    DownloadOutcome failed;
    failed.err = kpl::EError::Failed;
    failed.info = "Md5 do not match, you must download database again";
    state->queue.push_back(DownloadEvent(failed));
    driver->UpdateQueueEvents();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log.Contains("Md5 do not match"));
    EXPECT_EQ(Read(Db()), "old project");
}

TEST_F(DriverTavTest, AServerSerialThatIsNoFileNameIsRefused) {
    // Takes the place of the serial from SetUp. Joined to the data folder it would name x.ruvo one
    // level above, which is where the checks below look.
    Push(TextFrame(Serial, "../x"));
    driver->UpdateQueueEvents();
    // Capturing starts after the serial was pumped, so the message must come from the digest
    // check.
    tavtest::LogCapture log;
    Digest(kDigest);
    EXPECT_TRUE(state->commands.downloads.empty());
    EXPECT_TRUE(log.Contains("no safe file name"));
    // a download end for it writes nothing either
    DownloadOutcome d;
    // No error and end code 0: the outcome looks like a success, and only the serial can hold the
    // replacement back.
    d.file = (dir / "x.tmp").string();
    state->queue.push_back(DownloadEvent(d));
    driver->UpdateQueueEvents();
    EXPECT_FALSE(fs::exists(dir / "x.ruvo"));
    EXPECT_FALSE(fs::exists(dir / "x.tmp"));
    // `events` was not cleared in between, so this covers both the digest and the download end.
    // Frame entries are allowed.
    EXPECT_EQ(
        std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.rfind("ready", 0) == 0; }), 0);
}

} // namespace
