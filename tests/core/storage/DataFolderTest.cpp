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
