#pragma once
// A settings database in a temporary user data folder, plus raw access for checks.
#include "tests/core/storage/StorageTestSupport.h"
#include "tests/support/testing/SourceDir.h"

#include "core/storage/Setting.h"

#include <SQLiteCpp/Statement.h>

namespace storage_test {

using Setting = kpl::Storage::Data::Setting;

inline Setting::Login MakeLogin(std::string name, std::string host, std::string user, std::string password,
                                int favorite = 0) {
    Setting::Login l;
    l.set_NAME(std::move(name));
    l.set_HOST(std::move(host));
    l.set_USER(std::move(user));
    l.set_PASSWORD(std::move(password));
    l.set_FAVORITE(favorite);
    l.set_NOTIFICATION("true");
    l.set_IS_EDITABLE("true");
    l.set_AUTORESOLVEIP("False");
    return l;
}

class SettingDatabase : public TempDataDir {
protected:
    void SetUp() override {
        TempDataDir::SetUp();
        Setting::set_pathDb(Path("setting.ruvo"));
    }
    void TearDown() override {
        Setting::set_pathDb({});
        TempDataDir::TearDown();
    }
    std::string DbPath() const { return Setting::pathDb(); }

    // Builds the file from an SQL fixture under tests/fixtures/storage/.
    void LoadFixture(const std::string& name) {
        const std::string sql = ReadFileBytes(fs::path(TAV_SOURCE_DIR) / "tests/fixtures/storage" / name);
        ASSERT_FALSE(sql.empty()) << name;
        SQLite::Database db(DbPath(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(sql);
    }
    void Exec(const std::string& sql) {
        SQLite::Database db(DbPath(), SQLite::OPEN_READWRITE);
        db.exec(sql);
    }
    // The first column of every row of a query, as stored.
    std::vector<std::string> Query(const std::string& sql) {
        SQLite::Database db(DbPath(), SQLite::OPEN_READONLY);
        SQLite::Statement st(db, sql);
        std::vector<std::string> out;
        while (st.executeStep()) out.push_back(st.getColumn(0).getString());
        return out;
    }
    // Makes every insert into LOGIN fail, as a full disk would.
    void BreakLoginInserts() {
        Exec("CREATE TRIGGER fail_insert BEFORE INSERT ON LOGIN BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
    }
};

} // namespace storage_test
