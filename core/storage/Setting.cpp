#include "core/storage/Setting.h"

#include "core/Console.h"
#include "core/Utility.h"
#include "core/storage/StorageFile.h"
#include "platform/Crypto.h"
#include "platform/KeyStore.h"
#include "platform/StringCompare.h"

#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace kpl::Storage {
namespace {

std::mutex g_mutex;
std::string g_pathDb;

// The operations that InTransaction groups share this connection and transaction.
struct Batch {
    std::unique_ptr<SQLite::Database> db;
    bool failed = false;
};
thread_local Batch* t_batch = nullptr;

std::unique_ptr<SQLite::Database> OpenForWrite() {
    auto db = detail::Open(Data::Setting::pathDb(), detail::OpenMode::ReadWrite);
    // Deleted and replaced rows are overwritten, so no old credential lingers in free pages.
    db->exec("PRAGMA secure_delete=ON");
    return db;
}

// Runs one write operation: inside a batch on its connection, otherwise on a connection
// of its own in one transaction.
template <class F>
bool RunWrite(std::string_view operation, F&& work) {
    try {
        if (Batch* b = t_batch) {
            if (b->failed) return false;
            work(*b->db);
            return true;
        }
        auto db = OpenForWrite();
        SQLite::Transaction tx(*db, SQLite::TransactionBehavior::IMMEDIATE);
        work(*db);
        tx.commit();
        return true;
    } catch (const std::exception& e) {
        if (t_batch) t_batch->failed = true;
        detail::LogFailure(operation, e);
        return false;
    }
}

// A thread's read-only connection to the file, kept between reads with the statements it
// prepared (reads of named columns: the stored digests and lookup answers, read for every
// message of a session): opening the file and reading its schema cost more than a read's
// own query.
// It is used only while the path names the same file (device and inode, with the owner and
// mode it had) it was opened on; a file replaced, moved aside, removed or given other
// rights is opened anew, as every read did before. It
// holds no lock between reads (each statement is reset after use), so writers on other
// connections see it as closed.
class ReadConnection {
public:
    // The statement for `sql` on the kept connection, the file opened first when the path
    // names another file than the kept one. Throws as detail::Open does.
    // `reused` tells whether the connection was kept from an earlier read.
    SQLite::Statement& Statement(const std::string& path, const char* sql, bool& reused) {
        struct stat st {};
        const bool present = ::stat(path.c_str(), &st) == 0;
        reused = m_db && present && path == m_path && st.st_dev == m_dev && st.st_ino == m_ino &&
                 st.st_mode == m_mode && st.st_uid == m_uid;
        if (!reused) {
            Drop();
            auto db = detail::Open(path, detail::OpenMode::ReadOnly);
            // Checked again after the open: the file SQLite has is the one of the key.
            if (::stat(path.c_str(), &st) != 0) throw std::runtime_error(path + " is gone");
            m_db = std::move(db);
            m_path = path;
            m_dev = st.st_dev;
            m_ino = st.st_ino;
            m_mode = st.st_mode;
            m_uid = st.st_uid;
        }
        for (auto& [text, statement] : m_statements)
            if (std::string_view(text) == sql) return *statement;
        m_statements.emplace_back(sql, std::make_unique<SQLite::Statement>(*m_db, sql));
        return *m_statements.back().second;
    }

    void Drop() {
        m_statements.clear();
        m_db.reset();
        m_path.clear();
    }

private:
    std::unique_ptr<SQLite::Database> m_db;
    std::string m_path;
    dev_t m_dev = 0;
    ino_t m_ino = 0;
    mode_t m_mode = 0;
    uid_t m_uid = 0;
    std::vector<std::pair<const char*, std::unique_ptr<SQLite::Statement>>> m_statements;
};
thread_local ReadConnection t_read;

// Resets a statement after its reading, so that the kept connection holds no lock.
class StatementUse {
public:
    explicit StatementUse(SQLite::Statement& st) : m_st(st) {}
    ~StatementUse() {
        try {
            m_st.reset();
            m_st.clearBindings();
        } catch (...) {
            t_read.Drop();
        }
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    SQLite::Statement& m_st;
};

// Runs one read: `work(statement)` on the statement of `sql`. Inside a batch it runs on
// the batch's connection, otherwise on the thread's kept connection. A failure on a kept
// connection is tried once more on a connection opened for it alone (the file may have
// changed under it), so a read fails only where a fresh open would: `work` therefore sets
// its results from scratch each time it runs.
template <class F>
bool RunRead(std::string_view operation, const char* sql, F&& work) {
    try {
        if (Batch* b = t_batch) {
            if (b->failed) return false;
            SQLite::Statement st(*b->db, sql);
            work(st);
            return true;
        }
        const std::string path = Data::Setting::pathDb();
        bool reused = false;
        // "SELECT *" takes its columns from the schema the connection read, which an
        // upgrade step on another connection may have changed since: such reads (the
        // login lists, read seldom) open the file for themselves.
        if (std::string_view(sql).find('*') == std::string_view::npos) {
            try {
                SQLite::Statement& st = t_read.Statement(path, sql, reused);
                StatementUse use(st);
                work(st);
                return true;
            } catch (const std::exception&) {
                t_read.Drop();
                if (!reused) throw; // what a fresh open gives
            }
        }
        auto db = detail::Open(path, detail::OpenMode::ReadOnly);
        SQLite::Statement st(*db, sql);
        work(st);
        return true;
    } catch (const std::exception& e) {
        if (t_batch) t_batch->failed = true;
        detail::LogFailure(operation, e);
        return false;
    }
}

std::string Scramble(const std::string& s) { return kpl::Utility::CryptMD5String(s); }
std::string Unscramble(const std::string& s) { return kpl::Utility::DecryptMD5String(s); }

// The protected form of a password: this prefix (outside the Base64 alphabet, so it never
// starts a scrambled text of an older file), then the Base64 of the sealed bytes.
constexpr std::string_view kProtectedPrefix = "$gcm1$";

std::string PasswordContext(const std::string& name) { return "setting.ruvo LOGIN.PASSWORD " + name; }

std::string ProtectPassword(const std::string& name, const std::string& password) {
    std::string error;
    auto sealed = platform::KeyStore()->Seal(password, PasswordContext(name), &error);
    if (!sealed) throw std::runtime_error("the password cannot be protected: " + error);
    return std::string(kProtectedPrefix) + platform::Base64Encode(sealed->data(), sealed->size());
}

std::string ReadPassword(const std::string& name, const std::string& stored, bool& unreadable) {
    unreadable = false;
    if (stored.compare(0, kProtectedPrefix.size(), kProtectedPrefix) != 0) return Unscramble(stored); // older file
    auto sealed = platform::Base64Decode(std::string_view(stored).substr(kProtectedPrefix.size()));
    std::string error = "not Base64";
    std::optional<std::string> plain;
    if (sealed) plain = platform::KeyStore()->Open(*sealed, PasswordContext(name), &error);
    if (!plain) {
        // Said once per stored value in a process: the logins are read many times a start.
        static std::mutex mutex;
        static std::set<std::string> said;
        bool first = false;
        {
            std::lock_guard lock(mutex);
            if (said.size() >= 256) said.clear();
            first = said.insert(stored).second;
        }
        if (first)
            kpl::Console::WriteLine("Setting: the stored password of a login cannot be read (" + error +
                                    "): it must be typed again");
        unreadable = true;
        return {};
    }
    return *plain;
}

// Reads a text column by name; an absent column (an older file that could not be
// upgraded) or null gives none.
std::optional<std::string> Text(const SQLite::Statement& st, std::optional<int> index) {
    if (!index) return std::nullopt;
    SQLite::Column c = st.getColumn(*index);
    if (c.isNull()) return std::nullopt;
    return c.getString();
}

std::string UnscrambledOrEmpty(const SQLite::Statement& st, std::optional<int> index) {
    auto t = Text(st, index);
    return t ? Unscramble(*t) : std::string();
}

struct LoginColumns {
    std::optional<int> name, host, user, password, favorite, notification, isEditable, autoResolveIp;
    explicit LoginColumns(const SQLite::Statement& st)
        : name(detail::ColumnIndex(st, "NAME")), host(detail::ColumnIndex(st, "HOST")),
          user(detail::ColumnIndex(st, "USER")), password(detail::ColumnIndex(st, "PASSWORD")),
          favorite(detail::ColumnIndex(st, "FAVORITE")), notification(detail::ColumnIndex(st, "NOTIFICATION")),
          isEditable(detail::ColumnIndex(st, "IS_EDITABLE")), autoResolveIp(detail::ColumnIndex(st, "AUTORESOLVEIP")) {}
};

// The row's values; `name` is the plain name (given by the caller or read from NAME).
Data::Setting::Login ReadLogin(const SQLite::Statement& st, const LoginColumns& c, std::string name) {
    Data::Setting::Login login;
    login.set_HOST(UnscrambledOrEmpty(st, c.host));
    login.set_USER(UnscrambledOrEmpty(st, c.user));
    bool unreadable = false;
    login.set_PASSWORD(ReadPassword(name, Text(st, c.password).value_or(std::string()), unreadable));
    login.set_passwordUnreadable(unreadable);
    login.set_FAVORITE(c.favorite ? st.getColumn(*c.favorite).getInt() : 0);
    login.set_NOTIFICATION(UnscrambledOrEmpty(st, c.notification));
    login.set_IS_EDITABLE(UnscrambledOrEmpty(st, c.isEditable));
    login.set_AUTORESOLVEIP(UnscrambledOrEmpty(st, c.autoResolveIp));
    login.set_NAME(std::move(name));
    return login;
}

bool IsDuplicateColumn(const std::exception& e) {
    return std::string_view(e.what()).find("duplicate column name") != std::string_view::npos;
}

} // namespace

const std::string& Data::Setting::Login::SQL_CREATE() {
    static const std::string s =
        "CREATE TABLE IF NOT EXISTS LOGIN(NAME TEXT PRIMARY KEY NOT NULL,HOST TEXT NOT NULL,USER TEXT NOT "
        "NULL,PASSWORD TEXT NOT NULL,FAVORITE INTEGER DEFAULT 0,NOTIFICATION TEXT NOT NULL,IS_EDITABLE TEXT NOT "
        "NULL,AUTORESOLVEIP TEXT NOT NULL)";
    return s;
}
const std::string& Data::Setting::Login::SQL_ALTER_TABLE_NOTIFICATION() {
    static const std::string s = "ALTER TABLE LOGIN ADD NOTIFICATION TEXT";
    return s;
}
const std::string& Data::Setting::Login::SQL_ALTER_TABLE_IS_EDITABLE() {
    static const std::string s = "ALTER TABLE LOGIN ADD IS_EDITABLE TEXT";
    return s;
}
const std::string& Data::Setting::Login::SQL_ALTER_TABLE_AUTORESOLVEIP() {
    static const std::string s = "ALTER TABLE LOGIN ADD AUTORESOLVEIP TEXT";
    return s;
}
const std::string& Data::Setting::LoginResources::SQL_CREATE() {
    static const std::string s =
        "CREATE TABLE IF NOT EXISTS LOGINRESOURCES(NAME TEXT PRIMARY KEY NOT NULL,COLOR TEXT NOT NULL,COLORNAME TEXT "
        "NOT NULL,TEXTURE BLOB)";
    return s;
}
const std::string& Data::Setting::LoginResolve::SQL_CREATE() {
    static const std::string s =
        "CREATE TABLE IF NOT EXISTS LOGINRESOLVE(NAME TEXT PRIMARY KEY NOT NULL,DATA TEXT DEFAULT NULL)";
    return s;
}
const std::string& Data::Setting::LocalDbMb5::SQL_CREATE() {
    static const std::string s = "CREATE TABLE IF NOT EXISTS LOCALDBMD5(SERVER TEXT PRIMARY KEY NOT NULL,MD5 TEXT)";
    return s;
}

std::string Data::Setting::pathDb() {
    std::lock_guard lock(g_mutex);
    return g_pathDb;
}

void Data::Setting::set_pathDb(std::string path) {
    std::lock_guard lock(g_mutex);
    g_pathDb = std::move(path);
}

void Data::Setting::Create() {
    std::unique_ptr<SQLite::Database> db;
    try {
        const std::string path = pathDb();
        detail::EnsureOwnerOnlyFile(path);
        db = detail::Open(path, detail::OpenMode::ReadWrite);
        db->exec(LocalDbMb5::SQL_CREATE());
        db->exec(Login::SQL_CREATE());
        db->exec(LoginResources::SQL_CREATE());
        db->exec(LoginResolve::SQL_CREATE());
    } catch (const std::exception& e) {
        detail::LogFailure("Setting Create", e);
        return;
    }
    // Upgrade steps of older files, each on its own. A column that exists already (always,
    // for a file of this version) is no error; any other failure is logged.
    for (const std::string* sql : {&Login::SQL_ALTER_TABLE_NOTIFICATION(), &Login::SQL_ALTER_TABLE_IS_EDITABLE(),
                                   &Login::SQL_ALTER_TABLE_AUTORESOLVEIP()}) {
        try {
            db->exec(*sql);
        } catch (const std::exception& e) {
            if (!IsDuplicateColumn(e)) detail::LogFailure("Setting Create upgrade", e);
        }
    }
}

namespace {

// The columns this version reads and writes, table by table.
struct TableColumns {
    const char* table;
    std::vector<const char*> columns;
};
const std::vector<TableColumns>& OwnTables() {
    static const std::vector<TableColumns> tables = {
        {"LOCALDBMD5", {"SERVER", "MD5"}},
        {"LOGIN", {"NAME", "HOST", "USER", "PASSWORD", "FAVORITE", "NOTIFICATION", "IS_EDITABLE", "AUTORESOLVEIP"}},
        {"LOGINRESOURCES", {"NAME", "COLOR", "COLORNAME", "TEXTURE"}},
        {"LOGINRESOLVE", {"NAME", "DATA"}},
    };
    return tables;
}

} // namespace

Data::Setting::Health Data::Setting::CreateChecked() {
    Health health;
    const std::string path = pathDb();
    auto fail = [&](bool damaged, std::string reason) {
        health.usable = false;
        health.damaged = damaged;
        health.reason = std::move(reason);
        return health;
    };
    // What the file holds of this app's tables: every page readable, and each of our
    // tables with the columns this version reads (`base`: only those every version had,
    // before Create adds the later ones).
    auto check = [&](bool base) -> std::optional<Health> {
        // Read and write: a journal left by a crash is played back first, as any open does.
        auto db = detail::Open(path, detail::OpenMode::ReadWrite);
        // Every page is read: a truncated or overwritten file shows here, not at the first
        // login that reaches the damaged page.
        SQLite::Statement quick(*db, "PRAGMA quick_check");
        std::string verdict;
        if (quick.executeStep()) verdict = quick.getColumn(0).getString();
        if (verdict != "ok") return fail(true, "damaged pages: " + verdict);
        std::size_t ownPresent = 0;
        for (const TableColumns& t : OwnTables()) {
            std::vector<std::string> present;
            SQLite::Statement info(*db, "SELECT name FROM pragma_table_info(?)");
            info.bind(1, t.table);
            while (info.executeStep()) present.push_back(info.getColumn(0).getString());
            if (present.empty()) {
                if (base) continue; // Create adds it
                return fail(true, std::string("the table ") + t.table + " is missing");
            }
            ++ownPresent;
            // The three columns the upgrade steps add come last in LOGIN.
            const std::size_t needed = base && std::string_view(t.table) == "LOGIN" ? 5 : t.columns.size();
            for (std::size_t i = 0; i < needed; ++i)
                if (std::none_of(present.begin(), present.end(), [&](const std::string& p) {
                        return platform::EqualsAsciiIgnoreCase(p, t.columns[i]);
                    }))
                    return fail(true, std::string("the table ") + t.table + " has no column " + t.columns[i] +
                                          " (another program's file)");
        }
        if (base && ownPresent == 0) {
            // None of our tables, but tables of its own: another program's database, which
            // Create would otherwise fill with ours.
            const std::string list = detail::ListTables(*db);
            if (!list.empty()) {
                return fail(true, "it holds none of the settings tables but tables of its own (" + list +
                                      "): another program's file");
            }
        }
        return std::nullopt;
    };
    // A file SQLite can only read: nothing saved would stay (logins, the projects' digests).
    auto writable = [&]() -> std::optional<Health> {
        auto db = detail::Open(path, detail::OpenMode::ReadWrite);
        // The first read takes the file's header, which can mark it read-only too.
        db->exec("SELECT count(*) FROM sqlite_master");
        if (sqlite3_db_readonly(db->getHandle(), "main") != 1) return std::nullopt;
        Health readOnly = fail(false, "the file is read-only: nothing can be saved in it");
        readOnly.readOnly = true;
        return readOnly;
    };
    try {
        struct stat st {};
        if (!path.empty() && ::stat(path.c_str(), &st) == 0) {
            if (!S_ISREG(st.st_mode)) return fail(true, path + " is no regular file");
            // Checked before Create changes anything: a file of another program is kept
            // as it was.
            if (st.st_size > 0)
                if (auto bad = check(true)) return *bad;
            if (auto bad = writable()) return *bad;
        }
        Create();
        if (auto bad = check(false)) return *bad;
    } catch (const SQLite::Exception& e) {
        // Only content SQLite cannot take as a database is damage; a locked, unreadable
        // or missing file is a problem of its own, and the file is kept as it is.
        const int code = e.getErrorCode();
        return fail(code == SQLITE_NOTADB || code == SQLITE_CORRUPT, e.what());
    } catch (const std::exception& e) {
        return fail(false, e.what());
    }
    return health;
}

bool Data::Setting::SaveLogin(const Login& login, bool bOnlyOneFavorite) {
    return RunWrite("Setting SaveLogin", [&](SQLite::Database& db) {
        // Sealed before anything is written: without a key nothing changes.
        const std::string password = ProtectPassword(login.NAME(), login.PASSWORD());
        if (bOnlyOneFavorite && login.FAVORITE() > 0) db.exec("UPDATE LOGIN SET FAVORITE=0");
        SQLite::Statement st(db, "INSERT OR REPLACE INTO "
                                 "LOGIN(NAME,HOST,USER,PASSWORD,FAVORITE,NOTIFICATION,IS_EDITABLE,AUTORESOLVEIP) "
                                 "VALUES(?,?,?,?,?,?,?,?)");
        st.bind(1, Scramble(login.NAME()));
        st.bind(2, Scramble(login.HOST()));
        st.bind(3, Scramble(login.USER()));
        st.bind(4, password);
        st.bind(5, login.FAVORITE());
        st.bind(6, Scramble(login.NOTIFICATION()));
        st.bind(7, Scramble(login.IS_EDITABLE()));
        st.bind(8, Scramble(login.AUTORESOLVEIP()));
        st.exec();
    });
}

bool Data::Setting::SaveLoginResources(const LoginResources& oResources) {
    return RunWrite("Setting SaveLoginResources", [&](SQLite::Database& db) {
        SQLite::Statement st(db, "INSERT OR REPLACE INTO LOGINRESOURCES(NAME,COLOR,COLORNAME,TEXTURE) VALUES(?,?,?,?)");
        st.bind(1, Scramble(oResources.NAME()));
        st.bind(2, oResources.COLOR());
        st.bind(3, oResources.COLORNAME());
        if (oResources.TEXTURE())
            st.bind(4, oResources.TEXTURE()->data(), static_cast<int>(oResources.TEXTURE()->size()));
        else
            st.bind(4); // null: no picture
        st.exec();
    });
}

bool Data::Setting::SaveLoginResolve(const LoginResolve& oResolve) {
    return RunWrite("Setting SaveLoginResolve", [&](SQLite::Database& db) {
        SQLite::Statement st(db, "INSERT OR REPLACE INTO LOGINRESOLVE(NAME,DATA) VALUES(?,?)");
        st.bind(1, Scramble(oResolve.NAME()));
        st.bind(2, Scramble(oResolve.DATA()));
        st.exec();
    });
}

namespace {
bool DeleteByName(const char* operation, const char* sql, const std::string& name) {
    return RunWrite(operation, [&](SQLite::Database& db) {
        SQLite::Statement st(db, sql);
        st.bind(1, Scramble(name));
        st.exec();
    });
}

bool UpdateByName(const char* operation, const char* sql, const std::string& name,
                  const std::function<void(SQLite::Statement&)>& bindValue) {
    return RunWrite(operation, [&](SQLite::Database& db) {
        SQLite::Statement st(db, sql);
        bindValue(st);
        st.bind(2, Scramble(name));
        st.exec();
    });
}
} // namespace

bool Data::Setting::DeleteLogin(const std::string& name) {
    return DeleteByName("Setting DeleteLogin", "DELETE FROM LOGIN WHERE NAME=?", name);
}
bool Data::Setting::DeleteLoginResources(const std::string& name) {
    return DeleteByName("Setting DeleteLoginResources", "DELETE FROM LOGINRESOURCES WHERE NAME=?", name);
}
bool Data::Setting::DeleteLoginResolve(const std::string& name) {
    return DeleteByName("Setting DeleteLoginResolve", "DELETE FROM LOGINRESOLVE WHERE NAME=?", name);
}

bool Data::Setting::SetFavoriteLogin(const std::string& name, bool bFavorite) {
    return UpdateByName("Setting SetFavoriteLogin", "UPDATE LOGIN SET FAVORITE=? WHERE NAME=?", name,
                        [&](SQLite::Statement& st) { st.bind(1, bFavorite ? 1 : 0); });
}
bool Data::Setting::SetIsEditableLogin(const std::string& name, bool bIsEditable) {
    return UpdateByName("Setting SetIsEditableLogin", "UPDATE LOGIN SET IS_EDITABLE=? WHERE NAME=?", name,
                        [&](SQLite::Statement& st) { st.bind(1, Scramble(bIsEditable ? "true" : "false")); });
}
bool Data::Setting::SetAutoResolveIPLogin(const std::string& name, bool bAutoResolveIP) {
    return UpdateByName("Setting SetAutoResolveIPLogin", "UPDATE LOGIN SET AUTORESOLVEIP=? WHERE NAME=?", name,
                        [&](SQLite::Statement& st) { st.bind(1, Scramble(bAutoResolveIP ? "True" : "False")); });
}

std::optional<Data::Setting::Login> Data::Setting::LoadLogin(const std::string& name) {
    std::optional<Login> found;
    bool ok = RunRead("Setting LoadLogin", "SELECT * FROM LOGIN WHERE NAME=?", [&](SQLite::Statement& st) {
        found.reset();
        st.bind(1, Scramble(name));
        const LoginColumns c(st);
        while (st.executeStep()) found = ReadLogin(st, c, name);
    });
    return ok ? found : std::nullopt;
}

std::vector<Data::Setting::Login> Data::Setting::LoadAllLogins() {
    std::vector<Login> rows;
    RunRead("Setting LoadAllLogins", "SELECT * FROM LOGIN ORDER BY FAVORITE DESC", [&](SQLite::Statement& st) {
        rows.clear();
        const LoginColumns c(st);
        while (st.executeStep()) rows.push_back(ReadLogin(st, c, UnscrambledOrEmpty(st, c.name)));
    });
    return rows;
}

std::vector<Data::Setting::LoginResources> Data::Setting::LoadAllLoginsResources() {
    std::vector<LoginResources> rows;
    RunRead("Setting LoadAllLoginsResources", "SELECT * FROM LOGINRESOURCES", [&](SQLite::Statement& st) {
        rows.clear();
        auto name = detail::ColumnIndex(st, "NAME");
        auto color = detail::ColumnIndex(st, "COLOR");
        auto colorName = detail::ColumnIndex(st, "COLORNAME");
        auto texture = detail::ColumnIndex(st, "TEXTURE");
        while (st.executeStep()) {
            LoginResources r;
            r.set_NAME(UnscrambledOrEmpty(st, name));
            r.set_COLOR(Text(st, color).value_or(std::string()));
            r.set_COLORNAME(Text(st, colorName).value_or(std::string()));
            if (texture && !st.getColumn(*texture).isNull()) {
                SQLite::Column c = st.getColumn(*texture);
                const auto* p = static_cast<const std::uint8_t*>(c.getBlob());
                const int n = c.getBytes();
                r.set_TEXTURE(p && n > 0 ? Bytes(p, p + n) : Bytes());
            }
            rows.push_back(std::move(r));
        }
    });
    return rows;
}

std::vector<Data::Setting::LoginResolve> Data::Setting::LoadAllLoginsResolve() {
    std::vector<LoginResolve> rows;
    RunRead("Setting LoadAllLoginsResolve", "SELECT * FROM LOGINRESOLVE", [&](SQLite::Statement& st) {
        rows.clear();
        auto name = detail::ColumnIndex(st, "NAME");
        auto data = detail::ColumnIndex(st, "DATA");
        while (st.executeStep()) {
            LoginResolve r;
            r.set_NAME(UnscrambledOrEmpty(st, name));
            r.set_DATA(UnscrambledOrEmpty(st, data));
            rows.push_back(std::move(r));
        }
    });
    return rows;
}

std::optional<Data::Setting::LoginResolve> Data::Setting::LoadLoginResolve(const std::string& name) {
    std::optional<LoginResolve> found;
    bool ok =
        RunRead("Setting LoadLoginResolve", "SELECT DATA FROM LOGINRESOLVE WHERE NAME=?", [&](SQLite::Statement& st) {
            found.reset();
            st.bind(1, Scramble(name));
            while (st.executeStep()) {
                LoginResolve r;
                r.set_NAME(name);
                r.set_DATA(UnscrambledOrEmpty(st, 0));
                found = std::move(r);
            }
        });
    return ok ? found : std::nullopt;
}

bool Data::Setting::SaveLocalDbMd5(const LocalDbMb5& localDbMd5) {
    return RunWrite("Setting SaveLocalDbMd5", [&](SQLite::Database& db) {
        SQLite::Statement st(db, "INSERT OR REPLACE INTO LOCALDBMD5(SERVER,MD5) VALUES(?,?)");
        st.bind(1, localDbMd5.SERVER());
        st.bind(2, localDbMd5.MD5());
        st.exec();
    });
}

std::optional<Data::Setting::LocalDbMb5> Data::Setting::LoadLocalDbMd5(const std::string& strSerialServer) {
    std::optional<LocalDbMb5> found;
    bool ok =
        RunRead("Setting LoadLocalDbMd5", "SELECT MD5 FROM LOCALDBMD5 WHERE SERVER=?", [&](SQLite::Statement& st) {
            found.reset();
            st.bind(1, strSerialServer);
            while (st.executeStep()) {
                LocalDbMb5 r;
                r.set_SERVER(strSerialServer);
                r.set_MD5(Text(st, 0).value_or(std::string()));
                found = std::move(r);
            }
        });
    return ok ? found : std::nullopt;
}

bool Data::Setting::DeleteLocalDbMd5(const std::string& strSerialServer) {
    return RunWrite("Setting DeleteLocalDbMd5", [&](SQLite::Database& db) {
        SQLite::Statement st(db, "DELETE FROM LOCALDBMD5 WHERE SERVER=?");
        st.bind(1, strSerialServer);
        st.exec();
    });
}

bool Data::Setting::InTransaction(const std::function<void()>& work) {
    if (Batch* outer = t_batch) { // nested: joins the outer transaction
        try {
            work();
        } catch (const std::exception& e) {
            outer->failed = true;
            detail::LogFailure("Setting transaction", e);
        }
        return !outer->failed;
    }
    Batch batch;
    std::unique_ptr<SQLite::Transaction> tx;
    try {
        batch.db = OpenForWrite();
        tx = std::make_unique<SQLite::Transaction>(*batch.db, SQLite::TransactionBehavior::IMMEDIATE);
    } catch (const std::exception& e) {
        detail::LogFailure("Setting transaction", e);
        return false;
    }
    struct Scope {
        explicit Scope(Batch* b) { t_batch = b; }
        ~Scope() { t_batch = nullptr; }
    };
    {
        Scope scope(&batch);
        try {
            work();
        } catch (const std::exception& e) {
            batch.failed = true;
            detail::LogFailure("Setting transaction", e);
        }
    }
    if (batch.failed) return false; // the transaction rolls back
    try {
        tx->commit();
        return true;
    } catch (const std::exception& e) {
        detail::LogFailure("Setting transaction", e);
        return false;
    }
}

} // namespace kpl::Storage
