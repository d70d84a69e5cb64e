#pragma once
// What the database fuzz targets share: a folder of their own per process, and database
// files made from an input, either the input's bytes as they stand (when they begin with
// SQLite's file header, so mutated real files reach the readers) or rows of a line script
// inserted into the tables a target names:
//   <table><value>\t<value>...   one row of the table the first byte picks
// A value "#<n>" is an integer, "%<x>" a real, "!<bytes>" a blob, "~" null, anything else
// text: every column may hold any type, as SQLite allows. Rows that break a constraint
// are left out.
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace tavfuzz {

class FuzzDatabase {
public:
    // "<folder>/<name>_<pid>", made when missing and removed at exit. The folder is the
    // shared-memory file system where there is one (databases are written and synced for
    // every input), else TAV_DATA_DIR, else the temporary folder.
    static std::filesystem::path WorkDir(const std::string& name) {
        std::error_code ec;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, ec) || ::access(base.c_str(), W_OK) != 0) {
            const char* dataDir = std::getenv("TAV_DATA_DIR");
            base = dataDir ? std::filesystem::path(dataDir) : std::filesystem::temp_directory_path();
        }
        static std::filesystem::path dir;
        dir = base / (name + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(dir, ignored);
        });
        return dir;
    }

    // Connections of this process to a file that one of them holds open share its page
    // cache and its parsed schema: a reader that opens the harness's own database (its
    // tables fixed) then reads no schema of its own, which would cost more than its
    // query. A file written anew for an input is opened and read as in the app, the
    // harness keeping no connection to it. Everything here runs on one thread, so the
    // shared cache's table locks never meet. SQLite also keeps no memory statistics: they
    // take a global lock around every one of its allocations, and nothing reads them.
    // (Before the first connection; later it is refused and changes nothing.)
    static void ShareOpenFiles() {
        (void)sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        sqlite3_enable_shared_cache(1);
    }

    static void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    static bool IsSqliteFile(std::string_view bytes) {
        static constexpr std::string_view kHeader("SQLite format 3\0", 16);
        return bytes.substr(0, kHeader.size()) == kHeader;
    }

    // Inserts the script's rows into `tables` (picked by the first byte of a line).
    static void InsertRows(SQLite::Database& db, const std::vector<std::string>& tables, std::string_view script,
                           std::size_t maxRows = 64) {
        RowWriter(db, tables).Insert(script, maxRows);
    }

    // Writes rows of a script into the tables of one connection; the tables' widths and
    // their prepared inserts are kept for the writer's lifetime.
    class RowWriter {
    public:
        RowWriter(SQLite::Database& db, std::vector<std::string> tables) : m_db(db), m_tables(std::move(tables)) {}

        // The script's rows, in one transaction (a commit per row would sync the file
        // each time).
        void Insert(std::string_view script, std::size_t maxRows = 64) {
            if (m_tables.empty()) return;
            SQLite::Transaction transaction(m_db);
            InsertInTransaction(script, maxRows);
            transaction.commit();
        }

        // The same in a transaction the caller holds.
        void InsertInTransaction(std::string_view script, std::size_t maxRows = 64) {
            if (m_tables.empty()) return;
            std::size_t rows = 0;
            while (!script.empty() && rows++ < maxRows) {
                const auto end = script.find('\n');
                std::string_view line = script.substr(0, end);
                script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
                if (line.empty()) continue;
                const std::string& table = m_tables[static_cast<unsigned char>(line[0]) % m_tables.size()];
                line.remove_prefix(1);
                std::vector<std::string_view> values;
                for (;;) {
                    const auto tab = line.find('\t');
                    values.push_back(line.substr(0, tab));
                    if (tab == std::string_view::npos) break;
                    line.remove_prefix(tab + 1);
                }
                SQLite::Statement* insert = nullptr;
                try {
                    const int columns = Width(table);
                    if (columns <= 0) continue;
                    insert = &Prepared(table, columns);
                    for (int i = 0; i < columns; ++i) {
                        if (static_cast<std::size_t>(i) >= values.size()) {
                            insert->bind(i + 1);
                            continue;
                        }
                        Bind(*insert, i + 1, values[static_cast<std::size_t>(i)]);
                    }
                    insert->exec();
                } catch (const SQLite::Exception&) {
                    // a constraint or a type the table refuses: the row is left out
                }
                if (insert) {
                    // (A reset answers the failure of the last step again: not a new one.)
                    (void)insert->tryReset();
                    insert->clearBindings();
                }
            }
        }

    private:
        int Width(const std::string& table) {
            auto width = m_widths.find(table);
            if (width == m_widths.end()) {
                SQLite::Statement info(m_db, "SELECT COUNT(*) FROM pragma_table_info(?)");
                info.bind(1, table);
                width = m_widths.emplace(table, info.executeStep() ? info.getColumn(0).getInt() : 0).first;
            }
            return width->second;
        }

        SQLite::Statement& Prepared(const std::string& table, int columns) {
            auto& insert = m_inserts[table];
            if (!insert) {
                std::string sql = "INSERT OR REPLACE INTO \"" + table + "\" VALUES (?";
                for (int i = 1; i < columns; ++i) sql += ",?";
                sql += ")";
                insert = std::make_unique<SQLite::Statement>(m_db, sql);
            }
            return *insert;
        }

        SQLite::Database& m_db;
        std::vector<std::string> m_tables;
        std::map<std::string, std::unique_ptr<SQLite::Statement>> m_inserts;
        std::map<std::string, int> m_widths;
    };

    // A database file whose tables (made once, by the target) are filled anew for every
    // input on a connection kept open: emptied, then the input's rows. An input costs its
    // rows only, not a file, a connection, the schema's reading and the statements.
    class RowTables {
    public:
        // `file` must exist with `tables` in it.
        RowTables(const std::filesystem::path& file, const std::vector<std::string>& tables)
            : m_db(file.string(), SQLite::OPEN_READWRITE), m_writer(m_db, tables) {
            // The readers under test open the file on connections of their own; this one
            // only writes it, and a lost write on a crash of the fuzzer costs nothing.
            m_db.exec("PRAGMA synchronous=OFF");
            m_db.exec("PRAGMA journal_mode=MEMORY");
            for (const auto& table : tables)
                m_empty.push_back(std::make_unique<SQLite::Statement>(m_db, "DELETE FROM \"" + table + "\""));
        }

        // Only the script's rows are in the tables afterwards.
        void Fill(std::string_view script, std::size_t maxRows = 64) {
            SQLite::Transaction transaction(m_db);
            for (auto& empty : m_empty) {
                empty->exec();
                (void)empty->tryReset();
            }
            m_writer.InsertInTransaction(script, maxRows);
            transaction.commit();
        }

    private:
        SQLite::Database m_db;
        RowWriter m_writer;
        std::vector<std::unique_ptr<SQLite::Statement>> m_empty;
    };

private:
    static void Bind(SQLite::Statement& statement, int index, std::string_view value) {
        const std::string rest(value.substr(value.empty() ? 0 : 1));
        switch (value.empty() ? '\0' : value[0]) {
        case '#': statement.bind(index, static_cast<std::int64_t>(std::strtoll(rest.c_str(), nullptr, 10))); break;
        case '%': statement.bind(index, std::strtod(rest.c_str(), nullptr)); break;
        case '!': statement.bind(index, rest.data(), static_cast<int>(rest.size())); break;
        case '~': statement.bind(index); break;
        default: statement.bind(index, std::string(value)); break;
        }
    }
};

} // namespace tavfuzz
