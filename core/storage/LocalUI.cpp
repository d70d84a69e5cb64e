/*
 * Keeps one row per user, with that user's interface JSON and its identifier, in an SQLite file
 * chosen by server serial. SelectServer only sets the shared path, which a mutex guards; Create
 * then checks the file, moves a foreign or damaged one aside and makes the table UI, which the
 * save and load calls need. Each of those calls opens its own connection to the current path.
 * Database failures are logged and do not reach the caller as exceptions.
 */
#include "core/storage/LocalUI.h"

#include "core/Console.h"
#include "core/storage/StorageFile.h"
#include "platform/LogText.h"
#include "platform/Paths.h"
#include "platform/StringCompare.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>

#include <sys/stat.h>

namespace kpl::Storage {
namespace {
std::mutex g_mutex;
std::string g_pathDb;

// A serial as a log line may show it: printable ASCII kept, everything else escaped.
std::string Printable(std::string_view s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that c >> 4 stays within 0..15 for bytes above 0x7F. A line feed becomes \x0A,
    // and a backslash becomes \x5C, so an escape in the log cannot be confused with literal text.
    // The cut counts input bytes, before escaping.
    for (unsigned char c : s.substr(0, 200)) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    if (s.size() > 200) out += "...";
    return out;
}

Data::LocalUI::UI ReadRow(const SQLite::Statement& st, int user, int json, int uuid) {
    Data::LocalUI::UI ui;
    ui.set_USER(st.getColumn(user).getString());
    ui.set_JSON_UI(st.getColumn(json).getString());
    ui.set_GUI_UUID(st.getColumn(uuid).getString());
    return ui;
}

struct Columns {
    int user, json, uuid;
};

// SELECT * gives the columns in the table's own order, so their positions are looked up by name
// once per statement. A missing column throws, and the loading methods catch and log it.
Columns FindColumns(const SQLite::Statement& st) {
    auto u = detail::ColumnIndex(st, "USER");
    auto j = detail::ColumnIndex(st, "JSON_UI");
    auto g = detail::ColumnIndex(st, "GUI_UUID");
    if (!u || !j || !g) throw std::runtime_error("table UI lacks a column");
    return {*u, *j, *g};
}

// Why the file at `path` is no local interface file of this app (no database at all,
// damaged pages, no regular file, another program's tables, a table UI without our
// columns), checked before anything is written into it; none for a file of ours, an
// empty or missing one, and one that cannot be looked at now (locked, unreadable: kept
// as it is, and the failure is said where it is used).
std::optional<std::string> NotOurs(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
    if (!S_ISREG(st.st_mode)) return "it is no regular file";
    // SQLite takes a file of zero bytes as a new, empty database.
    if (st.st_size == 0) return std::nullopt;
    try {
        // Read and write: a journal left by a crash is played back first, as any open does.
        auto db = detail::Open(path, detail::OpenMode::ReadWrite);
        // quick_check gives the single row "ok" for a sound file; any other first row, or no row
        // at all, counts as damage.
        SQLite::Statement quick(*db, "PRAGMA quick_check");
        std::string verdict;
        if (quick.executeStep()) verdict = quick.getColumn(0).getString();
        if (verdict != "ok") return "damaged pages: " + verdict;
        std::vector<std::string> present;
        // For a table that does not exist this query gives no rows, so an empty list means there
        // is no table UI. If the file has no other tables either, it is accepted and Create adds
        // ours.
        SQLite::Statement info(*db, "SELECT name FROM pragma_table_info('UI')");
        while (info.executeStep()) present.push_back(info.getColumn(0).getString());
        if (present.empty()) {
            const std::string tables = detail::ListTables(*db);
            if (tables.empty()) return std::nullopt;
            return "it holds no table UI but tables of its own (" + tables + "): another program's file";
        }
        // Names are compared without case, as SQLite does, so a column "user" passes for USER.
        // Additional columns do no harm.
        for (const char* column : {"USER", "JSON_UI", "GUI_UUID"})
            if (std::none_of(present.begin(), present.end(),
                             [&](const std::string& p) { return platform::EqualsAsciiIgnoreCase(p, column); }))
                return std::string("the table UI has no column ") + column + " (another program's file)";
    } catch (const SQLite::Exception& e) {
        // Only these two codes prove the file itself bad. Others, such as SQLITE_BUSY, fall
        // through to none, so that a file merely in use is not moved aside.
        const int code = e.getErrorCode();
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) return std::string(e.what());
    }
    return std::nullopt;
}

} // namespace

// IF NOT EXISTS lets Create run on every start. The primary key on USER is what makes SaveUI
// replace a user's row instead of adding a second.
const std::string& Data::LocalUI::UI::SQL_CREATE() {
    static const std::string s =
        "CREATE TABLE IF NOT EXISTS UI(USER TEXT PRIMARY KEY NOT NULL,JSON_UI TEXT,GUI_UUID TEXT)";
    return s;
}

std::string Data::LocalUI::pathDb() {
    std::lock_guard lock(g_mutex);
    return g_pathDb;
}

void Data::LocalUI::set_pathDb(std::string path) {
    std::lock_guard lock(g_mutex);
    g_pathDb = std::move(path);
}

// A serial AB12 gives AB12_localUI.ruvo in the user data folder. A refused serial clears the path,
// so that later calls do not go on using the file of the server selected before.
bool Data::LocalUI::SelectServer(std::string_view serial) {
    if (!platform::IsSafeFileNameComponent(serial)) {
        set_pathDb({});
        kpl::Console::WriteLine("LocalUI refused the server serial \"" + Printable(serial) +
                                "\": it is no safe file name");
        return false;
    }
    set_pathDb((platform::UserDataDir() / (std::string(serial) + "_localUI.ruvo")).string());
    return true;
}

void Data::LocalUI::Create() {
    try {
        // The path is copied once, so the check, the move and the creation all work on the same
        // file even if another thread selects a server meanwhile.
        const std::string path = pathDb();
        // A file of another program (or a damaged one) gets no table of ours: it is kept
        // aside as it is, and a fresh file takes its place.
        if (const std::optional<std::string> reason = NotOurs(path)) {
            const std::string where = platform::BoundLogText(path, 400);
            std::string aside, error;
            if (!detail::MoveDatabaseAside(path, aside, error)) {
                kpl::Console::WriteLine("the local interface file " + where + " is not this app's (" +
                                        platform::BoundLogText(*reason) +
                                        ") and cannot be moved aside: " + platform::BoundLogText(error) +
                                        "; the names given on this device are not kept");
                // Leaves before anything is written, so the foreign file remains untouched.
                return;
            }
            kpl::Console::WriteLine("the local interface file " + where + " was not this app's (" +
                                    platform::BoundLogText(*reason) + "): it is kept as " +
                                    platform::BoundLogText(aside, 400) + ", and a fresh one is made");
        }
        detail::EnsureOwnerOnlyFile(path);
        auto db = detail::Open(path, detail::OpenMode::ReadWrite);
        db->exec(UI::SQL_CREATE());
    } catch (const std::exception& e) {
        detail::LogFailure("LocalUI Create", e);
    }
}

void Data::LocalUI::SaveUI(const UI& ui) {
    // A row with an empty field is dropped without a log line and the stored one stays, so this
    // call cannot be used to clear a user's entry.
    if (ui.USER().empty() || ui.JSON_UI().empty() || ui.GUI_UUID().empty()) return;
    try {
        auto db = detail::Open(pathDb(), detail::OpenMode::ReadWrite);
        // A second save for the same USER replaces both other columns. The values are bound, so
        // quotes in a name or in the JSON need no escaping.
        SQLite::Statement st(*db, "INSERT OR REPLACE INTO UI(USER,JSON_UI,GUI_UUID) VALUES(?,?,?)");
        st.bind(1, ui.USER());
        st.bind(2, ui.JSON_UI());
        st.bind(3, ui.GUI_UUID());
        st.exec();
    } catch (const std::exception& e) {
        detail::LogFailure("LocalUI SaveUI", e);
    }
}

// None means either that the user has no row or that the reading failed; only the failure leaves a
// log line.
std::optional<Data::LocalUI::UI> Data::LocalUI::LoadUI(const std::string& user) {
    try {
        auto db = detail::Open(pathDb(), detail::OpenMode::ReadOnly);
        SQLite::Statement st(*db, "SELECT * FROM UI WHERE USER=?");
        st.bind(1, user);
        const Columns c = FindColumns(st);
        std::optional<UI> found;
        while (st.executeStep()) found = ReadRow(st, c.user, c.json, c.uuid);
        return found;
    } catch (const std::exception& e) {
        detail::LogFailure("LocalUI LoadUI", e);
        return std::nullopt;
    }
}

std::optional<std::vector<Data::LocalUI::UI>> Data::LocalUI::LoadAllUI() {
    // Declared outside the try block because the second one still steps the statement. The
    // connection comes first so that it is destroyed last, after the statement that uses it.
    std::unique_ptr<SQLite::Database> db;
    std::unique_ptr<SQLite::Statement> st;
    Columns c{};
    try {
        db = detail::Open(pathDb(), detail::OpenMode::ReadOnly);
        st = std::make_unique<SQLite::Statement>(*db, "SELECT * FROM UI");
        c = FindColumns(*st);
    } catch (const std::exception& e) {
        detail::LogFailure("LocalUI LoadAllUI", e);
        return std::nullopt;
    }
    std::vector<UI> rows;
    // A failure from here on keeps the rows read so far, whereas one while opening or preparing
    // gives none. An empty table gives an empty list.
    try {
        while (st->executeStep()) rows.push_back(ReadRow(*st, c.user, c.json, c.uuid));
    } catch (const std::exception& e) {
        detail::LogFailure("LocalUI LoadAllUI", e);
    }
    return rows;
}

} // namespace kpl::Storage
