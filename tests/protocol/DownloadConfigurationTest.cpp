#include "protocol/DownloadConfiguration.h"
#include "core/BoundedLog.h"
#include "protocol/ProjectDatabaseFiles.h"
#include "protocol/TcpClientTav.h"

#include "platform/Clock.h"
#include "platform/Crypto.h"
#include "tests/protocol/LinkTestSupport.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
#include <sys/mount.h>

namespace {

using namespace link_test;
using kpl::EError;
using kpl::Ruvo::ProjectDatabaseFiles;
using kpl::Ruvo::tcp_client_tav::DownloadConfiguration;
using kpl::Ruvo::tcp_client_tav::IDownloadConfiguration;

std::string Md5(const Bytes& b) { return platform::ToHexLower(platform::Md5(b.data(), b.size())); }

class DownloadStateTest : public TempDataDir {
protected:
    // Feeds the frames and keeps a copy of the state after each one the download took.
    std::vector<std::unique_ptr<IDownloadConfiguration>> Feed(const std::vector<kpl::Ruvo::Frame>& frames) {
        std::vector<std::unique_ptr<IDownloadConfiguration>> reports;
        for (const auto& f : frames)
            if (d.inProcess() && d.update_download_configuration(f)) reports.push_back(d.Clone());
        return reports;
    }
    DownloadConfiguration d;
};

TEST_F(DownloadStateTest, PiecesAreWrittenWithProgressAndTheDigestIsVerified) {
    const Bytes data = Pattern(10);
    const std::string dest = Path("S1.tmp");
    d.Begin(dest, "ABCDEF");
    EXPECT_EQ(d.clientMd5File(), "abcdef"); // kept in lower case
    auto reports = Feed({Md5Frame(Md5(data)), SizeFrame(10), PieceFrame({data.begin(), data.begin() + 4}),
                         PieceFrame({data.begin() + 4, data.begin() + 8}), PieceFrame({data.begin() + 8, data.end()}),
                         EndFrame(0)});
    ASSERT_EQ(reports.size(), 6u);
    EXPECT_EQ(reports[0]->errorInfo(), "Save Server MD5");
    const float expected[] = {0.0f, 0.4f, 0.8f, 1.0f, 1.0f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(reports[i + 1]->percentage(), expected[i]) << i;
        EXPECT_EQ(reports[i + 1]->isEnd(), i == 4) << i;
    }
    EXPECT_EQ(reports[1]->errorInfo(), "Get Length of file to donwload");
    EXPECT_EQ(reports[2]->errorInfo(), "Donwload Data");
    EXPECT_EQ(reports[3]->receivedBytes(), 8u);
    const auto& end = *reports.back();
    EXPECT_EQ(end.error(), EError::NoError);
    EXPECT_EQ(end.errorInfo(), "Donwload End");
    EXPECT_EQ(end.endCode(), 0);
    EXPECT_EQ(end.serverBytes(), 10u);
    EXPECT_EQ(end.clientMd5File(), Md5(data));
    EXPECT_EQ(end.serverMd5File(), Md5(data));
    EXPECT_EQ(end.clientFile(), dest);
    EXPECT_EQ(ReadBytes(dest), data);
}

TEST_F(DownloadStateTest, EachEndCodeGivesItsOutcome) {
    struct Case {
        std::uint8_t code;
        EError error;
        const char* text;
    } cases[] = {
        {1, EError::NoError, "Database is synced, no need to update it"},
        {2, EError::Failed, "No resources available in the server to send configuration file"},
        {3, EError::Failed, "Error reading the server configuration file"},
        {4, EError::Failed, "Can not finish download because server is shutdown"},
        {5, EError::Failed, "Unknown download end code 5"},
        {255, EError::Failed, "Unknown download end code 255"},
    };
    for (const auto& c : cases) {
        DownloadConfiguration s;
        s.Begin(Path("S.tmp"), "");
        ASSERT_TRUE(s.update_download_configuration(Md5Frame("00")));
        ASSERT_TRUE(s.update_download_configuration(EndFrame(c.code)));
        EXPECT_TRUE(s.isEnd()) << int(c.code);
        EXPECT_EQ(s.error(), c.error) << int(c.code);
        EXPECT_EQ(s.errorInfo(), c.text) << int(c.code);
        EXPECT_EQ(s.endCode(), c.code);
        EXPECT_FALSE(fs::exists(Path("S.tmp"))) << int(c.code);
    }
}

TEST_F(DownloadStateTest, DigestsAreComparedInLowerCaseAndAMismatchFails) {
    const Bytes data = Pattern(33, 7);
    std::string upper = Md5(data);
    for (auto& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    d.Begin(Path("a.tmp"), "");
    Feed({Md5Frame(upper), SizeFrame(33), PieceFrame(data), EndFrame(0)});
    EXPECT_EQ(d.error(), EError::NoError);
    EXPECT_EQ(d.serverMd5File(), Md5(data));

    DownloadConfiguration other;
    other.Begin(Path("b.tmp"), "");
    for (auto& f : {Md5Frame(Md5(Pattern(33, 8))), SizeFrame(33), PieceFrame(data), EndFrame(0)})
        other.update_download_configuration(f);
    EXPECT_EQ(other.error(), EError::Failed);
    EXPECT_EQ(other.errorInfo(), "Md5 do not match, you must download database again");
    EXPECT_FALSE(fs::exists(Path("b.tmp"))); // a file that is not the server's is removed
}

TEST_F(DownloadStateTest, AnUnwritableDestinationFailsWithItsPath) {
    const std::string dest = Path("missing-folder/S.tmp");
    d.Begin(dest, "");
    Feed({SizeFrame(4)});
    EXPECT_TRUE(d.isEnd());
    EXPECT_EQ(d.error(), EError::Failed);
    EXPECT_EQ(d.errorInfo(), "Can not write db in " + dest);

    DownloadConfiguration piece;
    piece.Begin(dest, "");
    piece.update_download_configuration(PieceFrame({1, 2}));
    EXPECT_EQ(piece.error(), EError::StdError);
    EXPECT_EQ(piece.errorInfo(), "Can not write db in " + dest);
}

TEST_F(DownloadStateTest, OnlyTheDownloadsFramesAreTaken) {
    d.Begin(Path("S.tmp"), "");
    kpl::Ruvo::Frame value = ServerFrame(1234);
    value.SetAsUInt(5);
    EXPECT_FALSE(d.update_download_configuration(value));
    EXPECT_TRUE(d.inProcess());
    // A digest frame that is no answer is the download's but changes nothing.
    EXPECT_TRUE(d.update_download_configuration([] {
        auto f = Md5Frame("ff");
        f.SetFrameScope(kpl::EProtocolDataFrameScope::Read);
        return f;
    }()));
    EXPECT_EQ(d.serverMd5File(), "");
    // Any scope of the download identifier is taken.
    auto size = SizeFrame(3);
    size.SetFrameScope(kpl::EProtocolDataFrameScope::Write);
    EXPECT_TRUE(d.update_download_configuration(size));
    EXPECT_EQ(d.serverBytes(), 3u);
}

TEST_F(DownloadStateTest, ASecondBeginIsRefusedAndAnOldDestinationIsDeleted) {
    WriteBytes(Path("S.tmp"), Pattern(100));
    d.Begin(Path("S.tmp"), "");
    EXPECT_FALSE(fs::exists(Path("S.tmp")));
    Feed({SizeFrame(2), PieceFrame({9})});
    try {
        d.Begin(Path("other.tmp"), "");
        FAIL() << "no refusal";
    } catch (const kpl::kplException& e) {
        EXPECT_STREQ(e.what(), "Download in process...");
    }
    EXPECT_EQ(d.clientFile(), Path("S.tmp"));
    EXPECT_EQ(d.receivedBytes(), 1u);
}

TEST_F(DownloadStateTest, AnEmptyPieceAddsNothing) {
    d.Begin(Path("S.tmp"), "");
    const Bytes data = {7, 8, 9};
    Feed({Md5Frame(Md5(data)), SizeFrame(3), PieceFrame({}), PieceFrame(data), PieceFrame({}), EndFrame(0)});
    EXPECT_EQ(d.receivedBytes(), 3u);
    EXPECT_EQ(d.error(), EError::NoError) << d.errorInfo();
    EXPECT_EQ(ReadBytes(Path("S.tmp")), data);
}

TEST_F(DownloadStateTest, ACopyDoesNotFollowLaterFrames) {
    d.Begin(Path("S.tmp"), "");
    d.update_download_configuration(SizeFrame(4));
    auto first = d.Clone();
    d.update_download_configuration(PieceFrame({1, 2}));
    EXPECT_EQ(first->receivedBytes(), 0u);
    EXPECT_EQ(d.receivedBytes(), 2u);
    EXPECT_FALSE(first->isEnd());
}

// A server cannot make a download write more than it announced, nor without bound when
// it announced no size (a size of 0 counts as none): the piece that would pass the bound
// is not written, and the download fails with one log line and removes what it wrote.
TEST_F(DownloadStateTest, MoreBytesThanAnnouncedOrAllowedFailTheDownload) {
    struct Case {
        const char* name;
        std::optional<std::uint64_t> size;
        std::uint64_t limit;
        std::vector<std::size_t> pieces;
        std::size_t written;
        const char* failure; // none: the download goes on
    } cases[] = {
        {"more than announced", 1000, 1u << 30, {600, 600}, 0, "The server sent more than the announced 1000 bytes"},
        {"exactly as announced", 1000, 10, {600, 400}, 1000, nullptr},
        {"no size, past the limit",
         std::nullopt,
         1000,
         {1000, 1},
         0,
         "The server sent more than 1000 bytes without announcing a size"},
        {"a size of 0, past the limit",
         0,
         1000,
         {1001},
         0,
         "The server sent more than 1000 bytes without announcing a size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tavtest::LogCapture log;
        DownloadConfiguration s;
        const std::string dest = Path("S.tmp");
        s.Begin(dest, "", c.limit);
        std::vector<kpl::Ruvo::Frame> frames = {Md5Frame(std::string(32, '0'))};
        if (c.size) frames.push_back(SizeFrame(*c.size));
        Bytes sent;
        for (std::size_t n : c.pieces) {
            const Bytes piece = Pattern(n, static_cast<std::uint32_t>(sent.size() + 1));
            sent.insert(sent.end(), piece.begin(), piece.end());
            frames.push_back(PieceFrame(piece));
        }
        for (const auto& f : frames) {
            if (s.inProcess()) {
                EXPECT_TRUE(s.update_download_configuration(f));
            }
        }
        if (c.failure) {
            EXPECT_TRUE(s.isEnd());
            EXPECT_EQ(s.error(), EError::Failed);
            EXPECT_EQ(s.errorInfo(), c.failure);
            EXPECT_EQ(log.Count(c.failure), 1u);
            EXPECT_EQ(log.Lines().size(), 1u);
        } else {
            EXPECT_FALSE(s.isEnd());
            EXPECT_EQ(s.error(), EError::NoError);
            EXPECT_TRUE(log.Lines().empty());
        }
        if (c.failure) {
            EXPECT_FALSE(fs::exists(dest));
        } else {
            s.Init(); // closes the file
            EXPECT_EQ(ReadBytes(dest), Bytes(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(c.written)));
        }
    }
}

// A size no project could have, or more than the data folder's disk has free, is refused
// when it is announced: nothing is written, not even an empty file.
TEST_F(DownloadStateTest, AnAnnouncedSizeAboveTheBoundOrTheFreeSpaceIsRefused) {
    constexpr std::uint64_t kMax = DownloadConfiguration::kMaxAnnouncedBytes;
    using Space = DownloadConfiguration::Space;
    constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;
    constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;
    const struct {
        std::uint64_t announced;
        std::optional<Space> space;
        std::optional<std::string> why;
    } cases[] = {
        {kMax, std::nullopt, std::nullopt},
        {kMax + 1, std::nullopt, DownloadConfiguration::TextTooLarge(kMax + 1)},
        {0xFFFFFFFFull, Space{std::uint64_t{1} << 40, 0}, DownloadConfiguration::TextTooLarge(0xFFFFFFFFull)},
        {1000, Space{1000, 0}, std::nullopt},
        {1001, Space{1000, 0}, DownloadConfiguration::TextNoSpace(1001, 1000)},
        // The reserve: 5 % of a 200 MiB file system (10 MiB) stays free...
        {190 * kMiB, Space{200 * kMiB, 200 * kMiB}, std::nullopt},
        {190 * kMiB + 1, Space{200 * kMiB, 200 * kMiB},
         DownloadConfiguration::TextNoSpace(190 * kMiB + 1, 190 * kMiB, 10 * kMiB)},
        // ...64 MiB of a large one...
        {kMax, Space{kMax + 64 * kMiB, 100 * kGiB}, std::nullopt},
        {kMax, Space{kMax + 64 * kMiB - 1, 100 * kGiB}, DownloadConfiguration::TextNoSpace(kMax, kMax - 1, 64 * kMiB)},
        // ...and with less free than the reserve nothing is taken.
        {1, Space{5 * kMiB, 200 * kMiB}, DownloadConfiguration::TextNoSpace(1, 0, 10 * kMiB)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DownloadConfiguration::RefuseAnnouncedSize(c.announced, c.space), c.why) << c.announced;
    EXPECT_EQ(DownloadConfiguration::TextTooLarge(0xFFFFFFFFull),
              "The server announced 4294967295 bytes, more than the 536870912 bytes a project may have");
    EXPECT_EQ(DownloadConfiguration::TextNoSpace(1001, 1000),
              "The server announced 1001 bytes, more than the 1000 bytes free in the data folder");
    EXPECT_EQ(DownloadConfiguration::TextNoSpace(1001, 1000, 64),
              "The server announced 1001 bytes, more than the 1000 bytes free in the data folder (beside the 64 "
              "bytes it keeps free)");

    // Announced to a download (a size travels in 32 bits): it fails at once, with one log
    // line, and writes nothing.
    for (const std::uint64_t announced : {std::uint64_t{0xFFFFFFFFull}, kMax + 1}) {
        SCOPED_TRACE(announced);
        tavtest::LogCapture log;
        kpl::BoundedLog::Shared().Reset(); // a failed download is said afresh
        DownloadConfiguration s;
        const std::string dest = Path("S.tmp");
        s.Begin(dest, "");
        EXPECT_TRUE(s.update_download_configuration(SizeFrame(announced)));
        EXPECT_TRUE(s.isEnd());
        EXPECT_EQ(s.error(), EError::Failed);
        EXPECT_EQ(s.errorInfo(), DownloadConfiguration::TextTooLarge(announced));
        EXPECT_EQ(log.Count("Download failed: " + s.errorInfo()), 1u);
        EXPECT_FALSE(fs::exists(dest));
    }
}

// A server that is refused at every session (about every 3 s, as the session comes back)
// costs the log its first few lines, then one a minute with the count of the others.
TEST_F(DownloadStateTest, ADownloadRefusedAtEverySessionIsSaidAFewTimesThenOnceAMinute) {
    platform::FakeClock clock;
    platform::SetDefaultClock(&clock);
    tavtest::LogCapture log;
    kpl::BoundedLog::Shared().Reset();
    for (int i = 0; i < 40; ++i) { // two minutes of sessions
        DownloadConfiguration s;
        s.Begin(Path("S.tmp"), "");
        EXPECT_TRUE(s.update_download_configuration(SizeFrame(0xFFFFFFFFull)));
        EXPECT_EQ(s.error(), EError::Failed);
        clock.AdvanceMs(3000);
    }
    platform::SetDefaultClock(nullptr);
    kpl::BoundedLog::Shared().Reset();
    const std::size_t said = log.Count("Download failed: ");
    EXPECT_GE(said, kpl::BoundedLog::kBurst);
    EXPECT_LE(said, kpl::BoundedLog::kBurst + 2) << "one a minute after the first few";
    EXPECT_EQ(log.Count("more like it were not logged"), said - kpl::BoundedLog::kBurst);
}

// A download that announces no size is bounded as an announced one is: by the 512 MiB a
// project may have and by the free space of the data folder, measured at its first piece
// and again as it grows. The piece that would pass either is not written, and the download
// fails with one log line and removes what it wrote.
TEST_F(DownloadStateTest, AnUnannouncedSizeHasTheAnnouncedBoundAndTheFreeSpaceAsItGrows) {
    EXPECT_EQ(kpl::Ruvo::TcpClientTav(false, false).maxUnannouncedDownloadBytes(),
              DownloadConfiguration::kMaxAnnouncedBytes);
    constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;
    const std::uint64_t step = DownloadConfiguration::kSpaceCheckBytes;
    struct Case {
        const char* name;
        std::vector<std::uint64_t> free; // what each measure of the free space gives, in turn
        std::uint64_t capacity;          // the file system's size (its reserve is 5 % of it)
        std::vector<std::uint64_t> pieces;
        std::uint64_t written; // bytes the file holds when the frames are done
        std::optional<std::string> failure;
        std::size_t measures;
    };
    const std::vector<Case> cases = {
        {"fits the free space", {1000}, 0, {600, 400}, 1000, std::nullopt, 1},
        {"past the free space", {1000}, 0, {600, 401}, 0, DownloadConfiguration::TextNoSpaceUnannounced(1001, 1000), 1},
        // 100 MiB free at the start; after a measure's worth, only 1 MiB is left.
        {"the free space shrinks as it grows",
         {100 * kMiB, kMiB},
         0,
         {step / 2, step / 2, kMiB, 1},
         0,
         DownloadConfiguration::TextNoSpaceUnannounced(step + kMiB + 1, step + kMiB),
         2},
        // A 20,000-byte file system keeps 1,000 bytes free.
        {"fits beside the reserve", {2000}, 20000, {600, 400}, 1000, std::nullopt, 1},
        {"would eat into the reserve",
         {2000},
         20000,
         {600, 401},
         0,
         DownloadConfiguration::TextNoSpaceUnannounced(1001, 1000, 1000),
         1},
        // A large one keeps 64 MiB: from 64 MiB + 1 MiB free, 1 MiB is taken.
        {"the reserve of a large file system",
         {65 * kMiB},
         std::uint64_t{1} << 40,
         {kMiB, 1},
         0,
         DownloadConfiguration::TextNoSpaceUnannounced(kMiB + 1, kMiB, 64 * kMiB),
         1},
        {"the free space cannot be told", {}, 0, {600, 400}, 1000, std::nullopt, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tavtest::LogCapture log;
        kpl::BoundedLog::Shared().Reset(); // a failed download is said afresh
        DownloadConfiguration s;
        std::size_t measures = 0;
        s.set_freeSpace([&](const std::string& folder) -> std::optional<DownloadConfiguration::Space> {
            EXPECT_EQ(fs::path(folder), dir);
            const std::size_t i = measures++;
            if (c.free.empty()) return std::nullopt;
            return DownloadConfiguration::Space{c.free[std::min(i, c.free.size() - 1)], c.capacity};
        });
        const std::string dest = Path("S.tmp");
        s.Begin(dest, "");
        EXPECT_TRUE(s.update_download_configuration(Md5Frame(std::string(32, '0'))));
        std::uint64_t sent = 0;
        for (const std::uint64_t n : c.pieces) {
            if (!s.inProcess()) break;
            EXPECT_TRUE(s.update_download_configuration(PieceFrame(Pattern(n, static_cast<std::uint32_t>(sent + 1)))));
            sent += n;
        }
        EXPECT_EQ(measures, c.measures);
        if (c.failure) {
            EXPECT_TRUE(s.isEnd());
            EXPECT_EQ(s.error(), EError::Failed);
            EXPECT_EQ(s.errorInfo(), *c.failure);
            EXPECT_EQ(log.Count("Download failed: " + *c.failure), 1u);
            EXPECT_FALSE(fs::exists(dest));
        } else {
            EXPECT_FALSE(s.isEnd());
            s.Init();
            EXPECT_EQ(fs::file_size(dest), c.written);
        }
    }
    EXPECT_EQ(DownloadConfiguration::TextNoSpaceUnannounced(1001, 1000),
              "The server sent 1001 bytes without announcing a size, more than the 1000 bytes free in the data folder");
}

// On a file system of 4 MiB of its own, a download leaves the reserve free (5 % of it):
// an announced size that would eat into it is refused before a byte is written, and a
// download without a size stops at the piece that would. Skipped where no file system can
// be mounted (not root, or no right to mount).
TEST_F(DownloadStateTest, OnASmallFileSystemADownloadLeavesItsReserveFree) {
    const fs::path mount = dir / "small";
    fs::create_directories(mount);
    if (::mount("tavtest", mount.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=4m,mode=0700") != 0)
        GTEST_SKIP() << "no small file system can be mounted here: " << std::strerror(errno);
    struct Unmount {
        fs::path at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{mount};
    const fs::space_info space = fs::space(mount);
    const std::uint64_t reserve = DownloadConfiguration::Reserve(space.capacity);
    ASSERT_EQ(reserve, space.capacity / 20);
    const std::uint64_t usable = space.available - reserve;
    const std::string dest = (mount / "S.tmp").string();

    // Announced: what would fill the disk to its last bytes is refused; what leaves the
    // reserve is taken.
    for (const std::uint64_t announced : {space.available - 4096, usable}) {
        DownloadConfiguration s;
        s.Begin(dest, "");
        s.update_download_configuration(SizeFrame(announced));
        if (announced > usable) {
            EXPECT_TRUE(s.isEnd());
            EXPECT_EQ(s.errorInfo(), DownloadConfiguration::TextNoSpace(announced, usable, reserve));
            EXPECT_FALSE(fs::exists(dest));
        } else {
            EXPECT_TRUE(s.inProcess()) << s.errorInfo();
        }
    }

    // Unannounced: pieces of 64 KiB until one is refused.
    tavtest::LogCapture log;
    kpl::BoundedLog::Shared().Reset(); // a failed download is said afresh
    DownloadConfiguration s;
    s.Begin(dest, "");
    const Bytes piece = Pattern(64 * 1024, 5);
    std::uint64_t sent = 0;
    while (s.inProcess() && sent < 2 * space.capacity) {
        s.update_download_configuration(PieceFrame(piece));
        sent += piece.size();
    }
    ASSERT_TRUE(s.isEnd());
    EXPECT_EQ(s.error(), EError::Failed);
    EXPECT_LE(s.receivedBytes(), usable);
    EXPECT_EQ(s.errorInfo(),
              DownloadConfiguration::TextNoSpaceUnannounced(s.receivedBytes() + piece.size(), usable, reserve));
    EXPECT_EQ(log.Count("Download failed: " + s.errorInfo()), 1u);
    EXPECT_FALSE(fs::exists(dest));
    EXPECT_EQ(fs::space(mount).available, space.available);
}

// Only a complete, verified download leaves its file: one ended by a failing code, or
// abandoned while it runs (its state destroyed), removes it. A file it did not make
// stays.
TEST_F(DownloadStateTest, OnlyAVerifiedDownloadLeavesItsFile) {
    const Bytes data = Pattern(20, 2);
    for (const std::uint8_t code : {1, 2, 3, 4, 9}) {
        DownloadConfiguration s;
        s.Begin(Path("S.tmp"), "");
        s.update_download_configuration(Md5Frame(Md5(data)));
        s.update_download_configuration(SizeFrame(data.size()));
        s.update_download_configuration(PieceFrame({data.begin(), data.begin() + 10}));
        ASSERT_TRUE(fs::exists(Path("S.tmp")));
        s.update_download_configuration(EndFrame(code));
        EXPECT_TRUE(s.isEnd());
        EXPECT_FALSE(fs::exists(Path("S.tmp"))) << int(code);
    }
    {
        DownloadConfiguration s;
        s.Begin(Path("S.tmp"), "");
        s.update_download_configuration(SizeFrame(data.size()));
        s.update_download_configuration(PieceFrame(data));
        ASSERT_TRUE(fs::exists(Path("S.tmp")));
    }
    EXPECT_FALSE(fs::exists(Path("S.tmp"))); // abandoned
    {
        DownloadConfiguration s;
        s.Begin(Path("S.tmp"), "");
        for (const auto& f : {Md5Frame(Md5(data)), SizeFrame(data.size()), PieceFrame(data), EndFrame(0)})
            s.update_download_configuration(f);
        EXPECT_EQ(s.error(), EError::NoError);
    }
    EXPECT_EQ(ReadBytes(Path("S.tmp")), data); // complete and verified: kept for its owner
    // A destination it could not open is not its own.
    fs::create_directory(Path("busy.tmp"));
    {
        DownloadConfiguration s;
        s.Begin(Path("busy.tmp"), "");
        s.update_download_configuration(SizeFrame(4));
        EXPECT_EQ(s.error(), EError::Failed);
    }
    EXPECT_TRUE(fs::is_directory(Path("busy.tmp")));
}

// --- where the database lives, and replacing it ---

class ProjectDatabaseFilesTest : public TempDataDir {
protected:
    // A finished download of `data` into the temp file of `serial`, ended with `code`.
    std::unique_ptr<IDownloadConfiguration> Download(const std::string& serial, const Bytes& data, std::uint8_t code,
                                                     const std::string& serverMd5 = "") {
        DownloadConfiguration s;
        s.Begin(ProjectDatabaseFiles::TempFile(serial)->string(), "");
        s.update_download_configuration(Md5Frame(serverMd5.empty() ? Md5(data) : serverMd5));
        if (code == 0) {
            s.update_download_configuration(SizeFrame(data.size()));
            s.update_download_configuration(PieceFrame(data));
        }
        s.update_download_configuration(EndFrame(code));
        return s.Clone();
    }
};

TEST_F(ProjectDatabaseFilesTest, UnsafeSerialsGiveNoPath) {
    tavtest::LogCapture log;
    EXPECT_EQ(*ProjectDatabaseFiles::DatabaseFile("TAV-01_a.b"), dir / "TAV-01_a.b.ruvo");
    EXPECT_EQ(*ProjectDatabaseFiles::TempFile("TAV-01_a.b"), dir / "TAV-01_a.b.tmp");
    for (const char* bad : {"", ".", "..", "../setting", "a/b", "a\\b", "x y", "\n"}) {
        EXPECT_FALSE(ProjectDatabaseFiles::DatabaseFile(bad)) << bad;
        EXPECT_FALSE(ProjectDatabaseFiles::TempFile(bad)) << bad;
    }
    EXPECT_TRUE(log.Contains("Project database refused the server serial \"../setting\": it is no safe file name"));
    EXPECT_TRUE(log.Contains("\"\\x0A\""));
}

TEST_F(ProjectDatabaseFilesTest, OnlyAVerifiedCompleteDownloadReplacesTheStoredDatabase) {
    const Bytes stored = Pattern(20, 1);
    const Bytes fresh = Pattern(30, 2);
    const auto db = dir / "S1.ruvo";
    WriteBytes(db, stored);
    tavtest::LogCapture log;

    EXPECT_FALSE(ProjectDatabaseFiles::ReplaceDatabase(*Download("S1", fresh, 1), "S1")); // synced
    EXPECT_FALSE(ProjectDatabaseFiles::ReplaceDatabase(*Download("S1", fresh, 9), "S1")); // unknown code
    EXPECT_FALSE(ProjectDatabaseFiles::ReplaceDatabase(*Download("S1", fresh, 0, std::string(32, '0')), "S1"));
    EXPECT_FALSE(ProjectDatabaseFiles::ReplaceDatabase(*Download("S1", fresh, 0), "S2"));    // another server's
    EXPECT_FALSE(ProjectDatabaseFiles::ReplaceDatabase(*Download("S1", fresh, 0), "../S1")); // unsafe
    EXPECT_EQ(ReadBytes(db), stored);

    // The temp file changed after it was verified.
    auto outcome = Download("S1", fresh, 0);
    Bytes changed = fresh;
    changed[3] ^= 1;
    WriteBytes(dir / "S1.tmp", changed);
    EXPECT_FALSE(ProjectDatabaseFiles::ReplaceDatabase(*outcome, "S1"));
    EXPECT_EQ(ReadBytes(db), stored);
    EXPECT_TRUE(log.Contains("no longer has the verified digest"));
    EXPECT_FALSE(fs::exists(dir / "S1.tmp")); // a download that cannot be stored is removed

    EXPECT_TRUE(ProjectDatabaseFiles::ReplaceDatabase(*Download("S1", fresh, 0), "S1"));
    EXPECT_EQ(ReadBytes(db), fresh);
    EXPECT_FALSE(fs::exists(dir / "S1.tmp"));
}

// A stored database is trusted only while it is the file stored with its digest: its stamp
// (size, times, digest) answers a usual start; anything else is decided by its content.
TEST_F(ProjectDatabaseFilesTest, AStoredDatabaseIsTrustedOnlyWhileItIsTheFileStoredWithItsDigest) {
    using EStored = ProjectDatabaseFiles::EStored;
    const Bytes stored = Pattern(4000, 3);
    const std::string md5 = Md5(stored);
    const auto db = dir / "S1.ruvo";
    const auto stamp = dir / "S1.ruvo.stamp";
    EXPECT_EQ(*ProjectDatabaseFiles::StampFile("S1"), stamp);
    auto setTime = [](const fs::path& p, fs::file_time_type t) { fs::last_write_time(p, t); };
    const struct {
        const char* what;
        std::function<void()> change;
        EStored expected;
    } cases[] = {
        {"as stored", [] {}, EStored::Same},
        {"another content of the same size and time",
         [&] {
             const auto time = fs::last_write_time(db);
             WriteBytes(db, Pattern(4000, 4));
             setTime(db, time);
         },
         EStored::Changed},
        {"another size", [&] { WriteBytes(db, Pattern(4001, 3)); }, EStored::Changed},
        {"emptied", [&] { WriteBytes(db, {}); }, EStored::Changed},
        {"touched only", [&] { setTime(db, fs::last_write_time(db) + std::chrono::hours(2)); }, EStored::Same},
        {"stored by an older version (no stamp)", [&] { fs::remove(stamp); }, EStored::Same},
        {"no stamp and another content",
         [&] {
             fs::remove(stamp);
             WriteBytes(db, Pattern(4000, 5));
         },
         EStored::Changed},
        {"a stamp that reads as nothing", [&] { WriteBytes(stamp, Pattern(40, 9)); }, EStored::Same},
        {"removed", [&] { fs::remove(db); }, EStored::Missing},
        {"a folder",
         [&] {
             fs::remove(db);
             fs::create_directories(db);
         },
         EStored::Missing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        fs::remove_all(db, ec);
        fs::remove(stamp, ec);
        ASSERT_TRUE(ProjectDatabaseFiles::ReplaceDatabase(*Download("S1", stored, 0), "S1"));
        ASSERT_TRUE(fs::is_regular_file(stamp));
        c.change();
        EXPECT_EQ(ProjectDatabaseFiles::CheckStored("S1", md5), c.expected);
        if (c.expected == EStored::Same) {
            // the recorded digest in any letter case; the stamp renewed, so the next check is
            // answered by it again
            std::string upper = md5;
            for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            EXPECT_EQ(ProjectDatabaseFiles::CheckStored("S1", upper), EStored::Same);
            const Bytes kept = ReadBytes(stamp);
            EXPECT_NE(std::string(kept.begin(), kept.end()).find(md5), std::string::npos);
        }
        // Never another digest's file.
        EXPECT_NE(ProjectDatabaseFiles::CheckStored("S1", std::string(32, 'a')), EStored::Same);
    }
    EXPECT_EQ(ProjectDatabaseFiles::CheckStored("../S1", md5), EStored::Missing);
}

} // namespace
