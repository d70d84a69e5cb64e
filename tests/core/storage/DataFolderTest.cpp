#include "core/storage/DataFolder.h"

#include "core/storage/Setting.h"
#include "platform/EngineLog.h"
#include "tests/core/storage/StorageTestSupport.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sys/stat.h>
#include <vector>

namespace {

using namespace storage_test;
using kpl::Storage::DataFolder;
using Setting = kpl::Storage::Data::Setting;

class DataFolderTest : public TempDataDir {
protected:
    void SetUp() override {
        TempDataDir::SetUp();
        platform::EngineLog::SetQuiet(true);
        DataFolder::ResetProblem();
    }
    void TearDown() override {
        DataFolder::ResetProblem();
        Setting::set_pathDb({});
        platform::EngineLog::SetQuiet(false);
        TempDataDir::TearDown();
    }
    // The saved login that tells a kept file from a fresh one.
    static void SaveOneLogin() {
        Setting::Login l;
        l.set_NAME("Office");
        l.set_HOST("10.0.0.1");
        l.set_USER("anna");
        l.set_PASSWORD("pw");
        ASSERT_TRUE(Setting::SaveLogin(l, false));
    }
    // Files beside setting.ruvo whose name starts so.
    std::vector<fs::path> Aside() const {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind("setting.ruvo.damaged-", 0) == 0) found.push_back(e.path());
        return found;
    }
};

TEST_F(DataFolderTest, AGoodFolderAndSettingsFileAreKeptAsTheyAre) {
    ASSERT_FALSE(DataFolder::Prepare());
    SaveOneLogin();
    // A file of an older version (without the three later columns) is upgraded, not replaced.
    {
        SQLite::Database db(Path("setting.ruvo"), SQLite::OPEN_READWRITE);
        db.exec("CREATE TABLE LOGIN2 AS SELECT NAME,HOST,USER,PASSWORD,FAVORITE FROM LOGIN");
        db.exec("DROP TABLE LOGIN");
        db.exec("ALTER TABLE LOGIN2 RENAME TO LOGIN");
    }
    EXPECT_FALSE(DataFolder::Prepare());
    EXPECT_FALSE(DataFolder::problem());
    EXPECT_TRUE(Aside().empty());
    EXPECT_TRUE(Setting::LoadLogin("Office"));
    EXPECT_EQ(Setting::pathDb(), Path("setting.ruvo"));
}

// A file that is no settings database of ours is moved aside whole (with its journal)
// and a fresh one starts; the problem is said once and kept for the process.
TEST_F(DataFolderTest, ADamagedSettingsFileIsMovedAsideAndAFreshOneStarts) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> damage;
    } cases[] = {
        {"garbage",
         [](const fs::path& f) { std::ofstream(f, std::ios::binary | std::ios::trunc) << std::string(5000, 'g'); }},
        {"truncated",
         [](const fs::path& f) {
             std::string bytes = ReadFileBytes(f);
             std::ofstream(f, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
         }},
        {"another schema",
         [](const fs::path& f) {
             fs::remove(f);
             SQLite::Database db(f.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
             db.exec("CREATE TABLE LOGIN(ID INTEGER PRIMARY KEY, WHO TEXT)");
             db.exec("INSERT INTO LOGIN(WHO) VALUES('someone')");
         }},
        {"only another program's tables",
         [](const fs::path& f) {
             fs::remove(f);
             SQLite::Database db(f.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
             db.exec("CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT)");
             db.exec("CREATE TABLE tags(name TEXT)");
             db.exec("INSERT INTO notes(body) VALUES('shopping list')");
         }},
        {"a FIFO",
         [](const fs::path& f) {
             fs::remove(f);
             ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& f : Aside()) fs::remove(f);
        fs::remove(dir / "setting.ruvo");
        DataFolder::ResetProblem();
        ASSERT_FALSE(DataFolder::Prepare());
        SaveOneLogin();
        // Enough rows that a cut falls inside the tables.
        for (int i = 0; i < 40; ++i) {
            Setting::LoginResources r;
            r.set_NAME("tile " + std::to_string(i));
            r.set_COLOR("FFFFFFFF");
            r.set_COLORNAME("000000FF");
            r.set_TEXTURE(kpl::Storage::Data::Bytes(900, static_cast<std::uint8_t>(i)));
            ASSERT_TRUE(Setting::SaveLoginResources(r));
        }
        c.damage(dir / "setting.ruvo");
        const bool fifo = fs::is_fifo(dir / "setting.ruvo");
        const std::string before = fifo ? std::string() : ReadFileBytes(dir / "setting.ruvo");
        { std::ofstream(dir / "setting.ruvo-journal", std::ios::binary) << "old journal"; }

        const auto problem = DataFolder::Prepare();
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->screenText, DataFolder::TextSettingsReset);
        EXPECT_NE(problem->detail.find("was damaged"), std::string::npos) << problem->detail;
        // The file, and its journal unless SQLite found that no journal and dropped it: either
        // way none is left to be played into the fresh file.
        const auto aside = Aside();
        ASSERT_GE(aside.size(), 1u);
        ASSERT_LE(aside.size(), 2u);
        const auto file = std::find_if(aside.begin(), aside.end(), [](const fs::path& p) {
            const std::string n = p.string();
            return n.size() < 8 || n.compare(n.size() - 8, 8, "-journal") != 0;
        });
        ASSERT_NE(file, aside.end());
        const fs::path kept = *file;
        EXPECT_NE(problem->detail.find(kept.string()), std::string::npos) << problem->detail;
        if (fifo)
            EXPECT_TRUE(fs::is_fifo(kept));
        else
            EXPECT_TRUE(ReadFileBytes(kept) == before); // nothing is lost, nothing changed
        EXPECT_FALSE(fs::exists(dir / "setting.ruvo-journal"));
        // The fresh file is whole and of this version, and owner-only.
        EXPECT_TRUE(Setting::CreateChecked().usable);
        EXPECT_TRUE(Setting::LoadAllLogins().empty());
        SaveOneLogin();
        EXPECT_EQ(PermissionBits(dir / "setting.ruvo"), 0600u);
        ASSERT_TRUE(DataFolder::problem());
        EXPECT_EQ(DataFolder::problem()->detail, problem->detail);
        // The next start finds nothing wrong, and the process keeps the first problem.
        EXPECT_FALSE(DataFolder::Prepare());
        EXPECT_TRUE(DataFolder::problem());
    }
}

// What cannot be used as it is, but is no damage of ours, is said and left as it was.
TEST_F(DataFolderTest, AReadOnlySettingsFileOrAFolderInAProjectsPlaceIsSaidAndKept) {
    const struct {
        const char* what;
        std::function<void()> make;
        const char* screenText;
        const char* detail;
    } cases[] = {
        {"read-only settings",
         [&] {
             ASSERT_FALSE(DataFolder::Prepare());
             SaveOneLogin();
             // Read-only by its mode, and by its header for a test run as root.
             MakeReadOnlyDatabase(dir / "setting.ruvo");
             fs::permissions(dir / "setting.ruvo", fs::perms::owner_read);
         },
         DataFolder::TextSettingsReadOnly, "cannot be written (the file is read-only"},
        {"a folder where a project belongs",
         [&] {
             ASSERT_FALSE(DataFolder::Prepare());
             SaveOneLogin();
             fs::create_directories(dir / "TAV0000001.ruvo" / "inside");
         },
         DataFolder::TextProjectIsFolder, "TAV0000001.ruvo is a folder, not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder::ResetProblem();
        c.make();
        const auto problem = DataFolder::Prepare();
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->screenText, c.screenText);
        EXPECT_NE(problem->detail.find(c.detail), std::string::npos) << problem->detail;
        ASSERT_TRUE(DataFolder::problem());
        EXPECT_EQ(DataFolder::problem()->detail, problem->detail);
        // Nothing was moved, and the saved login is still there to be read.
        EXPECT_TRUE(Aside().empty());
        EXPECT_TRUE(Setting::LoadLogin("Office"));
        fs::permissions(dir / "setting.ruvo", fs::perms::owner_read | fs::perms::owner_write);
        fs::remove_all(dir / "setting.ruvo");
        fs::remove_all(dir / "TAV0000001.ruvo");
    }
    // A folder that only looks like a project's neighbour is no problem.
    DataFolder::ResetProblem();
    fs::create_directories(dir / "pictures");
    EXPECT_FALSE(DataFolder::Prepare());
}

// Files made before the owner-only rule, or copied in, are narrowed at the start; what is
// no file of the folder itself (a link's target, a file in a sub-folder) is not touched.
TEST_F(DataFolderTest, EveryFileOfTheFolderIsNarrowedToItsOwner) {
    const fs::path outside = dir.string() + "-outside";
    { std::ofstream(outside) << "elsewhere"; }
    ::chmod(outside.c_str(), 0644);
    fs::create_directories(dir / "sub");
    const std::pair<const char*, unsigned> files[] = {
        {"TAV0000001.ruvo", 0644}, {"device-id", 0644},   {"tav.key", 0640},        {"preferences.json", 0606},
        {"sub/kept.txt", 0644},    {"already.txt", 0600}, {"owner-read.txt", 0400},
    };
    for (const auto& [name, mode] : files) {
        { std::ofstream(dir / name) << name; }
        ASSERT_EQ(::chmod((dir / name).c_str(), mode), 0);
    }
    fs::create_symlink(outside, dir / "link-out");

    ASSERT_FALSE(DataFolder::Prepare());
    for (const auto& [name, mode] : files) {
        SCOPED_TRACE(name);
        const std::string n = name;
        const unsigned expected = n.rfind("sub/", 0) == 0 ? mode : (mode & 0700u);
        EXPECT_EQ(PermissionBits(dir / name), expected);
        EXPECT_EQ(ReadFileBytes(dir / name), n);
    }
    EXPECT_EQ(PermissionBits(dir / "setting.ruvo"), 0600u);
    EXPECT_EQ(PermissionBits(outside), 0644u);
    fs::remove(outside);
}

TEST_F(DataFolderTest, AFolderThatIsAFileOrLiesUnderOneIsSaidAndNotUsed) {
    { std::ofstream(dir / "plain-file") << "x"; }
    for (const fs::path& folder : {dir / "plain-file", dir / "plain-file" / "tav"}) {
        SCOPED_TRACE(folder.string());
        DataFolder::ResetProblem();
        platform::SetUserDataDir(folder);
        std::string error;
        EXPECT_FALSE(platform::PrepareUserDataDir(&error));
        EXPECT_NE(error.find(folder.string()), std::string::npos) << error;
        const auto problem = DataFolder::Prepare();
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->screenText, DataFolder::TextFolderUnusable);
        EXPECT_NE(problem->detail.find("cannot be used"), std::string::npos) << problem->detail;
        EXPECT_TRUE(Setting::pathDb().empty());
        EXPECT_TRUE(fs::is_regular_file(dir / "plain-file"));
    }
    // A missing folder is made, for its owner only.
    platform::SetUserDataDir(dir / "new" / "tav");
    DataFolder::ResetProblem();
    EXPECT_FALSE(DataFolder::Prepare());
    EXPECT_TRUE(fs::is_directory(dir / "new" / "tav"));
    EXPECT_EQ(PermissionBits(dir / "new" / "tav"), 0700u);
}

} // namespace
